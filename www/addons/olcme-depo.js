// Assessment library store: the IndexedDB database of books and page texts, seeding from the
// shipped bundle, deleting, and reading PDFs the teacher adds. Every operation opens its own
// connection and closes it when its request or transaction ends.
(function (G) {
  'use strict';
  if (G.OLCME_DEPO) return;
  var PAKET = G.OLCME_PAKET;
  var ARA = G.OLCME_ARA;

  var DB_ADI = 'plm_olcme_kutuphanesi_v1';
  var DB_SURUMU = 2;
  var PAKET_ADRESI = 'olcme-kitaplar.json.gz';
  var PARCA = 250;
  var BAS_SINIRI = 262144;
  var RESMI_DOSYA = /^[a-z]+\d{1,2}\.pdf$/i;

  var durum = { hedef: ARA.HEDEF, seed: null, degisim: 0, dizin: null };

  function hataIle(metin) { return new Error(metin); }

  // Storage errors in the teacher's words; every other error keeps its own message.
  function depoHatasi(e, yedek) {
    if (e && e.name === 'QuotaExceededError') return hataIle('Bilgisayarda veya tarayıcıda yer kalmadı; kütüphane kaydedilemedi. Yer açıp yeniden deneyin.');
    return e instanceof Error || (e && e.message) ? e : hataIle(yedek);
  }

  function openDB() {
    return new Promise(function (tamam, olmadi) {
      if (!G.indexedDB) return olmadi(hataIle('Bu tarayıcı IndexedDB desteklemiyor.'));
      var istek;
      try { istek = G.indexedDB.open(DB_ADI, DB_SURUMU); } catch (e) { return olmadi(depoHatasi(e, 'Yerel kütüphane açılamadı.')); }
      istek.onupgradeneeded = function () {
        var db = istek.result;
        if (!db.objectStoreNames.contains('books')) db.createObjectStore('books', { keyPath: 'id' });
        if (!db.objectStoreNames.contains('pages')) db.createObjectStore('pages', { keyPath: 'id' }).createIndex('bookId', 'bookId', { unique: false });
        if (!db.objectStoreNames.contains('meta')) db.createObjectStore('meta', { keyPath: 'id' });
      };
      istek.onsuccess = function () { tamam(istek.result); };
      istek.onerror = function () { olmadi(depoHatasi(istek.error, 'Yerel kütüphane açılamadı.')); };
      istek.onblocked = function () { olmadi(hataIle('Yerel kütüphane açılamadı.')); };
    });
  }

  // One transaction on its own connection; resolves with what fn leaves in sonuc.deger once
  // the transaction has completed.
  function islem(depolar, kip, fn) {
    return openDB().then(function (db) {
      return new Promise(function (tamam, olmadi) {
        var sonuc = { deger: undefined };
        var tx;
        try {
          tx = db.transaction(depolar, kip);
          fn(tx, sonuc);
        } catch (e) {
          db.close();
          return olmadi(depoHatasi(e, 'Kayıt başarısız.'));
        }
        tx.oncomplete = function () { db.close(); tamam(sonuc.deger); };
        tx.onabort = tx.onerror = function () {
          db.close();
          olmadi(depoHatasi(tx.error, kip === 'readonly' ? 'Yerel kütüphane okunamadı.' : 'Kayıt başarısız.'));
        };
      });
    });
  }

  function all(depo) {
    return islem([depo], 'readonly', function (tx, s) {
      var r = tx.objectStore(depo).getAll();
      r.onsuccess = function () { s.deger = r.result; };
    });
  }

  function getMeta(id) {
    return islem(['meta'], 'readonly', function (tx, s) {
      var r = tx.objectStore('meta').get(id);
      r.onsuccess = function () { s.deger = r.result; };
    });
  }

  function putMeta(kayit) {
    return islem(['meta'], 'readwrite', function (tx) { tx.objectStore('meta').put(kayit); });
  }

  function putMany(depo, kayitlar) {
    if (!kayitlar.length) return Promise.resolve();
    return islem([depo], 'readwrite', function (tx) {
      var st = tx.objectStore(depo);
      kayitlar.forEach(function (k) { st.put(k); });
    });
  }

  function putManyChunked(depo, kayitlar, boy) {
    boy = boy || PARCA;
    var zincir = Promise.resolve();
    for (var i = 0; i < kayitlar.length; i += boy) {
      zincir = zincir.then(putMany.bind(null, depo, kayitlar.slice(i, i + boy)));
    }
    return zincir;
  }

  function degisti() { durum.degisim++; durum.dizin = null; }

  // Pages of one book deleted inside a running transaction over books and pages.
  function sayfalariSil(tx, id) {
    var imlec = tx.objectStore('pages').index('bookId').openCursor(IDBKeyRange.only(id));
    imlec.onsuccess = function () {
      var c = imlec.result;
      if (c) { c.delete(); c.continue(); }
    };
  }

  function kaldirilanaEkle(id, ekle) {
    return getMeta('seed').then(function (m) {
      m = m || { id: 'seed', version: '', removed: [] };
      var liste = Array.isArray(m.removed) ? m.removed.slice() : [];
      var var_ = liste.indexOf(id) >= 0;
      if (ekle === var_) return;
      m.removed = ekle ? liste.concat([id]) : liste.filter(function (x) { return x !== id; });
      return putMeta(m);
    });
  }

  function delBook(id) {
    return islem(['books', 'pages'], 'readwrite', function (tx) {
      tx.objectStore('books').delete(id);
      sayfalariSil(tx, id);
    }).then(function () {
      degisti();
      // An official guide the teacher deleted never comes back with a later bundle.
      if (String(id).indexOf('odsgm_') === 0) return kaldirilanaEkle(id, true);
    });
  }

  // ---- the bundle ----

  function paketAkisi() {
    return G.fetch(PAKET_ADRESI, { cache: 'no-store' }).then(function (r) {
      if (!r.ok) throw hataIle('Hazır kılavuz indeksi bulunamadı.');
      if (typeof G.DecompressionStream !== 'function') throw hataIle('Bu tarayıcı hazır indeksi açamıyor (gzip).');
      return r.body.pipeThrough(new G.DecompressionStream('gzip'));
    }, function () { throw hataIle('Hazır kılavuz indeksi bulunamadı.'); });
  }

  function bozuk(e) { return hataIle('Hazır kılavuz indeksi bozuk (' + (e && e.message ? e.message : String(e)) + ').'); }

  function loadBundle() {
    return paketAkisi().then(function (akis) {
      return new Response(akis).text().then(function (metin) { return JSON.parse(metin); }).then(function (p) {
        if (!p || typeof p !== 'object' || !Array.isArray(p.books)) throw hataIle('kitap listesi yok');
        return p;
      }).catch(function (e) { throw bozuk(e); });
    });
  }

  // The bundle's header from its first bytes only; null when it cannot be read that way.
  function basOku() {
    return paketAkisi().then(function (akis) {
      var okuyucu = akis.pipeThrough(new G.TextDecoderStream()).getReader();
      var metin = '';
      function adim() {
        return okuyucu.read().then(function (r) {
          if (!r.done) metin += r.value;
          var bas = PAKET.basBilgi(metin);
          if (bas || r.done || metin.length > BAS_SINIRI) {
            okuyucu.cancel().catch(function () { /* already finished */ });
            return bas;
          }
          return adim();
        });
      }
      return adim();
    }).catch(function () { return null; });
  }

  function hedefAl(p) { if (p && p.bookCount) durum.hedef = p.bookCount; }

  function tohumla(bildir) {
    var meta;
    return getMeta('seed').catch(function () { return undefined; }).then(function (m) {
      meta = m;
      // Warm start: the version at the head of the bundle decides, nothing else is read.
      if (!meta || !meta.version) return null;
      return basOku();
    }).then(function (bas) {
      if (bas && PAKET.surumu(bas) === meta.version) {
        hedefAl(bas);
        return { status: 'already-seeded', bundle: bas, meta: meta };
      }
      return loadBundle().then(function (paket) { return yaz(paket, meta, bildir); });
    });
  }

  function yaz(paket, meta, bildir) {
    hedefAl(paket);
    var surum = PAKET.surumu(paket);
    if (meta && meta.version === surum) return { status: 'already-seeded', bundle: paket, meta: meta };
    var kaldirilan = meta && Array.isArray(meta.removed) ? meta.removed : [];
    return all('books').catch(function () { return []; }).then(function (mevcut) {
      var dolu = {};
      mevcut.forEach(function (k) { if (k.indexedPages > 0) dolu[k.id] = true; });
      var kitaplar = [];
      var sayfalar = [];
      paket.books.forEach(function (b) {
        if (!b || !b.id || kaldirilan.indexOf(b.id) >= 0) return;
        var s = PAKET.sayfaKayitlari(b);
        // A guide the teacher filled from the official PDF keeps its pages when the bundle
        // brings none for it.
        if (!s.length && dolu[b.id]) return;
        kitaplar.push(PAKET.kitapKaydi(b, surum));
        Array.prototype.push.apply(sayfalar, s);
      });
      if (bildir) bildir('ODSGM kılavuzları kaydediliyor…');
      return putMany('books', kitaplar)
        .then(function () { return putManyChunked('pages', sayfalar, PARCA); })
        .then(function () {
          return putMeta({
            id: 'seed', version: surum, removed: kaldirilan, bookCount: paket.bookCount, pageCount: paket.pageCount,
            activityCount: paket.activityCount, sourceList: paket.sourceList,
          });
        })
        .then(function () {
          degisti();
          return { status: 'seeded', books: kitaplar.length, pages: sayfalar.length, bundle: paket };
        });
    });
  }

  // One seeding per page load; a failed one is started again by the next call.
  function ensureSeed(bildir) {
    if (durum.seed) return durum.seed;
    durum.seed = tohumla(bildir).catch(function (e) {
      durum.seed = null;
      throw e;
    });
    return durum.seed;
  }

  // ---- PDFs ----

  function pdfHatasi(e) {
    var ad = e && e.name;
    if (ad === 'PasswordException') return hataIle('PDF parolayla korunuyor; parolasız bir kopyasını ekleyin.');
    if (ad === 'InvalidPDFException') return hataIle('PDF dosyası bozuk veya eksik.');
    return e;
  }

  // Page texts and page count of a PDF file, pages read one after another. satirli: keep the
  // reader's lines (official guides), else one line per page.
  function pdfText(dosya, ilerleme, satirli) {
    if (typeof G.ZY_PDF !== 'function') return Promise.reject(hataIle('PDF.js bulunamadı.'));
    return Promise.all([dosya.arrayBuffer(), G.ZY_PDF()]).then(function (a) {
      return a[1].getDocument({ data: new Uint8Array(a[0]), isEvalSupported: false }).promise;
    }).then(function (belge) {
      var sayfalar = [];
      var n = belge.numPages;
      function oku(p) {
        if (p > n) return Promise.resolve();
        return belge.getPage(p).then(function (s) { return s.getTextContent(); }).then(function (icerik) {
          sayfalar.push({ page: p, text: satirli ? PAKET.satirliMetin(icerik.items) : PAKET.duzMetin(icerik.items) });
          if (ilerleme) ilerleme(p, n);
          return oku(p + 1);
        });
      }
      return oku(1).then(function () {
        belge.destroy();
        return { pages: sayfalar, pageCount: n };
      }, function (e) {
        belge.destroy();
        throw e;
      });
    }).catch(function (e) { throw pdfHatasi(e); });
  }

  function yeniId() {
    var r = '';
    while (r.length < 6) r += Math.random().toString(36).slice(2);
    return 'kitap_' + Date.now() + '_' + r.slice(0, 6);
  }

  // The official guide a file name belongs to (tur5.pdf -> odsgm_tur5), from the store or,
  // for a deleted one, from the bundle. undefined when the name is not an official one.
  function resmiKitap(ad) {
    if (!RESMI_DOSYA.test(ad)) return Promise.resolve(undefined);
    var kucuk = ad.toLowerCase();
    function esit(k) { return k && String(k.id).indexOf('odsgm_') === 0 && String(k.fileName).toLowerCase() === kucuk; }
    return all('books').then(function (kitaplar) {
      var k = kitaplar.filter(esit)[0];
      if (k) return k;
      return loadBundle().then(function (p) {
        var b = p.books.filter(esit)[0];
        return b ? PAKET.kitapKaydi(b, PAKET.surumu(p)) : undefined;
      }, function () { return undefined; });
    });
  }

  // Pages of the teacher's copy of an official PDF fill that guide: its texts, its activity
  // list and its counts; the guide's identity stays the ministry's.
  function resmiDoldur(kitap, okunan, tutulan) {
    var k = Object.assign({}, kitap, {
      pageCount: okunan.pageCount, indexedPages: tutulan.length, status: tutulan.length ? 'indexed' : 'image_only',
      summary: PAKET.kitapYap(kitap, okunan.pageCount, tutulan.map(function (s) { return { p: s.page, t: s.text }; })).summary,
      filledAt: new Date().toISOString(),
    });
    return islem(['books', 'pages'], 'readwrite', function (tx) {
      sayfalariSil(tx, k.id);
      tx.objectStore('books').put(k);
      var st = tx.objectStore('pages');
      tutulan.forEach(function (s) { st.put({ id: k.id + ':' + s.page, bookId: k.id, page: s.page, text: s.text }); });
    }).then(function () { return kaldirilanaEkle(k.id, false); });
  }

  // Imports the chosen PDFs one after another. secim: { title, grade, course };
  // ilerleme({ dosya, bitti, sayfa, toplam }). Resolves with { imported, failures, filled }.
  function iceAktar(dosyalar, secim, ilerleme) {
    secim = secim || {};
    var sonuc = { imported: 0, failures: [], filled: [] };
    var liste = Array.prototype.slice.call(dosyalar);
    var ad = String(secim.title || '').trim();
    function bildir(x) { if (ilerleme) ilerleme(x); }
    return liste.reduce(function (zincir, dosya, i) {
      return zincir.then(function () {
        return resmiKitap(dosya.name).catch(function () { return undefined; }).then(function (resmi) {
          return pdfText(dosya, function (p, n) { bildir({ dosya: i, bitti: sonuc.imported, sayfa: p, toplam: n }); }, !!resmi)
            .then(function (okunan) {
              var tutulan = okunan.pages.filter(function (s) { return s.text.length > 12; });
              if (resmi) {
                return resmiDoldur(resmi, okunan, tutulan).then(function () { sonuc.filled.push(resmi.title); });
              }
              var kitap = {
                id: yeniId(), title: liste.length === 1 && ad ? ad : ARA.dosyaBasligi(dosya.name), fileName: dosya.name,
                grade: secim.grade || '', course: String(secim.course || '').trim(), pageCount: okunan.pageCount,
                indexedPages: tutulan.length, addedAt: new Date().toISOString(), status: tutulan.length ? 'indexed' : 'image_only',
                preload: false,
              };
              return putMany('books', [kitap]).then(function () {
                degisti();
                return putMany('pages', tutulan.map(function (s) { return { id: kitap.id + ':' + s.page, bookId: kitap.id, page: s.page, text: s.text }; }));
              });
            });
        }).then(function () {
          sonuc.imported++;
          bildir({ dosya: i, bitti: sonuc.imported, sayfa: 0, toplam: 0 });
        }, function (e) {
          sonuc.failures.push(dosya.name + ': ' + (e && e.message ? e.message : String(e)));
        }).then(degisti);
      });
    }, Promise.resolve()).then(function () { return sonuc; });
  }

  // The page index for search and drafts, built once and kept until the store changes.
  function dizin() {
    if (durum.dizin) return durum.dizin;
    var surum = durum.degisim;
    var d = Promise.all([all('books'), all('pages')]).then(function (a) { return ARA.dizin(a[0], a[1]); });
    durum.dizin = d;
    d.catch(function () { if (durum.degisim === surum) durum.dizin = null; });
    return d;
  }

  var OLCME_DEPO = {
    dbName: DB_ADI, openDB: openDB, all: all, getMeta: getMeta, putMeta: putMeta, putMany: putMany,
    putManyChunked: putManyChunked, delBook: delBook, ensureSeed: ensureSeed, pdfText: pdfText, loadBundle: loadBundle,
    iceAktar: iceAktar, dizin: dizin, hedef: function () { return durum.hedef; },
  };
  G.OLCME_DEPO = OLCME_DEPO;
})(window);
