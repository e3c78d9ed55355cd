'use strict';
// Letters and petitions in the real page: a petition found by the global search, edited and
// saved as Word (read back with python-docx); the list, the direction switch and a stored
// letter that is damaged or whose template is gone.
const test = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const app = require('./lib/app');

/* global document -- these run inside the page */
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
  // List items come back as paragraphs with the writer's bullet in front.
  return JSON.parse(execFileSync('/usr/bin/python3', ['-c', READER, file]).toString('utf8')).map((t) => t.replace(/^• /, ''));
}

async function openYazi(page) {
  const entry = page.locator('#cats button[data-id="yazi"]');
  if (!(await entry.isVisible())) await page.click('#cats .cat[data-kat="Yazı Şablonları"] > button');
  await entry.click();
}

let srv;
let br;
test.before(async () => {
  srv = await app.startServer();
  br = await app.launchBrowser();
  await app.seedStorage(br.page, srv.url, { qx_profil_v1: JSON.stringify(app.PROFIL) });
  await app.openApp(br.page, srv.url);
});
test.after(async () => {
  if (br) await br.close();
  if (srv) await srv.stop();
});

const docText = (page) => page.textContent('#doc');
const stored = (page) => page.evaluate(() => JSON.parse(localStorage.getItem('yz_state_v1')));

test('a petition from the global search: edit, preview, Word file', async () => {
  const page = br.page;
  // Everyday words of a template find it too, not only its title.
  await page.fill('#gsQ', 'gözetmen');
  assert.ok((await page.locator('#gsRes .gsItem b').allTextContents()).includes('Sınav Görevlendirmesi Bildirimi'));
  await page.fill('#gsQ', 'izin');
  const item = page.locator('#gsRes .gsItem', { hasText: 'İzin Dilekçesi (Öğretmen)' });
  await item.first().click();
  await page.waitForSelector('#yzForm');
  assert.equal(await page.textContent('#work h2'), 'İzin Dilekçesi (Öğretmen)');
  assert.doesNotMatch(await page.textContent('#work'), /null|undefined/);
  // A petition has no number, reference or distribution fields.
  assert.equal(await page.locator('#yzForm [name="sayi"], #yzForm [name="ilgi_var"], #yzForm [aria-label="Dağıtım"]').count(), 0);
  assert.equal(await page.inputValue('#yzForm [name="muhatap"]'), 'ATATÜRK ORTAOKULU MÜDÜRLÜĞÜNE');
  assert.equal(await page.inputValue('#yzForm [name="imza_unvan"]'), 'Türkçe Öğretmeni');

  await page.fill('#yzForm [name="tarih"]', '2026-12-15');
  const metin = await page.inputValue('#yzForm [name="metin"]');
  await page.fill('#yzForm [name="metin"]', metin.replace('Okulunuzda ........ öğretmeni', 'Okulunuzda Türkçe öğretmeni') + '\n\nİzin adresim: Ankara <b>merkez</b>.');
  await page.locator('#yzForm [aria-label="Ekler"] button', { hasText: '+ Ek ekle' }).click();
  await page.locator('#yzForm [aria-label="Ekler"] ul.list input').last().fill('Düğün davetiyesi');
  await page.waitForFunction(() => document.querySelector('#doc').textContent.includes('Düğün davetiyesi'));
  const onizleme = await docText(page);
  assert.match(onizleme, /Tarih: 15\.12\.2026/);
  assert.match(onizleme, /Okulunuzda Türkçe öğretmeni/);
  assert.match(onizleme, /Ankara <b>merkez<\/b>\./, 'typed markup is shown as text');
  assert.match(onizleme, /Gereğinin yapılmasını arz ederim\./);
  assert.equal(await page.locator('#doc b:text("merkez")').count(), 0);

  const dl = await app.catchDownload(page, '#yzDocx');
  assert.equal(dl.name, 'İzin_Dilekçesi_Öğretmen_15.12.2026.docx');
  const w = wordTexts(dl.file);
  assert.equal(w[0], 'Tarih: 15.12.2026');
  assert.equal(w[1], 'ATATÜRK ORTAOKULU MÜDÜRLÜĞÜNE');
  assert.ok(w.includes('Gereğinin yapılmasını arz ederim.'));
  assert.ok(w.includes('İzin adresim: Ankara <b>merkez</b>.'));
  assert.ok(w.some((t) => t.includes('Ayşe Nur YILMAZ')), w.join('\n'));
  assert.ok(w.includes('Ek:') && w.includes('Düğün davetiyesi'));
  assert.equal(w.at(-1), 'Adres / Telefon: ........');
  assert.match(await page.textContent('#msg'), /^Word dosyası indirildi: İzin_Dilekçesi_Öğretmen_15\.12\.2026\.docx$/);

  // What was typed survives a reload: the screen reopens on the letter.
  await app.openApp(page, srv.url);
  await openYazi(page);
  await page.waitForSelector('#yzForm');
  assert.match(await page.inputValue('#yzForm [name="metin"]'), /Ankara <b>merkez<\/b>/);
  assert.deepEqual((await stored(page)).f.ek, ['Düğün davetiyesi']);
  assert.deepEqual(br.errors, []);
});

test('the list: search, categories, a letter with reference and direction switch', async () => {
  const page = br.page;
  await page.click('#yzGeri');
  await page.waitForSelector('#yzQ');
  assert.match(await page.textContent('#work'), /60 resmî yazı ve dilekçe şablonu\./);
  assert.doesNotMatch(await page.textContent('#work'), /null|undefined/);
  assert.match(await page.textContent('#yzSon'), /^Son yazıya dön: İzin Dilekçesi \(Öğretmen\)$/);
  // Categories are closed until opened or searched; the open mark is kept.
  assert.equal(await page.locator('#yzListe button[data-yz]').count(), 0);
  await page.click('#yzListe .yzKat[data-kat="Genel Yazışmalar"] > button');
  assert.equal(await page.locator('#yzListe button[data-yz]').count(), 22);
  assert.equal((await stored(page)).open['Genel Yazışmalar'], true);
  await page.fill('#yzQ', 'TEBLIG');
  const bulunan = await page.locator('#yzListe button[data-yz]').allTextContents();
  assert.ok(bulunan.includes('Öğretmenlere Tebliğ Yazısı'), bulunan.join(' | '));
  assert.ok(!bulunan.includes('Hizmetli Görev Tebliği'), 'templates of other editions are not offered');
  await page.fill('#yzQ', '');

  await page.click('#yzListe button[data-yz="Standart Bilgi Verme"]');
  await page.waitForSelector('#yzForm');
  assert.match(await docText(page), /İlgi: \.{8} \.{4}\/\.{4}\/20\.\. tarihli ve \.{8} sayılı yazısı\./);
  await page.fill('#yzForm [name="ilgi_gonderen"]', 'Çankaya Kaymakamlığı');
  await page.fill('#yzForm [name="ilgi_tarih"]', '2026-12-01');
  await page.fill('#yzForm [name="sayi"]', 'E-12345678-100-99');
  await page.waitForFunction(() => document.querySelector('#doc').textContent.includes('Çankaya Kaymakamlığı 01.12.2026 tarihli'));
  assert.match(await docText(page), /Bilgilerinize arz ederim\./);

  await page.selectOption('#yzForm [name="yon"]', 'alt');
  await page.waitForFunction(() => document.querySelector('#doc').textContent.includes('Bilgilerinizi rica ederim.'));
  assert.equal(await page.inputValue('#yzForm [name="sayi"]'), 'E-12345678-100-99', 'other fields keep their values');
  assert.doesNotMatch(await page.inputValue('#yzForm [name="metin"]'), /İlgi:/);

  await page.locator('#yzForm [aria-label="Dağıtım"] button', { hasText: '+ Dağıtım ekle' }).click();
  await page.locator('#yzForm [aria-label="Dağıtım"] ul.list input').last().fill('Gereği: Okul öğretmenleri');
  await page.locator('#yzForm [aria-label="Dağıtım"] button', { hasText: '+ Dağıtım ekle' }).click();
  await page.locator('#yzForm [aria-label="Dağıtım"] ul.list input').last().fill('Bilgi: Rehberlik servisi');
  await page.waitForFunction(() => document.querySelector('#doc').textContent.includes('Rehberlik servisi'));
  const dl = await app.catchDownload(page, '#yzDocx');
  const w = wordTexts(dl.file);
  const i = w.indexOf('Dağıtım:');
  assert.deepEqual(w.slice(i), ['Dağıtım:', 'Gereği:', 'Okul öğretmenleri', 'Bilgi:', 'Rehberlik servisi']);
  assert.ok(w.includes('T.C.') && w.includes('ÇANKAYA KAYMAKAMLIĞI'));

  // "Şablon metnine dön" asks for a second press, then starts again from the template.
  await page.click('#yzSifirla');
  assert.match(await page.textContent('#yzSifirla'), /tekrar basın/);
  await page.click('#yzSifirla');
  await page.waitForFunction(() => document.querySelector('#yzForm [name="sayi"]').value === '');
  assert.equal(await page.inputValue('#yzForm [name="yon"]'), 'ust');
  assert.deepEqual(br.errors, []);
});

test('a damaged stored letter and a template that no longer exists lose nothing', async () => {
  const page = br.page;
  await app.seedStorage(page, srv.url, { qx_profil_v1: JSON.stringify(app.PROFIL), yz_state_v1: '{"f":{"sablon":"Ödenek' });
  await app.openApp(page, srv.url);
  await openYazi(page);
  await page.waitForSelector('#yzQ');
  assert.match(await page.textContent('#msg'), /okunamadı/);
  assert.equal(await page.getAttribute('#msg', 'class'), 'msg err');
  // The unreadable record is kept aside at the first write, not thrown away.
  await page.fill('#yzQ', 'nakil');
  const kayit = await page.evaluate(() => [localStorage.getItem('yz_state_v1_bozuk'), JSON.parse(localStorage.getItem('yz_state_v1')).q]);
  assert.deepEqual(kayit, ['{"f":{"sablon":"Ödenek', 'nakil']);

  const eski = { f: { sablon: 'Kaldırılan Eski Şablon', yon: 'ust', tarih: '2026-11-02', metin: 'Bu metni ben yazdım.\n\nBilgilerinize arz ederim.', ek: ['Liste'], dagitim: [] }, open: {}, q: '', view: 'f' };
  await app.seedStorage(page, srv.url, { qx_profil_v1: JSON.stringify(app.PROFIL), yz_state_v1: JSON.stringify(eski) });
  await app.openApp(page, srv.url);
  await openYazi(page);
  await page.waitForSelector('#yzForm');
  assert.equal(await page.inputValue('#yzForm [name="metin"]'), 'Bu metni ben yazdım.\n\nBilgilerinize arz ederim.');
  assert.match(await page.textContent('#work'), /şablonu programın bu sürümünde yok/);
  assert.equal(await page.isDisabled('#yzSifirla'), true);
  await page.selectOption('#yzForm [name="yon"]', 'alt');
  assert.equal(await page.inputValue('#yzForm [name="metin"]'), 'Bu metni ben yazdım.\n\nBilgilerinize arz ederim.');
  const dl = await app.catchDownload(page, '#yzDocx');
  assert.equal(dl.name, 'Kaldırılan_Eski_Şablon_02.11.2026.docx');
  assert.ok(wordTexts(dl.file).includes('Bu metni ben yazdım.'));
  // The list still opens with the shipped templates.
  await page.click('#yzGeri');
  await page.fill('#yzQ', 'izin');
  assert.ok(await page.locator('#yzListe button[data-yz="İzin Dilekçesi (Öğretmen)"]').count() === 1);
  assert.deepEqual(br.errors, []);
});

test('narrow screen: list and form fit 390 px', async () => {
  const nb = await app.launchBrowser({ width: 390, height: 844 });
  try {
    const page = nb.page;
    await app.seedStorage(page, srv.url, { qx_profil_v1: JSON.stringify(app.PROFIL) });
    await app.openApp(page, srv.url);
    await page.fill('#gsQ', 'tebliğ öğretmenlere');
    await page.locator('#gsRes .gsItem', { hasText: 'Öğretmenlere Tebliğ Yazısı' }).first().click();
    await page.waitForSelector('#yzForm');
    assert.match(await docText(page), /DAĞITIM YERLERİNE/);
    const genis = await page.evaluate(() => document.documentElement.scrollWidth);
    assert.ok(genis <= 390, `page is ${genis} px wide`);
    assert.deepEqual(nb.errors, []);
  } finally {
    await nb.close();
  }
});
