/* Guidance record book `qx_rehber_kayit`: one name-free line per exported guidance form, the
   counts by school year or month, the report autofill and the monthly report form `rhb_aylik`.
   No DOM here: the screens are in kayit-ekran.js. */
var QXEK = (function (E) {
  'use strict';

  var T = typeof TRK === 'object' && TRK ? TRK : require('../core/metin.js');
  var D = typeof DEPO === 'object' && DEPO ? DEPO : require('../core/depo.js');
  var ANAHTAR = 'qx_rehber_kayit';
  var EN_COK = T.KAYIT_SINIRI;
  var KAYITLARDAN = ' (kayıtlardan)';

  // Record kinds in the order of the summary table. Kinds no form of this edition writes are
  // here so that records handed over from a sibling edition are named and counted.
  var TURLER = [
    ['rehber_ogrenci_gorusme', 'Öğrenci görüşmesi'],
    ['rhb_bireysel', 'Bireysel görüşme (rehberlik servisi)'],
    ['rehber_veli_gorusme', 'Veli görüşmesi'],
    ['rehber_ev_ziyareti', 'Ev ziyareti'],
    ['rehber_aile_bilgi', 'Aile bilgi formu'],
    ['rehber_gozlem', 'Öğrenci gözlem formu'],
    ['rehber_rpd_yonlendirme', 'Rehberlik servisine yönlendirme'],
    ['rhb_sosyometri', 'Sosyometri / Kimdir Bu? uygulaması'],
    ['rhb_risk', 'Sınıf risk haritası'],
    ['ev_bep', 'BEP'],
    ['bep_zep', 'BEP / ZEP planı'],
    ['ev_kaynastirma', 'Kaynaştırma dönem değerlendirmesi'],
    ['veli', 'Veli toplantısı'],
    ['bep', 'BEP geliştirme birimi toplantısı'],
    ['deo_izleme', 'Destek eğitim odası izleme'],
    ['evde_rapor', 'Evde eğitim dönem raporu'],
  ];
  var TUR_ADI = {};
  TURLER.forEach(function (t) { TUR_ADI[t[0]] = t[1]; });

  var SOS_ADI = { sosyometri: 'Sosyometri uygulaması', kimdir: 'Kimdir Bu? uygulaması' };

  var ETKINLIK_SATIRLARI = [
    ['rehber_ogrenci_gorusme', 'Öğrenci görüşmesi'],
    ['rehber_gozlem', 'Öğrenci gözlem formu'],
    ['rhb_sosyometri_sosyometri', 'Sosyometri uygulaması'],
    ['rhb_sosyometri_kimdir', 'Kimdir Bu? uygulaması'],
    ['rhb_risk', 'Sınıf risk haritası çalışması'],
    ['ev_bep', 'BEP hazırlanan öğrenci'],
    ['bep_zep', 'BEP / ZEP planı'],
    ['ev_kaynastirma', 'Kaynaştırma dönem değerlendirmesi'],
  ];
  var VELI_SATIRLARI = [
    ['rehber_veli_gorusme', 'Veli görüşmesi'],
    ['rehber_ev_ziyareti', 'Ev ziyareti'],
    ['rehber_aile_bilgi', 'Aile bilgi formu'],
    ['veli', 'Veli toplantısı'],
  ];

  var AYLAR = ['Eylül', 'Ekim', 'Kasım', 'Aralık', 'Ocak', 'Şubat', 'Mart', 'Nisan', 'Mayıs', 'Haziran'];

  function metin(v) {
    return v === null || v === undefined ? '' : String(v);
  }

  var kucukTR = T.kucuk;

  // djb2 over UTF-16 code units of the normalised text: short, stable, and not a name.
  function ogrHash(s) {
    var t = kucukTR(s).replace(/\s+/g, ' ').trim();
    if (!t) return '';
    var h = 5381;
    for (var i = 0; i < t.length; i++) h = (Math.imul(h, 33) + t.charCodeAt(i)) >>> 0;
    return h.toString(36);
  }

  function iso(d) {
    return d.getFullYear() + '-' + String(d.getMonth() + 1).padStart(2, '0') + '-' + String(d.getDate()).padStart(2, '0');
  }

  function bugunIsGunu() {
    if (typeof QX === 'object' && QX && typeof QX.isGunuBugun === 'function') return QX.isGunuBugun();
    var d = new Date();
    while (d.getDay() === 0 || d.getDay() === 6) d = new Date(d.getFullYear(), d.getMonth(), d.getDate() + 1);
    return iso(d);
  }

  function kayitlar() {
    return D.oku(ANAHTAR, []).filter(function (r) { return r && typeof r === 'object'; });
  }

  // The book is a convenience: a refused write must never stop the export itself.
  function kayitlarYaz(l) {
    return !D.yaz(ANAHTAR, l);
  }

  // Fingerprint of a form's values, the date left out (a reopened form starts at today):
  // tells which record a reopened form came from. Short, stable, and not readable.
  function parmakIzi(F) {
    var t = JSON.stringify(Object.keys(F || {}).sort().filter(function (k) { return k !== 'tarih'; })
      .map(function (k) { return [k, F[k]]; }));
    var h = 5381;
    for (var i = 0; i < t.length; i++) h = (Math.imul(h, 33) + t.charCodeAt(i)) >>> 0;
    return h.toString(36);
  }

  // A form with nothing but its defaults (date, school year, first options, the teacher's own
  // name) is a blank printed to hand out, not work done.
  var BOS_SAYILAN = { tarih: 1, egitim_yili: 1, ogretmen: 1 };
  function bosForm(F, varsayilan) {
    varsayilan = varsayilan || {};
    return Object.keys(F).every(function (k) {
      var v = F[k];
      if (BOS_SAYILAN[k] || v === null || v === undefined) return true;
      if (Array.isArray(v)) return !v.length;
      if (typeof v === 'object') return !Object.keys(v).length;
      var t = String(v).trim();
      return !t || (varsayilan[k] != null && t === String(varsayilan[k]));
    });
  }

  // The short code the record screen and the form show for a record: from the student's
  // hash, so it names no one but lets the teacher match the line to the form.
  function kisaKod(r) {
    var o = r && r.o ? String(r.o) : '';
    // A code, not Turkish text: plain Latin capitals ("i" stays "I").
    return o.slice(-4).replace(/[a-z]/g, function (c) { return String.fromCharCode(c.charCodeAt(0) - 32); });
  }

  function ayniIs(k, r) {
    return k.id === r.id && k.s === r.s && k.o === r.o && (k.m || '') === (r.m || '');
  }

  /*
   * Adds the name-free line of an export; returns the new record, or null when none was added.
   * `oturum` (optional) is the sitting of the screen (see FORM.disaAktarimDinle): a second
   * export of the same sitting, or of a form reopened from the values an export left, updates
   * that export's line instead of adding one, as long as it is the same kind of work for the
   * same class and student. The sitting then holds `kayit` (the line's creation time),
   * `guncellendi` and `onceki` (the line as it was before this sitting changed it).
   */
  function kayitEkle(id, F, oturum) {
    if (!TUR_ADI[id] || !F || typeof F !== 'object' || !Object.keys(F).length) return null;
    if (bosForm(F, oturum && oturum.varsayilan)) return null;
    var ogr = metin(F.ogrenci) || metin(F.ogr);
    var r = {
      id: id,
      t: /^\d{4}-\d{2}-\d{2}$/.test(metin(F.tarih)) ? F.tarih : bugunIsGunu(),
      s: E.sinifNorm(F.sinif),
      o: ogrHash(ogr),
      z: Date.now(),
      f: parmakIzi(F),
    };
    if (id === 'rhb_sosyometri') r.m = F.mod === 'kimdir' ? 'kimdir' : 'sosyometri';
    var l = kayitlar();
    var hedef = null;
    if (oturum && oturum.kayit != null) {
      hedef = l.find(function (k) { return k.z === oturum.kayit && ayniIs(k, r); }) || null;
    }
    if (!hedef && oturum && oturum.acilis && !oturum.yeni) {
      var iz = parmakIzi(oturum.acilis);
      for (var i = l.length - 1; i >= 0 && !hedef; i--) if (l[i].f === iz && ayniIs(l[i], r)) hedef = l[i];
    }
    if (!hedef) hedef = l.find(function (k) { return k.t === r.t && ayniIs(k, r); }) || null;
    if (hedef) {
      if (oturum && oturum.kayit !== hedef.z) {
        oturum.onceki = Object.assign({}, hedef);
        oturum.guncellendi = oturum.onceki.t !== r.t || oturum.onceki.f !== r.f;
      }
      hedef.t = r.t;
      hedef.f = r.f;
      if (oturum) oturum.kayit = hedef.z;
      kayitlarYaz(l);
      return null;
    }
    // The creation time names a record for deletion and handover, so two never share one.
    l.forEach(function (k) { if (typeof k.z === 'number' && k.z >= r.z) r.z = k.z + 1; });
    l.push(r);
    kayitlarYaz(l.slice(-EN_COK));
    if (oturum) { oturum.kayit = r.z; oturum.onceki = null; oturum.guncellendi = false; }
    return r;
  }

  // "This is a new piece of work": the line the sitting updated gets its earlier date back,
  // and the sitting's export becomes a line of its own.
  function yeniKayitSay(F, oturum) {
    if (!oturum || !oturum.onceki) return null;
    var l = kayitlar(), onceki = oturum.onceki;
    l.forEach(function (k) { if (k.z === onceki.z) { k.t = onceki.t; k.f = onceki.f; } });
    kayitlarYaz(l);
    oturum.kayit = null;
    oturum.onceki = null;
    oturum.yeni = true;
    return kayitEkle(oturum.cur && oturum.cur.id, F, oturum);
  }

  function kayitSil(z) {
    kayitlarYaz(kayitlar().filter(function (k) { return k.z !== z; }));
  }

  function tumKayitlariSil() {
    kayitlarYaz([]);
  }

  function yilAraligi(yil, bugun) {
    var m = /^(\d{4})/.exec(metin(yil).trim());
    var y;
    if (m) y = parseInt(m[1], 10);
    else {
      var d = bugun || new Date();
      y = d.getMonth() >= 8 ? d.getFullYear() : d.getFullYear() - 1;
    }
    return { bas: y + '-09-01', son: (y + 1) + '-08-31' };
  }

  // The month of the school year named by `ay` ("Eylül" … "Haziran"), or null.
  function ayAraligi(ay, yil, bugun) {
    var i = AYLAR.indexOf(metin(ay).trim());
    if (i < 0) return null;
    var y = parseInt(yilAraligi(yil, bugun).bas, 10);
    var takvimYili = i <= 3 ? y : y + 1;
    var ayNo = i <= 3 ? i + 9 : i - 3;
    var son = new Date(takvimYili, ayNo, 0).getDate();
    var a = takvimYili + '-' + String(ayNo).padStart(2, '0');
    return { bas: a + '-01', son: a + '-' + son };
  }

  function sayim(liste, bas, son, sinif) {
    var anahtar = E.sinifNorm(sinif), say = {};
    (liste || []).forEach(function (r) {
      var t = metin(r.t);
      if (t < bas || t > son) return;
      if (anahtar && r.s && r.s !== anahtar) return;
      var k = r.id === 'rhb_sosyometri' ? 'rhb_sosyometri_' + (r.m === 'kimdir' ? 'kimdir' : 'sosyometri') : r.id;
      say[k] = (say[k] || 0) + 1;
    });
    return say;
  }

  // Keeps the teacher's own lines and replaces the lines an earlier fill wrote.
  function satirBirlestir(eski, yeni) {
    return metin(eski).split('\n').map(function (s) { return s.trim(); })
      .filter(function (s) { return s && s.indexOf(KAYITLARDAN) < 0; })
      .concat(yeni.map(function (s) { return s + KAYITLARDAN; }))
      .join('\n');
  }

  function raporDoldur(F, bas, son) {
    var say = sayim(kayitlar(), bas, son, F.sinif);
    function satirlar(tablo) {
      return tablo.filter(function (t) { return say[t[0]] > 0; }).map(function (t) { return t[1] + ': ' + say[t[0]]; });
    }
    var etkinlik = satirlar(ETKINLIK_SATIRLARI), veli = satirlar(VELI_SATIRLARI);
    var gorusme = say.rehber_ogrenci_gorusme || 0, yonlendirme = say.rehber_rpd_yonlendirme || 0;
    F.yapilan = satirBirlestir(F.yapilan, etkinlik);
    F.veli = satirBirlestir(F.veli, veli);
    F.bireysel = 'Bireysel görüşme: ' + gorusme + ', rehberlik servisine yönlendirme: ' + yonlendirme;
    if (!metin(F.mevcut).trim()) {
      var n = E.ogrenciler(F.sinif).length;
      if (n) F.mevcut = String(n);
    }
    return etkinlik.length + veli.length + gorusme + yonlendirme;
  }

  // Name shown for a record: by mode for sociometry, the id itself for an unknown kind.
  function kayitAdi(r) {
    if (r.id === 'rhb_sosyometri') return SOS_ADI[r.m === 'kimdir' ? 'kimdir' : 'sosyometri'];
    return TUR_ADI[r.id] || metin(r.id);
  }

  // Summary rows over all records: kinds in table order, sociometry as its two modes.
  function ozet(liste) {
    var say = sayim(liste, '', '\uffff', '');
    var satir = [];
    TURLER.forEach(function (t) {
      if (t[0] === 'rhb_sosyometri') {
        ['sosyometri', 'kimdir'].forEach(function (m) {
          var n = say['rhb_sosyometri_' + m];
          if (n) satir.push([SOS_ADI[m], n]);
        });
      } else if (say[t[0]]) satir.push([t[1], say[t[0]]]);
    });
    return satir;
  }

  // ---- monthly report form ----

  var NOKTA = '……';
  var NOKTA_SATIR = '……………………………………';

  function satirlar(v) {
    return metin(v).split('\n').map(function (s) { return s.trim(); }).filter(Boolean);
  }

  var buyukTR = T.buyuk;

  function liste(v) {
    var l = satirlar(v);
    return l.length ? { t: 'ul', items: l } : { t: 'p', x: NOKTA_SATIR };
  }

  function aylikBuild(p, f) {
    p = p || {};
    f = f || {};
    var Q = typeof QX === 'object' && QX ? QX : {};
    var sinif = metin(f.sinif).trim(), ay = metin(f.ay).trim();
    var ust = typeof Q.resmiUst === 'function' ? Q.resmiUst(p) : [];
    var yil = metin(f.egitim_yili).trim() || (Q.egitimYili ? Q.egitimYili() : '');
    return ust.concat([
      { t: 'h1', x: buyukTR((sinif || metin(p.sinif).trim() || NOKTA) + ' SINIFI ' + (ay || NOKTA) + ' AYI REHBERLİK FAALİYET RAPORU') },
      { t: 'kv', rows: [
        ['Eğitim-Öğretim Yılı', yil],
        ['Sınıf/Şube', sinif || NOKTA],
        ['Öğrenci mevcudu', metin(f.mevcut).trim() || NOKTA],
        ['Bireysel görüşme / yönlendirme', metin(f.bireysel).trim() || NOKTA],
        ['Rapor tarihi', Q.trDate ? Q.trDate(f.tarih) : metin(f.tarih)],
      ] },
      { t: 'h2', x: 'YAPILAN ETKİNLİKLER' }, liste(f.yapilan),
      { t: 'h2', x: 'VELİ ÇALIŞMALARI' }, liste(f.veli),
      { t: 'h2', x: 'GÖZLEMLER' }, { t: 'p', x: metin(f.sorun).trim() || NOKTA_SATIR },
      { t: 'h2', x: 'BEKLENEN DESTEK' }, liste(f.oneri),
      { t: 'sign', names: [(metin(p.ad).trim() || '……………………') + '\nSınıf Rehber Öğretmeni'] },
    ]);
  }

  var AYLIK = {
    id: 'rhb_aylik',
    kat: 'Rehberlik',
    baslik: 'Sınıf Rehberlik Aylık Faaliyet Raporu',
    ara: 'aylık rapor ay sonu faaliyet raporu etkinlik raporu',
    kaynak: 'Özgün form; sayılar "Rehberlik Kayıtlarım"dan doldurulabilir',
    alan: [
      { k: 'sinif', l: 'Sınıf/Şube' },
      { k: 'ay', l: 'Ay', type: 'select', opts: AYLAR.slice() },
      { k: 'tarih', l: 'Rapor tarihi', type: 'date' },
      { k: 'mevcut', l: 'Öğrenci mevcudu' },
      { k: 'yapilan', l: 'Yapılan rehberlik etkinlikleri', type: 'list' },
      { k: 'bireysel', l: 'Bireysel görüşme / yönlendirme sayısı (ad yazmayınız)' },
      { k: 'veli', l: 'Veli çalışmaları', type: 'list' },
      { k: 'sorun', l: 'Gözlenen genel durum / sorunlar', type: 'area' },
      { k: 'oneri', l: 'Rehberlik servisinden beklenen destek', type: 'list' },
    ],
    build: aylikBuild,
  };

  // Registers the monthly report once; a second start-up run finds it and adds nothing.
  function aylikEkle(T) {
    if (!T.some(function (e) { return e && e.id === AYLIK.id; })) T.push(AYLIK);
  }

  E.TURLER = TURLER;
  E.AYLAR = AYLAR;
  E.ogrHash = ogrHash;
  E.kayitlar = kayitlar;
  E.kayitEkle = kayitEkle;
  E.yeniKayitSay = yeniKayitSay;
  E.kisaKod = kisaKod;
  E.bosForm = bosForm;
  E.kayitSil = kayitSil;
  E.tumKayitlariSil = tumKayitlariSil;
  E.yilAraligi = yilAraligi;
  E.ayAraligi = ayAraligi;
  E.sayim = sayim;
  E.satirBirlestir = satirBirlestir;
  E.raporDoldur = raporDoldur;
  E.kayitAdi = kayitAdi;
  E.ozet = ozet;
  E.aylikBuild = aylikBuild;
  E.AYLIK = AYLIK;
  E.aylikEkle = aylikEkle;
  return E;
})(typeof QXEK === 'object' && QXEK ? QXEK : require('./sinif-liste.js'));
if (typeof module === 'object' && module.exports) module.exports = QXEK;
