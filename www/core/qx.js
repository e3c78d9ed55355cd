/*
 * QX — the document engine's core (pure: no DOM, runs in the page and in Node).
 *
 * This script creates the one global QX; later scripts add members to it
 * (qx-docx.js: the Word writer; the shell: the template registry).
 *
 * Public members:
 *   text and dates   esc, U, L (from the text module TRK), pad, lines, m, titleTR, SU, todayIso, trDate, trDateGun,
 *                    egitimYili, donem, isGunu, isGunuBugun, durumEt, uyeler,
 *                    GUNLER, TATIL, BOS (placeholder texts), BELIRLI
 *   block helpers    resmiUst, baslikBlok, bilgi, meta, imza, mudurOnay, tablo,
 *                    gundemBlok, gorusmeBlok, kararBlok, defaults
 *   rendering        preSayi, toHtml, metin (any value as the text a renderer prints)
 *   seam             gorusMetni(text, context) — installed by the meeting-data module;
 *                    gorusmeBlok prints a dotted placeholder while it is absent
 *   (qx-docx.js)     toDocXml, toDocx, zip, crc32, utf8, DOCX_MIME
 */
var QX = (function () {
  'use strict';

  // Placeholders printed for missing values, so a document can always be produced.
  var BOS = {
    tarih: '…/…/20…',
    makam: '…………… KAYMAKAMLIĞI',
    okul: '…………… Okulu Müdürlüğü',
    imza: '……………………',
    karar: '……………………………………………………',
  };

  var GUNLER = ['Pazar', 'Pazartesi', 'Salı', 'Çarşamba', 'Perşembe', 'Cuma', 'Cumartesi'];

  // Official holidays on which no document is dated by default (kept apart from
  // the yearly ministry record on purpose).
  var TATIL = [
    '2026-08-30', '2026-10-29', '2027-01-01', '2027-03-09', '2027-03-10', '2027-03-11',
    '2027-04-23', '2027-05-01', '2027-05-17', '2027-05-18', '2027-05-19', '2027-07-15',
    '2027-08-30', '2027-10-29',
  ];
  var tatilSet = {};
  TATIL.forEach(function (d) { tatilSet[d] = true; });

  // The Turkish text rules come from the text module, loaded before every other one.
  var T = typeof TRK === 'object' && TRK ? TRK : require('./metin.js');
  var s = T.metin, arr = T.arr, esc = T.esc, U = T.buyuk, L = T.kucuk;

  function pad(n) {
    var x = Number(n);
    return (x < 10 && x >= 0 ? '0' : '') + s(n);
  }

  function lines(v) {
    return s(v).split('\n').map(function (x) { return x.trim(); }).filter(Boolean);
  }

  function m(items) {
    return arr(items).map(function (it) {
      if (it && typeof it === 'object' && !Array.isArray(it)) return it;
      return { madde: s(it), durum: '' };
    });
  }

  function titleTR(v) {
    var words = L(v).split(/\s+/).filter(Boolean);
    return words.map(function (w, i) {
      if (i > 0 && (w === 've' || w === 'ile')) return w;
      var first = String.fromCodePoint(w.codePointAt(0));
      return U(first) + w.slice(first.length);
    }).join(' ');
  }

  function SU(name) {
    var t = s(name);
    if (t.indexOf('…') >= 0 || t.indexOf('...') >= 0 || t.indexOf('\n') >= 0) return t;
    var words = t.trim().split(/\s+/).filter(Boolean);
    if (words.length < 2) return t;
    words[words.length - 1] = U(words[words.length - 1]);
    return words.join(' ');
  }

  // --- dates (always local calendar dates, never UTC) ---

  function iso(d) {
    return d.getFullYear() + '-' + pad(d.getMonth() + 1) + '-' + pad(d.getDate());
  }

  // YYYY-MM-DD → local Date, or null when the text is not such a date.
  function parseIso(v) {
    var r = /^(\d{4})-(\d{1,2})-(\d{1,2})$/.exec(s(v).trim());
    if (!r) return null;
    var d = new Date(+r[1], +r[2] - 1, +r[3]);
    if (d.getMonth() !== +r[2] - 1 || d.getDate() !== +r[3]) return null;
    return d;
  }

  // A Date, an ISO text or nothing (today).
  function tarihAl(v) {
    if (v instanceof Date && !isNaN(v.getTime())) return v;
    return (v != null && parseIso(v)) || new Date();
  }

  function todayIso() {
    return iso(new Date());
  }

  function trDate(v) {
    var t = s(v);
    if (!t.trim()) return BOS.tarih;
    var p = t.split('-');
    if (p.length !== 3) return t;
    return p[2] + '.' + p[1] + '.' + p[0];
  }

  function trDateGun(v) {
    var t = s(v);
    if (!t.trim()) return BOS.tarih;
    var d = parseIso(t);
    // A text that is no date keeps its own form and gets no weekday.
    return d ? trDate(t) + ' ' + GUNLER[d.getDay()] : trDate(t);
  }

  function egitimYili(v) {
    var d = tarihAl(v);
    var y = d.getFullYear();
    return d.getMonth() >= 8 ? y + '-' + (y + 1) : (y - 1) + '-' + y;
  }

  // A month field (`ay`) opens on the current month when the list offers it.
  var AY_ADLARI = ['Ocak', 'Şubat', 'Mart', 'Nisan', 'Mayıs', 'Haziran', 'Temmuz', 'Ağustos', 'Eylül', 'Ekim', 'Kasım', 'Aralık'];

  function donem(v) {
    var mo = tarihAl(v).getMonth() + 1;
    return mo >= 9 || mo === 1 ? '1. Dönem' : '2. Dönem';
  }

  function isGunu(v) {
    var d = parseIso(v);
    if (!d) return s(v);
    while (d.getDay() === 0 || d.getDay() === 6 || tatilSet[iso(d)]) {
      d = new Date(d.getFullYear(), d.getMonth(), d.getDate() + 1);
    }
    return iso(d);
  }

  function isGunuBugun() {
    return isGunu(todayIso());
  }

  // The data spells these status words without Turkish letters; order matters
  // because "dogrulanmadi" contains "dogrulan".
  function durumEt(v) {
    var t = s(v).toLowerCase();
    if (t.indexOf('dogrulanmadi') >= 0) return 'doğrulanmadı';
    if (t.indexOf('cikarim') >= 0) return 'uygulama örneği';
    if (t.indexOf('dogrulandi') >= 0) return 'resmî kaynak';
    return '';
  }

  function uyeler(p, f) {
    p = p || {};
    f = f || {};
    var list = lines(f.katilimcilar);
    if (!list.length) {
      list = Array.isArray(p.zumre) ? p.zumre.map(function (x) { return s(x).trim(); }).filter(Boolean)
        : lines(p.zumre);
    }
    // Compared trimmed: a stray space in the profile must not list the teacher twice.
    var ad = s(p.ad).trim();
    if (ad && list.indexOf(ad) < 0) list.unshift(ad);
    return list;
  }

  // --- block helpers ---

  function resmiUst(p) {
    p = p || {};
    var il = s(p.il).trim();
    var ilce = s(p.ilce).trim();
    var okul = s(p.okul).trim();
    var makam = ilce && L(ilce) !== 'merkez' ? U(ilce) + ' KAYMAKAMLIĞI'
      : il ? U(il) + ' VALİLİĞİ' : BOS.makam;
    var ad = titleTR(L(okul).replace(/\s*müdürlüğü$/, ''));
    // A school field holding only the word itself names no school.
    var okulSatir = ad ? ad + ' Müdürlüğü' : BOS.okul;
    return [
      { t: 'center', x: 'T.C.' },
      { t: 'center', x: makam },
      { t: 'center', x: okulSatir },
    ];
  }

  function baslikBlok(p, baslik) {
    return resmiUst(p).concat([{ t: 'h1', x: s(baslik) }]);
  }

  function bilgi(rows) {
    return { t: 'kv', rows: arr(rows) };
  }

  function meta(p, f, ek) {
    f = f || {};
    var rows = [
      ['Eğitim-Öğretim Yılı', s(f.egitim_yili).trim() ? s(f.egitim_yili) : egitimYili()],
      ['Tarih', trDate(f.tarih)],
    ];
    if (s(f.saat).trim()) rows.push(['Saat', s(f.saat)]);
    if (s(f.yer).trim()) rows.push(['Yer', s(f.yer)]);
    return { t: 'kv', rows: rows.concat(arr(ek)) };
  }

  function imza(names) {
    var n = arr(names);
    return { t: 'sign', names: n.length ? n.slice() : [BOS.imza] };
  }

  function mudurOnay(p, f) {
    p = p || {};
    f = f || {};
    return {
      t: 'onay', x: 'UYGUNDUR', tarih: trDate(f.tarih),
      ad: s(p.mudur).trim() ? s(p.mudur) : BOS.imza, unvan: 'Okul Müdürü',
    };
  }

  function tablo(head, n, rows) {
    var h = arr(head);
    var r = arr(rows).slice();
    var want = Math.min(Math.max(0, Math.floor(Number(n)) || 0), 10000);
    while (r.length < want) r.push(h.map(function () { return ''; }));
    return { t: 'table', head: h, rows: r };
  }

  function gundemBlok(items) {
    var list = m(items);
    return [
      { t: 'h2', x: 'GÜNDEM' },
      {
        t: 'ol',
        items: list.map(function (it) { return s(it.madde); }),
        tags: list.map(function (it) { return durumEt(it.durum); }),
      },
    ];
  }

  function gorusmeBlok(items, f, c) {
    var out = [{ t: 'h2', x: 'GÜNDEM MADDELERİNİN GÖRÜŞÜLMESİ' }];
    m(items).forEach(function (it, i) {
      var madde = s(it.madde);
      var metin = BOS.imza;
      if (typeof QX.gorusMetni === 'function') {
        try { metin = s(QX.gorusMetni(madde, c || {})) || BOS.imza; } catch { metin = BOS.imza; }
      }
      out.push({ t: 'p', x: (i + 1) + '. ' + madde.replace(/[,.]$/, '') + ': ' + metin });
    });
    return out;
  }

  function kararBlok(f, vars) {
    var k = lines((f || {}).kararlar);
    if (!k.length) k = arr(vars).map(s);
    if (!k.length) k = [BOS.karar];
    return [{ t: 'h2', x: 'ALINAN KARARLAR' }, { t: 'ol', items: k }];
  }

  function defaults(tpl) {
    var f = { tarih: isGunu(todayIso()), egitim_yili: egitimYili() };
    arr(tpl && tpl.alan).forEach(function (a) {
      if (!a || a.type !== 'select' || !Array.isArray(a.opts) || !a.opts.length) return;
      var k = s(a.k);
      if (!k || (f[k] != null && f[k] !== '')) return;
      f[k] = k === 'donem' ? donem() : k === 'ay' && a.opts.indexOf(AY_ADLARI[tarihAl().getMonth()]) >= 0
        ? AY_ADLARI[tarihAl().getMonth()] : s(a.opts[0]);
    });
    return f;
  }

  // --- letter reference line ---

  function preSayi(list) {
    var out = [];
    arr(list).forEach(function (b) {
      if (!b || b.t !== 'kv' || !Array.isArray(b.rows) || !b.rows.length) { out.push(b); return; }
      var found = {};
      b.rows.forEach(function (r, i) {
        if (!Array.isArray(r)) return;
        var k = s(r[0]).trim();
        if ((k === 'Sayı' || k === 'Tarih' || k === 'Konu') && found[k] == null) found[k] = i;
      });
      if (found['Sayı'] == null || found.Tarih == null || found.Konu == null) { out.push(b); return; }
      out.push({
        t: 'sayi',
        sayi: b.rows[found['Sayı']][1],
        tarih: b.rows[found.Tarih][1],
        konu: s(b.rows[found.Konu][1]).replace(/[.,;:]+$/, ''),
      });
      var rest = b.rows.filter(function (r, i) {
        return i !== found['Sayı'] && i !== found.Tarih && i !== found.Konu;
      });
      if (rest.length) out.push({ t: 'kv', rows: rest });
    });
    return out;
  }

  // --- HTML preview ---

  function br(v) {
    return esc(v).replace(/\r?\n/g, '<br>');
  }

  function liste(tag, b) {
    var tags = arr(b.tags);
    return '<' + tag + '>' + arr(b.items).map(function (it, i) {
      var tg = s(tags[i]);
      return '<li>' + esc(it) + (tg ? ' <span class="tag noprint">' + esc(tg) + '</span>' : '') + '</li>';
    }).join('') + '</' + tag + '>';
  }

  function bulunur(v) {
    return v != null && v !== '';
  }

  function soruHtml(b) {
    var h = '<div class="q"><p><b>' + esc(b.n) + '.</b> ' + br(b.x);
    if (bulunur(b.puan)) h += ' <i>(' + esc(b.puan) + ' puan)</i>';
    h += '</p>';
    if (b.sec != null) {
      var dogru = s(b.dogru);
      h += '<div class="opts">' + arr(b.sec).map(function (o) {
        var ok = dogru !== '' && s(o).charAt(0) === dogru;
        return '<div' + (ok ? ' class="dogru"' : '') + '>' + esc(o) + '</div>';
      }).join('') + '</div>';
    }
    var bos = bosSatir(b.bos);
    if (bos) h += '<div class="bos" style="height:' + Math.round(bos * 16) / 10 + 'em"></div>';
    if (s(b.cevap) !== '') h += '<p class="cvp">Cevap: ' + esc(b.cevap) + '</p>';
    return h + '</div>';
  }

  // Blank answer lines; a runaway number must not swell the document.
  function bosSatir(v) {
    var n = Math.floor(Number(v));
    return n > 0 ? Math.min(n, 200) : 0;
  }

  function hucreler(r) {
    return arr(r);
  }

  var HTML = {
    sayi: function (b) {
      return '<table class="sayi"><tr><td>Sayı : ' + esc(b.sayi) + '</td><td class="sag">' +
        esc(b.tarih) + '</td></tr><tr><td colspan="2">Konu : ' + esc(b.konu) + '</td></tr></table>';
    },
    center: function (b) { return '<p class="c b">' + esc(b.x) + '</p>'; },
    h1: function (b) { return '<h1>' + esc(b.x) + '</h1>'; },
    h2: function (b) { return '<h2>' + esc(b.x) + '</h2>'; },
    p: function (b) { return '<p>' + esc(b.x) + '</p>'; },
    note: function (b) { return '<p class="note">' + esc(b.x) + '</p>'; },
    ol: function (b) { return liste('ol', b); },
    ul: function (b) { return liste('ul', b); },
    kv: function (b) {
      return '<table class="kv">' + arr(b.rows).map(function (r) {
        r = hucreler(r);
        return '<tr><th>' + esc(r[0]) + '</th><td>' + esc(r[1]) + '</td></tr>';
      }).join('') + '</table>';
    },
    table: function (b) {
      var cls = 'grid' + (b.small ? ' small' : '') + (b.tall ? ' tall' : '') + (b.optik ? ' optik' : '');
      var head = arr(b.head);
      var h = '<table class="' + cls + '">';
      if (head.length) h += '<thead><tr>' + head.map(function (x) { return '<th>' + esc(x) + '</th>'; }).join('') + '</tr></thead>';
      h += '<tbody>' + arr(b.rows).map(function (r) {
        return '<tr>' + hucreler(r).map(function (x) { return '<td>' + br(x) + '</td>'; }).join('') + '</tr>';
      }).join('') + '</tbody>';
      return h + '</table>';
    },
    sign: function (b) {
      return '<div class="sign">' + arr(b.names).map(function (n) {
        return '<div><span class="line"></span>' + esc(n) + '</div>';
      }).join('') + '</div>';
    },
    onay: function (b) {
      return '<div class="onay"><b>' + esc(b.x) + '</b><br>' + esc(b.tarih) + '<br><br>' +
        esc(SU(b.ad)) + '<br>' + esc(b.unvan) + '</div>';
    },
    ogr: function (b) {
      return '<div class="ogr">' + arr(b.x).map(function (x) { return '<span>' + esc(x) + '</span>'; }).join('') + '</div>';
    },
    q: soruHtml,
    landscape: function () { return ''; },
  };

  function toHtml(list) {
    var out = [];
    var acik = 0;
    preSayi(list).forEach(function (b) {
      if (!b || typeof b !== 'object') return;
      // A stray end marker must not close the preview's own container.
      if (b.t === 'colstart') { acik++; out.push('<div class="cols2">'); return; }
      if (b.t === 'colend') { if (acik) { acik--; out.push('</div>'); } return; }
      var f = Object.prototype.hasOwnProperty.call(HTML, b.t) ? HTML[b.t] : null;
      if (!f) return;
      var h = f(b);
      if (h) out.push(h);
    });
    while (acik-- > 0) out.push('</div>');
    return out.join('\n');
  }

  var QX = {
    esc: esc, pad: pad, lines: lines, m: m, U: U, L: L, titleTR: titleTR, SU: SU,
    todayIso: todayIso, trDate: trDate, trDateGun: trDateGun, egitimYili: egitimYili,
    donem: donem, isGunu: isGunu, isGunuBugun: isGunuBugun, durumEt: durumEt, uyeler: uyeler,
    GUNLER: GUNLER, TATIL: TATIL, BOS: BOS,
    resmiUst: resmiUst, baslikBlok: baslikBlok, bilgi: bilgi, meta: meta, imza: imza,
    mudurOnay: mudurOnay, tablo: tablo, gundemBlok: gundemBlok, gorusmeBlok: gorusmeBlok,
    kararBlok: kararBlok, defaults: defaults,
    preSayi: preSayi, toHtml: toHtml,
    metin: s,
  };
  // The month-by-month observance list of the yearly record, handed on unchanged.
  Object.defineProperty(QX, 'BELIRLI', {
    enumerable: true,
    get: function () {
      return typeof MEB !== 'undefined' && MEB && Array.isArray(MEB.belirli_aylik) ? MEB.belirli_aylik : [];
    },
  });
  return QX;
})();

if (typeof module === 'object' && module.exports) module.exports = QX;
