/*
 * The Word writer of QX: block list → WordprocessingML → a stored ZIP of our own.
 * Adds to QX: toDocXml, toDocx, zip, crc32, utf8, DOCX_MIME.
 * No library and no page elements. The document XML is written as UTF-8 straight into one
 * growing byte buffer: a large report never exists as one long string that would then have
 * to be flattened, encoded and copied again.
 */
(function (QX) {
  'use strict';

  var T = typeof TRK === 'object' && TRK ? TRK : require('./metin.js');
  var s = T.metin, arr = T.arr;
  var FONT = 'Times New Roman';
  var NOKTA = '……………………';

  // --- byte buffer (one document at a time; reused, so a report makes little garbage) ---

  var BOS_BOY = 1 << 16;
  var buf = new Uint8Array(BOS_BOY);
  var pos = 0;

  function buyut(n) {
    var yeni = new Uint8Array(Math.max(buf.length * 2, pos + n));
    yeni.set(buf.subarray(0, pos));
    buf = yeni;
  }

  function yer(n) {
    if (pos + n > buf.length) buyut(n);
  }

  // Markup: ASCII only, so one byte per character.
  function a(x) {
    var n = x.length;
    if (pos + n > buf.length) buyut(n);
    var b = buf, p = pos;
    for (var i = 0; i < n; i++) b[p + i] = x.charCodeAt(i);
    pos = p + n;
  }

  function bayt(u) {
    if (pos + u.length > buf.length) buyut(u.length);
    buf.set(u, pos);
    pos += u.length;
  }

  // What each ASCII character becomes in text: 0 itself, 1 nothing (XML 1.0 forbids most
  // control characters, and one stray byte pasted from another program would make the whole
  // file unreadable), 2 the end of a line, 3-6 an entity.
  var KAC = new Uint8Array(128);
  for (var k = 0; k < 32; k++) KAC[k] = k === 9 ? 0 : 1;
  KAC[10] = 2; KAC[13] = 2;
  KAC[38] = 3; KAC[60] = 4; KAC[62] = 5; KAC[34] = 6;
  var VARLIK = [null, null, null, '&amp;', '&lt;', '&gt;', '&quot;'];

  function atilir(c) {
    return c < 128 ? KAC[c] === 1 : c === 0xFFFE || c === 0xFFFF;
  }

  // Writes one line of text from x[i], escaped and as UTF-8, up to the next line end; returns
  // where it stopped. A surrogate without its partner becomes U+FFFD, as a text encoder does;
  // dropped characters between the halves of a pair do not part them.
  function satir(x, i) {
    var n = x.length;
    if (pos + 6 * (n - i) > buf.length) buyut(6 * (n - i));
    var b = buf, p = pos;
    for (; i < n; i++) {
      var c = x.charCodeAt(i);
      if (c < 128) {
        var t = KAC[c];
        if (t === 0) b[p++] = c;
        else if (t === 2) break;
        else if (t !== 1) {
          var v = VARLIK[t];
          for (var j = 0; j < v.length; j++) b[p++] = v.charCodeAt(j);
        }
      } else if (c < 0x800) {
        b[p++] = 0xC0 | (c >> 6);
        b[p++] = 0x80 | (c & 63);
      } else if (c < 0xD800 || c > 0xDFFF) {
        if (c >= 0xFFFE) continue;
        b[p++] = 0xE0 | (c >> 12);
        b[p++] = 0x80 | ((c >> 6) & 63);
        b[p++] = 0x80 | (c & 63);
      } else {
        var e = i + 1;
        if (c < 0xDC00) while (e < n && atilir(x.charCodeAt(e))) e++;
        var d = e < n ? x.charCodeAt(e) : 0;
        if (c < 0xDC00 && d >= 0xDC00 && d <= 0xDFFF) {
          var cp = 0x10000 + ((c - 0xD800) << 10) + (d - 0xDC00);
          b[p++] = 0xF0 | (cp >> 18);
          b[p++] = 0x80 | ((cp >> 12) & 63);
          b[p++] = 0x80 | ((cp >> 6) & 63);
          b[p++] = 0x80 | (cp & 63);
          i = e;
        } else {
          b[p++] = 0xEF; b[p++] = 0xBF; b[p++] = 0xBD;
        }
      }
    }
    pos = p;
    return i;
  }

  function enc8(x) {
    var u = new Uint8Array(x.length);
    for (var i = 0; i < x.length; i++) u[i] = x.charCodeAt(i);
    return u;
  }

  // --- WordprocessingML ---

  // The opening of a run for each look, encoded once: first line, and following lines,
  // which begin with a line break.
  var RUN_BAS = {};
  function runBasi(o) {
    var key = (o.sz || 24) * 4 + (o.b ? 1 : 0) + (o.i ? 2 : 0);
    var r = RUN_BAS[key];
    if (!r) {
      var pr = '<w:r><w:rPr><w:rFonts w:ascii="' + FONT + '" w:hAnsi="' + FONT + '" w:cs="' + FONT + '"/>' +
        (o.b ? '<w:b/>' : '') + (o.i ? '<w:i/>' : '') + '<w:sz w:val="' + (o.sz || 24) + '"/></w:rPr>';
      r = RUN_BAS[key] = [enc8(pr + '<w:t xml:space="preserve">'), enc8(pr + '<w:br/><w:t xml:space="preserve">')];
    }
    return r;
  }

  // One run per line; every line but the first begins with a line break.
  function run(text, o) {
    var x = s(text);
    var bas = runBasi(o || {});
    var i = 0;
    bayt(bas[0]);
    for (;;) {
      i = satir(x, i);
      a('</w:t></w:r>');
      if (i >= x.length) return;
      i += x.charCodeAt(i) === 13 && x.charCodeAt(i + 1) === 10 ? 2 : 1;
      bayt(bas[1]);
    }
  }

  function para(text, o) {
    o = o || {};
    var after = o.after == null ? 120 : o.after;
    a(o.keep ? '<w:p><w:pPr><w:keepNext/><w:spacing w:after="' : '<w:p><w:pPr><w:spacing w:after="');
    a(String(after));
    a(o.jc ? '"/><w:jc w:val="' + o.jc + '"/></w:pPr>' : '"/></w:pPr>');
    run(text, o);
    a('</w:p>');
  }

  var KENAR = ['top', 'left', 'bottom', 'right', 'insideH', 'insideV'].map(function (k) {
    return '<w:' + k + ' w:val="single" w:sz="6" w:color="000000"/>';
  }).join('');

  // Readers need w:tblGrid in every table. Without shares the columns carry no width and the
  // word processor sizes them; with shares (fractions of the line) they get a width each.
  var SATIR_GENISLIGI = 9638; // A4 portrait between the 2 cm margins, in twentieths of a point
  function grid(n, paylar) {
    a('<w:tblGrid>');
    for (var i = 0; i < n; i++) {
      a(paylar ? '<w:gridCol w:w="' + Math.round(paylar[i] * SATIR_GENISLIGI) + '"/>' : '<w:gridCol/>');
    }
    a('</w:tblGrid>');
  }

  // Column shares from the content: the longest text of a column (capped, so one long note
  // does not take the page), but never less than its longest single word, which must not
  // break ("Hiç seçilmeyen" stays on one line, a number column stays narrow).
  var SATIR_SONU = /\r\n?|\n/;
  var KELIME = /\S+/g;
  function paylar(all, n) {
    var enUzun = [], kelime = [];
    for (var i = 0; i < n; i++) { enUzun.push(3); kelime.push(0); }
    all.forEach(function (r) {
      for (var i = 0; i < n; i++) {
        var x = s(r.c[i]);
        var satirlar = SATIR_SONU.test(x) ? x.split(SATIR_SONU) : [x];
        for (var j = 0; j < satirlar.length; j++) {
          var t = satirlar[j].trim();
          if (!r.h) enUzun[i] = Math.max(enUzun[i], Math.min(t.length, 40));
          if (t.length <= kelime[i]) continue;
          KELIME.lastIndex = 0;
          for (var m = KELIME.exec(t); m; m = KELIME.exec(t)) kelime[i] = Math.max(kelime[i], Math.min(m[0].length, 24));
        }
      }
    });
    var agirlik = enUzun.map(function (e, i) { return Math.max(e, kelime[i]) + 2; });
    var top = agirlik.reduce(function (x, y) { return x + y; }, 0);
    return agirlik.map(function (x) { return x / top; });
  }

  function tbl(rows, head, mode, size) {
    size = size || 22;
    var all = [];
    if (head && head.length) all.push({ c: head, h: true });
    arr(rows).forEach(function (r) { all.push({ c: arr(r), h: false }); });
    if (!all.length) return;
    // A row without cells is invalid, so every row is filled out to the widest one.
    var n = 1;
    all.forEach(function (r) { if (r.c.length > n) n = r.c.length; });
    var pay = paylar(all, n);
    var hucre = [];
    for (var i = 0; i < n; i++) hucre.push('<w:tc><w:tcPr><w:tcW w:w="' + Math.round(pay[i] * 5000) + '" w:type="pct"/>');
    a('<w:tbl><w:tblPr><w:tblW w:w="5000" w:type="pct"/><w:tblBorders>' + KENAR +
      '</w:tblBorders><w:tblLayout w:type="fixed"/></w:tblPr>');
    grid(n, pay);
    var duz = { after: 0, sz: size, b: false }, kalin = { after: 0, sz: size, b: true };
    all.forEach(function (r) {
      // A row never breaks across pages; the heading row repeats on every page.
      a(r.h ? '<w:tr><w:trPr><w:cantSplit/><w:tblHeader/></w:trPr>' : '<w:tr><w:trPr><w:cantSplit/></w:trPr>');
      for (var i = 0; i < n; i++) {
        a(hucre[i]);
        a(r.h ? '<w:shd w:val="clear" w:fill="D9D9D9"/></w:tcPr>' : '</w:tcPr>');
        para(r.c[i], r.h || (mode === 'kv' && i === 0) ? kalin : duz);
        a('</w:tc>');
      }
      a('</w:tr>');
    });
    a('</w:tbl>');
    para('', { after: 0 });
  }

  function imzaTablo(names) {
    names = arr(names);
    if (!names.length) return;
    a('<w:tbl><w:tblPr><w:tblW w:w="5000" w:type="pct"/></w:tblPr>');
    grid(3);
    for (var i = 0; i < names.length; i += 3) {
      // The signature rows hold together: every row but the last keeps with the next one.
      var son = i + 3 >= names.length;
      a('<w:tr><w:trPr><w:cantSplit/></w:trPr>');
      for (var j = i; j < i + 3; j++) {
        var ad = s(names[j]);
        var metin = j < names.length && ad.trim() ? '\n\n' + NOKTA + '\n' + ad : '';
        a('<w:tc>');
        para(metin, { after: 0, jc: 'center', keep: !son });
        a('</w:tc>');
      }
      a('</w:tr>');
    }
    a('</w:tbl>');
  }

  var MAR = ' w:header="567" w:footer="567" w:gutter="0"/>';
  var A4 = '<w:pgSz w:w="11906" w:h="16838"/>';
  var MAR20 = '<w:pgMar w:top="1134" w:right="1134" w:bottom="1134" w:left="1134"' + MAR;

  function bolum(cols) {
    a('<w:p><w:pPr><w:sectPr><w:type w:val="continuous"/>' + A4 + MAR20 +
      (cols ? '<w:cols w:num="2" w:space="567" w:sep="1"/>' : '') + '</w:sectPr></w:pPr></w:p>');
  }

  function soru(b) {
    var puan = b.puan != null && b.puan !== '' ? ' (' + s(b.puan) + ' puan)' : '';
    para(s(b.n) + '. ' + s(b.x) + puan, { b: true, jc: 'both', after: 60 });
    var dogru = s(b.dogru);
    arr(b.sec).forEach(function (o) {
      var ok = dogru !== '' && s(o).charAt(0) === dogru;
      para((ok ? '✔ ' : '') + s(o), { after: 20 });
    });
    var bos = Math.floor(Number(b.bos));
    if (bos > 0) para(new Array(Math.min(bos, 200)).join('\n'), { after: 120 });
    if (s(b.cevap) !== '') para('Cevap: ' + s(b.cevap), { i: true, after: 120 });
    para('', { after: 60 });
  }

  var BLOK = {
    sayi: function (b) {
      a('<w:p><w:pPr><w:tabs><w:tab w:val="right" w:pos="9600"/></w:tabs><w:spacing w:after="0"/></w:pPr>');
      run('Sayı : ' + s(b.sayi));
      a('<w:r><w:tab/></w:r>');
      run(b.tarih);
      a('</w:p>');
      para('Konu : ' + s(b.konu), { after: 240 });
    },
    center: function (b) { para(b.x, { jc: 'center', b: true, after: 0 }); },
    h1: function (b) { para(b.x, { jc: 'center', b: true, sz: 26, after: 200 }); },
    // A section heading never stays alone at the foot of a page.
    h2: function (b) { para(b.x, { b: true, after: 80, keep: true }); },
    // Word stretches a justified line that ends in a line break, so such paragraphs stay left-aligned.
    p: function (b) { para(b.x, { jc: /\n/.test(s(b.x)) ? 'left' : 'both', after: 120 }); },
    note: function (b) { para(b.x, { i: true, sz: 20, after: 120 }); },
    ol: function (b) {
      arr(b.items).forEach(function (it, i) { para((i + 1) + '. ' + s(it), { after: 60 }); });
    },
    ul: function (b) {
      arr(b.items).forEach(function (it) { para('• ' + s(it), { after: 60 }); });
    },
    kv: function (b) { tbl(b.rows, null, 'kv', 22); },
    table: function (b) { tbl(b.rows, arr(b.head), '', b.small ? 16 : 22); },
    sign: function (b) { imzaTablo(b.names); },
    onay: function (b) {
      para('', { after: 120, keep: true });
      para(b.x, { jc: 'center', b: true, after: 0, keep: true });
      para(b.tarih, { jc: 'center', after: 0, keep: true });
      para('\n' + QX.SU(b.ad), { jc: 'center', after: 0, keep: true });
      para(b.unvan, { jc: 'center', after: 0 });
    },
    ogr: function (b) { tbl([arr(b.x)], null, '', 22); },
    q: soru,
    colstart: function () { bolum(false); },
    colend: function () { bolum(true); },
    landscape: function () {},
  };

  // Whether u holds desen at i.
  function esit(u, i, desen) {
    for (var j = 0; j < desen.length; j++) if (u[i + j] !== desen[j]) return false;
    return true;
  }

  function sonIndeks(desen, bas, son) {
    for (var i = son - desen.length; i >= bas; i--) if (esit(buf, i, desen)) return i;
    return -1;
  }

  var TR = enc8('<w:tr>'), TBL_SON = enc8('</w:tbl>'), P = enc8('<w:p>');
  var PPR = enc8('<w:pPr>'), KEEP = enc8('<w:keepNext/>');

  // Keeps the end of the block written in [bas, son) with what follows: keepNext on its last
  // paragraph, or on every paragraph of its last table row and the blank line after the
  // table. The bytes after son (the block that follows) move along.
  function birlikteTut(bas, son) {
    var k = sonIndeks(TR, bas, son);
    if (k < 0 || sonIndeks(TBL_SON, bas, son) < k) k = sonIndeks(P, bas, son);
    if (k < 0) return;
    var kuyruk = buf.slice(k, pos);
    var kSon = son - k;
    pos = k;
    var yaz = 0, i = 0;
    while (i + PPR.length <= kSon) {
      if (!esit(kuyruk, i, PPR)) { i++; continue; }
      i += PPR.length;
      bayt(kuyruk.subarray(yaz, i));
      yaz = i;
      if (!esit(kuyruk, i, KEEP)) bayt(KEEP);
    }
    bayt(kuyruk.subarray(yaz));
  }

  var XMLBAS = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>';

  // Writes the document XML into the buffer from the current position.
  function belge(list) {
    var bloklar = QX.preSayi(list);
    var yatay = false;
    var onceki = -1;
    a(XMLBAS + '<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>');
    bloklar.forEach(function (b) {
      if (!b || typeof b !== 'object') return;
      if (b.t === 'landscape') yatay = true;
      if (!Object.prototype.hasOwnProperty.call(BLOK, b.t)) return;
      var bas = pos;
      BLOK[b.t](b);
      if (pos === bas) return;
      // A signature or approval block never stands alone on a page: the lines before it go
      // along (for a table, its last row).
      if ((b.t === 'sign' || b.t === 'onay') && onceki >= 0) {
        var boy = pos - bas;
        birlikteTut(onceki, bas);
        bas = pos - boy;
      }
      onceki = bas;
    });
    a('<w:sectPr>');
    a(yatay
      ? '<w:pgSz w:w="16838" w:h="11906" w:orient="landscape"/><w:pgMar w:top="567" w:right="567" w:bottom="567" w:left="567"' + MAR
      : A4 + MAR20);
    a('</w:sectPr></w:body></w:document>');
  }

  // A very large document does not keep its buffer once written.
  function birak() {
    if (buf.length > (1 << 22)) buf = new Uint8Array(BOS_BOY);
    pos = 0;
  }

  var dec = typeof TextDecoder !== 'undefined' ? new TextDecoder() : null;
  function toDocXml(list) {
    try {
      pos = 0;
      belge(list);
      return dec.decode(buf.subarray(0, pos));
    } finally {
      birak();
    }
  }

  // --- ZIP (stored) ---

  // Eight tables, so that the checksum takes eight bytes per step (a large report is mostly
  // markup, and byte by byte the checksum alone costs as much as writing it).
  var CRC = (function () {
    var t = new Int32Array(256 * 8);
    for (var n = 0; n < 256; n++) {
      var c = n;
      for (var k = 0; k < 8; k++) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
      t[n] = c;
    }
    for (var j = 256; j < t.length; j++) t[j] = (t[j - 256] >>> 8) ^ t[t[j - 256] & 0xFF];
    return t;
  })();

  function crc32(bytes) {
    var c = -1, i = 0, n = bytes.length, t = CRC;
    for (var e = n - 8; i <= e; i += 8) {
      var x = c ^ (bytes[i] | bytes[i + 1] << 8 | bytes[i + 2] << 16 | bytes[i + 3] << 24);
      c = t[1792 + (x & 0xFF)] ^ t[1536 + ((x >>> 8) & 0xFF)] ^ t[1280 + ((x >>> 16) & 0xFF)] ^ t[1024 + (x >>> 24)] ^
        t[768 + bytes[i + 4]] ^ t[512 + bytes[i + 5]] ^ t[256 + bytes[i + 6]] ^ t[bytes[i + 7]];
    }
    for (; i < n; i++) c = t[(c ^ bytes[i]) & 0xFF] ^ (c >>> 8);
    return (c ^ -1) >>> 0;
  }

  var enc = typeof TextEncoder !== 'undefined' ? new TextEncoder() : null;
  function utf8(text) {
    return enc.encode(s(text));
  }

  var TARIH = 0x0021; // 1 January 1980, the earliest date ZIP can hold

  // One entry at the current position: room for its local header, its name, then its data
  // when given (otherwise the caller writes the data next and fills in boy and c).
  function girdi(n, d, c) {
    var p = { n: n, off: pos, veri: 0, boy: d ? d.length : 0, c: c };
    yer(30);
    pos += 30;
    bayt(n);
    p.veri = pos;
    if (d) bayt(d);
    return p;
  }

  // The fields the local header and the central directory share, at o.
  function ortak(v, o, p) {
    v.setUint16(o, 20, true); // version needed
    v.setUint16(o + 2, 0x0800, true); // names are UTF-8
    v.setUint16(o + 4, 0, true); // stored
    v.setUint16(o + 6, 0, true);
    v.setUint16(o + 8, TARIH, true);
    v.setUint32(o + 10, p.c, true);
    v.setUint32(o + 14, p.boy, true);
    v.setUint32(o + 18, p.boy, true);
    v.setUint16(o + 22, p.n.length, true);
    v.setUint16(o + 24, 0, true);
  }

  // Fills in the local headers, writes the central directory and the end record, and
  // returns a copy of the archive.
  function kapat(parts) {
    var cd = pos;
    parts.forEach(function (p) { yer(46 + p.n.length); pos += 46; bayt(p.n); });
    yer(22);
    pos += 22;
    var v = new DataView(buf.buffer, 0, pos);
    var o = cd;
    parts.forEach(function (p) {
      v.setUint32(p.off, 0x04034B50, true);
      ortak(v, p.off + 4, p);
      v.setUint32(o, 0x02014B50, true);
      v.setUint16(o + 4, 20, true); // version made by
      ortak(v, o + 6, p);
      v.setUint16(o + 32, 0, true); // comment length
      v.setUint16(o + 34, 0, true); // disk number
      v.setUint16(o + 36, 0, true); // internal attributes
      v.setUint32(o + 38, 0, true); // external attributes
      v.setUint32(o + 42, p.off, true);
      o += 46 + p.n.length;
    });
    v.setUint32(o, 0x06054B50, true);
    v.setUint16(o + 4, 0, true);
    v.setUint16(o + 6, 0, true);
    v.setUint16(o + 8, parts.length, true);
    v.setUint16(o + 10, parts.length, true);
    v.setUint32(o + 12, o - cd, true);
    v.setUint32(o + 16, cd, true);
    v.setUint16(o + 20, 0, true);
    return buf.slice(0, pos);
  }

  function zip(entries) {
    try {
      pos = 0;
      return kapat(arr(entries).map(function (e) {
        var d = e && e.data instanceof Uint8Array ? e.data : utf8(e && e.data);
        return girdi(utf8(e && e.name), d, crc32(d));
      }));
    } finally {
      birak();
    }
  }

  var TYPES = XMLBAS + '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">' +
    '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>' +
    '<Default Extension="xml" ContentType="application/xml"/>' +
    '<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>' +
    '</Types>';
  var RELS = XMLBAS + '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">' +
    '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>' +
    '</Relationships>';
  var SABIT = [['[Content_Types].xml', TYPES], ['_rels/.rels', RELS]].map(function (e) {
    var d = enc8(e[1]);
    return { n: enc8(e[0]), d: d, c: crc32(d) };
  });
  var BELGE_ADI = enc8('word/document.xml');

  // The archive is put together in the buffer, the document written in its place, and handed
  // out with one copy.
  function toDocx(list) {
    try {
      pos = 0;
      var parts = SABIT.map(function (p) { return girdi(p.n, p.d, p.c); });
      var doc = girdi(BELGE_ADI, null, 0);
      belge(list);
      doc.boy = pos - doc.veri;
      doc.c = crc32(buf.subarray(doc.veri, pos));
      parts.push(doc);
      return kapat(parts);
    } finally {
      birak();
    }
  }

  QX.toDocXml = toDocXml;
  QX.toDocx = toDocx;
  QX.zip = zip;
  QX.crc32 = crc32;
  QX.utf8 = utf8;
  QX.DOCX_MIME = T.DOCX_MIME;
})(globalThis.QX || require('./qx.js'));

if (typeof module === 'object' && module.exports) module.exports = globalThis.QX || require('./qx.js');
