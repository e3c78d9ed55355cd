// "Nasıl çalışır?" box: a closed box at the top of every screen with a few numbered steps,
// written out for the main screens and composed from the screen's title, field labels and
// buttons everywhere else. It changes nothing on the screen, stores nothing and never prints.
var NASIL = (function (G) {
  'use strict';
  var ADIMLAR = G.NASIL_ADIMLAR || (typeof require === 'function' ? require('./data/nasil-adimlar.js') : {});
  var TERCIH = ['indir', 'yazdır', 'kaydet', 'ekle', 'hesapla', 'dağıt', 'kopyala', 'oluştur', 'aç '];
  var ATLA = ['nasıl çalışır', 'geri', '✕', '×'];
  var TEK = ['−', '+', '·', '✓', '✗'];

  function kucuk(s) { return String(s).toLocaleLowerCase('tr-TR'); }

  // Screen id: the main screens by their heading, else the current template, else the heading.
  function ekranId(baslik, sablonId) {
    var b = String(baslik || '').replace(/\s+/g, ' ').trim();
    var k = kucuk(b);
    if (k.indexOf('gizlilik') >= 0) return 'gizlilik';
    if (b === 'Profilim') return 'profil';
    if (b === 'Hoş geldiniz') return 'home';
    // "Hesap" as a word: a heading such as "Not Hesaplama" is no account screen.
    if (/(^|[^a-zçğıöşü])hesap($|[^a-zçğıöşü])/.test(k) || k.indexOf('bulut eşitleme') >= 0 || k.indexOf('giriş yap') >= 0) return 'hesap';
    if (sablonId) return sablonId;
    return b || 'home';
  }

  // Button names worth naming in a step.
  function dugmeAdiUygun(ad) {
    if (!ad || ad.length > 70) return false;
    var k = kucuk(ad);
    if (ATLA.some(function (a) { return k.indexOf(a) >= 0; })) return false;
    return TEK.indexOf(ad) < 0;
  }

  // Steps composed from a screen: {baslik, alanlar, dugmeler, dar, menu}.
  function olustur(e) {
    var adimlar = [];
    var ipucu = !e.dar ? ' ' : e.menu ? ' (telefonda önce sol alttaki «☰» menü düğmesine dokunup) '
      : ' (telefonda önce «☰ Şablonlar ve bölümler» düğmesine dokunup) ';
    adimlar.push(e.baslik ? 'Soldan' + ipucu + '«' + e.baslik + '» başlığına tıkla.' : 'Soldan' + ipucu + 'bu şablonun başlığına tıkla.');
    var alanlar = e.alanlar || [];
    if (alanlar.length) {
      adimlar.push(alanlar.slice(0, 4).map(function (a) { return '«' + a + '»'; }).join(', ') +
        (alanlar.length === 1 ? ' alanını doldur.' : ' alanlarını doldur.'));
    } else adimlar.push('Açılan ekrandaki bilgileri kontrol et ve gerekli yerleri doldur.');
    var dugmeler = e.dugmeler || [];
    var tercihli = dugmeler.filter(function (d) {
      var k = kucuk(d);
      return TERCIH.some(function (t) { return k.indexOf(t) >= 0; });
    });
    var secilen = (tercihli.length ? tercihli : dugmeler).slice(0, 3);
    if (secilen.length === 1) adimlar.push('«' + secilen[0] + '» düğmesine tıkla.');
    else if (secilen.length) adimlar.push(secilen.map(function (d) { return '«' + d + '»'; }).join(' veya ') + ' düğmesine tıkla.');
    else adimlar.push('İşin bitince ekrandaki kaydetme ya da çıktı düğmesini kullan.');
    if (dugmeler.indexOf('Word (.docx) indir') >= 0 && !adimlar.some(function (a) { return a.indexOf('Word') >= 0; })) {
      adimlar.push('«Word (.docx) indir», «PDF olarak kaydet» veya «Yazdır» ile çıktı al.');
    }
    return adimlar.slice(0, 7);
  }

  // Steps for a screen id: the written-out list when it has at least 3 steps.
  function adimlarFor(id, ekran) {
    var yazili = Object.prototype.hasOwnProperty.call(ADIMLAR, id) ? ADIMLAR[id] : null;
    if (Array.isArray(yazili) && yazili.length >= 3) return yazili.slice();
    if (/^sv_/.test(id) && ADIMLAR.sv_) return ADIMLAR.sv_.slice();
    return olustur(ekran());
  }

  var api = { ekranId: ekranId, olustur: olustur, adimlarFor: adimlarFor, dugmeAdiUygun: dugmeAdiUygun };
  if (typeof document === 'undefined') return api;

  var h = G.h;
  var CSS = [
    '.nasil-kutu{border:2px solid #000;border-radius:12px;background:#fff6e4;color:#1a1208;box-shadow:0 2px 8px rgba(0,0,0,.12);margin:0 0 12px;padding:0 12px}',
    '.nasil-baslik{font-weight:800;font-size:16px;cursor:pointer;user-select:none;list-style:none;display:flex;align-items:center;gap:10px;padding:8px 0}',
    '.nasil-baslik::-webkit-details-marker{display:none}',
    '.nasil-baslik::before{content:"+";display:inline-grid;place-items:center;width:22px;height:22px;border:2px solid currentColor;border-radius:6px;font-weight:800;line-height:1;flex:none}',
    '.nasil-kutu[open] > .nasil-baslik::before{content:"−"}',
    '.nasil-govde{line-height:1.55;margin:0 0 10px;padding-left:28px}',
    ':root[data-tema="koyu"] .nasil-kutu{background:var(--zy-card,#2a2418);color:var(--zy-fg,#f3e6c8);border-color:#c4b59a;box-shadow:none}',
    ':root[data-tema="yk"] .nasil-kutu{background:#000;color:#ffff00;border-color:#ffff00;box-shadow:none}',
    ':root[data-tema="eokul"] .nasil-kutu{background:var(--zy-card,#f4f8ff);color:var(--zy-fg,#0b1a33);border-color:#003a8c}',
    '@media (max-width:800px){.nasil-baslik{min-height:44px}}',
    '@media print{.nasil-kutu{display:none !important}}',
  ].join('\n');

  function temiz(s) { return String(s || '').replace(/\s+/g, ' ').trim(); }
  function disarida(el) { return !el.closest('.nasil-kutu') && !el.closest('#doc'); }

  // The label's own words: its first non-empty text outside the control it holds (an
  // option's or a button's text is not the field's name).
  function etiketMetni(l) {
    var yuruyucu = document.createTreeWalker(l, NodeFilter.SHOW_TEXT);
    for (var n = yuruyucu.nextNode(); n; n = yuruyucu.nextNode()) {
      if (!n.nodeValue.trim()) continue;
      if (n.parentElement.closest('select, textarea, button, .zy-dp, datalist')) continue;
      return n.nodeValue;
    }
    return '';
  }

  function ilkBaslik(w) {
    var b = w.querySelector('h2, h1, h3');
    return b ? temiz(b.textContent) : '';
  }

  // What the screen shows: its title, field names and button names.
  function ekranOku(w) {
    var cur = G.cur;
    var baslik = cur && cur.id === 'qx_olcme_kutuphanesi' ? 'Ölçme ve Değerlendirme Kütüphanesi'
      : cur && typeof cur.baslik === 'string' && cur.baslik ? cur.baslik : ilkBaslik(w);
    var alanlar = [];
    w.querySelectorAll('label').forEach(function (l) {
      if (!disarida(l)) return;
      var ad = temiz(etiketMetni(l)).replace(/\s*[:*]+$/, '').trim();
      if (ad && ad.length <= 80 && alanlar.indexOf(ad) < 0) alanlar.push(ad);
    });
    var dugmeler = [];
    w.querySelectorAll('button, [role="button"], a.btn, input[type="button"], input[type="submit"]').forEach(function (b) {
      if (!disarida(b) || b.closest('.zy-dp') || b.closest('dialog, [role="dialog"]')) return;
      if (b.disabled || b.getAttribute('aria-disabled') === 'true') return;
      var ad = temiz(b.tagName === 'INPUT' ? b.value : b.textContent) || temiz(b.getAttribute('aria-label'));
      if (dugmeAdiUygun(ad) && dugmeler.indexOf(ad) < 0) dugmeler.push(ad);
    });
    return {
      baslik: baslik, alanlar: alanlar.slice(0, 5), dugmeler: dugmeler,
      dar: G.matchMedia('(max-width: 800px)').matches,
      menu: typeof CAM === 'object' && CAM && CAM.kurulu,
    };
  }

  var yerlesiyor = false;
  var ICERIK = 'h1, h2, h3, form, table, .bar, iframe, p, section';
  function icerikVar(w) {
    var yapi = Array.prototype.some.call(w.querySelectorAll(ICERIK), disarida);
    var metin = Array.prototype.some.call(w.children, function (c) {
      return !c.classList.contains('nasil-kutu') && temiz(c.textContent) !== '';
    });
    return yapi || metin;
  }

  function yerlestir() {
    var w = document.getElementById('work');
    if (!w || yerlesiyor) return;
    yerlesiyor = true;
    try {
      var mevcut = Array.prototype.find.call(w.children, function (c) { return c.classList.contains('nasil-kutu'); });
      if (!icerikVar(w)) { if (mevcut) mevcut.remove(); return; }
      var id = ekranId(ilkBaslik(w), G.cur && G.cur.id);
      if (mevcut && mevcut.getAttribute('data-nasil') === id) {
        if (w.firstElementChild !== mevcut) w.prepend(mevcut);
        return;
      }
      if (mevcut) mevcut.remove();
      var adimlar = adimlarFor(id, function () { return ekranOku(w); });
      if (adimlar.length < 3) return;
      var kutu = h('details', { class: 'nasil-kutu noprint', 'data-nasil': id }, [
        h('summary', { class: 'nasil-baslik', text: 'Nasıl çalışır?' }),
        h('ol', { class: 'nasil-govde' }, adimlar.map(function (a) { return h('li', { text: a }); })),
      ]);
      w.prepend(kutu);
    } finally {
      yerlesiyor = false;
    }
  }

  function kur() {
    if (document.getElementById('nasil-calisir-css')) return;
    document.head.appendChild(h('style', { id: 'nasil-calisir-css', text: CSS }));
    var w = document.getElementById('work');
    if (!w) return;
    new MutationObserver(function () { yerlestir(); }).observe(w, { childList: true });
    yerlestir();
    setTimeout(yerlestir, 80);
    setTimeout(yerlestir, 400);
  }

  api.yerlestir = yerlestir;
  // Once the page is parsed; the class-list hook, registered earlier, has filtered the list by then.
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', kur);
  else kur();
  return api;
})(typeof window !== 'undefined' ? window : globalThis);
if (typeof module === 'object' && module.exports) module.exports = NASIL;
