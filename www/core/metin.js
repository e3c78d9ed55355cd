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
 *   aramaKokleri(v)     the search keys of a text: each folded word and its stem (common
 *                       endings off, a softened final consonant hard again)
 *   aramaUyar(q, kokler)  every word of q starts one of the keys, in any order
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

  // Endings a teacher's word may carry that the title lacks, or the other way round (in folded
  // form). The last ending of a word may be any of them (case endings included); the ones
  // before it only plural, possessive or genitive, so "listesi" stops at "liste". Longest
  // first; a stem keeps at least three letters.
  var EKLER = ['lerinden', 'lerinin', 'lerine', 'lerini', 'lerin', 'leri', 'ler', 'lar', 'sinin', 'sunun', 'sini', 'sunu',
    'nden', 'ndan', 'nin', 'nun', 'yle', 'yla', 'den', 'dan', 'ten', 'tan', 'si', 'su', 'de', 'da', 'te', 'ta',
    'ye', 'ya', 'yi', 'yu', 'im', 'um', 'in', 'un', 'i', 'u', 'e', 'a'];
  var IC_EKLER = ['leri', 'ler', 'lar', 'si', 'su', 'im', 'um', 'in', 'un', 'i', 'u'];
  var SERT = { g: 'k', b: 'p', d: 't' };

  function kok(w) {
    for (var tur = 0; tur < 3; tur++) {
      var liste = tur ? IC_EKLER : EKLER, kesildi = false;
      for (var i = 0; i < liste.length; i++) {
        var e = liste[i];
        if (w.length - e.length >= 3 && w.slice(-e.length) === e) { w = w.slice(0, -e.length); kesildi = true; break; }
      }
      if (!kesildi) break;
    }
    // "tutanağı" → "tutanag" → "tutanak", "kitabı" → "kitap", "kağıdı" → "kagit"
    var son = w.charAt(w.length - 1);
    return SERT[son] ? w.slice(0, -1) + SERT[son] : w;
  }

  function kelimeler(v) {
    return katlaKelime(v).split(' ').filter(Boolean);
  }

  function aramaKokleri(v) {
    var out = [];
    kelimeler(v).forEach(function (w) {
      out.push(w);
      var k = kok(w);
      if (k !== w) out.push(k);
    });
    return out;
  }

  // The forms a query word may take: itself, its stem, and with the vowel of a last syllable
  // dropped, as a suffix drops it ("devir" → "devri", "isim" → "ismi").
  function sorguBicimleri(q) {
    var b = [q, kok(q)];
    var m = /^(.*[^aeiou])[iu]([^aeiou])$/.exec(q);
    if (m && m[1].length >= 2) b.push(m[1] + m[2]);
    return b;
  }

  function aramaUyar(q, kokler) {
    var sorgu = kelimeler(q);
    if (!sorgu.length) return false;
    return sorgu.every(function (w) {
      var bicim = sorguBicimleri(w);
      return kokler.some(function (k) {
        return bicim.some(function (b) { return k.lastIndexOf(b, 0) === 0; });
      });
    });
  }

  return {
    aramaKokleri: aramaKokleri, aramaUyar: aramaUyar,
    metin: metin, arr: arr, buyuk: buyuk, kucuk: kucuk, katla: katla, katlaKelime: katlaKelime, basHarf: basHarf,
    dosyaAdiTemizle: dosyaAdiTemizle, esc: esc,
    DOCX_MIME: 'application/vnd.openxmlformats-officedocument.wordprocessingml.document',
    KAYIT_SINIRI: 3000,
  };
})();
if (typeof module === 'object' && module.exports) module.exports = TRK;
