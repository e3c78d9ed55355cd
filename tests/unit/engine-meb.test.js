'use strict';
// The yearly ministry record, its choice at start and update check, and the service client.
const test = require('node:test');
const assert = require('node:assert/strict');
const MEBDEF = require('../../www/data/meb-veri.js');
const MEBK = require('../../www/core/meb.js');
const SERVIS = require('../../www/core/servis.js');
const QX = require('../../www/core/qx.js');

const ISO = /^\d{4}-\d{2}-\d{2}$/;

test('built-in record has every member at its stated size and form', () => {
  assert.deepEqual(Object.keys(MEBDEF), ['yil', 'versiyon', 'yayin', 'kaynaklar', 'takvim', 'belirli_aylik',
    'sinav_kurallari', 'tubitak_4006_takvim', 'vrn_takvim', 'vrn_bgh', 'sinav_kaynaklari']);
  assert.equal(MEBDEF.yil, '2026-2027');
  assert.equal(MEBDEF.versiyon, 4);
  const k = MEBDEF.takvim;
  assert.deepEqual([k.bas, k.son, k.yariyil_bas, k.donem1_son, k.donem2_bas],
    ['2026-09-14', '2027-06-25', '2027-01-25', '2027-01-22', '2027-02-08']);
  const sizes = [[k.tatilHafta, 4], [k.gun, 10], [k.bgh, 19], [MEBDEF.belirli_aylik, 20], [MEBDEF.sinav_kurallari, 14],
    [MEBDEF.tubitak_4006_takvim, 5], [MEBDEF.vrn_takvim, 63], [MEBDEF.vrn_bgh, 58], [MEBDEF.sinav_kaynaklari, 1]];
  for (const [a, n] of sizes) assert.equal(a.length, n);
  for (const list of [k.tatilHafta, k.gun, k.bgh]) {
    for (const [d, label] of list) assert.ok(ISO.test(d) && QX.trDate(d) !== d && label.trim(), d);
  }
  for (const [d] of k.tatilHafta) assert.equal(new Date(d + 'T12:00:00').getDay(), 1, 'holiday weeks start on Monday');
  assert.equal(k.gun.filter(([, l]) => l.includes('tatil')).length, 5);
  const d = {};
  for (const r of MEBDEF.sinav_kurallari) { assert.ok(r.x && r.k); d[r.d] = (d[r.d] || 0) + 1; }
  assert.deepEqual(d, { 'resmî kaynak': 12, 'uygulama örneği': 1, 'doğrulanmadı': 1 });
  MEBDEF.vrn_takvim.forEach((r, i) => {
    assert.equal(r.length, 7);
    assert.equal(r[0], 't' + String(i + 1).padStart(2, '0'));
    assert.ok(ISO.test(r[2]) && (r[3] === '' || (ISO.test(r[3]) && r[3] >= r[2])) && /^[uv]$/.test(r[5]), r[0]);
  });
  for (const r of MEBDEF.vrn_bgh) {
    assert.ok(r.length === 5 && ISO.test(r[1]) && (r[2] === '' || r[2] >= r[1]) && /^[uv]$/.test(r[3]), r[0]);
  }
  for (const [t, x] of MEBDEF.tubitak_4006_takvim) assert.match(t, /^\d{2}\.\d{2}\.\d{4}( \d{2}:\d{2})?$/, x);
  const months = ['Eylül', 'Ekim', 'Ekim-Kasım', 'Kasım', 'Aralık', 'Ocak', 'Şubat', 'Mart', 'Nisan', 'Mayıs', 'Haziran'];
  for (const [mo] of MEBDEF.belirli_aylik) assert.ok(months.includes(mo), mo);
  assert.match(MEBDEF.sinav_kaynaklari[0].u, /^https:\/\//);
});

test('choosing at start follows the "newer" rule', () => {
  const def = { yil: '2026-2027', versiyon: 4, x: 'gömülü' };
  const cases = [
    [{ yil: '2026-2027', versiyon: 5 }, 'sunucudan güncellendi'],
    [{ yil: '2026-2027', versiyon: '5' }, 'sunucudan güncellendi'],
    [{ yil: '2027-2028', versiyon: 1 }, 'sunucudan güncellendi'],
    [{ yil: '2025-2026', versiyon: 9 }, 'uygulamaya gömülü'],
    [{ yil: '2026-2027', versiyon: 4 }, 'uygulamaya gömülü'],
    [{ yil: '2026-2027', versiyon: 'beş' }, 'uygulamaya gömülü'],
    [{ versiyon: 99 }, 'uygulamaya gömülü'],
    [[1, 2], 'uygulamaya gömülü'],
  ];
  for (const [stored, kaynak] of cases) {
    const m = MEBK.sec(JSON.stringify(stored), def);
    assert.equal(m.__kaynak, kaynak, JSON.stringify(stored));
    if (kaynak === 'uygulamaya gömülü') assert.equal(m.x, 'gömülü');
  }
  for (const bad of [null, '', '{bozuk', 'null', '42']) assert.equal(MEBK.sec(bad, def).__kaynak, 'uygulamaya gömülü');
  assert.equal(def.__kaynak, undefined, 'the built-in record itself is not changed');
  assert.equal(MEBK.yeni({ yil: '2026-2027' }, { yil: '2026-2027', versiyon: -1 }), true, 'missing version counts as 0');
});

test('the chosen record of this load and its summary line', () => {
  assert.equal(MEBK.MEB.__kaynak, 'uygulamaya gömülü');
  assert.equal(MEBK.MEB.yil, '2026-2027');
  assert.equal(MEBK.mebLine(), 'MEB verisi: 2026-2027 eğitim-öğretim yılı, sürüm 4 (uygulamaya gömülü).');
});

function fakeStorage(init) {
  const m = new Map(Object.entries(init || {}));
  return {
    m, writes: 0,
    getItem: (k) => (m.has(k) ? m.get(k) : null),
    setItem(k, v) { this.writes++; m.set(k, String(v)); },
  };
}

function fakeServis(answer, online = true) {
  const s = { calls: 0, cevrimici: () => online, mebGuncel: () => { s.calls++; return answer(); } };
  return s;
}

test('mebCheck stores differing records and announces only newer ones', async () => {
  const meb = { yil: '2026-2027', versiyon: 4 };
  const newer = { yil: '2026-2027', versiyon: 5, takvim: {} };

  const st = fakeStorage();
  assert.deepEqual(await MEBK.mebCheck({ storage: st, meb, servis: fakeServis(async () => newer) }), newer);
  assert.deepEqual(JSON.parse(st.getItem('meb_data')), newer);
  assert.deepEqual(MEBK.bekleyen(), newer);
  assert.equal(MEBK.MEB.versiyon, 4, 'the running page keeps its record');

  await MEBK.mebCheck({ storage: st, meb, servis: fakeServis(async () => newer) });
  assert.equal(st.writes, 1, 'same year and version is not written again');

  const same = fakeStorage({ meb_data: JSON.stringify({ yil: '2026-2027', versiyon: 3 }) });
  assert.equal(await MEBK.mebCheck({ storage: same, meb, servis: fakeServis(async () => ({ yil: '2026-2027', versiyon: 4 })) }), null);
  assert.equal(JSON.parse(same.getItem('meb_data')).versiyon, 4, 'stored although nothing is announced');

  const older = fakeStorage();
  assert.equal(await MEBK.mebCheck({ storage: older, meb, servis: fakeServis(async () => ({ yil: '2025-2026', versiyon: 9 })) }), null);
  assert.equal(older.writes, 1);
});

test('mebCheck failures are silent and change nothing', async () => {
  const meb = { yil: '2026-2027', versiyon: 4 };
  const kept = JSON.stringify({ yil: '2026-2027', versiyon: 2 });
  const answers = [
    async () => { throw new Error('HTTP 500'); },
    async () => { throw new SyntaxError('bad json'); },
    async () => ({ versiyon: 9 }),
    async () => null,
    async () => [1],
  ];
  for (const a of answers) {
    const st = fakeStorage({ meb_data: kept });
    assert.equal(await MEBK.mebCheck({ storage: st, meb, servis: fakeServis(a) }), null);
    assert.equal(st.getItem('meb_data'), kept);
  }
  const off = fakeServis(async () => ({ yil: '2030-2031' }), false);
  assert.equal(await MEBK.mebCheck({ storage: fakeStorage(), meb, servis: off }), null);
  assert.equal(off.calls, 0, 'no request while offline');
  // A newer record that storage refused cannot be applied by a reload, so it is not announced.
  const full = { getItem: () => null, setItem: () => { throw new Error('QuotaExceededError'); } };
  const rec = { yil: '2027-2028', versiyon: 1 };
  const before = MEBK.bekleyen();
  assert.equal(await MEBK.mebCheck({ storage: full, meb, servis: fakeServis(async () => rec) }), null);
  assert.equal(MEBK.bekleyen(), before);
  // Already stored by an earlier check: still announced, nothing written again.
  const held = fakeStorage({ meb_data: JSON.stringify(rec) });
  assert.deepEqual(await MEBK.mebCheck({ storage: held, meb, servis: fakeServis(async () => rec) }), rec);
  assert.equal(held.writes, 0);
});

// --- service client ---

function mockFetch(t, replies) {
  const calls = [];
  t.mock.method(globalThis, 'fetch', async (url, init) => {
    calls.push({ url, init });
    const r = replies.shift();
    if (r instanceof Error) throw r;
    return new Response(r.body, { status: r.status || 200 });
  });
  return calls;
}

// This build names no service: the calls are checked against example addresses, set as a
// build would set them.
function ornekAdresler(t) {
  const eski = { ...SERVIS.AYAR, XJ_AYNI_KOKEN: SERVIS.AYAR.XJ_AYNI_KOKEN.slice() };
  Object.assign(SERVIS.AYAR, {
    XJ_BASE: 'https://hesap.okul.example', XJ_AYNI_KOKEN: ['hesap.okul.example', 'uygulama.okul.example'],
    ONERI_ANA: 'https://oneri.okul.example', ONERI_YEDEK: 'https://oneri-yedek.okul.example',
  });
  t.after(() => Object.assign(SERVIS.AYAR, eski));
}

test('without configured addresses no call goes out', async (t) => {
  const calls = mockFetch(t, []);
  assert.deepEqual(SERVIS.AYAR, { XJ_BASE: '', XJ_AYNI_KOKEN: [], ONERI_ANA: '', ONERI_YEDEK: '' });
  assert.equal(SERVIS.hesapVar('127.0.0.1'), false);
  for (const p of [SERVIS.login('a@b.example', 'uzun-sifre'), SERVIS.sync('T', 'qx', 0, []), SERVIS.mebGuncel(), SERVIS.mevzuat()]) {
    await assert.rejects(p, { message: 'Bu kurulumda bir hesap ve veri hizmeti tanımlı değil.', hizmetYok: true });
  }
  await assert.rejects(SERVIS.evrakOner({}), { hizmetYok: true });
  assert.equal(calls.length, 0);
});

test('account calls: method, headers, body and error rule', async (t) => {
  ornekAdresler(t);
  const calls = mockFetch(t, [
    { body: '{"email":"a@b.c","token":"T"}' },
    { body: '{"changes":[],"now":5}' },
    { status: 401, body: '{"error":"Oturum süresi doldu"}' },
    { status: 502, body: '<html>' },
    { body: 'tamam değil' },
    new TypeError('fetch failed'),
  ]);
  const base = SERVIS.AYAR.XJ_BASE;
  assert.deepEqual(await SERVIS.login('a@b.c', 'şifre123'), { email: 'a@b.c', token: 'T' });
  assert.equal(calls[0].url, base + '/api/login');
  assert.equal(calls[0].init.method, 'POST');
  assert.deepEqual(calls[0].init.headers, { 'content-type': 'application/json' });
  assert.deepEqual(JSON.parse(calls[0].init.body), { email: 'a@b.c', password: 'şifre123' });

  await SERVIS.sync('T', 'qx', 0, [{ k: 'qx_a', v: null, t: 1 }]);
  assert.equal(calls[1].url, base + '/api/sync');
  assert.equal(calls[1].init.headers.authorization, 'Bearer T');
  assert.deepEqual(JSON.parse(calls[1].init.body), { app: 'qx', since: 0, changes: [{ k: 'qx_a', v: null, t: 1 }] });

  await assert.rejects(SERVIS.logout('T'), { message: 'Oturum süresi doldu', durum: 401 });
  await assert.rejects(SERVIS.deleteAccount('T'), { message: 'HTTP 502' });
  await assert.rejects(SERVIS.register('x', 'y'), { message: 'Sunucunun yanıtı okunamadı.' });
  await assert.rejects(SERVIS.login('x', 'y'), { message: /^Sunucuya ulaşılamadı/ });
  assert.deepEqual(calls.map((c) => c.url.slice(base.length)),
    ['/api/login', '/api/sync', '/api/logout', '/api/delete-account', '/api/register', '/api/login']);
});

test('data files are fetched with no-cache; offline skips every call', async (t) => {
  ornekAdresler(t);
  const calls = mockFetch(t, [{ body: '{"yil":"2026-2027","versiyon":7}' }, { status: 404, body: '' }]);
  assert.deepEqual(await SERVIS.mebGuncel(), { yil: '2026-2027', versiyon: 7 });
  assert.equal(calls[0].url, SERVIS.AYAR.XJ_BASE + '/data/meb-guncel.json');
  assert.equal(calls[0].init.cache, 'no-cache');
  await assert.rejects(SERVIS.mevzuat(), { message: 'HTTP 404' });
  assert.ok(calls[1].url.endsWith('/data/mevzuat.json'));

  const had = Object.getOwnPropertyDescriptor(globalThis, 'navigator');
  Object.defineProperty(globalThis, 'navigator', { value: { onLine: false }, configurable: true });
  try {
    await assert.rejects(SERVIS.login('a', 'b'), { cevrimdisi: true });
    await assert.rejects(SERVIS.evrakOner({}), { cevrimdisi: true });
    assert.equal(SERVIS.cevrimici(), false);
  } finally {
    if (had) Object.defineProperty(globalThis, 'navigator', had);
    else delete globalThis.navigator;
  }
  assert.equal(calls.length, 2);
});

test('suggestion calls: fallback only on 404, 405 or no connection', async (t) => {
  ornekAdresler(t);
  const { ONERI_ANA: A, ONERI_YEDEK: B } = SERVIS.AYAR;
  const cases = [
    { replies: [{ status: 404, body: '' }, { body: '{"degerler":{"a":"1"}}' }], urls: [A, B], result: { degerler: { a: '1' } } },
    { replies: [{ status: 405, body: '' }, { body: 'düz metin' }], urls: [A, B], result: {} },
    { replies: [new TypeError('offline'), { body: '{}' }], urls: [A, B], result: {} },
    { replies: [{ status: 500, body: '{"message":"Yoğunluk var"}' }], urls: [A], error: { message: 'Yoğunluk var', durum: 500 } },
    { replies: [{ status: 404, body: '' }, { status: 503, body: 'x' }], urls: [A, B], error: { message: 'HTTP 503', durum: 503, mesaj: '' } },
  ];
  for (const c of cases) {
    const calls = mockFetch(t, c.replies.slice());
    const p = SERVIS.evrakOner({ baslik: 'B', kat: 'K', alanlar: [], baglam: { donem: '1. Dönem', ay: 9 } });
    if (c.error) await assert.rejects(p, c.error);
    else assert.deepEqual(await p, c.result);
    assert.deepEqual(calls.map((x) => x.url), c.urls.map((u) => u + '/api/evrak/oner'));
    assert.equal(calls[0].init.credentials, 'omit');
    assert.deepEqual(calls[0].init.headers, { 'Content-Type': 'application/json' });
    t.mock.restoreAll();
  }
  const calls = mockFetch(t, [{ status: 404, body: '{"message":"yok"}' }]);
  await assert.rejects(SERVIS.sinavOner({ ders: 'Fizik' }), { message: 'yok' });
  assert.equal(calls.length, 1, 'other paths have no fallback');
});

test('the similar-document call sends at most the allowed text', async (t) => {
  ornekAdresler(t);
  const calls = mockFetch(t, [{ body: '{"tur":"sinav"}' }]);
  await SERVIS.belgeBenzer({ metin: 'ç'.repeat(20000), acik: Array.from({ length: 40 }, (_, i) => 'a' + i), gizli: 'x' });
  const body = JSON.parse(calls[0].init.body);
  assert.equal(body.metin.length, 14000);
  assert.equal(body.acik.length, 30);
  assert.deepEqual(Object.keys(body), ['metin', 'acik']);
});

test('account base address: same origin only on the service hosting', (t) => {
  ornekAdresler(t);
  const cases = [
    ['127.0.0.1', SERVIS.AYAR.XJ_BASE],
    ['localhost', SERVIS.AYAR.XJ_BASE],
    [SERVIS.AYAR.XJ_AYNI_KOKEN[0], ''],
    ['x.' + SERVIS.AYAR.XJ_AYNI_KOKEN[1], ''],
    ['kotu' + SERVIS.AYAR.XJ_AYNI_KOKEN[0], SERVIS.AYAR.XJ_BASE],
  ];
  for (const [host, want] of cases) assert.equal(SERVIS.xjBase(host), want, host);
});
