/* Screen `rhb_rapor`: the class report file for the school counsellor, with a live preview
   of exactly what the file will hold. Screens of the guidance extensions register in
   RHB_EKRANLAR (id -> drawing function) and are opened by the RHB11 dispatcher wrapper. */
(function (E) {
  'use strict';

  E.rhb_rapor = function (w, R) {
    var h = window.h;
    var sec = R.sinifGirdisi('rhbRaporSinif');
    var yil = h('input', { id: 'rhbRaporYil', name: 'egitim_yili', autocomplete: 'off' });
    yil.value = R.buYil();
    var onizleme = h('div', { id: 'rhbRaporOnizleme', 'aria-live': 'polite' });

    w.appendChild(h('p', {
      text: 'Bu dosya, sınıfınızın bu eğitim yılındaki rehberlik çalışmalarını okulunuzun rehber öğretmeni ' +
        'için tek dosyada toplar; rehber öğretmen tüm sınıfların dosyalarını tek tıklamayla birleştirir. ' +
        'Dosyada öğrenci adı ve görüşme içeriği yer almaz: yalnızca form sayıları, risk haritasındaki ' +
        'alanlara göre öğrenci sayıları ve yıl sonu raporunun maddeleri bulunur.',
    }));
    w.appendChild(h('div', { class: 'form' }, [
      h('label', {}, ['Sınıf/Şube', sec.girdi]),
      h('label', {}, ['Eğitim yılı', yil]),
    ]));
    w.appendChild(sec.liste);
    w.appendChild(onizleme);
    var dugme = h('button', { type: 'button', id: 'rhbRaporIndir', text: 'Rapor dosyasını indir' });
    w.appendChild(h('div', { class: 'bar' }, [dugme]));

    function ciz() {
      var sinif = sec.girdi.value.trim();
      onizleme.replaceChildren();
      if (!sinif) {
        onizleme.appendChild(h('p', { class: 'uyari', text: 'Sınıfı yazın ya da listeden seçin.' }));
        return null;
      }
      var r = R.raporVeri(sinif, yil.value);
      onizleme.appendChild(h('h3', {
        text: r.sinif + ' · ' + r.egitim_yili + ' · mevcut ' + (r.mevcut ? r.mevcut : '—'),
      }));
      onizleme.appendChild(h('table', { class: 'rhb-tablo' }, [
        h('thead', {}, [h('tr', {}, [h('th', { text: 'Çalışma' }), h('th', { text: 'Sayı' })])]),
        h('tbody', {}, RHB_RAPOR.TURLER.map(function (t) {
          return h('tr', {}, [h('td', { text: t[1] }), h('td', { class: 'sayi', text: String(r.sayilar[t[0]] || 0) })]);
        })),
      ]));
      onizleme.appendChild(h('p', {
        text: r.risk
          ? 'Risk haritası: ' + r.risk.riskli + ' öğrencide en az bir alan işaretli (adlar dosyaya yazılmaz).'
          : 'Bu sınıf için kayıtlı risk haritası yok (isteğe bağlı).',
      }));
      onizleme.appendChild(h('p', {
        text: r.yilsonu
          ? 'Yıl sonu raporu maddeleri dosyaya eklenecek (' + r.yilsonu.oneri.length + ' öneri).'
          : 'Bu sınıf için doldurulmuş yıl sonu raporu yok; yalnız sayılar gönderilir.',
      }));
      if (r.yilsonu && r.yilsonu.sorun.trim()) {
        onizleme.appendChild(h('p', {
          class: 'uyari',
          text: 'Yıl sonu raporundaki "Gözlenen genel sorunlar" metni de dosyaya yazılır. Göndermeden önce ' +
            'bu metinde hiçbir öğrencinin adının geçmediğinden emin olun.',
        }));
      }
      return r;
    }

    sec.girdi.addEventListener('input', ciz);
    sec.girdi.addEventListener('change', ciz);
    yil.addEventListener('input', ciz);
    yil.addEventListener('change', ciz);
    dugme.addEventListener('click', function () {
      var r = ciz();
      if (!r) return;
      try {
        R.indir(RHB_RAPOR.dosyaMetni(r), RHB_RAPOR.dosyaAdi(r.sinif, r.egitim_yili));
        window.msg('Dosya indirildi. Rehber öğretmene e-posta, EBYS eki ya da USB ile iletebilirsiniz.');
      } catch (e) {
        window.msg('Dosya hazırlanamadı: ' + e.message, true);
      }
    });
    ciz();
  };

})(window.RHB_EKRANLAR = window.RHB_EKRANLAR || {});
