'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const T = require('../../www/core/metin.js');

test('Turkish casing never follows the generic i/I mapping', () => {
  for (const [giren, buyuk, kucuk] of [
    ['istanbul ılgaz', 'İSTANBUL ILGAZ', 'istanbul ılgaz'],
    ['İZMİR IĞDIR', 'İZMİR IĞDIR', 'izmir ığdır'],
    ['çağla şen öz ü', 'ÇAĞLA ŞEN ÖZ Ü', 'çağla şen öz ü'],
  ]) {
    assert.equal(T.buyuk(giren), buyuk);
    assert.equal(T.kucuk(giren), kucuk);
  }
  // not a text: nothing, never "[object Object]"
  assert.deepEqual([T.buyuk(null), T.kucuk({ a: 1 }), T.buyuk(9)], ['', '', '9']);
});

test('search folding meets spellings with and without Turkish letters', () => {
  const ayni = [
    ['ŞÖK Tutanağı', 'sok tutanagi'],
    ['IŞIK', 'isik'],
    ['İlkokul', 'ilkokul'],
    ['i\u0307lce I\u0307L', 'ilce il'], // a decomposed dotted i counts once
    ['Hâlâ Kâğıt Mûsiki', 'hala kagit musiki'],
    ['ÇÜNKÜ', 'cunku'],
  ];
  for (const [a, b] of ayni) assert.equal(T.katla(a), b, a);
  assert.equal(T.katla('plain ascii 123'), 'plain ascii 123');
});

test('initials: one upper-case letter per word, whole code points', () => {
  assert.equal(T.basHarf('çağla ışık'), 'Ç.I.');
  assert.equal(T.basHarf('  Ömer   Faruk  İnce '), 'Ö.F.İ.');
  assert.equal(T.basHarf('𝒜li veli'), '𝒜.V.');
  assert.equal(T.basHarf(''), '');
});

test('file names keep Turkish letters and lose what a file system rejects', () => {
  assert.equal(T.dosyaAdiTemizle('Veli Toplantı Tutanağı 12.10.2026', '_'), 'Veli_Toplantı_Tutanağı_12.10.2026');
  assert.equal(T.dosyaAdiTemizle('a/b\\c:d*e?"f<g>h|', '_'), 'a_b_c_d_e_f_g_h_');
  assert.equal(T.dosyaAdiTemizle('9 / A', '-'), '9-A');
});

test('escaping for HTML, and list shaping', () => {
  assert.equal(T.esc('<b a="1">&</b>'), '&lt;b a=&quot;1&quot;&gt;&amp;&lt;/b&gt;');
  assert.deepEqual([T.arr(null), T.arr('x'), T.arr([1, 2])], [[], ['x'], [1, 2]]);
});
