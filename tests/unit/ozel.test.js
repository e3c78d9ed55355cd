'use strict';
// The user's own headings and documents: ids, sizes, name rules, the store record, the
// own-documents backup and its merge, and the blank document.
const test = require('node:test');
const assert = require('node:assert/strict');
const OZ = require('../../www/core/ozel.js');

test('ids: time in base 36 plus random characters, never one already in use', () => {
  const t = Date.UTC(2027, 0, 15, 9, 30);
  const id = OZ.yeniId(null, t, () => 0.123456789);
  assert.equal(id, t.toString(36) + (0.123456789).toString(36).slice(2, 6));
  assert.match(OZ.yeniId(), /^[0-9a-z]{9,13}$/);

  // Same millisecond, same random draw: the second id must still differ.
  const kullanilan = new Set([id]);
  let cagri = 0;
  const ikinci = OZ.yeniId((x) => kullanilan.has(x), t, () => (cagri++ === 0 ? 0.123456789 : 0.987654321));
  assert.notEqual(ikinci, id);
});

test('size display: whole KB up to exactly 1 MB, then MB with one decimal', () => {
  for (const [bayt, beklenen] of [
    [0, '1 KB'], [1, '1 KB'], [1536, '2 KB'], [10 * 1024, '10 KB'],
    [1048576, '1024 KB'], [1048577, '1,0 MB'], [1.5 * 1048576, '1,5 MB'], [15 * 1048576, '15,0 MB'],
  ]) assert.equal(OZ.kb(bayt), beklenen, String(bayt));
});

test('file check: type by ending in any case, 15 MB exactly allowed', () => {
  const MB15 = 15 * 1048576;
  for (const [ad, boyut, beklenen] of [
    ['rapor.pdf', 10, null], ['REPORT.JPEG', 10, null], ['a.Docx', 10, null], ['foto.png', MB15, null],
    ['foto.png', MB15 + 1, OZ.MESAJ.boyut], ['report.doc', 10, OZ.MESAJ.tur], ['pdf', 10, OZ.MESAJ.tur],
    ['tablo.xlsx', 10, OZ.MESAJ.tur], ['resim.jpg.exe', 10, OZ.MESAJ.tur],
  ]) assert.equal(OZ.dosyaDenetle(ad, boyut), beklenen, `${ad} ${boyut}`);
  assert.equal(OZ.MESAJ.boyut, "Dosya 15 MB'tan büyük olamaz.");
});

test('new heading: trimmed, blanks joined, no clash with own or ready-made headings', () => {
  const hazir = (ad) => ['Veli', 'Rehberlik'].some((k) => k.toLocaleLowerCase('tr') === ad.toLocaleLowerCase('tr'));
  const kats = ['eTwinning Projesi'];
  assert.deepEqual(OZ.baslikDenetle('  Kulüp \t  işleri  ', kats, hazir), { ad: 'Kulüp işleri' });
  assert.deepEqual(OZ.baslikDenetle('   ', kats, hazir), { hata: 'Başlık adını yazın.' });
  for (const ad of ['Veli', 'VELİ', 'etwinning  projesi', 'ETWİNNİNG PROJESİ']) {
    assert.deepEqual(OZ.baslikDenetle(ad, kats, hazir), { hata: 'Bu adla bir başlık zaten var.' }, ad);
  }
  // Dotless I is its own letter: "IŞIK" is not "işik".
  assert.deepEqual(OZ.baslikDenetle('IŞIK', ['işik'], hazir), { ad: 'IŞIK' });
  assert.equal(OZ.baslikDenetle('x'.repeat(100), [], hazir).ad.length, 80);
});

test('download names keep Turkish letters and drop the rest', () => {
  assert.equal(OZ.dosyaAdi('  Proje ekibi: toplantı/tutanağı (Ekim) *ÇĞİÖŞÜ* '), 'Proje_ekibi_toplantı_tutanağı_Ekim_ÇĞİÖŞÜ');
  assert.equal(OZ.dosyaAdi('a.b-c_d'), 'a.b-c_d');
  assert.equal(OZ.dosyaAdi('ş'.repeat(200)).length, 80);
  assert.equal(OZ.dosyaAdi('../../etc'), '.._.._etc');
});

test('store record: missing fields made empty, damaged entries dropped, duplicates once', () => {
  assert.deepEqual(OZ.duzelt(null), { kats: [], items: [], hide: {} });
  assert.deepEqual(OZ.duzelt({ kats: 'x', items: {}, hide: [] }), { kats: [], items: [], hide: {} });
  const st = OZ.duzelt({
    kats: ['A', 'A', '', 3, 'B'],
    items: [
      { id: 'a1', kat: 'A', baslik: 'Bir', dosya: { fid: 'fa1', ad: 'x.pdf', tur: 'application/pdf', boyut: 5 }, t: 1, sekme: 'bos' },
      { id: 'a1', kat: 'A', baslik: 'Kopya' },
      { id: '', kat: 'A', baslik: 'Kimliksiz' },
      { id: 'a2', kat: 'A', baslik: '   ' },
      'metin',
      { id: 'a3', kat: 'B', baslik: 'Üç', dosya: { ad: 'fidsiz' }, sekme: 'başka' },
    ],
    hide: { veli: 1, sok: 0, rhb_risk: true },
  });
  assert.deepEqual(st.kats, ['A', 'B']);
  assert.deepEqual(st.items.map((o) => o.id), ['a1', 'a3']);
  assert.deepEqual(st.items[0].dosya, { fid: 'fa1', ad: 'x.pdf', tur: 'application/pdf', boyut: 5 });
  assert.equal(st.items[0].sekme, 'bos');
  assert.equal(st.items[1].dosya, null);
  assert.equal('sekme' in st.items[1], false);
  assert.deepEqual(st.hide, { veli: 1, rhb_risk: 1 });
  assert.equal(OZ.ozId('oz_k1ab'), 'k1ab');
  assert.equal(OZ.ozId('oz:k1ab'), 'k1ab');
});

test('backup record: name and fields', () => {
  const t = Date.UTC(2027, 2, 4, 23, 59, 59);
  assert.equal(OZ.yedekAdi(t), 'qx-kendi-belgelerim-2027-03-04.json');
  const y = OZ.yedekKaydi({ kats: ['K'], items: [] }, { fx: { ad: 'a.pdf', tur: 'application/pdf', veri: 'QUJD' } }, t);
  assert.deepEqual(Object.keys(y), ['uygulama', 'tarih', 'oz', 'dosyalar']);
  assert.equal(y.uygulama, 'qx-kendi-belgelerim');
  assert.equal(y.tarih, '2027-03-04T23:59:59.000Z');
  assert.deepEqual(y.oz, { kats: ['K'], items: [], hide: {} });
});

test('backup reading refuses what is not a sound backup before anything is written', () => {
  const iyi = { oz: { items: [{ id: 'x', kat: 'K', baslik: 'B' }] }, dosyalar: { fx: { ad: 'a.pdf', tur: '', veri: 'QUJD\nRA==' } } };
  const r = OZ.yedekOku(JSON.stringify(iyi));
  assert.equal(r.sayi, 1);
  assert.equal(r.dosyalar.fx.veri, 'QUJDRA==');
  // The application field is not checked: a backup of a sibling product merges too.
  assert.equal(OZ.yedekOku(JSON.stringify({ uygulama: 'baska', oz: { items: [] } })).sayi, 0);
  for (const bozuk of [
    '', 'PK\u0003\u0004', '{"oz":', 'null', '[]', '{"items":[]}', '{"oz":{"items":{}}}',
    JSON.stringify({ oz: { items: [{ kat: 'K', baslik: 'B' }] } }),
    JSON.stringify({ oz: { items: [] }, dosyalar: [] }),
    JSON.stringify({ oz: { items: [] }, dosyalar: { f: { ad: 'a', veri: 'bu base64 değil!' } } }),
    JSON.stringify({ oz: { items: [] }, dosyalar: { f: { ad: 'a', veri: 'QUJ' } } }),
    JSON.stringify({ oz: { items: [] }, dosyalar: { f: { ad: 'a' } } }),
  ]) assert.throws(() => OZ.yedekOku(bozuk), { message: 'Bu dosya geçerli bir yedek değil.' }, bozuk);
});

test('merge adds new entries, headings and hide marks and never removes or changes', () => {
  const burada = {
    kats: ['A'],
    items: [{ id: '1', kat: 'A', baslik: 'Yerel başlık', aciklama: 'yerel' }],
    hide: { veli: 1 },
  };
  const yedek = {
    kats: ['B', 'A'],
    items: [{ id: '1', kat: 'A', baslik: 'Yedekteki başlık' }, { id: '2', kat: 'B', baslik: 'İki' }],
    hide: { sok: 1 },
  };
  const ilk = OZ.birlestir(burada, yedek);
  assert.equal(ilk.eklenen, 1);
  assert.deepEqual(ilk.st.kats, ['A', 'B']);
  assert.deepEqual(ilk.st.items.map((o) => [o.id, o.baslik]), [['1', 'Yerel başlık'], ['2', 'İki']]);
  assert.deepEqual(ilk.st.hide, { veli: 1, sok: 1 });
  const ikinci = OZ.birlestir(ilk.st, yedek);
  assert.equal(ikinci.eklenen, 0);
  assert.deepEqual(ikinci.st, ilk.st);
  // The input record is left as it was.
  assert.equal(burada.items.length, 1);
});

test('undo puts a removed entry back at its place, or at the end of a shorter list', () => {
  assert.deepEqual(OZ.geriKoy(['a', 'c'], 'b', 1), ['a', 'b', 'c']);
  assert.deepEqual(OZ.geriKoy(['a'], 'b', 5), ['a', 'b']);
  assert.deepEqual(OZ.geriKoy([], 'b', 0), ['b']);
});

test('blank document: header, upper-cased title, date, text lines, signature, approval', () => {
  const P = { ad: 'Ayşe Yılmaz', brans: 'Matematik', il: 'Ankara', ilce: 'Çankaya', okul: 'Atatürk Ortaokulu', mudur: 'Mehmet Demir' };
  const oge = { id: 'x', kat: 'K', baslik: 'İzin dilekçesi', aciklama: 'a', bos: { tarih: '2027-03-05', icerik: 'Birinci satır\n\nÜçüncü satır' } };
  const b = OZ.bosBelge(P, oge, '2027-01-01');
  assert.deepEqual(b.slice(0, 3).map((x) => x.x), ['T.C.', 'ÇANKAYA KAYMAKAMLIĞI', 'Atatürk Ortaokulu Müdürlüğü']);
  assert.deepEqual(b[3], { t: 'h1', x: 'İZİN DİLEKÇESİ' });
  assert.deepEqual(b.slice(4, 8).map((x) => x.x), ['Tarih: 05.03.2027', 'Birinci satır', '', 'Üçüncü satır']);
  assert.deepEqual(b[8], { t: 'sign', names: ['Ayşe Yılmaz\nMatematik Öğretmeni'] });
  assert.deepEqual(b[9], { t: 'onay', x: 'UYGUNDUR', tarih: '05.03.2027', ad: 'Mehmet Demir', unvan: 'Okul Müdürü' });

  // No date: today; blank text: eight dotted lines; empty profile: dotted names.
  const bos = OZ.bosBelge({}, { baslik: 'Tutanak', bos: { tarih: '', icerik: '  ' } }, '2027-01-04');
  assert.equal(bos.find((x) => x.t === 'p').x, 'Tarih: 04.01.2027');
  const noktali = bos.filter((x) => x.t === 'p').slice(1);
  assert.equal(noktali.length, 8);
  assert.ok(noktali.every((x) => x.x === '…'.repeat(38)));
  assert.deepEqual(bos.find((x) => x.t === 'sign').names, ['……………………\n']);
  assert.equal(bos.find((x) => x.t === 'onay').ad, '……………………');

  // The text starts as the description; a deputy head signs with the title alone.
  const ilk = OZ.bosBelge({ brans: 'Müdür Yardımcısı', ad: 'Can' }, { baslik: 'T', aciklama: 'Açıklama metni' }, '2027-01-04');
  assert.ok(ilk.some((x) => x.x === 'Açıklama metni'));
  assert.deepEqual(ilk.find((x) => x.t === 'sign').names, ['Can\nMüdür Yardımcısı']);
});
