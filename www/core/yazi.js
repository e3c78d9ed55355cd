/*
 * YZ — official letters and petitions (pure: no DOM, runs in the page and in Node).
 *
 * The texts live in data/yazilar.js (YZ_DATA). This module turns a template into the letter
 * being edited (yeni), fills its placeholders and closings for a direction (fill), switches the
 * direction of a letter (yonDegistir) and lays a letter out as document blocks (blocks) by the
 * official-correspondence rules. The screen (yazi-ekran.js) adds ui() to this object.
 *
 * Public members: KATLAR, YONLER, VARSAYILAN_KAT, keys, count, kat, yon, varMi, ara, kelimeler, fill, yeni,
 *                 yonDegistir, blocks, dagitimGruplari, dosyaAdi, mektupNormal, durumNormal, kayitKur
 */
var YZ = (function (G) {
  'use strict';

  var node = typeof module === 'object' && module.exports;
  var QX = G && G.QX ? G.QX : node ? require('./qx.js') : null;
  if (node && !QX.norm) {
    // The registry adds its folding to the page-wide QX; in Node that is the one required here.
    if (!globalThis.QX) globalThis.QX = QX;
    require('./kayit.js');
  }
  var DATA = G && G.YZ_DATA ? G.YZ_DATA : node ? require('../data/yazilar.js') : { T: {}, C: {}, D: {}, H: {} };

  var KATLAR = ['Öğretmen Dilekçeleri', 'Genel Yazışmalar', 'Tebliğler ve Görevlendirmeler', 'Personel ve İzin',
    'Öğrenci İşleri', 'Mali İşler ve Doğrudan Temin'];
  var VARSAYILAN_KAT = 'Genel Yazışmalar';
  var YONLER = [
    ['ust', 'Üst makama (arz)'],
    ['alt', 'Alt birime / personele (rica)'],
    ['esit', 'Eşit birime (rica)'],
    ['dilekce', 'Dilekçe (kişiden müdürlüğe)'],
  ];

  // Blanks printed where a value is missing. The letter's own wording uses full stops, as the
  // texts do, so that a filled-in paper looks the same everywhere.
  var BOS = '........';
  var BOS_OKUL = '..........';
  var BOS_ILGI_TARIH = '..../..../20..';
  var BOS_SAYI = 'E-........-........-........';
  var BOS_IMZA = '……………………';
  var BOS_TARIH = '…/…/20…';

  // Addressees a tebliğ goes to as a distribution rather than to one person.
  var DAGITIMLI = ['Öğretmenlere', 'Kurul ve Komisyon', 'Kulüpler', 'Rehber Öğretmenleri', 'Belirli Gün',
    'Nöbet Çizelgesi', 'Ders Programı', 'Evrak Teslimi', 'Toplantı Duyurusu', 'Toplu Tebliği', 'Ders Denetimi'];

  var MAKAM = 'MÜDÜRLÜK MAKAMINA';
  // A certificate handed to the person concerned is addressed to whoever it is shown to.
  var ILGILI_MAKAM = 'İLGİLİ MAKAMA';

  var LISE_KURALI = 'Ortaöğretim Kurumları Yönetmeliği\'nin 36. maddesinin beşinci fıkrasının (a) bendi gereğince ' +
    'özürsüz devamsızlığı 10 günü veya toplam devamsızlığı 30 günü aşan öğrenci, ders puanları ne olursa olsun ' +
    'başarısız sayılır. Aynı maddenin dördüncü fıkrası gereğince öğrencinin devamsızlığı 5, 15 ve 25 güne ' +
    'ulaştığında durum velisine yazılı olarak bildirilir.';
  var ILKOKUL_BILDIRIM = 'Okul Öncesi Eğitim ve İlköğretim Kurumları Yönetmeliği\'nin 18. maddesi gereğince ' +
    'öğrencinin özürsüz devamsızlığı 5, 10 ve 15 güne ulaştığında durum velisine bildirilir.';

  function s(v) { return v == null ? '' : typeof v === 'string' ? v : typeof v === 'object' ? '' : String(v); }
  function dolu(v) { return s(v).trim() !== ''; }
  function has(o, k) { return Object.prototype.hasOwnProperty.call(o, k); }

  // ---- the data ----

  function varMi(key) { return typeof key === 'string' && has(DATA.T, key); }
  function kat(key) { return (has(DATA.C, key) && DATA.C[key]) || VARSAYILAN_KAT; }
  function yon(key) { return (has(DATA.D, key) && DATA.D[key]) || 'ust'; }

  function keys(filter) {
    return Object.keys(DATA.T).filter(function (k) { return typeof filter !== 'function' || filter(k, kat(k)); });
  }
  function count() { return Object.keys(DATA.T).length; }

  // Words a template is also found by, besides its key: its category and search words.
  function kelimeler(key) { return (kat(key) + ' ' + s(DATA.H[key])).trim(); }

  // List search: every typed word must occur in the key, the category or the search words.
  // Folded like the side list, so "teblig" finds "Tebliğ" and "IZIN" finds "izin".
  function ara(metin, filter) {
    var kel = QX.norm(metin).trim().split(/\s+/).filter(Boolean);
    return keys(filter).filter(function (k) {
      if (!kel.length) return true;
      var n = QX.norm(k + ' ' + kelimeler(k));
      return kel.every(function (w) { return n.indexOf(w) >= 0; });
    });
  }

  // ---- text processing ----

  function fiil(yn) { return yn === 'ust' || yn === 'dilekce' ? 'arz' : 'rica'; }

  function kapanis(soz, yn) {
    var v = fiil(yn);
    switch (soz) {
      case 'bilgi': return v === 'arz' ? 'Bilgilerinize arz ederim.' : 'Bilgilerinizi rica ederim.';
      case 'gereg': return 'Bilgilerinizi ve gereğini ' + v + ' ederim.';
      case 'gerek': return 'Gereğini ' + v + ' ederim.';
      case 'gerek2': return 'gereğini ' + v + ' ederim.';
      case 'olurtalep': return 'olurlarınıza arz ederim.';
      default: return v + ' ederim.';
    }
  }

  function tarihYaz(iso, bos) { return dolu(iso) ? QX.trDate(s(iso).trim()) : bos; }

  function yerTutucu(ad, f) {
    switch (ad) {
      case 'gönderen': case 'gonderen': return s(f.ilgi_gonderen).trim() || BOS;
      case 'tarih': return tarihYaz(f.ilgi_tarih, BOS_ILGI_TARIH);
      case 'sayı': case 'sayi': return s(f.ilgi_sayi).trim() || BOS;
      case 'konu': return s(f.konu).trim() || BOS;
      case 'okul': return s(f.okul).trim() || BOS;
      case 'il': return s(f.il).trim() || BOS;
      case 'ilçe': case 'ilce': return s(f.ilce).trim() || BOS;
      case 'müdür': case 'mudur': return s(f.mudur).trim() || BOS;
      case 'tarih_bugun': case 'bugün': case 'bugun': return tarihYaz(f.tarih, BOS);
      default: return null;
    }
  }

  /* Fills a template text for a letter and a direction. Returns the body and the attachments
     named by its "Ek:"/"Ekler:" lines (the lines following "Ekler:" up to a blank line belong
     to it as well). */
  function fill(text, f, yn) {
    f = f || {};
    var t = s(text).replace(/\r\n?/g, '\n');
    t = t.replace(/\{kapanış:([^}]*)\}/g, function (m, soz) { return kapanis(soz.trim(), yn); });
    t = t.replace(/\{([^{}:]+)\}/g, function (m, ad) {
      var v = yerTutucu(ad.trim(), f);
      return v == null ? m : v;
    });

    var ek = [];
    var satirlar = t.split('\n');
    var kalan = [];
    var ekDevam = false;
    var ilgiDevam = false;
    satirlar.forEach(function (satir) {
      var tr = satir.trim();
      var m = /^Ek(?:ler)?:\s*(.*)$/.exec(tr);
      if (m) {
        if (m[1].trim()) ek.push(m[1].trim());
        ekDevam = true;
        return;
      }
      if (ekDevam && tr) { ek.push(tr); return; }
      ekDevam = false;
      if (f.ilgi_var === false) {
        if (/^İlgi:/.test(tr)) { ilgiDevam = true; return; }
        // The second part of a two-part reference goes with its first part.
        if (ilgiDevam && /^b\)/.test(tr)) return;
      }
      ilgiDevam = false;
      kalan.push(satir);
    });
    return { metin: duzle(kalan.join('\n')), ek: ek };
  }

  function duzle(t) { return s(t).replace(/[ \t]+\n/g, '\n').replace(/\n{3,}/g, '\n\n').trim(); }

  function devamsizlikMi(key) { return s(key).indexOf('Devamsızlık Mektubu') === 0; }

  // Edits a template text gets before it is filled in, for the absence letters: the letter's
  // own title and salutation go (the addressee line replaces them) and the day rule is stated.
  function sablonDuzenle(key, text) {
    var t = s(text);
    if (!devamsizlikMi(key)) return t;
    t = t.split('\n').filter(function (satir) {
      var tr = satir.trim();
      return tr.indexOf('DEVAMSIZLIK MEKTUBU') !== 0 && !/^Sayın Veli,?$/.test(tr);
    }).join('\n');
    t = t.replace(/(Velisi bulunduğunuz )(.+?)( \.{3,} sınıfı)/, '$1okulumuz$3');
    if (key.indexOf('Lise') >= 0) {
      t = t.replace(/^[^\n]*devamsızlığı \.{3,} günü[^\n]*$/m, LISE_KURALI);
    } else {
      t = t.replace(/(para cezası[^\n]*?\.)/, '$1 ' + ILKOKUL_BILDIRIM);
    }
    return t;
  }

  /* The body of a letter from its template in a direction, with the edits a new letter makes:
     an addressee line inside the text moves out, and a single reference line leaves the body
     because the reference is printed from the fields. */
  function govde(key, f, yn) {
    var r = fill(sablonDuzenle(key, DATA.T[key]), f, yn);
    var satirlar = r.metin.split('\n');
    var makam = null;
    satirlar = satirlar.filter(function (satir) {
      var tr = satir.trim();
      if (makam == null && (tr === MAKAM || tr === ILGILI_MAKAM)) { makam = tr; return false; }
      return true;
    });
    var ilgiMetinde = satirlar.some(function (satir, i) {
      return /^İlgi:\s*a\)/.test(satir.trim()) || (/^İlgi:\s*$/.test(satir.trim()) && /^a\)/.test(s(satirlar[i + 1]).trim()));
    });
    if (!ilgiMetinde) satirlar = satirlar.filter(function (satir) { return !/^İlgi:/.test(satir.trim()); });
    return { metin: duzle(satirlar.join('\n')), ek: r.ek, makam: makam, ilgiMetinde: ilgiMetinde };
  }

  function okulAdi(okul) {
    return QX.titleTR(s(okul).trim()).replace(/\s*müdürlüğü$/i, '').trim();
  }

  function muhatapYon(yn, f) {
    if (yn === 'alt') return 'Sayın ' + BOS + ' (Okulumuz Öğretmenleri)';
    if (yn === 'dilekce') return QX.U((okulAdi(f.okul) || BOS_OKUL) + ' Müdürlüğüne');
    return QX.U((s(f.ilce).trim() || BOS) + ' İlçe Millî Eğitim Müdürlüğüne');
  }

  function bugun() { return QX.isGunuBugun(); }

  /* A new letter from a template, filled from the profile. */
  function yeni(key, profil, tarih) {
    if (!varMi(key)) return null;
    var p = profil || {};
    var yn = yon(key);
    var dilekce = yn === 'dilekce';
    var f = {
      sablon: key,
      yon: yn,
      tarih: dolu(tarih) ? s(tarih).trim() : bugun(),
      sayi: '',
      konu: key.replace(/\s*\([^()]*\)\s*$/, ''),
      ilgi_var: DATA.T[key].indexOf('İlgi:') >= 0,
      ilgi_gonderen: '', ilgi_tarih: '', ilgi_sayi: '',
      okul: s(p.okul).trim(), il: s(p.il).trim(), ilce: s(p.ilce).trim(), mudur: s(p.mudur).trim(),
      muhatap: '',
      metin: '',
      ek: [],
      dagitim: [],
      ilgiMetinde: false,
      olur: false,
      imza_ad: dilekce ? s(p.ad).trim() : s(p.mudur).trim(),
      imza_unvan: dilekce ? (dolu(p.brans) ? s(p.brans).trim() + ' Öğretmeni' : 'Öğretmen') : 'Okul Müdürü',
    };
    f.muhatap = muhatapYon(yn, f);
    var g = govde(key, f, yn);
    f.metin = g.metin;
    f.ek = g.ek;
    f.ilgiMetinde = g.ilgiMetinde;
    if (yn === 'alt') {
      var dagitimli = DAGITIMLI.some(function (w) { return key.indexOf(w) >= 0; });
      f.muhatap = dagitimli ? 'DAĞITIM YERLERİNE' : 'Sayın ' + BOS;
      if (dagitimli) f.dagitim = ['Okul öğretmenleri'];
    }
    if (devamsizlikMi(key)) {
      f.muhatap = 'Sayın ' + BOS + ' (Öğrenci Velisi)';
      f.konu = 'Öğrenci Devamsızlığı';
      f.dagitim = [];
    }
    if (g.makam) {
      f.muhatap = g.makam;
      f.olur = g.makam === MAKAM;
    }
    return f;
  }

  /* The same letter in another direction: the body is written again from its template with the
     new closings; everything else the user typed stays. A letter whose template is gone keeps
     its body. */
  function yonDegistir(f, yn) {
    var yeniF = Object.assign({}, f, { yon: yn });
    if (varMi(f.sablon)) yeniF.metin = govde(f.sablon, yeniF, yn).metin;
    return yeniF;
  }

  // ---- document blocks ----

  function liste(v) {
    return (Array.isArray(v) ? v : s(v).split('\n')).map(function (x) { return s(x).trim(); }).filter(Boolean);
  }

  /* Distribution entries into "Gereği" and "Bilgi" groups. A leading "Gereği:" or "Bilgi:"
     switches the group from that entry on; "Bilgi:" after two or more blanks inside an entry
     sends the rest of that entry to "Bilgi". */
  function dagitimGruplari(entries) {
    var gr = { geregi: [], bilgi: [] };
    var simdiki = 'geregi';
    liste(entries).forEach(function (e) {
      var m = /^(gereği|bilgi)\s*:\s*/.exec(QX.L(e));
      if (m) {
        simdiki = m[1] === 'bilgi' ? 'bilgi' : 'geregi';
        e = e.slice(m[0].length).trim();
      }
      var parca = /\s{2,}bilgi\s*:\s*/i.exec(QX.L(e));
      if (parca) {
        var bas = e.slice(0, parca.index).trim();
        var son = e.slice(parca.index + parca[0].length).trim();
        if (bas) gr[simdiki].push(bas);
        if (son) gr.bilgi.push(son);
        return;
      }
      if (e) gr[simdiki].push(e);
    });
    return gr;
  }

  function deger(f, p, k) { return has(f, k) ? s(f[k]).trim() : s(p[k]).trim(); }

  function blocks(f, profil) {
    f = f || {};
    var p = profil || {};
    var dilekce = f.yon === 'dilekce';
    var tarih = tarihYaz(f.tarih, BOS_TARIH);
    var b = [];
    if (dilekce) {
      b.push({ t: 'p', x: 'Tarih: ' + tarih });
    } else {
      b.push({ t: 'center', x: 'T.C.' });
      b.push({ t: 'center', x: QX.U((deger(f, p, 'ilce') || BOS) + ' Kaymakamlığı') });
      b.push({ t: 'center', x: (okulAdi(deger(f, p, 'okul')) || BOS) + ' Müdürlüğü' });
      b.push({ t: 'kv', rows: [['Sayı', s(f.sayi).trim() || BOS_SAYI], ['Konu', s(f.konu).trim() || BOS], ['Tarih', tarih]] });
    }
    b.push({ t: 'center', x: s(f.muhatap).trim() || muhatapYon(f.yon, { okul: deger(f, p, 'okul'), ilce: deger(f, p, 'ilce') }) });
    if (!dilekce && f.ilgi_var && !f.ilgiMetinde) {
      b.push({ t: 'p', x: 'İlgi: ' + (s(f.ilgi_gonderen).trim() || BOS) + ' ' + tarihYaz(f.ilgi_tarih, BOS_ILGI_TARIH) +
        ' tarihli ve ' + (s(f.ilgi_sayi).trim() || BOS) + ' sayılı yazısı.' });
    }
    s(f.metin).replace(/\r\n?/g, '\n').split(/\n[ \t]*\n/).forEach(function (par) {
      if (par.trim()) b.push({ t: 'p', x: par.trim() });
    });
    var ad = s(f.imza_ad).trim() || BOS_IMZA;
    if (f.olur && !dilekce) {
      b.push({ t: 'onay', x: '', tarih: '', ad: BOS_IMZA, unvan: 'Müdür Yardımcısı' });
      b.push({ t: 'onay', x: 'OLUR', tarih: tarih, ad: ad, unvan: s(f.imza_unvan).trim() || 'Okul Müdürü' });
    } else {
      b.push({ t: 'onay', x: '', tarih: dilekce ? tarih : '', ad: ad, unvan: s(f.imza_unvan).trim() });
    }
    var ekler = liste(f.ek);
    if (ekler.length === 1) b.push({ t: 'p', x: 'Ek:' }, { t: 'ul', items: ekler });
    else if (ekler.length > 1) b.push({ t: 'p', x: 'Ekler:' }, { t: 'ol', items: ekler });
    if (!dilekce) {
      var gr = dagitimGruplari(f.dagitim);
      if (gr.bilgi.length) {
        b.push({ t: 'p', x: 'Dağıtım:' });
        if (gr.geregi.length) b.push({ t: 'p', x: 'Gereği:' }, { t: 'ul', items: gr.geregi });
        b.push({ t: 'p', x: 'Bilgi:' }, { t: 'ul', items: gr.bilgi });
      } else if (gr.geregi.length) {
        b.push({ t: 'p', x: 'Dağıtım:' }, { t: 'ul', items: gr.geregi });
      }
    }
    if (dilekce) b.push({ t: 'note', x: 'Adres / Telefon: ' + BOS });
    return b;
  }

  function dosyaAdi(f) {
    return QX.dosyaAdi(s(f && f.sablon), tarihYaz(f && f.tarih, ''), 'docx');
  }

  // ---- stored state ----

  var METIN_ALANLARI = ['sablon', 'yon', 'tarih', 'sayi', 'konu', 'ilgi_gonderen', 'ilgi_tarih', 'ilgi_sayi',
    'okul', 'il', 'ilce', 'mudur', 'muhatap', 'metin', 'imza_ad', 'imza_unvan'];

  /* A stored letter made safe to use: every member of the right kind, whatever can be kept is
     kept. Not a letter at all → null. */
  function mektupNormal(v) {
    if (!v || typeof v !== 'object' || Array.isArray(v) || !dolu(v.sablon) || typeof v.sablon !== 'string') return null;
    var f = {};
    METIN_ALANLARI.forEach(function (k) { f[k] = typeof v[k] === 'string' ? v[k] : typeof v[k] === 'number' ? String(v[k]) : ''; });
    if (!YONLER.some(function (y) { return y[0] === f.yon; })) f.yon = yon(f.sablon);
    ['ilgi_var', 'ilgiMetinde', 'olur'].forEach(function (k) { f[k] = v[k] === true; });
    ['ek', 'dagitim'].forEach(function (k) {
      f[k] = Array.isArray(v[k]) ? v[k].map(s) : typeof v[k] === 'string' ? v[k].split('\n') : [];
    });
    return f;
  }

  function durumNormal(v) {
    var d = { f: null, open: {}, q: '', view: '' };
    if (!v || typeof v !== 'object' || Array.isArray(v)) return d;
    d.f = mektupNormal(v.f);
    if (v.open && typeof v.open === 'object' && !Array.isArray(v.open)) {
      Object.keys(v.open).forEach(function (k) { if (typeof v.open[k] === 'boolean') d.open[k] = v.open[k]; });
    }
    d.q = typeof v.q === 'string' ? v.q : '';
    d.view = v.view === 'f' && d.f ? 'f' : '';
    return d;
  }

  // ---- registry entry ----

  var KAYIT = {
    id: 'yazi', kat: 'Yazı Şablonları', baslik: 'Resmî Yazı ve Dilekçe Şablonları',
    ara: 'dilekçe üst yazı izin rapor resmi yazı',
    kaynak: 'Resmî Yazışmalarda Uygulanacak Usul ve Esaslar Hakkında Yönetmelik düzeni; özgün metinler',
    alan: [], yazi: true, build: function () { return []; },
  };

  // Joins the registry once, before the regulations entry when that is already there.
  function kayitKur(T) {
    if (!Array.isArray(T) || T.some(function (e) { return e && e.id === KAYIT.id; })) return;
    var i = T.findIndex(function (e) { return e && e.id === 'mevzuat'; });
    if (i < 0) T.push(KAYIT);
    else T.splice(i, 0, KAYIT);
  }
  if (G && G.QX && Array.isArray(G.QX.T)) kayitKur(G.QX.T);

  return {
    KATLAR: KATLAR, YONLER: YONLER, VARSAYILAN_KAT: VARSAYILAN_KAT,
    keys: keys, count: count, kat: kat, yon: yon, varMi: varMi, ara: ara, kelimeler: kelimeler,
    fill: fill, yeni: yeni, yonDegistir: yonDegistir, blocks: blocks, dagitimGruplari: dagitimGruplari,
    dosyaAdi: dosyaAdi, mektupNormal: mektupNormal, durumNormal: durumNormal, kayitKur: kayitKur,
  };
})(typeof window !== 'undefined' ? window : null);

if (typeof module === 'object' && module.exports) module.exports = YZ;
