'use strict';
// People lists from spreadsheets and pasted tables: column roles, the header row, rows that
// are no people, boards, the row pattern of a list and duplicates.
const test = require('node:test');
const assert = require('node:assert/strict');
const L = require('../../www/addons/liste-al.js');

test('column roles: exact headings in table order, then the loose rules', () => {
  const cases = [
    ['Adı Soyadı', 'adsoyad'], ['AD-SOYAD', 'adsoyad'], ['adısoyadı', 'adsoyad'], ['Öğrenci Adı Soyadı', 'adsoyad'],
    ['Öğrenci Adı', 'adsoyad'], ['İsim', 'adsoyad'], ['Katılımcı', 'adsoyad'],
    ['Adı', 'ad'], ['İSMİ', 'ad'], ['Soyadı', 'soyad'], ['Soyisim', 'soyad'],
    ['Görevi', 'gorev'], ['Ünvanı', 'gorev'], ['Asil/Yedek', 'gorev'], ['Komisyon Adı', 'kurul'], ['Kulübü', 'kurul'],
    ['Branşı', 'brans'], ['Dersi', 'brans'], ['Sınıf/Şube', 'sinif'], ['S.No', 'no'], ['Okul Numarası', 'no'],
    ['Cep Telefonu', 'tel'], ['Proje / Yarışma', 'proje'],
    ['Velinin Adı ve Soyadı', 'adsoyad'], ['Babasının Soyadı', 'soyad'], ['Okuldaki Görevi', 'gorev'],
    ['Kurulun Adı', 'kurul'], ['Sıra', ''], ['', ''], ['Açıklama', ''],
  ];
  for (const [baslik, rol] of cases) assert.equal(L.rol(baslik), rol, baslik);
});

test('the header may sit below a title; first and last names are joined; roles without ad/soyad', () => {
  const r = L.coz([
    ['ŞÖK ÜYELERİ LİSTESİ'],
    ['', '', ''],
    ['Sıra', 'Adı', 'Soyadı', 'Görevi'],
    ['1', 'Ayşe', 'Yıldız', 'Müdür Yardımcısı'],
    ['2', ' Mehmet  Ali ', 'Kaya', 'Rehber Öğretmen'],
    ['', '', '', ''],
    ['', 'Toplam', '', ''],
  ]);
  assert.equal(r.basliksiz, false);
  assert.deepEqual(r.roller, ['adsoyad', 'gorev']);
  assert.deepEqual(r.kayitlar, [
    { gorev: 'Müdür Yardımcısı', adsoyad: 'Ayşe Yıldız' },
    { gorev: 'Rehber Öğretmen', adsoyad: 'Mehmet Ali Kaya' },
  ]);
});

test('the row with the most roles is the header; repeated headings and totals are no people', () => {
  const r = L.coz([
    ['Ad Soyad', 'Not'],
    ['Okul No', 'Ad Soyad', 'Sınıf'],
    ['101', 'Can Demir', '9-A'],
    ['Okul No', 'Ad Soyad', 'Sınıf'],
    ['102', 'Elif Şahin', '9-A'],
    ['', 'GENEL TOPLAM', ''],
    ['', 'İmza', ''],
  ]);
  assert.deepEqual(r.roller, ['no', 'adsoyad', 'sinif']);
  assert.deepEqual(r.kayitlar.map((k) => [k.no, k.adsoyad, k.sinif]), [['101', 'Can Demir', '9-A'], ['102', 'Elif Şahin', '9-A']]);
});

test('without a header the first text column holds the names and a short number the school number', () => {
  const tek = L.coz(L.metinTablo('Zeynep Arslan\nBurak Öztürk\r\nToplam\n\n'));
  assert.equal(tek.basliksiz, true);
  assert.deepEqual(tek.kayitlar.map((k) => k.adsoyad), ['Zeynep Arslan', 'Burak Öztürk']);
  const iki = L.coz([['1234', '5A', 'Deniz Koç'], ['1250', '5A', 'Ece Tan']]);
  assert.deepEqual(iki.kayitlar, [{ adsoyad: 'Deniz Koç', no: '1234' }, { adsoyad: 'Ece Tan', no: '1250' }]);
  assert.deepEqual(L.coz([['', ''], ['12', '34']]).kayitlar, []);
});

test('pasted text: tab, semicolon, comma only when most lines have one, quotes dropped', () => {
  const cases = [
    ['Ad Soyad\tGörev\n"Ali Veli"\tÜye', [['Ad Soyad', 'Görev'], ['Ali Veli', 'Üye']]],
    ['\uFEFFAd Soyad;Sınıf\nAli;9-A', [['Ad Soyad', 'Sınıf'], ['Ali', '9-A']]],
    ['Ad Soyad,Sınıf\nAli,9-A\nCan,9-B', [['Ad Soyad', 'Sınıf'], ['Ali', '9-A'], ['Can', '9-B']]],
    ['Yılmaz, Ali\nCan Demir\nEce Tan', [['Yılmaz, Ali'], ['Can Demir'], ['Ece Tan']]],
  ];
  for (const [metin, beklenen] of cases) assert.deepEqual(L.metinTablo(metin), beklenen, metin);
});

test('boards: a row without one joins the board above, boards in order of first appearance', () => {
  const { kayitlar, gruplu } = L.grupla([
    { adsoyad: 'A', kurul: 'Şube Öğretmenler Kurulu' }, { adsoyad: 'B', kurul: '' },
    { adsoyad: 'C', kurul: 'Okul Aile Birliği' }, { adsoyad: 'D', kurul: 'Şube Öğretmenler Kurulu' },
  ]);
  assert.equal(gruplu, true);
  assert.deepEqual(kayitlar.map((k) => k.adsoyad + ':' + k.kurul), [
    'A:Şube Öğretmenler Kurulu', 'B:Şube Öğretmenler Kurulu', 'D:Şube Öğretmenler Kurulu', 'C:Okul Aile Birliği',
  ]);
  assert.equal(L.grupla([{ adsoyad: 'A' }]).gruplu, false);
});

test('row pattern from the label, and the line a record adds', () => {
  assert.deepEqual(L.desen('Üyeler (Kurul | Görev | Ad Soyad)'), ['kurul', 'gorev', 'adsoyad']);
  assert.deepEqual(L.desen('Komisyon (Biçim: Komisyon | Öğretmen | Branş • her satıra bir)'), ['kurul', 'adsoyad', 'brans']);
  assert.deepEqual(L.desen('Liste (Ad | Not)'), ['adsoyad', 'not']);
  assert.equal(L.desen('Katılımcılar (boşsa profildeki zümre üyeleri)'), null);
  assert.equal(L.desen('Hedefler (Konu | Süre)'), null);

  const k = { adsoyad: 'Ayşe Yıldız', gorev: 'Üye', kurul: 'ŞÖK', no: '12', brans: '' };
  assert.equal(L.satirMetni(k, ['kurul', 'gorev', 'adsoyad'], false), 'ŞÖK | Üye | Ayşe Yıldız');
  assert.equal(L.satirMetni(k, null, false), 'Ayşe Yıldız');
  assert.equal(L.satirMetni(k, null, true), 'Ayşe Yıldız – Üye / 12');
  assert.equal(L.satirMetni({ adsoyad: 'Can' }, null, true), 'Can');
});

test('duplicates: already in the list (also inside a longer line), or earlier in this import', () => {
  const kayitlar = [{ adsoyad: 'Ayşe Yıldız' }, { adsoyad: 'AYŞE YILDIZ' }, { adsoyad: 'Can Demir' }, { adsoyad: 'Ali Can' }, { adsoyad: 'Ece Tan' }];
  const satirlar = kayitlar.map((k) => k.adsoyad);
  const r = L.isaretle(kayitlar, satirlar, ['Can Demir – Müdür Yardımcısı', 'Vali Canan', 'ece  tan']);
  assert.deepEqual(r.map((x) => x.kopya), [false, true, true, false, true]);
});
