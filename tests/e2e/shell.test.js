'use strict';
/* global window, document, getComputedStyle, QX, QXEK -- code run inside the page */
// The application shell in Chromium against the launcher's server-only mode: first start,
// profile and home, side list and searches, the form screen with its preview and Word file,
// unknown ids, the narrow layout and damaged or refused storage.
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const app = require('./lib/app');

// Test-only templates, registered by the class-list hook's installer list (before the package
// filter): one kept form, one form of another edition that the filter must remove.
function testSablonlari() {
  (window.QXEK_KUR = window.QXEK_KUR || []).push(function () {
    QX.T.push({
      id: 'test_gorusme', kat: 'Rehberlik', baslik: 'Deneme Görüşme Tutanağı', kaynak: 'Deneme için',
      alan: [
        { k: 'ogrenci', l: 'Öğrenci', ph: 'Ad Soyad' },
        { k: 'donem', l: 'Dönem', type: 'select', opts: ['1. Dönem', '2. Dönem'] },
        { k: 'tarih', l: 'Tarih', type: 'date' },
        { k: 'konu', l: 'Konu', type: 'area' },
        { k: 'kararlar', l: 'Kararlar', type: 'list', add: '+ Karar ekle' },
      ],
      build: function (p, f) {
        return QX.baslikBlok(p, 'DENEME GÖRÜŞME TUTANAĞI').concat([
          QX.meta(p, f, [['Öğrenci', f.ogrenci], ['Dönem', f.donem]]),
          { t: 'p', x: f.konu },
          { t: 'ol', items: QX.lines(f.kararlar) },
          QX.imza([p.ad]),
        ]);
      },
    });
    QX.T.push({ id: 'test_zumre', kat: 'Kurul ve Komisyonlar', baslik: 'Deneme Zümre Tutanağı', alan: [], build: function () { return []; } });
  });
}

async function hazir(page) {
  // The guidance extensions install last (after the class-list hook) and redraw home.
  await page.waitForFunction(() => window.QXEK && QXEK.hazir && (!window.RHB11 || window.RHB11.hazir));
}

function docxMetni(file) {
  const py = [
    'import sys, docx',
    'd = docx.Document(sys.argv[1])',
    'parts = [p.text for p in d.paragraphs]',
    'for t in d.tables:',
    '    for r in t.rows:',
    '        parts += [c.text for c in r.cells]',
    'print("\\n".join(parts))',
  ].join('\n');
  return execFileSync('/usr/bin/python3', ['-c', py, file], { encoding: 'utf8' });
}

describe('application shell', () => {
  let srv;
  before(async () => { srv = await app.startServer(); });
  after(async () => { if (srv) await srv.stop(); });

  describe('wide window', () => {
    let br;
    let page;
    before(async () => {
      br = await app.launchBrowser();
      page = br.page;
      await page.addInitScript(testSablonlari);
    });
    after(async () => { await br.close(); });

    it('first start shows the profile with the welcome card; saving and reloading opens home with the filtered count', async () => {
      await app.openApp(page, srv.url);
      await hazir(page);
      assert.match(await page.textContent('.welcome'), /Hoş geldiniz! 1 dakikada başlayın\./);
      assert.match(await page.textContent('.welcome'), /soldaki listeden/);
      assert.equal(await page.locator('#zl li').count(), 1, 'one empty colleague row');
      assert.equal(await page.title(), 'Pelmira');

      await page.fill('[name=ad]', '  Ayşe Nur Yılmaz ');
      await page.fill('[name=okul]', ' Atatürk Ortaokulu');
      await page.fill('[name=ilce]', 'Çankaya');
      await page.fill('#zl li input', 'Ali Kaya');
      await page.click('#work button:has-text("+ Üye ekle")');
      await page.click('#kaydet');
      assert.equal(await page.textContent('#msg'), 'Profil kaydedildi. Soldaki listeden bir şablon seçebilirsiniz.');
      const stored = await page.evaluate(() => JSON.parse(localStorage.getItem('qx_profil_v1')));
      assert.equal(stored.ad, 'Ayşe Nur Yılmaz');
      assert.equal(stored.okul, 'Atatürk Ortaokulu');
      assert.deepEqual(stored.zumre, ['Ali Kaya'], 'empty colleague rows are dropped');

      await app.openApp(page, srv.url, { wait: '#homeCats' });
      await hazir(page);
      // Modules that join after the filter add their entries; the count on display follows.
      await page.waitForFunction(() => document.querySelector('#work p.sayim').textContent.startsWith(QX.T.length + ' '));
      const { n, ids } = await page.evaluate(() => ({ n: QX.T.length, ids: QX.T.map((e) => e.id) }));
      assert.ok(ids.includes('test_gorusme'));
      assert.ok(!ids.includes('test_zumre'), 'the package filter removed the other edition\'s template');
      // The how-it-works box sits on top of every screen; the screen's own elements follow it,
      // with the this-week card of the reminders directly under the heading.
      await page.waitForSelector('#work > h2 + #evKart');
      const ekran = await page.evaluate(() => [...document.getElementById('work').children]
        .filter((c) => !c.classList.contains('nasil-kutu')).map((c) => c.id || c.tagName));
      assert.deepEqual(ekran.slice(0, 2), ['H2', 'evKart']);
      assert.equal(await page.textContent('#work > h2'), 'Hoş geldiniz');
      assert.match(await page.textContent('#work p.sayim'), new RegExp('^' + n + ' şablon hazır\\. \\d{4}-\\d{4} eğitim-öğretim yılı, [12]\\. Dönem\\.$'));
      assert.equal(await page.textContent('header h1 small'), 'v1.1.7');
    });

    it('unknown and filtered ids say the section is not in this package', async () => {
      for (const id of ['test_zumre', 'rhb_icmal', 'boyle_bir_sey_yok']) {
        await page.evaluate(() => window.home());
        await page.evaluate((x) => window.sel(x), id);
        const m = page.locator('#msg');
        assert.equal(await m.textContent(), 'Bu bölüm bu pakette yok.', id);
        assert.equal(await m.getAttribute('class'), 'msg err');
        assert.equal(await page.locator('#homeCats').count(), 1, 'the screen stays as it was');
      }
    });

    it('the side list search and the global search find a template', async () => {
      await page.fill('#q', 'deneme gorusme');
      const btn = page.locator('#cats button[data-id=test_gorusme]');
      await btn.waitFor();
      assert.equal(await page.locator('#cats .cat > button').first().getAttribute('aria-expanded'), 'true');
      await btn.click();
      assert.equal(await page.textContent('#work h2'), 'Deneme Görüşme Tutanağı');
      assert.equal(await page.getAttribute('#cats button[data-id=test_gorusme]', 'class'), 'on');
      await page.fill('#q', 'kulüp zümre');
      assert.equal(await page.textContent('#cats'), 'Sonuç bulunamadı.');
      await page.fill('#q', '');

      await page.evaluate(() => window.home());
      await page.fill('#gsQ', 'DENEME görüşme');
      assert.match(await page.textContent('#gsSay'), /^1 sonuç: "DENEME görüşme"$/);
      assert.match(await page.textContent('#gsRes .gsGrp h3'), /^Şablonlar ve formlar \(1\)$/);
      await page.press('#gsQ', 'Enter');
      assert.equal(await page.textContent('#work h2'), 'Deneme Görüşme Tutanağı');
      assert.equal(await page.inputValue('#gsQ'), '');
      assert.ok(await page.locator('#gsRes').evaluate((e) => e.classList.contains('hidden')));

      await page.fill('#gsQ', 'zzzz');
      assert.equal(await page.textContent('#gsRes p'), 'Sonuç yok. Farklı bir kelime deneyin.');
      await page.press('#gsQ', 'Escape');
      assert.equal(await page.inputValue('#gsQ'), '');
    });

    it('everyday words find their screens in both searches; a screen opened from the side list closes the results', async () => {
      await page.evaluate(() => window.home());
      for (const [q, ilk] of [
        ['devir', 'Şifreli Yedek ve Sınıf Devri'],
        ['sınıf listesi', 'Sınıf Listelerim (e-Okul / Ravelin)'],
        ['öğrenci listesi', 'Sınıf Listelerim (e-Okul / Ravelin)'],
        ['tutanak', 'Şube Öğretmenler Kurulu (ŞÖK) Tutanağı'],
        ['sosyogram', 'Sosyometri ve "Kimdir Bu?" Uygulaması'],
        ['geri yükle', 'Şifreli Yedek ve Sınıf Devri'],
        ['yıl sonu', 'Sınıf Rehber Öğretmeni Yıl Sonu Raporu'],
      ]) {
        await page.fill('#q', q);
        assert.equal(await page.locator('#cats button[data-id]').first().textContent(), ilk, 'side list: ' + q);
        // The global search also holds letters and regulations; its group of forms names the screen.
        await page.fill('#gsQ', q);
        assert.ok((await page.locator('#gsRes .gsItem b').allTextContents()).includes(ilk), 'global search: ' + q);
      }
      // "tutanak" finds the parent-meeting minutes too, after the minutes the old rule finds.
      await page.fill('#q', 'tutanak');
      assert.ok((await page.locator('#cats button[data-id]').allTextContents()).includes('Veli Toplantısı Tutanağı'));
      assert.equal(await page.getAttribute('#q', 'placeholder'), 'Ara (ör. veli, sosyogram)');

      // The global results are open; the side list opens a screen: they close.
      await page.fill('#gsQ', 'veli');
      assert.equal(await page.locator('#gsRes').evaluate((e) => e.classList.contains('hidden')), false);
      await page.fill('#q', 'veli görüşme');
      await page.click('#cats button[data-id=rehber_veli_gorusme]');
      assert.equal(await page.textContent('#work h2'), 'Veli Görüşme Formu');
      assert.equal(await page.locator('#gsRes').evaluate((e) => e.classList.contains('hidden')), true);
      assert.equal(await page.inputValue('#gsQ'), '');
      await page.fill('#q', '');
    });

    it('Ctrl+K focuses the global search from a form field; "/" types normally there', async () => {
      await page.evaluate(() => window.sel('test_gorusme'));
      await page.click('[name=ogrenci]');
      await page.keyboard.type('a/b');
      assert.equal(await page.inputValue('[name=ogrenci]'), 'a/b');
      await page.keyboard.press('Control+K');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'gsQ');
      await page.click('#work h2');
      await page.keyboard.press('/');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'gsQ');
      assert.equal(await page.inputValue('#gsQ'), '');
      await page.evaluate(() => localStorage.removeItem('qx_f_test_gorusme'));
    });

    it('typing updates the preview, values survive a reload except the date, and the Word file holds them', async () => {
      await page.evaluate(() => window.sel('test_gorusme'));
      const today = await page.inputValue('[name=tarih]');
      assert.match(today, /^\d{4}-\d\d-\d\d$/);
      await page.fill('[name=ogrenci]', 'Deniz Ç.');
      assert.match(await page.textContent('#doc'), /Deniz Ç\./);
      await page.selectOption('[name=donem]', '2. Dönem');
      await page.fill('[name=konu]', 'Ödev takibi & devamsızlık <önemli>');
      await page.click('#work button:has-text("+ Karar ekle")');
      await page.keyboard.type('  Veli ile görüşülecek ');
      await page.click('#work button:has-text("+ Karar ekle")');
      await page.click('#work button:has-text("+ Karar ekle")');
      await page.keyboard.type('Haftalık izlenecek');
      await page.fill('[name=tarih]', '2027-03-05');
      const doc = await page.textContent('#doc');
      assert.match(doc, /Ödev takibi & devamsızlık <önemli>/);
      assert.match(doc, /05\.03\.2027/);
      const saved = await page.evaluate(() => JSON.parse(localStorage.getItem('qx_f_test_gorusme')));
      assert.equal(saved.kararlar, 'Veli ile görüşülecek\nHaftalık izlenecek');

      // The last decision moves up past the empty row and the first one; each move is saved.
      const rows = page.locator('#dform .list li');
      await rows.nth(2).locator('button[title="Yukarı taşı"]').click();
      assert.equal(await page.evaluate(() => document.activeElement.value), 'Haftalık izlenecek');
      await rows.nth(1).locator('button[title="Yukarı taşı"]').click();
      await rows.nth(0).locator('button[title="Yukarı taşı"]').click();
      assert.equal(await page.evaluate(() => JSON.parse(localStorage.getItem('qx_f_test_gorusme')).kararlar), 'Haftalık izlenecek\nVeli ile görüşülecek');

      await app.openApp(page, srv.url, { wait: '#homeCats' });
      await hazir(page);
      await page.evaluate(() => window.sel('test_gorusme'));
      assert.equal(await page.inputValue('[name=ogrenci]'), 'Deniz Ç.');
      assert.equal(await page.inputValue('[name=donem]'), '2. Dönem');
      assert.equal(await page.inputValue('[name=tarih]'), today, 'the date starts at today again');
      assert.equal(await page.locator('#dform .list li').count(), 2);

      const { file, name } = await app.catchDownload(page, '#bDocx');
      const tarih = today.split('-').reverse().join('.');
      assert.equal(name, `Deneme_Görüşme_Tutanağı_${tarih}.docx`);
      assert.equal(await page.textContent('#msg'), 'Word dosyası indirildi: ' + name);
      const text = docxMetni(file);
      for (const s of ['DENEME GÖRÜŞME TUTANAĞI', 'Deniz Ç.', '2. Dönem', 'Ödev takibi & devamsızlık <önemli>', 'Haftalık izlenecek', 'Veli ile görüşülecek', 'ÇANKAYA KAYMAKAMLIĞI', tarih]) {
        assert.ok(text.includes(s), `${s} in the Word file`);
      }
    });

    it('PDF pressed twice restores the page title of before the first press', async () => {
      await page.evaluate(() => { window.__prints = 0; window.print = () => { window.__prints++; }; });
      // Two presses within the 300 ms before the dialog: one dialog, the first title comes back.
      await page.evaluate(() => { const b = document.getElementById('bPdf'); b.click(); b.click(); });
      assert.match(await page.title(), /^Deneme_Görüşme_Tutanağı_\d\d\.\d\d\.\d{4}$/);
      await page.waitForFunction(() => window.__prints === 1);
      assert.equal(await page.title(), 'Pelmira');
      await page.waitForTimeout(400);
      assert.equal(await page.evaluate(() => window.__prints), 1);
      assert.match(await page.textContent('#msg'), /PDF olarak kaydet/);
    });

    it('side menu: collapse is kept across reloads, rows follow the header; theme and cursor helpers', async () => {
      const rows = () => page.$$eval('.cam-alt .cam-satir', (b) => b.map((x) => x.textContent));
      // The back row is there only after a screen change; earlier tests made some.
      assert.deepEqual((await rows()).filter((r) => r !== 'Geri'), ['Profilim', 'Hesap', 'Gizlilik', 'Yedek', 'Genel arama']);
      await page.click('.cam-daralt');
      assert.equal(await page.evaluate(() => localStorage.getItem('zy-cam-uyg')), 'kapali');
      await page.evaluate(() => localStorage.setItem('zy_tema', 'koyu'));
      await app.openApp(page, srv.url, { wait: '#homeCats' });
      await hazir(page);
      assert.ok(await page.evaluate(() => document.documentElement.classList.contains('cam-masa-kapali')));
      assert.equal(await page.evaluate(() => localStorage.getItem('zy_tema')), 'acik', 'every load starts light');
      assert.deepEqual(await rows(), ['Bölümler', 'Profilim', 'Hesap', 'Gizlilik', 'Yedek', 'Genel arama']);
      await page.click('.cam-satir[title=Bölümler]');
      assert.ok(await page.evaluate(() => document.documentElement.classList.contains('cam-masa-acik')));
      assert.equal(await page.evaluate(() => localStorage.getItem('zy-cam-uyg')), 'acik');
      // A home section button brings its category into view, also from the collapsed menu.
      await page.click('.cam-daralt');
      await page.click('#homeCats button:has-text("Rehberlik")');
      assert.ok(await page.evaluate(() => document.documentElement.classList.contains('cam-masa-acik')));
      assert.equal(await page.getAttribute('#cats .cat[data-kat=Rehberlik] > button', 'aria-expanded'), 'true');

      // A plain element that only got a click listener shows the pointer; one that holds a button does not.
      await page.evaluate(() => {
        const w = document.getElementById('work');
        const a = document.createElement('div');
        a.id = 'tiklanir';
        a.textContent = 'tıkla';
        a.addEventListener('click', () => {});
        const b = document.createElement('div');
        b.id = 'kapsayici';
        b.append(document.createElement('button'));
        b.firstChild.textContent = 'iç';
        b.onclick = () => {};
        w.prepend(a, b);
      });
      await page.hover('#tiklanir');
      assert.equal(await page.$eval('#tiklanir', (e) => getComputedStyle(e).cursor), 'pointer');
      await page.hover('#kapsayici', { position: { x: 300, y: 5 } });
      assert.equal(await page.$eval('#kapsayici', (e) => e.hasAttribute('data-zy-imlec')), false);
    });

    it('privacy screen shows the page\'s privacy text', async () => {
      await page.click('#bGizlilik');
      assert.match(await page.textContent('#work .prose h2'), /^Gizlilik Politikası/);
      assert.equal(await page.evaluate(() => window.cur), null);
    });
  });

  describe('narrow window', () => {
    let br;
    let page;
    before(async () => {
      br = await app.launchBrowser({ width: 390, height: 844 });
      page = br.page;
      await page.addInitScript(testSablonlari);
      await app.seedStorage(page, srv.url, { qx_profil_v1: JSON.stringify(app.PROFIL) });
    });
    after(async () => { await br.close(); });

    it('the list starts collapsed, opens from the menu button and closes after a template is chosen', async () => {
      await app.openApp(page, srv.url, { wait: '#homeCats' });
      await hazir(page);
      assert.ok(await page.evaluate(() => document.body.classList.contains('akapali')));
      assert.match(await page.textContent('#work'), /2\) Sol alttaki ☰ menü düğmesinden ya da aşağıdaki Bölümler listesinden şablonu seçin\./);
      assert.ok(!(await page.isVisible('#q')), 'search hidden while the drawer is closed');
      await page.click('.cam-ac');
      await page.locator('#q').waitFor({ state: 'visible' });
      await page.click('#cats .cat[data-kat=Rehberlik] > button');
      assert.ok(await page.evaluate(() => document.documentElement.classList.contains('cam-cekmece-acik')), 'opening a category keeps the drawer open');
      await page.click('#cats button[data-id=test_gorusme]');
      await page.waitForFunction(() => !document.documentElement.classList.contains('cam-cekmece-acik'));
      assert.equal(await page.textContent('#work h2'), 'Deneme Görüşme Tutanağı');
      await page.click('.cam-ac');
      await page.keyboard.press('Escape');
      await page.waitForFunction(() => !document.documentElement.classList.contains('cam-cekmece-acik'));
      // A drawer left open while the window widens is closed, so it does not come back open
      // when the window narrows again.
      await page.click('.cam-ac');
      await page.setViewportSize({ width: 1300, height: 844 });
      await page.waitForFunction(() => !document.documentElement.classList.contains('cam-cekmece-acik'));
      await page.setViewportSize({ width: 390, height: 844 });
      await page.locator('#q').waitFor({ state: 'hidden' });
    });

    it('the global search sits in its own bar above the header', async () => {
      assert.equal(await page.evaluate(() => document.getElementById('gsBox').nextElementSibling.tagName), 'HEADER');
      await page.setViewportSize({ width: 1000, height: 800 });
      await page.waitForFunction(() => !document.getElementById('gsBox') && document.querySelector('header #gsWrap'));
    });
  });

  describe('damaged or refused storage', () => {
    it('corrupt records: the page starts, says what it could not read and keeps the record until replaced', async () => {
      const br = await app.launchBrowser();
      try {
        await br.page.addInitScript(testSablonlari);
        await app.seedStorage(br.page, srv.url, { qx_profil_v1: '{bozuk', qx_open: '[1,2', qx_f_test_gorusme: 'null' });
        await app.openApp(br.page, srv.url);
        await hazir(br.page);
        assert.ok(await br.page.isVisible('.welcome'));
        assert.match(await br.page.textContent('#msg'), /okunamadı/);
        assert.equal(await br.page.evaluate(() => localStorage.getItem('qx_profil_v1')), '{bozuk');
        await br.page.evaluate(() => window.sel('test_gorusme'));
        assert.equal(await br.page.textContent('#msg'), 'Bu formun kayıtlı değerleri okunamadı; varsayılan değerlerle açıldı.');
        assert.equal(await br.page.inputValue('[name=donem]') !== '', true);
        // An older record with unknown keys still opens with the keys it knows.
        await br.page.evaluate(() => localStorage.setItem('qx_f_test_gorusme', JSON.stringify({ ogrenci: 'Eski', eski_alan: 'x', tarih: '2020-01-01' })));
        await br.page.evaluate(() => window.sel('test_gorusme'));
        assert.equal(await br.page.inputValue('[name=ogrenci]'), 'Eski');
        assert.notEqual(await br.page.inputValue('[name=tarih]'), '2020-01-01');
        assert.deepEqual(br.errors.map(String), []);
      } finally {
        await br.close();
      }
    });

    it('storage that refuses writes: messages instead of silent loss, the preview still follows', async () => {
      const br = await app.launchBrowser();
      try {
        await br.page.addInitScript(testSablonlari);
        await br.page.addInitScript(() => {
          Storage.prototype.setItem = function () { throw new DOMException('Kota doldu', 'QuotaExceededError'); };
        });
        await app.openApp(br.page, srv.url);
        await hazir(br.page);
        await br.page.fill('[name=ad]', 'Ayşe');
        await br.page.fill('[name=okul]', 'Okul');
        await br.page.click('#kaydet');
        assert.match(await br.page.textContent('#msg'), /^Profil bu cihaza kaydedilemedi .*Kota doldu$/);
        await br.page.evaluate(() => window.sel('test_gorusme'));
        await br.page.fill('[name=ogrenci]', 'Yazılamayan');
        assert.match(await br.page.textContent('#msg'), /^Form değerleri bu cihaza kaydedilemedi/);
        assert.match(await br.page.textContent('#doc'), /Yazılamayan/);
        assert.deepEqual(br.errors.map(String), []);
      } finally {
        await br.close();
      }
    });
  });
});
