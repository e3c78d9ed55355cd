'use strict';
// Assessment library in the real page against the real launcher: seeding once, a warm start
// that writes nothing, deleting an official guide for good, importing PDFs (text, scanned,
// damaged, and an official guide's own file), offline search and drafts, a damaged bundle,
// offline OCR of a rendered Turkish text, and the library folder rules of the server.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const http = require('node:http');
const app = require('./lib/app');
const { pdfYaz } = require('../../tools/pdf-yaz.js');

/* global sel, document, window, IDBObjectStore, QX_OLCME_KUTUPHANE, OLCME_DEPO, ZY_OCR, ZY_PDF -- these run inside the page */

let srv;
test.before(async () => { srv = await app.startServer(); });
test.after(async () => { if (srv) await srv.stop(); });

// Counts every write the page makes to the library's database.
function yazimSayaci() {
  window.__olcmeYazim = 0;
  for (const ad of ['put', 'add', 'delete', 'clear']) {
    const asil = IDBObjectStore.prototype[ad];
    IDBObjectStore.prototype[ad] = function (...a) {
      if (this.transaction.db.name === 'plm_olcme_kutuphanesi_v1') window.__olcmeYazim++;
      return asil.apply(this, a);
    };
  }
}

async function baslat(br) {
  await app.openApp(br.page, srv.url);
  return br.page.evaluate(async () => {
    const r = await QX_OLCME_KUTUPHANE.ensureSeed();
    return { status: r.status, books: r.books, yazim: window.__olcmeYazim };
  });
}

async function kutuphane(page) {
  await page.evaluate(() => sel('qx_olcme_kutuphanesi'));
  // The panel itself is drawn after the screen opens; until then there is nothing to read.
  await page.waitForFunction(() => document.querySelector('.ok-liste') || /Henüz kitap yok/.test(document.querySelector('.ok-panel')?.textContent || ''));
}
const mesaj = (page) => page.locator('[data-ok-msg]').innerText();

async function yeni() {
  const br = await app.launchBrowser();
  await br.page.addInitScript(yazimSayaci);
  await app.seedStorage(br.page, srv.url, { qx_profil_v1: JSON.stringify(app.PROFIL) });
  br.page.on('dialog', (d) => d.accept());
  return br;
}

test('first start seeds the 36 guides; the next start writes nothing; a deleted guide stays deleted', async () => {
  const br = await yeni();
  try {
    const ilk = await baslat(br);
    assert.deepEqual([ilk.status, ilk.books], ['seeded', 36]);
    assert.ok(ilk.yazim >= 37, 'books and the meta record written');

    const ikinci = await baslat(br);
    assert.deepEqual([ikinci.status, ikinci.yazim], ['already-seeded', 0]);

    const page = br.page;
    await kutuphane(page);
    await page.waitForFunction(() => document.querySelector('[data-ok-msg]').textContent.includes('/ 36'));
    assert.equal(await mesaj(page), '36 / 36 ODSGM kılavuzu hazır yüklü. Ek PDF isteğe bağlı.');
    assert.equal(await page.locator('.ok-liste > li').count(), 36);
    assert.equal(await page.locator('[data-tab="library"]').getAttribute('aria-pressed'), 'true');
    // The shipped bundle has the records only; the screen says how to complete a guide.
    assert.match(await page.locator('.ok-kart', { hasText: 'Kütüphane durumu' }).innerText(), /36 resmî kılavuzun yalnızca künyesi/);
    const tur5 = page.locator('li[data-kitap="odsgm_tur5"]');
    assert.match(await tur5.innerText(), /5\. sınıf · Türkçe · 186 sayfa · 0 metin sayfası/);
    await tur5.getByRole('button', { name: 'Sil' }).click();
    await page.waitForFunction(() => !document.querySelector('li[data-kitap="odsgm_tur5"]') && document.querySelector('.ok-liste'));
    await page.waitForFunction(() => document.querySelector('[data-ok-msg]').textContent.startsWith('35'));
    assert.equal(await mesaj(page), '35 / 36 ODSGM kılavuzu hazır yüklü (1 eksik veya silindi). Ek PDF isteğe bağlı.');

    const sonra = await baslat(br);
    assert.deepEqual([sonra.status, sonra.yazim], ['already-seeded', 0]);
    const kalan = await page.evaluate(async () => ({
      ids: (await OLCME_DEPO.all('books')).map((k) => k.id),
      meta: await OLCME_DEPO.getMeta('seed'),
    }));
    assert.equal(kalan.ids.length, 35);
    assert.ok(!kalan.ids.includes('odsgm_tur5'));
    assert.deepEqual(kalan.meta.removed, ['odsgm_tur5']);
    assert.deepEqual(br.errors, []);
  } finally {
    await br.close();
  }
});

test('importing PDFs: text, scanned and damaged files, an official guide filled from its own file; search and draft', async () => {
  const br = await yeni();
  const klasor = fs.mkdtempSync(path.join(os.tmpdir(), 'olcme-pdf-'));
  try {
    const dosya = (ad, veri) => { const y = path.join(klasor, ad); fs.writeFileSync(y, veri); return y; };
    const dosyalar = [
      dosya('Fen_Bilimleri-5.pdf', pdfYaz([
        { satirlar: ['Kapak'] },
        { satirlar: ['Ünite 3: Işık ve gölge', 'Saydam, yarı saydam ve opak maddelerin gölge oluşumundaki etkisi incelenir.'] },
      ])),
      dosya('tarama.pdf', pdfYaz([{ resim: true }, { resim: true }])),
      dosya('bozuk.pdf', Buffer.from('%PDF-1.4\n1 0 obj\n<< /Type /Catalog')),
      dosya('fen6.pdf', pdfYaz([
        { satirlar: ['6. Sınıf Fen Bilimleri'] },
        { satirlar: ['Ünite: Güneş Sistemi ve Tutulmalar', 'Etkinlik No: 1', 'Etkinlik Adı: Gölgede Kalan Ay', 'F.6.1.2.1. Güneş ve Ay tutulmasını açıklar.'] },
      ])),
    ];
    await baslat(br);
    const page = br.page;
    await kutuphane(page);
    await page.locator('.ok-alanlar label', { hasText: 'Sınıf' }).locator('select').selectOption('5');
    await page.locator('.ok-alanlar label', { hasText: 'Ders' }).locator('input').fill('  Fen Bilimleri ');
    await page.locator('.ok-alanlar label', { hasText: 'Kitap adı' }).locator('input').fill('Yok sayılır');
    await page.getByRole('button', { name: 'PDF’leri aktar' }).click();
    assert.equal(await mesaj(page), 'En az bir PDF seçin.');
    await page.setInputFiles('input[type=file]', dosyalar);
    await page.getByRole('button', { name: 'PDF’leri aktar' }).click();
    await page.waitForFunction(() => /kitap aktarıldı/.test(document.querySelector('[data-ok-msg]').textContent));
    assert.equal(await mesaj(page), '3 kitap aktarıldı. Resmî kılavuz sayfaları eklendi: 6. Sınıf Fen Bilimleri Dersi Sınıf İçi Ölçme ve Değerlendirme Etkinlikleri Kılavuz Kitabı. Aktarılamayan: bozuk.pdf: PDF dosyası bozuk veya eksik.');
    assert.match(await page.locator('[data-ok-msg]').getAttribute('class'), /^ok-msg$/);

    const kitaplar = await page.evaluate(async () => (await OLCME_DEPO.all('books')).filter((k) => !k.id.startsWith('odsgm_') || k.id === 'odsgm_fen6'));
    const ad = (t) => kitaplar.find((k) => k.title === t || k.id === t);
    assert.equal(kitaplar.length, 3, 'the official file filled its guide instead of adding a book');
    assert.deepEqual(
      [ad('Fen Bilimleri 5').status, ad('Fen Bilimleri 5').indexedPages, ad('Fen Bilimleri 5').grade, ad('Fen Bilimleri 5').course, ad('Fen Bilimleri 5').preload],
      ['indexed', 1, '5', 'Fen Bilimleri', false],
    );
    assert.deepEqual([ad('tarama').status, ad('tarama').indexedPages, ad('tarama').pageCount], ['image_only', 0, 2]);
    const fen6 = ad('odsgm_fen6');
    assert.deepEqual([fen6.status, fen6.indexedPages, fen6.pageCount, fen6.preload, fen6.url.endsWith('/ortaokul/fen6.pdf')], ['indexed', 2, 2, true, true]);
    assert.deepEqual(fen6.summary.items, [{ n: 1, name: 'Gölgede Kalan Ay', page: 2, theme: 'Güneş Sistemi ve Tutulmalar', outcomes: ['F.6.1.2.1. Güneş ve Ay tutulmasını açıklar.'] }]);
    assert.equal(await page.evaluate(async (id) => (await OLCME_DEPO.all('pages')).filter((s) => s.bookId === id).length, ad('tarama').id), 0);
    assert.match(await page.locator('li', { hasText: 'tarama' }).innerText(), /Metin çıkarılamadı \/ tarama olabilir/);
    assert.equal(await mesaj(page), '3 kitap aktarıldı. Resmî kılavuz sayfaları eklendi: 6. Sınıf Fen Bilimleri Dersi Sınıf İçi Ölçme ve Değerlendirme Etkinlikleri Kılavuz Kitabı. Aktarılamayan: bozuk.pdf: PDF dosyası bozuk veya eksik.');

    // The filled guide's book view lists its activity in the book's own words.
    await page.locator('li[data-kitap="odsgm_fen6"]').getByRole('button', { name: 'Özet' }).click();
    const gorunum = await page.locator('.ok-panel').innerText();
    assert.match(gorunum, /Bu özet kitabın kendi metninden alınmıştır .* 1 etkinlik\./);
    assert.match(gorunum, /1\. Gölgede Kalan Ay/);
    await page.getByRole('button', { name: '← Kitaplar' }).click();

    await page.getByRole('button', { name: 'Kaynaklarda Ara' }).click();
    await page.locator('.ok-panel').getByRole('button', { name: 'Ara', exact: true }).click();
    assert.equal(await mesaj(page), 'Aramak için bir sözcük yazın.');
    await page.getByLabel('Arama').fill('ışık gölge');
    await page.getByLabel('Arama').press('Enter');
    await page.waitForSelector('[data-sonuc]');
    // Both words on the imported book's page; only "gölge" in the filled guide's activity.
    assert.equal(await mesaj(page), '2 sayfada eşleşme bulundu.');
    assert.deepEqual(await page.locator('[data-sonuc]').evaluateAll((k) => k.map((x) => x.dataset.sonuc)), [ad('Fen Bilimleri 5').id + ':2', 'odsgm_fen6:2']);
    const kart = await page.locator('[data-sonuc]').first().innerText();
    assert.match(kart, /Işık ve gölge/);
    assert.match(kart, /Kaynak: Fen Bilimleri 5, s\. 2/);
    await page.getByLabel('Sınıf süzgeci').selectOption('9');
    await page.locator('.ok-panel').getByRole('button', { name: 'Ara', exact: true }).click();
    await page.waitForSelector('text=Eşleşme bulunamadı.');

    await page.getByRole('button', { name: 'Etkinlik / Ölçme Aracı' }).click();
    await page.getByRole('button', { name: 'Taslak oluştur' }).click();
    assert.equal(await mesaj(page), 'Sınıf, ders ve konu alanlarını doldurun.');
    await page.locator('.ok-alanlar label', { hasText: 'Sınıf' }).locator('select').selectOption('5');
    await page.locator('.ok-alanlar label', { hasText: 'Ders' }).locator('input').fill('fen');
    await page.locator('.ok-alanlar label', { hasText: 'Konu' }).locator('input').fill('Işık ve gölge');
    await page.locator('.ok-alanlar label', { hasText: 'Hazırlanacak içerik' }).locator('select').selectOption('Dereceli puanlama anahtarı');
    await page.getByRole('button', { name: 'Taslak oluştur' }).click();
    await page.waitForFunction(() => document.querySelector('.ok-cikti').textContent.includes('KAYNAK DURUMU'));
    const taslak = await page.locator('.ok-cikti').innerText();
    assert.match(taslak, /^ÖĞRETMEN TASLAĞI · Dereceli puanlama anahtarı\n5\. sınıf · fen\n/);
    assert.match(taslak, /- Fen Bilimleri 5 \(5\. sınıf, Fen Bilimleri\), s\. 2: Ünite 3: Işık ve gölge/);
    assert.deepEqual(br.errors, []);
  } finally {
    await br.close();
    fs.rmSync(klasor, { recursive: true, force: true });
  }
});

test('a damaged bundle is reported, the screen stays usable, and the next call seeds', async () => {
  const br = await yeni();
  try {
    const page = br.page;
    await page.route('**/olcme-kitaplar.json.gz', (r) => r.fulfill({ status: 200, body: Buffer.from([0x1f, 0x8b, 8, 0, 1, 2, 3, 4, 5, 6, 7]) }));
    await app.openApp(page, srv.url);
    await kutuphane(page);
    await page.waitForSelector('text=Henüz kitap yok');
    assert.match(await mesaj(page), /^Hazır kılavuzlar yüklenemedi: Hazır kılavuz indeksi bozuk \(.+\)\. Elle PDF ekleyebilirsiniz\.$/);
    assert.match(await page.locator('[data-ok-msg]').getAttribute('class'), /ok-tehlike/);
    assert.ok(await page.getByRole('button', { name: 'PDF’leri aktar' }).isVisible());
    await page.unroute('**/olcme-kitaplar.json.gz');
    const r = await page.evaluate(async () => (await QX_OLCME_KUTUPHANE.ensureSeed()).status);
    assert.equal(r, 'seeded');
  } finally {
    await br.close();
  }
});

test('without IndexedDB the screen says so and does not break', async () => {
  const br = await yeni();
  try {
    await br.page.addInitScript(() => { Object.defineProperty(window, 'indexedDB', { value: undefined, configurable: true }); });
    await app.openApp(br.page, srv.url);
    await br.page.evaluate(() => sel('qx_olcme_kutuphanesi'));
    await br.page.waitForFunction(() => /IndexedDB/.test(document.querySelector('[data-ok-msg]').textContent));
    assert.equal(await mesaj(br.page), 'Hazır kılavuzlar yüklenemedi: Bu tarayıcı IndexedDB desteklemiyor. Elle PDF ekleyebilirsiniz.');
    assert.deepEqual(br.errors, []);
  } finally {
    await br.close();
  }
});

test('offline: the shipped pdf.js reads a PDF and the shipped OCR reads a rendered Turkish text', { timeout: 240000 }, async () => {
  const br = await yeni();
  try {
    const page = br.page;
    const disari = [];
    await br.context.route((u) => !u.href.startsWith(srv.url) && !u.href.startsWith('blob:') && !u.href.startsWith('data:'), (r) => {
      disari.push(r.request().url());
      return r.abort();
    });
    await app.openApp(page, srv.url);
    const pdf = await page.evaluate(async (b64) => {
      const lib = await ZY_PDF();
      const veri = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
      const belge = await lib.getDocument({ data: veri }).promise;
      const s = await (await belge.getPage(1)).getTextContent();
      return { n: belge.numPages, surum: lib.version, metin: s.items.map((i) => i.str).join(' ') };
    }, pdfYaz([{ satirlar: ['Öğretmen gölge ışık'] }]).toString('base64'));
    assert.deepEqual(pdf, { n: 1, surum: '4.10.38', metin: 'Öğretmen gölge ışık' });

    const metin = await page.evaluate(async () => {
      const c = document.createElement('canvas');
      c.width = 900;
      c.height = 200;
      const g = c.getContext('2d');
      g.fillStyle = '#fff';
      g.fillRect(0, 0, c.width, c.height);
      g.fillStyle = '#000';
      g.font = '48px "DejaVu Sans", sans-serif';
      g.fillText('Öğrenciler gölgeyi ölçtü', 30, 90);
      g.fillText('Işık ve çiçek', 30, 160);
      return (await ZY_OCR(c)).data.text;
    });
    assert.match(metin, /Öğrenciler/);
    assert.match(metin, /gölgeyi/);
    assert.match(metin, /çiçek/);
    assert.deepEqual(disari, [], 'nothing asked outside the local server');
  } finally {
    await br.close();
  }
});

test('library folder rules: /lib redirects to /lib/, whose listing names pdfjs and yerel.json', async () => {
  const al = (p) => new Promise((ok, no) => {
    http.get(srv.url + p, (r) => { let b = ''; r.on('data', (d) => { b += d; }); r.on('end', () => ok({ status: r.statusCode, yer: r.headers.location, b })); }).on('error', no);
  });
  const yon = await al('lib');
  assert.equal(yon.status, 301);
  assert.equal(yon.yer, 'lib/');
  const liste = await al('lib/');
  assert.equal(liste.status, 200);
  assert.match(liste.b, /href="pdfjs\/"/);
  assert.match(liste.b, /href="yerel\.json"/);
  const not = JSON.parse((await al('lib/yerel.json')).b);
  assert.deepEqual([not.pdfjs, not.tess, not.pdfjs_surum], [true, true, '4.10.38']);
});
