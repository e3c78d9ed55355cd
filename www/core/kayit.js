// Template registry and screen dispatch.
//
// Adds the registry members to the core object QX (created by the document engine, which
// loads earlier) and publishes the page-wide shell helpers every screen uses: $, h, msg,
// land and the base dispatcher sel. The registry part is pure, so node tests require it.
(function (G) {
  'use strict';
  var QX = G.QX || (G.QX = {});

  var T = G.TRK || require('./metin.js');

  QX.T = QX.T || [];

  // Search folding of the text module, so "ŞÖK" and "sok" meet.
  QX.norm = T.katla;

  // Folding for matching and address slugs: the search folding above, circumflex vowels
  // plain, and every run of other characters one blank.
  QX.katla = function (s) {
    return QX.norm(String(s == null ? '' : s).normalize('NFC')).replace(/â/g, 'a').replace(/î/g, 'i').replace(/û/g, 'u')
      .replace(/[^a-z0-9]+/g, ' ').trim();
  };

  QX.get = function (id) {
    for (var i = 0; i < QX.T.length; i++) if (QX.T[i] && QX.T[i].id === id) return QX.T[i];
    return undefined;
  };

  function secenekMetni(e) {
    return (e.alan || []).map(function (f) { return (f && f.opts ? f.opts : []).join(' '); }).join(' ');
  }

  QX.search = function (text) {
    var q = QX.norm(text).trim();
    if (!q) return QX.T;
    var kelimeler = q.split(/\s+/);
    return QX.T.filter(function (e) {
      var n = QX.norm((e.baslik || '') + ' ' + (e.kat || '') + ' ' + secenekMetni(e));
      return kelimeler.every(function (k) { return n.indexOf(k) >= 0; });
    });
  };

  QX.build = function (id, profil, degerler) {
    var e = QX.get(id);
    return e.build(profil || {}, degerler || QX.defaults(e));
  };

  // File names keep Turkish letters but nothing a file system could object to.
  QX.dosyaAdi = function (baslik, tarihMetni, uzanti) {
    return T.dosyaAdiTemizle(String(baslik || '') + ' ' + String(tarihMetni || ''), '_') + '.' + uzanti;
  };

  // ---- page helpers (touch the DOM only when called) ----

  G.$ = function (s) { return document.querySelector(s); };

  G.h = function (tag, attrs, children) {
    var el = document.createElement(tag);
    Object.keys(attrs || {}).forEach(function (k) {
      var v = attrs[k];
      if (v == null) return;
      if (k === 'on') Object.keys(v).forEach(function (ev) { el.addEventListener(ev, v[ev]); });
      else if (k === 'text') el.textContent = v;
      else el.setAttribute(k, v);
    });
    (children || []).forEach(function (c) {
      if (c == null || c === '' || c === false) return;
      el.appendChild(typeof c === 'string' || typeof c === 'number' ? document.createTextNode(String(c)) : c);
    });
    return el;
  };

  // Hands a file to the browser's download (with the save prompt the profile asks for). The
  // address is kept a minute so that a slow save dialog can still read it.
  G.dosyaIndir = function (blob, ad) {
    var url = URL.createObjectURL(blob);
    var a = G.h('a', { href: url, download: ad, class: 'hidden' });
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
  };

  // Status line of the current screen: each screen makes one hidden element with id "msg".
  var msgSaat = 0;
  G.msg = function (text, hata) {
    var el = document.getElementById('msg');
    if (!el) return;
    el.className = 'msg' + (hata ? ' err' : '');
    el.textContent = text;
    clearTimeout(msgSaat);
    msgSaat = setTimeout(function () { el.classList.add('hidden'); }, 6000);
  };
  G.msgKutusu = function () { return G.h('div', { id: 'msg', class: 'msg hidden', role: 'status', 'aria-live': 'polite' }); };

  // Landscape printing lasts only while the screen that asked for it is open.
  G.land = typeof QX.land === 'function' ? QX.land : function (yatay) {
    var st = document.getElementById('pland');
    if (yatay && !st) {
      st = G.h('style', { id: 'pland', text: '@page{size:A4 landscape;margin:8mm}' });
      document.head.appendChild(st);
    } else if (!yatay && st) st.remove();
  };

  // The shell's state that other modules read and write by name.
  if (!('cur' in G)) G.cur = null;
  if (!('F' in G)) G.F = {};

  function isYok() { G.msg('Bu bölüm bu pakette yok.', true); }

  // Work area reset shared by the special screens: side list redrawn, empty status line.
  function alanTemiz(e, durumSatiri) {
    G.cur = e;
    if (typeof G.cats === 'function') G.cats();
    var w = document.getElementById('work');
    w.replaceChildren();
    if (durumSatiri) w.appendChild(G.msgKutusu());
    return w;
  }
  // A screen whose module is not part of this build: say so instead of an empty area.
  function modulYok(w) { w.appendChild(G.msgKutusu()); isYok(); }

  G.evGo = function (tur, secenek) {
    var w = alanTemiz(null, true);
    if (typeof EV !== 'object' || !EV) return isYok();
    if (tur === 'tum') EV.tum(w, secenek || {});
    else EV.hatUI(w);
  };

  // Letters offered in this edition: teacher-facing petitions and general correspondence.
  QX.yaziFiltre = function (k, c) {
    if (c === 'Öğretmen Dilekçeleri' || c === 'Genel Yazışmalar' || c === 'Öğrenci İşleri') return true;
    return ['Öğretmen', 'Rehber', 'Kulüp', 'Belirli', 'Nöbet', 'Sınav', 'Egzersiz', 'Gezi', 'Ders '].some(function (s) {
      return String(k).indexOf(s) >= 0;
    });
  };

  /*
   * Screen dispatch. Every caller uses the global name sel(id), so the newest wrapper runs
   * first. A module that owns screens keeps the current sel, installs a small replacement that
   * handles its own ids and passes the rest on, and marks it with a window flag so it is never
   * installed twice (use selSar below). The chain of this edition, outermost first:
   *
   *   1. rehberlik-ek.js, start-up hook after ekler.js (__rhb11): rhb_rapor, rhb_erehberlik,
   *      rhb_hedef, rhb_yedek when registered
   *   2. ekler.js, start-up hook (__qxekSel): class-list tool screens; unknown id ->
   *      "Bu bölüm bu pakette yok."; after-steps (student pickers, fill-from-records box)
   *   3. planlar-ui.js, start-up hook (__qxxSel): its own plan templates
   *   4. assessment library, at load (__olcmeKutuphane): qx_olcme_kutuphanesi
   *   5. add-on module 24, at load: entries with `karne`
   *   6. add-on module 20, at load: entries with `ek`; then the own-sample box on form screens
   *   7. shell, at load (__kabukSel): after any screen, collapse the list on narrow screens
   *   8. base dispatcher below
   */
  G.selSar = function (isaret, yeni, ad) {
    ad = ad || 'sel';
    if (G[isaret] || typeof G[ad] !== 'function') return false;
    var onceki = G[ad];
    G[ad] = function () { return yeni.call(this, onceki, arguments); };
    G[isaret] = true;
    return true;
  };

  G.sel = function (id) {
    G.land(false);
    var e = QX.get(id);
    if (!e) {
      // Normally stopped by the class-list wrapper; kept here so an early call is harmless too.
      return isYok();
    }
    if (e.evgo) return G.evGo(e.evgo);
    var w;
    if (e.ozel) {
      G.cur = e;
      if (typeof G.cats === 'function') G.cats();
      w = document.getElementById('work');
      w.replaceChildren();
      if (typeof OZ === 'object' && OZ && OZ.ui) OZ.ui(w, e.id, { h: G.h, msg: G.msg, P: G.P });
      else modulYok(w);
      return;
    }
    // Screens of other editions never survive the package filter.
    if (e.sinav || e.yplan || e.belge) return isYok();
    if (e.mevzuat) {
      w = alanTemiz(e);
      if (typeof MZ === 'object' && MZ && MZ.ui) MZ.ui(w);
      else modulYok(w);
      return;
    }
    if (e.yazi) {
      w = alanTemiz(e);
      var anahtar = G.YZ_OPEN || null;
      G.YZ_OPEN = null;
      if (typeof YZ === 'object' && YZ && YZ.ui) YZ.ui(w, G.P, QX.yaziFiltre, anahtar);
      else modulYok(w);
      return;
    }
    return G.formAc(e);
  };
})(typeof window !== 'undefined' ? window : globalThis);

if (typeof module === 'object' && module.exports) module.exports = (typeof window !== 'undefined' ? window : globalThis).QX;
