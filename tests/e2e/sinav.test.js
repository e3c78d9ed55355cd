'use strict';
// The written exam screen in the real page: building an exam, points, the question bank, the
// nine outputs as Word files read back by python-docx, a damaged stored exam, and the
// hand-over of a suggested exam from the similar-document flow.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const { execFileSync } = require('node:child_process');
const app = require('./lib/app');

/* global document, modul -- these run inside the page */
const READER = `
import docx, json, sys
d = docx.Document(sys.argv[1])
texts = [p.text for p in d.paragraphs]
for t in d.tables:
    for r in t.rows:
        texts.append(' | '.join(c.text for c in r.cells))
print(json.dumps(texts))
`;
const wordTexts = (file) => JSON.parse(execFileSync('/usr/bin/python3', ['-c', READER, file]).toString('utf8')).join('\n');

const PROFIL = Object.assign({}, app.PROFIL, { brans: 'Matematik' });
let srv;
let br;
test.before(async () => {
  srv = await app.startServer();
  br = await app.launchBrowser();
  await app.seedStorage(br.page, srv.url, { qx_profil_v1: JSON.stringify(PROFIL) });
  await app.openApp(br.page, srv.url);
  await br.page.waitForFunction(() => globalThis.QXEK && globalThis.QXEK.hazir);
});
test.after(async () => {
  if (br) await br.close();
  if (srv) await srv.stop();
});

const puanlar = (page) => page.$$eval('#qlist .svBas input', (l) => l.map((i) => [Number(i.value), i.disabled]));
const toplam = (page) => page.$eval('#tot', (e) => [e.textContent, e.classList.contains('uyar')]);

async function sinavAc(page) {
  const entry = page.locator('#cats button[data-id="sv_sinav"]');
  if (!(await entry.isVisible())) await page.click('#cats .cat[data-kat="Ölçme ve Değerlendirme"] > button');
  await entry.click();
  await page.waitForSelector('#qlist');
}

test('an exam is built on the screen: equal and own points, options and key, bank, safe preview', async () => {
  const { page } = br;
  await page.evaluate(() => localStorage.removeItem('qx_sinav'));
  await sinavAc(page);
  assert.equal(await page.locator('#qlist .svSoru').count(), 10, 'a new exam of ten open questions');
  assert.deepEqual(await toplam(page), ['Toplam puan: 100 / 100', false]);

  await page.selectOption('[name=svTur]', 'karisik');
  assert.equal(await page.inputValue('[name=svTest]'), '10');
  await page.fill('[name=svTest]', '2');
  await page.fill('[name=svKlasik]', '1');
  await page.click('#bYeni');
  assert.equal(await page.textContent('#msg'), 'Yeni sınav oluşturuldu: 3 soru.');
  assert.deepEqual(await puanlar(page), [[34, true], [33, true], [33, true]]);
  await page.click('#addK');
  assert.deepEqual(await puanlar(page), [[25, true], [25, true], [25, true], [25, true]]);

  await page.selectOption('[name=svDagitim]', 'ozel');
  assert.deepEqual(await puanlar(page), [[25, false], [25, false], [25, false], [25, false]]);
  await page.fill('#qlist .svSoru >> nth=3 >> .svBas input', '20');
  assert.deepEqual(await toplam(page), ['Toplam puan: 95 / 100 – 100 olmalı!', true]);

  // Hostile text stays text in the preview and in the stored exam.
  const kotu = '<img src=x onerror="document.title=1">Hangisi asal?';
  await page.fill('#qlist .svSoru >> nth=0 >> textarea', kotu);
  for (const [i, t] of ['4', '6', '7', '9'].entries()) await page.fill(`#qlist .svSoru >> nth=0 >> .svSec >> nth=${i} >> input[type=text]`, t);
  await page.check('#qlist .svSoru >> nth=0 >> input[aria-label="Doğru cevap C"]');
  assert.equal(await page.locator('#doc img').count(), 0);
  assert.ok((await page.textContent('#doc')).includes(kotu));
  const kayit = await page.evaluate(() => JSON.parse(localStorage.getItem('qx_sinav')));
  assert.equal(kayit.sorular[0].metin, kotu);
  assert.equal(kayit.sorular[0].dogru, 'C');
  assert.deepEqual(kayit.sorular.map((x) => x.puan), [25, 25, 25, 20]);
  assert.ok(await page.isVisible('text=Uyarı: MEB yönergesine göre'), 'multiple choice on a paper is warned about');

  // Five options, then back to four: the fifth option and a key E go.
  await page.selectOption('[name=svSik]', '5');
  await page.fill('#qlist .svSoru >> nth=1 >> .svSec >> nth=4 >> input[type=text]', 'beşinci');
  await page.check('#qlist .svSoru >> nth=1 >> input[aria-label="Doğru cevap E"]');
  await page.selectOption('[name=svSik]', '4');
  const sik = await page.evaluate(() => JSON.parse(localStorage.getItem('qx_sinav')).sorular[1]);
  assert.deepEqual([sik.sec.length, sik.dogru], [4, '']);

  // The bank keeps a copy; adding it back gives the exam a fifth question.
  await page.click('#qlist .svSoru >> nth=0 >> button:has-text("Bankaya kaydet")');
  assert.equal(await page.textContent('#msg'), 'Soru bankaya kaydedildi (1 soru).');
  await page.click('#svBanka summary');
  await page.fill('#svBanka input', 'ASAL');
  assert.equal(await page.locator('#svBanka li').count(), 1);
  await page.click('#svBanka li button:has-text("+")');
  assert.equal(await page.textContent('#msg'), 'Bankadan soru eklendi.');
  assert.equal(await page.locator('#qlist .svSoru').count(), 5);
  assert.equal(await page.textContent('#qlist .svSoru >> nth=2 >> .svBas b'), '3. Test', 'a multiple-choice question joins the others');

  // Deleting asks twice.
  await page.click('#qlist .svSoru >> nth=2 >> button[title="Soruyu sil"]');
  assert.equal(await page.locator('#qlist .svSoru').count(), 5);
  await page.click('#qlist .svSoru >> nth=2 >> button[title="Soruyu sil"]');
  assert.equal(await page.locator('#qlist .svSoru').count(), 4);
  assert.deepEqual(br.errors, []);
});

test('the nine outputs: tabs, Word files named by output, course and number, read back by python-docx', async () => {
  const { page } = br;
  await page.evaluate(() => {
    localStorage.setItem('qx_sinav', JSON.stringify({
      tur: 'karisik', secenek: 4, no: '2', ders: 'Matematik', sinif: '7-B', dagitim: 'esit',
      ogrenciler: 'Ali Can;12;30,40,20\nZeynep Kaya;7;;64',
      sorular: [
        { tip: 'test', metin: 'Hangisi asal sayıdır?', sec: ['4', '6', '7', '9'], dogru: 'C', kazanim: 'Asal sayılar' },
        { tip: 'test', metin: '2 + 2 kaçtır?', sec: ['3', '4', '5', '6'], dogru: 'B', kazanim: 'Toplama' },
        { tip: 'klasik', metin: 'Kesirleri sıralayınız.', cevap: '1/4 < 1/2', kazanim: 'Kesirler', satir: 4 },
      ],
    }));
  });
  await sinavAc(page);
  const sekmeler = await page.$$eval('.svSekme button', (l) => l.map((b) => b.textContent));
  assert.deepEqual(sekmeler, ['Sınav kâğıdı (A)', 'Sınav kâğıdı (B)', 'Cevap anahtarı (A)', 'Cevap anahtarı (B)', 'Optik cevap kâğıdı',
    'Yazılı analiz formu', 'Ortak sınav tutanağı', 'Sınav sonuç çizelgesi', 'MEB kuralları ve kaynaklar']);
  const beklenen = {
    kagitA: ['Sınav_kâğıdı_A_Matematik_2.docx', ['MATEMATİK DERSİ 2. YAZILI SINAVI – A KİTAPÇIĞI', 'Hangisi asal sayıdır? (34 puan)', 'B. AÇIK UÇLU SORULAR']],
    kagitB: ['Sınav_kâğıdı_B_Matematik_2.docx', ['– B KİTAPÇIĞI']],
    anahtarA: ['Cevap_anahtarı_A_Matematik_2.docx', ['1 | C | 34 | Asal sayılar | 1', '3 | 1/4 < 1/2 | 33 | Kesirler | 3']],
    optik: ['Optik_cevap_kâğıdı_Matematik_2.docx', ['2 | ○A  ○B  ○C  ○D']],
    analiz: ['Yazılı_analiz_formu_Matematik_2.docx', ['Öğrenci sayısı | 2', 'Ortalama | 77', '2 | 33 | 40.00 | %121 | Toplama']],
    sonuc: ['Sınav_sonuç_çizelgesi_Matematik_2.docx', ['1 | 12 | Ali Can | 90', '2 | 7 | Zeynep Kaya | 64']],
    kural: ['MEB_kuralları_ve_kaynaklar_Matematik_2.docx', ['YAZILI SINAV KURALLARI (ÖZET)']],
  };
  for (const [key, [ad, parcalar]] of Object.entries(beklenen)) {
    await page.click(`.svSekme button[data-cikti="${key}"]`);
    assert.equal(await page.getAttribute(`.svSekme button[data-cikti="${key}"]`, 'aria-pressed'), 'true');
    assert.equal(await page.evaluate(() => globalThis.cur.id), 'sv_' + key);
    const dl = await app.catchDownload(page, '#bDocx');
    assert.equal(dl.name, ad);
    assert.equal(await page.textContent('#msg'), 'Word dosyası indirildi: ' + ad);
    const metin = wordTexts(dl.file);
    for (const p of parcalar) assert.ok(metin.includes(p), key + ': ' + p + '\n' + metin);
    fs.rmSync(dl.file);
  }
  // Booklet B's key lists each question under its booklet-A number, with the same answers.
  await page.click('.svSekme button[data-cikti="anahtarB"]');
  const satirlar = await page.$$eval('#doc table.grid tbody tr', (l) => l.map((r) => [...r.cells].map((c) => c.textContent)));
  assert.deepEqual(satirlar.map((r) => r[4]).sort(), ['1', '2', '3']);
  const B = await page.evaluate(() => modul('SV').kitapcik(modul('SV').guncel(), 'B'));
  const dogruMetin = { 1: '7', 2: '4', 3: '1/4 < 1/2' };
  satirlar.forEach((r, i) => {
    const q = B[i].q;
    assert.equal(String(B[i].no), r[4]);
    assert.equal(q.tip === 'test' ? q.sec['ABCD'.indexOf(r[1])] : r[1], dogruMetin[r[4]], 'row ' + (i + 1));
  });
  assert.ok(!(await page.isVisible('text=Uyarı: MEB yönergesine göre')), 'no paper warning on a key');
  assert.deepEqual(br.errors, []);
});

test('a damaged stored exam opens as a new one with a message and stays stored until changed', async () => {
  const { page } = br;
  await page.evaluate(() => localStorage.setItem('qx_sinav', '{bozuk'));
  await app.openApp(page, srv.url);
  await page.waitForFunction(() => globalThis.QXEK && globalThis.QXEK.hazir);
  await sinavAc(page);
  await page.waitForFunction(() => document.getElementById('msg').textContent.includes('okunamadı'));
  assert.equal(await page.textContent('#msg'), 'Kayıtlı sınav okunamadı; yeni bir sınavla açıldı.');
  assert.equal(await page.evaluate(() => localStorage.getItem('qx_sinav')), '{bozuk');
  assert.equal(await page.locator('#qlist .svSoru').count(), 10);
});

test('a suggested exam handed over by the similar-document flow opens on the booklet-A paper', async () => {
  const { page } = br;
  const sorular = [];
  for (let i = 1; i <= 33; i++) sorular.push({ tip: i % 3 ? 'test' : 'klasik', metin: 'Soru ' + i, secenekler: ['A) bir', 'B) iki', 'C) üç', 'D) dört'], dogru: 'B', cevap: 'Yanıt ' + i });
  const mesaj = await page.evaluate((s) => modul('SV').benzerdenSinav({ tur: 'sinav', ders: 'Fen Bilimleri', sinif: '6', secenek: 4, sorular: s }), sorular);
  assert.equal(mesaj, '30 soruluk yeni sınav oluşturuldu (aynı yapı ve kazanımlar, yeni sorular). Yapay zekâ önerisi, kontrol ediniz.');
  assert.equal(await page.textContent('#msg'), mesaj);
  assert.equal(await page.evaluate(() => globalThis.cur.id), 'sv_kagitA');
  assert.match(await page.textContent('#doc h1'), /FEN BİLİMLERİ DERSİ 1\. YAZILI SINAVI – A KİTAPÇIĞI/);
  const kayit = await page.evaluate(() => JSON.parse(localStorage.getItem('qx_sinav')));
  assert.equal(kayit.sorular.length, 30);
  assert.equal(kayit.tur, 'karisik');
  assert.equal(kayit.sinif, '6. sınıf');
  assert.ok(kayit.sorular.every((x) => x.ai === 1));
  assert.ok(kayit.sorular.filter((x) => x.tip === 'test').every((x) => x.sec[['A', 'B', 'C', 'D'].indexOf(x.dogru)] === 'iki'));
  assert.equal(await page.locator('.svAi').count(), 30);

  const bos = await page.evaluate(() => modul('SV').benzerdenSinav({ tur: 'sinav', sorular: [] }));
  assert.equal(bos, 'Yanıtta soru bulunamadı; sınav oluşturulmadı.');
  assert.equal((await page.evaluate(() => JSON.parse(localStorage.getItem('qx_sinav')))).sorular.length, 30, 'nothing lost');
  assert.deepEqual(br.errors, []);
});

// A fake suggestion service in the test's own network namespace; it records every request.
function sahteServis(yanit) {
  const istekler = [];
  const srv = http.createServer((req, res) => {
    const cors = { 'Access-Control-Allow-Origin': '*', 'Access-Control-Allow-Headers': 'content-type', 'Access-Control-Allow-Methods': 'POST' };
    if (req.method === 'OPTIONS') { res.writeHead(204, cors); res.end(); return; }
    let govde = '';
    req.on('data', (d) => { govde += d; });
    req.on('end', () => {
      const j = JSON.parse(govde);
      istekler.push({ yol: req.url, j });
      const [durum, cevap] = yanit(j, req.url);
      res.writeHead(durum, Object.assign({ 'Content-Type': 'application/json' }, cors));
      res.end(JSON.stringify(cevap));
    });
  });
  return new Promise((r) => srv.listen(0, '127.0.0.1', () => r({ istekler, url: 'http://127.0.0.1:' + srv.address().port, kapat: () => new Promise((k) => srv.close(k)) })));
}

// The private network namespace has no route out, so the browser reports being offline; the
// tests say which state the page should see.
const cevrimici = (page, v) => page.evaluate((x) => Object.defineProperty(globalThis.Navigator.prototype, 'onLine', { configurable: true, get: () => x }), v);

const mesaj = async (page, parca) => {
  await page.waitForFunction((p) => document.getElementById('msg') && document.getElementById('msg').textContent.includes(p), parca);
  return page.textContent('#msg');
};

test('question suggestions: the whole exam in batches of eight, one question, refusals and no service', async (t) => {
  const { page } = br;
  let durum = 200;
  const fs2 = await sahteServis((j) => [durum, durum === 200 ? { sorular: j.sorular.map((x) => ({ metin: 'Önerilen: ' + x.kazanim, cevap: 'Beklenen' })) } : {}]);
  t.after(fs2.kapat);
  const sorular = [];
  for (let i = 1; i <= 10; i++) sorular.push({ tip: 'klasik', metin: '', kazanim: 'Çıktı ' + i });
  sorular.push({ tip: 'klasik', metin: '' });
  await page.evaluate((s) => localStorage.setItem('qx_sinav', JSON.stringify({ tur: 'klasik', ders: 'Tarih', sinif: '9-A', sorular: s })), sorular);
  await sinavAc(page);
  await page.evaluate((u) => { globalThis.SERVIS.AYAR.ONERI_ANA = u; }, fs2.url);
  await cevrimici(page, false);
  await page.click('#kzTum');
  assert.equal(await mesaj(page, 'İnternet'), 'İnternet bağlantısı yok. Soru önerisi için internet gerekir; kazanım seçimi internetsiz çalışır.');
  assert.equal(fs2.istekler.length, 0);
  await cevrimici(page, true);
  await page.click('#kzTum');
  assert.equal(await mesaj(page, 'önerildi'), '10 soru önerildi. Yapay zekâ önerisidir, her soruyu kontrol ediniz.');
  assert.deepEqual(fs2.istekler.map((r) => [r.yol, r.j.sorular.length]), [['/api/sinav/oner', 8], ['/api/sinav/oner', 2]]);
  assert.deepEqual(fs2.istekler[0].j.sorular[0], { tip: 'klasik', secenek: 4, kazanim: 'Çıktı 1', unite: '' });
  assert.equal(fs2.istekler[0].j.ders, 'Tarih');
  const kayit = await page.evaluate(() => JSON.parse(localStorage.getItem('qx_sinav')));
  assert.equal(kayit.sorular[9].metin, 'Önerilen: Çıktı 10');
  assert.equal(kayit.sorular[10].metin, '', 'a question without outcome is not sent');
  assert.equal(await page.locator('.svAi').count(), 10);

  // All filled: the first press asks, the second overwrites.
  await page.click('#kzTum');
  assert.equal(await page.textContent('#kzTum'), 'Tüm sorular dolu – üzerine yazmak için tekrar basın');
  assert.equal(fs2.istekler.length, 2);

  const soruOner = '#qlist .svSoru >> nth=10 >> button:has-text("Soru öner")';
  await page.click(soruOner);
  assert.equal(await mesaj(page, 'önce'), '11. soru için önce öğrenme çıktısı seçin.');
  await page.fill('#qlist .svSoru >> nth=10 >> input[placeholder^="Önce yukarıdan"]', 'Elle yazılan çıktı');
  durum = 500;
  await page.click(soruOner);
  assert.equal(await mesaj(page, 'hata 500'), 'Öneri alınamadı (hata 500). Biraz sonra tekrar deneyin.');
  assert.equal(await page.textContent(soruOner), 'Soru öner');
  durum = 200;
  await page.click(soruOner);
  assert.equal(await mesaj(page, '11. soru önerildi'), '11. soru önerildi. Yapay zekâ önerisidir, kontrol ediniz.');

  const once = fs2.istekler.length;
  await page.evaluate(() => { globalThis.SERVIS.AYAR.ONERI_ANA = ''; });
  await page.click('#qlist .svSoru >> nth=0 >> button:has-text("Soru öner")');
  await page.waitForFunction(() => document.getElementById('msg').classList.contains('err'));
  assert.match(await page.textContent('#msg'), /tanımlı değil/);
  assert.equal(fs2.istekler.length, once, 'nothing is sent without an address');
  assert.deepEqual(br.errors, []);
});

test('a practical course opens the performance task: outcomes, rubric, suggestion, Word and the way back', async (t) => {
  const { page } = br;
  const fs2 = await sahteServis((j) => [200, {
    baslik: 'Koro çalışması', amac: 'Birlikte doğru tonda söyleme', yonerge: ['Isınma yapın.', 'Şarkıyı söyleyin.'], malzeme: 'Nota kâğıdı',
    olcutler: j.kazanimlar.map((k, i) => ({ olcut: 'Ölçüt ' + (i + 1), kazanim_no: i + 1, d4: 'dört', d3: 'üç', d2: 'iki', d1: 'bir' })),
  }]);
  t.after(fs2.kapat);
  await page.evaluate(() => { localStorage.setItem('qx_sinav', JSON.stringify({ tur: 'klasik', ders: 'Müzik', sorular: [] })); localStorage.removeItem('qx_perf'); });
  const entry = page.locator('#cats button[data-id="sv_sinav"]');
  if (!(await entry.isVisible())) await page.click('#cats .cat[data-kat="Ölçme ve Değerlendirme"] > button');
  await entry.click();
  await page.waitForSelector('#pfDers');
  assert.equal(await page.evaluate(() => globalThis.cur.id), 'sv_perf');
  assert.deepEqual([await page.inputValue('#pfDers'), await page.inputValue('#pfSinif')], ['Müzik', '7']);
  assert.ok((await page.textContent('.pfKaz')).includes('öğrenme çıktısı listesi bulunamadı'));

  await page.fill('#pfKazElle', 'Ritim kalıplarını seslendirir.\nŞarkıyı doğru tonda söyler.\n<b>Çalgı</b> kullanır.');
  assert.equal((await page.inputValue('#pfOlc')).split('\n').length, 3);
  assert.ok((await page.textContent('#doc')).includes('……… / 12'));
  assert.ok((await page.textContent('#doc')).includes('<b>Çalgı</b> kullanır.'));
  await page.fill('#pfKazElle', '1\n2\n3\n4\n5\n6\n7');
  assert.equal(await mesaj(page, 'En fazla'), 'En fazla 6 öğrenme çıktısı seçin.');
  assert.ok((await page.textContent('#doc')).includes('……… / 24'));
  await page.fill('#pfKazElle', 'Ritim kalıplarını seslendirir.\nŞarkıyı doğru tonda söyler.');

  await page.evaluate((u) => { globalThis.SERVIS.AYAR.ONERI_ANA = u; }, fs2.url);
  await cevrimici(page, true);
  await page.click('#pfAI');
  assert.equal(await mesaj(page, 'Öneri eklendi'), 'Öneri eklendi. Yapay zekâ önerisidir; kontrol ediniz.');
  assert.deepEqual(fs2.istekler[0], { yol: '/api/sinav/performans', j: { ders: 'Müzik', sinif: '7', kazanimlar: ['Ritim kalıplarını seslendirir.', 'Şarkıyı doğru tonda söyler.'] } });
  assert.equal(await page.inputValue('#pfOlc'), 'Ölçüt 1 | dört | üç | iki | bir\nÖlçüt 2 | dört | üç | iki | bir');

  const dl = await app.catchDownload(page, '#pfDocx');
  assert.equal(dl.name, 'Performans_gorevi_Müzik_7.docx');
  const metin = wordTexts(dl.file);
  for (const p of ['MÜZİK DERSİ PERFORMANS GÖREVİ', 'Görevin adı | Koro çalışması', '2. Şarkıyı söyleyin.', 'Ölçüt 2 | 2 | dört | üç | iki | bir', 'Ölçüt puanları toplamı | ……… / 8']) {
    assert.ok(metin.includes(p), p + '\n' + metin);
  }
  fs.rmSync(dl.file);

  await page.selectOption('#pfSinif', '3');
  const perf = await page.evaluate(() => JSON.parse(localStorage.getItem('qx_perf')));
  assert.deepEqual([perf.sinif, perf.kaz, perf.olc], ['3', [], []], 'another grade empties the outcomes and the rubric');
  assert.ok((await page.textContent('#doc')).includes('Genel gözlem notu'));

  await page.click('#pfYazili');
  await page.waitForSelector('#qlist');
  assert.equal(await page.evaluate(() => globalThis.cur.id), 'sv_kagitA');
  const sv = await page.evaluate(() => JSON.parse(localStorage.getItem('qx_sinav')));
  assert.deepEqual([sv.ders, sv.prog], ['', { d: '', s: '' }]);

  // A suggested exam for a practical course lands on the performance task too.
  const m = await page.evaluate(() => modul('SV').benzerdenSinav({ tur: 'sinav', ders: 'Müzik', sinif: '5', sorular: [{ tip: 'klasik', metin: 'Notaları yazınız.' }] }));
  assert.equal(m, '1 soruluk yeni sınav oluşturuldu (aynı yapı ve kazanımlar, yeni sorular). Yapay zekâ önerisi, kontrol ediniz.');
  assert.equal(await page.evaluate(() => globalThis.cur.id), 'sv_perf');
  assert.deepEqual([await page.inputValue('#pfDers'), await page.inputValue('#pfSinif')], ['Müzik', '3'], 'the stored task of the same course is kept');
  assert.equal(await page.textContent('#msg'), m);
  assert.deepEqual(br.errors, []);
});

test('with curriculum entries the panel links the exam, lists outcomes and spreads the questions', async (t) => {
  const { page } = br;
  // A made-up curriculum entry for the test only; its codes are no ministry codes.
  await page.evaluate(() => localStorage.setItem('qx_sinav', JSON.stringify({ tur: 'klasik', sorular: [1, 2, 3, 4, 5].map(() => ({ tip: 'klasik' })) })));
  await page.evaluate(() => modul('KZ').veri({ kaynak: 'https://ornek.invalid/', yil: '2026-2027', cekilme: '2026-10-17', liste: [
    { d: 'Ortaokul Matematik Dersi', s: '7', un: [{ a: 'Sayılar', o: [['TST.7.1.1.', 'Tam sayılarla işlem yapar.'], ['TST.7.1.2.', 'Rasyonel sayıları sıralar.']] }, { a: 'Geometri', o: [['TST.7.2.1.', 'Açıları ölçer.']] }] },
  ] }));
  t.after(() => page.evaluate(() => modul('KZ').veri(globalThis.TYMMK)));
  await sinavAc(page);
  // The profile (Matematik, 7-B) links the exam once, filling the empty course and class.
  assert.deepEqual([await page.inputValue('#kzDers'), await page.inputValue('#kzSinif')], ['Matematik', '7']);
  assert.deepEqual([await page.inputValue('[name=sv_ders]'), await page.inputValue('[name=sv_sinif]')], ['Matematik', '7. sınıf']);
  assert.match(await page.textContent('#kzpanel'), /2 ünite\/tema, 3 öğrenme çıktısı\. Kaynak: https:\/\/ornek\.invalid\/ \(çekilme: 2026-10-17\)/);

  await page.click('#kzEkle');
  assert.equal(await mesaj(page, 'Önce'), 'Önce listeden bir öğrenme çıktısı seçin.');
  await page.click('#kzDagit');
  assert.equal(await mesaj(page, 'dağılımına'), 'Önce konu-soru dağılımına kazanım ekleyin.');
  await page.selectOption('#kzpanel select[aria-label="Ünite"]', 'Sayılar');
  await page.click('#kzUniteEkle');
  await page.click('#kzUniteEkle');
  assert.equal(await page.locator('#kzdag li').count(), 2, 'an outcome is listed once');
  await page.fill('#kzpanel input[aria-label="Kazanım ara"]', 'açı');
  // The unit filter keeps only Sayılar; the search finds nothing there.
  assert.equal(await page.locator('#kzpanel select[aria-label="Öğrenme çıktısı"] option').count(), 1);
  await page.selectOption('#kzpanel select[aria-label="Ünite"]', '');
  await page.fill('#kzpanel input[aria-label="Kazanım ara"]', 'açı');
  await page.selectOption('#kzpanel select[aria-label="Öğrenme çıktısı"]', { label: 'TST.7.2.1. Açıları ölçer.' });
  await page.click('#kzEkle');
  assert.equal(await page.locator('#kzdag li').count(), 3);
  await page.fill('#kzdag li >> nth=2 >> input', '1');
  await page.click('#kzDagit');
  assert.equal(await mesaj(page, 'dağıtıldı'), '5 soru 3 öğrenme çıktısına dağıtıldı.');
  const sv = await page.evaluate(() => JSON.parse(localStorage.getItem('qx_sinav')));
  assert.deepEqual(sv.sorular.map((x) => x.kazanim), ['TST.7.1.1. Tam sayılarla işlem yapar.', 'TST.7.1.1. Tam sayılarla işlem yapar.',
    'TST.7.1.2. Rasyonel sayıları sıralar.', 'TST.7.1.2. Rasyonel sayıları sıralar.', 'TST.7.2.1. Açıları ölçer.']);
  assert.deepEqual(sv.prog, { d: 'Matematik', s: '7' });
  // The question's own picker sets its outcome and unit.
  await page.selectOption('#qlist .svSoru >> nth=0 >> select[aria-label="Öğrenme çıktısı"]', { label: 'TST.7.1.2. Rasyonel sayıları sıralar.' });
  const ilk = await page.evaluate(() => JSON.parse(localStorage.getItem('qx_sinav')).sorular[0]);
  assert.deepEqual([ilk.kazanim, ilk.unite], ['TST.7.1.2. Rasyonel sayıları sıralar.', 'Sayılar']);
  assert.deepEqual(br.errors, []);
});
