/*
 * The written exam screen: the settings, the questions, the question bank, the students'
 * scores and a live preview of any of the nine outputs with the export bar. Adds to SV:
 *   ac(key)                 open the screen on an output ("perf": the performance task)
 *   oku(), kaydet(sv)       the stored exam (`qx_sinav`)
 *   banka(), bankaYaz(l)    the question bank (`qx_banka`)
 *   benzerdenSinav(cevap)   an exam answer of the similar-document flow becomes the current
 *                           exam, the booklet-A paper opens; returns the message shown
 * The learning-outcome module (KZ) and the performance task (PF) are found with modul().
 */
(function (G) {
  'use strict';
  var SV = G.SV;
  var QX = G.QX;
  if (!SV || SV.ac) return;

  var ANAHTAR = 'qx_sinav';
  var BANKA = 'qx_banka';
  var ID = 'sv_sinav';
  var TUR_SECENEK = [
    ['klasik', 'Açık uçlu / kısa cevaplı (okul geneli yazılı)'],
    ['test', 'Test (tarama / deneme amaçlı)'],
    ['karisik', 'Karışık'],
  ];
  var TUR_SAYI = { klasik: [0, 10], test: [20, 0], karisik: [10, 5] };
  var h, msg;
  var sv = null;
  var cikti = 'kagitA';
  // The settings chosen but not yet applied with "Oluştur" survive a redraw.
  var ayar = null;

  function P() { return G.P || {}; }

  // ---- storage ----

  SV.oku = function () {
    var r = DEPO.okuDurum(ANAHTAR, null);
    return { sv: SV.normal(r.v), hata: !!r.hata };
  };
  SV.kaydet = function (x) { return DEPO.yaz(ANAHTAR, x); };
  SV.banka = function () {
    return DEPO.oku(BANKA, []).filter(function (x) { return x && typeof x === 'object' && !Array.isArray(x); });
  };
  SV.bankaYaz = function (l) { return DEPO.yaz(BANKA, l); };

  // One question through the exam's own checks, with the option count of the given exam.
  function soruNormal(x, secenek) {
    var n = SV.normal({ secenek: secenek, sorular: [x] });
    return n.sorular[0] || null;
  }

  function kaydet() {
    if (sv.dagitim === 'esit') SV.esitDagit(sv);
    var red = SV.kaydet(sv);
    if (red) msg('Sınav bu cihaza kaydedilemedi (tarayıcı depolaması yazmayı reddetti): ' + red.message, true);
    return !red;
  }

  // ---- outputs ----

  function bloklar() { return SV.CIKTI[cikti].build(P(), sv); }

  function onizle() {
    var d = document.getElementById('doc');
    if (!d) return;
    try {
      d.innerHTML = QX.toHtml(bloklar());
    } catch (err) {
      msg('Önizleme hazırlanamadı: ' + err.message, true);
    }
  }

  function toplamCiz() {
    var el = document.getElementById('tot');
    if (!el) return;
    var t = SV.toplam(sv);
    el.textContent = 'Toplam puan: ' + t + ' / 100' + (t === 100 ? '' : ' – 100 olmalı!');
    el.className = 'svTot' + (t === 100 ? '' : ' uyar');
  }

  // Typing: store, then the total and the preview only (the focus stays where it is).
  function yazildi() {
    kaydet();
    toplamCiz();
    onizle();
  }

  // A structural change: store and draw the whole screen again.
  function degisti() {
    kaydet();
    ciz();
  }

  // ---- helpers for the screen's parts ----

  function alan(etiket, el) { return h('label', {}, [etiket, el]); }

  function girdi(tur, deger, olay, o) {
    var el = h('input', Object.assign({ type: tur }, o || {}));
    el.value = deger == null ? '' : String(deger);
    el.addEventListener('input', olay);
    return el;
  }

  function secim(secenekler, deger, olay, o) {
    var el = h('select', o || {}, secenekler.map(function (x) { return h('option', { value: x[0], text: x[1] }); }));
    el.value = deger;
    el.addEventListener('change', olay);
    return el;
  }

  // A destructive button asks for a second press within four seconds.
  function ikiKez(metin, is, o) {
    var b = h('button', Object.assign({ type: 'button', class: 'sec', text: metin }, o || {}));
    var saat = 0;
    b.addEventListener('click', function () {
      if (saat) { clearTimeout(saat); saat = 0; is(); return; }
      b.textContent = 'Emin misiniz?';
      saat = setTimeout(function () { saat = 0; b.textContent = metin; }, 4000);
    });
    return b;
  }

  function sayiAl(v, alt, ust) {
    var n = Math.floor(Number(v));
    if (!isFinite(n)) return alt;
    return Math.min(ust, Math.max(alt, n));
  }

  // ---- settings form ----

  function ayarlar() {
    if (!ayar) ayar = { tur: sv.tur, nt: TUR_SAYI[sv.tur][0], nk: TUR_SAYI[sv.tur][1] };
    var nt = girdi('number', ayar.nt, function () { ayar.nt = sayiAl(nt.value, 0, 100); }, { min: '0', max: '100', name: 'svTest' });
    var nk = girdi('number', ayar.nk, function () { ayar.nk = sayiAl(nk.value, 0, 100); }, { min: '0', max: '100', name: 'svKlasik' });
    var tur = secim(TUR_SECENEK, ayar.tur, function () {
      ayar.tur = tur.value;
      ayar.nt = TUR_SAYI[ayar.tur][0];
      ayar.nk = TUR_SAYI[ayar.tur][1];
      nt.value = ayar.nt;
      nk.value = ayar.nk;
    }, { name: 'svTur' });
    var sik = secim([['4', '4 şık'], ['5', '5 şık']], String(sv.secenek), function () {
      SV.setSecenek(sv, Number(sik.value));
      degisti();
    }, { name: 'svSik' });
    var yeniB = h('button', { type: 'button', id: 'bYeni', text: 'Oluştur' });
    yeniB.addEventListener('click', function () {
      var x = SV.yeni({ tur: ayar.tur, secenek: sv.secenek, test: ayar.nt, klasik: ayar.nk });
      ['no', 'ders', 'sinif', 'donem', 'sure', 'prog', 'dag'].forEach(function (k) { if (sv[k] != null) x[k] = sv[k]; });
      sv = x;
      degisti();
      msg('Yeni sınav oluşturuldu: ' + sv.sorular.length + ' soru.');
    });
    function metinAlan(k, etiket, ph) {
      return alan(etiket, girdi('text', sv[k], function (e) { sv[k] = e.target.value; yazildi(); }, { name: 'sv_' + k, placeholder: ph || null }));
    }
    var dagitim = secim([['esit', 'Eşit (otomatik)'], ['ozel', 'Özel (elle)']], sv.dagitim, function () {
      sv.dagitim = dagitim.value;
      degisti();
    }, { name: 'svDagitim' });
    var p = P();
    return h('div', { class: 'form noprint', id: 'sform' }, [
      alan('Sınav türü', tur), alan('Test soru sayısı', nt), alan('Açık uçlu soru sayısı', nk), alan('Şık sayısı', sik),
      h('label', {}, ['Yeni boş sınav', yeniB]),
      metinAlan('ders', 'Ders', QX.metin(p.brans).trim() || 'Ders'),
      metinAlan('sinif', 'Sınıf/Şube', QX.metin(p.sinif).trim() || null),
      metinAlan('donem', 'Dönem', QX.donem()),
      metinAlan('no', 'Sınav no'),
      metinAlan('sure', 'Süre'),
      alan('Puan dağıtımı', dagitim),
    ]);
  }

  // ---- questions ----

  function tasi(i, yon) {
    var j = i + yon;
    var l = sv.sorular;
    // The paper keeps multiple-choice questions before open ones, so a move stays in its part.
    if (j < 0 || j >= l.length || (l[j].tip === 'test') !== (l[i].tip === 'test')) return;
    var t = l[i]; l[i] = l[j]; l[j] = t;
    degisti();
  }

  function yardimci() {
    return { h: h, msg: msg, kaydet: kaydet, ciz: ciz, yazildi: yazildi, P: P };
  }

  function soruKutusu(x, i) {
    var puan = girdi('number', x.puan, function () {
      x.puan = sayiAl(puan.value, 0, 100);
      yazildi();
    }, { min: '0', max: '100', 'aria-label': (i + 1) + '. soru puanı' });
    if (sv.dagitim === 'esit') puan.disabled = true;
    function dugme(metin, etiket, is) {
      return h('button', { type: 'button', class: 'sec', text: metin, 'aria-label': etiket, title: etiket, on: { click: is } });
    }
    var bas = h('div', { class: 'svBas' }, [
      h('b', { text: (i + 1) + '. ' + (x.tip === 'test' ? 'Test' : 'Açık uçlu') }),
      h('label', {}, ['Puan', puan]),
      dugme('↑', 'Yukarı taşı', function () { tasi(i, -1); }),
      dugme('↓', 'Aşağı taşı', function () { tasi(i, 1); }),
      dugme('Bankaya kaydet', 'Bankaya kaydet', function () {
        var l = SV.banka();
        var kopya = JSON.parse(JSON.stringify(x));
        l.push(kopya);
        var red = SV.bankaYaz(l);
        if (red) return msg('Soru bankaya kaydedilemedi: ' + red.message, true);
        msg('Soru bankaya kaydedildi (' + l.length + ' soru).');
        bankaCiz();
      }),
      ikiKez('−', function () { sv.sorular.splice(i, 1); degisti(); }, { 'aria-label': (i + 1) + '. soruyu sil', title: 'Soruyu sil' }),
    ]);
    var kutu = h('div', { class: 'svSoru' + (x.ai ? ' ai' : ''), 'data-i': String(i) }, [bas]);
    var KZ = G.modul('KZ');
    if (KZ && KZ.soru) kutu.appendChild(KZ.soru(sv, x, i, yardimci()));
    else {
      kutu.appendChild(alan('Seçilen öğrenme çıktısı / kazanım', girdi('text', x.kazanim, function (e) { x.kazanim = e.target.value; yazildi(); }, { placeholder: 'Elle yazın' })));
    }
    if (x.ai) kutu.appendChild(h('p', { class: 'svAi', text: '⚠ Yapay zekâ önerisi, kontrol ediniz.' }));
    var metin = h('textarea', { 'aria-label': (i + 1) + '. soru metni' });
    metin.value = x.metin;
    metin.addEventListener('input', function () { x.metin = metin.value; yazildi(); });
    kutu.appendChild(alan('Soru metni', metin));
    if (x.tip === 'test') {
      var grup = 'svDogru' + i;
      x.sec.forEach(function (o, j) {
        var harf = SV.HARF[j];
        var r = h('input', { type: 'radio', name: grup, value: harf, 'aria-label': 'Doğru cevap ' + harf });
        r.checked = x.dogru === harf;
        r.addEventListener('change', function () { x.dogru = harf; yazildi(); });
        var t = girdi('text', o, function (e) { x.sec[j] = e.target.value; yazildi(); }, { placeholder: harf + ' şıkkı', 'aria-label': (i + 1) + '. soru ' + harf + ' şıkkı' });
        kutu.appendChild(h('div', { class: 'svSec' }, [r, t]));
      });
      kutu.appendChild(h('p', { class: 'svIpucu', text: 'Doğru şıkkı soldaki yuvarlakla seçin.' }));
    } else {
      kutu.appendChild(alan('Beklenen cevap (anahtar için)', girdi('text', x.cevap, function (e) { x.cevap = e.target.value; yazildi(); })));
      kutu.appendChild(alan('Cevap boşluğu (satır)', girdi('number', x.satir, function (e) { x.satir = sayiAl(e.target.value, 0, 30); yazildi(); }, { min: '0', max: '30' })));
    }
    return kutu;
  }

  // A new multiple-choice question goes after the last one, where the paper prints it.
  function ekle(tip) {
    var y = SV.q(tip, sv.secenek);
    if (tip === 'test') {
      var son = -1;
      sv.sorular.forEach(function (x, i) { if (x.tip === 'test') son = i; });
      sv.sorular.splice(son + 1, 0, y);
      if (sv.tur === 'klasik') sv.tur = 'karisik';
    } else {
      sv.sorular.push(y);
      if (sv.tur === 'test') sv.tur = 'karisik';
    }
    return y;
  }

  // ---- question bank ----

  var bankaAra = '';
  function bankaCiz() {
    var yer = document.getElementById('svBanka');
    if (!yer) return;
    var l = SV.banka();
    var ara = yer.querySelector('input');
    ara.placeholder = 'Soru bankasında ara (' + l.length + ' soru)';
    var ul = yer.querySelector('ul');
    ul.replaceChildren();
    var aranan = TRK.kucuk(bankaAra.trim());
    l.forEach(function (x, i) {
      var metin = QX.metin(x.metin), kaz = QX.metin(x.kazanim);
      if (aranan && TRK.kucuk(metin + ' ' + kaz).indexOf(aranan) < 0) return;
      var ozet = (x.tip === 'test' ? '[Test] ' : '[Açık uçlu] ') + (metin.trim() ? metin.slice(0, 90) : '(boş)') + (kaz.trim() ? ' – ' + kaz : '');
      ul.appendChild(h('li', {}, [
        h('span', { text: ozet }),
        h('button', { type: 'button', class: 'sec', text: '+', title: 'Sınava ekle', 'aria-label': 'Sınava ekle', on: { click: function () {
          var y = soruNormal(x, sv.secenek);
          if (!y) return;
          var yer2 = ekle(y.tip);
          Object.assign(yer2, y);
          degisti();
          msg('Bankadan soru eklendi.');
        } } }),
        ikiKez('−', function () {
          var g = SV.banka();
          g.splice(i, 1);
          var red = SV.bankaYaz(g);
          if (red) return msg('Soru bankası kaydedilemedi: ' + red.message, true);
          bankaCiz();
        }, { title: 'Bankadan sil', 'aria-label': 'Bankadan sil' }),
      ]));
    });
  }

  function banka() {
    var ara = h('input', { type: 'search', 'aria-label': 'Soru bankasında ara' });
    ara.value = bankaAra;
    ara.addEventListener('input', function () { bankaAra = ara.value; bankaCiz(); });
    return h('details', { class: 'svBanka noprint', id: 'svBanka' }, [h('summary', { text: 'Soru bankası (bu cihazda)' }), ara, h('ul')]);
  }

  // ---- the screen ----

  function kayit() {
    return {
      id: 'sv_' + cikti, kat: 'Ölçme ve Değerlendirme', baslik: SV.CIKTI[cikti].baslik, kaynak: '', alan: [],
      build: function () { return bloklar(); },
      dosyaAdi: function (uzanti) { return SV.dosyaAdi(cikti, sv, P()).replace(/\.docx$/, '.' + uzanti); },
    };
  }

  function ciz() {
    var w = G.ekranAc(kayit());
    G.F = { tarih: QX.isGunuBugun() };
    w.appendChild(h('h2', { class: 'noprint', text: 'Yazılı / Sınav' }));
    w.appendChild(G.msgKutusu());
    var M = typeof MEB === 'object' && MEB ? MEB : {};
    var kaynaklar = (Array.isArray(M.sinav_kaynaklari) ? M.sinav_kaynaklari : []).filter(function (k) { return k && /^https?:\/\//.test(QX.metin(k.u)); });
    if (kaynaklar.length) {
      w.appendChild(h('p', { class: 'svKaynak noprint' }, kaynaklar.map(function (k) {
        return h('a', { href: k.u, target: '_blank', rel: 'noopener noreferrer', text: QX.metin(k.t) || k.u });
      })));
    }
    var EV = G.modul('EV');
    if (EV && EV.ipucu) {
      try {
        var kutu = EV.ipucu({ id: 'sv_sinav', baslik: 'Yazılı sınav', kat: 'Sınav', alan: [] }, G.F, null);
        if (kutu) w.appendChild(kutu);
      } catch { /* the screen works without the hint box */ }
    }
    w.appendChild(ayarlar());
    var KZ = G.modul('KZ');
    if (KZ && KZ.panel) w.appendChild(KZ.panel(sv, yardimci()));
    w.appendChild(h('div', { id: 'tot', class: 'svTot noprint', role: 'status' }));
    var liste = h('div', { id: 'qlist', class: 'noprint' }, sv.sorular.map(soruKutusu));
    if (!sv.sorular.length) liste.appendChild(h('p', { class: 'svUyari', text: 'Sınavda soru yok. Aşağıdaki düğmelerle soru ekleyin ya da yukarıdan yeni bir sınav oluşturun.' }));
    w.appendChild(liste);
    w.appendChild(h('div', { class: 'bar noprint' }, [
      h('button', { type: 'button', id: 'addT', class: 'sec', text: '+ Test sorusu', on: { click: function () { ekle('test'); degisti(); } } }),
      h('button', { type: 'button', id: 'addK', class: 'sec', text: '+ Açık uçlu soru', on: { click: function () { ekle('klasik'); degisti(); } } }),
    ]));
    w.appendChild(banka());
    var puanlar = h('textarea', { id: 'svOgr', placeholder: 'Ayşe Yılmaz;12;8,10,6,9,10\nMehmet Kaya;15;;74' });
    puanlar.value = sv.ogrenciler;
    puanlar.addEventListener('input', function () { sv.ogrenciler = puanlar.value; yazildi(); });
    w.appendChild(h('label', { class: 'noprint svOgr' }, ['Öğrenci puanları (analiz ve sonuç çizelgesi için; her satır: Ad Soyad;No;puanlar)', puanlar]));
    w.appendChild(h('div', { class: 'svSekme noprint', role: 'group', 'aria-label': 'Çıktılar' }, SV.CIKTI_SIRA.map(function (k) {
      var on = k === cikti;
      return h('button', { type: 'button', class: on ? 'on' : 'sec', 'aria-pressed': on ? 'true' : 'false', 'data-cikti': k, text: SV.CIKTI[k].baslik, on: { click: function () { SV.ac(k); } } });
    })));
    w.appendChild(G.FORM.disaAktarCubugu());
    if ((cikti === 'kagitA' || cikti === 'kagitB') && sv.sorular.some(function (x) { return x.tip === 'test'; })) {
      w.appendChild(h('p', { class: 'svUyari noprint', text: 'Uyarı: MEB yönergesine göre okul genelindeki yazılılar açık uçlu ya da açık uçlu + kısa cevaplı olur. Çoktan seçmeli testi tarama/deneme amaçlı kullanın.' }));
    }
    w.appendChild(h('div', { id: 'doc' }));
    toplamCiz();
    bankaCiz();
    onizle();
  }

  // Opening from the side list reads the stored exam again (a restore or a sync may have
  // changed it); switching outputs keeps the one on screen.
  function yukle(tazele) {
    if (sv && !tazele) return;
    var r = SV.oku();
    sv = r.sv || SV.yeni();
    // Under equal distribution the points follow the questions, whatever was stored.
    if (sv.dagitim === 'esit') SV.esitDagit(sv);
    if (r.hata) {
      // The unreadable text stays stored until the teacher changes the exam.
      setTimeout(function () { msg('Kayıtlı sınav okunamadı; yeni bir sınavla açıldı.', true); }, 0);
    }
  }

  function perfAc() {
    var PF = G.modul('PF');
    if (!PF || !PF.ac) return false;
    PF.ac(sv);
    return true;
  }

  SV.ac = function (key) {
    h = G.h;
    msg = G.msg;
    yukle(!key);
    if (key === 'perf') { if (perfAc()) return; key = null; }
    var KZ = G.modul('KZ');
    if (KZ && KZ.profDers && KZ.profDers(sv, P())) kaydet();
    var PF = G.modul('PF');
    if (PF && PF.uygulamali && PF.uygulamali(KZ && KZ.prog ? KZ.prog(sv) : null, sv, P()) && perfAc()) return;
    if (key && SV.CIKTI[key]) cikti = key;
    ciz();
  };

  // The current exam as the screen holds it (for the performance task's way back).
  SV.guncel = function () { yukle(); return sv; };
  SV.degistir = function (x) { sv = x; return SV.kaydet(sv); };

  SV.benzerdenSinav = function (cevap) {
    h = G.h;
    msg = G.msg;
    var KZ = G.modul('KZ');
    var x = SV.benzerden(cevap, P(), { bagla: KZ && KZ.bagla ? KZ.bagla : null });
    if (!x.sorular.length) {
      var yok = 'Yanıtta soru bulunamadı; sınav oluşturulmadı.';
      msg(yok, true);
      return yok;
    }
    sv = x;
    ayar = null;
    var red = SV.kaydet(sv);
    SV.ac('kagitA');
    var mesaj = SV.benzerMesaji(sv);
    if (red) mesaj += ' Sınav bu cihaza kaydedilemedi (tarayıcı depolaması yazmayı reddetti): ' + red.message;
    msg(mesaj, !!red);
    return mesaj;
  };

  // The side-list entry; its screen opens through the dispatcher (chain in core/sayfa.js).
  if (!QX.get(ID)) {
    QX.T.push({
      id: ID, kat: 'Ölçme ve Değerlendirme', baslik: 'Yazılı Sınav Hazırlama (kâğıt, anahtar, analiz)',
      ara: 'yazılı sınav soru kâğıdı cevap anahtarı optik form madde analizi not çizelgesi',
      kaynak: 'Sınav kâğıdı A/B, cevap anahtarı, optik form, analiz, tutanak ve sonuç çizelgesi', alan: [], qxx: true,
      build: function () { return []; },
    });
  }
  G.selSar('__svSel', function (onceki, args) {
    if (args[0] === ID) { ayar = null; return SV.ac(); }
    return onceki.apply(this, args);
  });
})(window);
