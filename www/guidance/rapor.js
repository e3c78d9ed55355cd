/* Class report file for the school counsellor: counts of the exported guidance forms by
   class and month, the risk-map summary and the year-end items. It never carries a student
   name, number or hash: only counts and the teacher's own report lines. Pure. */
var RHB_RAPOR = (function () {
  'use strict';

  var T = typeof TRK === 'object' && TRK ? TRK : require('../core/metin.js');

  var AYLAR = ['Eylül', 'Ekim', 'Kasım', 'Aralık', 'Ocak', 'Şubat', 'Mart', 'Nisan', 'Mayıs',
    'Haziran', 'Temmuz', 'Ağustos'];

  var RISK_ALANLARI = ['dev', 'bas', 'uyum', 'akm', 'aku', 'aile', 'eko', 'sag', 'izo', 'terk', 'tek', 'dig'];

  // The kinds the screen's preview table lists; the file itself holds every id found.
  var TURLER = [
    ['rehber_ogrenci_gorusme', 'Öğrenci görüşmesi'],
    ['rehber_veli_gorusme', 'Veli görüşmesi'],
    ['rehber_ev_ziyareti', 'Ev ziyareti'],
    ['rehber_aile_bilgi', 'Aile bilgi formu'],
    ['rehber_gozlem', 'Gözlem formu'],
    ['rehber_rpd_yonlendirme', 'Rehberlik servisine yönlendirme'],
    ['rhb_sosyometri', 'Sosyometri / Kimdir Bu?'],
    ['rhb_risk', 'Risk haritası'],
    ['veli', 'Veli toplantısı'],
  ];

  var KAYITLARDAN = ' (kayıtlardan)';

  function ayAdi(m) { return AYLAR[(m + 3) % 12]; }

  // School year of a year text: Y-09-01 .. (Y+1)-08-31; without four leading digits the
  // school year that contains `bugun`.
  function yilAraligi(metin, bugun) {
    var r = /^(\d{4})/.exec(String(metin == null ? '' : metin).trim());
    var y;
    if (r) {
      y = Number(r[1]);
    } else {
      var d = bugun || new Date();
      y = d.getMonth() + 1 >= 9 ? d.getFullYear() : d.getFullYear() - 1;
    }
    return { bas: y + '-09-01', son: (y + 1) + '-08-31' };
  }

  function satirlar(t) {
    return String(t == null ? '' : t).split('\n').map(function (s) { return s.trim(); })
      .filter(function (s) { return s !== ''; });
  }

  function kayitlardanSiz(s) {
    return s.slice(-KAYITLARDAN.length) === KAYITLARDAN ? s.slice(0, -KAYITLARDAN.length) : s;
  }

  function sayiOku(v) {
    var r = /^\s*(\d+)/.exec(String(v == null ? '' : v));
    return r ? Number(r[1]) : 0;
  }

  function sinifAyni(values, key, norm) {
    if (!values || typeof values !== 'object' || !key) return false;
    var s = values.sinif == null ? '' : String(values.sinif);
    return s.trim() !== '' && norm(s) === key;
  }

  function riskOzeti(v) {
    var liste = satirlar(v.liste);
    var isaret = v.risk && typeof v.risk === 'object' ? v.risk : {};
    var alanlar = {}, riskli = 0;
    // Count in area order so that the file lists the areas in the order of the map.
    var sayac = {};
    for (var i = 0; i < liste.length; i++) {
      var o = isaret[i] || isaret[String(i)];
      if (!o || typeof o !== 'object') continue;
      var isaretli = false;
      RISK_ALANLARI.forEach(function (a) {
        if (o[a] === true) { sayac[a] = (sayac[a] || 0) + 1; isaretli = true; }
      });
      if (isaretli) riskli++;
    }
    RISK_ALANLARI.forEach(function (a) { if (sayac[a]) alanlar[a] = sayac[a]; });
    return {
      ogrenci: liste.length,
      riskli: riskli,
      alanlar: alanlar,
      tarih: typeof v.tarih === 'string' ? v.tarih : '',
    };
  }

  function yilsonuMaddeleri(v) {
    return {
      yapilan: satirlar(v.yapilan).map(kayitlardanSiz),
      veli: satirlar(v.veli).map(kayitlardanSiz),
      sorun: v.sorun == null ? '' : String(v.sorun),
      oneri: satirlar(v.oneri),
    };
  }

  /* g: sinif, egitimYili, kayitlar, ogrenciSayisi (class-list count), risk and yilsonu (saved
     values of the two forms or null), profil, uygulama, simdi (Date), norm (class key). */
  function raporVeri(g) {
    var norm = g.norm;
    var key = norm(g.sinif == null ? '' : String(g.sinif));
    var yil = String(g.egitimYili == null ? '' : g.egitimYili).trim();
    var simdi = g.simdi || new Date();
    var ar = yilAraligi(yil, simdi);
    var sayilar = {}, aylikHam = {};
    (Array.isArray(g.kayitlar) ? g.kayitlar : []).forEach(function (r) {
      if (!r || typeof r !== 'object' || !key || r.s !== key) return;
      if (typeof r.t !== 'string' || !/^\d{4}-\d{2}-\d{2}/.test(r.t)) return;
      if (r.t < ar.bas || r.t.slice(0, 10) > ar.son) return;
      var id = String(r.id);
      var ay = ayAdi(Number(r.t.slice(5, 7)));
      sayilar[id] = (sayilar[id] || 0) + 1;
      var a = aylikHam[ay] || (aylikHam[ay] = {});
      a[id] = (a[id] || 0) + 1;
    });
    var aylik = {};
    AYLAR.forEach(function (ay) { if (aylikHam[ay]) aylik[ay] = aylikHam[ay]; });

    var risk = sinifAyni(g.risk, key, norm) ? riskOzeti(g.risk) : null;
    var yilsonu = sinifAyni(g.yilsonu, key, norm) ? yilsonuMaddeleri(g.yilsonu) : null;

    var mevcut = Number(g.ogrenciSayisi) || 0;
    if (!mevcut && yilsonu) mevcut = sayiOku(g.yilsonu.mevcut);
    if (!mevcut && risk) mevcut = risk.ogrenci;

    var p = g.profil || {};
    return {
      tur: 'rhbrapor',
      v: 1,
      uygulama: g.uygulama || 'Kestrova',
      okul: p.okul ? String(p.okul) : '',
      ogretmen: p.ad ? String(p.ad) : '',
      sinif: key,
      egitim_yili: yil,
      olusturma: simdi.toISOString(),
      mevcut: mevcut,
      sayilar: sayilar,
      aylik: aylik,
      risk: risk,
      yilsonu: yilsonu,
    };
  }

  function dosyaMetni(r) { return JSON.stringify(r, null, 1); }

  // Keep ASCII and Turkish letters, digits, "_", "." and "-"; every other run becomes one "-".
  function guvenli(t) {
    return T.dosyaAdiTemizle(t, '-')
      .replace(/-+/g, '-')
      .replace(/^-+|-+$/g, '');
  }

  function dosyaAdi(sinif, yil) {
    return 'rehberlik-raporu-' + guvenli(sinif) + '-' + guvenli(yil) + '.rhbrapor';
  }

  return {
    AYLAR: AYLAR,
    RISK_ALANLARI: RISK_ALANLARI,
    TURLER: TURLER,
    ayAdi: ayAdi,
    yilAraligi: yilAraligi,
    raporVeri: raporVeri,
    dosyaMetni: dosyaMetni,
    guvenli: guvenli,
    dosyaAdi: dosyaAdi,
  };
})();
if (typeof module === 'object' && module.exports) module.exports = RHB_RAPOR;
