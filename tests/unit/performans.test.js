'use strict';
// The performance task of practical courses: which courses are practical, the record chosen
// on opening, the default rubric, the task sheet by school level and a suggestion answer.
const test = require('node:test');
const assert = require('node:assert/strict');
const KZ = require('../../www/core/kazanim.js');
const PF = require('../../www/core/performans.js');
const TYMMK = require('../../www/data/tymmk.js');

const P = { ad: 'Can Demir', brans: 'Müzik', okul: 'Atatürk Ortaokulu', il: 'Ankara', ilce: 'Çankaya', sinif: '6-B' };
const KAZ = ['TST.6.1.1. Ritim kalıplarını seslendirir.', 'TST.6.1.2. Şarkıyı doğru tonda söyler.', 'TST.6.2.1. Çalgısını kurallara uygun kullanır.'];
const kayit = (ek) => Object.assign(PF.kayitSec(null, 'Müzik', '6'), ek || {});

test('practical courses are told by their names, with or without the school level', () => {
  const cases = [['Ortaokul Müzik', true], ['Müzik', true], ['beden eğitimi ve spor', true], ['Beden Eğitimi ve Oyun Dersi', true],
    ['Görsel Sanatlar', true], ['İlkokul Görsel Sanatlar Dersi', true], ['Teknoloji ve Tasarım', true], ['Matematik', false], ['', false], ['Türk Müziği Tarihi', false]];
  for (const [ad, want] of cases) assert.equal(PF.uygulamaliDers(ad), want, ad);
  assert.equal(PF.uygulamali(null, { ders: 'Ortaokul Müzik' }, {}), true);
  assert.equal(PF.uygulamali(null, { ders: 'Matematik' }, { brans: 'Müzik' }), false, 'the exam\'s own course comes first');
  assert.equal(PF.uygulamali(null, { ders: '' }, { brans: 'Müzik öğretmeni' }), true, 'else the profile branch');
  assert.deepEqual(['1', '4', '5', '8', '9', '12', 'Hazırlık'].map(PF.kademe), ['ilk', 'ilk', 'orta', 'orta', 'lise', 'lise', 'lise']);
});

test('without curriculum courses the family names serve, and the exam\'s practical course is offered', () => {
  assert.deepEqual(TYMMK.liste, []);
  assert.deepEqual(PF.dersler(), ['Beden Eğitimi', 'Görsel Sanatlar', 'Müzik', 'Teknoloji ve Tasarım']);
  assert.deepEqual(PF.dersler('Beden Eğitimi ve Spor'), ['Beden Eğitimi', 'Beden Eğitimi ve Spor', 'Görsel Sanatlar', 'Müzik', 'Teknoloji ve Tasarım']);
  assert.deepEqual(PF.dersler('Matematik').length, 4);
  assert.equal(PF.siniflar('Müzik').length, 13);
});

test('the stored task is kept unless another course is asked for; a grade the course lacks is replaced', (t) => {
  KZ.veri({ liste: [{ d: 'Ortaokul Müzik Dersi', s: '6', un: [] }, { d: 'Müzik Dersi', s: '9', un: [] }, { d: 'Görsel Sanatlar Dersi', s: '2', un: [] }, { d: 'Matematik Dersi', s: '6', un: [] }] });
  t.after(() => KZ.veri(TYMMK));
  assert.deepEqual(PF.dersler(), ['Görsel Sanatlar', 'Müzik']);
  assert.deepEqual(PF.siniflar('Müzik'), ['6', '9']);
  const kayitli = { ders: 'Müzik', sinif: '9', kaz: ['K1'], baslik: 'Koro' };
  assert.equal(PF.kayitSec(kayitli, 'Müzik', '6').baslik, 'Koro');
  assert.equal(PF.kayitSec(kayitli, '', '').baslik, 'Koro');
  const yeni = PF.kayitSec(kayitli, 'Görsel Sanatlar', '6');
  assert.deepEqual([yeni.ders, yeni.sinif, yeni.baslik, yeni.sure], ['Görsel Sanatlar', '2', '', '2 ders saati']);
  assert.deepEqual([PF.kayitSec(null, '', '9').ders, PF.kayitSec(null, '', '9').sinif], ['Görsel Sanatlar', '2']);
  assert.equal(PF.kayitSec({ ders: 'Müzik', sinif: '3' }, '', '9').sinif, '9', 'the given first grade when the course has it');
  assert.equal(PF.kayitSec('bozuk', 'Müzik', '').sinif, '6');
});

test('three outcomes give three default rubric rows and a score out of 12', () => {
  const r = kayit({ kaz: KAZ });
  const rows = PF.olcler(r);
  assert.deepEqual(rows.map((o) => [o.olcut, o.no]), [['Ritim kalıplarını seslendirir.', '1'], ['Şarkıyı doğru tonda söyler.', '2'], ['Çalgısını kurallara uygun kullanır.', '3']]);
  assert.match(rows[0].d4, /bağımsız, doğru ve akıcı/);
  const b = PF.blocks(P, r);
  assert.equal(b.find((x) => x.t === 'h1').x.endsWith('MÜZİK DERSİ PERFORMANS GÖREVİ'), true);
  const tablo = b.find((x) => x.t === 'table');
  assert.deepEqual(tablo.head, ['Ölçüt', 'Çıktı', 'Çok iyi (4)', 'İyi (3)', 'Geliştirilmeli (2)', 'Başlangıç (1)']);
  assert.equal(tablo.rows.length, 3);
  const puan = b.filter((x) => x.t === 'kv')[1].rows;
  assert.deepEqual(puan.slice(1), [['Ölçüt puanları toplamı', '……… / 12'], ['Performans puanı (toplam ÷ 12 × 100)', '……… / 100']]);
  assert.deepEqual(b.find((x) => x.t === 'kv').rows.find((x) => x[0] === 'Sınıf/Şube'), ['Sınıf/Şube', '6-B']);
  assert.deepEqual(b[b.length - 1].names, ['Can Demir\nMüzik Öğretmeni']);
  assert.equal(b.find((x) => x.t === 'note').x, PF.IPUCU.orta);
});

test('grade 3 prints observation levels without numbers and no score line', () => {
  const r = kayit({ sinif: '3', kaz: KAZ.slice(0, 1) });
  const b = PF.blocks({ ad: 'Can Demir', sinif: '3-A' }, r);
  assert.deepEqual(b.find((x) => x.t === 'table').head.slice(2), ['Çok iyi', 'İyi', 'Yeterli', 'Geliştirilmeli']);
  assert.deepEqual(b.filter((x) => x.t === 'kv')[1].rows.map((x) => x[0]), ['Öğrenci adı soyadı', 'Genel gözlem notu']);
  assert.equal(b[b.length - 1].names[0].split('\n')[1], '3-A Sınıf Öğretmeni');
  assert.equal(PF.blocks({}, r)[PF.blocks({}, r).length - 1].names[0].split('\n')[1], '3. Sınıf Öğretmeni');
  assert.equal(b.find((x) => x.t === 'kv').rows[1][1], '3-A');
  assert.equal(PF.blocks({ sinif: '7-B' }, r).find((x) => x.t === 'kv').rows[1][1], '3. sınıf');
});

test('rubric lines keep the outcome number of the row in the same place', () => {
  const onceki = [{ no: '2' }, { no: '5' }];
  const rows = PF.olcOku('Ritim | dört | üç | iki | bir\n\n  Ses|a|b  \nYeni', onceki);
  assert.deepEqual(rows, [
    { olcut: 'Ritim', no: '2', d4: 'dört', d3: 'üç', d2: 'iki', d1: 'bir' },
    { olcut: 'Ses', no: '5', d4: 'a', d3: 'b', d2: '', d1: '' },
    { olcut: 'Yeni', no: '3', d4: '', d3: '', d2: '', d1: '' },
  ]);
  assert.equal(PF.olcMetni(rows.slice(0, 1)), 'Ritim | dört | üç | iki | bir');
});

test('a suggestion answer fills the task; one without rows changes nothing', () => {
  const r = kayit({ kaz: KAZ, baslik: 'Koro çalışması', malzeme: 'eski' });
  assert.deepEqual(PF.istekGovdesi(r), { ders: 'Müzik', sinif: '6', kazanimlar: KAZ });
  assert.deepEqual(PF.oneriUygula(r, { message: 'Sınır aşıldı.' }), { hata: 'Sınır aşıldı.' });
  assert.deepEqual(PF.oneriUygula(r, { olcutler: [] }), { hata: 'Öneri alınamadı.' });
  assert.equal(r.malzeme, 'eski');
  PF.oneriUygula(r, { amac: 'Amaç', yonerge: ['Isın.', 'Söyle.'], olcutler: [{ olcut: 'Ritim', kazanim_no: 2, d4: 'a', d3: 'b', d2: 'c', d1: 'd' }, 'bozuk'] });
  assert.deepEqual([r.baslik, r.sure, r.amac, r.malzeme, r.yonerge], ['Koro çalışması', '2 ders saati', 'Amaç', '', 'Isın.\nSöyle.']);
  assert.deepEqual(r.olc, [{ olcut: 'Ritim', no: '2', d4: 'a', d3: 'b', d2: 'c', d1: 'd' }]);
  assert.equal(PF.dosyaAdi({ ders: 'Görsel Sanatlar / Resim', sinif: '6' }), 'Performans_gorevi_Görsel_Sanatlar_Resim_6.docx');
});
