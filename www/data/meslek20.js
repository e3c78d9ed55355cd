// Vocational teacher titles with their fields (the fields of the vocational and technical
// upper-secondary schools as the ministry publishes them), for the subject suggestions.
// `dersler` holds vocational course records {d, s, un, alan, ihl} when a real catalogue is
// shipped; none is shipped now, and the pickers work with whatever is present.
var MESLEK20 = (function () {
  'use strict';
  var ALANLAR = [
    'Adalet', 'Aile ve Tüketici Hizmetleri', 'Ayakkabı ve Saraciye Teknolojisi', 'Bilişim Teknolojileri',
    'Biyomedikal Cihaz Teknolojileri', 'Büro Yönetimi ve Yönetici Asistanlığı', 'Çocuk Gelişimi ve Eğitimi',
    'Denizcilik', 'El Sanatları Teknolojisi', 'Elektrik-Elektronik Teknolojisi', 'Endüstriyel Otomasyon Teknolojileri',
    'Gazetecilik', 'Geleneksel Türk Sanatları', 'Gemi Yapımı', 'Gıda Teknolojisi', 'Grafik ve Fotoğraf',
    'Güzellik Hizmetleri', 'Halkla İlişkiler ve Organizasyon Hizmetleri', 'Harita-Tapu-Kadastro',
    'Hasta ve Yaşlı Hizmetleri', 'Hayvan Yetiştiriciliği ve Sağlığı', 'İnşaat Teknolojisi',
    'İtfaiyecilik ve Yangın Güvenliği', 'Kimya Teknolojisi', 'Konaklama ve Seyahat Hizmetleri',
    'Kuyumculuk Teknolojisi', 'Laboratuvar Hizmetleri', 'Lojistik', 'Makine ve Tasarım Teknolojisi',
    'Matbaa Teknolojisi', 'Metal Teknolojisi', 'Metalürji Teknolojisi', 'Mobilya ve İç Mekân Tasarımı',
    'Moda Tasarım Teknolojileri', 'Motorlu Araçlar Teknolojisi', 'Muhasebe ve Finansman', 'Müzik Aletleri Yapımı',
    'Ormancılık ve Orman Ürünleri', 'Pazarlama ve Perakende', 'Plastik Teknolojisi', 'Radyo-Televizyon',
    'Raylı Sistemler Teknolojisi', 'Sağlık Hizmetleri', 'Sanat ve Tasarım', 'Seramik ve Cam Teknolojisi', 'Tarım',
    'Tekstil Teknolojisi', 'Tesisat Teknolojisi ve İklimlendirme', 'Uçak Bakım', 'Ulaştırma Hizmetleri',
    'Yenilenebilir Enerji Teknolojileri', 'Yiyecek İçecek Hizmetleri',
  ];
  return {
    // [teacher title, field]
    brans: ALANLAR.map(function (a) { return [a + ' Öğretmeni', a]; }),
    dersler: [],
  };
})();
if (typeof module === 'object' && module.exports) module.exports = MESLEK20;
