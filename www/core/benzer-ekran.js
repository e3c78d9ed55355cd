/*
 * "Dosyadan benzerini oluştur", the page side (BG): reads a sample (PDF, Word, photo) on the
 * device, shows the masked text for checking (the teacher opens wrongly hidden words and
 * hides missed ones), sends only what is on screen to the suggestion service, and keeps the
 * answer as an editable draft with preview, Word and print. The own-documents screen calls
 * it through OZ.benzer; `BG.ciz(el, ayar)` draws the flow for any caller.
 *
 * ayar: { P, sinav(cevap) → message, key (default qx_belge), docx, dosya (a promise of
 *         { blob, ad } or null), baslik }
 * What the teacher is reviewing stays in memory per key, so redrawing keeps it.
 */
/* exported BG */
var BG = (function (G) {
  'use strict';
  var B = G.BENZER;
  var K = G.KV;
  var QX = G.QX;
  var h = G.h;

  var SIMDI_YOK = 'İnternet bağlantısı yok. Bu özellik yalnızca internetle çalışır.';
  var OCR_MESAJ = 'Fotoğraftaki yazı okunuyor (OCR)…';
  var RESIM_BOZUK = 'Fotoğraf açılamadı; dosya bozuk ya da JPG/PNG dışında bir biçimde olabilir.';
  var RESIM_YAZISIZ = 'Fotoğrafta okunabilir yazı bulunamadı; yazının net, düz ve iyi ışıkta göründüğü bir fotoğraf seçin.';
  // Below this mean word confidence the engine has only guessed letters out of texture
  // (a blurred photo, a picture without writing); such text is not shown as read.
  var OCR_GUVEN = 30;
  var GONDER = 'Benzerini oluştur';
  var durumlar = {}; // key → review state

  function durum(key, kaynak) {
    var d = durumlar[key];
    if (!d || d.kaynak !== kaynak) {
      d = durumlar[key] = { kaynak: kaynak, metin: '', ekler: [], sonuc: null, acilan: new Set(), duzen: false, okundu: false };
    }
    return d;
  }

  function cevrimici() { return G.SERVIS.cevrimici(); }
  function bosOlmayan(t) { return String(t || '').replace(/\s+/g, '').length; }

  function ocrMetni(r) {
    var veri = (r && r.data) || {};
    if (typeof veri.confidence === 'number' && veri.confidence < OCR_GUVEN) return '';
    return String(veri.text || '');
  }

  function resimOku(blob, msg) {
    msg(OCR_MESAJ);
    // A file that is no picture at all gets a plain answer instead of the engine's own words.
    var ac = typeof G.createImageBitmap === 'function'
      ? G.createImageBitmap(blob).then(function (b) { if (b.close) b.close(); }, function () { throw new Error(RESIM_BOZUK); })
      : Promise.resolve();
    return ac.then(function () { return G.ZY_OCR(blob); }).then(function (r) {
      var t = ocrMetni(r);
      if (!bosOlmayan(t)) throw new Error(RESIM_YAZISIZ);
      return t;
    });
  }

  function pdfOku(bytes, msg) {
    msg('PDF okunuyor…');
    return G.ZY_PDF().then(function (pdfjs) {
      return pdfjs.getDocument({ data: bytes }).promise;
    }).then(function (doc) {
      var sayfalar = [];
      var n = Math.min(doc.numPages, 15);
      var zincir = Promise.resolve();
      for (var i = 1; i <= n; i++) {
        zincir = zincir.then(sayfaOku.bind(null, doc, i, sayfalar, msg));
      }
      return zincir.then(function () { return sayfalar.join('\n'); });
    });
  }

  // A page with hardly any text is a scan: it is drawn at twice its size and recognised.
  function sayfaOku(doc, no, sayfalar, msg) {
    return doc.getPage(no).then(function (sayfa) {
      return sayfa.getTextContent().then(function (icerik) {
        var t = B.pdfSayfaMetni(icerik.items);
        if (bosOlmayan(t) > 40) { sayfalar.push(t); return null; }
        msg(OCR_MESAJ);
        var vp = sayfa.getViewport({ scale: 2 });
        var tuval = document.createElement('canvas');
        tuval.width = Math.ceil(vp.width);
        tuval.height = Math.ceil(vp.height);
        return sayfa.render({ canvasContext: tuval.getContext('2d'), viewport: vp }).promise.then(function () {
          return G.ZY_OCR(tuval);
        }).then(function (r) { sayfalar.push(ocrMetni(r)); });
      });
    });
  }

  function dosyaMetni(blob, ad, msg) {
    var tur = blob.type || '';
    ad = String(ad || '');
    if (/\.docx$/i.test(ad) || tur === TRK.DOCX_MIME) {
      msg('Word dosyası okunuyor…');
      return blob.arrayBuffer().then(function (b) { return B.docxMetni(new Uint8Array(b)); });
    }
    if (tur === 'application/pdf' || /\.pdf$/i.test(ad)) {
      return blob.arrayBuffer().then(function (b) { return pdfOku(new Uint8Array(b), msg); });
    }
    return resimOku(blob, msg);
  }

  function ciz(el, ayar) {
    ayar = ayar || {};
    var P = ayar.P || G.P || {};
    var key = ayar.key || 'qx_belge';
    var d = durum(key, ayar.kaynak || '');
    var taslak = DEPO.oku(key, null);
    taslak = taslak && typeof taslak === 'object' ? B.taslakDuzelt(taslak) : null;
    el.replaceChildren();

    var kutu = h('div', { class: 'msg hidden', role: 'status', 'aria-live': 'polite', id: 'bgMsg' });
    // On a phone the send button is far below the box; the message is brought into view.
    function msg(t, hata) {
      kutu.className = 'msg noprint' + (hata ? ' err' : '');
      kutu.textContent = t;
      if (kutu.isConnected && kutu.scrollIntoView) kutu.scrollIntoView({ block: 'nearest' });
    }

    el.appendChild(h('h3', { class: 'noprint', text: ayar.baslik || "PDF'den benzerini oluştur" }));
    el.appendChild(kutu);

    var secici = h('input', {
      type: 'file', id: 'bgFile',
      accept: '.pdf,application/pdf,.png,image/png,.jpg,.jpeg,image/jpeg' + (ayar.docx ? ',.docx,' + TRK.DOCX_MIME : ''),
    });
    el.appendChild(h('div', { class: 'bgAdim noprint' }, [
      h('label', { for: 'bgFile', text: ayar.docx ? '1) Belge seçin (PDF, Word, JPG ya da PNG). Metin bu cihazda çıkarılır.'
        : '1) Belge seçin (PDF, JPG ya da PNG). Metin bu cihazda çıkarılır.' }),
      secici,
    ]));

    var bilgi = h('p', { id: 'bgInfo', class: 'bgBilgi' });
    var isaretli = h('div', { id: 'bgMark', class: 'bgMark' });
    var alan = h('textarea', { id: 'bgText', class: 'hidden', rows: '14', 'aria-label': 'Gönderilecek metin' });
    var gizleDugme = h('button', { type: 'button', id: 'bgSecGizle', class: 'sec', text: 'Seçimi gizle' });
    var duzenDugme = h('button', { type: 'button', id: 'bgDuzenle', class: 'sec', text: 'Metni elle düzenle' });
    el.appendChild(h('div', { class: 'bgAdim noprint' }, [
      h('p', { class: 'bgBaslik', text: '2) Gönderilecek metni kontrol edin' }),
      h('p', {
        class: 'bgUyari',
        text: 'Şunlar kendiliğinden gizlenir: ipucu sözcüklerinden (öğrenci, veli, sayın, hazırlayan…) sonra gelen adlar, ' +
          'katılımcı listelerindeki ve tablolardaki adlar, öğrenci numaraları, T.C. kimlik numaraları, telefon numaraları ve ' +
          'e-posta adresleri. Bu tanıma kesin değildir, bazı adları kaçırabilir; göndermeden önce metnin tamamını okuyun. ' +
          'Öneri hizmeti de metni aynı kurallarla bir kez daha gizler.',
      }),
      bilgi, isaretli, alan,
      h('div', { class: 'bar' }, [gizleDugme, duzenDugme]),
    ]));

    var gonder = h('button', { type: 'button', id: 'bgGonder', text: GONDER });
    el.appendChild(h('div', { class: 'bgAdim noprint' }, [
      gonder,
      h('p', {
        class: 'note',
        text: '⚠ İnternet gerekir. Yalnızca ekranda gördüğünüz (gizlenmiş) metin gönderilir; profil bilgileriniz (okul, ad, branş, ' +
          'müdür) gönderilmez, taslağa bu cihazda eklenir. Sonuç: ' + B.NOT,
      }),
    ]));

    function bilgiYaz() {
      if (!d.sonuc) { bilgi.textContent = 'Henüz belge seçilmedi.'; return; }
      var n = d.sonuc.spans.length;
      bilgi.textContent = n + ' bilgi işaretlendi' + (d.acilan.size ? ' (' + d.acilan.size + ' tanesini siz açtınız)' : '') +
        '. Sarı işaretler gizlenir; yanlış işaretlenen bir kelimeye dokunarak açabilirsiniz. Kaçan bir ad ya da numarayı ' +
        'fareyle/parmakla seçip "Seçimi gizle"ye basın.';
    }

    function isaretCiz() {
      isaretli.replaceChildren();
      if (!d.sonuc) { bilgiYaz(); return; }
      var t = d.sonuc.orig;
      var p = 0;
      d.sonuc.spans.forEach(function (sp, i) {
        if (sp.s > p) isaretli.appendChild(document.createTextNode(t.slice(p, sp.s)));
        var acik = d.acilan.has(i);
        var iz = h('span', {
          class: 'bgIz ' + (acik ? 'off' : 'on'), role: 'button', tabindex: '0', 'aria-pressed': String(!acik),
          title: (acik ? 'Gizlenmedi: ' : 'Gizlendi: ') + sp.orig + ' – değiştirmek için dokunun',
          text: acik ? sp.orig : sp.rep,
        });
        function degis() {
          if (d.acilan.has(i)) d.acilan.delete(i); else d.acilan.add(i);
          isaretCiz();
          var yeni = isaretli.querySelectorAll('.bgIz')[i];
          if (yeni) yeni.focus();
        }
        iz.addEventListener('click', degis);
        iz.addEventListener('keydown', function (e) {
          if (e.key === 'Enter' || e.key === ' ') { e.preventDefault(); degis(); }
        });
        isaretli.appendChild(iz);
        p = sp.e;
      });
      if (p < t.length) isaretli.appendChild(document.createTextNode(t.slice(p)));
      bilgiYaz();
    }

    function maskele() {
      d.sonuc = K.maskele(d.metin, d.ekler);
      d.acilan = new Set();
      isaretCiz();
    }

    function metniAl(metin) {
      d.metin = String(metin || '').replace(/\r\n?/g, '\n').replace(/\u00a0/g, ' ');
      d.ekler = [];
      d.duzen = false;
      alan.classList.add('hidden');
      isaretli.classList.remove('hidden');
      duzenDugme.textContent = 'Metni elle düzenle';
      maskele();
    }

    function oku(blob, ad) {
      if (!cevrimici()) { msg(SIMDI_YOK, true); return Promise.resolve(); }
      d.okundu = true;
      return dosyaMetni(blob, ad, msg).then(function (metin) {
        if (!bosOlmayan(metin)) throw new Error('Dosyada okunabilir yazı bulunamadı.');
        metniAl(metin);
        msg('Metin çıkarıldı; ' + d.sonuc.spans.length + ' kişisel bilgi işaretlendi. Sarı işaretleri kontrol edip "' + GONDER + '"a basın.');
      }, function (err) {
        msg('Belge okunamadı: ' + ((err && err.message) || String(err)), true);
      });
    }

    secici.addEventListener('change', function () {
      var f = secici.files && secici.files[0];
      secici.value = '';
      if (f) oku(f, f.name);
    });

    // The selection must survive the press, so the button never takes the focus.
    gizleDugme.addEventListener('mousedown', function (e) { e.preventDefault(); });
    gizleDugme.addEventListener('click', function () {
      var sec = String(G.getSelection ? G.getSelection() : '').trim();
      if (sec.length < 2) { msg('Önce gizlenecek kelimeyi metinde seçin.', true); return; }
      if (!d.sonuc) { msg('Önce belge seçin; yeterli metin yok.', true); return; }
      if (d.ekler.indexOf(sec) < 0) d.ekler.push(sec);
      maskele();
      msg('"' + sec + '" metnin tamamında gizlendi.');
    });

    // Text edited by hand is taken like text read from a file.
    function duzenBitir() { metniAl(alan.value); }

    duzenDugme.addEventListener('click', function () {
      if (d.duzen) { duzenBitir(); return; }
      alan.value = d.sonuc ? K.birlestir(d.sonuc, d.acilan) : d.metin;
      d.duzen = true;
      alan.classList.remove('hidden');
      isaretli.classList.add('hidden');
      duzenDugme.textContent = 'Düzenlemeyi bitir';
      alan.focus();
    });

    gonder.addEventListener('click', function () {
      if (d.duzen) duzenBitir();
      var gosterilen = d.sonuc ? K.birlestir(d.sonuc, d.acilan) : '';
      if (bosOlmayan(gosterilen) < 40) { msg('Önce belge seçin; yeterli metin yok.', true); return; }
      if (!cevrimici()) { msg('İnternet bağlantısı yok.', true); return; }
      var govde = B.istek(d.sonuc, d.acilan);
      gonder.disabled = true;
      gonder.textContent = 'Hazırlanıyor… (30-60 sn)';
      G.SERVIS.belgeBenzer(govde).then(function (c) {
        gonder.disabled = false;
        gonder.textContent = GONDER;
        var yeni;
        if (B.sinavMi(c)) {
          if (typeof ayar.sinav === 'function') {
            var m = ayar.sinav(c);
            if (el.isConnected && m) msg(String(m));
            return;
          }
          yeni = B.sinavTaslagi(c);
        } else {
          yeni = B.taslakTemizle(c, govde.metin);
          var icerik = yeni.bolumler.some(function (b) { return b.maddeler.some(function (x) { return x.trim(); }); }) ||
            (yeni.paragraflar || []).length;
          if (!icerik) {
            msg('Öneri hizmetinin yanıtında bir belge taslağı yok. Biraz sonra yeniden deneyin.', true);
            return;
          }
        }
        var red = DEPO.yaz(key, yeni);
        if (red) { msg('Taslak kaydedilemedi: ' + red.message, true); return; }
        ciz(el, ayar);
        var ad = B.TURLER[yeni.tur] || yeni.tur || 'Belge';
        G.BG.mesaj(el, ad + ' olarak tanındı; yeni taslak hazır. ' + B.NOT);
      }, function (err) {
        gonder.disabled = false;
        gonder.textContent = GONDER;
        // A failed status without the service's own words is told by its code.
        msg(err && err.durum && !err.mesaj ? 'hata ' + err.durum : (err && err.message) || String(err), true);
      });
    });

    isaretCiz();
    if (d.duzen) {
      alan.value = d.metin;
      d.duzen = false;
    }

    if (taslak) taslakCiz(el, ayar, key, taslak, P, msg);
    else if (ayar.dosya && !d.okundu) {
      d.okundu = true;
      Promise.resolve(ayar.dosya).then(function (f) {
        if (f && f.blob && el.isConnected) return oku(f.blob, f.ad);
        return null;
      }, function (err) { msg('Belge okunamadı: ' + ((err && err.message) || String(err)), true); });
    }
  }

  function taslakCiz(el, ayar, key, taslak, P, msg) {
    function kaydet() {
      var red = DEPO.yaz(key, taslak);
      if (red) msg('Taslak kaydedilemedi: ' + red.message, true);
    }
    function yeniden() { kaydet(); ciz(el, ayar); }
    var onizleme = h('div', { id: 'doc' });
    function onizle() {
      try { onizleme.innerHTML = QX.toHtml(B.bloklar(taslak, P)); } catch (err) { msg('Önizleme hazırlanamadı: ' + err.message, true); }
    }
    function yazinca() { kaydet(); onizle(); }

    var tur = B.TURLER[taslak.tur] || taslak.tur;
    var baslik = h('input', { type: 'text' });
    baslik.value = taslak.baslik;
    baslik.addEventListener('input', function () { taslak.baslik = baslik.value; yazinca(); });
    var form = h('div', { class: 'bgTaslak noprint' }, [
      h('h3', { text: 'Tanınan tür: ' + tur + ' – taslağı düzenleyin' }),
      h('label', {}, ['Başlık', baslik]),
    ]);
    taslak.bolumler.forEach(function (b, bi) {
      var bb = h('input', { type: 'text' });
      bb.value = b.baslik;
      bb.addEventListener('input', function () { b.baslik = bb.value; yazinca(); });
      var bolum = h('fieldset', { class: 'bgBolum' }, [
        h('div', { class: 'bgSatir' }, [
          h('label', {}, ['Bölüm başlığı', bb]),
          h('button', { type: 'button', class: 'sec', 'aria-label': 'Bölümü sil', text: '−', on: { click: function () { taslak.bolumler.splice(bi, 1); yeniden(); } } }),
        ]),
      ]);
      b.maddeler.forEach(function (x, mi) {
        var ta = h('textarea', { rows: '2', 'aria-label': 'Madde ' + (mi + 1) });
        ta.value = x;
        ta.addEventListener('input', function () { b.maddeler[mi] = ta.value; yazinca(); });
        bolum.appendChild(h('div', { class: 'bgSatir' }, [
          ta,
          h('button', { type: 'button', class: 'sec', 'aria-label': 'Maddeyi sil', text: '−', on: { click: function () { b.maddeler.splice(mi, 1); yeniden(); } } }),
        ]));
      });
      bolum.appendChild(h('button', { type: 'button', class: 'sec', text: '+ Madde ekle', on: { click: function () { b.maddeler.push(''); yeniden(); } } }));
      form.appendChild(bolum);
    });
    form.appendChild(h('button', {
      type: 'button', class: 'sec', text: '+ Bölüm ekle',
      on: { click: function () { taslak.bolumler.push({ baslik: '', maddeler: [''] }); yeniden(); } },
    }));
    el.appendChild(form);
    el.appendChild(h('div', { class: 'bar noprint' }, [
      h('button', {
        type: 'button', id: 'bgDocx', text: 'Word (.docx) indir',
        on: {
          click: function () {
            var ad = B.dosyaAdi(B.doldur(taslak.baslik, P));
            var blob;
            try { blob = new Blob([QX.toDocx(B.bloklar(taslak, P))], { type: TRK.DOCX_MIME }); } catch (err) {
              msg('Word dosyası hazırlanamadı: ' + err.message, true);
              return;
            }
            G.dosyaIndir(blob, ad);
            msg('Word dosyası indirildi: ' + ad);
          },
        },
      }),
      h('button', { type: 'button', class: 'sec', text: 'Yazdır / PDF', on: { click: function () { G.print(); } } }),
    ]));
    el.appendChild(onizleme);
    onizle();
  }

  // Own documents: the entry's sample file is read from the file store.
  G.OZ.benzer = function (w, oge, ctx) {
    ctx = ctx || {};
    var kutu = h('div', { class: 'bgAkis' });
    w.appendChild(kutu);
    var SV = G.modul('SV');
    var d = oge.dosya;
    ciz(kutu, {
      P: ctx.P || G.P,
      sinav: SV && typeof SV.benzerdenSinav === 'function' ? function (c) { return SV.benzerdenSinav(c); } : null,
      key: 'qx_ozb_' + oge.id,
      docx: true,
      kaynak: d ? d.fid : '',
      dosya: d && typeof G.OZ.dosyaOku === 'function' ? G.OZ.dosyaOku(d.fid) : null,
      baslik: 'Örnek dosyaya benzer yeni belge',
    });
  };

  return {
    ciz: ciz,
    // A message into the flow's box after it was drawn again.
    mesaj: function (el, t, hata) {
      var k = el.querySelector('#bgMsg');
      if (!k) return;
      k.className = 'msg noprint' + (hata ? ' err' : '');
      k.textContent = t;
    },
  };
})(window);
