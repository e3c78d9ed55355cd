'use strict';
/* global window, document, QX, MutationObserver -- code run inside the page */
// Page speed of the shell, each figure next to a reference from the same browser and server:
//  1. navigation -> home drawn after the package filter, against loading a blank page (the
//     server's liveness answer) from the same server. Both start from a blank page; the blank
//     page is also timed when it replaces the application (the reference of earlier runs),
//     which includes tearing the application down and so flatters the ratio.
//  2. floors: what the steps every start must take cost with none of the page's own work,
//     served by the same launcher from an installed copy that holds a few extra pages: the
//     loader writing an empty page, and the loader writing a page whose scripts are the body
//     parts' bytes as comments (the bytes arrive and are read, nothing is compiled or run);
//  3. keystroke -> updated preview in the largest form present (200 keystrokes), against the
//     same keystroke in a plain input that has no listeners.
// Then one more start, traced, split into where its time goes (requests, script parsing and
// running, timers, style and layout, how often home was drawn).
// Run inside a private network namespace:
//   unshare -n bash -c 'ip link set lo up && xvfb-run -a node bench/shell-page.js [rounds]'
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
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

// The time from navigation to the page at `adres` until it was drawn: the load event of the
// blank page, for every other page the moment it marked itself ready.
async function zaman(page, adres) {
  await page.goto(adres);
  if (adres.endsWith('/__ok_ping')) return page.evaluate(() => performance.getEntriesByType('navigation')[0].loadEventEnd);
  await page.waitForFunction(() => window.__hazirT);
  return page.evaluate(() => window.__hazirT);
}

// The floors, from an installed copy served by a second launcher: its own blank page, the
// loader writing (a) an empty page, (b) a page that loads the parts' bytes as comments, and
// the copy's home, alternated round by round.
async function tabanlar(page, rounds) {
  const kutu = fs.mkdtempSync(path.join(os.tmpdir(), 'pelmira-taban-'));
  const veri = path.join(kutu, 'Belgrin', 'Pelmira');
  const kopya = path.join(veri, 'www');
  fs.cpSync(app.WWW, kopya, { recursive: true, filter: (f) => !f.startsWith(path.join(app.WWW, 'lib')) });
  fs.writeFileSync(path.join(veri, 'surum.txt'), '9.9.9\n');
  const yaz = (ad, metin) => fs.writeFileSync(path.join(kopya, ad), metin);
  const isaret = '<script>window.__hazirT = performance.now();</script>';
  const sayfa = (govde) => `<!doctype html><html lang="tr"><head><meta charset="utf-8"><title>Pelmira</title></head><body>${govde}${isaret}</body></html>`;
  const parcalar = fs.readdirSync(kopya).filter((ad) => /^sayfa-\d+\.js$/.test(ad)).sort();
  yaz('olc-bos.html', sayfa(''));
  yaz('olc-yorum.html', sayfa(parcalar.map((ad) => {
    yaz('olc-' + ad, '/*' + 'x'.repeat(fs.statSync(path.join(kopya, ad)).size - 4) + '*/');
    return `<script src="olc-${ad}"></script>`;
  }).join('')));
  // The loader as it is, asking for the given page and for no package.
  const yukle = fs.readFileSync(path.join(kopya, 'yukle.html'), 'utf8');
  for (const ad of ['bos', 'yorum']) {
    const metin = yukle.replace("fetch('./', ", `fetch('./olc-${ad}.html', `).replace("fetch('./sayfa.paket', ", 'Promise.reject(');
    if (metin.split('olc-').length !== 2 || !metin.includes('Promise.reject(')) throw new Error('yukle.html changed: adjust the floors');
    yaz(`olc-yukle-${ad}.html`, metin);
  }
  const srv = await app.startServer({ env: { LOCALAPPDATA: kutu } });
  try {
    await app.seedStorage(page, srv.url, { qx_profil_v1: JSON.stringify(app.PROFIL) });
    const adlar = ['__ok_ping', 'olc-yukle-bos.html', 'olc-yukle-yorum.html', 'yukle.html'];
    const olc = Object.fromEntries(adlar.map((ad) => [ad, []]));
    for (const ad of adlar) await zaman(page, srv.url + ad);
    for (let i = 0; i < rounds; i++) {
      for (const ad of adlar) {
        await page.goto(srv.url + '__ok_ping');
        olc[ad].push(await zaman(page, srv.url + ad));
      }
    }
    return Object.fromEntries(adlar.map((ad) => [ad, median(olc[ad])]));
  } finally {
    await srv.stop();
    fs.rmSync(kutu, { recursive: true, force: true });
  }
}

async function main() {
  const srv = await app.startServer();
  const br = await app.launchBrowser();
  const page = br.page;
  try {
    await page.addInitScript(hazirSaati);
    await app.seedStorage(page, srv.url, { qx_profil_v1: JSON.stringify(app.PROFIL) });
    // Warm-up of both paths, ending on the application.
    await zaman(page, srv.url + '__ok_ping');
    await app.openApp(page, srv.url, { wait: '#homeCats' });

    const home = [];
    const blank = [];
    const blankApp = [];
    for (let i = 0; i < ROUNDS; i++) {
      blankApp.push(await zaman(page, srv.url + '__ok_ping'));
      blank.push(await zaman(page, srv.url + '__ok_ping'));
      home.push(await zaman(page, srv.url + 'yukle.html'));
    }
    const hm = median(home);
    const bm = median(blank);
    const am = median(blankApp);
    console.log(`navigation -> home drawn (filtered): median ${ms(hm)} over ${ROUNDS}`);
    console.log(`navigation -> blank page loaded:    median ${ms(bm)} over ${ROUNDS} (after a blank page)`);
    console.log(`                                    median ${ms(am)} over ${ROUNDS} (replacing the application)`);
    console.log(`ratio home/blank ${(hm / bm).toFixed(2)}; against the blank page replacing the application ${(hm / am).toFixed(2)}`);
    const t = await tabanlar(page, ROUNDS);
    console.log(`floors, from an installed copy, each after a blank page (medians over ${ROUNDS}):`);
    for (const [ad, adres] of [['blank page', '__ok_ping'], ['loader writing an empty page', 'olc-yukle-bos.html'],
      ["loader writing the parts' bytes as comments", 'olc-yukle-yorum.html'], ['home drawn', 'yukle.html']]) {
      console.log(`  ${ad.padEnd(44)} ${ms(t[adres]).padStart(10)} = ${(t[adres] / t.__ok_ping).toFixed(2)} x blank`);
    }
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
