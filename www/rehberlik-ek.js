/* Guidance extensions RHB11: the class report file, the yearly plan's goal layer with the
   goal bank, the e-Rehberlik preparation, and the encrypted backup and class handover.
   The pure parts live in guidance/ (rapor.js, plan-yillik.js, yedek.js) and the screens in
   guidance/*-ekran.js; this file binds them to the page's storage and modules and installs
   them from a start-up hook once the class-list module has finished its own. */
var RHB11 = (function (G) {
  'use strict';

  // The program's version, from the package record that loads before this file.
  var SURUM = (G.QX_PAKET || require('./paket.js')).surum;
  var ARACLAR = [
    { id: 'rhb_hedef', kat: 'Rehberlik', baslik: function (yil) { return 'Yıllık Hedef ve Etkinlik Bankası (' + yil + ')'; },
      ara: 'hedef kazanım etkinlik bankası yıllık plan rehberlik etkinlikleri' },
    { id: 'rhb_erehberlik', kat: 'Rehberlik', baslik: function () { return 'e-Rehberlik\'e Giriş Hazırlığı (kopyala-yapıştır)'; },
      ara: 'erehberlik MEBBİS etkinlik girişi kopyala yapıştır' },
    { id: 'rhb_rapor', kat: 'Sınıf Listeleri ve Kayıtlar', baslik: function () { return 'Sınıf Rapor Dosyası (rehberlik servisine)'; },
      ara: 'rapor dosyası teslim rehberlik servisi yıl sonu dönem sonu' },
    { id: 'rhb_yedek', kat: 'Sınıf Listeleri ve Kayıtlar', baslik: function () { return 'Şifreli Yedek ve Sınıf Devri'; },
      ara: 'yedekle geri yükle yedekten dön devret yeni öğretmen bilgisayar değiştir taşı aktar parola' },
  ];
  // Titles of the screens themselves (the goal bank's list entry carries the year, its screen not).
  var EKRAN_BASLIK = {
    rhb_hedef: 'Yıllık Hedef ve Etkinlik Bankası',
    rhb_erehberlik: 'e-Rehberlik\'e Giriş Hazırlığı (kopyala-yapıştır)',
    rhb_rapor: 'Sınıf Rapor Dosyası (rehberlik servisine)',
    rhb_yedek: 'Şifreli Yedek ve Sınıf Devri',
  };

  // Looks of this subsystem's screens: cards, warnings, copy lines.
  var STIL = [
    '.rhb11 .kart{background:#fff;border:1px solid var(--line,#e7d7c9);border-radius:16px;padding:12px 16px;margin:12px 0}',
    '.rhb11 .kart h3{margin:0 0 8px}',
    '.rhb11 .uyari{border:2px solid #b45309;background:#fffbeb;border-radius:12px;padding:8px 12px;margin:8px 0}',
    '.rhb11 .kucuk{font-size:14px;color:#555}',
    '.rhb11 table.rhb-tablo{border-collapse:collapse;width:100%;max-width:900px;background:#fff;margin:8px 0}',
    '.rhb11 table.rhb-tablo th,.rhb11 table.rhb-tablo td{border:1px solid #999;padding:6px 8px;text-align:left;vertical-align:top}',
    '.rhb11 table.rhb-tablo th{background:#f2ebe4}',
    '.rhb11 table.rhb-tablo td.sayi{text-align:right;width:6em}',
    '.rhb11 .alan-satir{display:grid;grid-template-columns:9em 1fr auto;gap:8px;align-items:start;margin:6px 0}',
    '.rhb11 .alan-metin{background:#f3f4f6;border-radius:8px;padding:6px 10px;white-space:pre-wrap;min-height:1.4em}',
    '.rhb11 .alan-satir button,.rhb11 td button{min-height:40px;padding:6px 12px}',
    '.rhb11 .kart.girildi{opacity:.55}',
    '.rhb11 .kart h3 label{font-weight:400;font-size:16px;margin-left:8px}',
    '.rhb11 .kart .form{border:0;padding:0;background:none}',
    '@media (max-width:800px){.rhb11 .alan-satir{grid-template-columns:1fr}.rhb11 table.rhb-tablo{display:block;overflow-x:auto}}',
  ].join('\n');

  // The storage object the backup and handover work on.
  function depo() {
    try { return typeof localStorage === 'object' && localStorage ? localStorage : null; } catch { return null; }
  }

  // Class keys, lists, the merge and the record book belong to the class-list module, which
  // loads before this file.
  var E = G.QXEK;
  function norm(s) { return E.sinifNorm(s); }
  function ogrenciler(s) { return E.ogrenciler(s); }
  function hazirSiniflar() { return E.hazirAnahtarlar(); }
  function kayitlar() { return E.kayitlar(); }
  function birlestir(m) { return E.birlestir(m); }

  function profil() {
    return G.P && typeof G.P === 'object' ? G.P : DEPO.oku('qx_profil_v1', {});
  }

  function uygulama() {
    var p = G.QX_PAKET;
    var ad = p && typeof p === 'object' && String(p.ad || '').trim() ? String(p.ad).trim() : 'Kestrova';
    return ad + ' ' + SURUM;
  }

  function buYil() {
    return G.QX && typeof G.QX.egitimYili === 'function' ? G.QX.egitimYili() : BEP_HAVUZ.buYil();
  }

  function formDegeri(id) { return G.FORM.kayitli(id); }

  /* ---- operations ---- */

  function raporVeri(sinif, egitimYili) {
    return RHB_RAPOR.raporVeri({
      sinif: sinif,
      egitimYili: egitimYili,
      kayitlar: kayitlar(),
      ogrenciSayisi: ogrenciler(norm(sinif)).length,
      risk: formDegeri('rhb_risk'),
      yilsonu: formDegeri('ev_rehber_yilsonu'),
      profil: profil(),
      uygulama: uygulama(),
      norm: norm,
    });
  }

  function sifreliDosya(veri, parola, tur) {
    return RHB_YEDEK.sifreliDosya(veri, parola, tur, { uygulama: uygulama() });
  }

  function cozDosya(dosya, parola) { return RHB_YEDEK.cozDosya(dosya, parola); }

  function tumVeri() { return RHB_YEDEK.tumVeri(depo()); }

  function devirVeri(sinif) {
    return RHB_YEDEK.devirVeri(depo(), sinif, { norm: norm, ogrenciler: ogrenciler });
  }

  function devirAl(D, ustuneYaz) {
    return RHB_YEDEK.devirAl(depo(), D, !!ustuneYaz, { norm: norm, birlestir: birlestir, formKaydet: G.FORM.kaydet });
  }

  function geriYukle(veri) { return RHB_YEDEK.geriYukle(depo(), veri); }

  function planSatirlari() {
    var tpl = G.QX && typeof G.QX.get === 'function' ? G.QX.get(RHB_PLAN.ID) : null;
    if (!tpl) return null;
    var varsayilan = typeof G.QX.defaults === 'function' ? G.QX.defaults : null;
    return RHB_PLAN.planSatirlari(tpl, formDegeri(RHB_PLAN.ID), profil(), varsayilan);
  }

  /* ---- small page helpers shared by the screens ---- */

  // icerik: a text or a Blob made ready for saving.
  function indir(icerik, ad) {
    G.dosyaIndir(new Blob([icerik], { type: 'application/json' }), ad);
  }

  // Clipboard first; the copy command as fallback; a clear message when both fail.
  function kopyala(metin, dugme) {
    function oldu() {
      if (!dugme) return;
      if (!dugme.dataset.rhbMetin) dugme.dataset.rhbMetin = dugme.textContent;
      clearTimeout(dugme._rhbSaat);
      dugme.textContent = 'Kopyalandı ✓';
      dugme.style.background = '#2e7d32';
      dugme.style.color = '#fff';
      dugme.style.borderColor = '#2e7d32';
      dugme._rhbSaat = setTimeout(function () {
        dugme.textContent = dugme.dataset.rhbMetin;
        delete dugme.dataset.rhbMetin;
        dugme.style.background = dugme.style.color = dugme.style.borderColor = '';
      }, 1400);
    }
    function yedekYol() {
      var ta = document.createElement('textarea');
      ta.value = metin;
      ta.setAttribute('readonly', '');
      ta.style.position = 'fixed';
      ta.style.left = '-9999px';
      ta.style.top = '0';
      document.body.appendChild(ta);
      var odak = document.activeElement;
      try {
        ta.select();
        // A copy command that reports false has copied nothing: say so instead of a false tick.
        if (!document.execCommand('copy')) throw new Error('kopyalanamadı');
        oldu();
      } catch {
        if (typeof G.msg === 'function') G.msg('Kopyalanamadı; metni elle seçip kopyalayın.', true);
      } finally {
        ta.remove();
        if (odak && typeof odak.focus === 'function') odak.focus();
      }
    }
    var pano = typeof navigator === 'object' && navigator.clipboard;
    if (pano && typeof pano.writeText === 'function') {
      return pano.writeText(metin).then(oldu, yedekYol);
    }
    yedekYol();
    return Promise.resolve();
  }

  // Class input with the ready classes as suggestions, preset to the first of them.
  function sinifGirdisi(id) {
    var siniflar = hazirSiniflar();
    var dl = G.h('datalist', { id: id + 'Liste' }, siniflar.map(function (k) { return G.h('option', { value: k }); }));
    var inp = G.h('input', { id: id, name: 'sinif', list: id + 'Liste', placeholder: 'ör. 9-A', autocomplete: 'off' });
    inp.value = siniflar[0] || '';
    return { girdi: inp, liste: dl };
  }

  function ekranAc(id) {
    var w = E.aracEkrani(id, EKRAN_BASLIK[id]);
    w.classList.add('rhb11');
    RHB_EKRANLAR[id](w, R);
  }

  var R = {
    SURUM: SURUM,
    HEDEF: typeof BEP_HAVUZ === 'object' ? BEP_HAVUZ.HEDEF : {},
    raporVeri: raporVeri,
    sifreliDosya: sifreliDosya,
    cozDosya: cozDosya,
    tumVeri: tumVeri,
    devirVeri: devirVeri,
    devirAl: devirAl,
    geriYukle: geriYukle,
    planSatirlari: planSatirlari,
    norm: norm,
    buYil: buYil,
    hazirSiniflar: hazirSiniflar,
    ogrenciler: ogrenciler,
    kayitlar: kayitlar,
    uygulama: uygulama,
    indir: indir,
    kopyala: kopyala,
    sinifGirdisi: sinifGirdisi,
    hazir: false,
  };

  if (typeof document === 'undefined') return R;

  // The plan template exists before any start-up hook, so the class-list hook can extend it.
  if (G.QX && Array.isArray(G.QX.T)) RHB_PLAN.kaydet(G.QX.T);

  function kur() {
    var QX = G.QX;
    var paket = G.QX_PAKET && typeof G.QX_PAKET === 'object' ? G.QX_PAKET : {};

    var plan = QX.get(RHB_PLAN.ID) || RHB_PLAN.kaydet(QX.T);
    RHB_PLAN.ornekUygula(plan);
    RHB_PLAN.hedefUygula(plan);

    var yil = buYil();
    ARACLAR.forEach(function (a) {
      if (QX.get(a.id)) return;
      QX.T.push({
        id: a.id, kat: a.kat, baslik: a.baslik(yil), ara: a.ara, kaynak: 'Kestrova ' + SURUM + ' (özgün)',
        alan: [], qxx: true, build: function () { return []; },
      });
    });
    // The counsellor's school summary belongs to the full edition only; it is not built here.

    // Hidden sections once more, now that these tools are in the list; the edition rule and
    // the exclusion loop live in ekler.js.
    E.haricSuz(QX.T, paket);

    // Outermost wrapper of the dispatcher; the whole chain is listed in core/sayfa.js.
    G.selSar('__rhb11', function (onceki, args) {
      var id = args[0];
      if (EKRAN_BASLIK[id] && QX.get(id) && RHB_EKRANLAR[id]) return ekranAc(id);
      return onceki.apply(this, args);
    });

    G.baslikYaz();
    if (!document.getElementById('rhb11-baslik')) {
      document.head.appendChild(G.h('style', { id: 'rhb11-baslik', text: 'header h1{min-width:min(100%,340px)}' }));
    }
    if (!document.getElementById('rhb11-stil')) document.head.appendChild(G.h('style', { id: 'rhb11-stil', text: STIL }));
    // Also brings a home screen on display up to the count with these tools.
    G.cats();
    R.hazir = true;
  }

  // Installs once the class-list module has finished its own start-up hook.
  E.hazirOlunca(kur);

  return R;
})(typeof window !== 'undefined' ? window : globalThis);
if (typeof module === 'object' && module.exports) module.exports = RHB11;
