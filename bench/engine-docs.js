'use strict';
// Large document through both renderers, against JSON.stringify of the same block list
// measured in the same run; and our Word writer against the npm library `docx` (development
// dependency only) writing the same document. Run: node bench/engine-docs.js [rounds]
const QX = require('../www/core/qx-docx.js');
const DOCX = require('docx');
const DOCX_SURUM = require('../package.json').devDependencies.docx;

function liste() {
  const rows = [];
  for (let i = 0; i < 300; i++) {
    rows.push([String(i + 1), 'Öğrenci Adı Soyadı ' + i, '9-A', 'Görüşme yapıldı; veli bilgilendirildi.\nİzlenecek.', 'ÇĞİÖŞÜ']);
  }
  const list = QX.baslikBlok({ il: 'Ankara', ilce: 'Çankaya', okul: 'Atatürk Ortaokulu' }, 'YIL SONU RAPORU');
  list.push({ t: 'table', head: ['No', 'Ad Soyad', 'Sınıf', 'Açıklama', 'Not'], rows });
  for (let i = 0; i < 200; i++) {
    list.push({ t: 'p', x: 'Paragraf ' + i + ': rehberlik çalışmaları kapsamında öğrencilerle bireysel ve grup görüşmeleri yapılmış, sonuçlar "rapor" & <tablo> biçiminde değerlendirilmiştir.' });
  }
  list.push(QX.imza(['Ali Kaya\nSınıf Rehber Öğretmeni', 'Ayşe Er\nOkul Müdürü']));
  return list;
}

// The same block list as a `docx` document: centred lines, headings, the table with a header
// row, the paragraphs (line breaks kept), the two signature boxes side by side.
function peerDocument(list) {
  const { Document, Paragraph, TextRun, Table, TableRow, TableCell, AlignmentType, HeadingLevel, WidthType } = DOCX;
  const runs = (x, bold) => String(x).split('\n').map((line, i) => new TextRun({ text: line, bold, break: i ? 1 : 0 }));
  const children = [];
  for (const b of list) {
    if (b.t === 'center') children.push(new Paragraph({ alignment: AlignmentType.CENTER, children: runs(b.x, true) }));
    else if (b.t === 'h1') children.push(new Paragraph({ heading: HeadingLevel.HEADING_1, alignment: AlignmentType.CENTER, children: runs(b.x, true) }));
    else if (b.t === 'p') children.push(new Paragraph({ children: runs(b.x) }));
    else if (b.t === 'table') {
      const row = (cells, bold) => new TableRow({
        children: cells.map((c) => new TableCell({ children: [new Paragraph({ children: runs(c, bold) })] })),
      });
      children.push(new Table({
        width: { size: 100, type: WidthType.PERCENTAGE },
        rows: [row(b.head, true)].concat(b.rows.map((r) => row(r, false))),
      }));
    } else if (b.t === 'sign') {
      children.push(new Table({
        width: { size: 100, type: WidthType.PERCENTAGE },
        rows: [new TableRow({
          children: b.names.map((n) => new TableCell({
            children: [new Paragraph({ alignment: AlignmentType.CENTER, children: runs(n) })],
          })),
        })],
      }));
    } else throw new Error('block not mapped: ' + b.t);
  }
  return new Document({ sections: [{ children }] });
}

function median(a) {
  const s = a.slice().sort((x, y) => x - y);
  return s[Math.floor(s.length / 2)];
}

function time(fn, rounds) {
  const out = [];
  for (let r = 0; r < rounds; r++) {
    const t0 = process.hrtime.bigint();
    fn();
    out.push(Number(process.hrtime.bigint() - t0) / 1e6);
  }
  return median(out);
}

const rounds = Number(process.argv[2]) || 30;
const list = liste();
let sink = 0;
// Warm both paths so the JIT treats them alike.
for (let i = 0; i < 5; i++) { sink += QX.toHtml(list).length + QX.toDocx(list).length + JSON.stringify(list).length; }

const html = time(() => { sink += QX.toHtml(list).length; }, rounds);
const docx = time(() => { sink += QX.toDocx(list).length; }, rounds);
const both = time(() => { sink += QX.toHtml(list).length + QX.toDocx(list).length; }, rounds);
const json = time(() => { sink += JSON.stringify(list).length; }, rounds);

console.log('blocks: ' + list.length + ', table rows: 300, paragraphs: 200, .docx bytes: ' + QX.toDocx(list).length);
console.log('median of ' + rounds + ' rounds (ms): toHtml ' + html.toFixed(2) + ', toDocx ' + docx.toFixed(2) +
  ', both ' + both.toFixed(2) + ', JSON.stringify ' + json.toFixed(3));
console.log('ratio (toHtml + toDocx) / JSON.stringify: ' + (both / json).toFixed(1) + (sink ? '' : ' '));

// The peer: building its document objects from the blocks and packing the file, as our
// toDocx does both.
(async () => {
  for (let i = 0; i < 3; i++) sink += (await DOCX.Packer.toBuffer(peerDocument(list))).length;
  // Alternated round by round, so that a busy moment of the machine falls on both alike.
  const peerRounds = Math.max(7, Math.round(rounds / 2));
  const peerTimes = [], ourTimes = [];
  for (let r = 0; r < peerRounds; r++) {
    let t0 = process.hrtime.bigint();
    sink += (await DOCX.Packer.toBuffer(peerDocument(list))).length;
    peerTimes.push(Number(process.hrtime.bigint() - t0) / 1e6);
    t0 = process.hrtime.bigint();
    sink += QX.toDocx(list).length;
    ourTimes.push(Number(process.hrtime.bigint() - t0) / 1e6);
  }
  const peer = median(peerTimes), ours = median(ourTimes);
  const bytes = (await DOCX.Packer.toBuffer(peerDocument(list))).length;
  console.log(`docx ${DOCX_SURUM} (.docx bytes: ${bytes}): median of ${peerRounds} rounds ${peer.toFixed(2)} ms; ` +
    `toDocx in the same rounds ${ours.toFixed(2)} ms`);
  console.log(`ratio docx / toDocx: ${(peer / ours).toFixed(1)} (goal: at least 10)`);
})().catch((e) => { console.error(e); process.exit(1); });
