// Local PDF and OCR loader: ZY_PDF() and ZY_OCR(image), defined before every other module.
//
// Both prefer the copies shipped with the program (a library folder whose yerel.json declares
// them), so that PDFs and photographs are read without a network. Only when no local copy is
// present do they fall back to the public CDN, and every script or module taken from there is
// fetched with its pinned integrity hash and runs only when the bytes match.
//
// Callers (the assessment library, sample-file readers):
//   ZY_PDF().then(function (pdfjs) { return pdfjs.getDocument({ data: bytes }).promise; })
//   ZY_OCR(fileOrCanvas).then(function (r) { return r.data.text; })
(function (G) {
  'use strict';

  var KLASORLER = ['../ortak/', './lib/'];
  var PDF_HATA = 'PDF okuyucu yüklenemedi (paket içi kitaplık yok ve internet bağlantısı kurulamadı).';
  var OCR_HATA = 'OCR bileşeni yüklenemedi (paket içi kitaplık yok ve internet bağlantısı kurulamadı).';
  var CDN_PDF = 'https://cdn.jsdelivr.net/npm/pdfjs-dist@4.10.38/build/';
  var CDN_TESS = 'https://cdn.jsdelivr.net/npm/tesseract.js@5.1.1/dist/';
  var CDN_CORE = 'https://cdn.jsdelivr.net/npm/tesseract.js-core@5.1.1/';
  // SHA-384 of the files as the npm packages publish them (the CDN serves those bytes).
  var SRI = {
    'pdf.min.mjs': 'sha384-+0ti2moQlmLN7WZHE2RHIf5lV8hHxhxEalN0il3YZceG26fUPyOkR0hp9daxk1i7',
    'pdf.worker.min.mjs': 'sha384-ToeVvShCxKc6CEvhHeMt0Q8A06pSPDbAlngO9nokrDmh914gk/pYd0N7D0a4Lz2o',
    'tesseract.min.js': 'sha384-GJqSu7vueQ9qN0E9yLPb3Wtpd7OrgK8KmYzC8T1IysG1bcvxvIO4qtYR/D3A991F',
    'worker.min.js': 'sha384-zxn+VqofFzXpH99dUb3fa4ywoSBQJPy6/6oEaJHPlblZXr53a0g1Jl6720vgSzB7',
    'tesseract-core-lstm.wasm.js': 'sha384-EKWY5JDwphQoyxhvYU7eaCcyQ0EdV6fZK3L2vzfZcv2ichRdNd6pSnyWPNv6fMuR',
  };

  function hata(metin) { return new Error(metin); }

  // ortam: what the loader needs from the page, replaceable in tests.
  //   fetch, base (page address), importEt(url), scriptEkle(url) -> promise,
  //   tesseract() -> the engine's global or undefined, blobUrl(text, type)
  function yap(ortam) {
    var bulunan = null;
    var pdfSozu = null;

    // Once per page: the first candidate folder that declares a component provides it.
    function bul() {
      if (bulunan) return bulunan;
      bulunan = KLASORLER.reduce(function (onceki, klasor) {
        return onceki.then(function (sonuc) {
          var adres = new URL(klasor, ortam.base).href;
          return ortam.fetch(adres + 'yerel.json', { cache: 'no-store' })
            .then(function (r) { return r.ok ? r.json() : null; })
            .then(function (not) {
              if (!not || typeof not !== 'object') return sonuc;
              if (not.pdfjs === true && !sonuc.pdfjs) sonuc.pdfjs = adres + 'pdfjs/';
              if (not.tess === true && !sonuc.tess) sonuc.tess = adres + 'tess/';
              return sonuc;
            }, function () { return sonuc; });
        });
      }, Promise.resolve({}));
      return bulunan;
    }

    // A CDN file, checked against its pinned hash, handed out as a same-origin blob address.
    function dogrulanmis(url, ad, tur) {
      return ortam.fetch(url, { integrity: SRI[ad], mode: 'cors', credentials: 'omit' })
        .then(function (r) {
          if (!r.ok) throw hata(url + ': ' + r.status);
          return r.text();
        })
        .then(function (metin) { return ortam.blobUrl(metin, tur); });
    }

    function pdfYukle(yerel) {
      if (yerel) {
        return ortam.importEt(yerel + 'pdf.min.mjs').then(function (m) {
          m.GlobalWorkerOptions.workerSrc = yerel + 'pdf.worker.min.mjs';
          return m;
        });
      }
      var tur = 'text/javascript';
      return Promise.all([
        dogrulanmis(CDN_PDF + 'pdf.min.mjs', 'pdf.min.mjs', tur),
        dogrulanmis(CDN_PDF + 'pdf.worker.min.mjs', 'pdf.worker.min.mjs', tur),
      ]).then(function (adresler) {
        return ortam.importEt(adresler[0]).then(function (m) {
          m.GlobalWorkerOptions.workerSrc = adresler[1];
          return m;
        });
      });
    }

    function ZY_PDF() {
      if (pdfSozu) return pdfSozu;
      pdfSozu = bul().then(function (yer) {
        if (!yer.pdfjs) return pdfYukle(null);
        return pdfYukle(yer.pdfjs).catch(function () { return pdfYukle(null); });
      }).catch(function () {
        pdfSozu = null;
        throw hata(PDF_HATA);
      });
      return pdfSozu;
    }

    // The engine from the CDN: script, worker and core verified in the page, the worker
    // started from its blob (not from an in-memory copy of an unchecked address).
    function cdnTess() {
      var tur = 'text/javascript';
      return Promise.all([
        ortam.tesseract() ? null : dogrulanmis(CDN_TESS + 'tesseract.min.js', 'tesseract.min.js', tur),
        dogrulanmis(CDN_TESS + 'worker.min.js', 'worker.min.js', tur),
        dogrulanmis(CDN_CORE + 'tesseract-core-lstm.wasm.js', 'tesseract-core-lstm.wasm.js', tur),
      ]).then(function (a) {
        return (a[0] ? ortam.scriptEkle(a[0]) : Promise.resolve()).then(function () {
          // The worker treats a path ending in "js" as the core file itself.
          return { workerPath: a[1], corePath: a[2] + '#tesseract-core-lstm.wasm.js', workerBlobURL: false };
        });
      });
    }

    function ZY_OCR(kaynak) {
      return bul().then(function (yer) {
        var hazir;
        if (yer.tess) {
          var t = yer.tess;
          var yerelSecenek = { workerPath: t + 'worker.min.js', corePath: t + 'core/', langPath: t + 'lang', workerBlobURL: false, cacheMethod: 'none' };
          hazir = (ortam.tesseract() ? Promise.resolve() : ortam.scriptEkle(t + 'tesseract.min.js'))
            .then(function () { return yerelSecenek; }, function () {
              delete yer.tess;
              return cdnTess();
            });
        } else {
          hazir = cdnTess();
        }
        return hazir.then(null, function () { throw hata(OCR_HATA); });
      }).then(function (secenek) {
        var T = ortam.tesseract();
        if (!T) throw hata(OCR_HATA);
        // The returned promise carries the engine's errors; without a handler the engine
        // would also throw them from its message listener, uncaught on the page.
        secenek.errorHandler = function () {};
        return T.recognize(kaynak, 'tur', secenek);
      });
    }

    return { ZY_PDF: ZY_PDF, ZY_OCR: ZY_OCR, bul: bul };
  }

  function sayfaOrtami() {
    return {
      fetch: function (u, o) { return G.fetch(u, o); },
      base: G.location.href,
      // A classic script can still load a module on demand.
      importEt: function (u) { return import(u); },
      scriptEkle: function (u) {
        return new Promise(function (tamam, olmadi) {
          var s = document.createElement('script');
          s.src = u;
          s.onload = function () { tamam(); };
          s.onerror = function () { s.remove(); olmadi(hata(OCR_HATA)); };
          document.head.appendChild(s);
        });
      },
      tesseract: function () { return G.Tesseract; },
      blobUrl: function (metin, tur) { return URL.createObjectURL(new Blob([metin], { type: tur })); },
    };
  }

  var disa = { yap: yap, SRI: SRI, PDF_HATA: PDF_HATA, OCR_HATA: OCR_HATA };
  if (typeof module === 'object' && module.exports) module.exports = disa;
  else if (!G.ZY_PDF) {
    var y = yap(sayfaOrtami());
    G.ZY_PDF = y.ZY_PDF;
    G.ZY_OCR = y.ZY_OCR;
  }
})(typeof window !== 'undefined' ? window : globalThis);
