'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const N = require('../../www/ng-cozumle.js');

test('sade folds Turkish letters, accents and blanks', () => {
  for (const [v, beklenen] of [
    ['  ÖĞRENCİ   NUMARASI ', 'ogrenci numarasi'],
    ['IŞIK', 'isik'],
    ['Şübe', 'sube'],
    ['i\u0307sim', 'isim'],
    ['Kâtip Âşık', 'katip asik'],
    [null, ''],
    [42, '42'],
  ]) assert.equal(N.sade(v), beklenen, String(v));
});

test('alanTuru classifies header cells', () => {
  for (const [h, tur] of [
    ['S.No', null], ['SIRA NO', null], ['#', null], ['', null],
    ['Öğrenci No', 'no'], ['Okul No:', 'no'], ['ÖĞRENCİ NUMARASI', 'no'], ['No', 'no'], ['Numarası', 'no'],
    ['Soyadı', 'soyad'], ['Adı Soyadı', 'ad'], ['Öğrenci Adı', 'ad'], ['Adı', 'ad'], ['İsim Soyisim', 'ad'],
    ['Sınıf', 'sinif'], ['Sınıf / Şube', 'sinif'], ['Sınıfı ve Şubesi', 'sinif'], ['Şubesi', 'sube'],
    ['Ders Adı', 'ders'], ['S1', 'soru'], ['Soru 12', 'soru'], ['3. soru', 'soru'],
    ['1. Yazılı', 'puan'], ['Not', 'puan'], ['Uyg.', 'puan'], ['Proje Puanı', 'puan'],
    ['Cinsiyeti', null], ['T.C. Kimlik No', null],
  ]) assert.equal(N.alanTuru(h), tur, h);
});

test('noCoz accepts only 1 to 6 digit school numbers', () => {
  for (const [v, no] of [
    [1234, '1234'], ['1234.0', '1234'], ['1234.', '1234'], ['0012', '0012'], ['  77 ', '77'],
    [12.5, ''], [0, ''], [1000000, ''], ['1234567', ''], ['OOG01001R020', ''], ['Toplam: 6', ''],
    ['', ''], [null, ''], ['12.50', ''],
  ]) assert.equal(N.noCoz(v), no, String(v));
});

test('sinifCoz reads class texts into keys', () => {
  for (const [v, sube, k] of [
    ['11. Sınıf / F Şubesi', undefined, '11-F'],
    ['AMP - 11. Sınıf / F Şubesi (ALAN) Sınıf Listesi', undefined, '11-F'],
    ['12. SINIF / Ç ŞUBESİ', undefined, '12-Ç'],
    ['9-A', undefined, '9-A'], ['9/A', undefined, '9-A'], ['9 A', undefined, '9-A'], ['9.A', undefined, '9-A'],
    ['9. Sınıf A', undefined, '9-A'], ['10-B Şubesi', undefined, '10-B'], ['05-c', undefined, '5-C'],
    ['9 i', undefined, '9-İ'],
    ['13-A', undefined, ''], ['9A', undefined, ''], ['0-A', undefined, ''], ['', undefined, ''],
    ['Bu satır dokuz A diye başlayan çok uzun bir açıklama', undefined, ''],
    ['Anasınıfı / A Şubesi', undefined, 'ANA-A'], ['Hazırlık Sınıfı / B Şubesi', undefined, 'HAZ-B'],
    ['ANA-A', undefined, 'ANA-A'], ['HAZ-B', undefined, 'HAZ-B'],
    ['Okul Öncesi - Anaokulu / c Şubesi (Sabahçı) Sınıf Listesi', undefined, 'ANA-C'],
    ['Anaokulu (c Şubesi)', undefined, ''],
    ['9. Sınıf', 'A Şubesi', '9-A'], ['10', 'b', '10-B'], ['09', 'Ç ŞUBESİ', '9-Ç'],
    // The branch path does not range-check; the title path does.
    ['14', 'A', '14-A'],
    // A branch text that is only the word leaves no letter and is not a key.
    ['9', 'Şube', ''],
  ]) assert.equal(N.sinifCoz(v, sube), k, `${v} / ${sube}`);
});

const E_OKUL = [
  ['ÖRNEKKÖY ANADOLU LİSESİ', '', '', ''],
  ['AMP - 11. Sınıf / F Şubesi (ALAN) Sınıf Listesi', '', '', ''],
  [],
  ['S.No', 'Öğrenci No', 'Adı', 'Soyadı'],
  [1, 1203, 'Ayşe Nur', 'Yıldıztepe'],
  [2, '1217', ' Çağan ', 'Öztoprak'],
  [],
  ['', 'Toplam: 2'],
  ['', 'OOG01001R020'],
];

test('listeOku reads an e-Okul sheet with its title class, skipping totals and codes', () => {
  const l = N.listeOku(E_OKUL, 'Sayfa1');
  assert.equal(l.baslik.satir, 3);
  assert.equal(l.baslik.harita.no, 1);
  assert.equal(l.baslik.sinif, '11-F');
  assert.deepEqual(l.ogrenciler, [
    { no: '1203', ad: 'Ayşe Nur Yıldıztepe', sinif: '11-F' },
    { no: '1217', ad: 'Çağan Öztoprak', sinif: '11-F' },
  ]);
});

test('a readable class column wins over the title line, an unreadable one falls back to it', () => {
  const grid = [
    ['11. Sınıf / F Şubesi'],
    ['Okul No', 'Ad Soyad', 'Sınıf', 'Şube'],
    [5, 'Ada Kuşçu', '10. Sınıf', 'C Şubesi'],
    [6, 'Ege Tunç', 'karışık', ''],
  ];
  assert.deepEqual(N.listeOku(grid, 'x').ogrenciler.map((o) => o.sinif), ['10-C', '11-F']);
});

test('baslikBul picks the header by score, the upper one on a tie', () => {
  const ikiBaslik = [
    ['No', 'Açıklama'],
    ['Öğrenci No', 'Adı', 'Soyadı', 'Sınıfı'],
    [101, 'Ada', 'Kuşçu', '9-A'],
  ];
  assert.equal(N.baslikBul(ikiBaslik, '').satir, 1);
  const esit = [['No', 'Adı'], ['Okul No', 'Ad Soyad'], [101, 'Ada Kuşçu']];
  assert.equal(N.baslikBul(esit, '').satir, 0);
  const b = N.baslikBul([['S.No', '', 'Öğrenci No', '1. Yazılı', '2. Yazılı'], [1, 'x', 5, 70, 80, 'fazla']], '');
  assert.deepEqual(b.sutunlar.map((s) => s.ad), ['S.No', 'Sütun 2', 'Öğrenci No', '1. Yazılı', '2. Yazılı', 'Sütun 6']);
  assert.deepEqual(b.harita.puan, [3, 4]);
  assert.equal(b.harita.ad, -1);
});

test('a sheet without a number header is read only when two 3-to-6-digit numbers show the column', () => {
  const iki = [['Ada Kuşçu', 1203], ['Ege Tunç', '1217'], ['Toplam: 2', '']];
  const l = N.listeOku(iki, '9-B');
  assert.equal(l.baslik.satir, -1);
  assert.equal(l.baslik.harita.no, 1);
  assert.deepEqual(l.ogrenciler.map((o) => [o.no, o.sinif]), [['1203', '9-B'], ['1217', '9-B']]);
  assert.equal(N.listeOku([['Ada Kuşçu', 1203], ['Ege Tunç', 12]], ''), null);
  assert.equal(N.listeOku([], ''), null);
});

test('default class from labels above the header, else the sheet name', () => {
  const etiket = [['Okul: Deneme', '', ''], ['Sınıf / Şube :', '', '9/B'], ['No', 'Adı Soyadı'], [7, 'Ada']];
  assert.equal(N.baslikBul(etiket, '12-C').sinif, '9-B');
  // A label whose value is not a class does not stop the search of the rows below.
  const bos = [['Şube:', 'A'], ['Dönem: 1', '10. Sınıf / D Şubesi'], ['No', 'Adı'], [7, 'Ada']];
  assert.equal(N.baslikBul(bos, '').sinif, '10-D');
  assert.equal(N.baslikBul([['No', 'Adı'], [7, 'Ada']], '12-C').sinif, '12-C');
  assert.equal(N.baslikBul([['No', 'Adı'], [7, 'Ada']], 'Sayfa1').sinif, '');
});

// Cells built to make a pattern retry a long blank run at every position: a parser that does
// so takes minutes on a 1 MB cell, ours reads them like any other cell.
test('long blank runs in cells above the header, in the class column and beside it parse as usual', () => {
  const blanks = ' '.repeat(1000000);
  const cells = ['1' + blanks + 'x', 'Sınıf' + blanks + 'x', 'sinif'.repeat(200000) + 'x', ':' + blanks + 'x',
    'Şube' + blanks + ':' + blanks + 'x'];
  const grid = [
    cells,
    ['Sınıf / Şube :', blanks + '9/B'],
    ['Okul No', 'Ad Soyad', 'Sınıf', 'Şube'],
    [5, 'Ada Kuşçu', '1' + blanks + 'x', 'sinif'.repeat(200000)],
    [6, 'Ege Tunç', '10', 'C Şubesi'],
  ];
  const l = N.listeOku(grid, 'x');
  assert.equal(l.baslik.sinif, '9-B');
  assert.deepEqual(l.ogrenciler.map((o) => o.sinif), ['9-B', '10-C']);
  for (const c of cells) assert.equal(N.alanTuru(c), null);
  assert.equal(N.sinifCoz('9' + blanks + '.' + blanks + 'Sınıf / A Şubesi'), '9-A');
  assert.equal(N.sinifCoz('1' + blanks + 'x'), '');
});
