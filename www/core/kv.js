/*
 * KV — finds the personal data in a document text (people's names, student and identity
 * numbers, telephone numbers, e-mail and postal addresses, bank accounts, birth dates,
 * vehicle plates) so that only a masked copy ever leaves the device. Pure. The rules are
 * heuristic and lean towards hiding too much; the teacher checks the result on screen.
 * The service program applies the very same rules once more on its side:
 * tests/fixtures/kv-vektorler.json holds the cases both maskers must agree on.
 *
 *   maskele(metin, ekler, acik)  → { orig, spans: [{ s, e, rep, tip, orig }] }: spans in
 *                                  order, never overlapping; `ekler` are strings to hide
 *                                  wherever they occur, `acik` strings never to hide
 *   birlestir(sonuc, acilan)     the text with each span replaced by its label, except the
 *                                spans whose index is in `acilan` (a Set or a list)
 *   temizle(metin, acik)         birlestir(maskele(metin, null, acik)): the masked text
 *   kucukEs(metin)               Turkish lower case that keeps every offset
 *   ETIKET                       kind → label
 */
var KV = (function () {
  'use strict';

  var T = typeof TRK === 'object' && TRK ? TRK : require('./metin.js');
  var A = typeof KV_ADLAR === 'object' && KV_ADLAR ? KV_ADLAR : require('../data/kv-adlar.js');

  var ETIKET = {
    kisi: '[KİŞİ]', ogrenci: '[ÖĞRENCİ]', no: '[NO]', tc: '[TC]', tel: '[TEL]',
    eposta: '[E-POSTA]', iban: '[IBAN]', adres: '[ADRES]', dogum: '[TARİH]',
    plaka: '[PLAKA]', elle: '[GİZLİ]',
  };

  // A word set made on its first look-up: the lists are long, and most starts of the page
  // never mask a text.
  function kume(metin) {
    var k = null;
    return {
      has: function (w) {
        if (!k) {
          k = new Set();
          metin.split(/\s+/).forEach(function (x) { if (x) k.add(x); });
        }
        return k.has(w);
      },
    };
  }

  // The word lists live in data/kv-adlar.js, which the service program compiles in as well.
  var STOP = kume(A.STOP);
  var COMMON = kume(A.COMMON);
  var NOTIT = kume(A.NOTIT);
  var TIT = kume(A.TIT);
  var KUR = kume(A.KUR);
  var AD1 = kume(A.AD1);
  var FNC = kume(A.FNC);
  var FNX = kume(A.FNX);
  var SNM = kume(A.SNM);

  var BUY = 'A-ZÇĞİÖŞÜÂÎÛ';
  var KUC = 'a-zçğıöşüâîû';
  var HARF = BUY + KUC;
  var HARF_RE = new RegExp('[' + HARF + ']');
  var BUY_RE = new RegExp('^[' + BUY + ']');
  var KUC_RE = new RegExp('^[' + KUC + ']');
  var KAP_KELIME = new RegExp('^(?:[' + BUY + '][' + KUC + ']+|[' + BUY + ']{2,})$');

  function harf(c) { return !!c && HARF_RE.test(c); }
  function rakam(c) { return !!c && c >= '0' && c <= '9'; }
  function harfRakam(c) { return harf(c) || rakam(c) || c === '_'; }

  // Lower case that keeps every offset: a character whose lower case would be longer
  // (the dotted capital I outside Turkish rules, ligatures) stays as it is.
  function kucukEs(t) {
    var hepsi = T.kucuk(t);
    if (hepsi.length === t.length) return hepsi;
    var out = '';
    for (var i = 0; i < t.length; i++) {
      var c = t[i];
      var k = T.kucuk(c);
      out += k.length === 1 ? k : c;
    }
    return out;
  }

  function stopMu(k) { return STOP.has(k.replace(/[.'’]/g, '')); }
  function adMi(k) { return FNC.has(k) || FNX.has(k); }
  function fnMi(k) { return AD1.has(k) || FNC.has(k); }

  // Every match of `re` (global) for which `kabul(m)` holds; a refused match is tried
  // again one character later, so a shorter match inside it still has its chance.
  function tara(re, t, kabul) {
    re.lastIndex = 0;
    var m;
    while ((m = re.exec(t))) {
      if (!kabul(m)) re.lastIndex = m.index + 1;
      else if (m[0] === '') re.lastIndex++;
    }
  }

  function tamKelime(t, s, e) {
    return !harfRakam(t[s - 1]) && !harfRakam(t[e]);
  }

  var RE = {
    iban: /[Tt][Rr]\d{2}(?: {0,4}\d{4}){5} {0,4}\d{2}/g,
    adres: /adres(?:i)?[ \t]*:/g,
    // Only at the start of a word: a capital inside a long run of capitals would otherwise
    // start a fresh scan of the rest of the run.
    mahalle: new RegExp('(?<![' + HARF + '])[' + BUY + '][' + HARF + ']*[ \\t]+(?:Mah\\.|Mahallesi|Mh\\.)', 'g'),
    dogum: /doğum tarihi[ \t]*:?[ \t]*(\d{1,2}[./-]\d{1,2}[./-]\d{4})/g,
    plaka: /(?:0[1-9]|[1-7]\d|8[01]) {0,4}[A-Z]{1,3} {0,4}\d{2,4}/g,
    tc: /[1-9]\d{10}/g,
    cep: /(?:\+?90[ -]{0,4})?(?:0[ -]{0,4})?(?:\(0?5\d\d\)|5\d\d)[ -]{0,4}\d{3}[ -]{0,4}\d{2}[ -]{0,4}\d{2}/g,
    sabit: /(?:\+?90[ -]{0,4}(?:\(0?[2-4]\d\d\)|0?[2-4]\d\d)|\(0?[2-4]\d\d\)|0[2-4]\d\d)[ -]{0,4}\d{3}[ -]{0,4}\d{2}[ -]{0,4}\d{2}/g,
    etiketliNo: /(?:numarası|numara|nosu|no)[ \t]*[:.]?[ \t]*(\d{1,6})/g,
    numarali: /(\d{1,6})[ \t]*(?:numaralı|numarası|nolu|no'lu|no’lu|numarada)/g,
  };
  // The characters of an e-mail address: word characters (Turkish letters too), and in
  // the local part also points, plus signs and hyphens.
  var EPOSTA_YEREL = /[A-Za-z0-9_çğıöşüÇĞİÖŞÜ.+-]/;
  var EPOSTA_ALAN = /[A-Za-z0-9_çğıöşüÇĞİÖŞÜ-]/;
  var EPOSTA_SON = /[A-Za-z0-9_çğıöşüÇĞİÖŞÜ.]/;
  var ADRES_SONU = [' tarafından', ' adresinde', ' adresine'];

  function desenler(t, low, ekler, out) {
    function ekle(s, e, tip) { if (e > s) out.push({ s: s, e: e, tip: tip }); }

    tara(RE.iban, t, function (m) {
      if (!tamKelime(t, m.index, m.index + m[0].length)) return false;
      ekle(m.index, m.index + m[0].length, 'iban');
      return true;
    });

    // Labels follow each other left to right, so the line end found for one serves every
    // later label before it (and "Adres:" repeated along a line stays one pass).
    var kapanis = -1;
    var kirpik = -1;
    tara(RE.adres, low, function (m) {
      if (harf(low[m.index - 1])) return false;
      var s = m.index + m[0].length;
      while (t[s] === ' ' || t[s] === '\t') s++;
      if (s > kapanis) {
        kapanis = s;
        while (kapanis < t.length && t[kapanis] !== ')' && t[kapanis] !== '\n' && t[kapanis] !== '\r') kapanis++;
        kirpik = kapanis;
        while (kirpik > 0 && /\s/.test(t[kirpik - 1])) kirpik--;
      }
      ekle(s, Math.max(s, kirpik), 'adres');
      return true;
    });

    // The stretch after "Mah." ends at a bracket, the line's end or a verb that follows an
    // address; an address with no such end within 80 characters is cut at the last word
    // boundary instead of being left open.
    tara(RE.mahalle, t, function (m) {
      if (harf(t[m.index - 1])) return false;
      var p = m.index + m[0].length;
      var son = -1;
      for (var k = 0; k <= 80; k++) {
        var q = p + k;
        if (q >= t.length || t[q] === ')' || t[q] === '\n' || t[q] === '\r' ||
            ADRES_SONU.some(function (w) { return t.startsWith(w, q); })) { son = q; break; }
        if (t[q] === '(') break;
      }
      if (son < 0) {
        son = p;
        for (var j = p; j < p + 80 && j < t.length && !/[()\n\r]/.test(t[j]); j++) if (t[j] === ' ') son = j;
      }
      while (son > p && /\s/.test(t[son - 1])) son--;
      ekle(m.index, son, 'adres');
      return true;
    });

    tara(RE.dogum, low, function (m) {
      if (harf(low[m.index - 1])) return false;
      var s = m.index + m[0].length - m[1].length;
      if (rakam(t[s + m[1].length])) return false;
      ekle(s, s + m[1].length, 'dogum');
      return true;
    });

    tara(RE.plaka, t, function (m) {
      var s = m.index;
      var e = s + m[0].length;
      if (!tamKelime(t, s, e)) return false;
      var q = e;
      while (q < t.length && /\s/.test(t[q])) q++;
      if (!(q >= t.length || low.startsWith('plaka', q) || ',.;)'.indexOf(t[q]) >= 0)) return false;
      ekle(s, e, 'plaka');
      return true;
    });

    tara(RE.tc, t, function (m) {
      if (!tamKelime(t, m.index, m.index + m[0].length)) return false;
      ekle(m.index, m.index + m[0].length, 'tc');
      return true;
    });

    [RE.cep, RE.sabit].forEach(function (re) {
      tara(re, t, function (m) {
        var e = m.index + m[0].length;
        if (rakam(t[m.index - 1]) || rakam(t[e])) return false;
        ekle(m.index, e, 'tel');
        return true;
      });
    });

    // From each at sign outwards, so a long run of letters and points costs one pass.
    for (var at = t.indexOf('@'); at >= 0; at = t.indexOf('@', at + 1)) {
      var s = at;
      while (s > 0 && EPOSTA_YEREL.test(t[s - 1])) s--;
      var d = at + 1;
      while (d < t.length && EPOSTA_ALAN.test(t[d])) d++;
      if (s === at || d === at + 1 || t[d] !== '.') continue;
      var e = d + 1;
      while (e < t.length && EPOSTA_SON.test(t[e])) e++;
      while (e > d + 1 && t[e - 1] === '.') e--;
      if (e > d + 1) ekle(s, e, 'eposta');
    }

    tara(RE.etiketliNo, low, function (m) {
      if (harf(low[m.index - 1])) return false;
      var s = m.index + m[0].length - m[1].length;
      ekle(s, s + m[1].length, 'no');
      return true;
    });

    (ekler || []).forEach(function (x) {
      x = T.metin(x).trim();
      if (x.length < 2) return;
      for (var i = t.indexOf(x); i >= 0; i = t.indexOf(x, i + x.length)) ekle(i, i + x.length, 'elle');
    });
  }

  // Cells of a table row: split at tabs, runs of two or more blanks and "|"; offsets kept.
  function hucreler(satir) {
    var out = [];
    var re = /\t| {2,}|\|/g;
    var bas = 0;
    var m;
    function al(s, e) {
      while (s < e && /\s/.test(satir[s])) s++;
      while (e > s && /\s/.test(satir[e - 1])) e--;
      if (e > s) out.push({ s: s, e: e, t: satir.slice(s, e) });
    }
    while ((m = re.exec(satir))) { al(bas, m.index); bas = m.index + m[0].length; }
    al(bas, satir.length);
    return out;
  }

  // Words of one name stand apart by blanks; a tab or a wider gap is a column border.
  function bosluk(ara) { return ara === ' ' || ara === '\u00a0'; }

  var LISTE_NO = /^[ \t]*\d{1,3}[.)-]?[ \t]+/;
  var SADECE_LISTE_NO = /^[ \t]*\d{1,3}[.)-]?[ \t]*$/;
  var KELIME_RE = new RegExp('[' + HARF + ']+', 'g');
  var LCUE = /(?:toplantıya katılanlar|zümre üyeleri|katılanlar|katılımcılar|üyeler|öğrenciler|imzalar|imza)[ \t]*[:：]/g;
  var CUE = new RegExp('(öğrencimizin|öğrencimiz|öğrencinin|öğrencisi|öğrenci|öğr\\.|velisi|veli|' +
    'öğretmenimiz|öğretmeni|öğretmen|ad[ıi]?(?:[ \\t]*(?:ve[ \\t]*)?soyad[ıi]?)?|sayın|' +
    'müdür yardımcısı|müdürü|müdür|başkanı|başkan|rehber öğretmeni|rehber öğretmen|' +
    'hazırlayan|onaylayan|danışmanı|danışman|nöbetçi)[ \\t]*[:：]?[ \\t]*$');
  var ARKA_ROL = /^[ \t]*[(—–-][^)\n\r]{0,40}?(?:öğr|başkan|müdür|üye|veli|rehber)/;

  // The cue that ends right before position s, if any: { ogrenci: bool }.
  function ipucu(low, s) {
    var bas = Math.max(0, s - 28);
    var m = CUE.exec(low.slice(bas, s));
    if (!m) return null;
    var cs = bas + m.index;
    if (harf(low[cs - 1])) return null;
    var w = m[1];
    // "öğretmen" begins like "öğrenci" but names a teacher.
    return { ogrenci: /^öğr(?:enci|\.)/.test(w) || /soyad/.test(w) };
  }

  function adDizileri(t, low, out) {
    var off = 0;
    t.split('\n').forEach(function (satir) {
      var sLow = low.slice(off, off + satir.length);
      var lcSon = -1;
      LCUE.lastIndex = 0;
      var lm;
      while ((lm = LCUE.exec(sLow))) {
        if (!harf(sLow[lm.index - 1])) { lcSon = lm.index + lm[0].length; break; }
      }
      var hc = hucreler(satir);
      var tablo = hc.length >= 2;
      var numarali = LISTE_NO.test(satir);

      var kel = [];
      KELIME_RE.lastIndex = 0;
      var km;
      while ((km = KELIME_RE.exec(satir))) kel.push({ s: km.index, e: km.index + km[0].length, w: km[0] });
      var i = 0;
      while (i < kel.length) {
        if (!KAP_KELIME.test(kel[i].w)) { i++; continue; }
        var dizi = [kel[i]];
        var j = i + 1;
        while (j < kel.length && KAP_KELIME.test(kel[j].w) && bosluk(satir.slice(kel[j - 1].e, kel[j].s))) {
          dizi.push(kel[j]);
          j++;
        }
        i = j;
        adaylar(dizi);
      }

      function adaylar(dizi) {
        var kl = dizi.map(function (k) { return T.kucuk(k.w); });
        var dur = kl.map(function (w) { return stopMu(w) || TIT.has(w); });
        var acik = dur.map(function (d, x) {
          if (!d) return true;
          return fnMi(kl[x]) && ((x > 0 && !dur[x - 1]) || (x < dur.length - 1 && !dur[x + 1]));
        });
        var x = 0;
        while (x < dizi.length) {
          if (!acik[x]) { x++; continue; }
          var y = x;
          while (y < dizi.length && acik[y]) y++;
          var grup = dizi.slice(x, Math.min(y, x + 4));
          // A school, street or office named after a person is not personal data.
          var kurum = kl.slice(x, y + 1).some(function (w) { return KUR.has(w); });
          if (!kurum) degerlendir(grup, fnMi(kl[x]));
          x = y;
        }
      }

      function degerlendir(grup, ilk) {
        var n = grup.length;
        var s = grup[0].s;
        var e = grup[n - 1].e;
        var ad = n >= 2 || ilk;
        var tip = null;
        var ip = ipucu(low, off + s);
        if (ip && ad) tip = ip.ogrenci ? 'ogrenci' : 'kisi';
        else if (lcSon >= 0 && s >= lcSon && ad) tip = 'kisi';
        else if (ilk && n >= 2) tip = 'kisi';
        else if ((n === 2 || n === 3) && ((tablo && hc.some(function (h) { return h.t === satir.slice(s, e); })) ||
            (numarali && SADECE_LISTE_NO.test(satir.slice(0, s))))) tip = 'kisi';
        else if (n >= 2 && ARKA_ROL.test(low.slice(off + e, off + e + 50))) tip = 'kisi';
        if (tip) out.push({ s: off + s, e: off + e, tip: tip });
      }

      off += satir.length + 1;
    });
  }

  var NO_BASLIK = new Set(['no', 'numara', 'numarası', 'okul no', 'okul nosu', 'öğrenci no', 'öğrenci nosu',
    'okul numarası', 'öğr no', 'öğr. no']);
  var LISTE_ACAN = new RegExp('(?:^|[^' + HARF + '])(?:okul no|öğrenci no|numara|numarası|okul numarası)(?![' + HARF + '])');
  var LISTE_SATIRI = /^[ \t]*(\d{1,3})[.)]?[ \t]+\S/;
  var TOKEN_RE = new RegExp('([' + HARF + ']+)([\'’][' + KUC + ']+)?', 'g');

  function ikinciGecis(t, low, out) {
    var kolon = -1;
    var kolonSayi = 0;
    var listeAcik = false;
    var off = 0;
    t.split('\n').forEach(function (satir) {
      var sLow = low.slice(off, off + satir.length);
      function ekle(s, e, tip) { out.push({ s: off + s, e: off + e, tip: tip }); }

      tara(RE.numarali, sLow, function (m) {
        var s = m.index;
        var e = s + m[0].length;
        if (rakam(sLow[s - 1]) || sLow[s - 1] === '.' || sLow[s - 1] === ',') return false;
        if (KUC_RE.test(sLow[e] || '')) return false;
        ekle(s, s + m[1].length, 'no');
        return true;
      });

      var hc = hucreler(satir);
      var islendi = false;
      var baslikSatiri = hc.length >= 2 && hc.some(function (h, x) {
        if (!NO_BASLIK.has(T.kucuk(h.t).replace(/\s+/g, ' '))) return false;
        kolon = x;
        kolonSayi = hc.length;
        return true;
      });
      if (!baslikSatiri && kolon >= 0 && hc.length >= 2 && Math.abs(hc.length - kolonSayi) <= 1) {
        var yerler = hc.length < kolonSayi ? [kolon, kolon - 1] : [kolon];
        yerler.some(function (x) {
          var h = hc[x];
          if (!h) return false;
          if (/^\d{1,6}$/.test(h.t)) { ekle(h.s, h.e, 'no'); islendi = true; }
          else if (h.t === '[NO]') islendi = true;
          return islendi;
        });
      }

      if (LISTE_ACAN.test(sLow) && !/\d{2,}/.test(satir)) listeAcik = true;
      else if (listeAcik && satir.trim() && !/^\s*\d/.test(satir)) listeAcik = false;
      else if (listeAcik && !islendi) {
        var lm = LISTE_SATIRI.exec(satir);
        if (lm) {
          var re = /\d{2,6}/g;
          re.lastIndex = lm.index + lm[0].length - 1;
          var m;
          while ((m = re.exec(satir))) {
            var s = m.index;
            var e = s + m[0].length;
            var once = satir[s - 1] || '';
            var sonra = satir[e] || '';
            if (/[0-9./:,-]/.test(once) || harf(once)) continue;
            if (/[0-9/:-]/.test(sonra) || harf(sonra)) continue;
            if ((sonra === '.' || sonra === ',') && rakam(satir[e + 1])) continue;
            ekle(s, e, 'no');
            break;
          }
        }
      }

      adTokenleri(satir, off, out);
      off += satir.length + 1;
    });
  }

  function adTokenleri(satir, off, out) {
    var tok = [];
    TOKEN_RE.lastIndex = 0;
    var m;
    while ((m = TOKEN_RE.exec(satir))) {
      var low = T.kucuk(m[1]);
      tok.push({
        s: m.index, e: m.index + m[0].length, be: m.index + m[1].length, taban: m[1], low: low,
        ek: !!m[2], kap: BUY_RE.test(m[1]), stop: stopMu(low), ad: adMi(low), soyad: SNM.has(low),
        unvan: TIT.has(low),
      });
    }
    function bitisik(a, b) { return !!b && bosluk(satir.slice(a.e, b.s)); }
    function cumleBasi(x) {
      if (x === 0) return true;
      var p = tok[x].s - 1;
      while (p >= 0 && /\s/.test(satir[p])) p--;
      return '.!?:;'.indexOf(satir[p]) >= 0 || (p < 8 && SADECE_LISTE_NO.test(satir.slice(0, tok[x].s)));
    }
    function unvanli(x) {
      var k = tok[x];
      return bitisik(k, tok[x + 1]) && tok[x + 1].unvan && !k.stop && !NOTIT.has(k.low) && k.taban.length >= 3;
    }
    var i = 0;
    while (i < tok.length) {
      var k = tok[i];
      if (k.stop && !k.ad) { i++; continue; }
      var sonraki = bitisik(k, tok[i + 1]) ? tok[i + 1] : null;
      var ortak = COMMON.has(k.low);
      var bas = (FNC.has(k.low) && !ortak) ||
        (k.ad && k.ek) ||
        (k.kap && k.ad && !ortak) ||
        (k.ad && ortak && ((sonraki && (sonraki.ad || sonraki.soyad)) || unvanli(i) ||
          (k.kap && !cumleBasi(i) && k.ek))) ||
        unvanli(i);
      if (bas) {
        for (var x = i; x < i + 4 && x < tok.length; x++) if (KUR.has(tok[x].low)) { bas = false; break; }
      }
      if (!bas) { i++; continue; }
      var j = i;
      while (j - i < 3 && !tok[j].ek) {
        var n = tok[j + 1];
        if (!bitisik(tok[j], n) || n.unvan || (n.stop && !n.ad)) break;
        if (!(n.ad || n.soyad || /oğlu$/.test(n.low) || n.kap)) break;
        j++;
      }
      out.push({ s: off + k.s, e: off + tok[j].be, tip: 'kisi' });
      i = j + 1;
    }
  }

  function maskele(metin, ekler, acik) {
    var t = T.metin(metin);
    var low = kucukEs(t);
    var aday = [];
    desenler(t, low, ekler, aday);
    adDizileri(t, low, aday);
    ikinciGecis(t, low, aday);
    aday.sort(function (a, b) { return a.s - b.s || (b.e - b.s) - (a.e - a.s); });
    var acikK = new Set((acik || []).map(function (x) { return T.metin(x).trim(); }).filter(Boolean));
    var spans = [];
    var son = 0;
    aday.forEach(function (c) {
      if (c.s < son) return;
      son = c.e;
      var o = t.slice(c.s, c.e);
      if (acikK.has(o.trim())) return;
      spans.push({ s: c.s, e: c.e, rep: ETIKET[c.tip], tip: c.tip, orig: o });
    });
    return { orig: t, spans: spans };
  }

  function birlestir(sonuc, acilan) {
    var ac = acilan instanceof Set ? acilan : new Set(acilan || []);
    var t = sonuc.orig;
    var out = '';
    var p = 0;
    sonuc.spans.forEach(function (sp, x) {
      out += t.slice(p, sp.s) + (ac.has(x) ? sp.orig : sp.rep);
      p = sp.e;
    });
    return out + t.slice(p);
  }

  function temizle(metin, acik) {
    return birlestir(maskele(metin, null, acik));
  }

  return { maskele: maskele, birlestir: birlestir, temizle: temizle, kucukEs: kucukEs, ETIKET: ETIKET };
})();

if (typeof module === 'object' && module.exports) module.exports = KV;
