// Global search: one field in the header that finds templates, letters, regulations and the
// main sections. Folding and ranking are pure; the panel is drawn only in the page.
var GS = (function () {
  'use strict';
  var kaynak = function () { return []; };
  var ogeler = null;
  var ENCOK = 40;
  // Empties the field and closes the results; set once the panel exists.
  var panelKapat = function () {};

  var T = typeof TRK === 'object' && TRK ? TRK : require('./metin.js');

  function norm(s) {
    return T.katla(s).replace(/\s+/g, ' ').trim();
  }

  // Items are gathered once, at the first search, and kept for the page's life.
  function liste() {
    if (!ogeler) {
      ogeler = kaynak().map(function (o) {
        o.n = norm([o.t, o.s, o.k, o.g].filter(function (x) { return x != null; }).join(' '));
        o.nt = norm(o.t);
        o.kok = T.aramaKokleri(o.n + ' ' + (o.a || ''));
        return o;
      });
    }
    return ogeler;
  }

  function find(text) {
    var kel = norm(text).split(' ').filter(Boolean);
    if (!kel.length) return [];
    var bul = liste().filter(function (o) { return kel.every(function (k) { return o.n.indexOf(k) >= 0; }); });
    var once = bul.filter(function (o) { return o.nt.indexOf(kel[0]) === 0; });
    var eski = once.concat(bul.filter(function (o) { return o.nt.indexOf(kel[0]) !== 0; }));
    // Then what the Turkish-aware match adds: word starts in any order, endings aside.
    return eski.concat(liste().filter(function (o) { return eski.indexOf(o) < 0 && T.aramaUyar(text, o.kok); }));
  }

  var STIL = [
    'html{scroll-padding-top:140px}',
    'header{position:sticky;top:0;z-index:50;flex-wrap:wrap}',
    '#gsWrap{display:flex;gap:8px;align-items:center;flex:1 1 260px;min-width:260px;order:99}',
    '#gsQ{flex:1 1 auto;min-width:0;font-size:18px;border:3px solid #000;border-radius:6px;padding:8px 10px}',
    '#gsQ:focus{outline:3px solid #f59e0b;outline-offset:1px}',
    '#gsRes{position:sticky;top:0;z-index:49;background:#fff;border-bottom:4px solid #000;max-height:65vh;overflow:auto;padding:8px 16px}',
    '.gsHead{display:flex;align-items:center;justify-content:space-between;gap:8px;flex-wrap:wrap}',
    '.gsGrp h3{font-size:17px;border-bottom:2px solid #000;margin:10px 0 6px;padding-bottom:2px}',
    '.gsItem{display:block;width:100%;text-align:left;background:#fff;color:#1c1915;border:2px solid #000;font-size:16px;font-weight:400;margin:0 0 6px;box-shadow:none;border-radius:8px;min-height:44px}',
    '.gsItem:hover,.gsItem:focus{background:#ffe9a8}',
    '.gsSub{display:block;font-size:14px;color:#4b4038}',
    '#gsBox{position:sticky;top:0;z-index:51;background:#fff;border-bottom:3px solid #000;padding:8px 10px}',
    '#gsBox #gsWrap{min-width:0}',
    '#gsBox #gsRes{position:static;max-height:60vh;border-bottom:0;padding:8px 0 0}',
    '@media (max-width:700px){header{position:static}}',
  ].join('\n');

  function init(header, ogeFn) {
    kaynak = ogeFn || kaynak;
    ogeler = null;
    if (!header || typeof document === 'undefined' || document.getElementById('gsWrap')) return;
    var h = window.h;
    document.head.appendChild(h('style', { id: 'gsStil', text: STIL }));
    var q = h('input', { id: 'gsQ', type: 'search', placeholder: 'Ara: şablon, yazı, bölüm, mevzuat… (Ctrl+K)', 'aria-label': 'Uygulamada ara', autocomplete: 'off' });
    var btn = h('button', { id: 'gsBtn', type: 'button', 'aria-label': 'Ara', text: '🔍 Ara' });
    var wrap = h('div', { id: 'gsWrap', role: 'search' }, [q, btn]);
    var res = h('div', { id: 'gsRes', class: 'hidden', 'aria-live': 'polite' });
    var dar = window.matchMedia('(max-width: 700px)');

    function yerlestir() {
      var kutu = document.getElementById('gsBox');
      if (dar.matches) {
        if (!kutu) kutu = h('div', { id: 'gsBox' });
        header.before(kutu);
        kutu.append(wrap, res);
      } else {
        header.appendChild(wrap);
        header.after(res);
        if (kutu) kutu.remove();
      }
    }
    yerlestir();
    dar.addEventListener('change', yerlestir);

    function kapat() { q.value = ''; ciz(); }
    panelKapat = function () { if (q.value) kapat(); };
    function sec(o) {
      kapat();
      q.blur();
      try { o.go(); } catch { /* the chosen screen reports its own errors */ }
      window.scrollTo(0, 0);
    }
    function ciz() {
      var metin = q.value;
      res.replaceChildren();
      if (!metin.trim()) { res.classList.add('hidden'); return; }
      res.classList.remove('hidden');
      // Sticks right under the sticky header, whose height depends on how it wrapped.
      res.style.top = dar.matches ? '' : header.offsetHeight + 'px';
      var bul = find(metin);
      res.appendChild(h('div', { class: 'gsHead' }, [
        h('span', { id: 'gsSay', text: bul.length + ' sonuç: "' + metin + '"' }),
        h('button', { id: 'gsKapat', type: 'button', class: 'sec', 'aria-label': 'Sonuçları kapat', text: '✕ Kapat', on: { click: function () { kapat(); q.focus(); } } }),
      ]));
      if (!bul.length) { res.appendChild(h('p', { text: 'Sonuç yok. Farklı bir kelime deneyin.' })); return; }
      var sira = [];
      var grup = {};
      bul.forEach(function (o) {
        if (!grup[o.g]) { grup[o.g] = []; sira.push(o.g); }
        grup[o.g].push(o);
      });
      sira.forEach(function (g) {
        res.appendChild(h('div', { class: 'gsGrp' }, [h('h3', { text: g + ' (' + grup[g].length + ')' })].concat(
          grup[g].slice(0, ENCOK).map(function (o) {
            return h('button', { type: 'button', class: 'gsItem', on: { click: function () { sec(o); } } }, [
              h('b', { text: o.t }), o.s ? h('span', { class: 'gsSub', text: o.s }) : null,
            ]);
          }))));
      });
    }

    q.addEventListener('input', ciz);
    btn.addEventListener('click', function () { if (q.value.trim()) ciz(); q.focus(); });
    q.addEventListener('keydown', function (e) {
      var ilk = res.querySelector('.gsItem');
      if (e.key === 'Enter' && ilk) { e.preventDefault(); ilk.click(); }
      else if (e.key === 'Escape') { e.preventDefault(); kapat(); }
      else if (e.key === 'ArrowDown' && ilk) { e.preventDefault(); ilk.focus(); }
    });
    res.addEventListener('keydown', function (e) {
      if (e.key === 'Escape') { e.preventDefault(); kapat(); q.focus(); }
    });
    document.addEventListener('keydown', function (e) {
      if ((e.ctrlKey || e.metaKey) && !e.altKey && (e.key === 'k' || e.key === 'K')) {
        e.preventDefault();
        q.focus();
        q.select();
        return;
      }
      if (e.key === '/' && !e.ctrlKey && !e.metaKey && !e.altKey) {
        var a = document.activeElement;
        if (a && (/^(INPUT|TEXTAREA|SELECT)$/.test(a.tagName) || a.isContentEditable)) return;
        e.preventDefault();
        q.focus();
      }
    }, true);
  }

  // Any screen that opens, from the side list or elsewhere, closes the results over it.
  return { init: init, find: find, norm: norm, kapat: function () { panelKapat(); } };
})();
if (typeof module === 'object' && module.exports) module.exports = GS;
