/*
 * Own headings and documents, the page side: the in-memory store record, the file store in
 * IndexedDB, the controls the side list draws under each heading, the snackbar with undo,
 * the own-documents backup and the document screen of an own entry. Adds its members to OZ
 * (ozel.js); the shell hands it storage and the side list through OZ.init.
 */
(function (G) {
  'use strict';
  var OZ = G.OZ;
  var QX = G.QX;
  var M = OZ.MESAJ;
  var KAYIT = 'qx_ozel';
  var TASLAK = 'qx_ozb_';
  var SNACK_MS = 7000;

  // The record and the drafts are this module's own keys; the shell may hand in others (tests).
  var cfg = {
    app: OZ.UYGULAMA,
    get: function () { return DEPO.oku(KAYIT, {}); },
    set: function (r) { var red = DEPO.yaz(KAYIT, r); if (red) throw red; },
    hiddenList: function () { return []; },
    refresh: function () {},
    openKat: function () {},
    mevcut: function () { return false; },
    onDelete: function (oge) { DEPO.sil(TASLAK + oge.id); },
    msg: function () {},
  };
  var kayit = null; // the store record, read once

  function h(tag, attrs, children) { return G.h(tag, attrs, children); }

  OZ.init = function (c) {
    Object.keys(c || {}).forEach(function (k) { if (c[k] != null) cfg[k] = c[k]; });
    kayit = null;
  };

  OZ.st = function () {
    if (!kayit) {
      var ham = null;
      try { ham = cfg.get(); } catch { /* unreadable counts as empty */ }
      kayit = OZ.duzelt(ham);
    }
    return kayit;
  };
  OZ.liste = function () { return OZ.st().items; };
  OZ.katlar = function () { return OZ.st().kats; };
  OZ.item = function (id) {
    id = OZ.ozId(id);
    return OZ.st().items.find(function (o) { return o.id === id; }) || null;
  };
  OZ.gizli = function (id) { return !!OZ.st().hide[id]; };

  function yazRed(r) {
    try { return cfg.set(r) === false ? new Error('tarayıcı depolaması yazmayı reddetti') : null; } catch (err) { return err; }
  }

  // Applies a change to the record and writes it whole. A refused write puts the record back
  // as it was, so memory never shows what storage does not hold.
  function degistir(fn) {
    var once = JSON.stringify(OZ.st());
    fn(kayit);
    var red = yazRed(kayit);
    if (red) {
      kayit = JSON.parse(once);
      cfg.msg('Değişiklik bu cihaza kaydedilemedi (' + red.message + ').', true);
    }
    return !red;
  }

  function tirnak(s) { return '“' + s + '”'; }

  /* ---- file store ---- */

  var dbSoz = null;
  function db() {
    if (!dbSoz) {
      dbSoz = new Promise(function (ok, red) {
        var r;
        try { r = G.indexedDB.open('ozel_dosya_' + cfg.app, 1); } catch (e) { return red(e); }
        r.onupgradeneeded = function () { if (!r.result.objectStoreNames.contains('f')) r.result.createObjectStore('f'); };
        r.onsuccess = function () { ok(r.result); };
        r.onerror = function () { red(r.error || new Error('açılamadı')); };
        r.onblocked = function () { red(new Error('dosya deposu başka bir pencerede kullanılıyor')); };
      });
      // A failed opening may succeed later (another window closed, space freed).
      dbSoz.catch(function () { dbSoz = null; });
    }
    return dbSoz;
  }
  function islem(tur, fn) {
    return db().then(function (d) {
      return new Promise(function (ok, red) {
        var tx = d.transaction('f', tur);
        var sonuc;
        var r = fn(tx.objectStore('f'));
        if (r) r.onsuccess = function () { sonuc = r.result; };
        tx.oncomplete = function () { ok(sonuc); };
        tx.onerror = function () { red(tx.error || (r && r.error) || new Error('işlem tamamlanamadı')); };
        tx.onabort = function () { red(tx.error || new Error('işlem yarıda kaldı')); };
      });
    });
  }
  function fYaz(anahtar, blob, ad, tur) {
    return islem('readwrite', function (s) { return s.put({ blob: blob, ad: ad, tur: tur || '' }, anahtar); });
  }
  function fOku(anahtar) { return islem('readonly', function (s) { return s.get(anahtar); }); }
  function fSil(anahtar) { return islem('readwrite', function (s) { return s.delete(anahtar); }); }
  OZ.fKeys = function () { return islem('readonly', function (s) { return s.getAllKeys(); }); };
  // The stored sample of an entry: { blob, ad } or null when the store has none.
  OZ.dosyaOku = function (fid) {
    return fOku(fid).then(function (r) { return r && r.blob ? { blob: r.blob, ad: r.ad || '' } : null; });
  };

  // The reason of a failed file-store step in words a teacher can act on.
  function neden(err) {
    var ad = err && err.name;
    if (ad === 'QuotaExceededError') return 'bilgisayarda ya da tarayıcının depolama alanında yer kalmadı';
    if (ad === 'InvalidStateError' || ad === 'UnknownError') return 'tarayıcının dosya deposu açılamadı';
    return (err && err.message) || 'bilinmeyen hata';
  }

  function kullanilanDosya(fid) {
    return OZ.st().items.some(function (o) { return o.dosya && o.dosya.fid === fid; });
  }

  // Stores a chosen file for an entry: new key first, then the entry points at it, then the
  // old file goes. The caller writes the record.
  function dosyaKoy(oge, file) {
    var fid = 'f' + OZ.yeniId(kullanilanDosya);
    return fYaz(fid, file, file.name, file.type).then(function () {
      var eski = oge.dosya && oge.dosya.fid;
      oge.dosya = { fid: fid, ad: file.name, tur: file.type || '', boyut: file.size };
      return eski;
    });
  }

  function temizle(oge) {
    if (oge.dosya && oge.dosya.fid && !kullanilanDosya(oge.dosya.fid)) fSil(oge.dosya.fid).catch(function () { /* left for later */ });
    try { cfg.onDelete(oge); } catch { /* the draft stays; it is harmless */ }
  }

  function b64(blob) {
    return new Promise(function (ok, red) {
      var fr = new FileReader();
      fr.onload = function () { ok(String(fr.result).replace(/^[^,]*,/, '')); };
      fr.onerror = function () { red(fr.error); };
      fr.readAsDataURL(blob);
    });
  }
  function b64Blob(veri, tur) {
    var s = atob(veri);
    var b = new Uint8Array(s.length);
    for (var i = 0; i < s.length; i++) b[i] = s.charCodeAt(i);
    return new Blob([b], { type: tur || '' });
  }

  // Files of the current entries that are still in the store, ready for the backup file.
  OZ.dosyalar = function () {
    var fids = [];
    OZ.st().items.forEach(function (o) { if (o.dosya && fids.indexOf(o.dosya.fid) < 0) fids.push(o.dosya.fid); });
    var out = {};
    return fids.reduce(function (p, fid) {
      return p.then(function () { return fOku(fid); }).then(function (r) {
        if (!r || !r.blob) return null;
        return b64(r.blob).then(function (veri) { out[fid] = { ad: r.ad || '', tur: r.tur || '', veri: veri }; });
      });
    }, Promise.resolve()).then(function () { return out; });
  };
  OZ.dosyaYukle = function (harita) {
    return Object.keys(harita || {}).reduce(function (p, k) {
      var d = harita[k];
      return p.then(function () { return fYaz(k, b64Blob(d.veri, d.tur), d.ad, d.tur); });
    }, Promise.resolve());
  };

  /* ---- snackbar ---- */

  var snack = null; // { el, saat, done }
  function snackBitir(calistir) {
    var s = snack;
    if (!s) return;
    snack = null;
    clearTimeout(s.saat);
    s.el.remove();
    if (calistir && s.done) { try { s.done(); } catch { /* clean-up is best effort */ } }
  }
  OZ.snack = function (metin, undo, done) {
    snackBitir(true);
    var el = h('div', { class: 'ozSnack', role: 'status', 'aria-live': 'polite' }, [h('span', { text: metin })]);
    var s = { el: el, done: done || null, saat: 0 };
    if (undo) {
      el.appendChild(h('button', {
        type: 'button', class: 'sec', text: 'Geri al',
        on: { click: function () { if (snack !== s) return; s.done = null; snackBitir(false); undo(); } },
      }));
    }
    document.body.appendChild(el);
    s.saat = setTimeout(function () { if (snack === s) snackBitir(true); }, SNACK_MS);
    snack = s;
  };
  // A page left while a removal waits: its clean-up still runs.
  G.addEventListener('pagehide', function () { snackBitir(true); });

  /* ---- side list ---- */

  var ekleAcik = {};
  var cikarAcik = {};
  var yeniAcik = false;

  function adla(etiket) { return '[aria-label="' + CSS.escape(etiket) + '"]'; }

  // Redraws the side list (and, when entries changed, the open document screen), then puts
  // the focus back where the pressed control was: the redraw replaced every element.
  function yenile(odak, ekranDa) {
    cfg.refresh();
    if (ekranDa) ekranYenile();
    var el = odak ? document.querySelector(odak) : null;
    if (el) el.focus();
  }

  function ozelBaslik(kat) { return OZ.st().kats.indexOf(kat) >= 0; }

  OZ.sil = function (id) {
    id = OZ.ozId(id);
    var yer = OZ.st().items.findIndex(function (o) { return o.id === id; });
    if (yer < 0) return;
    var oge = OZ.st().items[yer];
    if (!degistir(function (r) { r.items.splice(yer, 1); })) return;
    yenile(null, true);
    OZ.snack(tirnak(oge.baslik) + ' silindi.', function () {
      if (degistir(function (r) { OZ.geriKoy(r.items, oge, yer); })) yenile(null, true);
    }, function () { temizle(oge); });
  };

  // Hide marks live in the same record as the entries.
  function isaret(id, on) {
    return degistir(function (r) { if (on) r.hide[id] = 1; else delete r.hide[id]; });
  }
  OZ.hide = isaret;

  function gizle(id, ad) {
    if (!isaret(id, true)) return;
    yenile();
    OZ.snack(tirnak(ad) + ' gizlendi.', function () { if (isaret(id, false)) yenile(); });
  }

  function baslikSil(kat) {
    var yer = OZ.st().kats.indexOf(kat);
    if (yer < 0) return;
    var ogeler = OZ.st().items.filter(function (o) { return o.kat === kat; });
    if (!degistir(function (r) {
      r.kats.splice(yer, 1);
      r.items = r.items.filter(function (o) { return o.kat !== kat; });
    })) return;
    cikarAcik[kat] = false;
    ekleAcik[kat] = false;
    yenile(null, true);
    var ek = ogeler.length ? ' ve içindeki ' + ogeler.length + ' belge' : '';
    OZ.snack(tirnak(kat) + ' başlığı' + ek + ' silindi.', function () {
      if (degistir(function (r) {
        if (r.kats.indexOf(kat) < 0) OZ.geriKoy(r.kats, kat, yer);
        ogeler.forEach(function (o) { if (!r.items.some(function (x) { return x.id === o.id; })) r.items.push(o); });
      })) yenile(null, true);
    }, function () { ogeler.forEach(temizle); });
  }

  function hataGoster(kutu, metin) {
    kutu.textContent = metin;
    kutu.classList.toggle('hidden', !metin);
    if (metin) cfg.msg(metin, true);
  }

  function ekleFormu(kat, opts) {
    var ad = h('input', { type: 'text', maxlength: String(OZ.AD_EN_COK), placeholder: 'Örn. Proje ekibi toplantı tutanağı' });
    var aciklama = h('textarea', { rows: '2', placeholder: 'Örn. Erasmus projesi aylık toplantısı' });
    var dosya = h('input', { type: 'file', accept: '.pdf,.docx,.jpg,.jpeg,.png' });
    var hata = h('p', { class: 'ozHata hidden', role: 'alert' });
    var kaydet = h('button', { type: 'button', text: 'Kaydet' });
    function dosyaDenetle() {
      var f = dosya.files && dosya.files[0];
      if (!f) return true;
      var sorun = OZ.dosyaDenetle(f.name, f.size);
      if (sorun) { dosya.value = ''; hataGoster(hata, sorun); return false; }
      hataGoster(hata, '');
      return true;
    }
    var mesgul = false;
    kaydet.addEventListener('click', function () {
      if (mesgul) return;
      var baslik = ad.value.trim().slice(0, OZ.AD_EN_COK);
      if (!baslik) { hataGoster(hata, M.ad); ad.focus(); return; }
      if (!dosyaDenetle()) return;
      var f = dosya.files && dosya.files[0];
      var oge = { id: OZ.yeniId(function (x) { return !!OZ.item(x); }), kat: kat, baslik: baslik, aciklama: aciklama.value.trim(), dosya: null, t: Date.now() };
      mesgul = true;
      kaydet.disabled = true;
      (f ? dosyaKoy(oge, f) : Promise.resolve()).then(function () {
        if (!degistir(function (r) { r.items.push(oge); })) {
          if (oge.dosya) fSil(oge.dosya.fid).catch(function () { /* orphan stays */ });
          return;
        }
        ekleAcik[kat] = false;
        yenile();
        OZ.snack(tirnak(baslik) + ' eklendi.');
        if (opts.onAdd) opts.onAdd(oge);
      }, function (err) {
        hataGoster(hata, 'Dosya kaydedilemedi: ' + neden(err) + '.');
      }).finally(function () { mesgul = false; kaydet.disabled = false; });
    });
    return h('div', { class: 'ozPanel', 'data-kat': kat, role: 'group', 'aria-label': kat + ' başlığına yeni belge' }, [
      h('p', { class: 'ozPanelBaslik', text: tirnak(kat) + ' başlığına yeni belge' }),
      h('label', {}, ['Belgenin adı', ad]),
      h('label', {}, ['Kısa açıklama (isteğe bağlı)', aciklama]),
      h('label', {}, ['Örnek dosya (isteğe bağlı: PDF, Word, JPG, PNG)', dosya]),
      h('p', { class: 'ozNot', text: 'Dosya yalnızca bu cihazda saklanır, hiçbir yere gönderilmez. Benzerini oluştururken kişisel bilgiler gizlenip yalnızca metin gönderilir.' }),
      hata,
      h('div', { class: 'ozDugmeler' }, [kaydet, h('button', {
        type: 'button', class: 'sec', text: 'Vazgeç',
        on: { click: function () { ekleAcik[kat] = false; yenile(adla(kat + ' başlığına belge ekle')); } },
      })]),
    ]);
  }

  OZ.bas = function (liste, kat, opts) {
    opts = opts || {};
    var cikar = !opts.skip && opts.remove !== false && !!cikarAcik[kat];
    Array.prototype.forEach.call(liste.querySelectorAll(opts.btnSel || 'button[data-id]'), function (b) {
      var id = opts.rawId ? opts.rawId(b) : b.getAttribute('data-id');
      var kendi = /^oz[_:]/.test(id);
      var baslik = b.textContent;
      if (kendi) b.append(' ', h('span', { class: 'ozEtiket', text: 'sizin' }));
      if (!cikar) return;
      var li = b.closest('li') || b.parentNode;
      li.classList.add('ozSatir');
      var sil = kendi
        ? { type: 'button', class: 'sec ozSil', text: 'Sil', 'aria-label': 'Sil: ' + baslik, on: { click: function () { OZ.sil(id); } } }
        : { type: 'button', class: 'sec ozSil', text: 'Gizle', 'aria-label': 'Gizle: ' + baslik, on: { click: function () { gizle(id, baslik); } } };
      sil['data-cekmece-kalir'] = '';
      li.appendChild(h('button', sil));
    });
    if (opts.skip) return;
    var ekle = !!ekleAcik[kat];
    var ekleEtiket = kat + ' başlığına belge ekle';
    var cikarEtiket = kat + ' başlığından çıkar';
    var bar = h('div', { class: 'ozBar' }, [
      h('button', {
        type: 'button', class: 'sec', text: ekle ? '× Kapat' : '+ Ekle', 'aria-label': ekleEtiket, 'aria-expanded': String(ekle),
        on: {
          click: function () {
            ekleAcik[kat] = !ekle;
            cikarAcik[kat] = false;
            yenile(ekle ? adla(ekleEtiket) : '.ozPanel[data-kat="' + CSS.escape(kat) + '"] input');
          },
        },
      }),
      opts.remove === false ? null : h('button', {
        type: 'button', class: 'sec', text: cikar ? '✓ Bitti' : '− Çıkar', 'aria-label': cikarEtiket, 'aria-pressed': String(cikar),
        on: { click: function () { cikarAcik[kat] = !cikar; ekleAcik[kat] = false; yenile(adla(cikarEtiket)); } },
      }),
      cikar && ozelBaslik(kat) ? h('button', {
        type: 'button', class: 'sec ozTehlike', text: 'Başlığı sil', 'aria-label': 'Başlığı sil: ' + kat,
        on: { click: function () { baslikSil(kat); } },
      }) : null,
    ]);
    var ek = [bar];
    if (cikar) {
      ek.push(h('p', {
        class: 'ozYardim',
        text: 'Kendi eklediklerinizi “Sil” kaldırır (Geri al ile geri gelir). Hazır şablonlar silinmez, “Gizle” ile listeden çıkar; aşağıdaki “Gizlenenler”den geri getirilir.',
      }));
    }
    if (ekle) ek.push(ekleFormu(kat, opts));
    liste.appendChild(h('li', { class: 'ozAlt', 'data-cekmece-kalir': '' }, ek));
  };

  var gizliAcik = false;

  function yeniBaslikFormu() {
    var ad = h('input', { type: 'text', maxlength: String(OZ.BASLIK_EN_COK), placeholder: 'Örn. eTwinning Projesi' });
    var hata = h('p', { class: 'ozHata hidden', role: 'alert' });
    function ekle() {
      var r = OZ.baslikDenetle(ad.value, OZ.st().kats, cfg.mevcut);
      if (r.hata) { hataGoster(hata, r.hata); ad.focus(); return; }
      if (!degistir(function (k) { k.kats.push(r.ad); })) return;
      yeniAcik = false;
      ekleAcik[r.ad] = true;
      cfg.openKat(r.ad);
      yenile('.ozPanel[data-kat="' + CSS.escape(r.ad) + '"] input');
      OZ.snack(tirnak(r.ad) + ' başlığı eklendi. Şimdi içine belge ekleyebilirsiniz.');
    }
    ad.addEventListener('keydown', function (e) { if (e.key === 'Enter') ekle(); });
    return h('div', { class: 'ozPanel', role: 'group', 'aria-label': 'Yeni başlık' }, [
      h('label', {}, ['Yeni başlığın adı', ad]),
      hata,
      h('div', { class: 'ozDugmeler' }, [
        h('button', { type: 'button', text: 'Başlığı ekle', on: { click: ekle } }),
        h('button', { type: 'button', class: 'sec', text: 'Vazgeç', on: { click: function () { yeniAcik = false; yenile('.ozYeni > button'); } } }),
      ]),
    ]);
  }

  function yedekDugmeleri() {
    var secici = h('input', { type: 'file', accept: '.json,application/json', class: 'hidden', 'aria-hidden': 'true', tabindex: '-1' });
    secici.addEventListener('change', function () {
      var f = secici.files && secici.files[0];
      secici.value = '';
      if (!f) return;
      f.text().then(OZ.geriYukle, function () { cfg.msg(M.yedek, true); });
    });
    return h('div', { class: 'ozYedek' }, [
      h('button', { type: 'button', class: 'sec', text: 'Kendi belgelerimi yedekle', on: { click: function () { OZ.yedek(); } } }),
      h('button', { type: 'button', class: 'sec', text: 'Yedekten geri yükle', on: { click: function () { secici.click(); } } }),
      secici,
    ]);
  }

  OZ.alt = function (kutu, opts) {
    opts = opts || {};
    if (opts.sadece !== 'diger') {
      kutu.appendChild(h('div', { class: 'ozYeni' }, [
        h('button', {
          type: 'button', class: 'sec', 'aria-expanded': String(yeniAcik),
          text: yeniAcik ? '× Yeni başlığı kapat' : '+ Yeni başlık ekle (ör. yeni proje)',
          on: { click: function () { yeniAcik = !yeniAcik; yenile(yeniAcik ? '.ozYeni input' : '.ozYeni > button'); } },
        }),
        yeniAcik ? yeniBaslikFormu() : null,
      ]));
    }
    if (opts.sadece === 'kat') return;
    var gizli = cfg.hiddenList() || [];
    var liste = null;
    if (gizliAcik) {
      liste = gizli.length ? h('ul', { class: 'ozGizli' }, gizli.map(function (g) {
        return h('li', {}, [h('span', { text: g[1] }), h('button', {
          type: 'button', class: 'sec', text: '+ Geri getir', 'aria-label': 'Geri getir: ' + g[1],
          on: {
            click: function () {
              if (!isaret(g[0], false)) return;
              yenile('.ozDiger > button');
              OZ.snack(tirnak(g[1]) + ' listeye geri geldi.');
            },
          },
        })]);
      })) : h('p', { class: 'ozNot', text: 'Gizlenen şablon yok.' });
    }
    kutu.appendChild(h('div', { class: 'ozDiger' }, [
      h('button', {
        type: 'button', class: 'sec', 'aria-expanded': String(gizliAcik),
        text: 'Gizlenenler (' + gizli.length + ') ' + (gizliAcik ? '−' : '+'),
        on: { click: function () { gizliAcik = !gizliAcik; yenile('.ozDiger > button'); } },
      }),
      liste,
      opts.yedek ? yedekDugmeleri() : null,
    ]));
  };

  /* ---- backup ---- */

  // The record is downloaded even when the file store cannot be read; the message then says
  // that the sample files are missing from it.
  OZ.yedek = function () {
    var sorun = null;
    return OZ.dosyalar().catch(function (err) { sorun = err; return {}; }).then(function (dosyalar) {
      var kayitMetni = JSON.stringify(OZ.yedekKaydi(OZ.st(), dosyalar));
      G.dosyaIndir(new Blob([kayitMetni], { type: 'application/json' }), OZ.yedekAdi());
      if (sorun) cfg.msg('Yedek indirildi, ancak örnek dosyalar eklenemedi: ' + neden(sorun) + '.', true);
      else cfg.msg('Yedek indirildi (dosyalar dahil).');
    });
  };

  // Nothing is written before the whole file has been checked. A file store that refuses the
  // files is named as such: the backup itself is fine and can be tried again.
  OZ.geriYukle = function (json) {
    var y;
    try { y = OZ.yedekOku(json); } catch (err) { cfg.msg(err.message, true); return Promise.resolve(false); }
    return OZ.dosyaYukle(y.dosyalar).then(function () {
      var b = OZ.birlestir(OZ.st(), y.oz);
      var once = kayit;
      kayit = b.st;
      var red = yazRed(kayit);
      if (red) {
        kayit = once;
        cfg.msg('Yedek geri yüklenemedi (' + red.message + '). Bu cihazdaki belgeleriniz değiştirilmedi.', true);
        return false;
      }
      yenile(null, true);
      cfg.msg('Yedek geri yüklendi: ' + y.sayi + ' belge.');
      return true;
    }, function (err) {
      cfg.msg('Yedek geri yüklenemedi: örnek dosyalar kaydedilemedi (' + neden(err) + '). Bu cihazdaki belgeleriniz değiştirilmedi.', true);
      return false;
    });
  };

  /* ---- document screen ---- */

  var ekran = null; // { w, id, ctx } of the document screen on show

  function ekranYenile() {
    if (ekran && ekran.w.isConnected && G.cur && G.cur.ozel === ekran.id) OZ.ui(ekran.w, ekran.id, ekran.ctx);
  }

  // Which view an entry opens on. Without a sample file it is always the blank document;
  // the draft-from-file view exists only when its module is part of the page.
  function gorunum(oge) {
    if (!oge.dosya || typeof OZ.benzer !== 'function') return 'bos';
    return oge.sekme || 'benzer';
  }

  OZ.ui = function (w, id, ctx) {
    ctx = ctx || {};
    id = OZ.ozId(id);
    ekran = { w: w, id: id, ctx: ctx };
    var msg = ctx.msg || cfg.msg;
    w.replaceChildren();
    var oge = OZ.item(id);
    if (!oge) {
      w.appendChild(h('p', { text: 'Bu belge bulunamadı (silinmiş olabilir).' }));
      return;
    }
    w.appendChild(h('h2', { class: 'noprint', text: oge.baslik }));
    w.appendChild(h('p', {
      class: 'noprint kaynak',
      text: 'Başlık: ' + oge.kat + ' · Sizin eklediğiniz belge' + (oge.aciklama ? ' · ' + oge.aciklama : ''),
    }));
    w.appendChild(G.msgKutusu());

    // Edit panel
    var adAlan = h('input', { type: 'text', maxlength: String(OZ.AD_EN_COK) });
    adAlan.value = oge.baslik;
    var acAlan = h('textarea', { rows: '2' });
    acAlan.value = oge.aciklama;
    var duzen = h('div', { class: 'form noprint hidden', id: 'ozDuzen' }, [
      h('label', {}, ['Belgenin adı', adAlan]),
      h('label', {}, ['Kısa açıklama', acAlan]),
      h('div', { class: 'ozDugmeler wide' }, [
        h('button', {
          type: 'button', text: 'Kaydet',
          on: {
            click: function () {
              var ad = adAlan.value.trim().slice(0, OZ.AD_EN_COK);
              if (!ad) { msg(M.ad, true); adAlan.focus(); return; }
              if (!degistir(function () { var o = OZ.item(id); if (o) { o.baslik = ad; o.aciklama = acAlan.value.trim(); } })) return;
              yenile(null, true);
              msg('Kaydedildi.');
            },
          },
        }),
        h('button', { type: 'button', class: 'sec', text: 'Vazgeç', on: { click: function () { duzen.classList.add('hidden'); } } }),
      ]),
    ]);

    // File box
    var secici = h('input', { type: 'file', accept: '.pdf,.docx,.jpg,.jpeg,.png', class: 'hidden', 'aria-hidden': 'true', tabindex: '-1' });
    secici.addEventListener('change', function () {
      var f = secici.files && secici.files[0];
      if (!f) return;
      var sorun = OZ.dosyaDenetle(f.name, f.size);
      secici.value = '';
      if (sorun) { msg(sorun, true); return; }
      var o = OZ.item(id);
      if (!o) return;
      var kopya = JSON.parse(JSON.stringify(o));
      dosyaKoy(kopya, f).then(function (eski) {
        if (!degistir(function () { var x = OZ.item(id); if (x) x.dosya = kopya.dosya; })) {
          fSil(kopya.dosya.fid).catch(function () { /* orphan stays */ });
          return;
        }
        if (eski && !kullanilanDosya(eski)) fSil(eski).catch(function () { /* orphan stays */ });
        try { cfg.onDelete(o); } catch { /* the old draft stays */ }
        yenile(null, true);
        msg('Dosya kaydedildi: ' + f.name);
      }, function (err) { msg('Dosya kaydedilemedi: ' + neden(err) + '.', true); });
    });
    var d = oge.dosya;
    var dosyaKutu = h('div', { class: 'ozDosya noprint' }, [
      h('p', { text: d ? 'Örnek dosya: ' + d.ad + ' (' + OZ.kb(d.boyut) + ')' : 'Örnek dosya eklenmedi.' }),
      h('div', { class: 'bar' }, [
        d ? h('button', { type: 'button', class: 'sec', text: 'Dosyayı aç', on: { click: function () { dosyaAc(d, msg); } } }) : null,
        h('button', { type: 'button', class: 'sec', text: d ? 'Dosyayı değiştir' : '+ Dosya ekle', on: { click: function () { secici.click(); } } }),
        h('button', {
          type: 'button', class: 'sec', text: 'Adı / açıklamayı düzenle',
          on: { click: function () { duzen.classList.remove('hidden'); adAlan.focus(); } },
        }),
        secici,
      ]),
    ]);
    w.appendChild(dosyaKutu);
    w.appendChild(duzen);

    var gor = gorunum(oge);
    if (oge.dosya && typeof OZ.benzer === 'function') {
      w.appendChild(h('div', { class: 'ozSekmeler noprint', role: 'tablist' }, [['bos', 'Boş belge (profil başlıklı)'], ['benzer', 'Dosyadan benzerini oluştur']].map(function (s) {
        return h('button', {
          type: 'button', role: 'tab', class: gor === s[0] ? '' : 'sec', 'aria-selected': String(gor === s[0]), text: s[1],
          on: { click: function () { if (degistir(function () { var x = OZ.item(id); if (x) x.sekme = s[0]; })) OZ.ui(w, id, ctx); } },
        });
      })));
    }
    if (gor === 'benzer') OZ.benzer(w, oge, ctx);
    else bosGorunum(w, oge, ctx, msg);
  };

  function dosyaAc(d, msg) {
    fOku(d.fid).then(function (r) {
      if (!r || !r.blob) return msg('Dosya bu cihazda bulunamadı. Yedekten geri yükleyin ya da yeniden ekleyin.', true);
      G.dosyaIndir(r.blob, r.ad || d.ad);
    }, function (err) {
      msg('Dosya açılamadı: ' + neden(err) + '.', true);
    });
  }

  function bosGorunum(w, oge, ctx, msg) {
    var id = oge.id;
    var bos = oge.bos || { tarih: '', icerik: oge.aciklama };
    var tarih = h('input', { type: 'date' });
    tarih.value = bos.tarih;
    var metinAlan = h('textarea', { rows: '6', placeholder: 'Belgenin metni (boş bırakırsanız doldurulacak satırlar çıkar)' });
    metinAlan.value = bos.icerik;
    var onizleme = h('div', { id: 'doc' });
    function bloklar() { return OZ.bosBelge(ctx.P || G.P || {}, OZ.item(id) || oge); }
    function ciz() {
      try { onizleme.innerHTML = QX.toHtml(bloklar()); } catch (err) { msg('Önizleme hazırlanamadı: ' + err.message, true); }
    }
    function degisti() {
      degistir(function () { var x = OZ.item(id); if (x) x.bos = { tarih: tarih.value, icerik: metinAlan.value }; });
      ciz();
    }
    tarih.addEventListener('input', degisti);
    tarih.addEventListener('change', degisti);
    metinAlan.addEventListener('input', degisti);
    w.appendChild(h('div', { class: 'form noprint' }, [
      h('label', {}, ['Tarih', tarih]),
      h('label', { class: 'wide' }, ['Metin', metinAlan]),
    ]));
    w.appendChild(h('div', { class: 'bar noprint' }, [
      h('button', {
        type: 'button', text: 'Word (.docx) indir',
        on: {
          click: function () {
            var blob;
            try { blob = new Blob([QX.toDocx(bloklar())], { type: TRK.DOCX_MIME }); } catch (err) {
              return msg('Word dosyası hazırlanamadı: ' + err.message, true);
            }
            G.dosyaIndir(blob, (OZ.dosyaAdi((OZ.item(id) || oge).baslik) || 'belge') + '.docx');
            msg('Word dosyası indirildi.');
          },
        },
      }),
      h('button', { type: 'button', class: 'sec', text: 'Yazdır / PDF', on: { click: function () { G.print(); } } }),
    ]));
    w.appendChild(onizleme);
    ciz();
  }
})(window);
