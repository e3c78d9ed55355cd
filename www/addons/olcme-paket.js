// Assessment library bundle, pure part shared by the page and the builder in tools/: page text
// from PDF text items, activity lists from the pages where activities begin, the bundle's
// header, and the store records made from a bundle book.
(function (G) {
  'use strict';
  if (G.OLCME_PAKET) return;
  var ARA = G.OLCME_ARA || require('./olcme-ara.js');

  var SURUM = 'odsgm-2026-11-v1';
  var EKLENME = '2026-11-24T00:00:00.000Z';
  var OZET_KAYNAK = 'etkinlik başlangıç sayfaları (kitabın kendi metni)';

  // One page's text as the library keeps it for the official guides: the reader's lines
  // kept, runs of blanks within a line collapsed, empty lines dropped.
  function satirliMetin(ogeler) {
    var metin = '';
    ogeler.forEach(function (o) {
      if (typeof o.str !== 'string') return;
      metin += o.str;
      metin += o.hasEOL ? '\n' : ' ';
    });
    return metin.split('\n').map(function (s) { return s.replace(/\s+/g, ' ').trim(); })
      .filter(Boolean).join('\n');
  }

  // One page's text as a single line (extra PDFs): items joined by single blanks.
  function duzMetin(ogeler) {
    return ogeler.map(function (o) { return typeof o.str === 'string' ? o.str : ''; }).join(' ').replace(/\s+/g, ' ').trim();
  }


  // Lines that the guides print around an activity. Compared on folded text so "ETKİNLİK",
  // "Etkinlik" and a reader's decomposed letters all match.
  var ETKINLIK = /^(?:etkinlik\s*(?:no|numarasi)?\s*[:.]?\s*(\d+)\b[\s.:–-]*(.*)|(\d+)\s*\.\s*etkinlik\b[\s.:–-]*(.*))$/;
  var AD = /^etkinli(?:k|gin)\s*adi\s*:\s*(.*)$/;
  var TEMA = /^(?:tema\s*\/\s*unite|unite\s*\/\s*tema|tema|unite|ogrenme\s*alani)\s*(?:adi)?\s*:\s*(.*)$/;
  var CIKTI = /^[A-ZÇĞİÖŞÜ]{1,6}\.?\d{1,2}(?:\.\d{1,2}){1,4}\.?(?:\s|$)/;
  var ETIKET = /^[a-z ]{3,40}:/;

  function sonrakiDolu(satirlar, i) {
    for (var j = i + 1; j < satirlar.length; j++) if (satirlar[j].trim()) return j;
    return -1;
  }

  // Activity items from page texts ({p, t}, ascending): an item begins on a line naming the
  // activity's number; its name, theme and outcome lines are the book's own words.
  function etkinlikler(sayfalar) {
    var sonuc = [];
    var tema = '';
    sayfalar.forEach(function (s) {
      // Composed letters keep the folded line as long as the printed one, so a match on the
      // folded line cuts the printed line at the same place.
      var satirlar = String(s.t || '').split('\n').map(function (x) { return x.normalize('NFC').trim(); });
      var katli = satirlar.map(ARA.norm);
      var acik = null;
      function son(i, parca) { return parca ? satirlar[i].slice(satirlar[i].length - parca.length).trim() : ''; }
      satirlar.forEach(function (satir, i) {
        var m;
        if ((m = TEMA.exec(katli[i]))) {
          tema = son(i, m[1]);
          if (acik && !acik.theme) acik.theme = tema;
        } else if ((m = ETKINLIK.exec(katli[i]))) {
          var ad = son(i, m[1] ? m[2] : m[4]);
          var j = sonrakiDolu(satirlar, i);
          // Without a name on its own line, the next line is the name unless it is a label
          // or an outcome.
          if (!ad && j >= 0 && !ETIKET.test(katli[j]) && !CIKTI.test(satirlar[j]) && !ETKINLIK.test(katli[j])) ad = satirlar[j];
          acik = { n: Number(m[1] || m[3]), name: ad, page: s.p, theme: tema, outcomes: [] };
          sonuc.push(acik);
        } else if (acik && (m = AD.exec(katli[i]))) {
          if (m[1]) acik.name = son(i, m[1]);
        } else if (acik && CIKTI.test(satir) && acik.outcomes.length < 7) {
          acik.outcomes.push(satir);
        }
      });
    });
    return sonuc;
  }

  // Header members of a bundle read from the start of its text, so a warm start learns the
  // version without parsing the books. null when the start does not have the expected shape.
  function basBilgi(onEk) {
    var i = onEk.indexOf(',"books":');
    if (i < 0 || onEk.charAt(0) !== '{') return null;
    try {
      var b = JSON.parse(onEk.slice(0, i) + '}');
      return b && typeof b === 'object' ? b : null;
    } catch {
      return null;
    }
  }

  function surumu(paket) { return paket && typeof paket.seedVersion === 'string' && paket.seedVersion ? paket.seedVersion : SURUM; }

  // Store record of an official book from the bundle.
  function kitapKaydi(b, surum) {
    return {
      id: b.id, title: b.title, fileName: b.fileName, grade: b.grade, course: b.course, pageCount: b.pageCount,
      indexedPages: b.indexedPages, addedAt: EKLENME, status: b.status || 'indexed', url: b.url, source: 'odsgm-preload',
      seedVersion: surum, preload: true, summary: b.summary || null,
    };
  }

  function sayfaKayitlari(b) {
    return (b.pages || []).filter(function (s) { return s && s.p && s.t; }).map(function (s) {
      return { id: b.id + ':' + s.p, bookId: b.id, page: s.p, text: s.t };
    });
  }

  // A bundle object in its stored member order. kitaplar: the book objects, pages included.
  function paketYap(kitaplar, secenek) {
    secenek = secenek || {};
    var toplam = function (f) { return kitaplar.reduce(function (t, b) { return t + f(b); }, 0); };
    return {
      seedVersion: secenek.seedVersion || SURUM,
      sourceList: secenek.sourceList || '',
      bookCount: kitaplar.length,
      pageCount: toplam(function (b) { return b.pageCount; }),
      indexedPages: toplam(function (b) { return b.indexedPages; }),
      activityCount: toplam(function (b) { return b.summary && b.summary.items ? b.summary.items.length : 0; }),
      books: kitaplar,
    };
  }

  // A bundle book in its stored member order.
  function kitapYap(kunye, pageCount, sayfalar) {
    return {
      id: kunye.id, title: kunye.title, grade: kunye.grade, course: kunye.course, fileName: kunye.fileName, url: kunye.url,
      pageCount: pageCount, indexedPages: sayfalar.length, status: sayfalar.length ? 'indexed' : 'not_indexed',
      summary: { kind: 'extractive', from: OZET_KAYNAK, items: etkinlikler(sayfalar) },
      pages: sayfalar,
    };
  }

  var OLCME_PAKET = {
    SURUM: SURUM, satirliMetin: satirliMetin, duzMetin: duzMetin, etkinlikler: etkinlikler, basBilgi: basBilgi,
    surumu: surumu, kitapKaydi: kitapKaydi, sayfaKayitlari: sayfaKayitlari, paketYap: paketYap, kitapYap: kitapYap,
  };
  G.OLCME_PAKET = OLCME_PAKET;
  if (typeof module === 'object' && module.exports) module.exports = OLCME_PAKET;
})(typeof window !== 'undefined' ? window : globalThis);
