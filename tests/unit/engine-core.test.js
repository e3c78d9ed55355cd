'use strict';
// Header, casing, calendar and block helpers of the document engine.
const test = require('node:test');
const assert = require('node:assert/strict');
const QX = require('../../www/core/qx.js');

const DOTS5 = '…'.repeat(5);
const DOTS8 = '…'.repeat(8);

test('official header: authority and school lines', () => {
  const cases = [
    [{ il: 'Ankara', ilce: 'Merkez' }, 'ANKARA VALİLİĞİ'],
    [{ il: 'Ankara', ilce: 'MERKEZ' }, 'ANKARA VALİLİĞİ'],
    [{ il: 'Ankara', ilce: 'Çankaya' }, 'ÇANKAYA KAYMAKAMLIĞI'],
    [{ il: 'Kocaeli', ilce: 'izmit' }, 'İZMİT KAYMAKAMLIĞI'],
    [{ il: 'ığdır', ilce: '  ' }, 'IĞDIR VALİLİĞİ'],
    [{ ilce: 'merkez' }, DOTS5 + ' KAYMAKAMLIĞI'],
    [{}, DOTS5 + ' KAYMAKAMLIĞI'],
    [null, DOTS5 + ' KAYMAKAMLIĞI'],
  ];
  for (const [p, want] of cases) {
    const b = QX.resmiUst(p);
    assert.deepEqual(b.map((x) => x.t), ['center', 'center', 'center']);
    assert.equal(b[0].x, 'T.C.');
    assert.equal(b[1].x, want, JSON.stringify(p));
  }
  const school = [
    ['ATATÜRK ORTAOKULU MÜDÜRLÜĞÜ', 'Atatürk Ortaokulu Müdürlüğü'],
    ['İSTİKLAL VE CUMHURİYET İLKOKULU', 'İstiklal ve Cumhuriyet İlkokulu Müdürlüğü'],
    ['  ısparta   ile  Lisesi müdürlüğü ', 'Isparta ile Lisesi Müdürlüğü'],
    ['Müdürlüğü', DOTS5 + ' Okulu Müdürlüğü'],
    ['', DOTS5 + ' Okulu Müdürlüğü'],
    [42, '42 Müdürlüğü'],
  ];
  for (const [okul, want] of school) assert.equal(QX.resmiUst({ okul })[2].x, want, String(okul));
});

test('Turkish casing never follows the machine locale', () => {
  assert.equal(QX.U('istanbul ılgaz'), 'İSTANBUL ILGAZ');
  assert.equal(QX.L('İSTANBUL ILGAZ'), 'istanbul ılgaz');
  assert.equal(QX.U(null), '');
  const title = [
    ['İSTİKLAL VE CUMHURİYET', 'İstiklal ve Cumhuriyet'],
    ['ve ile ve', 'Ve ile ve'],
    ['ıŞIK  \t irmak', 'Işık İrmak'],
    ['', ''],
  ];
  for (const [x, want] of title) assert.equal(QX.titleTR(x), want);
});

test('SU capitalises the surname only when it is a plain name', () => {
  const cases = [
    ['Ayşe  Nur yılmaz', 'Ayşe Nur YILMAZ'],
    ['Zeynep şahin', 'Zeynep ŞAHİN'],
    ['  Ali   ince  ', 'Ali İNCE'],
    ['Mehmet', 'Mehmet'],
    ['  Mehmet ', '  Mehmet '],
    [DOTS8, DOTS8],
    ['Ali ...', 'Ali ...'],
    ['Ali Veli\nMüdür', 'Ali Veli\nMüdür'],
    [null, ''],
    [7, '7'],
  ];
  for (const [x, want] of cases) assert.equal(QX.SU(x), want, JSON.stringify(x));
});

test('dates: trDate, trDateGun, pad', () => {
  const cases = [
    ['', '…/…/20…'],
    [undefined, '…/…/20…'],
    ['2026-10-05', '05.10.2026'],
    ['05.10.2026', '05.10.2026'],
    ['2026-10', '2026-10'],
  ];
  for (const [x, want] of cases) assert.equal(QX.trDate(x), want);
  assert.equal(QX.trDateGun('2026-10-05'), '05.10.2026 Pazartesi');
  assert.equal(QX.trDateGun('2027-03-14'), '14.03.2027 Pazar');
  assert.equal(QX.trDateGun(''), '…/…/20…');
  assert.equal(QX.trDateGun('yarın'), 'yarın');
  assert.deepEqual([0, 9, 10, 31].map(QX.pad), ['00', '09', '10', '31']);
});

test('isGunu rolls forward over weekends and the holiday list only', () => {
  const cases = [
    ['2026-10-30', '2026-10-30'], // Friday
    ['2026-10-29', '2026-10-30'], // holiday
    ['2027-03-06', '2027-03-08'], // Saturday
    ['2027-03-09', '2027-03-12'], // three holidays in a row
    ['2027-05-15', '2027-05-20'], // weekend then 17-19 May
    ['2027-01-01', '2027-01-04'], // New Year on a Friday, then the weekend
    ['2026-11-16', '2026-11-16'], // a school break is still a working day
    ['2027-1-1', '2027-01-04'],
    ['bozuk', 'bozuk'],
  ];
  for (const [x, want] of cases) assert.equal(QX.isGunu(x), want, x);
  assert.equal(QX.TATIL.length, 14);
});

test('school year and term boundaries', () => {
  const cases = [
    ['2027-08-31', '2026-2027', '2. Dönem'],
    ['2027-09-01', '2027-2028', '1. Dönem'],
    ['2027-01-31', '2026-2027', '1. Dönem'],
    ['2027-02-01', '2026-2027', '2. Dönem'],
    ['2026-12-31', '2026-2027', '1. Dönem'],
  ];
  for (const [d, yil, dn] of cases) {
    assert.equal(QX.egitimYili(d), yil, d);
    assert.equal(QX.donem(d), dn, d);
    const [y, mo, g] = d.split('-').map(Number);
    assert.equal(QX.egitimYili(new Date(y, mo - 1, g)), yil);
  }
  assert.match(QX.egitimYili(), /^\d{4}-\d{4}$/);
  assert.match(QX.todayIso(), /^\d{4}-\d{2}-\d{2}$/);
});

test('today-based helpers follow the clock', (t) => {
  t.mock.timers.enable({ apis: ['Date'], now: new Date(2027, 2, 9, 10, 0) });
  assert.equal(QX.todayIso(), '2027-03-09');
  assert.equal(QX.isGunuBugun(), '2027-03-12');
  const f = QX.defaults({
    alan: [
      { k: 'donem', type: 'select', opts: ['1. Dönem', '2. Dönem'] },
      { k: 'tur', type: 'select', opts: ['Bireysel', 'Grup'] },
      { k: 'bos', type: 'select', opts: [] },
      { k: 'ad' },
      null,
    ],
  });
  assert.deepEqual(f, { tarih: '2027-03-12', egitim_yili: '2026-2027', donem: '2. Dönem', tur: 'Bireysel' });
  assert.deepEqual(QX.defaults(undefined), { tarih: '2027-03-12', egitim_yili: '2026-2027' });
  // A month list opens on the current month, not on its first entry; a month it lacks falls back.
  const aylar = ['Eylül', 'Ekim', 'Kasım', 'Aralık', 'Ocak', 'Şubat', 'Mart', 'Nisan', 'Mayıs', 'Haziran'];
  assert.equal(QX.defaults({ alan: [{ k: 'ay', type: 'select', opts: aylar }] }).ay, 'Mart');
  t.mock.timers.setTime(new Date(2027, 6, 20, 10, 0).getTime());
  assert.equal(QX.defaults({ alan: [{ k: 'ay', type: 'select', opts: aylar }] }).ay, 'Eylül');
});

test('text helpers: lines, m, durumEt, uyeler', () => {
  assert.deepEqual(QX.lines(' a \n\n b\r\n'), ['a', 'b']);
  assert.deepEqual(QX.lines(undefined), []);
  assert.deepEqual(QX.m(['x', { madde: 'y', durum: 'dogrulandi' }]), [
    { madde: 'x', durum: '' }, { madde: 'y', durum: 'dogrulandi' }]);
  assert.deepEqual(QX.m(null), []);
  const durum = [
    ['DOGRULANMADI', 'doğrulanmadı'],
    ['kaynak: cikarim', 'uygulama örneği'],
    ['dogrulandi', 'resmî kaynak'],
    ['', ''],
    [undefined, ''],
  ];
  for (const [x, want] of durum) assert.equal(QX.durumEt(x), want);
  const p = { ad: 'Ali Kaya', zumre: ['Ayşe Er', 'Ali Kaya'] };
  assert.deepEqual(QX.uyeler(p, {}), ['Ayşe Er', 'Ali Kaya']);
  assert.deepEqual(QX.uyeler({ ad: 'Ali Kaya', zumre: ['Ayşe Er'] }, {}), ['Ali Kaya', 'Ayşe Er']);
  assert.deepEqual(QX.uyeler(p, { katilimcilar: 'Can Ak\n\nDeniz Su' }), ['Ali Kaya', 'Can Ak', 'Deniz Su']);
  assert.deepEqual(QX.uyeler(undefined, undefined), []);
  // Stray spaces in the profile must not list the same teacher twice.
  assert.deepEqual(QX.uyeler({ ad: ' Ali Kaya ', zumre: [' Ayşe Er', 'Ali Kaya '] }, {}), ['Ayşe Er', 'Ali Kaya']);
  assert.ok(Array.isArray(p.zumre) && p.zumre.length === 2, 'profile list untouched');
});

test('block helpers', () => {
  const m = QX.meta({}, { tarih: '2026-10-05', egitim_yili: '' }, [['Sınıf', '9-A']]);
  assert.deepEqual(m.rows.map((r) => r[0]), ['Eğitim-Öğretim Yılı', 'Tarih', 'Sınıf']);
  assert.equal(m.rows[1][1], '05.10.2026');
  assert.deepEqual(QX.meta({}, { egitim_yili: '2025-2026', saat: '14:30', yer: 'Sınıf' }).rows, [
    ['Eğitim-Öğretim Yılı', '2025-2026'], ['Tarih', '…/…/20…'], ['Saat', '14:30'], ['Yer', 'Sınıf']]);

  const t = QX.tablo(['A', 'B', 'C'], 5, [['1', '2', '3'], ['4', '5', '6']]);
  assert.equal(t.rows.length, 5);
  assert.deepEqual(t.rows.slice(2), [['', '', ''], ['', '', ''], ['', '', '']]);
  assert.equal(QX.tablo(['A'], 1, [['1'], ['2']]).rows.length, 2);

  assert.deepEqual(QX.imza([]).names, [DOTS8]);
  assert.deepEqual(QX.mudurOnay({ mudur: 'Veli Can' }, { tarih: '2026-10-05' }),
    { t: 'onay', x: 'UYGUNDUR', tarih: '05.10.2026', ad: 'Veli Can', unvan: 'Okul Müdürü' });
  assert.equal(QX.mudurOnay({}, {}).ad, DOTS8);
  assert.deepEqual(QX.baslikBlok({}, 'TUTANAK').map((b) => b.t), ['center', 'center', 'center', 'h1']);

  assert.deepEqual(QX.gundemBlok(['Açılış', { madde: 'Yoklama', durum: 'dogrulanmadi' }]), [
    { t: 'h2', x: 'GÜNDEM' },
    { t: 'ol', items: ['Açılış', 'Yoklama'], tags: ['', 'doğrulanmadı'] }]);

  assert.deepEqual(QX.kararBlok({ kararlar: ' a \n\nb' })[1].items, ['a', 'b']);
  assert.deepEqual(QX.kararBlok({}, ['x'])[1].items, ['x']);
  assert.deepEqual(QX.kararBlok(undefined)[1].items, ['…'.repeat(20)]);
  assert.equal(QX.kararBlok({})[0].x, 'ALINAN KARARLAR');
});

test('gorusmeBlok takes its text from the meeting-data seam when installed', () => {
  const items = ['Açılış ve yoklama.', 'Dilekler,', 'Sonuç'];
  const without = QX.gorusmeBlok(items, {}, {});
  assert.equal(without[0].x, 'GÜNDEM MADDELERİNİN GÖRÜŞÜLMESİ');
  assert.equal(without[1].x, '1. Açılış ve yoklama: ' + DOTS8);
  assert.equal(without[2].x, '2. Dilekler: ' + DOTS8);
  const seen = [];
  QX.gorusMetni = (text, c) => { seen.push([text, c.bas]); return 'Görüşüldü.'; };
  try {
    const withText = QX.gorusmeBlok(items, {}, { bas: 'Ali' });
    assert.equal(withText[3].x, '3. Sonuç: Görüşüldü.');
    assert.deepEqual(seen[0], ['Açılış ve yoklama.', 'Ali']);
    QX.gorusMetni = () => { throw new Error('x'); };
    assert.equal(QX.gorusmeBlok(['A'], {}, {})[1].x, '1. A: ' + DOTS8);
  } finally {
    delete QX.gorusMetni;
  }
});

test('BELIRLI hands on the yearly record list unchanged', () => {
  const list = [['Eylül', 'İlköğretim Haftası']];
  global.MEB = { belirli_aylik: list };
  try {
    assert.equal(QX.BELIRLI, list);
  } finally {
    delete global.MEB;
  }
  assert.deepEqual(QX.BELIRLI, []);
});
