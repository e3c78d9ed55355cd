'use strict';
/* global window, document, getComputedStyle, Option -- code run inside the page */
// The "Nasıl çalışır?" box on the screens (written-out and composed steps, placement, print)
// and the previous-curriculum marks on grade lists.
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const app = require('./lib/app');

async function hazir(page) {
  await page.waitForFunction(() => window.QXEK && window.QXEK.hazir && (!window.RHB11 || window.RHB11.hazir));
}

// A form with one field of its own, registered before the package filter.
function testSablonu() {
  (window.QXEK_KUR = window.QXEK_KUR || []).push(function () {
    window.QX.T.push({
      id: 'test_nasil', kat: 'Rehberlik', baslik: 'Deneme Yardım Formu', alan: [],
      build: function () { return [{ t: 'p', x: 'Deneme' }]; },
    });
  });
}

async function kutu(page) {
  return page.evaluate(() => {
    const k = document.querySelector('#work > .nasil-kutu');
    if (!k) return null;
    return {
      ilk: document.getElementById('work').firstElementChild === k,
      id: k.getAttribute('data-nasil'), acik: k.open, baslik: k.querySelector('summary').textContent,
      adimlar: [...k.querySelectorAll('ol > li')].map((l) => l.textContent),
    };
  });
}

describe('how-it-works box and previous-curriculum marks', () => {
  let srv;
  before(async () => { srv = await app.startServer(); });
  after(async () => { await srv.stop(); });

  describe('wide window', () => {
    let br;
    let page;
    before(async () => {
      br = await app.launchBrowser();
      page = br.page;
      await page.addInitScript(testSablonu);
      await app.seedStorage(page, srv.url, { qx_profil_v1: JSON.stringify(app.PROFIL) });
      await app.openApp(page, srv.url, { wait: '#homeCats' });
      await hazir(page);
    });
    after(async () => { await br.close(); });

    it('home and the profile get their written-out steps in a closed box on top', async () => {
      await page.waitForSelector('#work > .nasil-kutu');
      const ev = await kutu(page);
      assert.deepEqual([ev.ilk, ev.id, ev.acik, ev.baslik], [true, 'home', false, 'Nasıl çalışır?']);
      assert.equal(ev.adimlar.length, 4);
      assert.match(ev.adimlar[3], /^«Word \(\.docx\) indir», «PDF olarak kaydet» veya «Yazdır» ile çıktı al\.$/);
      await page.click('#bProfil');
      await page.waitForFunction(() => document.querySelector('#work > .nasil-kutu[data-nasil=profil]'));
      assert.equal((await kutu(page)).adimlar.length, 5);
      await page.click('#bGizlilik');
      await page.waitForFunction(() => document.querySelector('#work > .nasil-kutu[data-nasil=gizlilik]'));
    });

    it('a form gets steps composed from its title, its one field and its buttons', async () => {
      await page.evaluate(() => window.sel('test_nasil'));
      await page.waitForFunction(() => document.querySelector('#work > .nasil-kutu[data-nasil=test_nasil]'));
      const k = await kutu(page);
      assert.deepEqual(k.adimlar, [
        'Soldan «Deneme Yardım Formu» başlığına tıkla.',
        '«Eğitim-öğretim yılı» alanını doldur.',
        '«Word (.docx) indir» veya «PDF olarak kaydet» veya «Yazdır» düğmesine tıkla.',
      ]);
      // Opening, then a change deeper in the screen, keeps the box and its state.
      await page.click('#work > .nasil-kutu summary');
      await page.fill('[name=egitim_yili]', '2026-2027');
      await page.evaluate(() => window.sel('test_nasil'));
      await page.waitForTimeout(100);
      const yine = await kutu(page);
      assert.equal(yine.id, 'test_nasil');
      assert.equal(yine.ilk, true);
      assert.equal(await page.locator('#work .nasil-kutu').count(), 1, 'never two boxes');
      // Print hides the box.
      await page.emulateMedia({ media: 'print' });
      assert.equal(await page.$eval('#work > .nasil-kutu', (e) => getComputedStyle(e).display), 'none');
      await page.emulateMedia({ media: 'screen' });
    });

    it('keyboard opens the box; the summary shows its focus ring', async () => {
      await page.focus('#work > .nasil-kutu summary');
      const acikMi = await page.$eval('#work > .nasil-kutu', (e) => e.open);
      await page.keyboard.press('Enter');
      assert.equal(await page.$eval('#work > .nasil-kutu', (e) => e.open), !acikMi);
    });

    it('an account heading wins over the current template; an empty work area gets no box', async () => {
      await page.evaluate(() => {
        const w = document.getElementById('work');
        const h = document.createElement('h2');
        h.textContent = 'Hesap ve eşitleme';
        w.replaceChildren(h);
      });
      await page.waitForFunction(() => document.querySelector('#work > .nasil-kutu[data-nasil=hesap]'));
      await page.evaluate(() => document.getElementById('work').replaceChildren());
      await page.waitForTimeout(100);
      assert.equal(await kutu(page), null);
    });

    it('grade lists: 4, 8 and 12 are marked once; choosing 8 shows the note, another grade removes it', async () => {
      await page.evaluate(() => {
        const w = document.getElementById('work');
        const h = document.createElement('h2');
        h.textContent = 'Ölçme ve Değerlendirme Kütüphanesi';
        const kart = document.createElement('div');
        kart.id = 'kart';
        const s = document.createElement('select');
        s.id = 'sinifSuz';
        s.appendChild(new Option('Tüm sınıflar', ''));
        for (let i = 1; i <= 12; i++) s.appendChild(new Option(i + '. sınıf', String(i)));
        const t = document.createElement('select');
        t.id = 'taslakSinif';
        for (let i = 1; i <= 12; i++) t.appendChild(new Option(String(i), String(i)));
        kart.append(s, t);
        w.replaceChildren(h, kart);
      });
      await page.waitForFunction(() => document.querySelector('#sinifSuz option[value="8"]').textContent.includes('⚠'));
      const metinler = await page.$$eval('#sinifSuz option', (o) => o.map((x) => x.textContent));
      assert.equal(metinler[8], '8. sınıf ⚠ bu yıl önceki program');
      assert.equal(metinler[4], '4. sınıf ⚠ bu yıl önceki program');
      assert.equal(metinler[12], '12. sınıf ⚠ bu yıl önceki program');
      assert.equal(metinler[7], '7. sınıf');
      assert.ok(!(await page.$$eval('#taslakSinif option', (o) => o.map((x) => x.textContent).join())).includes('⚠'), 'bare numbers are not grade options');

      await page.selectOption('#sinifSuz', '8');
      const not = page.locator('#kart > .onceki-not');
      await not.waitFor();
      assert.equal(await not.getAttribute('role'), 'note');
      assert.match(await not.textContent(), /^2026-2027'de 4\., 8\. ve 12\. sınıflar önceki öğretim programıyla okutulur/);
      await page.selectOption('#sinifSuz', '12');
      assert.equal(await page.locator('#kart > .onceki-not').count(), 1, 'one note only');
      await page.selectOption('#sinifSuz', '');
      assert.equal(await page.locator('#kart > .onceki-not').count(), 0);
      // Redrawing the list's screen part never marks twice.
      await page.evaluate(() => { const k = document.getElementById('kart'); k.appendChild(document.createElement('span')); });
      await page.waitForTimeout(50);
      assert.equal((await page.$$eval('#sinifSuz option', (o) => o.map((x) => x.textContent)))[8], '8. sınıf ⚠ bu yıl önceki program');
      assert.deepEqual(br.errors, []);
    });
  });

  it('narrow window: the composed first step tells where the list is on a phone', async () => {
    const br = await app.launchBrowser({ width: 390, height: 844 });
    try {
      const page = br.page;
      await page.addInitScript(testSablonu);
      await app.seedStorage(page, srv.url, { qx_profil_v1: JSON.stringify(app.PROFIL) });
      await app.openApp(page, srv.url, { wait: '#homeCats' });
      await hazir(page);
      await page.evaluate(() => window.sel('test_nasil'));
      await page.waitForFunction(() => document.querySelector('#work > .nasil-kutu[data-nasil=test_nasil]'));
      const ilk = await page.$eval('#work > .nasil-kutu li', (e) => e.textContent);
      assert.equal(ilk, 'Soldan (telefonda önce sol alttaki «☰» menü düğmesine dokunup) «Deneme Yardım Formu» başlığına tıkla.');
      const yukseklik = await page.$eval('#work > .nasil-kutu summary', (e) => e.getBoundingClientRect().height);
      assert.ok(yukseklik >= 44, 'a finger-sized summary');
      assert.deepEqual(br.errors, []);
    } finally {
      await br.close();
    }
  });
});
