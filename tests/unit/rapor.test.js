'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const R = require('../../www/guidance/rapor.js');

const norm = (s) => String(s).trim().toLocaleUpperCase('tr').replace(/\s+/g, '').replace('/', '-');
const SIMDI = new Date('2027-06-20T10:00:00.000Z');

function rapor(g) {
  return R.raporVeri({
    sinif: '9-A', egitimYili: '2026-2027', kayitlar: [], ogrenciSayisi: 0, risk: null, yilsonu: null,
    profil: { ad: 'Ayşe Demir', okul: 'Cumhuriyet Anadolu Lisesi' }, uygulama: 'Pelmira 1.1.7',
    simdi: SIMDI, norm, ...g,
  });
}

const kayit = (id, t, s, ek) => ({ id, t, s, o: '3772q3', z: Date.parse(t), ...ek });

test('report file: nothing recorded gives empty counts, null sections and the class-list count', () => {
  const r = rapor({ sinif: ' 9/a ', egitimYili: ' 2026-2027 ', ogrenciSayisi: 31 });
  assert.deepEqual(Object.keys(r), ['tur', 'v', 'uygulama', 'okul', 'ogretmen', 'sinif', 'egitim_yili',
    'olusturma', 'mevcut', 'sayilar', 'aylik', 'risk', 'yilsonu']);
  assert.deepEqual(r, {
    tur: 'rhbrapor', v: 1, uygulama: 'Pelmira 1.1.7', okul: 'Cumhuriyet Anadolu Lisesi', ogretmen: 'Ayşe Demir',
    sinif: '9-A', egitim_yili: '2026-2027', olusturma: '2027-06-20T10:00:00.000Z', mevcut: 31,
    sayilar: {}, aylik: {}, risk: null, yilsonu: null,
  });
  assert.equal(rapor({ profil: {}, uygulama: '' }).okul, '');
  assert.equal(rapor({ profil: null, uygulama: '' }).uygulama, 'Kestrova');
  assert.equal(rapor({}).mevcut, 0);
});

test('report file: records counted by school year, exact class and month', () => {
  const r = rapor({
    kayitlar: [
      kayit('rehber_ogrenci_gorusme', '2026-08-31', '9-A'), // previous school year
      kayit('rehber_ogrenci_gorusme', '2026-09-01', '9-A'),
      kayit('rehber_ogrenci_gorusme', '2026-09-30', '9-A'),
      kayit('rehber_veli_gorusme', '2026-10-02', '9-A'),
      kayit('rhb_sosyometri', '2026-11-03', '9-A', { m: 'kimdir' }),
      kayit('rhb_sosyometri', '2026-11-04', '9-A', { m: 'sosyometri' }),
      kayit('ev_bep', '2027-01-10', '9-A'), // not one of the nine, still in the file
      kayit('veli', '2027-07-15', '9-A'),
      kayit('veli', '2027-08-31', '9-A'),
      kayit('veli', '2027-09-01', '9-A'), // next school year
      kayit('veli', '2026-10-10', ''), // no class: never in a class report
      kayit('veli', '2026-10-10', '9-B'),
      kayit('veli', '2026-10-10', '9-a'), // stored keys are canonical; this is not this class
      null, { id: 'veli' },
    ],
  });
  assert.deepEqual(r.sayilar, {
    rehber_ogrenci_gorusme: 2, rehber_veli_gorusme: 1, rhb_sosyometri: 2, ev_bep: 1, veli: 2,
  });
  assert.deepEqual(r.aylik, {
    'Eylül': { rehber_ogrenci_gorusme: 2 },
    'Ekim': { rehber_veli_gorusme: 1 },
    'Kasım': { rhb_sosyometri: 2 },
    'Ocak': { ev_bep: 1 },
    'Temmuz': { veli: 1 },
    'Ağustos': { veli: 1 },
  });
  assert.deepEqual(Object.keys(r.aylik), ['Eylül', 'Ekim', 'Kasım', 'Ocak', 'Temmuz', 'Ağustos']);
  const json = R.dosyaMetni(r);
  assert.ok(!json.includes('3772q3'), 'no student hash in the file');
});

test('report file: risk summary and year-end items only for the same class', () => {
  const risk = {
    sinif: '9/A', tarih: '2026-11-20',
    liste: '101 Çağla Işık\n\n  \n102 Ömer Şahin\n103 Elif Kaya\n',
    risk: { 0: { dev: true, bas: false }, 2: { akm: true, dev: true, bilinmeyen: true }, 5: { dev: true } },
  };
  const yilsonu = {
    sinif: '9-A', mevcut: '28 öğrenci',
    yapilan: 'Öğrenci görüşmesi: 4 (kayıtlardan)\n  Kendi satırım  \n\nSosyometri uygulaması: 1 (kayıtlardan)',
    veli: 'Veli toplantısı: 2 (kayıtlardan)', sorun: '  Devamsızlık arttı.\n', oneri: 'Sınav kaygısı semineri\n\nKariyer günü',
  };
  const r = rapor({ risk, yilsonu });
  assert.deepEqual(r.risk, { ogrenci: 3, riskli: 2, alanlar: { dev: 2, akm: 1 }, tarih: '2026-11-20' });
  assert.deepEqual(Object.keys(r.risk.alanlar), ['dev', 'akm']);
  assert.deepEqual(r.yilsonu, {
    yapilan: ['Öğrenci görüşmesi: 4', 'Kendi satırım', 'Sosyometri uygulaması: 1'],
    veli: ['Veli toplantısı: 2'], sorun: '  Devamsızlık arttı.\n', oneri: ['Sınav kaygısı semineri', 'Kariyer günü'],
  });
  const json = R.dosyaMetni(r);
  for (const ad of ['Çağla', 'Ömer', 'Elif', '101']) assert.ok(!json.includes(ad), ad + ' must not be in the file');

  const baska = rapor({ risk: { ...risk, sinif: '9-B' }, yilsonu: { ...yilsonu, sinif: '' } });
  assert.equal(baska.risk, null);
  assert.equal(baska.yilsonu, null);
  assert.equal(rapor({ risk: { sinif: '9-A' } }).risk.tarih, '');
});

test('report file: student count falls back from the class list to the year-end report to the risk map', () => {
  const risk = { sinif: '9-A', liste: 'a\nb\nc' };
  const cases = [
    [{ ogrenciSayisi: 30, yilsonu: { sinif: '9-A', mevcut: '28' }, risk }, 30],
    [{ ogrenciSayisi: 0, yilsonu: { sinif: '9-A', mevcut: ' 28 ' }, risk }, 28],
    [{ ogrenciSayisi: 0, yilsonu: { sinif: '9-A', mevcut: 'yirmi' }, risk }, 3],
    [{ ogrenciSayisi: 0, yilsonu: { sinif: '9-A', mevcut: '0' }, risk }, 3],
    [{ ogrenciSayisi: 0, yilsonu: { sinif: '9-B', mevcut: '28' }, risk: null }, 0],
  ];
  for (const [g, beklenen] of cases) assert.equal(rapor(g).mevcut, beklenen, JSON.stringify(g));
});

test('school-year range and month names', () => {
  assert.deepEqual(R.yilAraligi('2026-2027'), { bas: '2026-09-01', son: '2027-08-31' });
  assert.deepEqual(R.yilAraligi('bu yıl', new Date(2027, 7, 31)), { bas: '2026-09-01', son: '2027-08-31' });
  assert.deepEqual(R.yilAraligi('', new Date(2027, 8, 1)), { bas: '2027-09-01', son: '2028-08-31' });
  assert.deepEqual([1, 8, 9, 12].map(R.ayAdi), ['Ocak', 'Ağustos', 'Eylül', 'Aralık']);
});

test('file names keep letters, digits, "_", "." and "-"', () => {
  const cases = [
    ['9-A', '2026-2027', 'rehberlik-raporu-9-A-2026-2027.rhbrapor'],
    ['ANA-Çiçek', ' 2026 / 2027 ', 'rehberlik-raporu-ANA-Çiçek-2026-2027.rhbrapor'],
    ['--12 Fen.B__', 'a*?b', 'rehberlik-raporu-12-Fen.B__-a-b.rhbrapor'],
  ];
  for (const [s, y, ad] of cases) assert.equal(R.dosyaAdi(s, y), ad);
});
