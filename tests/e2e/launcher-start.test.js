'use strict';
// The ordinary start with a stand-in browser: serving, the window's arguments, forwarding a
// second start, a busy first port, and ending when the browser goes away.
const test = require('node:test');
const assert = require('node:assert');
const http = require('node:http');
const fs = require('node:fs');
const path = require('node:path');
const h = require('./launcher-helpers');

test('first start serves and opens the window; a second start forwards; closing ends both', async (t) => {
  const box = h.sandbox();
  t.after(box.cleanup);
  const browser = h.fakeBrowser(box);
  const first = h.startLauncher(box);
  t.after(() => h.stop(first, box));

  await h.waitFor('the probe on 47441', () => h.probe(47441));
  assert.strictEqual(await h.probe(47441), h.PROBE);
  await h.waitFor('the browser', () => h.browserPid(box.profile));
  const args = browser.calls()[0].split(' ');
  assert.deepStrictEqual(args.slice(0, 3), [
    '--app=http://127.0.0.1:47441/yukle.html', `--user-data-dir=${box.profile}`, '--no-first-run']);
  assert.strictEqual(args.length, 13);
  assert.match(box.logText(), /^\[\d+\] \d{4}\/\d\d\/\d\d \d\d:\d\d:\d\d sunucu: 47441 kaynak: gömülü$/m);
  const prefs = fs.readFileSync(path.join(box.profile, 'Default', 'Preferences'));
  assert.strictEqual(prefs.length, 107);

  const second = h.startLauncher(box);
  const ended = await h.exitWithin(second, 10000);
  assert.strictEqual(ended.code, 0);
  // The window is started without waiting, so its record may land just after the exit.
  await h.waitFor('the second window', () => browser.calls().length === 2);
  assert.match(browser.calls()[1], /^--app=http:\/\/127\.0\.0\.1:47441\/yukle\.html /);
  assert.strictEqual(await h.probe(47441), h.PROBE, 'the first keeps serving');

  await h.seenByWatch(first);
  h.killPid(h.browserPid(box.profile), 'SIGKILL');  // a crash leaves a stale lock behind
  const done = await h.exitWithin(first, 20000);
  assert.strictEqual(done.code, 0);
  assert.strictEqual(await h.probe(47441), '');
});

test('with 47441 taken by another program the server comes up on 47442, the log names it, and a second start finds it there', async (t) => {
  const box = h.sandbox();
  t.after(box.cleanup);
  const browser = h.fakeBrowser(box);
  const other = http.createServer((req, res) => res.end('başka bir program'));
  await new Promise((r) => other.listen(47441, '127.0.0.1', r));
  t.after(() => new Promise((r) => other.close(r)));

  const launcher = h.startLauncher(box);
  t.after(() => h.stop(launcher, box));
  await h.waitFor('the log line', () => /sunucu: 47442 kaynak: gömülü/.test(box.logText()));
  assert.strictEqual(await h.probe(47442), h.PROBE);
  await h.waitFor('the browser', () => browser.calls().length);
  assert.match(browser.calls()[0], /^--app=http:\/\/127\.0\.0\.1:47442\/yukle\.html /);

  // A second start waits on 47441 only (20 x 500 ms), then finds the server on 47442.
  const second = h.startLauncher(box);
  assert.strictEqual((await h.exitWithin(second, 20000)).code, 0);
  await h.waitFor('the second window', () => browser.calls().length === 2);
  assert.match(browser.calls()[1], /^--app=http:\/\/127\.0\.0\.1:47442\/yukle\.html /);
  assert.ok(Date.now() - second.startedAt >= 10000, 'it waited for 47441 first');

  await h.seenByWatch(launcher);
  h.killPid(h.browserPid(box.profile));
  assert.strictEqual((await h.exitWithin(launcher, 20000)).code, 0);
});

test('"/GUNCELLE" only shows the separate-product message', async (t) => {
  const box = h.sandbox();
  t.after(box.cleanup);
  const browser = h.fakeBrowser(box);
  const run = h.startLauncher(box, ['/GUNCELLE']);
  const ended = await h.exitWithin(run, 10000);
  assert.strictEqual(ended.code, 0);
  assert.match(run.output, /Pelmira ayrı bir üründür; Sortana güncellemesi uygulanmaz\./);
  assert.deepStrictEqual(browser.calls(), []);
  assert.strictEqual(await h.probe(47441), '');
});

test('with all five ports taken the start reports it and exits', async (t) => {
  const box = h.sandbox();
  t.after(box.cleanup);
  const browser = h.fakeBrowser(box);
  const servers = [];
  for (let p = 47441; p <= 47445; p++) {
    const s = http.createServer((req, res) => res.end('dolu'));
    await new Promise((r) => s.listen(p, '127.0.0.1', r));
    servers.push(s);
  }
  t.after(() => Promise.all(servers.map((s) => new Promise((r) => s.close(r)))));
  const run = h.startLauncher(box);
  const ended = await h.exitWithin(run, 15000);
  assert.strictEqual(ended.code, 0);
  assert.match(run.output, /Belgrin Pelmira başlatılamadı: yerel bağlantı noktası \(47441-47445\) kullanımda\./);
  assert.match(box.logText(), /kullanımda\./);
  assert.deepStrictEqual(browser.calls(), []);
});
