/* Student picker: class and student fields of any screen get the stored classes and students
   as typing suggestions (native datalists). The fields are found by their key, so no template
   has to know about the class lists. */
(function (G, E) {
  'use strict';
  if (!E || typeof document === 'undefined') return;

  var DL_SINIF = 'qxekDLSinif';
  var DL_OGR = 'qxekDLOgr';
  // Enough for a whole school floor; a longer list only slows the browser's suggestion box.
  var OGR_SINIR = 600;

  function dl(id) {
    var d = document.getElementById(id);
    if (!d) {
      d = document.createElement('datalist');
      d.id = id;
      document.body.appendChild(d);
    }
    return d;
  }

  function doldur(d, metinler) {
    d.replaceChildren.apply(d, metinler.map(function (t) {
      var o = document.createElement('option');
      o.value = t;
      return o;
    }));
  }

  // Only the label's own text counts, not that of the input or a widget nested in it.
  function etiketMetni(inp) {
    var l = inp.closest('label');
    if (!l) return '';
    return Array.prototype.filter.call(l.childNodes, function (n) { return n.nodeType === 3; })
      .map(function (n) { return n.nodeValue; }).join('').trim();
  }

  // A field's key (`alan[].k`, the input's name) says what it holds: `sinif` the class,
  // `ogrenci` or `ogr` the student; a keyed field with any other key is neither, whatever its
  // label says ("Sınıf rehber öğretmeni" is a teacher). Only an input without a key, drawn by
  // hand on a tool screen, is judged by its label text: "Sınıf…" a class, "Öğrenci",
  // "Öğrenci (…" or "Öğrenci adı…" a student.
  function sinifAlaniMi(inp) {
    if (inp.name) return inp.name === 'sinif';
    return /^[Ss]ınıf/.test(etiketMetni(inp));
  }

  function ogrenciAlaniMi(inp) {
    if (inp.name) return inp.name === 'ogrenci' || inp.name === 'ogr';
    var t = etiketMetni(inp);
    return /^[Öö]ğrenci$/.test(t) || /^[Öö]ğrenci \(/.test(t) || /^[Öö]ğrenci adı/.test(t);
  }

  var sonSiniflar = null;
  function sinifListesiYenile() {
    var l = E.hazirAnahtarlar();
    var imza = l.join('\n');
    if (imza === sonSiniflar && document.getElementById(DL_SINIF)) return;
    sonSiniflar = imza;
    doldur(dl(DL_SINIF), l);
  }

  function ogrenciListesi(inp) {
    var kapsam = inp.closest('#dform') || inp.closest('.form') || document;
    var sinifAlani = Array.prototype.find.call(kapsam.querySelectorAll('input'), sinifAlaniMi);
    var liste = sinifAlani && sinifAlani.value.trim() ? E.ogrenciler(sinifAlani.value) : [];
    if (!liste.length) {
      // No class chosen (or not stored): offer every class, whole classes up to the limit.
      var s = E.siniflar();
      liste = [];
      E.anahtarlar(s).forEach(function (k) {
        if (liste.length < OGR_SINIR && s[k] && Array.isArray(s[k].ogrenciler)) liste = liste.concat(s[k].ogrenciler);
      });
    }
    var basHarf = E.kucukTR(etiketMetni(inp)).indexOf('baş harf') >= 0;
    return liste.map(function (o) {
      var ad = basHarf ? E.basHarf(o.ad) : String(o.ad || '');
      return [ad, o.no ? '(' + o.no + ')' : ''].filter(Boolean).join(' ');
    }).filter(Boolean);
  }

  function odak(e) {
    try { doldur(dl(DL_OGR), ogrenciListesi(e.currentTarget)); } catch { /* suggestions are optional */ }
  }

  function secicileriBagla() {
    try {
      var work = document.getElementById('work');
      if (!work || !Object.keys(E.siniflar()).length) return;
      sinifListesiYenile();
      work.querySelectorAll('input:not([data-qxek])').forEach(function (inp) {
        var tur = (inp.getAttribute('type') || 'text').toLowerCase();
        if (tur !== 'text' && tur !== 'search') return;
        if (sinifAlaniMi(inp)) {
          inp.setAttribute('data-qxek', 's');
          inp.setAttribute('list', DL_SINIF);
          inp.setAttribute('autocomplete', 'off');
        } else if (ogrenciAlaniMi(inp)) {
          inp.setAttribute('data-qxek', 'o');
          inp.setAttribute('list', DL_OGR);
          inp.setAttribute('autocomplete', 'off');
          inp.addEventListener('focus', odak);
        }
      });
    } catch { /* a failed run leaves the fields as they are */ }
  }

  E.secicileriBagla = secicileriBagla;
  // Called after every write of the class store; only rebuilds a list that is already in use.
  E.dlSinifYenile = function () {
    if (document.getElementById(DL_SINIF)) { sonSiniflar = null; sinifListesiYenile(); }
  };
  E._ogrenciListesi = ogrenciListesi;
})(typeof window !== 'undefined' ? window : globalThis, typeof QXEK === 'object' ? QXEK : null);
