/*
 * MZ — offline regulations reference. The built-in index MZDEF (data/mevzuat.js) can be
 * replaced by a newer one from the data service, cached under `mz_data`. A downloaded index
 * is outside input: it is used only when every member has the expected shape and a sane
 * size, and only http(s) links from it ever reach a page element.
 *
 *   data(store)          the index in force: a valid cached index newer than the built-in
 *                        one, else MZDEF
 *   ara(q, kaynak, veri) entries containing every word of q, in index order
 *   dogrula(x)           a clean copy of a downloaded index, or null when it is unusable
 *   upd(store)           asks the data service for a newer index and caches it (silent)
 *   ui(container)        the screen
 */
var MZ = (function (G) {
  'use strict';
  var ANAHTAR = 'mz_data';
  var PORTAL = 'https://www.mevzuat.gov.tr/';
  var SINIR = { madde: 2000, kaynak: 200, baslik: 300, ozet: 3000, kelime: 1000, ad: 400, url: 2000, not: 2000 };

  var T = typeof TRK === 'object' && TRK ? TRK : require('./metin.js');
  var DP = typeof DEPO === 'object' && DEPO ? DEPO : require('./depo.js');

  function def() { return G.MZDEF || (typeof MZDEF !== 'undefined' ? MZDEF : null); }

  // Only web links: anything else (javascript:, data:, file:) could act inside this page.
  function guvenliUrl(u) {
    if (typeof u !== 'string' || !u || u.length > SINIR.url) return '';
    try {
      var p = new URL(u);
      return p.protocol === 'https:' || p.protocol === 'http:' ? p.href : '';
    } catch {
      return '';
    }
  }

  function metinMi(v, enCok, bosOlur) {
    return typeof v === 'string' && v.length <= enCok && (bosOlur || v.trim() !== '');
  }

  function kayitMi(v) { return v != null && typeof v === 'object' && !Array.isArray(v); }

  function dogrula(x) {
    if (!kayitMi(x)) return null;
    if (typeof x.versiyon !== 'string' || !/^\d{4}-\d{2}-\d{2}$/.test(x.versiyon)) return null;
    if (!kayitMi(x.kaynaklar) || !Array.isArray(x.maddeler)) return null;
    if (!x.maddeler.length || x.maddeler.length > SINIR.madde) return null;
    if (x.not != null && !metinMi(x.not, SINIR.not, true)) return null;
    var anahtarlar = Object.keys(x.kaynaklar);
    if (!anahtarlar.length || anahtarlar.length > SINIR.kaynak) return null;
    var kaynaklar = {};
    for (var i = 0; i < anahtarlar.length; i++) {
      var k = anahtarlar[i], s = x.kaynaklar[k];
      if (!kayitMi(s) || !metinMi(s.ad, SINIR.ad)) return null;
      if (s.url != null && typeof s.url !== 'string') return null;
      kaynaklar[k] = { ad: s.ad, url: guvenliUrl(s.url) };
    }
    var maddeler = [];
    for (var j = 0; j < x.maddeler.length; j++) {
      var m = x.maddeler[j];
      if (!kayitMi(m) || !metinMi(m.k, SINIR.baslik) || !metinMi(m.m, SINIR.baslik) || !metinMi(m.o, SINIR.ozet)) return null;
      if (m.e != null && !metinMi(m.e, SINIR.kelime, true)) return null;
      maddeler.push({ k: m.k, m: m.m, o: m.o, e: m.e || '' });
    }
    return { versiyon: x.versiyon, not: x.not || '', kaynaklar: kaynaklar, maddeler: maddeler };
  }

  // A storage handed in (tests) or the page's own.
  function depo(store) { return store ? DP.ac(store) : DP; }

  // The cached index only counts when it is valid and newer than the built-in copy.
  function data(store) {
    var d = def();
    var v = dogrula(depo(store).oku(ANAHTAR, null));
    return v && v.versiyon > d.versiyon ? v : d;
  }

  function ara(q, kaynak, veri) {
    veri = veri || data();
    var kelimeler = T.kucuk(q).split(/\s+/).filter(Boolean);
    return veri.maddeler.filter(function (m) {
      if (kaynak && m.k !== kaynak) return false;
      var src = veri.kaynaklar[m.k];
      var t = T.kucuk(m.m + ' ' + m.o + ' ' + (m.e || '') + ' ' + (src ? src.ad : ''));
      return kelimeler.every(function (w) { return t.indexOf(w) >= 0; });
    });
  }

  // Link of an entry: its source's page, else the portal's home page.
  function baglanti(veri, m) {
    var src = veri.kaynaklar[m.k];
    return (src && guvenliUrl(src.url)) || PORTAL;
  }

  // Failures stay silent: the index in force simply remains.
  function upd(store, getir) {
    getir = getir || (G.SERVIS && G.SERVIS.mevzuat);
    if (typeof getir !== 'function') return Promise.resolve(false);
    if (typeof navigator !== 'undefined' && navigator && navigator.onLine === false) return Promise.resolve(false);
    return Promise.resolve().then(getir).then(function (j) {
      var v = dogrula(j);
      if (!v || v.versiyon <= data(store).versiyon) return false;
      return depo(store).yaz(ANAHTAR, v) === null;
    }).catch(function () { return false; });
  }

  var STIL = [
    '.mzSatir{display:flex;flex-wrap:wrap;gap:8px;margin:8px 0 12px}',
    '#mzQ{flex:2 1 240px}#mzK{flex:1 1 240px;max-width:100%}',
    '.mzKart{background:#fff;color:#000;border:2px solid #000;border-radius:10px;padding:10px 14px;margin:0 0 10px}',
    '.mzKart h3{margin:0 0 2px;font-size:18px}.mzKart .mzKay{font-size:14px;margin:0 0 6px}',
    '.mzKart p{margin:0 0 6px}.mzKart a{color:#000;font-weight:700;overflow-wrap:anywhere}',
  ].join('\n');

  function alanAdi(u) {
    try { return new URL(u).hostname; } catch { return ''; }
  }

  function ui(w) {
    var h = G.h;
    upd();
    var veri = data();
    if (!document.getElementById('mzStil')) document.head.appendChild(h('style', { id: 'mzStil', text: STIL }));
    var q = h('input', { id: 'mzQ', type: 'search', placeholder: 'Ara…', 'aria-label': 'Mevzuatta ara', autocomplete: 'off' });
    var sec = h('select', { id: 'mzK', 'aria-label': 'Kaynak' }, [h('option', { value: '', text: 'Tüm mevzuat' })].concat(
      Object.keys(veri.kaynaklar).map(function (k) { return h('option', { value: k, text: veri.kaynaklar[k].ad }); })));
    var out = h('div', { id: 'mzOut', 'aria-live': 'polite' });

    function ciz() {
      var bul = ara(q.value, sec.value, veri);
      out.replaceChildren(h('p', { id: 'mzSay', text: bul.length + ' sonuç' }));
      bul.forEach(function (m) {
        var src = veri.kaynaklar[m.k];
        var url = baglanti(veri, m);
        out.appendChild(h('article', { class: 'mzKart' }, [
          h('h3', { text: m.m }),
          h('p', { class: 'mzKay', text: src ? src.ad : '' }),
          h('p', { text: m.o }),
          h('a', { href: url, target: '_blank', rel: 'noopener noreferrer', text: 'Güncel metin: ' + alanAdi(url) }),
        ]));
      });
    }

    w.append(
      h('h2', { text: 'Mevzuat Hızlı Başvuru' }),
      h('p', {
        class: 'kaynak noprint',
        text: 'Anahtar kelime yazın (ör. "itiraz", "devamsızlık", "evde eğitim"). Özetler kendi ifademizdir, resmî metin değildir; işlem yapmadan önce bağlantıdaki güncel metni kontrol edin. Dizin sürümü: ' + veri.versiyon,
      }),
      h('div', { class: 'mzSatir' }, [q, sec]),
      out);
    q.addEventListener('input', ciz);
    sec.addEventListener('change', ciz);
    ciz();
  }

  // Catalogue entry, in its place right after the letter templates when those are present.
  function kaydet(QX) {
    if (!QX || !Array.isArray(QX.T) || QX.get('mevzuat')) return;
    var kayit = {
      id: 'mevzuat', kat: 'Mevzuat', baslik: 'Mevzuat Hızlı Başvuru (çevrimdışı)',
      ara: 'yönetmelik yönerge kanun madde genelge',
      kaynak: 'Maddeler resmî mevzuat sitesindeki güncel metne bağlantı verir; özetler uygulamanın kendi ifadesidir, resmî metin değildir.',
      alan: [], mevzuat: true, build: function () { return []; },
    };
    var yer = QX.T.findIndex(function (e) { return e && e.id === 'yazi'; });
    if (yer < 0) QX.T.push(kayit);
    else QX.T.splice(yer + 1, 0, kayit);
  }
  kaydet(G.QX);

  return { data: data, ara: ara, dogrula: dogrula, upd: upd, ui: ui, baglanti: baglanti, kaydet: kaydet, ANAHTAR: ANAHTAR };
})(typeof window !== 'undefined' ? window : globalThis);
if (typeof module === 'object' && module.exports) module.exports = MZ;
