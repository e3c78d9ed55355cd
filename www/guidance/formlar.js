/* The six guidance forms of the class guidance teacher (student and parent interviews, home
   visit, family information, observation, referral to the guidance service).
   Base layer: a blank two-column "Alan" / "Bilgi" form for handwriting, registered at load.
   Extension (run once from the class-list module's start-up hook, before the package filter):
   one input field per form row, whose values then fill the table. */
var QXFORM = (function (G) {
  'use strict';

  var node = typeof module === 'object' && module.exports;
  var Q = G && G.QX ? G.QX : node ? require('../core/qx.js') : null;
  var D = G && G.DATA ? G.DATA : node ? require('../data/toplanti.js') : null;

  var BOS = '……';
  var YAZMA_YERI = '\n\n';
  var KAYNAK = 'RPD Hizmetleri Yönetmeliği (RG 14.08.2020/31213); form alanları özgün';
  var GIZLI = 'Bu form öğrenciye ait özel bilgi içerir; yalnızca rehberlik servisiyle paylaşınız.';

  // Form key, title, and whether the form carries the confidentiality note.
  var FORMLAR = [
    ['ogrenci_gorusme', 'Öğrenci Görüşme Formu', false],
    ['veli_gorusme', 'Veli Görüşme Formu', false],
    ['ev_ziyareti', 'Ev Ziyareti Formu', false],
    ['aile_bilgi', 'Aile Bilgi Formu', false],
    ['gozlem', 'Öğrenci Gözlem Formu', true],
    ['rpd_yonlendirme', 'Rehberlik Servisine Yönlendirme Formu', true]
  ];

  // Row label → [field key, multi-line]. "Öğrenci", "Tarih" and "Öğretmen" have no entry:
  // they come from the student field, the date field and the profile.
  var ETIKET = {
    'Görüşme nedeni': ['neden', true],
    'Görüşme özeti': ['ozet', true],
    'Yönlendirme': ['yonlendirme', true],
    'Veli': ['veli_ad', false],
    'Konu': ['konu', true],
    'Alınan karar': ['karar', true],
    'Adres': ['adres', false],
    'Ziyaret eden': ['ziyaret', false],
    'Gözlemler': ['gozlem', true],
    'Öneriler': ['oneri', true],
    'Anne/baba bilgileri': ['aile', true],
    'Kardeş sayısı': ['kardes', false],
    'Sağlık/özel durum': ['saglik', true],
    'İletişim': ['iletisim', false],
    'Gözlem tarihi/ortamı': ['ortam', true],
    'Gözlenen davranış': ['davranis', true],
    'Sıklık': ['siklik', false],
    'Yorum': ['yorum', true],
    'Yönlendirme nedeni': ['yneden', true],
    'Yapılan çalışmalar': ['calisma', true]
  };

  var OGRENCI_ALANI = { k: 'ogrenci', l: 'Öğrenci (ad soyad / no)' };

  function eslesme(etiket) {
    return Object.prototype.hasOwnProperty.call(ETIKET, etiket) ? ETIKET[etiket] : null;
  }

  function s(v) { return v == null ? '' : String(v); }
  function dolu(v) { return s(v).trim() !== ''; }

  function satirlar(anahtar) {
    var k = D && D.kaydora_tamamlama && D.kaydora_tamamlama.rehberlik_formlari;
    var list = k && k.formlar ? k.formlar[anahtar] : null;
    return Array.isArray(list) ? list.slice() : [];
  }

  function tabanBuild(anahtar, baslik, gizli) {
    return function (p, f) {
      p = p || {};
      f = f || {};
      var out = Q.resmiUst(p).concat([{ t: 'h1', x: Q.U(baslik) }]);
      out.push(Q.meta(p, f, [
        ['Sınıf/Şube', dolu(f.sinif) ? s(f.sinif).trim() : dolu(p.sinif) ? s(p.sinif).trim() : BOS],
        ['Öğretmen', dolu(p.ad) ? s(p.ad).trim() : BOS]
      ]));
      out.push({
        t: 'table', head: ['Alan', 'Bilgi'], tall: true,
        rows: satirlar(anahtar).map(function (l) { return [l, YAZMA_YERI]; })
      });
      if (gizli) out.push({ t: 'note', x: GIZLI });
      out.push(Q.imza([dolu(p.ad) ? s(p.ad).trim() : 'Öğretmen']));
      return out;
    };
  }

  var SABLONLAR = FORMLAR.map(function (r) {
    return {
      id: 'rehber_' + r[0], kat: 'Rehberlik', baslik: r[1], kaynak: KAYNAK,
      alan: [{ k: 'sinif', l: 'Sınıf/Şube' }, { k: 'tarih', l: 'Tarih', type: 'date' }],
      build: tabanBuild(r[0], r[1], r[2])
    };
  });

  function ilkAlanTablosu(list) {
    for (var i = 0; i < list.length; i++) {
      var b = list[i];
      if (b && b.t === 'table' && Array.isArray(b.head) && b.head[0] === 'Alan') return b;
    }
    return null;
  }

  function degerOf(etiket, p, f) {
    if (etiket === 'Öğrenci') return s(f.ogrenci);
    if (etiket === 'Tarih') return dolu(f.tarih) ? Q.trDate(s(f.tarih).trim()) : '';
    if (etiket === 'Öğretmen') return s(p.ad);
    var m = eslesme(etiket);
    return m ? s(f[m[0]]) : '';
  }

  function genisBuild(taban) {
    return function (p, f) {
      p = p || {};
      f = f || {};
      return taban(p, f).map(function (b) {
        if (!b || b.t !== 'table' || !Array.isArray(b.head) || b.head[0] !== 'Alan') return b;
        var c = {};
        Object.keys(b).forEach(function (k) { c[k] = b[k]; });
        c.rows = (b.rows || []).map(function (r) {
          var v = degerOf(r[0], p, f).trim();
          // "0" is a value; only blank text leaves writing room.
          return [r[0], v !== '' ? v : YAZMA_YERI];
        });
        return c;
      });
    };
  }

  // Adds the typing fields to every guidance form not yet extended. Safe to run again.
  function genislet(T) {
    T = T || (Q && Q.T) || [];
    var n = 0;
    T.forEach(function (t) {
      if (!t || typeof t.id !== 'string' || t.id.indexOf('rehber_') !== 0) return;
      if (typeof t.build !== 'function' || t._qxek) return;
      var ornek;
      try { ornek = t.build({}, { sinif: '', tarih: '' }); } catch { return; }
      var tablo = ilkAlanTablosu(Array.isArray(ornek) ? ornek : []);
      if (!tablo) return;
      var yeni = [{ k: OGRENCI_ALANI.k, l: OGRENCI_ALANI.l }];
      (tablo.rows || []).forEach(function (r) {
        var m = eslesme(r && r[0]);
        if (!m) return;
        var a = { k: m[0], l: r[0] };
        if (m[1]) a.type = 'area';
        yeni.push(a);
      });
      var alan = Array.isArray(t.alan) ? t.alan.slice() : [];
      var yer = -1;
      for (var i = 0; i < alan.length; i++) if (alan[i] && alan[i].k === 'sinif') { yer = i + 1; break; }
      if (yer < 0) {
        for (var j = 0; j < alan.length; j++) if (alan[j] && alan[j].k === 'tarih') { yer = j; break; }
      }
      if (yer < 0) yer = 0;
      t.alan = alan.slice(0, yer).concat(yeni, alan.slice(yer));
      t.build = genisBuild(t.build);
      t._qxek = true;
      n++;
    });
    return n;
  }

  if (Q) {
    if (!Array.isArray(Q.T)) Q.T = [];
    SABLONLAR.forEach(function (t) {
      for (var i = 0; i < Q.T.length; i++) if (Q.T[i] && Q.T[i].id === t.id) return;
      Q.T.push(t);
    });
  }

  // The class-list module runs its installers in its start-up hook, after every template is
  // registered and before the package filter.
  if (G) (G.QXEK_KUR = G.QXEK_KUR || []).push(function () { genislet(); });

  return { sablonlar: SABLONLAR, etiketler: ETIKET, genislet: genislet, GIZLI: GIZLI };
})(typeof window !== 'undefined' ? window : null);

if (typeof module === 'object' && module.exports) module.exports = QXFORM;
