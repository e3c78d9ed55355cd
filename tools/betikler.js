'use strict';
// Writes www/betikler.js: every script that index.html loads in its body, in the same order,
// in one file. The loader page uses it in place of the separate tags when its first line names
// exactly the scripts of the index.html it got, so a start needs one request instead of eighty
// and a copy whose list differs still runs its own files. The source files stay what the tests
// load and what the page loads without the loader.
//
//   node tools/betikler.js [www folder]      (tools/vendor runs it on every build)

const fs = require('node:fs');
const path = require('node:path');

// The loader page checks this line against its own reading of index.html.
const BASLIK = '// betikler: ';
const ETIKET = /<script src="([^"]+)"><\/script>/g;

// The scripts of the page's body in load order; the head scripts (theme lock, PDF loader,
// pointer helper) stay separate because they must run before the styles.
function betikler(html) {
  const govde = html.indexOf('<body>');
  if (govde < 0) throw new Error('index.html has no <body>');
  return Array.from(html.slice(govde).matchAll(ETIKET), (m) => m[1]);
}

// Each file runs in its own try block: one that throws while loading is reported as an
// uncaught error would be, and the next file still runs, as with separate script tags.
// The files declare their globals with var only, which a block does not change.
function paketle(www) {
  const adlar = betikler(fs.readFileSync(path.join(www, 'index.html'), 'utf8'));
  const parcalar = [BASLIK + adlar.join(' ') + '\n'];
  for (const ad of adlar) {
    const metin = fs.readFileSync(path.join(www, ad), 'utf8');
    parcalar.push(`// ---- ${ad}\ntry {\n${metin}\n} catch (e) { reportError(e); }\n`);
  }
  return parcalar.join('');
}

if (require.main === module) {
  const www = path.resolve(process.argv[2] || path.join(__dirname, '..', 'www'));
  const hedef = path.join(www, 'betikler.js');
  const metin = paketle(www);
  let eski = null;
  try { eski = fs.readFileSync(hedef, 'utf8'); } catch { /* first build */ }
  if (eski !== metin) fs.writeFileSync(hedef, metin);
}

module.exports = { BASLIK, betikler, paketle };
