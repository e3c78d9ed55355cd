'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { installStorage } = require('./helpers/storage.js');

const E = require('../../www/guidance/kayit-defteri.js');

const kitap = () => JSON.parse(globalThis.localStorage.getItem('qx_rehber_kayit') || '[]');

test('student hash: djb2 in base 36 over the Turkish-lower-cased text', () => {
  for (const [t, h] of [
    ['abc', '3772q3'], ['  ABC ', '3772q3'], ['a  b', E.ogrHash('a b')], ['', ''], ['   ', ''],
    ['IŞIK', E.ogrHash('ışık')], ['İlkim', E.ogrHash('ilkim')],
  ]) assert.equal(E.ogrHash(t), h, t);
  assert.notEqual(E.ogrHash('Işık'), E.ogrHash('isik'));
  // Long texts stay within 32 bits.
  assert.match(E.ogrHash('Ayşe Nur Yıldıztepe (1203)'.repeat(50)), /^[0-9a-z]{1,7}$/);
});

test('kayitEkle writes one name-free record per form, date and student', () => {
  installStorage();
  const F = { sinif: '9/a', ogrenci: 'Ayşe Nur Yıldıztepe (1203)', tarih: '2026-10-05', ozet: 'gizli içerik' };
  const r = E.kayitEkle('rehber_ogrenci_gorusme', F);
  assert.deepEqual(Object.keys(r).sort(), ['f', 'id', 'o', 's', 't', 'z']);
  assert.deepEqual([r.id, r.t, r.s, r.o], ['rehber_ogrenci_gorusme', '2026-10-05', '9-A', E.ogrHash(F.ogrenci)]);
  assert.ok(!JSON.stringify(kitap()).includes('Ayşe'));
  assert.ok(!JSON.stringify(kitap()).includes('gizli'));
  // Word, then PDF, then print of the same form: one record.
  assert.equal(E.kayitEkle('rehber_ogrenci_gorusme', { ...F }), null);
  assert.equal(E.kayitEkle('rehber_ogrenci_gorusme', { ...F, sinif: '9-A' }), null);
  assert.ok(E.kayitEkle('rehber_ogrenci_gorusme', { ...F, ogrenci: 'Çağan Öztoprak (1217)' }));
  assert.ok(E.kayitEkle('rehber_veli_gorusme', { ...F }));
  // The short student field name counts too.
  assert.ok(E.kayitEkle('rehber_gozlem', { ogr: 'Ege', tarih: '2026-10-05' }));
  assert.equal(E.kayitEkle('rehber_gozlem', { ogr: 'ege', tarih: '2026-10-05' }), null);
  assert.equal(kitap().length, 4);
  assert.equal(new Set(kitap().map((k) => k.z)).size, 4, 'creation times are unique');
  // Kinds outside the table and empty values never write.
  assert.equal(E.kayitEkle('sok', F), null);
  assert.equal(E.kayitEkle('rehber_gozlem', {}), null);
  assert.equal(E.kayitEkle('rehber_gozlem', null), null);
  assert.equal(kitap().length, 4);
});

test('one interview is one line: exported again, reopened to correct it, or counted as new on request', () => {
  installStorage();
  const gorusme = { sinif: '9-A', ogrenci: 'Ayşe Nur Yıldıztepe (1203)', tarih: '2026-10-05', konu: 'Ders çalışma alışkanlığı', ozet: 'yazim hatasi' };
  // First sitting: Word, then a typo fixed and Word again, then PDF.
  const o1 = { acilis: null };
  assert.ok(E.kayitEkle('rehber_ogrenci_gorusme', gorusme, o1));
  assert.equal(E.kayitEkle('rehber_ogrenci_gorusme', { ...gorusme, ozet: 'yazım hatası' }, o1), null);
  assert.equal(E.kayitEkle('rehber_ogrenci_gorusme', { ...gorusme, ozet: 'yazım hatası' }, o1), null);
  assert.equal(kitap().length, 1);
  const saklanan = { ...gorusme, ozet: 'yazım hatası' };

  // Reopened days later: the date resets to today; exporting as it is, or after another
  // correction, updates the same line and says so.
  const o2 = { acilis: { ...saklanan, tarih: '2026-10-20' } };
  assert.equal(E.kayitEkle('rehber_ogrenci_gorusme', { ...saklanan, tarih: '2026-10-20', konu: 'Ders çalışma alışkanlıkları' }, o2), null);
  assert.equal(kitap().length, 1);
  assert.equal(kitap()[0].t, '2026-10-20');
  assert.equal(o2.guncellendi, true);
  assert.equal(o2.onceki.t, '2026-10-05');
  assert.equal(E.sayim(kitap(), '2026-10-01', '2026-10-31', '').rehber_ogrenci_gorusme, 1);

  // It was a new interview after all: the old line gets its date back and a second one is added.
  const yeni = E.yeniKayitSay({ ...saklanan, tarih: '2026-10-20' }, { ...o2, cur: { id: 'rehber_ogrenci_gorusme' } });
  assert.equal(yeni.t, '2026-10-20');
  assert.deepEqual(kitap().map((k) => k.t), ['2026-10-05', '2026-10-20']);

  // Reopened, but another student: that is other work, a line of its own.
  const o3 = { acilis: saklanan };
  assert.ok(E.kayitEkle('rehber_ogrenci_gorusme', { ...saklanan, ogrenci: 'Ege Kaya (1210)', tarih: '2026-10-21' }, o3));
  assert.equal(kitap().length, 3);
  // The same sitting moved on to a third student: again a new line.
  assert.ok(E.kayitEkle('rehber_ogrenci_gorusme', { ...saklanan, ogrenci: 'Defne Ak (1211)', tarih: '2026-10-21' }, o3));
  assert.equal(kitap().length, 4);
  assert.ok(!JSON.stringify(kitap()).includes('Ayşe'));
});

test('a blank form printed to hand out is not counted', () => {
  installStorage();
  const varsayilan = { tarih: '2026-10-05', egitim_yili: '2026-2027', gorusme_turu: 'Yüz yüze' };
  for (const [F, sayilir] of [
    [{ ...varsayilan }, false],
    [{ ...varsayilan, ogretmen: 'Ayşe Demir', sinif: '', ogrenci: '  ', liste: [], cevap: {} }, false],
    [{ ...varsayilan, gorusme_turu: 'Telefon' }, true],
    [{ ...varsayilan, sinif: '9-A' }, true],
  ]) {
    assert.equal(Boolean(E.kayitEkle('rehber_veli_gorusme', F, { acilis: null, varsayilan })), sayilir, JSON.stringify(F));
  }
  assert.equal(kitap().length, 2);
});

test('sociometry records carry their mode, and the mode takes part in de-duplication', () => {
  installStorage();
  const F = { sinif: '9-A', tarih: '2026-11-02' };
  assert.equal(E.kayitEkle('rhb_sosyometri', { ...F, mod: 'kimdir' }).m, 'kimdir');
  assert.equal(E.kayitEkle('rhb_sosyometri', { ...F, mod: 'baska' }).m, 'sosyometri');
  assert.equal(E.kayitEkle('rhb_sosyometri', F), null);
  assert.equal(E.kayitEkle('rhb_risk', F).m, undefined);
});

test('a cleared date dates the record on the working day, via the calendar when present', () => {
  installStorage();
  globalThis.QX = { isGunuBugun: () => '2027-03-08' };
  try {
    assert.equal(E.kayitEkle('rehber_gozlem', { ogrenci: 'x', tarih: '' }).t, '2027-03-08');
    assert.equal(E.kayitEkle('rehber_ev_ziyareti', { ogrenci: 'x', tarih: '05.10.2026' }).t, '2027-03-08');
  } finally {
    delete globalThis.QX;
  }
  const t = E.kayitEkle('rehber_aile_bilgi', { ogrenci: 'x' }).t;
  assert.match(t, /^\d{4}-\d{2}-\d{2}$/);
  assert.ok(![0, 6].includes(new Date(t + 'T12:00').getDay()));
});

test('the 3001st record drops the oldest; a refused write keeps the book and does not throw', () => {
  const st = installStorage();
  const eski = Array.from({ length: 3000 }, (_, i) => ({ id: 'rehber_gozlem', t: '2026-10-01', s: '', o: 'h' + i, z: i + 1 }));
  st.setItem('qx_rehber_kayit', JSON.stringify(eski));
  E.kayitEkle('rehber_gozlem', { ogrenci: 'yeni', tarih: '2026-10-02' });
  const l = kitap();
  assert.equal(l.length, 3000);
  assert.equal(l[0].z, 2);
  assert.equal(l[2999].o, E.ogrHash('yeni'));
  const once = st.getItem('qx_rehber_kayit');
  st.full = true;
  assert.doesNotThrow(() => E.kayitEkle('rehber_gozlem', { ogrenci: 'bir daha', tarih: '2026-10-03' }));
  assert.equal(st.getItem('qx_rehber_kayit'), once);
  st.setItem = () => {};
  st.m.set('qx_rehber_kayit', 'bozuk{');
  assert.deepEqual(E.kayitlar(), []);
});

test('school-year and month ranges', () => {
  const eylul = new Date(2026, 8, 1), agustos = new Date(2027, 7, 31);
  for (const [yil, bugun, bas, son] of [
    ['2026-2027', null, '2026-09-01', '2027-08-31'],
    ['2026', null, '2026-09-01', '2027-08-31'],
    ['', eylul, '2026-09-01', '2027-08-31'],
    ['yok', agustos, '2026-09-01', '2027-08-31'],
  ]) assert.deepEqual(E.yilAraligi(yil, bugun), { bas, son }, `${yil} ${bugun}`);
  for (const [ay, yil, bas, son] of [
    ['Eylül', '2026-2027', '2026-09-01', '2026-09-30'],
    ['Aralık', '2026-2027', '2026-12-01', '2026-12-31'],
    ['Ocak', '2026-2027', '2027-01-01', '2027-01-31'],
    ['Şubat', '2026-2027', '2027-02-01', '2027-02-28'],
    ['Şubat', '2027-2028', '2028-02-01', '2028-02-29'],
    ['Haziran', '2026-2027', '2027-06-01', '2027-06-30'],
  ]) assert.deepEqual(E.ayAraligi(ay, yil), { bas, son }, `${ay} ${yil}`);
  assert.equal(E.ayAraligi('Temmuz', '2026-2027'), null);
  assert.equal(E.ayAraligi('', '2026-2027'), null);
});

const KAYITLAR = [
  { id: 'rehber_ogrenci_gorusme', t: '2026-08-31', s: '9-A', o: 'a', z: 1 },
  { id: 'rehber_ogrenci_gorusme', t: '2026-09-01', s: '9-A', o: 'b', z: 2 },
  { id: 'rehber_ogrenci_gorusme', t: '2027-01-31', s: '9-B', o: 'c', z: 3 },
  { id: 'rehber_veli_gorusme', t: '2027-01-15', s: '', o: 'd', z: 4 },
  { id: 'rhb_sosyometri', t: '2027-01-10', s: '9-A', o: '', z: 5, m: 'kimdir' },
  { id: 'rhb_sosyometri', t: '2027-01-11', s: '9-A', o: '', z: 6 },
  { id: 'rehber_rpd_yonlendirme', t: '2027-02-01', s: '9-A', o: 'e', z: 7 },
  { id: 'rehber_gozlem', t: '2027-08-31', s: '9-A', o: 'f', z: 8 },
  { id: 'veli', t: '2027-09-01', s: '9-A', o: '', z: 9 },
];

test('counting by range and class: classless records count for every class', () => {
  for (const [bas, son, sinif, say] of [
    ['2026-09-01', '2027-08-31', '9/A', { rehber_ogrenci_gorusme: 1, rehber_veli_gorusme: 1, rhb_sosyometri_kimdir: 1,
      rhb_sosyometri_sosyometri: 1, rehber_rpd_yonlendirme: 1, rehber_gozlem: 1 }],
    ['2027-01-01', '2027-01-31', '9-B', { rehber_ogrenci_gorusme: 1, rehber_veli_gorusme: 1 }],
    ['2027-01-01', '2027-01-31', '', { rehber_ogrenci_gorusme: 1, rehber_veli_gorusme: 1, rhb_sosyometri_kimdir: 1,
      rhb_sosyometri_sosyometri: 1 }],
    ['2027-02-01', '2027-02-28', '10-C', {}],
  ]) assert.deepEqual(E.sayim(KAYITLAR, bas, son, sinif), say, `${bas} ${sinif}`);
});

test('raporDoldur merges generated lines without doubling and keeps the teacher\'s own', () => {
  const st = installStorage();
  st.setItem('qx_rehber_kayit', JSON.stringify(KAYITLAR));
  st.setItem('qx_siniflar', JSON.stringify({ '9-A': { zaman: 1, ogrenciler: [{ no: '1', ad: 'a' }, { no: '2', ad: 'b' }] } }));
  const F = { sinif: '9-A', yapilan: 'Kariyer günü düzenlendi\n\n  Sınıf başkanı seçimi  \nÖğrenci görüşmesi: 7 (kayıtlardan)', veli: '', mevcut: '' };
  // four activity lines, one parent line, one interview, one referral
  assert.equal(E.raporDoldur(F, '2026-09-01', '2027-08-31'), 4 + 1 + 1 + 1);
  const beklenen = {
    sinif: '9-A',
    yapilan: ['Kariyer günü düzenlendi', 'Sınıf başkanı seçimi', 'Öğrenci görüşmesi: 1 (kayıtlardan)',
      'Öğrenci gözlem formu: 1 (kayıtlardan)', 'Sosyometri uygulaması: 1 (kayıtlardan)', 'Kimdir Bu? uygulaması: 1 (kayıtlardan)'].join('\n'),
    veli: 'Veli görüşmesi: 1 (kayıtlardan)',
    bireysel: 'Bireysel görüşme: 1, rehberlik servisine yönlendirme: 1',
    mevcut: '2',
  };
  assert.deepEqual(F, beklenen);
  F.yapilan += '\nYeni satırım';
  E.raporDoldur(F, '2026-09-01', '2027-08-31');
  assert.equal(F.yapilan, ['Kariyer günü düzenlendi', 'Sınıf başkanı seçimi', 'Yeni satırım', 'Öğrenci görüşmesi: 1 (kayıtlardan)',
    'Öğrenci gözlem formu: 1 (kayıtlardan)', 'Sosyometri uygulaması: 1 (kayıtlardan)', 'Kimdir Bu? uygulaması: 1 (kayıtlardan)'].join('\n'));
  assert.equal(F.veli, beklenen.veli);
  // Nothing in range: generated lines go, the counts read zero, a typed head-count stays.
  const G = { sinif: '9-A', yapilan: 'Kendi satırım\nÖğrenci görüşmesi: 1 (kayıtlardan)', mevcut: '31' };
  assert.equal(E.raporDoldur(G, '2027-07-01', '2027-07-31'), 0);
  assert.deepEqual(G, { sinif: '9-A', yapilan: 'Kendi satırım', veli: '', bireysel: 'Bireysel görüşme: 0, rehberlik servisine yönlendirme: 0', mevcut: '31' });
});

test('summary rows and record names', () => {
  assert.deepEqual(E.ozet(KAYITLAR), [
    ['Öğrenci görüşmesi', 3], ['Veli görüşmesi', 1], ['Öğrenci gözlem formu', 1], ['Rehberlik servisine yönlendirme', 1],
    ['Sosyometri uygulaması', 1], ['Kimdir Bu? uygulaması', 1], ['Veli toplantısı', 1],
  ]);
  assert.equal(E.kayitAdi({ id: 'rhb_sosyometri', m: 'kimdir' }), 'Kimdir Bu? uygulaması');
  assert.equal(E.kayitAdi({ id: 'baska_form' }), 'baska_form');
});

test('monthly report document', () => {
  const dolu = E.aylikBuild({ ad: 'Ayşe Nur Yılmaz', sinif: '7-B' }, {
    sinif: '9-i', ay: 'Ekim', tarih: '2026-10-30', egitim_yili: '2026-2027', mevcut: '31',
    yapilan: 'Kariyer günü\n\nVeli ziyareti', veli: '', sorun: '', oneri: 'Sınav kaygısı semineri', bireysel: '',
  });
  const tip = (b) => b.t;
  assert.deepEqual(dolu.map(tip), ['h1', 'kv', 'h2', 'ul', 'h2', 'p', 'h2', 'p', 'h2', 'ul', 'sign']);
  assert.equal(dolu[0].x, '9-İ SINIFI EKİM AYI REHBERLİK FAALİYET RAPORU');
  assert.deepEqual(dolu[1].rows, [['Eğitim-Öğretim Yılı', '2026-2027'], ['Sınıf/Şube', '9-i'], ['Öğrenci mevcudu', '31'],
    ['Bireysel görüşme / yönlendirme', '……'], ['Rapor tarihi', '2026-10-30']]);
  assert.deepEqual(dolu[3].items, ['Kariyer günü', 'Veli ziyareti']);
  assert.equal(dolu[5].x, '……………………………………');
  assert.equal(dolu[7].x, '……………………………………');
  assert.deepEqual(dolu[10].names, ['Ayşe Nur Yılmaz\nSınıf Rehber Öğretmeni']);
  const bos = E.aylikBuild({}, {});
  assert.equal(bos[0].x, '…… SINIFI …… AYI REHBERLİK FAALİYET RAPORU');
  assert.deepEqual(bos[bos.length - 1].names, ['……………………\nSınıf Rehber Öğretmeni']);
  assert.equal(E.aylikBuild({ sinif: '7-b' }, { ay: 'Mart' })[0].x, '7-B SINIFI MART AYI REHBERLİK FAALİYET RAPORU');
});
