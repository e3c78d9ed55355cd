/* Class-list store `qx_siniflar` and the import of class-list files (e-Okul spreadsheets,
   CSV/TXT, the grade-entry product's JSON). No DOM here: the screen is in sinif-ekran.js.
   Adds its operations to the module object QXEK, which ekler.js completes at start-up. */
var QXEK = (function (E) {
  'use strict';

  var N = typeof NGC === 'object' && NGC ? NGC : require('../ng-cozumle.js');
  var T = typeof TRK === 'object' && TRK ? TRK : require('../core/metin.js');
  var D = typeof DEPO === 'object' && DEPO ? DEPO : require('../core/depo.js');
  var ANAHTAR = 'qx_siniflar';
  // An e-Okul class list is a few dozen kilobytes; anything this large is not one and would
  // only freeze the page while the reader works through it.
  var EN_BUYUK = 8 * 1024 * 1024;
  var HARF = '[A-Za-zÇĞİÖŞÜçğıöşü]';

  // The program's version from the package record; the tools print it in their source text.
  E.SURUM = (typeof QX_PAKET === 'object' && QX_PAKET ? QX_PAKET : require('../paket.js')).surum;
  E.aracKaynagi = function () { return 'QX ' + E.SURUM + ' rehberlik aracı (özgün)'; };

  function siniflar() {
    return D.oku(ANAHTAR, {});
  }

  // Writes the whole entry at once, so a failed write leaves the previous lists untouched;
  // the refusal is thrown, as every caller stops there and shows it.
  function siniflarYaz(s) {
    var red = D.yaz(ANAHTAR, s);
    if (red) {
      throw new Error(red.name === 'DepoYok'
        ? 'Tarayıcı depolaması kullanılamıyor; liste kaydedilemedi.'
        : 'Tarayıcı depolama alanı dolu; liste kaydedilemedi. Eski listeleriniz korunuyor.', { cause: red });
    }
    // The class suggestions follow every write of the store.
    try { if (typeof E.dlSinifYenile === 'function') E.dlSinifYenile(); } catch { /* picker is optional */ }
  }

  function sinifNorm(v) {
    var t = (v === null || v === undefined ? '' : String(v)).trim();
    if (!t) return '';
    return N.sinifCoz(t) || N.buyukTR(t).replace(/\s+/g, '');
  }

  var harmanla = typeof Intl === 'object' ? new Intl.Collator('tr', { numeric: true }).compare
    : function (a, b) { return a < b ? -1 : a > b ? 1 : 0; };

  function sira(anahtar) {
    var m = /^(\d+|ANA|HAZ)-(.*)$/.exec(anahtar);
    if (!m) return { r: 99, k: anahtar };
    return { r: m[1] === 'ANA' ? 0 : m[1] === 'HAZ' ? 8.5 : parseInt(m[1], 10), k: m[2] };
  }

  function sinifKarsilastir(a, b) {
    var x = sira(a), y = sira(b);
    return x.r - y.r || harmanla(x.k, y.k);
  }

  // A sorted copy of a list of class keys.
  function sinifSirala(liste) {
    return (liste || []).slice().sort(sinifKarsilastir);
  }

  function anahtarlar(s) {
    return sinifSirala(Object.keys(s || siniflar()));
  }

  function hazirAnahtarlar(s) {
    return anahtarlar(s).filter(function (k) { return k.charAt(0) !== '?'; });
  }

  function liste(kayit) {
    return kayit && Array.isArray(kayit.ogrenciler) ? kayit.ogrenciler : [];
  }

  function ogrenciler(sinif) {
    var anahtar = sinifNorm(sinif), s = siniflar();
    if (!anahtar) return [];
    if (Object.prototype.hasOwnProperty.call(s, anahtar)) return liste(s[anahtar]);
    var k = Object.keys(s).filter(function (x) { return sinifNorm(x) === anahtar; })[0];
    return k ? liste(s[k]) : [];
  }

  function metin(v) {
    return v === null || v === undefined || typeof v === 'object' ? '' : String(v).trim();
  }

  function temizle(liste) {
    return (Array.isArray(liste) ? liste : []).map(function (o) {
      return o && typeof o === 'object' ? { no: metin(o.no), ad: metin(o.ad) } : null;
    }).filter(function (o) { return o && (o.no || o.ad); });
  }

  function birlestir(gelen) {
    // `kayitlar`: class key → [students stored, of them without a name], for honest totals.
    var s = siniflar(), sonuc = { sinif: 0, ogrenci: 0, kayitlar: {} }, simdi = Date.now();
    Object.keys(gelen || {}).forEach(function (k) {
      var l = temizle(gelen[k]);
      if (!l.length) return;
      var hedef = k.charAt(0) === '?' ? k : sinifNorm(k) || k;
      s[hedef] = { zaman: simdi, ogrenciler: l };
      sonuc.sinif++;
      sonuc.ogrenci += l.length;
      sonuc.kayitlar[hedef] = [l.length, l.filter(function (o) { return !String(o.ad || '').trim(); }).length];
    });
    if (sonuc.sinif) siniflarYaz(s);
    return sonuc;
  }

  function sinifSil(anahtar) {
    var s = siniflar();
    delete s[anahtar];
    siniflarYaz(s);
  }

  function tumunuSil() {
    siniflarYaz({});
  }

  // Moves a pending list to the class the teacher typed, replacing a list already stored there.
  function bekleyeniAta(bekleyen, yazilan) {
    var hedef = sinifNorm(yazilan), s = siniflar();
    if (!hedef || !s[bekleyen]) return '';
    var kayit = { zaman: Date.now(), ogrenciler: liste(s[bekleyen]) };
    delete s[bekleyen];
    s[hedef] = kayit;
    siniflarYaz(s);
    return hedef;
  }

  var ADDAN_SINIF_RE = new RegExp('(\\d{1,2})\\s*\\.?\\s*[Ss][ıiIİ ][Nn][ıiIİ ][Ff][ıiIİ]?\\s*[/-]?\\s*(' + HARF +
    ')(?=\\s|$|[^A-Za-zÇĞİÖŞÜçğıöşü])', 'g');
  var ADDAN_KISA_RE = /(?:^|[ (])(\d{1,2})\s*[-/ ]\s*([A-ZÇĞİÖŞÜ])(?=$|[ )])/g;

  function eslesmeAnahtari(re, t) {
    re.lastIndex = 0;
    var m;
    while ((m = re.exec(t))) {
      var n = parseInt(m[1], 10);
      if (n >= 1 && n <= 12) return n + '-' + N.buyukTR(m[2]);
    }
    return '';
  }

  function addanSinif(ad) {
    // Downloads often replace Turkish letters by "_", so the underscores become blanks.
    var t = String(ad || '').replace(/\.[A-Za-z]{3,4}$/, '').replace(/_/g, ' ');
    return N.sinifCoz(t) || eslesmeAnahtari(ADDAN_SINIF_RE, t) || eslesmeAnahtari(ADDAN_KISA_RE, t);
  }

  function uzantisiz(ad) {
    return String(ad || '').replace(/\.[^.]*$/, '');
  }

  function jsonDosya(bayt) {
    var veri;
    try {
      veri = JSON.parse(new TextDecoder('utf-8').decode(bayt).replace(/^\uFEFF/, ''));
    } catch (e) {
      // The browser's parser speaks English; the teacher gets the reason in Turkish.
      throw new Error('JSON dosyası çözümlenemedi: dosya bozuk ya da yarım kalmış, geçerli bir JSON metni değil.', { cause: e });
    }
    var harita = veri && typeof veri === 'object' && !Array.isArray(veri) && veri.siniflar !== undefined ? veri.siniflar : veri;
    var sonuc = {};
    if (harita && typeof harita === 'object' && !Array.isArray(harita)) {
      Object.keys(harita).forEach(function (k) {
        var v = harita[k];
        if (Array.isArray(v)) sonuc[k] = v;
        else if (v && typeof v === 'object') sonuc[k] = Array.isArray(v.ogrenciler) ? v.ogrenciler : [];
      });
    }
    if (!Object.keys(sonuc).length) throw new Error('dosyada sınıf listesi yok');
    return sonuc;
  }

  // Strict UTF-8 first; a file that is not valid UTF-8 came from a Turkish Windows program.
  // Excel's "Unicode Text" is UTF-16 and says so in its first two bytes.
  function metinCoz(bayt) {
    var t;
    if (bayt[0] === 0xFF && bayt[1] === 0xFE) return new TextDecoder('utf-16le').decode(bayt);
    if (bayt[0] === 0xFE && bayt[1] === 0xFF) return new TextDecoder('utf-16be').decode(bayt);
    try {
      t = new TextDecoder('utf-8', { fatal: true }).decode(bayt);
    } catch {
      t = new TextDecoder('windows-1254').decode(bayt);
    }
    return t.replace(/^\uFEFF/, '');
  }

  // e-Okul and other programs save plain text (CSV, HTML) under an .xls name; its letters are
  // decoded as text, not as the Windows code page of a real workbook.
  function metinMi(bayt) {
    if (bayt.length < 4) return false;
    if (bayt[0] === 0xD0 && bayt[1] === 0xCF && bayt[2] === 0x11 && bayt[3] === 0xE0) return false;
    if (bayt[0] === 0x50 && bayt[1] === 0x4B) return false;
    if ((bayt[0] === 0xFF && bayt[1] === 0xFE) || (bayt[0] === 0xFE && bayt[1] === 0xFF)) return true;
    for (var i = 0; i < Math.min(bayt.length, 4096); i++) if (bayt[i] === 0) return false;
    return true;
  }

  // The spreadsheet reader: already there (node tests), or fetched by the screen's loader
  // (sinif-ekran.js sets E.okuyucuYukle), since only a page can add a script.
  function okuyucu() {
    if (typeof XLSX === 'object' && XLSX && XLSX.read) return Promise.resolve(XLSX);
    if (typeof E.okuyucuYukle === 'function') return E.okuyucuYukle();
    return Promise.reject(new Error('Excel okuyucu yüklenemedi.'));
  }

  function okuyucuHatasi(e) {
    var m = String(e && e.message || e);
    if (/password|encrypt/i.test(m)) return 'dosya parola korumalı; Excel\'de parolasını kaldırıp yeniden kaydedin';
    return 'dosya okunamadı; bozuk, yarım inmiş ya da bir tablo dosyası değil';
  }

  function kitapOku(X, kitap, dosyaAdi) {
    var sonuc = {}, listeVar = false, adlar = kitap.SheetNames || [];
    adlar.forEach(function (sayfa) {
      if (sayfa === 'Dersler') return;
      var ws = kitap.Sheets[sayfa];
      if (!ws) return;
      var grid = X.utils.sheet_to_json(ws, { header: 1, raw: true, defval: '', blankrows: true });
      var l = N.listeOku(grid, sayfa);
      if (!l) return;
      listeVar = true;
      if (!l.ogrenciler.length) return;
      var yedek = l.baslik.sinif || l.ogrenciler[0].sinif || addanSinif(dosyaAdi) ||
        (adlar.length > 1 ? addanSinif(sayfa) : '') || '?' + uzantisiz(dosyaAdi);
      // A sheet with its own class column may hold several classes; each student keeps theirs.
      l.ogrenciler.forEach(function (o) {
        var k = o.sinif || yedek;
        (sonuc[k] = sonuc[k] || []).push({ no: o.no, ad: o.ad });
      });
    });
    if (!Object.keys(sonuc).length) throw new Error(listeVar ? 'listede öğrenci satırı yok' : 'Okul No sütunu bulunamadı');
    return sonuc;
  }

  function dosyaOku(dosya) {
    return Promise.resolve().then(function () {
      var ad = String(dosya && dosya.name || '');
      if (dosya.size > EN_BUYUK) {
        throw new Error('dosya çok büyük (' + Math.round(dosya.size / 1048576) + ' MB); bir sınıf listesi bu kadar büyük olmaz');
      }
      return dosya.arrayBuffer().then(function (ab) {
        var bayt = new Uint8Array(ab);
        if (/\.json$/i.test(ad)) return jsonDosya(bayt);
        return okuyucu().then(function (X) {
          var kitap;
          try {
            kitap = /\.(csv|txt)$/i.test(ad) || metinMi(bayt) ? X.read(metinCoz(bayt), { type: 'string', raw: true })
              : X.read(bayt, { type: 'array', codepage: 1254 });
          } catch (e) {
            throw new Error(okuyucuHatasi(e), { cause: e });
          }
          return kitapOku(X, kitap, ad);
        });
      });
    });
  }

  // One file after the other, each merged before the next starts, so a later file of the same
  // class replaces an earlier one. Resolves to the counts and the list of "name: message" errors.
  // The same class in several files (one list saved in several formats) is one class: the
  // totals count what is stored at the end, not what each file brought.
  function topluIceAl(dosyalar) {
    var toplam = { sinif: 0, ogrenci: 0, adsiz: [], hatalar: [] }, son = {};
    return Array.prototype.reduce.call(dosyalar || [], function (zincir, d) {
      return zincir.then(function () {
        return dosyaOku(d).then(function (harita) {
          var r = birlestir(harita);
          if (!r.sinif) throw new Error('dosyada öğrenci bulunamadı');
          Object.assign(son, r.kayitlar);
        }).catch(function (e) {
          toplam.hatalar.push(String(d && d.name || '') + ': ' + String(e && e.message || e));
        });
      });
    }, Promise.resolve()).then(function () {
      sinifSirala(Object.keys(son)).forEach(function (k) {
        toplam.sinif++;
        toplam.ogrenci += son[k][0];
        if (son[k][1]) toplam.adsiz.push(k.charAt(0) === '?' ? k.slice(1) : k);
      });
      return toplam;
    });
  }

  // A status message ends with a full stop, also when it ends with a file's error text.
  function nokta(x) { return /[.!?…]$/.test(x) ? x : x + '.'; }

  function iceAlMesaji(t) {
    if (t.sinif) {
      var adsiz = t.adsiz && t.adsiz.length ? ' Öğrenci adı bulunamayan liste: ' + t.adsiz.join(', ') +
        ' (öğrenciler yalnız okul numarasıyla kaydedildi; adların olduğu sütunu dosyada kontrol edin).' : '';
      return { x: t.sinif + ' sınıf, ' + t.ogrenci + ' öğrenci kaydedildi.' + adsiz +
        (t.hatalar.length ? nokta(' Okunamayan: ' + t.hatalar.join(' · ')) : ''), hata: !!adsiz };
    }
    return { x: nokta('Liste bulunamadı. ' + t.hatalar.join(' · ')), hata: true };
  }

  E.siniflar = siniflar;
  E.ogrenciler = ogrenciler;
  E.birlestir = birlestir;
  E.sinifNorm = sinifNorm;
  E.addanSinif = addanSinif;
  E.dosyaOku = dosyaOku;
  E.sinifSirala = sinifSirala;
  E.sinifKarsilastir = sinifKarsilastir;
  E.anahtarlar = anahtarlar;
  E.hazirAnahtarlar = hazirAnahtarlar;
  E.sinifSil = sinifSil;
  E.tumunuSil = tumunuSil;
  E.bekleyeniAta = bekleyeniAta;
  E.topluIceAl = topluIceAl;
  E.iceAlMesaji = iceAlMesaji;
  E.basHarf = T.basHarf;
  E.buyukTR = N.buyukTR;
  E.kucukTR = N.kucukTR;
  return E;
})(typeof QXEK === 'object' && QXEK ? QXEK : {});
if (typeof module === 'object' && module.exports) module.exports = QXEK;
