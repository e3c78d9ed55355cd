'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const zlib = require('node:zlib');
const QX = require('../../www/core/qx.js');
require('../../www/core/qx-docx.js');
const B = require('../../www/core/benzer.js');
const KV = require('../../www/core/kv.js');

const P = {
  ad: 'Ayşe Nur Yılmaz', okul: 'Atatürk Ortaokulu', mudur: 'Hasan Demir', brans: 'Türkçe', sinif: '9/A',
  il: 'Ankara', ilce: 'Çankaya', zumre: ['Ayşe Nur Yılmaz', 'Ali Kaya', 'Elif Şen'],
};
const BUGUN = QX.trDate(QX.isGunuBugun());

// A one-entry ZIP whose entry is deflated, as Word writes it.
function deflateZip(ad, xml) {
  const veri = zlib.deflateRawSync(Buffer.from(xml, 'utf8'));
  const adB = Buffer.from(ad);
  const yerel = Buffer.alloc(30);
  yerel.writeUInt32LE(0x04034b50, 0);
  yerel.writeUInt16LE(8, 8);
  yerel.writeUInt32LE(veri.length, 18);
  yerel.writeUInt16LE(adB.length, 26);
  const merkez = Buffer.alloc(46);
  merkez.writeUInt32LE(0x02014b50, 0);
  merkez.writeUInt16LE(8, 10);
  merkez.writeUInt32LE(veri.length, 20);
  merkez.writeUInt16LE(adB.length, 28);
  merkez.writeUInt32LE(0, 42);
  const cdBas = yerel.length + adB.length + veri.length;
  const son = Buffer.alloc(22);
  son.writeUInt32LE(0x06054b50, 0);
  son.writeUInt16LE(1, 8);
  son.writeUInt16LE(1, 10);
  son.writeUInt32LE(merkez.length + adB.length, 12);
  son.writeUInt32LE(cdBas, 16);
  return new Uint8Array(Buffer.concat([yerel, adB, veri, merkez, adB, son]));
}

test('Word text: paragraphs, tabs, cells and entities, from deflated and stored files', async () => {
  const xml = '<w:document><w:body><w:p><w:r><w:t>Katılanlar: A &amp; B &lt;x&gt;</w:t></w:r></w:p>' +
    '<w:tbl><w:tr><w:tc><w:p><w:r><w:t>No</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>Ad</w:t></w:r></w:p></w:tc></w:tr></w:tbl>' +
    '<w:p><w:r><w:t>a</w:t><w:tab/><w:t>b</w:t><w:br/><w:t>&quot;c&apos;</w:t></w:r></w:p></w:body></w:document>';
  assert.equal(await B.docxMetni(deflateZip('word/document.xml', xml)),
    'Katılanlar: A & B <x>\nNo\n\tAd\n\ta\tb\n"c\'\n');
  // The program's own Word files are stored ZIPs.
  const kendi = QX.toDocx([{ t: 'h1', x: 'ZÜMRE TUTANAĞI' }, { t: 'p', x: 'Gündem: açılış' }]);
  assert.match(await B.docxMetni(kendi), /ZÜMRE TUTANAĞI\n[\s\S]*Gündem: açılış/);
});

test('Word text: not a ZIP, no document part, a broken deflate stream', async () => {
  await assert.rejects(B.docxMetni(new Uint8Array(100)), { message: 'Word dosyası okunamadı.' });
  await assert.rejects(B.docxMetni(deflateZip('word/styles.xml', '<x/>')), { message: 'Word dosyasında metin bulunamadı.' });
  const bozuk = deflateZip('word/document.xml', '<w:p>metin</w:p>'.repeat(50));
  bozuk.fill(0xff, 49, 55);
  await assert.rejects(B.docxMetni(bozuk), { message: 'Word dosyası okunamadı.' });
});

test('PDF page text keeps the line ends pdf.js reports', () => {
  assert.equal(B.pdfSayfaMetni([{ str: 'ZÜMRE', hasEOL: false }, { str: 'TUTANAĞI', hasEOL: true }, { str: 'Gündem' }]), 'ZÜMRE TUTANAĞI\nGündem ');
  assert.equal(B.pdfSayfaMetni(undefined), '');
});

test('the request carries the text as shown, at most 14 000 characters and 30 opened strings', () => {
  const satir = 'Öğrenci Ayşe Yılmaz geldi.\n';
  const r = KV.maskele(satir.repeat(1000));
  const acilan = new Set(r.spans.map((_, i) => i).filter((i) => i % 2 === 0));
  const g = B.istek(r, acilan);
  assert.equal(g.metin.length, 14000);
  assert.equal(g.acik.length, 30);
  assert.ok(g.acik.every((x) => x === 'Ayşe Yılmaz'));
  assert.ok(g.metin.startsWith('Öğrenci Ayşe Yılmaz geldi.\nÖğrenci [ÖĞRENCİ] geldi.'));
});

test('numbers the sent text does not hold are blanked, the forms every document has are kept', () => {
  const gonderilen = 'Okulda 12 şube ve 3 kulüp var; tutanak 2024.';
  for (const [cevap, beklenen] of [
    ['2026 yılında 47 öğrenci', '2026 yılında …… öğrenci'],
    ['12 şube, 13 şube', '12 şube, …… şube'],
    ['Toplantı 14.09.2026 Pazartesi 15:30, 9.40 arası', 'Toplantı 14.09.2026 Pazartesi 15:30, 9.40 arası'],
    ['2025-2026 eğitim yılı; 1998 yılında', '2025-2026 eğitim yılı; 1998 yılında'],
    ['7/B ve 10/A sınıfları', '7/B ve 10/A sınıfları'],
    ['2. dönem 3. yazılı 5. hafta 4. ünite 8. madde 2. kat', '2. dönem 3. yazılı 5. hafta 4. ünite 8. madde 2. kat'],
    ['5. Sınıf öğrencileri', '5. Sınıf öğrencileri'],
    ['4) Dilekler\n 5. Kapanış', '4) Dilekler\n 5. Kapanış'],
    ['{OKUL} [NO] numaralı', '{OKUL} [NO] numaralı'],
    ['Telefon 0532 555 44 33, kayıt 88 TL', 'Telefon …… …… …… ……, kayıt …… TL'],
  ]) assert.equal(B.uydurmaSil(cevap, gonderilen), beklenen, cevap);
});

// The suggestion service blanks with the same rule before the page does; both read this file.
test('invented numbers: the cases the page and the service share', () => {
  const { vakalar } = require('../fixtures/uydurma-vektorler.json');
  for (const v of vakalar) assert.equal(B.uydurmaSil(v.cevap, v.gonderilen), v.beklenen, v.cevap);
});

test('a fresh answer: invented numbers, profile blanks and signature lines', () => {
  const t = B.taslakTemizle({
    tur: 'tutanak', baslik: '........ OKULU ZÜMRE TUTANAĞI',
    bolumler: [
      { baslik: 'Gündem', maddeler: ['2026 yılında 47 öğrenci', 'Okul Müdürü: ........', 'Zümre başkanı: ....', '...... dersi öğretmenleri toplandı', 'Öğretmen: ……', '2) UYGUNDUR', 'Ahmet Kaya | Uygundur', 'İmza: ____'] },
      { baslik: 'İmzalar', maddeler: ['Ali Kaya'] },
      { baslik: 'Onay', maddeler: ['Müdür'] },
    ],
    tablo: { basliklar: ['Ad', 'Puan'], satirlar: [['Ali', '95']] },
  }, 'Sample text 2024');
  assert.deepEqual(t, {
    tur: 'tutanak', baslik: 'ZÜMRE TUTANAĞI',
    bolumler: [{ baslik: 'Gündem', maddeler: ['2026 yılında …… öğrenci', '{BRANS} dersi öğretmenleri toplandı', 'Öğretmen: {OGRETMEN}'] }],
    tablo: { basliklar: ['Ad', 'Puan'], satirlar: [['Ali', '……']] },
  });
  // A stored draft is only tidied: its numbers were checked when it came.
  assert.equal(B.taslakDuzelt({ baslik: '47 öğrenci', bolumler: 'yok' }).baslik, '47 öğrenci');
  assert.deepEqual(B.taslakDuzelt(null), { tur: 'diger', baslik: '', bolumler: [] });
  assert.equal(B.taslakDuzelt({ bolumler: [{ maddeler: ['Toplantıyı Zümre Başkanı ..... açtı'] }] }).bolumler[0].maddeler[0], 'Toplantıyı Zümre Başkanı {ZUMRE_BASKANI} açtı');
});

test('placeholders are filled from the profile; empty values are dotted; class labels are rewritten', () => {
  assert.equal(B.doldur('{OKUL} {OGRETMEN} {MUDUR} {ZUMRE_BASKANI} {TARIH} {BRANS} {SINIF} {IL} {ILCE} {YOK}', P),
    'Atatürk Ortaokulu Ayşe Nur Yılmaz Hasan Demir Ayşe Nur Yılmaz ' + BUGUN + ' Türkçe 9/A Ankara Çankaya {YOK}');
  assert.equal(B.doldur('{OKUL} {MUDUR} {BRANS}', {}), '…………… Okulu …… ……');
  assert.equal(B.doldur('{SINIF}. SINIF REHBERLİK PLANI; 7/C. Sınıf listesi; 9. Sınıf', P), '9/A SINIFI REHBERLİK PLANI; 7/C sınıfı listesi; 9. Sınıf');
  assert.equal(B.doldur('{OGRETMEN} {BRANS} {SINIF} {ZUMRE_BASKANI} {TARIH}', P, { resmi: true, ilgi: true }), '…… …… …… …… ……');
});

const isimler = (bl) => bl.filter((b) => b.t === 'sign').flatMap((b) => b.names);
const onayVar = (bl) => bl.some((b) => b.t === 'onay' && b.x === 'UYGUNDUR' && b.ad === 'Hasan Demir' && b.tarih === BUGUN);

test('the document: header, title in capitals, the note, sections, table and signatures by kind', () => {
  const bl = B.bloklar({ tur: 'diger', baslik: '{SINIF} sınıfı okuma planı', bolumler: [{ baslik: 'Amaç', maddeler: ['Plan {OKUL} için', ' '] }, { baslik: '', maddeler: ['x'] }], tablo: { basliklar: ['Hafta'], satirlar: [['1']] } }, P);
  assert.deepEqual(bl.slice(0, 9), [
    { t: 'center', x: 'T.C.' }, { t: 'center', x: 'ÇANKAYA KAYMAKAMLIĞI' }, { t: 'center', x: 'Atatürk Ortaokulu Müdürlüğü' },
    { t: 'h1', x: '9/A SINIFI OKUMA PLANI' }, { t: 'note', x: 'Yapay zekâ önerisi, kontrol ediniz.' },
    { t: 'h2', x: 'Amaç' }, { t: 'p', x: 'Plan Atatürk Ortaokulu için' }, { t: 'p', x: 'x' },
    { t: 'table', head: ['Hafta'], rows: [['1']] },
  ]);
  const imza = (tur, baslik, p = P) => B.bloklar({ tur, baslik, bolumler: [] }, p);
  const sok = imza('tutanak', '8/A Şube Öğretmenler Kurulu Tutanağı');
  assert.deepEqual(isimler(sok), ['Ayşe Nur Yılmaz\n9/A Sınıf Rehber Öğretmeni', '……………………\nDers Öğretmeni', '……………………\nDers Öğretmeni', '……………………\nDers Öğretmeni']);
  assert.ok(onayVar(sok));
  const kurul = imza('tutanak', 'Dönem Sonu Öğretmenler Kurulu');
  assert.deepEqual(isimler(kurul), ['Hasan Demir\nKurul Başkanı (Okul Müdürü)', 'Ayşe Nur Yılmaz\nYazman']);
  assert.ok(!kurul.some((b) => b.t === 'onay'));
  assert.deepEqual(isimler(imza('diger', 'Veli Toplantısı Tutanağı')), ['Ayşe Nur Yılmaz\n9/A Sınıf Rehber Öğretmeni']);
  assert.deepEqual(isimler(imza('tutanak', 'Türkçe Zümre Tutanağı', { ...P, zumre_baskani: 'Ali Kaya' })),
    ['Ali Kaya\nZümre Başkanı', 'Ayşe Nur Yılmaz\nTürkçe Öğretmeni', 'Elif Şen\nÜye']);
  assert.deepEqual(isimler(imza('tutanak', 'Zümre Tutanağı', { ad: 'Ali', brans: 'Müdür Yardımcısı' })), ['Ali\nMüdür Yardımcısı', '……………………\nÜye']);
  assert.deepEqual(isimler(imza('tutanak', 'Kulüp Tutanağı')), ['Ayşe Nur Yılmaz\nTürkçe Öğretmeni', '……………………\nÜye', '……………………\nÜye']);
  const diger = imza('rubrik', 'Rubrik', {});
  assert.deepEqual(isimler(diger), ['……………………\nÖğretmen']);
  assert.ok(diger.some((b) => b.t === 'onay' && b.ad === '……………………'));
});

test('an official letter: references, paragraphs, enclosures and distribution sorted out of sections', () => {
  const bl = B.bloklar({
    tur: 'resmi_yazi', baslik: 'İLÇE MİLLÎ EĞİTİM MÜDÜRLÜĞÜNE', konu: 'VELİ TOPLANTISI VE SINAV İÇİN BİLGİ.',
    bolumler: [
      { baslik: 'İlgi', maddeler: ['{TARIH} tarihli yazı', 'Bakanlık yazısı'] },
      { baslik: 'Metin', maddeler: ['{OGRETMEN} toplantı yaptı.', 'Ek: Tutanak', 'Dağıtım: ÇANKAYA İLÇE MİLLÎ EĞİTİM MÜDÜRLÜĞÜNE'] },
      { baslik: 'Ekler', maddeler: ['Liste'] },
    ],
  }, { ...P, detsis: '12345678' });
  const p = bl.filter((b) => b.t === 'p').map((b) => b.x);
  assert.deepEqual(bl.find((b) => b.t === 'kv').rows, [['Sayı', 'E-12345678-……-……'], ['Konu', 'Veli Toplantısı ve Sınav için Bilgi'], ['Tarih', BUGUN]]);
  assert.ok(bl.some((b) => b.t === 'center' && b.x === 'İLÇE MİLLÎ EĞİTİM MÜDÜRLÜĞÜNE'));
  assert.deepEqual(p, ['İlgi: …… tarihli yazı', '\u00a0'.repeat(10) + 'Bakanlık yazısı', '…… toplantı yaptı.', 'Bilgilerinize arz ederim.', 'Ek:', 'Dağıtım:']);
  assert.deepEqual(bl.find((b) => b.t === 'ol').items, ['Tutanak', 'Liste']);
  assert.deepEqual(bl.find((b) => b.t === 'ul').items, ['Çankaya İlçe Millî Eğitim Müdürlüğü']);
  assert.deepEqual(isimler(bl), ['Hasan Demir\nOkul Müdürü']);
  const yan = B.bloklar({ tur: 'resmi_yazi', baslik: 'Bilgi', muhatap: 'Sayın Veli', paragraflar: ['Toplantı yapılacaktır.'], dagitim: { 'gereği': ['ANKARA VALİLİĞİNE'], bilgi: ['Okul Aile Birliği'] } }, {});
  const yp = yan.filter((b) => b.t === 'p').map((b) => b.x);
  assert.deepEqual(yp, ['Toplantı yapılacaktır.', 'Bilgilerinizi rica ederim.', 'Dağıtım:', 'Gereği:', 'Bilgi:']);
  assert.deepEqual(yan.filter((b) => b.t === 'ul').map((b) => b.items), [['Ankara Valiliği'], ['Okul Aile Birliği']]);
});

test('an exam answer: recognised only with questions; without the exam screen it becomes a question list', () => {
  assert.equal(B.sinavMi({ tur: 'sinav', sorular: [] }), false);
  assert.equal(B.sinavMi({ tur: 'diger', sorular: [{}] }), false);
  const c = { tur: 'sinav', ders: 'Fen Bilimleri', sorular: [{ metin: 'Hücre nedir?', tip: 'klasik' }, { metin: 'Hangisi canlıdır?', secenekler: ['A) Taş', 'B. Kedi', 'Su'] }, 'bozuk'] };
  assert.equal(B.sinavMi(c), true);
  assert.deepEqual(B.sinavTaslagi(c), {
    tur: 'sinav', baslik: 'Fen Bilimleri YAZILI SINAVI',
    bolumler: [{ baslik: 'SORULAR', maddeler: ['1) Hücre nedir?', '2) Hangisi canlıdır?  A) Taş  B) Kedi  C) Su'] }],
  });
  // An exam draft is stored as it came: no number is blanked in it.
  assert.equal(B.taslakTemizle({ tur: 'sinav', baslik: '47 soru', bolumler: [] }, '').baslik, '47 soru');
});

test('Word file names from the filled title', () => {
  assert.equal(B.dosyaAdi('Türkçe Zümre: 2026/1 <tutanak>'), 'Türkçe_Zümre_2026_1_tutanak.docx');
  assert.equal(B.dosyaAdi('  /\\?*  '), 'taslak.docx');
  assert.equal(B.dosyaAdi('a'.repeat(100)).length, 80 + 5);
});
