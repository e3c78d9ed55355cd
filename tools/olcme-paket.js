#!/usr/bin/env node
'use strict';
// Builds the assessment library bundle www/olcme-kitaplar.json.gz.
//
//   node tools/olcme-paket.js                       # the 36 book records only (what we ship)
//   node tools/olcme-paket.js --pdf DIR [--out F]   # complete: page texts and activity lists
//                                                   # read from the official PDFs in DIR
// Options: --list F (book records, default tools/odsgm-kitaplar.json), --surum V (seed
// version; a new value makes every installed copy re-read the bundle).
//
// Page texts keep the reader's line breaks; activity items come from the pages on which the
// activities begin, in the book's own words (www/addons/olcme-paket.js does both, the same
// code the page uses when a teacher imports an official PDF).
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const PAKET = require('../www/addons/olcme-paket.js');

const ROOT = path.resolve(__dirname, '..');
// Versions of the shipped record-only bundle and of a complete one differ, so that a complete
// bundle placed later is always read in.
const KUNYE_SURUMU = PAKET.SURUM + '-kunye';

let pdfjsSozu = null;
function pdfjs() {
  // Node 20 needs the legacy build of pdf.js.
  pdfjsSozu = pdfjsSozu || import('pdfjs-dist/legacy/build/pdf.mjs');
  return pdfjsSozu;
}

// Page texts ({p, t}, pages without text left out) and the page count of one PDF.
async function pdfSayfalari(veri) {
  const lib = await pdfjs();
  const belge = await lib.getDocument({
    data: new Uint8Array(veri), useSystemFonts: false, isEvalSupported: false, verbosity: 0,
    standardFontDataUrl: path.join(ROOT, 'node_modules/pdfjs-dist/standard_fonts/'),
  }).promise;
  try {
    const sayfalar = [];
    for (let p = 1; p <= belge.numPages; p++) {
      const sayfa = await belge.getPage(p);
      const t = PAKET.satirliMetin((await sayfa.getTextContent()).items);
      sayfa.cleanup();
      if (t) sayfalar.push({ p, t });
    }
    return { sayfalar, pageCount: belge.numPages };
  } finally {
    await belge.destroy();
  }
}

function kunyeler(listeDosyasi) {
  const liste = JSON.parse(fs.readFileSync(listeDosyasi, 'utf8'));
  return {
    sourceList: liste.sourceList,
    kitaplar: liste.books.map((b) => ({
      ...b,
      title: `${b.grade}. Sınıf ${b.course} Dersi Sınıf İçi Ölçme ve Değerlendirme Etkinlikleri Kılavuz Kitabı`,
      url: liste.adresKoku + (Number(b.grade) <= 8 ? 'ortaokul/' : 'ortaogretim/') + b.fileName,
    })),
  };
}

// The bundle object. pdfKlasoru: folder of the official PDFs, or null for records only.
async function paketKur({ liste = path.join(__dirname, 'odsgm-kitaplar.json'), pdfKlasoru = null, surum, gunluk = () => {} } = {}) {
  const k = kunyeler(liste);
  const kitaplar = [];
  for (const b of k.kitaplar) {
    const dosya = pdfKlasoru && path.join(pdfKlasoru, b.fileName);
    if (dosya && fs.existsSync(dosya)) {
      const r = await pdfSayfalari(fs.readFileSync(dosya));
      kitaplar.push(PAKET.kitapYap(b, r.pageCount, r.sayfalar));
      gunluk(`${b.fileName}: ${r.pageCount} sayfa, ${r.sayfalar.length} metin sayfası, ${kitaplar.at(-1).summary.items.length} etkinlik`);
    } else {
      if (pdfKlasoru) gunluk(`${b.fileName}: PDF yok, yalnız künye`);
      kitaplar.push(PAKET.kitapYap(b, b.pageCount, []));
    }
  }
  const tam = kitaplar.every((b) => b.indexedPages > 0);
  return PAKET.paketYap(kitaplar, { seedVersion: surum || (tam ? PAKET.SURUM : KUNYE_SURUMU), sourceList: k.sourceList });
}

// Compact JSON, gzip with a zero time stamp: the same input always gives the same bytes.
function paketYaz(paket, dosya) {
  const gz = zlib.gzipSync(Buffer.from(JSON.stringify(paket), 'utf8'), { level: 9 });
  fs.writeFileSync(dosya, gz);
  return gz.length;
}

async function main(argv) {
  const arg = (ad) => { const i = argv.indexOf(ad); return i >= 0 ? argv[i + 1] : undefined; };
  const out = arg('--out') || path.join(ROOT, 'www', 'olcme-kitaplar.json.gz');
  const paket = await paketKur({ liste: arg('--list'), pdfKlasoru: arg('--pdf') || null, surum: arg('--surum'), gunluk: (m) => console.log(m) });
  const boy = paketYaz(paket, out);
  console.log(`${out}: ${paket.bookCount} kitap, ${paket.indexedPages} metin sayfası, ${paket.activityCount} etkinlik, ${boy} bayt (${paket.seedVersion})`);
}

if (require.main === module) {
  main(process.argv.slice(2)).catch((e) => { console.error(e.message); process.exit(1); });
}

module.exports = { paketKur, paketYaz, pdfSayfalari, KUNYE_SURUMU };
