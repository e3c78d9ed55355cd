'use strict';
// A minimal PDF writer for test and benchmark data: A4 pages with lines of Turkish text in a
// real text layer (Helvetica, Windows-1252 codes with the six Turkish letters mapped by glyph
// name), pages with only a drawing and no text at all, or pages that are only a grey-scale
// picture, as a scanner makes them (`tarama`: width, height and one byte per pixel).
//
//   const pdf = pdfYaz([{ satirlar: ['Işık ve gölge', '…'] }, { resim: true }, { tarama: { en, boy, gri } }]);

const zlib = require('node:zlib');

// Windows-1254 puts ğ Ğ ı İ ş Ş where Windows-1252 has the Icelandic letters; the font's
// encoding names those six codes by their glyphs so readers extract the Turkish letters.
const FARK = '[208 /Gbreve 221 /Idotaccent 222 /Scedilla 240 /gbreve 253 /dotlessi 254 /scedilla]';
const OZEL = { 'Ğ': 0xd0, 'İ': 0xdd, 'Ş': 0xde, 'ğ': 0xf0, 'ı': 0xfd, 'ş': 0xfe, '–': 0x96, '…': 0x85, '“': 0x93, '”': 0x94, '’': 0x92 };

function kodla(metin) {
  let hex = '';
  for (const c of metin.normalize('NFC')) {
    let b = OZEL[c];
    if (b === undefined) {
      const k = c.codePointAt(0);
      b = k < 0x100 && !(k >= 0x80 && k < 0xa0) ? k : 0x3f;
    }
    hex += b.toString(16).padStart(2, '0');
  }
  return '<' + hex + '>';
}

// The picture fills the page's width inside the margins, from the top down.
function taramaYeri(t) {
  const en = 515;
  const boy = Math.round(en * t.boy / t.en);
  return `q ${en} 0 0 ${boy} 40 ${802 - boy} cm /Im1 Do Q`;
}

function icerik(sayfa) {
  if (sayfa.tarama) return taramaYeri(sayfa.tarama);
  if (sayfa.resim) return '0.85 g 60 300 475 400 re f 0.2 g 120 420 200 120 re f';
  const satir = sayfa.satirlar || [];
  let s = 'BT /F1 11 Tf 14 TL 56 790 Td\n';
  satir.forEach((m, i) => { s += (i ? 'T* ' : '') + kodla(m) + ' Tj\n'; });
  return s + 'ET';
}

function pdfYaz(sayfalar) {
  const nesne = [];
  const ekle = (govde) => { nesne.push(govde); return nesne.length; };
  const katalog = ekle(null);
  const kok = ekle(null);
  const font = ekle(`<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding << /Type /Encoding /BaseEncoding /WinAnsiEncoding /Differences ${FARK} >> >>`);
  const kids = [];
  for (const s of sayfalar) {
    const akis = icerik(s);
    const ic = ekle(`<< /Length ${Buffer.byteLength(akis, 'latin1')} >>\nstream\n${akis}\nendstream`);
    let resim = '';
    if (s.tarama) {
      const t = s.tarama;
      if (t.gri.length !== t.en * t.boy) throw new Error('tarama: en × boy bayt gerekir');
      const veri = zlib.deflateSync(t.gri).toString('latin1');
      const im = ekle(`<< /Type /XObject /Subtype /Image /Width ${t.en} /Height ${t.boy} /ColorSpace /DeviceGray /BitsPerComponent 8 ` +
        `/Filter /FlateDecode /Length ${veri.length} >>\nstream\n${veri}\nendstream`);
      resim = ` /XObject << /Im1 ${im} 0 R >>`;
    }
    kids.push(ekle(`<< /Type /Page /Parent ${kok} 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 ${font} 0 R >>${resim} >> /Contents ${ic} 0 R >>`));
  }
  nesne[katalog - 1] = `<< /Type /Catalog /Pages ${kok} 0 R >>`;
  nesne[kok - 1] = `<< /Type /Pages /Kids [${kids.map((k) => k + ' 0 R').join(' ')}] /Count ${kids.length} >>`;
  let out = '%PDF-1.4\n%\xe2\xe3\xcf\xd3\n';
  const yer = [];
  nesne.forEach((g, i) => {
    yer.push(Buffer.byteLength(out, 'latin1'));
    out += `${i + 1} 0 obj\n${g}\nendobj\n`;
  });
  const xref = Buffer.byteLength(out, 'latin1');
  out += `xref\n0 ${nesne.length + 1}\n0000000000 65535 f \n`;
  for (const y of yer) out += String(y).padStart(10, '0') + ' 00000 n \n';
  out += `trailer\n<< /Size ${nesne.length + 1} /Root ${katalog} 0 R >>\nstartxref\n${xref}\n%%EOF\n`;
  return Buffer.from(out, 'latin1');
}

module.exports = { pdfYaz };
