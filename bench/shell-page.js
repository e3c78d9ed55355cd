'use strict';
/* global window, document, QX, MutationObserver -- code run inside the page */
// Page speed of the shell, each figure next to a reference from the same browser and server:
//  1. navigation -> home drawn after the package filter, against loading a blank page
//     (the server's liveness answer) from the same server;
//  2. keystroke -> updated preview in the largest form present (200 keystrokes), against the
//     same keystroke in a plain input that has no listeners.
// Then one more start, traced, split into where its time goes (requests, script parsing and
// running, timers, style and layout, how often home was drawn).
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

// Records the moment the class-list hook has filtered the registry and home shows it, and
// counts how often home's section buttons were put into the page.
function hazirSaati() {
  window.__homeCizim = 0;
  new MutationObserver((kayitlar) => {
    for (const k of kayitlar) for (const n of k.addedNodes) if (n.id === 'homeCats') window.__homeCizim++;
  }).observe(document, { childList: true, subtree: true });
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

// One traced start: the sums of the main trace events between navigation and home drawn.
async function ayrinti(page, url) {
  const cdp = await page.context().newCDPSession(page);
  const olaylar = [];
  cdp.on('Tracing.dataCollected', (d) => olaylar.push(...d.value));
  await page.goto(url + '__ok_ping');
  await cdp.send('Tracing.start', { categories: 'devtools.timeline,v8', transferMode: 'ReportEvents' });
  await page.goto(url + 'yukle.html');
  await page.waitForFunction(() => window.__hazirT);
  const bitti = new Promise((r) => cdp.once('Tracing.tracingComplete', r));
  await cdp.send('Tracing.end');
  await bitti;
  const sayfa = await page.evaluate(() => {
    const r = performance.getEntriesByType('resource').filter((e) => e.startTime < window.__hazirT);
    const son = (f) => Math.max(0, ...r.filter(f).map((e) => e.responseEnd));
    return {
      istek: r.length,
      bayt: r.reduce((a, e) => a + e.encodedBodySize, 0),
      betik: r.filter((e) => /\.js$|\/sayfa\.paket$/.test(e.name)).length,
      sayfaGeldi: son((e) => /index\.html$|\/$/.test(e.name)),
      betikGeldi: son((e) => /\.js$|\/sayfa\.paket$/.test(e.name)),
      hazir: window.__hazirT,
      cizim: window.__homeCizim,
    };
  });
  await cdp.detach();
  const sure = {};
  const sayi = {};
  for (const e of olaylar) {
    if (e.ph !== 'X' || !e.dur) continue;
    sure[e.name] = (sure[e.name] || 0) + e.dur / 1000;
    sayi[e.name] = (sayi[e.name] || 0) + 1;
  }
  const satir = (ad, ...adlar) => {
    const t = adlar.reduce((a, n) => a + (sure[n] || 0), 0);
    const n = adlar.reduce((a, k) => a + (sayi[k] || 0), 0);
    console.log(`  ${ad.padEnd(44)} ${ms(t).padStart(10)}  (${n})`);
  };
  console.log(`start split (one traced start): ${sayfa.istek} requests (${sayfa.betik} with scripts), ${(sayfa.bayt / 1024).toFixed(0)} KiB before home was ready`);
  console.log(`  index.html received at ${ms(sayfa.sayfaGeldi)}, last scripts at ${ms(sayfa.betikGeldi)}, home ready at ${ms(sayfa.hazir)}, home drawn ${sayfa.cizim}x`);
  satir('HTML parsing (main thread)', 'ParseHTML');
  satir('script parsing off the main thread', 'v8.parseOnBackground');
  satir('script compile + run (main thread)', 'EvaluateScript');
  satir('callbacks: events, timers, observers', 'FunctionCall');
  satir('timers fired', 'TimerFire');
  satir('style and layout', 'UpdateLayoutTree', 'Layout');
  satir('paint', 'Paint');
  satir('garbage collection', 'MinorGC', 'MajorGC');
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
    console.log(`ratio home/blank ${(hm / bm).toFixed(2)}`);
    await ayrinti(page, srv.url);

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
    console.log(`ratio keystroke preview/plain ${(key / ref).toFixed(2)}`);
  } finally {
    await br.close();
    await srv.stop();
  }
}

main().catch((e) => { console.error(e); process.exit(1); });
