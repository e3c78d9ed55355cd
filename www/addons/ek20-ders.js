// Add-on module 20, subject and course pickers: every long select and every text field with a
// long suggestion list becomes a search-as-you-type list with favourites and recent choices,
// and every subject field gets the subject suggestions. The matching is pure (Node tests).
var ZYDERS = (function (G) {
  'use strict';
  var FAV = 'zy_ders_fav';
  var SON = 'zy_ders_son';
  var FAV_EN_COK = 30;
  var SON_EN_COK = 8;

  var GENEL = [
    'Sınıf Öğretmenliği', 'Okul Öncesi', 'Özel Eğitim', 'Rehberlik ve Psikolojik Danışmanlık', 'Türkçe',
    'Türk Dili ve Edebiyatı', 'Matematik', 'Fen Bilimleri', 'Fizik', 'Kimya', 'Biyoloji', 'Sosyal Bilgiler', 'Tarih',
    'Coğrafya', 'Felsefe', 'Din Kültürü ve Ahlak Bilgisi', 'İngilizce', 'Almanca', 'Fransızca', 'Arapça',
    'Beden Eğitimi ve Spor', 'Görsel Sanatlar', 'Müzik', 'Teknoloji ve Tasarım', 'Bilişim Teknolojileri ve Yazılım',
    'İmam-Hatip Meslek Dersleri', "Kur'an-ı Kerim", 'Sağlık Bilgisi ve Trafik Kültürü',
  ];

  var katla = (typeof TRK === 'object' && TRK ? TRK : require('../core/metin.js')).katlaKelime;

  // Subject suggestions: the general subjects, then the vocational titles without
  // " Öğretmeni", labelled with their field. Each is [value, label].
  function bransListesi(meslek) {
    var liste = GENEL.map(function (b) { return [b, 'Genel']; });
    var var_ = {};
    GENEL.forEach(function (b) { var_[b] = true; });
    ((meslek && meslek.brans) || []).forEach(function (p) {
      if (!Array.isArray(p) || typeof p[0] !== 'string') return;
      var deger = p[0].replace(/ Öğretmeni$/, '').trim();
      if (!deger || var_[deger]) return;
      var_[deger] = true;
      liste.push([deger, String(p[1] || '')]);
    });
    return liste;
  }

  // Short course name: no school-level prefix, nothing from " Dersi" on.
  function kisaAd(ad) {
    return String(ad || '').replace(/^\s*(Ortaokul|İlkokul)\s+/, '').replace(/ Dersi.*$/, '').replace(/\s+/g, ' ').trim();
  }

  // For every folded short course name: its fields ("İHL" for religious-school courses) and
  // grades, in order of first appearance.
  function rozetHaritasi(kayitlar) {
    var harita = new Map();
    (kayitlar || []).forEach(function (k) {
      if (!k || typeof k.d !== 'string') return;
      var anahtar = katla(kisaAd(k.d));
      if (!anahtar) return;
      var r = harita.get(anahtar);
      if (!r) { r = { alanlar: [], siniflar: [] }; harita.set(anahtar, r); }
      if (k.alan && r.alanlar.indexOf(k.alan) < 0) r.alanlar.push(String(k.alan));
      if (k.ihl && r.alanlar.indexOf('İHL') < 0) r.alanlar.push('İHL');
      var s = k.s == null ? '' : String(k.s).trim();
      if (s && r.siniflar.indexOf(s) < 0) r.siniflar.push(s);
    });
    return harita;
  }

  // Entries {deger, metin} get their badges and a folded search text in which a grade reads
  // both "7 sinif" and "7. sinif".
  function hazirla(girdiler, harita) {
    return girdiler.map(function (g) {
      var r = (harita && harita.get(katla(kisaAd(g.metin)))) || { alanlar: [], siniflar: [] };
      var parca = [g.metin].concat(r.alanlar);
      r.siniflar.forEach(function (s) { parca.push(s + ' sinif ' + s + '. sinif'); });
      return { deger: g.deger, metin: g.metin, alanlar: r.alanlar, siniflar: r.siniflar, katli: katla(g.metin), ara: katla(parca.join(' ')) };
    });
  }

  // Filtering for one keystroke: every folded piece must occur; entries whose text begins with
  // the whole search come first, the rest keep their order.
  function suz(girdiler, arama, sinir) {
    var q = katla(arama);
    var parcalar = q ? q.split(' ') : [];
    var bas = [];
    var diger = [];
    for (var i = 0; i < girdiler.length; i++) {
      var g = girdiler[i];
      var tamam = true;
      for (var j = 0; j < parcalar.length; j++) if (g.ara.indexOf(parcalar[j]) < 0) { tamam = false; break; }
      if (!tamam) continue;
      if (g.katli.lastIndexOf(q, 0) === 0) bas.push(g); else diger.push(g);
    }
    var hepsi = bas.concat(diger);
    return { sayi: hepsi.length, liste: hepsi.slice(0, sinir || 80) };
  }

  // The list on an empty search: favourites, recent ones that are not favourites, the start of all.
  function bosGruplar(girdiler, fav, son) {
    var byMetin = new Map();
    girdiler.forEach(function (g) { if (!byMetin.has(g.metin)) byMetin.set(g.metin, g); });
    var gruplar = [];
    var f = fav.map(function (m) { return byMetin.get(m); }).filter(Boolean);
    if (f.length) gruplar.push({ baslik: '★ Favoriler', liste: f });
    var s = son.filter(function (m) { return fav.indexOf(m) < 0; }).map(function (m) { return byMetin.get(m); }).filter(Boolean);
    if (s.length) gruplar.push({ baslik: '🕘 Son seçilenler', liste: s });
    gruplar.push({ baslik: 'Tüm dersler (' + girdiler.length + ') — yazarak daraltın', liste: girdiler.slice(0, 40) });
    return gruplar;
  }

  // Stored lists are texts, newest first; anything else in storage counts as empty.
  function listeTemiz(v, enCok) {
    if (!Array.isArray(v)) return [];
    var sonuc = [];
    v.forEach(function (x) { if (typeof x === 'string' && x && sonuc.indexOf(x) < 0) sonuc.push(x); });
    return sonuc.slice(0, enCok);
  }
  function favDegistir(fav, metin) {
    var i = fav.indexOf(metin);
    if (i >= 0) return fav.slice(0, i).concat(fav.slice(i + 1));
    return [metin].concat(fav).slice(0, FAV_EN_COK);
  }
  function sonaEkle(son, metin) {
    return [metin].concat(son.filter(function (m) { return m !== metin; })).slice(0, SON_EN_COK);
  }

  var api = {
    GENEL: GENEL, bransListesi: bransListesi, kisaAd: kisaAd, rozetHaritasi: rozetHaritasi, hazirla: hazirla,
    suz: suz, bosGruplar: bosGruplar, listeTemiz: listeTemiz, favDegistir: favDegistir, sonaEkle: sonaEkle,
  };
  if (typeof document === 'undefined') return api;

  var h = G.h;

  // ---------------------------------------------------------------- storage ----
  function oku(anahtar, enCok) { return listeTemiz(DEPO.oku(anahtar, []), enCok); }
  // A refused write is said on the screen's status line; the choice itself is already made.
  function yaz(anahtar, liste) {
    var red = DEPO.yaz(anahtar, liste);
    if (red && typeof G.msg === 'function') {
      G.msg((anahtar === FAV ? 'Favoriler' : 'Son seçilenler') + ' bu cihaza kaydedilemedi: ' + red.message, true);
    }
  }

  // The course catalogue present on this page: the curriculum list, then vocational courses.
  var harita = null;
  function rozetler() {
    if (harita) return harita;
    var kayitlar = [];
    if (typeof TYMMK === 'object' && TYMMK && Array.isArray(TYMMK.liste)) kayitlar = kayitlar.concat(TYMMK.liste);
    if (typeof MESLEK20 === 'object' && MESLEK20 && Array.isArray(MESLEK20.dersler)) kayitlar = kayitlar.concat(MESLEK20.dersler);
    harita = rozetHaritasi(kayitlar);
    return harita;
  }

  // ------------------------------------------------------------ the picker ----
  var sayac = 0;
  function dersMi(el) {
    var lab = el.closest('label');
    var t = [el.getAttribute('aria-label'), el.getAttribute('label'), el.name, el.id, el.getAttribute('data-k'),
      lab ? lab.textContent.slice(0, 40) : ''].join(' ');
    var k = katla(t);
    return /ders|alan|brans/.test(k);
  }

  function donat(el, mod) {
    el.setAttribute('data-zyders', mod);
    var no = ++sayac;
    var kutu = h('ul', { id: 'zyDpListe' + no, role: 'listbox', class: 'zy-dp-liste', hidden: '' });
    var sarici = h('div', { class: 'zy-dp noprint' });
    var alan;
    var dersListesi = mod === 'input' || dersMi(el);
    if (mod === 'select') {
      alan = h('input', {
        type: 'search', class: 'zy-dp-ara', autocomplete: 'off',
        placeholder: dersListesi ? '🔎 Ders ara (ad, alan, sınıf)…' : '🔎 Yazarak arayın…',
        'aria-label': dersListesi ? 'Ders ara' : 'Listede ara',
      });
      el.before(sarici);
      sarici.append(alan, kutu);
    } else {
      alan = el;
      var listeAdi = el.getAttribute('list');
      el.removeAttribute('list');
      el.setAttribute('autocomplete', 'off');
      el.setAttribute('data-zy-liste', listeAdi || '');
      el.before(sarici);
      sarici.append(el, kutu);
    }
    kutu.setAttribute('aria-label', 'Seçenekler (yıldız tuşu * işaretli seçeneği favorilere ekler)');
    alan.setAttribute('role', 'combobox');
    alan.setAttribute('aria-autocomplete', 'list');
    alan.setAttribute('aria-expanded', 'false');
    alan.setAttribute('aria-controls', kutu.id);

    var girdiler = [];
    var satirlar = [];
    var isaret = -1;
    var kapatSaat = 0;
    var secimde = false;

    function girdileriOku() {
      var ham = [];
      if (mod === 'select') {
        Array.prototype.forEach.call(el.options, function (o) {
          if (o.value !== '' && !o.disabled) ham.push({ deger: o.value, metin: o.text });
        });
      } else {
        var dl = document.getElementById(el.getAttribute('data-zy-liste'));
        Array.prototype.forEach.call(dl ? dl.options : [], function (o) {
          var etiket = (o.label || '').trim();
          ham.push({ deger: o.value, metin: o.value + (etiket && etiket !== o.value ? ' — ' + etiket : '') });
        });
      }
      girdiler = hazirla(ham, rozetler());
    }

    function ac() {
      kutu.hidden = false;
      alan.setAttribute('aria-expanded', 'true');
    }
    function kapat() {
      kutu.hidden = true;
      alan.setAttribute('aria-expanded', 'false');
      alan.removeAttribute('aria-activedescendant');
      isaret = -1;
    }
    function isaretle(i) {
      if (satirlar[isaret]) { satirlar[isaret].li.classList.remove('zy-dp-on'); satirlar[isaret].li.setAttribute('aria-selected', 'false'); }
      isaret = i;
      var s = satirlar[i];
      if (!s) { alan.removeAttribute('aria-activedescendant'); return; }
      s.li.classList.add('zy-dp-on');
      s.li.setAttribute('aria-selected', 'true');
      alan.setAttribute('aria-activedescendant', s.li.id);
      s.li.scrollIntoView({ block: 'nearest' });
    }

    function satir(g, fav) {
      var yildiz = fav.indexOf(g.metin) >= 0;
      var id = kutu.id + '-' + satirlar.length;
      var li = h('li', { id: id, role: 'option', class: 'zy-dp-satir', 'aria-selected': 'false' });
      var dugme = h('button', {
        type: 'button', class: 'zy-dp-yildiz', tabindex: '-1',
        title: yildiz ? 'Favoriden çıkar' : 'Favorilere ekle', 'aria-label': yildiz ? 'Favoriden çıkar' : 'Favorilere ekle',
        text: yildiz ? '★' : '☆',
      });
      dugme.addEventListener('click', function (e) { e.stopPropagation(); favori(g.metin); });
      li.append(dugme, h('span', { class: 'zy-dp-ad', text: g.metin }));
      g.alanlar.slice(0, 2).forEach(function (a) { li.appendChild(h('span', { class: 'zy-dp-rozet', text: a })); });
      if (g.siniflar.length) li.appendChild(h('span', { class: 'zy-dp-rozet', text: g.siniflar.slice(0, 4).join(', ') + '. sınıf' }));
      li.addEventListener('click', function () { sec(g); });
      satirlar.push({ li: li, g: g });
      kutu.appendChild(li);
    }

    function ciz() {
      var fav = oku(FAV, FAV_EN_COK);
      kutu.replaceChildren();
      satirlar = [];
      isaret = -1;
      alan.removeAttribute('aria-activedescendant');
      var metin = mod === 'select' ? alan.value : el.value;
      var gruplar;
      if (!katla(metin)) gruplar = bosGruplar(girdiler, fav, oku(SON, SON_EN_COK));
      else {
        var r = suz(girdiler, metin, 80);
        gruplar = [{ baslik: r.sayi + ' sonuç', liste: r.liste }];
      }
      gruplar.forEach(function (gr) {
        kutu.appendChild(h('li', { role: 'presentation', class: 'zy-dp-grup', text: gr.baslik }));
        gr.liste.forEach(function (g) { satir(g, fav); });
      });
    }

    function favori(metin) {
      var liste = favDegistir(oku(FAV, FAV_EN_COK), metin);
      yaz(FAV, liste);
      var eski = isaret;
      ciz();
      if (eski >= 0) isaretle(Math.min(eski, satirlar.length - 1));
      alan.focus();
    }

    function sec(g) {
      if (mod === 'select') { el.value = g.deger; alan.value = ''; } else el.value = g.deger;
      secimde = true;
      try {
        el.dispatchEvent(new Event('input', { bubbles: true }));
        el.dispatchEvent(new Event('change', { bubbles: true }));
      } finally { secimde = false; }
      yaz(SON, sonaEkle(oku(SON, SON_EN_COK), g.metin));
      kapat();
    }

    function listeyiAc() { girdileriOku(); ciz(); ac(); }

    alan.addEventListener('focus', listeyiAc);
    alan.addEventListener('input', function () {
      if (secimde) return;
      if (!girdiler.length) girdileriOku();
      ciz();
      ac();
    });
    alan.addEventListener('keydown', function (e) {
      if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
        e.preventDefault();
        if (kutu.hidden) { listeyiAc(); if (e.key === 'ArrowUp') { isaretle(satirlar.length - 1); return; } }
        if (!satirlar.length) return;
        var n = satirlar.length;
        if (e.key === 'ArrowDown') isaretle(isaret < 0 ? 0 : (isaret + 1) % n);
        else isaretle(isaret <= 0 ? n - 1 : isaret - 1);
      } else if (e.key === 'Enter') {
        if (kutu.hidden) return;
        var s = satirlar[isaret] || (katla(alan.value) && satirlar[0]);
        if (s) { e.preventDefault(); sec(s.g); }
      } else if (e.key === 'Escape') {
        if (!kutu.hidden) { e.preventDefault(); kapat(); }
      } else if (e.key === '*' && !kutu.hidden && satirlar[isaret]) {
        // A star never helps a search (folding drops it), so it toggles the marked favourite.
        e.preventDefault();
        favori(satirlar[isaret].g.metin);
      }
    });
    alan.addEventListener('blur', function () {
      clearTimeout(kapatSaat);
      kapatSaat = setTimeout(function () { if (document.activeElement !== alan) kapat(); }, 150);
    });
    // Pressing a row keeps the focus in the field.
    kutu.addEventListener('mousedown', function (e) { e.preventDefault(); });
  }

  var CSS = [
    '.zy-dp{position:relative;width:100%;display:block}',
    '.zy-dp-ara, .zy-dp > input{width:100%;min-height:44px;font-size:16px}',
    '.zy-dp-liste{position:absolute;left:0;right:0;top:100%;z-index:50;max-height:min(60vh,420px);overflow:auto;margin:2px 0 0;padding:0;list-style:none;' +
      'background:var(--zy-card,#fff);color:var(--zy-fg,#111418);border:2px solid var(--zy-line,#c9d1dc);border-radius:8px;box-shadow:0 8px 24px rgba(0,0,0,.18);font-weight:400}',
    '.zy-dp-satir{display:flex;align-items:center;gap:8px;min-height:44px;padding:4px 8px;border-bottom:1px solid var(--zy-line,#c9d1dc);cursor:pointer;font-size:16px}',
    '.zy-dp-satir:hover, .zy-dp-satir.zy-dp-on{background:var(--zy-soft,#eef3ff);outline:2px solid var(--zy-acc,#0b4fb3);outline-offset:-2px}',
    '.zy-dp-ad{flex:1 1 auto;min-width:0}',
    '.zy-dp-grup{font-size:12px;font-weight:700;padding:6px 8px 2px;color:var(--zy-mut,#4a5360)}',
    '.zy-dp-rozet{font-size:12px;border:1px solid var(--zy-line,#c9d1dc);border-radius:999px;padding:0 8px;white-space:nowrap}',
    '.zy-dp-liste button.zy-dp-yildiz{min-height:32px;min-width:32px;padding:0;background:transparent;color:var(--zy-acc,#0b4fb3);box-shadow:none;border:0;font-size:20px;line-height:1}',
    '@media print{.zy-dp{display:none !important}}',
  ].join('\n');

  // -------------------------------------------------- subject suggestions ----
  function bransDatalist() {
    if (typeof MESLEK20 !== 'object' || !MESLEK20 || document.getElementById('ek20Brans')) return;
    var dl = h('datalist', { id: 'ek20Brans' }, bransListesi(MESLEK20).map(function (p) {
      return h('option', { value: p[0], label: p[1] });
    }));
    document.body.appendChild(dl);
  }
  function bransMi(el) {
    if (el.name === 'brans' || el.id === 'pBrans' || /rans/.test(el.id) || el.getAttribute('data-k') === 'brans') return true;
    var lab = el.closest('label');
    return /Branş/.test((lab ? lab.textContent : '') + ' ' + (el.placeholder || ''));
  }
  function bransBagla() {
    if (!document.getElementById('ek20Brans')) return;
    document.querySelectorAll('input:not([list]):not([data-zyders])').forEach(function (el) {
      if (el.type !== 'text' && el.type !== 'search' && el.type !== '') return;
      if (el.getAttribute('data-zy-liste') != null) return;
      if (bransMi(el)) el.setAttribute('list', 'ek20Brans');
    });
  }

  function tara() {
    bransBagla();
    document.querySelectorAll('select:not([data-zyders])').forEach(function (el) {
      if (el.id === 'zyTema' || el.multiple || el.closest('#doc')) return;
      var n = el.options.length;
      if (n >= 30 || (n >= 8 && dersMi(el))) donat(el, 'select');
    });
    document.querySelectorAll('input[list]:not([data-zyders])').forEach(function (el) {
      if (el.type !== 'text' && el.type !== 'search' && el.type !== '') return;
      var dl = document.getElementById(el.getAttribute('list'));
      if (dl && dl.options && dl.options.length >= 20) donat(el, 'input');
    });
  }

  function kur() {
    if (document.getElementById('zy-ders-css')) return;
    document.head.appendChild(h('style', { id: 'zy-ders-css', text: CSS }));
    bransDatalist();
    var saat = 0;
    new MutationObserver(function (kayitlar) {
      if (!kayitlar.some(function (k) { return k.addedNodes.length; })) return;
      clearTimeout(saat);
      saat = setTimeout(tara, 120);
    }).observe(document.body, { childList: true, subtree: true });
    tara();
  }

  api.tara = tara;
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', kur);
  else kur();
  return api;
})(typeof window !== 'undefined' ? window : globalThis);
if (typeof module === 'object' && module.exports) module.exports = ZYDERS;
