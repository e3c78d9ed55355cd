/* Meeting and parent documents: class teachers' board minutes (ŞÖK), parent meeting minutes,
   invitation with a reply slip, signature list and the KVKK consent form. Build functions are
   pure (profile, form values) → block list; the records join the registry at load. */
var QXVELI = (function (G) {
  'use strict';

  var node = typeof module === 'object' && module.exports;
  var Q = G && G.QX ? G.QX : node ? require('./qx.js') : null;
  var D = G && G.DATA ? G.DATA : node ? require('../data/toplanti.js') : null;
  if (node && !Q.gorusMetni) require('./gorus.js');

  var BOS = '……';
  var BOS_IMZA = '……………………';

  function s(v) { return v == null ? '' : String(v); }
  function dolu(v) { return s(v).trim() !== ''; }
  function ilkDolu() {
    for (var i = 0; i < arguments.length; i++) if (dolu(arguments[i])) return s(arguments[i]).trim();
    return '';
  }

  // ---- field presets ----
  var TARIH = { k: 'tarih', l: 'Tarih', type: 'date' };
  var SAAT = { k: 'saat', l: 'Saat', ph: '14:30' };
  var YER = { k: 'yer', l: 'Yer', ph: 'Öğretmenler odası' };
  var KATILIMCILAR = { k: 'katilimcilar', l: 'Katılımcılar (boşsa profildeki zümre üyeleri)', type: 'list', add: '+ Katılımcı ekle' };
  var KARARLAR = { k: 'kararlar', l: 'Kararlar (boşsa taslak kararlar)', type: 'list', add: '+ Karar ekle' };
  var DONEM = { k: 'donem', l: 'Dönem', type: 'select', opts: ['1. Dönem', '2. Dönem'] };
  var SINIF = { k: 'sinif', l: 'Sınıf/Şube' };

  var AMACLAR = [
    'Fotoğraf ve video (okul web sitesi / sosyal medya)',
    'Gezi ve etkinliğe katılım',
    'Yarışma / proje başvurusu',
    'Rehberlik çalışması (envanter, görüşme)'
  ];

  // Draft decisions used while the teacher has typed none.
  var SOK_TASLAK = [
    'Şube için belirlenen ortak tutum ve davranış kurallarının sınıfın derslerine giren tüm öğretmenlerce tutarlı biçimde uygulanmasına,',
    'Desteğe ihtiyaç duyduğu belirlenen öğrencilerin okul rehberlik ve psikolojik danışma servisine yönlendirilmesine,',
    'Velilerle düzenli iletişimin sürdürülmesine karar verildi.'
  ];
  var VELI_TASLAK = [
    'Velilerin e-Okul Veli Bilgilendirme Sistemini düzenli olarak takip etmelerine,',
    'Öğrencilerin devam durumunun veli ve öğretmen iş birliğiyle izlenmesine karar verildi.'
  ];

  function sinifMetni(p, f) {
    return ilkDolu(f.sinif, p.sinif) || BOS;
  }

  function donemMetni(f) {
    return ilkDolu(f.donem) || Q.donem();
  }

  // 1-4 at the start, not followed by a letter, digit or underscore: 3-A, 4/B, 2 — not 10-A or 4A.
  function ilkokulSinifi(sinif) {
    return /^[1-4](?![\p{L}\p{N}_])/u.test(s(sinif).trim());
  }

  function gundem(yol) {
    return Q.m(D && D.kaydora_tamamlama && D.kaydora_tamamlama[yol] ? D.kaydora_tamamlama[yol].gundem : []);
  }

  function sokBuild(p, f) {
    p = p || {};
    f = f || {};
    var sinif = sinifMetni(p, f);
    var out = Q.baslikBlok(p, Q.U(sinif + ' SINIFI ' + donemMetni(f) + ' ŞUBE ÖĞRETMENLER KURULU TUTANAĞI'));
    var rakamKurali = ilkokulSinifi(sinif);
    if (rakamKurali || Q.L(p.okul).indexOf('ilkokul') >= 0) {
      out.push({
        t: 'note',
        x: 'Uyarı: İlkokullarda şube öğretmenler kurulu oluşturulmaz (Okul Öncesi Eğitim ve İlköğretim Kurumları ' +
          'Yönetmeliği m.36/1). Bu belgeyi yalnızca okul yönetiminin istediği bilgilendirme toplantısı için kullanın.'
      });
    }
    var rehber = ilkDolu(f.rehber, p.ad);
    out.push(Q.meta(p, f, [['Sınıf/Şube', sinif], ['Sınıf Rehber Öğretmeni', rehber || BOS]]));
    var maddeler = gundem('sok_tutanagi');
    out = out.concat(Q.gundemBlok(maddeler));
    // Only the class and the teacher's branch mark a primary school here; the school name
    // alone warns but keeps the ordinary board sentences.
    var ilk = rakamKurali || Q.L(p.brans).indexOf('sınıf öğretmen') >= 0;
    out = out.concat(Q.gorusmeBlok(maddeler, f, { bas: rehber, kim: 'kurul', ilk: ilk }));
    var riskli = Q.lines(f.riskli);
    if (riskli.length) {
      out.push({ t: 'h2', x: 'ÖZEL İLGİ GEREKTİREN ÖĞRENCİLER' });
      out.push({
        t: 'table',
        head: ['Öğrenci', 'Durum', 'Önerilen çalışma'],
        rows: riskli.map(function (x) { return [x, '', '']; })
      });
    }
    out = out.concat(Q.kararBlok(f, SOK_TASLAK));
    out.push({ t: 'h2', x: 'KURUL ÜYELERİ' });
    out.push(Q.imza(Q.uyeler(p, f)));
    out.push(Q.mudurOnay(p, f));
    return out;
  }

  function veliBuild(p, f) {
    p = p || {};
    f = f || {};
    var sinif = sinifMetni(p, f);
    var out = Q.baslikBlok(p, Q.U(sinif + ' SINIFI ' + donemMetni(f) + ' VELİ TOPLANTISI TUTANAĞI'));
    out.push(Q.meta(p, f, [
      ['Sınıf/Şube', sinif],
      ['Sınıf Rehber Öğretmeni', ilkDolu(p.ad) || BOS],
      ['Katılan Veli Sayısı', ilkDolu(f.veli_sayisi) || BOS]
    ]));
    var maddeler = gundem('veli_toplantisi');
    out = out.concat(Q.gundemBlok(maddeler));
    out = out.concat(Q.gorusmeBlok(maddeler, f, { bas: ilkDolu(p.ad), kim: 'veli' }));
    var talepler = Q.lines(f.talepler);
    if (talepler.length) {
      out.push({ t: 'h2', x: 'VELİ GÖRÜŞ VE TALEPLERİ' });
      out.push({ t: 'ul', items: talepler });
    }
    out = out.concat(Q.kararBlok(f, VELI_TASLAK));
    out.push(Q.imza([ilkDolu(p.ad) || 'Sınıf Rehber Öğretmeni']));
    out.push(Q.mudurOnay(p, f));
    return out;
  }

  // Locative form of a place typed in the nominative ("Öğretmenler odası" → "Öğretmenler odasında").
  // Returns null when the text does not end in a letter, so the caller can name it apart.
  function bulunma(yer) {
    var t = s(yer).trim().replace(/[.,;:]+$/, '');
    if (!t) return 'sınıfımızda';
    var kucuk = Q.L(t);
    var son = kucuk.slice(-1);
    if (!/\p{L}/u.test(son)) return null;
    if (kucuk.length > 3 && /(d|t)(a|e)$/.test(kucuk)) return t;
    var unluler = kucuk.match(/[aıoueiöü]/g);
    var sonUnlu = unluler ? unluler[unluler.length - 1] : 'e';
    var kalin = 'aıou'.indexOf(sonUnlu) >= 0;
    var ek;
    if ('aıoueiöü'.indexOf(son) >= 0) {
      // A possessive ending (Öğretmenler odası, Okul bahçesi) takes the buffer n. Only a
      // compound of two or more words is read as possessive: a lone "Toplantı" is not one.
      var iyelik = /(s[ıiuü]|[^aıoueiöü][ıiuü])$/.test(kucuk) && /\s/.test(kucuk);
      ek = (iyelik ? 'n' : '') + (kalin ? 'da' : 'de');
    } else {
      ek = ('fstkçşhp'.indexOf(son) >= 0 ? 't' : 'd') + (kalin ? 'a' : 'e');
    }
    return t + ek;
  }

  function davetBuild(p, f) {
    p = p || {};
    f = f || {};
    var sinif = sinifMetni(p, f);
    var gun = dolu(f.tarih) ? Q.trDateGun(f.tarih) : Q.BOS.tarih;
    var saat = ilkDolu(f.saat) || BOS;
    var yer = bulunma(f.yer);
    var cumle = 'Çocuklarımızın eğitimini okul ve aile olarak birlikte desteklemek amacıyla ' + sinif +
      ' sınıfı veli toplantısı ' + gun + ' günü, başlama saati ' + saat + ' olmak üzere ' +
      (yer ? yer + ' yapılacaktır' : 'yapılacaktır (toplantı yeri: ' + s(f.yer).trim() + ')') +
      '; toplantıda okulumuzun çalışma takvimi, ölçme ve değerlendirme, devam-devamsızlık ve okul-aile iş birliği ' +
      'konuları görüşülecektir.';
    var out = Q.baslikBlok(p, 'VELİ TOPLANTISI DAVETİ');
    out.push({ t: 'p', x: 'Sayın Veli,' });
    out.push({ t: 'p', x: cumle });
    out.push({
      t: 'p',
      x: 'Toplantıya katılamayacak velilerimizin aşağıdaki dönüş bölümünü doldurarak çocukları aracılığıyla ' +
        'sınıf rehber öğretmenine geri göndermelerini önemle rica ederiz.'
    });
    out.push(Q.imza([(ilkDolu(p.ad) || BOS_IMZA) + '\n' + sinif + ' Sınıf Rehber Öğretmeni']));
    out.push(Q.mudurOnay(p, f));
    out.push({ t: 'p', x: '✂' + new Array(40).join(' -') });
    out.push({ t: 'h2', x: 'VELİ DÖNÜŞ BÖLÜMÜ (kesip öğretmene geri gönderiniz)' });
    out.push(Q.bilgi([
      ['Öğrencinin adı soyadı / sınıfı', ''],
      ['Toplantıya', '☐ Katılacağım     ☐ Katılamayacağım'],
      ['Görüşmek istediğim konu / uygun zaman', ''],
      ['Velinin adı soyadı / imzası', '']
    ]));
    return out;
  }

  // Rows of the signature list. A runaway number must not build a document of millions of rows.
  var EN_COK_SATIR = 200;
  function satirSayisi(v) {
    var t = s(v).trim().replace(',', '.');
    var x = t === '' ? NaN : Number(t);
    if (!isFinite(x) || x === 0) return 30;
    if (x < 0) return 0;
    return Math.min(Math.floor(x), EN_COK_SATIR);
  }

  function imzaListesiBuild(p, f) {
    p = p || {};
    f = f || {};
    var out = Q.baslikBlok(p, Q.U(sinifMetni(p, f) + ' SINIFI VELİ TOPLANTISI İMZA LİSTESİ'));
    out.push(Q.meta(p, f));
    var n = satirSayisi(f.n);
    var rows = [];
    for (var i = 1; i <= n; i++) rows.push([String(i), '', '', '']);
    out.push({ t: 'table', head: ['Sıra', 'Öğrencinin Adı Soyadı', 'Velinin Adı Soyadı', 'İmza'], rows: rows });
    return out;
  }

  function onamBuild(p, f) {
    p = p || {};
    f = f || {};
    var amac = ilkDolu(f.amac) || AMACLAR[0];
    var etkinlik = ilkDolu(f.etkinlik);
    var veriler = 'adı soyadı, sınıfı' + (amac.indexOf('Fotoğraf') >= 0 ? ', fotoğraf ve video görüntüleri ile' : ' ve') +
      ' bu amaç için gerekli diğer kişisel verileri';
    var out = Q.baslikBlok(p, 'VELİ ONAM VE AÇIK RIZA FORMU');
    out.push({ t: 'p', x: 'Sayın Velimiz,' });
    out.push({
      t: 'p',
      x: (ilkDolu(p.okul) || 'Okulumuz') + ' tarafından ' + (etkinlik ? etkinlik + ' kapsamında ' : '') +
        '"' + amac + '" amacıyla öğrencinizin ' + veriler + ' işlenecektir. Bu veriler yalnızca belirtilen amaç ' +
        'için, amacın gerektirdiği ölçüde ve süre boyunca kullanılacak; üçüncü kişilerle paylaşılmayacaktır.'
    });
    out.push({
      t: 'p',
      x: '6698 sayılı Kişisel Verilerin Korunması Kanunu\'nun 11. maddesi uyarınca velisi bulunduğunuz öğrenciye ait ' +
        'kişisel verilerin işlenip işlenmediğini öğrenme, bunlar hakkında bilgi isteme, eksik veya yanlış işlenmiş ' +
        'verilerin düzeltilmesini ve silinmesini isteme haklarına sahipsiniz; verdiğiniz onayı dilediğiniz zaman geri ' +
        'alabilirsiniz. Onay vermemeniz, öğrencinin eğitim hakkını hiçbir şekilde etkilemez.'
    });
    out.push(Q.bilgi([
      ['Öğrencinin adı soyadı', ''],
      ['Sınıfı / numarası', ilkDolu(f.sinif)],
      ['Velinin adı soyadı', ''],
      ['Yakınlığı', '']
    ]));
    out.push({
      t: 'p',
      x: '☐ Yukarıda belirtilen amaçla öğrencime ait verilerin işlenmesine onay veriyorum.\n☐ Onay vermiyorum.'
    });
    out.push({ t: 'p', x: 'Tarih: ' + Q.trDate(f.tarih) + new Array(21).join(' ') + 'Veli imzası: ………………' });
    return out;
  }

  // Registry order: consent form first, then the board minutes and the parent meeting papers.
  var SABLONLAR = [
    {
      id: 'veli_onam', kat: 'Veli', baslik: 'Veli Onam / Açık Rıza Formu (KVKK)',
      kaynak: '6698 sayılı KVKK md.5-6 ve aydınlatma yükümlülüğü; özgün metin',
      alan: [
        { k: 'amac', l: 'Amaç', type: 'select', opts: AMACLAR },
        { k: 'etkinlik', l: 'Etkinlik / çalışma adı' },
        SINIF, TARIH
      ],
      build: onamBuild
    },
    {
      id: 'sok', kat: 'Toplantı Tutanakları', baslik: 'Şube Öğretmenler Kurulu (ŞÖK) Tutanağı',
      kaynak: 'Okul Öncesi Eğitim ve İlköğretim Kurumları Yönetmeliği m.36 (ortaokul); lise: OOY m.108/5 ve Bakanlık yönergesi (kontrol ediniz)',
      alan: [
        DONEM,
        { k: 'sinif', l: 'Sınıf/Şube', ph: '(boşsa profil)' },
        { k: 'rehber', l: 'Sınıf rehber öğretmeni', ph: '(boşsa sizin adınız)' },
        { k: 'riskli', l: 'Özel ilgi gerektiren öğrenciler (her satıra bir)', type: 'area' },
        TARIH, SAAT, YER, KATILIMCILAR, KARARLAR
      ],
      build: sokBuild
    },
    {
      id: 'veli', kat: 'Veli', baslik: 'Veli Toplantısı Tutanağı', kaynak: 'Okul uygulaması',
      alan: [
        DONEM, SINIF,
        { k: 'veli_sayisi', l: 'Katılan veli sayısı' },
        { k: 'talepler', l: 'Veli görüş ve talepleri (her satıra bir)', type: 'area' },
        TARIH, SAAT, YER, KARARLAR
      ],
      build: veliBuild
    },
    {
      id: 'veli_davet', kat: 'Veli', baslik: 'Veli Toplantısı Davet Mektubu', kaynak: 'Özgün metin',
      alan: [SINIF, TARIH, SAAT, YER],
      build: davetBuild
    },
    {
      id: 'veli_imza', kat: 'Veli', baslik: 'Veli Toplantısı İmza Listesi', kaynak: 'Özgün tablo',
      alan: [SINIF, { k: 'n', l: 'Satır sayısı', ph: '30' }, TARIH],
      build: imzaListesiBuild
    }
  ];

  // Each template gets its own copies of the shared presets, so that a later module that
  // rewrites one field (one-per-line conversion) cannot change another template's field.
  SABLONLAR.forEach(function (t) {
    t.alan = t.alan.map(function (a) {
      var c = {};
      Object.keys(a).forEach(function (k) { c[k] = Array.isArray(a[k]) ? a[k].slice() : a[k]; });
      return c;
    });
  });

  function kaydet(T) {
    SABLONLAR.forEach(function (t) {
      for (var i = 0; i < T.length; i++) if (T[i] && T[i].id === t.id) return;
      T.push(t);
    });
  }

  if (Q) {
    if (!Array.isArray(Q.T)) Q.T = [];
    kaydet(Q.T);
  }

  return {
    sablonlar: SABLONLAR,
    sok: sokBuild, veli: veliBuild, davet: davetBuild, imzaListesi: imzaListesiBuild, onam: onamBuild,
    ilkokulSinifi: ilkokulSinifi, satirSayisi: satirSayisi, bulunma: bulunma
  };
})(typeof window !== 'undefined' ? window : null);

if (typeof module === 'object' && module.exports) module.exports = QXVELI;
