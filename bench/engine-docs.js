'use strict';
// Large document through both renderers, against JSON.stringify of the same block list
// measured in the same run; and our Word writer against the npm library `docx` (development
// dependency only) writing the same document. Run: node bench/engine-docs.js [rounds]
const os = require('node:os');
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
// toDocx does both. Both are warmed up, then run in alternating order round by round, so that
// a busy moment of this shared machine falls on both alike. Each round is measured as wall
// time and as the CPU time of this process (all its threads, garbage collection included); the
// latter is what a crowded machine disturbs least.
function cpuMs() {
  const u = process.cpuUsage();
  return (u.user + u.system) / 1000;
}

async function olc(fn) {
  const t0 = process.hrtime.bigint(), c0 = cpuMs();
  await fn();
  return [Number(process.hrtime.bigint() - t0) / 1e6, cpuMs() - c0];
}

(async () => {
  const peerRun = async () => { sink += (await DOCX.Packer.toBuffer(peerDocument(list))).length; };
  const ourRun = () => { sink += QX.toDocx(list).length; };
  for (let i = 0; i < 10; i++) { await peerRun(); ourRun(); }
  const peerRounds = Math.max(9, Math.round(rounds / 2));
  const peer = { wall: [], cpu: [] }, ours = { wall: [], cpu: [] };
  const add = (to, [w, c]) => { to.wall.push(w); to.cpu.push(c); };
  for (let r = 0; r < peerRounds; r++) {
    if (r % 2) { add(ours, await olc(ourRun)); add(peer, await olc(peerRun)); } else { add(peer, await olc(peerRun)); add(ours, await olc(ourRun)); }
  }
  const bytes = (await DOCX.Packer.toBuffer(peerDocument(list))).length;
  const f = (x) => median(x).toFixed(2);
  console.log(`docx ${DOCX_SURUM} (.docx bytes: ${bytes}) and toDocx, alternated, median of ${peerRounds} rounds; ` +
    `load average ${os.loadavg().map((x) => x.toFixed(2)).join(' ')}`);
  console.log(`  wall ms: docx ${f(peer.wall)}, toDocx ${f(ours.wall)}`);
  console.log(`  CPU ms:  docx ${f(peer.cpu)}, toDocx ${f(ours.cpu)}`);
  console.log('ratio docx / toDocx (goal: at least 10): wall ' + (median(peer.wall) / median(ours.wall)).toFixed(1) +
    ', CPU ' + (median(peer.cpu) / median(ours.cpu)).toFixed(1));
})().catch((e) => { console.error(e); process.exit(1); });
