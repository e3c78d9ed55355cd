'use strict';
/* global window, document, Image, MediaStream, CIHAZ_YEDEK, qrcode, jsQR -- code run inside the page */
// Device-to-device backup in Chromium: QR codes drawn as SVG, rendered to pictures and read
// back with jsQR, also through the screen's camera loop fed with those pictures in the order
// 3, (another run), 1, 2; file export and import with merge, replace and undo; refusals.
const { describe, it, before, after, beforeEach } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const app = require('./lib/app');

async function hazir(page) {
  await page.waitForFunction(() => window.QXEK && window.QXEK.hazir && (!window.RHB11 || window.RHB11.hazir));
}

// A class list big enough for three QR codes.
const SINIFLAR = { '7-B': Array.from({ length: 40 }, (_, i) => ({ no: String(100 + i), ad: `Öğrenci ${i} Çağlayan Işıkoğlu` })) };
const veri = (page) => page.evaluate(() => Object.fromEntries(Object.keys(localStorage).map((k) => [k, localStorage.getItem(k)])));

async function ekranAc(page) {
  await page.click('#ek20YdAc');
  await page.waitForSelector('#ek20YdDis');
}

// Every QR code on the screen as a picture (data URL) and as the text jsQR reads from it.
function kodlariOku(page) {
  return page.evaluate(async () => {
    // The reader the screen loads for its camera, taken from the same server.
    if (!window.jsQR) {
      await new Promise((ok, red) => {
        const s = document.createElement('script');
        s.src = 'jsqr.js';
        s.onload = ok;
        s.onerror = red;
        document.head.appendChild(s);
      });
    }
    function resim(svg) {
      return new Promise((ok, red) => {
        const img = new Image();
        img.onload = () => ok(img);
        img.onerror = red;
        img.src = 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(svg.outerHTML);
      });
    }
    const out = [];
    for (const svg of document.querySelectorAll('.ydKod svg')) {
      const img = await resim(svg);
      const c = document.createElement('canvas');
      c.width = img.width;
      c.height = img.height;
      const cz = c.getContext('2d');
      cz.fillStyle = '#fff';
      cz.fillRect(0, 0, c.width, c.height);
      cz.drawImage(img, 0, 0);
      const d = cz.getImageData(0, 0, c.width, c.height);
      const kod = jsQR(d.data, d.width, d.height);
      out.push({ resim: c.toDataURL('image/png'), metin: kod ? kod.data : null });
    }
    return out;
  });
}

describe('device backup', () => {
  let srv;
  let br;
  let page;
  before(async () => { srv = await app.startServer(); });
  after(async () => { if (srv) await srv.stop(); if (br) await br.close(); });
  beforeEach(async () => {
    if (br) await br.close();
    br = await app.launchBrowser();
    page = br.page;
    await app.seedStorage(page, srv.url, {
      qx_profil_v1: JSON.stringify(app.PROFIL), qx_siniflar: JSON.stringify(SINIFLAR),
      xj_acct: '{"token":"bu-cihazin"}', meb_data: JSON.stringify({ not: 'x'.repeat(3000) }),
    });
    await app.openApp(page, srv.url);
    await hazir(page);
  });

  it('QR codes read back by jsQR, and through the camera in the order 3, 1, 2 with another run between', async () => {
    await ekranAc(page);
    await page.click('#ek20YdQR');
    await page.waitForSelector('.ydParca');
    // The app's own start-up data adds to the class list, so the count is at least three.
    const n = await page.locator('.ydParca').count();
    assert.ok(n >= 3, String(n));
    assert.equal(await page.textContent('.ydMesaj'), `${n} QR kod. Diğer cihazda “QR tara” ile sırayla okutun (önbellek verileri QR'a konmaz).`);
    assert.deepEqual(await page.$$eval('.ydParca figcaption', (f) => f.map((x) => x.textContent)), Array.from({ length: n }, (_, i) => `${i + 1} / ${n}`));

    const kodlar = await kodlariOku(page);
    assert.ok(kodlar.every((k) => k.metin && k.metin.startsWith('ZY1|qx|')), JSON.stringify(kodlar.map((k) => k.metin && k.metin.slice(0, 30))));
    // Read in the order 3, 1, 2, then the rest.
    const sira = [2, 0, 1, ...kodlar.keys()].filter((i, j, a) => a.indexOf(i) === j);
    const kayit = await page.evaluate((m) => CIHAZ_YEDEK.birlestir(m).kayit, sira.map((i) => kodlar[i].metin));
    assert.deepEqual(JSON.parse(kayit.veri.qx_siniflar), SINIFLAR);
    assert.equal(kayit.veri.meb_data, undefined, 'cached server data stays out of the codes');
    assert.equal(kayit.veri.xj_acct, undefined, 'the sign-in record never travels');

    // The other device: another class and its own profile name; the camera shows the codes
    // one after the other, with a code of another run among them.
    await page.evaluate(() => {
      localStorage.setItem('qx_siniflar', JSON.stringify({ '8-A': [{ no: '7', ad: 'Can Ak' }] }));
      localStorage.setItem('qx_profil_v1', JSON.stringify({ ad: 'Diğer Cihaz', okul: 'Başka Okul' }));
    });
    await page.evaluate(async (resimler) => {
      const baska = qrcode(0, 'L');
      baska.addData(CIHAZ_YEDEK.parcala({ tur: 'belgrin-yedek', uyg: 'qx', sema: 1, tarih: '', veri: { qx_x: '"y"' } }, 1)[0]);
      baska.make();
      const b = document.createElement('div');
      b.innerHTML = baska.createSvgTag(3, 24);
      const svg = b.querySelector('svg');
      const yukle = (src) => new Promise((ok) => { const i = new Image(); i.onload = () => ok(i); i.src = src; });
      // Part 3 first (the first code read fixes the run), then 1, the other run's code, 2, …
      const kareler = [await yukle(resimler[0]), await yukle(resimler[1]),
        await yukle('data:image/svg+xml;charset=utf-8,' + encodeURIComponent(svg.outerHTML))];
      for (const r of resimler.slice(2)) kareler.push(await yukle(r));
      const c = document.createElement('canvas');
      c.width = 640;
      c.height = 640;
      const cz = c.getContext('2d');
      function ciz(i) {
        cz.fillStyle = '#fff';
        cz.fillRect(0, 0, 640, 640);
        cz.drawImage(kareler[Math.floor(i / 5) % kareler.length], 20, 20);
      }
      window.navigator.mediaDevices.getUserMedia = async () => {
        let i = 0;
        ciz(i);
        setInterval(() => ciz(++i), 100);
        return new MediaStream(c.captureStream(10).getVideoTracks());
      };
    }, sira.map((i) => kodlar[i].resim));
    await page.click('#ek20YdTara');
    await page.waitForSelector('#ek20YdBirles', { timeout: 60000 });
    assert.match(await page.textContent('.ydOzet'), /^Yedek: \d{4}-\d{2}-\d{2} \d{2}:\d{2} · şema 1 · \d+ kayıt grubu \(/);
    await Promise.all([page.waitForEvent('load'), page.click('#ek20YdBirles')]);
    await hazir(page);
    const v = await veri(page);
    assert.deepEqual(Object.keys(JSON.parse(v.qx_siniflar)).sort(), ['7-B', '8-A'], 'the class of the backup joins this device\'s');
    assert.equal(JSON.parse(v.qx_siniflar)['7-B'].length, 40);
    assert.equal(JSON.parse(v.qx_profil_v1).ad, 'Diğer Cihaz', 'merge keeps this device\'s values');
    assert.equal(JSON.parse(v.qx_profil_v1).mudur, app.PROFIL.mudur, 'and adds the members it lacked');
    assert.ok(v.qx_ek20yd_once, 'the snapshot was taken');
    assert.deepEqual(br.errors, []);
  });

  it('file export, replace, undo twice; a newer format and a foreign file are refused before any write', async () => {
    await ekranAc(page);
    const dl = await app.catchDownload(page, () => page.click('#ek20YdDis'));
    assert.match(dl.name, /^pelmira-yedek-\d{4}-\d{2}-\d{2}\.json$/);
    const yedek = JSON.parse(fs.readFileSync(dl.file, 'utf8'));
    assert.deepEqual([yedek.tur, yedek.uyg, yedek.sema], ['belgrin-yedek', 'qx', 1]);
    assert.ok(yedek.veri.meb_data && !yedek.veri.xj_acct);
    const once = await veri(page);

    const ice = (icerik) => page.setInputFiles('#ek20YdDosya', { name: 'y.json', mimeType: 'application/json', buffer: Buffer.from(icerik) });
    for (const [icerik, mesaj] of [
      [JSON.stringify({ ...yedek, sema: 2 }), 'Yedek daha yeni bir sürümden (şema 2). Önce uygulamayı güncelleyin.'],
      [JSON.stringify({ ...yedek, tur: 'baska' }), 'Bu dosya bir Belgrin yedeği değil.'],
      ['PK\u0003\u0004 bozuk', 'Okunamadı: dosya bir yedek dosyası değil (JSON biçiminde değil).'],
    ]) {
      await ice(icerik);
      await page.waitForSelector('.ydOnizleme .msg.err');
      assert.equal(await page.textContent('.ydOnizleme .msg.err'), mesaj);
      assert.equal(await page.locator('#ek20YdBirles').count(), 0);
    }
    assert.deepEqual(await veri(page), once);

    // Replace with a backup that lacks the class lists and has another profile.
    const baska = { ...yedek, veri: { qx_profil_v1: JSON.stringify({ ad: 'Yedekteki Öğretmen', okul: 'Yedek Okulu' }) } };
    await ice(JSON.stringify(baska));
    await page.waitForSelector('#ek20YdDegis');
    page.once('dialog', (d) => d.accept());
    await Promise.all([page.waitForEvent('load'), page.click('#ek20YdDegis')]);
    await hazir(page);
    let v = await veri(page);
    assert.equal(v.qx_siniflar, undefined);
    assert.equal(JSON.parse(v.qx_profil_v1).ad, 'Yedekteki Öğretmen');
    assert.equal(v.xj_acct, '{"token":"bu-cihazin"}');

    await ekranAc(page);
    await Promise.all([page.waitForEvent('load'), page.click('#ek20YdGeri')]);
    await hazir(page);
    v = await veri(page);
    delete once.qx_ek20yd_once;
    // This device is signed in, so the account module records the restored keys in its change
    // map: the undo reaches the other devices at the next synchronisation.
    const degisen = JSON.parse(v.xj_meta_qx || '{}');
    assert.ok(degisen.qx_profil_v1 && degisen.qx_siniflar, 'the restored keys are marked for synchronisation');
    delete v.xj_meta_qx;
    assert.deepEqual(v, once);
    await ekranAc(page);
    await page.click('#ek20YdGeri');
    assert.equal(await page.textContent('.ydMesaj'), 'Geri alınacak içe alma yok.');
  });

  it('a refused camera points to the file import', async () => {
    await page.evaluate(() => {
      window.navigator.mediaDevices.getUserMedia = () => Promise.reject(new DOMException('Permission denied', 'NotAllowedError'));
    });
    await ekranAc(page);
    await page.click('#ek20YdTara');
    await page.waitForSelector('.ydOnizleme .msg.err');
    assert.equal(await page.textContent('.ydOnizleme .msg.err'), 'Kamera açılamadı: kamera izni verilmedi (Dosyadan içe al kullanın.)');
  });
});
