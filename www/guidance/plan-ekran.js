/* Screen `rhb_hedef`: the general guidance goal of the current school year, its aims and
   monthly activities with copy buttons, and the items for parents and teachers. */
(function (E) {
  'use strict';

  function liste(h, maddeler) {
    return h('ul', {}, maddeler.map(function (m) { return h('li', { text: m }); }));
  }

  E.rhb_hedef = function (w, R) {
    var h = window.h;
    var yil = R.buYil();
    var g = BEP_HAVUZ.hedefBul(yil);
    if (!g) {
      w.appendChild(h('p', {
        class: 'uyari',
        text: yil + ' eğitim yılı için genel hedef bu sürümde tanımlı değil. Güncellemeyle eklenecektir.',
      }));
      return;
    }
    w.appendChild(h('div', { class: 'kart' }, [
      h('h3', { text: yil + ' genel hedefi: ' + g.ad }),
      h('p', { class: 'kucuk', text: g.kaynak }),
    ]));
    if (g.amac.length) w.appendChild(h('div', { class: 'kart' }, [h('h3', { text: 'Amaçlar' }), liste(h, g.amac)]));

    w.appendChild(h('h3', { text: 'Sınıf etkinlikleri (aylara göre)' }));
    w.appendChild(h('table', { class: 'rhb-tablo' }, [
      h('thead', {}, [h('tr', {}, ['Ay', 'Gelişim alanı', 'Konu', 'Etkinlik önerisi', ''].map(function (t) {
        return h('th', { text: t });
      }))]),
      h('tbody', {}, g.etk.map(function (e) {
        var d = h('button', { type: 'button', class: 'sec', text: 'Kopyala' });
        d.addEventListener('click', function () { R.kopyala(e.slice(0, 4).join('\t'), d); });
        return h('tr', {}, [
          h('td', { text: e[0] }), h('td', { text: e[1] }), h('td', { text: e[2] }), h('td', { text: e[3] }),
          h('td', {}, [d]),
        ]);
      })),
    ]));

    if (g.veli.length) w.appendChild(h('div', { class: 'kart' }, [h('h3', { text: 'Velilere yönelik' }), liste(h, g.veli)]));
    if (g.ogretmen.length) {
      w.appendChild(h('div', { class: 'kart' }, [h('h3', { text: 'Öğretmenlere yönelik' }), liste(h, g.ogretmen)]));
    }
    w.appendChild(h('p', {
      class: 'uyari',
      text: 'Bu etkinlikler, ürün ailemizin hazırladığı önerilerdir. Sınıf Rehberlik Yıllık Planı\'nda ' +
        '"Genel hedef etkinliklerini ekle: Evet" seçili olduğu sürece bu satırlar plana kendiliğinden eklenir.',
    }));
    var git = h('button', { type: 'button', text: 'Yıllık plana git' });
    git.addEventListener('click', function () { window.sel(RHB_PLAN.ID); });
    w.appendChild(h('div', { class: 'bar' }, [git]));
  };

})(window.RHB_EKRANLAR = window.RHB_EKRANLAR || {});
