'use strict';
// The ordinary start with Debian's Chromium as the browser, under Xvfb: a real app window on
// the start page, the server answering while it is open, and the end after it is gone.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const h = require('./launcher-helpers');

const CHROMIUM = '/usr/bin/chromium';

test('a real Chromium app window opens the start page; the launcher ends after it is closed', {
  skip: !process.env.DISPLAY || !fs.existsSync(CHROMIUM) ? 'needs a display and Chromium' : false,
}, async (t) => {
  const box = h.sandbox();
  t.after(box.cleanup);
  // Test-only wrapper: as root Chromium needs --no-sandbox, which the product never passes;
  // the DevTools port lets the test see which page the window shows.
  fs.writeFileSync(path.join(box.bin, 'chromium'),
    `#!/bin/sh\nexec ${CHROMIUM} --no-sandbox --remote-debugging-port=0 "$@"\n`, { mode: 0o755 });
  const launcher = h.startLauncher(box);
  t.after(() => h.stop(launcher, box));

  await h.waitFor('the profile lock', () => h.browserPid(box.profile), 30000);
  const devtools = path.join(box.profile, 'DevToolsActivePort');
  const port = await h.waitFor('the DevTools port', () => h.readOr(devtools).split('\n')[0], 30000);
  const page = await h.waitFor('the app page', async () => {
    const list = await (await fetch(`http://127.0.0.1:${port}/json/list`)).json();
    return list.find((p) => p.type === 'page' && p.url.startsWith('http://127.0.0.1:47441/yukle.html'));
  }, 30000);
  assert.ok(page, 'the window shows the start page');

  for (let i = 0; i < 3; i++) {
    assert.strictEqual(await h.probe(47441), h.PROBE);
    const index = await fetch('http://127.0.0.1:47441/index.html', { redirect: 'manual' });
    assert.strictEqual(index.status, 301);
    await new Promise((r) => setTimeout(r, 1000));
  }
  await h.seenByWatch(launcher);

  h.killPid(h.browserPid(box.profile), 'SIGTERM');
  // Two missed looks 5 s apart: gone within 10-15 s, never the 60 s of a browser never seen.
  const ended = await h.exitWithin(launcher, 20000);
  assert.strictEqual(ended.code, 0);
  assert.strictEqual(await h.probe(47441), '');
});
