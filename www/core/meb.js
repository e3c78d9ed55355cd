/*
 * The yearly ministry record. At load, chooses once between the built-in MEBDEF and a
 * newer stored download (localStorage "meb_data") and publishes the choice as the
 * global MEB, with __kaynak telling where it came from. A running page never switches.
 *
 * MEB   the chosen record (plain data; every reader uses it, never MEBDEF).
 * MEBK  the operations: yeni(a, b) ("a is newer than b"), sec(storedText, def),
 *       mebCheck(opts) (the update check; resolves to the waiting record or null),
 *       bekleyen() (the newer record waiting for the next load, or null),
 *       mebLine() (the one-line summary the account panel shows).
 */
var MEBK = (function () {
  'use strict';

  var ANAHTAR = 'meb_data';
  var SUNUCU = 'sunucudan güncellendi';
  var GOMULU = 'uygulamaya gömülü';
  var DEF = typeof MEBDEF !== 'undefined' ? MEBDEF : require('../data/meb-veri.js');

  // The browser's own write, taken before the account module wraps storage, so the
  // stored download is never stamped as a change of the user's data.
  var hamYaz = typeof Storage !== 'undefined' && Storage.prototype ? Storage.prototype.setItem : null;

  function sayi(v) {
    var n = Number(v);
    return v == null || v === '' || isNaN(n) ? 0 : n;
  }

  function yeni(a, b) {
    if (!a || typeof a !== 'object' || !a.yil) return false;
    var ay = String(a.yil);
    var by = b && b.yil ? String(b.yil) : '';
    return ay > by || (ay === by && sayi(a.versiyon) > sayi(b && b.versiyon));
  }

  function coz(metin) {
    if (typeof metin !== 'string' || !metin) return null;
    try {
      var r = JSON.parse(metin);
      return r && typeof r === 'object' && !Array.isArray(r) ? r : null;
    } catch {
      return null;
    }
  }

  function sec(metin, def) {
    var kayit = coz(metin);
    var secilen = kayit && yeni(kayit, def) ? kayit : def;
    var out = {};
    Object.keys(secilen).forEach(function (k) { out[k] = secilen[k]; });
    out.__kaynak = secilen === def ? GOMULU : SUNUCU;
    return out;
  }

  var D = typeof DEPO === 'object' && DEPO ? DEPO : require('./depo.js');

  // The page's storage object itself: the raw write above must land in that one only.
  function depo() {
    try { return typeof localStorage !== 'undefined' ? localStorage : null; } catch { return null; }
  }

  function oku(st) {
    return st ? D.ac(st).metin(ANAHTAR) : null;
  }

  var bekleyenKayit = null;

  function mebCheck(opts) {
    opts = opts || {};
    var st = opts.storage || depo();
    var servis = opts.servis || (typeof SERVIS !== 'undefined' ? SERVIS : null);
    var secili = opts.meb || MEBK.MEB;
    if (!servis || !servis.cevrimici()) return Promise.resolve(null);
    return servis.mebGuncel().then(function (kayit) {
      if (!kayit || typeof kayit !== 'object' || !kayit.yil) return null;
      var eski = coz(oku(st));
      var kayitli = !!eski && eski.yil === kayit.yil && eski.versiyon === kayit.versiyon;
      if (!kayitli && st) {
        try {
          var metin = JSON.stringify(kayit);
          if (hamYaz && st === depo()) hamYaz.call(st, ANAHTAR, metin);
          else st.setItem(ANAHTAR, metin);
          kayitli = true;
        } catch {
          // Full or refused storage: the check stays silent and the chosen record holds.
        }
      }
      // The next load can only apply a record that storage holds; announcing one that
      // could not be stored would offer "apply now" for a reload that changes nothing.
      if (!kayitli || !yeni(kayit, secili)) return null;
      bekleyenKayit = kayit;
      if (typeof XJ !== 'undefined' && XJ && typeof XJ.paint === 'function') {
        try { XJ.paint(); } catch { /* the badge is the account module's business */ }
      }
      return kayit;
    }).catch(function () {
      return null;
    });
  }

  function mebLine() {
    var m = MEBK.MEB || {};
    var yil = m.yil ? String(m.yil) : '?';
    var v = m.versiyon == null || m.versiyon === '' ? '?' : String(m.versiyon);
    return 'MEB verisi: ' + yil + ' eğitim-öğretim yılı, sürüm ' + v + ' (' + (m.__kaynak || GOMULU) + ').';
  }

  return {
    MEB: sec(oku(depo()), DEF),
    yeni: yeni,
    sec: sec,
    mebCheck: mebCheck,
    mebLine: mebLine,
    bekleyen: function () { return bekleyenKayit; },
  };
})();
/* exported MEB */
var MEB = MEBK.MEB;

if (typeof module === 'object' && module.exports) module.exports = MEBK;
