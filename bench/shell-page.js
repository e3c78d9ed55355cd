'use strict';
/* global window, document, QX -- code run inside the page */
// Page speed of the shell, each figure next to a reference from the same browser and server:
//  1. navigation -> home drawn after the package filter, against loading a blank page
//     (the server's liveness answer) from the same server;
//  2. keystroke -> updated preview in the largest form present (200 keystrokes), against the
//     same keystroke in a plain input that has no listeners.
// Run inside a private network namespace:
//   unshare -n bash -c 'ip link set lo up && xvfb-run -a node bench/shell-page.js [rounds]'
const app = require('../tests/e2e/lib/app');

const ROUNDS = Number(process.argv[2]) || 15;
const KEYS = 200;

function median(a) {
  const s = a.slice().sort((x, y) => x - y);
  return s[Math.floor(s.length / 2)];
}
const ms = (x) => x.toFixed(1) + ' ms';

// Records the moment the class-list hook has filtered the registry and redrawn home.
function hazirSaati() {
  let v;
  Object.defineProperty(window, 'QXEK', {
    configurable: true,
    get() { return v; },
    set(x) {
      v = x;
      let h = false;
      Object.defineProperty(x, 'hazir', {
        get() { return h; },
        set(y) { h = y; if (y && document.getElementById('homeCats')) window.__hazirT = performance.now(); },
      });
    },
  });
}

async function main() {
  const srv = await app.startServer();
  const br = await app.launchBrowser();
  const page = br.page;
  try {
    await page.addInitScript(hazirSaati);
    await app.seedStorage(page, srv.url, { qx_profil_v1: JSON.stringify(app.PROFIL) });
    // Warm-up of both paths.
    await app.openApp(page, srv.url, { wait: '#homeCats' });
    await page.goto(srv.url + '__ok_ping');

    const home = [];
    const blank = [];
    for (let i = 0; i < ROUNDS; i++) {
      await page.goto(srv.url + '__ok_ping');
      blank.push(await page.evaluate(() => performance.getEntriesByType('navigation')[0].loadEventEnd));
      await page.goto(srv.url + 'yukle.html');
      await page.waitForFunction(() => window.__hazirT);
      home.push(await page.evaluate(() => window.__hazirT));
    }
    const hm = median(home);
    const bm = median(blank);
    console.log(`navigation -> home drawn (filtered): median ${ms(hm)} over ${ROUNDS}`);
    console.log(`navigation -> blank page loaded:    median ${ms(bm)} over ${ROUNDS}`);

    // The largest form: the template whose preview with its defaults is the longest.
    const form = await page.evaluate(() => {
      let best = null;
      QX.T.forEach((e) => {
        if (!e.alan || !e.alan.length || e.evgo || e.ozel || e.yazi || e.mevzuat || e.qxx) return;
        let n;
        try { n = QX.toHtml(e.build(window.P || {}, QX.defaults(e))).length; } catch { return; }
        if (!best || n > best.n) best = { id: e.id, baslik: e.baslik, n };
      });
      return best;
    });
    await page.evaluate((id) => window.sel(id), form.id);
    await page.evaluate(() => {
      // Field to type into: the first free text field or text area of the form.
      const f = document.querySelector('#dform textarea, #dform input[type=text]:not([name=egitim_yili])');
      f.id = 'benchAlan';
      const ref = document.createElement('input');
      ref.id = 'benchRef';
      document.body.appendChild(ref);
      window.__olc = [];
      // Time from the key event to the frame after the preview changed (or, for the reference
      // input, after its value changed).
      for (const el of [f, ref]) {
        el.addEventListener('keydown', () => {
          const t0 = performance.now();
          window.requestAnimationFrame(() => setTimeout(() => window.__olc.push({ id: el.id, t: performance.now() - t0 }), 0));
        }, true);
      }
    });
    async function yaz(sel) {
      await page.focus(sel);
      for (let i = 0; i < KEYS; i++) {
        await page.keyboard.press(i % 10 === 9 ? 'Space' : 'KeyA');
        await page.waitForFunction((n) => window.__olc.length >= n, i + 1);
      }
      const r = await page.evaluate(() => window.__olc.map((o) => o.t));
      await page.evaluate(() => { window.__olc = []; });
      return r;
    }
    const key = median(await yaz('#benchAlan'));
    const ref = median(await yaz('#benchRef'));
    console.log(`keystroke -> preview updated, "${form.baslik}" (${form.n} characters of preview): median ${ms(key)} over ${KEYS}`);
    console.log(`keystroke -> plain input updated (reference):  median ${ms(ref)} over ${KEYS}`);
    console.log(`ratio home/blank ${(hm / bm).toFixed(2)}  keystroke preview/plain ${(key / ref).toFixed(2)}`);
  } finally {
    await br.close();
    await srv.stop();
  }
}

main().catch((e) => { console.error(e); process.exit(1); });
