'use strict';
/* global document */
// With the usual port held by another program the launcher serves on the next one; that page
// starts empty, so it must say plainly that nothing is lost and how to get back.
const test = require('node:test');
const assert = require('node:assert/strict');
const net = require('node:net');
const app = require('./lib/app');

const tut = (port) => new Promise((resolve) => {
  const s = net.createServer();
  s.once('error', () => resolve(null)); // already held (another server in this namespace): fine too
  s.listen(port, '127.0.0.1', () => resolve(s));
});

test('a second port shows the warning; the usual port does not', async (t) => {
  const br = await app.launchBrowser();
  t.after(() => br.close());
  const p = br.page;

  const engel = await tut(47441);
  const srv = await app.startServer();
  try {
    assert.notEqual(new URL(srv.url).port, '47441');
    await app.openApp(p, srv.url);
    const uyari = p.locator('#adresUyari');
    await uyari.waitFor();
    const yazi = await uyari.textContent();
    assert.match(yazi, /^Bilgileriniz kaybolmadı\. Pelmira şu anda 4744\d numaralı bağlantı noktasında \(port\) çalışıyor/);
    assert.match(yazi, /47441 adresinde girdiğiniz bilgiler silinmedi/);
    assert.match(yazi, /programı kapatıp Pelmira'yı yeniden başlatın/);
    assert.match(yazi, /şifreli yedeği kullanabilirsiniz\.$/);
    // right under the title bar, in view
    const kutu = await uyari.boundingBox();
    assert.ok(kutu.y < 200 && kutu.width > 600 && kutu.height > 20, JSON.stringify(kutu));
  } finally {
    await srv.stop();
    if (engel) await new Promise((r) => engel.close(r));
  }

  const olagan = await app.startServer();
  try {
    assert.equal(new URL(olagan.url).port, '47441');
    await app.openApp(p, olagan.url);
    await p.waitForSelector('#work');
    assert.equal(await p.evaluate(() => document.getElementById('adresUyari')), null);
  } finally { await olagan.stop(); }
});
