'use strict';
/* global window, document */
// The own-sample box in Chromium: LibreOffice's Word, PDF and workbook samples recognised and
// filled with the profile, the adapted Word file read back by python-docx, sixty-step undo of
// the list editors, and samples that cannot be used (old .doc, damaged, inflating without
// end, a PDF without text) leaving the stored document as it was.
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const { execFileSync } = require('node:child_process');
const app = require('./lib/app');

const FX = path.join(__dirname, '..', 'fixtures', 'uyarla');
const SHOTS = process.env.SHOTS_DIR || null;
const ANAHTAR = 'qx_ek20_uy_qx_sok';

function docxMetni(file) {
  const py = 'import sys, docx\nd = docx.Document(sys.argv[1])\nparts = [p.text for p in d.paragraphs]\n'
    + 'for t in d.tables:\n    for r in t.rows:\n        parts.append(" | ".join(c.text for c in r.cells))\nprint("\\n".join(parts))';
  return execFileSync('/usr/bin/python3', ['-c', py, file], { encoding: 'utf8' });
}

// A PDF with one empty page: what a scanner without text recognition gives, as far as text goes.
function metinsizPdf() {
  const nesneler = ['<< /Type /Catalog /Pages 2 0 R >>', '<< /Type /Pages /Kids [3 0 R] /Count 1 >>',
    '<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] >>'];
  let out = '%PDF-1.4\n';
  const yer = nesneler.map((n, i) => { const y = out.length; out += `${i + 1} 0 obj\n${n}\nendobj\n`; return y; });
  const xref = out.length;
  out += `xref\n0 ${nesneler.length + 1}\n0000000000 65535 f \n` + yer.map((y) => String(y).padStart(10, '0') + ' 00000 n \n').join('');
  return out + `trailer\n<< /Size ${nesneler.length + 1} /Root 1 0 R >>\nstartxref\n${xref}\n%%EOF\n`;
}

// A .docx whose document part inflates to 60 MB of blanks.
function bombaDocx() {
  const veri = Buffer.alloc(60 * 1024 * 1024, 0x20);
  const d = zlib.deflateRawSync(veri);
  const n = Buffer.from('word/document.xml');
  const yerel = Buffer.alloc(30);
  yerel.writeUInt32LE(0x04034b50, 0); yerel.writeUInt16LE(8, 8); yerel.writeUInt32LE(d.length, 18); yerel.writeUInt16LE(n.length, 26);
  const merkez = Buffer.alloc(46);
  merkez.writeUInt32LE(0x02014b50, 0); merkez.writeUInt16LE(8, 10); merkez.writeUInt32LE(d.length, 20); merkez.writeUInt16LE(n.length, 28);
  const son = Buffer.alloc(22);
  son.writeUInt32LE(0x06054b50, 0); son.writeUInt16LE(1, 8); son.writeUInt16LE(1, 10);
  son.writeUInt32LE(46 + n.length, 12); son.writeUInt32LE(30 + n.length + d.length, 16);
  return Buffer.concat([yerel, n, d, merkez, n, son]);
}

describe('adapting a form from one\'s own sample', () => {
  let srv, br, page, tmp;
  const durum = () => page.textContent('.uyKutu .uyDurum');
  const kayit = () => page.evaluate((k) => window.localStorage.getItem(k), ANAHTAR);
  async function yukle(dosya) {
    const onceki = await durum();
    await page.setInputFiles('.uyKutu input[type=file]', dosya);
    await page.waitForFunction((o) => {
      const t = document.querySelector('.uyKutu .uyDurum').textContent;
      return t !== o && t !== 'Okunuyor…' && t !== '';
    }, onceki, { timeout: 60000 });
    return durum();
  }

  before(async () => {
    tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'uyarla-'));
    srv = await app.startServer();
    br = await app.launchBrowser();
    page = br.page;
    await app.seedStorage(page, srv.url, { qx_profil_v1: JSON.stringify(app.PROFIL) });
    await app.openApp(page, srv.url);
    await page.waitForFunction(() => window.QXEK && window.QXEK.hazir);
    await page.evaluate(() => window.sel('sok'));
    await page.waitForSelector('.uyKutu + #dform');
  });

  after(async () => {
    if (br) await br.close();
    if (srv) await srv.stop();
    fs.rmSync(tmp, { recursive: true, force: true });
  });

  it('adapts the Word minutes: first table only, the profile everywhere, a Word file python-docx reads', async () => {
    assert.equal(await page.textContent('.uyKutu h3'), '📎 Kendi örneğimden uyarla (PDF / Word / Excel)');
    const yil = await page.evaluate(() => window.QX.egitimYili());
    const t = await yukle(path.join(FX, 'tutanak.docx'));
    assert.match(t, /^✓ tutanak\.docx: 4 alan, 3 madde, 4 sütunlu tablo \(2 satır\) uyarlandı\. Kendi bilgilerinizle değiştirildi: Okul, Tarih, Ad Soyad, Okul Müdürü, Yıl, İmzalar — kontrol ediniz\.$/);
    const b = JSON.parse(await kayit());
    assert.equal(b.baslik, `${yil} EĞİTİM-ÖĞRETİM YILI 7/B ŞUBE ÖĞRETMENLER KURULU TOPLANTI TUTANAĞI`);
    assert.deepEqual(b.tablo.head, ['Sıra', 'Adı Soyadı', 'Branşı', 'İmza']);
    assert.deepEqual(b.tablo.rows.map((r) => r.h), ['1 | Ayşe Nur Yılmaz | Türkçe | ', '2 | Ayten Kara | Matematik | ']);
    assert.equal(b.maddeler[2].x, 'Mehmet Demir tarafından kapanış konuşması yapılması.');
    assert.deepEqual(b.imza.map((i) => i.x), ['Ayşe Nur Yılmaz – Sınıf Rehber Öğretmeni', 'Mehmet Demir – Okul Müdürü']);
    assert.equal(await page.textContent('.uyKaynak'), 'Kaynak örnek: tutanak.docx');
    assert.match(await page.textContent('.uyOnizleme'), /ÇANKAYA KAYMAKAMLIĞI.*GÜNDEM MADDELERİ/s);
    // The template's own form and preview are untouched.
    assert.doesNotMatch(await page.textContent('#doc'), /Ayten Kara/);
    // The signature list is a people list: it has its own import bar (added once the page
    // has been quiet for a moment).
    await page.waitForSelector('.uyKutu [data-lw] + .xaBar');
    assert.equal(await page.$$eval('.uyKutu [data-lw] + .xaBar', (l) => l.length), 1);

    if (SHOTS) {
      await page.screenshot({ path: path.join(SHOTS, 'uyarla-1300.png'), fullPage: false });
      await page.setViewportSize({ width: 390, height: 900 });
      await page.evaluate(() => document.querySelector('.uyKutu').scrollIntoView());
      await page.screenshot({ path: path.join(SHOTS, 'uyarla-390.png') });
      await page.setViewportSize({ width: 1300, height: 880 });
    }

    const dl = await app.catchDownload(page, '.uyWord');
    assert.equal(dl.name, `${yil} EĞİTİM-ÖĞRETİM YILI 7/B ŞUBE ÖĞRETMENLER KURULU TOPLANTI TUTANAĞI`.replace(/[ /]+/g, '_').slice(0, 70) + '.docx');
    const metin = docxMetni(dl.file);
    assert.match(metin, new RegExp(`${yil} EĞİTİM-ÖĞRETİM YILI 7/B ŞUBE ÖĞRETMENLER KURULU TOPLANTI TUTANAĞI`));
    assert.match(metin, /Okul Adı \| Atatürk Ortaokulu/);
    assert.match(metin, /1 \| Ayşe Nur Yılmaz \| Türkçe \| /);
    assert.match(metin, /Mehmet Demir – Okul Müdürü/);
    assert.doesNotMatch(metin, /Hasan Eski|Veli Eskin|Karar No/);

    await page.click('.uyProfil');
    assert.equal(await durum(), '✓ Bilgileriniz zaten güncel.');
  });

  it('undoes sixty steps at most and exactly what was done', async () => {
    const ilk = await kayit();
    const madde = '.uyListe[aria-label^="Maddeler"] .uyListeIc';
    for (let i = 0; i < 10; i++) {
      await page.click(`${madde} .lwadd`);
      await page.fill(`${madde} [data-satir]:last-child input`, `Yeni madde ${i}`);
    }
    await page.click(`${madde} [data-satir]:first-child button[title="Yukarı taşı"]`);
    await page.click(`${madde} [data-satir]:last-child button[title="Aşağı taşı"]`);
    assert.equal(JSON.parse(await kayit()).maddeler.length, 13);
    // Each added row counts twice (the add, then entering its input); the moves of the first
    // row up and the last row down do nothing and leave no step.
    for (let i = 0; i < 20; i++) await page.click(`${madde} .uyGeri`);
    assert.equal(await kayit(), ilk);
    assert.equal(await page.$$eval(`${madde} [data-satir]`, (l) => l.length), 3);

    for (let i = 0; i < 70; i++) await page.click(`${madde} .lwadd`);
    for (let i = 0; i < 70; i++) await page.click(`${madde} .uyGeri`);
    assert.equal(JSON.parse(await kayit()).maddeler.length, 13, 'the ten oldest steps are gone');
    await page.click('.uyKaldir');
    await page.click('.uyKaldir');
    assert.equal(await kayit(), null);
    assert.equal(await page.textContent('.uyYukle'), '+ Örnek dosya yükle');
  });

  it('reads the PDF LibreOffice printed and the workbook', async () => {
    const pdf = await yukle(path.join(FX, 'tutanak.pdf'));
    assert.match(pdf, /^✓ tutanak\.pdf: 4 alan, 3 madde uyarlandı\./);
    const b = JSON.parse(await kayit());
    assert.match(b.baslik, /ŞUBE ÖĞRETMENLER KURULU TOPLANTI TUTANAĞI$/);
    assert.equal(b.tablo, null);
    assert.match(b.imza.map((i) => i.x).join('\n'), /Mehmet Demir – Okul Müdürü/);

    const xlsx = await yukle(path.join(FX, 'katilim.xlsx'));
    assert.match(xlsx, /^✓ katilim\.xlsx: 2 alan, 0 madde, 4 sütunlu tablo \(2 satır\) uyarlandı\. Kendi bilgilerinizle değiştirildi: Okul, Sınıf — kontrol ediniz\.$/);
    const k = JSON.parse(await kayit());
    assert.deepEqual(k.alanlar, [{ l: 'Okul', v: 'Atatürk Ortaokulu' }, { l: 'Sınıf', v: '7-B' }]);
    assert.deepEqual(k.tablo.head, ['Sıra', 'Öğrencinin Adı', 'Velinin Adı Soyadı', 'İmza']);
  });

  it('refuses samples it cannot use and keeps the stored document', async () => {
    const once = await kayit();
    const dosyalar = {
      'eski.doc': [Buffer.from([0xd0, 0xcf, 0x11, 0xe0]), 'Okunamadı: Eski Word (.doc) biçimi okunamıyor: Word\'de açıp "Farklı kaydet → Word Belgesi (.docx)" seçin.'],
      'bozuk.docx': [Buffer.from('<html>bu bir Word dosyası değil</html>'), 'Okunamadı: Word dosyası açılamadı (bozuk ya da eski .doc biçimi; Word\'de "Farklı kaydet → .docx" deneyin).'],
      'bomba.docx': [bombaDocx(), /^Okunamadı: Word belgesi açıldığında çok büyük/],
      'taranmis.pdf': [Buffer.from(metinsizPdf()), 'Okunamadı: Dosyada okunabilir metin bulunamadı (taranmış PDF olabilir). Excel ya da metinli PDF deneyin.'],
      'bozuk.pdf': [Buffer.from('%PDF-1.4\nçöp'), /^Okunamadı: PDF dosyası açılamadı/],
      'resim.png': [Buffer.from([0x89, 0x50]), 'Okunamadı: PDF, Word (.docx) ya da Excel/CSV dosyası seçin.'],
    };
    for (const [ad, [icerik, beklenen]] of Object.entries(dosyalar)) {
      const yol = path.join(tmp, ad);
      fs.writeFileSync(yol, icerik);
      const t = await yukle(yol);
      if (typeof beklenen === 'string') assert.equal(t, beklenen, ad);
      else assert.match(t, beklenen, ad);
      assert.equal(await page.$eval('.uyKutu .uyDurum', (e) => e.classList.contains('err')), true, ad);
      assert.equal(await kayit(), once, ad);
    }
    assert.deepEqual(br.errors, []);
  });
});
