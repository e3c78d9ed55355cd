/*
 * The Word writer of QX: block list → WordprocessingML → a stored ZIP of our own.
 * Adds to QX: toDocXml, toDocx, zip, crc32, utf8, DOCX_MIME.
 * No library and no page elements: it needs only a UTF-8 text encoder.
 */
(function (QX) {
  'use strict';

  var T = typeof TRK === 'object' && TRK ? TRK : require('./metin.js');
  var s = T.metin, arr = T.arr;
  var FONT = 'Times New Roman';
  var NOKTA = '……………………';

  // XML 1.0 forbids most control characters; one stray byte pasted from another
  // program would make the whole file unreadable, so they are dropped.
  var YASAK = /[\u0000-\u0008\u000B\u000C\u000E-\u001F\uFFFE\uFFFF]/g; // eslint-disable-line no-control-regex

  function xt(v) {
    return QX.esc(s(v).replace(YASAK, ''));
  }

  function rPr(o) {
    return '<w:rPr><w:rFonts w:ascii="' + FONT + '" w:hAnsi="' + FONT + '" w:cs="' + FONT + '"/>' +
      (o.b ? '<w:b/>' : '') + (o.i ? '<w:i/>' : '') + '<w:sz w:val="' + (o.sz || 24) + '"/></w:rPr>';
  }

  // One run per line; every line but the first begins with a line break.
  function run(text, o) {
    o = o || {};
    var pr = rPr(o);
    return s(text).split(/\r\n?|\n/).map(function (parca, i) {
      return '<w:r>' + pr + (i ? '<w:br/>' : '') + '<w:t xml:space="preserve">' + xt(parca) + '</w:t></w:r>';
    }).join('');
  }

  function para(text, o) {
    o = o || {};
    var after = o.after == null ? 120 : o.after;
    return '<w:p><w:pPr>' + (o.keep ? '<w:keepNext/>' : '') + '<w:spacing w:after="' + after + '"/>' +
      (o.jc ? '<w:jc w:val="' + o.jc + '"/>' : '') + '</w:pPr>' + run(text, o) + '</w:p>';
  }

  var KENAR = ['top', 'left', 'bottom', 'right', 'insideH', 'insideV'].map(function (k) {
    return '<w:' + k + ' w:val="single" w:sz="6" w:color="000000"/>';
  }).join('');

  // Readers need w:tblGrid in every table. Without shares the columns carry no width and the
  // word processor sizes them; with shares (fractions of the line) they get a width each.
  var SATIR_GENISLIGI = 9638; // A4 portrait between the 2 cm margins, in twentieths of a point
  function grid(n, paylar) {
    var g = '<w:tblGrid>';
    for (var i = 0; i < n; i++) {
      g += paylar ? '<w:gridCol w:w="' + Math.round(paylar[i] * SATIR_GENISLIGI) + '"/>' : '<w:gridCol/>';
    }
    return g + '</w:tblGrid>';
  }

  // Column shares from the content: the longest text of a column (capped, so one long note
  // does not take the page), but never less than its longest single word, which must not
  // break ("Hiç seçilmeyen" stays on one line, a number column stays narrow).
  function paylar(all, n) {
    var agirlik = [];
    for (var i = 0; i < n; i++) {
      var enUzun = 3, kelime = 0;
      all.forEach(function (r) {
        s(r.c[i]).split(/\r\n?|\n/).forEach(function (satir) {
          var t = satir.trim();
          if (!r.h) enUzun = Math.max(enUzun, Math.min(t.length, 40));
          t.split(/\s+/).forEach(function (w) { kelime = Math.max(kelime, Math.min(w.length, 24)); });
        });
      });
      agirlik.push(Math.max(enUzun, kelime) + 2);
    }
    var top = agirlik.reduce(function (a, b) { return a + b; }, 0);
    return agirlik.map(function (a) { return a / top; });
  }

  function tbl(rows, head, mode, size) {
    size = size || 22;
    var all = [];
    if (head && head.length) all.push({ c: head, h: true });
    arr(rows).forEach(function (r) { all.push({ c: arr(r), h: false }); });
    if (!all.length) return '';
    // A row without cells is invalid, so every row is filled out to the widest one.
    var n = 1;
    all.forEach(function (r) { if (r.c.length > n) n = r.c.length; });
    var pay = paylar(all, n);
    var x = '<w:tbl><w:tblPr><w:tblW w:w="5000" w:type="pct"/><w:tblBorders>' + KENAR +
      '</w:tblBorders><w:tblLayout w:type="fixed"/></w:tblPr>' + grid(n, pay);
    all.forEach(function (r) {
      // A row never breaks across pages; the heading row repeats on every page.
      x += '<w:tr><w:trPr><w:cantSplit/>' + (r.h ? '<w:tblHeader/>' : '') + '</w:trPr>';
      for (var i = 0; i < n; i++) {
        x += '<w:tc><w:tcPr><w:tcW w:w="' + Math.round(pay[i] * 5000) + '" w:type="pct"/>' +
          (r.h ? '<w:shd w:val="clear" w:fill="D9D9D9"/>' : '') + '</w:tcPr>' +
          para(r.c[i], { after: 0, sz: size, b: r.h || (mode === 'kv' && i === 0) }) + '</w:tc>';
      }
      x += '</w:tr>';
    });
    return x + '</w:tbl>' + para('', { after: 0 });
  }

  function imzaTablo(names) {
    names = arr(names);
    if (!names.length) return '';
    var x = '<w:tbl><w:tblPr><w:tblW w:w="5000" w:type="pct"/></w:tblPr>' + grid(3);
    for (var i = 0; i < names.length; i += 3) {
      // The signature rows hold together: every row but the last keeps with the next one.
      var son = i + 3 >= names.length;
      x += '<w:tr><w:trPr><w:cantSplit/></w:trPr>';
      for (var j = i; j < i + 3; j++) {
        var ad = s(names[j]);
        var metin = j < names.length && ad.trim() ? '\n\n' + NOKTA + '\n' + ad : '';
        x += '<w:tc>' + para(metin, { after: 0, jc: 'center', keep: !son }) + '</w:tc>';
      }
      x += '</w:tr>';
    }
    return x + '</w:tbl>';
  }

  var MAR = ' w:header="567" w:footer="567" w:gutter="0"/>';
  var A4 = '<w:pgSz w:w="11906" w:h="16838"/>';
  var MAR20 = '<w:pgMar w:top="1134" w:right="1134" w:bottom="1134" w:left="1134"' + MAR;

  function bolum(cols) {
    return '<w:p><w:pPr><w:sectPr><w:type w:val="continuous"/>' + A4 + MAR20 +
      (cols ? '<w:cols w:num="2" w:space="567" w:sep="1"/>' : '') + '</w:sectPr></w:pPr></w:p>';
  }

  function soru(b) {
    var puan = b.puan != null && b.puan !== '' ? ' (' + s(b.puan) + ' puan)' : '';
    var x = para(s(b.n) + '. ' + s(b.x) + puan, { b: true, jc: 'both', after: 60 });
    var dogru = s(b.dogru);
    arr(b.sec).forEach(function (o) {
      var ok = dogru !== '' && s(o).charAt(0) === dogru;
      x += para((ok ? '✔ ' : '') + s(o), { after: 20 });
    });
    var bos = Math.floor(Number(b.bos));
    if (bos > 0) x += para(new Array(Math.min(bos, 200)).join('\n'), { after: 120 });
    if (s(b.cevap) !== '') x += para('Cevap: ' + s(b.cevap), { i: true, after: 120 });
    return x + para('', { after: 60 });
  }

  var BLOK = {
    sayi: function (b) {
      return '<w:p><w:pPr><w:tabs><w:tab w:val="right" w:pos="9600"/></w:tabs><w:spacing w:after="0"/></w:pPr>' +
        run('Sayı : ' + s(b.sayi)) + '<w:r><w:tab/></w:r>' + run(b.tarih) + '</w:p>' +
        para('Konu : ' + s(b.konu), { after: 240 });
    },
    center: function (b) { return para(b.x, { jc: 'center', b: true, after: 0 }); },
    h1: function (b) { return para(b.x, { jc: 'center', b: true, sz: 26, after: 200 }); },
    // A section heading never stays alone at the foot of a page.
    h2: function (b) { return para(b.x, { b: true, after: 80, keep: true }); },
    // Word stretches a justified line that ends in a line break, so such paragraphs stay left-aligned.
    p: function (b) { return para(b.x, { jc: /\n/.test(s(b.x)) ? 'left' : 'both', after: 120 }); },
    note: function (b) { return para(b.x, { i: true, sz: 20, after: 120 }); },
    ol: function (b) {
      return arr(b.items).map(function (it, i) { return para((i + 1) + '. ' + s(it), { after: 60 }); }).join('');
    },
    ul: function (b) {
      return arr(b.items).map(function (it) { return para('• ' + s(it), { after: 60 }); }).join('');
    },
    kv: function (b) { return tbl(b.rows, null, 'kv', 22); },
    table: function (b) { return tbl(b.rows, arr(b.head), '', b.small ? 16 : 22); },
    sign: function (b) { return imzaTablo(b.names); },
    onay: function (b) {
      return para('', { after: 120, keep: true }) +
        para(b.x, { jc: 'center', b: true, after: 0, keep: true }) +
        para(b.tarih, { jc: 'center', after: 0, keep: true }) +
        para('\n' + QX.SU(b.ad), { jc: 'center', after: 0, keep: true }) +
        para(b.unvan, { jc: 'center', after: 0 });
    },
    ogr: function (b) { return tbl([arr(b.x)], null, '', 22); },
    q: soru,
    colstart: function () { return bolum(false); },
    colend: function () { return bolum(true); },
    landscape: function () { return ''; },
  };

  // Keeps the end of a block with what follows: keepNext on its last paragraph, or on every
  // paragraph of its last table row and the blank line after the table.
  function birlikteTut(x) {
    var bas = x.lastIndexOf('<w:tr>');
    if (bas < 0 || x.lastIndexOf('</w:tbl>') < bas) bas = x.lastIndexOf('<w:p>');
    if (bas < 0) return x;
    return x.slice(0, bas) + x.slice(bas).split('<w:pPr>').join('<w:pPr><w:keepNext/>').split('<w:keepNext/><w:keepNext/>').join('<w:keepNext/>');
  }

  var XMLBAS = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>';

  function toDocXml(list) {
    var bloklar = QX.preSayi(list);
    var yatay = false;
    var parcalar = [];
    bloklar.forEach(function (b) {
      if (!b || typeof b !== 'object') return;
      if (b.t === 'landscape') yatay = true;
      var f = Object.prototype.hasOwnProperty.call(BLOK, b.t) ? BLOK[b.t] : null;
      var x = f ? f(b) : '';
      if (!x) return;
      // A signature or approval block never stands alone on a page: the lines before it go
      // along (for a table, its last row).
      if ((b.t === 'sign' || b.t === 'onay') && parcalar.length) parcalar.push(birlikteTut(parcalar.pop()));
      parcalar.push(x);
    });
    var govde = parcalar.join('');
    var son = yatay
      ? '<w:pgSz w:w="16838" w:h="11906" w:orient="landscape"/><w:pgMar w:top="567" w:right="567" w:bottom="567" w:left="567"' + MAR
      : A4 + MAR20;
    return XMLBAS + '<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>' +
      govde + '<w:sectPr>' + son + '</w:sectPr></w:body></w:document>';
  }

  var TYPES = XMLBAS + '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">' +
    '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>' +
    '<Default Extension="xml" ContentType="application/xml"/>' +
    '<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>' +
    '</Types>';
  var RELS = XMLBAS + '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">' +
    '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>' +
    '</Relationships>';

  function toDocx(list) {
    return zip([
      { name: '[Content_Types].xml', data: TYPES },
      { name: '_rels/.rels', data: RELS },
      { name: 'word/document.xml', data: toDocXml(list) },
    ]);
  }

  // --- ZIP (stored) ---

  var CRC = (function () {
    var t = new Uint32Array(256);
    for (var n = 0; n < 256; n++) {
      var c = n;
      for (var k = 0; k < 8; k++) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
      t[n] = c >>> 0;
    }
    return t;
  })();

  function crc32(bytes) {
    var c = 0xFFFFFFFF;
    for (var i = 0; i < bytes.length; i++) c = CRC[(c ^ bytes[i]) & 0xFF] ^ (c >>> 8);
    return (c ^ 0xFFFFFFFF) >>> 0;
  }

  var enc = typeof TextEncoder !== 'undefined' ? new TextEncoder() : null;
  function utf8(text) {
    return enc.encode(s(text));
  }

  var TARIH = 0x0021; // 1 January 1980, the earliest date ZIP can hold

  function zip(entries) {
    var parts = arr(entries).map(function (e) {
      var d = e && e.data instanceof Uint8Array ? e.data : utf8(e && e.data);
      var n = utf8(e && e.name);
      return { n: n, d: d, c: crc32(d), off: 0 };
    });
    var size = 22;
    parts.forEach(function (p) { size += 30 + p.n.length + p.d.length + 46 + p.n.length; });
    var out = new Uint8Array(size);
    var v = new DataView(out.buffer);
    var o = 0;
    function ortak(p) {
      v.setUint16(o, 20, true); // version needed
      v.setUint16(o + 2, 0x0800, true); // names are UTF-8
      v.setUint16(o + 4, 0, true); // stored
      v.setUint16(o + 6, 0, true);
      v.setUint16(o + 8, TARIH, true);
      v.setUint32(o + 10, p.c, true);
      v.setUint32(o + 14, p.d.length, true);
      v.setUint32(o + 18, p.d.length, true);
      v.setUint16(o + 22, p.n.length, true);
      v.setUint16(o + 24, 0, true);
    }
    parts.forEach(function (p) {
      p.off = o;
      v.setUint32(o, 0x04034B50, true);
      o += 4;
      ortak(p);
      o += 26;
      out.set(p.n, o); o += p.n.length;
      out.set(p.d, o); o += p.d.length;
    });
    var cd = o;
    parts.forEach(function (p) {
      v.setUint32(o, 0x02014B50, true);
      v.setUint16(o + 4, 20, true); // version made by
      o += 6;
      ortak(p);
      o += 26;
      v.setUint16(o, 0, true); // comment length
      v.setUint16(o + 2, 0, true); // disk number
      v.setUint16(o + 4, 0, true); // internal attributes
      v.setUint32(o + 6, 0, true); // external attributes
      v.setUint32(o + 10, p.off, true);
      o += 14;
      out.set(p.n, o); o += p.n.length;
    });
    var cdLen = o - cd;
    v.setUint32(o, 0x06054B50, true);
    v.setUint16(o + 4, 0, true);
    v.setUint16(o + 6, 0, true);
    v.setUint16(o + 8, parts.length, true);
    v.setUint16(o + 10, parts.length, true);
    v.setUint32(o + 12, cdLen, true);
    v.setUint32(o + 16, cd, true);
    v.setUint16(o + 20, 0, true);
    return out;
  }

  QX.toDocXml = toDocXml;
  QX.toDocx = toDocx;
  QX.zip = zip;
  QX.crc32 = crc32;
  QX.utf8 = utf8;
  QX.DOCX_MIME = T.DOCX_MIME;
})(globalThis.QX || require('./qx.js'));

if (typeof module === 'object' && module.exports) module.exports = globalThis.QX || require('./qx.js');
