/* The browser keeps the stored data of each address apart. When the usual port is held by
   another program the launcher serves on the next one, and the page there starts empty: the
   teacher must learn at once that nothing is lost and how to get back. */
(function (G) {
  'use strict';
  var OLAGAN = '47441';

  function uyariMetni(port) {
    return 'Pelmira şu anda ' + port + ' numaralı bağlantı noktasında (port) çalışıyor, çünkü her zamanki ' +
      OLAGAN + ' numaralı nokta başka bir program tarafından kullanılıyor. ' + OLAGAN + ' adresinde ' +
      'girdiğiniz bilgiler silinmedi; tarayıcı bilgileri adrese göre ayrı tuttuğu için yalnızca Pelmira ' +
      OLAGAN + ' numaralı noktada çalışırken görünür. O noktayı kullanan programı kapatıp Pelmira\'yı ' +
      'yeniden başlatın. Bilgileri bir adresten ötekine taşımak için "Şifreli Yedek ve Sınıf Devri" ekranındaki ' +
      'şifreli yedeği kullanabilirsiniz.';
  }

  function goster() {
    var l = G.location;
    if (!l || !/^https?:$/.test(l.protocol) || !l.port || l.port === OLAGAN) return;
    if (document.getElementById('adresUyari')) return;
    var d = document.createElement('div');
    d.id = 'adresUyari';
    d.className = 'adres-uyari noprint';
    d.setAttribute('role', 'alert');
    d.style.cssText = 'background:#fff3cd;color:#5c3c00;border-bottom:2px solid #e0a800;padding:10px 16px;' +
      'font-size:15px;line-height:1.45;grid-column:1/-1';
    var b = document.createElement('b');
    b.textContent = 'Bilgileriniz kaybolmadı. ';
    d.append(b, uyariMetni(l.port));
    var ust = document.querySelector('body > header');
    if (ust) ust.after(d);
    else document.body.prepend(d);
  }

  goster();
  G.ADRES_UYARI = { OLAGAN: OLAGAN, uyariMetni: uyariMetni };
})(window);
