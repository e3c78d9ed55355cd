'use strict';
// TEST DATA for the library benchmark: 36 generated PDFs with the official guides' page,
// text-page and activity counts (5,252 pages, 5,204 with text, 483 activities) and made-up
// Turkish text of about 1,740 characters a page, built into a bundle by the real builder.
// Nothing here is a ministry text.
const fs = require('node:fs');
const path = require('node:path');
const { pdfYaz } = require('../tools/pdf-yaz');
const { paketKur, paketYaz } = require('../tools/olcme-paket');

const ROOT = path.resolve(__dirname, '..');
const KLASOR = path.join(ROOT, 'build', 'bench-olcme');
const PAKET = path.join(KLASOR, 'olcme-kitaplar.json.gz');
// Text pages and activities per book, in the order of tools/odsgm-kitaplar.json.
const METINLI = [184, 142, 173, 102, 114, 171, 164, 196, 193, 108, 67, 205, 123, 227, 146, 110, 124, 186, 123, 98, 100, 133, 87, 92, 103, 264, 158, 150, 104, 92, 165, 62, 113, 226, 133, 266];
const ETKINLIK = [23, 11, 17, 10, 14, 16, 24, 14, 17, 10, 9, 16, 19, 16, 13, 10, 17, 16, 9, 6, 9, 11, 6, 9, 12, 18, 16, 11, 7, 8, 15, 4, 10, 28, 16, 16];

const SOZ = ('öğrenci öğretmen etkinlik ölçme değerlendirme süreç ürün gözlem rubrik ışık gölge kuvvet enerji madde ' +
  'kesir oran sayı geometri şekil harita iklim tarih kültür metin okuma yazma dinleme konuşma şiir hikâye ' +
  'deney gözlemci sonuç kanıt gerekçe yorum çıkarım karşılaştırma grup bireysel çalışma kâğıdı sunum proje ' +
  'performans görev ölçüt puan düzey geri bildirim öz akran değerlendirir açıklar gösterir uygular inceler ' +
  'biçimlendirici tanılayıcı sınıf içi öğrenme çıktısı beceri tutum değer günlük yaşam problem çözüm').split(' ');

function rastgele(tohum) {
  let s = tohum >>> 0;
  return () => { s = (s * 1664525 + 1013904223) >>> 0; return s / 4294967296; };
}

function sayfaSatirlari(r, hedef) {
  const satirlar = [];
  let boy = 0;
  while (boy < hedef) {
    let satir = '';
    while (satir.length < 80) satir += (satir ? ' ' : '') + SOZ[Math.floor(r() * SOZ.length)];
    satirlar.push(satir);
    boy += satir.length + 1;
  }
  return satirlar;
}

function kitapPdf(kitap, i) {
  const r = rastgele(i + 1);
  const metinli = METINLI[i];
  const etkinlik = ETKINLIK[i];
  const adim = Math.floor(metinli / (etkinlik + 1));
  const sayfalar = [];
  let n = 0;
  for (let p = 1; p <= kitap.pageCount; p++) {
    // The image-only pages (covers, drawings) come right after the first one.
    if (p > 1 && p <= 1 + kitap.pageCount - metinli) { sayfalar.push({ resim: true }); continue; }
    const satirlar = sayfaSatirlari(r, 900 + Math.floor(r() * 1700));
    const k = sayfalar.filter((s) => !s.resim).length;
    if (k > 0 && k % adim === 0 && n < etkinlik) {
      n++;
      satirlar.unshift('Tema: ' + SOZ[n % SOZ.length] + ' ve ' + SOZ[(n * 7) % SOZ.length], 'Etkinlik No: ' + n,
        'Etkinlik Adı: ' + SOZ[(n * 3) % SOZ.length] + ' etkinliği', `F.${kitap.grade}.${n}.1.1. Örnek öğrenme çıktısı satırı.`);
    }
    sayfalar.push({ satirlar });
  }
  return pdfYaz(sayfalar);
}

// The bundle's bytes; built once, then read from build/bench-olcme/.
async function sentetikPaket(gunluk = () => {}) {
  if (fs.existsSync(PAKET)) return fs.readFileSync(PAKET);
  const liste = JSON.parse(fs.readFileSync(path.join(ROOT, 'tools', 'odsgm-kitaplar.json'), 'utf8'));
  const pdfKlasoru = path.join(KLASOR, 'pdf');
  fs.mkdirSync(pdfKlasoru, { recursive: true });
  gunluk('writing 36 test PDFs …');
  liste.books.forEach((k, i) => fs.writeFileSync(path.join(pdfKlasoru, k.fileName), kitapPdf(k, i)));
  gunluk('building the bundle from them with the builder (pdf.js in Node) …');
  const t0 = Date.now();
  const paket = await paketKur({ pdfKlasoru, surum: 'test-verisi-1' });
  gunluk(`builder: ${((Date.now() - t0) / 1000).toFixed(1)} s, ${paket.indexedPages} text pages, ${paket.activityCount} activities`);
  paketYaz(paket, PAKET);
  return fs.readFileSync(PAKET);
}

module.exports = { sentetikPaket };
