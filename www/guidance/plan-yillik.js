/* Yearly class-guidance plan `sinif_rehberlik`, built in three layers: the ten-month
   skeleton, the example themes and the year's general-goal activities merged by month.
   Each layer wraps the previous build and marks the template, so applying it twice is
   harmless. Pure apart from reading QX and the goal pool. */
var RHB_PLAN = (function () {
  'use strict';

  function Q() { return typeof QX !== 'undefined' ? QX : require('../core/qx.js'); }
  function H() { return typeof BEP_HAVUZ !== 'undefined' ? BEP_HAVUZ : require('../bep-havuz.js'); }

  var ID = 'sinif_rehberlik';
  var BASLIKLAR = ['Ay', 'Hafta', 'Gelişim alanı', 'Kazanım', 'Etkinlik'];
  var ISKELET_NOTU = 'Kazanımları MEB Sınıf Rehberlik Programı\'ndan giriniz; burada yalnızca plan iskeleti verilmiştir.';
  var ORNEK_NOTU = 'Temalar örnek önerilerdir; MEB Sınıf Rehberlik Programı\'ndaki kazanımlarla karşılaştırıp ' +
    'düzenleyiniz (Word çıktısında değiştirebilirsiniz).';

  function metin(v) { return v == null ? '' : String(v); }
  function dolu(v) { return metin(v).trim() !== ''; }

  function planTablosuMu(b) {
    return !!(b && b.t === 'table' && Array.isArray(b.head) && b.head[0] === 'Ay');
  }

  // Layer 1: the template as the core would register it.
  function temelSablon() {
    return {
      id: ID,
      kat: 'Rehberlik',
      baslik: 'Sınıf Rehberlik Yıllık Planı (iskelet)',
      kaynak: 'MEB RPD programı – kazanımları programdan girin',
      alan: [{ k: 'sinif', l: 'Sınıf/Şube' }, { k: 'tarih', l: 'Tarih', type: 'date' }],
      build: temelBuild,
    };
  }

  // The plan's class: the one typed into the plan, else the profile's; empty when neither.
  function planSinifi(f, p) {
    if (f && dolu(f.sinif)) return metin(f.sinif);
    if (p && dolu(p.sinif)) return metin(p.sinif);
    return '';
  }

  function temelBuild(p, f) {
    var qx = Q();
    p = p || {};
    f = f || {};
    var sinif = planSinifi(f, p) || '……';
    var aylar = H().AYLAR.slice(0, 10);
    return qx.resmiUst(p).concat([
      { t: 'h1', x: sinif + ' SINIFI REHBERLİK YILLIK PLANI' },
      qx.meta(p, f),
      { t: 'note', x: ISKELET_NOTU },
      qx.tablo(BASLIKLAR, 0, aylar.map(function (ay) { return [ay, '', '', '', '']; })),
      qx.imza([dolu(p.ad) ? metin(p.ad) : 'Sınıf Rehber Öğretmeni']),
      qx.mudurOnay(p, f),
    ]);
  }

  function secim(k, l, opts) { return { k: k, l: l, type: 'select', opts: opts }; }

  function alanVar(tpl, k) {
    return (tpl.alan || []).some(function (a) { return a && a.k === k; });
  }

  // Layer 2: the eighteen example themes replace the skeleton rows unless the teacher says no.
  function ornekUygula(tpl) {
    if (!tpl || tpl._qxek) return tpl;
    var onceki = tpl.build;
    tpl.baslik = 'Sınıf Rehberlik Yıllık Planı';
    tpl.kaynak = 'MEB RPD programı – kazanımları programdan girin';
    tpl.alan = (tpl.alan || []).slice();
    if (!alanVar(tpl, 'ornek')) tpl.alan.push(secim('ornek', 'Örnek temalarla doldur', ['Evet', 'Hayır']));
    tpl.build = function (p, f) {
      var b = onceki.call(this, p, f);
      if (metin((f || {}).ornek) === 'Hayır') return b;
      var satirlar = H().ORNEK.map(function (r) { return [r[0], '', r[1], r[2], r[3]]; });
      return b.map(function (x) {
        if (planTablosuMu(x)) return Object.assign({}, x, { rows: satirlar.map(function (r) { return r.slice(); }), small: true });
        if (x && x.t === 'note' && metin(x.x).indexOf('iskelet') >= 0) return { t: 'note', x: ORNEK_NOTU };
        return x;
      });
    };
    tpl._qxek = true;
    return tpl;
  }

  // Layer 3: the year's general-goal activities, merged by month, unless the teacher says no.
  function hedefUygula(tpl) {
    if (!tpl || tpl._rhb11) return tpl;
    var onceki = tpl.build;
    tpl.alan = (tpl.alan || []).slice();
    if (!alanVar(tpl, 'hedef')) tpl.alan.push(secim('hedef', 'Genel hedef etkinliklerini ekle', ['Evet', 'Hayır']));
    tpl.build = function (p, f) {
      var b = onceki.call(this, p, f);
      f = f || {};
      if (metin(f.hedef) === 'Hayır') return b;
      var g = H().hedefBul(f.egitim_yili);
      if (!g || !Array.isArray(g.etk) || !g.etk.length) return b;
      var ekle = g.etk.map(function (e) { return [e[0], '', e[1] + ' · Genel hedef: ' + g.ad, e[2], e[3]]; });
      var out = b.map(function (x) {
        if (!planTablosuMu(x)) return x;
        var rows = (x.rows || []).concat(ekle.map(function (r) { return r.slice(); }));
        return Object.assign({}, x, { rows: ayaGoreSirala(rows) });
      });
      var not = {
        t: 'note',
        x: '"Genel hedef: ' + g.ad + '" satırları Bakanlığın bu yıl için belirlediği genel hedefe yönelik ' +
          'etkinlik önerileridir; okulunuzun rehberlik programı ve RAM materyalleriyle karşılaştırarak düzenleyiniz.',
      };
      // Before the signature and the approval, which close the document.
      if (out.length > 2) out.splice(out.length - 2, 0, not);
      else out.push(not);
      return out;
    };
    tpl._rhb11 = true;
    return tpl;
  }

  // Stable: rows of one month keep their order, so the earlier layers come first.
  function ayaGoreSirala(rows) {
    var H_ = H();
    return rows.map(function (r, i) { return { r: r, i: i, a: H_.aySira(r && r[0]) }; })
      .sort(function (x, y) { return x.a - y.a || x.i - y.i; })
      .map(function (x) { return x.r; });
  }

  // Registers the base template once, in its place after the referral form when present.
  function kaydet(T) {
    for (var i = 0; i < T.length; i++) if (T[i] && T[i].id === ID) return T[i];
    var tpl = temelSablon();
    var yer = -1;
    for (var j = 0; j < T.length; j++) if (T[j] && T[j].id === 'rehber_rpd_yonlendirme') yer = j + 1;
    if (yer < 0) T.push(tpl);
    else T.splice(yer, 0, tpl);
    return tpl;
  }

  /* Rows of the plan as the form would build it now: defaults overlaid with every saved
     member (the date included), built with the profile. Null without template or table. */
  function planSatirlari(tpl, kayitli, profil, varsayilan) {
    if (!tpl || typeof tpl.build !== 'function') return null;
    var degerler = Object.assign({}, (varsayilan || Q().defaults)(tpl));
    if (kayitli && typeof kayitli === 'object' && !Array.isArray(kayitli)) Object.assign(degerler, kayitli);
    var bloklar = tpl.build(profil || {}, degerler) || [];
    for (var i = 0; i < bloklar.length; i++) {
      if (planTablosuMu(bloklar[i])) {
        return {
          degerler: degerler,
          sinif: planSinifi(degerler, profil),
          basliklar: bloklar[i].head.slice(),
          satirlar: (bloklar[i].rows || []).map(function (r) { return (r || []).map(metin); }),
        };
      }
    }
    return null;
  }

  // Progress of the e-Rehberlik entry belongs to the plan's class (as its title shows it)
  // and a school year; `plan` is what planSatirlari returns.
  function ilerlemeAnahtari(plan, norm) {
    var s = metin(plan && plan.sinif);
    var yil = metin(plan && plan.degerler && plan.degerler.egitim_yili).trim() || H().buYil();
    return (s.trim() ? norm(s) : '') + '|' + yil;
  }

  function satirAnahtari(i, r) { return i + '|' + metin(r[0]) + '|' + metin(r[3]); }

  // The whole table as tab-separated text, ready to paste into a spreadsheet.
  function sekmeliMetin(basliklar, satirlar) {
    return [basliklar].concat(satirlar).map(function (r) { return r.map(metin).join('\t'); }).join('\n');
  }

  return {
    ID: ID,
    BASLIKLAR: BASLIKLAR,
    temelSablon: temelSablon,
    ornekUygula: ornekUygula,
    hedefUygula: hedefUygula,
    ayaGoreSirala: ayaGoreSirala,
    kaydet: kaydet,
    planSinifi: planSinifi,
    planSatirlari: planSatirlari,
    ilerlemeAnahtari: ilerlemeAnahtari,
    satirAnahtari: satirAnahtari,
    sekmeliMetin: sekmeliMetin,
  };
})();
if (typeof module === 'object' && module.exports) module.exports = RHB_PLAN;
