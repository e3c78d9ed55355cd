// People lists from Excel, CSV or pasted text: a small bar after every list of names in the
// work area, the dialog that finds the people and lets the teacher tick them, appending as if
// typed, and taking the last import back. Everything is read on the device.
(function (G) {
  'use strict';
  if (typeof document === 'undefined') return;
  var L = G.LISTE_AL;
  var OKU = G.ORNEK_OKU;
  var h = G.h;
  var EN_BUYUK = 8 * 1024 * 1024;
  var GERI_AL = '↶ İçe aktarmayı geri al';
  var ANAHTAR_SOZ = /öğrenciler|öğrenci listesi|üyeler|üyesi|katılımcı|isim listesi|ad soyad|adı soyadı|öğretmenler|personel listesi|veliler|nöbetçi|kadro|her satıra bir|katılanlar|hazır bulunan/;

  // What the last import did to each list: { n } lines added, and for a text area its
  // value before (given back once).
  var sonIslem = new WeakMap();
  var bagli = new WeakMap();

  function metin(el) { return el ? String(el.textContent || '').replace(/\s+/g, ' ').trim() : ''; }

  function ekleDugmesi(lw) {
    var b = lw.querySelector('button.lwadd');
    if (b) return b;
    return Array.prototype.find.call(lw.children, function (c) {
      return c.tagName === 'BUTTON' && /^\s*\+/.test(c.textContent);
    }) || null;
  }

  function etiket(el) {
    var lab = el.closest('label');
    if (lab && lab.firstChild) {
      var t = lab.firstChild.nodeType === 3 ? lab.firstChild.nodeValue.trim() : metin(lab.firstChild);
      if (t) return t;
    }
    var once = el.previousElementSibling;
    if (once && !once.classList.contains('xaBar') && metin(once)) return metin(once);
    var ust = el.parentElement;
    var b = ust && ust.querySelector('label, b, strong, h3, h4');
    if (b && metin(b)) return metin(b);
    return el.tagName === 'TEXTAREA' ? String(el.placeholder || '') : '';
  }

  function isimListesiMi(ta) {
    var t = TRK.kucuk([etiket(ta), ta.placeholder || '', ta.getAttribute('aria-label') || ''].join(' '));
    return ANAHTAR_SOZ.test(t);
  }

  function hedefler() {
    var out = [];
    document.querySelectorAll('#work .lw, #work [data-lw], .uyKutu [data-lw]').forEach(function (lw) {
      if (ekleDugmesi(lw)) out.push(lw);
    });
    document.querySelectorAll('#work textarea, .uyKutu textarea').forEach(function (ta) {
      if (!ta.closest('.lw, [data-lw], .xaPencere') && isimListesiMi(ta)) out.push(ta);
    });
    return out;
  }

  // Each list gets one bar right after it. A list drawn again (a form's list control after an
  // autofill) finds the bar its predecessor left and takes it over.
  function tara() {
    hedefler().forEach(function (t) {
      var sonraki = t.nextElementSibling;
      if (sonraki && sonraki.classList.contains('xaBar')) {
        bagli.set(sonraki, t);
        return;
      }
      var bar = h('div', { class: 'xaBar noprint' }, [
        h('button', {
          type: 'button', class: 'sec xaEkle', text: '📎 Excel\'den ekle', title: 'Excel/CSV/yapıştır ile toplu ekle (yerel)',
          on: { click: function () { pencere(bagli.get(bar)); } },
        }),
        h('button', { type: 'button', class: 'sec xaGeri', text: GERI_AL, on: { click: function () { geriAl(bagli.get(bar)); } } }),
      ]);
      bagli.set(bar, t);
      t.after(bar);
    });
  }

  var bekleme = 0;
  new MutationObserver(function () {
    clearTimeout(bekleme);
    bekleme = setTimeout(tara, 60);
  }).observe(document.documentElement, { childList: true, subtree: true });
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', tara);
  else tara();

  // The rows of a list editor: its own items, not those of a list nested in it.
  function satirlari(lw) {
    return Array.prototype.filter.call(lw.querySelectorAll('li, [data-satir]'), function (s) {
      return s.parentElement.closest('.lw, [data-lw]') === lw;
    });
  }

  function satirGirdisi(s) { return s.querySelector('input:not([type=hidden]):not([type=checkbox]), textarea'); }

  function mevcutDegerler(t) {
    if (t.tagName === 'TEXTAREA') return t.value.split('\n').map(function (x) { return x.trim(); }).filter(Boolean);
    return satirlari(t).map(function (s) {
      var i = satirGirdisi(s);
      return i ? i.value.trim() : '';
    }).filter(Boolean);
  }

  function girdiOlayi(el) { el.dispatchEvent(new Event('input', { bubbles: true })); }

  function ekle(t, yeni) {
    if (t.tagName === 'TEXTAREA') {
      var eski = t.value;
      var govde = eski.replace(/\s+$/, '');
      t.value = (govde ? govde + '\n' : '') + yeni.join('\n');
      girdiOlayi(t);
      sonIslem.set(t, { n: yeni.length, eski: eski });
      return;
    }
    var kalan = yeni.slice();
    satirlari(t).forEach(function (s) {
      var i = satirGirdisi(s);
      if (i && !i.value.trim() && kalan.length) {
        i.value = kalan.shift();
        girdiOlayi(i);
      }
    });
    var dugme = ekleDugmesi(t);
    while (kalan.length && dugme) {
      dugme.click();
      var son = satirlari(t).pop();
      var g = son && satirGirdisi(son);
      if (!g) break;
      g.value = kalan.shift();
      girdiOlayi(g);
    }
    sonIslem.set(t, { n: yeni.length - kalan.length });
  }

  function geriAl(t) {
    var s = t && sonIslem.get(t);
    if (!t || !s || !s.n) return G.msg('Bu listede geri alınacak bir içe aktarma yok.', true);
    sonIslem.delete(t);
    if (t.tagName === 'TEXTAREA') {
      t.value = s.eski;
      girdiOlayi(t);
    } else {
      // From the last row up: a list drawn again after each removal numbers its rows anew.
      satirlari(t).slice(-s.n).reverse().forEach(function (r) {
        var sil = Array.prototype.find.call(r.querySelectorAll('button'), function (b) { return b.textContent.trim() === '−'; });
        if (sil) sil.click();
        else r.remove();
      });
    }
    G.msg(s.n + ' satırlık içe aktarma geri alındı.');
  }

  function uzanti(ad) { return (/\.([^.]+)$/.exec(String(ad).toLowerCase()) || [])[1] || ''; }

  // The rows of the sheet that names the most people; a text file is one table.
  function dosyaTablosu(dosya) {
    if (dosya.size > EN_BUYUK) {
      return Promise.reject(new Error('dosya çok büyük (' + Math.round(dosya.size / 1048576) + ' MB); bir kişi listesi bu kadar büyük olmaz.'));
    }
    var u = uzanti(dosya.name);
    if (['xlsx', 'xls', 'ods', 'csv', 'txt', 'tsv'].indexOf(u) < 0) {
      return Promise.reject(new Error('Excel (.xlsx/.xls/.ods), CSV ya da metin dosyası seçin.'));
    }
    return dosya.arrayBuffer().then(function (ab) {
      var bayt = new Uint8Array(ab);
      if (u === 'csv' || u === 'txt' || u === 'tsv') return L.metinTablo(OKU.metinCoz(bayt));
      return OKU.excel().then(function (X) {
        var k = OKU.kitap(X, bayt);
        var enIyi = [], say = -1;
        (k.SheetNames || []).forEach(function (ad) {
          var rows = OKU.sayfaSatirlari(X, k.Sheets[ad]);
          var n = L.coz(rows).kayitlar.length;
          if (n > say) { say = n; enIyi = rows; }
        });
        return enIyi;
      });
    });
  }

  function pencere(t) {
    if (!t || !t.isConnected) return;
    var ad = etiket(t);
    var desen = L.desen(ad);
    var sonuc = null;
    var secimler = [];

    var ozet = h('p', { class: 'xaOzet', role: 'status' });
    var liste = h('div', { class: 'xaListe' });
    var ekSecenek = h('input', { type: 'checkbox' });
    var dosya = h('input', { type: 'file', accept: '.xlsx,.xls,.ods,.csv,.txt,.tsv', 'aria-label': 'Liste dosyası' });
    var yapistir = h('textarea', { rows: '4', placeholder: 'veya buraya yapıştırın (Excel\'den kopyala-yapıştır, her satır bir kişi)', 'aria-label': 'Yapıştırılan liste' });

    function hata(x) {
      sonuc = null;
      ozet.className = 'xaOzet msg err';
      ozet.textContent = x;
      liste.replaceChildren();
      secimler = [];
    }

    function ciz() {
      if (!sonuc) return;
      if (!sonuc.kayitlar.length) {
        return hata('Ad Soyad bulunamadı. İlk satırda "Ad Soyad" (veya "Adı" + "Soyadı") başlığı olsun ya da tek sütun isim listesi verin.');
      }
      var g = L.grupla(sonuc.kayitlar);
      var satirlar = g.kayitlar.map(function (k) { return L.satirMetni(k, desen, ekSecenek.checked); });
      var isaretli = L.isaretle(g.kayitlar, satirlar, mevcutDegerler(t));
      ozet.className = 'xaOzet';
      ozet.textContent = g.kayitlar.length + ' kişi bulundu' +
        (sonuc.basliksiz ? ' (başlık yok: ilk metin sütunu Ad Soyad sayıldı)' : ' · sütunlar: ' + sonuc.roller.join(', ')) +
        (g.gruplu ? ' · kurullara göre gruplandı' : '') + (sonuc.kesik ? ' · yalnız ilk ' + OKU.EN_COK_SATIR + ' satır okundu' : '');
      secimler = isaretli.map(function (s) {
        var kutu = h('input', { type: 'checkbox' });
        kutu.checked = !s.kopya;
        return { kutu: kutu, x: s.x, el: h('label', { class: 'xaKisi' }, [kutu, h('span', { text: s.x + (s.kopya ? '  (zaten var, atlanır)' : '') })]) };
      });
      liste.replaceChildren.apply(liste, secimler.map(function (s) { return s.el; }));
    }

    // A pasted or CSV list is cut where a sheet is, so that the dialog stays usable.
    function tablodan(rows) {
      sonuc = L.coz(rows.slice(0, OKU.EN_COK_SATIR));
      sonuc.kesik = rows.length > OKU.EN_COK_SATIR;
      ciz();
    }

    dosya.addEventListener('change', function () {
      var f = dosya.files && dosya.files[0];
      if (!f) return;
      ozet.className = 'xaOzet';
      ozet.textContent = 'Okunuyor…';
      dosyaTablosu(f).then(tablodan, function (e) { hata('Okunamadı: ' + String(e && e.message || e)); });
    });
    // Read once typing pauses: a long list typed or pasted line by line would otherwise be read
    // again for every character.
    var yazimSaati = 0;
    yapistir.addEventListener('input', function () {
      clearTimeout(yazimSaati);
      yazimSaati = setTimeout(function () {
        if (!yapistir.value.trim()) { sonuc = null; ozet.textContent = ''; liste.replaceChildren(); secimler = []; return; }
        tablodan(L.metinTablo(yapistir.value));
      }, 150);
    });
    ekSecenek.addEventListener('change', ciz);

    var ort = h('div', { class: 'xaOrtu', role: 'presentation' });
    function kapat() { ort.remove(); document.removeEventListener('keydown', tus); }
    function tus(e) { if (e.key === 'Escape') kapat(); }
    var kutu = h('div', { class: 'xaPencere', role: 'dialog', 'aria-modal': 'true', 'aria-label': 'Excel\'den ekle' }, [
      h('h3', { text: '📎 Excel\'den ekle — ' + (ad ? ad.slice(0, 80) : 'liste') }),
      h('p', { class: 'xaNot', text: 'Dosya bilgisayarınızda okunur, hiçbir yere gönderilmez. Excel (.xlsx/.xls/.ods), CSV veya yapıştırılan metin.' +
        (desen ? ' Satır biçimi: ' + desen.join(' | ') : '') }),
      dosya,
      yapistir,
      desen ? null : h('label', { class: 'xaSecenek' }, [ekSecenek, ' Görev/branş/sınıf/no sütunlarını da isme ekle']),
      ozet,
      liste,
      h('div', { class: 'bar' }, [
        h('button', {
          type: 'button', class: 'xaTamam', text: 'Seçilenleri ekle',
          on: {
            click: function () {
              var yeni = secimler.filter(function (s) { return s.kutu.checked; }).map(function (s) { return s.x; });
              if (!yeni.length) return hata('Eklenecek kişi seçilmedi.');
              if (!t.isConnected) { kapat(); return G.msg('Liste bu arada kapandı; ekleme yapılmadı.', true); }
              ekle(t, yeni);
              kapat();
              var n = sonIslem.get(t) ? sonIslem.get(t).n : 0;
              G.msg(n + ' satır eklendi. Geri almak için "' + GERI_AL + '".');
            },
          },
        }),
        h('button', { type: 'button', class: 'sec', text: 'Vazgeç', on: { click: kapat } }),
      ]),
    ].filter(Boolean));
    ort.appendChild(kutu);
    ort.addEventListener('click', function (e) { if (e.target === ort) kapat(); });
    document.addEventListener('keydown', tus);
    document.body.appendChild(ort);
    dosya.focus();
  }

  G.LISTE_AL_EKRAN = { tara: tara, ekle: ekle, geriAl: geriAl };
})(window);
