/* Class-list table parser: one sheet, already read into a grid of cell values, becomes a list
   of students (school number, name, class), and free class texts become canonical class keys.
   Pure and stateless; it needs only the Turkish text module (core/metin.js), so the
   grade-entry product can load the same pair of files. */
var NGC = (function () {
  'use strict';

  var T = typeof TRK === 'object' && TRK ? TRK : require('./core/metin.js');

  // Regular expressions cannot fold ı/İ reliably, so every Turkish vowel class is spelt out.
  var V = '[ıiIİ]';
  var HARF = '[A-Za-zÇĞİÖŞÜçğıöşü]';
  var SINIF = '[Ss]' + V + '[Nn]' + V + '[Ff]';
  var SUBE = '[ŞşSs][Uu][Bb][Ee]';

  // Every pattern here runs over imported cells, so none may try a run of blanks twice: no
  // two blank runs side by side ("\s*\.?\s*" is written "\s*(?:\.\s*)?"), no unanchored
  // pattern that starts with a blank run or ends in "[…]+$".
  // "11. Sınıf / F Şubesi" anywhere in a text.
  var BASLIK_RE = new RegExp('(\\d{1,2})\\s*(?:\\.\\s*)?' + SINIF + V + '?\\s*[/-]\\s*(' + HARF + ')\\s*' + SUBE);
  // Short forms that must make up the whole text: 9-A, 9/A, 9 A, 9.A, 9. Sınıf A, 10-B Şubesi.
  var KISA_RE = new RegExp('^(\\d{1,2})\\s*(?:\\.\\s*)?(?:' + SINIF + V + '?\\s*)?[-/ .]\\s*(' + HARF + ')' +
    '(?:\\s+' + SUBE + '(?:[Ss]' + V + ')?)?$');
  // Kindergarten and preparatory classes, matched on the Turkish lower-cased text.
  var ANA_RE = new RegExp('^(?:.*[ (/-])?(anas[ıi]n[ıi]f[ıi]?|anaokulu|ana|haz[ıi]rl[ıi]k(?:\\s+s[ıi]n[ıi]f[ıi]?)?|haz)' +
    '\\s*[/ .-]+\\s*([a-zçğıöşü])(?:\\s+şube(?:si)?)?(?:\\s+\\([^)]*\\))?(?:\\s+s[ıi]n[ıi]f listesi)?\\s*$');
  var SINIF_KELIME_RE = new RegExp(SINIF + V + '?');

  function metin(v) {
    return v === null || v === undefined ? '' : String(v);
  }

  var buyukTR = T.buyuk, kucukTR = T.kucuk;

  // Runs on every cell of the first rows of every sheet; the folding keeps plain ASCII cheap.
  function sade(v) {
    var t = T.katla(v);
    return /^\S+(?: \S+)*$/.test(t) ? t : t.replace(/\s+/g, ' ').trim();
  }

  function basligiKatla(hucre) {
    return sade(hucre).replace(/[._:]/g, ' ').replace(/\s+/g, ' ').trim();
  }

  function sayacMi(f) {
    return /^(s no|sno|sira|sira no|#)$/.test(f);
  }

  function noMu(f) {
    return /okul no|okulno|ogrenci no|ogrencino|okul numarasi|ogrenci numarasi/.test(f) ||
      /^(numara|numarasi|no)$/.test(f);
  }

  // Header cells, labels and branch texts are a few words; a longer cell is none of them and is
  // not folded or searched at all.
  var KISA_HUCRE = 200;
  function uzunMu(v) {
    return typeof v === 'string' && v.length > KISA_HUCRE;
  }

  // "sinif … sube": one pass, where /sinif.*sube/ would rescan the rest after every "sinif".
  function sinifSonraSube(f) {
    var i = f.indexOf('sinif');
    return i >= 0 && f.indexOf('sube', i + 5) >= 0;
  }

  // Drops trailing ":", "." and blanks without a pattern that restarts at every blank.
  function sonEkiKirp(t) {
    var e = t.length;
    while (e > 0 && /[:.\s]/.test(t.charAt(e - 1))) e--;
    return t.slice(0, e);
  }

  function alanTuru(hucre) {
    // A number is never a header; most cells of the first rows are student numbers.
    if (typeof hucre === 'number' || uzunMu(hucre)) return null;
    var f = basligiKatla(hucre);
    if (!f || sayacMi(f)) return null;
    if (noMu(f)) return 'no';
    if (f === 'soyad' || f === 'soyadi') return 'soyad';
    if (/ad soyad|adsoyad|adi soyad|adisoyad|ogrenci ad/.test(f) || f === 'ad' || f === 'adi' ||
        f.indexOf('isim') === 0) return 'ad';
    if (/^(sinif|sinifi|sinif sube|sinif ?[/-] ?sube)$/.test(f) || sinifSonraSube(f)) return 'sinif';
    if (f === 'sube' || f === 'subesi') return 'sube';
    if (f === 'ders' || f === 'ders adi' || f === 'dersin adi') return 'ders';
    if (/^(s|soru) ?\d{1,2}$/.test(f) || /^\d{1,2} ?(soru|s)$/.test(f)) return 'soru';
    if (/sinav|yazili|puan|notu|perf|proje|uygulama/.test(f) || f === 'not' || f.indexOf('uyg') === 0) return 'puan';
    return null;
  }

  // The cheap half of alanTuru: whether a cell is a school-number header.
  function noBasligiMi(hucre) {
    if (typeof hucre !== 'string' || uzunMu(hucre)) return false;
    var f = basligiKatla(hucre);
    return !!f && !sayacMi(f) && noMu(f);
  }

  function noCoz(v) {
    if (typeof v === 'number') {
      if (!Number.isInteger(v) || v < 1 || v > 999999) return '';
      var s = String(v);
      return /^\d+$/.test(s) ? s : '';
    }
    var t = metin(v).trim().replace(/\.0*$/, '');
    return /^\d{1,6}$/.test(t) ? t : '';
  }

  function anahtar(sayi, harf) {
    var n = parseInt(sayi, 10);
    return n >= 1 && n <= 12 ? n + '-' + buyukTR(harf) : '';
  }

  function sinifCoz(v, sube) {
    var t = metin(v).trim();
    if (!t) return '';
    var sb = metin(sube).trim();
    if (sb && sb.length <= KISA_HUCRE) {
      var sayi = t.replace(SINIF_KELIME_RE, '').trim();
      if (/^\d{1,2}\.?$/.test(sayi)) {
        var harf = buyukTR(sb).replace(/[ŞS]UBE(?:S[İI])?$/, '').trim().charAt(0);
        // A branch text that is only the word "Şube" leaves no letter; such a key would be "9-".
        if (harf) return parseInt(sayi, 10) + '-' + harf;
      }
    }
    var m = BASLIK_RE.exec(t);
    if (!m && t.length <= 24) m = KISA_RE.exec(t);
    if (m) {
      var k = anahtar(m[1], m[2]);
      if (k) return k;
    }
    if (t.length <= 80) {
      var a = ANA_RE.exec(kucukTR(t));
      if (a) return (a[1].indexOf('haz') === 0 ? 'HAZ-' : 'ANA-') + buyukTR(a[2]);
    }
    return '';
  }

  var TEKIL = ['no', 'ad', 'soyad', 'sinif', 'sube', 'ders'];
  var ETIKET_RE = /^(sinif|sinifi|sinif ?[/-] ?sube|sube)$/;

  function satirAl(grid, i) {
    var r = grid[i];
    return Array.isArray(r) ? r : [];
  }

  function varsayilanSinif(grid, baslik, sayfa) {
    for (var i = 0; i < baslik; i++) {
      var r = satirAl(grid, i), j, k;
      for (j = 0; j < r.length; j++) {
        if (uzunMu(r[j]) || !ETIKET_RE.test(sonEkiKirp(sade(r[j])))) continue;
        for (k = j + 1; k < r.length; k++) if (metin(r[k]).trim()) break;
        if (k < r.length) {
          var s = sinifCoz(r[k]);
          if (s) return s;
        }
      }
      for (j = 0; j < r.length; j++) {
        if (!BASLIK_RE.test(metin(r[j]))) continue;
        var b = sinifCoz(r[j]);
        if (b) return b;
      }
    }
    return sinifCoz(sayfa);
  }

  var HARFLI_RE = /^[A-Za-zÇĞİÖŞÜÂÎÛçğıöşüâîû]+(?:[ '.-]+[A-Za-zÇĞİÖŞÜÂÎÛçğıöşüâîû]+)*\.?$/;

  // Without a header the name is the column of letter-only cells beside the number column;
  // a second such column right after it is the surname.
  function adSutunlari(grid, ilk, genislik, harita) {
    function harfli(j) {
      if (j < 0 || j >= genislik) return false;
      var dolu = 0, harf = 0;
      for (var i = ilk; i < Math.min(ilk + 59, grid.length); i++) {
        var r = satirAl(grid, i);
        if (!noCoz(r[harita.no])) continue;
        var t = metin(r[j]).trim();
        if (!t) continue;
        dolu++;
        if (typeof r[j] === 'string' && HARFLI_RE.test(t)) harf++;
      }
      return dolu > 0 && harf * 2 > dolu;
    }
    var ad = harfli(harita.no + 1) ? harita.no + 1 : harfli(harita.no - 1) ? harita.no - 1 : -1;
    if (ad < 0) return;
    // On the left of the number the surname would come first, which e-Okul never does.
    if (ad > harita.no && harfli(ad + 1)) harita.soyad = ad + 1;
    harita.ad = ad;
  }

  function baslikBul(grid, sayfa) {
    grid = Array.isArray(grid) ? grid : [];
    var baslik = -1, enIyi = 0, i, j;
    for (i = 0; i < Math.min(25, grid.length); i++) {
      // Only a row with a number header can be the header; most rows are students.
      if (!satirAl(grid, i).some(noBasligiMi)) continue;
      var turler = satirAl(grid, i).map(alanTuru);
      var farkli = {};
      turler.forEach(function (t) { if (t) farkli[t] = 1; });
      var puan = Object.keys(farkli).length + 1;
      if (puan > enIyi) { enIyi = puan; baslik = i; }
    }
    var bas = baslik >= 0 ? satirAl(grid, baslik) : [];
    var genislik = bas.length;
    for (i = 0; i < Math.min(60, grid.length); i++) genislik = Math.max(genislik, satirAl(grid, i).length);
    var sutunlar = [];
    for (j = 0; j < genislik; j++) {
      var ad = metin(bas[j]).trim();
      sutunlar.push({ i: j, ad: ad || 'Sütun ' + (j + 1), tur: alanTuru(bas[j]) });
    }
    var harita = { puan: [], soru: [] };
    TEKIL.forEach(function (t) { harita[t] = -1; });
    sutunlar.forEach(function (s) {
      if (!s.tur) return;
      if (s.tur === 'puan' || s.tur === 'soru') harita[s.tur].push(s.i);
      else if (harita[s.tur] < 0) harita[s.tur] = s.i;
    });
    if (harita.no < 0) {
      // A list pasted without its header row: the column with the most school-number-like cells.
      var ilk = baslik + 1, enCok = 0;
      for (j = 0; j < genislik; j++) {
        var say = 0;
        for (i = ilk; i < Math.min(ilk + 59, grid.length); i++) {
          var n = noCoz(satirAl(grid, i)[j]);
          if (n.length >= 3) say++;
        }
        if (say > enCok) { enCok = say; if (say >= 2) harita.no = j; }
      }
      if (harita.no >= 0) adSutunlari(grid, ilk, genislik, harita);
    }
    return { satir: baslik, sutunlar: sutunlar, harita: harita, sinif: varsayilanSinif(grid, baslik, sayfa) };
  }

  function listeOku(grid, sayfa) {
    var b = baslikBul(grid, sayfa), h = b.harita;
    if (h.no < 0) return null;
    var ogrenciler = [];
    for (var i = b.satir + 1; i < grid.length; i++) {
      var r = satirAl(grid, i);
      var no = noCoz(r[h.no]);
      if (!no) continue;
      var sinif = '';
      if (h.sinif >= 0) sinif = sinifCoz(r[h.sinif], h.sube >= 0 ? r[h.sube] : undefined);
      if (!sinif) sinif = b.sinif;
      var ad = [h.ad, h.soyad].map(function (c) { return c >= 0 ? metin(r[c]).trim() : ''; })
        .filter(Boolean).join(' ');
      ogrenciler.push({ no: no, ad: ad, sinif: sinif });
    }
    return { baslik: b, ogrenciler: ogrenciler };
  }

  return { sade: sade, alanTuru: alanTuru, noCoz: noCoz, sinifCoz: sinifCoz, baslikBul: baslikBul,
    listeOku: listeOku, buyukTR: buyukTR, kucukTR: kucukTR, BASLIK_RE: BASLIK_RE };
})();
if (typeof module === 'object' && module.exports) module.exports = NGC;
