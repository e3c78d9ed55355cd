'use strict';
// Helpers of the launcher's end-to-end tests: a private data folder and PATH per test, a
// stand-in browser, waiting for conditions, and waiting for a process to end.
const { spawn, spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const ROOT = path.resolve(__dirname, '..', '..');
const EXE = path.join(ROOT, 'build', 'Belgrin-Pelmira');
const HOST = os.hostname();
// The build's one version, and the probe answer made of it.
const VERSION = require('../../www/paket.js').surum;
const PROBE = 'pelmira-' + VERSION;

// A folder with its own LOCALAPPDATA, lock folder and bin folder for stand-in programs.
function sandbox() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'pelmira-launcher-'));
  const bin = path.join(dir, 'bin');
  fs.mkdirSync(bin);
  const env = {
    ...process.env,
    LOCALAPPDATA: path.join(dir, 'veri'),
    XDG_RUNTIME_DIR: dir,
    PATH: bin + ':' + process.env.PATH,
  };
  const dataDir = path.join(dir, 'veri', 'Belgrin', 'Pelmira');
  return {
    dir, bin, env, dataDir,
    profile: path.join(dataDir, 'Profil'),
    logText: () => readOr(path.join(dataDir, 'baslatici.log')),
    cleanup: () => fs.rmSync(dir, { recursive: true, force: true }),
  };
}

function readOr(file, fallback = '') {
  try { return fs.readFileSync(file, 'utf8'); } catch { return fallback; }
}

// A stand-in for Chromium: records its arguments and, like the real one, holds the profile's
// SingletonLock ("host-pid") while it lives; a second start with a held profile just exits.
function fakeBrowser(box) {
  const calls = path.join(box.dir, 'browser-calls.txt');
  const script = `#!/bin/sh
printf '%s\\n' "$*" >> '${calls}'
prof=""
for a in "$@"; do case "$a" in --user-data-dir=*) prof="\${a#--user-data-dir=}";; esac; done
if [ -L "$prof/SingletonLock" ]; then exit 0; fi
mkdir -p "$prof"
ln -s "${HOST}-$$" "$prof/SingletonLock"
exec sleep 600
`;
  fs.writeFileSync(path.join(box.bin, 'chromium'), script, { mode: 0o755 });
  return { calls: () => readOr(calls).split('\n').filter(Boolean) };
}

// The pid written into the profile's SingletonLock by the running browser, or 0.
function browserPid(profile) {
  try {
    const target = fs.readlinkSync(path.join(profile, 'SingletonLock'));
    return Number(target.slice(target.lastIndexOf('-') + 1)) || 0;
  } catch { return 0; }
}

function startLauncher(box, args = []) {
  const child = spawn(EXE, args, { env: box.env, cwd: box.dir, stdio: ['ignore', 'pipe', 'pipe'] });
  child.output = '';
  child.stdout.on('data', (d) => { child.output += d; });
  child.stderr.on('data', (d) => { child.output += d; });
  child.startedAt = Date.now();
  child.ended = new Promise((resolve) => child.on('exit', (code, signal) => resolve({ code, signal })));
  return child;
}

// Resolves with the exit of child, or rejects after ms.
function exitWithin(child, ms) {
  let timer;
  return Promise.race([
    child.ended,
    new Promise((_, reject) => { timer = setTimeout(() => reject(new Error('still running after ' + ms + ' ms')), ms); }),
  ]).finally(() => clearTimeout(timer));
}

async function waitFor(what, fn, ms = 15000) {
  const until = Date.now() + ms;
  for (;;) {
    const v = await fn();
    if (v) return v;
    if (Date.now() > until) throw new Error('timed out waiting for ' + what);
    await new Promise((r) => setTimeout(r, 100));
  }
}

async function probe(port) {
  try {
    const r = await fetch(`http://127.0.0.1:${port}/__ok_ping`, { signal: AbortSignal.timeout(2000) });
    return r.status === 200 ? await r.text() : '';
  } catch { return ''; }
}

function killPid(pid, signal = 'SIGTERM') {
  if (!(pid > 0)) return;  // 0 or less would signal a whole process group
  try { process.kill(pid, signal); } catch { /* already gone */ }
}

// The watch looks every 5 s; a browser that goes before the first look counts as never seen
// (and keeps the server for 60 s), so tests of closing wait past the first look.
async function seenByWatch(child) {
  const wait = child.startedAt + 6000 - Date.now();
  if (wait > 0) await new Promise((r) => setTimeout(r, wait));
}

// Ends what a test started (its launcher and any browser on its profile) and waits for it.
async function stop(child, box) {
  killPid(browserPid(box.profile), 'SIGKILL');
  if (child.exitCode === null && child.signalCode === null) {
    child.kill('SIGKILL');
    await child.ended;
  }
}

module.exports = { VERSION, PROBE, stop, seenByWatch, ROOT, EXE, sandbox, fakeBrowser, browserPid, startLauncher, exitWithin, waitFor, probe, killPid, readOr, spawnSync };
