'use strict';
// Shared end-to-end harness: starts the launcher in server-only mode from the repository
// root, opens Debian's Chromium through playwright-core with a fresh profile, and offers the
// small helpers page tests need (open the app, clear storage, catch a download).
//
//   const app = require('./lib/app');
//   const srv = await app.startServer();            // { url, stop() }
//   const br = await app.launchBrowser();           // { context, page, close() }
//   await app.openApp(br.page, srv.url);
//
// Run inside a private network namespace (see ./test); nothing here leaves 127.0.0.1.

const { spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { chromium } = require('playwright-core');

const ROOT = path.resolve(__dirname, '..', '..', '..');
const EXE = path.join(ROOT, 'build', 'Belgrin-Pelmira');
const WWW = path.join(ROOT, 'www');
const CHROMIUM = '/usr/bin/chromium';

// Starts `build/Belgrin-Pelmira sunucu` and waits for the address it prints. The tests always
// run against the real launcher: what they see is what a teacher's browser gets. `env` adds to
// the launcher's environment (a data folder of its own, say).
function startServer({ env } = {}) {
  if (!fs.existsSync(EXE)) {
    return Promise.reject(new Error(`launcher not built: ${EXE} (run tools/build.sh)`));
  }
  return new Promise((resolve, reject) => {
    const child = spawn(EXE, ['sunucu'], { cwd: ROOT, env: { ...process.env, ...env }, stdio: ['ignore', 'pipe', 'inherit'] });
    let out = '';
    const timer = setTimeout(() => { child.kill(); reject(new Error(`no address from launcher: ${out}`)); }, 15000);
    child.on('error', (e) => { clearTimeout(timer); reject(e); });
    child.on('exit', (code) => { clearTimeout(timer); reject(new Error(`launcher exited (${code}): ${out}`)); });
    child.stdout.on('data', (d) => {
      out += d;
      const m = out.match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (!m) return;
      clearTimeout(timer);
      child.removeAllListeners('exit');
      resolve({
        url: m[0],
        stop: () => new Promise((r) => {
          if (child.exitCode !== null) return r();
          child.once('exit', () => r());
          child.kill('SIGTERM');
        }),
      });
    });
  });
}

// A fresh Chromium profile per call; downloads are accepted so tests can read them.
async function launchBrowser({ width = 1300, height = 880, args = [] } = {}) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'pelmira-e2e-'));
  const context = await chromium.launchPersistentContext(dir, {
    executablePath: CHROMIUM,
    headless: true,
    acceptsDownloads: true,
    acceptDownloads: true,
    viewport: { width, height },
    locale: 'tr-TR',
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', ...args],
  });
  const page = context.pages()[0] || await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e));
  return {
    context, page, errors, dir,
    async close() {
      await context.close();
      fs.rmSync(dir, { recursive: true, force: true });
    },
  };
}

// The launcher opens /yukle.html, which writes index.html into its own document.
async function openApp(page, url, { wait = '#work > *' } = {}) {
  await page.goto(url + 'yukle.html');
  if (wait) await page.waitForSelector(wait);
  return page;
}

// Empties the page's local storage (and IndexedDB) and reloads the app from the start page.
async function clearStorage(page, url) {
  await page.evaluate(async () => {
    localStorage.clear();
    if (globalThis.indexedDB.databases) {
      for (const d of await globalThis.indexedDB.databases()) globalThis.indexedDB.deleteDatabase(d.name);
    }
  });
  if (url) await openApp(page, url);
}

// Puts records into local storage before the app's scripts run (on the next navigation).
async function seedStorage(page, url, entries) {
  await page.goto(url + 'paket.js');
  await page.evaluate((e) => { for (const [k, v] of Object.entries(e)) localStorage.setItem(k, v); }, entries);
}

// Clicks (or runs) `trigger` and returns the downloaded file saved under a temporary path.
async function catchDownload(page, trigger) {
  const [dl] = await Promise.all([
    page.waitForEvent('download'),
    typeof trigger === 'function' ? trigger() : page.click(trigger),
  ]);
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'pelmira-dl-'));
  const file = path.join(dir, dl.suggestedFilename());
  await dl.saveAs(file);
  return { file, name: dl.suggestedFilename() };
}

// Profile record that makes the app open on home.
const PROFIL = { ad: 'Ayşe Nur Yılmaz', brans: 'Türkçe', okul: 'Atatürk Ortaokulu', il: 'Ankara', ilce: 'Çankaya', mudur: 'Mehmet Demir', sinif: '7-B', zumre_baskani: '', zumre: ['Ali Kaya'] };

module.exports = { ROOT, WWW, startServer, launchBrowser, openApp, clearStorage, seedStorage, catchDownload, PROFIL };
