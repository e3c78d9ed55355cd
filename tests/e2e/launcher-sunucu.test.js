'use strict';
// The server-only mode over real HTTP: the address it prints, the probe, the content headers.
const test = require('node:test');
const assert = require('node:assert');
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const EXE = path.join(__dirname, '..', '..', 'build', 'Belgrin-Pelmira');

function startServer(env) {
  const child = spawn(EXE, ['sunucu'], { env: { ...process.env, ...env }, stdio: ['ignore', 'pipe', 'pipe'] });
  return new Promise((resolve, reject) => {
    let out = '';
    child.stdout.on('data', (d) => {
      out += d;
      const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(out);
      if (m) resolve({ child, base: m[0], port: Number(m[1]) });
    });
    child.on('exit', (code) => reject(new Error('sunucu ended early: ' + code + ' ' + out)));
  });
}

test('sunucu prints its address and answers the probe and the pages', async (t) => {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'pelmira-e2e-'));
  const { child, base } = await startServer({ LOCALAPPDATA: data });
  t.after(() => child.kill());
  assert.match(base, /^http:\/\/127\.0\.0\.1:4744[1-5]\/$/);

  const ping = await fetch(base + '__ok_ping');
  assert.strictEqual(ping.status, 200);
  assert.strictEqual(await ping.text(), 'pelmira-1.1.7');
  assert.strictEqual(ping.headers.get('cache-control'), null);

  const sw = await fetch(base + 'olmayan/klasor/sw.js?v=3');
  assert.strictEqual(sw.status, 200);
  assert.match(await sw.text(), /caches\.delete/);
  assert.strictEqual(sw.headers.get('cache-control'), 'no-store');

  const loader = await fetch(base + 'yukle.html');
  assert.strictEqual(loader.status, 200);
  assert.strictEqual(loader.headers.get('x-content-type-options'), 'nosniff');
  assert.match(await loader.text(), /<title>Pelmira<\/title>/);
});
