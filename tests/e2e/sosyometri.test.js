'use strict';
/* global window, document */
// Sociometry, "Kimdir Bu?" and the risk map entered through their wizards, in real Chromium:
// preview, sociogram, PNG and Word exports read back by independent readers.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const app = require('./lib/app');

const SHOTS = process.env.PELMIRA_SHOTS || '';

// Invented names: first names and surnames combined.
const ADLAR = ['Ada', 'Berk', 'Cansu', 'Doruk', 'Ece', 'Fırat', 'Gizem', 'Hakan', 'Irmak', 'İlker', 'Jale', 'Kerem',
  'Lale', 'Mert', 'Nazlı', 'Oğuz', 'Öykü', 'Pelin', 'Rüzgar', 'Selin', 'Şahin', 'Tuna', 'Umut', 'Üzeyir', 'Volkan',
  'Yağmur', 'Zerrin', 'Aras', 'Bora', 'Ceren', 'Deniz', 'Eren', 'Feyza', 'Gökay', 'Hande', 'Ilgın', 'Kaan', 'Melis',
  'Nehir', 'Okan'];
const SOYADLAR = ['Aydın', 'Bulut', 'Çelik', 'Doğan', 'Erdem', 'Güneş', 'Işıklı', 'Kaplan', 'Özgür', 'Şimşek'];
const sinif = (n, ilk = 501) => ADLAR.slice(0, n).map((a, i) => ({ no: String(ilk + i), ad: a + ' ' + SOYADLAR[i % 10] }));

function docxText(file) {
  const py = 'import sys, docx\nd = docx.Document(sys.argv[1])\n' +
    'print("\\n".join(p.text for p in d.paragraphs))\n' +
    'for t in d.tables:\n  print("#TABLE", len(t.rows))\n  for r in t.rows: print(" | ".join(c.text for c in r.cells))';
  return execFileSync('/usr/bin/python3', ['-c', py, file]).toString();
}

function pngSize(file) {
  const b = fs.readFileSync(file);
  assert.equal(b.subarray(1, 4).toString(), 'PNG');
  return [b.readUInt32BE(16), b.readUInt32BE(20)];
}

let srv, br, page;
test.before(async () => {
  srv = await app.startServer();
  br = await app.launchBrowser({ width: 1400, height: 1000 });
  page = br.page;
  await app.seedStorage(page, srv.url, {
    qx_profil_v1: JSON.stringify(app.PROFIL),
    qx_siniflar: JSON.stringify({
      '9-A': { zaman: Date.now(), ogrenciler: sinif(25) },
      '10-B': { zaman: Date.now(), ogrenciler: sinif(40, 601) },
    }),
  });
  await app.openApp(page, srv.url);
  // the class-list hook registers the tools a turn after load
  await page.waitForFunction(() => window.QXEK && window.QXEK.hazir);
});
test.after(async () => { await br?.close(); await srv?.stop(); });

const step = (n) => page.click(`.qxx-adim button:nth-child(${n})`);
const label = (text) => page.locator('#dform label', { hasText: text });

// Choices of a class of 25: everybody names the next two and student 0; 3 and 4 choose each other.
function secimler(n) {
  return Array.from({ length: n }, (_, i) => {
    if (i === 0) return [1, 2];
    if (i === 3) return [4, 0];
    if (i === 4) return [3, 0];
    return [(i + 1) % n, (i + 2) % n, 0];
  });
}

test('sociometry wizard: class list, answers, preview, sociogram, PNG, Word and record', async () => {
  await page.evaluate(() => window.sel('rhb_sosyometri'));
  await page.waitForSelector('.qxx-adim button.on');
  assert.equal(await page.textContent('.qxx-adim button.on'), '1. Sınıf ve uygulama');
  assert.equal(await label('Sınıf rehber').count(), 0);

  // step 1: class from the class lists fills class and students
  const opts = await label('Sınıf listesi').locator('option').allTextContents();
  assert.deepEqual(opts, ['— Sınıf listelerimden seç —', '9-A (25)', '10-B (40)']);
  await label('Sınıf listesi').locator('select').selectOption('9-A');
  assert.equal(await page.inputValue('#dform input[name=sinif]'), '9-A');
  const liste = await label('Öğrenciler').locator('textarea').inputValue();
  assert.equal(liste.split('\n').length, 25);
  assert.equal(liste.split('\n')[0], '501 Ada Aydın');
  await label('Olumsuz soru').locator('input').fill('Birlikte çalışmakta zorlanacağın arkadaşın kimdir?');

  // step 2: the answer grid
  await step(2);
  const rows = page.locator('.qxx-tablo tbody tr');
  assert.equal(await rows.count(), 25);
  assert.deepEqual(await page.locator('.qxx-tablo thead th').allTextContents(),
    ['Seçen öğrenci', '1. seçim', '2. seçim', '3. seçim', 'Olumsuz']);
  // a row never offers its own student
  assert.equal(await rows.nth(0).locator('select').first().locator('option', { hasText: 'Ada Aydın' }).count(), 0);
  const sec = secimler(25);
  for (let i = 0; i < 25; i++) {
    const sels = rows.nth(i).locator('select');
    for (let r = 0; r < sec[i].length; r++) await sels.nth(r).selectOption(String(sec[i][r]));
  }
  for (const i of [1, 2, 5]) await rows.nth(i).locator('select').nth(3).selectOption('24');

  // preview: student 0 is named 26 times (twice by 23 and 24); 3 and 4 are a mutual pair
  const doc = page.locator('#doc');
  await assert.doesNotReject(doc.locator('h1', { hasText: 'SOSYOMETRİ UYGULAMASI SONUÇ RAPORU' }).waitFor());
  const first = await doc.locator('table.grid tbody tr, table.grid tr:has(td)').first().locator('td').allTextContents();
  assert.deepEqual(first.slice(0, 5), ['1', 'A.A. (501)', '26', '1', '31']);
  assert.match(await doc.textContent(), /D\.D\. \(504\) ↔ E\.E\. \(505\)/);
  assert.match(await doc.textContent(), /V\.E\. \(525\)[^]*Olumsuz tercihte öne çıkan/);

  // sociogram in the side box, not printed
  const svg = page.locator('#qxxUyari svg');
  assert.equal(await svg.locator('circle[r="22"]').count(), 25);
  assert.equal(await svg.locator('line[stroke="#1565c0"]').count(), 4); // 0-1, 0-2, 3-4 and the legend
  assert.equal(await page.locator('#qxxUyari.noprint').count(), 1);
  if (SHOTS) {
    await page.locator('#qxxUyari').scrollIntoViewIfNeeded();
    await page.screenshot({ path: path.join(SHOTS, 'ekran-25.png') });
  }

  // later choices drawn on request, at once
  const greyBefore = await svg.locator('line[stroke-dasharray="5 4"]').count();
  await page.locator('#qxxUyari input[type=checkbox]').check();
  assert.equal(greyBefore, 0);
  assert.ok(await page.locator('#qxxUyari svg line[stroke-dasharray="5 4"]').count() > 10);
  await page.locator('#qxxUyari input[type=checkbox]').uncheck();

  const png = await app.catchDownload(page, () => page.click('#qxxUyari button'));
  assert.equal(png.name, 'sosyogram-9-A.png');
  assert.deepEqual(pngSize(png.file), [1800, 2020]);
  if (SHOTS) fs.copyFileSync(png.file, path.join(SHOTS, 'sosyogram-9-A.png'));

  // step 3 prefilled with the profile's name; Word export read by python-docx
  await step(3);
  assert.equal(await label('Sınıf rehber').locator('input').inputValue(), app.PROFIL.ad);
  const word = await app.catchDownload(page, '#bDocx');
  assert.match(word.name, /^Sosyometri_ve_Kimdir_Bu_Uygulaması_9-A_\d\d\.\d\d\.\d{4}\.docx$/);
  const txt = docxText(word.file);
  assert.match(txt, /SOSYOMETRİ UYGULAMASI SONUÇ RAPORU/);
  assert.match(txt, /#TABLE 26\n/); // head and 25 students
  assert.match(txt, /GİZLİDİR\./);
  assert.match(txt, /Ayşe Nur Yılmaz/);
  assert.doesNotMatch(txt, /Ada Aydın/); // initials only by default

  const kayit = await page.evaluate(() => JSON.parse(localStorage.getItem('qx_rehber_kayit') || '[]'));
  assert.equal(kayit.filter((k) => k.id === 'rhb_sosyometri' && k.m === 'sosyometri' && k.s === '9-A').length, 1);
  assert.ok(kayit.every((k) => !JSON.stringify(k).includes('Ada')));

  // reopening restores the values on step 1
  await page.evaluate(() => window.sel('rhb_sosyometri'));
  assert.equal(await page.textContent('.qxx-adim button.on'), '1. Sınıf ve uygulama');
  assert.match(await label('Öğrenciler').textContent(), /Öğrenciler \(25\)/);
  await step(2);
  assert.equal(await page.locator('.qxx-tablo tbody tr').nth(3).locator('select').first().inputValue(), '4');
});

test('sociogram of 40 students stays legible; "Kimdir Bu?" grid and document', async () => {
  await page.evaluate(() => window.sel('rhb_sosyometri'));
  await label('Sınıf listesi').locator('select').selectOption('10-B');
  await page.evaluate(() => {
    // a whole class of answers typed in at once: rings from centre to edge
    const v = window.F;
    v.sec = {};
    for (let i = 0; i < 40; i++) v.sec[i] = [String((i * 7 + 3) % 40), String((i * 3 + 1) % 40), String(i % 5)];
    document.getElementById('dform').upd();
  });
  assert.equal(await page.locator('#qxxUyari svg circle[r="22"]').count(), 40);
  assert.equal(await label('Öğrenciler').locator('span').textContent(), 'Öğrenciler (40)');
  const png = await app.catchDownload(page, () => page.click('#qxxUyari button'));
  assert.equal(png.name, 'sosyogram-10-B.png');
  if (SHOTS) fs.copyFileSync(png.file, path.join(SHOTS, 'sosyogram-10-B.png'));

  await label('Uygulama').first().locator('select').selectOption('kimdir');
  assert.equal(await page.locator('#qxxUyari svg').count(), 0);
  await step(2);
  const inputs = page.locator('.qxx-tablo tbody tr').nth(2).locator('input[type=number]');
  assert.equal(await inputs.count(), 12);
  assert.deepEqual(await inputs.nth(0).evaluate((e) => [e.min, e.max]), ['0', '39']);
  await inputs.nth(1).fill('1e3');
  await page.locator('#msg', { hasText: 'Sayı 0 ile 39 arasında olmalı (sınıfta 40 öğrenci var); hesapta 39 alındı.' }).waitFor();
  await inputs.nth(1).fill('');
  await inputs.nth(0).fill('4');
  await inputs.nth(9).fill('3');
  await page.locator('.qxx-tablo tbody tr').nth(5).locator('input[type=number]').nth(10).fill('2');
  const doc = page.locator('#doc');
  await doc.locator('h1', { hasText: '"KİMDİR BU?" TEKNİĞİ SONUÇ ÇİZELGESİ' }).waitFor();
  const word = await app.catchDownload(page, '#bDocx');
  const txt = docxText(word.file);
  assert.match(txt, /Olumlu özelliklerle en çok anılanlar \| C\.Ç\. \(603\) – 4/);
  assert.match(txt, /Olumsuz özelliklerle 2 ve daha çok anılanlar \| C\.Ç\. \(603\) – 3, F\.G\. \(606\) – 2/);
  assert.match(txt, /#TABLE 41\n/);
  const kayit = await page.evaluate(() => JSON.parse(localStorage.getItem('qx_rehber_kayit') || '[]'));
  assert.equal(kayit.filter((k) => k.id === 'rhb_sosyometri' && k.m === 'kimdir').length, 1);
});

test('risk map wizard: ticks by student and area, Word tables', async () => {
  await page.evaluate(() => window.sel('rhb_risk'));
  await page.waitForSelector('.qxx-adim button.on');
  assert.deepEqual(await page.locator('.qxx-adim button').allTextContents(), ['1. Sınıf', '2. Risk alanlarını işaretle']);
  await step(2);
  assert.equal(await page.textContent('#dform .qxx-uyari'), 'Önce 1. adımda öğrenci listesini girin.');
  await step(1);
  await label('Sınıf listesi').locator('select').selectOption('9-A');
  await label('Ad gösterimi').locator('select').selectOption('0');
  await step(2);
  const rows = page.locator('.qxx-tablo tbody tr');
  assert.equal(await rows.count(), 25);
  assert.equal(await rows.nth(0).locator('input[type=checkbox]').count(), 12);
  await rows.nth(1).locator('input[type=checkbox]').nth(0).check();
  await rows.nth(4).locator('input[type=checkbox]').nth(0).check();
  await rows.nth(4).locator('input[type=checkbox]').nth(8).check();
  await rows.nth(4).locator('input[type=text]').fill('Veliyle görüşme');
  await rows.nth(1).locator('input[type=checkbox]').nth(2).check();
  await rows.nth(1).locator('input[type=checkbox]').nth(2).uncheck();
  const stored = await page.evaluate(() => JSON.parse(localStorage.getItem('qx_f_rhb_risk')).risk['1']);
  assert.deepEqual(stored, { dev: true, uyum: false });
  await page.locator('#doc h1', { hasText: '9-A SINIFI RİSK HARİTASI' }).waitFor();
  const word = await app.catchDownload(page, '#bDocx');
  const txt = docxText(word.file);
  assert.match(txt, /Devamsızlık \| 2 \| Berk Bulut \(502\), Ece Erdem \(505\)/);
  assert.match(txt, /Ece Erdem \(505\) \| 2 \| Devamsızlık, Sosyal yalnızlık \| Veliyle görüşme\nBerk Bulut \(502\) \| 1 \| Devamsızlık \| \n/);
  assert.match(txt, /#TABLE 13\n/);
  // print writes the record too, once: Word and print of the same map give one record
  await page.evaluate(() => { window.print = () => {}; });
  await page.click('#bPrint');
  const kayit = await page.evaluate(() => JSON.parse(localStorage.getItem('qx_rehber_kayit') || '[]'));
  assert.equal(kayit.filter((k) => k.id === 'rhb_risk' && k.s === '9-A').length, 1);
  assert.deepEqual(br.errors, []);
});

test('answers stay with their class when the class is switched back and forth', async () => {
  await page.evaluate(() => window.sel('rhb_sosyometri'));
  await label('Uygulama').first().locator('select').selectOption('sosyometri');
  const sinifSec = label('Sınıf listesi').locator('select');
  await sinifSec.selectOption('9-A');
  const doc = page.locator('#doc');
  const ilkSatir = async () => (await doc.locator('table.grid tbody tr, table.grid tr:has(td)').first()
    .locator('td').allTextContents()).slice(1, 3);
  assert.deepEqual(await ilkSatir(), ['A.A. (501)', '26']);
  await step(2);
  const rows = page.locator('.qxx-tablo tbody tr');
  assert.equal(await rows.nth(0).locator('select').first().inputValue(), '1');

  // another class gets its own answers
  await step(1);
  await sinifSec.selectOption('10-B');
  await step(2);
  assert.equal(await rows.count(), 40);
  await rows.nth(0).locator('select').first().selectOption('39');

  await step(1);
  await sinifSec.selectOption('9-A');
  await step(2);
  assert.equal(await rows.count(), 25);
  assert.equal(await rows.nth(0).locator('select').first().inputValue(), '1');
  assert.deepEqual(await ilkSatir(), ['A.A. (501)', '26']);
  await step(1);
  await sinifSec.selectOption('10-B');
  await step(2);
  assert.equal(await rows.nth(0).locator('select').first().inputValue(), '39');
});
