/*
 * CIHAZ_YEDEK — moving all of the program's local storage to another device as one JSON
 * record: collecting, checking, merging or replacing, the undo snapshot taken before every
 * import, and the QR parts a record is split into. Pure: every operation takes the storage
 * it works on (DEPO in the page, DEPO.ac over a memory store in the tests).
 */
var CIHAZ_YEDEK = (function () {
  'use strict';

  var UYG = 'qx';
  var TUR = 'belgrin-yedek';
  var SEMA = 1;
  var ONCE = 'qx_ek20yd_once';
  var PARCA = 1200;
  // Cached server data the other device downloads again; kept out of the QR codes.
  var ONBELLEK = ['meb_data', 'mz_data'];

  var M = {
    yabanci: 'Bu dosya bir Belgrin yedeği değil.',
    sema: 'Yedek şema sürümü okunamadı.',
    qr: 'QR kodlarındaki yedek okunamadı; kodları yeniden okutun.',
  };

  // Keys a backup carries and an import may touch: never the account record (it holds the
  // sign-in), never the snapshot, never a sibling product's keys sharing the origin.
  function yedekAnahtari(k) {
    return typeof k === 'string' && k.slice(0, 3) !== 'vrn' && k.indexOf('_ek20yd_') < 0 && k !== 'xj_acct';
  }

  function anahtarlar(depo) { return depo.anahtarlar().filter(yedekAnahtari).sort(); }

  function kayitMi(v) { return !!v && typeof v === 'object' && !Array.isArray(v); }

  function topla(depo, secenek) {
    secenek = secenek || {};
    var veri = {};
    anahtarlar(depo).forEach(function (k) {
      if (secenek.qr && ONBELLEK.indexOf(k) >= 0) return;
      var v = depo.metin(k);
      if (v != null) veri[k] = v;
    });
    return { tur: TUR, uyg: UYG, sema: SEMA, tarih: new Date(secenek.simdi == null ? Date.now() : secenek.simdi).toISOString(), veri: veri };
  }

  function hata(metin) { return new Error(metin); }

  function dogrula(r) {
    if (!kayitMi(r) || r.tur !== TUR || !kayitMi(r.veri)) throw hata(M.yabanci);
    if (r.uyg !== UYG) {
      throw hata('Bu yedek başka bir Belgrin programına ait (uygulama kodu: ' + String(r.uyg) + '); bu programa alınamaz.');
    }
    var s = r.sema;
    if (typeof s !== 'number' || !isFinite(s) || s < 1) throw hata(M.sema);
    if (s > SEMA) throw hata('Yedek daha yeni bir sürümden (şema ' + s + '). Önce uygulamayı güncelleyin.');
    // Values are stored texts; anything else would be written as "[object Object]".
    Object.keys(r.veri).forEach(function (k) { if (typeof r.veri[k] !== 'string') throw hata(M.yabanci); });
    return r;
  }

  // The snapshot of everything an import may change. A snapshot that cannot be stored stops
  // the import: without it the import could not be undone.
  function oto(depo, simdi) {
    var red = depo.yaz(ONCE, topla(depo, { simdi: simdi }));
    if (red) throw hata('İçe alma yapılmadı: içe almadan önceki otomatik yedek kaydedilemedi (' + red.message + '). Bu cihazdaki verileriniz değiştirilmedi.');
  }

  function json(t) { try { return JSON.parse(t); } catch { return undefined; } }

  // Merge of one key: lists gain the elements they lack, records the members they lack;
  // anything else keeps the value already here.
  function birlesik(burada, gelen) {
    var a = json(burada);
    var b = json(gelen);
    if (Array.isArray(a) && Array.isArray(b)) {
      var gorulen = {};
      a.forEach(function (x) { gorulen[JSON.stringify(x)] = true; });
      var eklendi = false;
      b.forEach(function (x) {
        var k = JSON.stringify(x);
        if (gorulen[k]) return;
        gorulen[k] = true;
        a.push(x);
        eklendi = true;
      });
      return eklendi ? JSON.stringify(a) : burada;
    }
    if (kayitMi(a) && kayitMi(b)) {
      var degisti = false;
      Object.keys(b).forEach(function (k) {
        if (Object.prototype.hasOwnProperty.call(a, k) || k === '__proto__') return;
        a[k] = b[k];
        degisti = true;
      });
      return degisti ? JSON.stringify(a) : burada;
    }
    return burada;
  }

  function geriYaz(depo, veri) {
    anahtarlar(depo).forEach(function (k) { depo.sil(k); });
    Object.keys(veri).forEach(function (k) { if (yedekAnahtari(k)) depo.metinYaz(k, veri[k]); });
  }

  // Applies a checked record; returns the number of keys in the backup. A write refused half
  // way puts everything back from the snapshot and reports the refusal.
  function uygula(depo, r, mod, simdi) {
    dogrula(r);
    oto(depo, simdi);
    var degistir = mod === 'degistir';
    var gelen = Object.keys(r.veri).filter(yedekAnahtari);
    if (degistir) anahtarlar(depo).forEach(function (k) { if (!Object.prototype.hasOwnProperty.call(r.veri, k)) depo.sil(k); });
    for (var i = 0; i < gelen.length; i++) {
      var k = gelen[i];
      var burada = depo.metin(k);
      var yeni = degistir || burada == null ? r.veri[k] : birlesik(burada, r.veri[k]);
      if (yeni === burada) continue;
      var red = depo.metinYaz(k, yeni);
      if (red) {
        geriAl(depo);
        throw hata('İçe alma tamamlanamadı (' + red.message + '). Veriler içe alma öncesindeki hâline döndürüldü.');
      }
    }
    return Object.keys(r.veri).length;
  }

  function geriAl(depo) {
    var s = depo.oku(ONCE, null);
    if (!kayitMi(s) || !kayitMi(s.veri)) return false;
    geriYaz(depo, s.veri);
    depo.sil(ONCE);
    return true;
  }

  /* ---- QR parts ---- */

  function b64(metin) {
    var bayt = new TextEncoder().encode(metin);
    var s = '';
    for (var i = 0; i < bayt.length; i += 0x8000) s += String.fromCharCode.apply(null, bayt.subarray(i, i + 0x8000));
    return btoa(s);
  }
  function b64Coz(t) {
    var s = atob(t);
    var bayt = new Uint8Array(s.length);
    for (var i = 0; i < s.length; i++) bayt[i] = s.charCodeAt(i);
    return new TextDecoder('utf-8', { fatal: true }).decode(bayt);
  }

  function parcala(r, simdi) {
    var veri = b64(JSON.stringify(r));
    var kosu = (simdi == null ? Date.now() : simdi).toString(36);
    var n = Math.max(1, Math.ceil(veri.length / PARCA));
    var out = [];
    for (var i = 0; i < n; i++) out.push(['ZY1', UYG, kosu, i + 1, n, veri.slice(i * PARCA, (i + 1) * PARCA)].join('|'));
    return out;
  }

  // Read texts in any order → { kayit } when every part is there, else { sayi, eksik }.
  function birlestir(metinler) {
    var kosu = null;
    var sayi = 0;
    var parca = {};
    (metinler || []).forEach(function (t) {
      var a = String(t).split('|');
      if (a[0] !== 'ZY1' || a.length < 6) return;
      if (kosu == null) kosu = a[2];
      else if (a[2] !== kosu) return;
      sayi = parseInt(a[4], 10) || 0;
      parca[parseInt(a[3], 10)] = a.slice(5).join('|');
    });
    var eksik = [];
    for (var i = 1; i <= sayi; i++) if (parca[i] == null) eksik.push(i);
    if (!sayi) eksik = [1];
    if (eksik.length) return { sayi: sayi, eksik: eksik };
    var tum = '';
    for (var j = 1; j <= sayi; j++) tum += parca[j];
    try { return { kayit: JSON.parse(b64Coz(tum)) }; } catch { throw hata(M.qr); }
  }

  // The one-line summary shown before an import is confirmed.
  function ozet(r) {
    var k = Object.keys(r.veri);
    return 'Yedek: ' + String(r.tarih || '').slice(0, 16).replace('T', ' ') + ' · şema ' + r.sema + ' · ' + k.length +
      ' kayıt grubu (' + k.slice(0, 8).join(', ') + (k.length > 8 ? '…' : '') + ')';
  }

  function dosyaAdi(simdi) {
    return 'pelmira-yedek-' + new Date(simdi == null ? Date.now() : simdi).toISOString().slice(0, 10) + '.json';
  }

  return {
    UYG: UYG, TUR: TUR, SEMA: SEMA, ONCE: ONCE, PARCA: PARCA, MESAJ: M,
    yedekAnahtari: yedekAnahtari, topla: topla, dogrula: dogrula, oto: oto, uygula: uygula, geriAl: geriAl,
    parcala: parcala, birlestir: birlestir, ozet: ozet, dosyaAdi: dosyaAdi,
  };
})();
if (typeof module === 'object' && module.exports) module.exports = CIHAZ_YEDEK;
