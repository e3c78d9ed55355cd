'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { installStorage } = require('./helpers/storage.js');

globalThis.XLSX = require('@e965/xlsx');
const E = require('../../www/guidance/sinif-liste.js');
const O = require('../fixtures/siniflar/ogrenciler.js');

const FX = path.join(__dirname, '..', 'fixtures', 'siniflar');
const ogr = (satirlar) => satirlar.map(([no, ad, soyad]) => ({ no, ad: ad + ' ' + soyad }));
const dosya = (ad, bayt) => new File([bayt ?? fs.readFileSync(path.join(FX, ad))], ad);

test('sinifNorm and the class order', () => {
  for (const [v, k] of [[' 9/a ', '9-A'], ['Anasınıfı / B Şubesi', 'ANA-B'], ['9A', '9A'], ['özel grup 1', 'ÖZELGRUP1'], ['', '']]) {
    assert.equal(E.sinifNorm(v), k, v);
  }
  const karisik = ['?liste', '12-C', 'ÖZEL', '9-B', 'HAZ-A', '10-A', '1-A', 'ANA-A', '9-A', '8-C', '9-Ç', 'İKİNCİ'];
  assert.deepEqual(E.sinifSirala(karisik),
    ['ANA-A', '1-A', '8-C', 'HAZ-A', '9-A', '9-B', '9-Ç', '10-A', '12-C', '?liste', 'İKİNCİ', 'ÖZEL']);
});

test('birlestir replaces whole classes, cleans entries and keeps pending keys', () => {
  installStorage();
  E.birlestir({ '9-A': [{ no: '1', ad: 'Eski Öğrenci' }], '9-B': [{ no: '2', ad: 'Kalan' }] });
  const r = E.birlestir({
    '9/a': [{ no: ' 301 ', ad: ' Eylül Sarıgöl ', tc: '12345678901' }, { no: '305' }, { ad: '' }, null, 'metin'],
    '?liste': [{ no: 88, ad: 'Defne Ilıcak' }],
    '10-C': [{}],
  });
  assert.deepEqual(r, { sinif: 2, ogrenci: 3, kayitlar: { '9-A': [2, 1], '?liste': [1, 0] } });
  const s = E.siniflar();
  assert.deepEqual(Object.keys(s).sort(), ['9-A', '9-B', '?liste']);
  assert.deepEqual(s['9-A'].ogrenciler, [{ no: '301', ad: 'Eylül Sarıgöl' }, { no: '305', ad: '' }]);
  assert.deepEqual(s['?liste'].ogrenciler, [{ no: '88', ad: 'Defne Ilıcak' }]);
  assert.equal(typeof s['9-A'].zaman, 'number');
  assert.deepEqual(E.hazirAnahtarlar(), ['9-A', '9-B']);
});

test('ogrenciler finds a class by any spelling, also under an odd stored key', () => {
  const st = installStorage();
  st.setItem('qx_siniflar', JSON.stringify({ '9/B': { ogrenciler: [{ no: '7', ad: 'Ada' }] }, '9-A': { ogrenciler: [{ no: '1', ad: 'Ege' }] } }));
  assert.deepEqual(E.ogrenciler('9. Sınıf / A Şubesi'), [{ no: '1', ad: 'Ege' }]);
  assert.deepEqual(E.ogrenciler('9 b'), [{ no: '7', ad: 'Ada' }]);
  assert.deepEqual(E.ogrenciler('10-A'), []);
  assert.deepEqual(E.ogrenciler(''), []);
  st.setItem('qx_siniflar', '{bozuk');
  assert.deepEqual(E.siniflar(), {});
});

test('a full storage keeps the stored lists and says so', () => {
  const st = installStorage();
  E.birlestir({ '9-A': [{ no: '1', ad: 'Ege' }] });
  const once = st.getItem('qx_siniflar');
  st.full = true;
  assert.throws(() => E.birlestir({ '9-A': [{ no: '2', ad: 'Başka' }] }), /depolama alanı dolu/);
  assert.equal(st.getItem('qx_siniflar'), once);
});

test('bekleyeniAta moves a pending list onto a class, replacing its list', () => {
  installStorage();
  E.birlestir({ '9-A': [{ no: '1', ad: 'Eski' }], '?liste': [{ no: '88', ad: 'Defne' }] });
  assert.equal(E.bekleyeniAta('?liste', ''), '');
  assert.equal(E.bekleyeniAta('?liste', '9 a'), '9-A');
  assert.deepEqual(E.siniflar(), { '9-A': { zaman: E.siniflar()['9-A'].zaman, ogrenciler: [{ no: '88', ad: 'Defne' }] } });
});

test('addanSinif reads classes out of file and sheet names', () => {
  for (const [ad, k] of [
    ['9-A.xls', '9-A'],
    ['AMP - 9. Sınıf A BİLİŞİM TEKNOLOJİLERİ ALANI.xls', '9-A'],
    ['AMP_-_9._S_n_f_A_B_L_S_M_Sinif_Listesi.xls', '9-A'],
    ['11._S_n_f___F_Subesi.xlsx', '11-F'],
    ['Liste (10 B).xlsx', '10-B'],
    ['10. Sınıf/Ç şubesi listesi.csv', '10-Ç'],
    ['sinif-listeleri.json', ''],
    ['e-okul-liste-1254.csv', ''],
    ['2024 Listesi.xls', ''],
    ['13. Sınıf A.xls', ''],
    ['Sayfa1', ''],
  ]) assert.equal(E.addanSinif(ad), k, ad);
});

const ONBIR_F = { '11-F': ogr(O.s11F) };

test('every format of the e-Okul list imports to the same class', async () => {
  for (const ad of ['e-okul-liste.xls', 'e-okul-liste.xlsx', 'e-okul-liste.ods', 'e-okul-liste-1254.csv', 'e-okul-liste-utf8.csv']) {
    assert.deepEqual(await E.dosyaOku(dosya(ad)), ONBIR_F, ad);
  }
  // Excel's "Unicode Text": UTF-16 with a byte-order mark, tab-separated.
  const metin = fs.readFileSync(path.join(FX, 'e-okul-liste-utf8.csv'), 'utf8').replace(/;/g, '\t');
  const le = Buffer.from(metin, 'utf16le');
  const be = Buffer.from(le).swap16();
  assert.deepEqual(await E.dosyaOku(dosya('liste-unicode.txt', le)), ONBIR_F, 'UTF-16LE');
  assert.deepEqual(await E.dosyaOku(dosya('liste-unicode-be.txt', be)), ONBIR_F, 'UTF-16BE');
});

test('sheets, names and JSON decide the class as a teacher expects', async () => {
  assert.deepEqual(await E.dosyaOku(dosya('iki-sayfa.xlsx')), { '9-B': ogr([...O.s9B1, ...O.s9B2]) });
  assert.deepEqual(await E.dosyaOku(dosya('AMP_-_9._S_n_f_A_B_L_S_M_Sinif_Listesi.xls')), { '9-A': ogr(O.s9A) });
  assert.deepEqual(await E.dosyaOku(dosya('liste.csv')), { '?liste': ogr(O.sBos) });
  const ravelin = await E.dosyaOku(dosya('sinif-listeleri.json'));
  assert.deepEqual(Object.keys(ravelin), ['9/A', '10. Sınıf / C Şubesi', 'Anasınıfı / A Şubesi']);
  installStorage();
  assert.deepEqual(E.birlestir(ravelin), { sinif: 2, ogrenci: 5, kayitlar: { '9-A': [3, 0], '10-C': [2, 1] } });
  assert.deepEqual(E.siniflar()['9-A'].ogrenciler, ogr(O.s9A));
  assert.deepEqual(E.siniflar()['10-C'].ogrenciler, [{ no: '712', ad: 'Mert Çınaralp' }, { no: '719', ad: '' }]);
  // This program's own store layout reads too.
  assert.deepEqual(Object.keys(await E.dosyaOku(dosya('yedek.json', JSON.stringify({ '9-A': { zaman: 1, ogrenciler: [] } })))), ['9-A']);
});

test('a sheet class column spreads its students over their classes', async () => {
  const csv = 'Okul No;Adı Soyadı;Sınıf\n101;Ada Kuşçu;9-A\n102;Ege Tunç;9-B\n103;Can Er;\n';
  // A student without a class goes where the sheet as a whole goes: the first student's class.
  assert.deepEqual(await E.dosyaOku(dosya('okul 10-C.csv', csv)), {
    '9-A': [{ no: '101', ad: 'Ada Kuşçu' }, { no: '103', ad: 'Can Er' }], '9-B': [{ no: '102', ad: 'Ege Tunç' }],
  });
});

test('bad files fail with a Turkish message', async () => {
  const X = globalThis.XLSX;
  const gercek = fs.readFileSync(path.join(FX, 'e-okul-liste.xlsx'));
  // An encrypted workbook is a compound file holding the encryption streams.
  const cfb = X.CFB.utils.cfb_new();
  X.CFB.utils.cfb_add(cfb, '/EncryptionInfo', Buffer.alloc(64, 1));
  X.CFB.utils.cfb_add(cfb, '/EncryptedPackage', Buffer.alloc(512, 2));
  const sifreli = Buffer.from(X.CFB.write(cfb, { type: 'buffer' }));
  const buyuk = { name: 'koca.xlsx', size: 20 * 1024 * 1024, arrayBuffer: () => { throw new Error('okunmamalı'); } };
  for (const [f, re] of [
    [dosya('yarim.xlsx', gercek.subarray(0, 2000)), /okunamadı/],
    [dosya('sifreli.xlsx', sifreli), /parola korumalı/],
    [dosya('notlar.txt', 'Bugün veli toplantısı var.\nSaat 14:00'), /Okul No sütunu bulunamadı/],
    [dosya('sayisiz.csv', 'Okul No;Adı\n;\n'), /öğrenci satırı yok/],
    [dosya('bozuk.json', '{"siniflar": [1,'), /JSON dosyası çözümlenemedi/],
    [dosya('yanlis.json', '{"siniflar": 5}'), /dosyada sınıf listesi yok/],
    [dosya('dizi.json', '[{"no": "1"}]'), /dosyada sınıf listesi yok/],
    [buyuk, /çok büyük \(20 MB\)/],
  ]) await assert.rejects(E.dosyaOku(f), re, f.name);
});

test('a batch goes on after a bad file; the later file of a class wins; the message names the file', async () => {
  installStorage();
  E.birlestir({ '12-C': [{ no: '9', ad: 'Dokunulmaz' }] });
  const t = await E.topluIceAl([
    dosya('liste.csv'),
    dosya('bozuk.json', '{'),
    dosya('ilk.csv', '11. Sınıf / F Şubesi\nOkul No;Adı\n1;Önceki\n'),
    dosya('e-okul-liste.xls'),
    dosya('bos.json', JSON.stringify({ '9-A': [{ no: '', ad: '' }] })),
  ]);
  // 11-F came in twice (1 student, then the 6 of the e-Okul file): counted once, as stored
  assert.equal(t.sinif, 2);
  assert.equal(t.ogrenci, 2 + 6);
  assert.equal(t.hatalar.length, 2);
  assert.match(t.hatalar[0], /^bozuk\.json: JSON dosyası çözümlenemedi: dosya bozuk ya da yarım kalmış/);
  // The browser's English parser message never reaches the teacher.
  assert.doesNotMatch(t.hatalar[0], /Unexpected|JSON at position|Expected/);
  assert.equal(t.hatalar[1], 'bos.json: dosyada öğrenci bulunamadı');
  const s = E.siniflar();
  assert.deepEqual(s['11-F'].ogrenciler, ogr(O.s11F));
  assert.deepEqual(s['12-C'].ogrenciler, [{ no: '9', ad: 'Dokunulmaz' }]);
  assert.equal(E.iceAlMesaji(t).x, '2 sınıf, 8 öğrenci kaydedildi. Okunamayan: ' + t.hatalar.join(' · ') + '.');
  assert.deepEqual(E.iceAlMesaji({ sinif: 0, ogrenci: 0, hatalar: ['a.xls: x'] }), { x: 'Liste bulunamadı. a.xls: x.', hata: true });
  // An error text that already ends a sentence gets no second full stop.
  assert.equal(E.iceAlMesaji({ sinif: 0, ogrenci: 0, hatalar: ['a.xls: Dosya bozuk.'] }).x, 'Liste bulunamadı. a.xls: Dosya bozuk.');
  // The same file twice leaves one list, not a doubled one.
  await E.topluIceAl([dosya('e-okul-liste.xls'), dosya('e-okul-liste.xls')]);
  assert.equal(E.siniflar()['11-F'].ogrenciler.length, 6);
});

test('a header-less list finds its names; a list still without names says so', async () => {
  installStorage();
  const satirlar = '1;4411;Selin Acar\n2;4412;Mert Uçar\n3;4413;Gül Şen\n';
  const t = await E.topluIceAl([
    dosya('10._S_n_f_B_L_S_M.xls', satirlar),
    // the same class saved again in another format and a second copy: still one class
    dosya('10._S_n_f_B_L_S_M (1).csv', satirlar),
    dosya('9-C.csv', '1;501;Ada;Kaya\n2;502;Can;Er\n'),
    dosya('9-D.csv', '1;601;12\n2;602;14\n'),
  ]);
  const s = E.siniflar();
  assert.deepEqual(s['10-B'].ogrenciler,
    [{ no: '4411', ad: 'Selin Acar' }, { no: '4412', ad: 'Mert Uçar' }, { no: '4413', ad: 'Gül Şen' }]);
  assert.deepEqual(s['9-C'].ogrenciler, [{ no: '501', ad: 'Ada Kaya' }, { no: '502', ad: 'Can Er' }]);
  assert.deepEqual(s['9-D'].ogrenciler, [{ no: '601', ad: '' }, { no: '602', ad: '' }]);
  assert.deepEqual([t.sinif, t.ogrenci, t.adsiz], [3, 7, ['9-D']]);
  const m = E.iceAlMesaji(t);
  assert.equal(m.hata, true);
  assert.match(m.x, /^3 sınıf, 7 öğrenci kaydedildi\. Öğrenci adı bulunamayan liste: 9-D /);
});

test('basHarf gives Turkish initials', () => {
  assert.equal(E.basHarf('Ayşe Nur Kaya'), 'A.N.K.');
  assert.equal(E.basHarf(' ilkim  ışık '), 'İ.I.');
  assert.equal(E.basHarf(''), '');
});
