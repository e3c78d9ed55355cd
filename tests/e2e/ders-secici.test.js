'use strict';
/* global window, document, Option -- code run inside the page */
// Subject and course pickers in Chromium: the profile's subject field, long selects turned
// into search lists, keyboard use, favourites across reloads and damaged stored lists.
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const app = require('./lib/app');

async function hazir(page) {
  await page.waitForFunction(() => window.QXEK && window.QXEK.hazir && (!window.RHB11 || window.RHB11.hazir));
}

// A test screen with three selects: a course list (12 options, label "Ders"), a month list
// (12 options, label "Ay") and a long list without a telling label (3,000 options).
function ekranKur() {
  const w = document.getElementById('work');
  w.replaceChildren();
  const h2 = document.createElement('h2');
  h2.textContent = 'Deneme seçim ekranı';
  w.appendChild(h2);
  function liste(etiket, id, adlar) {
    const l = document.createElement('label');
    l.append(etiket);
    const s = document.createElement('select');
    s.id = id;
    s.appendChild(new Option('Seçiniz', ''));
    adlar.forEach((a, i) => s.appendChild(new Option(a, 'v' + i)));
    s.addEventListener('change', () => { window.__degisti = (window.__degisti || 0) + 1; });
    l.appendChild(s);
    w.appendChild(l);
  }
  liste('Ders', 'dersSec', ['Fen Bilimleri', 'Matematik', 'Türkçe', 'Sosyal Bilgiler', 'İngilizce', 'Müzik',
    'Görsel Sanatlar', 'Beden Eğitimi ve Spor', 'Fen Lisesi Fizik', 'Din Kültürü ve Ahlak Bilgisi', 'Bilişim Teknolojileri']);
  liste('Ay', 'aySec', ['Ocak', 'Şubat', 'Mart', 'Nisan', 'Mayıs', 'Haziran', 'Temmuz', 'Ağustos', 'Eylül', 'Ekim', 'Kasım']);
  liste('Kayıt', 'uzunSec', Array.from({ length: 3000 }, (_, i) => 'Kayıt ' + (i + 1)));
}

async function secenekler(page) {
  return page.$$eval('.zy-dp-liste:not([hidden]) [role=option] .zy-dp-ad', (e) => e.map((x) => x.textContent));
}

describe('subject and course pickers', () => {
  let srv;
  let br;
  let page;
  before(async () => {
    srv = await app.startServer();
    br = await app.launchBrowser();
    page = br.page;
    await app.seedStorage(page, srv.url, { qx_profil_v1: JSON.stringify({ ...app.PROFIL, brans: '' }) });
    await app.openApp(page, srv.url, { wait: '#homeCats' });
    await hazir(page);
  });
  after(async () => { await br.close(); await srv.stop(); });

  it('the profile\'s subject field offers the general subjects first and finds a vocational field', async () => {
    await page.click('#bProfil');
    const alan = page.locator('#pform input[name=brans]');
    await page.waitForFunction(() => document.querySelector('#pform input[name=brans]').getAttribute('role') === 'combobox');
    assert.equal(await alan.getAttribute('list'), null, 'the browser\'s own suggestions are replaced');
    await alan.focus();
    assert.equal(await alan.getAttribute('aria-expanded'), 'true');
    const liste = await alan.getAttribute('aria-controls');
    assert.equal(await page.getAttribute('#' + liste, 'role'), 'listbox');
    assert.match(await page.textContent(`#${liste} .zy-dp-grup`), /^Tüm dersler \(\d+\) — yazarak daraltın$/);
    assert.equal((await secenekler(page))[0], 'Sınıf Öğretmenliği — Genel');

    await alan.pressSequentially('adalet');
    // A label equal to the value is not repeated after it.
    assert.deepEqual(await secenekler(page), ['Adalet']);
    assert.equal(await page.textContent(`#${liste} .zy-dp-grup`), '1 sonuç');
    await page.keyboard.press('ArrowDown');
    assert.equal(await alan.getAttribute('aria-activedescendant'), liste + '-0');
    await page.keyboard.press('Enter');
    assert.equal(await alan.inputValue(), 'Adalet');
    assert.equal(await alan.getAttribute('aria-expanded'), 'false');
    await page.click('#kaydet');
    assert.equal(await page.evaluate(() => JSON.parse(localStorage.getItem('qx_profil_v1')).brans), 'Adalet');
  });

  it('a course select gets a search field, a month select and the theme select do not', async () => {
    await page.evaluate(ekranKur);
    await page.waitForSelector('.zy-dp-ara');
    await page.waitForTimeout(200);
    assert.equal(await page.getAttribute('#dersSec', 'data-zyders'), 'select');
    assert.equal(await page.getAttribute('#aySec', 'data-zyders'), null);
    assert.equal(await page.getAttribute('#zyTema', 'data-zyders'), null);
    assert.equal(await page.getAttribute('#uzunSec', 'data-zyders'), 'select', '30 options or more need no telling label');
    const ara = page.locator('label:has(#dersSec) .zy-dp-ara');
    assert.equal(await ara.getAttribute('placeholder'), '🔎 Ders ara (ad, alan, sınıf)…');
    assert.equal(await ara.getAttribute('aria-label'), 'Ders ara');
    assert.equal(await page.getAttribute('label:has(#uzunSec) .zy-dp-ara', 'aria-label'), 'Listede ara');
  });

  it('keyboard: typing narrows, arrows wrap, Enter sets the select and fires change, Escape closes', async () => {
    const ara = page.locator('label:has(#dersSec) .zy-dp-ara');
    await ara.focus();
    await ara.pressSequentially('FEN');
    assert.deepEqual(await secenekler(page), ['Fen Bilimleri', 'Fen Lisesi Fizik']);
    await page.keyboard.press('ArrowUp'); // wraps to the last
    await page.keyboard.press('ArrowDown'); // and round to the first
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    assert.equal(await page.inputValue('#dersSec'), 'v8');
    assert.equal(await ara.inputValue(), '', 'the search field empties after a choice');
    assert.equal(await page.evaluate(() => window.__degisti), 1);

    await ara.pressSequentially('müz');
    await page.keyboard.press('Enter'); // nothing marked, text typed: the first entry
    assert.equal(await page.inputValue('#dersSec'), 'v5');
    await ara.pressSequentially('tür');
    assert.equal(await ara.getAttribute('aria-expanded'), 'true');
    await page.keyboard.press('Escape');
    assert.equal(await ara.getAttribute('aria-expanded'), 'false');
    await page.keyboard.press('ArrowDown'); // opens again
    assert.equal(await ara.getAttribute('aria-expanded'), 'true');
    await page.keyboard.press('Escape');

    // Recent choices lead the empty list.
    await ara.fill('');
    await page.keyboard.press('ArrowDown');
    const gruplar = await page.$$eval('label:has(#dersSec) .zy-dp-grup', (e) => e.map((x) => x.textContent));
    assert.equal(gruplar[0], '🕘 Son seçilenler');
    assert.deepEqual((await secenekler(page)).slice(0, 2), ['Müzik', 'Fen Lisesi Fizik']);
    await page.keyboard.press('Escape');

    // The long list filters 3,000 options.
    const uzun = page.locator('label:has(#uzunSec) .zy-dp-ara');
    await uzun.focus();
    await uzun.pressSequentially('kayıt 29');
    const beklenen = Array.from({ length: 3000 }, (_, i) => String(i + 1)).filter((x) => x.includes('29')).length;
    assert.equal(await page.textContent('label:has(#uzunSec) .zy-dp-grup'), beklenen + ' sonuç');
    assert.equal((await secenekler(page)).length, 80);
    await page.keyboard.press('Escape');
  });

  it('favourites: the star toggles, the list survives a reload, the 31st drops the oldest', async () => {
    const ara = page.locator('label:has(#dersSec) .zy-dp-ara');
    await ara.focus();
    await ara.pressSequentially('matem');
    await page.click('label:has(#dersSec) [role=option] .zy-dp-yildiz');
    assert.equal(await page.getAttribute('label:has(#dersSec) [role=option] .zy-dp-yildiz', 'aria-label'), 'Favoriden çıkar');
    // The star key toggles the marked entry from the keyboard.
    await ara.fill('');
    await ara.pressSequentially('türk');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('*');
    assert.equal(await ara.inputValue(), 'türk', 'the star is not typed');
    assert.deepEqual(await page.evaluate(() => JSON.parse(localStorage.getItem('zy_ders_fav'))), ['Türkçe', 'Matematik']);

    await app.openApp(page, srv.url, { wait: '#homeCats' });
    await hazir(page);
    await page.evaluate(ekranKur);
    await page.waitForSelector('label:has(#dersSec) .zy-dp-ara');
    await page.focus('label:has(#dersSec) .zy-dp-ara');
    assert.equal(await page.textContent('label:has(#dersSec) .zy-dp-grup'), '★ Favoriler');
    assert.deepEqual((await secenekler(page)).slice(0, 2), ['Türkçe', 'Matematik']);

    await page.evaluate(() => localStorage.setItem('zy_ders_fav', JSON.stringify(Array.from({ length: 30 }, (_, i) => 'Eski ' + (i + 1)))));
    await page.fill('label:has(#dersSec) .zy-dp-ara', 'müzik');
    await page.click('label:has(#dersSec) [role=option] .zy-dp-yildiz');
    const fav = await page.evaluate(() => JSON.parse(localStorage.getItem('zy_ders_fav')));
    assert.equal(fav.length, 30);
    assert.equal(fav[0], 'Müzik');
    assert.ok(!fav.includes('Eski 30'), 'the oldest favourite went');
    assert.ok(fav.includes('Eski 29'));
  });

  it('damaged stored lists count as empty and nothing breaks', async () => {
    await page.evaluate(() => { localStorage.setItem('zy_ders_fav', '{bozuk'); localStorage.setItem('zy_ders_son', '{"a":1}'); });
    await page.fill('label:has(#dersSec) .zy-dp-ara', '');
    await page.focus('#aySec');
    await page.focus('label:has(#dersSec) .zy-dp-ara');
    assert.match(await page.textContent('label:has(#dersSec) .zy-dp-grup'), /^Tüm dersler \(11\)/);
    await page.click('label:has(#dersSec) [role=option] .zy-dp-yildiz');
    assert.deepEqual(await page.evaluate(() => JSON.parse(localStorage.getItem('zy_ders_fav'))), ['Fen Bilimleri']);
    assert.deepEqual(br.errors, []);
  });
});
