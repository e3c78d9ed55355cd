'use strict';
/* global window, document, QX, MEB, getComputedStyle -- code run inside the page */
// The document engine inside the real page: the yearly record chosen at load, the preview
// style sheet on screen and in print, the landscape page rule, and escaping in the DOM.
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const app = require('./lib/app');

describe('document engine in the page', () => {
  let srv;
  let br;
  before(async () => {
    srv = await app.startServer();
    br = await app.launchBrowser();
    await app.openApp(br.page, srv.url);
  });
  after(async () => {
    if (br) await br.close();
    if (srv) await srv.stop();
  });

  it('chooses the yearly record once per load, newer stored download first', async () => {
    const { page } = br;
    const kaynak = () => page.evaluate(() => [MEB.__kaynak, MEB.versiyon, QX.BELIRLI.length]);
    assert.deepEqual(await kaynak(), ['uygulamaya gömülü', 4, 20]);
    const cases = [
      [JSON.stringify({ yil: '2026-2027', versiyon: 5, belirli_aylik: [['Eylül', 'x']] }), ['sunucudan güncellendi', 5, 1]],
      [JSON.stringify({ yil: '2025-2026', versiyon: 9 }), ['uygulamaya gömülü', 4, 20]],
      ['{bozuk', ['uygulamaya gömülü', 4, 20]],
    ];
    for (const [stored, want] of cases) {
      await app.seedStorage(page, srv.url, { meb_data: stored });
      await app.openApp(page, srv.url);
      assert.deepEqual(await kaynak(), want, stored);
    }
    await app.clearStorage(page, srv.url);
    assert.deepEqual(br.errors, []);
  });

  it('styles the preview on screen and in print, and escapes every text', async () => {
    const { page } = br;
    await page.evaluate(() => {
      const d = document.createElement('div');
      d.id = 'doc';
      d.innerHTML = QX.toHtml([
        { t: 'h1', x: '<img src=x onerror="window.__xss=1">' },
        { t: 'ol', items: ['a', 'b'], tags: ['', 'doğrulanmadı'] },
        { t: 'table', head: ['A'], rows: [['1']] },
        { t: 'sign', names: ['A', 'B', 'C', 'D'] },
      ]);
      document.getElementById('work').replaceChildren(d);
    });
    const look = () => page.evaluate(() => {
      const q = (s) => getComputedStyle(document.querySelector(s));
      return {
        xss: window.__xss || 0, h1: document.querySelector('#doc h1').textContent,
        border: q('#doc').borderTopWidth, tag: q('#doc .tag').display, header: q('header').display,
        cols: q('#doc .sign').gridTemplateColumns.split(' ').length, th: q('#doc .grid th').backgroundColor,
      };
    });
    const screen = await look();
    assert.deepEqual(screen, {
      xss: 0, h1: '<img src=x onerror="window.__xss=1">', border: '2px', tag: 'inline', header: 'flex',
      cols: 3, th: 'rgb(221, 221, 221)',
    });
    await page.emulateMedia({ media: 'print' });
    const print = await look();
    await page.emulateMedia({ media: 'screen' });
    assert.equal(print.border, '0px');
    assert.equal(print.tag, 'none');
    assert.equal(print.header, 'none');
  });

  it('adds the landscape page rule once and removes it', async () => {
    const rules = await br.page.evaluate(() => {
      window.land(true);
      window.land(true);
      const on = [...document.querySelectorAll('#pland')].map((e) => e.textContent);
      window.land(false);
      return [on, document.querySelectorAll('#pland').length];
    });
    assert.deepEqual(rules, [['@page{size:A4 landscape;margin:8mm}'], 0]);
    assert.deepEqual(br.errors, []);
  });
});
