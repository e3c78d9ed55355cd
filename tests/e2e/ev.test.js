'use strict';
// Data-driven templates and reminders in the real page, with the page's clock fixed: the
// this-week card on home, the year-end report filled from the record book and saved as Word,
// the "Doldur / Öner" request against a local stand-in for the suggestion service (404 on the
// primary, an answer on the fallback), the all-documents view and the reminder screen.
const test = require('node:test');
const assert = require('node:assert/strict');
const http = require('node:http');
const { execFileSync } = require('node:child_process');
const app = require('./lib/app');

/* global document, home, sel, SERVIS -- these run inside the page */

const READER = `
import docx, json, sys
d = docx.Document(sys.argv[1])
print(json.dumps([p.text for p in d.paragraphs]))
`;
const wordTexts = (file) => JSON.parse(execFileSync('/usr/bin/python3', ['-c', READER, file]).toString('utf8'));

const PROFIL = Object.assign({}, app.PROFIL, { sinif: '9-A' });
const KAYITLAR = [
  { id: 'rehber_ogrenci_gorusme', t: '2026-10-05', s: '9-A', o: '1abc', z: 1791000000001 },
  { id: 'rehber_ogrenci_gorusme', t: '2026-10-20', s: '9-A', o: '2abc', z: 1791000000002 },
  { id: 'rehber_veli_gorusme', t: '2026-11-03', s: '9-A', o: '3abc', z: 1791000000003 },
];

// Stand-in suggestion service: /ana answers 404, /yedek answers with values (or not JSON).
function oneriSunucusu() {
  const istekler = [];
  let yanit = 'iyi';
  const server = http.createServer((req, res) => {
    const cors = { 'Access-Control-Allow-Origin': '*', 'Access-Control-Allow-Headers': 'Content-Type', 'Access-Control-Allow-Methods': 'POST' };
    if (req.method === 'OPTIONS') { res.writeHead(204, cors); return res.end(); }
    let govde = '';
    req.on('data', (d) => { govde += d; });
    req.on('end', () => {
      istekler.push({ yol: req.url, govde: JSON.parse(govde || '{}') });
      if (req.url.startsWith('/ana/')) { res.writeHead(404, cors); return res.end('{"message":"yok"}'); }
      res.writeHead(200, Object.assign({ 'Content-Type': 'application/json' }, cors));
      res.end(yanit === 'iyi'
        ? JSON.stringify({ degerler: { yapilan: 'üzerine yazılmamalı', veli: ['Ekim veli toplantısı', 'Bireysel veli görüşmeleri'], sorun: '<img src=x onerror=alert(1)>Devamsızlık' } })
        : '<html>bakımda</html>');
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({
    adres: `http://127.0.0.1:${server.address().port}`, istekler, yanitVer: (v) => { yanit = v; },
    kapat: () => new Promise((r) => server.close(r)),
  })));
}

let srv;
let br;
let oneri;
test.before(async () => {
  srv = await app.startServer();
  oneri = await oneriSunucusu();
  br = await app.launchBrowser();
  await br.context.clock.setFixedTime(new Date(2026, 10, 20, 10, 0, 0));
  // The test's network namespace has no outside interface, so Chromium reports being offline.
  await br.context.addInitScript(() => Object.defineProperty(Navigator.prototype, 'onLine', { get: () => true }));
  await app.seedStorage(br.page, srv.url, {
    qx_profil_v1: JSON.stringify(PROFIL), qx_rehber_kayit: JSON.stringify(KAYITLAR),
    qx_siniflar: JSON.stringify({ '9-A': { zaman: 1790000000000, ogrenciler: [{ no: '101', ad: 'Çağla Işık' }, { no: '102', ad: 'Ömer Şahin' }] } }),
  });
  await app.openApp(br.page, srv.url);
});
test.after(async () => {
  if (br) await br.close();
  if (srv) await srv.stop();
  if (oneri) await oneri.kapat();
});

test('home: the this-week card sits under the heading and links a reminder to its template', async () => {
  const { page } = br;
  await page.waitForSelector('#evKart');
  // The how-it-works box may sit above every screen; the screen's own elements follow it.
  const sira = await page.evaluate(() => [...document.querySelectorAll('#work > *')]
    .filter((e) => !e.classList.contains('nasil-kutu')).slice(0, 3).map((e) => e.id || e.tagName));
  assert.deepEqual(sira, ['H2', 'evKart', 'msg']);
  const satirlar = await page.locator('#evKart .evSatir').allTextContents();
  assert.equal(satirlar.length, 1);
  assert.match(satirlar[0], /^23\.11\.2026 \(3 gün\)1\. dönem şube öğretmenler kurulu/);
  assert.match(await page.textContent('#evKart'), /Sıradaki sınav dönemi: 05\.01\.2027 – Ülke geneli ortak yazılı sınav/);
  await page.click('#evKart .evSatir button:has-text("Hazırla")');
  await page.waitForSelector('#dform');
  assert.equal(await page.textContent('#work h2'), 'Şube Öğretmenler Kurulu (ŞÖK) Tutanağı');
  // The form now has a hint box with the board regulations, and the recent list remembers it.
  assert.match(await page.textContent('#evIpucu'), /Mevzuat/);
  await page.evaluate(() => home());
  await page.waitForSelector('#evKart h4');
  assert.deepEqual(await page.locator('#evKart h4 + .bar button').allTextContents(), ['Şube Öğretmenler Kurulu (ŞÖK) Tutanağı']);
});

test('year-end report: class from the profile, filled from records, saved as Word, read by the class report file', async () => {
  const { page } = br;
  await page.evaluate(() => sel('ev_rehber_yilsonu'));
  await page.waitForSelector('#dform');
  assert.equal(await page.inputValue('#dform [name="sinif"]'), '9-A');
  await page.click('#qxekDoldur button:has-text("Kayıtlardan doldur")');
  await page.waitForFunction(() => /kayıtlardan/.test(document.querySelector('#dform [name="yapilan"]').value));
  await page.fill('#dform [name="sorun"]', 'Bazı öğrencilerde devamsızlık arttı.');
  await page.fill('#dform [name="mevcut"]', '32');
  const { file } = await app.catchDownload(page, '#bDocx');
  const metin = wordTexts(file).join('\n');
  for (const parca of ['EĞİTİM-ÖĞRETİM YILI SINIF REHBER ÖĞRETMENİ YIL SONU RAPORU', 'YAPILAN ETKİNLİKLER', 'VELİ ÇALIŞMALARI', 'Bazı öğrencilerde devamsızlık arttı.', 'ÖNERİLER']) {
    assert.ok(metin.includes(parca), parca);
  }
  assert.match(metin, /Öğrenci görüşme/i);

  await page.evaluate(() => sel('rhb_rapor'));
  await page.waitForFunction(() => /Yıl sonu raporu maddeleri dosyaya eklenecek/.test(document.getElementById('work').textContent));
});

test('Doldur / Öner: 404 on the primary goes to the fallback; only blank fields are filled, as plain text', async () => {
  const { page } = br;
  await page.evaluate((a) => { SERVIS.AYAR.ONERI_ANA = a + '/ana'; SERVIS.AYAR.ONERI_YEDEK = a + '/yedek'; }, oneri.adres);
  await page.evaluate(() => localStorage.setItem('qx_f_ev_rehber_yilsonu', JSON.stringify({ sinif: '9-A', yapilan: 'Kendi satırım', veli: '', sorun: '' })));
  await page.evaluate(() => sel('ev_rehber_yilsonu'));
  await page.waitForSelector('#evOner');

  oneri.yanitVer('bozuk');
  await page.click('#evOner');
  await page.waitForFunction(() => /Öneri alınamadı/.test(document.getElementById('msg').textContent));
  assert.match(await page.textContent('#msg'), /beklenen biçimde değil/);
  assert.equal(await page.inputValue('#dform [name="sorun"]'), '');
  assert.equal(await page.textContent('#evOner'), 'Doldur / Öner');

  oneri.istekler.length = 0;
  oneri.yanitVer('iyi');
  await page.click('#evOner');
  await page.waitForFunction(() => /alan dolduruldu/.test((document.getElementById('msg') || {}).textContent || ''));
  assert.equal(await page.textContent('#msg'), '2 alan dolduruldu. Yapay zekâ önerisi, kontrol ediniz.');
  assert.deepEqual(oneri.istekler.map((i) => i.yol), ['/ana/api/evrak/oner', '/yedek/api/evrak/oner']);
  const govde = oneri.istekler[1].govde;
  assert.equal(govde.baslik, 'Sınıf Rehber Öğretmeni Yıl Sonu Raporu');
  assert.deepEqual(govde.alanlar.map((a) => [a.k, a.dolu]), [['yapilan', true], ['veli', false], ['sorun', false], ['oneri', false]]);
  assert.deepEqual(govde.baglam, { donem: '1. Dönem', ay: 'Kasım' });
  assert.ok(!JSON.stringify(govde).includes('Kendi satırım'), 'no field contents are sent');

  assert.equal(await page.inputValue('#dform [name="yapilan"]'), 'Kendi satırım');
  assert.equal(await page.inputValue('#dform [name="veli"]'), 'Ekim veli toplantısı\nBireysel veli görüşmeleri');
  assert.equal(await page.inputValue('#dform [name="sorun"]'), '<img src=x onerror=alert(1)>Devamsızlık');
  assert.equal(await page.locator('#doc img').count(), 0, 'the answer is text, never markup');
  assert.equal(JSON.parse(await page.evaluate(() => localStorage.getItem('qx_f_ev_rehber_yilsonu'))).sorun, '<img src=x onerror=alert(1)>Devamsızlık');
});

test('all documents: category view search and the current month', async () => {
  const { page } = br;
  await page.evaluate(() => sel('ev_tum'));
  await page.waitForSelector('#evQ');
  await page.fill('#evQ', 'veli');
  const gruplar = (await page.locator('#evOut .evGrp > button').allTextContents()).map((g) => g.replace(/[−+]$/, ''));
  assert.equal(gruplar[0], 'Veli (4)');
  const basliklar = await page.locator('#evOut li > span').allTextContents();
  assert.ok(basliklar.every((t) => /veli/i.test(t) || t === 'Sınıf Listelerim (e-Okul / Ravelin)'), basliklar.join('|'));
  assert.equal(await page.locator('#evOut .evGrp ul.hidden').count(), 0, 'groups with a match are open');
  // The current-month view keeps the search text: nothing for parents is due in November.
  await page.click('#evBuAy');
  assert.equal(await page.textContent('#evOut'), 'Sonuç yok.');
  await page.fill('#evQ', '');
  await page.waitForSelector('#evOut .evGrp');
  assert.match(await page.textContent('#evOut .evGrp > button'), /^Kasım ayında gerekenler/);
  const kasim = await page.locator('#evOut li > span').allTextContents();
  assert.ok(kasim.some((t) => t.startsWith('Şube Öğretmenler Kurulu (ŞÖK) Tutanağı — ')), kasim.join('|'));
});

test('reminder screen: 26 seeded, add, edit and delete are stored at once', async () => {
  const { page } = br;
  await page.evaluate(() => sel('ev_hatir'));
  await page.waitForSelector('#evHat');
  assert.equal(await page.locator('#evHat .evSatir').count(), 26);
  await page.click('#evHatEkle');
  assert.equal(await page.locator('#evHat .evSatir').count(), 27);
  const yeni = page.locator('#evHat .evSatir[data-id^="u"]');
  assert.equal(await yeni.locator('input[type="date"]').inputValue(), '2026-11-20');
  assert.equal(await yeni.locator('button:has-text("Hazırla")').count(), 1, 'a new plan reminder links to the yearly plan');
  await yeni.locator('input[aria-label="Hatırlatma"]').fill('Kulüp evrakı');
  let kayit = JSON.parse(await page.evaluate(() => localStorage.getItem('ev_hat_qx')));
  assert.equal(kayit.find((r) => r.id.startsWith('u')).ad, 'Kulüp evrakı');
  await yeni.locator('button[aria-label="Sil"]').click();
  kayit = JSON.parse(await page.evaluate(() => localStorage.getItem('ev_hat_qx')));
  assert.equal(kayit.length, 26);
  assert.equal(await page.locator('#evHat .evSatir').count(), 26);
});
