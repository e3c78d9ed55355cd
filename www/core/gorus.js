/* Discussion sentences for meeting minutes: one formal sentence per agenda item, chosen from
   the wording of the item. Installed as QX.gorusMetni, which the engine's gorusmeBlok calls. */
(function (root) {
  'use strict';

  var BOS_AD = '……';

  var kucuk = (typeof TRK === 'object' && TRK ? TRK : require('./metin.js')).kucuk;

  function adOrBos(s) {
    var t = String(s == null ? '' : s).trim();
    return t || BOS_AD;
  }

  var ILK_GUCLU = 'Her ders ayrı ayrı ele alınarak öğrencilerin güçlü yönleri ile desteklenmesi gereken alanları ' +
    'gözlemlere dayalı olarak görüşüldü; ilk okuma ve yazmada desteğe ihtiyaç duyan öğrenciler için bireysel çalışma ' +
    'yapılması ve bu çalışmaların veliyle iş birliği içinde yürütülmesi planlandı.';

  var ILK_GELISIM = 'Öğrencilerin okula uyumu, devam durumu ve gelişimleri gözlem kayıtlarına dayanılarak gözden ' +
    'geçirildi; ilkokulda öğrencinin ilerlemesi not yerine gözlem ve gelişim raporlarıyla izlendiğinden desteklenmesi ' +
    'gereken alanlar belirlendi ve bu alanlarda bireysel destek ile pekiştirme çalışmaları yapılması önerildi.';

  // Board variant: the first row one of whose words occurs in the item decides.
  var KURUL = [
    [['açılış', 'yoklama'], function (c) {
      return 'Toplantı başkanı ' + adOrBos(c.bas) + ' toplantıyı açtı; yapılan yoklamada kurul üyelerinin hazır ' +
        'bulunduğu görüldü, gündem okunarak oy birliğiyle kabul edildi.';
    }],
    [['önceki toplantı', 'önceki kurul', 'kararlarının değerlendirilmesi'], function () {
      return 'Önceki toplantıda alınan kararlar okundu ve her birinin uygulanma durumu tek tek gözden geçirildi; ' +
        'uygulanan kararların sürdürülmesi, tamamlanamayanların ise bu dönemin çalışma planına alınması kararlaştırıldı.';
    }],
    [['öğretim program', 'yıllık plan', 'tymm'], function (c) {
      var ders = String(c.ders == null ? '' : c.ders).trim();
      return (ders ? ders + ' dersinin' : 'Dersin') + ' Türkiye Yüzyılı Maarif Modeli (TYMM) öğretim programı; ' +
        'üniteler/temalar, öğrenme çıktıları ve süreç bileşenleri yönünden incelendi. Yıllık planların ders saati ' +
        'dağılımına, çalışma takvimine ve belirli gün ve haftalara uygun olduğu görüldü.';
    }],
    [['ölçme', 'değerlendirme', 'yazılı', 'sınav'], function () {
      return 'Ölçme ve değerlendirmede süreç odaklı yaklaşımın benimsenmesi kararlaştırıldı; yazılı sınavların sayısı ' +
        've tarihleri, ÖDSGM tarafından belirlenen ülke geneli ortak sınav takvimi ile okul düzeyindeki ortak ' +
        'sınavlar, konu-soru dağılım tablosu ve performans görevleri ile projelerin dereceli puanlama anahtarıyla ' +
        'değerlendirilmesi görüşüldü.';
    }],
    [['araç', 'gereç', 'laboratuvar', 'kaynak ihtiyaç', 'materyal'], function () {
      return 'Derslerde kullanılacak araç-gereç, laboratuvar, kütüphane ve dijital içerikler (MEBİ, EBA) gözden ' +
        'geçirildi; eksik malzemelerin listesinin okul yönetimine iletilmesi ve güvenlik kurallarının ilk derslerde ' +
        'öğrencilere anlatılması kararlaştırıldı.';
    }],
    [['başarı', 'analiz', 'iyileştirme'], function () {
      return 'Geçen yılın başarı durumu ile yazılı sınav analizleri incelendi; öğrencilerin zorlandığı öğrenme ' +
        'çıktıları belirlenerek bunlara yönelik pekiştirme ve destekleme çalışmaları yapılması önerildi.';
    }],
    [['belirli gün', 'sosyal etkinlik', 'proje', 'yarışma'], function () {
      return 'Belirli gün ve haftalar, sosyal etkinlikler, projeler ve yarışmalar (TÜBİTAK, eTwinning) görüşüldü; ' +
        'görev alacak öğretmenler ve uygulama takvimi belirlendi.';
    }],
    [['bep', 'özel eğitim', 'kaynaştırma', 'bütünleştirme'], function () {
      return 'Kaynaştırma/bütünleştirme yoluyla eğitim alan öğrencilerin bireyselleştirilmiş eğitim programlarındaki ' +
        '(BEP) amaçların derslere yansıtılması ve bu öğrencilerin ölçme ve değerlendirme süreçlerinin ihtiyaçlarına ' +
        'göre uyarlanması görüşüldü.';
    }],
    [['rehberlik'], function () {
      return 'Okul rehberlik ve psikolojik danışma servisinin yıllık çalışma programı ile sınıf rehberlik etkinlikleri ' +
        'hakkında bilgi verildi; öğrencilerin rehberlik servisine yönlendirilmesinde izlenecek yol hatırlatıldı.';
    }],
    [['dilek', 'temenni', 'kapanış'], function () {
      return 'Kurul üyeleri dilek ve temennilerini dile getirdi; toplantı başkanı katılımları için üyelere teşekkür ' +
        'ederek toplantıyı kapattı.';
    }]
  ];
  var KURUL_DIGER = 'Konu kurul üyelerince görüşüldü; bu konuda alınan karar aşağıdaki kararlar bölümünde kayda geçirilmiştir.';

  // Parent variant: the chair is the class guidance teacher.
  var VELI = [
    [['açılış', 'tanışma'], function (c) {
      return 'Sınıf rehber öğretmeni ' + adOrBos(c.bas) + ' velilere hoş geldiniz diyerek toplantıyı açtı; ' +
        'kendisini ve sınıfın derslerine giren öğretmenleri tanıttı, ardından gündemi okudu.';
    }],
    [['takvim', 'okul kural'], function () {
      return 'Okulun çalışma takvimi, ara tatiller, giriş ve çıkış saatleri, kılık-kıyafet düzeni ve okul kuralları ' +
        'velilere açıklandı; velilerin soruları yanıtlandı.';
    }],
    [['devam', 'devamsızlık', 'e-okul'], function () {
      return 'Devam-devamsızlık kuralları ile özürlü ve özürsüz devamsızlığın sonuçları açıklandı; velilere e-Okul ' +
        'Veli Bilgilendirme Sistemi üzerinden not ve devamsızlık bilgilerini nasıl izleyebilecekleri gösterildi.';
    }],
    [['ölçme', 'ödev', 'proje', 'sınav'], function () {
      return 'TYMM kapsamında ölçme ve değerlendirme, yazılı sınav takvimi, performans görevleri ve proje çalışmaları ' +
        'hakkında bilgi verildi; evde düzenli bir ders çalışma alışkanlığı kazandırmanın önemi vurgulandı.';
    }],
    [['rehberlik', 'güvenlik', 'sağlık'], function () {
      return 'Rehberlik hizmetleri ve rehberlik servisine yönlendirme, okul güvenliği ile sağlıklı yaşam (beslenme, ' +
        'uyku düzeni ve ekran süresi) konuları velilerle birlikte ele alındı.';
    }],
    [['aile birliği', 'temsilci'], function () {
      return 'Okul Aile Birliğinin çalışmaları hakkında bilgi verildi; sınıf veli temsilcisi seçilerek kayda geçirildi.';
    }],
    [['görüş', 'öneri', 'dilek'], function () {
      return 'Velilerin görüşleri dinlendi; dile getirilen talepler kararlara ve "Veli görüş ve talepleri" bölümüne yazıldı.';
    }]
  ];
  var VELI_DIGER = 'Konu hakkında velilere bilgi verildi, soruları yanıtlandı ve görüşleri alındı.';

  function gorusMetni(text, c) {
    c = c || {};
    var s = kucuk(text);
    if (c.ilk) {
      if (s.indexOf('güçlü') >= 0) return ILK_GUCLU;
      if (s.indexOf('başarı') >= 0 || s.indexOf('devamsızlık') >= 0) return ILK_GELISIM;
    }
    var veli = c.kim === 'veli';
    var tablo = veli ? VELI : KURUL;
    for (var i = 0; i < tablo.length; i++) {
      var kelimeler = tablo[i][0];
      for (var j = 0; j < kelimeler.length; j++) {
        if (s.indexOf(kelimeler[j]) >= 0) return tablo[i][1](c);
      }
    }
    return veli ? VELI_DIGER : KURUL_DIGER;
  }

  // In the page the engine loads first; under Node the engine module is pulled in directly.
  var Q = root && root.QX ? root.QX
    : typeof module === 'object' && module.exports ? require('./qx.js') : null;
  if (Q) Q.gorusMetni = gorusMetni;

  var GORUS = { gorusMetni: gorusMetni, kucuk: kucuk };
  if (typeof module === 'object' && module.exports) module.exports = GORUS;
})(typeof window !== 'undefined' ? window : null);
