'use strict';
/* global window, document -- code run inside the page */
// People lists from a spreadsheet in Chromium: the bar after a form's list, a LibreOffice
// workbook whose list is on its second sheet, duplicates left unticked, appending as if typed
// (stored and previewed), undo, pasted text, a plain text area, and files that are no list.
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const app = require('./lib/app');

const KURULLAR = path.join(__dirname, '..', 'fixtures', 'liste-al', 'kurullar.xlsx');
const SHOTS = process.env.SHOTS_DIR || null;

async function hazir(page) {
  await page.waitForFunction(() => window.QXEK && window.QXEK.hazir);
}

const LISTE = '#dform [aria-label^="Katılımcılar"]';
const satirlar = (page) => page.$$eval(`${LISTE} .lw li > input`, (l) => l.map((i) => i.value));
const kayitli = (page) => page.evaluate(() => JSON.parse(localStorage.getItem('qx_f_sok') || '{}').katilimcilar || '');
const ozet = (page) => page.textContent('.xaOzet');
// Pasted text is read once typing pauses; waits until the summary shows what was read.
async function yapistir(page, metin, basi) {
  await page.fill('.xaPencere textarea', metin);
  await page.waitForFunction((b) => document.querySelector('.xaOzet').textContent.startsWith(b), basi);
}
const kisiler = (page) => page.$$eval('.xaKisi', (l) => l.map((k) => (k.querySelector('input').checked ? '☑ ' : '☐ ') + k.textContent));

async function pencereAc(page, bar) {
  await page.click(`${bar} .xaEkle`);
  await page.waitForSelector('.xaPencere');
}

describe('list import from spreadsheets', () => {
  let srv, br, page, tmp;

  before(async () => {
    tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'liste-al-'));
    srv = await app.startServer();
    br = await app.launchBrowser();
    page = br.page;
    await app.seedStorage(page, srv.url, {
      qx_profil_v1: JSON.stringify(app.PROFIL),
      qx_f_sok: JSON.stringify({ katilimcilar: 'Ali Kaya\nCan Demir' }),
    });
    await app.openApp(page, srv.url);
    await hazir(page);
  });

  after(async () => {
    if (br) await br.close();
    if (srv) await srv.stop();
    fs.rmSync(tmp, { recursive: true, force: true });
  });

  it('imports a workbook, skipping people already listed, and takes the import back', async () => {
    await page.evaluate(() => window.sel('sok'));
    await page.waitForSelector(`${LISTE} .lw + .xaBar`);
    assert.equal(await page.$$eval(`${LISTE} .xaBar`, (l) => l.length), 1, 'one bar for the list');
    assert.equal(await page.getAttribute(`${LISTE} .xaEkle`, 'title'), 'Excel/CSV/yapıştır ile toplu ekle (yerel)');

    await pencereAc(page, LISTE);
    assert.match(await page.textContent('.xaPencere h3'), /Excel'den ekle — Katılımcılar \(boşsa profildeki zümre üyeleri\)/);
    await page.setInputFiles('.xaPencere input[type=file]', KURULLAR);
    await page.waitForFunction(() => /kişi bulundu/.test(document.querySelector('.xaOzet').textContent));
    assert.equal(await ozet(page), '5 kişi bulundu · sütunlar: adsoyad, gorev, kurul · kurullara göre gruplandı');
    // Board by board; a cell's markup is shown as text, never as markup.
    assert.deepEqual(await kisiler(page), [
      '☑ Ayşe Yıldız', '☑ Mehmet Kaya', '☐ Can Demir  (zaten var, atlanır)', '☑ <b>Elif</b> Şahin', '☑ Zeynep Arslan',
    ]);
    assert.equal(await page.$$eval('.xaPencere b', (l) => l.length), 0);
    if (SHOTS) {
      await page.screenshot({ path: path.join(SHOTS, 'liste-al-1300.png') });
      await page.setViewportSize({ width: 390, height: 800 });
      await page.screenshot({ path: path.join(SHOTS, 'liste-al-390.png') });
      await page.setViewportSize({ width: 1300, height: 880 });
    }

    await page.check('.xaSecenek input');
    assert.equal((await kisiler(page))[0], '☑ Ayşe Yıldız – Başkan');
    await page.uncheck('.xaSecenek input');
    await page.click('.xaKisi:nth-child(2) input');
    await page.click('.xaTamam');
    assert.equal(await page.$('.xaOrtu'), null, 'the dialog closes');
    assert.equal(await page.textContent('#msg'), '3 satır eklendi. Geri almak için "↶ İçe aktarmayı geri al".');
    const beklenen = ['Ali Kaya', 'Can Demir', 'Ayşe Yıldız', '<b>Elif</b> Şahin', 'Zeynep Arslan'];
    assert.deepEqual(await satirlar(page), beklenen);
    assert.equal(await kayitli(page), beklenen.join('\n'), 'stored as if typed');
    assert.match(await page.textContent('#doc'), /Zeynep Arslan/);

    await page.click(`${LISTE} .xaGeri`);
    assert.deepEqual(await satirlar(page), ['Ali Kaya', 'Can Demir']);
    assert.equal(await kayitli(page), 'Ali Kaya\nCan Demir');
    await page.click(`${LISTE} .xaGeri`);
    assert.match(await page.textContent('#msg'), /geri alınacak bir içe aktarma yok/);
    assert.deepEqual(await satirlar(page), ['Ali Kaya', 'Can Demir'], 'a second undo removes nothing');
  });

  it('reads pasted rows; names already in the list stay unticked; the overlay closes the dialog', async () => {
    await pencereAc(page, LISTE);
    await yapistir(page, 'Adı Soyadı\tBranşı\nali kaya\tMatematik\nCan  Demir\tFizik\nAli Kaya\tMatematik\n', '3 kişi');
    assert.equal(await ozet(page), '3 kişi bulundu · sütunlar: adsoyad, brans');
    assert.deepEqual(await kisiler(page), [
      '☐ ali kaya  (zaten var, atlanır)', '☐ Can Demir  (zaten var, atlanır)', '☐ Ali Kaya  (zaten var, atlanır)',
    ]);
    await page.click('.xaTamam');
    assert.match(await ozet(page), /Eklenecek kişi seçilmedi/);
    // A list far longer than any class or board is read up to its first 5,000 rows.
    await page.$eval('.xaPencere textarea', (t, v) => { t.value = v; t.dispatchEvent(new Event('input', { bubbles: true })); },
      Array.from({ length: 6000 }, (_, i) => `Kişi ${i} Soyad`).join('\n'));
    await page.waitForFunction(() => document.querySelector('.xaOzet').textContent.startsWith('5000'));
    assert.equal(await ozet(page), '5000 kişi bulundu (başlık yok: ilk metin sütunu Ad Soyad sayıldı) · yalnız ilk 5000 satır okundu');
    await page.mouse.click(5, 5);
    assert.equal(await page.$('.xaOrtu'), null);
    assert.deepEqual(await satirlar(page), ['Ali Kaya', 'Can Demir']);
  });

  it('says so for files that hold no list and for damaged ones', async () => {
    const dosyalar = {
      'bos.csv': '',
      'bozuk.xlsx': Buffer.concat([Buffer.from('PK\u0003\u0004'), Buffer.alloc(2000, 7)]),
      'sayilar.csv': '12;34\n56;78\n',
      'resim.png': Buffer.from([0x89, 0x50, 0x4e, 0x47]),
    };
    const sonuc = {};
    for (const [ad, icerik] of Object.entries(dosyalar)) {
      fs.writeFileSync(path.join(tmp, ad), icerik);
      await pencereAc(page, LISTE);
      await page.setInputFiles('.xaPencere input[type=file]', path.join(tmp, ad));
      await page.waitForFunction(() => /bulunamadı|Okunamadı/.test(document.querySelector('.xaOzet').textContent));
      sonuc[ad] = await ozet(page);
      assert.equal(await page.$$eval('.xaKisi', (l) => l.length), 0, ad);
      await page.click('.xaPencere .bar .sec');
    }
    const yok = 'Ad Soyad bulunamadı. İlk satırda "Ad Soyad" (veya "Adı" + "Soyadı") başlığı olsun ya da tek sütun isim listesi verin.';
    assert.equal(sonuc['bos.csv'], yok);
    assert.equal(sonuc['sayilar.csv'], yok);
    assert.equal(sonuc['bozuk.xlsx'], 'Okunamadı: dosya bozuk, yarım inmiş ya da bir tablo dosyası değil.');
    assert.equal(sonuc['resim.png'], 'Okunamadı: Excel (.xlsx/.xls/.ods), CSV ya da metin dosyası seçin.');
    assert.deepEqual(await satirlar(page), ['Ali Kaya', 'Can Demir']);
    assert.deepEqual(br.errors, []);
  });

  it('appends to a text area of names below its own text and gives the old text back', async () => {
    await page.evaluate(() => {
      const lab = document.createElement('label');
      lab.append('Toplantıya katılanlar', document.createElement('textarea'));
      lab.id = 'alan';
      document.getElementById('work').appendChild(lab);
      lab.querySelector('textarea').value = 'Ali Kaya  \n\n';
      window.yazildi = 0;
      lab.querySelector('textarea').addEventListener('input', () => { window.yazildi++; });
    });
    await page.waitForSelector('#alan textarea + .xaBar');
    await pencereAc(page, '#alan');
    await yapistir(page, 'Deniz Koç\nEce Tan\nAli Kaya', '3 kişi');
    assert.equal(await ozet(page), '3 kişi bulundu (başlık yok: ilk metin sütunu Ad Soyad sayıldı)');
    await page.click('.xaTamam');
    assert.equal(await page.inputValue('#alan textarea'), 'Ali Kaya\nDeniz Koç\nEce Tan');
    assert.equal(await page.evaluate(() => window.yazildi), 1);
    await page.click('#alan .xaGeri');
    assert.equal(await page.inputValue('#alan textarea'), 'Ali Kaya  \n\n');
  });
});
