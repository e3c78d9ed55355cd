/*
 * The device-backup screen behind the header's "⇄ Yedek" button: export as a file (or to the
 * share sheet), as QR codes, import from a file or from QR codes read with the camera, and
 * undo of the last import. The record rules are in cihaz-yedek.js (CIHAZ_YEDEK).
 */
(function (G) {
  'use strict';
  var Y = G.CIHAZ_YEDEK;
  var h = G.h;

  // The QR libraries are large and needed only here: loaded when first used.
  var yuklenen = {};
  function yukle(dosya, ad) {
    if (G[ad]) return Promise.resolve(G[ad]);
    if (!yuklenen[dosya]) {
      yuklenen[dosya] = new Promise(function (ok, red) {
        var s = h('script', { src: dosya });
        s.onload = function () { if (G[ad]) ok(G[ad]); else red(new Error(dosya + ' yüklenemedi')); };
        s.onerror = function () { red(new Error(dosya + ' yüklenemedi')); };
        document.head.appendChild(s);
      });
      yuklenen[dosya].catch(function () { delete yuklenen[dosya]; });
    }
    return yuklenen[dosya];
  }

  function yenidenYukle() { setTimeout(function () { G.location.reload(); }, 600); }

  function kutu(yer, metin, hata) { yer.appendChild(h('div', { class: 'msg' + (hata ? ' err' : ''), role: hata ? 'alert' : 'status', text: metin })); }

  function dosyaVer(r) {
    var ad = Y.dosyaAdi();
    var blob = new Blob([JSON.stringify(r)], { type: 'application/json' });
    var dosya = typeof File === 'function' ? new File([blob], ad, { type: 'application/json' }) : null;
    var nav = G.navigator;
    if (dosya && nav.canShare && nav.share && nav.canShare({ files: [dosya] })) {
      return nav.share({ files: [dosya], title: 'Belgrin yedeği' }).catch(function () { G.dosyaIndir(blob, ad); });
    }
    G.dosyaIndir(blob, ad);
    return Promise.resolve();
  }

  function kameraNedeni(err) {
    var ad = err && err.name;
    if (ad === 'NotAllowedError' || ad === 'SecurityError') return 'kamera izni verilmedi';
    if (ad === 'NotFoundError' || ad === 'OverconstrainedError') return 'bu cihazda kamera bulunamadı';
    if (ad === 'NotReadableError') return 'kamera başka bir program tarafından kullanılıyor';
    return (err && err.message) || 'bilinmeyen hata';
  }

  function ekran(w) {
    G.land(false);
    G.cur = null;
    if (typeof G.cats === 'function') G.cats();
    w = w || document.getElementById('work');
    w.replaceChildren();
    var qrAlan = h('div', { id: 'ek20YdQrAlan', class: 'ydQr' });
    var onizleme = h('div', { id: 'ek20YdOnizleme', class: 'ydOnizleme' });
    var mesajlar = h('div', { class: 'ydMesaj' });
    var kamera = null;

    function temizle() {
      if (kamera) kamera.durdur();
      qrAlan.replaceChildren();
      onizleme.replaceChildren();
    }

    function onizle(r) {
      onizleme.replaceChildren();
      try { Y.dogrula(r); } catch (err) { return kutu(onizleme, err.message, true); }
      onizleme.appendChild(h('p', { class: 'ydOzet', text: Y.ozet(r) }));
      function uygula(mod, tamam) {
        try { Y.uygula(DEPO, r, mod); } catch (err) { return kutu(onizleme, err.message, true); }
        kutu(onizleme, tamam);
        yenidenYukle();
      }
      onizleme.appendChild(h('div', { class: 'bar' }, [
        h('button', { type: 'button', id: 'ek20YdBirles', text: 'Birleştir (mevcutlar korunur)', on: { click: function () { uygula('birlestir', 'Birleştirildi. Yenileniyor…'); } } }),
        h('button', {
          type: 'button', id: 'ek20YdDegis', class: 'sec', text: 'Tümünü değiştir',
          on: {
            click: function () {
              if (!G.confirm('Bu cihazdaki veriler yedekle değiştirilsin mi? (Önce otomatik yedek alınır.)')) return;
              uygula('degistir', 'Değiştirildi. Yenileniyor…');
            },
          },
        }),
      ]));
    }

    var secici = h('input', { type: 'file', id: 'ek20YdDosya', accept: '.json,application/json' });
    secici.addEventListener('change', function () {
      var f = secici.files && secici.files[0];
      secici.value = '';
      if (!f) return;
      temizle();
      f.text().then(function (t) {
        var r;
        try { r = JSON.parse(t); } catch { throw new Error('dosya bir yedek dosyası değil (JSON biçiminde değil).'); }
        onizle(r);
      }).catch(function (err) { kutu(onizleme, 'Okunamadı: ' + err.message, true); });
    });

    function qrGoster() {
      temizle();
      yukle('qr.js', 'qrcode').then(function (qrcode) {
        var parcalar = Y.parcala(Y.topla(DEPO, { qr: true }));
        parcalar.forEach(function (p, i) {
          var q = qrcode(0, 'L');
          q.addData(p);
          q.make();
          var resim = h('div', { class: 'ydKod' });
          // The library's own SVG markup; it carries only the modules, no text of ours.
          resim.innerHTML = q.createSvgTag(3, 24);
          qrAlan.appendChild(h('figure', { class: 'ydParca' }, [resim, h('figcaption', { text: (i + 1) + ' / ' + parcalar.length })]));
        });
        kutu(mesajlar, parcalar.length + ' QR kod. Diğer cihazda “QR tara” ile sırayla okutun (önbellek verileri QR\'a konmaz).');
      }).catch(function (err) { kutu(mesajlar, err.message, true); });
    }

    function tara() {
      temizle();
      var video = h('video', { playsinline: '', muted: '', autoplay: '' });
      video.muted = true;
      var durum = h('p', { class: 'ydDurum', role: 'status', 'aria-live': 'polite', text: 'Kamera açılıyor…' });
      var calisiyor = true;
      var akis = null;
      var k = {
        durdur: function () {
          calisiyor = false;
          if (akis) akis.getTracks().forEach(function (t) { t.stop(); });
          akis = null;
          if (kamera === k) kamera = null;
        },
      };
      kamera = k;
      onizleme.append(video, durum, h('button', { type: 'button', class: 'sec', text: 'Durdur', on: { click: function () { k.durdur(); durum.textContent = 'Durduruldu.'; } } }));
      var md = G.navigator.mediaDevices;
      var kameraIste = md && md.getUserMedia
        ? md.getUserMedia({ video: { facingMode: 'environment' }, audio: false })
        : Promise.reject(new Error('bu tarayıcı kamerayı desteklemiyor'));
      Promise.all([yukle('jsqr.js', 'jsQR'), kameraIste]).then(function (sonuc) {
        if (!calisiyor) { sonuc[1].getTracks().forEach(function (t) { t.stop(); }); return; }
        var jsQR = sonuc[0];
        akis = sonuc[1];
        video.srcObject = akis;
        var p = video.play();
        if (p && p.catch) p.catch(function () { /* autoplay of a muted stream is allowed */ });
        var tuval = document.createElement('canvas');
        var cz = tuval.getContext('2d', { willReadFrequently: true });
        var okunan = [];
        function kare() {
          if (!calisiyor) return;
          if (video.readyState >= 2 && video.videoWidth) {
            tuval.width = video.videoWidth;
            tuval.height = video.videoHeight;
            cz.drawImage(video, 0, 0);
            var img = cz.getImageData(0, 0, tuval.width, tuval.height);
            var kod = jsQR(img.data, img.width, img.height);
            if (kod && kod.data.indexOf('ZY1|') === 0 && okunan.indexOf(kod.data) < 0) {
              okunan.push(kod.data);
              var j;
              try { j = Y.birlestir(okunan); } catch (err) {
                okunan = [];
                durum.textContent = err.message;
                j = null;
              }
              if (j && j.kayit) {
                k.durdur();
                onizle(j.kayit);
                return;
              }
              if (j) durum.textContent = (j.sayi - j.eksik.length) + ' / ' + j.sayi + ' QR okundu. Eksik: ' + j.eksik.join(', ');
            }
          }
          G.requestAnimationFrame(kare);
        }
        G.requestAnimationFrame(kare);
      }).catch(function (err) {
        k.durdur();
        onizleme.replaceChildren();
        kutu(onizleme, 'Kamera açılamadı: ' + kameraNedeni(err) + ' (Dosyadan içe al kullanın.)', true);
      });
    }

    var rhbYedek = G.QX && G.QX.get && G.QX.get('rhb_yedek');
    w.append(
      h('h2', { text: 'Yedeği dışa aktar / içe al' }),
      h('p', { text: 'Verileriniz cihazdan cihaza dosya veya QR ile taşınır; hiçbir sunucuya gönderilmez. İçe almadan önce otomatik yedek alınır, geri alınabilir.' }),
      h('p', { class: 'msg err ydUyari' }, [
        'Bu yedek şifresizdir ve öğrenci adları gibi kişisel verileri içerir. Dosyayı ya da QR kodlarını yalnızca kendi cihazlarınız arasında kullanın. ' +
        'Başkasına verilecek, e-postayla ya da bellekle taşınacak yedekler için parolalı yedeği kullanın: ',
        rhbYedek ? h('button', { type: 'button', class: 'sec', text: '“Şifreli Yedek ve Sınıf Devri”', on: { click: function () { temizle(); G.sel('rhb_yedek'); } } })
          : '“Şifreli Yedek ve Sınıf Devri”',
      ]),
      h('div', { class: 'bar ydDugmeler' }, [
        h('button', {
          type: 'button', id: 'ek20YdDis', text: '⬇ Dosyaya aktar / paylaş',
          on: { click: function () { dosyaVer(Y.topla(DEPO)).then(function () { kutu(mesajlar, 'Yedek dosyası hazırlandı: ' + Y.dosyaAdi()); }); } },
        }),
        h('button', { type: 'button', id: 'ek20YdQR', class: 'sec', text: '▦ QR kod(lar) göster', on: { click: qrGoster } }),
        h('label', { class: 'ydDosya' }, ['📂 Dosyadan içe al ', secici]),
        h('button', { type: 'button', id: 'ek20YdTara', class: 'sec', text: '📷 QR tara', on: { click: tara } }),
        h('button', {
          type: 'button', id: 'ek20YdGeri', class: 'sec', text: '↶ Son içe almayı geri al',
          on: {
            click: function () {
              temizle();
              if (Y.geriAl(DEPO)) kutu(mesajlar, 'İçe alma geri alındı. Sayfa yenileniyor…');
              else kutu(mesajlar, 'Geri alınacak içe alma yok.');
              yenidenYukle();
            },
          },
        }),
      ]),
      mesajlar,
      qrAlan,
      onizleme
    );
    // Leaving the screen turns the camera off.
    var gozcu = new MutationObserver(function () { if (!onizleme.isConnected) { temizle(); gozcu.disconnect(); } });
    gozcu.observe(w, { childList: true });
  }

  Y.ekran = ekran;
  if (G.ZY && G.ZY.yedekDugmesi) G.ZY.yedekDugmesi(ekran);
})(window);
