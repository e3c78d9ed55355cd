'use strict';
// The program's version has one source, the package record; the page's files must agree
// with it and name no file that is not there.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const PAKET = require('../../www/paket.js');

const WWW = path.join(__dirname, '..', '..', 'www');
const oku = (f) => fs.readFileSync(path.join(WWW, f), 'utf8');

test('the header mark written into the page is the package version', () => {
  // The self-test reads the page before any script runs, so the mark stands in the file.
  const m = /<small[^>]*>v([^<]+)<\/small>/.exec(oku('index.html'));
  assert.ok(m);
  assert.equal(m[1], PAKET.surum);
  assert.match(PAKET.surum, /^\d+\.\d+\.\d+$/);
});

test('every file the page and the offline worker name exists', () => {
  const html = oku('index.html');
  const sayfa = Array.from(html.matchAll(/\s(?:src|href)="([\w./-]+)"/g), (m) => m[1]);
  const sw = oku('sw.js');
  const temel = Array.from(/const TEMEL = \[([^\]]*)\]/.exec(sw)[1].matchAll(/'\.\/([^']*)'/g), (m) => m[1]).filter(Boolean);
  assert.ok(sayfa.includes('core/metin.js') && temel.includes('paket.js'));
  for (const f of sayfa.concat(temel)) assert.ok(fs.existsSync(path.join(WWW, f)), f);
});

test('no module carries a version of its own', () => {
  const QXEK = require('../../www/guidance/sinif-liste.js');
  assert.equal(QXEK.SURUM, PAKET.surum);
  assert.equal(QXEK.aracKaynagi(), 'QX ' + PAKET.surum + ' rehberlik aracı (özgün)');
});
