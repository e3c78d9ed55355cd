'use strict';
/* global window, OLCME_ARA, OLCME_DEPO -- code run inside the page */
// Assessment library speed with a full-size bundle, each figure next to a reference measured
// in the same browser in the same run: fetching, unzipping and parsing the bundle's JSON alone
// (what every start would cost if the bundle were always read).
//
//  1. first seeding: an empty profile, from the page's own start until all 36 books and
//     5,204 pages are stored (goal ≤ 3 s);
//  2. warm start: the next starts, seeding call to its answer (goal ≤ 150 ms, nothing parsed);
//  3. search over all pages with the index built (goal ≤ 30 ms), and the index build itself.
//
// TEST DATA: the bundle is synthetic. bench/olcme-veri.js writes 36 PDFs with the official
// books' page and activity counts and generated Turkish text, and tools/olcme-paket.js builds
// the bundle from them (kept in build/bench-olcme/ and reused by later runs).
// Run inside a private network namespace:
//   unshare -n bash -c 'ip link set lo up && xvfb-run -a node bench/olcme-kutuphanesi.js [rounds]'
const http = require('node:http');
const app = require('../tests/e2e/lib/app');
const { sentetikPaket } = require('./olcme-veri');

const ROUNDS = Number(process.argv[2]) || 9;
const median = (a) => a.slice().sort((x, y) => x - y)[Math.floor(a.length / 2)];
const ms = (x) => x.toFixed(1) + ' ms';

// Times the first ensureSeed call of each page load, from the page's start.
function seedSaati() {
  let v;
  Object.defineProperty(window, 'OLCME_DEPO', {
    configurable: true,
    get() { return v; },
    set(x) {
      const asil = x.ensureSeed;
      let ilk = true;
      x.ensureSeed = function (...a) {
        const p = asil.apply(this, a);
        if (ilk) {
          ilk = false;
          const t0 = performance.now();
          p.then((r) => { window.__seed = { bas: t0, son: performance.now(), status: r.status, pages: r.pages }; }, (e) => { window.__seed = { hata: e.message }; });
        }
        return p;
      };
      v = x;
    },
  });
}

// The launcher's pages with the test bundle in place of the shipped one: a loopback front
// that answers the bundle itself and passes every other request to the launcher.
function onSunucu(hedef, gz) {
  const h = new URL(hedef);
  return new Promise((ok) => {
    const s = http.createServer((req, res) => {
      if (req.url.split('?')[0] === '/olcme-kitaplar.json.gz') {
        res.writeHead(200, { 'Content-Type': 'application/gzip', 'Content-Length': gz.length, 'Cache-Control': 'no-store' });
        return res.end(gz);
      }
      const ileri = http.request({ host: h.hostname, port: h.port, path: req.url, method: req.method, headers: { ...req.headers, host: h.host } }, (r) => {
        res.writeHead(r.statusCode, r.headers);
        r.pipe(res);
      });
      req.pipe(ileri);
    });
    s.listen(0, '127.0.0.1', () => ok({ url: `http://127.0.0.1:${s.address().port}/`, stop: () => new Promise((r) => s.close(r)) }));
  });
}

async function main() {
  const gz = await sentetikPaket((m) => console.log(m));
  console.log(`bundle (test data): ${(gz.length / 1048576).toFixed(2)} MB compressed`);
  const launcher = await app.startServer();
  const srv = await onSunucu(launcher.url, gz);
  const br = await app.launchBrowser();
  const page = br.page;
  try {
    await page.addInitScript(seedSaati);
    await app.seedStorage(page, srv.url, { qx_profil_v1: JSON.stringify(app.PROFIL) });

    const seed = async () => {
      await app.openApp(page, srv.url);
      await page.waitForFunction(() => window.__seed, null, { timeout: 120000 });
      return page.evaluate(() => window.__seed);
    };
    const ilk = await seed();
    if (ilk.hata) throw new Error(ilk.hata);
    console.log(`first seeding: ${ms(ilk.son)} from page start (${ms(ilk.son - ilk.bas)} in the call), ${ilk.pages} pages`);

    const sicak = [];
    for (let i = 0; i < ROUNDS; i++) {
      const s = await seed();
      if (s.status !== 'already-seeded') throw new Error('warm start wrote: ' + s.status);
      sicak.push(s.son - s.bas);
    }

    // Reference: the whole bundle fetched, unzipped and parsed, in the same page.
    const ref = await page.evaluate(async (n) => {
      const t = [];
      for (let i = 0; i < n; i++) {
        const t0 = performance.now();
        const r = await fetch('olcme-kitaplar.json.gz', { cache: 'no-store' });
        const metin = await new Response(r.body.pipeThrough(new DecompressionStream('gzip'))).text();
        JSON.parse(metin);
        t.push(performance.now() - t0);
      }
      return t;
    }, ROUNDS);

    const ara = await page.evaluate(async (n) => {
      const t0 = performance.now();
      const d = await OLCME_DEPO.dizin();
      const kurulum = performance.now() - t0;
      const sorgular = ['ışık gölge', 'biçimlendirici değerlendirme', 'öğrenme çıktısı', 'dereceli puanlama anahtarı', 'kesir'];
      const t = [];
      let isabet = 0;
      for (let i = 0; i < n; i++) {
        for (const q of sorgular) {
          const s0 = performance.now();
          isabet = OLCME_ARA.ara(d, q, '').isabetler.length;
          t.push(performance.now() - s0);
        }
      }
      return { kurulum, t, sayfa: d.sayfalar.length, isabet };
    }, ROUNDS);

    const r = median(ref);
    const w = median(sicak);
    const a = median(ara.t);
    console.log(`reference (fetch + unzip + JSON.parse of the bundle): median ${ms(r)} over ${ROUNDS}`);
    console.log(`warm start: median ${ms(w)} over ${ROUNDS} (goal ≤ 150 ms)`);
    console.log(`index build over ${ara.sayfa} pages (first search only): ${ms(ara.kurulum)}`);
    console.log(`search over all pages: median ${ms(a)} over ${ara.t.length} queries (goal ≤ 30 ms)`);
    console.log(`first seeding: ${ms(ilk.son)} (goal ≤ 3000 ms)`);
    console.log(`ratios to the reference: first seeding ${(ilk.son / r).toFixed(2)}, warm start ${(w / r).toFixed(3)}, search ${(a / r).toFixed(3)}`);
  } finally {
    await br.close();
    await srv.stop();
    await launcher.stop();
  }
}

main().catch((e) => { console.error(e); process.exit(1); });
