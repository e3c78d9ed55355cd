'use strict';
// Pure pieces of the subject and course pickers: the subject list, badges from a course
// catalogue, filtering and ordering, and the favourite and recent lists.
const test = require('node:test');
const assert = require('node:assert/strict');

const D = require('../../www/addons/ek20-ders.js');
const MESLEK20 = require('../../www/data/meslek20.js');

// A small catalogue in the shape of the curriculum and vocational course records.
const KATALOG = [
  { d: 'Fen Bilimleri Dersi', s: '5', un: [] },
  { d: 'Fen Bilimleri Dersi', s: '7', un: [] },
  { d: 'Fen Bilimleri Dersi', s: '6', un: [] },
  { d: 'Ortaokul Matematik Dersi Öğretim Programı', s: '7', un: [] },
  { d: 'Türk Dili ve Edebiyatı Dersi', s: '9', un: [] },
  { d: 'Fen Lisesi Fizik', s: '10', un: [] },
  { d: 'Ceza Muhakemesi', s: '11', un: [], alan: 'Adalet' },
  { d: 'Ceza Muhakemesi', s: '12', un: [], alan: 'Adalet' },
  { d: 'Fıkıh', s: '9', un: [], ihl: true },
];
function girdiler() {
  const adlar = ['Fen Bilimleri', 'Ortaokul Matematik', 'Türk Dili ve Edebiyatı', 'Fen Lisesi Fizik', 'Ceza Muhakemesi', 'Fıkıh', 'Sefer Dersi'];
  return D.hazirla(adlar.map((m) => ({ deger: m, metin: m })), D.rozetHaritasi(KATALOG));
}

test('subject list: 28 general subjects first, then vocational titles without " Öğretmeni"', () => {
  const l = D.bransListesi(MESLEK20);
  assert.equal(D.GENEL.length, 28);
  assert.deepEqual(l[0], ['Sınıf Öğretmenliği', 'Genel']);
  assert.deepEqual(l[27], ['Sağlık Bilgisi ve Trafik Kültürü', 'Genel']);
  assert.ok(l.slice(0, 28).every((p) => p[1] === 'Genel'));
  assert.deepEqual(l.find((p) => p[0] === 'Adalet'), ['Adalet', 'Adalet']);
  assert.ok(l.every((p) => !/Öğretmeni$/.test(p[0])));
  assert.equal(new Set(l.map((p) => p[0])).size, l.length, 'no value twice');
  // A title already among the general subjects is skipped; damaged pairs are ignored.
  const ek = D.bransListesi({ brans: [['Kimya Öğretmeni', 'Kimya'], null, [5, 'x'], ['Tarım Öğretmeni', 'Tarım']] });
  assert.equal(ek.length, 29);
  assert.deepEqual(ek[28], ['Tarım', 'Tarım']);
  assert.equal(D.bransListesi(undefined).length, 28);
});

test('short names and badges: prefixes and " Dersi…" dropped, fields and grades in first order', () => {
  assert.equal(D.kisaAd('Ortaokul Matematik Dersi Öğretim Programı'), 'Matematik');
  assert.equal(D.kisaAd('İlkokul  Hayat   Bilgisi Dersi'), 'Hayat Bilgisi');
  assert.equal(D.kisaAd('Beden Eğitimi ve Oyun Dersi'), 'Beden Eğitimi ve Oyun');
  const g = girdiler();
  const fen = g.find((x) => x.metin === 'Fen Bilimleri');
  assert.deepEqual(fen.siniflar, ['5', '7', '6']);
  const ceza = g.find((x) => x.metin === 'Ceza Muhakemesi');
  assert.deepEqual(ceza.alanlar, ['Adalet']);
  assert.deepEqual(g.find((x) => x.metin === 'Fıkıh').alanlar, ['İHL']);
  assert.deepEqual(g.find((x) => x.metin === 'Ortaokul Matematik').siniflar, ['7'], 'the entry is shortened the same way');
  assert.deepEqual(g.find((x) => x.metin === 'Sefer Dersi').siniflar, []);
});

test('filtering: every piece must match, grades with or without the full stop, prefix matches first', () => {
  const g = girdiler();
  const adlar = (q) => D.suz(g, q).liste.map((x) => x.metin);
  assert.deepEqual(adlar('fen 7'), ['Fen Bilimleri']);
  assert.deepEqual(adlar('7. sınıf fen'), ['Fen Bilimleri']);
  assert.deepEqual(adlar('FEN'), ['Fen Bilimleri', 'Fen Lisesi Fizik']);
  assert.deepEqual(adlar('fizik'), ['Fen Lisesi Fizik']);
  assert.deepEqual(adlar('adalet'), ['Ceza Muhakemesi'], 'a field finds its courses');
  assert.deepEqual(adlar('ihl'), ['Fıkıh']);
  assert.deepEqual(adlar('edebiyat'), ['Türk Dili ve Edebiyatı']);
  assert.deepEqual(adlar('türk dili'), ['Türk Dili ve Edebiyatı']);
  // "ders" begins no entry but is inside one: it is found, after any prefix match.
  assert.deepEqual(adlar('ders'), ['Sefer Dersi']);
  assert.deepEqual(adlar('kimya'), []);
  assert.equal(D.suz(g, '').sayi, g.length);
  const cok = D.hazirla(Array.from({ length: 200 }, (_, i) => ({ deger: String(i), metin: 'Ders ' + i })));
  const r = D.suz(cok, 'ders');
  assert.equal(r.sayi, 200);
  assert.equal(r.liste.length, 80);
  // Entries whose text starts with the search come first, the others keep their order.
  const sira = D.hazirla(['Bilgi Fen', 'Fen A', 'Ara Fen', 'Fen B'].map((m) => ({ deger: m, metin: m })));
  assert.deepEqual(D.suz(sira, 'fen').liste.map((x) => x.metin), ['Fen A', 'Fen B', 'Bilgi Fen', 'Ara Fen']);
});

test('empty search: favourites in their order, recent ones that are not favourites, then the first 40', () => {
  const g = D.hazirla(Array.from({ length: 50 }, (_, i) => ({ deger: 'd' + i, metin: 'Ders ' + i })));
  const gr = D.bosGruplar(g, ['Ders 9', 'Yok artık', 'Ders 3'], ['Ders 3', 'Ders 4']);
  assert.deepEqual(gr.map((x) => x.baslik), ['★ Favoriler', '🕘 Son seçilenler', 'Tüm dersler (50) — yazarak daraltın']);
  assert.deepEqual(gr[0].liste.map((x) => x.metin), ['Ders 9', 'Ders 3']);
  assert.deepEqual(gr[1].liste.map((x) => x.metin), ['Ders 4']);
  assert.equal(gr[2].liste.length, 40);
  assert.deepEqual(D.bosGruplar(g, [], []).map((x) => x.baslik), ['Tüm dersler (50) — yazarak daraltın']);
});

test('favourites keep 30 (the 31st drops the oldest) and toggle off; recent keeps 8 without repeats', () => {
  let fav = [];
  for (let i = 1; i <= 31; i++) fav = D.favDegistir(fav, 'D' + i);
  assert.equal(fav.length, 30);
  assert.equal(fav[0], 'D31');
  assert.ok(!fav.includes('D1'), 'the oldest went');
  fav = D.favDegistir(fav, 'D10');
  assert.equal(fav.length, 29);
  assert.ok(!fav.includes('D10'));

  let son = [];
  for (const m of ['A', 'B', 'C', 'A', 'D', 'E', 'F', 'G', 'H', 'I']) son = D.sonaEkle(son, m);
  assert.deepEqual(son, ['I', 'H', 'G', 'F', 'E', 'D', 'A', 'C']);

  // Damaged stored lists: only distinct non-empty texts count.
  assert.deepEqual(D.listeTemiz({ a: 1 }, 30), []);
  assert.deepEqual(D.listeTemiz(null, 30), []);
  assert.deepEqual(D.listeTemiz(['A', 5, '', 'A', null, 'B', { x: 1 }], 30), ['A', 'B']);
  assert.equal(D.listeTemiz(Array.from({ length: 50 }, (_, i) => 'x' + i), 30).length, 30);
});
