'use strict';
// Writes www/sayfa.paket and the body parts www/sayfa-1.js … sayfa-N.js: the files index.html
// loads by itself, in a few files that the loader page asks for instead of ninety. The loader
// uses them only when the package's first line names exactly the files of the index.html it
// got, so a copy whose files differ still runs its own. The source files stay what the tests
// load and what the page loads without the loader.
//
// sayfa.paket: one line "// sayfa paketi: {json}" with `bas` ([name, byte length] of each head
// file, in order), `govde` (the body scripts' names, in order) and `parcalar` (the body parts'
// file names, in order); then the head files' bytes one after the other. The body parts are
// ordinary scripts that the page asks for by address, so the browser parses each while it
// arrives, the parts side by side.
//
//   node tools/sayfa-paketi.js [www folder]      (tools/vendor runs it on every build)

const fs = require('node:fs');
const path = require('node:path');

const BASLIK = '// sayfa paketi: ';
// The loader page reads the page with these same two patterns.
const BAS = /<script(?: id="[^"]*")? src="([^"]+)"><\/script>|<link rel="stylesheet" href="([^"]+)">/g;
const GOVDE = /<script src="([^"]+)"><\/script>/g;
// Four parts of about equal size: on a two-core machine the first is parsed while the next
// arrives, and more parts cost more than they save.
const PARCA = 4;
const PARCA_ADI = /^sayfa-\d+\.js$/;

function bolum(html) {
  const govde = html.indexOf('<body>');
  if (govde < 0) throw new Error('index.html has no <body>');
  return [html.slice(0, govde), html.slice(govde)];
}
const adlar = (metin, desen) => Array.from(metin.matchAll(desen), (m) => m[1] || m[2]);

// The head's scripts and style sheets, and the body's scripts, each in document order.
function dosyalar(html) {
  const [bas, govde] = bolum(html);
  return { bas: adlar(bas, BAS), govde: adlar(govde, GOVDE) };
}

// Each body script runs in its own try block: one that throws while loading is reported as an
// uncaught error would be, and the next one still runs, as with separate script tags. The files
// declare their globals with var only, which a block does not change.
function sarili(www, ad) {
  return Buffer.from(`// ---- ${ad}\ntry {\n${fs.readFileSync(path.join(www, ad), 'utf8')}\n} catch (e) { reportError(e); }\n`);
}

// The body scripts in order, cut at file boundaries into parts of about equal size.
function parcala(dosyalar) {
  const toplam = dosyalar.reduce((t, b) => t + b.length, 0);
  const parcalar = [];
  let simdiki = [];
  let biten = 0;
  for (const b of dosyalar) {
    simdiki.push(b);
    biten += b.length;
    if (biten >= toplam * (parcalar.length + 1) / PARCA && parcalar.length < PARCA - 1) {
      parcalar.push(Buffer.concat(simdiki));
      simdiki = [];
    }
  }
  if (simdiki.length) parcalar.push(Buffer.concat(simdiki));
  return parcalar;
}

// -> { paket: the package's bytes, parcalar: { file name: bytes } }
function paketle(www) {
  const d = dosyalar(fs.readFileSync(path.join(www, 'index.html'), 'utf8'));
  const bas = d.bas.map((ad) => fs.readFileSync(path.join(www, ad)));
  const govde = parcala(d.govde.map((ad) => sarili(www, ad)));
  const parcalar = Object.fromEntries(govde.map((b, i) => [`sayfa-${i + 1}.js`, b]));
  const ust = BASLIK + JSON.stringify({ bas: d.bas.map((ad, i) => [ad, bas[i].length]), govde: d.govde, parcalar: Object.keys(parcalar) }) + '\n';
  // The loader finds the parts by byte counts after this line, read as text.
  if (!/^[\x20-\x7e]*\n$/.test(ust)) throw new Error('file names of index.html must be plain ASCII');
  return { paket: Buffer.concat([Buffer.from(ust), ...bas]), parcalar };
}

function yaz(dosya, icerik) {
  let eski = null;
  try { eski = fs.readFileSync(dosya); } catch { /* first build */ }
  if (!eski || !eski.equals(icerik)) fs.writeFileSync(dosya, icerik);
}

if (require.main === module) {
  const www = path.resolve(process.argv[2] || path.join(__dirname, '..', 'www'));
  const { paket, parcalar } = paketle(www);
  yaz(path.join(www, 'sayfa.paket'), paket);
  for (const [ad, b] of Object.entries(parcalar)) yaz(path.join(www, ad), b);
  // Parts of an earlier build that are no longer named.
  for (const ad of fs.readdirSync(www)) if (PARCA_ADI.test(ad) && !(ad in parcalar)) fs.rmSync(path.join(www, ad));
}

module.exports = { BASLIK, PARCA_ADI, dosyalar, paketle };
