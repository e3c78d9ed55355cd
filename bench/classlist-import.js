'use strict';
// Class-list import of one e-Okul style workbook (40 sheets of 35 students, written by
// LibreOffice): from file bytes to stored classes, against SheetJS alone reading the same
// bytes into sheets, measured in the same run.
//   node --expose-gc bench/classlist-import.js [rounds]
// bench/data/kirk-sinif.xls is made by `node tests/fixtures/siniflar/make.js --bench bench/data`.
const fs = require('node:fs');
const path = require('node:path');
const { installStorage } = require('../tests/unit/helpers/storage.js');

const XLSX = require('@e965/xlsx');
globalThis.XLSX = XLSX;
const E = require('../www/guidance/sinif-liste.js');
const NGC = require('../www/ng-cozumle.js');

const FILE = path.join(__dirname, 'data', 'kirk-sinif.xls');
const bytes = fs.readFileSync(FILE);
const rounds = Number(process.argv[2]) || 40;

function median(a) {
  const s = a.slice().sort((x, y) => x - y);
  return s[Math.floor(s.length / 2)];
}

async function once(fn) {
  // A collection left over from the previous run would otherwise be billed to this one.
  if (typeof globalThis.gc === 'function') globalThis.gc();
  const t0 = process.hrtime.bigint();
  await fn();
  return Number(process.hrtime.bigint() - t0) / 1e6;
}

async function main() {
  const store = installStorage();
  const reader = () => XLSX.read(new Uint8Array(bytes), { type: 'array', codepage: 1254 });
  const ours = async () => {
    store.clear();
    const r = E.birlestir(await E.dosyaOku(new File([bytes], 'kirk-sinif.xls')));
    if (r.sinif !== 40 || r.ogrenci !== 1400) throw new Error(`unexpected import: ${JSON.stringify(r)}`);
  };
  // Warm both paths so the JIT treats them alike.
  for (let i = 0; i < 3; i++) { reader(); await ours(); }

  // Pairs of runs, alternating which goes first, so that noise from other processes on this
  // shared machine hits both alike; the ratio is the median of the per-pair ratios.
  const tRef = [], tOurs = [], ratios = [];
  for (let i = 0; i < rounds; i++) {
    let r, o;
    if (i % 2) { r = await once(reader); o = await once(ours); } else { o = await once(ours); r = await once(reader); }
    tRef.push(r);
    tOurs.push(o);
    ratios.push(o / r);
  }
  const ref = median(tRef), imp = median(tOurs), ratio = median(ratios);

  // Where our share goes: the reader's own sheet-to-rows helper, then the parser.
  const tGrid = [], tParse = [];
  for (let i = 0; i < rounds; i++) {
    const wb = reader();
    let grids;
    tGrid.push(await once(() => {
      grids = wb.SheetNames.map((n) => XLSX.utils.sheet_to_json(wb.Sheets[n], { header: 1, raw: true, defval: '', blankrows: true }));
    }));
    tParse.push(await once(() => { grids.forEach((g, j) => NGC.listeOku(g, wb.SheetNames[j])); }));
  }
  console.log(`workbook: ${path.basename(FILE)}, ${(bytes.length / 1024).toFixed(0)} KB, 40 classes x 35 students`);
  console.log(`SheetJS read alone (reference): ${ref.toFixed(1)} ms (median)`);
  console.log(`import to stored classes:       ${imp.toFixed(1)} ms (median)`);
  console.log(`  of which sheets to rows (SheetJS utils): ${median(tGrid).toFixed(1)} ms, table parser: ${median(tParse).toFixed(1)} ms (medians)`);
  console.log(`our share on top of the reader: ${((ratio - 1) * 100).toFixed(0)} % of the reader's time`);
  console.log(`ratio import / reader (median of ${rounds} pairs): ${ratio.toFixed(2)}`);
}

main().catch((e) => { console.error(e); process.exit(1); });
