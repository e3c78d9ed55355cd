/*
 * Screen of the letter and petition templates: a categorised, searchable list and the form of
 * the letter being edited beside its live preview. Adds ui() to YZ (core/yazi.js); the letter
 * and the list state are kept under yz_state_v1 so the screen can return to them.
 */
(function (G) {
  'use strict';
  var YZ = G.YZ;
  var QX = G.QX;
  if (!YZ || YZ.ui) return;

  var ANAHTAR = 'yz_state_v1';
  // A stored state that cannot be read is copied here before it is first overwritten.
  var BOZUK_ANAHTAR = 'yz_state_v1_bozuk';
  var STIL = [
    // Lines inside a paragraph (numbered duties, a two-part reference) show as lines, as in Word.
    '#doc.yzDoc p{white-space:pre-line}',
    '.yzKat{margin-bottom:10px}',
    '.yzKat>button{width:100%;display:flex;justify-content:space-between;align-items:center;gap:8px;text-align:left;background:#fff7ef;color:#1c1915;border:1px solid #f0d2c0;box-shadow:none}',
    '.yzKat>button .pm{font-size:26px;line-height:1;color:#c2410c}',
    '.yzKat ul{list-style:none;margin:6px 0 0;padding:0;display:grid;grid-template-columns:repeat(auto-fill,minmax(280px,1fr));gap:6px}',
    '.yzKat ul button{width:100%;text-align:left;background:#fff;color:#1c1915;border:1px solid #f0d2c0;box-shadow:none;font-weight:600;font-size:16px;min-height:44px}',
    '#yzQ{width:100%;max-width:640px;margin:8px 0 12px}',
    '.yzCheck{flex-direction:row!important;align-items:center;gap:10px!important}',
    '.yzCheck input{width:24px;height:24px}',
    '#yzForm textarea[name=metin]{min-height:320px}',
  ].join('\n');

  var h, msg;
  var durum;
  var bozukHam = null;

  // ---- stored state ----

  function oku() {
    var r = DEPO.okuDurum(ANAHTAR, {});
    var d = YZ.durumNormal(r.v);
    // A letter record that is there but cannot be used counts as damaged too.
    var bozuk = !!r.hata || (r.v.f != null && !d.f);
    if (bozuk) bozukHam = DEPO.metin(ANAHTAR);
    return { d: d, bozuk: bozuk };
  }

  function yaz() {
    var red = null;
    if (bozukHam != null) {
      red = DEPO.metinYaz(BOZUK_ANAHTAR, bozukHam);
      if (!red) bozukHam = null;
    }
    red = red || DEPO.yaz(ANAHTAR, durum);
    if (red) msg('Yazı bu cihaza kaydedilemedi (tarayıcı depolaması yazmayı reddetti): ' + red.message, true);
    return !red;
  }

  // Fills the work area; absent parts (null) are left out.
  function ciz(w, parcalar) { w.replaceChildren.apply(w, parcalar.filter(Boolean)); }

  // ---- list ----

  function katSirasi(keys) {
    var sira = YZ.KATLAR.slice();
    keys.forEach(function (k) { var c = YZ.kat(k); if (sira.indexOf(c) < 0) sira.push(c); });
    return sira;
  }

  function listeCiz(w, ctx) {
    var hepsi = YZ.keys(ctx.filter);
    var son = durum.f;
    var kutu = h('div', { id: 'yzListe' });
    var q = h('input', {
      id: 'yzQ', type: 'search', placeholder: 'Şablon ara (örn. izin, tebliğ, nakil)', 'aria-label': 'Şablon ara', autocomplete: 'off',
      on: { input: function () { durum.q = q.value; yaz(); kategoriler(); } },
    });
    q.value = durum.q;

    function kategoriler() {
      kutu.replaceChildren();
      var aramaVar = durum.q.trim() !== '';
      var bul = YZ.ara(durum.q, ctx.filter);
      if (!bul.length) {
        kutu.appendChild(h('p', { text: 'Aramanıza uyan şablon yok. Farklı bir kelime deneyin.' }));
        return;
      }
      katSirasi(hepsi).forEach(function (kat) {
        var icinde = bul.filter(function (k) { return YZ.kat(k) === kat; });
        if (!icinde.length) return;
        var acik = aramaVar || durum.open[kat] === true;
        kutu.appendChild(h('div', { class: 'yzKat', 'data-kat': kat }, [
          h('button', {
            type: 'button', 'aria-expanded': String(acik),
            on: { click: function () { durum.open[kat] = !acik; yaz(); kategoriler(); } },
          }, [h('span', { text: kat + ' (' + icinde.length + ')' }), h('span', { class: 'pm', 'aria-hidden': 'true', text: acik ? '−' : '+' })]),
          acik ? h('ul', {}, icinde.map(function (k) {
            return h('li', {}, [h('button', { type: 'button', 'data-yz': k, text: k, on: { click: function () { ac(w, ctx, k); } } })]);
          })) : null,
        ]));
      });
    }

    ciz(w, [
      h('h2', { text: 'Yazı Şablonları' }),
      G.msgKutusu(),
      h('p', { text: hepsi.length + ' resmî yazı ve dilekçe şablonu. Profil bilgileri kendiliğinden yazılır; tüm alanlar düzenlenebilir.' }),
      son ? h('button', {
        type: 'button', id: 'yzSon', class: 'sec', text: 'Son yazıya dön: ' + son.sablon,
        on: { click: function () { durum.view = 'f'; yaz(); formCiz(w, ctx); } },
      }) : null,
      h('div', {}, [q]),
      kutu,
    ]);
    kategoriler();
  }

  // A new letter from a template replaces the stored one.
  function ac(w, ctx, key) {
    var f = YZ.yeni(key, ctx.profil());
    if (!f) return;
    durum.f = f;
    durum.view = 'f';
    yaz();
    formCiz(w, ctx);
    G.scrollTo(0, 0);
  }

  // ---- form ----

  function formCiz(w, ctx) {
    var f = durum.f;
    var dilekce = f.yon === 'dilekce';
    var sablonVar = YZ.varMi(f.sablon);
    var doc = h('div', { id: 'doc', class: 'yzDoc' });

    function onizle() {
      try {
        doc.innerHTML = QX.toHtml(YZ.blocks(f, ctx.profil()));
      } catch (err) {
        msg('Önizleme hazırlanamadı: ' + err.message, true);
      }
    }
    function degisti() { yaz(); onizle(); }

    function metin(k, etiket, tur) {
      var el = h(tur === 'area' ? 'textarea' : 'input', {
        name: k, type: tur === 'area' ? null : tur || 'text',
        on: { input: function () { f[k] = el.value; degisti(); } },
      });
      el.value = f[k] == null ? '' : f[k];
      return h('label', { class: tur === 'area' ? 'wide' : null }, [etiket, el]);
    }

    var yonSec = h('select', { name: 'yon' }, YZ.YONLER.map(function (y) { return h('option', { value: y[0], text: y[1] }); }));
    yonSec.value = f.yon;
    yonSec.addEventListener('change', function () {
      var yeniF = YZ.yonDegistir(f, yonSec.value);
      durum.f = yeniF;
      yaz();
      formCiz(w, ctx);
      if (!sablonVar) msg('Bu yazının şablonu artık yok; metin değiştirilmedi, kapanış cümlesini kendiniz düzeltin.', true);
    });

    var ilgiKutu = h('input', {
      type: 'checkbox', name: 'ilgi_var',
      on: { change: function () { f.ilgi_var = ilgiKutu.checked; degisti(); } },
    });
    ilgiKutu.checked = !!f.ilgi_var;

    function satirlar(k, etiket, ekle) {
      var alan = G.listW({ k: k, l: etiket, add: '+ ' + ekle + ' ekle' }, (f[k] || []).join('\n'), function () {
        var gizli = alan.querySelector('input[type=hidden]');
        f[k] = gizli.value ? gizli.value.split('\n') : [];
        degisti();
      });
      return h('div', { class: 'fld wide', role: 'group', 'aria-label': etiket }, [h('span', { class: 'fldAd', text: etiket }), alan]);
    }

    var form = h('div', { class: 'form', id: 'yzForm' }, [
      h('label', {}, ['Yazı yönü / kapanış', yonSec]),
      dilekce ? null : metin('sayi', 'Sayı'),
      metin('tarih', 'Tarih', 'date'),
      metin('konu', 'Konu'),
      metin('muhatap', 'Muhatap (hitap)'),
      dilekce ? null : h('label', { class: 'yzCheck' }, [ilgiKutu, 'İlgi satırı olsun']),
      dilekce ? null : metin('ilgi_gonderen', 'İlgi: gönderen'),
      dilekce ? null : metin('ilgi_tarih', 'İlgi: tarih', 'date'),
      dilekce ? null : metin('ilgi_sayi', 'İlgi: sayı'),
      metin('metin', 'Yazı metni (paragrafları boş satırla ayırın)', 'area'),
      metin('imza_ad', 'İmza: ad soyad'),
      metin('imza_unvan', 'İmza: unvan'),
      satirlar('ek', 'Ekler', 'Ek'),
      dilekce ? null : satirlar('dagitim', 'Dağıtım', 'Dağıtım'),
    ]);

    ciz(w, [
      h('button', { type: 'button', id: 'yzGeri', class: 'sec noprint', text: '← Şablon listesi', on: { click: function () { durum.view = ''; yaz(); listeCiz(w, ctx); } } }),
      h('h2', { class: 'noprint', text: f.sablon }),
      G.msgKutusu(),
      sablonVar ? null : h('p', { class: 'msg err noprint', text: 'Bu yazının şablonu programın bu sürümünde yok. Yazdıklarınız korunuyor; yazıyı düzenleyip indirebilirsiniz.' }),
      form,
      h('div', { class: 'bar noprint' }, [
        h('button', { type: 'button', id: 'yzDocx', text: 'Word (.docx) indir', on: { click: function () { docx(f, ctx); } } }),
        h('button', { type: 'button', id: 'yzPrint', class: 'sec', text: 'Yazdır / PDF', on: { click: function () { yazdir(f); } } }),
        h('button', {
          type: 'button', id: 'yzSifirla', class: 'sec', text: 'Şablon metnine dön', disabled: sablonVar ? null : 'disabled',
          on: { click: function () { sifirla(w, ctx, this); } },
        }),
      ]),
      doc,
    ]);
    onizle();
  }

  function docx(f, ctx) {
    var ad = YZ.dosyaAdi(f);
    var blob;
    try {
      blob = new Blob([QX.toDocx(YZ.blocks(f, ctx.profil()))], { type: TRK.DOCX_MIME });
    } catch (err) {
      return msg('Word dosyası hazırlanamadı: ' + err.message, true);
    }
    G.dosyaIndir(blob, ad);
    msg('Word dosyası indirildi: ' + ad);
  }

  // The browser proposes the page title as the PDF's name while the print dialog is open.
  function yazdir(f) {
    var eski = document.title;
    document.title = YZ.dosyaAdi(f).replace(/\.docx$/, '');
    msg('Yazdırma ekranında hedef olarak "PDF olarak kaydet"i seçerek PDF de alabilirsiniz.');
    setTimeout(function () {
      try { window.print(); } finally { document.title = eski; }
    }, 300);
  }

  // Replaces the letter by a fresh one from its template; a second press within a few seconds
  // confirms, since everything typed into this letter is dropped.
  var sifirlaSaat = 0;
  function sifirla(w, ctx, btn) {
    if (!btn.dataset.onay) {
      btn.dataset.onay = '1';
      btn.textContent = 'Emin misiniz? Yazdıklarınız silinir (tekrar basın)';
      clearTimeout(sifirlaSaat);
      sifirlaSaat = setTimeout(function () { delete btn.dataset.onay; btn.textContent = 'Şablon metnine dön'; }, 4000);
      return;
    }
    clearTimeout(sifirlaSaat);
    ac(w, ctx, durum.f.sablon);
    msg('Yazı, şablon metniyle yeniden oluşturuldu.');
  }

  YZ.ui = function (w, profil, filter, openKey) {
    h = G.h;
    msg = G.msg;
    if (!document.getElementById('yzStil')) document.head.appendChild(h('style', { id: 'yzStil', text: STIL }));
    var ctx = {
      filter: typeof filter === 'function' ? filter : null,
      // The shell's profile may be replaced while the screen is open; read it when needed.
      profil: function () { return G.P || profil || {}; },
    };
    var okunan = oku();
    durum = okunan.d;
    var teklif = openKey && YZ.varMi(openKey);
    if (teklif) {
      ac(w, ctx, openKey);
    } else if (durum.f && durum.view === 'f') {
      formCiz(w, ctx);
    } else {
      listeCiz(w, ctx);
    }
    if (okunan.bozuk) msg('Kayıtlı son yazı okunamadı; şablon listesi açıldı. Eski kayıt silinmeden ayrıca saklandı.', true);
    else if (openKey && !teklif) msg('"' + openKey + '" adlı şablon bu sürümde bulunamadı.', true);
  };
})(window);
