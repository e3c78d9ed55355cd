'use strict';
// Assessment library bundle: page text from reader items, activity lists, the header read
// from the start, store records, and the builder on PDFs with real text layers.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');

const P = require('../../www/addons/olcme-paket.js');
const { paketKur, paketYaz, KUNYE_SURUMU } = require('../../tools/olcme-paket.js');
const { pdfYaz } = require('../../tools/pdf-yaz.js');

test('page text keeps the reader lines; the one-line form joins with single blanks', () => {
  const ogeler = [
    { str: 'Işık', hasEOL: false }, { str: ' ve  gölge', hasEOL: true }, { str: '', hasEOL: true },
    { str: '  ikinci ', hasEOL: true }, { type: 'beginMarkedContent' }, { str: 'son', hasEOL: false },
  ];
  assert.equal(P.satirliMetin(ogeler), 'Işık ve gölge\nikinci\nson');
  assert.equal(P.duzMetin(ogeler), 'Işık ve gölge ikinci son');
  assert.equal(P.satirliMetin([]), '');
});

test('activity items: number, name, theme carried across pages, outcome lines as printed', () => {
  const sayfalar = [
    { p: 3, t: 'İçindekiler\nTEMA: SAYILAR VE NİCELİKLER' },
    { p: 5, t: 'Etkinlik No: 1\nEtkinlik Adı: Kesirleri Sıralayalım\nÖğrenme Çıktıları\nM.5.1.2.1. Kesirleri sıralar.\nM.5.1.2.2. Kesirleri karşılaştırır.\nAçıklama metni' },
    { p: 9, t: 'ETKİNLİK 2: Ölçüyorum\nMAT.5.2.1. Uzunluğu ölçer.' },
    { p: 12, t: 'Ünite: Geometrik Şekiller\n4. Etkinlik\nÜçgen Avı\nM.5.3.1.1. Üçgeni tanır.\nEtkinlik No: 5\nEtkinlik Adı:\nÖğrenme Çıktısı: yok' },
  ];
  assert.deepEqual(P.etkinlikler(sayfalar), [
    { n: 1, name: 'Kesirleri Sıralayalım', page: 5, theme: 'SAYILAR VE NİCELİKLER', outcomes: ['M.5.1.2.1. Kesirleri sıralar.', 'M.5.1.2.2. Kesirleri karşılaştırır.'] },
    { n: 2, name: 'Ölçüyorum', page: 9, theme: 'SAYILAR VE NİCELİKLER', outcomes: ['MAT.5.2.1. Uzunluğu ölçer.'] },
    { n: 4, name: 'Üçgen Avı', page: 12, theme: 'Geometrik Şekiller', outcomes: ['M.5.3.1.1. Üçgeni tanır.'] },
    { n: 5, name: '', page: 12, theme: 'Geometrik Şekiller', outcomes: [] },
  ]);
});

test('header from the start of the bundle text; anything else gives null', () => {
  const tam = JSON.stringify(P.paketYap([], { seedVersion: 'v9', sourceList: 'https://ornek' }));
  assert.deepEqual(P.basBilgi(tam.slice(0, 200)), { seedVersion: 'v9', sourceList: 'https://ornek', bookCount: 0, pageCount: 0, indexedPages: 0, activityCount: 0 });
  assert.deepEqual(P.basBilgi('{"bookCount":3,"books":[{"id":"x"'), { bookCount: 3 });
  for (const bozuk of ['', '{"seedVersion":"v', '[1,"books":', '{"a":,"books":[']) assert.equal(P.basBilgi(bozuk), null, bozuk);
  assert.equal(P.surumu({}), 'odsgm-2026-11-v1');
  assert.equal(P.surumu({ seedVersion: 'x' }), 'x');
});

test('store records from a bundle book: official fields, empty texts and missing numbers skipped', () => {
  const b = {
    id: 'odsgm_fen5', title: 'T', grade: '5', course: 'Fen Bilimleri', fileName: 'fen5.pdf', url: 'https://u', pageCount: 4, indexedPages: 2,
    pages: [{ p: 1, t: 'a' }, { p: 2, t: '' }, { t: 'numarasız' }, { p: 4, t: 'd' }],
  };
  const k = P.kitapKaydi(b, 'v1');
  assert.equal(k.status, 'indexed');
  assert.equal(k.preload, true);
  assert.equal(k.source, 'odsgm-preload');
  assert.equal(k.addedAt, '2026-11-24T00:00:00.000Z');
  assert.equal(k.summary, null);
  assert.equal(k.seedVersion, 'v1');
  assert.ok(!('pages' in k));
  assert.deepEqual(P.sayfaKayitlari(b), [
    { id: 'odsgm_fen5:1', bookId: 'odsgm_fen5', page: 1, text: 'a' },
    { id: 'odsgm_fen5:4', bookId: 'odsgm_fen5', page: 4, text: 'd' },
  ]);
});

test('the shipped bundle holds the 36 official records and nothing we do not have', () => {
  const yol = path.join(__dirname, '..', '..', 'www', 'olcme-kitaplar.json.gz');
  const metin = zlib.gunzipSync(fs.readFileSync(yol)).toString('utf8');
  assert.ok(!metin.includes('\n'));
  const paket = JSON.parse(metin);
  assert.deepEqual(Object.keys(paket), ['seedVersion', 'sourceList', 'bookCount', 'pageCount', 'indexedPages', 'activityCount', 'books']);
  assert.equal(paket.seedVersion, KUNYE_SURUMU);
  assert.equal(paket.bookCount, 36);
  assert.equal(paket.pageCount, 5252);
  assert.deepEqual([paket.indexedPages, paket.activityCount], [0, 0]);
  assert.deepEqual([...new Set(paket.books.map((b) => b.grade))], ['5', '6', '7', '9', '10']);
  for (const b of paket.books) {
    assert.deepEqual(Object.keys(b), ['id', 'title', 'grade', 'course', 'fileName', 'url', 'pageCount', 'indexedPages', 'status', 'summary', 'pages']);
    assert.equal(b.id, 'odsgm_' + b.fileName.replace(/\.pdf$/, ''));
    assert.equal(b.title, `${b.grade}. Sınıf ${b.course} Dersi Sınıf İçi Ölçme ve Değerlendirme Etkinlikleri Kılavuz Kitabı`);
    assert.match(b.url, Number(b.grade) <= 7 ? /kilavuzkitaplar\/ortaokul\/\w+\.pdf$/ : /kilavuzkitaplar\/ortaogretim\/\w+\.pdf$/);
    assert.ok(b.url.endsWith('/' + b.fileName));
    assert.deepEqual([b.status, b.pages, b.summary.items], ['not_indexed', [], []]);
  }
});

test('builder: two official PDFs give page texts and activities; the others stay records; round trip', async () => {
  const klasor = fs.mkdtempSync(path.join(os.tmpdir(), 'olcme-'));
  fs.writeFileSync(path.join(klasor, 'fen5.pdf'), pdfYaz([
    { satirlar: ['5. Sınıf Fen Bilimleri', 'Kılavuz Kitabı'] },
    { resim: true },
    { satirlar: ['Ünite: Işık ve Gölge', 'Etkinlik No: 1', 'Etkinlik Adı: Gölgemi Yakalıyorum', 'F.5.5.1.1. Işığın doğrusal yolla yayıldığını gösterir.'] },
  ]));
  fs.writeFileSync(path.join(klasor, 'tur6.pdf'), pdfYaz([
    { satirlar: ['TEMA: Okuma Kültürü', '1. Etkinlik – Şiirin Sesi', 'T.6.1.2. Şiiri türüne uygun okur.', 'T.6.1.3. Ses tonunu ayarlar.'] },
  ]));
  const paket = await paketKur({ pdfKlasoru: klasor });
  const fen = paket.books.find((b) => b.id === 'odsgm_fen5');
  assert.equal(fen.pageCount, 3);
  assert.deepEqual(fen.pages, [
    { p: 1, t: '5. Sınıf Fen Bilimleri\nKılavuz Kitabı' },
    { p: 3, t: 'Ünite: Işık ve Gölge\nEtkinlik No: 1\nEtkinlik Adı: Gölgemi Yakalıyorum\nF.5.5.1.1. Işığın doğrusal yolla yayıldığını gösterir.' },
  ]);
  assert.equal(fen.indexedPages, 2);
  assert.equal(fen.status, 'indexed');
  assert.deepEqual(fen.summary.items, [{ n: 1, name: 'Gölgemi Yakalıyorum', page: 3, theme: 'Işık ve Gölge', outcomes: ['F.5.5.1.1. Işığın doğrusal yolla yayıldığını gösterir.'] }]);
  const tur = paket.books.find((b) => b.id === 'odsgm_tur6');
  assert.deepEqual(tur.summary.items.map((i) => [i.n, i.name, i.theme, i.outcomes.length]), [[1, 'Şiirin Sesi', 'Okuma Kültürü', 2]]);
  assert.equal(paket.indexedPages, 3);
  assert.equal(paket.activityCount, 2);
  assert.equal(paket.seedVersion, KUNYE_SURUMU, 'incomplete: not the complete bundle version');
  assert.equal(paket.pageCount, 5252 - 175 - 165 + 3 + 1);

  const dosya = path.join(klasor, 'paket.json.gz');
  paketYaz(paket, dosya);
  const ilk = fs.readFileSync(dosya);
  assert.deepEqual(JSON.parse(zlib.gunzipSync(ilk).toString('utf8')), paket);
  paketYaz(paket, dosya);
  assert.ok(ilk.equals(fs.readFileSync(dosya)), 'same input, same bytes');
  assert.equal(P.basBilgi(zlib.gunzipSync(ilk).toString('utf8').slice(0, 300)).seedVersion, KUNYE_SURUMU);
  fs.rmSync(klasor, { recursive: true });
});

test('builder without PDFs reproduces the shipped bundle byte for byte', async () => {
  const klasor = fs.mkdtempSync(path.join(os.tmpdir(), 'olcme-'));
  const dosya = path.join(klasor, 'p.gz');
  paketYaz(await paketKur(), dosya);
  const yeni = zlib.gunzipSync(fs.readFileSync(dosya)).toString('utf8');
  const eski = zlib.gunzipSync(fs.readFileSync(path.join(__dirname, '..', '..', 'www', 'olcme-kitaplar.json.gz'))).toString('utf8');
  assert.equal(yeni, eski);
  fs.rmSync(klasor, { recursive: true });
});
