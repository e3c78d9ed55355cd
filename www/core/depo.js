/*
 * DEPO — the one way to read and write the browser's local storage. Values are JSON texts.
 * A read never throws: a missing, unreadable or wrongly shaped entry gives the default. A write
 * never throws either: it returns the refusal (full or disabled storage) so the caller can say
 * so, or null once the value is stored. No DOM; loaded right after the text module.
 *
 *   oku(anahtar, varsayilan)       the stored value, or varsayilan. The default also sets the
 *                                  shape: a record default accepts only a record, a list
 *                                  default only a list; null/undefined accepts any value.
 *   okuDurum(anahtar, varsayilan)  { v, hata }: hata is set when an entry is there but cannot
 *                                  be used (so a screen can say so; the entry stays stored)
 *   yaz(anahtar, deger)            null when stored, else the refusal (an Error; named
 *                                  'DepoYok' when there is no storage at all)
 *   metin(anahtar) / metinYaz(anahtar, t)   the raw text, for values that are not JSON
 *   sil(anahtar), anahtarlar()
 *   ac(store)                      the same operations over another Storage-like object
 *                                  (backups work on one handed in; tests use a memory store)
 */
var DEPO = (function () {
  'use strict';

  function tur(v) {
    if (v == null) return 'hic';
    if (Array.isArray(v)) return 'liste';
    return typeof v === 'object' ? 'kayit' : 'deger';
  }

  // Storage switched off altogether, told apart from a full one by its name.
  function yok() {
    var e = new Error('Tarayıcı depolaması kullanılamıyor.');
    e.name = 'DepoYok';
    return e;
  }

  function ac(verilen) {
    // The page's storage is looked up at each call: touching it may throw (storage disabled),
    // and node tests install theirs after this file has loaded.
    var erisimHatasi = null;
    function st() {
      if (verilen) return verilen;
      try {
        erisimHatasi = null;
        return typeof localStorage !== 'undefined' && localStorage ? localStorage : null;
      } catch (e) {
        erisimHatasi = e;
        return null;
      }
    }

    function metin(k) {
      var s = st();
      if (!s) return null;
      try { return s.getItem(k); } catch { return null; }
    }

    function okuDurum(k, varsayilan) {
      var s = st();
      if (!s) return { v: varsayilan, hata: erisimHatasi };
      var ham;
      try { ham = s.getItem(k); } catch (e) { return { v: varsayilan, hata: e }; }
      if (ham == null) return { v: varsayilan, hata: null };
      var v;
      try { v = JSON.parse(ham); } catch (e) { return { v: varsayilan, hata: e }; }
      var beklenen = tur(varsayilan);
      if (v == null || (beklenen !== 'hic' && tur(v) !== beklenen)) {
        return { v: varsayilan, hata: new Error('kayıt beklenen biçimde değil') };
      }
      return { v: v, hata: null };
    }

    function oku(k, varsayilan) { return okuDurum(k, varsayilan).v; }

    function metinYaz(k, t) {
      var s = st();
      if (!s) return yok();
      try { s.setItem(k, t); return null; } catch (e) { return e instanceof Error ? e : new Error(String(e)); }
    }

    function yaz(k, deger) {
      var t;
      try { t = JSON.stringify(deger); } catch (e) { return e; }
      return metinYaz(k, t);
    }

    function sil(k) {
      var s = st();
      if (!s) return;
      try { s.removeItem(k); } catch { /* nothing to remove from */ }
    }

    function anahtarlar() {
      var s = st(), out = [];
      if (!s) return out;
      try {
        for (var i = 0; i < s.length; i++) {
          var k = s.key(i);
          if (k != null) out.push(k);
        }
      } catch { /* what was read so far */ }
      return out;
    }

    return { oku: oku, okuDurum: okuDurum, yaz: yaz, metin: metin, metinYaz: metinYaz, sil: sil, anahtarlar: anahtarlar, ac: ac };
  }

  return ac(null);
})();
if (typeof module === 'object' && module.exports) module.exports = DEPO;
