'use strict';
// The "test" mode of the real binary. The page files arrive over time, so each line is
// expected from what www/ holds now; once every file is there the run must end in TAMAM.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const h = require('./launcher-helpers');

const WWW = path.join(h.ROOT, 'www');
const ROOT_FILES = ['index.html', 'yukle.html', 'sw.js', 'rehberlik-ek.js', 'planlar.js', 'planlar-ui.js',
  'paket.js', 'ekler.js', 'bep-havuz.js', 'ng-cozumle.js', 'gizlilik.html', 'manifest.webmanifest', 'xlsx.js'];

const text = (name) => h.readOr(path.join(WWW, name));
const hasAll = (s, parts) => parts.every((p) => s.includes(p));

function expectedLines() {
  const index = text('index.html');
  const lines = ROOT_FILES.map((f) => [fs.existsSync(path.join(WWW, f)), 'gömülü ' + f]);
  for (const p of ['qx/index.html', 'vrn/index.html', 'Ravelin/manifest.json']) {
    lines.push([!fs.existsSync(path.join(WWW, p)), 'gömülü değil ' + p]);
  }
  lines.push([true, 'ping ' + h.PROBE]);
  // Without index.html the top folder answers with its listing, still status 200.
  lines.push([hasAll(index, ['<title>Pelmira</title>', `v${h.VERSION}</small>`, 'Belgrin']), `/ 200 (Pelmira ${h.VERSION})`]);
  lines.push([!index.includes('v1.12.0</small>') && !index.includes('Sortana 1.0'), 'başlık QX/paket değil']);
  lines.push([true, 'sw temizleyici']);
  lines.push([true, '/yukle.html 200']);
  const paket = text('paket.js');
  lines.push([hasAll(paket, ['"ad": "Pelmira"', `"surum": "${h.VERSION}"`, '"tur": "sinif"']),
    '/paket.js ' + (paket ? 200 : 404)]);
  lines.push([true, 'güncelleme denetimi yanlış klasörü reddeder']);
  return lines.map(([ok, t]) => (ok ? '✓ ' : '✗ ') + t);
}

async function selfTest(box) {
  const run = h.startLauncher(box, ['--TEST']);
  const ended = await h.exitWithin(run, 60000);
  return { code: ended.code, lines: run.output.trimEnd().split('\n') };
}

test('every check line matches what www/ holds; TAMAM exactly when all pass', async (t) => {
  const box = h.sandbox();
  t.after(box.cleanup);
  const { code, lines } = await selfTest(box);
  const want = expectedLines();
  assert.deepStrictEqual(lines.slice(0, want.length), want);
  assert.strictEqual(lines[want.length], 'kaynak: gömülü');
  const failed = want.filter((l) => l.startsWith('✗')).length;
  assert.strictEqual(lines[want.length + 1], failed ? 'HATA: ' + failed : 'TAMAM');
  assert.strictEqual(lines.length, want.length + 2);
  assert.strictEqual(code, failed ? 1 : 0);
  assert.ok(!fs.existsSync(path.join(box.dataDir, 'baslatici.log')), 'the self-test writes no log');
});

test('run from inside an update folder, the validator check fails and is counted', async (t) => {
  const box = h.sandbox();
  t.after(box.cleanup);
  fs.writeFileSync(path.join(box.dir, 'index.html'), '<title>x</title>');
  fs.writeFileSync(path.join(box.dir, 'paket.js'), 'var QX_PAKET = { "tur": "sinif" };');
  const { code, lines } = await selfTest(box);
  assert.ok(lines.includes('✗ güncelleme denetimi yanlış klasörü reddeder'));
  const failed = lines.filter((l) => l.startsWith('✗')).length;
  assert.strictEqual(lines.at(-1), 'HATA: ' + failed);
  assert.strictEqual(code, 1);
});

test('a newer installed copy is what the page checks see', async (t) => {
  const box = h.sandbox();
  t.after(box.cleanup);
  const over = path.join(box.dataDir, 'www');
  fs.mkdirSync(over, { recursive: true });
  fs.writeFileSync(path.join(box.dataDir, 'surum.txt'), '1.1.8\n');
  fs.writeFileSync(path.join(over, 'index.html'), '<title>Pelmira</title> Belgrin, sürüm işareti yok');
  fs.writeFileSync(path.join(over, 'paket.js'), 'var QX_PAKET = { "ad": "Pelmira", "surum": "1.1.8", "tur": "sinif" };');
  const { code, lines } = await selfTest(box);
  assert.ok(lines.includes(`✗ / 200 (Pelmira ${h.VERSION})`));
  assert.ok(lines.includes('✗ /paket.js 200'));
  assert.ok(lines.includes('kaynak: ' + over));
  assert.deepStrictEqual(lines.filter((l) => l.startsWith('✓ gömülü değil')).length, 3);
  assert.strictEqual(code, 1);
});
