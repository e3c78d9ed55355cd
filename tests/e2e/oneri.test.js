'use strict';
/* global document, sel, SERVIS -- code run inside the page */
// The suggestion service end to end: the real page talks to a real pelmira-servis, which asks
// a fake language model (a small HTTP server of this test that records every prompt). The
// teacher's sample reaches the model masked, "Doldur / Öner" fills the blank fields through
// the service, and a model that is down or talks nonsense ends in the service's message.
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const http = require('node:http');
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const app = require('./lib/app');
const QX = require('../../www/core/qx.js');
require('../../www/core/qx-docx.js');

const SERVIS_EXE = path.join(app.ROOT, 'build', 'pelmira-servis');
const SERVIS_PORT = 8796;
const MODEL_PORT = 8797;
const BASE = `http://127.0.0.1:${SERVIS_PORT}`;

const ORNEK = QX.toDocx([
  { t: 'h1', x: 'GÜNEŞLİ ORTAOKULU FEN BİLİMLERİ ZÜMRE TOPLANTI TUTANAĞI' },
  { t: 'p', x: 'Katılanlar: Sevgi Karaman, Orhan Yıldırım, Melek Aydın' },
  { t: 'p', x: 'Toplantıda 9 şubenin deney saatleri görüşüldü. Öğrencimiz Emir Koçak için destek planı yapıldı.' },
  { t: 'p', x: 'Veli iletişim: 0542 318 76 05, emir.veli@eposta.com.tr, T.C. 13579246801' },
]);
const KISISEL = ['Sevgi', 'Karaman', 'Orhan', 'Yıldırım', 'Melek', 'Aydın', 'Emir', 'Koçak', '0542', '318 76', 'eposta.com', '13579246801'];

// A chat-completions server: answers the queued assistant messages (or a status) and keeps
// each request body.
function sahteModel() {
  const istekler = [];
  const cevaplar = [];
  const server = http.createServer((req, res) => {
    let b = '';
    req.on('data', (d) => { b += d; });
    req.on('end', () => {
      istekler.push(JSON.parse(b));
      const c = cevaplar.shift() || { icerik: '{}' };
      if (c.durum) {
        res.writeHead(c.durum, { 'Content-Type': 'application/json' });
        res.end('{"error":"model yüklenemedi"}');
        return;
      }
      res.writeHead(200, { 'Content-Type': 'application/json' });
      res.end(JSON.stringify({ choices: [{ message: { role: 'assistant', content: c.icerik } }] }));
    });
  });
  return new Promise((r) => server.listen(MODEL_PORT, '127.0.0.1', () => r({
    istekler, cevaplar,
    // Every message the model was given, as one text.
    istemler: () => istekler.map((i) => i.messages.map((m) => m.content).join('\n')).join('\n'),
    stop: () => new Promise((k) => { server.closeAllConnections(); server.close(k); }),
  })));
}

function servisBaslat(dir) {
  return new Promise((resolve, reject) => {
    const child = spawn(SERVIS_EXE, ['--host', '127.0.0.1', '--port', String(SERVIS_PORT), '--db', 'sqlite:' + path.join(dir, 's.db'),
      '--model-url', `http://127.0.0.1:${MODEL_PORT}/v1/chat/completions`, '--model', 'deneme', '--model-timeout', '20', '--access-log'],
    { stdio: ['ignore', 'ignore', 'pipe'] });
    let err = '';
    child.stderr.on('data', (d) => {
      err += d;
      if (/dinliyor/.test(err)) resolve({ log: () => err, stop: () => new Promise((r) => { child.once('exit', r); child.kill('SIGTERM'); }) });
    });
    child.on('exit', (c) => reject(new Error('pelmira-servis exited ' + c + ': ' + err)));
  });
}

async function hizmetli(br) {
  await br.context.addInitScript((base) => {
    // The tests' network namespace has no outside interface, so Chromium reports being offline.
    Object.defineProperty(Navigator.prototype, 'onLine', { get: () => true });
    Object.defineProperty(globalThis, 'SERVIS_AYAR', { value: Object.freeze({ ONERI_ANA: base }), writable: false, configurable: false });
  }, BASE);
}

describe('the suggestion service with a language model behind it', () => {
  let srv;
  let servis;
  let model;
  let dir;
  async function ac(br, depo) {
    await hizmetli(br);
    await app.seedStorage(br.page, srv.url, { qx_profil_v1: JSON.stringify(app.PROFIL), ...depo });
    await app.openApp(br.page, srv.url);
    await br.page.waitForFunction(() => globalThis.QXEK && globalThis.QXEK.hazir);
    return br.page;
  }
  before(async () => {
    dir = fs.mkdtempSync(path.join(os.tmpdir(), 'pelmira-oneri-'));
    srv = await app.startServer();
    model = await sahteModel();
    servis = await servisBaslat(dir);
  });
  after(async () => {
    await servis.stop();
    await model.stop();
    await srv.stop();
    fs.rmSync(dir, { recursive: true, force: true });
  });

  it('a Word sample: only masked text reaches the model, and its answer becomes the draft', { timeout: 180000 }, async () => {
    const br = await app.launchBrowser();
    try {
      const page = await ac(br, { qx_open: JSON.stringify({ Veli: true }) });
      await page.locator('[aria-label="Veli başlığına belge ekle"]').click();
      const panel = page.locator('.ozPanel[data-kat="Veli"]');
      await panel.getByLabel('Belgenin adı').fill('Fen zümresi örneği');
      await panel.locator('input[type=file]').setInputFiles({ name: 'ornek.docx', mimeType: 'application/vnd.openxmlformats-officedocument.wordprocessingml.document', buffer: Buffer.from(ORNEK) });
      await panel.getByRole('button', { name: 'Kaydet', exact: true }).click();
      await page.waitForFunction(() => /Metin çıkarıldı/.test(document.getElementById('bgMsg')?.textContent || ''), null, { timeout: 60000 });

      // A small local model's habits: a code fence around the object, an invented number.
      model.cevaplar.push({ icerik: '```json\n' + JSON.stringify({
        tur: 'tutanak', baslik: '{OKUL} FEN BİLİMLERİ ZÜMRE TUTANAĞI',
        bolumler: [{ baslik: 'Gündem', maddeler: ['9 şubenin deney saatleri planlandı.', '38 öğrenci bilim şenliğine katılacak.'] }],
      }) + '\n```' });
      await page.locator('#bgGonder').click();
      await page.waitForFunction(() => /tanındı/.test(document.getElementById('bgMsg')?.textContent || ''), null, { timeout: 60000 });
      assert.equal(await page.textContent('#bgMsg'), 'Zümre / öğretmenler kurulu tutanağı olarak tanındı; yeni taslak hazır. Yapay zekâ önerisi, kontrol ediniz.');
      const doc = await page.textContent('#doc');
      assert.match(doc, /Atatürk Ortaokulu Müdürlüğü\nFEN BİLİMLERİ ZÜMRE TUTANAĞI/);
      assert.match(doc, /9 şubenin deney saatleri planlandı\./);
      assert.match(doc, /…… öğrenci bilim şenliğine katılacak\./);

      assert.equal(model.istekler.length, 1);
      const istem = model.istemler();
      assert.match(istem, /deney saatleri/);
      for (const x of KISISEL) assert.ok(!istem.includes(x), x);
      assert.equal(model.istekler[0].model, 'deneme');
      // The service's log has the path and the status, nothing of the sample.
      assert.match(servis.log(), /POST \/api\/belge\/benzer 200/);
      for (const x of ['Karaman', 'deney saatleri', 'ZÜMRE']) assert.ok(!servis.log().includes(x), x);

      // A model that answers no object: the service's message reaches the teacher.
      model.cevaplar.push({ icerik: 'Üzgünüm, yardımcı olamam.' });
      await page.locator('#bgGonder').click();
      await page.waitForFunction(() => /taslak içermiyor/.test(document.getElementById('bgMsg')?.textContent || ''), null, { timeout: 60000 });
      assert.match(await page.textContent('#doc'), /FEN BİLİMLERİ ZÜMRE TUTANAĞI/, 'the stored draft stays');
      assert.deepEqual(br.errors, []);
    } finally { await br.close(); }
  });

  it('"Doldur / Öner" fills the blank fields through the service; no field content leaves the page', { timeout: 120000 }, async () => {
    const br = await app.launchBrowser();
    try {
      const page = await ac(br, { qx_f_ev_rehber_yilsonu: JSON.stringify({ sinif: '7-B', yapilan: 'Kendi yazdığım satır', veli: '', sorun: '' }) });
      await page.evaluate(() => sel('ev_rehber_yilsonu'));
      await page.waitForSelector('#evOner');
      const once = model.istekler.length;
      model.cevaplar.push({ icerik: JSON.stringify({ degerler: {
        yapilan: ['üzerine yazılmamalı'], veli: ['Dönem başı veli toplantısı yapıldı.', '12 veliyle bireysel görüşüldü.'],
        sorun: 'Bazı öğrencilerde devamsızlık gözlendi.', oneri: ['Okuma saatleri sürdürülmeli.'],
      } }) });
      await page.click('#evOner');
      await page.waitForFunction(() => /alan dolduruldu/.test(document.getElementById('msg')?.textContent || ''), null, { timeout: 60000 });
      assert.equal(await page.textContent('#msg'), '3 alan dolduruldu. Yapay zekâ önerisi, kontrol ediniz.');
      assert.equal(await page.inputValue('#dform [name="yapilan"]'), 'Kendi yazdığım satır');
      assert.equal(await page.inputValue('#dform [name="veli"]'), 'Dönem başı veli toplantısı yapıldı.\n…… veliyle bireysel görüşüldü.');
      assert.equal(await page.inputValue('#dform [name="sorun"]'), 'Bazı öğrencilerde devamsızlık gözlendi.');
      assert.match(await page.textContent('#doc'), /Okuma saatleri sürdürülmeli\./);
      await page.screenshot({ path: path.join(os.tmpdir(), 'pelmira-oneri-1300.png'), fullPage: false });

      assert.equal(model.istekler.length, once + 1);
      const istem = model.istekler.at(-1).messages.map((m) => m.content).join('\n');
      assert.match(istem, /Gözlenen genel sorunlar/);
      assert.ok(!istem.includes('Kendi yazdığım satır'), 'no field contents are sent');
      assert.ok(!istem.includes('"yapilan"'), 'a filled field is not asked for');

      // The model down: the service says so, the form stays as it was.
      await model.stop();
      await page.fill('#dform [name="sorun"]', '');
      await page.click('#evOner');
      await page.waitForFunction(() => /Öneri alınamadı/.test(document.getElementById('msg')?.textContent || ''), null, { timeout: 60000 });
      assert.equal(await page.textContent('#msg'), 'Öneri alınamadı: Öneri modeline ulaşılamadı. Lütfen biraz sonra yeniden deneyin.');
      assert.equal(await page.textContent('#evOner'), 'Doldur / Öner');
      await page.setViewportSize({ width: 390, height: 844 });
      await page.locator('#msg').scrollIntoViewIfNeeded();
      await page.screenshot({ path: path.join(os.tmpdir(), 'pelmira-oneri-390.png'), fullPage: false });
      model = await sahteModel();
      assert.deepEqual(br.errors, []);
    } finally { await br.close(); }
  });

  it('question suggestions, the performance task, and a raw sample that the service masks', { timeout: 60000 }, async () => {
    const br = await app.launchBrowser();
    try {
      const page = await ac(br, {});
      model.cevaplar.push({ icerik: JSON.stringify({ sorular: [{ metin: 'Işık nasıl yayılır?', cevap: 'Doğrusal' }] }) });
      const soru = await page.evaluate(() => SERVIS.sinavOner({ ders: 'Fen Bilimleri', sinif: '6', sorular: [{ tip: 'klasik', secenek: 4, kazanim: 'FB.6.1', unite: 'Işık' }, { tip: 'test', secenek: 4, kazanim: 'FB.6.2', unite: 'Işık' }] }));
      assert.deepEqual(soru, { sorular: [{ metin: 'Işık nasıl yayılır?', cevap: 'Doğrusal' }, {}] });
      // A page that sent a sample unmasked (an older build, a script): the service masks it.
      model.cevaplar.push({ icerik: JSON.stringify({ tur: 'diger', baslik: 'TASLAK', bolumler: [] }) });
      const once = model.istekler.length;
      const ham = 'Katılanlar: Sevgi Karaman, Orhan Yıldırım\nVeli telefonu 0542 318 76 05, T.C. 13579246801, emir.veli@eposta.com.tr\nDeney saatleri görüşüldü.';
      assert.equal((await page.evaluate((m) => SERVIS.belgeBenzer({ metin: m, acik: [] }), ham)).baslik, 'TASLAK');
      const istem = model.istekler.slice(once).map((i) => i.messages.map((m) => m.content).join('\n')).join('\n');
      assert.match(istem, /Deney saatleri görüşüldü\./);
      for (const x of KISISEL) assert.ok(!istem.includes(x), x);

      model.cevaplar.push({ durum: 500 });
      const hata = await page.evaluate(() => SERVIS.sinavPerformans({ ders: 'Müzik', sinif: '6', kazanimlar: ['MÜZ.6.1 Şarkı söyler.'] }).catch((e) => [e.message, e.durum]));
      assert.deepEqual(hata, ['Öneri modeli bir hata bildirdi. Lütfen biraz sonra yeniden deneyin.', 502]);
      assert.deepEqual(br.errors, []);
    } finally { await br.close(); }
  });
});
