'use strict';
// Pure pieces of the header chrome: folding for slugs, history depth from a state, the
// luminance test of the light-surface fix and the theme choice.
const test = require('node:test');
const assert = require('node:assert/strict');

const TRK = require('../../www/core/metin.js');
const ZY = require('../../www/addons/ek20.js');

test('folding: Turkish letters, circumflex vowels, decomposed letters, punctuation runs', () => {
  const cases = [
    ['Öğrenci Görüşme Formu', 'ogrenci gorusme formu'],
    ['İmam-Hatip Meslek Dersleri', 'imam hatip meslek dersleri'],
    ["Kur'an-ı Kerim", 'kur an i kerim'],
    ['Hâlâ Kâtip Millî Ulûm', 'hala katip milli ulum'],
    ['C\u0327ocuk S\u0327u\u0308kru\u0308', 'cocuk sukru'],
    ['  7.  sınıf — FEN ', '7 sinif fen'],
    ['', ''],
    [null, ''],
  ];
  for (const [girdi, beklenen] of cases) assert.equal(TRK.katlaKelime(girdi), beklenen, String(girdi));
});

test('slug: hyphens between words, at most 40 characters', () => {
  assert.equal(ZY.slug('Öğrenci Görüşme Formu'), 'ogrenci-gorusme-formu');
  assert.equal(ZY.slug('Sosyometri ve “Kimdir Bu?” Uygulaması'), 'sosyometri-ve-kimdir-bu-uygulamasi');
  assert.equal(ZY.slug('Ş'.repeat(60)).length, 40);
  assert.equal(ZY.slug(''), '');
});

test('history depth: only our own states count, clamped to the stack', () => {
  const cases = [
    [{ zy: 2 }, 3, 2],
    [{ zy: 7 }, 3, 3],
    [{ zy: -4 }, 3, 0],
    [{ zy: '2' }, 3, 0],
    [{ zy: 1.5 }, 3, 0],
    [{ baska: 'sayfa' }, 3, 0],
    [null, 3, 0],
    ['metin', 3, 0],
    [{ zy: 1 }, 0, 0],
  ];
  for (const [durum, son, beklenen] of cases) assert.equal(ZY.hedefDerinlik(durum, son), beklenen, JSON.stringify(durum));
});

test('luminance: opaque colours only, light above 0.45', () => {
  assert.ok(Math.abs(ZY.luminans('rgb(255, 255, 255)') - 1) < 1e-9);
  assert.equal(ZY.luminans('rgb(0, 0, 0)'), 0);
  assert.ok(ZY.luminans('rgb(255, 244, 236)') > 0.45); // the base sheet's warm background
  assert.ok(ZY.luminans('rgb(17, 20, 24)') < 0.45);
  assert.equal(ZY.luminans('rgba(0, 0, 0, 0)'), null);
  assert.equal(ZY.luminans('rgba(255, 255, 255, 0.5)'), null);
  assert.ok(ZY.luminans('rgba(255, 255, 255, 1)') > 0.45);
  assert.ok(ZY.luminans('rgb(255 255 255 / 100%)') > 0.45);
  assert.equal(ZY.luminans('rgb(255 255 255 / 50%)'), null);
  assert.equal(ZY.luminans('transparent'), null);
});

test('theme choice: "oto" follows the dark preference, unknown values are light', () => {
  assert.equal(ZY.temaCoz('oto', true), 'koyu');
  assert.equal(ZY.temaCoz('oto', false), 'acik');
  for (const t of ['acik', 'koyu', 'yk', 'eokul']) assert.equal(ZY.temaCoz(t, true), t);
  for (const t of [null, '', 'mor', '<b>']) assert.equal(ZY.temaCoz(t, false), 'acik');
});
