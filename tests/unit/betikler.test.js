'use strict';
// The page's scripts in one file: what the build puts in it, and when the loader page uses it
// in place of the separate tags (run with a fake page).
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const vm = require('node:vm');

const { BASLIK, betikler, paketle } = require('../../tools/betikler.js');

const WWW = path.join(__dirname, '..', '..', 'www');
const oku = (ad) => fs.readFileSync(path.join(WWW, ad), 'utf8');
const yukleyici = /<script>\n([\s\S]*?)<\/script>\n<\/body>/.exec(oku('yukle.html'))[1];

// A folder with index.html and the given scripts (name -> text).
function klasor(html, dosyalar) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'betikler-'));
  fs.writeFileSync(path.join(dir, 'index.html'), html);
  for (const [ad, metin] of Object.entries(dosyalar)) {
    fs.mkdirSync(path.dirname(path.join(dir, ad)), { recursive: true });
    fs.writeFileSync(path.join(dir, ad), metin);
  }
  return dir;
}

// Runs the loader page's script. answers: address -> text (a missing one answers 404).
async function yukle(answers) {
  const yazilan = [];
  const gidilen = [];
  const bloblar = [];
  const ortam = {
    fetch: (adres) => Promise.resolve(adres in answers
      ? { ok: true, text: () => Promise.resolve(answers[adres]), blob: () => Promise.resolve(new Blob([answers[adres]])) }
      : { ok: false, status: 404, text: () => Promise.resolve('404 page not found'), blob: () => Promise.resolve(new Blob(['404'])) }),
    document: { open() {}, write: (m) => yazilan.push(m), close() {} },
    location: { replace: (a) => gidilen.push(a) },
    Blob,
    URL: { createObjectURL: (b) => { bloblar.push(b); return 'blob:betik/' + bloblar.length; } },
  };
  vm.runInNewContext(yukleyici, ortam);
  for (let i = 0; i < 50; i++) await new Promise((r) => setImmediate(r));
  return { yazilan: yazilan.join(''), gidilen, bloblar };
}

const srcler = (html) => Array.from(html.matchAll(/<script[^>]* src="([^"]+)"/g), (m) => m[1]);

test('the bundle of the real page holds every body script of index.html, in order, each whole', () => {
  const html = oku('index.html');
  const adlar = betikler(html);
  const bas = srcler(html.slice(0, html.indexOf('<body>')));
  assert.deepEqual(bas, ['core/yerel.js', 'core/imlec.js'], 'the head scripts stay separate');
  assert.deepEqual(srcler(html), bas.concat(adlar));
  assert.ok(adlar.includes('core/kabuk.js') && adlar.includes('ekler.js'));

  const paket = paketle(WWW);
  assert.equal(paket.slice(0, paket.indexOf('\n')), BASLIK + adlar.join(' '));
  let konum = 0;
  for (const ad of adlar) {
    const yer = paket.indexOf(`// ---- ${ad}\ntry {\n${oku(ad)}\n} catch`, konum);
    assert.ok(yer > konum, `${ad} whole and after the one before it`);
    konum = yer;
  }
});

test('a file that throws while loading is reported and the next one still runs', () => {
  const html = '<head><script src="bas.js"></script></head>\n<body>\n<script src="a.js"></script>\n<template>x</template>\n<script src="b.js"></script>\n<script src="c/d.js"></script>\n</body>';
  const dir = klasor(html, {
    'a.js': 'var A = 1; // no line break at the end',
    'b.js': 'var B = 2;\nnull.x;\nvar B2 = 3;',
    'c/d.js': 'var D = A + B;',
  });
  const paket = paketle(dir);
  assert.equal(paket.split('\n')[0], BASLIK + 'a.js b.js c/d.js');
  const hatalar = [];
  const ortam = { reportError: (e) => hatalar.push(e) };
  vm.runInNewContext(paket, ortam);
  assert.equal(ortam.A, 1);
  assert.equal(ortam.B, 2);
  assert.equal(ortam.B2, undefined);
  assert.equal(ortam.D, 3);
  assert.equal(hatalar.length, 1);
  assert.match(String(hatalar[0]), /TypeError/);
  fs.rmSync(dir, { recursive: true, force: true });
});

test('the loader page runs the bundle in place of the body scripts when it names exactly them', async () => {
  const html = oku('index.html');
  const paket = paketle(WWW);
  const r = await yukle({ './index.html': html, './betikler.js': paket });
  assert.deepEqual(r.gidilen, []);
  assert.equal(r.bloblar.length, 1);
  assert.equal(await r.bloblar[0].text(), paket);
  assert.equal(r.bloblar[0].type, 'text/javascript');
  // The head scripts, then the bundle where the first body script stood.
  assert.deepEqual(srcler(r.yazilan), ['core/yerel.js', 'core/imlec.js', 'blob:betik/1']);
  const ilk = html.indexOf('<script src="core/metin.js">');
  assert.equal(r.yazilan.slice(0, ilk), html.slice(0, ilk));
  assert.ok(r.yazilan.includes('<template id="privacy">'), 'the rest of the page stays');
});

test('without a matching bundle the loader page writes index.html as it came', async () => {
  const html = oku('index.html');
  const paket = paketle(WWW);
  const [ilkSatir, ...govde] = paket.split('\n');
  const adlar = ilkSatir.slice(BASLIK.length).split(' ');
  const baska = (liste) => [BASLIK + liste.join(' '), ...govde].join('\n');
  const cases = [
    ['no bundle in this copy', undefined],
    ['a file more in the page', baska(adlar.slice(1))],
    ['a file fewer in the page', baska(adlar.concat('ek.js'))],
    ['the same files in another order', baska([adlar[1], adlar[0], ...adlar.slice(2)])],
    ['not a bundle', '// something else\n' + govde.join('\n')],
    ['empty', ''],
  ];
  for (const [ad, p] of cases) {
    const answers = { './index.html': html };
    if (p !== undefined) answers['./betikler.js'] = p;
    const r = await yukle(answers);
    assert.equal(r.yazilan, html, ad);
    assert.deepEqual(r.bloblar, [], ad);
  }
  const yok = await yukle({ './betikler.js': paket });
  assert.equal(yok.yazilan, '');
  assert.deepEqual(yok.gidilen, ['./index.html'], 'no page: the page itself is opened');
});
