/*
 * ORNEK_OKU — reading a teacher's own files on the device: text in the encodings Turkish
 * programs write, and spreadsheets through the vendored SheetJS. Shared by the list import
 * and the own-sample adaptation; nothing here sends anything anywhere.
 *
 *   metinCoz(bayt)        text of a file: UTF-8 when valid, else Windows-1254; BOM removed
 *   excel()               promise of SheetJS (loaded on first use by the class-list module)
 *   kitap(X, bayt)        the workbook of a spreadsheet file's bytes (code page 1254)
 *   sayfaSatirlari(X, ws) rows of formatted cell texts, empty cells as ''
 */
var ORNEK_OKU = (function (G) {
  'use strict';
  var EXCEL_HATA = 'Excel okuyucu yüklenemedi.';

  function metinCoz(bayt) {
    var t;
    try {
      t = new TextDecoder('utf-8', { fatal: true }).decode(bayt);
    } catch {
      t = new TextDecoder('windows-1254').decode(bayt);
    }
    return t.replace(/^\uFEFF/, '');
  }

  function excel() {
    if (typeof G.XLSX === 'object' && G.XLSX && G.XLSX.read) return Promise.resolve(G.XLSX);
    var E = G.QXEK;
    if (E && typeof E.okuyucuYukle === 'function') {
      return E.okuyucuYukle().catch(function () { throw new Error(EXCEL_HATA); });
    }
    return Promise.reject(new Error(EXCEL_HATA));
  }

  // A long sheet is read only up to this many rows: more would only freeze the page.
  var EN_COK_SATIR = 5000;

  function kitap(X, bayt) {
    try {
      return X.read(bayt, { type: 'array', codepage: 1254, sheetRows: EN_COK_SATIR + 1 });
    } catch (e) {
      var m = String(e && e.message || e);
      throw new Error(/password/i.test(m)
        ? 'dosya parola korumalı; Excel\'de parolasını kaldırıp yeniden kaydedin.'
        : 'dosya bozuk, yarım inmiş ya da bir tablo dosyası değil.', { cause: e });
    }
  }

  function sayfaSatirlari(X, ws) {
    if (!ws) return [];
    return X.utils.sheet_to_json(ws, { header: 1, raw: false, defval: '', blankrows: true }).map(function (r) {
      return (Array.isArray(r) ? r : []).map(function (h) { return h == null ? '' : String(h).trim(); });
    });
  }

  return { metinCoz: metinCoz, excel: excel, kitap: kitap, sayfaSatirlari: sayfaSatirlari, EN_COK_SATIR: EN_COK_SATIR };
})(typeof window !== 'undefined' ? window : globalThis);
if (typeof module === 'object' && module.exports) module.exports = ORNEK_OKU;
