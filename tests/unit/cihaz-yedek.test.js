'use strict';
// Device-to-device backup: which keys travel, checking a record, merge and replace, the undo
// snapshot, and the QR parts joined in any order.
const test = require('node:test');
const assert = require('node:assert/strict');
const DEPO = require('../../www/core/depo.js');
const Y = require('../../www/addons/cihaz-yedek.js');
const BellekDepo = require('./lib/bellek-depo.js');

const SIMDI = Date.UTC(2027, 4, 2, 10, 30);
const ac = (girdiler, kota) => { const s = new BellekDepo(girdiler, kota); return { s, d: DEPO.ac(s) }; };
const kayit = (veri, ek = {}) => ({ tur: 'belgrin-yedek', uyg: 'qx', sema: 1, tarih: '2027-05-02T10:30:00.000Z', veri, ...ek });

test('collect: every key but the account record, the snapshot and a sibling\'s keys, sorted', () => {
  const { d } = ac({
    qx_profil_v1: '{"ad":"Ayşe"}', zy_tema: 'koyu', xj_acct: '{"token":"gizli"}', vrn_x: '1', qx_ek20yd_once: '{}',
    meb_data: '{"yil":1}', mz_data: '[]', ev_son: '[]',
  });
  const r = Y.topla(d, { simdi: SIMDI });
  assert.deepEqual(Object.keys(r), ['tur', 'uyg', 'sema', 'tarih', 'veri']);
  assert.deepEqual([r.tur, r.uyg, r.sema, r.tarih], ['belgrin-yedek', 'qx', 1, '2027-05-02T10:30:00.000Z']);
  assert.deepEqual(Object.keys(r.veri), ['ev_son', 'meb_data', 'mz_data', 'qx_profil_v1', 'zy_tema']);
  assert.equal(r.veri.qx_profil_v1, '{"ad":"Ayşe"}');
  // The QR variant leaves the cached server data out.
  assert.deepEqual(Object.keys(Y.topla(d, { qr: true }).veri), ['ev_son', 'qx_profil_v1', 'zy_tema']);
  assert.equal(Y.dosyaAdi(SIMDI), 'pelmira-yedek-2027-05-02.json');
});

test('checking a record: foreign, other program, unreadable and newer schema are refused', () => {
  for (const [r, mesaj] of [
    [null, 'Bu dosya bir Belgrin yedeği değil.'],
    [{ tur: 'baska', uyg: 'qx', sema: 1, veri: {} }, 'Bu dosya bir Belgrin yedeği değil.'],
    [kayit([]), 'Bu dosya bir Belgrin yedeği değil.'],
    [kayit({ a: { b: 1 } }), 'Bu dosya bir Belgrin yedeği değil.'],
    [kayit({}, { uyg: 'dn' }), 'Bu yedek başka bir Belgrin programına ait (uygulama kodu: dn); bu programa alınamaz.'],
    [kayit({}, { sema: undefined }), 'Yedek şema sürümü okunamadı.'],
    [kayit({}, { sema: 0 }), 'Yedek şema sürümü okunamadı.'],
    [kayit({}, { sema: '1' }), 'Yedek şema sürümü okunamadı.'],
    [kayit({}, { sema: 2 }), 'Yedek daha yeni bir sürümden (şema 2). Önce uygulamayı güncelleyin.'],
  ]) assert.throws(() => Y.dogrula(r), { message: mesaj }, JSON.stringify(r));
  const { s, d } = ac({ qx_profil_v1: '{"ad":"Ayşe"}' });
  assert.throws(() => Y.uygula(d, kayit({ qx_profil_v1: '{}' }, { sema: 2 }), 'degistir'));
  // Refused before anything is written, the snapshot included.
  assert.deepEqual(s.nesne(), { qx_profil_v1: '{"ad":"Ayşe"}' });
});

test('merge: lists gain what they lack, records keep their own members, other values stay', () => {
  const { s, d } = ac({
    qx_siniflar: JSON.stringify([{ no: '1', ad: 'Ali' }, { no: '2', ad: 'Ece' }]),
    qx_profil_v1: JSON.stringify({ ad: 'Ayşe', okul: 'Atatürk Ortaokulu' }),
    zy_tema: 'koyu',
    bozuk: '{',
    xj_acct: '{"token":"burada"}',
  });
  const n = Y.uygula(d, kayit({
    qx_siniflar: JSON.stringify([{ no: '2', ad: 'Ece' }, { no: '3', ad: 'Nur' }]),
    qx_profil_v1: JSON.stringify({ ad: 'Başka', mudur: 'Mehmet Demir' }),
    zy_tema: 'acik',
    bozuk: '[1]',
    yeni_anahtar: '"x"',
    xj_acct: '{"token":"yabanci"}',
    vrn_ayar: '1',
  }), 'birlestir', SIMDI);
  assert.equal(n, 7);
  const o = s.nesne();
  assert.deepEqual(JSON.parse(o.qx_siniflar).map((x) => x.ad), ['Ali', 'Ece', 'Nur']);
  assert.deepEqual(JSON.parse(o.qx_profil_v1), { ad: 'Ayşe', okul: 'Atatürk Ortaokulu', mudur: 'Mehmet Demir' });
  assert.equal(o.zy_tema, 'koyu');
  assert.equal(o.bozuk, '{');
  assert.equal(o.yeni_anahtar, '"x"');
  // A backup never writes the sign-in record or a sibling's keys.
  assert.equal(o.xj_acct, '{"token":"burada"}');
  assert.equal(o.vrn_ayar, undefined);
});

test('replace removes what the backup lacks except the account record and sibling keys; undo once', () => {
  const once = { qx_profil_v1: '{"ad":"Ayşe"}', qx_siniflar: '[1]', xj_acct: '{"token":"t"}', vrn_x: '1' };
  const { s, d } = ac(once);
  Y.uygula(d, kayit({ qx_profil_v1: '{"ad":"Yeni"}', ev_son: '[]' }), 'degistir', SIMDI);
  const o = s.nesne();
  assert.equal(o.qx_profil_v1, '{"ad":"Yeni"}');
  assert.equal(o.ev_son, '[]');
  assert.equal(o.qx_siniflar, undefined);
  assert.equal(o.xj_acct, '{"token":"t"}');
  assert.equal(o.vrn_x, '1');
  const snap = JSON.parse(o.qx_ek20yd_once);
  assert.deepEqual(snap.veri, { qx_profil_v1: '{"ad":"Ayşe"}', qx_siniflar: '[1]' });

  assert.equal(Y.geriAl(d), true);
  assert.deepEqual(s.nesne(), once);
  assert.equal(Y.geriAl(d), false);
});

test('a full storage: no snapshot means no import; a write refused half way puts everything back', () => {
  // Room for the data but not for a second copy of it as the snapshot.
  const veri = { qx_a: 'x'.repeat(400), qx_b: 'y'.repeat(400) };
  let { s, d } = ac(veri, 1000);
  assert.throws(() => Y.uygula(d, kayit({ qx_c: '1' }), 'birlestir'), /İçe alma yapılmadı: içe almadan önceki otomatik yedek kaydedilemedi/);
  assert.deepEqual(s.nesne(), veri);

  ({ s, d } = ac({ qx_a: 'x'.repeat(100) }, 1200));
  assert.throws(() => Y.uygula(d, kayit({ qx_b: 'z'.repeat(1000) }), 'degistir'), /İçe alma tamamlanamadı .*Veriler içe alma öncesindeki hâline döndürüldü\./);
  assert.deepEqual(s.nesne(), { qx_a: 'x'.repeat(100) });
});

test('QR parts: 1,200 characters each, joined in any order, other runs ignored', () => {
  // A record whose Base64 text is between 2,400 and 3,600 characters: three parts.
  const r = kayit({ qx_not: 'ğüşiöç İı '.repeat(130) });
  const parcalar = Y.parcala(r, SIMDI);
  assert.equal(parcalar.length, 3);
  const alanlar = parcalar.map((p) => p.split('|'));
  assert.deepEqual(alanlar.map((a) => a.slice(0, 5)), [1, 2, 3].map((i) => ['ZY1', 'qx', SIMDI.toString(36), String(i), '3']));
  assert.deepEqual(alanlar.map((a) => a[5].length).slice(0, 2), [1200, 1200]);

  const baska = Y.parcala(kayit({ qx_x: '"baska"' }), SIMDI + 1000)[0];
  assert.deepEqual(Y.birlestir([parcalar[2]]), { sayi: 3, eksik: [1, 2] });
  assert.deepEqual(Y.birlestir([parcalar[2], baska, parcalar[0]]), { sayi: 3, eksik: [2] });
  assert.deepEqual(Y.birlestir([parcalar[2], baska, parcalar[0], 'https://ornek.org', parcalar[1]]).kayit, r);
  assert.deepEqual(Y.birlestir([]), { sayi: 0, eksik: [1] });
  assert.deepEqual(Y.birlestir(['ZY1|qx|k|1|0|']), { sayi: 0, eksik: [1] });
  assert.throws(() => Y.birlestir(['ZY1|qx|k|1|1|bm90IGpzb24=']), { message: 'QR kodlarındaki yedek okunamadı; kodları yeniden okutun.' });
});

test('preview line', () => {
  const veri = Object.fromEntries('abcdefghij'.split('').map((k) => [k, '1']));
  assert.equal(Y.ozet(kayit(veri)), 'Yedek: 2027-05-02 10:30 · şema 1 · 10 kayıt grubu (a, b, c, d, e, f, g, h…)');
  assert.equal(Y.ozet(kayit({ x: '1' })), 'Yedek: 2027-05-02 10:30 · şema 1 · 1 kayıt grubu (x)');
});
