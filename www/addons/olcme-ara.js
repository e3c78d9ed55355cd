// Assessment library, pure part: text folding and keywords, the page index and its search,
// excerpts, the status line, book order and the teacher drafts. No DOM, no storage.
(function (G) {
  'use strict';
  if (G.OLCME_ARA) return;
  var T = typeof TRK === 'object' && TRK ? TRK : require('../core/metin.js');

  var DURAK = ['ve', 'ile', 'bir', 'bu', 'da', 'de', 'icin', 'olan', 'gibi', 'ya', 'veya', 'ki'];
  var SINIFLAR = ['1', '2', '3', '4', '5', '6', '7', '8', '9', '10', '11', '12'];
  var HEDEF = 36;
  var AYRAC = '\u0001';
  var KART = 40;
  var TASLAK_KAYNAK = 8;
  var harman = new Intl.Collator('tr', { numeric: true });

  // The shared search folding, then every other accent dropped: "Işık ve Gölge" and
  // "isik ve golge" compare alike, and so do "Gérard" and "gerard".
  function norm(s) {
    var t = T.katla(s == null ? '' : String(s));
    // Folded Turkish text is mostly plain ASCII already; only the rest needs decomposing.
    if (!/[^ -~\t\n\r]/.test(t)) return t;
    return t.normalize('NFD').replace(/[\u0300-\u036f]/g, '').replace(/ı/g, 'i');
  }

  function anahtar(s) {
    return norm(s).split(/[^a-z0-9]+/).filter(function (k) { return k.length > 1 && DURAK.indexOf(k) < 0; });
  }

  function resmiMi(k) { return !!k && (k.preload === true || String(k.id || '').indexOf('odsgm_') === 0); }

  // Status line of the library from all book records and the target count.
  function durumSatiri(kitaplar, hedef) {
    var T = hedef || HEDEF;
    var resmi = kitaplar.filter(resmiMi).length;
    var ek = kitaplar.length - resmi;
    if (ek > 0) return kitaplar.length + ' kitap kayıtlı: ' + resmi + ' / ' + T + ' ODSGM kılavuzu + ' + ek + ' ek yükleme';
    var bas = resmi + ' / ' + T + ' ODSGM kılavuzu hazır yüklü';
    if (resmi < T) return bas + ' (' + (T - resmi) + ' eksik veya silindi). Ek PDF isteğe bağlı.';
    return bas + '. Ek PDF isteğe bağlı.';
  }

  // Grade (numeric, books without one first), then course, then title.
  function kitapSirala(kitaplar) {
    return kitaplar.slice().sort(function (a, b) {
      return harman.compare(a.grade || '', b.grade || '') || harman.compare(a.course || '', b.course || '') ||
        harman.compare(a.title || '', b.title || '');
    });
  }

  // Title from a file name: "Fen_Bilimleri-5.pdf" -> "Fen Bilimleri 5".
  function dosyaBasligi(ad) {
    return String(ad || '').replace(/\.pdf$/i, '').replace(/[_-]+/g, ' ').replace(/\s+/g, ' ').trim();
  }

  /*
   * Page index: every page's folded text in one string, pages separated by a control
   * character, so a keyword is found with one scan over the whole library and each hit is
   * mapped to its page by binary search. Built from the page store in key order.
   */
  function dizin(kitaplar, sayfalar) {
    var kitap = {};
    kitaplar.forEach(function (k) { kitap[k.id] = k; });
    var liste = sayfalar.filter(function (s) { return kitap[s.bookId]; });
    // Folded page by page: most pages take the plain-ASCII path of norm.
    var metin = liste.map(function (s) { return norm(String(s.text || '').split(AYRAC).join(' ')); }).join(AYRAC);
    var bas = new Int32Array(liste.length + 1);
    var n = 1;
    for (var i = metin.indexOf(AYRAC); i >= 0; i = metin.indexOf(AYRAC, i + 1)) bas[n++] = i + 1;
    bas[liste.length] = metin.length + 1;
    return { kitap: kitap, sayfalar: liste, metin: metin, bas: bas };
  }

  function sayfaNo(d, konum) {
    var lo = 0;
    var hi = d.sayfalar.length - 1;
    while (lo < hi) {
      var orta = (lo + hi + 1) >> 1;
      if (d.bas[orta] <= konum) lo = orta; else hi = orta - 1;
    }
    return lo;
  }

  // Score of every page: how many of the keywords (repeats counted) occur in it.
  function puanla(d, anahtarlar) {
    var puan = new Int32Array(d.sayfalar.length);
    var sayi = {};
    anahtarlar.forEach(function (k) { sayi[k] = (sayi[k] || 0) + 1; });
    Object.keys(sayi).forEach(function (k) {
      var p = d.metin.indexOf(k);
      while (p >= 0) {
        var i = sayfaNo(d, p);
        puan[i] += sayi[k];
        p = i + 1 < d.sayfalar.length ? d.metin.indexOf(k, d.bas[i + 1]) : -1;
      }
    });
    return puan;
  }

  // Search: null when the query has no keyword; else every hit, best first.
  function ara(d, sorgu, sinif) {
    var anahtarlar = anahtar(sorgu);
    if (!anahtarlar.length) return null;
    var puan = puanla(d, anahtarlar);
    var sonuc = [];
    for (var i = 0; i < puan.length; i++) {
      if (!puan[i]) continue;
      var s = d.sayfalar[i];
      var k = d.kitap[s.bookId];
      if (sinif && k.grade !== sinif) continue;
      sonuc.push({ sayfa: s, kitap: k, puan: puan[i] });
    }
    sonuc.sort(function (a, b) {
      return b.puan - a.puan || harman.compare(a.kitap.title || '', b.kitap.title || '') || a.sayfa.page - b.sayfa.page;
    });
    return { anahtarlar: anahtarlar, isabetler: sonuc };
  }

  // Position in the original text that corresponds to a position in its folded form. Folding
  // keeps most letters one for one, but a decomposed letter (e + combining mark) shrinks.
  function asilKonum(metin, p) {
    var n = 0;
    var i = 0;
    while (i < metin.length && n < p) {
      var c = metin.codePointAt(i);
      var adim = c > 0xffff ? 2 : 1;
      n += norm(metin.substr(i, adim)).length;
      i += adim;
    }
    while (i < metin.length && /[\u0300-\u036f]/.test(metin[i])) i++;
    return i;
  }

  // Excerpt around the first keyword of the query, from the page's own text.
  function alinti(metin, anahtarlar) {
    metin = String(metin || '');
    var k = anahtarlar[0] || '';
    var p = k ? norm(metin).indexOf(k) : -1;
    if (p < 0) return metin.length > 280 ? metin.slice(0, 280) + '…' : metin;
    var bas = asilKonum(metin, Math.max(0, p - 80));
    var son = Math.min(metin.length, asilKonum(metin, p + k.length + 160));
    return (bas > 0 ? '…' : '') + metin.slice(bas, son) + (son < metin.length ? '…' : '');
  }

  // ---- teacher drafts ----

  var TURLER = ['Etkinlik', 'Açık uçlu ölçme aracı', 'Dereceli puanlama anahtarı', 'Öz değerlendirme formu',
    'Akran değerlendirme formu', 'Geri bildirim örneği', 'Destekleme ve zenginleştirme'];
  var DUZEYLER = ['Başlangıç (1)', 'Gelişmekte (2)', 'Yeterli (3)', 'İleri (4)'];
  var OLCUTLER = [
    ['Kavramsal doğruluk', 'Kavramlar hatalı', 'Kısmen doğru, eksikler var', 'Doğru ve yeterli', 'Doğru, ilişkilendirilmiş ve örneklendirilmiş'],
    ['Süreç / yöntem', 'Adımlar izlenmemiş', 'Bazı adımlar eksik', 'Adımlar doğru sırada', 'Adımlar gerekçeli ve özgün'],
    ['Gerekçelendirme / kanıt', 'Gerekçe yok', 'Gerekçe zayıf', 'Gerekçe uygun', 'Birden çok kanıtla güçlü gerekçe'],
    ['İletişim / sunum', 'Anlaşılmıyor', 'Kısmen düzenli', 'Açık ve düzenli', 'Açık, düzenli ve hedef kitleye uygun'],
  ];
  var ISARET = 'Her ifade için birini işaretleyiniz: Evet / Kısmen / Henüz değil';

  // The statements of the self and peer forms; the self form speaks in the first person
  // ("görevimi", not "görevini").
  function ifadeler(tirnakli, oz) {
    var kok = [
      tirnakli + ' konusundaki temel kavramı açıklayabiliyor',
      'bu bilgiyi yeni bir duruma uygulayabiliyor',
      (oz ? 'fikirlerimi' : 'fikirlerini') + ' gerekçe ve örnekle destekliyor',
      'çalışma sürecinde ' + (oz ? 'görevimi' : 'görevini') + ' zamanında tamamlıyor',
      'geri bildirimleri dikkate alıyor',
    ];
    return kok.map(function (y, i) { return (i + 1) + '. ' + (oz ? 'Ben ' : 'Arkadaşım ') + y + (oz ? 'um.' : '.'); });
  }

  function govde(tur, konu) {
    var q = '“' + konu + '”';
    switch (tur) {
      case 'Etkinlik':
        return [
          '1. Amaç',
          'Öğrencilerin ' + q + ' konusundaki öğrenmelerini görünür kılmak ve öğrenme sürecine ilişkin kanıt toplamak.',
          '',
          '2. Süre ve materyal',
          'Süre: … ders saati  ·  Materyal: …',
          '',
          '3. Uygulama adımları',
          'a) Giriş: Öğrencilerin ' + q + ' ile ilgili ön bilgilerini kısa sorularla yoklayınız.',
          'b) Keşif: Öğrencilere bireysel olarak ya da grup hâlinde çalışacakları bir görev veriniz.',
          'c) Açıklama: Öğrencilerin ulaştıkları sonucu ve bu sonuca nasıl vardıklarını gerekçeleriyle paylaşmalarını isteyiniz.',
          'ç) Transfer: Öğrenilenleri günlük yaşamdan başka bir duruma uygulamalarını isteyiniz.',
          '',
          '4. Değerlendirme',
          'Gözlem, çıkış kartı veya öz değerlendirme formu kullanınız; değerlendirme ölçütlerini etkinlikten önce öğrencilere açıklayınız.',
          '',
          '5. Uyarlama',
          'Desteğe ihtiyaç duyan öğrenciler için yönergeyi adımlara bölünüz; ileri düzeydeki öğrencilerden çözümlerini yeni bir durumla ilişkilendirmelerini isteyiniz.',
        ];
      case 'Açık uçlu ölçme aracı':
        return [
          'Yönerge: Soruları gerekçeleriyle birlikte cevaplayınız. Her sorunun puanı yanında yazılıdır.',
          'Soru 1 (… puan) – Bilgiyi açıklama: ' + q + ' konusunun temel kavramını kendi cümlelerinizle açıklayınız.',
          'Soru 2 (… puan) – Uygulama: ' + q + ' konusundaki bilginizi verilen durumda kullanınız ve izlediğiniz adımları yazınız.',
          'Soru 3 (… puan) – Gerekçelendirme / değerlendirme: Verilen iddiayı kanıtlara dayanarak değerlendiriniz ve görüşünüzü gerekçelendiriniz.',
          '',
          'CEVAP ANAHTARI ÖLÇÜTLERİ',
          '- Tam puan: Cevap eksiksizdir; kavram doğru kullanılmış, gerekçe ve örnek verilmiştir.',
          '- Kısmi puan: Kavram doğrudur ancak gerekçe veya örnek eksiktir.',
          '- Puan yok: Cevap verilmemiş ya da kavram yanlış kullanılmıştır.',
          '',
          'Not: Her sorunun yanına ilgili öğrenme çıktısını yazınız ve puan dağılımını kâğıt üzerinde gösteriniz.',
        ];
      case 'Dereceli puanlama anahtarı': {
        var satir = ['Konu / görev: ' + konu, 'Düzeyler: ' + DUZEYLER.join(' · '), ''];
        OLCUTLER.forEach(function (o) {
          satir.push(o[0] + ':');
          DUZEYLER.forEach(function (d, i) { satir.push('   ' + d + ' – ' + o[i + 1]); });
          satir.push('');
        });
        satir.push('Toplam: … / 16  (100 üzerinden puana çevirmek için ×6,25)');
        return satir;
      }
      case 'Öz değerlendirme formu':
        return ['Öğrencinin adı: …', ISARET, ''].concat(ifadeler(q, true), [
          '',
          'En iyi yaptığım şey: …',
          'Geliştirmek istediğim yön ve atacağım ilk adım: …',
        ]);
      case 'Akran değerlendirme formu':
        return ['Değerlendiren: …   Değerlendirilen: …', ISARET, ''].concat(ifadeler(q, false), [
          '',
          'Arkadaşımın güçlü yönü: …',
          'Önerim (nazik ve somut): …',
        ]);
      case 'Geri bildirim örneği':
        return [
          'Geri bildirim üç adımda verilir: neyin iyi gittiği, neyin geliştirilebileceği ve bundan sonra ne yapılacağı.',
          '',
          'Örnek 1 (yeterli düzey):',
          '“‘' + konu + '’ konusundaki temel kavramları doğru açıkladın. Cevabını bir örnekle desteklersen daha güçlü olur. Bir sonraki çalışmada kendi örneğini yazmayı dene.”',
          '',
          'Örnek 2 (gelişmekte):',
          '“Çözüme doğru adımla başladın. Üçüncü adımda işlem sırası karıştı; adımları tek tek yazarak yeniden kontrol et. Önce benzer bir örneği birlikte inceleyelim.”',
          '',
          'Örnek 3 (ileri düzey):',
          '“Gerekçelerin açık ve kanıtların yerinde. Karşı görüşü de ele alırsan değerlendirmen daha dengeli olur. Bu fikri farklı bir alandaki bir problemle ilişkilendirebilirsin.”',
          '',
          'İpucu: Geri bildirimi nota değil, öğrencinin davranışına ve ürününe odaklayınız.',
        ];
      case 'Destekleme ve zenginleştirme':
        return [
          'DESTEKLEME (öğrenme çıktısına henüz ulaşamayanlar)',
          '- ' + q + ' için eksik olan ön bilgiyi belirleyiniz ve adım adım çözülmüş bir örnek gösteriniz.',
          '- Görevi küçük parçalara bölünüz ve her parçadan sonra bir kontrol sorusu sorunuz.',
          '- Görsel veya somut materyal kullanınız ya da akran desteğinden yararlanınız.',
          '- Ek süre tanıyınız ve yalnızca eksik kalan ölçütü yeniden değerlendiriniz.',
          '',
          'ZENGİNLEŞTİRME (öğrenme çıktısına ulaşanlar)',
          '- Konuyu başka bir disiplinle veya günlük yaşamdan bir problemle ilişkilendiren açık uçlu bir görev veriniz.',
          '- Öğrencilerden kendi sorularını ve puanlama ölçütlerini yazmalarını isteyiniz.',
          '- Sınıfa sunulacak küçük bir araştırma veya ürün hazırlatınız.',
          '',
          'İzleme: İki grubun ilerlemesini kısa bir çıkış kartıyla kaydediniz.',
        ];
      default:
        return ['Öğrencilerin ' + q + ' konusundaki öğrenmelerini görünür kılacak bir çalışma planlayınız.'];
    }
  }

  // Guide pages that match a draft's grade, course and topic: at most eight, best first,
  // equal scores in page-store order.
  function taslakKaynaklari(d, sinif, ders, konu) {
    var anahtarlar = anahtar(konu);
    if (!anahtarlar.length) return [];
    var nd = norm(ders);
    var puan = puanla(d, anahtarlar);
    var gerek = Math.min(2, anahtarlar.length);
    var sonuc = [];
    for (var i = 0; i < puan.length; i++) {
      if (puan[i] < 1 || puan[i] < gerek) continue;
      var s = d.sayfalar[i];
      var k = d.kitap[s.bookId];
      if (k.grade !== sinif) continue;
      var nk = norm(k.course);
      if (k.course && nk.indexOf(nd) < 0 && nd.indexOf(nk) < 0) continue;
      sonuc.push({ sayfa: s, kitap: k, puan: puan[i], sira: i });
    }
    sonuc.sort(function (a, b) { return b.puan - a.puan || a.sira - b.sira; });
    return sonuc.slice(0, TASLAK_KAYNAK);
  }

  // The whole draft text. kaynaklar: [{ kitap, sayfa }] as taslakKaynaklari gives them.
  function taslak(girdi, kaynaklar) {
    var satir = [
      'ÖĞRETMEN TASLAĞI · ' + girdi.tur,
      girdi.sinif + '. sınıf · ' + girdi.ders,
      'Konu / öğrenme çıktısı: ' + girdi.konu,
      '',
    ].concat(govde(girdi.tur, girdi.konu), ['', 'KAYNAK DURUMU']);
    if (kaynaklar.length) {
      satir.push('Kılavuzlarda eşleşen sayfalar:');
      kaynaklar.forEach(function (m) {
        var t = String(m.sayfa.text || '');
        satir.push('- ' + m.kitap.title + ' (' + m.kitap.grade + '. sınıf, ' + (m.kitap.course || 'ders belirtilmedi') + '), s. ' +
          m.sayfa.page + ': ' + t.slice(0, 360) + (t.length > 360 ? '…' : ''));
      });
    } else {
      satir.push('Bu sınıf/ders/konu için kılavuzlarda doğrudan eşleşme bulunamadı. Yukarıdaki metin genel bir öğretmen taslağıdır; ODSGM kılavuzundan alınmış içerik değildir.');
    }
    satir.push('', 'Not: Taslak öğretmen tarafından kontrol edilmeli; resmî öğrenme çıktısı, ölçüt ve puanlama dersin güncel öğretim programıyla doğrulanmalıdır.');
    return satir.join('\n');
  }

  var OLCME_ARA = {
    norm: norm, anahtar: anahtar, resmiMi: resmiMi, durumSatiri: durumSatiri, kitapSirala: kitapSirala,
    dosyaBasligi: dosyaBasligi, dizin: dizin, ara: ara, alinti: alinti, govde: govde, taslakKaynaklari: taslakKaynaklari,
    taslak: taslak, TURLER: TURLER, SINIFLAR: SINIFLAR, KART: KART, HEDEF: HEDEF,
  };
  G.OLCME_ARA = OLCME_ARA;
  if (typeof module === 'object' && module.exports) module.exports = OLCME_ARA;
})(typeof window !== 'undefined' ? window : globalThis);
