'use strict';
// The Word writer: archive layout, WordprocessingML structure, and files read back by
// independent readers (unzip, python-docx, LibreOffice).
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const QX = require('../../www/core/qx-docx.js');

const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'engine-docx-'));
test.after(() => fs.rmSync(tmp, { recursive: true, force: true }));

const has = (cmd) => {
  try { execFileSync('sh', ['-c', 'command -v ' + cmd], { stdio: 'ignore' }); return true; } catch { return false; }
};

function count(hay, needle) {
  return hay.split(needle).length - 1;
}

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

test('page setup: portrait, landscape anywhere, column sections', () => {
  const portrait = QX.toDocXml([]);
  assert.ok(portrait.endsWith('<w:body><w:sectPr><w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1134" w:right="1134" w:bottom="1134" w:left="1134" w:header="567" w:footer="567" w:gutter="0"/></w:sectPr></w:body></w:document>'));
  const land = QX.toDocXml([{ t: 'p', x: 'a' }, { t: 'colstart' }, { t: 'p', x: 'b' }, { t: 'colend' }, { t: 'landscape' }]);
  assert.match(land, /<w:sectPr><w:pgSz w:w="16838" w:h="11906" w:orient="landscape"\/><w:pgMar w:top="567" w:right="567" w:bottom="567" w:left="567" w:header="567" w:footer="567" w:gutter="0"\/><\/w:sectPr><\/w:body>/);
  const sect = '<w:p><w:pPr><w:sectPr><w:type w:val="continuous"/><w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1134" w:right="1134" w:bottom="1134" w:left="1134" w:header="567" w:footer="567" w:gutter="0"/>';
  assert.ok(land.includes(sect + '</w:sectPr></w:pPr></w:p>'), 'colstart closes a one-column section');
  assert.ok(land.includes(sect + '<w:cols w:num="2" w:space="567" w:sep="1"/></w:sectPr></w:pPr></w:p>'), 'colend closes the two-column one');
  assert.ok(land.indexOf(sect + '</w:sectPr>') < land.indexOf('>b<'));
});

test('runs, paragraphs and escaping', () => {
  const rPr = '<w:rPr><w:rFonts w:ascii="Times New Roman" w:hAnsi="Times New Roman" w:cs="Times New Roman"/>';
  const x = QX.toDocXml([{ t: 'p', x: 'a\n\nc & <d> "e"' }]);
  // A justified paragraph with line breaks would be stretched line by line, so it is left-aligned.
  assert.ok(x.includes('<w:p><w:pPr><w:spacing w:after="120"/><w:jc w:val="left"/></w:pPr>' +
    '<w:r>' + rPr + '<w:sz w:val="24"/></w:rPr><w:t xml:space="preserve">a</w:t></w:r>' +
    '<w:r>' + rPr + '<w:sz w:val="24"/></w:rPr><w:br/><w:t xml:space="preserve"></w:t></w:r>' +
    '<w:r>' + rPr + '<w:sz w:val="24"/></w:rPr><w:br/><w:t xml:space="preserve">c &amp; &lt;d&gt; &quot;e&quot;</w:t></w:r></w:p>'));
  const styles = [
    [{ t: 'h1', x: 'a' }, '<w:spacing w:after="200"/><w:jc w:val="center"/></w:pPr><w:r>' + rPr + '<w:b/><w:sz w:val="26"/>'],
    [{ t: 'h2', x: 'a' }, '<w:spacing w:after="80"/></w:pPr><w:r>' + rPr + '<w:b/><w:sz w:val="24"/>'],
    [{ t: 'center', x: 'a' }, '<w:spacing w:after="0"/><w:jc w:val="center"/></w:pPr><w:r>' + rPr + '<w:b/><w:sz w:val="24"/>'],
    [{ t: 'note', x: 'a' }, '<w:spacing w:after="120"/></w:pPr><w:r>' + rPr + '<w:i/><w:sz w:val="20"/>'],
  ];
  for (const [b, want] of styles) assert.ok(QX.toDocXml([b]).includes(want), b.t);
  assert.ok(QX.toDocXml([{ t: 'p' }]).includes('<w:t xml:space="preserve"></w:t>'), 'missing text is an empty run');
  assert.ok(QX.toDocXml([{ t: 'p', x: 'tek satır' }]).includes('<w:jc w:val="both"/>'));
});

test('tables: borders, grid, head shading, kv bold labels, sizes', () => {
  const x = QX.toDocXml([{ t: 'table', head: ['A', 'B'], rows: [['1', '2'], ['3']], small: true }]);
  assert.ok(x.includes('<w:tbl><w:tblPr><w:tblW w:w="5000" w:type="pct"/><w:tblBorders><w:top w:val="single" w:sz="6" w:color="000000"/><w:left w:val="single" w:sz="6" w:color="000000"/><w:bottom w:val="single" w:sz="6" w:color="000000"/><w:right w:val="single" w:sz="6" w:color="000000"/><w:insideH w:val="single" w:sz="6" w:color="000000"/><w:insideV w:val="single" w:sz="6" w:color="000000"/></w:tblBorders></w:tblPr><w:tblGrid><w:gridCol/><w:gridCol/></w:tblGrid><w:tr>'));
  assert.equal(count(x, '<w:shd w:val="clear" w:fill="D9D9D9"/>'), 2);
  assert.equal(count(x, '<w:tc>'), 6, 'the short row is filled out to the grid');
  assert.equal(count(x, '<w:sz w:val="16"/>'), 6);
  assert.ok(x.includes('</w:tbl><w:p><w:pPr><w:spacing w:after="0"/></w:pPr>'), 'empty paragraph after the table');
  const k = QX.toDocXml([{ t: 'kv', rows: [['Ad', 'Ali']] }]);
  assert.match(k, /<w:tcPr><\/w:tcPr><w:p><w:pPr><w:spacing w:after="0"\/><\/w:pPr><w:r><w:rPr>[^]*?<w:b\/><w:sz w:val="22"\/><\/w:rPr><w:t xml:space="preserve">Ad</);
  assert.match(k, /<w:rFonts[^>]*\/><w:sz w:val="22"\/><\/w:rPr><w:t xml:space="preserve">Ali</);
  assert.equal(QX.toDocXml([{ t: 'kv', rows: [] }]), QX.toDocXml([]), 'a table without rows writes nothing');
});

test('sign, onay, sayi, lists, ogr and questions', () => {
  const s = QX.toDocXml([{ t: 'sign', names: ['A', 'B', 'C', 'D'] }]);
  assert.equal(count(s, '<w:tr>'), 2);
  assert.equal(count(s, '<w:tc>'), 6);
  assert.equal(count(s, '……………………'), 4);
  assert.ok(!s.includes('<w:tblBorders>') && !s.includes('<w:tcPr>'));
  assert.ok(s.includes('</w:tbl><w:sectPr>'), 'no empty paragraph after the signatures');

  const o = QX.toDocXml([{ t: 'onay', x: 'OLUR', tarih: '01.02.2027', ad: 'veli can', unvan: 'Müdür' }]);
  assert.equal(count(o, '<w:jc w:val="center"/>'), 4);
  assert.ok(o.includes('<w:br/><w:t xml:space="preserve">veli CAN</w:t>'));

  const y = QX.toDocXml([{ t: 'kv', rows: [['Sayı', 'E-1'], ['Tarih', '01.02.2027'], ['Konu', 'Bilgi.']] }]);
  assert.ok(y.includes('<w:pPr><w:tabs><w:tab w:val="right" w:pos="9600"/></w:tabs><w:spacing w:after="0"/></w:pPr>'));
  assert.ok(y.includes('Sayı : E-1</w:t></w:r><w:r><w:tab/></w:r><w:r>'));
  assert.ok(y.includes('<w:spacing w:after="240"/></w:pPr><w:r>') && y.includes('Konu : Bilgi<'));
  assert.ok(!y.includes('<w:tbl>'));

  const l = QX.toDocXml([{ t: 'ol', items: ['a', 'b'], tags: ['x', 'y'] }, { t: 'ul', items: ['c'] }]);
  assert.ok(l.includes('>1. a<') && l.includes('>2. b<') && l.includes('>• c<') && !l.includes('>x<'));

  const q = QX.toDocXml([{ t: 'q', n: 3, x: 'Soru', puan: 10, sec: ['A) a', 'B) b'], dogru: 'A', bos: 3, cevap: 'a' }]);
  assert.ok(q.includes('>3. Soru (10 puan)<'));
  assert.ok(q.includes('>✔ A) a<') && q.includes('>B) b<'));
  assert.equal(count(q, '<w:br/>'), 2, 'three blank lines are two breaks');
  assert.ok(q.includes('<w:i/><w:sz w:val="24"/></w:rPr><w:t xml:space="preserve">Cevap: a<'));

  const g = QX.toDocXml([{ t: 'ogr', x: ['Ad:', 'No:', 'Puan:'] }]);
  assert.equal(count(g, '<w:gridCol/>'), 3);
});

test('characters XML forbids are dropped, the rest kept', () => {
  const x = QX.toDocXml([{ t: 'p', x: 'a\u0000b\u0007c\u001Fd\tе\uFFFEğ' }]);
  assert.ok(x.includes('>ab</w:t>') === false);
  assert.ok(x.includes('>abcd\tеğ</w:t>'));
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
