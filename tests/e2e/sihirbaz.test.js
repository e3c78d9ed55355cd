'use strict';
/* global window, document */
// Step wizard framework in the page: saved values over defaults, teacher prefill, damaged
// records, the preview error text and one values record shared by all steps.
const test = require('node:test');
const assert = require('node:assert/strict');
const app = require('./lib/app');

let srv, br, page;
test.before(async () => {
  srv = await app.startServer();
  br = await app.launchBrowser();
  page = br.page;
  await app.seedStorage(page, srv.url, {
    qx_profil_v1: JSON.stringify(app.PROFIL),
    // saved before `yeni` existed, with its own teacher
    qx_f_deneme_sihirbaz: JSON.stringify({ ad: 'kayıtlı', ogretmen: 'Kayıtlı Öğretmen' }),
    qx_f_bozuk_sihirbaz: '{bozuk',
  });
  await app.openApp(page, srv.url);
  // the class-list hook registers the tools a turn after load
  await page.waitForFunction(() => window.QXEK && window.QXEK.hazir);
  // A small wizard written here: two steps editing the same record, a builder that fails on demand.
  await page.evaluate(() => {
    window.testWizard = (id, extra) => window.QXX.ui.wizard(Object.assign({
      id, baslik: 'Deneme Sihirbazı', kaynak: 'deneme',
      defaults: () => ({ ad: 'varsayılan', yeni: 'yeni alan', ogretmen: '' }),
      build: (p, v) => {
        if (v.ad === 'hata') throw new Error('kurulamadı <b>');
        return [{ t: 'h1', x: v.ad }, { t: 'p', x: v.ogretmen + ' / ' + v.yeni + ' / ' + p.ad }];
      },
      steps: [
        { ad: 'Bir', render: (f, v, upd) => {
          const i = document.createElement('input');
          i.id = 'adIn'; i.value = v.ad;
          i.oninput = () => { v.ad = i.value; upd(); };
          f.append(i);
        } },
        { ad: 'İki', render: (f, v) => {
          const s = document.createElement('span');
          s.id = 'adOut'; s.textContent = v.ad;
          f.append(s);
        } },
      ],
    }, extra || {}));
  });
});
test.after(async () => { await br?.close(); await srv?.stop(); });

const kayit = (id) => page.evaluate((k) => JSON.parse(localStorage.getItem(k)), 'qx_f_' + id);

test('saved values win over defaults, missing fields get theirs, teacher kept or filled', async () => {
  await page.evaluate(() => window.testWizard('deneme_sihirbaz'));
  assert.equal(await page.textContent('#doc h1'), 'kayıtlı');
  assert.equal(await page.textContent('#doc p'), 'Kayıtlı Öğretmen / yeni alan / ' + app.PROFIL.ad);
  assert.deepEqual(await page.locator('.qxx-adim button').allTextContents(), ['1. Bir', '2. İki']);
  assert.equal(await page.getAttribute('.qxx-adim button.on', 'class'), 'on');
  assert.equal(await page.textContent('#work p.kaynak'), 'Dayanak / durum: deneme');
  for (const sel of ['#msg', '#dform', '#qxxUyari', '#bDocx', '#bPdf', '#bPrint', '#doc']) {
    assert.equal(await page.locator(sel).count(), 1, sel);
  }
  // published for the shell's exports: current screen and the values record itself
  assert.deepEqual(await page.evaluate(() => [window.cur.id, window.cur.baslik, window.F.ad, window.cur.build()[0].x]),
    ['deneme_sihirbaz', 'Deneme Sihirbazı', 'kayıtlı', 'kayıtlı']);

  // an empty saved teacher is filled from the profile, unless the wizard says not to
  await page.evaluate(() => localStorage.setItem('qx_f_deneme_sihirbaz', JSON.stringify({ ad: 'x', ogretmen: '' })));
  await page.evaluate(() => window.testWizard('deneme_sihirbaz'));
  assert.equal((await kayit('deneme_sihirbaz')).ogretmen, app.PROFIL.ad);
  await page.evaluate(() => localStorage.setItem('qx_f_deneme_sihirbaz', JSON.stringify({ ad: 'x', ogretmen: '' })));
  await page.evaluate(() => window.testWizard('deneme_sihirbaz', { prefill: false }));
  assert.equal((await kayit('deneme_sihirbaz')).ogretmen, '');
});

test('a damaged record opens with the defaults and is replaced on the first save', async () => {
  await page.evaluate(() => window.testWizard('bozuk_sihirbaz'));
  assert.equal(await page.textContent('#doc h1'), 'varsayılan');
  assert.equal((await kayit('bozuk_sihirbaz')).yeni, 'yeni alan');
});

test('steps share one record; a failing builder shows the error as text and values are still saved', async () => {
  await page.evaluate(() => window.testWizard('deneme_sihirbaz'));
  await page.fill('#adIn', 'değişti');
  await page.click('.qxx-adim button:nth-child(2)');
  assert.equal(await page.textContent('#adOut'), 'değişti');
  await page.click('.qxx-adim button:nth-child(1)');
  assert.equal(await page.inputValue('#adIn'), 'değişti');

  await page.fill('#adIn', 'hata');
  assert.equal(await page.textContent('#doc'), 'Önizleme hatası: kurulamadı <b>');
  assert.equal(await page.locator('#doc b').count(), 0);
  assert.equal((await kayit('deneme_sihirbaz')).ad, 'hata');
  await page.fill('#adIn', 'düzeldi');
  assert.equal(await page.textContent('#doc h1'), 'düzeldi');

  // leaving and reopening: last values, first step
  await page.evaluate(() => window.sel('qx_kayitlar'));
  await page.evaluate(() => window.testWizard('deneme_sihirbaz'));
  assert.equal(await page.textContent('.qxx-adim button.on'), '1. Bir');
  assert.equal(await page.inputValue('#adIn'), 'düzeldi');
  // print rules are added once
  assert.equal(await page.locator('style#qxx-stil').count(), 1);
  assert.deepEqual(br.errors, []);
});

test('a refused save is reported; the preview still follows and the stored record stays', async () => {
  await page.evaluate(() => window.testWizard('deneme_sihirbaz'));
  await page.evaluate(() => {
    window.__setItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function (k, val) {
      if (k === 'qx_f_deneme_sihirbaz') throw new DOMException('dolu', 'QuotaExceededError');
      return window.__setItem.call(this, k, val);
    };
  });
  try {
    await page.fill('#adIn', 'kaydedilemeyen');
    assert.equal(await page.textContent('#doc h1'), 'kaydedilemeyen');
    assert.match(await page.textContent('#msg'), /kaydedilemedi/);
    assert.equal(await page.getAttribute('#msg', 'class'), 'msg err');
    assert.equal((await kayit('deneme_sihirbaz')).ad, 'düzeldi');
  } finally {
    await page.evaluate(() => { Storage.prototype.setItem = window.__setItem; });
  }
});
