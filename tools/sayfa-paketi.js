'use strict';
// Writes www/sayfa.paket: the files index.html loads by itself (the head's scripts and style
// sheets, then the body's scripts), in one file that the loader page asks for together with
// index.html. The loader uses it only when its first line names exactly the files of the
// index.html it got, so a start needs two requests instead of ninety, and a copy whose files
// differ still runs its own. The source files stay what the tests load and what the page loads
// without the loader.
//
// Layout: one line "// sayfa paketi: {json}" with `bas` ([name, byte length] of each head
// file, in order) and `govde` (the body scripts' names, in order); then the head files' bytes
// one after the other; then, to the end, the body scripts as one script.
//
//   node tools/sayfa-paketi.js [www folder]      (tools/vendor runs it on every build)

const fs = require('node:fs');
const path = require('node:path');

const BASLIK = '// sayfa paketi: ';
// The loader page reads the page with these same two patterns.
const BAS = /<script(?: id="[^"]*")? src="([^"]+)"><\/script>|<link rel="stylesheet" href="([^"]+)">/g;
const GOVDE = /<script src="([^"]+)"><\/script>/g;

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
function govdeBetigi(www, adlar) {
  return adlar.map((ad) => `// ---- ${ad}\ntry {\n${fs.readFileSync(path.join(www, ad), 'utf8')}\n} catch (e) { reportError(e); }\n`).join('');
}

function paketle(www) {
  const d = dosyalar(fs.readFileSync(path.join(www, 'index.html'), 'utf8'));
  const bas = d.bas.map((ad) => fs.readFileSync(path.join(www, ad)));
  const ust = BASLIK + JSON.stringify({ bas: d.bas.map((ad, i) => [ad, bas[i].length]), govde: d.govde }) + '\n';
  // The loader finds the parts by byte counts after this line, read as text.
  if (!/^[\x20-\x7e]*\n$/.test(ust)) throw new Error('file names of index.html must be plain ASCII');
  return Buffer.concat([Buffer.from(ust), ...bas, Buffer.from(govdeBetigi(www, d.govde))]);
}

if (require.main === module) {
  const www = path.resolve(process.argv[2] || path.join(__dirname, '..', 'www'));
  const hedef = path.join(www, 'sayfa.paket');
  const yeni = paketle(www);
  let eski = null;
  try { eski = fs.readFileSync(hedef); } catch { /* first build */ }
  if (!eski || !eski.equals(yeni)) fs.writeFileSync(hedef, yeni);
}

module.exports = { BASLIK, dosyalar, paketle };
