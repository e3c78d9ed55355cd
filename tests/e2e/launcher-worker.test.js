'use strict';
// The worker our server hands out for every ".../sw.js" in a real browser: whatever an earlier
// offline copy left in the cache storage is gone once it is active, and it takes over the
// open page without a fetch handler of its own.
const test = require('node:test');
const assert = require('node:assert');
const app = require('./lib/app');
const h = require('./launcher-helpers');

test('the app start registers the cleaning worker, which empties every cache and claims the page', async (t) => {
  const srv = await app.startServer();
  t.after(() => srv.stop());
  const br = await app.launchBrowser();
  t.after(() => br.close());
  const { page } = br;

  // Leftovers of an earlier offline copy served on the same origin.
  await page.goto(srv.url + 'paket.js');
  await page.evaluate(async () => {
    for (const name of ['pelmira-1.1.6', 'baska-depo']) {
      const depo = await globalThis.caches.open(name);
      await depo.put('/eski.js', new Response('eski'));
    }
  });
  assert.deepStrictEqual((await page.evaluate(() => globalThis.caches.keys())).sort(), ['baska-depo', 'pelmira-1.1.6']);

  await app.openApp(page, srv.url);
  const state = await page.evaluate(async () => {
    const reg = await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
    }
    return {
      script: new URL(reg.active.scriptURL).pathname,
      caches: await globalThis.caches.keys(),
      controlled: Boolean(navigator.serviceWorker.controller),
    };
  });
  assert.deepStrictEqual(state, { script: '/sw.js', caches: [], controlled: true });

  // Controlled by it, the page still gets every answer from the server, and nothing is cached.
  const answer = await page.evaluate(async () => (await fetch('__ok_ping')).text());
  assert.strictEqual(answer, h.PROBE);
  assert.deepStrictEqual(await page.evaluate(() => globalThis.caches.keys()), []);
});
