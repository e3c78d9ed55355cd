'use strict';
// The local PDF/OCR loader with a fake page: which folder provides what, the CDN fallback
// with pinned hashes, retries, and the two messages.
const test = require('node:test');
const assert = require('node:assert/strict');
const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');

const Y = require('../../www/core/yerel.js');

const BASE = 'http://127.0.0.1:47441/index.html';

// files: address -> JSON value (manifest), or a function returning a response.
function ortam(files, ek = {}) {
  const cagri = { fetch: [], importEt: [], script: [] };
  let tess = ek.tess;
  return {
    cagri,
    base: BASE,
    fetch(url, opt) {
      cagri.fetch.push({ url, opt });
      if (ek.agYok && url.startsWith('https:')) return Promise.reject(new TypeError('Failed to fetch'));
      const f = files[url];
      if (f === undefined) return Promise.resolve({ ok: false, status: 404 });
      if (f instanceof Error) return Promise.reject(f);
      return Promise.resolve({
        ok: true,
        json: () => (typeof f === 'string' ? Promise.resolve().then(() => JSON.parse(f)) : Promise.resolve(f)),
        text: () => Promise.resolve('// ' + url),
      });
    },
    importEt(url) {
      cagri.importEt.push(url);
      if (ek.importHata && ek.importHata(url)) return Promise.reject(new TypeError('Failed to fetch dynamically imported module'));
      return Promise.resolve({ GlobalWorkerOptions: {}, kaynak: url });
    },
    scriptEkle(url) {
      cagri.script.push(url);
      if (ek.scriptHata && ek.scriptHata(url)) return Promise.reject(new Error('yok'));
      tess = { recognize: (src, dil, secenek) => Promise.resolve({ data: { text: 'metin' }, dil, secenek }) };
      return Promise.resolve();
    },
    tesseract: () => tess,
    blobUrl: (metin) => 'blob:' + metin.slice(3),
  };
}

const LIB = 'http://127.0.0.1:47441/lib/';
const ORTAK = 'http://127.0.0.1:47441/ortak/';

test('candidate folders: shared folder first, a missing or damaged manifest is skipped', async () => {
  const cases = [
    [{ [LIB + 'yerel.json']: { pdfjs: true, tess: true } }, { pdfjs: LIB + 'pdfjs/', tess: LIB + 'tess/' }],
    [{ [ORTAK + 'yerel.json']: { pdfjs: true }, [LIB + 'yerel.json']: { pdfjs: true, tess: true } }, { pdfjs: ORTAK + 'pdfjs/', tess: LIB + 'tess/' }],
    [{ [ORTAK + 'yerel.json']: '{bozuk', [LIB + 'yerel.json']: { pdfjs: true, tess: false } }, { pdfjs: LIB + 'pdfjs/' }],
    [{ [ORTAK + 'yerel.json']: new TypeError('ağ'), [LIB + 'yerel.json']: 'null' }, {}],
    [{ [LIB + 'yerel.json']: { pdfjs: 'true' } }, {}],
  ];
  for (const [files, beklenen] of cases) {
    const o = ortam(files);
    const y = Y.yap(o);
    assert.deepEqual(await y.bul(), beklenen);
    await y.bul();
    assert.equal(o.cagri.fetch.length, 2, 'the manifests are read once per page');
  }
});

test('ZY_PDF: local module with its worker, same promise on later calls', async () => {
  const o = ortam({ [LIB + 'yerel.json']: { pdfjs: true } });
  const y = Y.yap(o);
  const m = await y.ZY_PDF();
  assert.equal(m.kaynak, LIB + 'pdfjs/pdf.min.mjs');
  assert.equal(m.GlobalWorkerOptions.workerSrc, LIB + 'pdfjs/pdf.worker.min.mjs');
  assert.equal(y.ZY_PDF(), y.ZY_PDF());
  assert.equal(await y.ZY_PDF(), m);
  assert.deepEqual(o.cagri.importEt, [LIB + 'pdfjs/pdf.min.mjs']);
});

test('ZY_PDF: without a local copy the CDN files are fetched with their pinned hashes', async () => {
  const cdn = 'https://cdn.jsdelivr.net/npm/pdfjs-dist@4.10.38/build/';
  const files = { [cdn + 'pdf.min.mjs']: {}, [cdn + 'pdf.worker.min.mjs']: {} };
  for (const yerel of [{}, { [LIB + 'yerel.json']: { pdfjs: true } }]) {
    const o = ortam({ ...files, ...yerel }, { importHata: (u) => u.startsWith('http://') });
    const m = await Y.yap(o).ZY_PDF();
    assert.equal(m.kaynak, 'blob:' + cdn + 'pdf.min.mjs');
    assert.equal(m.GlobalWorkerOptions.workerSrc, 'blob:' + cdn + 'pdf.worker.min.mjs');
    const cdnCagri = o.cagri.fetch.filter((c) => c.url.startsWith('https:'));
    assert.equal(cdnCagri.length, 2);
    for (const c of cdnCagri) {
      assert.match(c.opt.integrity, /^sha384-[A-Za-z0-9+/]{64}$/);
      assert.equal(c.opt.integrity, Y.SRI[c.url.slice(cdn.length)]);
    }
  }
});

test('ZY_PDF: offline without local copy fails with its message, and loads once the network is back', async () => {
  let agVar = false;
  const cdn = 'https://cdn.jsdelivr.net/npm/pdfjs-dist@4.10.38/build/';
  const o = ortam({ [cdn + 'pdf.min.mjs']: {}, [cdn + 'pdf.worker.min.mjs']: {} });
  const asil = o.fetch;
  o.fetch = (u, opt) => (u.startsWith('https:') && !agVar ? Promise.reject(new TypeError('ağ yok')) : asil(u, opt));
  const y = Y.yap(o);
  await assert.rejects(y.ZY_PDF(), { message: Y.PDF_HATA });
  agVar = true;
  const m = await y.ZY_PDF();
  assert.equal(m.kaynak, 'blob:' + cdn + 'pdf.min.mjs');
});

test('ZY_OCR: local engine reads Turkish with worker, core and model from the folder', async () => {
  const o = ortam({ [LIB + 'yerel.json']: { pdfjs: true, tess: true } });
  const r = await Y.yap(o).ZY_OCR('resim.png');
  assert.equal(r.dil, 'tur');
  assert.deepEqual(o.cagri.script, [LIB + 'tess/tesseract.min.js']);
  assert.equal(r.secenek.workerPath, LIB + 'tess/worker.min.js');
  assert.equal(r.secenek.corePath, LIB + 'tess/core/');
  assert.equal(r.secenek.langPath, LIB + 'tess/lang');
  assert.equal(r.secenek.workerBlobURL, false);
  assert.ok(!o.cagri.fetch.some((c) => c.url.startsWith('https:')), 'nothing from the network');
});

test('ZY_OCR: a failing local script falls back to verified CDN files; offline it gives the message', async () => {
  const files = {
    [LIB + 'yerel.json']: { tess: true },
    'https://cdn.jsdelivr.net/npm/tesseract.js@5.1.1/dist/tesseract.min.js': {},
    'https://cdn.jsdelivr.net/npm/tesseract.js@5.1.1/dist/worker.min.js': {},
    'https://cdn.jsdelivr.net/npm/tesseract.js-core@5.1.1/tesseract-core-lstm.wasm.js': {},
  };
  const o = ortam(files, { scriptHata: (u) => u.startsWith('http://') });
  const r = await Y.yap(o).ZY_OCR('resim.png');
  assert.equal(o.cagri.script.length, 2);
  assert.match(o.cagri.script[1], /^blob:https:\/\/cdn/);
  assert.match(r.secenek.workerPath, /^blob:/);
  assert.match(r.secenek.corePath, /^blob:.*#tesseract-core-lstm\.wasm\.js$/);
  for (const c of o.cagri.fetch.filter((x) => x.url.startsWith('https:'))) assert.ok(c.opt.integrity);

  const kapali = Y.yap(ortam({}, { agYok: true }));
  await assert.rejects(kapali.ZY_OCR('resim.png'), { message: Y.OCR_HATA });
});

test('pinned hashes are those of the files in the pinned npm packages', () => {
  const nm = path.join(__dirname, '..', '..', 'node_modules');
  const dosya = {
    'pdf.min.mjs': 'pdfjs-dist/build/pdf.min.mjs',
    'pdf.worker.min.mjs': 'pdfjs-dist/build/pdf.worker.min.mjs',
    'tesseract.min.js': 'tesseract.js/dist/tesseract.min.js',
    'worker.min.js': 'tesseract.js/dist/worker.min.js',
    'tesseract-core-lstm.wasm.js': 'tesseract.js-core/tesseract-core-lstm.wasm.js',
  };
  for (const [ad, yol] of Object.entries(dosya)) {
    const ozet = 'sha384-' + crypto.createHash('sha384').update(fs.readFileSync(path.join(nm, yol))).digest('base64');
    assert.equal(Y.SRI[ad], ozet, ad);
  }
});
