/* Screen `rhb_yedek`: password-encrypted full backup, class handover, and opening either
   file. Passwords stay in their input fields only: they are read at the moment of use,
   handed to the cipher and the fields are emptied; nothing keeps, logs or sends them. */
(function (E) {
  'use strict';

  var EN_AZ = 8;

  function uzunluk(t) { return Array.from(t).length; }

  // The two checks of every file written here; the message, or '' when both pass.
  function parolaSorunu(p1, p2) {
    if (uzunluk(p1) < EN_AZ) return 'Parola en az 8 karakter olmalı.';
    if (p1 !== p2) return 'Parolalar aynı değil.';
    return '';
  }

  E.rhb_yedek = function (w, R) {
    var h = window.h;
    var Y = RHB_YEDEK;
    var destek = !!Y.webCrypto();

    function parolaKutusu(id, etiket, ipucu, yeni) {
      var inp = h('input', { id: id, type: 'password', placeholder: ipucu, autocomplete: yeni ? 'new-password' : 'off', spellcheck: 'false' });
      return { girdi: inp, etiket: h('label', {}, [etiket, inp]) };
    }
    function hata(e) { window.msg(e && e.message ? e.message : String(e), true); }
    function mesgul(d, evet) { d.disabled = evet; d.setAttribute('aria-busy', evet ? 'true' : 'false'); }

    w.appendChild(h('p', {
      text: 'Rehberlik verileri hassas kişisel verilerdir. Buradaki iki dosya türü de bu cihazda, yalnızca ' +
        'sizin belirlediğiniz parolayla şifrelenir (AES-256). Parola hiçbir yerde saklanmaz; parolayı ' +
        'unutursanız dosya açılamaz.',
    }));
    if (!destek) {
      w.appendChild(h('p', { class: 'uyari', text: 'Bu tarayıcı şifrelemeyi desteklemiyor. Güncel Chrome veya Edge ile açın.' }));
    }

    /* ---- full backup ---- */
    var y1 = parolaKutusu('rhbYedekParola', 'Parola', 'en az 8 karakter', true);
    var y2 = parolaKutusu('rhbYedekParola2', 'Parola (tekrar)', 'parolayı tekrar yazın', true);
    var yedekDugme = h('button', { type: 'button', id: 'rhbYedekIndir', text: 'Şifreli yedek indir' });
    w.appendChild(h('div', { class: 'kart' }, [
      h('h3', { text: 'Tüm verilerin şifreli yedeği' }),
      h('p', {
        class: 'kucuk',
        text: 'Sınıf listeleri, form taslakları, rehberlik kayıtları, risk haritası ve sosyometri dâhil bu ' +
          'uygulamanın tüm verileri. Yeni bir bilgisayara geçerken ya da dönem sonunda kullanın.',
      }),
      h('div', { class: 'form' }, [y1.etiket, y2.etiket]),
      h('div', { class: 'bar' }, [yedekDugme]),
    ]));
    yedekDugme.addEventListener('click', function () {
      var sorun = parolaSorunu(y1.girdi.value, y2.girdi.value);
      if (sorun) return window.msg(sorun, true);
      var veri;
      try { veri = R.tumVeri(); } catch (e) { return hata(e); }
      var n = Object.keys(veri).length;
      mesgul(yedekDugme, true);
      R.sifreliDosya({ tur: 'yedek', veri: veri }, y1.girdi.value, 'yedek').then(function (dosya) {
        R.indir(dosya, Y.yedekAdi());
        y1.girdi.value = y2.girdi.value = '';
        window.msg(n + ' kayıt alanı şifrelenip indirildi.');
      }).catch(hata).then(function () { mesgul(yedekDugme, false); });
    });

    /* ---- class handover ---- */
    var sec = R.sinifGirdisi('rhbDevirSinif');
    var d1 = parolaKutusu('rhbDevirParola', 'Parola', 'en az 8 karakter', true);
    var d2 = parolaKutusu('rhbDevirParola2', 'Parola (tekrar)', 'parolayı tekrar yazın', true);
    var ozet = h('p', { id: 'rhbDevirOzet' });
    var devirDugme = h('button', { type: 'button', id: 'rhbDevirIndir', text: 'Devir dosyası indir' });
    w.appendChild(h('div', { class: 'kart' }, [
      h('h3', { text: 'Sınıf devri (yeni sınıf rehber öğretmenine)' }),
      h('p', {
        class: 'kucuk',
        text: 'Yalnızca seçilen sınıfın listesi, rehberlik kayıtları ve o sınıfa ait form taslakları (risk ' +
          'haritası, sosyometri, yıl sonu raporu gibi) aktarılır. Parolayı yeni öğretmene dosyadan ayrı bir ' +
          'yolla, yüz yüze ya da telefonla iletin.',
      }),
      h('div', { class: 'form' }, [h('label', {}, ['Sınıf/Şube', sec.girdi]), d1.etiket, d2.etiket]),
      sec.liste,
      ozet,
      h('div', { class: 'bar' }, [devirDugme]),
    ]));
    function ozetYaz() {
      var s = sec.girdi.value.trim();
      if (!s) { ozet.textContent = ''; return; }
      try {
        var D = R.devirVeri(s);
        ozet.textContent = D.sinif + ': ' + D.liste.length + ' öğrenci, ' + D.kayitlar.length + ' rehberlik kaydı, ' +
          Object.keys(D.formlar).length + ' form taslağı devredilecek.';
      } catch (e) {
        ozet.textContent = '';
        hata(e);
      }
    }
    sec.girdi.addEventListener('input', ozetYaz);
    sec.girdi.addEventListener('change', ozetYaz);
    ozetYaz();
    devirDugme.addEventListener('click', function () {
      var s = sec.girdi.value.trim();
      if (!s) return window.msg('Sınıfı seçin.', true);
      var sorun = parolaSorunu(d1.girdi.value, d2.girdi.value);
      if (sorun) return window.msg(sorun, true);
      var D;
      try { D = R.devirVeri(s); } catch (e) { return hata(e); }
      mesgul(devirDugme, true);
      R.sifreliDosya(D, d1.girdi.value, 'devir').then(function (dosya) {
        R.indir(dosya, Y.devirAdi(D.sinif));
        d1.girdi.value = d2.girdi.value = '';
        window.msg('Devir dosyası indirildi.');
      }).catch(hata).then(function () { mesgul(devirDugme, false); });
    });

    /* ---- open a file ---- */
    var dosya = null;
    var secici = h('input', { type: 'file', accept: '.rhbyedek,.rhbdevir,.json', class: 'hidden', id: 'rhbAcDosya' });
    var secDugme = h('button', { type: 'button', class: 'sec', id: 'rhbDosyaSec', text: 'Dosya seç' });
    var secilen = h('span', { id: 'rhbSecilen', text: 'Dosya seçilmedi.' });
    var p3 = h('input', { id: 'rhbAcParola', type: 'password', placeholder: 'dosyanın parolası', autocomplete: 'off', spellcheck: 'false' });
    var acDugme = h('button', { type: 'button', id: 'rhbDosyaAc', text: 'Dosyayı aç' });
    var sonuc = h('div', { id: 'rhbSonuc', 'aria-live': 'polite' });
    w.appendChild(h('div', { class: 'kart' }, [
      h('h3', { text: 'Yedeği geri yükle / devir dosyasını al' }),
      h('p', {
        class: 'kucuk',
        text: '.rhbyedek dosyası bu cihazdaki verilerin yerine geçer. .rhbdevir dosyası yalnız o sınıfı ekler; diğer sınıflarınıza dokunmaz.',
      }),
      h('div', { class: 'bar' }, [secDugme, secilen, secici]),
      h('div', { class: 'form' }, [h('label', {}, ['Parola', p3])]),
      h('div', { class: 'bar' }, [acDugme]),
      sonuc,
    ]));
    secDugme.addEventListener('click', function () { secici.click(); });
    secici.addEventListener('change', function () {
      dosya = secici.files && secici.files[0] ? secici.files[0] : null;
      secilen.textContent = dosya ? 'Seçilen: ' + dosya.name : 'Dosya seçilmedi.';
      sonuc.replaceChildren();
    });

    function yedekGoster(veri) {
      if (!veri || typeof veri !== 'object' || Array.isArray(veri)) throw new Error(Y.MESAJ.icerik);
      var n = Object.keys(veri).length;
      var geri = h('button', { type: 'button', id: 'rhbGeriYukle', text: 'Geri yükle' });
      sonuc.replaceChildren(
        h('p', { class: 'uyari', text: 'Yedek açıldı: ' + n + ' kayıt alanı. Geri yüklerseniz bu cihazdaki aynı adlı veriler yedektekilerle değişir.' }),
        h('div', { class: 'bar' }, [geri]));
      geri.addEventListener('click', function () {
        mesgul(geri, true);
        try {
          R.geriYukle(veri);
        } catch (e) {
          mesgul(geri, false);
          return hata(e);
        }
        window.msg('Yedek geri yüklendi. Sayfa yenileniyor…');
        // Every module reads its data again after the reload.
        setTimeout(function () { location.reload(); }, 900);
      });
    }

    function devirGoster(D) {
      var liste = Array.isArray(D.liste) ? D.liste : [];
      var kayit = Array.isArray(D.kayitlar) ? D.kayitlar : [];
      var formlar = D.formlar && typeof D.formlar === 'object' ? Object.keys(D.formlar).length : 0;
      var ogretmen = typeof D.ogretmen === 'string' ? D.ogretmen.trim() : '';
      var kutu = h('input', { type: 'checkbox', id: 'rhbUstuneYaz' });
      var al = h('button', { type: 'button', id: 'rhbSinifAl', text: 'Sınıfı al' });
      sonuc.replaceChildren(
        h('p', {
          text: String(D.sinif) + ' sınıfı · ' + liste.length + ' öğrenci · ' + kayit.length + ' kayıt · ' + formlar +
            ' form taslağı' + (ogretmen ? ' · devreden: ' + ogretmen : ''),
        }),
        h('p', {}, [h('label', {}, [kutu, ' Başka sınıfa ait açık taslaklarımın üzerine yaz (işaretlemezseniz o taslaklar atlanır)'])]),
        h('div', { class: 'bar' }, [al]));
      al.addEventListener('click', function () {
        var r;
        try { r = R.devirAl(D, kutu.checked); } catch (e) { return hata(e); }
        // Drafts are named by their form titles; an id the registry does not know stays as it is.
        var adlar = r.atlanan.map(function (id) {
          var e = window.QX && window.QX.get ? window.QX.get(id) : null;
          return e && e.baslik ? e.baslik : id;
        });
        window.msg(r.sinif + ' alındı: ' + r.ogrenci + ' öğrenci, ' + r.kayit + ' yeni kayıt, ' + r.form + ' form taslağı' +
          (adlar.length ? '. Atlanan taslaklar: ' + adlar.join(', ') : '') + '.' +
          (r.sigmayan ? ' Rehberlik kayıtları en çok ' + TRK.KAYIT_SINIRI + ' satır tutar: kendi kayıtlarınız korundu, devir ' +
            'dosyasındaki en eski ' + r.sigmayan + ' kayıt alınmadı.' : ''), !!r.sigmayan);
      });
    }

    acDugme.addEventListener('click', function () {
      if (!dosya) return window.msg('Önce dosya seçin.', true);
      if (!Y.boyutUygun(dosya.size)) return window.msg(Y.MESAJ.buyuk, true);
      var parola = p3.value;
      sonuc.replaceChildren();
      mesgul(acDugme, true);
      R.cozDosya(dosya, parola).then(function (D) {
        var tur = D && typeof D === 'object' ? D.tur : null;
        if (tur === 'yedek') yedekGoster(D.veri);
        else if (tur === 'devir' && typeof D.sinif === 'string' && D.sinif.trim()) devirGoster(D);
        else if (tur === 'devir') throw new Error(Y.MESAJ.devirBicim);
        else throw new Error('Tanınmayan dosya türü.');
      }).catch(function (e) {
        sonuc.replaceChildren();
        hata(e);
      }).then(function () { mesgul(acDugme, false); });
    });
  };

})(window.RHB_EKRANLAR = window.RHB_EKRANLAR || {});
