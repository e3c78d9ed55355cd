/* Record-book screens: the "Rehberlik Kayıtlarım" screen, the "Kayıtlardan doldur" box on the
   monthly and year-end reports, and the listener that writes a record when a guidance form
   is saved as Word/PDF or printed. */
(function (G, E) {
  'use strict';
  if (!E || typeof document === 'undefined') return;

  var GOSTERILEN = 300;

  function trTarih(iso) {
    return typeof QX === 'object' && QX && QX.trDate ? QX.trDate(iso) : String(iso || '');
  }

  function kayitEkrani(id) {
    var h = G.h;
    if (E._stilEkle) E._stilEkle();
    var w = E.aracEkrani(id || 'qx_kayitlar', 'Rehberlik Kayıtlarım');
    var liste = E.kayitlar();
    var yeniden = function () { kayitEkrani(id); };
    w.append(h('p', { text: 'Bir rehberlik formunu Word ya da PDF olarak kaydettiğinizde veya yazdırdığınızda buraya bir kayıt ' +
      'satırı eklenir: formun türü, tarihi ve sınıfı. Öğrencinin adı ve görüşmenin içeriği saklanmaz; "Kod", adın yerine ' +
      'geçen kısa bir işarettir ve formun altında da gösterilir. Aynı formu yeniden dışa aktarmak yeni satır eklemez, ' +
      'o formun satırını günceller; hiçbir alanı doldurulmamış (dağıtmak için basılan) form sayılmaz. Yıl sonu ve aylık ' +
      'raporlardaki sayılar bu kayıtlardan gelir.' }));

    w.append(h('h3', { text: 'Özet (' + liste.length + ' kayıt)' }));
    var ozet = E.ozet(liste);
    if (ozet.length) {
      w.append(h('table', { class: 'qxek-tablo' }, [
        h('thead', {}, [h('tr', {}, [h('th', { text: 'Kayıt türü' }), h('th', { text: 'Sayı' })])]),
        h('tbody', {}, ozet.map(function (r) { return h('tr', {}, [h('td', { text: r[0] }), h('td', { text: String(r[1]) })]); })),
      ]));
    } else {
      w.append(h('p', { text: 'Henüz kayıt yok. Rehberlik formlarından Word/PDF aldıkça kayıtlar burada birikir.' }));
    }

    w.append(h('h3', { text: 'Kayıtlar' }));
    var son = liste.slice().sort(function (a, b) {
      return String(b.t) < String(a.t) ? -1 : String(b.t) > String(a.t) ? 1 : (b.z || 0) - (a.z || 0);
    }).slice(0, GOSTERILEN);
    if (son.length) {
      w.append(h('table', { class: 'qxek-tablo' }, [
        h('thead', {}, [h('tr', {}, ['Tarih', 'Kayıt', 'Sınıf', 'Kod', ''].map(function (t) { return h('th', { text: t }); }))]),
        h('tbody', {}, son.map(function (r) {
          return h('tr', {}, [
            h('td', { text: trTarih(r.t) }),
            h('td', { text: E.kayitAdi(r) }),
            h('td', { text: r.s || '—' }),
            h('td', { text: E.kisaKod(r) || '—' }),
            h('td', {}, [h('button', { type: 'button', class: 'sec', title: 'Kaydı sil', 'aria-label': 'Kaydı sil', text: '−',
              on: { click: function () { E.kayitSil(r.z); yeniden(); } } })]),
          ]);
        })),
      ]));
    }
    w.append(h('div', { class: 'bar' }, [E._ikiBasis(h('button', { type: 'button', class: 'sec', text: 'Tüm kayıtları sil' }),
      'Emin misiniz? Tekrar tıklayın', function () { E.tumKayitlariSil(); yeniden(); })]));
  }

  // Counts go into the open report through the form screen's own operation, so the date and
  // everything else the teacher typed stay as they are.
  function doldur(id) {
    var form = document.getElementById('dform');
    if (!form || !G.cur) return;
    var F = Object.assign({}, G.F);
    form.querySelectorAll('[name]').forEach(function (el) { F[el.name] = el.value; });
    var aralik = E.yilAraligi(F.egitim_yili);
    if (id === 'rhb_aylik') {
      aralik = E.ayAraligi(F.ay, F.egitim_yili);
      if (!aralik) return G.msg('Önce ayı seçin.', true);
    }
    var once = Object.assign({}, F);
    var n = E.raporDoldur(F, aralik.bas, aralik.son);
    var yeni = {};
    Object.keys(F).forEach(function (k) { if (F[k] !== once[k]) yeni[k] = F[k]; });
    var red = G.FORM.degistir(yeni);
    if (red) return G.msg('Form değerleri bu cihaza kaydedilemedi: ' + red.message, true);
    if (n > 0) {
      G.msg('Sayılar kayıtlardan dolduruldu. "(kayıtlardan)" yazan satırlar her doldurmada yenilenir; kendi satırlarınız korunur.');
    } else {
      G.msg('Bu dönem ve sınıf için kayıt bulunamadı. Formlardan Word/PDF aldıkça kayıt oluşur.', true);
    }
  }

  function doldurKutusu(id) {
    var form = document.getElementById('dform');
    if (!form || document.getElementById('qxekDoldur')) return;
    if (E._stilEkle) E._stilEkle();
    var h = G.h;
    var aciklama = id === 'rhb_aylik' ? 'Seçilen ayda bu sınıf için aldığınız rehberlik formlarını sayar.'
      : 'Bu eğitim yılında bu sınıf için aldığınız rehberlik formlarını sayar (Rehberlik Kayıtlarım).';
    form.before(h('div', { id: 'qxekDoldur', class: 'qxek-kutu noprint' }, [
      h('b', { text: 'Kayıtlardan doldur: ' }),
      h('small', { text: aciklama }),
      ' ',
      h('button', { type: 'button', text: 'Kayıtlardan doldur', on: { click: function () { doldur(id); } } }),
    ]));
  }

  // Every export of a form or wizard (Word, PDF, print) adds its name-free record line.
  // After the export the screen says which line of the book it counted as, so that a teacher
  // who reopened a form to correct it sees that no second line was added, and can still count
  // it as new work.
  function kayitNotu(id, F, oturum) {
    var bar = document.getElementById('bDocx');
    bar = bar && bar.closest('.bar');
    var eski = document.getElementById('qxekKayitNotu');
    if (eski) eski.remove();
    var h = G.h;
    if (!bar || !oturum || !E.TURLER.some(function (t) { return t[0] === id; })) return;
    if (oturum.kayit == null) {
      if (F && E.bosForm(F, oturum.varsayilan)) {
        bar.after(h('p', { id: 'qxekKayitNotu', class: 'kucuk noprint',
          text: 'Alanları doldurulmamış form "Rehberlik Kayıtlarım"da sayılmadı (dağıtmak için basılan boş form).' }));
      }
      return;
    }
    var r = E.kayitlar().find(function (k) { return k.z === oturum.kayit; });
    if (!r) return;
    var kod = E.kisaKod(r);
    var satir = trTarih(r.t) + ', ' + E.kayitAdi(r) + (r.s ? ', ' + r.s : '') + (kod ? ', kod ' + kod : '');
    var cocuklar;
    if (oturum.guncellendi && oturum.onceki) {
      cocuklar = ['Bu çıktı "Rehberlik Kayıtlarım"daki ' + trTarih(oturum.onceki.t) + ' tarihli satırı güncelledi (' + satir +
        '); yeni satır eklenmedi. ', h('button', { type: 'button', class: 'sec', id: 'qxekYeniKayit', text: 'Yeni çalışma olarak say',
        on: { click: function () { E.yeniKayitSay(F, oturum); kayitNotu(id, F, oturum); } } })];
    } else {
      cocuklar = ['"Rehberlik Kayıtlarım"da sayıldı: ' + satir + '.'];
    }
    bar.after(h('p', { id: 'qxekKayitNotu', class: 'kucuk noprint' }, cocuklar));
  }

  function disaAktarimKancasi() {
    G.FORM.disaAktarimDinle(function (id, F, oturum) {
      E.kayitEkle(id, F, oturum);
      kayitNotu(id, F, oturum);
    });
  }

  E.kayitEkrani = kayitEkrani;
  E.doldurKutusu = doldurKutusu;
  E.disaAktarimKancasi = disaAktarimKancasi;
})(typeof window !== 'undefined' ? window : globalThis, typeof QXEK === 'object' ? QXEK : null);
