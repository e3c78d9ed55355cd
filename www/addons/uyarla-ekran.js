// The own-sample box above the fields of every ordinary form: the school's own sample of the
// document is read on the device, recognised, filled with the teacher's data, edited item by
// item and saved as a second Word file. The form and its preview below stay as they are.
(function (G) {
  'use strict';
  if (typeof document === 'undefined') return;
  var U = G.UYARLA;
  var OKU = G.ORNEK_OKU;
  var h = G.h;
  var ONEK = 'qx_ek20_uy_qx_';
  var EN_BUYUK = 25 * 1024 * 1024;
  var GERI_ADIM = 60;
  var ONAY_SURESI = 4000;

  function anahtar(id) { return ONEK + id; }
  function oku(id) {
    var v = DEPO.oku(anahtar(id), null);
    return v && typeof v === 'object' && !Array.isArray(v) ? duzelt(v) : null;
  }

  // A stored document from another device or an older copy gets every member in its shape.
  function duzelt(b) {
    function liste(v) { return Array.isArray(v) ? v.filter(function (x) { return x && typeof x === 'object'; }) : []; }
    var tablo = b.tablo && typeof b.tablo === 'object' && Array.isArray(b.tablo.head)
      ? { head: b.tablo.head.map(TRK.metin), rows: liste(b.tablo.rows).map(function (r) { return { h: TRK.metin(r.h) }; }) } : null;
    return {
      baslik: TRK.metin(b.baslik),
      alanlar: liste(b.alanlar).map(function (a) { return { l: TRK.metin(a.l), v: TRK.metin(a.v) }; }),
      maddeler: liste(b.maddeler).map(function (m) { return { x: TRK.metin(m.x), karar: TRK.metin(m.karar) }; }),
      tablo: tablo,
      imza: liste(b.imza).map(function (i) { return { x: TRK.metin(i.x) }; }),
      kaynak: TRK.metin(b.kaynak),
    };
  }

  function profilBos() {
    var P = G.P || {};
    return !String(P.ad || '').trim() && !String(P.okul || '').trim();
  }

  // --- reading a sample ---

  function pdfOku(bayt) {
    return G.ZY_PDF().then(function (pdfjs) {
      return pdfjs.getDocument({ data: bayt }).promise.catch(function (e) {
        throw new Error(e && e.name === 'PasswordException' ? 'PDF dosyası parola korumalı; parolasız bir kopyasını seçin.'
          : 'PDF dosyası açılamadı (bozuk ya da yarım inmiş).', { cause: e });
      });
    }).then(function (doc) {
      var sayfalar = [];
      var n = Math.min(10, doc.numPages);
      var zincir = Promise.resolve();
      for (var i = 1; i <= n; i++) {
        (function (no) {
          zincir = zincir.then(function () { return doc.getPage(no); })
            .then(function (s) { return s.getTextContent(); })
            .then(function (t) { sayfalar.push(t.items); });
        })(i);
      }
      return zincir.then(function () {
        doc.destroy();
        return { satirlar: U.pdfSatirlari(sayfalar), tablo: [], docx: false };
      });
    });
  }

  function tabloOku(bayt, metinMi) {
    return OKU.excel().then(function (X) {
      var kitap;
      if (metinMi) {
        try { kitap = X.read(OKU.metinCoz(bayt), { type: 'string', raw: true, sheetRows: OKU.EN_COK_SATIR }); } catch (e) {
          throw new Error('dosya okunamadı.', { cause: e });
        }
      } else kitap = OKU.kitap(X, bayt);
      var ilk = (kitap.SheetNames || [])[0];
      return U.tabloOrnegi(OKU.sayfaSatirlari(X, ilk ? kitap.Sheets[ilk] : null));
    });
  }

  function ornekOku(dosya) {
    var ad = String(dosya.name || '').toLowerCase();
    var u = (/\.([^.]+)$/.exec(ad) || [])[1] || '';
    if (u === 'doc') return Promise.reject(new Error('Eski Word (.doc) biçimi okunamıyor: Word\'de açıp "Farklı kaydet → Word Belgesi (.docx)" seçin.'));
    if (['docx', 'pdf', 'xlsx', 'xls', 'ods', 'csv', 'txt'].indexOf(u) < 0) return Promise.reject(new Error('PDF, Word (.docx) ya da Excel/CSV dosyası seçin.'));
    if (dosya.size > EN_BUYUK) return Promise.reject(new Error('dosya çok büyük (' + Math.round(dosya.size / 1048576) + ' MB); bir form örneği bu kadar büyük olmaz.'));
    return dosya.arrayBuffer().then(function (ab) {
      var bayt = new Uint8Array(ab);
      if (u === 'docx') return U.docxOku(bayt);
      if (u === 'pdf') return pdfOku(bayt);
      return tabloOku(bayt, u === 'csv' || u === 'txt');
    });
  }

  // --- list editor ---

  // One row per element, an input per column; ↑ ↓ − per row, "+ name" and "↶ Geri al" below.
  // A copy of the list goes on the undo stack before every change and when an input is entered.
  function listeDuz(o) {
    var liste = o.liste, yigin = [];
    // The rows and their buttons sit in one element after the title, so that a people list is
    // found (data-lw) and named by that title.
    var ic = h('div', { class: 'uyListeIc' });
    if (o.kisiler) ic.setAttribute('data-lw', '');
    var kok = h('div', { class: 'uyListe', role: 'group', 'aria-label': o.baslik });
    var satirlar = h('div', { class: 'uySatirlar' });
    function sakla() {
      yigin.push(JSON.stringify(liste));
      if (yigin.length > GERI_ADIM) yigin.shift();
    }
    function degisti() { ciz(); o.degisti(); }
    function ciz() {
      satirlar.replaceChildren.apply(satirlar, liste.map(function (el, i) {
        var girdiler = o.sutunlar.map(function (s) {
          var g = s.cok ? h('textarea', { rows: '2' }) : h('input', { type: 'text' });
          g.setAttribute('aria-label', s.l + ' ' + (i + 1));
          g.placeholder = s.l;
          g.value = el[s.k] == null ? '' : String(el[s.k]);
          g.addEventListener('focus', sakla);
          g.addEventListener('input', function () { el[s.k] = g.value; o.degisti(); });
          return g;
        });
        function dugme(metin, baslik, is) {
          return h('button', { type: 'button', class: 'sec', text: metin, title: baslik, 'aria-label': baslik, on: { click: is } });
        }
        return h('div', { class: 'uySatir', 'data-satir': '' }, girdiler.concat([
          dugme('↑', 'Yukarı taşı', function () { if (i > 0) { sakla(); liste.splice(i - 1, 0, liste.splice(i, 1)[0]); degisti(); } }),
          dugme('↓', 'Aşağı taşı', function () { if (i < liste.length - 1) { sakla(); liste.splice(i + 1, 0, liste.splice(i, 1)[0]); degisti(); } }),
          dugme('−', 'Sil', function () { sakla(); liste.splice(i, 1); degisti(); }),
        ]));
      }));
    }
    ciz();
    ic.append(
      satirlar,
      h('div', { class: 'uyListeAlt' }, [
        h('button', {
          type: 'button', class: 'sec lwadd', text: '+ ' + o.ad,
          on: { click: function () { sakla(); liste.push(o.yeni()); degisti(); } },
        }),
        h('button', {
          type: 'button', class: 'sec uyGeri', text: '↶ Geri al',
          on: {
            click: function () {
              if (!yigin.length) return;
              liste.splice.apply(liste, [0, liste.length].concat(JSON.parse(yigin.pop())));
              degisti();
            },
          },
        }),
      ]),
    );
    kok.append(h('div', { class: 'uyListeAd', text: o.baslik }), ic);
    return kok;
  }

  // --- the box ---

  function kutu(e) {
    var durum = h('p', { class: 'uyDurum', role: 'status', 'aria-live': 'polite' });
    var govde = h('div', { class: 'uyGovde' });
    var secici = h('input', { type: 'file', accept: '.pdf,.docx,.doc,.xlsx,.xls,.ods,.csv', class: 'hidden', 'aria-label': 'Örnek dosya' });
    var dugmeler = h('div', { class: 'uyDugmeler' });
    var el = h('section', { class: 'uyKutu noprint', 'aria-label': 'Kendi örneğimden uyarla' }, [
      h('h3', { text: '📎 Kendi örneğimden uyarla (PDF / Word / Excel)' }),
      h('p', {
        class: 'uyNot',
        text: 'Okulunuzun bu belge için kullandığı kendi örneğini yükleyin. Dosya bu bilgisayarda okunur, hiçbir yere gönderilmez. ' +
          'Başlık, alanlar, maddeler ve tablo sütunları örneğe göre kurulur; okul, ad soyad, müdür, tarih, eğitim-öğretim yılı ve imzalar ' +
          'profilinizdeki bilgilerle değiştirilir. Her öğe +/−, ↑↓ ve geri al düğmeleriyle düzenlenebilir.',
      }),
      dugmeler, secici, durum, govde,
    ]);
    var belge = oku(e.id);
    var kaldirSaat = 0;

    function yaz(mesaj, hata) {
      durum.className = 'uyDurum' + (hata ? ' msg err' : '');
      durum.textContent = mesaj || '';
    }

    function sakla() {
      var red = DEPO.yaz(anahtar(e.id), belge);
      if (red) yaz('Uyarlanmış belge bu cihaza kaydedilemedi (tarayıcı depolaması yazmayı reddetti): ' + red.message, true);
      return red;
    }

    function ciz() {
      dugmeler.replaceChildren(h('button', {
        type: 'button', class: 'sec uyYukle', text: belge ? 'Başka örnek yükle' : '+ Örnek dosya yükle',
        on: { click: function () { secici.value = ''; secici.click(); } },
      }));
      if (belge) {
        var kaldir = h('button', {
          type: 'button', class: 'sec uyKaldir', text: 'Uyarlamayı kaldır (standart şablon)',
          on: {
            click: function () {
              if (!kaldirSaat) {
                kaldir.textContent = 'Kaldırmak için yeniden basın';
                kaldirSaat = setTimeout(function () { kaldirSaat = 0; kaldir.textContent = 'Uyarlamayı kaldır (standart şablon)'; }, ONAY_SURESI);
                return;
              }
              clearTimeout(kaldirSaat);
              kaldirSaat = 0;
              DEPO.sil(anahtar(e.id));
              belge = null;
              ciz();
              yaz('Uyarlama kaldırıldı; standart şablon kullanılıyor.');
            },
          },
        });
        dugmeler.appendChild(kaldir);
      }
      govde.replaceChildren();
      if (!belge) return;
      var onizleme = h('div', { class: 'qxOnizleme uyOnizleme' });
      function onizle() {
        try { onizleme.innerHTML = G.QX.toHtml(U.bloklar(belge, G.P || {}, e.baslik)); } catch (err) {
          yaz('Önizleme hazırlanamadı: ' + err.message, true);
        }
      }
      function degisti() { sakla(); onizle(); }
      var baslik = h('input', { type: 'text', class: 'uyBaslik', on: { input: function () { belge.baslik = baslik.value; degisti(); } } });
      baslik.value = belge.baslik;
      var tabloSatirlari = belge.tablo ? belge.tablo.rows : [];
      var sutunlar = h('input', {
        type: 'text', class: 'uySutunlar',
        on: {
          input: function () {
            var head = sutunlar.value.split('|').map(function (x) { return x.trim(); }).filter(Boolean);
            belge.tablo = head.length || tabloSatirlari.length ? { head: head, rows: tabloSatirlari } : null;
            degisti();
          },
        },
      });
      sutunlar.value = belge.tablo ? belge.tablo.head.join(' | ') : '';
      govde.append(
        h('p', { class: 'uyKaynak', text: 'Kaynak örnek: ' + (belge.kaynak || '—') }),
        h('label', { class: 'uyAlan' }, ['Başlık', baslik]),
        listeDuz({ baslik: 'Alanlar (etiket / değer)', liste: belge.alanlar, ad: 'Alan', sutunlar: [{ k: 'l', l: 'Etiket' }, { k: 'v', l: 'Değer' }], yeni: function () { return { l: '', v: '' }; }, degisti: degisti }),
        listeDuz({ baslik: 'Maddeler (gündem / karar)', liste: belge.maddeler, ad: 'Madde', sutunlar: [{ k: 'x', l: 'Madde' }, { k: 'karar', l: 'Karar / görüşme', cok: true }], yeni: function () { return { x: '', karar: '' }; }, degisti: degisti }),
        h('label', { class: 'uyAlan' }, ['Tablo sütunları (| ile)', sutunlar]),
        listeDuz({
          baslik: 'Tablo satırları (hücreleri | ile ayırın)', liste: tabloSatirlari, ad: 'Satır', sutunlar: [{ k: 'h', l: 'Satır' }],
          yeni: function () { return { h: '' }; },
          degisti: function () {
            if (!belge.tablo) belge.tablo = { head: [], rows: tabloSatirlari };
            degisti();
          },
        }),
        listeDuz({ baslik: 'İmza / onay', liste: belge.imza, ad: 'İmza', sutunlar: [{ k: 'x', l: 'Ad Soyad / Unvan' }], yeni: function () { return { x: '' }; }, degisti: degisti, kisiler: true }),
        h('div', { class: 'bar' }, [
          h('button', { type: 'button', class: 'uyWord', text: 'Uyarlanmış belgeyi Word (.docx) indir', on: { click: indir } }),
          h('button', { type: 'button', class: 'sec uyProfil', text: '👤 Bilgilerimi uygula', on: { click: uygula } }),
        ]),
        onizleme,
      );
      onizle();
    }

    function indir() {
      var ad = U.dosyaAdi(belge, e.baslik);
      var blob;
      try {
        blob = new Blob([G.QX.toDocx(U.bloklar(belge, G.P || {}, e.baslik))], { type: TRK.DOCX_MIME });
      } catch (err) {
        return yaz('Word dosyası hazırlanamadı: ' + err.message, true);
      }
      G.dosyaIndir(blob, ad);
      yaz('Word dosyası indirildi: ' + ad);
    }

    function uygula() {
      if (profilBos()) return yaz('⚠ Profiliniz boş: önce Profilim\'i doldurun.', true);
      var r = U.kisisel(belge, G.P || {}, G.QX.todayIso());
      belge = r.belge;
      if (sakla()) return;
      ciz();
      yaz(r.degisen.length ? '✓ Kendi bilgilerinizle değiştirildi: ' + r.degisen.join(', ') + '.' : '✓ Bilgileriniz zaten güncel.');
    }

    secici.addEventListener('change', function () {
      var f = secici.files && secici.files[0];
      if (!f) return;
      yaz('Okunuyor…');
      ornekOku(f).then(function (ornek) {
        var r = U.kisisel(U.yapi(ornek, f.name), G.P || {}, G.QX.todayIso());
        var yeni = r.belge;
        var red = DEPO.yaz(anahtar(e.id), yeni);
        if (red) throw new Error('uyarlanmış belge bu cihaza kaydedilemedi: ' + red.message);
        belge = yeni;
        ciz();
        var t = yeni.tablo;
        yaz('✓ ' + f.name + ': ' + yeni.alanlar.length + ' alan, ' + yeni.maddeler.length + ' madde' +
          (t ? ', ' + t.head.length + ' sütunlu tablo (' + t.rows.length + ' satır)' : '') + ' uyarlandı.' +
          (profilBos() ? ' Profiliniz boş: önce "Profilim" bölümünü doldurun, sonra "👤 Bilgilerimi uygula" düğmesine basın.'
            : r.degisen.length ? ' Kendi bilgilerinizle değiştirildi: ' + r.degisen.join(', ') + ' — kontrol ediniz.' : ''));
      }).catch(function (err) {
        yaz('Okunamadı: ' + String(err && err.message || err), true);
      });
    });

    ciz();
    return el;
  }

  // Ordinary forms only: the tool screens, letters, regulations, own documents and the screens
  // of other editions have no form of this kind.
  function olagan(e) {
    return e && !e.sinav && !e.yplan && !e.belge && !e.ozel && !e.evgo && !e.yazi && !e.mevzuat && !e.qxx;
  }

  G.selSar('__uyarlaSel', function (onceki, args) {
    var r = onceki.apply(this, args);
    var e = G.QX.get(args[0]);
    var form = document.getElementById('dform');
    var once = form && form.previousElementSibling;
    if (olagan(e) && form && G.cur === e && !(once && once.classList.contains('uyKutu'))) {
      try { form.before(kutu(e)); } catch { /* the form stays usable without the box */ }
    }
    return r;
  });

  G.UYARLA_EKRAN = { ornekOku: ornekOku, listeDuz: listeDuz };
})(window);
