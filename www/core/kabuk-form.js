// Template form screen: fields, saved values, live preview and export (Word, PDF, print).
(function (G) {
  'use strict';
  var QX = G.QX;
  var h = G.h;


  /*
   * The saved values of each template, `qx_f_<id>`: a record from field key to text. This
   * screen owns it; the wizard, the record book's autofill and the handover go through these.
   *   anahtar(id)       the storage key
   *   oku(id)           { v, hata }: v is {} when nothing usable is stored; hata tells an
   *                     unreadable record from a missing one (its text stays stored until the
   *                     next change overwrites it)
   *   kayitli(id)       the stored record, or null
   *   kaydet(id, v)     null when stored, else the storage's refusal
   *   degistir(yeni)    sets values on the open form screen (controls, G.F, storage, preview);
   *                     returns the storage's refusal or null
   *   disaAktarimDinle(fn)  fn(id, values, sitting) runs whenever a form or wizard is exported
   *                     (Word, PDF or print); the record book listens here
   *   oturumAc(cur, v)  starts the sitting of a screen opened with the saved values v (null:
   *                     nothing saved); oturum() is the current sitting
   *   disaAktarCubugu() the Word / PDF / Print bar of the form screen and the wizard
   */
  var FORM = G.FORM = G.FORM || {};
  FORM.anahtar = function (id) { return 'qx_f_' + id; };
  FORM.oku = function (id) { return DEPO.okuDurum(FORM.anahtar(id), {}); };
  FORM.kayitli = function (id) {
    var v = DEPO.oku(FORM.anahtar(id), null);
    return v && typeof v === 'object' && !Array.isArray(v) ? v : null;
  };
  FORM.kaydet = function (id, v) { return DEPO.yaz(FORM.anahtar(id), v); };

  G.blocks = function () { return G.cur.build(G.P || {}, G.F); };

  G.render = function () {
    var d = document.getElementById('doc');
    if (!d) return;
    try {
      d.innerHTML = QX.toHtml(G.blocks());
    } catch (err) {
      G.msg('Önizleme hazırlanamadı: ' + err.message, true);
    }
  };

  // Controls → G.F → storage; the preview follows. Returns the storage's refusal or null.
  function kaydetVeCiz(form) {
    form.querySelectorAll('[name]').forEach(function (el) { G.F[el.name] = el.value; });
    var red = FORM.kaydet(G.cur.id, G.F);
    G.render();
    return red;
  }

  G.upd = function () {
    var form = document.getElementById('dform');
    if (!form || !G.cur) return;
    var red = kaydetVeCiz(form);
    if (red) G.msg('Form değerleri bu cihaza kaydedilemedi (tarayıcı depolaması yazmayı reddetti): ' + red.message, true);
  };

  FORM.degistir = function (yeni) {
    var form = document.getElementById('dform');
    if (!form || !G.cur) return null;
    var alanlar = {};
    (G.cur.alan || []).forEach(function (f) { if (f && f.k) alanlar[f.k] = f; });
    Object.keys(yeni || {}).forEach(function (k) {
      var deger = yeni[k] == null ? '' : String(yeni[k]);
      var el = Array.prototype.find.call(form.querySelectorAll('[name]'), function (x) { return x.name === k; });
      var lw = el && el.closest('.lw');
      // A list control draws its rows from the value, so it is drawn again.
      if (lw && alanlar[k]) lw.replaceWith(G.listW(alanlar[k], deger, G.upd));
      else if (el) el.value = deger;
      G.F[k] = yeni[k];
    });
    return kaydetVeCiz(form);
  };

  // Listeners hear of an export before it runs; a listener's failure never stops the export.
  // Each opening of a form or wizard is one sitting: listeners get it as a third argument
  // ({ cur, acilis: the values it opened with, varsayilan: the template's defaults }) and may
  // keep their own notes on it, so that exporting the same sitting again is known as such.
  var dinleyenler = [];
  var oturum = null;
  FORM.disaAktarimDinle = function (fn) { if (dinleyenler.indexOf(fn) < 0) dinleyenler.push(fn); };
  FORM.oturumAc = function (cur, degerler) {
    oturum = { cur: cur, acilis: degerler ? JSON.parse(JSON.stringify(degerler)) : null, varsayilan: QX.defaults(cur) };
    return oturum;
  };
  FORM.oturum = function () {
    if (!G.cur) return null;
    if (!oturum || oturum.cur !== G.cur) FORM.oturumAc(G.cur, null);
    return oturum;
  };
  function disaAktarildi() {
    if (!G.cur) return;
    var id = G.cur.id, F = G.F, o = FORM.oturum();
    dinleyenler.forEach(function (fn) {
      try { fn(id, F, o); } catch { /* the export goes on */ }
    });
  }

  // A screen whose files are named otherwise (the exam outputs) gives its own rule; one that
  // works class by class (`dosyaSinif`) names the class in the file name.
  G.fname = function (uzanti) {
    if (typeof G.cur.dosyaAdi === 'function') return G.cur.dosyaAdi(uzanti);
    var sinif = G.cur.dosyaSinif && G.F.sinif != null ? String(G.F.sinif).trim() : '';
    return QX.dosyaAdi(G.cur.baslik + (sinif ? ' ' + sinif : ''), QX.trDate(G.F.tarih), uzanti);
  };

  G.docx = function () {
    var ad = G.fname('docx');
    var blob;
    try {
      blob = new Blob([QX.toDocx(G.blocks())], { type: TRK.DOCX_MIME });
    } catch (err) {
      return G.msg('Word dosyası hazırlanamadı: ' + err.message, true);
    }
    G.dosyaIndir(blob, ad);
    G.msg('Word dosyası indirildi: ' + ad);
  };

  // The browser proposes the page title as the PDF's name, so the title holds the file name
  // while the dialog is open. A second press before the dialog keeps the first saved title.
  var pdfBekleyen = 0;
  var pdfEskiBaslik = null;
  G.pdf = function () {
    G.msg('Yazdırma ekranında hedef olarak "PDF olarak kaydet"i seçin.');
    if (!pdfBekleyen) pdfEskiBaslik = document.title;
    clearTimeout(pdfBekleyen);
    document.title = G.fname('pdf').replace(/\.pdf$/, '');
    pdfBekleyen = setTimeout(function () {
      pdfBekleyen = 0;
      try { window.print(); } finally { document.title = pdfEskiBaslik; }
    }, 300);
  };

  FORM.disaAktarCubugu = function () {
    function dugme(id, metin, sinif, is) {
      return h('button', { type: 'button', id: id, class: sinif, text: metin, on: { click: function () { disaAktarildi(); is(); } } });
    }
    return h('div', { class: 'bar noprint' }, [
      dugme('bDocx', 'Word (.docx) indir', null, function () { G.docx(); }),
      dugme('bPdf', 'PDF olarak kaydet', null, function () { G.pdf(); }),
      dugme('bPrint', 'Yazdır', 'sec', function () { window.print(); }),
    ]);
  };

  // List control: one input per line, stored as the non-empty trimmed lines.
  G.listW = function (f, deger, degisti) {
    var gizli = h('input', { type: 'hidden', name: f.k });
    gizli.value = deger || '';
    var ul = h('ul', { class: 'list' });
    function hesapla() {
      gizli.value = Array.prototype.map.call(ul.querySelectorAll('li > input'), function (i) { return i.value.trim(); })
        .filter(Boolean).join('\n');
      degisti();
    }
    function satir(metin) {
      var inp = h('input', { type: 'text', 'aria-label': f.l, on: { input: hesapla } });
      inp.value = metin;
      var li = h('li', {}, [inp, h('button', {
        type: 'button', class: 'sec', title: 'Sil', 'aria-label': 'Satırı sil', text: '−',
        on: { click: function () { li.remove(); hesapla(); } },
      })]);
      ul.appendChild(li);
      return inp;
    }
    String(deger || '').split('\n').forEach(function (s) { if (s.trim()) satir(s); });
    var ekle = h('button', {
      type: 'button', class: 'sec', text: f.add || '+ Ekle',
      on: { click: function () { satir('').focus(); } },
    });
    return h('div', { class: 'lw' }, [gizli, ul, ekle]);
  };

  function kontrol(f) {
    var deger = G.F[f.k] == null ? '' : String(G.F[f.k]);
    var olay = { input: G.upd, change: G.upd };
    var el;
    if (f.type === 'select') {
      el = h('select', { name: f.k, on: olay }, (f.opts || []).map(function (o) {
        return h('option', { value: o, text: o });
      }));
      if ((f.opts || []).indexOf(deger) >= 0) el.value = deger;
      return h('label', {}, [f.l, el]);
    }
    if (f.type === 'list') {
      // Not a <label>: a click on its text would press the add button.
      return h('div', { class: 'fld wide', role: 'group', 'aria-label': f.l }, [h('span', { class: 'fldAd', text: f.l }), G.listW(f, deger, G.upd)]);
    }
    if (f.type === 'area') {
      el = h('textarea', { name: f.k, placeholder: f.ph, on: olay });
      el.value = deger;
      return h('label', { class: 'wide' }, [f.l, el]);
    }
    el = h('input', { type: f.type === 'date' ? 'date' : 'text', name: f.k, placeholder: f.ph, on: olay });
    el.value = deger;
    return h('label', {}, [f.l, el]);
  }

  // Opens the form screen of a template (the base dispatcher's last case).
  G.formAc = function (e) {
    G.F = QX.defaults(e);
    var kayit = FORM.oku(e.id);
    if (kayit.v) {
      // The date is never restored: every opening starts at today's working day.
      Object.keys(kayit.v).forEach(function (k) { if (k !== 'tarih') G.F[k] = kayit.v[k]; });
    }
    var w = G.ekranAc(e);
    FORM.oturumAc(e, kayit.v && Object.keys(kayit.v).length ? G.F : null);

    var yil = h('input', { type: 'text', name: 'egitim_yili', on: { input: G.upd } });
    yil.value = G.F.egitim_yili == null ? '' : G.F.egitim_yili;
    var form = h('div', { class: 'form', id: 'dform' }, [h('label', {}, ['Eğitim-öğretim yılı', yil])].concat((e.alan || []).map(kontrol)));

    w.append.apply(w, [
      h('h2', { class: 'noprint', text: e.baslik }),
      e.kaynak ? h('p', { class: 'noprint kaynak', text: 'Dayanak / durum: ' + e.kaynak }) : null,
      G.profilEksik && G.profilEksik()
        ? h('p', { class: 'msg err noprint', text: 'Profiliniz eksik: önce üstteki "Profilim" bölümünden ad ve okul bilgisini girin.' })
        : null,
      G.msgKutusu(),
      form,
      FORM.disaAktarCubugu(),
      h('div', { id: 'doc' }),
    ].filter(Boolean));

    G.render();
    if (kayit.hata) G.msg('Bu formun kayıtlı değerleri okunamadı; varsayılan değerlerle açıldı.', true);

    // Extension point: the data-driven templates module records recent use and adds its tip box.
    var EV = G.modul('EV');
    if (EV) {
      try {
        if (EV.used) EV.used(e.id);
        if (EV.ipucu) {
          var kutu = EV.ipucu(e, G.F, function (yeni) {
            var red = FORM.kaydet(e.id, yeni);
            if (red) return G.msg('Form değerleri bu cihaza kaydedilemedi: ' + red.message, true);
            G.sel(e.id);
          });
          if (kutu) form.before(kutu);
        }
      } catch { /* the form stays usable without the tip box */ }
    }
  };
})(window);
