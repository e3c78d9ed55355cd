/* Class-lists screen `qx_siniflar`: drop zone and chooser for e-Okul / Ravelin files, the help
   box, and the list of stored classes with pending classes, "Göster" and two-press deletes. */
(function (G, E) {
  'use strict';
  if (!E || typeof document === 'undefined') return;

  var ONAY_SURESI = 4000;

  // The spreadsheet reader is large and only needed when a file is read: its script is added
  // on the first import. A failed load may be retried with the next file.
  var okuyucuSozu = null;
  E.okuyucuYukle = function () {
    if (!okuyucuSozu) {
      okuyucuSozu = new Promise(function (tamam, hata) {
        var s = document.createElement('script');
        s.src = 'xlsx.js';
        s.onload = function () {
          if (typeof XLSX === 'object' && XLSX && XLSX.read) tamam(XLSX);
          else hata(new Error('Excel okuyucu yüklenemedi.'));
        };
        s.onerror = function () { hata(new Error('Excel okuyucu yüklenemedi.')); };
        document.head.appendChild(s);
      });
      okuyucuSozu.catch(function () { okuyucuSozu = null; });
    }
    return okuyucuSozu;
  };

  function stilEkle() {
    if (document.getElementById('qxek-css')) return;
    var st = document.createElement('style');
    st.id = 'qxek-css';
    st.textContent = [
      '.qxek-birak{border:2px dashed #c2410c;border-radius:16px;padding:18px;text-align:center;background:#fffaf6;cursor:pointer;margin:12px 0}',
      '.qxek-birak.ust{background:#ffedd5;border-color:#9a3412}',
      '.qxek-birak small{display:block;margin-top:6px;color:#6b7280}',
      '.qxek-tablo{border-collapse:collapse;width:100%;max-width:860px;background:#fff}',
      '.qxek-tablo th,.qxek-tablo td{border-bottom:1px solid #eadfd6;padding:6px 8px;text-align:left;vertical-align:middle}',
      '.qxek-tablo tr.bekleyen td{background:#fef3c7}',
      '.qxek-tablo input{padding:4px 8px;width:9em}',
      '.qxek-tablo .ogr-satir td{font-size:13px;color:#374151}',
      '.qxek-tablo button{min-height:32px;padding:4px 10px}',
      // On a phone-wide window the four columns and their buttons must fit without sideways scrolling.
      '@media (max-width:480px){.qxek-tablo{font-size:14px}.qxek-tablo th,.qxek-tablo td{padding:6px 4px}.qxek-tablo td{overflow-wrap:anywhere}' +
        // A button's word never breaks inside ("Gös/ter").
        '.qxek-tablo button{overflow-wrap:normal;white-space:nowrap}}',
      '.qxek-kutu{border:1px solid #eadfd6;border-radius:14px;padding:10px 14px;margin:10px 0;background:#fff}',
      '@media print{.qxek-kutu{display:none}}',
    ].join('\n');
    document.head.appendChild(st);
  }
  E._stilEkle = stilEkle;

  // A destructive button acts only on a second press within a few seconds.
  function ikiBasis(dugme, onayMetni, yap) {
    var ilk = dugme.textContent, saat = 0;
    dugme.addEventListener('click', function () {
      if (!saat) {
        dugme.textContent = onayMetni;
        saat = setTimeout(function () { saat = 0; dugme.textContent = ilk; }, ONAY_SURESI);
        return;
      }
      clearTimeout(saat);
      saat = 0;
      yap();
    });
    return dugme;
  }
  E._ikiBasis = ikiBasis;

  function trTarih(ms) {
    var d = new Date(ms);
    if (!ms || isNaN(d.getTime())) return '';
    return String(d.getDate()).padStart(2, '0') + '.' + String(d.getMonth() + 1).padStart(2, '0') + '.' + d.getFullYear();
  }

  function yaz(fn, sonra) {
    try {
      fn();
      if (sonra) sonra();
    } catch (e) {
      G.msg(String(e && e.message || e), true);
    }
  }

  function listeCiz(alan) {
    var h = G.h, s = E.siniflar(), anahtarlar = E.anahtarlar(s);
    var yeniden = function () { listeCiz(alan); };
    if (!anahtarlar.length) {
      alan.replaceChildren(h('p', { text: 'Henüz sınıf listesi yok.' }));
      return;
    }
    var govde = h('tbody');
    anahtarlar.forEach(function (k) {
      var liste = Array.isArray(s[k] && s[k].ogrenciler) ? s[k].ogrenciler : [];
      if (k.charAt(0) === '?') {
        var girdi = h('input', { type: 'text', placeholder: 'ör. 9-A', 'aria-label': 'Sınıf' });
        girdi.addEventListener('change', function () {
          if (!girdi.value.trim()) return;
          yaz(function () {
            var yeni = E.bekleyeniAta(k, girdi.value);
            if (!yeni) return;
            yeniden();
            G.msg(yeni + ' olarak kaydedildi.');
          });
        });
        govde.appendChild(h('tr', { class: 'bekleyen' }, [
          h('td', {}, [h('b', { text: 'Sınıf bulunamadı: ' }), k.slice(1), ' → ', girdi]),
          h('td', { text: String(liste.length) }),
          h('td'),
          h('td', { text: 'Sınıfı yazıp Enter\'a basın' }),
        ]));
        return;
      }
      var ogrSatiri = h('tr', { class: 'ogr-satir hidden' }, [h('td', { colspan: '4', text: liste.map(function (o) {
        return [o.no, o.ad].filter(Boolean).join(' ');
      }).join(' · ') })]);
      var sil = ikiBasis(h('button', { type: 'button', class: 'sec', title: 'Bu sınıfın listesini cihazdan sil', text: 'Sil' }),
        'Emin misiniz?', function () { yaz(function () { E.sinifSil(k); }, yeniden); });
      govde.appendChild(h('tr', {}, [
        h('td', {}, [h('b', { text: k })]),
        h('td', { text: String(liste.length) }),
        h('td', { text: trTarih(s[k].zaman) }),
        h('td', {}, [
          h('button', { type: 'button', class: 'sec', text: 'Göster', 'aria-expanded': 'false', on: { click: function (ev) {
            var acik = ogrSatiri.classList.toggle('hidden') === false;
            ev.currentTarget.textContent = acik ? 'Gizle' : 'Göster';
            ev.currentTarget.setAttribute('aria-expanded', acik ? 'true' : 'false');
          } } }),
          ' ', sil,
        ]),
      ]));
      govde.appendChild(ogrSatiri);
    });
    var tumu = ikiBasis(h('button', { type: 'button', class: 'sec', text: 'Tüm listeleri sil' }), 'Emin misiniz? Tekrar tıklayın', function () {
      yaz(function () { E.tumunuSil(); }, function () { yeniden(); G.msg('Tüm sınıf listeleri bu cihazdan silindi.'); });
    });
    alan.replaceChildren(
      h('table', { class: 'qxek-tablo' }, [
        h('thead', {}, [h('tr', {}, ['Sınıf', 'Öğrenci', 'Güncelleme', ''].map(function (t) { return h('th', { text: t }); }))]),
        govde,
      ]),
      h('div', { class: 'bar' }, [tumu]));
  }

  function iceAl(dosyalar, alan) {
    var liste = Array.prototype.slice.call(dosyalar || []);
    if (!liste.length) return Promise.resolve();
    G.msg(liste.length + ' dosya okunuyor…');
    return E.topluIceAl(liste).then(function (t) {
      listeCiz(alan);
      var m = E.iceAlMesaji(t);
      G.msg(m.x, m.hata);
    });
  }

  function sinifEkrani(id) {
    var h = G.h;
    stilEkle();
    var w = E.aracEkrani(id || 'qx_siniflar', 'Sınıf Listelerim');
    var alan = h('div', { id: 'qxekListe' });
    var secici = h('input', { type: 'file', accept: '.xls,.xlsx,.ods,.csv,.txt,.json', multiple: 'multiple', class: 'hidden', id: 'qxekDosya' });
    secici.addEventListener('change', function () {
      var dosyalar = Array.prototype.slice.call(secici.files || []);
      // Cleared at once, so choosing the same file again fires another change.
      secici.value = '';
      iceAl(dosyalar, alan);
    });
    var birak = h('div', { class: 'qxek-birak', role: 'button', tabindex: '0', id: 'qxekBirak' }, [
      h('b', { text: 'e-Okul Sınıf Listesi' }),
      ' (.xls) dosyalarını buraya bırakın ya da tıklayıp seçin',
      h('small', { text: 'Birden çok sınıf seçebilirsiniz. Ravelin\'in "sinif-listeleri.json" dosyası da kabul edilir.' }),
    ]);
    birak.addEventListener('click', function () { secici.click(); });
    birak.addEventListener('keydown', function (e) {
      if (e.key === 'Enter' || e.key === ' ') { e.preventDefault(); secici.click(); }
    });
    birak.addEventListener('dragover', function (e) { e.preventDefault(); birak.classList.add('ust'); });
    birak.addEventListener('dragleave', function () { birak.classList.remove('ust'); });
    birak.addEventListener('drop', function (e) {
      e.preventDefault();
      birak.classList.remove('ust');
      iceAl(e.dataTransfer && e.dataTransfer.files, alan);
    });
    w.append(
      h('p', { text: 'Sınıf listelerinizi bir kez yükleyin; rehberlik formlarında, sosyometride ve risk haritasında ' +
        'sınıf ve öğrenciyi bu listelerden seçersiniz. Yalnızca okul numarası ve ad soyad saklanır, kimlik numaraları ' +
        'okunmaz. Listeler bu cihazda kalır; yalnızca hesap eşitlemesini açtıysanız kendi hesabınıza gider.' }),
      birak,
      secici,
      h('details', { class: 'qxek-kutu' }, [
        h('summary', { text: 'Listeleri Ravelin\'den nasıl aktarırım?' }),
        h('ol', {}, [
          h('li', { text: 'e-Okul not giriş ekranında Ravelin\'in sınıf listelerini öğrenen düğmesine basın (bir kez yeterli).' }),
          h('li', { text: 'Ravelin\'in "Excel\'den not girişi" sayfasında bu program için sınıf listelerini indiren düğmeye basın.' }),
          h('li', { text: 'İnen "sinif-listeleri.json" dosyasını buraya bırakın.' }),
        ]),
      ]),
      alan);
    listeCiz(alan);
  }

  E.sinifEkrani = sinifEkrani;
  E._iceAl = iceAl;
})(typeof window !== 'undefined' ? window : globalThis, typeof QXEK === 'object' ? QXEK : null);
