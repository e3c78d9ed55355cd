'use strict';
// A form adapted from the school's own sample: the ZIP and WordprocessingML reading, PDF lines,
// recognising title, fields, items, table and signatures, putting in the teacher's own data,
// and the adapted document's blocks.
const test = require('node:test');
const assert = require('node:assert/strict');
const zlib = require('node:zlib');
const QX = require('../../www/core/qx.js');
require('../../www/core/qx-docx.js');
const U = require('../../www/addons/uyarla.js');

const P = {
  ad: 'Ayşe Nur Yılmaz', brans: 'Türkçe', okul: 'Atatürk Ortaokulu', il: 'Ankara', ilce: 'Çankaya', mudur: 'Mehmet Demir',
  sinif: '7-B', zumre_baskani: 'Fatma Ak', zumre: ['Ali Kaya'],
};
const BUGUN = '2026-10-05';

// A ZIP with one deflated entry, written by hand with zlib (a second producer next to QX.zip).
function deflateZip(ad, veri) {
  const d = zlib.deflateRawSync(veri);
  const n = Buffer.from(ad);
  const yerel = Buffer.alloc(30);
  yerel.writeUInt32LE(0x04034b50, 0); yerel.writeUInt16LE(8, 8);
  yerel.writeUInt32LE(d.length, 18); yerel.writeUInt32LE(veri.length, 22); yerel.writeUInt16LE(n.length, 26);
  const merkez = Buffer.alloc(46);
  merkez.writeUInt32LE(0x02014b50, 0); merkez.writeUInt16LE(8, 10);
  merkez.writeUInt32LE(d.length, 20); merkez.writeUInt32LE(veri.length, 24); merkez.writeUInt16LE(n.length, 28);
  const son = Buffer.alloc(22);
  son.writeUInt32LE(0x06054b50, 0); son.writeUInt16LE(1, 8); son.writeUInt16LE(1, 10);
  son.writeUInt32LE(46 + n.length, 12); son.writeUInt32LE(30 + n.length + d.length, 16);
  return new Uint8Array(Buffer.concat([yerel, n, d, merkez, n, son]));
}

const paragraf = (t) => `<w:p><w:r><w:t xml:space="preserve">${t}</w:t></w:r></w:p>`;
const hucre = (t) => `<w:tc>${paragraf(t)}</w:tc>`;
const tablo = (rows) => `<w:tbl>${rows.map((r) => `<w:tr>${r.map(hucre).join('')}</w:tr>`).join('')}</w:tbl>`;
const belgeXml = (govde) => `<?xml version="1.0"?><w:document xmlns:w="x" xmlns:mc="y"><w:body>${govde}<w:sectPr/></w:body></w:document>`;

test('ZIP: stored and deflated entries, a missing entry, no container, and a limit on inflating', async () => {
  const xml = belgeXml(paragraf('MERHABA'));
  const stored = QX.zip([{ name: 'word/document.xml', data: xml }]);
  const deflated = deflateZip('word/document.xml', Buffer.from(xml));
  for (const z of [stored, deflated]) {
    assert.equal(new TextDecoder().decode(await U.zipGirdisi(z, 'word/document.xml', 1e6)), xml);
  }
  await assert.rejects(U.zipGirdisi(stored, 'word/styles.xml', 1e6), { message: 'Word belgesinde metin bulunamadı (word/styles.xml).' });
  await assert.rejects(U.zipGirdisi(new Uint8Array(5000).fill(0x41), 'word/document.xml', 1e6), /Word dosyası açılamadı \(bozuk ya da eski \.doc biçimi; Word'de "Farklı kaydet → \.docx" deneyin\)\./);
  // 30 MB of zeros compress to a few kilobytes; the directory lies about the size.
  const bomba = deflateZip('word/document.xml', Buffer.alloc(30 * 1024 * 1024));
  new DataView(bomba.buffer).setUint32(bomba.length - 22 - 46 - 17 + 24, 100, true);
  await assert.rejects(U.zipGirdisi(bomba, 'word/document.xml', 1024 * 1024), /çok büyük/);
  const bozuk = deflateZip('word/document.xml', Buffer.from(xml));
  bozuk.fill(0xff, 40, 60);
  await assert.rejects(U.zipGirdisi(bozuk, 'word/document.xml', 1e6), /Word dosyası açılamadı/);
});

test('Word text: paragraphs and table rows in order, text boxes once, nested tables skipped', () => {
  const kutu = '<w:p><w:r><w:t>Dış</w:t></w:r><mc:AlternateContent><mc:Choice><w:txbxContent>' + paragraf('kutu &amp; iç') +
    '</w:txbxContent></mc:Choice><mc:Fallback><w:txbxContent>' + paragraf('kutu &amp; iç') + '</w:txbxContent></mc:Fallback></mc:AlternateContent></w:p>';
  const icIce = '<w:tbl><w:tr><w:tc>' + paragraf('A1') + tablo([['gizli']]) + '</w:tc>' + hucre('') + hucre('C<w:tab/>1') + '</w:tr></w:tbl>';
  const r = U.wordOku(belgeXml(paragraf('BAŞLIK') + kutu + '<w:p/>' + icIce + tablo([['X', 'Y']])));
  assert.deepEqual(r.satirlar, ['BAŞLIK', 'Dış kutu & iç', 'A1 C 1', 'X Y']);
  assert.deepEqual(r.tablo, [['A1', '', 'C 1'], [], ['X', 'Y']]);
  assert.throws(() => U.wordOku('<w:document/>'), { message: 'Word belgesi okunamadı.' });
});

test('PDF lines: items grouped by height, top to bottom, left to right', () => {
  const o = (str, x, y) => ({ str, transform: [1, 0, 0, 1, x, y] });
  const satirlar = U.pdfSatirlari([[o('Adı:', 50, 699), o('TUTANAK', 200, 760), o('Ali', 120, 700), o('  ', 50, 650)], [o('ikinci', 10, 500)]]);
  assert.deepEqual(satirlar, ['TUTANAK', 'Adı: Ali', 'ikinci']);
});

const WORD = {
  docx: true,
  satirlar: [
    'T.C.', 'ÇANKAYA KAYMAKAMLIĞI', '2025-2026 EĞİTİM-ÖĞRETİM YILI 7/B ŞÖK TOPLANTI TUTANAĞI', 'Okul Adı: Eski Okul',
    'Toplantı Tarihi: 12.09.2025', 'Okul Müdürü: Veli Eskimüdür', 'Sınıf Rehber Öğretmeni: Hasan Eski', 'www.okul.k12.tr: adres',
    'https://okul.example: adres', '1. Açılış ve yoklama.', '2) Veli Eskimüdür konuşması.', '3- ab',
    'Sıra Adı Soyadı Branşı', '1 Hasan Eski Türkçe', 'Karar No Karar', '1 Devamsızlık izlenecek.',
    'Hasan Eski', 'Sınıf Rehber Öğretmeni', 'Okul Müdürü', 'Müdür Yardımcısı', 'Ali Veli Fizik Öğretmeni', 'Zümre Başkanı',
  ],
  tablo: [['Sıra', 'Adı Soyadı', 'Branşı', ''], ['1', 'Hasan Eski', 'Türkçe', ''], [], ['Karar No', 'Karar'], ['1', 'Devamsızlık izlenecek.']],
};

test('structure of a Word sample: title, fields, items, the first table only, signatures', () => {
  const b = U.yapi(WORD, 'tutanak.docx');
  assert.equal(b.baslik, '2025-2026 EĞİTİM-ÖĞRETİM YILI 7/B ŞÖK TOPLANTI TUTANAĞI');
  assert.deepEqual(b.alanlar, [
    { l: 'Okul Adı', v: 'Eski Okul' }, { l: 'Toplantı Tarihi', v: '12.09.2025' }, { l: 'Okul Müdürü', v: 'Veli Eskimüdür' },
    { l: 'Sınıf Rehber Öğretmeni', v: 'Hasan Eski' },
  ]);
  assert.deepEqual(b.maddeler.map((m) => m.x), ['Açılış ve yoklama.', 'Veli Eskimüdür konuşması.']);
  assert.deepEqual(b.tablo, { head: ['Sıra', 'Adı Soyadı', 'Branşı'], rows: [{ h: '1 | Hasan Eski | Türkçe' }] });
  assert.deepEqual(b.imza.map((i) => i.x), ['Sınıf Rehber Öğretmeni', 'Okul Müdürü', 'Müdür Yardımcısı', 'Ali Veli Fizik Öğretmeni', 'Zümre Başkanı']);
  assert.equal(b.kaynak, 'tutanak.docx');
});

test('structure of a sheet: fields above the header, the table across one blank row, an empty head named', () => {
  const b = U.yapi(U.tabloOrnegi([
    ['VELİ TOPLANTISI KATILIM LİSTESİ', ''], ['Okul:', 'Eski Okul'], ['Sınıf', '7/B'], ['12', 'sayı'], ['', ''],
    ['Sıra', 'Öğrenci', '', 'İmza'], ['1', 'Deniz Koç', 'Murat Koç', ''], ['', '', '', ''], ['2', 'Ece Tan', 'Selin Tan', 'x', 'fazla'],
    ['', '', '', ''], ['Toplam', '', '', ''],
  ]), 'katilim.xlsx');
  assert.equal(b.baslik, 'VELİ TOPLANTISI KATILIM LİSTESİ');
  assert.deepEqual(b.alanlar, [{ l: 'Okul', v: 'Eski Okul' }, { l: 'Sınıf', v: '7/B' }]);
  assert.deepEqual(b.tablo.head, ['Sıra', 'Öğrenci', 'Sütun 3', 'İmza']);
  assert.deepEqual(b.tablo.rows.map((r) => r.h), ['1 | Deniz Koç | Murat Koç | ', '2 | Ece Tan | Selin Tan | x']);
});

test('plain text: lines become items; nothing readable is refused', () => {
  const b = U.yapi({ satirlar: ['Rehberlik notu', 'Öğrenci derslere düzenli olarak katılmaktadır.', 'KISA', 'Kısa bir satır', 'Velisiyle görüşme yapılmıştır ve bilgi verilmiştir.', 'Rehber Öğretmen'] });
  assert.equal(b.baslik, 'Rehberlik notu');
  assert.deepEqual(b.maddeler.map((m) => m.x), ['Öğrenci derslere düzenli olarak katılmaktadır.', 'Velisiyle görüşme yapılmıştır ve bilgi verilmiştir.']);
  for (const bos of [{ satirlar: [] }, { satirlar: ['a', '', 'KISA'] }, {}]) {
    assert.throws(() => U.yapi(bos), { message: 'Dosyada okunabilir metin bulunamadı (taranmış PDF olabilir). Excel ya da metinli PDF deneyin.' });
  }
});

test('own data: fields by their labels, the old names everywhere, the school year, signatures', () => {
  const { belge: b, degisen } = U.kisisel(U.yapi(WORD, 'tutanak.docx'), P, BUGUN);
  assert.equal(b.baslik, '2026-2027 EĞİTİM-ÖĞRETİM YILI 7/B ŞÖK TOPLANTI TUTANAĞI');
  assert.deepEqual(b.alanlar.map((a) => a.v), ['Atatürk Ortaokulu', '05.10.2026', 'Mehmet Demir', 'Ayşe Nur Yılmaz']);
  assert.deepEqual(b.maddeler.map((m) => m.x), ['Açılış ve yoklama.', 'Mehmet Demir konuşması.']);
  assert.equal(b.tablo.rows[0].h, '1 | Ayşe Nur Yılmaz | Türkçe');
  assert.deepEqual(b.imza.map((i) => i.x), [
    'Ayşe Nur Yılmaz – Sınıf Rehber Öğretmeni', 'Mehmet Demir – Okul Müdürü', '…………………… – Müdür Yardımcısı',
    'Ayşe Nur Yılmaz – Türkçe Öğretmeni', 'Fatma Ak – Zümre Başkanı',
  ]);
  assert.deepEqual(degisen, ['Okul', 'Tarih', 'Okul Müdürü', 'Ad Soyad', 'Yıl', 'İmzalar']);

  // Applied again, nothing is left to change.
  assert.deepEqual(U.kisisel(b, P, BUGUN).degisen, []);
});

test('own data: the label rules in their order, and what is never replaced', () => {
  const cases = [
    ['Müdür Yardımcısı', 'Kemal Can', 'Kemal Can'], ['Kurum', 'x', 'Atatürk Ortaokulu'], ['Öğretim Yılı', '2020-2021', '2026-2027'],
    ['Yıl', '', '2026-2027'], ['Dönem', '', '1. Dönem'], ['İl', 'İzmir', 'Ankara'], ['İli', '', 'Ankara'], ['İl Adı', '', 'Ankara'],
    ['İlçe', '', 'Çankaya'], ['Dersi', '', 'Türkçe'], ['Alan', '', 'Türkçe'], ['Şube', '', '7-B'], ['Öğrencinin Adı Soyadı', 'Can', 'Can'],
    ['Veli', 'x', 'x'], ['Hazırlayan', '', 'Ayşe Nur Yılmaz'], ['Ad-Soyad', '', 'Ayşe Nur Yılmaz'], ['İlgi', 'a', 'a'], ['Sonuç', '', ''],
  ];
  const { belge } = U.kisisel({ alanlar: cases.map(([l, v]) => ({ l, v })) }, P, BUGUN);
  assert.deepEqual(belge.alanlar.map((a) => a.v), cases.map((c) => c[2]));
  // An empty profile value changes nothing; a dotted placeholder is not remembered as a name.
  const r = U.kisisel({ alanlar: [{ l: 'Okul Müdürü', v: '……' }, { l: 'Okul', v: 'Eski' }], maddeler: [{ x: '…… ve Eski', karar: '' }] }, { mudur: 'M' }, BUGUN);
  assert.deepEqual(r.belge.alanlar.map((a) => a.v), ['M', 'Eski']);
  assert.equal(r.belge.maddeler[0].x, '…… ve Eski');
});

test('adapted document: header, title, fields, items with decisions, padded table, signatures; file name', () => {
  const b = {
    baslik: 'şök tutanağı', alanlar: [{ l: '', v: '' }, { l: 'Okul', v: 'X' }],
    maddeler: [{ x: 'Açılış', karar: '' }, { x: 'Başarı', karar: 'Etüt yapılacak.' }],
    tablo: { head: ['A', 'B'], rows: [{ h: '1 | 2 | 3' }, { h: 'yalnız' }] }, imza: [],
  };
  const bl = U.bloklar(b, P, 'Şablon');
  assert.deepEqual(bl.slice(0, 4).map((x) => x.t + ':' + (x.x || '')), ['center:T.C.', 'center:ÇANKAYA KAYMAKAMLIĞI', 'center:Atatürk Ortaokulu Müdürlüğü', 'h1:ŞÖK TUTANAĞI']);
  assert.deepEqual(bl[4].rows, [['……', '……………………'], ['Okul', 'X']]);
  assert.deepEqual(bl.slice(5).map((x) => x.t), ['h2', 'ol', 'h2', 'p', 'table', 'sign']);
  assert.equal(bl[8].x, '2. Etüt yapılacak.');
  assert.deepEqual(bl[9].rows, [['1', '2'], ['yalnız', '']]);
  assert.deepEqual(bl[10].names, ['Ayşe Nur Yılmaz']);
  assert.deepEqual(U.bloklar({ tablo: { head: ['A'], rows: [] } }, {}).map((x) => x.t === 'table' ? x.rows : x.t === 'h1' ? x.x : null).filter(Boolean), ['……', [['']]]);
  assert.equal(U.dosyaAdi({ baslik: 'ŞÖK / 7-B: Tutanak <1>' }), 'ŞÖK_7-B_Tutanak_1_.docx');
  assert.equal(U.dosyaAdi({ baslik: ' ' }, 'Veli Toplantısı'), 'Veli_Toplantısı.docx');
  assert.equal(U.dosyaAdi({ baslik: 'x'.repeat(100) }).length, 75);
});
