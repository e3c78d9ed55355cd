/* Sınıf risk haritası ekranı: öğrenci listesi ve öğrenci × risk alanı işaret tablosu. */
(function (G) {
  'use strict';
  var R = G.QXRISK, S = G.QXSOS;
  if (!R || !S || !S.listeAdimi || !G.QXX || !G.QXX.ui) return;
  var h = G.QXX.ui.h;

  function metin(x) { return x === null || x === undefined ? '' : String(x); }
  function nesne(v, k) {
    if (!v[k] || typeof v[k] !== 'object' || Array.isArray(v[k])) v[k] = {};
    return v[k];
  }

  function isaretAdimi(form, v, upd) {
    var ogr = S.ogrListe(v.liste);
    if (!ogr.length) return S.uyariYok(form);
    form.append(h('p', { class: 'qxx-not wide',
      text: 'Gözleminize göre ilgili kutuları işaretleyin. Sütun başlığının üstüne gelince tam adı görünür. ' +
        R.ALANLAR.map(function (a, i) { return (i + 1) + ') ' + a.ad; }).join('  ') }));
    var risk = nesne(v, 'risk'), notlar = nesne(v, 'notlar');
    var govde = ogr.map(function (o, i) {
      var ad = (o.no ? o.no + ' ' : '') + o.ad;
      var hucre = [h('td', { text: ad })];
      R.ALANLAR.forEach(function (a) {
        var r = risk[i] && typeof risk[i] === 'object' ? risk[i] : null;
        var c = h('input', { type: 'checkbox', title: a.ad, 'aria-label': ad + ' – ' + a.ad });
        c.checked = !!(r && r[a.k] === true);
        c.addEventListener('change', function () {
          if (!risk[i] || typeof risk[i] !== 'object') risk[i] = {};
          risk[i][a.k] = c.checked;
          upd();
        });
        hucre.push(h('td', { class: 'ort', title: a.ad }, [c]));
      });
      var n = h('input', { type: 'text', style: 'min-width:160px', 'aria-label': ad + ' – planlanan çalışma' });
      n.value = metin(notlar[i]);
      n.addEventListener('input', function () { notlar[i] = n.value; upd(); });
      hucre.push(h('td', {}, [n]));
      return h('tr', {}, hucre);
    });
    form.append(h('div', { class: 'qxx-tablo' }, [h('table', {}, [
      h('thead', {}, [h('tr', {}, [h('th', { text: 'Öğrenci' })].concat(R.ALANLAR.map(function (a, i) {
        return h('th', { title: a.ad, text: String(i + 1) });
      }), [h('th', { text: 'Planlanan çalışma' })]))]),
      h('tbody', {}, govde)
    ])]));
  }

  var TANIM = {
    id: R.ID,
    baslik: 'Sınıf Risk Haritası',
    kaynak: 'Özgün form; risk alanları gözleme dayalı ön belirleme içindir.',
    defaults: R.varsayilan,
    build: R.riskBuild,
    steps: [
      { ad: 'Sınıf', render: S.listeAdimi },
      { ad: 'Risk alanlarını işaretle', render: isaretAdimi }
    ]
  };

  R.ac = function () { G.QXX.ui.wizard(TANIM); };
  G.QXX.ui.rotalar[R.ID] = R.ac;

  (G.QXEK_KUR = G.QXEK_KUR || []).push(function (ek) {
    ek.riskBuild = R.riskBuild;
    ek.arac({ id: R.ID, kat: 'Rehberlik', baslik: TANIM.baslik, alan: [], qxx: true,
      kaynak: ek.aracKaynagi(), build: function () { return []; } }, R.ac);
  });
})(window);
