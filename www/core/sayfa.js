// Page helpers and the base dispatcher: the shell globals every screen uses ($, h, msg,
// msgKutusu, dosyaIndir, land, cur, F), the one screen opener ekranAc, the lookup of optional
// modules, and sel. Loads after the registry (kayit.js) and before the shell's screens.
(function (G) {
  'use strict';
  var QX = G.QX;
  var DAR = '(max-width: 800px)';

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
  // A result belongs next to what caused it: the line moves right under the part of the screen
  // that holds the control the teacher last used (a button bar of the screen itself, else the
  // top-level part: parts inside it may be redrawn and would take the line with them). After a
  // button press it is scrolled into view; while typing the page stays where it is. It stays
  // until the teacher presses the next button or the screen changes.
  var sonKontrol = null, dugmeyle = false;
  function kontrolTut(ev) {
    var t = ev.target && ev.target.closest ? ev.target.closest('button, input, select, textarea, a') : null;
    var work = document.getElementById('work');
    if (!t || !work || !work.contains(t)) return;
    sonKontrol = t;
    dugmeyle = ev.type === 'click' && t.matches('button, a');
    if (dugmeyle) {
      var el = document.getElementById('msg');
      if (el) el.classList.add('hidden');
    }
  }
  document.addEventListener('click', kontrolTut, true);
  document.addEventListener('change', kontrolTut, true);

  function yakininaTasi(el) {
    var work = document.getElementById('work');
    if (!sonKontrol || !sonKontrol.isConnected || !work || !work.contains(sonKontrol) || !work.contains(el)) return false;
    var ust = sonKontrol;
    while (ust.parentElement && ust.parentElement !== work) ust = ust.parentElement;
    var grup = sonKontrol.closest('.bar');
    if (!grup || grup.parentElement !== work) grup = ust;
    if (grup !== el && grup.nextElementSibling !== el) grup.after(el);
    return true;
  }

  G.msg = function (text, hata) {
    var el = document.getElementById('msg');
    if (!el) return;
    el.className = 'msg' + (hata ? ' err' : '');
    el.textContent = text;
    if (!yakininaTasi(el) || !dugmeyle) return;
    var r = el.getBoundingClientRect();
    if (r.top < 0 || r.bottom > (G.innerHeight || document.documentElement.clientHeight)) {
      el.scrollIntoView({ block: 'nearest' });
    }
  };
  G.msgKutusu = function () { return G.h('div', { id: 'msg', class: 'msg hidden', role: 'status', 'aria-live': 'polite' }); };

  // Landscape paper lasts only while the screen that asked for it is open.
  G.land = function (yatay) {
    var st = document.getElementById('pland');
    if (yatay && !st) {
      document.head.appendChild(G.h('style', { id: 'pland', text: '@page{size:A4 landscape;margin:8mm}' }));
    } else if (!yatay && st) st.remove();
  };

  // The shell's state that other modules read and write by name.
  if (!('cur' in G)) G.cur = null;
  if (!('F' in G)) G.F = {};

  // Modules that a build may leave out (data-driven templates EV, own documents OZ,
  // regulations MZ, letters YZ, account XJ): the module object, or null when it is absent.
  G.modul = function (ad) {
    var m = G[ad];
    return m && typeof m === 'object' ? m : null;
  };

  G.darEkran = function () { return G.matchMedia(DAR).matches; };

  // On narrow screens the side list folds away once a screen opens.
  function listeyiKatla() {
    if (!G.darEkran()) return;
    document.body.classList.add('akapali');
    var tg = document.getElementById('asideTg');
    if (tg) tg.setAttribute('aria-expanded', 'false');
    // The new screen starts at the top of the page, header included: with the list folded its
    // title is right under the header, and scrolling past the header hid where the teacher is.
    setTimeout(function () { G.scrollTo(0, 0); }, 30);
  }

  /*
   * The one way a screen starts: landscape paper off, `cur` set to the screen's record (the
   * side list marks it, exports and the record book read it; null for screens that are no
   * template), the side list redrawn, the work area emptied, then the title and the status
   * line when asked for (o.baslik, o.durum), and the narrow-screen fold. Returns the work area.
   */
  G.ekranAc = function (cur, o) {
    o = o || {};
    G.land(false);
    G.cur = cur || null;
    var GS = G.modul('GS');
    if (GS && GS.kapat) GS.kapat();
    if (typeof G.cats === 'function') G.cats();
    var w = document.getElementById('work');
    w.replaceChildren();
    if (o.baslik) w.appendChild(G.h('h2', { class: o.baslikSinif || null, text: o.baslik }));
    if (o.durum) w.appendChild(G.msgKutusu());
    listeyiKatla();
    return w;
  };

  function isYok() { G.msg('Bu bölüm bu pakette yok.', true); }
  // A screen whose module is not part of this build: say so instead of an empty area.
  function modulYok(w) { w.appendChild(G.msgKutusu()); isYok(); }

  G.evGo = function (tur, secenek) {
    var w = G.ekranAc(null, { durum: true });
    var EV = G.modul('EV');
    if (!EV) return isYok();
    if (tur === 'tum') EV.tum(w, secenek || {});
    else EV.hatUI(w);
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
   *   3. olcme-kutuphanesi.js, at load (__olcmeKutuphane): the assessment library screen
   *   4. planlar-ui.js, at load (__qxxSel): its wizard tools (QXX.ui.rotalar)
   *   5. addons/uyarla-ekran.js, at load (__uyarlaSel): after an ordinary form screen, the
   *      own-sample box before the form
   *   6. core/sinav-ekran.js, at load (__svSel): the written exam screen (sv_sinav)
   *   7. base dispatcher below
   *
   * A module that adds a wrapper adds its line here, at its place in the chain.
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
      w = G.ekranAc(e);
      var OZ = G.modul('OZ');
      if (OZ && OZ.ui) OZ.ui(w, e.id, { h: G.h, msg: G.msg, P: G.P });
      else modulYok(w);
      return;
    }
    // Screens of other editions never survive the package filter.
    if (e.sinav || e.yplan || e.belge) return isYok();
    if (e.mevzuat) {
      w = G.ekranAc(e);
      var MZ = G.modul('MZ');
      if (MZ && MZ.ui) MZ.ui(w);
      else modulYok(w);
      return;
    }
    if (e.yazi) {
      w = G.ekranAc(e);
      var anahtar = G.YZ_OPEN || null;
      G.YZ_OPEN = null;
      var YZ = G.modul('YZ');
      if (YZ && YZ.ui) YZ.ui(w, G.P, QX.yaziFiltre, anahtar);
      else modulYok(w);
      return;
    }
    return G.formAc(e);
  };
})(window);
