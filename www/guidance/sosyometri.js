/* Sosyometri ve "Kimdir Bu?": öğrenci listesi, puanlama, belge ve sosyogram.
   Saf modül: DOM'a dokunmaz; ekran parçası sosyometri-ui.js'tedir. */
var QXSOS = (function () {
  'use strict';

  var T = typeof TRK === 'object' && TRK ? TRK : require('../core/metin.js');

  var ID = 'rhb_sosyometri';
  var NOKTA = '……';
  var IMZA_BOS = '……………………';

  var OZELLIKLER = [
    'Arkadaşlarına en çok yardım eden',
    'Herkesle iyi geçinen',
    'Sınıfta en neşeli olan',
    'Bir işi başlatıp herkesi toparlayan',
    'Sözünü tutan, güvenilen',
    'Derslerde arkadaşlarına konu anlatan',
    'Yeni gelen birine ilk yardım eden',
    'Haksızlığa karşı çıkan',
    '(-) Arkadaşlarını en çok kıran',
    '(-) Sınıfta en yalnız kalan',
    '(-) Kavgaya en çok karışan',
    '(-) Sınıfta en çok üzgün görünen'
  ];

  var SORU = 'Sınıfta birlikte çalışmak (proje / grup ödevi) istediğin üç arkadaşın kimdir? ' +
    'Önce en çok istediğini yaz.';

  var Cok = 'Çok seçilen', Hic = 'Hiç seçilmeyen', Az = 'Az seçilen', Olm = 'Olumsuz tercihte öne çıkan';

  // The core module is looked up at call time so that node tests can provide it.
  function qx() { return typeof QX !== 'undefined' ? QX : globalThis.QX; }

  function bugunIs() {
    var q = qx();
    if (q && q.isGunuBugun) return q.isGunuBugun();
    var d = new Date();
    return d.getFullYear() + '-' + ('0' + (d.getMonth() + 1)).slice(-2) + '-' + ('0' + d.getDate()).slice(-2);
  }

  function varsayilan() {
    return {
      mod: 'sosyometri', sinif: '', liste: '', tarih: bugunIs(), basHarf: true,
      soru: SORU, osoru: '', k: 3, sec: {}, osec: {}, oz: OZELLIKLER.join('\n'),
      kim: {}, yorum: '', ogretmen: ''
    };
  }

  function metin(x) { return x === null || x === undefined ? '' : String(x); }

  var SATIR = /^(\d{1,6})[\s.\-:;,]+(.+)$/;

  // One student per non-empty line; a leading school number is split off.
  function ogrListe(liste) {
    var out = [];
    metin(liste).split(/\r\n|\r|\n/).forEach(function (l) {
      l = l.trim();
      if (!l) return;
      var m = SATIR.exec(l);
      if (m && m[2].trim()) out.push({ no: m[1], ad: m[2].trim() });
      else out.push({ no: '', ad: l });
    });
    return out;
  }

  var basHarf = T.basHarf;

  function gorunenAd(o, bas) {
    var ad = bas !== false ? basHarf(o.ad) : metin(o.ad);
    return o.no ? ad + ' (' + o.no + ')' : ad;
  }

  function kSayi(k) {
    var x = Math.floor(Number(metin(k).trim()));
    if (!isFinite(x) || x === 0) return 3;
    return Math.min(5, Math.max(1, x));
  }

  // A stored choice is an index as text; anything else cannot be counted.
  function indeks(x, n) {
    var s = metin(x).trim();
    if (!/^\d+$/.test(s)) return -1;
    var j = Number(s);
    return j < n ? j : -1;
  }

  function liste(map, i) {
    var l = map && typeof map === 'object' ? map[i] : null;
    return Array.isArray(l) ? l : [];
  }

  function doluMu(x) { return metin(x).trim() !== ''; }
  function osoruVar(v) { return metin(v.osoru).trim() !== ''; }

  function sosHesap(v) {
    v = v || {};
    var ogr = ogrListe(v.liste), n = ogr.length, k = kSayi(v.k);
    var sonuc = ogr.map(function () {
      return { say: 0, puan: 0, ilk: 0, olum: 0, kimden: [], karsilikli: 0, durum: '' };
    });
    // Per chooser: the valid choices within the first k positions.
    var secim = ogr.map(function (o, i) {
      var l = liste(v.sec, i), s = [];
      for (var r = 0; r < k && r < l.length; r++) {
        var j = indeks(l[r], n);
        s.push(j === i ? -1 : j);
      }
      return s;
    });
    secim.forEach(function (s, i) {
      s.forEach(function (j, r) {
        if (j < 0) return;
        var x = sonuc[j];
        x.say++; x.puan += k - r;
        if (r === 0) x.ilk++;
        x.kimden.push(i);
      });
    });
    // Rejections only count while a negative question is set: without one the document
    // shows no rejection column, so a status built on them would be unexplained.
    if (osoruVar(v)) {
      ogr.forEach(function (o, i) {
        liste(v.osec, i).forEach(function (x) {
          var j = indeks(x, n);
          if (j >= 0 && j !== i) sonuc[j].olum++;
        });
      });
    }
    var ciftler = [];
    for (var a = 0; a < n; a++) {
      for (var b = a + 1; b < n; b++) {
        if (secim[a].indexOf(b) >= 0 && secim[b].indexOf(a) >= 0) {
          ciftler.push([a, b]);
          sonuc[a].karsilikli++; sonuc[b].karsilikli++;
        }
      }
    }
    var esik = Math.max(3, Math.ceil(k * 1.7 - 1e-9));
    sonuc.forEach(function (x) {
      x.durum = x.say >= esik ? Cok : x.say === 0 ? Hic : x.say === 1 ? Az : '';
      if (x.olum >= 3) x.durum += (x.durum ? '; ' : '') + Olm;
    });
    var cevap = 0;
    ogr.forEach(function (o, i) { if (liste(v.sec, i).some(doluMu)) cevap++; });
    return { ogrenciler: ogr, n: n, k: k, sonuc: sonuc, ciftler: ciftler, esik: esik, cevap: cevap };
  }

  function ozellikler(oz) {
    return metin(oz).split(/\r\n|\r|\n/).map(function (s) { return s.trim(); })
      .filter(Boolean).map(function (s) {
        var neg = s.indexOf('(-)') === 0;
        return { neg: neg, x: neg ? s.slice(3).trim() : s };
      });
  }

  // A count is how many classmates named the student, so it lies between 0 and n − 1. The
  // stored text stays as typed; a number outside that range is taken at the nearest bound
  // and reported through `disi` so the screen can warn.
  function kimSayi(x, n) {
    var ust = Math.max(0, (Number(n) || 0) - 1);
    var s = metin(x).trim();
    var c = s ? Number(s) : 0;
    if (isNaN(c)) return { c: 0, disi: false };
    if (c < 0) return { c: 0, disi: true };
    if (c > ust) return { c: ust, disi: true };
    // Counts are tallies of papers: fractions cannot be counted.
    return { c: Math.floor(c), disi: false };
  }

  function kimHesap(v) {
    v = v || {};
    var ogr = ogrListe(v.liste), oz = ozellikler(v.oz);
    var kim = v.kim && typeof v.kim === 'object' ? v.kim : {};
    var sayilar = [], olumlu = [], olumsuz = [];
    ogr.forEach(function (o, i) {
      var m = kim[i] && typeof kim[i] === 'object' ? kim[i] : {};
      var row = oz.map(function (t, ti) { return kimSayi(m[ti], ogr.length).c; });
      var p = 0, q = 0;
      row.forEach(function (c, ti) { if (oz[ti].neg) q += c; else p += c; });
      sayilar.push(row); olumlu.push(p); olumsuz.push(q);
    });
    return { ogrenciler: ogr, n: ogr.length, ozellikler: oz, sayilar: sayilar, olumlu: olumlu, olumsuz: olumsuz };
  }

  // Indexes sorted by a key, highest first, ties in list order.
  function sirala(idx, key) {
    return idx.slice().sort(function (a, b) { return key(b) - key(a) || a - b; });
  }

  function imza(p, v) {
    var ad = metin(v.ogretmen).trim() || metin(p && p.ad).trim() || IMZA_BOS;
    return { t: 'sign', names: [ad + '\nSınıf Rehber Öğretmeni', IMZA_BOS + '\nRehber Öğretmen'] };
  }

  var YORUM = 'Sonuçlar doğrultusunda hiç seçilmeyen ve olumsuz tercihlerde öne çıkan öğrencilerin ' +
    'grup çalışmalarındaki yerleri ile oturma düzeni gözden geçirilecek, bu öğrencilerin ' +
    'sınıf içi etkinliklere katılımı desteklenecektir. İhtiyaç duyulan öğrenciler okul ' +
    'rehberlik servisi ile birlikte değerlendirilecektir.';

  var GIZLI = 'GİZLİDİR. Bu sonuçlar öğrencilerle veya velilerle paylaşılmaz, sınıfta açıklanmaz. ' +
    'Sayılar yalnızca bir göstergedir, tanı yerine geçmez; okul rehberlik servisiyle birlikte yorumlanır.';

  function sosBuild(p, v) {
    p = p || {}; v = v || {};
    var q = qx();
    var kimdir = v.mod === 'kimdir';
    var blocks = q.resmiUst(p).concat([{
      t: 'h1', x: kimdir ? '"KİMDİR BU?" TEKNİĞİ SONUÇ ÇİZELGESİ' : 'SOSYOMETRİ UYGULAMASI SONUÇ RAPORU'
    }]);
    var bas = v.basHarf;
    var ad = function (o) { return gorunenAd(o, bas); };
    var ust = [
      ['Eğitim-Öğretim Yılı', q.egitimYili()],
      ['Sınıf/Şube', metin(v.sinif).trim() || NOKTA],
      ['Uygulama tarihi', q.trDate(v.tarih)]
    ];
    var ogr;
    if (kimdir) {
      var h = kimHesap(v);
      ogr = h.ogrenciler;
      ust.push(['Öğrenci sayısı', String(h.n)]);
      blocks.push({ t: 'kv', rows: ust });
      if (!h.n) return blocks.concat({ t: 'p', x: 'Öğrenci listesini giriniz.' });
      blocks.push({ t: 'h2', x: 'ÖZELLİKLER' }, {
        t: 'ol', items: h.ozellikler.map(function (t) { return t.neg ? t.x + ' (olumsuz)' : t.x; })
      });
      blocks.push({ t: 'h2', x: 'ÖĞRENCİLERİN ALDIĞI ADLANDIRMALAR' }, {
        t: 'table', small: true,
        head: ['Öğrenci'].concat(h.ozellikler.map(function (t, i) { return String(i + 1); }), ['Olumlu', 'Olumsuz']),
        rows: ogr.map(function (o, i) {
          return [ad(o)].concat(h.sayilar[i].map(function (c) { return c ? String(c) : ''; }),
            [String(h.olumlu[i]), String(h.olumsuz[i])]);
        })
      });
      var idx = ogr.map(function (o, i) { return i; });
      var yaz = function (l, tot) {
        return l.length ? l.map(function (i) { return ad(ogr[i]) + ' – ' + tot[i]; }).join(', ') : '—';
      };
      var pos = sirala(idx.filter(function (i) { return h.olumlu[i] > 0; }), function (i) { return h.olumlu[i]; }).slice(0, 5);
      var neg = sirala(idx.filter(function (i) { return h.olumsuz[i] >= 2; }), function (i) { return h.olumsuz[i]; });
      var hic = idx.filter(function (i) { return !h.olumlu[i] && !h.olumsuz[i]; });
      blocks.push({ t: 'h2', x: 'ÖNE ÇIKANLAR' }, {
        t: 'kv', rows: [
          ['Olumlu özelliklerle en çok anılanlar', yaz(pos, h.olumlu)],
          ['Olumsuz özelliklerle 2 ve daha çok anılanlar', yaz(neg, h.olumsuz)],
          ['Hiç anılmayanlar', hic.length ? hic.map(function (i) { return ad(ogr[i]); }).join(', ') : '—']
        ]
      });
    } else {
      var s = sosHesap(v), ols = osoruVar(v);
      ogr = s.ogrenciler;
      ust.push(['Öğrenci sayısı / yanıtlayan', s.n + ' / ' + s.cevap]);
      ust.push(['Sosyometrik soru', metin(v.soru).trim() || NOKTA]);
      ust.push(['Seçim sayısı', s.k + ' (1. seçim ' + s.k + ' puan, son seçim 1 puan)']);
      if (ols) ust.push(['Olumsuz soru', metin(v.osoru).trim()]);
      blocks.push({ t: 'kv', rows: ust });
      if (!s.n) return blocks.concat({ t: 'p', x: 'Öğrenci listesini giriniz.' });
      var sira = ogr.map(function (o, i) { return i; }).sort(function (a, b) {
        var x = s.sonuc[a], y = s.sonuc[b];
        return y.puan - x.puan || y.say - x.say || a - b;
      });
      var head = ['Sıra', 'Öğrenci', 'Seçilme', '1. seçim', 'Puan', 'Karşılıklı'];
      if (ols) head.push('Olumsuz');
      head.push('Durum');
      blocks.push({ t: 'h2', x: 'SEÇİLME ÇİZELGESİ' }, {
        t: 'table', small: true, head: head,
        rows: sira.map(function (i, r) {
          var x = s.sonuc[i];
          var row = [String(r + 1), ad(ogr[i]), String(x.say), String(x.ilk), String(x.puan), String(x.karsilikli)];
          if (ols) row.push(String(x.olum));
          row.push(x.durum);
          return row;
        })
      });
      var olan = function (d) {
        var l = sira.filter(function (i) { return s.sonuc[i].durum.split('; ').indexOf(d) >= 0; });
        return l.length ? l.map(function (i) { return ad(ogr[i]); }).join(', ') : '—';
      };
      var ozet = [
        ['Çok seçilen (' + s.esik + ' ve üzeri)', olan(Cok)],
        ['Hiç seçilmeyen', olan(Hic)],
        ['Az seçilen (1 seçim)', olan(Az)]
      ];
      if (ols) ozet.push(['Olumsuz tercihte öne çıkan (3+)', olan(Olm)]);
      ozet.push(['Karşılıklı seçimler', s.ciftler.length ? s.ciftler.map(function (c) {
        return ad(ogr[c[0]]) + ' ↔ ' + ad(ogr[c[1]]);
      }).join('; ') : '—']);
      blocks.push({ t: 'h2', x: 'ÖZET' }, { t: 'kv', rows: ozet });
    }
    blocks.push({ t: 'h2', x: 'DEĞERLENDİRME VE PLANLANAN ÇALIŞMALAR' },
      { t: 'p', x: metin(v.yorum).trim() ? metin(v.yorum) : YORUM },
      { t: 'note', x: GIZLI }, imza(p, v));
    return blocks;
  }

  var xesc = T.esc;

  function sayiYaz(x) { return String(Math.round(x * 10) / 10); }

  var RENK = {};
  RENK[Cok] = '#ffd54f'; RENK[Hic] = '#ef9a9a'; RENK[Az] = '#ffe0b2';

  function dugumRengi(durum) {
    var d = durum.split('; ')[0];
    return RENK[d] || '#c8e6c9';
  }

  // Node places: radius by how often chosen, angle by list position (first at the top, then
  // clockwise). Neighbours whose circles would overlap (similar scores on an inner ring) are
  // eased apart along their own ring, so the radius still tells the score; list order stays.
  function yerlesim(R) {
    var n = R.length, D = 52, TUR = 2 * Math.PI;
    var a = R.map(function (r, i) { return i / n * TUR; });
    var yaz = function () {
      return R.map(function (r, i) {
        var t = a[i] - Math.PI / 2;
        return { x: 450 + r * Math.cos(t), y: 450 + r * Math.sin(t) };
      });
    };
    // Beyond a large class the rings are full anyway; easing would only cost time.
    if (n > 80) return yaz();
    // Smallest angle at which two nodes on radii r and q are D apart.
    var enAz = R.map(function (r) {
      return R.map(function (q) {
        var c = (r * r + q * q - D * D) / (2 * r * q);
        return c <= -1 ? Math.PI : c >= 1 ? 0 : Math.acos(c);
      });
    });
    for (var tur = 0; tur < 300; tur++) {
      var oynadi = false;
      for (var i = 0; i < n; i++) {
        for (var s = 1; s < n; s++) {
          var j = (i + s) % n;
          if (Math.abs(R[i] - R[j]) >= D) continue;
          var aralik = a[j] + (i + s >= n ? TUR : 0) - a[i];
          if (aralik >= Math.PI) continue; // that pair is looked at from the other side
          var eksik = enAz[i][j] - aralik;
          if (eksik <= 1e-4) continue;
          a[i] -= eksik / 4; a[j] += eksik / 4;
          oynadi = true;
        }
      }
      if (!oynadi) break;
    }
    return yaz();
  }

  // The drawing is 900 × 900; the legend has a band of its own below it, so that it can never
  // cover a student, and explains every fill, outline and line the drawing uses.
  var SOSYOGRAM_YUKSEKLIK = 1010;

  function lejant(o, esik, tumOk, olumsuzVar) {
    var orta = esik - 1 > 2 ? '2–' + (esik - 1) : '2';
    var y = function (r) { return 930 + 22 * r; };
    o.push('<g font-size="13"><rect x="10" y="906" width="880" height="96" fill="#fff" stroke="#999"/>');
    [[RENK[Cok], 'Çok seçilen (' + esik + ' ve üzeri)'], ['#c8e6c9', 'Orta düzeyde seçilen (' + orta + ' seçim)'],
      [RENK[Az], 'Az seçilen (1 seçim)'], [RENK[Hic], 'Hiç seçilmeyen (dış halka)']]
      .forEach(function (e, r) {
        o.push('<circle cx="28" cy="' + y(r) + '" r="8" fill="' + e[0] + '" stroke="#333"/>');
        o.push('<text x="44" y="' + (y(r) + 5) + '">' + xesc(e[1]) + '</text>');
      });
    o.push('<text x="310" y="' + (y(0) + 5) + '">Daire içinde numara, altında ad ve seçilme sayısı</text>');
    o.push('<text x="310" y="' + (y(1) + 5) + '">Merkeze yakın olan daha çok seçilmiştir</text>');
    if (olumsuzVar) {
      o.push('<circle cx="318" cy="' + y(2) + '" r="8" fill="#fff" stroke="#b71c1c" stroke-width="4"/>');
      o.push('<text x="334" y="' + (y(2) + 5) + '">Kırmızı kalın çerçeve: 3 ve üzeri olumsuz tercih</text>');
    }
    var cizgiler = [['<line stroke="#1565c0" stroke-width="3.5"', 'Karşılıklı seçim'],
      ['<line stroke="#777" stroke-width="1.8" marker-end="url(#ok)"', '1. seçim (tek yönlü)']];
    if (tumOk) cizgiler.push(['<line stroke="#777" stroke-width="1" stroke-dasharray="5 4" marker-end="url(#ok)"', 'Sonraki seçimler']);
    cizgiler.forEach(function (c, r) {
      var yy = y(r);
      o.push(c[0] + ' x1="720" y1="' + yy + '" x2="746" y2="' + yy + '"/>');
      o.push('<text x="752" y="' + (yy + 5) + '">' + xesc(c[1]) + '</text>');
    });
    o.push('</g>');
  }

  // Sociogram: the much-chosen sit near the centre, the never-chosen on the outer ring.
  function sosyogramSVG(v) {
    v = v || {};
    if (v.mod === 'kimdir') return '';
    var s = sosHesap(v), n = s.n, k = s.k;
    if (n < 2) return '';
    var bas = v.basHarf !== false;
    var m = Math.max(1, Math.max.apply(null, s.sonuc.map(function (x) { return x.say; })));
    var pos = yerlesim(s.sonuc.map(function (x) { return 90 + 300 * (1 - x.say / m); }));
    var karsi = {};
    s.ciftler.forEach(function (c) { karsi[c[0] + '-' + c[1]] = true; });
    var o = [];
    o.push('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 900 ' + SOSYOGRAM_YUKSEKLIK + '" width="900" height="' +
      SOSYOGRAM_YUKSEKLIK + '" font-family="Arial,sans-serif">');
    o.push('<defs><marker id="ok" viewBox="0 0 10 10" refX="10" refY="5" markerWidth="7" markerHeight="7" ' +
      'orient="auto-start-reverse"><path d="M0,0 L10,5 L0,10 z" fill="#555"/></marker></defs>');
    o.push('<rect x="0" y="0" width="900" height="' + SOSYOGRAM_YUKSEKLIK + '" fill="#fff"/>');
    [90, 240, 390].forEach(function (r) {
      o.push('<circle cx="450" cy="450" r="' + r + '" fill="none" stroke="#ddd" stroke-dasharray="4 6"/>');
    });
    lejant(o, s.esik, !!v.tumOk, osoruVar(v));
    var cizildi = {};
    s.ogrenciler.forEach(function (og, i) {
      var l = liste(v.sec, i);
      for (var r = 0; r < k && r < l.length; r++) {
        var j = indeks(l[r], n);
        if (j < 0 || j === i) continue;
        var a = Math.min(i, j), b = Math.max(i, j);
        if (karsi[a + '-' + b]) {
          if (i < j && !cizildi[a + '-' + b]) {
            cizildi[a + '-' + b] = true;
            o.push('<line x1="' + sayiYaz(pos[i].x) + '" y1="' + sayiYaz(pos[i].y) + '" x2="' + sayiYaz(pos[j].x) +
              '" y2="' + sayiYaz(pos[j].y) + '" stroke="#1565c0" stroke-width="3.5"/>');
          }
          continue;
        }
        if (r > 0 && !v.tumOk) continue;
        var dx = pos[j].x - pos[i].x, dy = pos[j].y - pos[i].y, d = Math.sqrt(dx * dx + dy * dy);
        if (d <= 48) continue; // overlapping nodes leave nothing to draw between them
        var ux = dx / d, uy = dy / d;
        o.push('<line x1="' + sayiYaz(pos[i].x + ux * 24) + '" y1="' + sayiYaz(pos[i].y + uy * 24) +
          '" x2="' + sayiYaz(pos[j].x - ux * 24) + '" y2="' + sayiYaz(pos[j].y - uy * 24) + '" stroke="#777" ' +
          'stroke-width="' + (r === 0 ? '1.8' : '1') + '"' + (r === 0 ? '' : ' stroke-dasharray="5 4"') +
          ' marker-end="url(#ok)"/>');
      }
    });
    s.ogrenciler.forEach(function (og, i) {
      var x = s.sonuc[i], p = pos[i], cx = sayiYaz(p.x);
      var olum = x.olum >= 3;
      o.push('<circle cx="' + cx + '" cy="' + sayiYaz(p.y) + '" r="22" fill="' + dugumRengi(x.durum) +
        '" stroke="' + (olum ? '#b71c1c' : '#333') + '" stroke-width="' + (olum ? '4' : '1.5') + '"/>');
      o.push('<text x="' + cx + '" y="' + sayiYaz(p.y + 4) + '" font-size="12" text-anchor="middle">' +
        xesc(og.no || String(i + 1)) + '</text>');
    });
    // Names go on after every circle, so that no later node covers an earlier label.
    s.ogrenciler.forEach(function (og, i) {
      var x = s.sonuc[i], p = pos[i], cx = sayiYaz(p.x);
      var etiket = bas ? basHarf(og.ad) : metin(og.ad).trim().split(/\s+/)[0];
      // a white halo keeps the label legible where lines cross it
      o.push('<text x="' + cx + '" y="' + sayiYaz(p.y + 38) + '" font-size="13" text-anchor="middle" ' +
        'stroke="#fff" stroke-width="3" stroke-linejoin="round" paint-order="stroke">' +
        xesc(etiket + ' (' + x.say + ')') + '</text>');
    });
    o.push('</svg>');
    return o.join('\n');
  }

  // Answers are stored by row number while a class is on screen. A row number means nothing
  // once the list changes, so when the list or the class changes the answers are carried over
  // by student (school number, or the folded name where there is none) and every other
  // class's answers wait, keyed the same way, under `yanitlar`.
  var SATIRLI = ['sec', 'osec', 'kim', 'risk', 'notlar'];
  var SECIMLI = { sec: true, osec: true };

  function anahtarlar(ogr) {
    var gorulen = {};
    return ogr.map(function (o) {
      var a = o.no ? 'no:' + o.no : 'ad:' + T.katla(o.ad);
      gorulen[a] = (gorulen[a] || 0) + 1;
      return gorulen[a] > 1 ? a + '#' + gorulen[a] : a;
    });
  }

  function nesneMi(x) { return !!x && typeof x === 'object' && !Array.isArray(x); }

  // Row-number maps → student-key maps, over the given list.
  function anahtaraCevir(v, ogr) {
    var ak = anahtarlar(ogr), out = {};
    SATIRLI.forEach(function (alan) {
      var m = nesneMi(v[alan]) ? v[alan] : {}, y = {};
      Object.keys(m).forEach(function (i) {
        var a = /^\d+$/.test(i) ? ak[Number(i)] : undefined;
        if (a === undefined) return;
        var d = m[i];
        if (SECIMLI[alan] && Array.isArray(d)) {
          d = d.map(function (x) { var j = indeks(x, ak.length); return j >= 0 ? ak[j] : ''; });
        }
        y[a] = d;
      });
      out[alan] = y;
    });
    return out;
  }

  // Student-key maps → row-number maps over the given list; students not in it drop out here
  // (the caller keeps the keyed copy, so they come back if the student does).
  function satiraCevir(kayit, ogr) {
    var ak = anahtarlar(ogr), yer = {}, out = {};
    ak.forEach(function (a, i) { yer[a] = i; });
    SATIRLI.forEach(function (alan) {
      var m = kayit && nesneMi(kayit[alan]) ? kayit[alan] : {}, y = {};
      Object.keys(m).forEach(function (a) {
        if (!Object.prototype.hasOwnProperty.call(yer, a)) return;
        var d = m[a];
        if (SECIMLI[alan] && Array.isArray(d)) {
          d = d.map(function (x) { return Object.prototype.hasOwnProperty.call(yer, x) ? String(yer[x]) : ''; });
        }
        y[yer[a]] = d;
      });
      out[alan] = y;
    });
    return out;
  }

  function bosMu(kayit) {
    return SATIRLI.every(function (alan) { return !Object.keys(kayit[alan] || {}).length; });
  }

  // The list of the class on screen was edited: its answers follow their students.
  function listeDegisti(v, eskiListe) {
    var eski = ogrListe(eskiListe), yeni = ogrListe(v.liste);
    var kayit = anahtaraCevir(v, eski);
    var sat = satiraCevir(kayit, yeni);
    SATIRLI.forEach(function (alan) { v[alan] = sat[alan]; });
    return v;
  }

  // Another class was chosen: the answers on screen go under their class, the chosen class's
  // own answers come back.
  function sinifDegistir(v, sinif, liste) {
    var yan = nesneMi(v.yanitlar) ? v.yanitlar : {};
    var eski = metin(v.sinif).trim();
    var kayit = anahtaraCevir(v, ogrListe(v.liste));
    // A keyed answer of a student who is no longer in the list stays with the class.
    var onceki = nesneMi(yan[eski]) ? yan[eski] : {};
    SATIRLI.forEach(function (alan) {
      var o = nesneMi(onceki[alan]) ? onceki[alan] : {};
      kayit[alan] = Object.assign({}, o, kayit[alan]);
    });
    if (!bosMu(kayit)) yan[eski] = kayit;
    else delete yan[eski];
    var yeniAd = metin(sinif).trim();
    var sat = satiraCevir(yan[yeniAd], ogrListe(liste));
    SATIRLI.forEach(function (alan) { v[alan] = sat[alan]; });
    v.yanitlar = yan;
    v.sinif = yeniAd;
    v.liste = liste;
    return v;
  }

  function pngAdi(sinif) {
    var s = metin(sinif).trim() || 'sinif';
    // A dot inside the name would read as a second extension.
    return 'sosyogram-' + T.dosyaAdiTemizle(s.replace(/\./g, ' '), '_') + '.png';
  }

  return {
    ID: ID, OZELLIKLER: OZELLIKLER, SORU: SORU, varsayilan: varsayilan,
    ogrListe: ogrListe, basHarf: basHarf, gorunenAd: gorunenAd, kSayi: kSayi, indeks: indeks, kimSayi: kimSayi,
    ozellikler: ozellikler, sosHesap: sosHesap, kimHesap: kimHesap, sosBuild: sosBuild,
    sosyogramSVG: sosyogramSVG, pngAdi: pngAdi, imza: imza, bugunIs: bugunIs,
    listeDegisti: listeDegisti, sinifDegistir: sinifDegistir
  };
})();
if (typeof module === 'object' && module.exports) module.exports = QXSOS;
