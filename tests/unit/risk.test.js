'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');

const QX = require('../../www/core/qx.js');
global.QX = QX;
const R = require('../../www/guidance/risk.js');

const liste = ['201 Ada Yılmaz', '202 Berk Işıklı', '203 Cansu Çınar', '204 Deniz Öğüt'].join('\n');
const kv = (b) => Object.fromEntries(b.rows);

test('risk areas: fixed keys and order', () => {
  assert.deepEqual(R.ALANLAR.map((a) => a.k),
    ['dev', 'bas', 'uyum', 'akm', 'aku', 'aile', 'eko', 'sag', 'izo', 'terk', 'tek', 'dig']);
  assert.equal(R.ALANLAR[10].ad, 'Teknoloji / ekran bağımlılığı belirtisi');
});

test('risk document: both tables, their order and the confidential note', () => {
  const v = { sinif: '9-a', tarih: '2026-10-05', liste, ogretmen: '',
    risk: { 0: { dev: true, eko: false }, 1: { bas: true, dev: true, izo: true }, 2: { eko: false },
      3: { dev: true, izo: true }, 9: { dev: true } },
    notlar: { 1: 'Veliyle görüşülecek', 3: 'Akran desteği' } };
  const b = R.riskBuild({ ad: 'Nehir Akın' }, v);
  assert.deepEqual(b.map((x) => x.t),
    ['center', 'center', 'center', 'h1', 'kv', 'h2', 'table', 'h2', 'table', 'note', 'sign']);
  assert.equal(b[3].x, '9-A SINIFI RİSK HARİTASI');
  assert.deepEqual(kv(b[4]), { 'Eğitim-Öğretim Yılı': QX.egitimYili(), 'Sınıf/Şube': '9-a', Tarih: '05.10.2026',
    'Öğrenci sayısı': '4' });
  const t1 = b[6];
  assert.deepEqual(t1.head, ['Risk alanı', 'Öğrenci sayısı', 'Öğrenciler']);
  assert.equal(t1.rows.length, 12);
  assert.deepEqual(t1.rows[0], ['Devamsızlık', '3', 'A.Y. (201), B.I. (202), D.Ö. (204)']);
  assert.deepEqual(t1.rows[6], ['Ekonomik güçlük', '0', '']);
  assert.deepEqual(t1.rows[8], ['Sosyal yalnızlık', '2', 'B.I. (202), D.Ö. (204)']);
  assert.deepEqual(b[8].head, ['Öğrenci', 'Alan sayısı', 'Risk alanları', 'Planlanan çalışma']);
  assert.deepEqual(b[8].rows, [
    ['B.I. (202)', '3', 'Devamsızlık, Akademik güçlük, Sosyal yalnızlık', 'Veliyle görüşülecek'],
    ['D.Ö. (204)', '2', 'Devamsızlık, Sosyal yalnızlık', 'Akran desteği'],
    ['A.Y. (201)', '1', 'Devamsızlık', ''],
  ]);
  assert.ok(b[9].x.startsWith('GİZLİDİR.'));
  assert.deepEqual(b[10].names, ['Nehir Akın\nSınıf Rehber Öğretmeni', '……………………\nRehber Öğretmen']);
  // full names only on request; ticks stay with positions when the list changes
  const full = R.riskBuild({}, { ...v, basHarf: false, liste: '301 Yeni Öğrenci\n' + liste.split('\n').slice(1).join('\n') });
  assert.equal(full[6].rows[0][2], 'Yeni Öğrenci (301), Berk Işıklı (202), Deniz Öğüt (204)');
});

test('risk document without ticks or class', () => {
  const b = R.riskBuild({}, { liste, risk: { 0: { dev: false } } });
  assert.equal(b[3].x, '…… SINIFI RİSK HARİTASI');
  assert.equal(b.filter((x) => x.t === 'table').length, 1);
  assert.deepEqual(b[8], { t: 'p', x: 'İşaretlenen öğrenci yok.' });
  assert.equal(b.at(-1).names[0], '……………………\nSınıf Rehber Öğretmeni');
  for (const bad of [null, { risk: 'x', notlar: 5, liste: 7 }, { liste, risk: { 0: 'dev' } }]) {
    assert.doesNotThrow(() => R.riskBuild(null, bad));
  }
});
