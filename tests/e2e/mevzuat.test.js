'use strict';
// Regulations reference in the real page: opening it from the list and from the global
// search, searching, the source select, the links, and a downloaded index that is newer,
// carries a script link, or is damaged.
const test = require('node:test');
const assert = require('node:assert/strict');
const app = require('./lib/app');

let srv;
let br;
test.before(async () => {
  srv = await app.startServer();
  br = await app.launchBrowser();
  await app.seedStorage(br.page, srv.url, { qx_profil_v1: JSON.stringify(app.PROFIL) });
  await app.openApp(br.page, srv.url);
});
test.after(async () => {
  if (br) await br.close();
  if (srv) await srv.stop();
});

async function acListeden(page) {
  const entry = page.locator('#cats button[data-id="mevzuat"]');
  if (!(await entry.isVisible())) await page.click('#cats .cat[data-kat="Mevzuat"] > button');
  await entry.click();
  await page.waitForSelector('#mzSay');
}
const kartlar = (page) => page.locator('#mzOut .mzKart h3').allTextContents();

test('open from the list, search, follow the source select', async () => {
  const { page } = br;
  await acListeden(page);
  assert.equal(await page.textContent('#work h2'), 'Mevzuat Hızlı Başvuru');
  assert.match(await page.textContent('#work p.kaynak'), /Dizin sürümü: 2026-10-16$/);
  assert.equal(await page.textContent('#mzSay'), '36 sonuç');
  assert.equal(await page.locator('#work .ek20, #work [data-ozornek]').count(), 0, 'no own-sample box on this screen');

  await page.fill('#mzQ', 'DEVAMSIZLIK veli');
  assert.deepEqual(await kartlar(page), ['Devamsızlık', 'Devamsızlık (ilkokul/ortaokul)']);
  assert.equal(await page.textContent('#mzSay'), '2 sonuç');

  await page.fill('#mzQ', '');
  const secenekler = await page.locator('#mzK option').allTextContents();
  assert.equal(secenekler.length, 16);
  assert.equal(secenekler[0], 'Tüm mevzuat');
  await page.selectOption('#mzK', 'k6698');
  assert.deepEqual(await kartlar(page), ['Açık rıza ve aydınlatma']);
  const a = page.locator('#mzOut a');
  assert.equal(await a.getAttribute('target'), '_blank');
  assert.match(await a.getAttribute('rel'), /noopener/);
  assert.match(await a.getAttribute('rel'), /noreferrer/);
  assert.equal(await a.getAttribute('href'), 'https://www.mevzuat.gov.tr/mevzuat?MevzuatNo=6698&MevzuatTur=1&MevzuatTertip=5');
  assert.equal(await a.textContent(), 'Güncel metin: www.mevzuat.gov.tr');

  // Opening it again starts from scratch.
  await acListeden(page);
  assert.equal(await page.inputValue('#mzK'), '');
  assert.equal(await page.textContent('#mzSay'), '36 sonuç');
});

test('a regulation found in the global search opens the reference on that entry', async () => {
  const { page } = br;
  await app.openApp(page, srv.url);
  await page.fill('#gsQ', 'itiraz');
  const grup = page.locator('.gsGrp', { has: page.locator('h3', { hasText: /^Mevzuat \(/ }) });
  const oge = grup.locator('.gsItem', { hasText: 'Disiplin – onay, itiraz ve tebliğ' });
  assert.match(await oge.locator('.gsSub').textContent(), /Ortaöğretim Kurumları Yönetmeliği/);
  await oge.click();
  await page.waitForSelector('#mzSay');
  assert.equal(await page.inputValue('#mzQ'), 'Disiplin – onay, itiraz ve tebliğ');
  assert.deepEqual(await kartlar(page), ['Disiplin – onay, itiraz ve tebliğ']);
  assert.equal(await page.locator('#cats button.on').getAttribute('data-id'), 'mevzuat');
});

test('a newer downloaded index is used from the next opening; its script link is dropped', async () => {
  const { page } = br;
  const yeni = {
    versiyon: '2027-02-01',
    not: 'Deneme dizini.',
    kaynaklar: { ooy: { ad: 'Ortaöğretim (yeni)', url: 'javascript:alert(document.domain)' } },
    maddeler: [{ k: 'ooy', m: 'Yeni devamsızlık maddesi', o: 'Yeni dizinden gelen deneme özeti.', e: 'devamsızlık' }],
  };
  let istek = 0;
  await page.route('**/data/mevzuat.json', (r) => { istek++; r.fulfill({ status: 200, contentType: 'application/json', body: JSON.stringify(yeni) }); });
  // The test's network namespace has no outside interface, so Chromium reports being offline.
  await page.addInitScript(() => Object.defineProperty(Navigator.prototype, 'onLine', { get: () => true }));
  // A build names its data service; this one names an example the route above answers for.
  await page.addInitScript(() => Object.defineProperty(globalThis, 'SERVIS_AYAR', { value: { XJ_BASE: 'https://hesap.okul.example' }, writable: false }));
  await page.evaluate(() => localStorage.removeItem('mz_data'));
  await app.openApp(page, srv.url);
  await acListeden(page);
  assert.equal(await page.textContent('#mzSay'), '36 sonuç', 'the screen keeps the index it started with');
  await page.waitForFunction(() => localStorage.getItem('mz_data') !== null);
  assert.equal(istek, 1);

  await acListeden(page);
  assert.deepEqual(await kartlar(page), ['Yeni devamsızlık maddesi']);
  assert.match(await page.textContent('#work p.kaynak'), /Dizin sürümü: 2027-02-01$/);
  assert.equal(await page.getAttribute('#mzOut a', 'href'), 'https://www.mevzuat.gov.tr/');
  await page.unroute('**/data/mevzuat.json');
});

test('a damaged or oversized cached index leaves the built-in one in force', async () => {
  const { page } = br;
  await page.route('**/data/mevzuat.json', (r) => r.fulfill({ status: 200, contentType: 'application/json', body: '{"versiyon":"2099-01-01"}' }));
  for (const bozuk of [
    '{"versiyon":"2099-01-01","kaynaklar":{},"maddeler":[]}',
    JSON.stringify({ versiyon: '2099-01-01', kaynaklar: { a: { ad: 'A' } }, maddeler: [{ k: 'a', m: 'x'.repeat(100000), o: 'y' }] }),
    'bozuk{',
  ]) {
    await page.evaluate((v) => localStorage.setItem('mz_data', v), bozuk);
    await acListeden(page);
    assert.equal(await page.textContent('#mzSay'), '36 sonuç');
  }
  assert.equal(await page.evaluate(() => localStorage.getItem('mz_data')), 'bozuk{', 'the answer without members was not stored');
  await page.unroute('**/data/mevzuat.json');
});
