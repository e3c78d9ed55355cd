'use strict';
// The Word writer: archive layout, WordprocessingML structure, and files read back by
// independent readers (unzip, python-docx, LibreOffice).
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const zlib = require('node:zlib');
const QX = require('../../www/core/qx-docx.js');
const { pythonDocx, wordOku } = require('./lib/python-docx.js');

const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'engine-docx-'));
test.after(() => fs.rmSync(tmp, { recursive: true, force: true }));

const has = (cmd) => {
  try { execFileSync('sh', ['-c', 'command -v ' + cmd], { stdio: 'ignore' }); return true; } catch { return false; }
};

// A reader of our own for the stored archive, written from the ZIP layout alone.
function readZip(buf) {
  const v = new DataView(buf.buffer, buf.byteOffset, buf.byteLength);
  const end = buf.length - 22;
  assert.equal(v.getUint32(end, true), 0x06054b50);
  const n = v.getUint16(end + 8, true);
  assert.equal(v.getUint16(end + 10, true), n);
  const cdSize = v.getUint32(end + 12, true);
  const cdOff = v.getUint32(end + 16, true);
  assert.equal(cdOff + cdSize, end, 'central directory ends where the end record starts');
  assert.equal(v.getUint16(end + 20, true), 0, 'no comment');
  const out = [];
  let o = cdOff;
  let expectOff = 0;
  for (let i = 0; i < n; i++) {
    assert.equal(v.getUint32(o, true), 0x02014b50);
    const f = {
      made: v.getUint16(o + 4, true), need: v.getUint16(o + 6, true), flags: v.getUint16(o + 8, true),
      method: v.getUint16(o + 10, true), time: v.getUint16(o + 12, true), date: v.getUint16(o + 14, true),
      crc: v.getUint32(o + 16, true), csize: v.getUint32(o + 20, true), size: v.getUint32(o + 24, true),
      nlen: v.getUint16(o + 28, true), extra: v.getUint16(o + 30, true), comment: v.getUint16(o + 32, true),
      disk: v.getUint16(o + 34, true), iattr: v.getUint16(o + 36, true), eattr: v.getUint32(o + 38, true),
      off: v.getUint32(o + 42, true),
    };
    f.name = Buffer.from(buf.subarray(o + 46, o + 46 + f.nlen)).toString('utf8');
    o += 46 + f.nlen;
    assert.equal(f.off, expectOff, 'local headers follow each other without gaps');
    const l = f.off;
    assert.equal(v.getUint32(l, true), 0x04034b50);
    const local = [4, 6, 8, 10, 12].map((k) => v.getUint16(l + k, true));
    assert.deepEqual(local, [f.need, f.flags, f.method, f.time, f.date]);
    assert.equal(v.getUint32(l + 14, true), f.crc);
    assert.equal(v.getUint32(l + 18, true), f.csize);
    assert.equal(v.getUint32(l + 22, true), f.size);
    assert.equal(v.getUint16(l + 26, true), f.nlen);
    assert.equal(v.getUint16(l + 28, true), 0);
    const ds = l + 30 + f.nlen;
    f.data = Buffer.from(buf.subarray(ds, ds + f.size));
    expectOff = ds + f.size;
    out.push(f);
  }
  assert.equal(expectOff, cdOff, 'central directory follows the last entry');
  return out;
}

test('crc32 against known values', () => {
  const cases = [
    ['', 0],
    ['123456789', 0xcbf43926],
    ['The quick brown fox jumps over the lazy dog', 0x414fa339],
  ];
  for (const [x, want] of cases) assert.equal(QX.crc32(QX.utf8(x)), want);
  assert.equal(QX.crc32(new Uint8Array([0xff, 0xff, 0xff, 0xff])), 0xffffffff);
  assert.deepEqual([...QX.utf8('ığ€😀')], [0xc4, 0xb1, 0xc4, 0x9f, 0xe2, 0x82, 0xac, 0xf0, 0x9f, 0x98, 0x80]);
  // Every length around the eight-byte steps, from an odd start, against zlib's own checksum.
  const bytes = new Uint8Array(300).map((_, i) => (i * 151 + 7) & 0xff);
  for (let n = 0; n <= 40; n++) {
    const part = bytes.subarray(3, 3 + n);
    assert.equal(QX.crc32(part), zlib.crc32(part), 'length ' + n);
  }
});

test('zip writes the stored layout field by field', () => {
  const entries = [{ name: 'a.txt', data: 'merhaba' }, { name: 'klasör/ğ.xml', data: 'İçerik ş' }, { name: 'boş', data: '' }];
  const zip = QX.zip(entries);
  const got = readZip(zip);
  assert.deepEqual(got.map((f) => f.name), ['a.txt', 'klasör/ğ.xml', 'boş']);
  for (const [i, f] of got.entries()) {
    assert.deepEqual([f.made, f.need, f.flags, f.method, f.time, f.date], [20, 20, 0x0800, 0, 0, 0x21]);
    assert.deepEqual([f.extra, f.comment, f.disk, f.iattr, f.eattr], [0, 0, 0, 0, 0]);
    assert.equal(f.data.toString('utf8'), entries[i].data);
    assert.equal(f.csize, f.size);
    assert.equal(f.crc, QX.crc32(QX.utf8(entries[i].data)));
  }
  const total = got.reduce((n, f) => n + 30 + 46 + 2 * Buffer.byteLength(f.name) + f.size, 22);
  assert.equal(zip.length, total, 'no data descriptors, extra fields or padding');
  assert.equal(QX.zip([]).length, 22);
  if (has('unzip')) {
    const f = path.join(tmp, 'türkçe.zip');
    fs.writeFileSync(f, zip);
    execFileSync('unzip', ['-tq', f], { stdio: 'pipe' });
    const py = 'import sys, zipfile\nz = zipfile.ZipFile(sys.argv[1])\nprint("|".join(i.filename for i in z.infolist()))';
    assert.equal(execFileSync('/usr/bin/python3', ['-c', py, f], { encoding: 'utf8' }).trim(), 'a.txt|klasör/ğ.xml|boş');
  }
});

test('toDocx holds exactly the three parts in order', () => {
  const got = readZip(QX.toDocx([{ t: 'p', x: 'x' }]));
  assert.deepEqual(got.map((f) => f.name), ['[Content_Types].xml', '_rels/.rels', 'word/document.xml']);
  const decl = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?><';
  for (const f of got) {
    const t = f.data.toString('utf8');
    assert.ok(t.startsWith(decl), f.name);
    assert.ok(!/\n/.test(t), 'no line breaks or indentation in ' + f.name);
  }
  assert.match(got[0].data.toString(), /<Override PartName="\/word\/document.xml" ContentType="application\/vnd.openxmlformats-officedocument.wordprocessingml.document.main\+xml"\/>/);
  assert.match(got[1].data.toString(), /<Relationship Id="rId1" Type="http:\/\/schemas.openxmlformats.org\/officeDocument\/2006\/relationships\/officeDocument" Target="word\/document.xml"\/>/);
  assert.equal(got[2].data.toString(), QX.toDocXml([{ t: 'p', x: 'x' }]));
});

// The documents below are read back by Python's own XML parser (lib/wordml.py), so the tests
// say what Word will see, not which string the writer happens to produce.
const DOCS = {
  portrait: [],
  land: [{ t: 'p', x: 'a' }, { t: 'colstart' }, { t: 'p', x: 'b' }, { t: 'colend' }, { t: 'landscape' }],
  breaks: [{ t: 'p', x: 'a\n\nc & <d> "e"' }],
  h1: [{ t: 'h1', x: 'a' }], h2: [{ t: 'h2', x: 'a' }], center: [{ t: 'center', x: 'a' }], note: [{ t: 'note', x: 'a' }],
  empty: [{ t: 'p' }], single: [{ t: 'p', x: 'tek satır' }],
  table: [{ t: 'table', head: ['A', 'B'], rows: [['1', '2'], ['3']], small: true }],
  kv: [{ t: 'kv', rows: [['Ad', 'Ali']] }],
  sign: [{ t: 'sign', names: ['A', 'B', 'C', 'D'] }],
  onay: [{ t: 'onay', x: 'OLUR', tarih: '01.02.2027', ad: 'veli can', unvan: 'Müdür' }],
  sayi: [{ t: 'kv', rows: [['Sayı', 'E-1'], ['Tarih', '01.02.2027'], ['Konu', 'Bilgi.']] }],
  lists: [{ t: 'ol', items: ['a', 'b'], tags: ['x', 'y'] }, { t: 'ul', items: ['c'] }],
  q: [{ t: 'q', n: 3, x: 'Soru', puan: 10, sec: ['A) a', 'B) b'], dogru: 'A', bos: 3, cevap: 'a' }],
  ogr: [{ t: 'ogr', x: ['Ad:', 'No:', 'Puan:'] }],
  forbidden: [{ t: 'p', x: 'a\u0000b\u0007c\u001Fd\tе\uFFFEğ' }],
};
let READ = null;
function read(name) {
  if (!READ) {
    const xml = Object.fromEntries(Object.entries(DOCS).map(([k, v]) => [k, QX.toDocXml(v)]));
    READ = JSON.parse(execFileSync('/usr/bin/python3', [path.join(__dirname, 'lib', 'wordml.py')],
      { input: JSON.stringify(xml), encoding: 'utf8' }));
  }
  return READ[name];
}
const paras = (d) => d.body.filter((b) => b.t === 'p');
const runsOf = (d) => paras(d).flatMap((p) => p.runs);
const TIMES = { ascii: 'Times New Roman', hAnsi: 'Times New Roman', cs: 'Times New Roman' };
const A4 = { w: '11906', h: '16838' };
const MARGIN = (m) => ({ top: m, right: m, bottom: m, left: m, header: '567', footer: '567', gutter: '0' });

test('page setup: portrait, landscape anywhere, column sections', () => {
  const portrait = read('portrait');
  assert.deepEqual(portrait.body, []);
  assert.deepEqual(portrait.sect, { pgSz: A4, pgMar: MARGIN('1134'), type: null, cols: null });

  const land = read('land');
  assert.deepEqual(land.sect, { pgSz: { w: '16838', h: '11906', orient: 'landscape' }, pgMar: MARGIN('567'), type: null, cols: null });
  // colstart closes a one-column section before the columns, colend the two-column one
  const breaks = land.body.map((p) => (p.sect ? p.sect : p.text));
  assert.deepEqual(breaks, [
    'a',
    { pgSz: A4, pgMar: MARGIN('1134'), type: 'continuous', cols: null },
    'b',
    { pgSz: A4, pgMar: MARGIN('1134'), type: 'continuous', cols: { num: '2', space: '567', sep: '1' } },
  ]);
});

test('runs, paragraphs and escaping', () => {
  // A justified paragraph with line breaks would be stretched line by line, so it is left-aligned.
  const [p] = paras(read('breaks'));
  assert.deepEqual([p.after, p.jc], ['120', 'left']);
  assert.deepEqual(p.runs.map((r) => [r.br, r.text]), [[0, 'a'], [1, ''], [1, 'c & <d> "e"']]);
  for (const r of p.runs) assert.deepEqual([r.font, r.sz, r.b, r.i], [TIMES, '24', false, false]);
  const styles = [
    // block, spacing after, alignment, bold, italic, size
    ['h1', '200', 'center', true, false, '26'],
    ['h2', '80', null, true, false, '24'],
    ['center', '0', 'center', true, false, '24'],
    ['note', '120', null, false, true, '20'],
  ];
  for (const [name, after, jc, b, i, sz] of styles) {
    const [q] = paras(read(name));
    assert.deepEqual([q.after, q.jc, q.runs[0].b, q.runs[0].i, q.runs[0].sz, q.runs[0].font], [after, jc, b, i, sz, TIMES], name);
  }
  assert.deepEqual(paras(read('empty'))[0].runs.map((r) => r.text), [''], 'missing text is an empty run');
  assert.equal(paras(read('single'))[0].jc, 'both');
});

test('tables: borders, grid, head shading, kv bold labels, sizes', () => {
  const d = read('table');
  const [tbl, after] = d.body;
  const line = { val: 'single', sz: '6', color: '000000' };
  assert.deepEqual(tbl.width, { w: '5000', type: 'pct' });
  assert.deepEqual(tbl.borders, { top: line, left: line, bottom: line, right: line, insideH: line, insideV: line });
  assert.equal(tbl.grid, 2);
  assert.deepEqual(tbl.rows.map((r) => r.map((c) => c.paras.map((p) => p.text).join('|'))), [['A', 'B'], ['1', '2'], ['3', '']],
    'the short row is filled out to the grid');
  assert.deepEqual(tbl.rows.map((r) => r.map((c) => c.fill)), [['D9D9D9', 'D9D9D9'], [null, null], [null, null]]);
  assert.deepEqual([...new Set(tbl.rows.flat().flatMap((c) => c.paras.flatMap((p) => p.runs.map((r) => r.sz))))], ['16']);
  assert.deepEqual([after.t, after.text, after.after], ['p', '', '0'], 'empty paragraph after the table');

  const [label, value] = read('kv').body[0].rows[0];
  assert.deepEqual([label.pr, label.paras[0].after], [true, '0']);
  assert.deepEqual([label.paras[0].runs[0].text, label.paras[0].runs[0].b, label.paras[0].runs[0].sz], ['Ad', true, '22']);
  assert.deepEqual([value.paras[0].runs[0].text, value.paras[0].runs[0].b, value.paras[0].runs[0].sz], ['Ali', false, '22']);
  assert.equal(QX.toDocXml([{ t: 'kv', rows: [] }]), QX.toDocXml([]), 'a table without rows writes nothing');
});

test('sign, onay, sayi, lists, ogr and questions', () => {
  const s = read('sign');
  assert.equal(s.body.length, 1, 'no empty paragraph after the signatures');
  const [tbl] = s.body;
  assert.deepEqual([tbl.rows.length, tbl.rows.flat().length, tbl.borders], [2, 6, null]);
  assert.ok(tbl.rows.flat().every((c) => !c.pr));
  assert.equal(tbl.rows.flat().filter((c) => c.paras.some((p) => p.text.includes('……………………'))).length, 4);

  const o = paras(read('onay'));
  assert.equal(o.filter((p) => p.jc === 'center').length, 4);
  assert.ok(o.some((p) => p.runs.some((r) => r.br === 1 && r.text === 'veli CAN')));

  const y = read('sayi');
  assert.ok(y.body.every((b) => b.t === 'p'), 'the reference line is no table');
  const [sayi, konu] = y.body;
  assert.deepEqual([sayi.text, sayi.tabs, sayi.after], ['Sayı : E-1\t01.02.2027', [{ val: 'right', pos: '9600' }], '0']);
  assert.deepEqual([konu.text, konu.after], ['Konu : Bilgi', '240']);

  assert.deepEqual(paras(read('lists')).map((p) => p.text), ['1. a', '2. b', '• c']);

  const q = read('q');
  const qt = paras(q).map((p) => p.text);
  assert.ok(qt.includes('3. Soru (10 puan)') && qt.includes('✔ A) a') && qt.includes('B) b'));
  assert.equal(runsOf(q).reduce((n, r) => n + r.br, 0), 2, 'three blank lines are two breaks');
  const cevap = runsOf(q).find((r) => r.text === 'Cevap: a');
  assert.deepEqual([cevap.i, cevap.sz], [true, '24']);

  assert.equal(read('ogr').body[0].grid, 3);
});

test('characters XML forbids are dropped, the rest kept', () => {
  assert.equal(paras(read('forbidden'))[0].runs[0].text, 'abcd\tеğ');
});

// One list with every block type; the texts each reader must give back.
const FULL = [
  ...QX.baslikBlok({ il: 'İzmir', ilce: 'Karşıyaka', okul: 'ŞEHİT ÖĞRETMEN İLKOKULU' }, 'VELİ TOPLANTISI TUTANAĞI'),
  { t: 'kv', rows: [['Sayı', 'E-12345678'], ['Tarih', '05.10.2026'], ['Konu', 'Veli toplantısı.'], ['Ek', 'Katılım listesi']] },
  { t: 'h2', x: 'GÜNDEM' },
  { t: 'ol', items: ['Açılış ve yoklama', 'Öğrencilerin durumu'], tags: ['', 'doğrulanmadı'] },
  { t: 'ul', items: ['Çalışma ışığı'] },
  { t: 'p', x: 'Birinci satır ğüşıöç\nİkinci satır ĞÜŞİÖÇ' },
  { t: 'note', x: 'Not: "gizli" & <özel>' },
  { t: 'table', head: ['No', 'Ad Soyad'], rows: [['1', 'Ayşe Işık'], ['2', 'Çağrı\nÖz']], small: true },
  { t: 'colstart' },
  { t: 'p', x: 'Sütun metni' },
  { t: 'colend' },
  { t: 'ogr', x: ['Adı Soyadı:', 'Numarası:'] },
  { t: 'q', n: 1, x: 'Hangisi doğrudur?', puan: 10, sec: ['A) Bir', 'B) İki'], dogru: 'B', bos: 2, cevap: 'İki' },
  { t: 'sign', names: ['Ali Kaya\nSınıf Rehber Öğretmeni', 'Zeynep Şahin\nVeli', 'Can Ünal', 'İpek Ilgaz'] },
  { t: 'onay', x: 'OLUR', tarih: '06.10.2026', ad: 'Hüseyin çelik', unvan: 'Okul Müdürü' },
  { t: 'landscape' },
];

const PARAS = ['T.C.', 'KARŞIYAKA KAYMAKAMLIĞI', 'Şehit Öğretmen İlkokulu Müdürlüğü', 'VELİ TOPLANTISI TUTANAĞI',
  'Sayı : E-12345678\t05.10.2026', 'Konu : Veli toplantısı', 'GÜNDEM', '1. Açılış ve yoklama', '2. Öğrencilerin durumu',
  '• Çalışma ışığı', 'Birinci satır ğüşıöç\nİkinci satır ĞÜŞİÖÇ', 'Not: "gizli" & <özel>', 'Sütun metni',
  '1. Hangisi doğrudur? (10 puan)', 'A) Bir', '✔ B) İki', '\n', 'Cevap: İki', 'OLUR', '06.10.2026', '\nHüseyin ÇELİK', 'Okul Müdürü'];
const CELLS = [
  [['Ek', 'Katılım listesi']],
  [['No', 'Ad Soyad'], ['1', 'Ayşe Işık'], ['2', 'Çağrı\nÖz']],
  [['Adı Soyadı:', 'Numarası:']],
  [['\n\n……………………\nAli Kaya\nSınıf Rehber Öğretmeni', '\n\n……………………\nZeynep Şahin\nVeli', '\n\n……………………\nCan Ünal'],
    ['\n\n……………………\nİpek Ilgaz', '', '']],
];

const BAD = [
  null, undefined, 7, 'metin', [], { t: 'yok', x: 'x' }, { t: 'p' }, { t: 'p', x: 12345.5 }, { t: 'h1', x: { a: 1 } },
  { t: 'p', x: 'Kontrol\u0001\u0002\u000B\u000C\u001B karakterleri\r\nsonraki satır' },
  { t: 'p', x: 'Uzun '.repeat(20000) },
  { t: 'ol', items: [null, 3, 'üç'] }, { t: 'ul' }, { t: 'kv', rows: [null, ['tek'], [], ['a', 'b', 'c']] },
  { t: 'kv', rows: [['Sayı', null], ['Tarih', undefined], ['Konu', 5]] },
  { t: 'table', head: null, rows: null }, { t: 'table', head: ['A'], rows: [null, 4, [null, undefined]] },
  { t: 'table', rows: [[]] }, { t: 'sign', names: [] }, { t: 'sign', names: ['', null, 'Ad\u0000Soyad'] }, { t: 'sign' },
  { t: 'onay' }, { t: 'ogr' }, { t: 'ogr', x: [] }, { t: 'q' }, { t: 'q', n: 'x', sec: 'A', bos: -4, dogru: 5 },
  { t: 'q', bos: 'çok' }, { t: 'colend' }, { t: 'colstart' }, { t: 'colstart' }, { t: 'constructor' },
];

test('python-docx and unzip read the full and the bad document back', { skip: !has('unzip') && 'unzip missing' }, () => {
  const full = path.join(tmp, 'tam belge.docx');
  const bad = path.join(tmp, 'bozuk.docx');
  fs.writeFileSync(full, QX.toDocx(FULL));
  assert.doesNotThrow(() => QX.toHtml(BAD));
  fs.writeFileSync(bad, QX.toDocx(BAD));
  for (const f of [full, bad]) execFileSync('unzip', ['-tq', f], { stdio: 'pipe' });

  const py = [
    'import sys, json, docx',
    'from docx.enum.section import WD_ORIENT',
    'out = []',
    'for f in sys.argv[1:]:',
    '    d = docx.Document(f)',
    '    out.append({"p": [p.text for p in d.paragraphs if p.text],',
    '      "t": [[[c.text for c in r.cells] for r in t.rows] for t in d.tables],',
    '      "land": d.sections[-1].orientation == WD_ORIENT.LANDSCAPE,',
    '      "sections": len(d.sections), "w": d.sections[-1].page_width})',
    'print(json.dumps(out))',
  ].join('\n');
  const [a, b] = JSON.parse(execFileSync('/usr/bin/python3', ['-c', py, full, bad], { encoding: 'utf8' }));
  assert.deepEqual(a.p, PARAS);
  assert.deepEqual(a.t, CELLS);
  assert.equal(a.land, true);
  assert.equal(a.sections, 3);
  assert.equal(a.w, 16838 * 635);
  assert.ok(b.p.some((t) => t.startsWith('Kontrol karakterleri\nsonraki satır')));
  assert.ok(b.p.some((t) => t.length > 99000));
  assert.ok(b.p.includes('12345.5') && !b.p.some((t) => t.includes('[object')));
});

test('LibreOffice converts the documents and the texts read back', { skip: !has('libreoffice') && 'LibreOffice missing', timeout: 240000 }, () => {
  const dir = path.join(tmp, 'lo');
  fs.mkdirSync(dir);
  fs.writeFileSync(path.join(dir, 'tam.docx'), QX.toDocx(FULL));
  fs.writeFileSync(path.join(dir, 'bozuk.docx'), QX.toDocx(BAD.filter((b) => !(b && b.x && b.x.length > 1000))));
  execFileSync('libreoffice', ['-env:UserInstallation=file://' + path.join(dir, 'profil'), '--headless',
    '--convert-to', 'pdf', '--outdir', dir, path.join(dir, 'tam.docx'), path.join(dir, 'bozuk.docx')],
  { stdio: 'pipe', timeout: 200000 });
  // Without poppler, LibreOffice's own plain-text export of the same file is read instead.
  const text = (f) => {
    if (has('pdftotext')) return execFileSync('pdftotext', ['-layout', path.join(dir, f), '-'], { encoding: 'utf8' });
    const docx = path.join(dir, f.replace(/\.pdf$/, '.docx'));
    execFileSync('libreoffice', ['-env:UserInstallation=file://' + path.join(dir, 'profil'), '--headless',
      '--convert-to', 'txt:Text (encoded):UTF8', '--outdir', dir, docx], { stdio: 'pipe', timeout: 200000 });
    return fs.readFileSync(docx.replace(/\.docx$/, '.txt'), 'utf8');
  };
  const t = text('tam.pdf');
  const norm = (x) => x.replace(/\s+/g, ' ');
  const flat = norm(t);
  const want = [...PARAS.filter((p) => !p.includes('\t')), ...CELLS.flat(2)].flatMap((p) => p.split('\n')).map(norm)
    .map((p) => p.trim()).filter(Boolean);
  for (const w of want) assert.ok(flat.includes(w), 'missing in PDF: ' + w);
  assert.ok(/Sayı : E-12345678\s+05\.10\.2026/.test(t));
  assert.ok(fs.statSync(path.join(dir, 'bozuk.pdf')).size > 0);
  assert.ok(norm(text('bozuk.pdf')).includes('Kontrol karakterleri'));
});

// The writer reuses one growing byte buffer for every document; text far longer than its first
// size must come out whole, and the next document must not see what the last one left.
test('long multi-byte text, broken surrogates and a reused buffer', () => {
  const satir = 'Öğrenci görüşmesi: çalışkan, ılımlı, İZMİR – ₺ 😀 & <b> "x"\t';
  const uzun = satir.repeat(1500);
  const kirik = [
    'yarım \uD83D', // a high half at the end of a line
    '\uDE00 ters', // a low half alone
    'ayrık \uD83D\u0001\uDE00 çift', // halves parted only by a character that is dropped
    '\uD83D\uD83D\uDE00', // a lone high half before a whole pair
    'yasak \uFFFE\uFFFF\u0000son',
  ].join('\r\n');
  const kucuk = [{ t: 'p', x: 'kısa' }, { t: 'sign', names: ['Ali'] }];
  const once = QX.toDocx(kucuk);
  const buyuk = QX.toDocx([{ t: 'p', x: uzun }, { t: 'table', head: ['A'], rows: [[uzun], [kirik]] }, { t: 'p', x: kirik }]);
  assert.deepEqual(QX.toDocx(kucuk), once, 'same bytes after a large document');

  const [, , doc] = readZip(buyuk);
  assert.ok(doc.size > 200000);
  assert.equal(doc.crc, zlib.crc32(doc.data));
  const xml = doc.data.toString('utf8');
  assert.equal(Buffer.byteLength(xml), doc.size, 'well-formed UTF-8 throughout');
  // The reference: forbidden characters removed, then Node's own encoder, which writes a
  // broken half as U+FFFD.
  const beklenen = Buffer.from(kirik.replace(/[\u0000-\u0008\u000B\u000C\u000E-\u001F\uFFFE\uFFFF]/g, ''), 'utf8') // eslint-disable-line no-control-regex
    .toString('utf8').replace(/\r\n/g, '\n');
  assert.ok(beklenen.includes('ayrık 😀 çift') && beklenen.includes('\uFFFD\uD83D\uDE00'));
  if (!pythonDocx()) return;
  const f = path.join(tmp, 'uzun.docx');
  fs.writeFileSync(f, buyuk);
  const [{ texts }] = wordOku([f]);
  // The paragraphs (the table's blank line among them), then the table's rows.
  assert.deepEqual(texts.map((t) => t.length), [uzun.length, 0, beklenen.length, 1, uzun.length, beklenen.length]);
  assert.ok(texts[0] === uzun && texts[4] === uzun);
  assert.deepEqual([texts[2], texts[3], texts[5]], [beklenen, 'A', beklenen]);
});
