/*
 * LISTE_AL — people lists from a spreadsheet or pasted table (pure: no DOM, Node-tested).
 * The screen part (bars next to lists, the dialog, appending and undo) is liste-al-ekran.js.
 *
 *   katla(t)             a heading folded for matching: Turkish lower case, plain Latin
 *                        letters, every other run of characters one blank
 *   rol(baslik)          the role of a column heading ('adsoyad', 'gorev', …) or ''
 *   desen(etiket)        the row pattern a list's label asks for (a list of roles), or null
 *   metinTablo(metin)    rows of cells from pasted text or a CSV/TSV/TXT file
 *   coz(satirlar)        { kayitlar, basliksiz, roller } — the people found in a table
 *   grupla(kayitlar)     the records board by board when any has a board
 *   satirMetni(k, desen, ekle)   the line a record adds to the list
 *   isaretle(satirlar, mevcut)   [{ x, kopya }]: duplicates of the list or of earlier lines
 */
var LISTE_AL = (function () {
  'use strict';
  var T = typeof TRK === 'object' && TRK ? TRK : require('../core/metin.js');

  var katla = T.katlaKelime;

  var KISI = '(?:ogrenci|ogretmen|personel|uye|veli)(?: adi)?(?: soyadi)?';
  var ROLLER = [
    ['adsoyad', new RegExp('^(?:ad ?soyad|adi ?soyadi|ad ?soyadi|adi ?soyad|adi ve soyadi|ad ve soyad|isim ?soyisim|isim soyad|' + KISI + '|katilimci|tam ad|isim)$')],
    ['ad', /^(?:ad|adi|isim|ismi|ogrenci adi|ogretmen adi)$/],
    ['soyad', /^(?:soyad|soyadi|soyisim|soyismi)$/],
    ['gorev', /^(?:gorev|gorevi|unvan|unvani|kurul gorevi|gorev unvani|statu|statusu|asil yedek)$/],
    ['kurul', /^(?:kurul|komisyon|kurul komisyon|kurul adi|komisyon adi|ekip|birim|kulup|kulubu|topluluk)$/],
    ['brans', /^(?:brans|bransi|alan|alani|ders|dersi)$/],
    ['sinif', /^(?:sinif|sinifi|sube|subesi|sinif sube|sinifi subesi)$/],
    ['no', /^(?:no|numara|numarasi|okul no|ogrenci no|okul numarasi|s no|sno|sira no)$/],
    ['tel', /^(?:tel|telefon|cep|gsm|cep telefonu|telefon no)$/],
    ['proje', /^(?:proje|proje adi|yarisma|proje yarisma)$/],
  ];

  function rol(baslik) {
    var k = katla(baslik);
    if (!k) return '';
    for (var i = 0; i < ROLLER.length; i++) if (ROLLER[i][1].test(k)) return ROLLER[i][0];
    if (k.indexOf('soyad') >= 0) return /ad/.test(k.replace(/soyad/g, ' ')) ? 'adsoyad' : 'soyad';
    if (/gorev|unvan/.test(k)) return 'gorev';
    if (/kurul|komisyon/.test(k)) return 'kurul';
    return '';
  }

  // "Üyeler (Kurul | Görev | Ad Soyad)" asks for lines in that order.
  function desen(etiket) {
    var m = /[([]([^()[\]]*\|[^()[\]]*)[)\]]/.exec(T.metin(etiket));
    if (!m) return null;
    var ic = m[1].split('•')[0];
    var iki = ic.indexOf(':');
    if (iki >= 0) ic = ic.slice(iki + 1);
    var roller = ic.split('|').map(function (p) {
      var k = katla(p);
      if (!k) return '';
      if (k === 'ad' || k.indexOf('ogretmen') >= 0) return 'adsoyad';
      return rol(p) || k;
    }).filter(Boolean);
    return roller.indexOf('adsoyad') >= 0 ? roller : null;
  }

  // Tab, then semicolon, then comma (only when most lines have one), else one column.
  function metinTablo(metin) {
    var t = T.metin(metin).replace(/^\uFEFF/, '').replace(/\r/g, '');
    var satirlar = t.split('\n');
    var dolu = satirlar.filter(function (s) { return s.trim(); });
    var ayrac = null;
    if (t.indexOf('\t') >= 0) ayrac = '\t';
    else if (t.indexOf(';') >= 0) ayrac = ';';
    else if (dolu.filter(function (s) { return s.indexOf(',', 1) > 0; }).length * 2 > dolu.length) ayrac = ',';
    return satirlar.map(function (s) {
      return (ayrac ? s.split(ayrac) : [s]).map(function (h) {
        return h.trim().replace(/^"/, '').replace(/"$/, '');
      });
    });
  }

  var ATLA = { 'toplam': 1, 'genel toplam': 1, 'imza': 1 };

  function basliktanRoller(satir) {
    var r = {};
    satir.forEach(function (h, i) {
      var x = rol(h);
      if (x && !(x in r)) r[x] = i;
    });
    return r;
  }

  function coz(satirlar) {
    var rows = (Array.isArray(satirlar) ? satirlar : []).map(function (s) {
      return (Array.isArray(s) ? s : [s]).map(function (h) { return T.metin(h == null ? '' : String(h)).trim(); });
    }).filter(function (s) { return s.some(Boolean); });

    var enIyi = -1, sutun = null, say = 0;
    rows.slice(0, 15).forEach(function (s, i) {
      var r = basliktanRoller(s);
      if (!('adsoyad' in r) && !('ad' in r)) return;
      var n = Object.keys(r).length;
      if (n > say) { enIyi = i; sutun = r; say = n; }
    });

    var basliksiz = enIyi < 0, veri;
    if (basliksiz) {
      sutun = {};
      (rows[0] || []).forEach(function (h, i) {
        if (!('adsoyad' in sutun) && /\p{L}/u.test(h) && !/^\d/.test(h)) sutun.adsoyad = i;
        if (!('no' in sutun) && /^\d{1,6}$/.test(h)) sutun.no = i;
      });
      veri = rows;
    } else {
      veri = rows.slice(enIyi + 1);
    }

    var roller = Object.keys(sutun).filter(function (r) { return r !== 'ad' && r !== 'soyad'; })
      .sort(function (a, b) { return sutun[a] - sutun[b]; });
    var kayitlar = [];
    veri.forEach(function (s) {
      var k = {};
      roller.forEach(function (r) { k[r] = s[sutun[r]] || ''; });
      if (!('adsoyad' in sutun)) {
        k.adsoyad = [s[sutun.ad], s[sutun.soyad]].filter(Boolean).join(' ');
      }
      k.adsoyad = k.adsoyad.replace(/\s+/g, ' ');
      var r = rol(k.adsoyad);
      if (!k.adsoyad || ATLA[katla(k.adsoyad)] || r === 'adsoyad' || r === 'ad') return;
      kayitlar.push(k);
    });
    if (!basliksiz && roller.indexOf('adsoyad') < 0) roller.unshift('adsoyad');
    return { kayitlar: kayitlar, basliksiz: basliksiz, roller: roller };
  }

  // Members keep their order; boards come in the order they first appear. A row without a
  // board belongs to the board above it (a merged cell reads as empty below its first row).
  function grupla(kayitlar) {
    if (!kayitlar.some(function (k) { return k.kurul; })) return { kayitlar: kayitlar, gruplu: false };
    var son = '', sira = [], gruplar = {};
    kayitlar.forEach(function (k) {
      var kurul = k.kurul || son;
      son = kurul;
      if (!(kurul in gruplar)) { gruplar[kurul] = []; sira.push(kurul); }
      gruplar[kurul].push(Object.assign({}, k, { kurul: kurul }));
    });
    return { kayitlar: [].concat.apply([], sira.map(function (g) { return gruplar[g]; })), gruplu: true };
  }

  function satirMetni(k, desenRoller, ekle) {
    if (desenRoller) return desenRoller.map(function (r) { return k[r] || ''; }).join(' | ');
    var ek = ekle ? ['gorev', 'brans', 'sinif', 'no'].map(function (r) { return k[r]; }).filter(Boolean) : [];
    return k.adsoyad + (ek.length ? ' – ' + ek.join(' / ') : '');
  }

  // A line is left out when the list already has it, when a value in the list already holds
  // the name (as whole words: "Ali Can" is not in "Vali Canan"), or when the same line came
  // earlier in this import.
  function isaretle(kayitlar, satirlar, mevcut) {
    var var_ = (mevcut || []).map(katla).filter(Boolean);
    var gorulen = {};
    return satirlar.map(function (x, i) {
      var kx = katla(x);
      var ad = katla(kayitlar[i] ? kayitlar[i].adsoyad : x);
      var kopya = var_.indexOf(kx) >= 0 || (ad && var_.some(function (v) { return (' ' + v + ' ').indexOf(' ' + ad + ' ') >= 0; })) || !!gorulen[kx];
      gorulen[kx] = true;
      return { x: x, kopya: kopya };
    });
  }

  return {
    katla: katla, rol: rol, desen: desen, metinTablo: metinTablo, coz: coz, grupla: grupla,
    satirMetni: satirMetni, isaretle: isaretle,
  };
})();
if (typeof module === 'object' && module.exports) module.exports = LISTE_AL;
