'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const PLAN = require('../../www/guidance/plan-yillik.js');
const HAVUZ = require('../../www/bep-havuz.js');
const QX = require('../../www/core/qx.js');

const PROFIL = { ad: 'Ayşe Demir', okul: 'Cumhuriyet Anadolu Lisesi', il: 'Ankara', ilce: 'Çankaya', mudur: 'Mehmet Kara', sinif: '10-B' };

function sablon() {
  return PLAN.hedefUygula(PLAN.ornekUygula(PLAN.temelSablon()));
}
function degerler(ek) {
  return { ...QX.defaults(sablon()), egitim_yili: '2026-2027', tarih: '2026-09-14', sinif: '9-A', ...ek };
}
const tablo = (b) => b.find((x) => x.t === 'table' && x.head[0] === 'Ay');
const notlar = (b) => b.filter((x) => x.t === 'note').map((x) => x.x);

test('plan: fields, title and defaults after both layers', () => {
  const t = sablon();
  assert.equal(t.baslik, 'Sınıf Rehberlik Yıllık Planı');
  assert.equal(t.kaynak, 'MEB RPD programı – kazanımları programdan girin');
  assert.deepEqual(t.alan.map((a) => a.k), ['sinif', 'tarih', 'ornek', 'hedef']);
  assert.deepEqual(t.alan.map((a) => a.l), ['Sınıf/Şube', 'Tarih', 'Örnek temalarla doldur', 'Genel hedef etkinliklerini ekle']);
  const d = QX.defaults(t);
  assert.equal(d.ornek, 'Evet');
  assert.equal(d.hedef, 'Evet');
  // Applying the layers again changes nothing.
  const once = t.build(PROFIL, degerler());
  PLAN.ornekUygula(t);
  PLAN.hedefUygula(t);
  assert.equal(t.alan.length, 4);
  assert.deepEqual(t.build(PROFIL, degerler()), once);
});

test('plan: default values give 18 example rows and 10 goal rows merged by month', () => {
  const b = sablon().build(PROFIL, degerler());
  const tb = tablo(b);
  assert.deepEqual(tb.head, ['Ay', 'Hafta', 'Gelişim alanı', 'Kazanım', 'Etkinlik']);
  assert.equal(tb.small, true);
  assert.equal(tb.rows.length, 28);
  assert.deepEqual(tb.rows.slice(0, 3).map((r) => [r[0], r[2]]), [
    ['Eylül', 'Akademik'], ['Eylül', 'Sosyal-duygusal'], ['Eylül', 'Sosyal-duygusal · Genel hedef: Selamlaşma'],
  ]);
  assert.deepEqual(tb.rows[2], ['Eylül', '', 'Sosyal-duygusal · Genel hedef: Selamlaşma',
    'Selamlaşmanın önemi; sınıfta ve okulda selamlaşma', '"Günaydın kapısı": sınıfa girişte selamlaşma rutini oluşturma']);
  assert.deepEqual(tb.rows.filter((r) => r[0] === 'Ocak').map((r) => r[3]),
    ['Dönemi değerlendirme ve yeni hedef belirleme', 'Dönemi selamlaşma açısından değerlendirme']);
  assert.ok(tb.rows.every((r) => r[1] === ''), 'the week column stays empty');
  const aylar = tb.rows.map((r) => HAVUZ.aySira(r[0]));
  assert.deepEqual(aylar, [...aylar].sort((x, y) => x - y));

  assert.equal(b[3].t, 'h1');
  assert.equal(b[3].x, '9-A SINIFI REHBERLİK YILLIK PLANI');
  assert.deepEqual(b.slice(-3).map((x) => x.t), ['note', 'sign', 'onay']);
  assert.match(b[b.length - 3].x, /^"Genel hedef: Selamlaşma" satırları Bakanlığın/);
  assert.deepEqual(b[b.length - 2].names, ['Ayşe Demir']);
  assert.deepEqual(b[b.length - 1], { t: 'onay', x: 'UYGUNDUR', tarih: '14.09.2026', ad: 'Mehmet Kara', unvan: 'Okul Müdürü' });
  assert.ok(!notlar(b).some((n) => n.includes('iskelet')));
});

test('plan: each layer can be switched off, and years without activities add nothing', () => {
  const cases = [
    // [values, rows, skeleton note kept, goal note present]
    [{ ornek: 'Hayır' }, 20, true, true],
    [{ hedef: 'Hayır' }, 18, false, false],
    [{ ornek: 'Hayır', hedef: 'Hayır' }, 10, true, false],
    [{ egitim_yili: '2025-2026' }, 18, false, false],
    [{ egitim_yili: '2027-2028' }, 18, false, false],
    [{ egitim_yili: ' 2026-2027 ' }, 28, false, true],
  ];
  for (const [ek, n, iskelet, hedef] of cases) {
    const b = sablon().build(PROFIL, degerler(ek));
    const ad = JSON.stringify(ek);
    assert.equal(tablo(b).rows.length, n, ad);
    assert.equal(notlar(b).some((x) => x.includes('iskelet')), iskelet, ad);
    assert.equal(notlar(b).some((x) => x.includes('Genel hedef:')), hedef, ad);
  }
  // Skeleton with goal rows: each month's empty row, then its goal row.
  const rows = tablo(sablon().build(PROFIL, degerler({ ornek: 'Hayır' }))).rows;
  assert.deepEqual(rows.slice(0, 4).map((r) => [r[0], r[3] !== '']), [['Eylül', false], ['Eylül', true], ['Ekim', false], ['Ekim', true]]);
  assert.equal(tablo(sablon().build(PROFIL, degerler({ ornek: 'Hayır' }))).small, undefined);
});

test('plan: title uses the class as typed, then the profile\'s class, then dots', () => {
  const cases = [['9-a', PROFIL, '9-a'], ['', PROFIL, '10-B'], ['  ', {}, '……']];
  for (const [sinif, p, bas] of cases) {
    assert.equal(sablon().build(p, degerler({ sinif })).find((x) => x.t === 'h1').x, bas + ' SINIFI REHBERLİK YILLIK PLANI');
  }
  const bos = sablon().build({}, degerler());
  assert.deepEqual(bos.find((x) => x.t === 'sign').names, ['Sınıf Rehber Öğretmeni']);
  assert.equal(bos[bos.length - 1].ad, '……………………');
});

test('plan: month sort is stable and puts unknown months last', () => {
  const rows = [['Mart', 'a'], ['x', 'b'], ['Eylül', 'c'], ['Mart', 'd'], ['Ağustos', 'e'], ['', 'f'], ['Eylül', 'g']];
  assert.deepEqual(PLAN.ayaGoreSirala(rows).map((r) => r[1]), ['c', 'g', 'a', 'd', 'e', 'b', 'f']);
});

test('plan rows: saved values over defaults, date included; nothing without a plan table', () => {
  const t = sablon();
  const r = PLAN.planSatirlari(t, { sinif: '11-C', ornek: 'Hayır', tarih: '2027-02-01', egitim_yili: '2026-2027' }, PROFIL);
  assert.equal(r.degerler.tarih, '2027-02-01');
  assert.equal(r.degerler.hedef, 'Evet');
  assert.deepEqual(r.basliklar, ['Ay', 'Hafta', 'Gelişim alanı', 'Kazanım', 'Etkinlik']);
  assert.equal(r.satirlar.length, 20);
  assert.equal(PLAN.planSatirlari(null, {}, PROFIL), null);
  assert.equal(PLAN.planSatirlari({ build: () => [{ t: 'table', head: ['Alan'], rows: [] }] }, {}, PROFIL), null);

  const norm = (s) => s.trim().toLocaleUpperCase('tr');
  assert.equal(PLAN.ilerlemeAnahtari(r, norm), '11-C|2026-2027');
  assert.equal(PLAN.satirAnahtari(3, ['Ekim', '', 'Akademik', 'Verimli ders çalışma', 'x']), '3|Ekim|Verimli ders çalışma');
  assert.equal(PLAN.sekmeliMetin(['Ay', 'Hafta'], [['Eylül', ''], ['Ekim', 'a\tb']]), 'Ay\tHafta\nEylül\t\nEkim\ta\tb');
});

test('plan rows: class and progress key follow the class the document is titled with', () => {
  const norm = (s) => s.trim().toLocaleUpperCase('tr');
  const t = sablon();
  // Class field left empty: the title carries the profile's class, and so must the key,
  // so typing that same class into the plan later keeps the ticks.
  const bos = PLAN.planSatirlari(t, { egitim_yili: '2026-2027' }, PROFIL);
  const yazili = PLAN.planSatirlari(t, { sinif: '10-b', egitim_yili: '2026-2027' }, PROFIL);
  assert.equal(bos.sinif, '10-B');
  assert.equal(PLAN.ilerlemeAnahtari(bos, norm), '10-B|2026-2027');
  assert.equal(PLAN.ilerlemeAnahtari(yazili, norm), PLAN.ilerlemeAnahtari(bos, norm));
  assert.equal(t.build(PROFIL, bos.degerler).find((x) => x.t === 'h1').x, '10-B SINIFI REHBERLİK YILLIK PLANI');
  // The typed class wins over the profile's; with neither there is no class.
  assert.equal(PLAN.planSatirlari(t, { sinif: '11-C ' }, PROFIL).sinif, '11-C ');
  const hic = PLAN.planSatirlari(t, { sinif: '  ', egitim_yili: '2026-2027' }, {});
  assert.equal(hic.sinif, '');
  assert.equal(PLAN.ilerlemeAnahtari(hic, norm), '|2026-2027');
});

test('plan template joins the registry once, after the referral form', () => {
  const T = [{ id: 'rehber_gozlem' }, { id: 'rehber_rpd_yonlendirme' }, { id: 'yazi' }];
  const t = PLAN.kaydet(T);
  assert.deepEqual(T.map((e) => e.id), ['rehber_gozlem', 'rehber_rpd_yonlendirme', 'sinif_rehberlik', 'yazi']);
  assert.equal(PLAN.kaydet(T), t);
  assert.equal(T.length, 4);
});

test('goal bank: lookup by trimmed year, current year when empty', () => {
  assert.equal(HAVUZ.hedefBul(' 2026-2027 ').ad, 'Selamlaşma');
  assert.equal(HAVUZ.hedefBul('', new Date(2027, 5, 1)).etk.length, 10);
  assert.equal(HAVUZ.hedefBul('', new Date(2025, 10, 1)).ad, 'Aile İçi İletişim-Çocuk Hakları ve Çocuk Kıymeti');
  assert.equal(HAVUZ.hedefBul('2027-2028'), null);
  assert.equal(HAVUZ.hedefBul('toString'), null);
  const g = HAVUZ.HEDEF['2026-2027'];
  assert.deepEqual([g.amac.length, g.veli.length, g.ogretmen.length], [5, 2, 2]);
  assert.ok(g.etk.every((e) => e[1] === 'Sosyal-duygusal'));
  assert.equal(HAVUZ.ORNEK.length, 18);
});
