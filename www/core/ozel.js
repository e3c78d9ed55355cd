/*
 * OZ — the user's own headings and documents: the rules that need no page (ids, sizes, name
 * checks, the store record, the own-documents backup and its merge, the blank document).
 * The side-list controls, the snackbar, the file store and the document screen are added to
 * the same object by ozel-ekran.js.
 */
var OZ = (function (Q, T) {
  'use strict';

  var UYGULAMA = 'qx';
  var EN_BUYUK = 15 * 1048576;
  var AD_EN_COK = 120;
  var BASLIK_EN_COK = 80;
  var UZANTILAR = /\.(pdf|docx|jpe?g|png)$/i;

  var M = {
    tur: 'Bu dosya türü desteklenmiyor. PDF, Word (.docx), JPG ya da PNG seçin.',
    boyut: "Dosya 15 MB'tan büyük olamaz.",
    ad: 'Belgenin adını yazın.',
    baslikBos: 'Başlık adını yazın.',
    baslikVar: 'Bu adla bir başlık zaten var.',
    yedek: 'Bu dosya geçerli bir yedek değil.',
  };

  var metin = T.metin;
  function kayitMi(v) { return !!v && typeof v === 'object' && !Array.isArray(v); }

  // Time in base 36 plus up to four random base-36 characters; `kullanilan` tells the ids
  // already in use, so that two entries made in the same millisecond never share one.
  function yeniId(kullanilan, simdi, rastgele) {
    var r = rastgele || Math.random;
    for (;;) {
      var id = (simdi == null ? Date.now() : simdi).toString(36) + r().toString(36).slice(2, 6);
      if (!kullanilan || !kullanilan(id)) return id;
      simdi = null;
    }
  }

  // Sizes as a teacher reads them: whole kilobytes (at least 1) up to exactly 1 MB, then
  // megabytes with one decimal and the Turkish decimal comma.
  function kb(bayt) {
    var n = Math.max(0, Number(bayt) || 0);
    if (n > 1048576) return (n / 1048576).toFixed(1).replace('.', ',') + ' MB';
    return Math.max(1, Math.round(n / 1024)) + ' KB';
  }

  // null when the file may be stored, else the message to show.
  function dosyaDenetle(ad, boyut) {
    if (!UZANTILAR.test(metin(ad))) return M.tur;
    if (!(Number(boyut) <= EN_BUYUK)) return M.boyut;
    return null;
  }

  function tekBosluk(v) { return metin(v).trim().replace(/\s+/g, ' '); }

  // Heading names are compared in Turkish lower case: "Veli" and "VELİ" are the same heading.
  var kucuk = T.kucuk;

  // A new heading's name, or the reason it cannot be used. `mevcut` answers whether a
  // ready-made category of that name exists.
  function baslikDenetle(ham, kats, mevcut) {
    var ad = tekBosluk(ham).slice(0, BASLIK_EN_COK);
    if (!ad) return { hata: M.baslikBos };
    var k = kucuk(ad);
    var varMi = (kats || []).some(function (x) { return kucuk(x) === k; }) || (mevcut ? !!mevcut(ad) : false);
    return varMi ? { hata: M.baslikVar } : { ad: ad };
  }

  // Download names: letters, digits and a few safe signs; blanks become "_".
  function dosyaAdi(ad) {
    return T.dosyaAdiTemizle(ad, ' ').trim().replace(/\s+/g, '_').slice(0, 80);
  }

  function dosyaKaydi(d) {
    if (!kayitMi(d) || typeof d.fid !== 'string' || !d.fid) return null;
    var boyut = Number(d.boyut);
    return { fid: d.fid, ad: metin(d.ad), tur: metin(d.tur), boyut: isFinite(boyut) && boyut >= 0 ? boyut : 0 };
  }

  // One entry in the shape the screens rely on, or null when the record cannot be one.
  function ogeDuzelt(o) {
    if (!kayitMi(o) || typeof o.id !== 'string' || !o.id.trim()) return null;
    if (typeof o.baslik !== 'string' || !o.baslik.trim() || typeof o.kat !== 'string' || !o.kat.trim()) return null;
    var sonuc = {
      id: o.id, kat: o.kat, baslik: o.baslik.slice(0, AD_EN_COK), aciklama: metin(o.aciklama),
      dosya: dosyaKaydi(o.dosya), t: Number(o.t) || 0,
    };
    if (o.sekme === 'bos' || o.sekme === 'benzer') sonuc.sekme = o.sekme;
    if (kayitMi(o.bos)) sonuc.bos = { tarih: metin(o.bos.tarih), icerik: metin(o.bos.icerik) };
    return sonuc;
  }

  // The store record with every field present. Records that cannot be entries are dropped
  // here, so one damaged entry never takes the side list down with it.
  function duzelt(r) {
    r = kayitMi(r) ? r : {};
    var kats = [];
    (Array.isArray(r.kats) ? r.kats : []).forEach(function (k) {
      if (typeof k === 'string' && k.trim() && kats.indexOf(k) < 0) kats.push(k);
    });
    var items = [];
    var ids = {};
    (Array.isArray(r.items) ? r.items : []).forEach(function (o) {
      var d = ogeDuzelt(o);
      if (d && !ids[d.id]) { ids[d.id] = true; items.push(d); }
    });
    var hide = {};
    if (kayitMi(r.hide)) Object.keys(r.hide).forEach(function (k) { if (r.hide[k]) hide[k] = 1; });
    return { kats: kats, items: items, hide: hide };
  }

  // Entry id from a side-list id ("oz_abc" or "oz:abc").
  function ozId(id) { return metin(id).replace(/^oz[_:]/, ''); }

  function gunUtc(t) { return new Date(t).toISOString().slice(0, 10); }

  function yedekAdi(simdi) {
    return UYGULAMA + '-kendi-belgelerim-' + gunUtc(simdi == null ? Date.now() : simdi) + '.json';
  }

  // The backup record; `dosyalar` maps file keys to {ad, tur, veri (Base64)}.
  function yedekKaydi(st, dosyalar, simdi) {
    return {
      uygulama: UYGULAMA + '-kendi-belgelerim',
      tarih: new Date(simdi == null ? Date.now() : simdi).toISOString(),
      oz: duzelt(st),
      dosyalar: dosyalar || {},
    };
  }

  var BASE64 = /^[A-Za-z0-9+/]*={0,2}$/;

  // Reads a backup's text. Everything is checked before anything is written: a file that is
  // not such a backup, or holds a damaged file, throws the invalid-backup message.
  function yedekOku(yazi) {
    var v;
    try { v = JSON.parse(metin(yazi)); } catch { throw new Error(M.yedek); }
    if (!kayitMi(v) || !kayitMi(v.oz) || !Array.isArray(v.oz.items)) throw new Error(M.yedek);
    if (v.oz.items.some(function (o) { return !ogeDuzelt(o); })) throw new Error(M.yedek);
    var dosyalar = {};
    if (v.dosyalar != null) {
      if (!kayitMi(v.dosyalar)) throw new Error(M.yedek);
      Object.keys(v.dosyalar).forEach(function (k) {
        var d = v.dosyalar[k];
        if (!k || !kayitMi(d) || typeof d.veri !== 'string') throw new Error(M.yedek);
        var veri = d.veri.replace(/\s+/g, '');
        if (veri.length % 4 !== 0 || !BASE64.test(veri)) throw new Error(M.yedek);
        dosyalar[k] = { ad: metin(d.ad), tur: metin(d.tur), veri: veri };
      });
    }
    return { oz: duzelt(v.oz), sayi: v.oz.items.length, dosyalar: dosyalar };
  }

  // Merge only: new entries and headings are appended, hide marks added; nothing that is
  // already here is changed or removed. Returns the new record and how many entries it added.
  function birlestir(st, oz) {
    var yeni = duzelt(st);
    var gelen = duzelt(oz);
    var ids = {};
    yeni.items.forEach(function (o) { ids[o.id] = true; });
    var eklenen = 0;
    gelen.items.forEach(function (o) {
      if (ids[o.id]) return;
      ids[o.id] = true;
      yeni.items.push(o);
      eklenen++;
    });
    gelen.kats.forEach(function (k) { if (yeni.kats.indexOf(k) < 0) yeni.kats.push(k); });
    Object.keys(gelen.hide).forEach(function (k) { yeni.hide[k] = 1; });
    return { st: yeni, eklenen: eklenen };
  }

  // Where an undone removal goes back: its old place, or the end when the list got shorter.
  function geriKoy(liste, oge, yer) {
    if (yer >= 0 && yer <= liste.length) liste.splice(yer, 0, oge);
    else liste.push(oge);
    return liste;
  }

  var NOKTALI = '…'.repeat(38);
  var IMZA_BOS = '……………………';

  function unvan(p) {
    var b = tekBosluk(p && p.brans);
    if (!b) return '';
    return b === 'Müdür Yardımcısı' ? b : b + ' Öğretmeni';
  }

  // The blank official document of an own entry: header, title, date, the free text (or
  // dotted lines to fill by hand), the teacher's signature and the head's approval.
  function bosBelge(p, oge, bugun) {
    p = p || {};
    var bos = (oge && oge.bos) || {};
    var tarih = Q.trDate(metin(bos.tarih).trim() || bugun || Q.todayIso());
    var icerik = bos.icerik == null ? metin(oge && oge.aciklama) : metin(bos.icerik);
    var out = Q.resmiUst(p).concat([
      { t: 'h1', x: T.buyuk(oge ? oge.baslik : '') },
      { t: 'p', x: 'Tarih: ' + tarih },
    ]);
    if (!icerik.trim()) {
      for (var i = 0; i < 8; i++) out.push({ t: 'p', x: NOKTALI });
    } else {
      icerik.replace(/\r\n?/g, '\n').split('\n').forEach(function (s) { out.push({ t: 'p', x: s }); });
    }
    out.push({ t: 'sign', names: [(tekBosluk(p.ad) || IMZA_BOS) + '\n' + unvan(p)] });
    out.push({ t: 'onay', x: 'UYGUNDUR', tarih: tarih, ad: tekBosluk(p.mudur) || IMZA_BOS, unvan: 'Okul Müdürü' });
    return out;
  }

  var api = {
    UYGULAMA: UYGULAMA, EN_BUYUK: EN_BUYUK, AD_EN_COK: AD_EN_COK, BASLIK_EN_COK: BASLIK_EN_COK, MESAJ: M,
    yeniId: yeniId, kb: kb, dosyaDenetle: dosyaDenetle, baslikDenetle: baslikDenetle, tekBosluk: tekBosluk,
    dosyaAdi: dosyaAdi, duzelt: duzelt, ozId: ozId, yedekAdi: yedekAdi, yedekKaydi: yedekKaydi,
    yedekOku: yedekOku, birlestir: birlestir, geriKoy: geriKoy, bosBelge: bosBelge,
  };
  return api;
})(typeof QX === 'object' && QX ? QX : require('./qx.js'), typeof TRK === 'object' && TRK ? TRK : require('./metin.js'));

if (typeof module === 'object' && module.exports) module.exports = OZ;
