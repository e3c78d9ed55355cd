/* Sınıf risk haritası: risk alanları ve belge. Saf modül; ekranı risk-ui.js'tedir. */
var QXRISK = (function () {
  'use strict';

  var SOS = typeof QXSOS !== 'undefined' ? QXSOS : require('./sosyometri.js');
  var T = typeof TRK === 'object' && TRK ? TRK : require('../core/metin.js');

  var ID = 'rhb_risk';
  var NOKTA = '……';

  // Order and keys are shared with the class report file; never reorder.
  var ALANLAR = [
    ['dev', 'Devamsızlık'],
    ['bas', 'Akademik güçlük'],
    ['uyum', 'Uyum / davranış güçlüğü'],
    ['akm', 'Akran zorbalığına maruz kalma'],
    ['aku', 'Akran zorbalığı uygulama'],
    ['aile', 'Aile içi güçlük'],
    ['eko', 'Ekonomik güçlük'],
    ['sag', 'Süreğen sağlık sorunu'],
    ['izo', 'Sosyal yalnızlık'],
    ['terk', 'Okulu bırakma riski'],
    ['tek', 'Teknoloji / ekran bağımlılığı belirtisi'],
    ['dig', 'Diğer']
  ].map(function (a) { return { k: a[0], ad: a[1] }; });

  function qx() { return typeof QX !== 'undefined' ? QX : globalThis.QX; }
  function metin(x) { return x === null || x === undefined ? '' : String(x); }

  function varsayilan() {
    return { sinif: '', liste: '', tarih: SOS.bugunIs(), basHarf: true, risk: {}, notlar: {}, ogretmen: '' };
  }

  function isaretli(v, i, k) {
    var r = v.risk && typeof v.risk === 'object' ? v.risk[i] : null;
    return !!(r && typeof r === 'object' && r[k] === true);
  }

  // Per-area and per-student ticks of the students that are in the list now.
  function riskSay(v) {
    v = v || {};
    var ogr = SOS.ogrListe(v.liste);
    var alan = ALANLAR.map(function (a) {
      return ogr.map(function (o, i) { return i; }).filter(function (i) { return isaretli(v, i, a.k); });
    });
    var ogrAlan = ogr.map(function (o, i) {
      return ALANLAR.filter(function (a) { return isaretli(v, i, a.k); });
    });
    return { ogrenciler: ogr, alan: alan, ogrAlan: ogrAlan };
  }

  function riskBuild(p, v) {
    p = p || {}; v = v || {};
    var q = qx();
    var sinif = metin(v.sinif).trim();
    var h = riskSay(v), ogr = h.ogrenciler;
    var ad = function (i) { return SOS.gorunenAd(ogr[i], v.basHarf); };
    var blocks = q.resmiUst(p).concat({
      t: 'h1', x: T.buyuk((sinif || NOKTA) + ' SINIFI RİSK HARİTASI')
    });
    blocks.push({
      t: 'kv', rows: [
        ['Eğitim-Öğretim Yılı', q.egitimYili()],
        ['Sınıf/Şube', sinif || NOKTA],
        ['Tarih', q.trDate(v.tarih)],
        ['Öğrenci sayısı', String(ogr.length)]
      ]
    });
    blocks.push({ t: 'h2', x: 'RİSK ALANLARINA GÖRE DAĞILIM' }, {
      t: 'table', head: ['Risk alanı', 'Öğrenci sayısı', 'Öğrenciler'],
      rows: ALANLAR.map(function (a, ai) {
        return [a.ad, String(h.alan[ai].length), h.alan[ai].map(ad).join(', ')];
      })
    });
    blocks.push({ t: 'h2', x: 'ÖĞRENCİ BAZINDA' });
    var satir = ogr.map(function (o, i) { return i; }).filter(function (i) { return h.ogrAlan[i].length; })
      .sort(function (a, b) { return h.ogrAlan[b].length - h.ogrAlan[a].length || a - b; });
    if (satir.length) {
      var notlar = v.notlar && typeof v.notlar === 'object' ? v.notlar : {};
      blocks.push({
        t: 'table', head: ['Öğrenci', 'Alan sayısı', 'Risk alanları', 'Planlanan çalışma'],
        rows: satir.map(function (i) {
          return [ad(i), String(h.ogrAlan[i].length),
            h.ogrAlan[i].map(function (a) { return a.ad; }).join(', '), metin(notlar[i])];
        })
      });
    } else {
      blocks.push({ t: 'p', x: 'İşaretlenen öğrenci yok.' });
    }
    blocks.push({
      t: 'note', x: 'GİZLİDİR. Bu harita öğretmen gözlemine dayanan bir ön belirlemedir, tanı değildir. ' +
        'Yalnızca okul rehberlik servisiyle paylaşılır; öğrencilere ve velilere açıklanmaz. ' +
        'Birden çok alanda işaretlenen öğrenciler rehberlik servisiyle birlikte görüşülmelidir.'
    }, SOS.imza(p, v));
    return blocks;
  }

  return { ID: ID, ALANLAR: ALANLAR, varsayilan: varsayilan, riskSay: riskSay, riskBuild: riskBuild };
})();
if (typeof module === 'object' && module.exports) module.exports = QXRISK;
