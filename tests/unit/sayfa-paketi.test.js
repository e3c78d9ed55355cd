'use strict';
// The files of the page in a few files: what the build puts in the package and the body parts,
// and when the loader page points the page's tags at them (run with a fake page).
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const vm = require('node:vm');

const { BASLIK, PARCA_ADI, dosyalar, paketle } = require('../../tools/sayfa-paketi.js');

const WWW = path.join(__dirname, '..', '..', 'www');
const oku = (ad) => fs.readFileSync(path.join(WWW, ad), 'utf8');
const yukleyici = /<script>\n([\s\S]*?)<\/script>\n<\/body>/.exec(oku('yukle.html'))[1];
// The page's parser would read a comment opener in the script as the start of an escaped
// text and run the element past its end.
assert.ok(!/<!--|<\/script/i.test(yukleyici), 'nothing in the loader script that ends it early');

// A folder with index.html and the given files (name -> text).
function klasor(html, icerik) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'sayfa-paketi-'));
  fs.writeFileSync(path.join(dir, 'index.html'), html);
  for (const [ad, metin] of Object.entries(icerik)) {
    fs.mkdirSync(path.dirname(path.join(dir, ad)), { recursive: true });
    fs.writeFileSync(path.join(dir, ad), metin);
  }
  return dir;
}

// Runs the loader page's script. answers: address -> text or bytes (a missing one answers 404).
// Returns the page written and the contents behind each blob address.
async function yukle(answers) {
  const yazilan = [];
  const gidilen = [];
  const bloblar = {};
  const ortam = {
    fetch: (adres) => Promise.resolve(adres in answers
      ? { ok: true, text: () => Promise.resolve(String(answers[adres])), arrayBuffer: () => new Blob([answers[adres]]).arrayBuffer() }
      : { ok: false, status: 404, text: () => Promise.resolve('404 page not found'), arrayBuffer: () => new Blob(['404']).arrayBuffer() }),
    document: { open() {}, write: (m) => yazilan.push(m), close() {} },
    location: { replace: (a) => gidilen.push(a) },
    Blob,
    TextDecoder,
    URL: { createObjectURL: (b) => { const a = 'blob:p/' + Object.keys(bloblar).length; bloblar[a] = b; return a; } },
  };
  vm.runInNewContext(yukleyici, ortam);
  for (let i = 0; i < 50; i++) await new Promise((r) => setImmediate(r));
  const icerik = {};
  for (const [a, b] of Object.entries(bloblar)) icerik[a] = { metin: await b.text(), tur: b.type };
  return { yazilan: yazilan.join(''), gidilen, icerik };
}

const adresler = (html) => Array.from(html.matchAll(/<(?:script[^>]* src|link rel="stylesheet" href)="([^"]+)"/g), (m) => m[1]);

// The body parts, joined in order.
const govdesi = (p) => Buffer.concat(Object.values(p.parcalar)).toString();

test('the package of the real page holds its head files, its parts the body scripts, in order, each whole', () => {
  const html = oku('index.html');
  const d = dosyalar(html);
  assert.deepEqual(d.bas.slice(0, 3), ['core/yerel.js', 'core/imlec.js', 'core/qx-belge.css']);
  assert.deepEqual(adresler(html), d.bas.concat(d.govde), 'every file the page loads by itself');
  assert.ok(d.govde.includes('core/kabuk.js') && d.govde.includes('ekler.js'));

  const p = paketle(WWW);
  const son = p.paket.indexOf('\n');
  const ust = JSON.parse(p.paket.subarray(BASLIK.length, son).toString());
  assert.equal(p.paket.subarray(0, BASLIK.length).toString(), BASLIK);
  assert.deepEqual(ust.govde, d.govde);
  let konum = son + 1;
  for (const [ad, n] of ust.bas) {
    assert.equal(p.paket.subarray(konum, konum + n).toString(), oku(ad), ad);
    konum += n;
  }
  assert.equal(konum, p.paket.length, 'nothing after the head files');
  // Parts of about equal size, each a whole number of files.
  assert.deepEqual(ust.parcalar, Object.keys(p.parcalar));
  assert.deepEqual(ust.parcalar, ['sayfa-1.js', 'sayfa-2.js', 'sayfa-3.js', 'sayfa-4.js']);
  assert.ok(ust.parcalar.every((ad) => PARCA_ADI.test(ad)));
  const boylar = Object.values(p.parcalar).map((b) => b.length);
  assert.ok(Math.max(...boylar) < 2 * Math.min(...boylar), boylar.join(' '));
  for (const b of Object.values(p.parcalar)) assert.match(b.toString(), /^\/\/ ---- \S+\ntry \{\n[\s\S]*\} catch \(e\) \{ reportError\(e\); \}\n$/);
  const govde = govdesi(p);
  let yer = -1;
  for (const ad of d.govde) {
    const sonraki = govde.indexOf(`// ---- ${ad}\ntry {\n${oku(ad)}\n} catch`, yer + 1);
    assert.ok(sonraki > yer, `${ad} whole and after the one before it`);
    yer = sonraki;
  }
});

test('a body script that throws while loading is reported and the next one still runs', () => {
  const html = '<head><script src="bas.js"></script></head>\n<body>\n<script src="a.js"></script>\n<template>x</template>\n<script src="b.js"></script>\n<script src="c/d.js"></script>\n</body>';
  const dir = klasor(html, {
    'bas.js': 'var BAS = 1;',
    'a.js': 'var A = 1; // no line break at the end',
    'b.js': 'var B = 2;\nnull.x;\nvar B2 = 3;',
    'c/d.js': 'var D = A + B;',
  });
  const p = paketle(dir);
  const paket = p.paket.toString();
  const ilk = paket.indexOf('\n');
  const parcalar = Object.keys(p.parcalar);
  assert.deepEqual(JSON.parse(paket.slice(BASLIK.length, ilk)), { bas: [['bas.js', 12]], govde: ['a.js', 'b.js', 'c/d.js'], parcalar });
  assert.equal(paket.length, ilk + 1 + 12);
  const hatalar = [];
  const ortam = { reportError: (e) => hatalar.push(e) };
  // Each part a script of its own, in order, sharing the page's globals.
  vm.createContext(ortam);
  for (const ad of parcalar) vm.runInContext(p.parcalar[ad].toString(), ortam);
  assert.deepEqual([ortam.A, ortam.B, ortam.B2, ortam.D, ortam.BAS], [1, 2, undefined, 3, undefined]);
  assert.equal(hatalar.length, 1);
  assert.match(String(hatalar[0]), /TypeError/);
  fs.rmSync(dir, { recursive: true, force: true });
});

test('the loader page takes every file of a matching page from the package and its parts', async () => {
  const html = oku('index.html');
  const d = dosyalar(html);
  const p = paketle(WWW);
  const r = await yukle({ './': html, './sayfa.paket': p.paket });
  assert.deepEqual(r.gidilen, []);
  // The head files are written into the page in their places, with the script's id kept.
  const kilit = html.indexOf('<script id="zy-yerel"');
  assert.equal(r.yazilan.slice(0, kilit), html.slice(0, kilit), 'the theme lock and all before it stay');
  let konum = kilit;
  for (const ad of d.bas) {
    const ic = ad.endsWith('.css') ? `<style>${oku(ad)}</style>` : `>${oku(ad)}</script>`;
    const yer = r.yazilan.indexOf(ic, konum);
    assert.ok(yer > konum, ad);
    konum = yer;
  }
  assert.ok(r.yazilan.includes('<script id="zy-yerel">' + oku('core/yerel.js')));
  assert.deepEqual(r.icerik, {}, 'no blob addresses');
  // The body scripts: the parts by address, in order, where the first of them stood.
  assert.deepEqual(adresler(r.yazilan), Object.keys(p.parcalar));
  assert.match(r.yazilan, /<script src="sayfa-1\.js" onerror="window\.stop\(\); location\.replace\('\.\/index\.html'\)"><\/script><script src="sayfa-2\.js"/);
  assert.ok(r.yazilan.indexOf('<script src="sayfa-1.js"') < r.yazilan.indexOf('<template id="privacy">'));
  assert.ok(r.yazilan.includes('</template>\n\n<!-- 8.'), 'the rest of the page stays');
});

test('a head file whose text would end its element early keeps an address of its own', async () => {
  const html = '<head><script id="k" src="k.js"></script><link rel="stylesheet" href="s.css"><link rel="stylesheet" href="t.css"></head>\n<body>\n<script src="a.js"></script>\n</body>';
  const dir = klasor(html, { 'k.js': 'var K = "</SCRIPT>";', 's.css': 'p{content:"</style>"}', 't.css': "b{color:red}/*$& $'*/", 'a.js': 'var A = 1;' });
  const r = await yukle({ './': html, './sayfa.paket': paketle(dir).paket });
  const [k, s, a] = adresler(r.yazilan);
  assert.match(r.yazilan, /^<head><script id="k" src="blob:[^"]+"><\/script><link rel="stylesheet" href="blob:[^"]+"><style>b\{color:red\}\/\*\$& \$'\*\/<\/style><\/head>/);
  assert.deepEqual([r.icerik[k].metin, r.icerik[s].metin, r.icerik[s].tur], ['var K = "</SCRIPT>";', 'p{content:"</style>"}', 'text/css;charset=utf-8']);
  assert.equal(a, 'sayfa-1.js');
  fs.rmSync(dir, { recursive: true, force: true });
});

test('without a matching package the loader page writes the page as it came', async () => {
  const html = oku('index.html');
  const { paket } = paketle(WWW);
  const son = paket.indexOf('\n');
  const ust = JSON.parse(paket.subarray(BASLIK.length, son).toString());
  const bas = paket.subarray(son);
  const baska = (f) => {
    const u = JSON.parse(JSON.stringify(ust));
    f(u);
    return Buffer.concat([Buffer.from(BASLIK + JSON.stringify(u)), bas]);
  };
  const cases = [
    ['no package in this copy', undefined],
    ['a body script more in the page', baska((u) => u.govde.shift())],
    ['a body script fewer in the page', baska((u) => u.govde.push('ek.js'))],
    ['body scripts in another order', baska((u) => u.govde.reverse())],
    ['a style sheet fewer in the page', baska((u) => u.bas.push(['ek.css', 1]))],
    ['head files in another order', baska((u) => u.bas.reverse())],
    ['parts longer than the file', baska((u) => { u.bas[0][1] = 1e9; })],
    ['a package of an earlier build, without parts', baska((u) => { delete u.parcalar; })],
    ['no parts', baska((u) => { u.parcalar = []; })],
    ['a part named outside the folder', baska((u) => { u.parcalar[1] = '../sayfa-2.js'; })],
    ['a part name that would leave its attribute', baska((u) => { u.parcalar[0] = 'sayfa-1.js" onload="x'; })],
    ['a damaged first line', Buffer.concat([Buffer.from(BASLIK + '{"bas": ['), bas])],
    ['not a package', '// something else\n' + bas],
    ['empty', ''],
  ];
  for (const [ad, p] of cases) {
    const answers = { './': html };
    if (p !== undefined) answers['./sayfa.paket'] = p;
    const r = await yukle(answers);
    assert.equal(r.yazilan, html, ad);
    assert.deepEqual(r.icerik, {}, ad);
  }
  const yok = await yukle({ './sayfa.paket': paket });
  assert.equal(yok.yazilan, '');
  assert.deepEqual(yok.gidilen, ['./index.html'], 'no page: the page itself is opened');
});
