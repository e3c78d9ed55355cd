/* Built-in agenda and form data of the document catalogue. Agenda lists hold plain strings
   (an item without status) or {madde, durum} records; `durum` words are spelt without
   Turkish letters because the status badge test matches them as stored. Constant data. */
var DATA = (function () {
  'use strict';

  var KAYNAK_DURUM = 'dogrulandi: yönetmelik maddeleri resmî metinden okundu; uygulama ayrıntıları için okul yönetimine danışınız';

  return {
    kaynaklar: [
      { ad: 'Okul Öncesi Eğitim ve İlköğretim Kurumları Yönetmeliği', kisa: 'OİY', durum: 'dogrulandi' },
      { ad: 'Ortaöğretim Kurumları Yönetmeliği', kisa: 'OOY', durum: 'dogrulandi' },
      { ad: 'Rehberlik ve Psikolojik Danışma Hizmetleri Yönetmeliği', kisa: 'RPDHY', durum: 'dogrulandi' },
      { ad: 'Eğitim Kurumları Sosyal Etkinlikler Yönetmeliği', kisa: 'SEY', durum: 'dogrulandi' },
      { ad: 'Okul-Aile Birliği Yönetmeliği', kisa: 'OAB', durum: 'dogrulandi' },
      { ad: '6331 sayılı İş Sağlığı ve Güvenliği Kanunu', kisa: 'İSG', durum: 'dogrulandi' },
      { ad: 'Kurullar ve zümrelerle ilgili Bakanlık yönergesi', kisa: 'Yönerge', durum: 'dogrulanmadi' }
    ],

    ogretmenler_kurulu: {
      baslik: 'Öğretmenler Kurulu Toplantı Tutanağı',
      gundem: [
        'Açılış ve yoklama',
        'Önceki toplantı kararlarının değerlendirilmesi',
        { madde: 'Eğitim-öğretim yılının planlanması ve görev dağılımı', durum: 'dogrulandi' },
        { madde: 'Öğretim programları ve yıllık planlar', durum: 'dogrulandi' },
        { madde: 'Ölçme ve değerlendirme, ortak sınav takvimi', durum: 'dogrulandi' },
        { madde: 'Rehberlik ve psikolojik danışma hizmetleri', durum: 'dogrulandi' },
        { madde: 'Okul güvenliği ve nöbet hizmetleri', durum: 'cikarim' },
        'Dilek ve temenniler'
      ],
      durum: KAYNAK_DURUM
    },

    isg_kurulu: {
      baslik: 'İş Sağlığı ve Güvenliği Kurulu Toplantı Tutanağı',
      gundem: [
        'Açılış ve yoklama',
        'Önceki toplantı kararlarının değerlendirilmesi',
        { madde: 'Risk değerlendirmesinin gözden geçirilmesi', durum: 'dogrulandi' },
        { madde: 'Acil durum planı ve tatbikatlar', durum: 'dogrulandi' },
        { madde: 'Bakım ve onarım ihtiyaçları', durum: 'cikarim' },
        'Dilek ve temenniler'
      ],
      durum: 'dogrulandi: 6331 sayılı Kanun m.22'
    },

    omy_okul_guvenligi: {
      baslik: 'Okul Güvenliği Toplantı Tutanağı',
      gundem: [
        'Açılış ve yoklama',
        { madde: 'Okul giriş-çıkış güvenliği', durum: 'cikarim' },
        { madde: 'Okul çevresinin güvenliği ve kolluk iş birliği', durum: 'cikarim' },
        { madde: 'Servis araçlarının denetimi', durum: 'cikarim' },
        'Dilek ve temenniler'
      ],
      durum: 'cikarim: okul uygulamalarından derlendi'
    },

    psikososyal_ekip: {
      baslik: 'Psikososyal Koruma, Önleme ve Krize Müdahale Ekibi Toplantı Tutanağı',
      gundem: [
        'Açılış ve yoklama',
        { madde: 'Ekip görev dağılımı', durum: 'dogrulanmadi' },
        { madde: 'Risk altındaki öğrencilerin belirlenmesi ve izlenmesi', durum: 'dogrulanmadi' },
        { madde: 'Kriz durumunda izlenecek adımlar', durum: 'dogrulanmadi' },
        'Dilek ve temenniler'
      ],
      durum: 'dogrulanmadi: Bakanlık yazılarına göre kontrol ediniz'
    },

    rehberlik_komisyonu: {
      baslik: 'Okul Rehberlik ve Psikolojik Danışma Hizmetleri Yürütme Komisyonu Toplantı Tutanağı',
      gundem: [
        'Açılış ve yoklama',
        'Önceki toplantı kararlarının değerlendirilmesi',
        { madde: 'Yıllık rehberlik çalışma programının görüşülmesi', durum: 'dogrulandi' },
        { madde: 'Sınıf rehberlik planlarının uygulanması', durum: 'dogrulandi' },
        { madde: 'Özel eğitim ihtiyacı olan öğrenciler ve yönlendirmeler', durum: 'dogrulandi' },
        'Dilek ve temenniler'
      ],
      durum: 'dogrulandi: RPD Hizmetleri Yönetmeliği'
    },

    sosyal_etkinlik_kulupler: {
      baslik: 'Sosyal Etkinlikler Kurulu Toplantı Tutanağı',
      gundem: [
        'Açılış ve yoklama',
        { madde: 'Öğrenci kulüplerinin belirlenmesi ve danışman öğretmenler', durum: 'dogrulandi' },
        { madde: 'Topluma hizmet çalışmaları', durum: 'dogrulandi' },
        { madde: 'Belirli gün ve haftalar programı', durum: 'dogrulandi' },
        { madde: 'Gezi ve yarışma planlaması', durum: 'cikarim' },
        'Dilek ve temenniler'
      ],
      durum: 'dogrulandi: Sosyal Etkinlikler Yönetmeliği'
    },

    diger_toplantilar: {
      baslik: 'Diğer Toplantılar',
      liste: [
        'Okul-Aile Birliği genel kurulu',
        'Okul gelişim yönetim ekibi toplantısı',
        'BEP geliştirme birimi toplantısı',
        'Okul afet ve acil durum ekibi toplantısı'
      ],
      durum: 'cikarim: okul uygulamalarından derlendi'
    },

    projeler: {
      baslik: 'Proje Çalışmaları',
      liste: [
        'TÜBİTAK 4006 Bilim Fuarı',
        'eTwinning projeleri',
        'Okul temelli sosyal sorumluluk projeleri'
      ],
      durum: 'cikarim: okul uygulamalarından derlendi'
    },

    kaydora_tamamlama: {
      sok_tutanagi: {
        baslik: 'Şube Öğretmenler Kurulu (ŞÖK) Tutanağı',
        alanlar: [
          'Okul adı', 'Eğitim-öğretim yılı', 'Dönem', 'Sınıf/şube', 'Toplantı tarihi', 'Toplantı saati',
          'Toplantı yeri', 'Sınıf rehber öğretmeni', 'Gündem', 'Görüşmeler', 'Alınan kararlar', 'Kurul üyelerinin imzaları'
        ],
        gundem: [
          'Açılış ve yoklama',
          'Şubenin genel başarı ve devamsızlık durumu',
          'Ortak tutum ve davranış kuralları',
          'Özel ilgi/BEP gerektiren öğrenciler ve rehberlik yönlendirmesi',
          'Ders bazında güçlü-zayıf yönler, iyileştirme önlemleri',
          'Veli iş birliği',
          'Dilek ve temenniler'
        ],
        durum: 'dogrulandi: OİY m.36 (ortaokul); lisede OOY m.108 ve Bakanlık yönergesi, kontrol ediniz'
      },

      veli_toplantisi: {
        baslik: 'Veli Toplantısı Tutanağı',
        alanlar: [
          'Okul adı', 'Eğitim-öğretim yılı', 'Dönem', 'Sınıf/şube', 'Toplantı tarihi', 'Toplantı saati', 'Toplantı yeri',
          'Sınıf rehber öğretmeni', 'Katılan veli sayısı', 'Gündem', 'Görüşmeler', 'Veli görüş ve talepleri',
          'Alınan kararlar', 'İmzalar'
        ],
        ekler: ['Veli toplantısı imza listesi', 'Veli toplantısı davet mektubu'],
        gundem: [
          'Açılış, tanışma',
          'Eğitim yılı takvimi ve okul kuralları',
          'Devam-devamsızlık ve e-Okul Veli Bilgilendirme Sistemi',
          'Ölçme-değerlendirme (TYMM) ve ödev/proje süreçleri',
          'Rehberlik, okul güvenliği ve sağlıklı yaşam',
          'Okul Aile Birliği ve sınıf temsilcisi seçimi',
          'Veli görüş ve önerileri'
        ],
        durum: 'cikarim: okul uygulamasından derlendi; toplantı sıklığını okul yönetimine sorunuz'
      },

      rehberlik_formlari: {
        baslik: 'Sınıf Rehber Öğretmeni Formları',
        alanlar: [
          'Öğrencinin adı soyadı', 'Sınıfı/şubesi', 'Tarih', 'Görüşülen kişi', 'Konu', 'Yapılan çalışma',
          'Sonuç ve yönlendirme', 'Öğretmenin imzası'
        ],
        not: 'Formlar öğrenciye ait özel bilgi içerir; doldurulan formlar öğrenci dosyasında saklanır ve yalnızca rehberlik servisiyle paylaşılır.',
        durum: 'cikarim: form alanları özgün olarak hazırlandı; RPD Hizmetleri Yönetmeliği m.23',
        formlar: {
          ogrenci_gorusme: ['Öğrenci', 'Tarih', 'Görüşme nedeni', 'Görüşme özeti', 'Yönlendirme'],
          veli_gorusme: ['Veli', 'Öğrenci', 'Tarih', 'Konu', 'Alınan karar'],
          ev_ziyareti: ['Öğrenci', 'Adres', 'Tarih', 'Ziyaret eden', 'Gözlemler', 'Öneriler'],
          aile_bilgi: ['Öğrenci', 'Anne/baba bilgileri', 'Kardeş sayısı', 'Sağlık/özel durum', 'İletişim'],
          gozlem: ['Öğrenci', 'Gözlem tarihi/ortamı', 'Gözlenen davranış', 'Sıklık', 'Yorum'],
          rpd_yonlendirme: ['Öğrenci', 'Yönlendirme nedeni', 'Yapılan çalışmalar', 'Öğretmen']
        }
      },

      zumre_tutanaklari: {
        baslik: 'Zümre Öğretmenler Kurulu Tutanakları',
        gundem: [
          'Açılış ve yoklama',
          'Önceki toplantı kararlarının değerlendirilmesi',
          'Öğretim programlarının ve yıllık planların incelenmesi',
          'Ölçme ve değerlendirme, ortak yazılı sınavlar',
          'Başarı analizi ve iyileştirme çalışmaları',
          'Araç-gereç ve materyal ihtiyaçları',
          'Dilek ve temenniler'
        ],
        durum: 'dogrulandi: OİY m.35; OOY m.108 ve Bakanlık yönergesi, kontrol ediniz'
      },
      kulup_dosyasi: {
        baslik: 'Öğrenci Kulübü Dosyası',
        alanlar: ['Kulüp adı', 'Danışman öğretmen', 'Üyeler', 'Yıllık çalışma planı', 'Toplantı tutanakları', 'Yıl sonu raporu'],
        durum: 'dogrulandi: Sosyal Etkinlikler Yönetmeliği'
      },
      sosyal_etkinlikler_kurulu_plani: {
        baslik: 'Sosyal Etkinlikler Kurulu Yıllık Planı',
        alanlar: ['Ay', 'Etkinlik', 'Sorumlu kulüp', 'Sorumlu öğretmen'],
        durum: 'dogrulandi: Sosyal Etkinlikler Yönetmeliği'
      },
      belirli_gun_programi: {
        baslik: 'Belirli Gün ve Haftalar Kutlama Programı',
        alanlar: ['Gün / hafta', 'Tarih', 'Etkinlik', 'Sorumlu öğretmenler'],
        durum: 'cikarim: yıllık Bakanlık listesine göre düzenleyiniz'
      },
      nobet: {
        baslik: 'Öğretmen Nöbet Çizelgesi',
        alanlar: ['Gün', 'Nöbet yeri', 'Nöbetçi öğretmen', 'Nöbetçi müdür yardımcısı'],
        durum: 'dogrulandi: OOY m.91; OİY m.44'
      },
      proje_odevi: {
        baslik: 'Proje Ödevi Değerlendirme Formu',
        alanlar: ['Öğrenci', 'Ders', 'Proje konusu', 'Teslim tarihi', 'Ölçüt', 'Puan'],
        durum: 'dogrulandi: Ölçme ve Değerlendirme Yönetmeliği'
      },
      etwinning_kulubu_raporu: {
        baslik: 'eTwinning Kulübü Faaliyet Raporu',
        alanlar: ['Proje adı', 'Ortak okullar', 'Yapılan etkinlikler', 'Kazanımlar'],
        durum: 'cikarim: okul uygulamasından derlendi'
      },
      bep: {
        baslik: 'BEP Geliştirme Birimi Toplantı Tutanağı',
        gundem: [
          'Açılış ve yoklama',
          'Öğrencilerin eğitsel performanslarının görüşülmesi',
          'Bireyselleştirilmiş eğitim programlarının hazırlanması',
          'Dönem sonu değerlendirmesi',
          'Dilek ve temenniler'
        ],
        durum: 'dogrulandi: Özel Eğitim Hizmetleri Yönetmeliği m.47–48'
      }
    }
  };
})();

if (typeof module === 'object' && module.exports) module.exports = DATA;
