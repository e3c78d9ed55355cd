/* Sosyometri ve "Kimdir Bu?" ekranı: sihirbaz adımları, yanıt tablosu, sosyogram kutusu ve
   PNG çıktısı. Ortak öğrenci listesi adımı risk haritası da kullanır. */
(function (G) {
  'use strict';
  var S = G.QXSOS;
  if (!S || !G.QXX || !G.QXX.ui) return;
  var h = G.QXX.ui.h;

  function metin(x) { return x === null || x === undefined ? '' : String(x); }
  function mesaj(t, hata) { if (typeof G.msg === 'function') G.msg(t, hata); }

  // Ready classes (no pending "?" key) in the class-list module's order.
  function siraliSiniflar(store) { return G.QXEK.hazirAnahtarlar(store); }
  // The class-list module owns the store and loads before this file.
  function sinifDeposu() { return G.QXEK.siniflar(); }

  function etiket(yazi, kontrol, cls) { return h('label', { class: cls || null }, [yazi, kontrol]); }

  function secim(secenekler, deger, degisti) {
    var s = h('select', { on: { change: function () { degisti(s.value); } } }, secenekler.map(function (o) {
      return h('option', { value: o[0], text: o[1] });
    }));
    s.value = deger;
    if (s.selectedIndex < 0) s.selectedIndex = 0;
    return s;
  }

  function girdi(tur, deger, degisti, ek) {
    var i = h('input', Object.assign({ type: tur }, ek || {}));
    i.value = metin(deger);
    i.addEventListener('input', function () { degisti(i.value); });
    return i;
  }

  function alan(deger, degisti, ek) {
    var t = h('textarea', ek || {});
    t.value = metin(deger);
    t.addEventListener('input', function () { degisti(t.value); });
    return t;
  }

  // Student-list step shared by the sociometry tool and the risk map.
  function listeAdimi(form, v, upd) {
    var store = sinifDeposu(), keys = siraliSiniflar(store);
    var sinifIn, listeTa;
    var sec = h('select', { 'aria-label': 'Sınıf listesi' }, [h('option', {
      value: '', text: keys.length ? '— Sınıf listelerimden seç —' : 'Sınıf listesi yok (Sınıf Listelerim)'
    })].concat(keys.map(function (k) {
      var l = store[k] && Array.isArray(store[k].ogrenciler) ? store[k].ogrenciler : [];
      return h('option', { value: k, text: k + ' (' + l.length + ')' });
    })));
    sec.value = keys.indexOf(metin(v.sinif)) >= 0 ? metin(v.sinif) : '';
    sec.addEventListener('change', function () {
      var k = sec.value;
      if (!k) return;
      var l = store[k] && Array.isArray(store[k].ogrenciler) ? store[k].ogrenciler : [];
      S.sinifDegistir(v, k, l.map(function (o) {
        var no = metin(o && o.no).trim(), ad = metin(o && o.ad).trim();
        return no ? no + ' ' + ad : ad;
      }).join('\n'));
      sinifIn.value = k;
      listeTa.value = v.liste;
      sayiYaz();
      upd();
    });
    sinifIn = girdi('text', v.sinif, function (x) { v.sinif = x; upd(); }, { name: 'sinif' });
    var tarih = girdi('date', v.tarih, function (x) { v.tarih = x; upd(); }, { name: 'tarih' });
    var bas = secim([['1', 'Raporda baş harfler (önerilir)'], ['0', 'Raporda tam ad']],
      v.basHarf === false ? '0' : '1', function (x) { v.basHarf = x !== '0'; upd(); });
    listeTa = alan(v.liste, function (x) {
      var eski = v.liste;
      v.liste = x;
      S.listeDegisti(v, eski);
      sayiYaz();
      upd();
    }, {
      rows: 8, placeholder: 'Her satıra bir öğrenci: Okul No ve Ad Soyad (ör. 123 Ayşe Kaya)'
    });
    // The count follows the box, so a class chosen from the lists shows its own size.
    var sayiEl = h('span', {});
    function sayiYaz() { sayiEl.textContent = 'Öğrenciler (' + S.ogrListe(v.liste).length + ')'; }
    sayiYaz();
    form.append(
      etiket('Sınıf listesi', sec),
      etiket('Sınıf/Şube', sinifIn),
      etiket('Uygulama tarihi', tarih),
      etiket('Ad gösterimi', bas),
      etiket(sayiEl, listeTa, 'wide')
    );
  }

  function ogrMetni(o) { return (o.no ? o.no + ' ' : '') + o.ad; }

  function uyariYok(form) {
    form.append(h('div', { class: 'qxx-uyari wide', text: 'Önce 1. adımda öğrenci listesini girin.' }));
  }

  function nesne(v, k) {
    if (!v[k] || typeof v[k] !== 'object' || Array.isArray(v[k])) v[k] = {};
    return v[k];
  }

  function adim1(form, v, upd) {
    form.append(etiket('Uygulama', secim([['sosyometri', 'Sosyometri (arkadaş seçimi)'],
      ['kimdir', '"Kimdir Bu?" (özellik eşleştirme)']], v.mod === 'kimdir' ? 'kimdir' : 'sosyometri',
    function (x) { v.mod = x; upd(); })));
    listeAdimi(form, v, upd);
    form.append(
      etiket('Sosyometrik soru (sosyometri)', alan(v.soru, function (x) { v.soru = x; upd(); }, { rows: 2 }), 'wide'),
      etiket('Seçim sayısı', secim([1, 2, 3, 4, 5].map(function (n) { return [String(n), String(n)]; }),
        String(S.kSayi(v.k)), function (x) { v.k = Number(x); upd(); })),
      etiket('Olumsuz soru (isteğe bağlı; kurumunuzun uygulamasına göre)', girdi('text', v.osoru,
        function (x) { v.osoru = x; upd(); },
        { placeholder: 'ör. Sınıfta birlikte çalışmakta zorlanacağın bir arkadaşın kimdir?' }), 'wide'),
      h('label', { class: 'wide' }, ['"Kimdir Bu?" özellikleri ',
        h('span', { class: 'qxx-not', text: '(her satıra bir; olumsuz olanların başına (-) yazınız)' }),
        alan(v.oz, function (x) { v.oz = x; upd(); }, { rows: 8 })])
    );
  }

  function kimTablosu(form, v, upd, ogr) {
    var oz = S.ozellikler(v.oz);
    form.append(h('p', {
      class: 'qxx-not wide',
      text: 'Kâğıtları sayıp her öğrencinin her özellik için kaç kez yazıldığını girin. Özellik numaraları: ' +
        oz.map(function (t, i) { return (i + 1) + ') ' + (t.neg ? '(-) ' : '') + t.x; }).join('  ')
    }));
    var kim = nesne(v, 'kim');
    var n = ogr.length, ust = String(Math.max(0, n - 1));
    var govde = ogr.map(function (o, i) {
      return h('tr', {}, [h('td', { text: ogrMetni(o) })].concat(oz.map(function (t, ti) {
        var satir = kim[i] && typeof kim[i] === 'object' ? kim[i] : {};
        var inp = girdi('number', satir[ti], function (x) {
          if (!kim[i] || typeof kim[i] !== 'object') kim[i] = {};
          kim[i][ti] = x;
          upd();
          var s = S.kimSayi(x, n);
          if (s.disi) {
            mesaj('Sayı 0 ile ' + ust + ' arasında olmalı (sınıfta ' + n + ' öğrenci var); hesapta ' +
              s.c + ' alındı.', true);
          }
        }, { min: '0', max: ust, 'aria-label': ogrMetni(o) + ' – ' + (ti + 1) + '. özellik' });
        return h('td', { class: 'ort' }, [inp]);
      })));
    });
    form.append(h('div', { class: 'qxx-tablo qxx-dar' }, [h('table', {}, [
      h('thead', {}, [h('tr', {}, [h('th', { text: 'Öğrenci' })].concat(oz.map(function (t, i) {
        return h('th', { title: t.x, text: String(i + 1) });
      })))]),
      h('tbody', {}, govde)
    ])]));
  }

  function secimTablosu(form, v, upd, ogr) {
    var k = S.kSayi(v.k), ols = metin(v.osoru).trim() !== '';
    form.append(h('p', { class: 'qxx-not wide',
      text: 'Her öğrencinin kâğıdındaki seçimleri sırasıyla seçin. Kâğıt vermeyen öğrencinin satırını boş bırakın.' }));
    var sec = nesne(v, 'sec'), osec = nesne(v, 'osec');
    var head = ['Seçen öğrenci'];
    for (var r = 0; r < k; r++) head.push((r + 1) + '. seçim');
    if (ols) head.push('Olumsuz');
    var adlar = ogr.map(ogrMetni);
    // A large list would put rows × choices × students options on the page at once and freeze
    // it; there each selection holds only its current choice until it is opened.
    var tembel = ogr.length > 60;
    function doldur(s, i, deger) {
      s.replaceChildren.apply(s, [h('option', { value: '', text: '—' })].concat(adlar.map(function (a, j) {
        return j === i ? null : h('option', { value: String(j), text: a });
      })));
      s.value = metin(deger);
      if (s.selectedIndex < 0) s.selectedIndex = 0;
    }
    function liste(i, deger, degisti, ad) {
      var s = h('select', { 'aria-label': ad });
      var j = S.indeks(deger, ogr.length);
      if (!tembel) doldur(s, i, deger);
      else {
        s.append(h('option', { value: '', text: '—' }));
        if (j >= 0 && j !== i) s.append(h('option', { value: String(j), text: adlar[j] }));
        s.value = j >= 0 && j !== i ? String(j) : '';
        var ac = function () {
          if (s.options.length > 2 || s.dataset.dolu) return;
          s.dataset.dolu = '1';
          doldur(s, i, s.value);
        };
        s.addEventListener('focus', ac);
        s.addEventListener('pointerdown', ac);
      }
      s.addEventListener('change', function () { degisti(s.value); upd(); });
      return s;
    }
    var govde = ogr.map(function (o, i) {
      var hucre = [h('td', { text: adlar[i] })];
      var l = Array.isArray(sec[i]) ? sec[i] : [];
      for (var r = 0; r < k; r++) {
        hucre.push(h('td', {}, [liste(i, l[r], (function (rr) {
          return function (x) {
            if (!Array.isArray(sec[i])) sec[i] = [];
            while (sec[i].length < rr) sec[i].push('');
            sec[i][rr] = x;
          };
        })(r), adlar[i] + ' – ' + (r + 1) + '. seçim')]));
      }
      if (ols) {
        var ol = Array.isArray(osec[i]) ? osec[i] : [];
        hucre.push(h('td', {}, [liste(i, ol[0], function (x) { osec[i] = [x]; }, adlar[i] + ' – olumsuz')]));
      }
      return h('tr', {}, hucre);
    });
    form.append(h('div', { class: 'qxx-tablo' }, [h('table', {}, [
      h('thead', {}, [h('tr', {}, head.map(function (x) { return h('th', { text: x }); }))]),
      h('tbody', {}, govde)
    ])]));
  }

  function adim2(form, v, upd) {
    var ogr = S.ogrListe(v.liste);
    if (!ogr.length) return uyariYok(form);
    if (v.mod === 'kimdir') kimTablosu(form, v, upd, ogr);
    else secimTablosu(form, v, upd, ogr);
  }

  function adim3(form, v, upd) {
    form.append(
      etiket('Değerlendirme ve planlanan çalışmalar (boşsa örnek metin yazılır)',
        alan(v.yorum, function (x) { v.yorum = x; upd(); }, { rows: 5 }), 'wide'),
      etiket('Sınıf rehber öğretmeni', girdi('text', v.ogretmen, function (x) { v.ogretmen = x; upd(); }, { name: 'ogretmen' }))
    );
  }

  function pngIndir(v) {
    var svg = S.sosyogramSVG(v);
    if (!svg) return;
    var ad = S.pngAdi(v.sinif);
    var url = URL.createObjectURL(new Blob([svg], { type: 'image/svg+xml' }));
    var img = new Image();
    function hata(e) {
      URL.revokeObjectURL(url);
      mesaj('Sosyogram resmi hazırlanamadı: ' + (e && e.message ? e.message : 'resim çizilemedi') + '.', true);
    }
    img.onerror = hata;
    img.onload = function () {
      try {
        var c = document.createElement('canvas');
        // twice the drawing's own size, for print
        c.width = 2 * img.width; c.height = 2 * img.height;
        var g = c.getContext('2d');
        g.fillStyle = '#fff';
        g.fillRect(0, 0, c.width, c.height);
        g.drawImage(img, 0, 0, c.width, c.height);
        URL.revokeObjectURL(url);
        c.toBlob(function (b) {
          if (!b) return hata();
          G.dosyaIndir(b, ad);
          mesaj('Sosyogram resmi indirildi: ' + ad);
        }, 'image/png');
      } catch (e) { hata(e); }
    };
    img.src = url;
  }

  function yanKutu(v, yan) {
    yan.replaceChildren();
    var svg = v.mod === 'kimdir' ? '' : S.sosyogramSVG(v);
    if (!svg) return;
    var resim = h('div', { class: 'qxx-sosyogram' });
    resim.innerHTML = svg; // built by QXSOS with every text escaped
    var kutu = h('input', { type: 'checkbox' });
    kutu.checked = !!v.tumOk;
    kutu.addEventListener('change', function () {
      v.tumOk = kutu.checked;
      var f = document.getElementById('dform');
      if (f && typeof f.upd === 'function') f.upd();
      else yanKutu(v, yan);
    });
    yan.append(h('div', { class: 'qxx-kart' }, [
      h('b', { text: 'Sosyogram' }),
      resim,
      h('div', { class: 'bar' }, [
        h('label', { class: 'qxx-secim' }, [kutu, ' 2. ve sonraki seçimleri de çiz']),
        h('button', { type: 'button', class: 'sec', text: 'Sosyogramı resim (PNG) olarak indir',
          on: { click: function () { pngIndir(v); } } })
      ]),
      h('p', { class: 'qxx-not', text: 'Sosyogram Word çıktısına otomatik girmez; PNG\'yi indirip Word belgesine ekleyebilirsiniz.' })
    ]));
  }

  var TANIM = {
    id: S.ID,
    baslik: 'Sosyometri ve "Kimdir Bu?" Uygulaması',
    // Each class has its own file: the class goes into the file name.
    dosyaSinif: true,
    kaynak: 'Rehberlikte kullanılan sosyometri ve "Kimdir Bu?" tekniklerinin özgün uygulama formu; ' +
      'sonuçlar yalnız rehberlik amaçlıdır.',
    defaults: S.varsayilan,
    build: S.sosBuild,
    onUpd: yanKutu,
    steps: [
      { ad: 'Sınıf ve uygulama', render: adim1 },
      { ad: 'Yanıtları gir', render: adim2 },
      { ad: 'Değerlendirme ve imza', render: adim3 }
    ]
  };

  S.listeAdimi = listeAdimi;
  S.uyariYok = uyariYok;
  S.ac = function () { G.QXX.ui.wizard(TANIM); };
  G.QXX.ui.rotalar[S.ID] = S.ac;
  S.aracKaydi = function (ek) {
    return { id: S.ID, kat: 'Rehberlik', baslik: TANIM.baslik, alan: [], qxx: true,
      kaynak: ek.aracKaynagi(), build: function () { return []; } };
  };

  // The class-list module's start-up hook registers the tool and publishes its operations.
  (G.QXEK_KUR = G.QXEK_KUR || []).push(function (ek) {
    ['sosHesap', 'kimHesap', 'sosBuild', 'sosyogramSVG'].forEach(function (k) { ek[k] = S[k]; });
    ek.arac(S.aracKaydi(ek), S.ac);
  });
})(window);
