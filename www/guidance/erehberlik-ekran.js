/* Screen `rhb_erehberlik`: the rows of the yearly plan one card per row, each field with a
   copy button, and ticks for the rows already typed into e-Rehberlik. It connects to no
   system; the ticks stay on this device under `rhb_erh_tamam`. */
(function (E) {
  'use strict';

  var ANAHTAR = 'rhb_erh_tamam';

  function ilerlemeOku() {
    return DEPO.oku(ANAHTAR, {});
  }

  E.rhb_erehberlik = function (w, R) {
    var h = window.h;
    w.appendChild(h('p', {
      text: 'Bu ekran, Sınıf Rehberlik Yıllık Planı\'nın satırlarını alan alan gösterir. Bir alanın yanındaki ' +
        '"Kopyala" düğmesine basıp metni e-Rehberlik\'te (ya da başka bir sistemde) ilgili kutuya yapıştırarak ' +
        'girişi kendiniz yaparsınız. Ekran hiçbir sisteme bağlanmaz ve kendiliğinden giriş yapmaz.',
    }));

    function plana() { window.sel(RHB_PLAN.ID); }

    var plan = R.planSatirlari();
    if (!plan || !plan.satirlar.length) {
      w.appendChild(h('p', { class: 'uyari', text: 'Önce Sınıf Rehberlik Yıllık Planı\'nı açıp sınıfınızı seçin.' }));
      var git = h('button', { type: 'button', text: 'Yıllık plana git' });
      git.addEventListener('click', plana);
      w.appendChild(h('div', { class: 'bar' }, [git]));
      return;
    }

    var sinifMetni = String(plan.sinif || '').trim();
    var pk = RHB_PLAN.ilerlemeAnahtari(plan, R.norm);
    var anahtarlar = plan.satirlar.map(function (r, i) { return RHB_PLAN.satirAnahtari(i, r); });
    var sayac = h('p', { id: 'rhbErhSayac' });

    function isaretli() {
      var m = ilerlemeOku()[pk] || {};
      return anahtarlar.filter(function (k) { return m[k] === 1; }).length;
    }
    function sayacYaz() {
      sayac.textContent = (sinifMetni || 'Sınıf seçilmedi') + ' · ' + plan.satirlar.length + ' satırdan ' +
        isaretli() + ' tanesi girildi olarak işaretli.';
    }

    var tumu = h('button', { type: 'button', text: 'Tüm planı sekmeli metin olarak kopyala' });
    tumu.addEventListener('click', function () { R.kopyala(RHB_PLAN.sekmeliMetin(plan.basliklar, plan.satirlar), tumu); });
    var don = h('button', { type: 'button', class: 'sec', text: 'Yıllık plana dön' });
    don.addEventListener('click', plana);
    w.appendChild(sayac);
    w.appendChild(h('div', { class: 'bar' }, [tumu, don]));

    var baslangic = ilerlemeOku()[pk] || {};
    plan.satirlar.forEach(function (r, i) {
      var k = anahtarlar[i];
      var kutu = h('input', { type: 'checkbox', 'aria-label': (i + 1) + '. satır girildi' });
      kutu.checked = baslangic[k] === 1;
      var kart = h('div', { class: 'kart rhb-erh' + (kutu.checked ? ' girildi' : '') }, [
        h('h3', {}, [(i + 1) + '. ' + r[0] + ' ', h('label', {}, [kutu, ' girildi'])]),
      ]);
      plan.basliklar.forEach(function (bas, j) {
        var deger = r[j] == null ? '' : String(r[j]);
        if (!deger.trim()) return;
        var d = h('button', { type: 'button', class: 'sec', text: 'Kopyala' });
        d.addEventListener('click', function () { R.kopyala(deger, d); });
        kart.appendChild(h('div', { class: 'alan-satir' }, [h('b', { text: bas }), h('div', { class: 'alan-metin', text: deger }), d]));
      });
      kutu.addEventListener('change', function () {
        var tum = ilerlemeOku();
        var m = tum[pk] && typeof tum[pk] === 'object' ? tum[pk] : {};
        if (kutu.checked) m[k] = 1;
        else delete m[k];
        tum[pk] = m;
        if (DEPO.yaz(ANAHTAR, tum)) {
          kutu.checked = !kutu.checked;
          window.msg('İşaret bu cihaza kaydedilemedi: tarayıcı depolaması yazmayı reddetti.', true);
          return;
        }
        kart.classList.toggle('girildi', kutu.checked);
        sayacYaz();
      });
      w.appendChild(kart);
    });
    sayacYaz();
  };

})(window.RHB_EKRANLAR = window.RHB_EKRANLAR || {});
