'use strict';
// Assessment library search and drafts: folding, keywords, scoring and order, excerpts,
// status line, book order and the draft texts.
const test = require('node:test');
const assert = require('node:assert/strict');

const A = require('../../www/addons/olcme-ara.js');

function kitap(id, title, grade, course, ek = {}) { return { id, title, grade, course, ...ek }; }
function sayfa(bookId, page, text) { return { id: bookId + ':' + page, bookId, page, text }; }

test('norm folds Turkish letters, accents and both i forms', () => {
  const cases = [
    ['Işık ve Gölge', 'isik ve golge'],
    ['İSTİKLAL ılık', 'istiklal ilik'],
    ['hikâye ÇĞÜŞÖ', 'hikaye cguso'],
    ['Ge\u0301ce', 'gece'],
    [null, ''],
    [undefined, ''],
    [12, '12'],
  ];
  for (const [girdi, beklenen] of cases) assert.equal(A.norm(girdi), beklenen, String(girdi));
});

test('anahtar: split at non-letters, drop one-letter words and stop words, keep repeats', () => {
  const cases = [
    ['Işık ve gölge', ['isik', 'golge']],
    ['ve ile bir bu da de için olan gibi ya veya ki a b', []],
    ['F.5.3.12 kuvvet-enerji; kuvvet', ['12', 'kuvvet', 'enerji', 'kuvvet']],
    ['  ', []],
  ];
  for (const [girdi, beklenen] of cases) assert.deepEqual(A.anahtar(girdi), beklenen, girdi);
});

const KITAPLAR = [
  kitap('odsgm_fen5', '5. Sınıf Fen Bilimleri Kılavuzu', '5', 'Fen Bilimleri', { preload: true }),
  kitap('odsgm_fen6', '6. Sınıf Fen Bilimleri Kılavuzu', '6', 'Fen Bilimleri', { preload: true }),
  kitap('kitap_1_abcdef', 'Ağaç Kitabı', '', ''),
  kitap('kitap_2_ghijkl', 'Bahar Kitabı', '9', 'Fizik'),
];
const SAYFALAR = [
  sayfa('kitap_1_abcdef', 3, 'Gölgeler uzar. Işık her yerde.'),
  sayfa('kitap_2_ghijkl', 7, 'Işık ve gölge konusu. Işık kaynağı.'),
  sayfa('odsgm_fen5', 12, 'Ünite: Işık ve Gölge\nEtkinlik 4: Gölge oyunu'),
  sayfa('odsgm_fen5', 2, 'Işık ve gölge giriş'),
  sayfa('odsgm_fen6', 40, 'Yalnızca ışık'),
  sayfa('silinmis', 1, 'Işık ve gölge burada ama kitabı yok'),
];

test('search: "ışık gölge" finds "Işık ve gölge"; score, title, page order; deleted books skipped', () => {
  const d = A.dizin(KITAPLAR, SAYFALAR);
  const r = A.ara(d, 'ışık gölge', '');
  assert.deepEqual(r.anahtarlar, ['isik', 'golge']);
  // Equal scores: title in Turkish order ("5. Sınıf…" < "Ağaç…" < "Bahar…"), then page.
  assert.deepEqual(r.isabetler.map((x) => [x.sayfa.id, x.puan]), [
    ['odsgm_fen5:2', 2], ['odsgm_fen5:12', 2], ['kitap_1_abcdef:3', 2], ['kitap_2_ghijkl:7', 2], ['odsgm_fen6:40', 1],
  ]);
  // A repeated keyword counts each time.
  const tekrar = A.ara(d, 'ışık ışık gölge', '');
  assert.equal(tekrar.isabetler.find((x) => x.sayfa.id === 'odsgm_fen6:40').puan, 2);
  assert.equal(tekrar.isabetler[0].puan, 3);
});

test('search: grade filter is exact, books without grade never listed; no keyword gives null', () => {
  const d = A.dizin(KITAPLAR, SAYFALAR);
  assert.deepEqual(A.ara(d, 'ışık', '9').isabetler.map((x) => x.sayfa.id), ['kitap_2_ghijkl:7']);
  assert.deepEqual(A.ara(d, 'ışık', '1').isabetler, []);
  assert.equal(A.ara(d, 've ile a', ''), null);
  assert.deepEqual(A.ara(A.dizin([], []), 'ışık', '').isabetler, []);
  // A keyword that spans two pages' joint never matches.
  const d2 = A.dizin([kitap('k', 'K', '5', '')], [sayfa('k', 1, 'abc'), sayfa('k', 2, 'def')]);
  assert.deepEqual(A.ara(d2, 'cdef', '').isabetler, []);
  assert.deepEqual(A.ara(d2, 'def', '').isabetler.map((x) => x.sayfa.page), [2]);
});

test('excerpt: 80 characters before, keyword and 160 after, with ellipses; fallback 280', () => {
  const once = 'x'.repeat(100);
  const sonra = 'y'.repeat(200);
  const metin = once + 'Işık' + sonra;
  const a = A.alinti(metin, ['isik']);
  assert.equal(a, '…' + 'x'.repeat(80) + 'Işık' + 'y'.repeat(160) + '…');
  assert.equal(A.alinti('Işık başta', ['isik']), 'Işık başta');
  assert.equal(A.alinti('z'.repeat(300), ['yok']), 'z'.repeat(280) + '…');
  assert.equal(A.alinti('kısa', ['yok']), 'kısa');
  // Decomposed letters before the keyword shift the folded position; the excerpt still
  // starts 80 folded characters before it.
  const ayrik = 'e\u0301'.repeat(100) + 'Gölge';
  assert.equal(A.alinti(ayrik, ['golge']), '…' + 'e\u0301'.repeat(80) + 'Gölge');
});

test('status line: extra books, missing ones, complete set, all deleted', () => {
  const resmi = (n) => Array.from({ length: n }, (_, i) => kitap('odsgm_k' + i, 'K' + i, '5', 'X'));
  const cases = [
    [resmi(36), 36, '36 / 36 ODSGM kılavuzu hazır yüklü. Ek PDF isteğe bağlı.'],
    [resmi(35), undefined, '35 / 36 ODSGM kılavuzu hazır yüklü (1 eksik veya silindi). Ek PDF isteğe bağlı.'],
    [[], 36, '0 / 36 ODSGM kılavuzu hazır yüklü (36 eksik veya silindi). Ek PDF isteğe bağlı.'],
    [resmi(36).concat([kitap('kitap_1', 'A', '', ''), kitap('x', 'B', '', '', { preload: true })]), 36,
      '38 kitap kayıtlı: 37 / 36 ODSGM kılavuzu + 1 ek yükleme'],
  ];
  for (const [kitaplar, T, beklenen] of cases) assert.equal(A.durumSatiri(kitaplar, T), beklenen);
});

test('book order: grade numerically (none first), then course, then title in Turkish order', () => {
  const sirali = A.kitapSirala([
    kitap('a', 'Z', '10', 'Fizik'), kitap('b', 'Çiçek', '9', 'Fizik'), kitap('c', 'Cam', '9', 'Fizik'),
    kitap('d', 'D', '', 'Ders'), kitap('e', 'E', '9', 'Biyoloji'), kitap('f', 'F', '9', 'Çevre'),
  ]);
  assert.deepEqual(sirali.map((k) => k.id), ['d', 'e', 'f', 'c', 'b', 'a']);
});

test('title from file name', () => {
  const cases = [['Fen_Bilimleri-5.pdf', 'Fen Bilimleri 5'], ['tur5.PDF', 'tur5'], ['  a__-b  .pdf', 'a b'], ['notlar.pdf.pdf', 'notlar.pdf']];
  for (const [ad, b] of cases) assert.equal(A.dosyaBasligi(ad), b);
});

test('draft sources: exact grade, course either way, one or two keywords needed, at most 8', () => {
  const kitaplar = [
    kitap('a', 'A', '5', 'Fen Bilimleri'), kitap('b', 'B', '5', ''), kitap('c', 'C', '6', 'Fen Bilimleri'),
    kitap('d', 'D', '5', 'Türkçe'),
  ];
  const sayfalar = [
    sayfa('a', 1, 'ışık'), sayfa('a', 2, 'ışık ve gölge'), sayfa('b', 1, 'gölge ve ışık'), sayfa('c', 1, 'ışık gölge'),
    sayfa('d', 1, 'ışık gölge'),
  ];
  const d = A.dizin(kitaplar, sayfalar);
  assert.deepEqual(A.taslakKaynaklari(d, '5', 'fen', 'ışık ve gölge').map((m) => m.sayfa.id), ['a:2', 'b:1']);
  assert.deepEqual(A.taslakKaynaklari(d, '5', 'Fen Bilimleri Dersi', 'ışık').map((m) => m.sayfa.id), ['a:1', 'a:2', 'b:1']);
  assert.deepEqual(A.taslakKaynaklari(d, '7', 'Fen', 'ışık'), []);
  // A repeated keyword counts each time: "ışık ışık" is satisfied by one word on the page.
  assert.deepEqual(A.taslakKaynaklari(d, '5', 'fen', 'ışık ışık').map((m) => m.sayfa.id), ['a:1', 'a:2', 'b:1']);
  const cok = Array.from({ length: 12 }, (_, i) => sayfa('a', i + 1, i % 2 ? 'ışık gölge' : 'ışık'));
  const r = A.taslakKaynaklari(A.dizin(kitaplar, cok), '5', 'fen', 'ışık gölge ışık');
  assert.equal(r.length, 8);
  assert.deepEqual(r.map((m) => m.sayfa.page), [2, 4, 6, 8, 10, 12, 1, 3]);
});

test('draft text: header, body, sources and closing note; no-match line', () => {
  const girdi = { tur: 'Etkinlik', sinif: '5', ders: 'Fen Bilimleri', konu: 'Işık ve gölge' };
  const uzun = 'Ş'.repeat(400);
  const metin = A.taslak(girdi, [{ kitap: kitap('a', 'Kılavuz', '5', ''), sayfa: sayfa('a', 9, uzun) }]);
  const satir = metin.split('\n');
  assert.deepEqual(satir.slice(0, 5), ['ÖĞRETMEN TASLAĞI · Etkinlik', '5. sınıf · Fen Bilimleri', 'Konu / öğrenme çıktısı: Işık ve gölge', '', '1. Amaç']);
  assert.ok(metin.includes('“Işık ve gölge”'));
  assert.ok(satir.includes('- Kılavuz (5. sınıf, ders belirtilmedi), s. 9: ' + 'Ş'.repeat(360) + '…'));
  assert.equal(satir.at(-1), 'Not: Taslak öğretmen tarafından kontrol edilmeli; resmî öğrenme çıktısı, ölçüt ve puanlama dersin güncel öğretim programıyla doğrulanmalıdır.');
  const bos = A.taslak(girdi, []).split('\n');
  assert.equal(bos.at(-3), 'Bu sınıf/ders/konu için kılavuzlarda doğrudan eşleşme bulunamadı. Yukarıdaki metin genel bir öğretmen taslağıdır; ODSGM kılavuzundan alınmış içerik değildir.');
  assert.equal(bos.at(-4), 'KAYNAK DURUMU');
});

test('draft bodies: every content type has its own body with the topic quoted', () => {
  const bodies = A.TURLER.map((t) => A.govde(t, 'Kesirler'));
  assert.equal(new Set(bodies.map((b) => b.join('\n'))).size, 7);
  for (const [i, b] of bodies.entries()) {
    const metin = b.join('\n');
    if (A.TURLER[i] === 'Dereceli puanlama anahtarı') assert.ok(metin.startsWith('Konu / görev: Kesirler\n'));
    else assert.match(metin, /“Kesirler”|‘Kesirler’/, A.TURLER[i]);
  }
  const rubrik = A.govde('Dereceli puanlama anahtarı', 'K');
  assert.equal(rubrik[1], 'Düzeyler: Başlangıç (1) · Gelişmekte (2) · Yeterli (3) · İleri (4)');
  assert.deepEqual(rubrik.slice(3, 8), ['Kavramsal doğruluk:', '   Başlangıç (1) – Kavramlar hatalı', '   Gelişmekte (2) – Kısmen doğru, eksikler var',
    '   Yeterli (3) – Doğru ve yeterli', '   İleri (4) – Doğru, ilişkilendirilmiş ve örneklendirilmiş']);
  assert.equal(rubrik.at(-1), 'Toplam: … / 16  (100 üzerinden puana çevirmek için ×6,25)');
  const oz = A.govde('Öz değerlendirme formu', 'K');
  const akran = A.govde('Akran değerlendirme formu', 'K');
  assert.equal(oz[3], '1. Ben “K” konusundaki temel kavramı açıklayabiliyorum.');
  assert.equal(oz[5], '3. Ben fikirlerimi gerekçe ve örnekle destekliyorum.');
  assert.equal(akran[6], '4. Arkadaşım çalışma sürecinde görevini zamanında tamamlıyor.');
  assert.deepEqual(A.govde('Başka', 'K'), ['Öğrencilerin “K” konusundaki öğrenmelerini görünür kılacak bir çalışma planlayınız.']);
});
