'use strict';
// The Windows program as built by ./build-windows: its resources read back from the file,
// and its modes run under Wine in a throw-away prefix. Test doubles written for these checks
// (tests/e2e/windows-fixtures/helper.cpp) stand in for Edge and for rundll32, so the browser
// start, its arguments and the profile lock are checked the way Windows sees them.
// Without Wine these tests fail with the reason; they never pass by skipping.
const test = require('node:test');
const assert = require('node:assert');
const { spawn, spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const ROOT = path.join(__dirname, '..', '..');
const EXE = path.join(ROOT, 'build-win', 'Belgrin-Pelmira.exe');
const NATIVE = path.join(ROOT, 'build', 'Belgrin-Pelmira');
const HELPER_SRC = path.join(__dirname, 'windows-fixtures', 'helper.cpp');
const VERSION = require('../../www/paket.js').surum;
// Windows writes four numbers: 1.1.7 -> 1.1.7.0.
const VERSION4 = [...VERSION.split('.'), '0', '0', '0'].slice(0, 4).join('.');

// ---------------------------------------------------------------- PE resources, read by hand

function readPe(file) {
  const b = fs.readFileSync(file);
  assert.strictEqual(b.toString('latin1', 0, 2), 'MZ', 'not a Windows program');
  const pe = b.readUInt32LE(0x3c);
  assert.strictEqual(b.toString('latin1', pe, pe + 4), 'PE\0\0');
  const sections = b.readUInt16LE(pe + 6);
  const optSize = b.readUInt16LE(pe + 20);
  const opt = pe + 24;
  assert.strictEqual(b.readUInt16LE(opt), 0x20b, 'expected a 64-bit (PE32+) program');
  const subsystem = b.readUInt16LE(opt + 68);
  const dir = (i) => ({ rva: b.readUInt32LE(opt + 112 + 8 * i), size: b.readUInt32LE(opt + 116 + 8 * i) });
  const secs = [];
  for (let i = 0; i < sections; i++) {
    const s = opt + optSize + 40 * i;
    secs.push({ va: b.readUInt32LE(s + 12), vsize: b.readUInt32LE(s + 8), raw: b.readUInt32LE(s + 20), rawSize: b.readUInt32LE(s + 16) });
  }
  const off = (rva) => {
    const s = secs.find((x) => rva >= x.va && rva < x.va + Math.max(x.vsize, x.rawSize));
    assert.ok(s, `address 0x${rva.toString(16)} outside every section`);
    return rva - s.va + s.raw;
  };
  const cstr = (o) => b.toString('latin1', o, b.indexOf(0, o));

  const imports = [];
  const imp = dir(1);
  if (imp.rva) {
    for (let o = off(imp.rva); b.readUInt32LE(o + 12) !== 0; o += 20) imports.push(cstr(off(b.readUInt32LE(o + 12))));
  }

  // Resource tree: type / name / language, names either numbers or UTF-16 strings.
  const rsrc = off(dir(2).rva);
  const walk = (o) => {
    const named = b.readUInt16LE(o + 12), ids = b.readUInt16LE(o + 14);
    const out = new Map();
    for (let i = 0; i < named + ids; i++) {
      const e = o + 16 + 8 * i;
      const nameField = b.readUInt32LE(e), dataField = b.readUInt32LE(e + 4);
      let key = nameField;
      if (nameField & 0x80000000) {
        const p = rsrc + (nameField & 0x7fffffff);
        key = b.toString('utf16le', p + 2, p + 2 + 2 * b.readUInt16LE(p));
      }
      if (dataField & 0x80000000) out.set(key, walk(rsrc + (dataField & 0x7fffffff)));
      else {
        const d = rsrc + dataField;
        const at = off(b.readUInt32LE(d));
        out.set(key, b.subarray(at, at + b.readUInt32LE(d + 4)));
      }
    }
    return out;
  };
  return { subsystem, imports, resources: walk(rsrc) };
}

// The single language version of a resource, with the language it is filed under.
function only(res, type, name) {
  const t = res.get(type);
  assert.ok(t, `resource type ${type} missing`);
  const byLang = t.get(name);
  assert.ok(byLang, `resource ${type}/${name} missing`);
  assert.strictEqual(byLang.size, 1);
  const [[lang, data]] = byLang;
  return { lang, data };
}

// VS_VERSIONINFO-style node: length, value length, type, key, value, children; 4-byte aligned.
function versionNode(b, o) {
  const len = b.readUInt16LE(o), valueLen = b.readUInt16LE(o + 2), type = b.readUInt16LE(o + 4);
  let p = o + 6;
  let end = p;
  while (b.readUInt16LE(end) !== 0) end += 2;
  const key = b.toString('utf16le', p, end);
  p = (end + 2 + 3) & ~3;
  const valueBytes = type === 1 ? valueLen * 2 : valueLen;
  const value = b.subarray(p, p + valueBytes);
  p = (p + valueBytes + 3) & ~3;
  const children = [];
  while (p < o + len) {
    const c = versionNode(b, p);
    children.push(c);
    p = (p + c.len + 3) & ~3;
  }
  return { len, key, type, value, children };
}

function attributes(xml, tag) {
  const m = new RegExp(`<${tag}\\s([^>]*?)/?>`).exec(xml);
  assert.ok(m, `<${tag}> missing from the manifest`);
  return Object.fromEntries([...m[1].matchAll(/([\w:]+)="([^"]*)"/g)].map((a) => [a[1], a[2]]));
}

test('the .exe is a self-contained GUI program with the manifest, version block and icon', () => {
  assert.ok(fs.existsSync(EXE), `${EXE} yok: önce ./build-windows çalıştırılmalı`);
  const { subsystem, imports, resources } = readPe(EXE);
  assert.strictEqual(subsystem, 2, 'GUI subsystem (no console window)');
  // Runtime linked in: only DLLs every Windows has.
  const system = ['kernel32.dll', 'user32.dll', 'msvcrt.dll', 'ws2_32.dll', 'mswsock.dll', 'advapi32.dll', 'shell32.dll', 'bcrypt.dll'];
  for (const dll of imports) assert.ok(system.includes(dll.toLowerCase()), `needs a DLL beside the program: ${dll}`);

  const TURKISH = 0x041f;
  // Manifest (type 24, id 1).
  const man = only(resources, 24, 1);
  const xml = man.data.toString('utf8');
  assert.deepStrictEqual(
    (({ name, version, processorArchitecture, type }) => ({ name, version, processorArchitecture, type }))(attributes(xml, 'assemblyIdentity')),
    { name: 'Belgrin.Pelmira', version: VERSION4, processorArchitecture: '*', type: 'win32' });
  assert.match(xml, /<description>Belgrin Pelmira<\/description>/);
  const oses = [...xml.matchAll(/<supportedOS\s+Id="\{([0-9a-f-]+)\}"/gi)].map((m) => m[1].toLowerCase());
  assert.deepStrictEqual(oses.sort(), [
    '1f676c76-80e1-4239-95bb-83d0f6d0da78', // 8.1
    '35138b9a-5d96-4fbd-8e2d-a2440225f93a', // 7
    '4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38', // 8
    '8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a', // 10
  ]);
  assert.match(xml, /<dpiAware[^>]*>true<\/dpiAware>/);
  assert.match(xml, /<dpiAwareness[^>]*>system<\/dpiAwareness>/);
  assert.deepStrictEqual(attributes(xml, 'requestedExecutionLevel'), { level: 'asInvoker', uiAccess: 'false' });
  const cc = [...xml.matchAll(/<assemblyIdentity\s([^>]*?)\/>/g)].map((m) => m[1]).find((a) => a.includes('Common-Controls'));
  assert.ok(cc, 'Common Controls dependency missing');
  assert.match(cc, /name="Microsoft\.Windows\.Common-Controls"/);
  assert.match(cc, /version="6\.0\.0\.0"/);
  assert.match(xml, /<dependency>\s*<dependentAssembly>\s*<assemblyIdentity[^>]*Common-Controls/);

  // Version block (type 16, id 1).
  const ver = only(resources, 16, 1);
  assert.strictEqual(ver.lang, TURKISH);
  const root = versionNode(ver.data, 0);
  assert.strictEqual(root.key, 'VS_VERSION_INFO');
  const fixed = root.value;
  assert.strictEqual(fixed.readUInt32LE(0), 0xfeef04bd);
  const four = (hi, lo) => [hi >>> 16, hi & 0xffff, lo >>> 16, lo & 0xffff].join('.');
  assert.strictEqual(four(fixed.readUInt32LE(8), fixed.readUInt32LE(12)), VERSION4, 'file version');
  assert.strictEqual(four(fixed.readUInt32LE(16), fixed.readUInt32LE(20)), VERSION4, 'product version');
  const sfi = root.children.find((c) => c.key === 'StringFileInfo');
  assert.deepStrictEqual(sfi.children.map((t) => t.key), ['041F04B0']);
  const strings = Object.fromEntries(sfi.children[0].children.map((s) => [s.key, s.value.toString('utf16le').replace(/\0+$/, '')]));
  assert.strictEqual(strings.FileDescription, `Belgrin Pelmira ${VERSION}`);
  assert.strictEqual(strings.InternalName, 'Pelmira');
  assert.strictEqual(strings.OriginalFilename, 'Belgrin-Pelmira.exe');
  assert.match(strings.FileVersion, /^1\.1\.7(\.0)?$/);
  assert.match(strings.ProductVersion, /^1\.1\.7(\.0)?$/);
  assert.ok(strings.CompanyName && strings.LegalCopyright.includes('Tüm hakları saklıdır'), 'Turkish text survives as UTF-16');
  const vfi = root.children.find((c) => c.key === 'VarFileInfo');
  const tr = vfi.children.find((c) => c.key === 'Translation').value;
  assert.deepStrictEqual([tr.readUInt16LE(0), tr.readUInt16LE(2)], [0x041f, 1200]);

  // Icon group APP (type 14) and its images (type 3): PNG, 32-bit, the committed artwork.
  const group = only(resources, 14, 'APP').data;
  assert.deepStrictEqual([group.readUInt16LE(0), group.readUInt16LE(2)], [0, 1]);
  const count = group.readUInt16LE(4);
  const sizes = [];
  for (let i = 0; i < count; i++) {
    const e = 6 + 14 * i;
    const size = group[e] || 256;
    sizes.push(size);
    assert.strictEqual(group[e + 1] || 256, size, 'square image');
    assert.strictEqual(group.readUInt16LE(e + 6), 32, `${size} px: 32 bits per pixel`);
    const png = only(resources, 3, group.readUInt16LE(e + 12)).data;
    assert.strictEqual(group.readUInt32LE(e + 8), png.length);
    assert.strictEqual(png.toString('hex', 0, 8), '89504e470d0a1a0a', `${size} px: PNG-compressed`);
    assert.deepStrictEqual([png.readUInt32BE(16), png.readUInt32BE(20), png[24], png[25]], [size, size, 8, 6], `${size} px: 8-bit RGBA`);
    assert.ok(png.equals(fs.readFileSync(path.join(ROOT, 'launcher', 'res', `icon-${size}.png`))), `${size} px: the committed image`);
  }
  assert.deepStrictEqual(sizes, [256, 64, 48, 32, 16]);
});

// ---------------------------------------------------------------- Wine

function findWine() {
  const onPath = (name) => (process.env.PATH || '').split(':').map((d) => path.join(d, name)).find((f) => fs.existsSync(f));
  const wine = ['/usr/lib/wine/wine64', onPath('wine64'), onPath('wine')].find((f) => f && fs.existsSync(f));
  const server = ['/usr/lib/wine/wineserver64', '/usr/lib/wine/wineserver', onPath('wineserver')].find((f) => f && fs.existsSync(f));
  return { wine, server };
}

const W = {};

function wineEnv(extra = {}) {
  return {
    ...process.env,
    WINEPREFIX: W.prefix,
    WINEDEBUG: '-all',
    // No Mono/Gecko install prompts; our rundll32 double instead of Wine's own.
    WINEDLLOVERRIDES: 'mscoree,mshtml=;rundll32.exe=n',
    LANG: 'C.UTF-8',
    LC_ALL: 'C.UTF-8',
    ...extra,
  };
}

// Z: is Wine's view of the Linux root.
const winPath = (p) => 'Z:' + path.resolve(p).replace(/\//g, '\\');
const drive = (...parts) => path.join(W.prefix, 'drive_c', ...parts);

function wineRun(args, opts = {}) {
  return spawnSync(W.wine, args, { env: wineEnv(), encoding: 'utf8', timeout: 120000, ...opts });
}

function wineSpawn(args, opts = {}) {
  const child = spawn(W.wine, args, { env: wineEnv(), stdio: ['ignore', 'pipe', 'pipe'], ...opts });
  child.out = '';
  child.stdout.on('data', (d) => (child.out += d));
  child.stderr.on('data', () => {});
  child.done = new Promise((resolve) => child.on('exit', (code) => resolve(code)));
  return child;
}

// Kills every program of the prefix and waits until its server has gone: a program started
// while the killed server is still exiting can hang on it.
function stopAll() {
  if (!W.server || !W.prefix) return;
  spawnSync(W.server, ['-k'], { env: wineEnv(), timeout: 30000 });
  spawnSync(W.server, ['-w'], { env: wineEnv(), timeout: 30000 });
}

async function waitFor(what, fn, ms) {
  const end = Date.now() + ms;
  for (;;) {
    const v = await fn();
    if (v) return v;
    if (Date.now() > end) throw new Error(`zaman aşımı: ${what}`);
    await new Promise((r) => setTimeout(r, 200));
  }
}

const within = (p, ms, what) => Promise.race([p, new Promise((_, rej) => setTimeout(() => rej(new Error(`zaman aşımı: ${what}`)), ms))]);

async function get(url) {
  try {
    const r = await fetch(url, { signal: AbortSignal.timeout(5000) });
    return { status: r.status, body: Buffer.from(await r.arrayBuffer()) };
  } catch {
    return { status: 0, body: Buffer.alloc(0) };
  }
}

async function anyServer() {
  for (let port = 47441; port <= 47445; port++) if ((await get(`http://127.0.0.1:${port}/__ok_ping`)).status) return port;
  return 0;
}

const readArgs = (file) => (fs.existsSync(file) ? fs.readFileSync(file, 'utf8').split('\n').slice(0, -1) : null);

test('under Wine', { timeout: 600000 }, async (t) => {
  assert.ok(fs.existsSync(EXE), `${EXE} yok: önce ./build-windows çalıştırılmalı`);
  Object.assign(W, findWine());
  assert.ok(W.wine && W.server, "Wine bulunamadı: Windows programı denenemedi (Debian'ın wine64 paketini kurun)");
  W.prefix = fs.mkdtempSync(path.join(os.tmpdir(), 'pelmira-wine-'));
  W.work = fs.mkdtempSync(path.join(os.tmpdir(), 'pelmira-winwork-'));
  t.after(() => {
    stopAll();
    fs.rmSync(W.prefix, { recursive: true, force: true });
    fs.rmSync(W.work, { recursive: true, force: true });
  });

  // Creating the prefix needs Wine's own rundll32; the double replaces it afterwards.
  const boot = wineRun(['wineboot', '-i'], { timeout: 300000, env: wineEnv({ WINEDLLOVERRIDES: 'mscoree,mshtml=' }) });
  assert.strictEqual(boot.status, 0, `Wine çalıştırılamadı (wineboot): ${boot.error || ''} ${boot.stderr || ''}`);

  const helper = path.join(W.work, 'helper.exe');
  const cc = spawnSync('x86_64-w64-mingw32-g++-posix',
    ['-std=c++20', '-O1', '-static', '-municode', HELPER_SRC, '-lshell32', '-o', helper], { encoding: 'utf8' });
  assert.strictEqual(cc.status, 0, `test helper did not build: ${cc.error || ''} ${cc.stderr}`);
  // Edge where findBrowser looks first on a 64-bit Windows with ProgramFiles set.
  const edgeDir = drive('Program Files', 'Microsoft', 'Edge', 'Application');
  fs.mkdirSync(edgeDir, { recursive: true });
  fs.copyFileSync(helper, path.join(edgeDir, 'msedge.exe'));
  const edgeArgs = path.join(edgeDir, 'msedge.exe.args.txt');
  fs.copyFileSync(helper, drive('windows', 'system32', 'rundll32.exe'));
  const rundllArgs = drive('windows', 'system32', 'rundll32.exe.args.txt');

  await t.test('"test" prints every check line and exits with the self-test result', () => {
    const cwd = fs.mkdtempSync(path.join(W.work, 'cwd-'));
    const win = wineRun([EXE, 'test'], { cwd });
    assert.strictEqual(win.error, undefined, String(win.error));
    const lines = win.stdout.split('\n');
    assert.strictEqual(lines.pop(), '', 'output ends with a line feed, no carriage returns');
    assert.ok(!win.stdout.includes('\r'));
    assert.strictEqual(lines.length, 13 + 3 + 7 + 2, win.stdout);
    const checks = lines.slice(0, 23);
    for (const l of checks) assert.match(l, /^[✓✗] \S/);
    assert.match(lines[23], /^kaynak: /);
    const failed = checks.filter((l) => l.startsWith('✗')).length;
    assert.strictEqual(lines[24], failed ? `HATA: ${failed}` : 'TAMAM');
    assert.strictEqual(win.status, failed ? 1 : 0);
    // The Linux build of the same sources, run the same way, says exactly the same.
    if (fs.existsSync(NATIVE)) {
      const data = fs.mkdtempSync(path.join(W.work, 'data-'));
      const nat = spawnSync(NATIVE, ['test'], { cwd, encoding: 'utf8', env: { ...process.env, LOCALAPPDATA: data } });
      assert.strictEqual(win.stdout, nat.stdout);
      assert.strictEqual(win.status, nat.status);
    }
    assert.strictEqual(readArgs(edgeArgs), null, 'no browser started');
  });

  await t.test('"sunucu" prints its address and serves the probe and /yukle.html', async () => {
    const child = wineSpawn([EXE, 'sunucu']);
    try {
      const base = await waitFor('sunucu address', () => /^http:\/\/127\.0\.0\.1:(\d+)\/\n/.exec(child.out), 60000);
      assert.match(base[1], /^4744[1-5]$/);
      const ping = await get(base[0] + '__ok_ping');
      assert.deepStrictEqual([ping.status, ping.body.toString()], [200, `pelmira-${VERSION}`]);
      const page = await get(base[0] + 'yukle.html');
      assert.strictEqual(page.status, 200);
      assert.ok(page.body.equals(fs.readFileSync(path.join(ROOT, 'www', 'yukle.html'))), 'the built-in yukle.html');
      assert.strictEqual(readArgs(edgeArgs), null, 'no browser started');
    } finally {
      child.kill('SIGKILL');
      stopAll();
    }
  });

  await t.test('"GUNCELLE" and "/guncelle" show the separate-product message and exit 0 without a server', async () => {
    assert.ok(process.env.DISPLAY, 'DISPLAY yok: bu deneme ileti kutusunu görmek için Xvfb altında çalışır (./test)');
    for (const word of ['GUNCELLE', '/guncelle']) {
      const child = wineSpawn([EXE, word]);
      const box = wineSpawn([helper, 'closebox', '60']);
      try {
        // The helper reports the box once it is on screen, then presses OK.
        await waitFor(`message box for ${word}`, () => (box.out.match(/\n/g) || []).length >= 2, 60000);
        assert.strictEqual(await anyServer(), 0, 'no server while the message is shown');
        assert.strictEqual(await within(box.done, 30000, 'helper'), 0);
        // The helper's own output has Windows line ends; only the launcher's are checked.
        assert.strictEqual(box.out.replace(/\r\n/g, '\n'), 'Pelmira ayrı bir üründür; Sortana güncellemesi uygulanmaz.\nOK\n');
        assert.strictEqual(await within(child.done, 30000, `${word} exit`), 0);
        assert.strictEqual(readArgs(edgeArgs), null, 'no browser started');
      } finally {
        child.kill('SIGKILL');
        box.kill('SIGKILL');
        stopAll();
      }
    }
  });

  await t.test('ordinary start from a user folder with Turkish letters and blanks', async () => {
    const local = 'C:\\users\\Ayşe Öğretmen Işık\\AppData\\Local';
    const dataWin = `${local}\\Belgrin\\Pelmira`;
    const dataUnix = drive('users', 'Ayşe Öğretmen Işık', 'AppData', 'Local', 'Belgrin', 'Pelmira');
    const child = wineSpawn([helper, 'run', `LOCALAPPDATA=${local}`, '--', winPath(EXE)]);
    try {
      const args = await waitFor('browser start', () => readArgs(edgeArgs), 60000);
      const port = /^--app=http:\/\/127\.0\.0\.1:(4744[1-5])\/yukle\.html$/.exec(args[0]);
      assert.ok(port, args[0]);
      assert.deepStrictEqual(args, [
        `--app=http://127.0.0.1:${port[1]}/yukle.html`,
        `--user-data-dir=${dataWin}\\Profil`,
        '--no-first-run', '--no-default-browser-check', '--disable-sync', '--lang=tr',
        '--disable-extensions', '--disable-background-networking', '--disable-component-update',
        '--disable-default-apps', '--no-pings',
        '--disable-features=msEdgeStartupBoost,EdgeCollections,msEdgeShopping',
        '--window-size=1300,880',
      ]);
      const ping = await get(`http://127.0.0.1:${port[1]}/__ok_ping`);
      assert.strictEqual(ping.body.toString(), `pelmira-${VERSION}`);
      assert.strictEqual(fs.readFileSync(path.join(dataUnix, 'Profil', 'Default', 'Preferences'), 'utf8'),
        '{"download":{"prompt_for_download":true,"directory_upgrade":true},"browser":{"has_seen_welcome_page":true}}');
      const log = fs.readFileSync(path.join(dataUnix, 'baslatici.log'), 'utf8');
      assert.match(log, new RegExp(`^\\[\\d+\\] \\d{4}/\\d{2}/\\d{2} \\d{2}:\\d{2}:\\d{2} sunucu: ${port[1]} kaynak: gömülü$`, 'm'));
      // The stand-in browser holds the profile lock for 8 s; two checks without it end the
      // launcher, which exits with 0.
      assert.strictEqual(await within(child.done, 60000, 'launcher exit after the window closed'), 0);
      assert.strictEqual(await anyServer(), 0, 'server closed');
    } finally {
      child.kill('SIGKILL');
      stopAll();
      fs.rmSync(edgeArgs, { force: true });
    }
  });

  await t.test('no LOCALAPPDATA and no Edge or Chrome: data under the temp folder, default browser', async () => {
    // No browser installed: the stand-in Edge goes away for the rest of the run.
    fs.rmSync(path.join(edgeDir, 'msedge.exe'));
    const child = wineSpawn([helper, 'run', 'LOCALAPPDATA=', '--', winPath(EXE)]);
    try {
      const args = await waitFor('default-browser hand-off', () => readArgs(rundllArgs), 60000).catch((e) => {
        const logs = spawnSync('find', [drive('users'), '-name', 'baslatici.log'], { encoding: 'utf8' }).stdout;
        throw new Error(`${e.message}; exited: ${child.exitCode}; edge: ${readArgs(edgeArgs)}; logs: ${logs}`);
      });
      assert.strictEqual(args.length, 2, args.join(' | '));
      assert.strictEqual(args[0], 'url.dll,FileProtocolHandler');
      assert.match(args[1], /^http:\/\/127\.0\.0\.1:4744[1-5]\/yukle\.html$/);
      const users = fs.readdirSync(drive('users'));
      const logs = users.map((u) => drive('users', u, 'Temp', 'Belgrin', 'Pelmira', 'baslatici.log')).filter((f) => fs.existsSync(f));
      assert.strictEqual(logs.length, 1, 'log in the temp folder');
      assert.match(fs.readFileSync(logs[0], 'utf8'), /sunucu: 4744[1-5] kaynak: gömülü/);
    } finally {
      child.kill('SIGKILL');
      stopAll();
    }
  });
});
