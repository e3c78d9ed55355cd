'use strict';
// The server-only mode over real HTTP: the address it prints, the probe, the content headers.
const test = require('node:test');
const assert = require('node:assert');
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const h = require('./launcher-helpers');

const EXE = h.EXE;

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
  assert.strictEqual(await ping.text(), h.PROBE);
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

// Holds the given ports with plain listeners that are not this product.
async function holdPorts(ports) {
  const net = require('node:net');
  const held = await Promise.all(ports.map((port) => new Promise((resolve, reject) => {
    const s = net.createServer((c) => c.end('HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nyok'));
    s.once('error', reject);
    s.listen(port, '127.0.0.1', () => resolve(s));
  })));
  return () => Promise.all(held.map((s) => new Promise((r) => s.close(r))));
}

test('sunucu takes the next free port, and ends quietly with 0 when all five are busy', async (t) => {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'pelmira-e2e-'));
  const release = await holdPorts([47441, 47443]);
  t.after(release);
  const first = await startServer({ LOCALAPPDATA: data });
  t.after(() => first.child.kill());
  assert.strictEqual(first.port, 47442);
  const second = await startServer({ LOCALAPPDATA: data });
  t.after(() => second.child.kill());
  assert.strictEqual(second.port, 47444, 'no ping: a second sunucu serves beside the first');
  assert.strictEqual(await (await fetch(second.base + '__ok_ping')).text(), h.PROBE);

  const releaseLast = await holdPorts([47445]);
  t.after(releaseLast);
  const none = spawn(EXE, ['sunucu'], { env: { ...process.env, LOCALAPPDATA: data }, stdio: ['ignore', 'pipe', 'pipe'] });
  let out = '';
  none.stdout.on('data', (d) => { out += d; });
  const code = await new Promise((resolve) => none.on('exit', resolve));
  assert.strictEqual(code, 0);
  assert.strictEqual(out, '');
});
