// Application shell: side list, header buttons, narrow-screen list toggle, web registration
// and the first screen. Loads after the form, profile and home screens.
(function (G) {
  'use strict';
  var QX = G.QX;
  var h = G.h;
  var ACIK = 'qx_open';

  // Open/closed state of the side-list categories. Kept as katAcik (not "open", which would
  // replace window.open for the whole page).
  var acik = DEPO.okuDurum(ACIK, {});
  var acikOkunamadi = !!acik.hata;
  G.katAcik = acik.v;
  G.katAcikKaydet = function () {
    var red = DEPO.yaz(ACIK, G.katAcik);
    if (red) G.msg('Liste görünümü bu cihaza kaydedilemedi: ' + red.message, true);
  };

  // The own-documents module, when this build has it.
  function ozVar() { return G.modul('OZ'); }

  // Own documents are re-synchronised into the registry on every redraw (the own-documents
  // module fills this in when present).
  function ozelEsitle() {
    var OZ = ozVar();
    if (!OZ || typeof OZ.liste !== 'function') return;
    for (var i = QX.T.length - 1; i >= 0; i--) if (QX.T[i].ozel) QX.T.splice(i, 1);
    OZ.liste().forEach(function (d) {
      QX.T.push({ id: 'oz_' + d.id, kat: d.kat, baslik: d.baslik, kaynak: 'Sizin eklediğiniz belge', ozel: d.id, alan: [] });
    });
  }
  // What the own-documents module needs from the shell: the side list and the names of the
  // ready-made templates and categories.
  function ozKur() {
    var OZ = ozVar();
    OZ.init({
      app: 'qx',
      hiddenList: function () {
        return Object.keys(OZ.st().hide).map(function (id) {
          var e = QX.get(id);
          return [id, e ? e.baslik + ' (' + e.kat + ')' : id];
        });
      },
      refresh: function () { G.cats(); },
      openKat: function (ad) { G.katAcik[ad] = true; G.katAcikKaydet(); },
      mevcut: function (ad) { return QX.T.some(function (e) { return !e.ozel && QX.L(e.kat) === QX.L(ad); }); },
      msg: G.msg,
    });
  }
  function gizliMi(id) { var OZ = ozVar(); return OZ && typeof OZ.gizli === 'function' ? OZ.gizli(id) : false; }

  G.cats = function () {
    ozelEsitle();
    var OZ = ozVar();
    var q = document.getElementById('q');
    var metin = q ? q.value : '';
    var aramaVar = metin.trim() !== '';
    var liste = QX.search(metin).filter(function (e) { return !gizliMi(e.id); });

    var gruplar = [];
    var byKat = {};
    liste.forEach(function (e) {
      if (!byKat[e.kat]) { byKat[e.kat] = []; gruplar.push(e.kat); }
      byKat[e.kat].push(e);
    });
    if (!aramaVar && OZ && typeof OZ.katlar === 'function') {
      OZ.katlar().forEach(function (k) { if (!byKat[k]) { byKat[k] = []; gruplar.push(k); } });
    }

    var kutu = document.getElementById('cats');
    if (!kutu) return;
    kutu.replaceChildren();
    if (!aramaVar && OZ && OZ.alt) OZ.alt(kutu, { sadece: 'kat' });

    gruplar.forEach(function (kat) {
      var acik = aramaVar || !!G.katAcik[kat];
      var ul = h('ul', { class: acik ? '' : 'hidden' }, byKat[kat].map(function (e) {
        return h('li', {}, [h('button', {
          type: 'button', 'data-id': e.id, class: G.cur && G.cur.id === e.id ? 'on' : null, text: e.baslik,
          on: { click: function () { G.sel(e.id); } },
        })]);
      }));
      var blok = h('div', { class: 'cat', 'data-kat': kat }, [
        h('button', {
          type: 'button', 'aria-expanded': String(acik),
          on: { click: function () { G.katAcik[kat] = !acik; G.katAcikKaydet(); G.cats(); } },
        }, [h('span', { text: kat + ' (' + byKat[kat].length + ')' }), h('span', { class: 'pm', 'aria-hidden': 'true', text: acik ? '−' : '+' })]),
        ul,
      ]);
      kutu.appendChild(blok);
      if (OZ && OZ.bas) {
        OZ.bas(ul, kat, {
          btnSel: 'button[data-id]',
          rawId: function (b) { return b.getAttribute('data-id'); },
          skip: kat === 'Tüm Evraklar',
          onAdd: function (d) { G.sel('oz_' + d.id); },
        });
      }
    });
    if (!liste.length) kutu.appendChild(h('p', { text: 'Sonuç bulunamadı.' }));
    if (!aramaVar && OZ && OZ.alt) OZ.alt(kutu, { sadece: 'diger', yedek: true });
    if (typeof G.homeYenile === 'function') G.homeYenile();
  };

  // Header title from the package record: the first non-blank text node of the h1 and its
  // version mark. A logo image may precede the text.
  G.baslikYaz = function () {
    try {
      if (typeof QX_PAKET !== 'object') return;
      var h1 = document.querySelector('header h1');
      var n = Array.prototype.find.call(h1.childNodes, function (c) { return c.nodeType === 3 && c.nodeValue.trim(); });
      if (n) n.nodeValue = QX_PAKET.ad + ' ';
      var s = h1.querySelector('small');
      if (s) s.textContent = 'v' + QX_PAKET.surum;
      document.title = QX_PAKET.ad;
    } catch { /* the title stays as written in the page */ }
  };

  // Items of the global search: registry entries, letters, regulations and the main sections.
  function gsOgeler() {
    var ogeler = QX.T.map(function (e) {
      var g = e.yplan ? 'Yıllık plan' : e.mevzuat ? 'Mevzuat' : e.yazi ? 'Yazı şablonları'
        : String(e.kat).indexOf('Rapor') >= 0 ? 'Raporlar' : 'Şablonlar ve formlar';
      return { g: g, t: e.baslik, s: e.kat, k: e.id, a: e.ara, go: function () { G.sel(e.id); } };
    });
    var YZ = G.modul('YZ'), MZ = G.modul('MZ');
    if (YZ && YZ.keys) {
      YZ.keys(QX.yaziFiltre).forEach(function (k) {
        // The template's category and everyday words ("nöbet", "gözetmen") find it as well.
        ogeler.push({ g: 'Yazı şablonları', t: k, s: 'Resmî yazı / dilekçe', k: YZ.kelimeler(k), go: function () { G.YZ_OPEN = k; G.sel('yazi'); } });
      });
    }
    if (MZ && MZ.data) {
      var mz = MZ.data();
      mz.maddeler.forEach(function (m) {
        var src = mz.kaynaklar[m.k];
        ogeler.push({
          g: 'Mevzuat', t: m.m, s: src ? src.ad : '', k: m.e,
          go: function () {
            G.sel('mevzuat');
            var f = document.getElementById('mzQ');
            if (f) { f.value = m.m; f.dispatchEvent(new Event('input', { bubbles: true })); }
          },
        });
      });
    }
    function tikla(id) { return function () { var b = document.getElementById(id); if (b) b.click(); }; }
    ogeler.push({ g: 'Bölümler', t: 'Profilim', k: 'profil ad okul brans', go: tikla('bProfil') });
    if (hesapVar()) ogeler.push({ g: 'Bölümler', t: 'Hesap ve eşitleme', k: 'hesap giris uyelik plan esitleme sync', go: tikla('bHesap') });
    ogeler.push({ g: 'Bölümler', t: 'Gizlilik politikası', k: 'gizlilik kvkk', go: tikla('bGizlilik') });
    return ogeler;
  }

  function hesapVar() { var XJ = G.modul('XJ'); return !!XJ && typeof XJ.panel === 'function'; }

  function basliklariBagla() {
    G.$('#bProfil').addEventListener('click', function () { G.profil(); });
    G.$('#bGizlilik').addEventListener('click', function () { G.gizlilik(); });
    var hesap = G.$('#bHesap');
    // The account panel belongs to the account module; without it the button stays hidden.
    if (!hesapVar()) hesap.hidden = true;
    hesap.addEventListener('click', function () {
      if (!hesapVar()) return;
      G.modul('XJ').panel(G.ekranAc(null));
    });
  }

  function webKayit() {
    if (!/^https?:$/.test(location.protocol)) return;
    try {
      if (!document.querySelector('link[rel="manifest"]')) document.head.appendChild(h('link', { rel: 'manifest', href: 'manifest.webmanifest' }));
      if (!document.querySelector('link[rel="icon"]')) document.head.appendChild(h('link', { rel: 'icon', href: 'icon-192.png' }));
      if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(function () { /* optional */ });
    } catch { /* optional */ }
  }

  // Narrow screens: the list starts folded; the screen opener folds it again on each screen.
  function darListe() {
    var tg = G.$('#asideTg');
    if (G.darEkran()) document.body.classList.add('akapali');
    tg.addEventListener('click', function () {
      var kapali = document.body.classList.toggle('akapali');
      tg.setAttribute('aria-expanded', String(!kapali));
      if (!kapali) G.$('#q').focus();
    });
  }

  // ---- start ----
  basliklariBagla();
  if (G.modul('GS') && GS.init) GS.init(G.$('header'), gsOgeler);
  var EV = G.modul('EV');
  if (EV && EV.init) {
    try {
      EV.init({
        app: 'qx', QX: QX, P: function () { return G.P; },
        list: function () { return QX.T.filter(function (e) { return !e.evgo && !e.ozel; }); },
        open: function (id) { G.sel(id); G.scrollTo(0, 0); },
        go: function (v, o) { G.evGo(v, o); },
        msg: G.msg,
      });
    } catch { /* the catalogue works without the data-driven templates */ }
  }
  if (ozVar() && ozVar().init) ozKur();
  // Account and sync: from here on every write of the program's own data is stamped.
  if (hesapVar()) {
    var XJ = G.modul('XJ');
    XJ.init({ app: 'qx', match: function (k) { return k.indexOf('qx_') === 0 && k !== 'qx_open'; } });
    XJ.paint();
  }
  webKayit();
  G.$('#q').addEventListener('input', function () { G.cats(); });
  G.cats();
  darListe();
  if (G.profilEksik()) G.profil(); else G.home();
  if (acikOkunamadi) G.msg('Listenin açık bölümleri okunamadı; tüm bölümler kapalı gösteriliyor.', true);
})(window);
