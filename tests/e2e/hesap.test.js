'use strict';
/* global document -- code run inside the page */
// Account and synchronisation: two real Chromium profiles signed in to a real pelmira-servis
// process, converging both ways, on SQLite and again on PostgreSQL when a throw-away cluster
// can be made; wrong password, deleted account, a service that stops in the middle, the
// delete button's 3 s, and a build without a configured service.
const test = require('node:test');
const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const app = require('./lib/app');

const SERVIS = path.join(app.ROOT, 'build', 'pelmira-servis');
const PORT = 8787;
const BASE = `http://127.0.0.1:${PORT}`;

// The service on SQLite, or on PostgreSQL when `pg` carries a throw-away cluster's settings.
function servisBaslat(dir, pg) {
  const db = pg ? 'postgresql://' : 'sqlite:' + path.join(dir, 's.db');
  return new Promise((resolve, reject) => {
    const child = spawn(SERVIS, ['--host', '127.0.0.1', '--port', String(PORT), '--db', db,
      '--data', path.join(dir, 'data')], { stdio: ['ignore', 'ignore', 'pipe'], env: { ...process.env, ...(pg ? pg.env : {}) } });
    let err = '';
    child.stderr.on('data', (d) => {
      err += d;
      if (/dinliyor/.test(err)) resolve({ child, log: () => err, stop: () => new Promise((r) => { child.once('exit', r); child.kill('SIGTERM'); }) });
    });
    child.on('exit', (c) => reject(new Error('pelmira-servis exited ' + c + ': ' + err)));
  });
}

// A throw-away PostgreSQL cluster (Debian's pg_virtualenv) that outlives service restarts: the
// wrapper prints its settings and waits; ending the wait drops the cluster. Null, with the
// reason, when none can be started here.
function pgKumesi() {
  return new Promise((resolve) => {
    const child = spawn('pg_virtualenv', ['-o', 'fsync=off', 'sh', '-c', 'echo "PID=$$"; env | grep "^PG"; echo PG_READY; exec sleep 3600'],
      { stdio: ['ignore', 'pipe', 'pipe'] });
    let out = '';
    child.on('error', () => resolve({ neden: 'pg_virtualenv is not installed (Debian postgresql-common)' }));
    child.on('exit', (c) => resolve({ neden: 'pg_virtualenv could not start a cluster (exit ' + c + ')' }));
    child.stdout.on('data', (d) => {
      out += d;
      if (!/PG_READY/.test(out)) return;
      const env = {};
      for (const m of out.matchAll(/^(PG[A-Z]+)=(.*)$/gm)) env[m[1]] = m[2];
      const bekleyen = Number(/^PID=(\d+)$/m.exec(out)[1]);
      resolve({
        env,
        stop: () => new Promise((r) => { child.once('exit', r); process.kill(bekleyen, 'SIGTERM'); }),
      });
    });
  });
}

// The build setting of the address, given to the page before its scripts run (the file
// tools/vendor writes cannot replace it).
async function hizmetli(br) {
  await br.context.addInitScript((base) => {
    // The tests' network namespace has no outside interface, so Chromium reports being offline.
    Object.defineProperty(Navigator.prototype, 'onLine', { get: () => true });
    Object.defineProperty(globalThis, 'SERVIS_AYAR', { value: Object.freeze({ XJ_BASE: base }), writable: false, configurable: false });
  }, BASE);
}

async function panelAc(page) {
  await page.click('#bHesap');
  await page.waitForSelector('#xjAbout');
}

async function durum(page, re) {
  await page.waitForFunction((src) => new RegExp(src).test((document.getElementById('xjMsg') || {}).textContent || ''), re.source, { timeout: 20000 });
  return page.textContent('#xjMsg');
}

async function yaz(page, k, v) {
  await page.evaluate(([a, b]) => localStorage.setItem(a, b), [k, v]);
}
async function oku(page, k) {
  return page.evaluate((a) => localStorage.getItem(a), k);
}

// Presses "Şimdi eşitle" and waits for the sync to end; a page reload (remote changes) is
// waited for too.
async function esitle(page) {
  await panelAc(page);
  const nav = page.waitForEvent('framenavigated', { timeout: 5000 }).catch(() => null);
  await page.click('#xjSync');
  await page.waitForFunction(() => !/Eşitleniyor/.test(document.getElementById('xjMsg')?.textContent || ''), null, { timeout: 20000 }).catch(() => null);
  await nav;
  await page.waitForSelector('#work > *');
}

async function ikiCihaz(t, pg) {
  assert.ok(fs.existsSync(SERVIS), 'build/pelmira-servis is built');
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'pelmira-servis-e2e-'));
  fs.mkdirSync(path.join(dir, 'data'));
  const meb = { ...require('../../www/data/meb-veri.js'), versiyon: 5, yayin: '2026-12-01' };
  fs.writeFileSync(path.join(dir, 'data', 'meb-guncel.json'), JSON.stringify(meb));
  let svc = await servisBaslat(dir, pg);
  const srv = await app.startServer();
  const a = await app.launchBrowser();
  const b = await app.launchBrowser({ width: 390, height: 844 });
  t.after(async () => {
    await a.close();
    await b.close();
    await srv.stop();
    await svc.stop().catch(() => {});
    fs.rmSync(dir, { recursive: true, force: true });
  });
  await hizmetli(a);
  await hizmetli(b);

  // Device A has its profile; the yearly check finds version 5 and announces it.
  await app.seedStorage(a.page, srv.url, { qx_profil_v1: JSON.stringify(app.PROFIL) });
  await app.openApp(a.page, srv.url);
  await a.page.waitForFunction(() => /Hesapsız \(yalnız bu cihaz\) • Yeni MEB verisi hazır/.test(document.getElementById('xjStat').textContent));
  await panelAc(a.page);
  assert.match(await a.page.textContent('#xjMebYeni'), /Yeni MEB verisi indirildi: 2026-2027 sürüm 5\./);
  await a.page.fill('#xjEmail', 'Ayse.Nur@Okul.Example');
  await a.page.fill('#xjPw', 'kisa');
  await a.page.click('#xjReg');
  assert.equal(await durum(a.page, /karakter/), 'Şifre en az 8 karakter olmalı.');
  await a.page.fill('#xjPw', 'uzun-bir-sifre');
  await a.page.click('#xjReg');
  await durum(a.page, /^Son eşitleme: /);
  assert.match(await a.page.textContent('#xjStat'), /^☁ ayse\.nur@okul\.example/);
  await a.page.screenshot({ path: path.join(dir, 'a.png') });

  // Device B had its own (older, stamped 1) profile; the account's copy wins on sign-in.
  await app.seedStorage(b.page, srv.url, { qx_profil_v1: JSON.stringify({ ...app.PROFIL, ad: 'Eski Ad' }), qx_f_b_only: '"yalnız B"' });
  await app.openApp(b.page, srv.url);
  await panelAc(b.page);
  // The yearly-data line is added above the form when its check ends; waiting for it keeps
  // that shift from moving the sign-in button under a click.
  assert.match(await b.page.textContent('#xjMebYeni'), /Yeni MEB verisi indirildi/);
  await b.page.fill('#xjEmail', 'ayse.nur@okul.example');
  await b.page.fill('#xjPw', 'yanlis-sifre');
  await b.page.click('#xjLogin');
  assert.equal(await durum(b.page, /hatalı/), 'E-posta adresi ya da şifre hatalı.');
  await b.page.fill('#xjPw', 'uzun-bir-sifre');
  const yeniden = b.page.waitForEvent('framenavigated');
  await b.page.click('#xjLogin');
  await yeniden;
  await b.page.waitForSelector('#work > *');
  assert.equal(JSON.parse(await oku(b.page, 'qx_profil_v1')).ad, app.PROFIL.ad);

  // A → B and B → A.
  await esitle(a.page);
  assert.equal(await oku(a.page, 'qx_f_b_only'), '"yalnız B"');
  await yaz(a.page, 'qx_f_gorusme', '{"konu":"A cihazında yazıldı"}');
  await esitle(a.page);
  await esitle(b.page);
  assert.equal(await oku(b.page, 'qx_f_gorusme'), '{"konu":"A cihazında yazıldı"}');
  await b.page.evaluate(() => localStorage.removeItem('qx_f_gorusme'));
  await yaz(b.page, 'qx_open', '{"x":1}'); // never synchronised
  await esitle(b.page);
  await esitle(a.page);
  assert.equal(await oku(a.page, 'qx_f_gorusme'), null, 'a removal travels');
  assert.equal(await oku(a.page, 'qx_open'), null);

  // Another account's token reads nothing of this one.
  const kayit = await (await fetch(BASE + '/api/register', { method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify({ email: 'baska@okul.example', password: 'baska-sifre-1' }) })).json();
  const baska = await (await fetch(BASE + '/api/sync', { method: 'POST', headers: { 'content-type': 'application/json', authorization: 'Bearer ' + kayit.token }, body: '{"app":"qx","since":0,"changes":[]}' })).json();
  assert.deepEqual(baska, { changes: [], now: 0 });

  // The service stops in the middle: the change waits and goes out once it is back.
  await svc.stop();
  await yaz(a.page, 'qx_f_kesinti', '"servis yokken"');
  await panelAc(a.page);
  await a.page.click('#xjSync');
  assert.match(await durum(a.page, /hatası/), /^Eşitleme hatası: Sunucuya ulaşılamadı/);
  assert.match(await a.page.textContent('#xjStat'), /ayse\.nur/, 'still signed in');
  svc = await servisBaslat(dir, pg);
  await esitle(a.page);
  await esitle(b.page);
  assert.equal(await oku(b.page, 'qx_f_kesinti'), '"servis yokken"');

  // Delete, pressed once and left: disarms after 3 s and deletes nothing.
  await panelAc(a.page);
  await a.page.click('#xjDel');
  assert.equal(await a.page.textContent('#xjDel'), 'Sunucudaki tüm verileriniz silinsin mi? Tekrar basın');
  await a.page.waitForFunction(() => document.getElementById('xjDel').textContent === 'Hesabı sil', null, { timeout: 4500 });
  assert.match(await a.page.textContent('#xjStat'), /ayse\.nur/);
  // Pressed twice: the service's data goes, this device's stays, and B is signed out with "Oturum".
  await a.page.click('#xjDel');
  await a.page.click('#xjDel');
  assert.equal(await durum(a.page, /silindi/), 'Hesap ve sunucudaki veriler silindi. Bu cihazdaki veriler duruyor.');
  assert.equal(await oku(a.page, 'qx_f_kesinti'), '"servis yokken"');
  await panelAc(b.page);
  await b.page.click('#xjSync');
  assert.match(await durum(b.page, /Oturum/), /^Eşitleme hatası: Oturum/);
  await b.page.waitForFunction(() => /Hesapsız/.test(document.getElementById('xjStat').textContent));
  assert.ok(await b.page.isVisible('#xjEmail'), 'B shows the sign-in form again');
  const giris = await fetch(BASE + '/api/login', { method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify({ email: 'ayse.nur@okul.example', password: 'uzun-bir-sifre' }) });
  assert.equal(giris.status, 401, 'the account is gone from the service');
  await b.page.screenshot({ path: path.join(dir, 'b.png') });

  // Nothing secret reached the service's log.
  for (const s of ['uzun-bir-sifre', 'servis yokken', 'A cihazında', kayit.token]) assert.ok(!svc.log().includes(s), s);
  assert.deepEqual([...a.errors, ...b.errors], []);
}

test('two devices converge through a real service (SQLite); sessions end with "Oturum"', { timeout: 240000 }, (t) => ikiCihaz(t, null));

test('the same two devices against PostgreSQL', { timeout: 300000 }, async (t) => {
  const pg = await pgKumesi();
  if (!pg.env) { t.skip('PostgreSQL skipped: ' + pg.neden); return; }
  // The cluster goes after the browsers and the service (the test's own clean-up).
  try { await ikiCihaz(t, pg); } finally { t.after(() => pg.stop()); }
});

test('without a configured service the panel says so and nothing is sent', async (t) => {
  const srv = await app.startServer();
  const br = await app.launchBrowser();
  t.after(async () => { await br.close(); await srv.stop(); });
  const disari = [];
  // The loader runs the page's scripts from a blob: address of the page itself; that never
  // leaves the device.
  br.page.on('request', (r) => { if (!r.url().startsWith(srv.url) && !r.url().startsWith('blob:' + srv.url.replace(/\/$/, ''))) disari.push(r.url()); });
  await app.seedStorage(br.page, srv.url, { qx_profil_v1: JSON.stringify(app.PROFIL) });
  await app.openApp(br.page, srv.url);
  await br.page.waitForFunction(() => document.getElementById('xjStat').textContent === '☁ Hesapsız (yalnız bu cihaz)');
  await panelAc(br.page);
  assert.match(await br.page.textContent('#xjYok'), /eşitleme hizmeti tanımlı değil/);
  assert.equal(await br.page.$('#xjEmail'), null);
  assert.match(await br.page.textContent('#xjMeb'), /^MEB verisi: 2026-2027 eğitim-öğretim yılı, sürüm 4 \(uygulamaya gömülü\)\.$/);
  // Past the first check's 800 ms: still nothing has gone out.
  await br.page.waitForTimeout(1500);
  assert.deepEqual(disari, []);
});
