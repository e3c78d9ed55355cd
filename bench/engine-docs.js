'use strict';
// Large document through both renderers, against JSON.stringify of the same block list
// measured in the same run. Run: node bench/engine-docs.js [rounds]
const QX = require('../www/core/qx-docx.js');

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
