'use strict';
// Guidance extensions in the real page: encrypted backup and restore, class handover into a
// second profile, the class report file, the yearly plan with its goal rows and the
// e-Rehberlik preparation screen.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const app = require('./lib/app');

/* global sel, document, RHB11, QX -- these run inside the page */

const PAROLA = 'Güz dönemi 2026!';
const ZARF = path.join(app.ROOT, 'tests', 'fixtures', 'rhb_zarf.py');

// One class with its list, records of two classes, saved forms of two classes, login material.
const VERI = {
  qx_profil_v1: JSON.stringify(app.PROFIL),
  qx_siniflar: JSON.stringify({
    '9-A': { zaman: 1790000000000, ogrenciler: [{ no: '101', ad: 'Çağla Işık' }, { no: '102', ad: 'Ömer Şahin' }, { no: '103', ad: 'Elif Kaya' }] },
    '10-B': { zaman: 1790000000000, ogrenciler: [{ no: '201', ad: 'Deniz Ak' }] },
  }),
  qx_rehber_kayit: JSON.stringify([
    { id: 'rehber_ogrenci_gorusme', t: '2026-10-05', s: '9-A', o: '1abc', z: 1791000000001 },
    { id: 'rehber_ogrenci_gorusme', t: '2026-10-20', s: '9-A', o: '2abc', z: 1791000000002 },
    { id: 'rehber_veli_gorusme', t: '2026-11-03', s: '9-A', o: '3abc', z: 1791000000003 },
    { id: 'rhb_risk', t: '2026-11-20', s: '9-A', o: '', z: 1791000000004 },
    { id: 'rehber_gozlem', t: '2026-10-06', s: '10-B', o: '', z: 1791000000005 },
  ]),
  qx_f_rhb_risk: JSON.stringify({ sinif: '9-A', liste: '101 Çağla Işık\n102 Ömer Şahin\n103 Elif Kaya', tarih: '2026-11-20',
    risk: { 0: { dev: true }, 2: { akm: true, dev: true } }, basHarf: true }),
  qx_f_ev_rehber_yilsonu: JSON.stringify({ sinif: '9-A', sorun: 'Devamsızlık arttı.', oneri: 'Seminer\nKariyer günü', yapilan: 'Öğrenci görüşmesi: 2 (kayıtlardan)' }),
  qx_f_veli: JSON.stringify({ sinif: '10-B', tarih: '2026-10-10' }),
  rhb_erh_tamam: JSON.stringify({ '9-A|2026-2027': { '0|Eylül|x': 1 } }),
  xj_acct: JSON.stringify({ email: 'a@b.c', token: 'gizli-jeton' }),
  qx_oturum_bilgisi: 'x',
};

let srv;
test.before(async () => { srv = await app.startServer(); });
test.after(async () => { if (srv) await srv.stop(); });

async function ac(br, veri) {
  if (veri) await app.seedStorage(br.page, srv.url, veri);
  await app.openApp(br.page, srv.url);
  await br.page.waitForFunction(() => typeof RHB11 === 'object' && RHB11.hazir);
}

async function ekran(page, id, hazir) {
  await page.evaluate((i) => sel(i), id);
  await page.waitForSelector(hazir);
}

const mesaj = (page) => page.locator('#msg').innerText();
const depo = (page) => page.evaluate(() => Object.fromEntries(Object.keys(localStorage).map((k) => [k, localStorage.getItem(k)])));

test('full backup: refuses weak passwords, encrypts, and restores everything after storage is cleared', async () => {
  const br = await app.launchBrowser();
  try {
    const { page } = br;
    await ac(br, VERI);
    await ekran(page, 'rhb_yedek', '#rhbYedekIndir');

    await page.fill('#rhbYedekParola', '1234567');
    await page.fill('#rhbYedekParola2', '1234567');
    await page.click('#rhbYedekIndir');
    assert.equal(await mesaj(page), 'Parola en az 8 karakter olmalı.');
    await page.fill('#rhbYedekParola', PAROLA);
    await page.fill('#rhbYedekParola2', PAROLA + 'x');
    await page.click('#rhbYedekIndir');
    assert.equal(await mesaj(page), 'Parolalar aynı değil.');

    await page.fill('#rhbYedekParola2', PAROLA);
    const once = await depo(page);
    const dl = await app.catchDownload(page, '#rhbYedekIndir');
    assert.match(dl.name, /^rehberlik-yedek-\d{4}-\d{2}-\d{2}\.rhbyedek$/);
    await page.waitForFunction(() => /kayıt alanı şifrelenip indirildi\.$/.test(document.getElementById('msg').textContent));
    assert.equal(await page.inputValue('#rhbYedekParola'), '');
    assert.equal(await page.inputValue('#rhbYedekParola2'), '');

    // An independent reader opens it from the password alone.
    const metin = fs.readFileSync(dl.file, 'utf8');
    assert.ok(!metin.includes(PAROLA));
    const icerik = JSON.parse(execFileSync('/usr/bin/python3', [ZARF, 'coz', PAROLA], { input: metin }).toString('utf8'));
    assert.equal(icerik.tur, 'yedek');
    assert.equal(icerik.veri.xj_acct, undefined);
    assert.equal(icerik.veri.qx_oturum_bilgisi, undefined);
    assert.equal(icerik.veri.qx_siniflar, VERI.qx_siniflar);
    assert.equal(await mesaj(page), Object.keys(icerik.veri).length + ' kayıt alanı şifrelenip indirildi.');

    await app.clearStorage(page, srv.url);
    await page.waitForFunction(() => typeof RHB11 === 'object' && RHB11.hazir);
    await ekran(page, 'rhb_yedek', '#rhbDosyaAc');
    await page.click('#rhbDosyaAc');
    assert.equal(await mesaj(page), 'Önce dosya seçin.');
    await page.setInputFiles('#rhbAcDosya', dl.file);
    assert.equal(await page.innerText('#rhbSecilen'), 'Seçilen: ' + dl.name);

    // Damaged or foreign files: a clear message each, nothing written.
    const kotu = [
      ['bozuk.rhbyedek', 'bu bir yedek değil', /^Dosya okunamadı: geçerli bir JSON metni değil/],
      ['baska.json', '{"name":"başka program","items":[1,2]}', /^Bu dosya Kestrova şifreli dosyası değil\.$/],
      ['yarim.rhbyedek', metin.slice(0, Math.floor(metin.length / 2)), /^Dosya okunamadı: geçerli bir JSON metni değil/],
      ['tekrar.rhbyedek', metin.replace('"tekrar": 250000', '"tekrar": 900000000000'), /tekrar sayısı 1\.000 ile 10\.000\.000 arasında olmalı/],
    ];
    for (const [ad, icerik, beklenen] of kotu) {
      const yol = path.join(path.dirname(dl.file), ad);
      fs.writeFileSync(yol, icerik);
      await page.setInputFiles('#rhbAcDosya', yol);
      await page.fill('#rhbAcParola', PAROLA);
      await page.evaluate(() => { document.getElementById('msg').textContent = ''; });
      await page.click('#rhbDosyaAc');
      await page.waitForFunction(() => document.getElementById('msg').textContent !== '');
      assert.match(await mesaj(page), beklenen, ad);
    }
    assert.equal((await depo(page)).qx_siniflar, undefined);
    await page.setInputFiles('#rhbAcDosya', dl.file);

    await page.fill('#rhbAcParola', 'yanlış parola');
    await page.click('#rhbDosyaAc');
    await page.waitForFunction(() => document.getElementById('msg').textContent === 'Parola yanlış ya da dosya bozuk.');
    assert.equal(await page.locator('#msg.err').count(), 1);
    assert.equal(await page.innerText('#rhbSonuc'), '');
    assert.equal((await depo(page)).qx_siniflar, undefined);

    await page.fill('#rhbAcParola', PAROLA);
    await page.click('#rhbDosyaAc');
    await page.waitForSelector('#rhbGeriYukle');
    assert.match(await page.innerText('#rhbSonuc'), /^Yedek açıldı: \d+ kayıt alanı\. Geri yüklerseniz/);
    await Promise.all([page.waitForEvent('load'), page.click('#rhbGeriYukle')]);
    await page.waitForFunction(() => typeof RHB11 === 'object' && RHB11.hazir);

    const sonra = await depo(page);
    for (const k of ['qx_profil_v1', 'qx_siniflar', 'qx_rehber_kayit', 'qx_f_rhb_risk', 'qx_f_ev_rehber_yilsonu', 'qx_f_veli', 'rhb_erh_tamam']) {
      assert.equal(sonra[k], once[k], k);
    }
    assert.equal(sonra.xj_acct, undefined);
    // The profile came back, so the app opens on home again.
    assert.equal(await page.locator('#homeCats').count(), 1);
    assert.deepEqual(br.errors, []);
  } finally {
    await br.close();
  }
});

// The status line is shown and lies wholly inside the window.
function gorunur(page) {
  return page.evaluate(() => {
    const el = document.getElementById('msg');
    const r = el.getBoundingClientRect();
    return !el.classList.contains('hidden') && r.height > 0 && r.top >= 0 && r.bottom <= globalThis.innerHeight;
  });
}

test('class handover: preview, download, take-over into an empty second profile, twice', async () => {
  const a = await app.launchBrowser();
  const b = await app.launchBrowser();
  try {
    await ac(a, VERI);
    await ekran(a.page, 'rhb_yedek', '#rhbDevirIndir');
    await a.page.fill('#rhbDevirSinif', '9/a');
    await a.page.dispatchEvent('#rhbDevirSinif', 'input');
    assert.equal(await a.page.innerText('#rhbDevirOzet'), '9-A: 3 öğrenci, 4 rehberlik kaydı, 2 form taslağı devredilecek.');
    await a.page.fill('#rhbDevirSinif', '');
    await a.page.dispatchEvent('#rhbDevirSinif', 'input');
    assert.equal(await a.page.innerText('#rhbDevirOzet'), '');
    await a.page.click('#rhbDevirIndir');
    assert.equal(await mesaj(a.page), 'Sınıfı seçin.');
    await a.page.fill('#rhbDevirSinif', '9-A');
    await a.page.fill('#rhbDevirParola', PAROLA);
    await a.page.fill('#rhbDevirParola2', PAROLA);
    const dl = await app.catchDownload(a.page, '#rhbDevirIndir');
    assert.equal(dl.name, 'sinif-devri-9-A.rhbdevir');
    await a.page.waitForFunction(() => document.getElementById('msg').textContent === 'Devir dosyası indirildi.');

    // The new teacher: own profile, a risk map of another class, nothing of 9-A.
    await ac(b, {
      qx_profil_v1: JSON.stringify({ ...app.PROFIL, ad: 'Mehmet Kara' }),
      qx_f_rhb_risk: JSON.stringify({ sinif: '11-C', liste: 'Başka Sınıf' }),
    });
    await ekran(b.page, 'rhb_yedek', '#rhbDosyaAc');
    await b.page.setInputFiles('#rhbAcDosya', dl.file);
    await b.page.fill('#rhbAcParola', PAROLA);
    await b.page.click('#rhbDosyaAc');
    await b.page.waitForSelector('#rhbSinifAl');
    assert.match(await b.page.innerText('#rhbSonuc'),
      /^9-A sınıfı · 3 öğrenci · 4 kayıt · 2 form taslağı · devreden: Ayşe Nur Yılmaz/);
    // A wrong password first: the message is shown where the teacher is looking.
    await b.page.fill('#rhbAcParola', 'yanlis-parola-1');
    await b.page.click('#rhbDosyaAc');
    await b.page.waitForFunction(() => /Parola yanlış/.test(document.getElementById('msg').textContent));
    assert.equal(await gorunur(b.page), true, 'the wrong-password message is in view');
    await b.page.fill('#rhbAcParola', PAROLA);
    await b.page.click('#rhbDosyaAc');
    await b.page.waitForSelector('#rhbSinifAl');
    await b.page.click('#rhbSinifAl');
    assert.equal(await mesaj(b.page), '9-A alındı: 3 öğrenci, 4 yeni kayıt, 1 form taslağı. Atlanan taslaklar: Sınıf Risk Haritası.');
    assert.equal(await gorunur(b.page), true, 'the take-over result is in view');
    // It stays until the next action.
    await b.page.waitForTimeout(6500);
    assert.equal(await gorunur(b.page), true, 'the result is still there');
    await b.page.click('#rhbSinifAl');
    assert.equal(await mesaj(b.page), '9-A alındı: 3 öğrenci, 0 yeni kayıt, 1 form taslağı. Atlanan taslaklar: Sınıf Risk Haritası.');
    await b.page.check('#rhbUstuneYaz');
    await b.page.click('#rhbSinifAl');
    assert.equal(await mesaj(b.page), '9-A alındı: 3 öğrenci, 0 yeni kayıt, 2 form taslağı.');

    const s = await depo(b.page);
    assert.deepEqual(JSON.parse(s.qx_siniflar)['9-A'].ogrenciler.map((o) => o.ad), ['Çağla Işık', 'Ömer Şahin', 'Elif Kaya']);
    assert.equal(JSON.parse(s.qx_rehber_kayit).length, 4);
    assert.equal(JSON.parse(s.qx_f_rhb_risk).sinif, '9-A');
    assert.equal(JSON.parse(s.qx_profil_v1).ad, 'Mehmet Kara');
    assert.deepEqual([...a.errors, ...b.errors], []);
  } finally {
    await a.close();
    await b.close();
  }
});

test('class report file: live preview and a name-free download', async () => {
  const br = await app.launchBrowser();
  try {
    const { page } = br;
    await ac(br, VERI);
    await ekran(page, 'rhb_rapor', '#rhbRaporIndir');
    await page.fill('#rhbRaporYil', '2026-2027');
    await page.fill('#rhbRaporSinif', '9-A');
    assert.equal(await page.innerText('#rhbRaporOnizleme h3'), '9-A · 2026-2027 · mevcut 3');
    const satirlar = await page.locator('#rhbRaporOnizleme tbody tr').allInnerTexts();
    assert.equal(satirlar.length, 9);
    assert.equal(satirlar[0].replace(/\s+/g, ' '), 'Öğrenci görüşmesi 2');
    const metin = await page.innerText('#rhbRaporOnizleme');
    assert.match(metin, /Risk haritası: 2 öğrencide en az bir alan işaretli \(adlar dosyaya yazılmaz\)\./);
    assert.match(metin, /Yıl sonu raporu maddeleri dosyaya eklenecek \(2 öneri\)\./);
    assert.match(metin, /"Gözlenen genel sorunlar"/);

    await page.fill('#rhbRaporSinif', '');
    assert.equal(await page.innerText('#rhbRaporOnizleme'), 'Sınıfı yazın ya da listeden seçin.');
    await page.fill('#rhbRaporSinif', '10-B');
    assert.match(await page.innerText('#rhbRaporOnizleme'), /Bu sınıf için kayıtlı risk haritası yok/);

    await page.fill('#rhbRaporSinif', '9-A');
    const dl = await app.catchDownload(page, '#rhbRaporIndir');
    assert.equal(dl.name, 'rehberlik-raporu-9-A-2026-2027.rhbrapor');
    assert.equal(await mesaj(page), 'Dosya indirildi. Rehber öğretmene e-posta, EBYS eki ya da USB ile iletebilirsiniz.');
    const ham = fs.readFileSync(dl.file, 'utf8');
    const r = JSON.parse(ham);
    assert.equal(r.uygulama, 'Pelmira 1.1.7');
    assert.deepEqual(r.sayilar, { rehber_ogrenci_gorusme: 2, rehber_veli_gorusme: 1, rhb_risk: 1 });
    assert.deepEqual(r.risk, { ogrenci: 3, riskli: 2, alanlar: { dev: 2, akm: 1 }, tarih: '2026-11-20' });
    for (const ad of ['Çağla', 'Ömer', 'Elif', '101', '1abc']) assert.ok(!ham.includes(ad), ad);
    assert.deepEqual(br.errors, []);
  } finally {
    await br.close();
  }
});

test('yearly plan with goal rows, goal bank and e-Rehberlik cards with ticks', async () => {
  const br = await app.launchBrowser();
  try {
    const { page } = br;
    await br.context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: srv.url });
    await ac(br, { qx_profil_v1: JSON.stringify(app.PROFIL) });
    const ids = await page.evaluate(() => QX.T.map((t) => t.id));
    for (const id of ['sinif_rehberlik', 'rhb_hedef', 'rhb_erehberlik', 'rhb_rapor', 'rhb_yedek']) assert.ok(ids.includes(id), id);
    assert.ok(!ids.includes('rhb_icmal'));

    await ekran(page, 'sinif_rehberlik', '#dform');
    await page.fill('#dform [name="egitim_yili"]', '2026-2027');
    await page.fill('#dform [name="sinif"]', '9-A');
    await page.dispatchEvent('#dform [name="sinif"]', 'input');
    assert.equal(await page.locator('#doc table.grid.small tbody tr').count(), 28);

    await ekran(page, 'rhb_erehberlik', '#rhbErhSayac');
    assert.equal(await page.locator('.rhb-erh').count(), 28);
    assert.equal(await page.locator('.rhb-erh').first().locator('.alan-satir').count(), 4);
    assert.equal(await page.innerText('#rhbErhSayac'), '9-A · 28 satırdan 0 tanesi girildi olarak işaretli.');
    await page.locator('.rhb-erh input[type=checkbox]').nth(2).check();
    assert.equal(await page.innerText('#rhbErhSayac'), '9-A · 28 satırdan 1 tanesi girildi olarak işaretli.');
    const kopya = page.locator('.rhb-erh').first().locator('.alan-satir button').nth(3);
    await kopya.click();
    await page.waitForFunction(() => document.querySelector('.rhb-erh .alan-satir:nth-child(5) button').textContent === 'Kopyalandı ✓');
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), 'Tanışma oyunu, sınıf sözleşmesi');

    await ekran(page, 'rhb_erehberlik', '#rhbErhSayac');
    assert.equal(await page.locator('.rhb-erh.girildi').count(), 1);

    // Another class has its own, fresh progress.
    await ekran(page, 'sinif_rehberlik', '#dform');
    await page.fill('#dform [name="sinif"]', '9-B');
    await page.dispatchEvent('#dform [name="sinif"]', 'input');
    await ekran(page, 'rhb_erehberlik', '#rhbErhSayac');
    assert.equal(await page.innerText('#rhbErhSayac'), '9-B · 28 satırdan 0 tanesi girildi olarak işaretli.');

    // Class field left empty: the plan is titled with the profile's class (7-B), so are the
    // counter and the ticks; typing 7-B into the plan later keeps them.
    await ekran(page, 'sinif_rehberlik', '#dform');
    await page.fill('#dform [name="sinif"]', '');
    await page.dispatchEvent('#dform [name="sinif"]', 'input');
    assert.match(await page.innerText('#doc h1'), /^7-B SINIFI REHBERLİK YILLIK PLANI$/i);
    await ekran(page, 'rhb_erehberlik', '#rhbErhSayac');
    assert.equal(await page.innerText('#rhbErhSayac'), '7-B · 28 satırdan 0 tanesi girildi olarak işaretli.');
    await page.locator('.rhb-erh input[type=checkbox]').first().check();
    await ekran(page, 'sinif_rehberlik', '#dform');
    await page.fill('#dform [name="sinif"]', '7-B');
    await page.dispatchEvent('#dform [name="sinif"]', 'input');
    await ekran(page, 'rhb_erehberlik', '#rhbErhSayac');
    assert.equal(await page.innerText('#rhbErhSayac'), '7-B · 28 satırdan 1 tanesi girildi olarak işaretli.');

    // The bank screen always shows the current school year; the bank holds 2025-2026 and 2026-2027.
    await ekran(page, 'rhb_hedef', '#work.rhb11 h2');
    const yil = await page.evaluate(() => QX.egitimYili());
    if (yil === '2026-2027') {
      assert.equal(await page.locator('.rhb11 table.rhb-tablo tbody tr').count(), 10);
      assert.match(await page.innerText('#work'), /2026-2027 genel hedefi: Selamlaşma/);
    } else if (yil !== '2025-2026') {
      assert.match(await page.innerText('#work'), /eğitim yılı için genel hedef bu sürümde tanımlı değil/);
    }
    // Clipboard refused: the copy command takes over; when that fails too, a clear message.
    await ekran(page, 'rhb_erehberlik', '#rhbErhSayac');
    const dugme = page.locator('.rhb-erh .alan-satir button').first();
    await page.evaluate(() => {
      navigator.clipboard.writeText = () => Promise.reject(new Error('izin yok'));
      document.execCommand = (k) => k === 'copy';
    });
    await dugme.click();
    await page.waitForFunction(() => document.querySelector('.rhb-erh .alan-satir button').textContent === 'Kopyalandı ✓');
    await page.evaluate(() => { document.execCommand = () => { throw new Error('kopyalama kapalı'); }; });
    await page.locator('.rhb-erh .alan-satir button').nth(1).click();
    await page.waitForFunction(() => document.getElementById('msg').textContent !== '');
    assert.equal(await mesaj(page), 'Kopyalanamadı; metni elle seçip kopyalayın.');
    assert.equal(await page.locator('.rhb-erh .alan-satir button').nth(1).innerText(), 'Kopyala');

    await page.evaluate(() => sel('rhb_icmal'));
    assert.equal(await mesaj(page), 'Bu bölüm bu pakette yok.');
    assert.deepEqual(br.errors, []);
  } finally {
    await br.close();
  }
});
