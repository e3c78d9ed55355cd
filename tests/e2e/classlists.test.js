'use strict';
/* global window, document */
// Class lists end to end: import through the chooser, pick a student in a guidance form,
// export and see one record, then fill the monthly report from the records.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const app = require('./lib/app.js');

const FX = path.join(__dirname, '..', 'fixtures', 'siniflar');
const fx = (...ad) => ad.map((a) => path.join(FX, a));

test('class lists, student picker, record book and monthly report', async (t) => {
  const srv = await app.startServer();
  const br = await app.launchBrowser();
  t.after(async () => { await br.close(); await srv.stop(); });
  const p = br.page;
  await app.seedStorage(p, srv.url, { qx_profil_v1: JSON.stringify(app.PROFIL) });
  await app.openApp(p, srv.url);
  await p.waitForFunction(() => window.QXEK && window.QXEK.hazir);
  const mesaj = () => p.locator('#msg').textContent();
  const satir = (k) => p.locator('#qxekListe tbody tr', { has: p.locator('b', { hasText: new RegExp('^' + k + '$') }) });

  await t.test('several files at once, the same file again, a pending class named by hand', async () => {
    await p.evaluate(() => window.sel('qx_siniflar'));
    await p.waitForSelector('#qxekBirak');
    assert.equal(await p.textContent('#qxekListe'), 'Henüz sınıf listesi yok.');
    await p.setInputFiles('#qxekDosya', fx('e-okul-liste.xls', 'iki-sayfa.xlsx', 'liste.csv'));
    await p.waitForSelector('#qxekListe table');
    assert.equal(await mesaj(), '3 sınıf, 13 öğrenci kaydedildi.');
    assert.deepEqual(await p.locator('#qxekListe tbody > tr:not(.ogr-satir) > td:first-child').allTextContents(),
      ['9-B', '11-F', 'Sınıf bulunamadı: liste → ']);
    assert.equal(await satir('11-F').locator('td').nth(1).textContent(), '6');

    // The chooser is cleared after each use, so the same file goes in again and replaces the list.
    await p.setInputFiles('#qxekDosya', fx('e-okul-liste.xls'));
    await p.waitForFunction(() => document.getElementById('msg').textContent === '1 sınıf, 6 öğrenci kaydedildi.');
    assert.equal(await satir('11-F').locator('td').nth(1).textContent(), '6');

    await satir('11-F').getByRole('button', { name: 'Göster' }).click();
    assert.match(await p.locator('#qxekListe tr.ogr-satir:not(.hidden)').textContent(), /^1203 Ayşe Nur Yıldıztepe · 1217 Çağan Öztoprak/);

    await p.fill('#qxekListe tr.bekleyen input', '10 c');
    await p.press('#qxekListe tr.bekleyen input', 'Enter');
    await p.waitForFunction(() => document.getElementById('msg').textContent === '10-C olarak kaydedildi.');
    assert.equal(await p.locator('#qxekListe tr.bekleyen').count(), 0);

    // A bad file is named in the message and the batch goes on.
    await p.setInputFiles('#qxekDosya', [{ name: 'bozuk.json', mimeType: 'application/json', buffer: Buffer.from('{') },
      { name: 'liste.csv', mimeType: 'text/csv', buffer: fs.readFileSync(fx('liste.csv')[0]) }]);
    await p.waitForFunction(() => /Okunamayan: bozuk\.json: JSON dosyası çözümlenemedi/.test(document.getElementById('msg').textContent));
    assert.equal(await p.getAttribute('#msg', 'class'), 'msg');

    // Deleting asks for a second press.
    const sil = satir('9-B').getByRole('button', { name: 'Sil' });
    await sil.click();
    assert.equal(await satir('9-B').getByRole('button', { name: 'Emin misiniz?' }).count(), 1);
    await satir('9-B').getByRole('button', { name: 'Emin misiniz?' }).click();
    await p.waitForFunction(() => !/9-B/.test(document.getElementById('qxekListe').textContent));
  });

  await t.test('a guidance form offers classes and students, and two exports write one record', async () => {
    await p.evaluate(() => window.sel('rehber_ogrenci_gorusme'));
    await p.waitForSelector('#dform');
    const sinif = p.locator('#dform input[name="sinif"]');
    const ogr = p.locator('#dform input[name="ogrenci"]');
    assert.equal(await sinif.getAttribute('list'), 'qxekDLSinif');
    assert.equal(await ogr.getAttribute('list'), 'qxekDLOgr');
    assert.deepEqual(await p.$$eval('#qxekDLSinif option', (o) => o.map((x) => x.value)), ['10-C', '11-F']);

    await sinif.fill('11-F');
    await ogr.focus();
    const secenekler = await p.$$eval('#qxekDLOgr option', (o) => o.map((x) => x.value));
    assert.equal(secenekler.length, 6);
    assert.equal(secenekler[0], 'Ayşe Nur Yıldıztepe (1203)');
    // Typing the start of a name and taking the suggestion stores the option text.
    await ogr.pressSequentially('Ayşe');
    await ogr.fill(secenekler[0]);
    await p.fill('#dform input[name="tarih"]', '2026-10-05');
    await p.fill('#dform input[name="egitim_yili"]', '2026-2027');

    await app.catchDownload(p, '#bDocx');
    await app.catchDownload(p, '#bDocx');
    const kayit = await p.evaluate(() => JSON.parse(localStorage.getItem('qx_rehber_kayit')));
    assert.equal(kayit.length, 1);
    assert.deepEqual({ ...kayit[0], z: 0 }, { id: 'rehber_ogrenci_gorusme', t: '2026-10-05', s: '11-F', o: await p.evaluate(() => window.QXEK.ogrHash('Ayşe Nur Yıldıztepe (1203)')), z: 0 });
    assert.ok(!JSON.stringify(kayit).includes('Ayşe'));

    // Reopening the form gives new inputs, each handled once.
    await p.evaluate(() => window.sel('rehber_ogrenci_gorusme'));
    await p.waitForSelector('#dform input[name="ogrenci"][data-qxek="o"]');
    assert.equal(await p.locator('input[data-qxek="o"]').count(), 1);
  });

  await t.test('the monthly report fills its counts from the records', async () => {
    await p.evaluate(() => window.sel('rhb_aylik'));
    await p.waitForSelector('#qxekDoldur');
    await p.fill('#dform input[name="sinif"]', '11-F');
    await p.fill('#dform input[name="egitim_yili"]', '2026-2027');
    await p.fill('#dform input[name="tarih"]', '2026-10-30');
    await p.selectOption('#dform select[name="ay"]', 'Eylül');
    await p.click('#qxekDoldur button');
    await p.waitForFunction(() => /kayıt bulunamadı/.test(document.getElementById('msg').textContent));
    assert.equal(await p.getAttribute('#msg', 'class'), 'msg err');

    await p.selectOption('#dform select[name="ay"]', 'Ekim');
    await p.click('#qxekDoldur button');
    await p.waitForFunction(() => /^Sayılar kayıtlardan dolduruldu/.test(document.getElementById('msg').textContent));
    const deger = (k) => p.locator(`#dform [name="${k}"]`).inputValue();
    assert.equal(await deger('yapilan'), 'Öğrenci görüşmesi: 1 (kayıtlardan)');
    assert.equal(await deger('bireysel'), 'Bireysel görüşme: 1, rehberlik servisine yönlendirme: 0');
    assert.equal(await deger('mevcut'), '6');
    assert.equal(await deger('tarih'), '2026-10-30');
    assert.match(await p.textContent('#doc'), /11-F SINIFI EKİM AYI REHBERLİK FAALİYET RAPORU/);
    assert.equal(await p.locator('#qxekDoldur').count(), 1);

    await p.evaluate(() => window.sel('qx_kayitlar'));
    await p.waitForSelector('#work h3');
    assert.equal(await p.locator('#work h3').first().textContent(), 'Özet (1 kayıt)');
    assert.deepEqual(await p.locator('#work table').nth(1).locator('tbody td').allTextContents(), ['05.10.2026', 'Öğrenci görüşmesi', '11-F', '−']);
    assert.deepEqual(br.errors.map(String), []);
  });
});
