// Assessment library screen: the teacher's books, offline search over the guide pages and
// plain-text drafts that cite matching pages. Reads the store; keeps no data of its own.
(function (G) {
  'use strict';
  if (G.OLCME_EKRAN) return;
  var A = G.OLCME_ARA;
  var D = G.OLCME_DEPO;
  var h = G.h;

  var CSS = [
    '.ok-kap{max-width:1100px;display:grid;gap:12px}',
    '.ok-kart,.ok-hero{background:#fff;border:1px solid #f0d2c0;border-radius:15px;padding:14px 16px}',
    '.ok-hero{border-radius:18px}',
    '.ok-hero h2,.ok-kart h3{margin:0 0 8px}',
    '.ok-soluk{color:#6b5d54;font-size:15px}',
    '.ok-msg{margin:0;font-weight:700;color:#0f766e;min-height:1.5em}',
    '.ok-msg.ok-tehlike{color:#9f2d20}',
    '.ok-sekmeler{display:flex;flex-wrap:wrap;gap:8px}',
    '.ok-kap button{min-height:44px;background:#c2410c;color:#fff;font-weight:700;border:0;border-radius:12px;padding:8px 14px}',
    '.ok-kap button.ok-ikinci{background:#fff;color:#0f766e;border:2px solid #0f766e;box-shadow:none}',
    '.ok-kap button[aria-pressed=true]{outline:3px solid #fed7aa;outline-offset:1px}',
    '.ok-alanlar{display:grid;grid-template-columns:repeat(auto-fill,minmax(220px,1fr));gap:10px;margin:10px 0}',
    '.ok-alanlar label{display:flex;flex-direction:column;gap:4px;font-weight:700;font-size:16px}',
    '.ok-kap input,.ok-kap select{min-height:44px}',
    '.ok-etiket{display:inline-block;background:#fff0e6;color:#8a3410;border-radius:999px;padding:2px 10px;font-size:14px;margin:2px 4px 2px 0}',
    '.ok-cubuk{height:9px;background:#f3e3d8;border-radius:9px;overflow:hidden;margin:8px 0}',
    '.ok-cubuk>div{height:100%;background:#0f766e;width:0}',
    '.ok-liste{list-style:none;margin:0;padding:0;display:grid;gap:8px}',
    '.ok-liste>li{border:1px solid #f0d2c0;border-radius:12px;padding:10px 12px}',
    '.ok-kucuk{font-size:14px;color:#5b5049;margin:4px 0}',
    '.ok-eylem{display:flex;flex-wrap:wrap;gap:8px;margin-top:8px}',
    '.ok-ozet{max-height:460px;overflow:auto;padding-left:1.4em}',
    '.ok-ozet li{margin-bottom:8px}',
    '.ok-cikti{white-space:pre-wrap;background:#fffaf6;border:1px solid #f0d2c0;border-radius:12px;padding:12px;font:15px/1.5 system-ui,"Segoe UI",Arial,sans-serif;min-height:3em;overflow-wrap:anywhere}',
    '.ok-alinti{margin:6px 0;overflow-wrap:anywhere}',
    '@media (max-width:600px){.ok-kart,.ok-hero{padding:10px}.ok-eylem button,.ok-kart>button{flex:1 1 100%;width:100%}}',
  ].join('\n');

  function stil() {
    if (document.getElementById('qx-olcme-kutuphane-css')) return;
    document.head.appendChild(h('style', { id: 'qx-olcme-kutuphane-css', text: CSS }));
  }

  function sinifSecim(ilk, etiketle) {
    return h('select', {}, [h('option', { value: '', text: ilk })].concat(A.SINIFLAR.map(function (s) {
      return h('option', { value: s, text: etiketle ? s + '. sınıf' : s });
    })));
  }
  function alan(etiket, girdi) { return h('label', {}, [etiket, girdi]); }
  function cubuk() { return h('div', { class: 'ok-cubuk', role: 'progressbar', 'aria-valuemin': '0', 'aria-valuemax': '100' }, [h('div', {})]); }
  function cubukYaz(c, yuzde) {
    var y = Math.max(0, Math.min(100, Math.round(yuzde)));
    c.firstChild.style.width = y + '%';
    c.setAttribute('aria-valuenow', String(y));
  }
  function dugme(metin, fn, ikinci) { return h('button', { type: 'button', class: ikinci ? 'ok-ikinci' : null, text: metin, on: { click: fn } }); }
  function etiket(metin) { return h('span', { class: 'ok-etiket', text: metin }); }

  function kucukSatir(k) {
    return (k.grade ? k.grade + '. sınıf · ' : '') + (k.course || 'Ders belirtilmedi') + ' · ' + (k.pageCount || 0) + ' sayfa · ' +
      (k.indexedPages || 0) + ' metin sayfası';
  }
  function metinEtiketi(k) {
    if (k.status === 'indexed') return 'Metin indekslendi';
    if (k.status === 'not_indexed') return 'Metin henüz yok · resmî PDF eklenince dolar';
    return 'Metin çıkarılamadı / tarama olabilir';
  }
  function pdfAc(url) { G.open(url, '_blank', 'noopener,noreferrer'); }

  function ac(w) {
    stil();
    var sekme = null;
    var mesaj = h('p', { class: 'ok-msg', 'data-ok-msg': '', role: 'status', 'aria-live': 'polite', text: 'Kütüphane hazırlanıyor…' });
    var panel = h('div', { class: 'ok-panel' });
    var SEKMELER = [['library', 'Kitaplarım'], ['search', 'Kaynaklarda Ara'], ['create', 'Etkinlik / Ölçme Aracı']];
    var dugmeler = SEKMELER.map(function (s) {
      return h('button', { type: 'button', 'data-tab': s[0], 'aria-pressed': 'false', text: s[1], on: { click: function () { goster(s[0]); } } });
    });
    var kap = h('div', { class: 'ok-kap' }, [
      h('div', { class: 'ok-hero' }, [
        h('h2', { text: 'Sınıf İçi Ölçme ve Değerlendirme Kütüphanesi' }),
        h('p', { text: 'Bakanlığın sınıf içi ölçme ve değerlendirme kılavuzları ilk açılışta kütüphaneye hazır yüklenir. Kitap ve sayfa metinlerinde internet olmadan arama yapabilir, etkinlik ve ölçme aracı taslakları hazırlayabilirsiniz.' }),
        h('p', { class: 'ok-soluk', text: 'Metinler yalnızca bu tarayıcının IndexedDB alanında kalır; dışarıdaki hiçbir yapay zekâ hizmeti kullanılmaz. Kitap özetleri kılavuzun kendi metninden alınır (etkinlik adı, tema/ünite, öğrenme çıktısı ve sayfa), üretilmiş içerik değildir. Resmî PDF bağlantısı bakanlığın adresine gider.' }),
      ]),
      mesaj,
      h('div', { class: 'ok-sekmeler', role: 'group', 'aria-label': 'Kütüphane bölümleri' }, dugmeler),
      panel,
    ]);
    w.replaceChildren(kap);

    function yaz(metin, tehlike) {
      mesaj.textContent = metin;
      mesaj.classList.toggle('ok-tehlike', !!tehlike);
    }
    function canli() { return kap.isConnected; }
    function hataGoster(e) { yaz(e && e.message ? e.message : String(e), true); }

    // ad: the tab; sonra: the message the library tab shows once its books are read (else
    // the status line).
    function goster(ad, sonra) {
      if (!canli()) return;
      sekme = ad;
      dugmeler.forEach(function (b) { b.setAttribute('aria-pressed', String(b.getAttribute('data-tab') === ad)); });
      panel.replaceChildren();
      if (ad === 'library') return kitaplik(sonra);
      if (ad === 'search') return arama();
      return olustur();
    }

    // ---- Kitaplarım ----
    function kitaplik(sonra) {
      var adG = h('input', { type: 'text', placeholder: 'Kitap adı (dosya adından otomatik doldurulur)' });
      var sinifG = sinifSecim('Sınıf seçin');
      var dersG = h('input', { type: 'text', placeholder: 'Ders adı (örn. Fen Bilimleri)' });
      var dosyaG = h('input', { type: 'file', multiple: '', accept: 'application/pdf,.pdf' });
      var ilerleme = cubuk();
      var aktar = dugme('PDF’leri aktar', function () { iceAktar(); });
      panel.appendChild(h('div', { class: 'ok-kart' }, [
        h('h3', { text: 'Ek kılavuz PDF’si ekle (isteğe bağlı)' }),
        h('p', { class: 'ok-soluk', text: 'Resmî kılavuzların yanına kendi PDF’lerinizi ekleyebilirsiniz. Metin sayfa sayfa bu bilgisayarda çıkarılır; PDF hiçbir sunucuya gönderilmez.' }),
        h('p', { class: 'ok-soluk', text: 'Resmî bir kılavuzun PDF’sini bakanlığın sitesindeki dosya adıyla (örneğin tur5.pdf veya fiz9.pdf) eklerseniz sayfaları o kılavuzun kaydına yerleşir ve etkinlik özeti çıkarılır; böylece kütüphane bu bilgisayarda tamamlanır.' }),
        h('div', { class: 'ok-alanlar' }, [alan('Kitap adı', adG), alan('Sınıf', sinifG), alan('Ders', dersG), alan('PDF dosyaları', dosyaG)]),
        ilerleme,
        aktar,
      ]));
      var durumSatiri = h('p', { text: '' });
      var durumCubugu = cubuk();
      var metinNotu = h('p', { class: 'ok-soluk hidden' });
      panel.appendChild(h('div', { class: 'ok-kart' }, [h('h3', { text: 'Kütüphane durumu' }), durumSatiri, durumCubugu, metinNotu]));
      var liste = h('div', {});
      panel.appendChild(liste);

      D.all('books').then(function (kitaplar) {
        if (!canli() || sekme !== 'library') return;
        var T = D.hedef();
        var resmi = kitaplar.filter(A.resmiMi);
        var satir = A.durumSatiri(kitaplar, T);
        durumSatiri.textContent = satir;
        cubukYaz(durumCubugu, resmi.length / T * 100);
        if (sonra) yaz(sonra.metin, sonra.tehlike); else yaz(satir);
        var metinsiz = resmi.filter(function (k) { return !(k.indexedPages > 0); }).length;
        if (metinsiz) {
          metinNotu.textContent = 'Bu sürümde ' + metinsiz + ' resmî kılavuzun yalnızca künyesi (adı, sınıfı, dersi, sayfa sayısı ve resmî adresi) hazır gelir; sayfa metinleri ve etkinlik özetleri, kılavuzun PDF’sini yukarıdan eklediğinizde bu bilgisayarda oluşturulur.';
          metinNotu.classList.remove('hidden');
        }
        if (!kitaplar.length) {
          liste.appendChild(h('div', { class: 'ok-kart' }, [h('p', { text: 'Henüz kitap yok. Hazır indeks yüklenemediyse ODSGM PDF’lerini aşağıdan ekleyebilirsiniz.' })]));
          return;
        }
        liste.appendChild(h('div', { class: 'ok-kart' }, [
          h('h3', { text: 'Kitaplar' }),
          h('ul', { class: 'ok-liste' }, A.kitapSirala(kitaplar).map(function (k) {
            return h('li', { 'data-kitap': k.id }, [
              h('b', { text: k.title }),
              h('p', { class: 'ok-kucuk', text: kucukSatir(k) }),
              h('div', {}, [etiket(k.preload ? 'Hazır yüklü' : 'Ek yükleme'), etiket(metinEtiketi(k))]),
              h('div', { class: 'ok-eylem' }, [
                dugme('Özet', function () { kitapGorunumu(k); }, true),
                k.url ? dugme('PDF’yi aç', function () { pdfAc(k.url); }, true) : null,
                dugme('Sil', function () { sil(k); }, true),
              ]),
            ]);
          })),
        ]));
      }).catch(function (e) {
        // A seeding failure already names the cause; keep it in view.
        if (sonra) yaz(sonra.metin, sonra.tehlike); else hataGoster(e);
      });

      function iceAktar() {
        var dosyalar = Array.prototype.slice.call(dosyaG.files || []);
        if (!dosyalar.length) return yaz('En az bir PDF seçin.', true);
        aktar.disabled = true;
        cubukYaz(ilerleme, 0);
        yaz(dosyalar.length + ' PDF okunuyor…');
        D.iceAktar(dosyalar, { title: adG.value, grade: sinifG.value, course: dersG.value }, function (x) {
          if (x.toplam) cubukYaz(ilerleme, (x.bitti + x.sayfa / x.toplam) / dosyalar.length * 100);
          else cubukYaz(ilerleme, x.bitti / dosyalar.length * 100);
        }).then(function (r) {
          var m = r.imported + ' kitap aktarıldı.';
          if (r.filled.length) m += ' Resmî kılavuz sayfaları eklendi: ' + r.filled.join('; ') + '.';
          if (r.failures.length) m += ' Aktarılamayan: ' + r.failures.join('; ');
          goster('library', { metin: m, tehlike: r.imported === 0 });
        }, function (e) {
          aktar.disabled = false;
          hataGoster(e);
        });
      }
    }

    function sil(k) {
      if (!G.confirm('Bu kitabı ve indeksini silmek istiyor musunuz?')) return;
      D.delBook(k.id).then(function () { goster('library'); }, hataGoster);
    }

    function kitapGorunumu(k) {
      panel.replaceChildren();
      panel.appendChild(dugme('← Kitaplar', function () { goster('library'); }, true));
      panel.appendChild(h('div', { class: 'ok-kart', 'data-kitap-gorunum': k.id }, [
        h('h3', { text: k.title }),
        h('p', { class: 'ok-kucuk', text: kucukSatir(k) }),
        h('div', {}, [etiket(k.preload ? 'Hazır yüklü · ODSGM' : 'Ek yükleme'), etiket(metinEtiketi(k))]),
        h('div', { class: 'ok-eylem' }, [k.url ? dugme('PDF’yi aç', function () { pdfAc(k.url); }, true) : null, dugme('Sil', function () { sil(k); }, true)]),
      ]));
      var ogeler = k.summary && Array.isArray(k.summary.items) ? k.summary.items : [];
      var ozet = h('div', { class: 'ok-kart' }, [h('h3', { text: 'Özet' })]);
      if (!ogeler.length) {
        ozet.appendChild(h('p', {
          text: k.preload ? 'Bu kılavuz için çıkarılmış etkinlik özeti yok.'
            : 'Elle yüklenen kitaplarda özet çıkarılmadı. Arama sekmesinden sayfa metinlerinde arama yapabilirsiniz.',
        }));
      } else {
        ozet.appendChild(h('p', { class: 'ok-soluk', text: 'Bu özet kitabın kendi metninden alınmıştır (etkinlik adı, tema/ünite, öğrenme çıktısı ve sayfa). Üretilmiş veya yorumlanmış içerik değildir. ' + ogeler.length + ' etkinlik.' }));
        ozet.appendChild(h('ol', { class: 'ok-ozet' }, ogeler.map(function (o) {
          return h('li', { value: o.n ? String(o.n) : null }, [
            h('b', { text: (o.n ? o.n + '. ' : '') + (o.name || '') }),
            ' ', etiket('Sayfa ' + o.page), o.theme ? etiket(o.theme) : null,
          ].concat((o.outcomes || []).map(function (c) { return h('p', { class: 'ok-kucuk', text: c }); })));
        })));
      }
      panel.appendChild(ozet);
    }

    // ---- Kaynaklarda Ara ----
    function arama() {
      var sorgu = h('input', { type: 'search', placeholder: 'Örn. biçimlendirici değerlendirme, ışık ve gölge', 'aria-label': 'Arama' });
      var sinif = sinifSecim('Tüm sınıflar', true);
      var sonuclar = h('div', { class: 'ok-sonuclar' });
      function ara() {
        if (!A.anahtar(sorgu.value).length) return yaz('Aramak için bir sözcük yazın.', true);
        D.dizin().then(function (d) {
          if (!canli()) return;
          var r = A.ara(d, sorgu.value, sinif.value);
          sonuclar.replaceChildren();
          if (!r.isabetler.length) return sonuclar.appendChild(h('p', { text: 'Eşleşme bulunamadı.' }));
          yaz(r.isabetler.length + ' sayfada eşleşme bulundu.');
          sonuclar.appendChild(h('div', { class: 'ok-liste' }, r.isabetler.slice(0, A.KART).map(function (x) {
            return h('div', { class: 'ok-kart', 'data-sonuc': x.sayfa.id }, [
              h('b', { text: x.kitap.title }),
              h('div', {}, [etiket(x.kitap.grade ? x.kitap.grade + '. sınıf' : 'Sınıf belirtilmedi'), etiket(x.kitap.course || 'Ders belirtilmedi'), etiket('Sayfa ' + x.sayfa.page)]),
              h('p', { class: 'ok-alinti', text: A.alinti(x.sayfa.text, r.anahtarlar) }),
              h('p', { class: 'ok-kucuk', text: 'Kaynak: ' + x.kitap.title + ', s. ' + x.sayfa.page }),
            ]);
          })));
        }).catch(hataGoster);
      }
      sorgu.addEventListener('keydown', function (e) { if (e.key === 'Enter') ara(); });
      panel.appendChild(h('div', { class: 'ok-kart' }, [
        h('h3', { text: 'Kılavuzlarda ara' }),
        h('p', { class: 'ok-soluk', text: 'Bir sözcük, konu, öğrenme çıktısı veya etkinlik adı yazın. Sonuçlar kitap ve sayfasıyla gelir; arama, kütüphanedeki sayfa metinlerinde internet olmadan yapılır.' }),
        h('div', { class: 'ok-alanlar' }, [alan('Arama', sorgu), alan('Sınıf süzgeci', sinif)]),
        dugme('Ara', ara),
      ]));
      panel.appendChild(sonuclar);
      sorgu.focus();
    }

    // ---- Etkinlik / Ölçme Aracı ----
    function olustur() {
      var sinif = sinifSecim('Sınıf seçin');
      var ders = h('input', { type: 'text', placeholder: 'Ders (örn. Türkçe)' });
      var konu = h('input', { type: 'text', placeholder: 'Konu / öğrenme çıktısı' });
      var tur = h('select', {}, A.TURLER.map(function (t) { return h('option', { value: t, text: t }); }));
      var cikti = h('pre', { class: 'ok-cikti', 'aria-live': 'polite' });
      function hazirla() {
        var girdi = { sinif: sinif.value, ders: ders.value.trim(), konu: konu.value.trim(), tur: tur.value };
        if (!girdi.sinif || !girdi.ders || !girdi.konu) return yaz('Sınıf, ders ve konu alanlarını doldurun.', true);
        D.dizin().then(function (d) {
          cikti.textContent = A.taslak(girdi, A.taslakKaynaklari(d, girdi.sinif, girdi.ders, girdi.konu));
        }).catch(function (e) { cikti.textContent = 'Taslak oluşturulamadı: ' + (e && e.message ? e.message : String(e)); });
      }
      panel.appendChild(h('div', { class: 'ok-kart' }, [
        h('h3', { text: 'Etkinlik / ölçme aracı taslağı' }),
        h('p', { class: 'ok-soluk', text: 'Sınıf, ders ve konuya göre genel bir öğretmen taslağı hazırlanır; kılavuzlarda eşleşen sayfalar kaynak olarak altında listelenir.' }),
        h('div', { class: 'ok-alanlar' }, [alan('Sınıf', sinif), alan('Ders', ders), alan('Konu / öğrenme çıktısı', konu), alan('Hazırlanacak içerik', tur)]),
        dugme('Taslak oluştur', hazirla),
      ]));
      panel.appendChild(cikti);
    }

    // ---- start ----
    yaz('ODSGM kılavuzları yükleniyor…');
    D.ensureSeed(function (m) { if (canli()) yaz(m); }).then(function () {
      goster(sekme || 'library');
    }, function (e) {
      var m = 'Hazır kılavuzlar yüklenemedi: ' + (e && e.message ? e.message : String(e)) + ' Elle PDF ekleyebilirsiniz.';
      yaz(m, true);
      if (!sekme || sekme === 'library') goster('library', { metin: m, tehlike: true });
    });
  }

  G.OLCME_EKRAN = { ac: ac };
})(window);
