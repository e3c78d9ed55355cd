'use strict';
/* global window, document, DataTransfer, DragEvent */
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

  await t.test('files dropped on the drop zone are imported too', async () => {
    const dosyalar = ['AMP_-_9._S_n_f_A_B_L_S_M_Sinif_Listesi.xls', 'e-okul-liste-1254.csv']
      .map((ad) => ({ ad, b64: fs.readFileSync(fx(ad)[0]).toString('base64') }));
    await p.evaluate((liste) => {
      const dt = new DataTransfer();
      for (const { ad, b64 } of liste) dt.items.add(new File([Uint8Array.from(atob(b64), (c) => c.charCodeAt(0))], ad));
      document.getElementById('qxekBirak').dispatchEvent(new DragEvent('drop', { dataTransfer: dt, bubbles: true, cancelable: true }));
    }, dosyalar);
    await p.waitForFunction(() => document.getElementById('msg').textContent === '2 sınıf, 9 öğrenci kaydedildi.');
    assert.equal(await satir('9-A').locator('td').nth(1).textContent(), '3');
    assert.equal(await satir('11-F').locator('td').nth(1).textContent(), '6');
  });

  await t.test('a guidance form offers classes and students, and two exports write one record', async () => {
    await p.evaluate(() => window.sel('rehber_ogrenci_gorusme'));
    await p.waitForSelector('#dform');
    const sinif = p.locator('#dform input[name="sinif"]');
    const ogr = p.locator('#dform input[name="ogrenci"]');
    assert.equal(await sinif.getAttribute('list'), 'qxekDLSinif');
    assert.equal(await ogr.getAttribute('list'), 'qxekDLOgr');
    assert.deepEqual(await p.$$eval('#qxekDLSinif option', (o) => o.map((x) => x.value)), ['9-A', '10-C', '11-F']);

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
    assert.deepEqual({ ...kayit[0], z: 0, f: '' }, { id: 'rehber_ogrenci_gorusme', t: '2026-10-05', s: '11-F', o: await p.evaluate(() => window.QXEK.ogrHash('Ayşe Nur Yıldıztepe (1203)')), z: 0, f: '' });
    assert.ok(!JSON.stringify(kayit).includes('Ayşe'));

    // PDF and print of another student's form: one more record, not two.
    await p.evaluate(() => { window.print = () => {}; });
    await ogr.fill('Çağan Öztoprak (1217)');
    await p.click('#bPdf');
    await p.click('#bPrint');
    assert.equal(await p.evaluate(() => JSON.parse(localStorage.getItem('qx_rehber_kayit')).length), 2);
    await p.evaluate(() => {
      const l = JSON.parse(localStorage.getItem('qx_rehber_kayit'));
      localStorage.setItem('qx_rehber_kayit', JSON.stringify(l.slice(0, 1)));
    });

    // Reopening the form gives new inputs, each handled once.
    await p.evaluate(() => window.sel('rehber_ogrenci_gorusme'));
    await p.waitForSelector('#dform input[name="ogrenci"][data-qxek="o"]');
    assert.equal(await p.locator('input[data-qxek="o"]').count(), 1);
  });

  await t.test('an interview reopened and exported again is still one line; a blank form is not counted', async () => {
    const sayi = () => p.evaluate(() => JSON.parse(localStorage.getItem('qx_rehber_kayit') || '[]').length);
    const onceki = await p.evaluate(() => [localStorage.getItem('qx_rehber_kayit'), localStorage.getItem('qx_f_rehber_ogrenci_gorusme')]);
    await p.evaluate(() => localStorage.setItem('qx_rehber_kayit', '[]'));
    await p.evaluate(() => window.sel('rehber_ogrenci_gorusme'));
    await p.waitForSelector('#dform input[name="ogrenci"][data-qxek="o"]');
    await p.fill('#dform input[name="sinif"]', '11-F');
    await p.fill('#dform input[name="ogrenci"]', 'Ayşe Nur Yıldıztepe (1203)');
    await p.fill('#dform input[name="tarih"]', '2026-10-05');
    await app.catchDownload(p, '#bDocx');
    assert.match(await p.textContent('#qxekKayitNotu'), /sayıldı: 05\.10\.2026, Öğrenci görüşmesi, 11-F, kod [0-9A-Z]{4}\./);
    // The result line sits under the export bar, in view.
    assert.equal(await p.evaluate(() => document.getElementById('msg').previousElementSibling.contains(document.getElementById('bDocx'))), true);

    // Reopened: the date is today again; exporting it (after a correction) updates the line.
    await p.evaluate(() => window.sel('rehber_ogrenci_gorusme'));
    await p.waitForSelector('#dform input[name="ogrenci"][data-qxek="o"]');
    assert.notEqual(await p.inputValue('#dform input[name="tarih"]'), '2026-10-05');
    const ilk = await p.locator('#dform textarea').first();
    if (await ilk.count()) await ilk.fill('Düzeltilmiş not');
    await app.catchDownload(p, '#bDocx');
    assert.equal(await sayi(), 1);
    assert.match(await p.textContent('#qxekKayitNotu'), /05\.10\.2026 tarihli satırı güncelledi/);
    // It was a new interview after all.
    await p.click('#qxekYeniKayit');
    assert.equal(await sayi(), 2);
    assert.deepEqual(await p.evaluate(() => JSON.parse(localStorage.getItem('qx_rehber_kayit')).map((k) => k.t)).then((l) => l[0]), '2026-10-05');

    // A form with nothing filled in, printed to hand out.
    await p.evaluate(() => { localStorage.removeItem('qx_f_rehber_veli_gorusme'); window.sel('rehber_veli_gorusme'); });
    await p.waitForSelector('#dform');
    await app.catchDownload(p, '#bDocx');
    assert.equal(await sayi(), 2);
    assert.match(await p.textContent('#qxekKayitNotu'), /sayılmadı/);

    // The record screen shows date, kind, class and the short code of each line.
    await p.evaluate(() => window.sel('qx_kayitlar'));
    await p.waitForSelector('#work table.qxek-tablo');
    const basliklar = await p.$$eval('#work table.qxek-tablo', (t) => Array.from(t[1].querySelectorAll('th')).map((x) => x.textContent));
    assert.deepEqual(basliklar, ['Tarih', 'Kayıt', 'Sınıf', 'Kod', '']);
    const kodlar = await p.$$eval('#work table.qxek-tablo', (t) => Array.from(t[1].querySelectorAll('tbody tr')).map((r) => r.children[3].textContent));
    assert.equal(kodlar.length, 2);
    assert.ok(kodlar.every((k) => /^[0-9A-Z]{4}$/.test(k)), kodlar.join());
    // The next test starts from the book and the form as they were.
    await p.evaluate((o) => {
      localStorage.setItem('qx_rehber_kayit', o[0]);
      if (o[1] === null) localStorage.removeItem('qx_f_rehber_ogrenci_gorusme'); else localStorage.setItem('qx_f_rehber_ogrenci_gorusme', o[1]);
    }, onceki);
  });

  await t.test('fields are found by key, unkeyed ones by label; initials, the 600 rule and untouched controls', async () => {
    await p.evaluate(() => {
      // Twenty classes of 35: with no class chosen, whole classes are offered until 600 is passed.
      const m = {};
      for (let i = 0; i < 20; i++) m[`10-${'ABCDEFGHIJKLMNOPRSTU'[i]}`] = Array.from({ length: 35 }, (_, j) => ({ no: String(5000 + i * 35 + j), ad: 'Deniz Su Ak' }));
      m['?bekleyen'] = [{ no: '1', ad: 'Bekleyen Öğrenci' }];
      window.QXEK.birlestir(m);
      const w = document.getElementById('work');
      w.innerHTML = '<div class="form"><label>Sınıf (şube)<input type="text"></label>' +
        '<label>Öğrenci (baş harfleri)<input type="text" id="bh"></label><label>Öğrenci adı soyadı<input id="tam"></label>' +
        '<label>Tarih<input type="date"></label><label>Sınıf listesi<select><option>a</option></select></label>' +
        '<label>Notlar<input type="text" id="not"></label><label>Sınıf<input type="number" id="sayi"></label>' +
        // a key decides over the label: the teacher's name is no class, the key `sinif` is one
        '<label>Sınıf rehber öğretmeni<input type="text" name="rehber"></label><label>Şubesi<input type="text" name="sinif"></label></div>';
    });
    await p.waitForSelector('#bh[data-qxek="o"]');
    assert.deepEqual(await p.$$eval('#work input', (l) => l.map((i) => i.getAttribute('data-qxek'))), ['s', 'o', 'o', null, null, null, null, 's']);
    assert.ok(!(await p.$$eval('#qxekDLSinif option', (o) => o.map((x) => x.value))).includes('?bekleyen'));
    await p.fill('#work input[data-qxek="s"]', '9A');
    await p.focus('#bh');
    const bh = await p.$$eval('#qxekDLOgr option', (o) => o.map((x) => x.value));
    // 9-A (3), then whole classes of 35 until the count passes 600.
    assert.equal(bh.length, 3 + 35 * 18);
    assert.deepEqual([bh[0], bh[3]], ['E.S. (301)', 'D.S.A. (5000)']);
    await p.fill('#work input[data-qxek="s"]', '10-b');
    await p.focus('#tam');
    assert.deepEqual((await p.$$eval('#qxekDLOgr option', (o) => o.map((x) => x.value))).slice(0, 1), ['Deniz Su Ak (5035)']);
    await p.evaluate(() => {
      const s = window.QXEK.siniflar();
      for (const k of Object.keys(s)) if (k.startsWith('10-') || k.startsWith('?')) delete s[k];
      localStorage.setItem('qx_siniflar', JSON.stringify(s));
    });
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
    const hucreler = await p.locator('#work table').nth(1).locator('tbody td').allTextContents();
    assert.deepEqual(hucreler.filter((_, i) => i !== 3), ['05.10.2026', 'Öğrenci görüşmesi', '11-F', '−']);
    assert.match(hucreler[3], /^[0-9A-Z]{4}$/);
    assert.deepEqual(br.errors.map(String), []);
  });
  await t.test('a header-less list named as e-Okul mangles it keeps its names; a class in two files counts once', async () => {
    await p.evaluate(() => window.sel('qx_siniflar'));
    await p.waitForSelector('#qxekBirak');
    const satirlar = Buffer.from('1;4411;Selin Acar\n2;4412;Mert Uçar\n3;4413;Gül Şen\n');
    await p.setInputFiles('#qxekDosya', [
      { name: '10._S_n_f_B_L_S_M.xls', mimeType: 'application/vnd.ms-excel', buffer: satirlar },
      { name: '10._S_n_f_B_L_S_M.csv', mimeType: 'text/csv', buffer: satirlar },
    ]);
    await p.waitForFunction(() => document.getElementById('msg').textContent === '1 sınıf, 3 öğrenci kaydedildi.');
    await satir('10-B').getByRole('button', { name: 'Göster' }).click();
    assert.match(await p.locator('#qxekListe tr.ogr-satir:not(.hidden)').textContent(), /^4411 Selin Acar · 4412 Mert Uçar · 4413 Gül Şen/);
  });
});
