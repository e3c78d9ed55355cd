// Side menu: the page's own side list moves, unchanged, into a floating panel on wide
// screens and into a drawer on narrow ones; the header's buttons are mirrored below it.
window.CAM = (function (G) {
  'use strict';
  var DURUM = 'zy-cam-uyg';
  var GENIS = '(min-width: 801px)';
  var api = {};

  function h(tag, attrs, children) { return G.h(tag, attrs, children); }

  // Small line icons, drawn with the text colour so they follow the panel's theme.
  var YOL = {
    geri: 'M15 5l-7 7 7 7',
    profil: 'M12 12a4 4 0 1 0 0-8 4 4 0 0 0 0 8zM4 21c1-4 4.5-6 8-6s7 2 8 6',
    hesap: 'M7 18h10a4 4 0 0 0 .6-7.95A6 6 0 0 0 6.2 9.1 4.5 4.5 0 0 0 7 18z',
    gizlilik: 'M6 11h12v9H6zM8.5 11V8a3.5 3.5 0 0 1 7 0v3',
    yedek: 'M4 8h13l-3-3M20 16H7l3 3',
    ara: 'M10.5 17a6.5 6.5 0 1 0 0-13 6.5 6.5 0 0 0 0 13zM15.5 15.5L20 20',
    bolumler: 'M4 6h16M4 12h16M4 18h16',
    daralt: 'M14 6l-6 6 6 6',
    genislet: 'M10 6l6 6-6 6',
    kapat: 'M6 6l12 12M18 6L6 18',
  };
  function ikon(ad) {
    var ns = 'http://www.w3.org/2000/svg';
    var svg = document.createElementNS(ns, 'svg');
    svg.setAttribute('viewBox', '0 0 24 24');
    svg.setAttribute('aria-hidden', 'true');
    svg.setAttribute('class', 'cam-ikon');
    var p = document.createElementNS(ns, 'path');
    p.setAttribute('d', YOL[ad]);
    svg.appendChild(p);
    return svg;
  }

  function metinDugumu(el) {
    return el && Array.prototype.find.call(el.childNodes, function (c) { return c.nodeType === 3 && c.nodeValue.trim(); });
  }

  function kur() {
    if (document.querySelector('.cam-menu')) return;
    var aside = document.querySelector('main > aside') || document.querySelector('aside');
    var header = document.querySelector('header');
    if (!aside || !header) return;
    var kok = document.documentElement;
    var genis = G.matchMedia(GENIS);
    var kapali = DEPO.metin(DURUM) === 'kapali';

    var baslik = h('span', { class: 'cam-baslik' });
    var surum = h('span', { class: 'cam-surum' });
    function basligiOku() {
      var n = metinDugumu(header.querySelector('h1'));
      var s = header.querySelector('h1 small');
      baslik.textContent = n ? n.nodeValue.trim() : '';
      surum.textContent = s ? s.textContent.replace(/\s+/g, '') : '';
    }
    basligiOku();

    var daralt = h('button', { type: 'button', class: 'cam-daralt cam-dugme' });
    var kapat = h('button', { type: 'button', class: 'cam-kapat cam-dugme', title: 'Menüyü kapat', 'aria-label': 'Menüyü kapat' }, [ikon('kapat')]);
    var alt = h('ul', { class: 'cam-alt' });
    var gezinti = h('div', { class: 'cam-gezinti' });
    var panel = h('nav', { class: 'cam-menu', 'aria-label': 'Uygulama menüsü' }, [
      h('div', { class: 'cam-ust' }, [
        h('img', { class: 'cam-logo', src: 'icon-192.png', alt: '' }),
        h('div', { class: 'cam-ad' }, [baslik, surum]),
        daralt, kapat,
      ]),
      gezinti,
      alt,
    ]);
    var fab = h('button', { type: 'button', class: 'cam-ac', title: 'Menüyü aç', 'aria-label': 'Menüyü aç', 'aria-expanded': 'false' }, [ikon('bolumler'), h('span', { text: 'Menü' })]);
    var ort = h('div', { class: 'cam-ort', 'aria-hidden': 'true' });
    gezinti.appendChild(aside);
    document.body.append(panel, fab, ort);
    kok.classList.add('cam-uyg');

    function masa() {
      kok.classList.toggle('cam-masa-acik', genis.matches && !kapali);
      kok.classList.toggle('cam-masa-kapali', genis.matches && kapali);
      daralt.replaceChildren(ikon(kapali ? 'genislet' : 'daralt'));
      daralt.title = kapali ? 'Menüyü genişlet' : 'Menüyü daralt';
      daralt.setAttribute('aria-label', daralt.title);
      // The drawer belongs to the narrow layout; a change of layout starts with it closed.
      cekmece(false);
      satirlar();
    }
    function daraltAyarla(k) {
      kapali = k;
      DEPO.metinYaz(DURUM, k ? 'kapali' : 'acik'); // a refusal keeps it for this session only
      masa();
    }
    function cekmece(ac) {
      kok.classList.toggle('cam-cekmece-acik', ac);
      fab.setAttribute('aria-expanded', String(ac));
      if (ac) (aside.querySelector('#q') || kapat).focus();
    }
    api.ac = function () { if (genis.matches) daraltAyarla(false); else cekmece(true); };
    api.kapat = function () { cekmece(false); };

    daralt.addEventListener('click', function () { daraltAyarla(!kapali); });
    kapat.addEventListener('click', function () { cekmece(false); fab.focus(); });
    fab.addEventListener('click', function () { cekmece(true); });
    ort.addEventListener('click', function () { cekmece(false); });
    document.addEventListener('keydown', function (e) {
      if (e.key === 'Escape' && kok.classList.contains('cam-cekmece-acik')) { cekmece(false); fab.focus(); }
    });
    // Choosing an entry closes the drawer; opening or closing a category does not, nor do the
    // controls that edit the list in place (marked data-cekmece-kalir).
    aside.addEventListener('click', function (e) {
      if (genis.matches) return;
      var b = e.target.closest('button');
      if (b && (b.hasAttribute('data-id') || b.closest('#cats li')) && !b.closest('.cat > button, [data-cekmece-kalir]')) {
        setTimeout(function () { cekmece(false); }, 60);
      }
    });

    // Rows mirror the header's controls that exist now; each one presses the real control.
    function satir(ad, ikonAd, hedef, ipucu) {
      var b = h('button', { type: 'button', class: 'cam-satir', title: ipucu || ad }, [ikon(ikonAd), h('span', { text: ad })]);
      b.addEventListener('click', function () {
        if (!genis.matches) cekmece(false);
        hedef();
      });
      alt.appendChild(h('li', {}, [b]));
    }
    function satirlar() {
      basligiOku();
      alt.replaceChildren();
      if (genis.matches && kapali) satir('Bölümler', 'bolumler', function () { daraltAyarla(false); });
      var liste = [
        ['zyGeri', 'Geri', 'geri'],
        ['bProfil', 'Profilim', 'profil'],
        ['bHesap', 'Hesap', 'hesap'],
        ['bGizlilik', 'Gizlilik', 'gizlilik'],
        ['ek20YdAc', 'Yedek', 'yedek'],
        ['gsBtn', 'Genel arama', 'ara'],
      ];
      liste.forEach(function (s) {
        var el = document.getElementById(s[0]);
        if (!el || el.hidden) return;
        var ad = s[1];
        var ipucu = null;
        if (s[0] === 'zyGeri') ad = el.textContent.replace(/^[^\p{L}\p{N}]+/u, '').trim() || 'Geri';
        if (s[0] === 'bHesap') ipucu = el.textContent.trim();
        satir(ad, s[2], function () { el.click(); }, ipucu);
      });
    }
    var bekleyen = 0;
    new MutationObserver(function () {
      clearTimeout(bekleyen);
      bekleyen = setTimeout(satirlar, 80);
    }).observe(header, { childList: true, subtree: true, characterData: true, attributes: true });
    G.addEventListener('load', satirlar, { once: true });
    genis.addEventListener('change', masa);
    masa();
    api.kurulu = true;
    if (typeof G.listeYeriYenile === 'function') G.listeYeriYenile();
    genis.addEventListener('change', function () { if (typeof G.listeYeriYenile === 'function') G.listeYeriYenile(); });
  }

  if (typeof document !== 'undefined') {
    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', kur);
    else kur();
  }
  return api;
})(window);
