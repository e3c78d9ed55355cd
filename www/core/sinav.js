/*
 * SV — the written exam being prepared and its nine printable outputs (pure: no DOM, no
 * storage; the screen in core/sinav-ekran.js adds the page parts to the same object).
 *
 *   yeni(o), q(tip, n), normal(v)      a new exam, an empty question, a stored value made sound
 *   esitDagit(s), toplam(s), setSecenek(s, n)
 *   sira(s)                            the paper order: multiple-choice questions, then open ones
 *   kitapcik(s, harf, seed, P)         [{ q, no }] in the booklet's order, `no` = booklet-A number
 *   ogrenciOku(text, n), analiz(s)     students' scores and the item analysis
 *   karistir(q, rnd)                   shuffle the options of one question, the key following
 *   benzerden(cevap, P, o)             an exam answer of the suggestion service as a new exam
 *   CIKTI, CIKTI_SIRA                  output key → { baslik, build(P, s) }
 *   dosyaAdi(key, s, P)                the Word file name of an output
 */
var SV = (function () {
  'use strict';

  var T = typeof TRK === 'object' && TRK ? TRK : require('./metin.js');
  var Q = typeof QX === 'object' && QX ? QX : require('./qx.js');
  var s = T.metin, arr = T.arr;
  var HARF = ['A', 'B', 'C', 'D', 'E'];
  var NOKTA = '……';
  var BOS_METIN = '……………………………………………………';
  var VARSAYILAN_TOHUM = 12345;
  var EN_COK_SORU = 100;

  function sayi(v, alt, ust, yoksa) {
    var n = Math.floor(Number(v));
    if (!isFinite(n)) return yoksa;
    return Math.min(ust, Math.max(alt, n));
  }

  function q(tip, n) {
    if (tip === 'test') {
      var sec = [];
      for (var i = 0; i < (n === 5 ? 5 : 4); i++) sec.push('');
      return { tip: 'test', metin: '', sec: sec, dogru: '', puan: 0, kazanim: '' };
    }
    return { tip: 'klasik', metin: '', cevap: '', puan: 0, kazanim: '', satir: 6 };
  }

  function esitDagit(sv) {
    var n = sv.sorular.length;
    if (!n) return sv;
    var taban = Math.floor(100 / n);
    var artan = 100 - n * taban;
    // "The first questions" are the first ones on the paper.
    sira(sv).forEach(function (x, i) { x.puan = taban + (i < artan ? 1 : 0); });
    return sv;
  }

  function toplam(sv) {
    return arr(sv && sv.sorular).reduce(function (t, x) { return t + (Number(x && x.puan) || 0); }, 0);
  }

  function secenekAyarla(x, n) {
    var sec = arr(x.sec).map(s).slice(0, n);
    while (sec.length < n) sec.push('');
    x.sec = sec;
    var i = HARF.indexOf(s(x.dogru));
    if (i < 0 || i >= n) x.dogru = '';
    return x;
  }

  function setSecenek(sv, n) {
    sv.secenek = Number(n) === 5 ? 5 : 4;
    sv.sorular.forEach(function (x) { if (x.tip === 'test') secenekAyarla(x, sv.secenek); });
    return sv;
  }

  function yeni(o) {
    o = o || {};
    var tur = o.tur === 'test' || o.tur === 'karisik' ? o.tur : 'klasik';
    var secenek = Number(o.secenek) === 5 ? 5 : 4;
    var nt = tur === 'klasik' ? 0 : sayi(o.test, 0, EN_COK_SORU, tur === 'test' ? 20 : 10);
    var nk = tur === 'test' ? 0 : sayi(o.klasik, 0, EN_COK_SORU, tur === 'klasik' ? 10 : 5);
    var sorular = [];
    for (var i = 0; i < nt; i++) sorular.push(q('test', secenek));
    for (var j = 0; j < nk; j++) sorular.push(q('klasik', secenek));
    return esitDagit({
      tur: tur, secenek: secenek, no: '1', ders: '', sinif: '', donem: '', sure: '40 dakika',
      dagitim: 'esit', sorular: sorular, ogrenciler: '',
    });
  }

  // A stored exam may come from an older build or a damaged store: every member is checked
  // and a question that is no record is dropped, so the screen never works on a broken one.
  function normal(v) {
    if (!v || typeof v !== 'object' || Array.isArray(v)) return null;
    var sv = {
      tur: v.tur === 'test' || v.tur === 'karisik' ? v.tur : 'klasik',
      secenek: Number(v.secenek) === 5 ? 5 : 4,
      no: s(v.no) || '1', ders: s(v.ders), sinif: s(v.sinif), donem: s(v.donem),
      sure: v.sure == null ? '40 dakika' : s(v.sure),
      dagitim: v.dagitim === 'ozel' ? 'ozel' : 'esit',
      sorular: [], ogrenciler: s(v.ogrenciler),
    };
    arr(v.sorular).forEach(function (x) {
      if (!x || typeof x !== 'object' || Array.isArray(x)) return;
      var y = q(x.tip === 'test' ? 'test' : 'klasik', sv.secenek);
      y.metin = s(x.metin);
      y.kazanim = s(x.kazanim);
      y.puan = sayi(x.puan, 0, 100, 0);
      if (x.unite != null) y.unite = s(x.unite);
      if (x.ai) y.ai = 1;
      if (y.tip === 'test') {
        y.sec = arr(x.sec);
        y.dogru = s(x.dogru);
        secenekAyarla(y, sv.secenek);
      } else {
        y.cevap = s(x.cevap);
        y.satir = sayi(x.satir, 0, 30, 6);
      }
      sv.sorular.push(y);
    });
    if (v.prog && typeof v.prog === 'object') sv.prog = { d: s(v.prog.d), s: s(v.prog.s) };
    if (Array.isArray(v.dag)) {
      sv.dag = v.dag.filter(function (d) { return d && typeof d === 'object'; }).map(function (d) {
        return { k: s(d.k), t: s(d.t), u: s(d.u), n: d.n === '' || d.n == null ? '' : sayi(d.n, 0, 50, '') };
      });
    }
    if (v.seed != null && isFinite(Number(v.seed))) sv.seed = Number(v.seed);
    return sv;
  }

  // ---- booklets ----

  // The generator of booklet B; the same seed always gives the same booklet.
  function uretec(tohum) {
    var x = (Number(tohum) >>> 0) || 1;
    return function () {
      x = (x ^ (x << 13)) >>> 0;
      x = (x ^ ((x | 0) >> 17)) >>> 0;
      x = (x ^ (x << 5)) >>> 0;
      return x / 4294967296;
    };
  }

  function fisherYates(list, rnd) {
    for (var i = list.length - 1; i > 0; i--) {
      var j = Math.floor(rnd() * (i + 1));
      var t = list[i];
      list[i] = list[j];
      list[j] = t;
    }
    return list;
  }

  // The options are shuffled with the key letter following its option.
  function seceneklerKaris(x, rnd) {
    var dogru = HARF.indexOf(s(x.dogru));
    var sira = fisherYates(x.sec.map(function (o, i) { return i; }), rnd);
    x.sec = sira.map(function (i) { return x.sec[i]; });
    if (dogru >= 0) x.dogru = HARF[sira.indexOf(dogru)];
    return x;
  }

  // Only a question with a key and no empty option is worth shuffling.
  function karistir(x, rnd) {
    if (!x || x.tip !== 'test' || HARF.indexOf(s(x.dogru)) < 0) return x;
    if (arr(x.sec).some(function (o) { return !s(o).trim(); })) return x;
    return seceneklerKaris(x, rnd || Math.random);
  }

  function sira(sv) {
    var t = sv.sorular.filter(function (x) { return x.tip === 'test'; });
    var k = sv.sorular.filter(function (x) { return x.tip !== 'test'; });
    return t.concat(k);
  }

  function kopya(x) {
    var y = {};
    Object.keys(x).forEach(function (k) { y[k] = Array.isArray(x[k]) ? x[k].slice() : x[k]; });
    return y;
  }

  function kitapcik(sv, harf, tohum, P) {
    var liste = sira(sv).map(function (x, i) { return { q: kopya(x), no: i + 1 }; });
    if (harf !== 'B' || ilkokul(sv, P)) return liste;
    var rnd = uretec(tohum == null ? (sv.seed == null ? VARSAYILAN_TOHUM : sv.seed) : tohum);
    var testler = liste.filter(function (e) { return e.q.tip === 'test'; });
    var acik = liste.filter(function (e) { return e.q.tip !== 'test'; });
    fisherYates(testler, rnd);
    testler.forEach(function (e) { seceneklerKaris(e.q, rnd); });
    return testler.concat(acik);
  }

  // ---- names on the papers ----

  function ders(sv, P) {
    var d = s(sv.ders).trim() || s((P || {}).brans).trim().replace(/\s+öğretmeni$/i, '');
    return d;
  }

  function sinif(sv, P) {
    return s(sv.sinif).trim() || s((P || {}).sinif).trim();
  }

  function donemi(sv) {
    return s(sv.donem).trim() || Q.donem();
  }

  function ilkokul(sv, P) {
    P = P || {};
    if (/^\s*[1-4](?!\d)/.test(sinif(sv, P))) return true;
    return T.katla(P.brans).indexOf('sinif ogretmen') >= 0;
  }

  function testVar(sv) {
    return sv.sorular.some(function (x) { return x.tip === 'test'; });
  }

  function ogretmenImza(P, rol) {
    var ad = s((P || {}).ad).trim();
    return Q.imza([(ad || Q.BOS.imza) + '\n' + rol]);
  }

  function ilkokulRolu(sv, P) {
    var c = sinif(sv, P);
    if (/^\s*[1-4]\s*[-/]\s*\S/.test(c)) return c.trim() + ' Sınıf Öğretmeni';
    var r = /^\s*(\d+)/.exec(c);
    return (r ? r[1] + '.' : NOKTA) + ' Sınıf Öğretmeni';
  }

  function dersRolu(sv, P) {
    var d = ders(sv, P);
    return d ? d + ' Öğretmeni' : 'Ders Öğretmeni';
  }

  function dersYaz(sv, P) { return ders(sv, P) || NOKTA; }

  function yazili(sv, P) { return dersYaz(sv, P) + ' ' + s(sv.no) + '. YAZILI'; }

  // ---- outputs ----

  function kagit(harf) {
    return function (P, sv) {
      P = P || {};
      var ilk = ilkokul(sv, P);
      var test = testVar(sv);
      var baslik = Q.egitimYili() + ' EĞİTİM-ÖĞRETİM YILI ' + donemi(sv) + ' ' + dersYaz(sv, P);
      baslik += ilk ? ' ÇALIŞMA VE DEĞERLENDİRME KÂĞIDI'
        : ' DERSİ ' + s(sv.no) + '. YAZILI SINAVI' + (test ? ' – ' + harf + ' KİTAPÇIĞI' : '');
      var out = Q.resmiUst(P).concat([
        { t: 'h1', x: T.buyuk(baslik) },
        Q.bilgi([['Ders', dersYaz(sv, P)], ['Sınıf/Şube', sinif(sv, P) || NOKTA], ['Öğretmen', s(P.ad).trim() || NOKTA]]),
        { t: 'ogr', x: ilk ? ['Adı Soyadı: ……………………………………', 'Tarih: ……………']
          : ['Adı Soyadı: ……………………………………', 'Numarası: ……………', 'Puan: ……… / 100'] },
        {
          t: 'note', x: ilk
            ? 'Bu çalışma kâğıdı puanlanmaz. İlkokulda öğrencinin başarısı, Okul Öncesi Eğitim ve İlköğretim Kurumları Yönetmeliğinin 20. maddesi uyarınca gözlem, ürün dosyası ve gelişim raporuyla izlenir; bu kâğıttan elde edilen sonuçlar gözlem kaydına işlenir.'
            : 'Süre: ' + (s(sv.sure).trim() || NOKTA) + '. Her sorunun puanı yanında yazılıdır. Toplam 100 puan.',
        },
      ]);
      var liste = kitapcik(sv, ilk ? 'A' : harf, null, P);
      var testler = liste.filter(function (e) { return e.q.tip === 'test'; });
      var acik = liste.filter(function (e) { return e.q.tip !== 'test'; });
      var n = 0;
      function blok(e) {
        n++;
        var b = { t: 'q', n: n, x: s(e.q.metin).trim() || BOS_METIN };
        if (!ilk) b.puan = e.q.puan;
        if (e.q.tip === 'test') {
          b.sec = e.q.sec.map(function (o, i) { return HARF[i] + ') ' + (s(o).trim() || NOKTA); });
        } else b.bos = e.q.satir;
        return b;
      }
      if (testler.length) {
        out.push({ t: 'h2', x: 'A. ÇOKTAN SEÇMELİ SORULAR' }, { t: 'colstart' });
        testler.forEach(function (e) { out.push(blok(e)); });
        out.push({ t: 'colend' });
      }
      if (acik.length) {
        out.push({ t: 'h2', x: (testler.length ? 'B. ' : '') + 'AÇIK UÇLU SORULAR' });
        acik.forEach(function (e) { out.push(blok(e)); });
      }
      out.push({ t: 'p', x: 'Başarılar dilerim.' });
      out.push(ogretmenImza(P, ilk ? ilkokulRolu(sv, P) : dersRolu(sv, P)));
      return out;
    };
  }

  function anahtar(harf) {
    return function (P, sv) {
      var rows = kitapcik(sv, harf, null, P).map(function (e, i) {
        var c = e.q.tip === 'test' ? (s(e.q.dogru) || '?') : (s(e.q.cevap).trim() || '—');
        return [String(i + 1), c, String(e.q.puan), s(e.q.kazanim), String(e.no)];
      });
      return Q.resmiUst(P).concat([
        { t: 'h1', x: yazili(sv, P) + ' CEVAP ANAHTARI – ' + harf + ' KİTAPÇIĞI' },
        { t: 'table', head: ['Soru', 'Cevap / puanlama ölçütü', 'Puan', 'Öğrenme çıktısı', 'A kitapçığındaki no'], rows: rows },
      ]);
    };
  }

  function optik(P, sv) {
    var n = sv.secenek;
    var rows = sira(sv).filter(function (x) { return x.tip === 'test'; }).map(function (x, i) {
      return [String(i + 1), HARF.slice(0, n).map(function (h) { return '○' + h; }).join('  ')];
    });
    var out = Q.resmiUst(P).concat([
      { t: 'h1', x: 'CEVAP KÂĞIDI – ' + dersYaz(sv, P) + ' ' + s(sv.no) + '. SINAV' },
      Q.bilgi([['Adı Soyadı', ''], ['Numarası', ''], ['Sınıf/Şube', sinif(sv, P) || NOKTA], ['Kitapçık', '○A   ○B']]),
      { t: 'note', x: 'Cevabınızı yuvarlağı tamamen doldurarak işaretleyiniz. Her soruda yalnızca bir yuvarlak doldurunuz.' },
    ]);
    if (!rows.length) return out.concat([{ t: 'p', x: 'Bu sınavda çoktan seçmeli soru yok; optik cevap kâğıdı gerekmez.' }]);
    // Two halves, one per column: a single table would break at an arbitrary row.
    var yari = Math.ceil(rows.length / 2);
    var tablolar = [rows.slice(0, yari), rows.slice(yari)].filter(function (r) { return r.length; }).map(function (r) {
      return { t: 'table', optik: true, head: ['No', 'Cevap'], rows: r };
    });
    return out.concat([{ t: 'colstart' }], tablolar, [{ t: 'colend' }]);
  }

  // ---- students' scores and the item analysis ----

  function ogrenciOku(metin, n) {
    var out = [];
    s(metin).split(/\r?\n/).forEach(function (satir) {
      if (!satir.trim()) return;
      var p = satir.split(';');
      var puanlar = s(p[2]).split(/[,\s]+/).filter(Boolean).map(Number).filter(isFinite);
      var top;
      if (puanlar.length >= 2) top = puanlar.reduce(function (a, b) { return a + b; }, 0);
      else if (puanlar.length === 1) top = puanlar[0];
      else top = Number(s(p[3]).trim().replace(',', '.')) || 0;
      out.push({
        ad: s(p[0]).trim(), no: s(p[1]).trim(), toplam: top,
        puanlar: puanlar.length >= 2 && puanlar.length === n ? puanlar : null,
      });
    });
    return out;
  }

  function yuvarla2(x) { return Math.round(x * 100) / 100; }

  var BANTLAR = [['0-44', 0, 44], ['45-54', 45, 54], ['55-69', 55, 69], ['70-84', 70, 84], ['85-100', 85, 100]];

  function analiz(sv) {
    var liste = sira(sv);
    var ogr = ogrenciOku(sv.ogrenciler, liste.length);
    var toplamlar = ogr.map(function (o) { return o.toplam; });
    var n = ogr.length;
    var sorular = liste.map(function (x, i) {
      var olanlar = ogr.filter(function (o) { return o.puanlar; });
      var ort = olanlar.length ? olanlar.reduce(function (t, o) { return t + o.puanlar[i]; }, 0) / olanlar.length : null;
      var puan = Number(x.puan) || 0;
      return {
        no: i + 1, puan: puan, ort: ort, kazanim: s(x.kazanim).trim(),
        basari: ort == null || !puan ? null : Math.round(ort / puan * 100),
      };
    });
    var kazanimlar = [];
    var yer = {};
    sorular.forEach(function (x) {
      var k = x.kazanim || '(yazılmamış)';
      if (yer[k] == null) { yer[k] = kazanimlar.length; kazanimlar.push({ k: k, sorular: [], ort: 0, puan: 0, say: 0 }); }
      var g = kazanimlar[yer[k]];
      g.sorular.push(x.no);
      if (x.basari != null) { g.ort += x.ort; g.puan += x.puan; g.say++; }
    });
    kazanimlar.forEach(function (g) {
      g.basari = g.say && g.puan ? Math.round(g.ort / g.puan * 100) : null;
      delete g.ort; delete g.puan; delete g.say;
    });
    return {
      n: n,
      ort: n ? yuvarla2(toplamlar.reduce(function (a, b) { return a + b; }, 0) / n) : 0,
      enYuksek: n ? Math.max.apply(null, toplamlar) : 0,
      enDusuk: n ? Math.min.apply(null, toplamlar) : 0,
      sorular: sorular,
      kazanimlar: kazanimlar,
      bantlar: BANTLAR.map(function (b) {
        return { ad: b[0], sayi: toplamlar.filter(function (t) { return t >= b[1] && t <= b[2] + 0.999; }).length };
      }),
    };
  }

  function durum(b) {
    if (b == null) return '-';
    return b < 50 ? 'Telafi gerekli' : b < 70 ? 'Pekiştirilmeli' : 'Kazanıldı';
  }

  function analizFormu(P, sv) {
    var a = analiz(sv);
    return Q.resmiUst(P).concat([
      { t: 'h1', x: yazili(sv, P) + ' SINAV ANALİZ FORMU' },
      Q.bilgi([
        ['Sınıf/Şube', sinif(sv, P) || NOKTA], ['Öğrenci sayısı', String(a.n)], ['Ortalama', String(a.ort)],
        ['En yüksek / en düşük', a.enYuksek + ' / ' + a.enDusuk],
      ]),
      { t: 'note', x: 'Bu form, öğretmenin öğrenme eksiklerini görmesi ve telafi çalışmalarını planlaması için hazırlanır. Ortak sınav sonuçlarıyla sınıflar ya da okullar arasında karşılaştırma yapılmaz.' },
      { t: 'h2', x: 'SORU BAZINDA BAŞARI' },
      {
        t: 'table', head: ['Soru', 'Puan', 'Ortalama', 'Başarı %', 'Öğrenme çıktısı'],
        rows: a.sorular.map(function (x) {
          return [String(x.no), String(x.puan), x.ort == null ? '-' : x.ort.toFixed(2), x.basari == null ? '-' : '%' + x.basari, x.kazanim];
        }),
      },
      { t: 'h2', x: 'ÖĞRENME ÇIKTISI BAZINDA BAŞARI' },
      {
        t: 'table', head: ['Öğrenme çıktısı', 'Sorular', 'Başarı %', 'Durum'],
        rows: a.kazanimlar.map(function (g) {
          return [g.k, g.sorular.join(', '), g.basari == null ? '-' : '%' + g.basari, durum(g.basari)];
        }),
      },
      { t: 'h2', x: 'PUAN DAĞILIMI' },
      { t: 'table', head: a.bantlar.map(function (b) { return b.ad; }), rows: [a.bantlar.map(function (b) { return String(b.sayi); })] },
      { t: 'h2', x: 'ALINACAK ÖNLEMLER' },
      { t: 'p', x: Q.BOS.karar },
      ogretmenImza(P, dersRolu(sv, P)),
    ]);
  }

  function sonuc(P, sv) {
    var ogr = ogrenciOku(sv.ogrenciler, sira(sv).length);
    var rows = ogr.map(function (o, i) { return [String(i + 1), o.no, o.ad, String(o.toplam)]; });
    return Q.resmiUst(P).concat([
      { t: 'h1', x: yazili(sv, P) + ' SINAV SONUÇ ÇİZELGESİ' },
      Q.bilgi([['Sınıf/Şube', sinif(sv, P) || NOKTA], ['Dönem', donemi(sv)]]),
      Q.tablo(['Sıra', 'Numara', 'Adı Soyadı', 'Puan'], rows.length ? 0 : 5, rows),
      ogretmenImza(P, dersRolu(sv, P)),
      Q.mudurOnay(P, { tarih: Q.isGunuBugun() }),
    ]);
  }

  var TUR_ADI = { test: 'çoktan seçmeli', klasik: 'açık uçlu', karisik: 'karışık' };

  function tutanak(P, sv) {
    var c = sinif(sv, P);
    var duzey = /^\s*(\d+)/.exec(c);
    return Q.resmiUst(P).concat([
      { t: 'h1', x: T.buyuk(donemi(sv) + ' ' + dersYaz(sv, P) + ' ' + s(sv.no) + '. ORTAK YAZILI SINAV TUTANAĞI') },
      Q.bilgi([
        ['Eğitim-öğretim yılı', Q.egitimYili()],
        ['Sınıf düzeyi', duzey ? duzey[1] + '. sınıf' : (c || NOKTA)],
        ['Sınav tarihi / saati', '……/……/20…… – ……:……'],
        ['Sınav süresi', s(sv.sure).trim() || NOKTA],
        ['Soru sayısı / türü', sv.sorular.length + ' soru – ' + TUR_ADI[sv.tur]],
      ]),
      { t: 'p', x: 'Zümre öğretmenleri, sınav sorularını konu-soru dağılım tablosuna göre birlikte hazırlamış; soruların, puanlarının ve cevap anahtarının uygunluğu üzerinde görüş birliğine varmıştır. Sınav, bu sınıf düzeyindeki bütün şubelerde aynı gün ve saatte yapılacaktır.' },
      {
        t: 'table', head: ['Soru', 'Puan', 'Öğrenme çıktısı'],
        rows: sira(sv).map(function (x, i) { return [String(i + 1), String(x.puan), s(x.kazanim)]; }),
      },
      { t: 'h2', x: 'ZÜMRE ÖĞRETMENLERİ' },
      Q.imza(Q.uyeler(P, {})),
      Q.mudurOnay(P, { tarih: '' }),
    ]);
  }

  function kural() {
    var M = typeof MEB === 'object' && MEB ? MEB : require('../data/meb-veri.js');
    var rows = arr(M.sinav_kurallari).filter(function (r) { return r && typeof r === 'object'; })
      .map(function (r) { return [s(r.x), s(r.d), s(r.k)]; });
    return [
      { t: 'h1', x: 'YAZILI SINAV KURALLARI (ÖZET)' },
      { t: 'table', head: ['Kural', 'Durum', 'Kaynak'], rows: rows },
    ];
  }

  var CIKTI = {
    kagitA: { baslik: 'Sınav kâğıdı (A)', build: kagit('A') },
    kagitB: { baslik: 'Sınav kâğıdı (B)', build: kagit('B') },
    anahtarA: { baslik: 'Cevap anahtarı (A)', build: anahtar('A') },
    anahtarB: { baslik: 'Cevap anahtarı (B)', build: anahtar('B') },
    optik: { baslik: 'Optik cevap kâğıdı', build: optik },
    analiz: { baslik: 'Yazılı analiz formu', build: analizFormu },
    tutanak: { baslik: 'Ortak sınav tutanağı', build: tutanak },
    sonuc: { baslik: 'Sınav sonuç çizelgesi', build: sonuc },
    kural: { baslik: 'MEB kuralları ve kaynaklar', build: kural },
  };
  var CIKTI_SIRA = Object.keys(CIKTI);

  function dosyaAdi(key, sv, P) {
    var c = CIKTI[key] || CIKTI.kagitA;
    var t = T.dosyaAdiTemizle(c.baslik + ' ' + ders(sv, P) + ' ' + s(sv.no), ' ');
    return t.trim().replace(/\s+/g, '_') + '.docx';
  }

  // ---- an exam answer of the suggestion service ----

  var ETIKET = /^\s*[A-Ea-e]\s*[).]\s*/;

  // o.rnd: the random source of the option shuffle; o.bagla(sv): sets the curriculum link.
  function benzerden(cevap, P, o) {
    cevap = cevap && typeof cevap === 'object' ? cevap : {};
    P = P || {};
    o = o || {};
    var secenek = Number(cevap.secenek) === 5 ? 5 : 4;
    var gelen = arr(cevap.sorular).filter(function (x) { return x && typeof x === 'object' && !Array.isArray(x); }).slice(0, 30);
    var sv = yeni({ tur: 'klasik', secenek: secenek, klasik: 0 });
    gelen.forEach(function (x) {
      var y;
      if (s(x.tip) === 'klasik') {
        y = q('klasik', secenek);
        y.cevap = s(x.cevap);
      } else {
        y = q('test', secenek);
        y.sec = arr(x.secenekler != null ? x.secenekler : x.sec).map(function (t) { return s(t).replace(ETIKET, ''); });
        var d = T.buyuk(s(x.dogru).trim());
        y.dogru = HARF.indexOf(d) >= 0 ? d : '';
        secenekAyarla(y, secenek);
        karistir(y, o.rnd);
      }
      y.metin = s(x.metin);
      y.kazanim = s(x.kazanim);
      y.ai = 1;
      sv.sorular.push(y);
    });
    var test = sv.sorular.some(function (x) { return x.tip === 'test'; });
    var acik = sv.sorular.some(function (x) { return x.tip !== 'test'; });
    sv.tur = test && acik ? 'karisik' : test ? 'test' : 'klasik';
    sv.ders = s(cevap.ders).trim() || s(P.brans).trim().replace(/\s+öğretmeni$/i, '');
    var c = s(cevap.sinif).trim();
    sv.sinif = /^\d+$/.test(c) ? c + '. sınıf' : c;
    esitDagit(sv);
    if (typeof o.bagla === 'function') o.bagla(sv);
    return sv;
  }

  function benzerMesaji(sv) {
    return sv.sorular.length + ' soruluk yeni sınav oluşturuldu (aynı yapı ve kazanımlar, yeni sorular). Yapay zekâ önerisi, kontrol ediniz.';
  }

  return {
    HARF: HARF, yeni: yeni, q: q, normal: normal, esitDagit: esitDagit, toplam: toplam, setSecenek: setSecenek,
    secenekAyarla: secenekAyarla, sira: sira, kitapcik: kitapcik, uretec: uretec, karistir: karistir,
    ilkokul: ilkokul, ders: ders, sinif: sinif, donemi: donemi,
    ogrenciOku: ogrenciOku, analiz: analiz, CIKTI: CIKTI, CIKTI_SIRA: CIKTI_SIRA, dosyaAdi: dosyaAdi,
    benzerden: benzerden, benzerMesaji: benzerMesaji,
  };
})();

if (typeof module === 'object' && module.exports) module.exports = SV;
