'use strict';
/* global window, document, getComputedStyle, history, location, ZY, QXEK -- code run inside the page */
// Header chrome in Chromium: back navigation through the browser history, the colour themes
// (reload, "Otomatik", print), the logo and the header order.
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const app = require('./lib/app');

async function hazir(page) {
  await page.waitForFunction(() => window.QXEK && QXEK.hazir && (!window.RHB11 || window.RHB11.hazir));
}

// Opens a side-list template as a teacher would: the category first, then the entry.
async function sablonAc(page, id) {
  const kat = await page.evaluate((x) => window.QX.get(x).kat, id);
  const giris = page.locator(`#cats button[data-id="${id}"]`);
  if (!(await giris.isVisible())) await page.locator(`#cats .cat[data-kat="${kat}"] > button`).click();
  await giris.click();
  await page.waitForFunction((b) => document.querySelector('#work h2') && document.querySelector('#work h2').textContent === b,
    await page.evaluate((x) => window.QX.get(x).baslik, id));
}

function derinlik(page) { return page.evaluate(() => ZY.durum().derinlik); }
async function derinligeKadar(page, d) { await page.waitForFunction((x) => ZY.durum().derinlik === x, d); }

describe('header chrome', () => {
  let srv;
  let br;
  let page;
  before(async () => {
    srv = await app.startServer();
    br = await app.launchBrowser();
    page = br.page;
    await app.seedStorage(page, srv.url, { qx_profil_v1: JSON.stringify(app.PROFIL) });
    await app.openApp(page, srv.url, { wait: '#homeCats' });
    await hazir(page);
  });
  after(async () => { await br.close(); await srv.stop(); });

  it('header order: back button, logo title, profile, account, privacy, theme, search', async () => {
    const sira = await page.evaluate(() => Array.from(document.querySelector('header').children)
      .filter((e) => !e.hidden && getComputedStyle(e).display !== 'none' || e.id === 'zyGeri')
      .map((e) => ({ id: e.id || e.className || e.tagName, x: e.getBoundingClientRect().top * 10000 + e.getBoundingClientRect().left })));
    const ids = sira.map((s) => s.id);
    assert.equal(ids[0], 'zyGeri');
    assert.equal(ids[1], 'H1');
    assert.ok(ids.indexOf('bProfil') < ids.indexOf('bGizlilik'));
    assert.ok(ids.indexOf('bGizlilik') < ids.indexOf('zy-tema noprint'));
    assert.equal(await page.getAttribute('#zyLogo', 'alt'), 'Belgrin');
    assert.equal(await page.evaluate(() => document.querySelector('header h1').firstElementChild.id), 'zyLogo');
    assert.equal(await page.textContent('header h1 small'), 'v1.1.7');
    assert.equal(await page.isVisible('#zyGeri'), false, 'no way back on the first screen');
    assert.equal(await page.getAttribute('#zyTema', 'aria-label'), 'Tema');
    assert.deepEqual(await page.$$eval('#zyTema option', (o) => o.map((x) => [x.value, x.textContent])), [
      ['oto', 'Otomatik'], ['acik', 'Açık'], ['koyu', 'Koyu'], ['yk', 'Yüksek karşıtlık'], ['eokul', 'e-Okul renkleri']]);
  });

  it('two templates, then back twice: the first screen again and the button hidden; forward replays', async () => {
    const ids = await page.evaluate(() => window.QX.T.filter((e) => e.kat === 'Veli' && e.alan).slice(0, 2).map((e) => e.id));
    assert.equal(ids.length, 2);
    await sablonAc(page, ids[0]);
    await derinligeKadar(page, 1);
    const ilkBaslik = await page.textContent('#work h2');
    assert.match(await page.evaluate(() => location.hash), /^#\/[a-z0-9-]+$/);
    await sablonAc(page, ids[1]);
    await derinligeKadar(page, 2);
    assert.equal(await page.isVisible('#zyGeri'), true);

    await page.click('#zyGeri');
    await derinligeKadar(page, 1);
    assert.equal(await page.textContent('#work h2'), ilkBaslik);
    await page.click('#zyGeri');
    await derinligeKadar(page, 0);
    await page.waitForSelector('#homeCats');
    assert.equal(await page.textContent('#work h2'), 'Hoş geldiniz');
    assert.equal(await page.isVisible('#zyGeri'), false);

    await page.goForward();
    await derinligeKadar(page, 1);
    assert.equal(await page.textContent('#work h2'), ilkBaslik);
    await page.goBack();
    await derinligeKadar(page, 0);
    assert.equal(await page.textContent('#work h2'), 'Hoş geldiniz');
  });

  it('a header button and a button inside the work area are replayed in order', async () => {
    await page.click('#bProfil');
    await derinligeKadar(page, 1);
    await page.click('#bGizlilik');
    await derinligeKadar(page, 2);
    await page.goBack();
    await derinligeKadar(page, 1);
    assert.equal(await page.textContent('#work h2'), 'Profilim');
    await page.goBack();
    await derinligeKadar(page, 0);
    assert.equal(await page.textContent('#work h2'), 'Hoş geldiniz');
    // A button inside home ("Profilimi gir") leads to the profile; back returns home.
    await page.click('#work button:has-text("Profilimi gir")');
    await derinligeKadar(page, 1);
    assert.equal(await page.textContent('#work h2'), 'Profilim');
    await page.click('#zyGeri');
    await derinligeKadar(page, 0);
    assert.equal(await page.textContent('#work h2'), 'Hoş geldiniz');
  });

  it('clicks in the preview, on the theme control or without a screen change make no entry', async () => {
    const id = await page.evaluate(() => window.QX.T.find((e) => e.kat === 'Veli' && e.alan).id);
    await sablonAc(page, id);
    await derinligeKadar(page, 1);
    const once = await page.evaluate(() => history.length);
    // A button placed in the preview that would open the profile must not be recorded.
    await page.evaluate(() => {
      const b = document.createElement('button');
      b.id = 'onizlemeDugme';
      b.textContent = 'Önizlemede düğme';
      b.addEventListener('click', () => window.profil());
      document.getElementById('doc').appendChild(b);
    });
    await page.click('#onizlemeDugme');
    await page.waitForTimeout(150);
    assert.equal(await page.textContent('#work h2'), 'Profilim');
    assert.equal(await derinlik(page), 1);
    await page.click('#zyTema');
    await page.keyboard.press('Escape');
    await page.click('#gsBtn').catch(() => {});
    await page.waitForTimeout(150);
    assert.equal(await derinlik(page), 1);
    assert.equal(await page.evaluate(() => history.length), once);
  });

  it('a history entry of another page counts as the first screen', async () => {
    await page.evaluate(() => { window.home(); });
    await page.evaluate(() => { history.pushState({ baska: 'sayfa' }, '', '#yabanci'); history.pushState({ zy: 'x' }, '', '#yabanci2'); });
    await page.goBack();
    await page.waitForTimeout(100);
    assert.equal(await derinlik(page), 0);
    assert.equal(await page.textContent('#work h2'), 'Hoş geldiniz');
    assert.deepEqual(br.errors, []);
  });

  it('themes: dark applies to the page but the preview stays black on white; a reload returns to light', async () => {
    const id = await page.evaluate(() => window.QX.T.find((e) => e.kat === 'Veli' && e.alan).id);
    await sablonAc(page, id);
    await page.selectOption('#zyTema', 'koyu');
    assert.equal(await page.getAttribute('html', 'data-tema'), 'koyu');
    assert.equal(await page.evaluate(() => localStorage.getItem('zy_tema')), 'koyu');
    const renk = await page.evaluate(() => ({
      body: getComputedStyle(document.body).backgroundColor,
      doc: getComputedStyle(document.getElementById('doc')).backgroundColor,
      docYazi: getComputedStyle(document.getElementById('doc')).color,
      form: getComputedStyle(document.getElementById('dform')).backgroundColor,
    }));
    assert.equal(renk.body, 'rgb(17, 20, 24)');
    assert.equal(renk.form, 'rgb(24, 28, 34)');
    assert.equal(renk.doc, 'rgb(255, 255, 255)');
    assert.equal(renk.docYazi, 'rgb(0, 0, 0)');

    // A light surface drawn later keeps dark text.
    await page.evaluate(() => {
      const p = document.createElement('p');
      p.id = 'acikKutu';
      p.style.background = '#fffbe6';
      p.textContent = 'Açık zeminli not';
      document.getElementById('work').appendChild(p);
    });
    await page.waitForFunction(() => document.getElementById('acikKutu').classList.contains('zy-ak'));
    assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('acikKutu')).color), 'rgb(17, 20, 24)');
    assert.equal(await page.evaluate(() => document.querySelector('#doc .zy-ak')), null, 'nothing in the preview is marked');

    // Print: black on white, without the header controls.
    await page.emulateMedia({ media: 'print' });
    const baski = await page.evaluate(() => ({
      body: getComputedStyle(document.body).backgroundColor,
      yazi: getComputedStyle(document.body).color,
      p: getComputedStyle(document.getElementById('acikKutu')).color,
      tema: getComputedStyle(document.querySelector('.zy-tema')).display,
      geri: getComputedStyle(document.getElementById('zyGeri')).display,
      doc: getComputedStyle(document.getElementById('doc')).color,
    }));
    await page.emulateMedia({ media: 'screen' });
    assert.deepEqual(baski, { body: 'rgb(255, 255, 255)', yazi: 'rgb(0, 0, 0)', p: 'rgb(0, 0, 0)', tema: 'none', geri: 'none', doc: 'rgb(0, 0, 0)' });

    await app.openApp(page, srv.url, { wait: '#homeCats' });
    assert.equal(await page.getAttribute('html', 'data-tema'), 'acik');
    assert.equal(await page.inputValue('#zyTema'), 'acik');
    assert.equal(await page.evaluate(() => localStorage.getItem('zy_tema')), 'acik');
  });

  it('"Otomatik" follows the system preference while the page is open', async () => {
    await page.emulateMedia({ colorScheme: 'dark' });
    await page.selectOption('#zyTema', 'oto');
    assert.equal(await page.getAttribute('html', 'data-tema'), 'koyu');
    await page.emulateMedia({ colorScheme: 'light' });
    await page.waitForFunction(() => document.documentElement.getAttribute('data-tema') === 'acik');
    await page.emulateMedia({ colorScheme: 'dark' });
    await page.waitForFunction(() => document.documentElement.getAttribute('data-tema') === 'koyu');
    // A fixed choice ignores the preference.
    await page.selectOption('#zyTema', 'eokul');
    await page.emulateMedia({ colorScheme: 'light' });
    await page.waitForTimeout(50);
    assert.equal(await page.getAttribute('html', 'data-tema'), 'eokul');
  });

  it('keyboard: the theme control and the back button are reachable and show a focus ring in every theme', async () => {
    for (const t of ['acik', 'koyu', 'yk', 'eokul']) {
      await page.selectOption('#zyTema', t);
      // The backup button sits between "Gizlilik" and the theme control.
      await page.focus('#ek20YdAc');
      await page.keyboard.press('Tab');
      const odak = await page.evaluate(() => {
        const el = document.activeElement;
        const s = getComputedStyle(el);
        return { id: el.id, stil: s.outlineStyle, genislik: parseFloat(s.outlineWidth) };
      });
      assert.equal(odak.id, 'zyTema', t);
      assert.equal(odak.stil, 'solid', t);
      assert.ok(odak.genislik >= 3, t);
    }
    await page.selectOption('#zyTema', 'acik');
    assert.deepEqual(br.errors, []);
  });
});
