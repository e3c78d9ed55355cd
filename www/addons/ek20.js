// Add-on module 20, header chrome: logo and brand note, colour themes, the back button that
// makes the browser's back and forward gestures move between screens, and the place of the
// device-backup button. Pure helpers (slug, luminance, history depth) work in Node too.
var ZY = (function (G) {
  'use strict';
  var TEMA = 'zy_tema';
  var TEMALAR = [['oto', 'Otomatik'], ['acik', 'Açık'], ['koyu', 'Koyu'], ['yk', 'Yüksek karşıtlık'], ['eokul', 'e-Okul renkleri']];
  var KOYU_TERCIH = '(prefers-color-scheme: dark)';

  var katla = (typeof TRK === 'object' && TRK ? TRK : require('../core/metin.js')).katlaKelime;

  // "#/" + slug of a screen heading: folded, blanks to hyphens, at most 40 characters.
  function slug(imza) { return katla(imza).replace(/ /g, '-').slice(0, 40); }

  // Depth a history move goes to: the state's own depth when it is ours, clamped to the stack.
  function hedefDerinlik(durum, sonIndis) {
    var d = durum && typeof durum === 'object' && Number.isInteger(durum.zy) ? durum.zy : 0;
    return Math.max(0, Math.min(d, sonIndis));
  }

  // Relative luminance of a computed colour; null for transparent or translucent colours.
  function luminans(css) {
    var m = /^rgba?\(\s*([\d.]+)[\s,]+([\d.]+)[\s,]+([\d.]+)(?:\s*[,/]\s*([\d.]+%?))?\s*\)$/.exec(String(css).trim());
    if (!m) return null;
    if (m[4] != null) {
      var a = m[4].slice(-1) === '%' ? parseFloat(m[4]) / 100 : parseFloat(m[4]);
      if (a < 1) return null;
    }
    function kanal(v) {
      v = v / 255;
      return v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4);
    }
    return 0.2126 * kanal(+m[1]) + 0.7152 * kanal(+m[2]) + 0.0722 * kanal(+m[3]);
  }

  function temaCoz(ayar, koyuTercih) {
    if (ayar === 'oto') return koyuTercih ? 'koyu' : 'acik';
    return TEMALAR.some(function (t) { return t[0] === ayar && ayar !== 'oto'; }) ? ayar : 'acik';
  }

  var api = { slug: slug, hedefDerinlik: hedefDerinlik, luminans: luminans, temaCoz: temaCoz, TEMALAR: TEMALAR };
  if (typeof document === 'undefined') return api;

  var h = G.h;
  var kok = document.documentElement;

  // ---------------------------------------------------------------- theme ----
  var KOYU_TUR = ':root:is([data-tema="koyu"],[data-tema="yk"],[data-tema="eokul"])';
  var DOC_DISI = ':not(#doc):not(#doc *)';
  function kural(secici, govde) {
    return secici.split(',').map(function (s) { return KOYU_TUR + ' ' + s.trim(); }).join(',') + '{' + govde + '}';
  }
  var PALET = {
    acik: '--zy-bg:#ffffff;--zy-fg:#111418;--zy-mut:#4a5360;--zy-acc:#0b4fb3;--zy-acc-fg:#ffffff;--zy-soft:#eef3ff;--zy-line:#c9d1dc;--zy-card:#ffffff;--zy-in:#ffffff',
    koyu: '--zy-bg:#111418;--zy-fg:#e8eaed;--zy-mut:#b4bcc8;--zy-acc:#8ab4f8;--zy-acc-fg:#0b1220;--zy-soft:#1c2533;--zy-line:#46505e;--zy-card:#181c22;--zy-in:#1e232b;' +
      '--bg:#111418;--ink:#e8eaed;--acc:#8ab4f8;--line:#46505e;--soft:#1c2533;color-scheme:dark',
    yk: '--zy-bg:#000;--zy-fg:#fff;--zy-mut:#fff;--zy-acc:#ffff00;--zy-acc-fg:#000;--zy-soft:#000;--zy-line:#fff;--zy-card:#000;--zy-in:#000;' +
      '--bg:#000;--ink:#fff;--acc:#ffff00;--line:#fff;--soft:#000;color-scheme:dark',
    eokul: '--zy-bg:#eef1f5;--zy-fg:#1f2d3d;--zy-mut:#44546a;--zy-acc:#337ab7;--zy-acc-fg:#fff;--zy-soft:#117a8b;--zy-line:#b8c4d1;--zy-card:#fff;--zy-in:#fff;' +
      '--bg:#eef1f5;--ink:#1f2d3d;--acc:#337ab7;--line:#b8c4d1;--soft:#e3ecf5',
  };
  var KART = 'header, nav, aside, .cat, .form, .welcome, .msg, dialog, [role="dialog"], .cam-menu, #gsRes, #gsBox, .gsItem';
  // List entries and side-menu rows read as surfaces, not as a wall of accent buttons.
  var YUZEY_DUGME = '.cat > button, .cat ul button:not(.on), button.gsItem, button.cam-satir, button.cam-dugme';
  var CSS = [
    ':root{' + PALET.acik + '}',
    ':root[data-tema="koyu"]{' + PALET.koyu + '}',
    ':root[data-tema="yk"]{' + PALET.yk + '}',
    ':root[data-tema="eokul"]{' + PALET.eokul + '}',
    kural('body', 'background:var(--zy-bg);color:var(--zy-fg)'),
    kural(KART, 'background:var(--zy-card);color:var(--zy-fg);border-color:var(--zy-line)'),
    kural('input, select, textarea, #q, #gsQ', 'background:var(--zy-in);color:var(--zy-fg);border-color:var(--zy-line)'),
    kural('button, input[type="button"], input[type="submit"]', 'background:var(--zy-acc);color:var(--zy-acc-fg)'),
    kural('.sec, button.sec', 'background:var(--zy-soft);color:var(--zy-fg);border-color:var(--zy-line)'),
    kural(YUZEY_DUGME, 'background:var(--soft);color:var(--zy-fg);border-color:var(--zy-line)'),
    kural('.cat ul button.on', 'background:var(--zy-acc);color:var(--zy-acc-fg);border-color:var(--zy-acc)'),
    kural('a', 'color:var(--zy-acc)'),
    kural('small, .kaynak, .cam-surum, header h1 small', 'color:var(--zy-mut)'),
    kural('td' + DOC_DISI + ', th' + DOC_DISI, 'border-color:var(--zy-line);color:var(--zy-fg)'),
    kural('#doc', 'background:#fff;color:#000;border-radius:8px'),
    // High contrast: yellow links and headings, white frames, cyan focus ring.
    ':root[data-tema="yk"] a, :root[data-tema="yk"] h1, :root[data-tema="yk"] h2, :root[data-tema="yk"] h3, :root[data-tema="yk"] h4{color:#ffff00}',
    ':root[data-tema="yk"] #doc h1, :root[data-tema="yk"] #doc h2, :root[data-tema="yk"] #doc a{color:#000}',
    ':root[data-tema="yk"] button, :root[data-tema="yk"] input, :root[data-tema="yk"] select, :root[data-tema="yk"] textarea{border:2px solid #fff}',
    ':root[data-tema="yk"] .sec, :root[data-tema="yk"] button.sec{color:#ffff00}',
    ':root[data-tema="yk"] :focus-visible{outline:4px solid #00ffff !important;outline-offset:3px}',
    ':root[data-tema="yk"] .zy-logo{border-color:#ffff00}',
    // School-system colours: blue header, teal secondary buttons, green save, red delete.
    ':root[data-tema="eokul"] header{background:#337ab7;color:#fff}',
    ':root[data-tema="eokul"] header h1 small{color:#e3ecf5}',
    ':root[data-tema="eokul"] header button, :root[data-tema="eokul"] header button.sec{background:#286090;color:#fff;border:1px solid #fff}',
    ':root[data-tema="eokul"] .sec, :root[data-tema="eokul"] button.sec{color:#fff;border-color:#0e6674}',
    ':root[data-tema="eokul"] h1, :root[data-tema="eokul"] h2, :root[data-tema="eokul"] h3, :root[data-tema="eokul"] h4{color:#23527c}',
    ':root[data-tema="eokul"] header h1{color:#fff}',
    ':root[data-tema="eokul"] #doc h1, :root[data-tema="eokul"] #doc h2{color:#000}',
    ':root[data-tema="eokul"] button[id*="kaydet" i], :root[data-tema="eokul"] button[data-rol="kaydet"]{background:#8bc34a;color:#111418}',
    ':root[data-tema="eokul"] button[title="Sil"], :root[data-tema="eokul"] button[data-rol="sil"]{background:#c62828;color:#fff}',
    // Every theme: 8 px corners and an amber focus ring.
    'button, .sec, input, select, textarea{border-radius:8px}',
    ':focus-visible{outline:3px solid #f2a900;outline-offset:2px}',
    // Surfaces that stay light in a dark theme keep dark text.
    ':root[data-tema="koyu"] .zy-ak{color:#111418}',
    ':root[data-tema="koyu"] a.zy-ak, :root[data-tema="koyu"] .zy-ak a{color:#0b4fb3}',
    ':root[data-tema="yk"] .zy-ak{background:#000 !important;color:#fff !important;border:2px solid #fff}',
    // Paper is white whatever the screen shows.
    '@media print{' +
      '.zy-tema, #zyGeri, .zy-dp{display:none !important}' +
      KOYU_TUR + ' body, ' + KOYU_TUR + ' body *' + DOC_DISI +
      '{background:#fff !important;color:#000 !important;border-color:#000 !important;box-shadow:none !important;text-shadow:none !important}' +
    '}',
    // Logo, brand note and back button.
    'header h1{display:flex;flex-wrap:wrap;gap:8px;align-items:center}',
    '.zy-logo{width:34px;height:34px;border-radius:8px;background:#fff;padding:2px;border:2px solid #fff;box-shadow:0 0 0 1px #000}',
    '.ek20brand{font-size:12px;font-weight:400;margin-left:8px}',
    '#zyGeri{min-height:40px;font-weight:700;margin-right:6px}',
    '.zy-tema{display:inline-flex;align-items:center;gap:4px;font-size:16px;font-weight:700}',
    '.zy-tema select{min-height:40px;padding:6px 10px}',
    '@media print{.zy-logo{display:none !important}}',
  ].join('\n');

  var secim = 'acik';
  function ayarOku() { return DEPO.metin(TEMA) || 'acik'; }
  var tercih = G.matchMedia ? G.matchMedia(KOYU_TERCIH) : { matches: false, addEventListener: function () {} };

  function uygula() {
    var t = temaCoz(secim, tercih.matches);
    kok.setAttribute('data-tema', t);
    acikYuzeyPlanla();
    return t;
  }

  // Light surfaces that no theme rule reaches (inline colours, screens drawn later): marked
  // so their text stays readable in the dark and high-contrast themes.
  var AK_ETIKET = 'div, section, p, li, span, label, td, th, details, summary, fieldset, a, b, strong, small, h1, h2, h3, h4';
  var akSaat = 0;
  function acikYuzeyPlanla() {
    clearTimeout(akSaat);
    akSaat = setTimeout(acikYuzeyIsaretle, 60);
  }
  function acikYuzeyIsaretle() {
    document.querySelectorAll('.zy-ak').forEach(function (el) { el.classList.remove('zy-ak'); });
    var t = kok.getAttribute('data-tema');
    if (t !== 'koyu' && t !== 'yk') return;
    var adaylar = document.body.querySelectorAll(AK_ETIKET);
    for (var i = 0; i < adaylar.length; i++) {
      var el = adaylar[i];
      if (el.closest('#doc')) continue;
      var l = luminans(getComputedStyle(el).backgroundColor);
      if (l != null && l > 0.45) el.classList.add('zy-ak');
    }
  }

  // The global search sits in the header on wide screens only; null appends at the end.
  function aramaBlogu(header) {
    var g = document.getElementById('gsWrap');
    return g && g.parentNode === header ? g : null;
  }

  function temaKur() {
    if (document.getElementById('zy-tema-css')) return;
    document.head.appendChild(h('style', { id: 'zy-tema-css', text: CSS }));
    secim = ayarOku();
    uygula();
    var sec = h('select', { id: 'zyTema', 'aria-label': 'Tema' }, TEMALAR.map(function (t) {
      return h('option', { value: t[0], text: t[1] });
    }));
    sec.value = TEMALAR.some(function (t) { return t[0] === secim; }) ? secim : 'acik';
    sec.addEventListener('change', function () {
      secim = sec.value;
      // The choice holds for this session even when storage refuses it.
      DEPO.metinYaz(TEMA, secim);
      uygula();
    });
    var etiket = h('label', { class: 'zy-tema noprint' }, ['🌓 ', sec]);
    var header = document.querySelector('header');
    if (header) header.insertBefore(etiket, aramaBlogu(header));
    else document.body.prepend(etiket);
    tercih.addEventListener('change', uygula);
    new MutationObserver(function (kayitlar) {
      var t = kok.getAttribute('data-tema');
      if (t !== 'koyu' && t !== 'yk') return;
      if (kayitlar.some(function (k) { return k.addedNodes.length; })) acikYuzeyPlanla();
    }).observe(document.body, { childList: true, subtree: true });
  }

  // ------------------------------------------------------- logo and brand ----
  function logoKur() {
    var h1 = document.querySelector('header h1');
    if (!h1 || document.getElementById('zyLogo')) return;
    h1.prepend(h('img', { id: 'zyLogo', class: 'zy-logo', src: 'icon-192.png', alt: 'Belgrin', width: '34', height: '34' }));
    h1.appendChild(h('span', { class: 'ek20brand', text: 'Belgrin ailesi · Yayımcı: Belgrin' }));
  }

  // ---------------------------------------------------- device backup slot ----
  // The device-backup module calls this with a function that draws its screen into the work
  // area; the button appears only then, after "Gizlilik" and before the theme control.
  api.yedekDugmesi = function (ekraniAc) {
    if (typeof ekraniAc !== 'function' || document.getElementById('ek20YdAc')) return null;
    var b = h('button', { id: 'ek20YdAc', type: 'button', class: 'sec', title: 'Yedeği dışa aktar / içe al', text: '⇄ Yedek' });
    b.addEventListener('click', function () {
      G.land(false);
      ekraniAc(document.getElementById('work'));
    });
    var header = document.querySelector('header');
    var sonra = document.getElementById('bGizlilik');
    if (sonra && sonra.parentNode === header) sonra.after(b);
    else header.insertBefore(b, header.querySelector(':scope > .zy-tema') || aramaBlogu(header));
    return b;
  };

  // ------------------------------------------------------- back navigation ----
  var yigin = [];
  var derinlik = 0;
  var oynatiliyor = false;
  var geri = null;

  function imza() {
    var w = document.getElementById('work');
    var b = w && w.querySelector('h2, h1, h3');
    return b ? b.textContent.replace(/\s+/g, ' ').trim().slice(0, 80) : '';
  }
  function dugmeMetni(el) { return el.textContent.replace(/\s+/g, ' ').trim(); }
  var YOKSAY = '.zy-dp, #doc, dialog, [role="dialog"], .zy-tema';

  function alan(el) {
    if (el.closest('#cats')) return 'cats';
    if (el.closest('header')) return 'header';
    if (el.closest('#work') || el.closest('main')) return 'work';
    return null;
  }
  function alanKoku(a) {
    return a === 'cats' ? document.getElementById('cats') : a === 'header' ? document.querySelector('header') : document.getElementById('work');
  }
  function dugmeBul(k) {
    if (k.id) {
      var el = document.getElementById(k.id);
      if (el) return el;
    }
    var kok2 = alanKoku(k.alan);
    if (!kok2) return null;
    var adaylar = kok2.querySelectorAll('button, [role="button"]');
    for (var i = 0; i < adaylar.length; i++) if (dugmeMetni(adaylar[i]) === k.metin) return adaylar[i];
    return null;
  }

  function geriGuncelle() { if (geri) geri.hidden = derinlik === 0; }

  // The shell draws home and the profile without a button of their own in the header.
  function ilkEkraniAc() {
    var ilk = yigin[0].imza;
    var adaylar = document.querySelectorAll('header button, header [role="button"], #cats button, #cats [role="button"]');
    for (var i = 0; i < adaylar.length; i++) {
      var m = dugmeMetni(adaylar[i]);
      if (!m || adaylar[i] === geri) continue;
      if ((ilk && ilk.indexOf(m) >= 0) || (ilk && m.indexOf(ilk) >= 0)) { adaylar[i].click(); return; }
    }
    if (ilk === 'Hoş geldiniz' && typeof G.home === 'function') G.home();
  }

  function oynat(hedef) {
    oynatiliyor = true;
    try {
      if (hedef === 0) return ilkEkraniAc();
      var bas = hedef;
      while (bas > 0 && yigin[bas].dugme.alan === 'work') bas--;
      var i = bas;
      if (bas === 0) { ilkEkraniAc(); i = 1; }
      for (; i <= hedef; i++) {
        var el = dugmeBul(yigin[i].dugme);
        if (!el) {
          // A side-list entry hidden by a search is opened by its template id.
          if (yigin[i].dugme.sablon && typeof G.sel === 'function') { G.sel(yigin[i].dugme.sablon); continue; }
          break;
        }
        el.click();
      }
    } finally {
      oynatiliyor = false;
    }
  }

  function tiklama(e) {
    if (oynatiliyor) return;
    var el = e.target && e.target.closest ? e.target.closest('button, [role="button"]') : null;
    if (!el || el === geri || el.closest(YOKSAY)) return;
    var a = alan(el);
    if (!a) return;
    var kayit = { alan: a, id: el.id || '', metin: dugmeMetni(el), sablon: el.getAttribute('data-id') || '' };
    var once = imza();
    setTimeout(function () {
      var simdi = imza();
      if (!simdi || simdi === once) return;
      derinlik++;
      yigin.length = derinlik;
      yigin[derinlik] = { dugme: kayit, imza: simdi };
      try { history.pushState({ zy: derinlik }, '', '#/' + slug(simdi)); } catch { /* the screen change still counts */ }
      geriGuncelle();
    }, 60);
  }

  function geriKur() {
    if (geri) return;
    var header = document.querySelector('header');
    if (!header) return;
    yigin = [{ imza: imza() }];
    derinlik = 0;
    try { history.replaceState({ zy: 0 }, '', location.pathname + location.search); } catch { /* stays as loaded */ }
    geri = h('button', { id: 'zyGeri', type: 'button', class: 'sec noprint', 'aria-label': 'Geri (önceki ekran)', title: 'Geri (önceki ekran)', text: '← Geri' });
    geri.hidden = true;
    geri.addEventListener('click', function () { if (derinlik > 0) history.back(); });
    header.prepend(geri);
    document.addEventListener('click', tiklama, true);
    G.addEventListener('popstate', function (e) {
      derinlik = hedefDerinlik(e.state, yigin.length - 1);
      oynat(derinlik);
      geriGuncelle();
    });
  }

  api.durum = function () { return { derinlik: derinlik, yigin: yigin.slice() }; };

  temaKur();
  logoKur();
  geriKur();
  return api;
})(typeof window !== 'undefined' ? window : globalThis);
if (typeof module === 'object' && module.exports) module.exports = ZY;
