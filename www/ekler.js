// Class-list module QXEK: its start-up hook adds the class-list tools, runs the package
// filter, installs its dispatcher wrapper and redraws the list and home with the filtered
// count. The tools themselves live in guidance/ and load before this file.
var QXEK = (function (G) {
  'use strict';

  // ---- package filter (pure: works on the list it is given) ----

  // Keeps the user's own documents, the package's categories and its extra ids.
  function paketSuz(T, paket) {
    var katlar = paket.katlar || [];
    var idler = paket.idler || [];
    for (var i = T.length - 1; i >= 0; i--) {
      var e = T[i];
      if (e.ozel || katlar.indexOf(e.kat) >= 0 || idler.indexOf(e.id) >= 0) continue;
      T.splice(i, 1);
    }
    return T;
  }

  // Sections this edition excludes even inside kept categories; the class edition never
  // carries the counsellor's summary.
  function haricSuz(T, paket) {
    var haric = (paket.haric || []).slice();
    if (paket.tur === 'sinif') haric.push('rhb_icmal');
    for (var i = T.length - 1; i >= 0; i--) if (haric.indexOf(T[i].id) >= 0) T.splice(i, 1);
    return T;
  }

  var ekranlar = {};
  var sonraAdimlari = [];
  // The class-list parts in guidance/ load first and have already put their operations on QXEK.
  var api = typeof G.QXEK === 'object' && G.QXEK ? G.QXEK : {};
  api.paketSuz = paketSuz;
  api.haricSuz = haricSuz;
  api.hazir = false;

  if (typeof document === 'undefined') return api;

  // Tool entries of the class-list parts: the record joins the registry once and its screen
  // opens through the wrapper below.
  api.arac = function (kayit, ac) {
    if (!G.QX.get(kayit.id)) G.QX.T.push(kayit);
    ekranlar[kayit.id] = ac;
  };
  // Runs after every screen this wrapper lets through (student pickers, fill-from-records box).
  api.sonra = function (fn) { sonraAdimlari.push(fn); };
  // Start of a tool screen: the screen opener with a small current record, title and status line.
  api.aracEkrani = function (id, baslik) {
    return G.ekranAc({ id: id, baslik: baslik, kaynak: '' }, { baslik: baslik, durum: true });
  };

  // Modules that install after this one (the guidance extensions) are called once it is done.
  var sonrakiler = [];
  api.hazirOlunca = function (fn) {
    if (api.hazir) fn();
    else sonrakiler.push(fn);
  };

  function sonra(id) {
    sonraAdimlari.forEach(function (fn) {
      try { fn(id); } catch { /* the screen stays usable without the addition */ }
    });
  }

  // The module's tool entries; the sociometry and risk-map parts give their screens through
  // their installers (QXEK_KUR), this file only opens the two class-list screens.
  function araclariEkle() {
    var kaynak = api.aracKaynagi();
    [
      // id, side-list group, title, opener, the words a teacher would search it by
      ['qx_siniflar', 'Sınıf Listeleri ve Kayıtlar', 'Sınıf Listelerim (e-Okul / Ravelin)', api.sinifEkrani,
        'öğrenci listesi sınıf listesi şube listesi Excel xls csv içe aktar yükle'],
      ['qx_kayitlar', 'Sınıf Listeleri ve Kayıtlar', 'Rehberlik Kayıtlarım', api.kayitEkrani,
        'kayıt defteri yapılan çalışmalar görüşme sayısı sayım'],
      ['rhb_sosyometri', 'Rehberlik', 'Sosyometri ve "Kimdir Bu?" Uygulaması', null,
        'sosyogram sosyometrik test arkadaşlık seçimi tercih yıldız dışlanan'],
      ['rhb_risk', 'Rehberlik', 'Sınıf Risk Haritası', null, 'risk analizi ihmal devamsızlık özel durum öğrenci tanıma'],
    ].forEach(function (a) {
      if (!G.QX.get(a[0])) {
        G.QX.T.push({ id: a[0], kat: a[1], baslik: a[2], ara: a[4], kaynak: kaynak, alan: [], qxx: true, build: function () { return []; } });
      }
      if (typeof a[3] === 'function') ekranlar[a[0]] = a[3];
    });
  }

  function kur() {
    // New forms of the module (the monthly report), then its tools, then the installers of the
    // other guidance parts (form extensions, sociometry and risk-map screens).
    if (typeof api.aylikEkle === 'function') api.aylikEkle(G.QX.T);
    araclariEkle();
    api.sonra(function () { if (typeof api.secicileriBagla === 'function') api.secicileriBagla(); });
    api.sonra(function (id) {
      if ((id === 'ev_rehber_yilsonu' || id === 'rhb_aylik') && typeof api.doldurKutusu === 'function') api.doldurKutusu(id);
    });
    // Installers of the class-list parts (guidance/*.js push them onto QXEK_KUR).
    (G.QXEK_KUR || []).forEach(function (fn) {
      try { fn(api); } catch (err) { G.console.error(err); }
    });

    if (typeof G.QX_PAKET === 'object' && G.QX_PAKET) {
      paketSuz(G.QX.T, G.QX_PAKET);
      haricSuz(G.QX.T, G.QX_PAKET);
      G.baslikYaz();
    }

    G.selSar('__qxekSel', function (onceki, args) {
      var id = args[0];
      if (ekranlar[id]) {
        ekranlar[id](id);
        sonra(id);
        return;
      }
      if (!G.QX.get(id)) return G.msg('Bu bölüm bu pakette yok.', true);
      var r = onceki.apply(this, args);
      sonra(id);
      return r;
    });

    // Redrawing the list also brings a home screen on display up to the filtered count.
    G.cats();
    // Pickers follow every redraw of the work area; the record book listens for exports.
    var work = document.getElementById('work');
    if (work && typeof api.secicileriBagla === 'function' && !api.__gozcu) {
      api.__gozcu = new MutationObserver(function () { api.secicileriBagla(); });
      api.__gozcu.observe(work, { childList: true, subtree: true });
      api.secicileriBagla();
    }
    if (typeof api.disaAktarimKancasi === 'function') api.disaAktarimKancasi();
  }

  // Runs once the page is parsed: everything it extends (the registry, the dispatcher, the
  // package record, the guidance parts) loaded before this file. Whatever happens in it, the
  // later modules still install.
  function kanca() {
    try { kur(); } finally {
      api.hazir = true;
      sonrakiler.splice(0).forEach(function (fn) {
        try { fn(); } catch (err) { G.console.error(err); }
      });
    }
  }
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', kanca);
  else kanca();

  return api;
})(typeof window !== 'undefined' ? window : globalThis);
if (typeof module === 'object' && module.exports) module.exports = QXEK;
