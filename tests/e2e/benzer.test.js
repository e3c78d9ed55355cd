'use strict';
/* global window, document, getSelection, MutationObserver, ZY_OCR -- code run inside the page */
// A similar document from the sample file of an own entry, in Chromium against a fake
// suggestion service that records every request: the Word sample is read and masked on the
// device, openings and hidden selections change what is sent, nothing personal leaves the
// page, the answer becomes a draft with invented numbers blanked and the profile filled in,
// Word and print, and the failures a teacher meets.
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const http = require('node:http');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const app = require('./lib/app');
const QX = require('../../www/core/qx.js');
require('../../www/core/qx-docx.js');
const { pdfYaz } = require('../../tools/pdf-yaz.js');

const PORT = 8793;
const BASE = `http://127.0.0.1:${PORT}`;

// The sample: a board minute of another school with planted personal data.
const ORNEK = QX.toDocx([
  { t: 'h1', x: 'KARADUT ORTAOKULU TÜRKÇE ZÜMRE TOPLANTI TUTANAĞI' },
  { t: 'p', x: 'Katılanlar: Gülsüm Ateşoğlu, Kadir Şen, Deniz Aksoy' },
  { t: 'p', x: 'Toplantıda 12 şubenin okuma saatleri görüşüldü. Öğrencimiz Berat Kılınç için destek planı yapıldı.' },
  { t: 'p', x: 'Veli iletişim: 0533 412 87 90, veli.kilinc@eposta.com.tr, T.C. 24681357902' },
  { t: 'p', x: 'Deniz kenarında yapılacak gezi için Karadut köyü seçildi.' },
]);
const KISISEL = ['Gülsüm', 'Ateşoğlu', 'Kadir Şen', 'Aksoy', 'Berat', 'Kılınç', '0533', 'eposta.com', '24681357902'];

// A fake suggestion service: answers from a queue, remembers every body it was sent.
function sahteServis() {
  const govdeler = [];
  const cevaplar = [];
  const server = http.createServer((req, res) => {
    const cors = { 'Access-Control-Allow-Origin': '*', 'Access-Control-Allow-Headers': 'Content-Type', 'Access-Control-Allow-Methods': 'POST' };
    if (req.method === 'OPTIONS') { res.writeHead(204, cors); res.end(); return; }
    let b = '';
    req.on('data', (d) => { b += d; });
    req.on('end', () => {
      govdeler.push({ yol: req.url, tur: req.headers['content-type'], govde: JSON.parse(b) });
      const c = cevaplar.shift() || { durum: 500, govde: '{"message":"beklenmeyen istek"}' };
      res.writeHead(c.durum, { ...cors, 'Content-Type': 'application/json' });
      res.end(typeof c.govde === 'string' ? c.govde : JSON.stringify(c.govde));
    });
  });
  return new Promise((r) => server.listen(PORT, '127.0.0.1', () => r({
    govdeler, cevaplar,
    stop: () => new Promise((k) => { server.closeAllConnections(); server.close(k); }),
  })));
}

async function hizmetli(br) {
  await br.context.addInitScript((base) => {
    // The tests' network namespace has no outside interface, so Chromium reports being offline.
    Object.defineProperty(Navigator.prototype, 'onLine', { get: () => true });
    Object.defineProperty(globalThis, 'SERVIS_AYAR', { value: Object.freeze({ ONERI_ANA: base }), writable: false, configurable: false });
  }, BASE);
}

async function girdiEkle(page, ad, dosya) {
  const ac = page.locator('[aria-label="Veli başlığına belge ekle"]');
  if (await ac.getAttribute('aria-expanded') !== 'true') await ac.click();
  const panel = page.locator('.ozPanel[data-kat="Veli"]');
  await panel.getByLabel('Belgenin adı').fill(ad);
  await panel.locator('input[type=file]').setInputFiles(dosya);
  await panel.getByRole('button', { name: 'Kaydet', exact: true }).click();
  await page.locator('#work > h2', { hasText: ad }).waitFor();
}

const mesaj = (page) => page.textContent('#bgMsg');
async function mesajBekle(page, re) {
  await page.waitForFunction((src) => new RegExp(src).test(document.getElementById('bgMsg')?.textContent || ''), re.source, { timeout: 60000 });
  return mesaj(page);
}

// Pictures drawn in the page: black writing on white, or grey noise without any writing.
// Returns the PNG file and the grey bytes a scanner would put into a PDF.
async function resimCiz(page, satirlar) {
  const r = await page.evaluate((sat) => {
    const c = document.createElement('canvas');
    c.width = 1100;
    c.height = sat ? 70 + sat.length * 64 : 500;
    const g = c.getContext('2d');
    if (sat) {
      g.fillStyle = '#fff';
      g.fillRect(0, 0, c.width, c.height);
      g.fillStyle = '#000';
      g.font = '38px "DejaVu Sans", sans-serif';
      sat.forEach((x, i) => g.fillText(x, 30, 70 + i * 64));
    } else {
      const im = g.createImageData(c.width, c.height);
      let x = 12345;
      for (let i = 0; i < im.data.length; i += 4) {
        x = (x * 1103515245 + 12345) & 0x7fffffff;
        im.data[i] = im.data[i + 1] = im.data[i + 2] = (x >> 16) & 255;
        im.data[i + 3] = 255;
      }
      g.putImageData(im, 0, 0);
    }
    const px = g.getImageData(0, 0, c.width, c.height).data;
    let gri = '';
    for (let i = 0; i < px.length; i += 4) gri += String.fromCharCode(px[i]);
    return { en: c.width, boy: c.height, gri: btoa(gri), png: c.toDataURL('image/png').split(',')[1] };
  }, satirlar || null);
  return { en: r.en, boy: r.boy, gri: Buffer.from(r.gri, 'base64'), png: Buffer.from(r.png, 'base64') };
}

// Every text the flow's message box shows, in order, also the passing ones.
async function mesajlariTopla(page) {
  await page.evaluate(() => {
    window.bgMesajlar = [];
    new MutationObserver(() => {
      const t = document.getElementById('bgMsg')?.textContent;
      if (t && window.bgMesajlar.at(-1) !== t) window.bgMesajlar.push(t);
    }).observe(document.body, { subtree: true, childList: true, characterData: true });
  });
}

// The first message after `eylem` that matches `re`.
async function sonrakiMesaj(page, re, eylem) {
  await page.evaluate(() => { window.bgMesajlar = []; });
  await eylem();
  const h = await page.waitForFunction((src) => window.bgMesajlar.find((m) => new RegExp(src).test(m)), re.source, { timeout: 120000 });
  return h.jsonValue();
}

function docxMetni(file) {
  const py = 'import sys, docx\nd = docx.Document(sys.argv[1])\nparts = [p.text for p in d.paragraphs]\n'
    + 'for t in d.tables:\n    for r in t.rows:\n        parts += [c.text for c in r.cells]\nprint("\\n".join(parts))';
  return execFileSync('/usr/bin/python3', ['-c', py, file], { encoding: 'utf8' });
}

describe('a similar document from a sample file', () => {
  let srv;
  let svc;
  // The program with a profile, the suggestion service's address and the "Veli" group open.
  async function ac(br) {
    await hizmetli(br);
    await app.seedStorage(br.page, srv.url, { qx_profil_v1: JSON.stringify(app.PROFIL), qx_open: JSON.stringify({ Veli: true }) });
    await app.openApp(br.page, srv.url);
    await br.page.waitForFunction(() => window.QXEK && window.QXEK.hazir);
    return br.page;
  }
  before(async () => { srv = await app.startServer(); svc = await sahteServis(); });
  after(async () => { await svc.stop(); await srv.stop(); });

  it('reads and masks a Word sample, sends only the masked text, and keeps the answer as a draft', { timeout: 180000 }, async () => {
    const br = await app.launchBrowser();
    try {
      const page = await ac(br);
      await girdiEkle(page, 'Zümre tutanağı örneği', { name: 'ornek.docx', mimeType: 'application/vnd.openxmlformats-officedocument.wordprocessingml.document', buffer: Buffer.from(ORNEK) });

      // The entry opens on the draft-from-file view and reads its sample at once.
      assert.match(await mesajBekle(page, /Metin çıkarıldı/), /^Metin çıkarıldı; \d+ kişisel bilgi işaretlendi\. Sarı işaretleri kontrol edip "Benzerini oluştur"a basın\.$/);
      const isaretli = await page.textContent('#bgMark');
      for (const x of KISISEL) assert.ok(!isaretli.includes(x), x);
      assert.match(isaretli, /Katılanlar: \[KİŞİ\], \[KİŞİ\], \[KİŞİ\]/);
      assert.match(isaretli, /Deniz kenarında/);

      // Opening a wrongly hidden span, then hiding a missed word: openings are forgotten.
      const iz = page.locator('#bgMark .bgIz.on').first();
      await iz.click();
      assert.match(await page.textContent('#bgInfo'), /bilgi işaretlendi \(1 tanesini siz açtınız\)/);
      await page.locator('#bgMark .bgIz.off').first().press('Enter');
      assert.doesNotMatch(await page.textContent('#bgInfo'), /açtınız/);
      await page.locator('#bgMark .bgIz.on').first().press(' ');
      await page.locator('#bgSecGizle').click();
      assert.equal(await mesaj(page), 'Önce gizlenecek kelimeyi metinde seçin.');
      await page.evaluate(() => {
        const mark = document.getElementById('bgMark');
        const dugum = [...mark.childNodes].find((n) => n.nodeType === 3 && n.textContent.includes('Karadut köyü'));
        const i = dugum.textContent.indexOf('Karadut');
        const r = document.createRange();
        r.setStart(dugum, i);
        r.setEnd(dugum, i + 'Karadut'.length);
        getSelection().removeAllRanges();
        getSelection().addRange(r);
      });
      await page.locator('#bgSecGizle').click();
      assert.equal(await mesaj(page), '"Karadut" metnin tamamında gizlendi.');
      assert.doesNotMatch(await page.textContent('#bgMark'), /Karadut/);
      assert.doesNotMatch(await page.textContent('#bgInfo'), /açtınız/);

      // One span opened on purpose ("Deniz", the third participant's first name is not it:
      // the span of the phone number), then the request.
      const tel = page.locator('#bgMark .bgIz', { hasText: '[TEL]' });
      await tel.click();
      svc.cevaplar.push({
        durum: 200,
        govde: {
          tur: 'tutanak', baslik: '........ OKULU TÜRKÇE ZÜMRE TUTANAĞI',
          bolumler: [
            { baslik: 'Gündem', maddeler: ['2026 yılında 47 öğrenci okuma saatine katıldı.', '12 şube için plan yapıldı.', 'Okul Müdürü: ........'] },
            { baslik: 'İmzalar', maddeler: ['Zümre başkanı'] },
          ],
        },
      });
      await page.locator('#bgGonder').click();
      assert.equal(await mesajBekle(page, /tanındı/), 'Zümre / öğretmenler kurulu tutanağı olarak tanındı; yeni taslak hazır. Yapay zekâ önerisi, kontrol ediniz.');
      const { yol, tur, govde } = svc.govdeler.at(-1);
      assert.equal(yol, '/api/belge/benzer');
      assert.equal(tur, 'application/json');
      assert.deepEqual(Object.keys(govde).sort(), ['acik', 'metin']);
      assert.deepEqual(govde.acik, ['0533 412 87 90']);
      for (const x of KISISEL.filter((k) => k !== '0533')) assert.ok(!govde.metin.includes(x), x);
      assert.ok(govde.metin.includes('0533 412 87 90'));
      assert.ok(!govde.metin.includes('Karadut'));
      assert.ok(!JSON.stringify(govde).includes('Ayşe Nur Yılmaz'), 'the profile stays on the device');

      // The draft: the school from the profile, the invented 47 blanked, the kept 12, no
      // signature lines of the sample, the program's own signatures.
      const doc = await page.textContent('#doc');
      assert.match(doc, /Atatürk Ortaokulu Müdürlüğü/);
      assert.match(doc, /TÜRKÇE ZÜMRE TUTANAĞI/);
      assert.match(doc, /2026 yılında …… öğrenci/);
      assert.match(doc, /12 şube için plan yapıldı\./);
      assert.doesNotMatch(doc, /Okul Müdürü: \./);
      assert.match(doc, /Ayşe Nur Yılmaz[\s\S]*Türkçe Öğretmeni/);
      assert.match(doc, /UYGUNDUR[\s\S]*Mehmet DEMİR/);
      assert.equal(await page.textContent('.bgTaslak h3'), 'Tanınan tür: Zümre / öğretmenler kurulu tutanağı – taslağı düzenleyin');

      // Editing: the title and an added item reach the preview, the stored draft and Word.
      await page.getByLabel('Başlık', { exact: true }).fill('Türkçe Zümre Tutanağı (Eylül)');
      await page.getByRole('button', { name: '+ Madde ekle' }).click();
      await page.getByLabel('Madde 3').fill('Kitap listesi velilere duyurulacak.');
      assert.match(await page.textContent('#doc'), /TÜRKÇE ZÜMRE TUTANAĞI \(EYLÜL\)[\s\S]*Kitap listesi velilere duyurulacak\./);
      const word = await app.catchDownload(page, () => page.locator('#bgDocx').click());
      assert.equal(word.name, 'Türkçe_Zümre_Tutanağı_Eylül.docx');
      assert.equal(await mesaj(page), 'Word dosyası indirildi: Türkçe_Zümre_Tutanağı_Eylül.docx');
      const metin = docxMetni(word.file);
      for (const p of ['ÇANKAYA KAYMAKAMLIĞI', 'TÜRKÇE ZÜMRE TUTANAĞI (EYLÜL)', '2026 yılında …… öğrenci', 'Kitap listesi velilere duyurulacak.', 'Yapay zekâ önerisi, kontrol ediniz.']) {
        assert.ok(metin.includes(p), p);
      }
      await page.getByRole('button', { name: 'Bölümü sil' }).click();
      assert.doesNotMatch(await page.textContent('#doc'), /Kitap listesi/);

      // The draft stays with the entry after a reload, and the sample is not read again.
      await page.reload();
      await page.waitForFunction(() => window.QXEK && window.QXEK.hazir);
      await page.locator('#cats button[data-id^="oz_"]').click();
      await page.locator('.bgTaslak').waitFor();
      assert.match(await page.textContent('#doc'), /TÜRKÇE ZÜMRE TUTANAĞI \(EYLÜL\)/);
      assert.equal(await page.textContent('#bgMark'), '');
      await page.screenshot({ path: path.join(require('node:os').tmpdir(), 'pelmira-benzer-1300.png'), fullPage: true });
      assert.deepEqual(br.errors, []);
    } finally { await br.close(); }
  });

  it('service failures, an exam answer with and without the exam screen, and a PDF read up to page 15', { timeout: 240000 }, async () => {
    const br = await app.launchBrowser();
    try {
      const page = await ac(br);
      const sayfalar = Array.from({ length: 20 }, (_, i) => ({ satirlar: ['Sayfa ' + (i + 1) + ' öğretmenler kurulu kararları', 'Katılanlar: Selda Koç, Hakan Er'] }));
      await girdiEkle(page, 'Kurul örneği', { name: 'kurul.pdf', mimeType: 'application/pdf', buffer: Buffer.from(pdfYaz(sayfalar)) });
      await mesajBekle(page, /Metin çıkarıldı/);
      const isaretli = await page.textContent('#bgMark');
      assert.match(isaretli, /Sayfa 15 öğretmenler/);
      assert.doesNotMatch(isaretli, /Sayfa 16/);
      assert.doesNotMatch(isaretli, /Selda|Hakan/);

      const gonder = page.locator('#bgGonder');
      svc.cevaplar.push({ durum: 503, govde: { message: 'Öneri modeli şu anda yanıt vermiyor.' } });
      await gonder.click();
      assert.equal(await mesajBekle(page, /yanıt vermiyor/), 'Öneri modeli şu anda yanıt vermiyor.');
      assert.equal(await gonder.isEnabled(), true);
      assert.equal(await gonder.textContent(), 'Benzerini oluştur');
      svc.cevaplar.push({ durum: 502, govde: '<html>Bad gateway</html>' });
      await gonder.click();
      assert.equal(await mesajBekle(page, /502/), 'hata 502');
      svc.cevaplar.push({ durum: 200, govde: { beklenmeyen: true } });
      await gonder.click();
      assert.match(await mesajBekle(page, /taslağı yok/), /yanıtında bir belge taslağı yok/);
      assert.equal(await page.locator('.bgTaslak').count(), 0);

      // An exam answer goes to the written-exam screen, which opens with its own message.
      const sinav = { tur: 'sinav', ders: 'Türkçe', sinif: '7', secenek: 4, sorular: [{ tip: 'coktan', metin: 'Hangisi bir sıfattır?', secenekler: ['A) koşmak', 'B) güzel', 'C) ev', 'D) ile'], dogru: 'B' }] };
      svc.cevaplar.push({ durum: 200, govde: sinav });
      await page.locator('#bgGonder').click();
      await page.waitForFunction(() => /1 soruluk yeni sınav oluşturuldu/.test(document.getElementById('msg')?.textContent || ''));
      assert.equal(await page.locator('#bgGonder').count(), 0);
      // It opens on booklet A, whose Word file an independent reader opens with the question
      // and its options, the letter labels of the answer taken off.
      assert.equal(await page.evaluate(() => globalThis.cur.id), 'sv_kagitA');
      const kagit = await app.catchDownload(page, '#bDocx');
      const kagitMetni = docxMetni(kagit.file);
      assert.match(kagitMetni, /TÜRKÇE DERSİ[\s\S]*A KİTAPÇIĞI/);
      assert.match(kagitMetni, /Hangisi bir sıfattır\?/);
      for (const s of ['koşmak', 'güzel', 'ev', 'ile']) assert.ok(kagitMetni.includes(s), s);
      assert.doesNotMatch(kagitMetni, /[A-D]\) [A-D]\) /);
      require('node:fs').rmSync(kagit.file);
      // A build without the exam module: the page's lookup finds nothing.
      await page.evaluate(() => { window.SV = null; });
      // Without it, the exam becomes a question list.
      await page.locator('#cats button[data-id^="oz_"]').click();
      svc.cevaplar.push({ durum: 200, govde: sinav });
      await page.locator('#bgGonder').click();
      assert.match(await mesajBekle(page, /tanındı/), /^Sınav olarak tanındı; yeni taslak hazır\./);
      assert.match(await page.textContent('#doc'), /TÜRKÇE YAZILI SINAVI[\s\S]*SORULAR[\s\S]*1\) Hangisi bir sıfattır\? {2}A\) koşmak {2}B\) güzel/);
      await page.setViewportSize({ width: 390, height: 844 });
      await page.screenshot({ path: path.join(require('node:os').tmpdir(), 'pelmira-benzer-390.png'), fullPage: true });
      await page.setViewportSize({ width: 1300, height: 880 });

      // The service gone: a clear message, the stored draft untouched.
      await svc.stop();
      await page.locator('#bgGonder').click();
      assert.match(await mesajBekle(page, /ulaşılamadı/), /Sunucuya ulaşılamadı/);
      assert.match(await page.textContent('#doc'), /TÜRKÇE YAZILI SINAVI/);
      svc = await sahteServis();
      assert.deepEqual(br.errors, []);
    } finally { await br.close(); }
  });

  it('a scanned PDF and a photo are read by OCR on the device and sent masked; photos without writing are refused', { timeout: 300000 }, async () => {
    const br = await app.launchBrowser();
    try {
      const page = await ac(br);
      await mesajlariTopla(page);
      // A page that is only a picture of a minute: its text layer is empty, so OCR reads it.
      const tarama = await resimCiz(page, [
        'VELİ TOPLANTISI TUTANAĞI',
        'Velisi Ayşe Yılmaz toplantıya katıldı.',
        'Telefon: 0532 123 45 67',
        'Okulun kitap okuma saatleri görüşüldü.',
      ]);
      const okundu = await sonrakiMesaj(page, /Metin çıkarıldı|okunamadı/, () => girdiEkle(page, 'Taranmış tutanak', { name: 'tarama.pdf', mimeType: 'application/pdf', buffer: pdfYaz([{ tarama: tarama }]) }));
      assert.match(okundu, /^Metin çıkarıldı; \d+ kişisel bilgi işaretlendi/);
      assert.deepEqual((await page.evaluate(() => window.bgMesajlar)).slice(0, 2), ['PDF okunuyor…', 'Fotoğraftaki yazı okunuyor (OCR)…']);
      const isaretli = await page.textContent('#bgMark');
      assert.match(isaretli, /TOPLANTISI TUTANAĞI/);
      assert.match(isaretli, /kitap okuma saatleri/);
      for (const x of ['Ayşe', 'Yılmaz', '0532', '45 67']) assert.ok(!isaretli.includes(x), x);

      svc.cevaplar.push({ durum: 200, govde: { tur: 'veli_toplantisi', baslik: 'Veli Toplantısı Tutanağı', bolumler: [{ baslik: 'Gündem', maddeler: ['Okuma saatleri görüşüldü.'] }] } });
      assert.match(await sonrakiMesaj(page, /tanındı|hata|istek/, () => page.locator('#bgGonder').click()), /tanındı/);
      let govde = svc.govdeler.at(-1).govde;
      assert.match(govde.metin, /Velisi \[KİŞİ\] toplantıya katıldı\./);
      assert.match(govde.metin, /Telefon: \[TEL\]/);
      assert.deepEqual(govde.acik, []);

      // A photo of writing, chosen again on the same screen.
      const foto = await resimCiz(page, ['Öğrencimiz Mehmet Kaya derslerine düzenli katılıyor.', 'T.C. Kimlik No: 12345678950', 'Rehberlik servisi ile görüşme yapıldı.']);
      const fotoOkundu = await sonrakiMesaj(page, /Metin çıkarıldı|okunamadı/, () => page.locator('#bgFile').setInputFiles({ name: 'foto.png', mimeType: 'image/png', buffer: foto.png }));
      assert.match(fotoOkundu, /^Metin çıkarıldı; \d+ kişisel bilgi işaretlendi/);
      assert.equal((await page.evaluate(() => window.bgMesajlar))[0], 'Fotoğraftaki yazı okunuyor (OCR)…');
      svc.cevaplar.push({ durum: 200, govde: { tur: 'tutanak', baslik: 'Rehberlik Görüşme Tutanağı', bolumler: [{ baslik: 'Görüşme', maddeler: ['Öğrenciyle görüşüldü.'] }] } });
      assert.match(await sonrakiMesaj(page, /tanındı|hata|istek/, () => page.locator('#bgGonder').click()), /tanındı/);
      govde = svc.govdeler.at(-1).govde;
      assert.match(govde.metin, /Öğrencimiz \[ÖĞRENCİ\] derslerine/);
      assert.match(govde.metin, /\[TC\]/);
      for (const x of ['Mehmet', 'Kaya', '12345678950']) assert.ok(!govde.metin.includes(x), x);

      // Noise, and bytes that are no picture: a Turkish message, nothing sent, the draft kept.
      const gonderilen = svc.govdeler.length;
      const gurultu = await resimCiz(page, null);
      for (const [dosya, beklenen] of [
        [{ name: 'bulanik.png', mimeType: 'image/png', buffer: gurultu.png }, 'Belge okunamadı: Fotoğrafta okunabilir yazı bulunamadı; yazının net, düz ve iyi ışıkta göründüğü bir fotoğraf seçin.'],
        [{ name: 'bozuk.jpg', mimeType: 'image/jpeg', buffer: Buffer.from('bu bir fotoğraf değil') }, 'Belge okunamadı: Fotoğraf açılamadı; dosya bozuk ya da JPG/PNG dışında bir biçimde olabilir.'],
      ]) {
        assert.equal(await sonrakiMesaj(page, /okunamadı|çıkarıldı/, () => page.locator('#bgFile').setInputFiles(dosya)), beklenen, dosya.name);
        assert.equal(await page.locator('#bgMsg.err').count(), 1);
      }
      await page.screenshot({ path: path.join(require('node:os').tmpdir(), 'pelmira-benzer-ocr-1300.png') });
      await page.setViewportSize({ width: 390, height: 844 });
      await page.locator('#bgMsg').screenshot({ path: path.join(require('node:os').tmpdir(), 'pelmira-benzer-ocr-390.png') });
      await page.setViewportSize({ width: 1300, height: 880 });
      assert.match(await page.textContent('#bgMark'), /Öğrencimiz \[ÖĞRENCİ\]/, 'the last text read stays for review');
      assert.match(await page.textContent('#doc'), /REHBERLİK GÖRÜŞME TUTANAĞI/);
      assert.equal(svc.govdeler.length, gonderilen);
      // The engine's own refusal reaches the caller and nowhere else: no uncaught page error.
      assert.equal(await page.evaluate(() => ZY_OCR(new Blob(['x'], { type: 'image/png' })).then(() => 'okundu', () => 'reddedildi')), 'reddedildi');
      assert.deepEqual(br.errors, []);
    } finally { await br.close(); }
  });
});
