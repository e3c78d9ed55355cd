/*
 * BENZER — the pure half of "a similar document from a sample file": reading a Word file's
 * text, the page text of a PDF, the request body, cleaning the suggestion service's answer
 * (numbers it invented, blanks that stand for the profile, signature lines), filling the
 * profile in, the exam draft, and the blocks of the finished document. No page elements;
 * the flow on screen is core/benzer-ekran.js.
 *
 *   TURLER, NOT, SINIR_METIN, SINIR_ACIK
 *   docxMetni(bytes)                  → promise of the text of word/document.xml
 *   pdfSayfaMetni(items)              the text of one pdf.js page
 *   istek(sonuc, acilan)              { metin, acik } from a masking result and opened spans
 *   sinavMi(cevap), sinavTaslagi(cevap)
 *   uydurmaSil(metin, gonderilen)     digits the sent text does not hold become "……"
 *   taslakTemizle(cevap, gonderilen)  a fresh answer → the draft record to store
 *   taslakDuzelt(kayit)               a stored draft made safe to draw
 *   doldur(metin, P, secenek)         placeholders filled from the profile
 *   bloklar(taslak, P)                the document's blocks
 *   dosyaAdi(baslik)                  the Word file's name
 */
var BENZER = (function () {
  'use strict';

  var T = typeof TRK === 'object' && TRK ? TRK : require('./metin.js');
  var Q = typeof QX === 'object' && QX ? QX : require('./qx.js');
  var K = typeof KV === 'object' && KV ? KV : require('./kv.js');
  var s = T.metin;

  var TURLER = {
    sinav: 'Sınav', yillik_plan: 'Yıllık plan', tutanak: 'Zümre / öğretmenler kurulu tutanağı',
    resmi_yazi: 'Resmî yazı', rubrik: 'Rubrik', veli_toplantisi: 'Veli toplantısı', diger: 'Diğer belge',
  };
  var NOT = 'Yapay zekâ önerisi, kontrol ediniz.';
  var SINIR_METIN = 14000;
  var SINIR_ACIK = 30;
  var BOS = '……';

  function hata(m) { return new Error(m); }

  /* ---- reading ---- */

  // The ZIP container is opened by the own-sample reader's helper (it also stops a file that
  // would swell past the limit when inflated); only the messages are this flow's own.
  var WORD_SINIRI = 32 * 1048576;
  function docxMetni(bytes) {
    var U = typeof UYARLA === 'object' && UYARLA ? UYARLA : require('../addons/uyarla.js');
    var b = bytes instanceof Uint8Array ? bytes : new Uint8Array(bytes);
    return U.zipGirdisi(b, 'word/document.xml', WORD_SINIRI).then(function (x) {
      return xmlMetni(new TextDecoder().decode(x));
    }, function (err) {
      var m = String((err && err.message) || '');
      if (/metin bulunamadı/.test(m)) throw hata('Word dosyasında metin bulunamadı.');
      if (/çok büyük/.test(m)) throw err;
      throw hata('Word dosyası okunamadı.');
    });
  }

  function xmlMetni(x) {
    return x.replace(/<w:tab\/>|<\/w:tc>/g, '\t')
      .replace(/<\/w:p>|<w:br\/>/g, '\n')
      .replace(/<[^>]*>/g, '')
      .replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&apos;/g, "'")
      .replace(/&amp;/g, '&');
  }

  function pdfSayfaMetni(items) {
    return (items || []).map(function (it) {
      return s(it && it.str) + (it && it.hasEOL ? '\n' : ' ');
    }).join('');
  }

  /* ---- the request ---- */

  function istek(sonuc, acilan) {
    var ac = acilan instanceof Set ? acilan : new Set(acilan || []);
    var acik = [];
    sonuc.spans.forEach(function (sp, i) { if (ac.has(i) && acik.length < SINIR_ACIK) acik.push(sp.orig); });
    return { metin: K.birlestir(sonuc, ac).slice(0, SINIR_METIN), acik: acik };
  }

  /* ---- the answer ---- */

  function dizi(v) { return Array.isArray(v) ? v : []; }
  function metinler(v) { return dizi(v).map(s).filter(function (x) { return x.trim() !== ''; }); }

  function sinavMi(c) {
    return !!c && c.tur === 'sinav' && dizi(c.sorular).some(function (q) { return q && typeof q === 'object'; });
  }

  // Without the exam screen an exam answer becomes a plain draft: one section of questions.
  function sinavTaslagi(c) {
    var maddeler = dizi(c.sorular).filter(function (q) { return q && typeof q === 'object'; }).map(function (q, i) {
      var x = (i + 1) + ') ' + s(q.metin).trim();
      var sec = metinler(q.secenekler);
      if (sec.length) {
        x += '  ' + sec.map(function (o, j) {
          return 'ABCDEFGH'[j] + ') ' + o.replace(/^\s*[A-Ha-h]\s*[).]\s*/, '');
        }).join('  ');
      }
      return x;
    });
    return { tur: 'sinav', baslik: (s(c.ders).trim() ? s(c.ders).trim() + ' ' : '') + 'YAZILI SINAVI', bolumler: [{ baslik: 'SORULAR', maddeler: maddeler }] };
  }

  // Digits that are not in the sent text are the service's invention, except inside the
  // forms that belong to any document: dates, years, times, class labels, ordinals before
  // a school word, list numbers, placeholders and labels. The suggestion service runs the
  // same rule (blankInvented in servis/src/oneri.cpp); tests/fixtures/uydurma-vektorler.json
  // holds the cases both must agree on.
  // A form that begins with a digit counts only from the first digit of a run, and one that
  // ends in a digit only up to the last: "2019" inside a telephone number is no year.
  var KORUNAN = [
    /(?<!\d)\d{1,2}[./]\d{1,2}[./]\d{4}(?!\d)/g,
    /(?<!\d)(?:19|20)\d\d(?:\s*[-–/]\s*(?:19|20)?\d\d)?(?!\d)/g,
    /(?<!\d)\d{1,2}[:.]\d{2}(?!\d)/g,
    /(?<!\d)\d+\.\s*(?:sınıf|dönem|yazılı|hafta|ünite|tema|madde|toplantı|kat|derece)/g,
    /^[ \t]*\d+[.)-]/gm,
    /\{[^{}\n]*\}/g,
    /\[[^[\]\n]*\]/g,
  ];

  // A class label needs its capital letter, so it is looked for in the text as written.
  var SINIF_ETIKETI = /(?<!\d)\d+\s*\/\s*[A-ZÇĞİÖŞÜ]/g;

  function rakamKumesi(metin) {
    var k = new Set();
    (s(metin).match(/\d+/g) || []).forEach(function (d) { k.add(d); });
    return k;
  }

  function uydurmaSil(metin, gonderilen) {
    var t = s(metin);
    var var_ = gonderilen instanceof Set ? gonderilen : rakamKumesi(gonderilen);
    var low = K.kucukEs(t);
    var koru = new Uint8Array(t.length);
    KORUNAN.concat([SINIF_ETIKETI]).forEach(function (re) {
      re.lastIndex = 0;
      var m;
      var x = re === SINIF_ETIKETI ? t : low;
      while ((m = re.exec(x))) {
        koru.fill(1, m.index, m.index + m[0].length);
        if (!m[0]) re.lastIndex++;
      }
    });
    return t.replace(/\d+/g, function (d, i) {
      if (var_.has(d)) return d;
      for (var k = i; k < i + d.length; k++) if (koru[k]) return d;
      return BOS;
    });
  }

  // Blanks that stand for the profile become placeholders; in titles and items only.
  var NOKTALAR3 = '(?:\\.{3,}|…)[.…]*';
  var NOKTALAR2 = '(?:\\.{2,}|…)[.…]*';
  var YER_TUT = [
    [new RegExp(NOKTALAR3 + '[ \\t]*okulu', 'g'), function () { return '{OKUL}'; }],
    [new RegExp('(zümre başkanı[ \\t]*:?[ \\t]*)' + NOKTALAR2, 'g'), function (m, a) { return a + '{ZUMRE_BASKANI}'; }],
    [new RegExp('((?:okul müdürü|müdür)[ \\t]*:?[ \\t]*)' + NOKTALAR2, 'g'), function (m, a) { return a + '{MUDUR}'; }],
    [new RegExp('(öğretmeni?[ \\t]*:[ \\t]*)' + NOKTALAR2, 'g'), function (m, a) { return a + '{OGRETMEN}'; }],
    [new RegExp(NOKTALAR2 + '([ \\t]*)(alanı|dersi)', 'g'), function (m, a, b) { return '{BRANS}' + a + b; }],
  ];

  // Runs each rule on the lower-case copy and writes the replacement into the original, so
  // the case of the text around stays as it was.
  function yerTutucular(metin) {
    var t = s(metin);
    YER_TUT.forEach(function (kural) {
      var low = K.kucukEs(t);
      var out = '';
      var p = 0;
      var m;
      kural[0].lastIndex = 0;
      while ((m = kural[0].exec(low))) {
        var args = [t.slice(m.index, m.index + m[0].length)];
        var q = m.index;
        for (var g = 1; g < m.length; g++) {
          var pos = low.indexOf(m[g], q);
          args.push(t.slice(pos, pos + m[g].length));
          q = pos + m[g].length;
        }
        out += t.slice(p, m.index) + kural[1].apply(null, args);
        p = m.index + m[0].length;
      }
      t = out + t.slice(p);
    });
    return t.replace(/^\s*\{OKUL\}\s*/, '');
  }

  var IMZA_BOLUMU = /^\s*(?:imzalar|imza|onay)/;
  var IMZA_SATIRI = [
    /^(?:zümre başkanı|zümre öğretmenleri)\s*:/,
    /^uygundur(?![a-zçğıöşü])/,
    /^(?:imzalar|imza|onaylayan|onay)\s*:/,
    /^okul müdürü\s*[:(]/,
  ];
  function imzaSatiriMi(x) {
    var low = K.kucukEs(s(x)).replace(/^\s*\d{1,3}[.)-]?\s*/, '');
    return IMZA_SATIRI.some(function (re) { return re.test(low); }) || /\|\s*uygundur/.test(low);
  }

  function tabloAl(v) {
    if (!v || typeof v !== 'object') return null;
    var bas = dizi(v.basliklar).map(s);
    if (!bas.length) return null;
    return { basliklar: bas, satirlar: dizi(v.satirlar).filter(Array.isArray).map(function (r) { return r.map(s); }) };
  }

  // The shape every later step relies on, whatever the service or the storage gave.
  function bicimle(c) {
    c = c && typeof c === 'object' && !Array.isArray(c) ? c : {};
    var t = {
      tur: s(c.tur).trim() || 'diger',
      baslik: s(c.baslik),
      bolumler: dizi(c.bolumler).filter(function (b) { return b && typeof b === 'object'; }).map(function (b) {
        return { baslik: s(b.baslik), maddeler: dizi(b.maddeler).map(s) };
      }),
    };
    var tab = tabloAl(c.tablo);
    if (tab) t.tablo = tab;
    ['konu', 'muhatap'].forEach(function (k) { if (s(c[k]).trim()) t[k] = s(c[k]); });
    ['ilgi', 'paragraflar', 'ek'].forEach(function (k) { if (dizi(c[k]).length) t[k] = metinler(c[k]); });
    if (c.dagitim && typeof c.dagitim === 'object') {
      t.dagitim = { geregi: metinler(c.dagitim['gereği'] || c.dagitim.geregi), bilgi: metinler(c.dagitim.bilgi) };
    }
    return t;
  }

  function taslakDuzelt(kayit) {
    var t = bicimle(kayit);
    if (t.tur === 'sinav') return t;
    t.baslik = yerTutucular(t.baslik);
    t.bolumler = t.bolumler.filter(function (b) { return !IMZA_BOLUMU.test(K.kucukEs(b.baslik)); }).map(function (b) {
      return {
        baslik: yerTutucular(b.baslik),
        maddeler: b.maddeler.filter(function (x) { return !imzaSatiriMi(x); }).map(yerTutucular),
      };
    });
    return t;
  }

  function taslakTemizle(cevap, gonderilen) {
    var t = bicimle(cevap);
    if (t.tur === 'sinav') return t;
    var var_ = rakamKumesi(gonderilen);
    function u(x) { return uydurmaSil(x, var_); }
    t.baslik = u(t.baslik);
    t.bolumler.forEach(function (b) { b.baslik = u(b.baslik); b.maddeler = b.maddeler.map(u); });
    if (t.tablo) t.tablo.satirlar = t.tablo.satirlar.map(function (r) { return r.map(u); });
    ['konu', 'muhatap'].forEach(function (k) { if (t[k]) t[k] = u(t[k]); });
    ['ilgi', 'paragraflar', 'ek'].forEach(function (k) { if (t[k]) t[k] = t[k].map(u); });
    if (t.dagitim) t.dagitim = { geregi: t.dagitim.geregi.map(u), bilgi: t.dagitim.bilgi.map(u) };
    return taslakDuzelt(t);
  }

  /* ---- filling and building ---- */

  function dolu(v) { return s(v).trim(); }

  function doldur(metin, P, secenek) {
    P = P || {};
    secenek = secenek || {};
    var resmi = !!secenek.resmi;
    var deger = {
      OKUL: dolu(P.okul) || '…………… Okulu',
      OGRETMEN: resmi ? '' : dolu(P.ad),
      MUDUR: dolu(P.mudur),
      ZUMRE_BASKANI: resmi ? '' : dolu(P.zumre_baskani) || dolu(P.ad),
      TARIH: secenek.ilgi ? '' : Q.trDate(Q.isGunuBugun()),
      BRANS: resmi ? '' : dolu(P.brans),
      SINIF: resmi ? '' : dolu(P.sinif),
      IL: dolu(P.il),
      ILCE: dolu(P.ilce),
    };
    return s(metin).replace(/\{(OKUL|OGRETMEN|MUDUR|ZUMRE_BASKANI|TARIH|BRANS|SINIF|IL|ILCE)\}/g, function (m, k) {
      return deger[k] || BOS;
    }).replace(/(\d{1,2}\s*[/-]\s*[A-ZÇĞİÖŞÜ])\. (SINIF|Sınıf)(?![A-Za-zçğıöşüÇĞİÖŞÜ])/g, function (m, sinif, kelime) {
      return sinif + (kelime === 'SINIF' ? ' SINIFI' : ' sınıfı');
    });
  }

  function bransSatiri(P) {
    var b = dolu(P.brans);
    if (!b) return 'Öğretmen';
    return T.kucuk(b) === 'müdür yardımcısı' ? b : b + ' Öğretmeni';
  }

  function kisi(ad, rol) { return (dolu(ad) || Q.BOS.imza) + '\n' + rol; }

  function imzalar(t, P) {
    var baslik = T.kucuk(doldur(t.baslik, P));
    var sinif = dolu(P.sinif);
    var rehber = kisi(P.ad, (sinif ? sinif + ' ' : '') + 'Sınıf Rehber Öğretmeni');
    var onay = Q.mudurOnay(P, { tarih: Q.isGunuBugun() });
    var ogretmen = kisi(P.ad, bransSatiri(P));
    if (/şube öğretmenler kurulu|sınıf öğretmenler kurulu|şök/.test(baslik)) {
      return [Q.imza([rehber, kisi('', 'Ders Öğretmeni'), kisi('', 'Ders Öğretmeni'), kisi('', 'Ders Öğretmeni')]), onay];
    }
    if (/öğretmenler kurulu/.test(baslik) && !/zümre/.test(baslik)) {
      return [Q.imza([kisi(P.mudur, 'Kurul Başkanı (Okul Müdürü)'), kisi(P.ad, 'Yazman')])];
    }
    if (/veli/.test(baslik) && /toplant/.test(baslik)) return [Q.imza([rehber]), onay];
    if (t.tur === 'tutanak' && /zümre/.test(baslik)) {
      var bas = dolu(P.zumre_baskani);
      var ad = dolu(P.ad);
      var liste = [];
      if (bas) liste.push(kisi(bas, 'Zümre Başkanı'));
      if (!bas || T.katla(bas) !== T.katla(ad)) liste.push(ogretmen);
      var uyeler = (Array.isArray(P.zumre) ? P.zumre.map(s) : Q.lines(P.zumre)).map(function (x) { return x.trim(); })
        .filter(function (x) { return x && T.katla(x) !== T.katla(ad) && T.katla(x) !== T.katla(bas); });
      if (!uyeler.length) liste.push(kisi('', 'Üye'));
      uyeler.forEach(function (x) { liste.push(kisi(x, 'Üye')); });
      return [Q.imza(liste), onay];
    }
    if (t.tur === 'tutanak') return [Q.imza([ogretmen, kisi('', 'Üye'), kisi('', 'Üye')]), onay];
    return [Q.imza([ogretmen]), onay];
  }

  function bloklar(taslak, P) {
    P = P || {};
    var t = taslakDuzelt(taslak);
    if (t.tur === 'resmi_yazi') return resmiYazi(t, P);
    function d(x) { return doldur(x, P); }
    var out = Q.resmiUst(P).concat([{ t: 'h1', x: T.buyuk(d(t.baslik)) }, { t: 'note', x: NOT }]);
    t.bolumler.forEach(function (b) {
      if (dolu(b.baslik)) out.push({ t: 'h2', x: d(b.baslik) });
      b.maddeler.forEach(function (x) { if (dolu(x)) out.push({ t: 'p', x: d(x) }); });
    });
    if (t.tablo) out.push({ t: 'table', head: t.tablo.basliklar.map(d), rows: t.tablo.satirlar.map(function (r) { return r.map(d); }) });
    return out.concat(imzalar(t, P));
  }

  var KUCUK_KELIME = { ve: 1, ile: 1, veya: 1, 'için': 1, ya: 1, da: 1, de: 1, ki: 1 };

  function konuYaz(x) {
    x = s(x).trim().replace(/[\s.,;:!]+$/, '');
    if (!/[a-zçğıöşü]/.test(x)) x = T.kucuk(x);
    return x.split(/(\s+)/).map(function (w, i) {
      if (!w.trim()) return w;
      if (i > 0 && KUCUK_KELIME[T.kucuk(w)]) return T.kucuk(w);
      return T.buyuk(w.charAt(0)) + w.slice(1);
    }).join('');
  }

  function dagitimAdi(x) {
    x = x.trim();
    if (/ İLÇE MİLLÎ EĞİTİM MÜDÜRLÜĞÜNE$/.test(x) || / İLÇE MİLLİ EĞİTİM MÜDÜRLÜĞÜNE$/.test(x)) {
      return Q.titleTR(T.kucuk(x.split(/\s+/)[0])) + ' İlçe Millî Eğitim Müdürlüğü';
    }
    if (x === T.buyuk(x) && /(?:NE|NA)$/.test(x)) {
      return Q.titleTR(T.kucuk(x.slice(0, -2))).replace(/\bMilli\b/g, 'Millî');
    }
    return x;
  }

  function resmiYazi(t, P) {
    function d(x, ilgi) { return doldur(x, P, { resmi: true, ilgi: ilgi }); }
    var ilgi = (t.ilgi || []).slice();
    var paragraf = (t.paragraflar || []).slice();
    var ek = (t.ek || []).slice();
    var geregi = t.dagitim ? t.dagitim.geregi.slice() : [];
    var bilgi = t.dagitim ? t.dagitim.bilgi.slice() : [];
    if (!paragraf.length && t.bolumler.length) {
      t.bolumler.forEach(function (b) {
        var bl = K.kucukEs(b.baslik.trim());
        b.maddeler.forEach(function (x) {
          var xl = K.kucukEs(x.trim());
          if (/^ilgi/.test(bl)) ilgi.push(x);
          else if (/^ek:/.test(xl)) ek.push(x.trim().slice(3).trim());
          else if (/^ek/.test(bl) && !/dağıtım/.test(bl)) ek.push(x);
          else if (/dağıtım/.test(bl) || /^dağıtım/.test(xl)) geregi.push(x.trim().replace(/^dağıtım\s*:\s*/i, ''));
          else paragraf.push(x);
        });
      });
    }
    var konu = konuYaz(d(t.konu || t.baslik));
    var muhatap = T.buyuk(d(t.muhatap || (t.konu ? t.baslik : '')));
    var out = Q.resmiUst(P).concat([{
      t: 'kv', rows: [
        ['Sayı', 'E-' + (dolu(P.detsis) || '……') + '-……-……'],
        ['Konu', konu],
        ['Tarih', Q.trDate(Q.isGunuBugun())],
      ],
    }]);
    if (dolu(muhatap)) out.push({ t: 'center', x: muhatap });
    paragraf = paragraf.map(function (x) { return d(x); }).filter(dolu);
    if (/(?:MÜDÜRLÜĞÜNE|MAKAMINA|VALİLİĞİNE|KAYMAKAMLIĞINA|BAKANLIĞINA)\s*$/.test(muhatap)) {
      if (!/(?:arz|rica)\s+eder(?:im|iz)\.?\s*$/i.test(paragraf[paragraf.length - 1] || '')) paragraf.push('Bilgilerinize arz ederim.');
    } else if (!/(?:arz|rica)\s+eder(?:im|iz)\.?\s*$/i.test(paragraf[paragraf.length - 1] || '')) {
      paragraf.push('Bilgilerinizi rica ederim.');
    }
    ilgi.map(function (x) { return d(x, true); }).filter(dolu).forEach(function (x, i) {
      out.push({ t: 'p', x: (i === 0 ? 'İlgi: ' : '\u00a0'.repeat(10)) + x });
    });
    paragraf.forEach(function (x) { out.push({ t: 'p', x: x }); });
    out.push(Q.imza([kisi(P.mudur, 'Okul Müdürü')]));
    ek = ek.map(function (x) { return d(x); }).filter(dolu);
    if (ek.length === 1) out.push({ t: 'p', x: 'Ek: ' + ek[0] });
    else if (ek.length > 1) out.push({ t: 'p', x: 'Ek:' }, { t: 'ol', items: ek });
    geregi = geregi.map(function (x) { return dagitimAdi(d(x)); }).filter(dolu);
    bilgi = bilgi.map(function (x) { return dagitimAdi(d(x)); }).filter(dolu);
    if (bilgi.length) {
      out.push({ t: 'p', x: 'Dağıtım:' });
      if (geregi.length) out.push({ t: 'p', x: 'Gereği:' }, { t: 'ul', items: geregi });
      out.push({ t: 'p', x: 'Bilgi:' }, { t: 'ul', items: bilgi });
    } else if (geregi.length) {
      out.push({ t: 'p', x: 'Dağıtım:' }, { t: 'ul', items: geregi });
    }
    return out;
  }

  function dosyaAdi(baslik) {
    var ad = s(baslik).replace(/[^A-Za-z0-9_çğıöşüÇĞİÖŞÜâîûÂÎÛ .-]/g, ' ').trim().replace(/\s+/g, '_').slice(0, 80);
    return (ad || 'taslak') + '.docx';
  }

  return {
    TURLER: TURLER, NOT: NOT, SINIR_METIN: SINIR_METIN, SINIR_ACIK: SINIR_ACIK,
    docxMetni: docxMetni, xmlMetni: xmlMetni, pdfSayfaMetni: pdfSayfaMetni, istek: istek,
    sinavMi: sinavMi, sinavTaslagi: sinavTaslagi, uydurmaSil: uydurmaSil,
    taslakTemizle: taslakTemizle, taslakDuzelt: taslakDuzelt, doldur: doldur, bloklar: bloklar,
    dosyaAdi: dosyaAdi,
  };
})();

if (typeof module === 'object' && module.exports) module.exports = BENZER;
