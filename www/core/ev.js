/*
 * EV — templates described as data (EVP.sablonlar), their layout interpreter, the months a
 * document is due, regulation hints, date and agenda warnings, the suggestion request's body
 * and answer, and the reminder list with its dates. This file is pure (no DOM): the screens
 * (all documents, hint box, reminders, this-week card) are added by core/ev-ekran.js.
 *
 * Dates are local calendar dates written yyyy-mm-dd; functions that depend on "today" take it
 * as an optional last argument so that tests can fix the clock.
 *
 * Storage (JSON): ev_son (recent ids), ev_last ({ders, sinif}), ev_tummod, ev_open,
 * ev_hat_<app> (reminders), ev_bildi_<date> (notification shown that day).
 */
var EV = (function (G) {
  'use strict';

  var AYLAR = ['', 'Ocak', 'Şubat', 'Mart', 'Nisan', 'Mayıs', 'Haziran', 'Temmuz', 'Ağustos', 'Eylül', 'Ekim', 'Kasım', 'Aralık'];
  var NOKTA2 = '……';
  var NOKTA5 = '……………';
  var c = { app: 'qx' };

  function Q() { return G.QX; }
  function P() { return G.EVP || {}; }
  function s(v) { return Q().metin(v); }
  function L(v) { return Q().L(v); }
  function bos(v) { return s(v).trim() === ''; }
  function isoMu(v) { return /^\d{4}-\d{2}-\d{2}$/.test(s(v)); }

  // Storage goes through DEPO: a missing or unreadable value is the default of its shape.
  var DP = typeof DEPO === 'object' && DEPO ? DEPO : require('./depo.js');

  // ---- dates ----
  function tarih(v) {
    var r = /^(\d{4})-(\d{2})-(\d{2})$/.exec(s(v));
    if (!r) return null;
    var d = new Date(+r[1], +r[2] - 1, +r[3], 12);
    return d.getMonth() === +r[2] - 1 && d.getDate() === +r[3] ? d : null;
  }
  function iso(d) { return d.getFullYear() + '-' + Q().pad(d.getMonth() + 1) + '-' + Q().pad(d.getDate()); }
  function bugunIso(b) { return b && tarih(b) ? b : iso(new Date()); }
  // Whole days from a to b (both yyyy-mm-dd), taken at noon so that clock changes do not count.
  function gunFark(a, b) {
    var x = tarih(a), y = tarih(b);
    if (!x || !y) return NaN;
    return Math.round((y - x) / 86400000);
  }
  function gunEkle(a, n) {
    var d = tarih(a);
    return iso(new Date(d.getFullYear(), d.getMonth(), d.getDate() + n, 12));
  }
  function ayGunu(y, m) { return new Date(y, m + 1, 0).getDate(); }

  // ---- fields and registration ----

  // Field tuple → field descriptor and its default value (undefined when none).
  function alanCoz(a) {
    var k = s(a[0]), l = s(a[1]), tip = a[2], ek = a[3];
    var f = { k: k, l: l };
    var def;
    if (tip === 'list' || tip === 'area' || tip === 'date') f.type = tip;
    else if (tip === 'select') { f.type = 'select'; f.opts = Array.isArray(ek) ? ek.map(s) : []; }
    else if (typeof tip === 'string' && tip.charAt(0) === '{') def = tip;
    else if (tip === '' && ek != null) { f.ph = s(ek); def = s(ek); }
    if (tip === 'list' && ek != null) def = Array.isArray(ek) ? ek.map(s).join('\n') : s(ek);
    return { alan: f, def: def };
  }

  function ipucuBul(id) {
    var list = Array.isArray(P().mevzuat) ? P().mevzuat : [];
    for (var i = 0; i < list.length; i++) if (list[i] && list[i].id === id) return list[i];
    return null;
  }

  function kayitYap(d) {
    var alan = [], def = {};
    (Array.isArray(d.alan) ? d.alan : []).forEach(function (a) {
      if (!Array.isArray(a)) return;
      var r = alanCoz(a);
      alan.push(r.alan);
      if (r.def !== undefined) def[r.alan.k] = r.def;
    });
    var ip = d.mz ? ipucuBul(d.mz) : null;
    return {
      id: d.id, kat: d.kat, baslik: d.baslik,
      kaynak: 'Kendi ifademizle hazırlandı' + (ip ? '; dayanak: ' + ip.k : ''),
      alan: alan, def: def, ev: d,
      build: function (p, f) { return build(d, p, f); },
    };
  }

  // Fills a template's `def` values into the empty form values; {sinif}/{ders} stand for
  // the last class and lesson typed, else the profile's.
  function defs(t, f, p) {
    f = f || {};
    p = p || (c.P ? c.P() : {}) || {};
    var son = DP.oku('ev_last', {});
    var d = (t && t.def) || {};
    Object.keys(d).forEach(function (k) {
      if (!bos(f[k])) return;
      var v = d[k];
      if (v === '{sinif}') v = s(son.sinif).trim() || s(p.sinif).trim();
      else if (v === '{ders}') v = s(son.ders).trim() || s(p.brans).trim();
      f[k] = s(v);
    });
    return f;
  }

  // ---- interpreter ----

  function degerMetni(v) {
    if (bos(v)) return NOKTA2;
    return isoMu(v) ? Q().trDate(v) : s(v);
  }

  function fill(metin, p, f) {
    p = p || {};
    f = f || {};
    return s(metin).replace(/\{([0-9A-Za-z_çğıöşüÇĞİÖŞÜ]+)\}/g, function (_, k) {
      if (k === 'OKUL') return bos(p.okul) ? NOKTA5 : Q().U(s(p.okul).trim());
      if (k === 'yil') return bos(f.egitim_yili) ? s(P().yil) : s(f.egitim_yili);
      return degerMetni(f[k]);
    });
  }

  function kvDeger(k, p, f) {
    if (k === 'ogretmen') return bos(p.ad) ? NOKTA2 : s(p.ad);
    if (k === 'brans') return bos(p.brans) ? NOKTA2 : s(p.brans);
    if (k === 'donem') return bos(f.donem) ? Q().donem() : s(f.donem);
    return degerMetni(f[k]);
  }

  function satirlar(v) { return Q().lines(v); }

  function sayiVeya(v, varsayilan, enCok) {
    var n = parseInt(s(v).trim(), 10);
    if (!isFinite(n) || n <= 0) n = varsayilan;
    return Math.min(n, enCok);
  }

  function imzaci(x, p) {
    if (x === 'ogretmen') {
      var b = s(p.brans).trim();
      var unvan = !b ? 'Öğretmen' : L(b).indexOf('öğretmen') >= 0 ? b : b + ' Öğretmeni';
      return (bos(p.ad) ? NOKTA5 : s(p.ad).trim()) + ' – ' + unvan;
    }
    if (x === 'mudur') return bos(p.mudur) ? 'Okul Müdürü' : s(p.mudur).trim() + ' – Okul Müdürü';
    if (x === 'mudur_yrd') return (bos(p.ad) ? NOKTA5 : s(p.ad).trim()) + ' – Müdür Yardımcısı';
    return s(x);
  }

  function build(d, p, f) {
    p = p || {};
    f = f || {};
    var out = [];
    if (d.kat !== 'Dilekçeler') {
      var yil = bos(f.egitim_yili) ? s(P().yil) : s(f.egitim_yili);
      out = out.concat(Q().resmiUst(p));
      out.push({ t: 'h1', x: Q().U(yil + ' EĞİTİM-ÖĞRETİM YILI ' + s(d.baslik)) });
    }
    (Array.isArray(d.y) ? d.y : []).forEach(function (y) {
      if (!Array.isArray(y)) return;
      var k = y[1];
      switch (y[0]) {
        case 'kv':
          out.push({ t: 'kv', rows: (Array.isArray(k) ? k : []).map(function (r) { return [s(r[0]), kvDeger(r[1], p, f)]; }) });
          break;
        case 'h2': out.push({ t: 'h2', x: s(k) }); break;
        case 'p': out.push({ t: 'p', x: bos(f[k]) ? '…'.repeat(20) : s(f[k]) }); break;
        case 'txt': out.push({ t: 'p', x: fill(k, p, f) }); break;
        case 'muhatap': out.push({ t: 'center', x: fill(k, p, f) }); break;
        case 'list': {
          var l = satirlar(f[k]);
          out.push({ t: 'ul', items: l.length ? l : ['…'.repeat(14), '…'.repeat(14)] });
          break;
        }
        case 'checklist':
          out.push({ t: 'table', head: ['Evrak / iş', 'Durum', 'Not'], rows: satirlar(f[k]).map(function (x) { return [x, '☐', '']; }) });
          break;
        case 'tablo': {
          var head = (Array.isArray(y[2]) ? y[2] : []).map(s);
          var rows = satirlar(f[k]).map(function (x) {
            var h = x.split(';').map(function (z) { return z.trim(); });
            while (h.length < head.length) h.push('');
            return h.slice(0, head.length);
          });
          while (rows.length < 3) rows.push(head.map(function () { return ''; }));
          out.push({ t: 'table', head: head, rows: rows });
          break;
        }
        case 'bostablo': {
          var bh = (Array.isArray(y[2]) ? y[2] : []).map(s);
          var n = sayiVeya(f[k], 20, 60);
          var br = [];
          for (var i = 0; i < n; i++) br.push(bh.map(function () { return ''; }));
          out.push({ t: 'table', head: bh, rows: br });
          break;
        }
        case 'yoklama': {
          var w = sayiVeya(f[k], 8, 16);
          var yh = ['No', 'Öğrenci'];
          for (var j = 1; j <= w; j++) yh.push(j + '. hf');
          var yr = [];
          for (var r = 1; r <= 20; r++) yr.push([String(r)].concat(yh.slice(1).map(function () { return ''; })));
          out.push({ t: 'table', head: yh, rows: yr });
          break;
        }
        default: break;
      }
    });
    var tarihMetni = isoMu(f.tarih) ? Q().trDate(f.tarih) : Q().trDate(Q().isGunuBugun());
    out.push({ t: 'p', x: 'Tarih: ' + tarihMetni });
    var imzalar = (Array.isArray(d.imza) ? d.imza : []).map(function (x) { return imzaci(x, p); });
    if (imzalar.length) out.push({ t: 'sign', names: imzalar });
    if (d.olur) out.push({ t: 'onay', x: 'OLUR', tarih: tarihMetni, ad: bos(p.mudur) ? NOKTA2 : s(p.mudur).trim(), unvan: 'Okul Müdürü' });
    return out;
  }

  // ---- months, recent use, hints, warnings ----

  var AY_TABLO = [
    [['şube öğretmenler', 'şök'], [10, 11, 4, 5]],
    [['zümre', 'öğretmenler kurulu'], [9, 2, 6]],
    [['veli toplant', 'oab genel'], [9, 10, 2]],
    [['kulüp', 'sosyal etkinlik'], [9, 1, 6]],
    [['yıllık plan', 'nöbet çizelge', 'görev dağılım', 'görevlendirme'], [9]],
    [['sınav', 'yazılı', 'optik', 'cevap anahtar'], [11, 1, 4, 6]],
    [[/rehberlik.*plan/], [9, 10]],
    [['yıl sonu', 'sayım', 'dönem sonu'], [1, 6]],
    [['proje ödevi', 'performans'], [10, 2, 5]],
    [['bep'], [10, 2, 6]],
    [['gezi'], [10, 4, 5]],
    [['aylık'], [9, 10, 11, 12, 1, 2, 3, 4, 5, 6]],
  ];
  function aylar(t) {
    if (t && t.ev) return Array.isArray(t.ev.ay) ? t.ev.ay.slice() : [];
    var b = L(t && t.baslik);
    for (var i = 0; i < AY_TABLO.length; i++) {
      var uyar = AY_TABLO[i][0].some(function (x) { return typeof x === 'string' ? b.indexOf(x) >= 0 : x.test(b); });
      if (uyar) return AY_TABLO[i][1].slice();
    }
    return [];
  }

  function used(id) {
    var son = DP.oku('ev_son', []).filter(function (x) { return x !== id && typeof x === 'string'; });
    son.unshift(id);
    DP.yaz('ev_son', son.slice(0, 8));
  }

  function mzFor(t) {
    var list = Array.isArray(P().mevzuat) ? P().mevzuat : [];
    var out = [];
    var ilk = t && t.ev && t.ev.mz ? ipucuBul(t.ev.mz) : null;
    if (ilk) out.push(ilk);
    var metin = L(s(t && t.baslik) + ' ' + s(t && t.kat));
    list.forEach(function (m) {
      if (!m || out.indexOf(m) >= 0) return;
      if ((m.a || []).some(function (k) { return metin.indexOf(L(k)) >= 0; })) out.push(m);
    });
    return out.slice(0, 2);
  }

  function takvim() { return Array.isArray(P().takvim) ? P().takvim : []; }
  function meb() { return (G.MEB && G.MEB.takvim) || {}; }

  function uyar(t, f, bugun, mebTakvim) {
    f = f || {};
    bugun = bugunIso(bugun);
    var mt = mebTakvim || meb();
    var out = [];
    var baslik = L(t && t.baslik);
    var tar = !bos(f.tarih) ? s(f.tarih) : !bos(f.ttarih) ? s(f.ttarih) : s(f.gtarih);
    var d = tarih(tar);
    if (d) {
      if (d.getDay() === 0 || d.getDay() === 6) out.push('Seçilen tarih hafta sonuna denk geliyor.');
      (mt.tatilHafta || []).forEach(function (h) {
        var fark = gunFark(h[0], tar);
        if (fark >= 0 && fark <= 4) out.push('Tarih tatil haftasında: ' + s(h[1]) + '.');
      });
      (mt.gun || []).forEach(function (g) {
        if (g[0] === tar && L(g[1]).indexOf('tatil') >= 0) out.push('Tarih resmî tatil: ' + s(g[1]) + '.');
      });
      if (baslik.indexOf('sınav') >= 0 || baslik.indexOf('yazılı') >= 0) {
        takvim().forEach(function (e) {
          if (e[2] === 'sinav' && Math.abs(gunFark(e[0], tar)) <= 1) {
            out.push('Bu tarih ülke geneli ortak sınav günlerine çok yakın (' + Q().trDate(e[0]) + '): öğrencinin aynı gün/ardışık günde fazla sınavı olmamasına dikkat edin.');
          }
        });
      }
    }
    if (['kurul', 'zümre', 'tutanak'].some(function (x) { return baslik.indexOf(x) >= 0; })) {
      var gundem = L([f.gundem, f.kararlar, f.gun, f.maddeler].map(s).join(' '));
      if (gundem.trim()) {
        var eksik = (P().gundem_zorunlu || []).filter(function (z) { return gundem.indexOf(L(z).split(' ')[0]) < 0; });
        if (eksik.length) out.push('Gündemde olağan maddeler eksik görünüyor: ' + eksik.join(', ') + ' (kontrol ediniz).');
      }
    }
    var tip = /kurul|zümre/.test(baslik) ? 'kurul' : /sınav|yazılı/.test(baslik) ? 'sinav' : baslik.indexOf('veli') >= 0 ? 'veli' : '';
    if (tip) {
      var e = takvim().filter(function (x) { return x[2] === tip && gunFark(bugun, x[0]) >= 0; })[0];
      var kalan = e ? gunFark(bugun, e[0]) : NaN;
      if (e && kalan <= 14) out.push('Yaklaşan son tarih: ' + Q().trDate(e[0]) + ' (' + kalan + ' gün) – ' + s(e[1]) + '.');
    }
    return out;
  }

  // ---- the suggestion request ----

  function yaziAlanlari(t) {
    return ((t && t.alan) || []).filter(function (a) { return a && (a.type === 'list' || a.type === 'area'); });
  }

  function ayAdi(m) { return m === 7 || m === 8 ? '' : AYLAR[m]; }

  // The body carries no field contents, only which fields are still empty.
  function oneriGovdesi(t, f, bugun) {
    var d = tarih(bugunIso(bugun));
    return {
      baslik: s(t.baslik), kat: s(t.kat),
      alanlar: yaziAlanlari(t).map(function (a) { return { k: a.k, l: a.l, type: a.type, dolu: !bos((f || {})[a.k]) }; }),
      baglam: { donem: Q().donem(iso(d)), ay: ayAdi(d.getMonth() + 1) },
    };
  }

  var ONERI_SINIR = 8000;
  // Takes the answer's `degerler` into the blank text fields only. Values are plain text;
  // anything else in the answer is ignored. Throws with a Turkish message on a wrong shape.
  function oneriUygula(t, f, cevap) {
    var d = cevap && cevap.degerler;
    if (!d || typeof d !== 'object' || Array.isArray(d)) throw new Error('Öneri yanıtı beklenen biçimde değil.');
    var yeni = Object.assign({}, f || {});
    var n = 0;
    yaziAlanlari(t).forEach(function (a) {
      if (!bos(yeni[a.k]) || !Object.prototype.hasOwnProperty.call(d, a.k)) return;
      var v = d[a.k];
      if (Array.isArray(v)) v = v.filter(function (x) { return typeof x === 'string'; }).join('\n');
      if (typeof v !== 'string' || !v.trim()) return;
      yeni[a.k] = v.slice(0, ONERI_SINIR);
      n++;
    });
    return { f: yeni, n: n };
  }

  // ---- reminders ----

  var EKLER = [
    { id: 'r1', t: '2026-09-21', ad: 'Nöbet günüm (her hafta) – günü düzenleyin', tip: 'nobet', on: false, tek: 'h' },
    { id: 'r2', t: '2026-11-30', ad: 'Kulüp aylık raporu (her ay sonu)', tip: 'plan', on: true, tek: 'a' },
    { id: 'r3', t: '2027-01-15', ad: 'BEP dönem değerlendirmesi', tip: 'plan', on: true, tek: '' },
    { id: 'r4', t: '2026-09-21', ad: 'Sorumluluk sınavları (Eylül; tarihleri okul belirler – kontrol ediniz)', tip: 'sinav', on: true, tek: '' },
    { id: 'r5', t: '2027-01-18', ad: '1. dönem not girişlerinin tamamlanması (karne öncesi – kontrol ediniz)', tip: 'sinav', on: true, tek: '' },
    { id: 'r6', t: '2027-06-21', ad: '2. dönem not girişlerinin tamamlanması (kontrol ediniz)', tip: 'sinav', on: true, tek: '' },
  ];

  function hatirIlk() {
    return takvim().map(function (e, i) {
      return { id: 's' + i, t: s(e[0]), ad: s(e[1]) + (bos(e[3]) ? '' : ' (' + s(e[3]) + ')'), tip: s(e[2]), on: e[2] !== 'tatil', tek: '' };
    }).concat(EKLER.map(function (r) { return Object.assign({}, r); }));
  }

  function hatAnahtar() { return 'ev_hat_' + (c.app || 'qx'); }

  function hatir() {
    var v = DP.oku(hatAnahtar(), null);
    if (Array.isArray(v)) return v.filter(function (r) { return r && typeof r === 'object' && !Array.isArray(r); });
    var ilk = hatirIlk();
    DP.yaz(hatAnahtar(), ilk);
    return ilk;
  }
  function hatKaydet(list) { return DP.yaz(hatAnahtar(), list); }

  // Next occurrence on or after today. A monthly reminder keeps its day of the month; in a
  // shorter month it falls on the last day, and the following months return to its day.
  function sonraki(r, bugun) {
    bugun = bugunIso(bugun);
    var d = tarih(r && r.t);
    if (!d) return null;
    var t = iso(d);
    var fark = gunFark(t, bugun);
    if (r.tek === 'h') return fark <= 0 ? t : gunEkle(t, Math.ceil(fark / 7) * 7);
    if (r.tek === 'a') {
      var gun = d.getDate();
      for (var k = 0; k < 2400; k++) {
        var y = d.getFullYear() + Math.floor((d.getMonth() + k) / 12);
        var m = (d.getMonth() + k) % 12;
        var aday = iso(new Date(y, m, Math.min(gun, ayGunu(y, m)), 12));
        if (gunFark(bugun, aday) >= 0) return aday;
      }
      return null;
    }
    return t;
  }

  function yaklasan(gun, bugun, liste) {
    bugun = bugunIso(bugun);
    var out = [];
    (liste || hatir()).forEach(function (r) {
      if (!r || !r.on) return;
      var t = sonraki(r, bugun);
      if (!t) return;
      var fark = gunFark(bugun, t);
      if (fark >= -3 && fark <= gun) out.push({ r: r, t: t, fark: fark });
    });
    return out.sort(function (a, b) { return a.t < b.t ? -1 : a.t > b.t ? 1 : 0; });
  }

  var TPL_TABLO = [
    ['zümre', ['zümre']],
    ['şube öğretmenler', ['şube öğretmenler', 'şök']],
    ['öğretmenler kurulu', ['öğretmenler kurulu']],
    ['rehberlik', ['yıl sonu', 'rehber']],
    ['yıl sonu', ['yıl sonu', 'rehber']],
    ['kulüp', ['kulüp']],
    ['bep', ['bep']],
    ['nöbet', ['nöbet']],
    ['sorumluluk', ['sorumluluk', 'sınav']],
  ];
  var TIP_TABLO = { kurul: ['kurul', 'zümre'], sinav: ['sınav', 'yazılı'], veli: ['veli toplant'], plan: ['plan', 'evrak teslim'] };

  // Patterns match at the start of a word: a plain substring test would read "plan" inside
  // "Toplantısı" and link every plan reminder to the parent meeting minutes.
  function kelimeBasi(metin, desen) {
    var i = metin.indexOf(desen);
    while (i >= 0) {
      if (i === 0 || !/[0-9a-zçğıöşüâîû]/.test(metin.charAt(i - 1))) return true;
      i = metin.indexOf(desen, i + 1);
    }
    return false;
  }

  function tplFor(r, liste) {
    if (r && r.tpl) return r.tpl;
    var ad = L(r && r.ad);
    var desen = null;
    for (var i = 0; i < TPL_TABLO.length && !desen; i++) if (ad.indexOf(TPL_TABLO[i][0]) >= 0) desen = TPL_TABLO[i][1];
    if (!desen) desen = TIP_TABLO[r && r.tip] || null;
    if (!desen) return null;
    liste = liste || (c.list ? c.list() : []);
    for (var j = 0; j < liste.length; j++) {
      var b = L(liste[j].baslik);
      if (desen.some(function (x) { return kelimeBasi(b, x); })) return liste[j].id;
    }
    return null;
  }

  // ---- start-up ----

  function reg(QX) {
    var list = Array.isArray(P().sablonlar) ? P().sablonlar : [];
    list.forEach(function (d) {
      if (!d || d.app !== c.app || !d.id || QX.get(d.id)) return;
      QX.T.push(kayitYap(d));
    });
    if (!QX.defaults.__ev) {
      var onceki = QX.defaults;
      QX.defaults = function (t) { return defs(t, onceki.apply(this, arguments)); };
      QX.defaults.__ev = true;
    }
    [['ev_hatir', 'Hatırlatıcılar', 'hatir'], ['ev_tum', 'Tüm Evraklar (kategori / ay / bu ay)', 'tum']].forEach(function (a) {
      if (!QX.get(a[0])) QX.T.unshift({ id: a[0], kat: 'Tüm Evraklar', baslik: a[1], kaynak: '', alan: [], evgo: a[2], build: function () { return []; } });
    });
  }

  function init(ctx) {
    c = Object.assign({ app: 'qx' }, ctx || {});
    reg(c.QX || Q());
    if (typeof setTimeout === 'function' && typeof EV.bildir === 'function') {
      setTimeout(function () { try { EV.bildir(); } catch { /* a refused notification is no error */ } }, 1500);
    }
  }

  return {
    AYLAR: AYLAR, ayAdi: ayAdi, ctx: function () { return c; },
    gunFark: gunFark, bugunIso: bugunIso,
    alanCoz: alanCoz, kayitYap: kayitYap, defs: defs, fill: fill, build: build,
    aylar: aylar, used: used, mzFor: mzFor, uyar: uyar,
    yaziAlanlari: yaziAlanlari, oneriGovdesi: oneriGovdesi, oneriUygula: oneriUygula,
    hatirIlk: hatirIlk, hatir: hatir, hatKaydet: hatKaydet, sonraki: sonraki, yaklasan: yaklasan, tplFor: tplFor,
    reg: reg, init: init,
  };
})(typeof window !== 'undefined' ? window : globalThis);
if (typeof module === 'object' && module.exports) module.exports = EV;
