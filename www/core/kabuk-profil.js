// Profile, home and privacy screens; the profile record P.
(function (G) {
  'use strict';
  var QX = G.QX;
  var h = G.h;
  var PROFIL = 'qx_profil_v1';

  var ALANLAR = [
    ['ad', 'Adınız soyadınız'],
    ['brans', 'Branşınız'],
    ['okul', 'Okulunuz'],
    ['il', 'İl'],
    ['ilce', 'İlçe'],
    ['mudur', 'Okul müdürü'],
    ['sinif', 'Sınıf/Şube (rehber öğretmeni olduğunuz)'],
    ['zumre_baskani', 'Zümre başkanı'],
  ];

  // The profile is read once; an unreadable record starts empty and is reported on the
  // profile screen (its text stays stored until the teacher saves again).
  var okunan = DEPO.okuDurum(PROFIL, {});
  var profilOkunamadi = !!okunan.hata;
  G.P = okunan.v;

  function bos(v) { return v == null || String(v).trim() === ''; }
  G.profilEksik = function () { return bos(G.P.ad) || bos(G.P.okul); };

  var dar = G.darEkran;

  // Where the template list is on a narrow screen: the list toggle at the top of the page, or,
  // once the side menu has taken the list into its drawer, the round menu button at the bottom.
  function cekmece() { var CAM = G.modul('CAM'); return dar() && !!CAM && !!CAM.kurulu; }
  var YER = {
    hosgeldin: function () {
      return cekmece() ? 'sol alttaki "☰" menü düğmesinden'
        : dar() ? 'sayfanın üstündeki "☰ Şablonlar ve bölümler" düğmesinden' : 'soldaki listeden';
    },
    adimlar: function () {
      return cekmece() ? 'Sol alttaki ☰ menü düğmesinden ya da aşağıdaki Bölümler listesinden'
        : dar() ? 'Üstteki ☰ düğmesinden ya da aşağıdaki Bölümler listesinden' : 'Soldan';
    },
  };
  function yer(tur) { return h('span', { 'data-liste-yeri': tur, text: YER[tur]() }); }
  // Called by the side menu once it is in place, so texts drawn before it stay true.
  G.listeYeriYenile = function () {
    document.querySelectorAll('[data-liste-yeri]').forEach(function (el) { el.textContent = YER[el.getAttribute('data-liste-yeri')](); });
  };

  function isaretSec(kat) {
    G.katAcik[kat] = true;
    G.katAcikKaydet();
    G.cats();
    // The list must be in view: the drawer on narrow screens, the collapsed side menu widened.
    var menuKapali = document.documentElement.classList.contains('cam-masa-kapali');
    var CAM = G.modul('CAM');
    if ((dar() || menuKapali) && CAM && CAM.ac) CAM.ac();
    else if (dar()) {
      document.body.classList.remove('akapali');
      var tg = document.getElementById('asideTg');
      if (tg) tg.setAttribute('aria-expanded', 'true');
    }
    var bloklar = document.querySelectorAll('#cats .cat');
    for (var i = 0; i < bloklar.length; i++) {
      if (bloklar[i].dataset.kat === kat) { bloklar[i].scrollIntoView({ block: 'center' }); break; }
    }
  }

  G.profil = function () {
    var w = G.ekranAc(null);
    if (G.profilEksik()) {
      w.appendChild(h('div', { class: 'welcome' }, [
        h('b', { text: 'Hoş geldiniz! 1 dakikada başlayın.' }),
        h('p', {}, ['Aşağıdaki bilgileri bir kez girin ve Kaydet\'e basın. Sonra ', yer('hosgeldin'),
          ' belgeyi seçmeniz yeterli; okul, ad, müdür ve tarih kendiliğinden yazılır.']),
      ]));
    }
    w.append(
      h('h2', { text: 'Profilim' }),
      h('p', { text: 'Bilgilerinizi bir kez girin; tüm belgeler bunlarla otomatik dolar. Bilgiler yalnızca bu cihazda saklanır.' }),
      G.msgKutusu()
    );

    var form = h('div', { class: 'form', id: 'pform' }, ALANLAR.map(function (a) {
      var inp = h('input', { type: 'text', name: a[0] });
      inp.value = G.P[a[0]] == null ? '' : String(G.P[a[0]]);
      return h('label', {}, [a[1], inp]);
    }));
    var zl = h('ul', { class: 'list', id: 'zl' });
    function uye(ad) {
      var inp = h('input', { type: 'text', 'aria-label': 'Zümre üyesi' });
      inp.value = ad;
      var li = h('li', {}, [inp, h('button', {
        type: 'button', class: 'sec', title: 'Sil', text: '−', on: { click: function () { li.remove(); } },
      })]);
      zl.appendChild(li);
      return inp;
    }
    var uyeler = Array.isArray(G.P.zumre) ? G.P.zumre : [];
    uyeler.forEach(function (ad) { uye(String(ad)); });
    if (!uyeler.length) uye('');
    form.appendChild(h('div', { class: 'fld wide', role: 'group', 'aria-label': 'Zümre üyeleri (siz hariç)' }, [
      h('span', { text: 'Zümre üyeleri (siz hariç)' }),
      h('div', { class: 'lw' }, [zl, h('button', { type: 'button', class: 'sec', text: '+ Üye ekle', on: { click: function () { uye('').focus(); } } })]),
    ]));
    w.appendChild(form);
    w.appendChild(h('div', { class: 'bar' }, [h('button', { type: 'button', id: 'kaydet', text: 'Kaydet', on: { click: kaydet } })]));
    if (profilOkunamadi) G.msg('Kayıtlı profil okunamadı; bilgilerinizi yeniden girip kaydedin.', true);

    function kaydet() {
      form.querySelectorAll('input[name]').forEach(function (el) { G.P[el.name] = el.value.trim(); });
      G.P.zumre = Array.prototype.map.call(zl.querySelectorAll('input'), function (i) { return i.value.trim(); }).filter(Boolean);
      var red = DEPO.yaz(PROFIL, G.P);
      if (red) return G.msg('Profil bu cihaza kaydedilemedi (tarayıcı depolaması yazmayı reddetti): ' + red.message, true);
      profilOkunamadi = false;
      G.msg(cekmece() ? 'Profil kaydedildi. Sol alttaki "☰" menü düğmesine dokunup bir şablon seçin.'
        : dar() ? 'Profil kaydedildi. Üstteki "☰ Şablonlar ve bölümler" düğmesine dokunup bir şablon seçin.'
          : 'Profil kaydedildi. Soldaki listeden bir şablon seçebilirsiniz.');
    }
  };

  function sayimMetni() { return QX.T.length + ' şablon hazır. ' + QX.egitimYili() + ' eğitim-öğretim yılı, ' + QX.donem() + '.'; }
  function katDugmeleri() {
    var sira = [];
    var say = {};
    QX.T.forEach(function (e) {
      if (!(e.kat in say)) { say[e.kat] = 0; sira.push(e.kat); }
      say[e.kat]++;
    });
    return sira.map(function (k) {
      return h('button', { type: 'button', class: 'sec', text: k + ' (' + say[k] + ')', on: { click: function () { isaretSec(k); } } });
    });
  }
  // The reminders module's this-week card under the heading, drawn after the current task so
  // the screen shows first; several requests in one task draw it once.
  var kartSaati = 0;
  function evKarti(w) {
    clearTimeout(kartSaati);
    kartSaati = setTimeout(function () {
      var EV = G.modul('EV');
      if (EV && EV.home && w.isConnected) {
        try { EV.home(w); } catch { /* home stays usable without the card */ }
      }
    }, 0);
  }

  // Modules that join after the first drawing add entries and redraw the side list; the home
  // screen on display follows in place, so it is drawn once and its count is never stale. The
  // card lists templates too, so it is drawn again when the registry changed.
  G.homeYenile = function () {
    var p = document.querySelector('#work p.sayim');
    var b = document.getElementById('homeCats');
    if (!p || !b) return;
    var sayim = sayimMetni();
    b.replaceChildren.apply(b, katDugmeleri());
    if (p.textContent === sayim) return;
    p.textContent = sayim;
    evKarti(G.$('#work'));
  };

  G.home = function () {
    var w = G.ekranAc(null);
    w.append(
      h('h2', { text: 'Hoş geldiniz' }),
      G.msgKutusu(),
      h('p', { class: 'sayim', text: sayimMetni() }),
      h('p', {}, ['1) Profilinizi bir kez girin. 2) ', yer('adimlar'),
        ' şablonu seçin. 3) Gerekirse tarih ve kararları düzenleyin. 4) Word, PDF ya da yazdır.']),
      h('p', { class: 'kaynak', text: 'Gündem maddelerinin yanındaki etiketler (yalnızca ekranda görünür): "resmî kaynak", "uygulama örneği", "doğrulanmadı".' }),
      h('div', { class: 'bar' }, [h('button', { type: 'button', text: 'Profilimi gir', on: { click: function () { G.profil(); } } })]),
      h('h3', { text: 'Bölümler' }),
      h('div', { class: 'bar', id: 'homeCats' }, katDugmeleri())
    );
    // Extension point: the reminders module puts its this-week card under the heading.
    evKarti(w);
  };

  G.gizlilik = function () {
    var t = document.getElementById('privacy');
    var w = G.ekranAc(null);
    w.replaceChildren(h('div', { class: 'prose' }, t ? [t.content.cloneNode(true)] : []));
  };
})(window);
