/*
 * TRK — Turkish text rules shared by every module: casing, search folding, initials,
 * file-name cleaning, HTML escaping and a few constants. Pure (no DOM, no storage) and
 * loaded before any other module, so nothing carries its own copy.
 *
 *   metin(v)            any value as text ('' for null/undefined and for a record)
 *   arr(v)              a list as it is, one value as a one-item list, nothing as []
 *   buyuk(v), kucuk(v)  upper/lower case by Turkish rules (i↔İ, ı↔I), never the machine's locale
 *   katla(v)            search folding: Turkish lower case, then ı ş ğ ü ö ç and the circumflex
 *                       and accented vowels to plain Latin, so "ŞÖK", "şök" and "sok" meet
 *   katlaKelime(v)      the same folding, composed first, with every run of characters other
 *                       than a-z and digits one blank: word-by-word matching, address slugs
 *   basHarf(ad)         initials of a name: "Çağla Işık" → "Ç.I."
 *   dosyaAdiTemizle(t, ayrac)  each run of characters a file system could object to → ayrac
 *   esc(v)              text for HTML (& < > ")
 *   DOCX_MIME           the media type of a Word file
 *   KAYIT_SINIRI        how many lines the guidance record book keeps
 */
var TRK = (function () {
  'use strict';

  // A record where a text belongs is a producer's slip; it prints as nothing, not
  // "[object Object]".
  function metin(v) {
    if (v == null) return '';
    if (typeof v === 'string') return v;
    if (typeof v === 'object' && !Array.isArray(v)) return '';
    try { return String(v); } catch { return ''; }
  }

  function arr(v) {
    if (Array.isArray(v)) return v;
    return v == null ? [] : [v];
  }

  // i/İ and ı/I are settled before the generic mapping, which knows only the Latin pair.
  function buyuk(v) {
    return metin(v).replace(/i/g, 'İ').replace(/ı/g, 'I').toUpperCase();
  }

  function kucuk(v) {
    return metin(v).replace(/İ/g, 'i').replace(/I/g, 'ı').toLowerCase();
  }

  var SADE = {
    'ı': 'i', 'ş': 's', 'ğ': 'g', 'ü': 'u', 'ö': 'o', 'ç': 'c',
    'â': 'a', 'à': 'a', 'á': 'a', 'î': 'i', 'í': 'i', 'ì': 'i', 'û': 'u', 'ú': 'u', 'ù': 'u',
  };

  // Search keys are built for every cell and every list entry, so plain ASCII text takes a
  // single pass. A decomposed dotted i (i or I + U+0307) counts as one i.
  function katla(v) {
    var t = kucuk(v);
    if (!/[^ -~]/.test(t)) return t;
    return t.replace(/[iı]?\u0307/g, 'i').replace(/[ışğüöçâàáîíìûúù]/g, function (c) { return SADE[c]; });
  }

  function katlaKelime(v) {
    return katla(metin(v).normalize('NFC')).replace(/[^a-z0-9]+/g, ' ').trim();
  }

  // One letter per word, upper-cased; a letter outside the basic plane stays whole.
  function basHarf(ad) {
    return metin(ad).trim().split(/\s+/).filter(Boolean).map(function (w) {
      return buyuk(String.fromCodePoint(w.codePointAt(0))) + '.';
    }).join('');
  }

  // Turkish letters stay: Windows stores them in file names without trouble.
  var DOSYA_DISI = /[^A-Za-z0-9_.\-çğıöşüÇĞİÖŞÜâîûÂÎÛ]+/g;
  function dosyaAdiTemizle(t, ayrac) {
    return metin(t).replace(DOSYA_DISI, ayrac == null ? '_' : ayrac);
  }

  function esc(v) {
    return metin(v).replace(/[&<>"]/g, function (c) {
      return c === '&' ? '&amp;' : c === '<' ? '&lt;' : c === '>' ? '&gt;' : '&quot;';
    });
  }

  return {
    metin: metin, arr: arr, buyuk: buyuk, kucuk: kucuk, katla: katla, katlaKelime: katlaKelime, basHarf: basHarf,
    dosyaAdiTemizle: dosyaAdiTemizle, esc: esc,
    DOCX_MIME: 'application/vnd.openxmlformats-officedocument.wordprocessingml.document',
    KAYIT_SINIRI: 3000,
  };
})();
if (typeof module === 'object' && module.exports) module.exports = TRK;
