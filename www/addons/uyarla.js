/*
 * UYARLA — a form adapted from the school's own sample (pure: no DOM; Node-tested). The box
 * on the form screen is uyarla-ekran.js.
 *
 *   zipGirdisi(bayt, ad, sinir)   promise of the bytes of one entry of a ZIP container (stored
 *                                 or deflated; inflating stops past `sinir` bytes)
 *   wordOku(xml)                  { satirlar, tablo } of a WordprocessingML main part
 *   docxOku(bayt)                 promise of the read sample of a Word file
 *   pdfSatirlari(sayfalar)        text lines of pages of positioned text items
 *   tabloOrnegi(satirlar)         the read sample of a sheet's rows
 *   yapi(ornek, kaynak)           the adapted document recognised in a read sample (throws
 *                                 when nothing readable was found)
 *   kisisel(belge, P, bugun)      { belge, degisen }: the teacher's own data put in
 *   bloklar(belge, P, yedekBaslik)  the document blocks of the adapted document
 *   dosyaAdi(belge, yedekBaslik)  the Word file's name
 */
var UYARLA = (function (G) {
  'use strict';
  var T = typeof TRK === 'object' && TRK ? TRK : require('../core/metin.js');
  var Q = G.QX && G.QX.egitimYili ? G.QX : require('../core/qx.js');
  var s = T.metin;
  var BOS = '……………………';

  // --- ZIP ---

  var ZIP_BOZUK = 'Word dosyası açılamadı (bozuk ya da eski .doc biçimi; Word\'de "Farklı kaydet → .docx" deneyin).';

  function u16(b, i) { return b[i] | (b[i + 1] << 8); }
  function u32(b, i) { return (b[i] | (b[i + 1] << 8) | (b[i + 2] << 16) | (b[i + 3] << 24)) >>> 0; }

  function zipGirdisi(bayt, ad, sinir) {
    return Promise.resolve().then(function () {
      var n = bayt.length, eocd = -1;
      for (var i = n - 22; i >= Math.max(0, n - 66000); i--) {
        if (u32(bayt, i) === 0x06054b50) { eocd = i; break; }
      }
      if (eocd < 0) throw new Error(ZIP_BOZUK);
      var sayi = u16(bayt, eocd + 10), p = u32(bayt, eocd + 16), bulunan = null;
      for (var k = 0; k < sayi && p + 46 <= n && u32(bayt, p) === 0x02014b50; k++) {
        var adUz = u16(bayt, p + 28);
        var girdiAdi = new TextDecoder().decode(bayt.subarray(p + 46, p + 46 + adUz));
        if (girdiAdi === ad) {
          bulunan = { yontem: u16(bayt, p + 10), sikisik: u32(bayt, p + 20), acik: u32(bayt, p + 24), yer: u32(bayt, p + 42) };
          break;
        }
        p += 46 + adUz + u16(bayt, p + 30) + u16(bayt, p + 32);
      }
      if (!bulunan) throw new Error('Word belgesinde metin bulunamadı (' + ad + ').');
      var y = bulunan.yer;
      if (y + 30 > n || u32(bayt, y) !== 0x04034b50) throw new Error(ZIP_BOZUK);
      var bas = y + 30 + u16(bayt, y + 26) + u16(bayt, y + 28);
      var veri = bayt.subarray(bas, Math.min(n, bas + bulunan.sikisik));
      if (bulunan.yontem === 0) {
        if (veri.length > sinir) throw new Error(cokBuyuk(sinir));
        return veri;
      }
      if (bulunan.yontem !== 8) throw new Error(ZIP_BOZUK);
      if (bulunan.acik > sinir) throw new Error(cokBuyuk(sinir));
      return ac(veri, sinir);
    });
  }

  function cokBuyuk(sinir) {
    return 'Word belgesi açıldığında çok büyük (' + Math.round(sinir / 1048576) + ' MB sınırı aşıldı); bu bir form örneği olamaz.';
  }

  // Inflated piece by piece, so a small file that swells to gigabytes stops at the limit
  // whatever size its directory claims.
  function ac(veri, sinir) {
    if (typeof G.DecompressionStream !== 'function') {
      return Promise.reject(new Error('Bu tarayıcı Word dosyasını açamıyor; güncel Chrome/Edge kullanın.'));
    }
    var akis = new Blob([veri]).stream().pipeThrough(new G.DecompressionStream('deflate-raw'));
    var okuyucu = akis.getReader(), parcalar = [], toplam = 0;
    function devam() {
      return okuyucu.read().then(function (r) {
        if (r.done) {
          var out = new Uint8Array(toplam), i = 0;
          parcalar.forEach(function (p) { out.set(p, i); i += p.length; });
          return out;
        }
        toplam += r.value.length;
        if (toplam > sinir) {
          okuyucu.cancel().catch(function () { /* already failed */ });
          throw new Error(cokBuyuk(sinir));
        }
        parcalar.push(r.value);
        return devam();
      });
    }
    return devam().catch(function (e) {
      if (/çok büyük/.test(e.message)) throw e;
      throw new Error(ZIP_BOZUK, { cause: e });
    });
  }

  // --- WordprocessingML ---

  function varlik(t) {
    return t.replace(/&(#x[0-9a-f]+|#\d+|lt|gt|amp|quot|apos);/gi, function (m, v) {
      var l = v.toLowerCase();
      if (l === 'lt') return '<';
      if (l === 'gt') return '>';
      if (l === 'amp') return '&';
      if (l === 'quot') return '"';
      if (l === 'apos') return '\'';
      var c = l.charAt(1) === 'x' ? parseInt(l.slice(2), 16) : parseInt(l.slice(1), 10);
      return c > 0 && c < 0x110000 ? String.fromCodePoint(c) : '';
    });
  }

  function sade(t) { return t.replace(/\s+/g, ' ').trim(); }

  // Top-level paragraphs become lines; top-level tables become rows of cells (and a line per
  // non-empty row). Text inside a paragraph's text box counts as that paragraph's, tables
  // nested anywhere are skipped, and the fallback copy of drawing content is not read twice.
  function wordOku(xml) {
    xml = s(xml);
    var govde = /<w:body[\s>]/.exec(xml);
    if (!govde) throw new Error('Word belgesi okunamadı.');
    var satirlar = [], tablo = [];
    // tbl: open tables; ust: inside a top-level table; p: open paragraphs.
    var tbl = 0, ust = false, p = 0, yedek = 0, yazi = false, tabloSayisi = 0;
    var metin = null, hucre = null, satir = null;
    var re = /<(\/?)([A-Za-z][\w.-]*:)?([\w.-]+)[^>]*?(\/?)>|([^<]+)/g, m;
    re.lastIndex = govde.index;
    function ekle(x) {
      if (yedek) return;
      if (ust && tbl === 1 && hucre != null) hucre += x;
      else if (tbl === 0 && metin != null) metin += x;
    }
    while ((m = re.exec(xml))) {
      if (m[5] != null) {
        if (yazi) ekle(varlik(m[5]));
        continue;
      }
      var kapat = m[1] === '/', tek = m[4] === '/', onek = m[2] || '', ad = m[3];
      if (onek === 'mc:' && ad === 'Fallback') { if (!tek) yedek += kapat ? -1 : 1; continue; }
      if (onek !== 'w:') continue;
      if (ad === 't') { yazi = !kapat && !tek; continue; }
      if (tek) {
        if (ad === 'tab' || ad === 'br' || ad === 'cr') ekle(' ');
        continue;
      }
      if (!kapat) {
        if (ad === 'p') {
          if (tbl === 0 && p === 0) metin = '';
          else ekle(' ');
          p++;
        } else if (ad === 'tbl') {
          if (tbl === 0 && p === 0) {
            if (tabloSayisi++) tablo.push([]);
            ust = true;
          }
          tbl++;
        } else if (ust && tbl === 1 && ad === 'tr') satir = [];
        else if (ust && tbl === 1 && ad === 'tc' && satir) hucre = '';
        continue;
      }
      if (ad === 'p') {
        p = Math.max(0, p - 1);
        if (tbl === 0 && p === 0 && metin != null) {
          var l = sade(metin);
          if (l) satirlar.push(l);
          metin = null;
        } else ekle(' ');
      } else if (ad === 'tbl') {
        tbl = Math.max(0, tbl - 1);
        if (tbl === 0) ust = false;
      } else if (ust && tbl === 1 && ad === 'tc' && hucre != null) {
        satir.push(sade(hucre));
        hucre = null;
      } else if (ust && tbl === 1 && ad === 'tr' && satir) {
        tablo.push(satir);
        var dolu = satir.filter(Boolean);
        if (dolu.length) satirlar.push(dolu.join(' '));
        satir = null;
      } else if (ad === 'body') break;
    }
    return { satirlar: satirlar, tablo: tablo };
  }

  var SINIR = 40 * 1024 * 1024;
  function docxOku(bayt) {
    return zipGirdisi(bayt, 'word/document.xml', SINIR).then(function (xml) {
      var r = wordOku(new TextDecoder().decode(xml));
      r.docx = true;
      return r;
    });
  }

  // --- PDF and sheets ---

  // Items on about the same height (within 3 points) form a line, read left to right.
  function pdfSatirlari(sayfalar) {
    var out = [];
    (sayfalar || []).forEach(function (ogeler) {
      var satir = {};
      (ogeler || []).forEach(function (o) {
        if (!o || typeof o.str !== 'string' || !Array.isArray(o.transform)) return;
        var y = Math.round(o.transform[5] / 3);
        (satir[y] = satir[y] || []).push(o);
      });
      Object.keys(satir).map(Number).sort(function (a, b) { return b - a; }).forEach(function (y) {
        var l = sade(satir[y].sort(function (a, b) { return a.transform[4] - b.transform[4]; })
          .map(function (o) { return o.str; }).join(' '));
        if (l) out.push(l);
      });
    });
    return out;
  }

  function tabloOrnegi(rows) {
    var tablo = (rows || []).map(function (r) { return (r || []).map(function (h) { return sade(s(h)); }); });
    var satirlar = [];
    tablo.forEach(function (r) {
      var dolu = r.filter(Boolean);
      if (dolu.length) satirlar.push(dolu.join(' '));
    });
    return { satirlar: satirlar, tablo: tablo, docx: false };
  }

  // --- recognising the structure ---

  var HARF = /\p{L}/gu;
  function buyukHarfli(l) {
    var h = l.match(HARF);
    return !!h && h.length >= 6 && !/\p{Ll}/u.test(l);
  }
  var BASLIK_SOZ = /TUTANA|KARAR|RAPOR|TOPLANTI|PLAN|LİSTE|FORM|ÇİZELGE|YAZI|KURUL|ZÜMRE|DEĞERLENDİRME/;
  var MADDE = /^\d{1,2}[.)-] (.{3,})$/;
  var ALAN = /^([A-Za-zÇĞİÖŞÜçğıöşüÂÎÛâîû][A-Za-zÇĞİÖŞÜçğıöşüÂÎÛâîû ./()'’-]{1,40}):\s*(.{0,120})$/;
  var ADRES = /^(?:https?|ftp|mailto|file|www)/i;
  var IMZA_SOZ = /müdür|öğretmen|başkan|üye|yardımcısı|rehber/;

  function yapi(ornek, kaynak) {
    ornek = ornek || {};
    var satirlar = (ornek.satirlar || []).map(function (l) { return sade(s(l)); }).filter(function (l) { return l.length > 1; });
    var belge = { baslik: '', alanlar: [], maddeler: [], tablo: null, imza: [], kaynak: s(kaynak) };

    var ozel = satirlar.find(function (l) { return buyukHarfli(l) && BASLIK_SOZ.test(l); }) ||
      satirlar.find(buyukHarfli) || satirlar[0] || '';
    belge.baslik = ozel.slice(0, 160);

    var rows = (ornek.tablo || []).map(function (r) { return (r || []).map(function (h) { return sade(s(h)); }); });
    var bas = rows.findIndex(function (r) { return r.filter(Boolean).length >= 3; });
    if (bas >= 0) {
      rows.slice(0, bas).forEach(function (r, i) {
        var dolu = r.filter(Boolean);
        if (dolu.length !== 2) return;
        var sonIki = /:\s*$/.test(dolu[0]);
        if (sonIki || (dolu[0].length < 40 && !/^\d+$/.test(dolu[0]) && i < 25)) {
          belge.alanlar.push({ l: dolu[0].replace(/\s*:\s*$/, ''), v: dolu[1] });
        }
      });
      var basR = rows[bas].slice();
      while (basR.length && !basR[basR.length - 1]) basR.pop();
      var head = basR.map(function (h, i) { return h || 'Sütun ' + (i + 1); });
      var govde = [];
      for (var i = bas + 1; i < rows.length && govde.length < 60; i++) {
        var r = rows[i];
        if (!r.some(Boolean)) {
          var sonraki = rows.slice(i + 1).find(function (x) { return x.some(Boolean); });
          if (ornek.docx || !sonraki || sonraki.filter(Boolean).length < 2) break;
          continue;
        }
        var hucreler = r.slice(0, head.length);
        while (hucreler.length < head.length) hucreler.push('');
        govde.push({ h: hucreler.join(' | ') });
      }
      belge.tablo = { head: head, rows: govde };
    }

    var alanSerbest = !belge.tablo || ornek.docx;
    var gorulen = {};
    belge.alanlar.forEach(function (a) { gorulen[T.katla(a.l) + '\n' + T.katla(a.v)] = true; });
    satirlar.forEach(function (l) {
      var m = MADDE.exec(l);
      if (m) return belge.maddeler.push({ x: m[1], karar: '' });
      if (!alanSerbest || belge.alanlar.length >= 20) return;
      var a = ALAN.exec(l);
      if (!a || ADRES.test(a[1])) return;
      var alan = { l: a[1].trim(), v: a[2].trim() };
      var k = T.katla(alan.l) + '\n' + T.katla(alan.v);
      if (gorulen[k]) return;
      gorulen[k] = true;
      belge.alanlar.push(alan);
    });

    // A numbered agenda item that names the principal is no signature line.
    var imzalar = {};
    satirlar.slice(-12).forEach(function (l) {
      if (belge.imza.length >= 8 || l.length >= 60 || l.indexOf(':') >= 0 || MADDE.test(l) || !IMZA_SOZ.test(T.kucuk(l))) return;
      belge.imza.push({ x: l });
      imzalar[l] = true;
    });

    if (!belge.maddeler.length && !belge.tablo) {
      satirlar.slice(1, 25).forEach(function (l) {
        if (belge.maddeler.length >= 15 || buyukHarfli(l) || l.length <= 15 || l.indexOf(':') >= 0 || imzalar[l]) return;
        belge.maddeler.push({ x: l, karar: '' });
      });
    }
    if (!belge.alanlar.length && !belge.maddeler.length && !belge.tablo) {
      throw new Error('Dosyada okunabilir metin bulunamadı (taranmış PDF olabilir). Excel ya da metinli PDF deneyin.');
    }
    return belge;
  }

  // --- the teacher's own data ---

  function kural(etiket) {
    var l = T.kucuk(etiket).trim();
    if (l.indexOf('müdür yard') >= 0) return null;
    if (l.indexOf('müdür') >= 0) return ['mudur', 'Okul Müdürü'];
    if (/okul|kurum/.test(l)) return ['okul', 'Okul'];
    if (/eğitim-öğretim yılı|öğretim yılı/.test(l) || l === 'yıl') return ['yil', 'Eğitim-öğretim yılı'];
    if (l.indexOf('dönem') >= 0) return ['donem', 'Dönem'];
    if (l.indexOf('tarih') >= 0) return ['tarih', 'Tarih'];
    if (l === 'il' || l === 'ili' || l.indexOf('il adı') === 0) return ['il', 'İl'];
    if (l.indexOf('ilçe') >= 0) return ['ilce', 'İlçe'];
    if (l.indexOf('branş') >= 0 || l === 'ders' || l === 'dersi' || l.indexOf('ders adı') === 0 || l === 'alan' || l === 'alanı') return ['brans', 'Branş'];
    // "Sınıf Rehber Öğretmeni" names a teacher, not a class.
    if (/sınıf|şube/.test(l) && l.indexOf('öğretmen') < 0) return ['sinif', 'Sınıf'];
    if (/öğrenci|veli/.test(l)) return null;
    if (/öğretmen|hazırlayan|düzenleyen|danışman|sorumlu|adı soyadı|ad soyad|ad-soyad/.test(l)) return ['ad', 'Ad Soyad'];
    return null;
  }

  var YIL = /20\d\d\s*[-–/]\s*20\d\d/g;
  var ROL_SOZ = ['zümre başkanı', 'kurul başkanı', 'komisyon başkanı', 'başkan yardımcısı', 'başkanı', 'başkan', 'üyesi', 'üye',
    'rehber öğretmeni', 'rehber öğretmen', 'sekreter', 'veli temsilcisi', 'öğrenci temsilcisi', 'raportör'];

  function dolu(v) { return s(v).replace(/[.…_\s]/g, '').length >= 3; }

  function kisisel(belge, P, bugun) {
    P = P || {};
    var b = JSON.parse(JSON.stringify(belge || {}));
    var yil = Q.egitimYili(bugun);
    var yeni = {
      mudur: s(P.mudur).trim(), okul: s(P.okul).trim(), yil: yil, donem: Q.donem(bugun), tarih: Q.trDate(bugun || Q.todayIso()),
      il: s(P.il).trim(), ilce: s(P.ilce).trim(), brans: s(P.brans).trim(), sinif: s(P.sinif).trim(), ad: s(P.ad).trim(),
    };
    var degisen = [], ciftler = [], yilVar = false;
    function not(x) { if (degisen.indexOf(x) < 0) degisen.push(x); }

    (b.alanlar || []).forEach(function (a) {
      var k = kural(a.l);
      if (!k) return;
      var v = yeni[k[0]];
      if (!v || v === a.v) return;
      if (dolu(a.v)) ciftler.push([s(a.v).trim(), v]);
      a.v = v;
      not(k[1]);
      if (k[0] === 'yil') yilVar = true;
    });

    var metinDegisti = false;
    function cevir(t) {
      var once = s(t);
      var x = once.replace(YIL, function (m) { if (m !== yil) metinDegisti = true; return yil; });
      ciftler.forEach(function (c) {
        x = x.split(T.buyuk(c[0])).join(T.buyuk(c[1]));
        var kx = T.kucuk(x), ko = T.kucuk(c[0]), i = kx.indexOf(ko);
        // Turkish lower-casing keeps lengths, so positions found in the lower-case copy fit.
        while (i >= 0 && kx.length === x.length) {
          x = x.slice(0, i) + c[1] + x.slice(i + c[0].length);
          kx = T.kucuk(x);
          i = kx.indexOf(ko, i + c[1].length);
        }
      });
      return x;
    }
    b.baslik = cevir(b.baslik);
    (b.maddeler || []).forEach(function (m) { m.x = cevir(m.x); m.karar = cevir(m.karar); });
    if (b.tablo) (b.tablo.rows || []).forEach(function (r) { r.h = cevir(r.h); });
    (b.alanlar || []).forEach(function (a) { a.v = cevir(a.v); });
    if (metinDegisti && !yilVar) not('Yıl');

    var siradaki = [yeni.ad].concat(Array.isArray(P.zumre) ? P.zumre.map(function (z) { return s(z).trim(); }) : []).filter(Boolean);
    var imzaDegisti = false;
    (b.imza || []).forEach(function (i) {
      var l = T.kucuk(i.x), x;
      var rolSoz = ROL_SOZ.find(function (r) { return l.indexOf(r) >= 0; });
      if (l.indexOf('müdür yard') >= 0) x = BOS + ' – Müdür Yardımcısı';
      else if (l.indexOf('müdür') >= 0) x = (yeni.mudur || BOS) + ' – Okul Müdürü';
      else if (l.indexOf('rehber öğretmen') >= 0 && l.indexOf('sınıf') >= 0 && yeni.ad) x = yeni.ad + ' – Sınıf Rehber Öğretmeni';
      else if (l.indexOf('zümre başkan') >= 0 && s(P.zumre_baskani).trim()) x = s(P.zumre_baskani).trim() + ' – Zümre Başkanı';
      else if (l.indexOf('öğretmen') >= 0 && !rolSoz) x = (siradaki.shift() || BOS) + ' – ' + (yeni.brans ? yeni.brans + ' Öğretmeni' : 'Öğretmen');
      else {
        var kelime = i.x.split(/\s+/).filter(Boolean);
        var rol = rolSoz ? Q.titleTR(rolSoz) : kelime.length >= 3 ? kelime.slice(2).join(' ') : kelime[kelime.length - 1] || 'Üye';
        x = BOS + ' – ' + rol;
      }
      if (x !== i.x) { i.x = x; imzaDegisti = true; }
    });
    if (imzaDegisti) not('İmzalar');
    return { belge: b, degisen: degisen };
  }

  // --- the document ---

  function bloklar(belge, P, yedekBaslik) {
    belge = belge || {};
    var out = Q.resmiUst(P || {});
    out.push({ t: 'h1', x: T.buyuk(s(belge.baslik).trim()) || '……' });
    var alanlar = belge.alanlar || [];
    if (alanlar.length) {
      out.push({ t: 'kv', rows: alanlar.map(function (a) { return [s(a.l).trim() || '……', s(a.v).trim() || BOS]; }) });
    }
    var maddeler = (belge.maddeler || []).filter(function (m) { return s(m.x).trim() || s(m.karar).trim(); });
    if (maddeler.length) {
      out.push({ t: 'h2', x: 'GÜNDEM MADDELERİ' }, { t: 'ol', items: maddeler.map(function (m) { return s(m.x); }) });
      if (maddeler.some(function (m) { return s(m.karar).trim(); })) {
        out.push({ t: 'h2', x: 'GÖRÜŞMELER VE KARARLAR' });
        maddeler.forEach(function (m, i) {
          if (s(m.karar).trim()) out.push({ t: 'p', x: (i + 1) + '. ' + s(m.karar).trim() });
        });
      }
    }
    var tablo = belge.tablo;
    if (tablo && (tablo.head || []).length) {
      var head = tablo.head.map(s);
      var rows = (tablo.rows || []).map(function (r) {
        var h = s(r && r.h).split('|').map(function (x) { return x.trim(); }).slice(0, head.length);
        while (h.length < head.length) h.push('');
        return h;
      });
      if (!rows.length) rows.push(head.map(function () { return ''; }));
      out.push({ t: 'table', head: head, rows: rows });
    }
    var imza = (belge.imza || []).map(function (i) { return s(i.x).trim(); }).filter(Boolean);
    if (!imza.length) imza = [s((P || {}).ad).trim() || BOS];
    out.push({ t: 'sign', names: imza });
    return out;
  }

  function dosyaAdi(belge, yedekBaslik) {
    var ad = s(belge && belge.baslik).trim() || s(yedekBaslik).trim() || 'Uyarlanmis_belge';
    return T.dosyaAdiTemizle(ad, '_').slice(0, 70) + '.docx';
  }

  return {
    zipGirdisi: zipGirdisi, wordOku: wordOku, docxOku: docxOku, pdfSatirlari: pdfSatirlari, tabloOrnegi: tabloOrnegi,
    yapi: yapi, kisisel: kisisel, bloklar: bloklar, dosyaAdi: dosyaAdi, BOS: BOS,
  };
})(typeof window !== 'undefined' ? window : globalThis);
if (typeof module === 'object' && module.exports) module.exports = UYARLA;
