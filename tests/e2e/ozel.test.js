'use strict';
/* global window, document, OZ, indexedDB -- code run inside the page */
// The user's own headings and documents in Chromium with its real IndexedDB: entries with
// sample files that survive a reload, removals with undo and late clean-up, the 15 MB limit,
// headings, hidden templates, the own-documents backup and the blank document.
const { describe, it, before, after, beforeEach } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const app = require('./lib/app');

const PDF = Buffer.from('%PDF-1.4\n% deneme belgesi\n1 0 obj << /Type /Catalog >> endobj\ntrailer << /Root 1 0 R >>\n%%EOF\n');
const MB15 = 15 * 1048576;

// Large test files go through the file system: the protocol is slow with big buffers.
function geciciDosya(ad, boyut) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'pelmira-oz-'));
  const file = path.join(dir, ad);
  fs.writeFileSync(file, Buffer.alloc(boyut, 7));
  return file;
}

async function hazir(page) {
  await page.waitForFunction(() => window.QXEK && window.QXEK.hazir && (!window.RHB11 || window.RHB11.hazir));
}

async function baslat(page, url, ek = {}) {
  await app.seedStorage(page, url, { qx_profil_v1: JSON.stringify(app.PROFIL), qx_open: JSON.stringify({ Veli: true }), ...ek });
  await app.openApp(page, url);
  await hazir(page);
}

// Adds an own entry under a heading through the add panel.
async function ekle(page, kat, ad, dosya) {
  const ac = page.locator(`[aria-label="${kat} başlığına belge ekle"]`);
  if (await ac.getAttribute('aria-expanded') !== 'true') await ac.click();
  const panel = page.locator(`.ozPanel[data-kat="${kat}"]`);
  await panel.getByLabel('Belgenin adı').fill(ad);
  if (dosya) await panel.locator('input[type=file]').setInputFiles(dosya);
  await panel.getByRole('button', { name: 'Kaydet', exact: true }).click();
  // Saving is done when the panel has closed or shows why it did not save.
  await page.waitForFunction((k) => {
    const p = [...document.querySelectorAll('.ozPanel')].find((x) => x.dataset.kat === k);
    return !p || !p.querySelector('.ozHata').classList.contains('hidden');
  }, kat);
}

// The document screen of an entry is on show (its h2; the preview repeats the name in capitals).
const ekranda = (page, ad) => page.locator('#work > h2', { hasText: ad }).waitFor();
const snack = (page) => page.locator('.ozSnack');
const dosyaAnahtarlari = (page) => page.evaluate(() => OZ.fKeys());
const kayit = (page) => page.evaluate(() => JSON.parse(localStorage.getItem('qx_ozel')));

function docxMetni(file) {
  const py = 'import sys, docx\nd = docx.Document(sys.argv[1])\nparts = [p.text for p in d.paragraphs]\n'
    + 'for t in d.tables:\n    for r in t.rows:\n        parts += [c.text for c in r.cells]\nprint("\\n".join(parts))';
  return execFileSync('/usr/bin/python3', ['-c', py, file], { encoding: 'utf8' });
}

describe('own headings and documents', () => {
  let srv;
  let br;
  let page;
  before(async () => { srv = await app.startServer(); });
  after(async () => { if (srv) await srv.stop(); });
  beforeEach(async () => {
    if (br) await br.close();
    br = await app.launchBrowser();
    page = br.page;
    await baslat(page, srv.url);
  });
  after(async () => { if (br) await br.close(); });

  it('an entry with a small PDF survives a reload and its file opens again', async () => {
    await ekle(page, 'Veli', 'Proje ekibi toplantı tutanağı', { name: 'ornek.pdf', mimeType: 'application/pdf', buffer: PDF });
    await ekranda(page, 'Proje ekibi toplantı tutanağı');
    assert.match(await snack(page).textContent(), /“Proje ekibi toplantı tutanağı” eklendi\./);
    assert.match(await page.textContent('.ozDosya'), /Örnek dosya: ornek\.pdf \(1 KB\)/);

    await page.reload();
    await hazir(page);
    const dugme = page.locator('#cats button[data-id^="oz_"]');
    assert.equal((await dugme.textContent()).replace(/\s+/g, ' ').trim(), 'Proje ekibi toplantı tutanağı sizin');
    await dugme.click();
    const dl = await app.catchDownload(page, () => page.getByRole('button', { name: 'Dosyayı aç' }).click());
    assert.equal(dl.name, 'ornek.pdf');
    assert.deepEqual(fs.readFileSync(dl.file), PDF);

    // The blank document, filled in and saved as Word, read back by python-docx. An entry with a
    // sample opens on the draft-from-file view; the choice of view stays with the entry.
    await page.getByRole('tab', { name: 'Boş belge (profil başlıklı)' }).click();
    await page.getByLabel('Tarih', { exact: true }).fill('2027-03-05');
    await page.getByLabel('Metin').fill('Toplantı saat 15.00\'te yapıldı.\n\nKararlar oybirliğiyle alındı.');
    const word = await app.catchDownload(page, () => page.getByRole('button', { name: 'Word (.docx) indir' }).click());
    assert.equal(word.name, 'Proje_ekibi_toplantı_tutanağı.docx');
    const metin = docxMetni(word.file);
    for (const parca of ['ÇANKAYA KAYMAKAMLIĞI', 'PROJE EKİBİ TOPLANTI TUTANAĞI', 'Tarih: 05.03.2027', 'Kararlar oybirliğiyle alındı.',
      'Ayşe Nur Yılmaz', 'Türkçe Öğretmeni', 'UYGUNDUR', 'Okul Müdürü']) assert.ok(metin.includes(parca), parca);
    // The text stays with the entry.
    await page.reload();
    await hazir(page);
    await page.locator('#cats button[data-id^="oz_"]').click();
    assert.equal(await page.getByLabel('Metin').inputValue(), 'Toplantı saat 15.00\'te yapıldı.\n\nKararlar oybirliğiyle alındı.');
    assert.deepEqual(br.errors, []);
  });

  it('file check: 15 MB exactly is stored, one byte more and a .doc are refused', async () => {
    await ekle(page, 'Veli', 'Büyük dosya', geciciDosya('SINIR.JPEG', MB15));
    await ekranda(page, 'Büyük dosya');
    assert.match(await page.textContent('.ozDosya'), /SINIR\.JPEG \(15,0 MB\)/);
    const boyut = await page.evaluate(async () => {
      const o = OZ.liste()[0];
      return o.dosya.boyut;
    });
    assert.equal(boyut, MB15);

    for (const [dosya, mesaj] of [
      [geciciDosya('fazla.png', MB15 + 1), "Dosya 15 MB'tan büyük olamaz."],
      [{ name: 'rapor.doc', mimeType: 'application/msword', buffer: Buffer.from('x') }, 'Bu dosya türü desteklenmiyor. PDF, Word (.docx), JPG ya da PNG seçin.'],
    ]) {
      await ekle(page, 'Veli', 'Reddedilecek', dosya);
      const panel = page.locator('.ozPanel[data-kat="Veli"]');
      assert.equal(await panel.locator('.ozHata').textContent(), mesaj);
      assert.equal(await panel.locator('input[type=file]').evaluate((i) => i.files.length), 0);
      await panel.getByRole('button', { name: 'Vazgeç' }).click();
    }
    assert.deepEqual((await kayit(page)).items.map((o) => o.baslik), ['Büyük dosya']);
    assert.equal((await dosyaAnahtarlari(page)).length, 1);
    // An empty name is refused too.
    await ekle(page, 'Veli', '   ');
    assert.equal(await page.locator('.ozPanel .ozHata').textContent(), 'Belgenin adını yazın.');
  });

  it('delete and undo brings the entry back with its file; two deletions in a row finalise the first', async () => {
    await ekle(page, 'Veli', 'Birinci', { name: 'a.pdf', mimeType: 'application/pdf', buffer: PDF });
    await ekle(page, 'Veli', 'İkinci', { name: 'b.png', mimeType: 'image/png', buffer: Buffer.from('png') });
    await ekle(page, 'Veli', 'Üçüncü');
    const [f1, f2] = (await kayit(page)).items.map((o) => o.dosya && o.dosya.fid);

    await page.click('[aria-label="Veli başlığından çıkar"]');
    await page.click('[aria-label="Sil: Birinci"]');
    assert.equal(await snack(page).locator('span').textContent(), '“Birinci” silindi.');
    assert.deepEqual((await kayit(page)).items.map((o) => o.baslik), ['İkinci', 'Üçüncü']);
    assert.ok((await dosyaAnahtarlari(page)).includes(f1), 'the file waits for the snackbar');
    await snack(page).getByRole('button', { name: 'Geri al' }).click();
    assert.deepEqual((await kayit(page)).items.map((o) => o.baslik), ['Birinci', 'İkinci', 'Üçüncü']);
    assert.equal(await snack(page).count(), 0);

    await page.click('[aria-label="Sil: Birinci"]');
    await page.click('[aria-label="Sil: İkinci"]');
    assert.equal(await snack(page).locator('span').textContent(), '“İkinci” silindi.');
    let anahtarlar = await dosyaAnahtarlari(page);
    assert.ok(!anahtarlar.includes(f1), 'the first deletion is final once the second snackbar shows');
    assert.ok(anahtarlar.includes(f2));
    await snack(page).getByRole('button', { name: 'Geri al' }).click();
    assert.deepEqual((await kayit(page)).items.map((o) => o.baslik), ['İkinci', 'Üçüncü']);

    // Without undo the snackbar ends after seven seconds and takes the file and the draft along.
    await page.evaluate((id) => localStorage.setItem('qx_ozb_' + id, '{"taslak":1}'), (await kayit(page)).items[0].id);
    const id2 = (await kayit(page)).items[0].id;
    await page.click('[aria-label="Sil: İkinci"]');
    await snack(page).waitFor({ state: 'detached', timeout: 9000 });
    anahtarlar = await dosyaAnahtarlari(page);
    assert.ok(!anahtarlar.includes(f2));
    assert.equal(await page.evaluate((id) => localStorage.getItem('qx_ozb_' + id), id2), null);
  });

  it('own headings: name rules, add, delete with its entries and undo; hidden templates come back', async () => {
    const yeni = page.locator('.ozYeni');
    await yeni.getByRole('button').click();
    for (const [ad, mesaj] of [['   ', 'Başlık adını yazın.'], ['veli', 'Bu adla bir başlık zaten var.']]) {
      await yeni.getByLabel('Yeni başlığın adı').fill(ad);
      await yeni.getByRole('button', { name: 'Başlığı ekle' }).click();
      assert.equal(await yeni.locator('.ozHata').textContent(), mesaj);
    }
    await yeni.getByLabel('Yeni başlığın adı').fill('  eTwinning   Projesi ');
    await yeni.getByRole('button', { name: 'Başlığı ekle' }).click();
    assert.equal(await snack(page).locator('span').textContent(), '“eTwinning Projesi” başlığı eklendi. Şimdi içine belge ekleyebilirsiniz.');
    // The new heading is open with its add panel, the name field focused.
    assert.equal(await page.evaluate(() => document.activeElement.closest('.ozPanel').dataset.kat), 'eTwinning Projesi');
    assert.match(await page.textContent('.cat[data-kat="eTwinning Projesi"] > button'), /eTwinning Projesi \(0\)/);

    for (const ad of ['Bir', 'İki', 'Üç']) await ekle(page, 'eTwinning Projesi', ad);
    await page.click('[aria-label="eTwinning Projesi başlığından çıkar"]');
    await page.click('[aria-label="Başlığı sil: eTwinning Projesi"]');
    assert.equal(await snack(page).locator('span').textContent(), '“eTwinning Projesi” başlığı ve içindeki 3 belge silindi.');
    assert.equal(await page.locator('.cat[data-kat="eTwinning Projesi"]').count(), 0);
    await snack(page).getByRole('button', { name: 'Geri al' }).click();
    const st = await kayit(page);
    assert.deepEqual(st.kats, ['eTwinning Projesi']);
    assert.deepEqual(st.items.map((o) => o.baslik), ['Bir', 'İki', 'Üç']);

    // Hiding a ready-made template: gone from the list and its search, back with "+ Geri getir".
    await page.click('[aria-label="Veli başlığından çıkar"]');
    await page.click('[aria-label="Gizle: Veli Toplantısı Davet Mektubu"]');
    assert.equal(await snack(page).locator('span').textContent(), '“Veli Toplantısı Davet Mektubu” gizlendi.');
    await page.fill('#q', 'davet');
    assert.equal(await page.locator('#cats button[data-id="veli_davet"]').count(), 0);
    await page.fill('#q', '');
    await page.locator('.ozDiger > button').click();
    assert.match(await page.textContent('.ozDiger > button'), /Gizlenenler \(1\) −/);
    await page.getByRole('button', { name: 'Geri getir: Veli Toplantısı Davet Mektubu (Veli)' }).click();
    assert.equal(await snack(page).locator('span').textContent(), '“Veli Toplantısı Davet Mektubu (Veli)” listeye geri geldi.');
    assert.equal(await page.locator('#cats button[data-id="veli_davet"]').count(), 1);
    assert.equal(await page.textContent('.ozGizli, .ozDiger .ozNot'), 'Gizlenen şablon yok.');
  });

  it('backup with files, clear everything, restore twice; damaged backups change nothing', async () => {
    await ekle(page, 'Veli', 'Dosyalı belge', { name: 'örnek.pdf', mimeType: 'application/pdf', buffer: PDF });
    await ekle(page, 'Veli', 'Dosyasız belge');
    await page.click('[aria-label="Veli başlığından çıkar"]');
    await page.click('[aria-label="Gizle: Veli Toplantısı İmza Listesi"]');
    const yedek = await app.catchDownload(page, () => page.getByRole('button', { name: 'Kendi belgelerimi yedekle' }).click());
    assert.match(yedek.name, /^qx-kendi-belgelerim-\d{4}-\d{2}-\d{2}\.json$/);
    const y = JSON.parse(fs.readFileSync(yedek.file, 'utf8'));
    assert.equal(y.uygulama, 'qx-kendi-belgelerim');
    assert.equal(Object.keys(y.dosyalar).length, 1);
    assert.deepEqual(Buffer.from(Object.values(y.dosyalar)[0].veri, 'base64'), PDF);

    await app.clearStorage(page, srv.url);
    await baslat(page, srv.url);
    assert.equal(await page.locator('#cats button[data-id^="oz_"]').count(), 0);

    const geriYukle = async (dosya) => {
      const [secici] = await Promise.all([page.waitForEvent('filechooser'), page.getByRole('button', { name: 'Yedekten geri yükle' }).click()]);
      await secici.setFiles(dosya);
      await page.waitForFunction(() => !document.querySelector('#msg').classList.contains('hidden'));
      const m = await page.textContent('#msg');
      await page.evaluate(() => document.querySelector('#msg').classList.add('hidden'));
      return m;
    };
    // Home has a status line; the restore reports there.
    assert.equal(await geriYukle(yedek.file), 'Yedek geri yüklendi: 2 belge.');
    assert.equal(await geriYukle(yedek.file), 'Yedek geri yüklendi: 2 belge.');
    const st = await kayit(page);
    assert.deepEqual(st.items.map((o) => o.baslik), ['Dosyalı belge', 'Dosyasız belge']);
    assert.deepEqual(st.hide, { veli_imza: 1 });
    await page.locator('#cats button[data-id^="oz_"]').first().click();
    const dl = await app.catchDownload(page, () => page.getByRole('button', { name: 'Dosyayı aç' }).click());
    assert.deepEqual(fs.readFileSync(dl.file), PDF);

    const once = await kayit(page);
    for (const [ad, icerik] of [['baska.json', '{"uygulama":"baska","veri":[]}'], ['bozuk.json', '{"oz":{"items":[{"id":"x"'],
      ['dosyasi-bozuk.json', JSON.stringify({ oz: { items: [{ id: 'z', kat: 'Veli', baslik: 'Z' }] }, dosyalar: { fz: { ad: 'a', veri: '%%%' } } })]]) {
      assert.equal(await geriYukle({ name: ad, mimeType: 'application/json', buffer: Buffer.from(icerik) }), 'Bu dosya geçerli bir yedek değil.', ad);
    }
    assert.deepEqual(await kayit(page), once);
  });

  it('a file missing from this device and a file store that cannot be opened are reported', async () => {
    await ekle(page, 'Veli', 'Kayıp dosyalı', { name: 'k.pdf', mimeType: 'application/pdf', buffer: PDF });
    await ekranda(page, 'Kayıp dosyalı');
    await page.evaluate(() => new Promise((ok) => { const r = indexedDB.deleteDatabase('ozel_dosya_qx'); r.onsuccess = ok; r.onblocked = ok; }));
    // Another window may hold the database open; a fresh page sees it empty.
    await page.reload();
    await hazir(page);
    await page.locator('#cats button[data-id^="oz_"]').click();
    await page.getByRole('button', { name: 'Dosyayı aç' }).click();
    await page.waitForFunction(() => document.querySelector('#msg.err'));
    assert.equal(await page.textContent('#msg'), 'Dosya bu cihazda bulunamadı. Yedekten geri yükleyin ya da yeniden ekleyin.');

    await page.context().addInitScript(() => {
      Object.defineProperty(window, 'indexedDB', { value: { open() { throw new DOMException('kapalı', 'InvalidStateError'); } } });
    });
    await page.reload();
    await hazir(page);
    await ekle(page, 'Veli', 'Depo kapalı', { name: 'd.pdf', mimeType: 'application/pdf', buffer: PDF });
    const hata = page.locator('.ozPanel .ozHata');
    await hata.waitFor();
    assert.equal(await hata.textContent(), 'Dosya kaydedilemedi: tarayıcının dosya deposu açılamadı.');
    assert.deepEqual((await kayit(page)).items.map((o) => o.baslik), ['Kayıp dosyalı']);

    // The backup still holds the list and says that its files are missing; a restore that
    // brings files changes nothing and names the file store, not the backup, as the cause.
    const durum = async (basi) => {
      await page.waitForFunction((b) => document.querySelector('#msg').textContent.startsWith(b), basi);
      return page.textContent('#msg');
    };
    const yd = await app.catchDownload(page, () => page.getByRole('button', { name: 'Kendi belgelerimi yedekle' }).click());
    assert.deepEqual(JSON.parse(fs.readFileSync(yd.file, 'utf8')).oz.items.map((o) => o.baslik), ['Kayıp dosyalı']);
    assert.equal(await durum('Yedek indirildi'), 'Yedek indirildi, ancak örnek dosyalar eklenemedi: tarayıcının dosya deposu açılamadı.');
    const once = await kayit(page);
    const [secici] = await Promise.all([page.waitForEvent('filechooser'), page.getByRole('button', { name: 'Yedekten geri yükle' }).click()]);
    await secici.setFiles({
      name: 'y.json', mimeType: 'application/json',
      buffer: Buffer.from(JSON.stringify({ oz: { items: [{ id: 'yeni', kat: 'Veli', baslik: 'Yeni' }] }, dosyalar: { fy: { ad: 'a.pdf', tur: '', veri: PDF.toString('base64') } } })),
    });
    assert.equal(await durum('Yedek geri yüklenemedi'),
      'Yedek geri yüklenemedi: örnek dosyalar kaydedilemedi (tarayıcının dosya deposu açılamadı). Bu cihazdaki belgeleriniz değiştirilmedi.');
    assert.deepEqual(await kayit(page), once);
  });

  it('narrow window: the drawer stays open while the list is edited', async () => {
    await page.setViewportSize({ width: 390, height: 800 });
    await page.click('.cam-ac');
    await page.click('[aria-label="Veli başlığına belge ekle"]');
    assert.ok(await page.evaluate(() => document.documentElement.classList.contains('cam-cekmece-acik')));
    const panel = page.locator('.ozPanel[data-kat="Veli"]');
    const kutu = await panel.boundingBox();
    assert.ok(kutu.x >= 0 && kutu.x + kutu.width <= 390, JSON.stringify(kutu));
    await panel.getByLabel('Belgenin adı').fill('Dar ekranda belge');
    await panel.getByRole('button', { name: 'Kaydet', exact: true }).click();
    await ekranda(page, 'Dar ekranda belge');
  });
});
