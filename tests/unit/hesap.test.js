'use strict';
// Account and synchronisation (XJ) over a stand-in storage, service and timers.
const test = require('node:test');
const assert = require('node:assert/strict');
const XJ = require('../../www/addons/hesap.js');

// A storage class of its own per test, so that each instance wraps a fresh prototype.
function ortam(opts = {}) {
  class Depo {
    constructor() { this.m = new Map(); }
    getItem(k) { return this.m.has(String(k)) ? this.m.get(String(k)) : null; }
    key(i) { return [...this.m.keys()][i] ?? null; }
    get length() { return this.m.size; }
  }
  Depo.prototype.setItem = function (k, v) {
    if (this.dolu && !String(k).startsWith('xj_')) throw new Error('QuotaExceededError');
    this.m.set(String(k), String(v));
  };
  Depo.prototype.removeItem = function (k) { this.m.delete(String(k)); };
  const local = new Depo();
  const session = new Depo();
  for (const [k, v] of Object.entries(opts.onceden || {})) local.m.set(k, v);
  const e = {
    local, session, saat: 1000, zamanlayicilar: [], yenilenen: 0, istekler: [], cevrimici: true,
    cevap: null, dinleyiciler: [],
  };
  e.servis = {
    hesapVar: () => opts.hizmet !== false,
    cevrimici: () => e.cevrimici,
    login: async (email) => ({ email: email.toLowerCase(), token: 'T1' }),
    register: async (email) => ({ email, token: 'T1' }),
    logout: async () => ({}),
    deleteAccount: async () => ({ ok: true }),
    sync: (token, app, since, changes) => {
      e.istekler.push({ token, app, since, changes: JSON.parse(JSON.stringify(changes)) });
      return e.cevap ? e.cevap(token, app, since, changes) : Promise.resolve({ changes: [], now: since });
    },
  };
  e.document = { activeElement: null, getElementById: () => null };
  e.xj = XJ.olustur({
    storage: local,
    proto: Depo.prototype,
    servis: () => e.servis,
    meb: () => null,
    now: () => e.saat,
    setTimeout: (f, ms) => { e.zamanlayicilar.push({ f, ms }); return e.zamanlayicilar.length; },
    clearTimeout: (id) => { if (e.zamanlayicilar[id - 1]) e.zamanlayicilar[id - 1].iptal = true; },
    setInterval: () => 0,
    reload: () => { e.yenilenen++; },
    document: e.document,
    window: { addEventListener: (ad, f) => e.dinleyiciler.push([ad, f]) },
    h: () => null,
  });
  e.init = () => e.xj.init({ app: 'qx', match: (k) => k.startsWith('qx_') && k !== 'qx_open' });
  e.meta = () => JSON.parse(local.getItem('xj_meta_qx') || '{}');
  e.acct = () => JSON.parse(local.getItem('xj_acct') || 'null');
  return e;
}

test('only tracked localStorage writes after init are stamped; signed out nothing is sent', async () => {
  const e = ortam();
  e.local.setItem('qx_profil_v1', '{"ad":"önce"}');
  assert.deepEqual(e.meta(), {}, 'writes before init are not recorded');
  e.init();
  e.saat = 2000;
  for (const k of ['qx_profil_v1', 'qx_f_gorusme', 'qx_open', 'meb_data', 'xj_acct2', 'ev_son', 'zy_tema']) e.local.setItem(k, '1');
  e.session.setItem('qx_gizli', '1');
  e.saat = 3000;
  e.local.removeItem('qx_f_gorusme');
  assert.deepEqual(e.meta(), { qx_profil_v1: 2000, qx_f_gorusme: 3000 });
  assert.equal(await e.xj.sync(), false);
  assert.equal(e.istekler.length, 0);
  assert.equal(e.zamanlayicilar.filter((z) => z.ms === 4000).length, 0, 'no debounce while signed out');
});

test('sign-in stamps existing data 1, sends it, applies newer remote changes and reloads once', async () => {
  const e = ortam({ onceden: { qx_profil_v1: 'yerel', qx_siniflar: 'liste', qx_open: '{}', ev_son: 'x' } });
  e.init();
  e.saat = 5000;
  e.local.setItem('qx_f_a', 'imzasız yazıldı');
  e.cevap = async (token, app, since, changes) => ({
    now: 42,
    changes: [
      ...changes,
      { k: 'qx_profil_v1', v: 'uzaktan', t: 9 },  // newer than 1: taken
      { k: 'qx_f_a', v: 'eski', t: 5000 },        // equal time: the local value stays
      { k: 'qx_siniflar', v: null, t: 7 },        // removal
      { k: 'xj_acct', v: '{"token":"kotu"}', t: 99 }, // never our own keys
      { k: 'qx_yeni', v: 'yeni', t: 8 },
    ],
  });
  await e.xj.girisYap(false, 'Ogretmen@Okul.Example', 'uzun-sifre');
  assert.equal(e.istekler.length, 1);
  const giden = Object.fromEntries(e.istekler[0].changes.map((c) => [c.k, c]));
  assert.deepEqual(Object.keys(giden).sort(), ['qx_f_a', 'qx_profil_v1', 'qx_siniflar']);
  assert.equal(giden.qx_profil_v1.t, 1);
  assert.equal(giden.qx_f_a.t, 5000, 'a write while signed out keeps its real time');
  assert.equal(e.istekler[0].since, 0);

  assert.equal(e.local.getItem('qx_profil_v1'), 'uzaktan');
  assert.equal(e.local.getItem('qx_f_a'), 'imzasız yazıldı');
  assert.equal(e.local.getItem('qx_siniflar'), null);
  assert.equal(e.local.getItem('qx_yeni'), 'yeni');
  assert.equal(e.acct().token, 'T1');
  assert.equal(e.acct().email, 'ogretmen@okul.example');
  assert.equal(e.local.getItem('xj_last_qx'), '42');
  assert.deepEqual(e.acct().pushed, { qx_profil_v1: 9, qx_f_a: 5000, qx_siniflar: 7, qx_yeni: 8 });
  assert.equal(e.meta().qx_profil_v1, 9);
  assert.equal(e.yenilenen, 1);
  assert.match(e.xj.durum(), /^Son eşitleme: \d\d:\d\d:\d\d$/);

  // Nothing changed since: the next sync sends nothing and asks from the cursor.
  e.cevap = null;
  await e.xj.sync();
  assert.deepEqual(e.istekler[1].changes, []);
  assert.equal(e.istekler[1].since, 42);
  // A tracked write while signed in is sent 4 s after the last one.
  e.saat = 6000;
  e.local.setItem('qx_f_a', 'yeni değer');
  assert.equal(e.zamanlayicilar.at(-1).ms, 4000);
});

test('a failed sync keeps map, pushed and cursor, and sends the same changes again', async () => {
  const e = ortam();
  e.init();
  await e.xj.girisYap(false, 'a@b.example', 'uzun-sifre');
  e.saat = 7000;
  e.local.setItem('qx_f_x', 'v1');
  const once = [e.local.getItem('xj_meta_qx'), e.local.getItem('xj_acct'), e.local.getItem('xj_last_qx')];
  e.cevap = () => Promise.reject(new Error('Sunucuya ulaşılamadı.'));
  assert.equal(await e.xj.sync(), false);
  assert.equal(e.xj.durum(), 'Eşitleme hatası: Sunucuya ulaşılamadı.');
  assert.deepEqual([e.local.getItem('xj_meta_qx'), e.local.getItem('xj_acct'), e.local.getItem('xj_last_qx')], once);
  e.cevap = null;
  await e.xj.sync();
  assert.deepEqual(e.istekler.at(-1).changes, e.istekler.at(-2).changes);
  assert.deepEqual(e.istekler.at(-1).changes, [{ k: 'qx_f_x', v: 'v1', t: 7000 }]);

  // A session error signs this device out; its data stays.
  e.local.setItem('qx_f_x', 'v2');
  e.cevap = () => Promise.reject(new Error('Oturum geçersiz ya da süresi dolmuş. Lütfen yeniden giriş yapın.'));
  await e.xj.sync();
  assert.equal(e.acct(), null);
  assert.equal(e.local.getItem('qx_f_x'), 'v2');
  assert.ok(e.meta().qx_f_x);
});

test('busy flag, offline, sign-out mid-request and no configured service', async () => {
  const e = ortam();
  e.init();
  await e.xj.girisYap(false, 'a@b.example', 'uzun-sifre');
  e.local.setItem('qx_a', '1');
  let bitir;
  e.cevap = () => new Promise((r) => { bitir = r; });
  const p = e.xj.sync();
  assert.equal(await e.xj.sync(), false, 'a second sync while one runs is dropped');
  e.xj.cikisYap();
  bitir({ now: 9, changes: [{ k: 'qx_b', v: 'uzak', t: 50 }] });
  assert.equal(await p, false);
  assert.equal(e.local.getItem('qx_b'), null, 'the answer of a signed-out request is discarded');
  assert.equal(e.xj.durum(), 'Çıkış yapıldı. Veriler bu cihazda duruyor.');

  const off = ortam();
  off.init();
  await off.xj.girisYap(false, 'a@b.example', 'uzun-sifre');
  off.cevrimici = false;
  off.local.setItem('qx_a', '1');
  const n = off.istekler.length;
  assert.equal(await off.xj.sync(), false);
  assert.equal(off.istekler.length, n);
  off.cevrimici = true;
  off.dinleyiciler.find(([ad]) => ad === 'online')[1]();
  assert.equal(off.istekler.length, n + 1, 'the online event syncs');

  const yok = ortam({ hizmet: false });
  yok.init();
  yok.local.setItem('xj_acct', JSON.stringify({ email: 'a@b', token: 'T', pushed: {} }));
  yok.local.setItem('qx_a', '1');
  assert.equal(await yok.xj.sync(), false);
  assert.equal(yok.istekler.length, 0, 'no configured service: nothing is sent');
});

test('reload waits while a field has focus; big change sets go in parts', async () => {
  const e = ortam();
  e.init();
  await e.xj.girisYap(false, 'a@b.example', 'uzun-sifre');
  let blur = null;
  e.document.activeElement = { tagName: 'TEXTAREA', addEventListener: (ad, f) => { if (ad === 'blur') blur = f; } };
  e.cevap = async () => ({ now: 3, changes: [{ k: 'qx_f_a', v: 'uzak', t: 10 }] });
  await e.xj.sync();
  assert.equal(e.yenilenen, 0, 'no reload while typing');
  blur();
  assert.equal(e.yenilenen, 1);

  // Receiving the value the device already has changes nothing and reloads nothing.
  e.document.activeElement = null;
  e.cevap = async () => ({ now: 4, changes: [{ k: 'qx_f_a', v: 'uzak', t: 11 }] });
  await e.xj.sync();
  assert.equal(e.yenilenen, 1);

  e.cevap = null;
  for (let i = 0; i < 700; i++) e.local.setItem('qx_k' + i, 'v');
  await e.xj.sync();
  assert.equal(e.istekler.at(-1).changes.length, 500);
  const devam = e.zamanlayicilar.filter((z) => z.ms === 0);
  assert.equal(devam.length, 1, 'the rest follows at once');
  await devam[0].f();
  assert.equal(e.istekler.at(-1).changes.length, 200);
  assert.equal(e.istekler.at(-1).changes[0].k, 'qx_k500');
});

test('storage full while applying: the cursor stays so the same answer comes again', async () => {
  const e = ortam();
  e.init();
  await e.xj.girisYap(false, 'a@b.example', 'uzun-sifre');
  e.local.dolu = true;
  e.cevap = async () => ({ now: 77, changes: [{ k: 'qx_f_a', v: 'büyük', t: 10 }] });
  await e.xj.sync();
  assert.equal(e.local.getItem('xj_last_qx'), '0');
  assert.match(e.xj.durum(), /depolama alanı dolu/);
  assert.equal(e.meta().qx_f_a, undefined);
});
