'use strict';
// Opens a guidance form and the parent meeting minutes from the side list, fills them,
// downloads the Word files and reads them back with python-docx.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const { execFileSync } = require('node:child_process');
const app = require('./lib/app');

/* global QX, document -- these run inside the page */
const READER = `
import docx, json, sys
d = docx.Document(sys.argv[1])
texts = [p.text for p in d.paragraphs]
for t in d.tables:
    for r in t.rows:
        texts.append(' | '.join(c.text for c in r.cells))
print(json.dumps(texts))
`;
function wordTexts(file) {
  return JSON.parse(execFileSync('/usr/bin/python3', ['-c', READER, file]).toString('utf8')).join('\n');
}

let srv;
let br;
test.before(async () => {
  srv = await app.startServer();
  br = await app.launchBrowser();
  await app.seedStorage(br.page, srv.url, { qx_profil_v1: JSON.stringify(app.PROFIL) });
  await app.openApp(br.page, srv.url);
  // The guidance forms get their typing fields from the class-list module's start-up hook,
  // which runs one turn after the home screen is drawn.
  await br.page.waitForFunction(() => globalThis.QXEK && globalThis.QXEK.hazir);
});
test.after(async () => {
  if (br) await br.close();
  if (srv) await srv.stop();
});

async function openFromList(page, kat, id) {
  const entry = page.locator(`#cats button[data-id="${id}"]`);
  if (!(await entry.isVisible())) await page.click(`#cats .cat[data-kat="${kat}"] > button`);
  await entry.click();
  await page.waitForSelector('#dform');
}

// Types into the list control of a field: a new row per line.
async function fillList(page, label, lines) {
  const group = page.locator(`#dform [aria-label="${label}"]`);
  for (const line of lines) {
    await group.locator('button', { hasText: '+' }).last().click();
    await group.locator('ul.list input').last().fill(line);
  }
}

test('registry holds the documents in order and the forms are extended', async () => {
  const info = await br.page.evaluate(() => ({
    ids: QX.T.map((t) => t.id),
    alan: QX.get('rehber_ogrenci_gorusme').alan.map((a) => a.k),
    ek: QX.T.filter((t) => t.id.startsWith('rehber_')).every((t) => t._qxek),
  }));
  const ours = ['veli_onam', 'sok', 'veli', 'veli_davet', 'veli_imza', 'rehber_ogrenci_gorusme', 'rehber_veli_gorusme',
    'rehber_ev_ziyareti', 'rehber_aile_bilgi', 'rehber_gozlem', 'rehber_rpd_yonlendirme'];
  assert.deepEqual(info.ids.filter((id) => ours.includes(id)), ours);
  assert.deepEqual(info.alan, ['sinif', 'ogrenci', 'neden', 'ozet', 'yonlendirme', 'tarih']);
  assert.equal(info.ek, true);
  assert.deepEqual(br.errors, []);
});

test('student interview form: fill, preview, Word file', async () => {
  const page = br.page;
  await openFromList(page, 'Rehberlik', 'rehber_ogrenci_gorusme');
  await page.fill('#dform [name="sinif"]', '7-B');
  await page.fill('#dform [name="ogrenci"]', 'Can Demir / 112');
  await page.fill('#dform [name="neden"]', 'Ders başarısında düşüş');
  await page.fill('#dform [name="ozet"]', 'Uyku düzeni konuşuldu.\nHaftalık çalışma planı yapıldı.');
  await page.fill('#dform [name="tarih"]', '2026-10-05');
  await page.waitForFunction(() => document.querySelector('#doc').textContent.includes('Can Demir / 112'));
  assert.match(await page.textContent('#doc'), /ÖĞRENCİ GÖRÜŞME FORMU/);
  const dl = await app.catchDownload(page, '#bDocx');
  assert.equal(dl.name, 'Öğrenci_Görüşme_Formu_05.10.2026.docx');
  const body = wordTexts(dl.file);
  for (const want of ['ÖĞRENCİ GÖRÜŞME FORMU', 'Sınıf/Şube | 7-B', 'Öğretmen | Ayşe Nur Yılmaz', 'Öğrenci | Can Demir / 112',
    'Görüşme nedeni | Ders başarısında düşüş', 'Görüşme özeti | Uyku düzeni konuşuldu.\nHaftalık çalışma planı yapıldı.',
    'Tarih | 05.10.2026', 'Yönlendirme | \n\n']) {
    assert.ok(body.includes(want), `missing ${JSON.stringify(want)}`);
  }
  fs.rmSync(dl.file);
});

test('parent meeting minutes: fill, preview, Word file', async () => {
  const page = br.page;
  await openFromList(page, 'Veli', 'veli');
  await page.fill('#dform [name="sinif"]', '7-B');
  await page.fill('#dform [name="veli_sayisi"]', '0');
  await page.fill('#dform [name="yer"]', 'Konferans salonu');
  await fillList(page, 'Veli görüş ve talepleri (her satıra bir)', ['Servis saatleri düzenlensin']);
  await fillList(page, 'Kararlar (boşsa taslak kararlar)', ['Sınıf temsilcisi olarak Fatma Demir seçildi.']);
  await page.fill('#dform [name="tarih"]', '2026-09-28');
  await page.waitForFunction(() => document.querySelector('#doc').textContent.includes('Fatma Demir seçildi'));
  const dl = await app.catchDownload(page, '#bDocx');
  assert.equal(dl.name, 'Veli_Toplantısı_Tutanağı_28.09.2026.docx');
  const body = wordTexts(dl.file);
  for (const want of ['VELİ TOPLANTISI TUTANAĞI', 'Katılan Veli Sayısı | 0', 'Yer | Konferans salonu', 'GÜNDEM',
    'Açılış, tanışma: Sınıf rehber öğretmeni Ayşe Nur Yılmaz velilere hoş geldiniz diyerek toplantıyı açtı;',
    'VELİ GÖRÜŞ VE TALEPLERİ', 'Servis saatleri düzenlensin', 'Sınıf temsilcisi olarak Fatma Demir seçildi.',
    'UYGUNDUR', 'Mehmet DEMİR']) {
    assert.ok(body.includes(want), `missing ${JSON.stringify(want)}`);
  }
  assert.ok(!body.includes('karar verildi.'), 'typed decisions replace the drafts');
  fs.rmSync(dl.file);
  assert.deepEqual(br.errors, []);
});
