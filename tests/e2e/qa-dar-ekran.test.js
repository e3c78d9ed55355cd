'use strict';
/* global window, document, getComputedStyle, QX */
// A phone-wide window (390 px): every screen of the edition fits the work area, so no button
// or column is cut off at the right edge. The document preview and the answer grids scroll
// in boxes of their own and are left out.
const test = require('node:test');
const assert = require('node:assert/strict');
const app = require('./lib/app');

const OGRENCILER = [['114', 'Ilgaz Karadağlı'], ['127', 'İpek Şahinoğlu'], ['131', 'Çağla Öztürkmen'], ['145', 'Ömer Faruk Ilıcalı']]
  .map(([no, ad]) => ({ no, ad }));

test('every screen fits a 390 px wide window, with nothing in the console', async (t) => {
  const srv = await app.startServer();
  const br = await app.launchBrowser({ width: 390, height: 844 });
  t.after(async () => { await br.close(); await srv.stop(); });
  const p = br.page;
  await app.seedStorage(p, srv.url, {
    qx_profil_v1: JSON.stringify(app.PROFIL),
    qx_siniflar: JSON.stringify({ '7-B': { zaman: Date.UTC(2026, 11, 1), ogrenciler: OGRENCILER } }),
    qx_rehber_kayit: JSON.stringify([
      { id: 'rehber_rpd_yonlendirme', t: '2026-12-01', s: '7-B', o: 'a1b2c3', z: 1 },
      { id: 'rehber_veli_gorusme', t: '2026-12-02', s: '7-B', o: 'd4e5f6', z: 2 },
    ]),
  });
  // Console errors include failed loads the page never sees as exceptions (a missing icon, say).
  // Counted from the app's own start: the seeding step above opens a bare script file.
  const konsol = [];
  p.on('console', (m) => { if (m.type() === 'error') konsol.push(m.text()); });
  await app.openApp(p, srv.url);
  await p.waitForFunction(() => window.QXEK && window.QXEK.hazir && window.RHB11);

  const ids = await p.evaluate(() => QX.T.map((e) => e.id));
  const tasan = {};
  for (const id of ids) {
    await p.evaluate((x) => window.sel(x), id);
    await p.waitForSelector('#work > *');
    const disari = await p.evaluate(() => {
      const w = document.getElementById('work');
      const sag = w.getBoundingClientRect().right + 1;
      const kayar = (el) => {
        for (let a = el.parentElement; a && a !== w; a = a.parentElement) {
          if (/auto|scroll/.test(getComputedStyle(a).overflowX)) return true;
        }
        return false;
      };
      return Array.from(w.querySelectorAll('*'))
        .filter((el) => !el.closest('#doc') && el.getBoundingClientRect().width && el.getBoundingClientRect().right > sag && !kayar(el))
        .slice(0, 3).map((el) => el.tagName.toLowerCase() + (el.className ? '.' + el.className : ''));
    });
    if (disari.length) tasan[id] = disari;
  }
  assert.deepEqual(tasan, {});
  assert.deepEqual(br.errors.map(String), []);
  assert.deepEqual(konsol, []);
});
