'use strict';
/* global window, document, getComputedStyle, MutationObserver, QXEK, location -- code run inside the page */
// Page start through the loader page: the page's files come from the package and its body
// parts when they are in step with the page, an installed newer copy always runs its own
// files, and home is drawn once.
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const app = require('./lib/app');

// Counts every insertion of the home screen's section buttons, from the first script on.
function homeSayaci() {
  window.__homeCizim = 0;
  new MutationObserver((kayitlar) => {
    for (const k of kayitlar) {
      for (const n of k.addedNodes) if (n.id === 'homeCats') window.__homeCizim++;
    }
  }).observe(document, { childList: true, subtree: true });
}

async function ac(page, url) {
  await app.openApp(page, url, { wait: '#homeCats' });
  await page.waitForFunction(() => globalThis.QXEK && QXEK.hazir && document.getElementById('evKart'));
  return page.evaluate(() => ({
    istenen: performance.getEntriesByType('resource').map((e) => new URL(e.name).pathname.slice(1)),
    betikler: Array.from(document.scripts, (s) => (s.src.startsWith('blob:') ? 'blob' : s.getAttribute('src'))).filter(Boolean),
    homeCizim: window.__homeCizim,
    kopya: window.__kopya || null,
    ek: window.__ek || null,
  }));
}

describe('page start', () => {
  let srv;
  let br;
  let kutu;
  let kopya;
  before(async () => {
    kutu = fs.mkdtempSync(path.join(os.tmpdir(), 'pelmira-acilis-'));
    srv = await app.startServer({ env: { LOCALAPPDATA: path.join(kutu, 'veri') } });
    br = await app.launchBrowser();
    await br.page.addInitScript(homeSayaci);
    await app.seedStorage(br.page, srv.url, { qx_profil_v1: JSON.stringify(app.PROFIL) });
  });
  after(async () => {
    await br.close();
    await srv.stop();
    fs.rmSync(kutu, { recursive: true, force: true });
  });

  it('runs the built-in page from the package and its parts and draws home once', async () => {
    const r = await ac(br.page, srv.url);
    const parcalar = fs.readdirSync(app.WWW).filter((ad) => /^sayfa-\d+\.js$/.test(ad)).sort();
    assert.ok(parcalar.length > 1);
    assert.deepEqual(r.betikler, parcalar);
    assert.equal(await br.page.evaluate(() => typeof window.ZY_PDF), 'function', 'the head scripts ran');
    assert.ok(r.istenen.includes('sayfa.paket') && r.istenen.includes(''), 'the package and the page itself');
    assert.ok(!r.istenen.includes('index.html'), 'asked for by its folder address, not moved there');
    for (const ad of ['core/yerel.js', 'core/metin.js', 'core/kabuk.js', 'ekler.js', 'sidebar-app.js', 'sidebar.css']) {
      assert.ok(!r.istenen.includes(ad), `${ad} not asked for`);
    }
    // The style sheets from the package apply.
    assert.equal(await br.page.evaluate(() => document.documentElement.classList.contains('cam-uyg')), true);
    assert.equal(await br.page.evaluate(() => getComputedStyle(document.querySelector('.cam-menu')).position), 'fixed');
    assert.equal(r.homeCizim, 1);
    assert.equal(await br.page.locator('#evKart').count(), 1);
    assert.deepEqual(br.errors.map(String), []);
  });

  it('runs the files of an installed newer copy, one by one unless its own package matches', async () => {
    const veri = path.join(kutu, 'veri', 'Belgrin', 'Pelmira');
    kopya = path.join(veri, 'www');
    fs.cpSync(app.WWW, kopya, { recursive: true, filter: (f) => !f.startsWith(path.join(app.WWW, 'lib')) });
    fs.appendFileSync(path.join(kopya, 'core', 'adres-uyari.js'), "\nwindow.__kopya = 'adres-uyari';\n");
    fs.writeFileSync(path.join(veri, 'surum.txt'), '9.9.9\n');

    // The built-in package copied along names the same files: the copy's package is rebuilt
    // from its own files by the build, as here.
    execFileSync(process.execPath, [path.join(app.ROOT, 'tools', 'sayfa-paketi.js'), kopya]);
    let r = await ac(br.page, srv.url);
    assert.equal(r.kopya, 'adres-uyari');
    assert.ok(r.betikler.includes('sayfa-1.js') && !r.istenen.includes('core/adres-uyari.js'));

    // No package in the copy: every file of the copy by itself.
    fs.rmSync(path.join(kopya, 'sayfa.paket'));
    r = await ac(br.page, srv.url);
    assert.equal(r.kopya, 'adres-uyari');
    assert.ok(!r.betikler.includes('sayfa-1.js'));
    assert.ok(r.istenen.includes('core/adres-uyari.js') && r.istenen.includes('core/kabuk.js'));
    assert.equal(r.homeCizim, 1);

    // A package that names other files than the copy's page (one script more): not used.
    fs.copyFileSync(path.join(app.WWW, 'sayfa.paket'), path.join(kopya, 'sayfa.paket'));
    fs.writeFileSync(path.join(kopya, 'ek.js'), 'window.__ek = 1;\n');
    const sayfa = path.join(kopya, 'index.html');
    fs.writeFileSync(sayfa, fs.readFileSync(sayfa, 'utf8').replace('</body>', '<script src="ek.js"></script>\n</body>'));
    r = await ac(br.page, srv.url);
    assert.equal(r.ek, 1);
    assert.equal(r.kopya, 'adres-uyari');
    assert.ok(!r.betikler.includes('sayfa-1.js'));

    // The package matches but a part is missing (a copy changed by hand): the page opens with
    // its own files.
    fs.rmSync(path.join(kopya, 'ek.js'));
    fs.writeFileSync(sayfa, fs.readFileSync(sayfa, 'utf8').replace('<script src="ek.js"></script>\n', ''));
    execFileSync(process.execPath, [path.join(app.ROOT, 'tools', 'sayfa-paketi.js'), kopya]);
    fs.rmSync(path.join(kopya, 'sayfa-2.js'));
    r = await ac(br.page, srv.url);
    assert.equal(r.kopya, 'adres-uyari');
    assert.ok(r.istenen.includes('core/kabuk.js') && !r.betikler.includes('sayfa-1.js'));
    assert.equal(await br.page.evaluate(() => location.pathname), '/');
    assert.equal(r.homeCizim, 1);
    assert.deepEqual(br.errors.map(String), []);
  });
});
