/* Built-in goal and activity bank of the yearly class-guidance plan: the general guidance
   goal the ministry sets for each school year with suggested monthly class activities, and
   the example themes that fill an empty plan. Texts are our own wording. */
var HEDEF_BANKASI = {
  // School year -> goal entry. etk rows: [month, development area, topic, activity].
  yillar: {
    '2026-2027': {
      ad: 'Selamlaşma',
      kaynak: 'Millî Eğitim Bakanlığının 17.09.2026 tarihli duyurusu: 2026-2027 eğitim-öğretim yılında ' +
        'rehberlik ve psikolojik danışma çalışmalarının genel hedefi "Selamlaşma" olarak belirlenmiştir.',
      amac: [
        'Öğrencilerin birbirlerini fark etmeleri ve birbirleriyle saygı ve nezaket çerçevesinde iletişim kurmaları',
        'Öğrencilerin okula aidiyet duygularının güçlendirilmesi',
        'Öğrencilerin sosyal-duygusal gelişimlerinin desteklenmesi',
        'Okulda güvenli, kapsayıcı ve olumlu bir iletişim ikliminin oluşturulması',
        'Öğrencilerin kültürümüze özgü selamlaşma ve nezaket biçimlerini tanımaları',
      ],
      etk: [
        ['Eylül', 'Sosyal-duygusal', 'Selamlaşmanın önemi; sınıfta ve okulda selamlaşma',
          '"Günaydın kapısı": sınıfa girişte selamlaşma rutini oluşturma'],
        ['Ekim', 'Sosyal-duygusal', 'Nezaket sözcükleri ve farklı selamlaşma biçimleri',
          'Sınıf nezaket sözcükleri panosu hazırlama'],
        ['Kasım', 'Sosyal-duygusal', 'Göz teması, gülümseme ve beden dili',
          'Eşli canlandırma: özenli ve özensiz selamlaşma'],
        ['Aralık', 'Sosyal-duygusal', 'Kültürümüzde selamlaşma ve büyüklere saygı',
          'Aile büyüklerinden selamlaşma geleneklerini derleme'],
        ['Ocak', 'Sosyal-duygusal', 'Dönemi selamlaşma açısından değerlendirme',
          'Sınıf selamlaşma çizelgesini birlikte değerlendirme'],
        ['Şubat', 'Sosyal-duygusal', 'Yeni gelen ve yalnız kalan arkadaşı fark etme',
          '"Yanında biri olsun" eşleşme etkinliği'],
        ['Mart', 'Sosyal-duygusal', 'Dijital ortamda selamlaşma ve nezaket',
          'Mesajlaşma görgüsü üzerine örnek olay tartışması'],
        ['Nisan', 'Sosyal-duygusal', 'Okul çalışanlarını tanıma ve selamlama',
          'Okul çalışanlarına teşekkür kartı yazma'],
        ['Mayıs', 'Sosyal-duygusal', 'Selamlaşmanın aidiyete katkısı', 'Sınıf "biz" afişi hazırlama'],
        ['Haziran', 'Sosyal-duygusal', 'Yılı değerlendirme ve vedalaşma', 'Veda ve iyi dilek kartları'],
      ],
      veli: [
        'Genel hedefin ilk veli toplantısında velilere tanıtılması',
        'Evde selamlaşma ve nezaket örneklerinin paylaşılmasını öneren kısa bir bilgi notunun velilere iletilmesi',
      ],
      ogretmen: [
        'Öğretmenlerin koridorda, bahçede ve kapı girişlerinde selamlaşmada öğrencilere örnek olması',
        'Genel hedefe yönelik ortak uygulamanın şube öğretmenler kurulunda ve zümre toplantısında kararlaştırılması',
      ],
    },
    '2025-2026': {
      ad: 'Aile İçi İletişim-Çocuk Hakları ve Çocuk Kıymeti',
      kaynak: 'RAM bilgilendirmeleri (2025-2026).',
      amac: [],
      etk: [],
      veli: [],
      ogretmen: [],
    },
  },

  // Ready rows of an empty plan: [month, development area, theme, activity].
  ornekTemalar: [
    ['Eylül', 'Akademik', 'Okula ve sınıfa uyum, okul kurallarını tanıma', 'Tanışma oyunu, sınıf sözleşmesi'],
    ['Eylül', 'Sosyal-duygusal', 'Kendini tanıtma ve arkadaşlarını tanıma', 'Ben kimim? etkinliği'],
    ['Ekim', 'Akademik', 'Verimli ders çalışma ve zaman planlama', 'Haftalık çalışma çizelgesi hazırlama'],
    ['Ekim', 'Sosyal-duygusal', 'Arkadaşlık ve iş birliği', 'Grup oyunu ve değerlendirme'],
    ['Kasım', 'Sosyal-duygusal', 'Duyguları tanıma ve ifade etme', 'Duygu kartları ile tartışma'],
    ['Kasım', 'Akademik', 'Sınav kaygısıyla baş etme', 'Nefes ve hazırlık planı çalışması'],
    ['Aralık', 'Sosyal-duygusal', 'Akran zorbalığını tanıma ve önleme', 'Örnek olay üzerinde tartışma'],
    ['Aralık', 'Kariyer', 'İlgi ve yeteneklerini tanıma', 'İlgi alanları listesi hazırlama'],
    ['Ocak', 'Akademik', 'Dönemi değerlendirme ve yeni hedef belirleme', 'Hedef kartı yazma'],
    ['Şubat', 'Sosyal-duygusal', 'Öfke yönetimi ve çatışma çözme', 'Canlandırma (rol oynama)'],
    ['Şubat', 'Kariyer', 'Meslekleri tanıma', 'Meslek tanıtım sunumları'],
    ['Mart', 'Sosyal-duygusal', 'Sağlıklı yaşam ve bağımlılıktan korunma', 'Bilgilendirme ve soru-cevap'],
    ['Mart', 'Akademik', 'Öğrenme yollarını tanıma', 'Öğrenme stili etkinliği'],
    ['Nisan', 'Kariyer', 'Eğitim seçenekleri ve gelecek planı', 'Okul / alan tanıtımı'],
    ['Nisan', 'Sosyal-duygusal', 'Güvenli internet ve kendini koruma', 'Senaryo üzerinde tartışma'],
    ['Mayıs', 'Kariyer', 'Karar verme becerisi', 'Karar ağacı çalışması'],
    ['Mayıs', 'Sosyal-duygusal', 'Teşekkür ve güzel dilekler', 'Arkadaşa not yazma etkinliği'],
    ['Haziran', 'Akademik', 'Yılı değerlendirme ve yaz planı', 'Yıl değerlendirme anketi'],
  ],
};
if (typeof module === 'object' && module.exports) module.exports = HEDEF_BANKASI;
