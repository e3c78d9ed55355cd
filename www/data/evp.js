/* Data package of the data-driven templates: regulation hints, the reminder calendar,
   the agenda words every board meeting needs, and the template descriptions that the
   catalogue turns into forms at start-up. Constant data; nothing writes it at run time. */
var EVP = (function () {
  'use strict';

  var DOGRULANDI = 'Madde numaraları resmî metinden doğrulandı (17.10.2026); güncel değişiklikler için kontrol ediniz';
  var KONTROL = 'kontrol ediniz';
  var OOY = 'https://www.mevzuat.gov.tr/mevzuat?MevzuatNo=18812&MevzuatTur=7&MevzuatTertip=5';
  var OIY = 'https://www.mevzuat.gov.tr/mevzuat?MevzuatNo=19942&MevzuatTur=7&MevzuatTertip=5';

  var mevzuat = [
    {
      id: 'sinav',
      a: ['sınav', 'yazılı', 'ortak sınav', 'sorumluluk'],
      k: 'MEB Ölçme ve Değerlendirme Yönetmeliği (RG 09.09.2023, 32304)',
      m: 'm.5 (yazılı sınavlar), m.6 (ortak yazılı sınavlar) — sonraki değişiklikler için kontrol ediniz',
      o: 'Her dersten bir dönemde yapılacak yazılı sınav sayısı dersin haftalık ders saatine göre belirlenir ve sınav tarihleri dönem başında öğrencilere duyurulur. Bakanlığın belirlediği derslerde ülke geneli ortak yazılı sınavlar, diğer derslerde zümre kararıyla okul düzeyinde ortak sınavlar yapılabilir. Sınav takvimi hazırlanırken öğrencinin aynı gün içinde çok sayıda sınava girmemesi gözetilir.',
      u: 'https://www.resmigazete.gov.tr/eskiler/2023/09/20230909.htm',
      d: DOGRULANDI
    },
    {
      id: 'kurul',
      a: ['öğretmenler kurulu', 'kurul toplantı', 'gündem'],
      k: 'MEB Ortaöğretim Kurumları Yönetmeliği / Okul Öncesi Eğitim ve İlköğretim Kurumları Yönetmeliği',
      m: 'İlköğretim: OİY m.34. Ortaöğretim: OOY m.108 (22.02.2025 değişikliği; toplantı zamanı ve gündem Bakanlık yönergesiyle belirlenir, kontrol ediniz)',
      o: 'Öğretmenler kurulu okul müdürünün başkanlığında ders yılı başında, dönem başlarında ve ders yılı sonunda toplanır; gerektiğinde müdürün çağrısıyla olağanüstü toplantı yapılır. Gündem toplantıdan önce öğretmenlere yazılı olarak duyurulur ve öğretmenler gündem maddesi önerebilir. Görüşmeler ve alınan kararlar tutanağa geçirilir, tutanak katılanlarca imzalanır.',
      u: OIY,
      d: DOGRULANDI
    },
    {
      id: 'zumre',
      a: ['zümre'],
      k: 'MEB Ortaöğretim Kurumları Yönetmeliği / Okul Öncesi Eğitim ve İlköğretim Kurumları Yönetmeliği; 2026/70 İş ve İşlemler Genelgesi',
      m: 'İlköğretim: OİY m.35. Ortaöğretim: OOY m.108 + Bakanlık yönergesi (kontrol ediniz)',
      o: 'Aynı dersi okutan öğretmenler zümre öğretmenler kurulunu oluşturur; kurul ders yılı başında, ikinci dönem başında ve ders yılı sonunda toplanır; zümre başkanı üyeler arasından seçilir. Toplantıda öğretim programının uygulanması, ölçme ve değerlendirme, ortak sınavlar ve öğrenci başarısının artırılması görüşülür. Tutanak okul müdürünün onayıyla kesinleşir ve kararların uygulanması izlenir.',
      u: OIY,
      d: DOGRULANDI
    },
    {
      id: 'sok',
      a: ['şube öğretmenler', 'şök'],
      k: 'MEB Ortaöğretim Kurumları Yönetmeliği / Okul Öncesi Eğitim ve İlköğretim Kurumları Yönetmeliği',
      m: 'İlköğretim: OİY m.36. Ortaöğretim: OOY m.108 + yönerge (kontrol ediniz)',
      o: 'Şube öğretmenler kurulu, aynı şubede ders okutan öğretmenler ile okulun rehber öğretmeninden oluşur ve okul müdürü ya da görevlendireceği müdür yardımcısının başkanlığında toplanır. Şubenin genel başarısı, devam durumu, özel ilgi gerektiren öğrenciler ve öğretmenlerin ortak tutumu görüşülür. İlkokullarda bu kurul oluşturulmaz; ortaokul ve liselerde toplantı zamanını yönetmelik ve yönerge belirler.',
      u: OIY,
      d: DOGRULANDI
    },
    {
      id: 'disiplin',
      a: ['disiplin', 'savunma', 'olay tespit', 'sevk'],
      k: 'MEB Ortaöğretim Kurumları Yönetmeliği (ödül ve disiplin) / OİY (ortaokul davranış)',
      m: 'OOY m.192(3), m.194, m.196, m.197, m.169(3); ortaokul: OİY m.54–61',
      o: 'Disipline aykırı davranış, olayın tespit tutanağıyla belgelenir ve öğrenci yazılı bir belgeyle disiplin kuruluna ya da ortaokulda öğrenci davranışlarını değerlendirme kuruluna sevk edilir. Öğrenciye savunması için süre verilir; savunma alınmadan karar verilemez ve veli bilgilendirilir. Kararlar öğrenciye ve veliye yazılı olarak bildirilir; kararlara karşı yönetmelikte belirtilen sürede itiraz edilebilir.',
      u: OOY,
      d: DOGRULANDI
    },
    {
      id: 'nobet',
      a: ['nöbet'],
      k: 'MEB Ortaöğretim Kurumları Yönetmeliği / Okul Öncesi Eğitim ve İlköğretim Kurumları Yönetmeliği',
      m: 'OOY m.91; OİY m.44',
      o: 'Öğretmenler, ders saatleri dikkate alınarak hazırlanan nöbet çizelgesine göre ilk dersten önce başlayıp son dersten sonra biten ve yönetmelikte belirlenen sürede nöbet tutar. Nöbetçi öğretmen öğrencilerin güvenliğini gözetir, okul düzenini izler ve gözlemlerini nöbet defterine yazar. Hamilelik, engellilik gibi durumlarda nöbet muafiyeti ya da kolaylığı yönetmelikte düzenlenmiştir.',
      u: OOY,
      d: DOGRULANDI
    },
    {
      id: 'veli',
      a: ['veli toplantı', 'veli'],
      k: 'MEB Okul-Aile Birliği Yönetmeliği (RG 09.02.2012, 28199); kademe yönetmelikleri',
      m: 'OAB Yön. m.9 (genel kurul). Veli toplantısı sıklığı: kontrol ediniz',
      o: 'Okul-aile birliği genel kurulu, ders yılının başında okul müdürünün çağrısıyla toplanır; yönetim ve denetim kurulları seçilir, yıllık çalışma planı ve bütçe görüşülür. Sınıf veli toplantıları sınıf rehber öğretmeni tarafından düzenlenir; toplantıda öğrencilerin başarı ve devam durumu, okul kuralları ve okul-aile iş birliği ele alınır. Toplantılar tutanakla kayda geçirilir.',
      u: 'https://www.resmigazete.gov.tr/eskiler/2012/02/20120209.htm',
      d: DOGRULANDI
    },
    {
      id: 'ekders',
      a: ['ek ders', 'puantaj', 'ücretli öğretmen'],
      k: 'Millî Eğitim Bakanlığı Yönetici ve Öğretmenlerinin Ders ve Ek Ders Saatlerine İlişkin Karar',
      m: 'kontrol ediniz',
      o: 'Öğretmenlerin aylık karşılığı ders yükü ile ek ders ücretine esas ders saatleri bu kararla belirlenir. Ek ders ücreti fiilen okutulan derslere göre ödenir; aylık puantaj, ders programı ve ders defteri esas alınarak hazırlanır, müdür yardımcısınca kontrol edilip okul müdürünce onaylanır. Ücretli öğretmenlerin ödemeleri de aynı puantaja göre yapılır.',
      u: 'https://www.mevzuat.gov.tr/',
      d: KONTROL
    },
    {
      id: 'izin',
      a: ['izin', 'mazeret', 'rapor', 'hastalık'],
      k: '657 sayılı Devlet Memurları Kanunu',
      m: 'm.103 (öğretmenlerin yıllık izni), m.104/B (babalık 10 gün; evlilik ve ölüm 7 gün), m.104/C (amirce 10 güne kadar mazeret izni), m.105 (hastalık ve refakat izni)',
      o: 'Öğretmenler yıllık izinlerini yaz ve yarıyıl tatillerinde kullanır. Babalık izni on gün, kendisinin veya çocuğunun evlenmesi ile yakınının ölümü hâlinde verilen mazeret izni yedi gündür; bunların dışında amirin takdiriyle bir yılda toplam on güne kadar mazeret izni verilebilir. Hastalık ve refakat izinleri sağlık raporuna dayanır ve rapor gecikmeden okul müdürlüğüne ulaştırılır.',
      u: 'https://www.mevzuat.gov.tr/mevzuat?MevzuatNo=657&MevzuatTur=1&MevzuatTertip=5',
      d: DOGRULANDI
    },
    {
      id: 'gezi',
      a: ['gezi', 'muvafakat', 'sosyal etkinlik'],
      k: 'MEB Eğitim Kurumları Sosyal Etkinlikler Yönetmeliği (RG 08.06.2017, 30090)',
      m: 'm.10 (geziler) — sonraki değişiklikler için kontrol ediniz',
      o: 'Geziler, amacı ve programı belirtilerek planlanır ve okul müdürünün onayıyla yapılır; il dışındaki gezilerde ayrıca üst makamın izni gerekir. Geziye katılacak her öğrenci için velinin yazılı izni alınır. Öğrenci sayısına göre yeterli sayıda sorumlu öğretmen görevlendirilir; gezinin sonunda kısa bir değerlendirme raporu hazırlanır.',
      u: 'https://www.resmigazete.gov.tr/eskiler/2017/06/20170608.htm',
      d: DOGRULANDI
    },
    {
      id: 'bep',
      a: ['bep', 'kaynaştırma', 'özel eğitim', 'destek eğitim', 'evde eğitim'],
      k: 'MEB Özel Eğitim Hizmetleri Yönetmeliği (RG 07.07.2018, 30471)',
      m: 'm.20 (BEP), m.47–48 (BEP geliştirme birimi ve görevleri) — sonraki değişiklikler için kontrol ediniz',
      o: 'Özel eğitim ihtiyacı olan her öğrenci için bireyselleştirilmiş eğitim programı (BEP) hazırlanır. Programı, okul müdürü ya da görevlendireceği müdür yardımcısının başkanlığında rehber öğretmen, sınıf ya da ders öğretmenleri ve veliden oluşan BEP geliştirme birimi hazırlar. Birim, öğrencinin performansını belirler, uzun ve kısa dönemli amaçları yazar ve programın uygulanmasını dönem sonlarında değerlendirir.',
      u: 'https://www.resmigazete.gov.tr/eskiler/2018/07/20180707.htm',
      d: DOGRULANDI
    },
    {
      id: 'dyk',
      a: ['dyk', 'destekleme ve yetiştirme', 'iyep', 'egzersiz', 'ders dışı'],
      k: 'MEB Destekleme ve Yetiştirme Kursları Yönergesi; İYEP Yönergesi; Ders Dışı Eğitim Çalışmaları Yönergesi',
      m: 'kontrol ediniz',
      o: 'Destekleme ve yetiştirme kursları, öğrenci ve veli başvurularına göre açılır; kurs planı ve ders programı okul müdürlüğünce onaylanır. Kurslarda yoklama her ders saatinde alınır ve ek ders ücreti fiilen yapılan derslere göre ödenir. İYEP ile egzersiz ve ders dışı eğitim çalışmaları kendi yönergelerindeki plan, süre ve kayıt kurallarına göre yürütülür.',
      u: 'https://mevzuat.meb.gov.tr/',
      d: KONTROL
    },
    {
      id: 'rehberlik',
      a: ['rehberlik', 'rehber öğretmen', 'görüşme', 'ram'],
      k: 'MEB Rehberlik ve Psikolojik Danışma Hizmetleri Yönetmeliği (RG 14.08.2020, 31213)',
      m: 'm.23 (sınıf rehber öğretmeninin görevleri)',
      o: 'Sınıf rehber öğretmeni, okul rehberlik ve psikolojik danışma servisiyle iş birliği içinde sınıf rehberlik planını hazırlar ve uygular. Öğrencileri tanımaya yönelik çalışmaları yürütür, özel ilgi gerektiren öğrencileri rehberlik servisine yönlendirir ve veliyle iş birliği yapar. Yaptığı çalışmaları kayda geçirir; yıl sonu değerlendirme raporunu belirlenen süre içinde rehberlik servisine teslim eder.',
      u: 'https://www.resmigazete.gov.tr/eskiler/2020/08/20200814.htm',
      d: DOGRULANDI
    },
    {
      id: 'isg',
      a: ['isg', 'acil durum', 'tatbikat', 'sivil savunma', 'güvenlik'],
      k: '6331 sayılı İş Sağlığı ve Güvenliği Kanunu',
      m: 'm.11 (acil durum planları), m.22 (İSG kurulu)',
      o: 'İşveren, olası acil durumları önceden belirleyerek acil durum planını hazırlar; yangın, deprem ve tahliye için ekipler oluşturulur ve düzenli aralıklarla tatbikat yapılır. Elli ve daha fazla çalışanı olan ve altı aydan uzun süren işlerin yürütüldüğü yerlerde iş sağlığı ve güvenliği kurulu kurulur. Kurul, risk değerlendirmesini ve alınan önlemleri görüşür; kararları tutanakla kayda geçirilir.',
      u: 'https://www.mevzuat.gov.tr/mevzuat?MevzuatNo=6331&MevzuatTur=1&MevzuatTertip=5',
      d: DOGRULANDI
    },
    {
      id: 'tasinir',
      a: ['taşınır', 'zimmet', 'sayım', 'demirbaş'],
      k: 'Taşınır Mal Yönetmeliği (RG 18.01.2007, 26407)',
      m: 'm.32 (sayım ve sayım sonrası işlemler) — sonraki değişiklikler için kontrol ediniz',
      o: 'Taşınırlar, kullanıma verildiğinde zimmet fişiyle kullanan personele teslim edilir ve ayrıldığında geri alınır. Yıl sonunda harcama yetkilisinin oluşturduğu sayım kurulu ambar ve kullanımdaki taşınırları sayar. Sayım sonucu kayıtlarla karşılaştırılır; fazla ya da eksik çıkan taşınırlar için tutanak düzenlenerek kayıtlar düzeltilir.',
      u: 'https://www.resmigazete.gov.tr/eskiler/2007/01/20070118.htm',
      d: DOGRULANDI
    },
    {
      id: 'yazi',
      a: ['resmî yazı', 'dilekçe', 'olur', 'tebliğ', 'üst yazı'],
      k: 'Resmî Yazışmalarda Uygulanacak Usul ve Esaslar Hakkında Yönetmelik (RG 10.06.2020, 31151)',
      m: 'm.11 (sayı), m.12 (tarih), m.15 (ilgi), m.17 (imza), m.19 (dağıtım)',
      o: 'Resmî yazıda sayı ve tarih, başlığın altında aynı satırda yer alır; tarih gün, ay ve yıl olarak rakamla yazılır. Daha önceki bir yazıya dayanılıyorsa ilgi bölümünde belirtilir. Yazıyı yetkili makam sahibi imzalar; birden çok yere gönderilen yazılarda dağıtım bölümü düzenlenir.',
      u: 'https://www.resmigazete.gov.tr/eskiler/2020/06/20200610.htm',
      d: DOGRULANDI
    }
  ];

  // [date, text, kind, check note]; kept in date order for the reminder list.
  var takvim = [
    ['2026-09-07', 'Mesleki çalışma (seminer) dönemi; yıl başı öğretmenler kurulu (Eylül ilk işgünü, Kurullar ve Zümreler Yönergesi EK-1)', 'kurul', KONTROL],
    ['2026-09-08', 'Yıl başı zümre öğretmenler kurulu (öğretmenler kurulunu izleyen işgünü)', 'kurul', KONTROL],
    ['2026-09-14', 'Ders yılı başlıyor; yıllık planlar, kulüp ve nöbet görevlendirmeleri', 'plan', ''],
    ['2026-09-28', 'İlk veli toplantısı ve OAB genel kurulu (Eylül sonu–Ekim başı)', 'veli', KONTROL],
    ['2026-11-09', 'Ortaöğretim zümre öğretmenler kurulu (Kasım)', 'kurul', KONTROL],
    ['2026-11-11', 'Ülke geneli ortak yazılı sınav (1. dönem 1. yazılı) 11-12 Kasım', 'sinav', ''],
    ['2026-11-16', '1. dönem ara tatili 16-20 Kasım', 'tatil', ''],
    ['2026-11-23', '1. dönem şube öğretmenler kurulu (ortaöğretimde Kasım)', 'kurul', KONTROL],
    ['2027-01-05', 'Ülke geneli ortak yazılı sınav (1. dönem 2. yazılı) 5-6 Ocak', 'sinav', ''],
    ['2027-01-22', '1. dönem sonu, karne; dönem sonu evrak teslimi', 'plan', ''],
    ['2027-02-08', '2. dönem başı öğretmenler kurulu (2. dönemin ilk işgünü) ve dersler başlıyor', 'kurul', KONTROL],
    ['2027-02-09', '2. dönem zümre öğretmenler kurulu (öğretmenler kurulunu izleyen işgünü)', 'kurul', KONTROL],
    ['2027-03-08', '2. dönem ara tatili 8-12 Mart', 'tatil', ''],
    ['2027-04-06', 'Ülke geneli ortak yazılı sınav (2. dönem 1. yazılı) 6-7 Nisan', 'sinav', ''],
    ['2027-04-12', 'Ortaöğretim zümre öğretmenler kurulu (Nisan)', 'kurul', KONTROL],
    ['2027-04-19', '2. dönem şube öğretmenler kurulu (ortaöğretimde Nisan)', 'kurul', KONTROL],
    ['2027-06-08', 'Ülke geneli ortak yazılı sınav (2. dönem 2. yazılı) 8-9 Haziran', 'sinav', ''],
    ['2027-06-25', 'Ders yılı sonu, karne', 'plan', ''],
    ['2027-06-28', 'Yıl sonu öğretmenler kurulu (ders yılı bitimini izleyen hafta ilk işgünü)', 'kurul', KONTROL],
    ['2027-06-29', 'Yıl sonu zümre öğretmenler kurulu (öğretmenler kurulunu izleyen işgünü); rehberlik raporları, evrak teslimi', 'kurul', KONTROL]
  ];

  var BOS_KURUL_GUNDEM = [
    'Açılış ve yoklama',
    'Önceki toplantı kararlarının değerlendirilmesi',
    'Dilek ve temenniler'
  ].join('\n');

  // Field tuples and layout instructions are read by the data-driven template module.
  var sablonlar = [
    {
      app: 'qx', id: 'ev_zumre_donem', kat: 'Kurul ve Komisyonlar',
      baslik: 'Zümre Öğretmenler Kurulu Dönem Başı Toplantı Tutanağı',
      ay: [9, 2], mz: 'zumre',
      alan: [
        ['ders', 'Ders / alan', '{ders}'],
        ['donem', 'Dönem', 'select', ['1. Dönem', '2. Dönem']],
        ['tarih', 'Tarih', 'date'],
        ['yer', 'Toplantı yeri', '', 'Öğretmenler odası'],
        ['uyeler', 'Zümre üyeleri (her satıra bir)', 'list'],
        ['gundem', 'Gündem maddeleri', 'list', BOS_KURUL_GUNDEM + '\nÖğretim programlarının ve yıllık planların incelenmesi\nÖlçme ve değerlendirme, ortak sınavlar'],
        ['gorusme', 'Görüşmeler', 'area'],
        ['kararlar', 'Alınan kararlar (her satıra bir)', 'list']
      ],
      y: [
        ['kv', [['Ders / Alan', 'ders'], ['Dönem', 'donem'], ['Toplantı Tarihi', 'tarih'], ['Toplantı Yeri', 'yer']]],
        ['h2', 'GÜNDEM'], ['list', 'gundem'],
        ['h2', 'GÖRÜŞMELER'], ['p', 'gorusme'],
        ['h2', 'ALINAN KARARLAR'], ['list', 'kararlar'],
        ['h2', 'ZÜMRE ÜYELERİ'], ['list', 'uyeler']
      ],
      imza: ['ogretmen', 'mudur'], olur: 1
    },
    {
      app: 'qx', id: 'ev_zumre_yilsonu', kat: 'Kurul ve Komisyonlar',
      baslik: 'Zümre Öğretmenler Kurulu Yıl Sonu Değerlendirme Tutanağı',
      ay: [6], mz: 'zumre',
      alan: [
        ['ders', 'Ders / alan', '{ders}'],
        ['tarih', 'Tarih', 'date'],
        ['gundem', 'Gündem maddeleri', 'list', BOS_KURUL_GUNDEM + '\nYıllık planların uygulanmasının değerlendirilmesi\nÖğrenci başarısının değerlendirilmesi'],
        ['basari', 'Başarı durumu (şube; ortalama; not)', 'list'],
        ['degerlendirme', 'Yılın genel değerlendirmesi', 'area'],
        ['kararlar', 'Gelecek yıl için kararlar (her satıra bir)', 'list']
      ],
      y: [
        ['kv', [['Ders / Alan', 'ders'], ['Toplantı Tarihi', 'tarih']]],
        ['h2', 'GÜNDEM'], ['list', 'gundem'],
        ['h2', 'ŞUBELERE GÖRE BAŞARI DURUMU'], ['tablo', 'basari', ['Şube', 'Ortalama', 'Açıklama']],
        ['h2', 'GENEL DEĞERLENDİRME'], ['p', 'degerlendirme'],
        ['h2', 'ALINAN KARARLAR'], ['list', 'kararlar']
      ],
      imza: ['ogretmen', 'mudur'], olur: 1
    },
    {
      app: 'qx', id: 'ev_bep', kat: 'Özel Eğitim',
      baslik: 'Bireyselleştirilmiş Eğitim Programı (BEP) Planı',
      ay: [10, 2], mz: 'bep',
      alan: [
        ['ogrenci', 'Öğrenci (ad soyad / no)'],
        ['sinif', 'Sınıf/Şube', '{sinif}'],
        ['ders', 'Ders', '{ders}'],
        ['performans', 'Eğitsel performans (mevcut durum)', 'area'],
        ['uda', 'Uzun dönemli amaçlar (her satıra bir)', 'list'],
        ['kda', 'Kısa dönemli amaçlar (amaç; yöntem; süre)', 'list'],
        ['birim', 'BEP geliştirme birimi üyeleri (her satıra bir)', 'list']
      ],
      y: [
        ['kv', [['Öğrencinin Adı Soyadı', 'ogrenci'], ['Sınıf/Şube', 'sinif'], ['Ders', 'ders'], ['Dönem', 'donem']]],
        ['h2', 'EĞİTSEL PERFORMANS'], ['p', 'performans'],
        ['h2', 'UZUN DÖNEMLİ AMAÇLAR'], ['list', 'uda'],
        ['h2', 'KISA DÖNEMLİ AMAÇLAR'], ['tablo', 'kda', ['Kısa dönemli amaç', 'Yöntem ve teknik', 'Süre']],
        ['h2', 'BEP GELİŞTİRME BİRİMİ'], ['list', 'birim']
      ],
      imza: ['ogretmen', 'Rehber Öğretmen', 'Veli', 'mudur']
    },
    {
      app: 'qx', id: 'ev_kaynastirma', kat: 'Özel Eğitim',
      baslik: 'Kaynaştırma Öğrencisi Dönem Değerlendirme Formu',
      ay: [1, 6], mz: 'bep',
      alan: [
        ['ogrenci', 'Öğrenci (ad soyad / no)'],
        ['sinif', 'Sınıf/Şube', '{sinif}'],
        ['ders', 'Ders', '{ders}'],
        ['kazanilan', 'Gerçekleşen amaçlar (her satıra bir)', 'list'],
        ['kazanilamayan', 'Gerçekleşmeyen amaçlar (her satıra bir)', 'list'],
        ['gozlem', 'Öğretmen gözlemleri', 'area'],
        ['oneri', 'Gelecek dönem için öneriler (her satıra bir)', 'list']
      ],
      y: [
        ['kv', [['Öğrencinin Adı Soyadı', 'ogrenci'], ['Sınıf/Şube', 'sinif'], ['Ders', 'ders'], ['Dönem', 'donem']]],
        ['h2', 'GERÇEKLEŞEN AMAÇLAR'], ['list', 'kazanilan'],
        ['h2', 'GERÇEKLEŞMEYEN AMAÇLAR'], ['list', 'kazanilamayan'],
        ['h2', 'GÖZLEMLER'], ['p', 'gozlem'],
        ['h2', 'ÖNERİLER'], ['list', 'oneri']
      ],
      imza: ['ogretmen', 'mudur']
    },
    {
      app: 'qx', id: 'ev_dyk_plan', kat: 'Kurs ve Egzersiz',
      baslik: 'Destekleme ve Yetiştirme Kursu Planı',
      ay: [10, 2], mz: 'dyk',
      alan: [
        ['ders', 'Ders', '{ders}'],
        ['sinif', 'Sınıf düzeyi / grup', '{sinif}'],
        ['sure', 'Haftalık ders saati', '', '2'],
        ['konular', 'Hafta; konu / kazanım; açıklama', 'list'],
        ['yontem', 'Yöntem ve ölçme', 'area']
      ],
      y: [
        ['kv', [['Ders', 'ders'], ['Sınıf / Grup', 'sinif'], ['Haftalık Ders Saati', 'sure'], ['Kursu Veren Öğretmen', 'ogretmen']]],
        ['h2', 'KURS PLANI'], ['tablo', 'konular', ['Hafta', 'Konu / Kazanım', 'Açıklama']],
        ['h2', 'YÖNTEM VE ÖLÇME'], ['p', 'yontem']
      ],
      imza: ['ogretmen', 'mudur'], olur: 1
    },
    {
      app: 'qx', id: 'ev_dyk_yoklama', kat: 'Kurs ve Egzersiz',
      baslik: 'Destekleme ve Yetiştirme Kursu Yoklama Çizelgesi',
      ay: [], mz: 'dyk',
      alan: [
        ['ders', 'Ders', '{ders}'],
        ['sinif', 'Grup / şube', '{sinif}'],
        ['hafta', 'Hafta sayısı', '', '8']
      ],
      y: [
        ['kv', [['Ders', 'ders'], ['Grup / Şube', 'sinif'], ['Öğretmen', 'ogretmen']]],
        ['yoklama', 'hafta']
      ],
      imza: ['ogretmen']
    },
    {
      app: 'qx', id: 'ev_gezi_izin', kat: 'Gezi ve Etkinlik',
      baslik: 'Gezi Veli İzin (Muvafakat) Belgesi',
      ay: [10, 4, 5], mz: 'gezi',
      alan: [
        ['gezi_yeri', 'Gezi yeri'],
        ['gezi_tarih', 'Gezi tarihi', 'date'],
        ['cikis', 'Çıkış ve dönüş saati', '', '09.00 – 16.00'],
        ['ulasim', 'Ulaşım', '', 'Okul servisi'],
        ['sorumlu', 'Sorumlu öğretmenler (her satıra bir)', 'list']
      ],
      y: [
        ['txt', '{OKUL} tarafından {gezi_tarih} tarihinde {gezi_yeri} yerine eğitim amaçlı bir gezi düzenlenecektir. Çıkış ve dönüş saati {cikis}, ulaşım aracı {ulasim} olarak planlanmıştır.'],
        ['h2', 'SORUMLU ÖĞRETMENLER'], ['list', 'sorumlu'],
        ['txt', 'Velisi bulunduğum öğrencinin yukarıda bilgileri verilen geziye katılmasına izin veriyorum.'],
        ['kv', [['Öğrencinin Adı Soyadı', 'ogrenci_ad'], ['Sınıfı / Numarası', 'ogrenci_sinif'], ['Velinin Adı Soyadı', 'veli_ad'], ['Velinin Telefonu', 'veli_tel'], ['Velinin İmzası', 'veli_imza']]]
      ],
      imza: ['ogretmen']
    },
    {
      app: 'qx', id: 'ev_gezi_plan', kat: 'Gezi ve Etkinlik',
      baslik: 'Gezi Planı ve Katılımcı Listesi',
      ay: [10, 4, 5], mz: 'gezi',
      alan: [
        ['gezi_yeri', 'Gezi yeri'],
        ['gezi_tarih', 'Gezi tarihi', 'date'],
        ['amac', 'Gezinin amacı', 'area'],
        ['program', 'Saat; etkinlik', 'list'],
        ['sayi', 'Katılımcı sayısı (satır)', '', '20']
      ],
      y: [
        ['kv', [['Gezi Yeri', 'gezi_yeri'], ['Gezi Tarihi', 'gezi_tarih'], ['Sorumlu Öğretmen', 'ogretmen']]],
        ['h2', 'GEZİNİN AMACI'], ['p', 'amac'],
        ['h2', 'GEZİ PROGRAMI'], ['tablo', 'program', ['Saat', 'Etkinlik']],
        ['h2', 'KATILIMCI LİSTESİ'], ['bostablo', 'sayi', ['Sıra', 'Adı Soyadı', 'Sınıfı', 'Veli Telefonu']]
      ],
      imza: ['ogretmen', 'mudur'], olur: 1
    },
    {
      app: 'qx', id: 'ev_kulup_plan', kat: 'Kulüp Çalışmaları',
      baslik: 'Öğrenci Kulübü Yıllık Çalışma Planı',
      ay: [9], mz: 'gezi',
      alan: [
        ['kulup', 'Kulüp adı'],
        ['uyeler', 'Kulüp üyesi öğrenci sayısı'],
        ['plan', 'Ay; etkinlik; sorumlu', 'list'],
        ['hedef', 'Kulübün amaçları (her satıra bir)', 'list']
      ],
      y: [
        ['kv', [['Kulüp Adı', 'kulup'], ['Danışman Öğretmen', 'ogretmen'], ['Üye Sayısı', 'uyeler']]],
        ['h2', 'AMAÇLAR'], ['list', 'hedef'],
        ['h2', 'YILLIK ÇALIŞMA PLANI'], ['tablo', 'plan', ['Ay', 'Etkinlik', 'Sorumlu']]
      ],
      imza: ['ogretmen', 'mudur'], olur: 1
    },
    {
      app: 'qx', id: 'ev_kulup_yilsonu', kat: 'Kulüp Çalışmaları',
      baslik: 'Öğrenci Kulübü Yıl Sonu Faaliyet Raporu',
      ay: [6], mz: 'gezi',
      alan: [
        ['kulup', 'Kulüp adı'],
        ['yapilan', 'Yapılan etkinlikler (her satıra bir)', 'list'],
        ['toplum', 'Topluma hizmet çalışmaları (her satıra bir)', 'list'],
        ['degerlendirme', 'Genel değerlendirme', 'area']
      ],
      y: [
        ['kv', [['Kulüp Adı', 'kulup'], ['Danışman Öğretmen', 'ogretmen']]],
        ['h2', 'YAPILAN ETKİNLİKLER'], ['list', 'yapilan'],
        ['h2', 'TOPLUMA HİZMET ÇALIŞMALARI'], ['list', 'toplum'],
        ['h2', 'DEĞERLENDİRME'], ['p', 'degerlendirme']
      ],
      imza: ['ogretmen', 'mudur']
    },
    {
      app: 'qx', id: 'ev_sinav_analiz', kat: 'Sınav İşleri',
      baslik: 'Yazılı Sınav Sonuç Analizi',
      ay: [11, 1, 4, 6], mz: 'sinav',
      alan: [
        ['ders', 'Ders', '{ders}'],
        ['sinif', 'Sınıf/Şube', '{sinif}'],
        ['sinav', 'Sınav', 'select', ['1. yazılı', '2. yazılı', 'Ortak yazılı']],
        ['sorular', 'Soru; kazanım; doğru cevap oranı', 'list'],
        ['yorum', 'Değerlendirme ve alınacak önlemler', 'area']
      ],
      y: [
        ['kv', [['Ders', 'ders'], ['Sınıf/Şube', 'sinif'], ['Sınav', 'sinav'], ['Dönem', 'donem'], ['Öğretmen', 'ogretmen']]],
        ['h2', 'SORU BAZINDA ANALİZ'], ['tablo', 'sorular', ['Soru', 'Kazanım', 'Doğru Cevap Oranı']],
        ['h2', 'DEĞERLENDİRME'], ['p', 'yorum']
      ],
      imza: ['ogretmen']
    },
    {
      app: 'qx', id: 'ev_sorumluluk', kat: 'Sınav İşleri',
      baslik: 'Sorumluluk Sınavı Tutanağı',
      ay: [9, 1, 6], mz: 'sinav',
      alan: [
        ['ders', 'Ders', '{ders}'],
        ['tarih', 'Sınav tarihi', 'date'],
        ['ogrenciler', 'Öğrenci; sınıf; puan', 'list'],
        ['komisyon', 'Komisyon üyeleri (her satıra bir)', 'list']
      ],
      y: [
        ['kv', [['Ders', 'ders'], ['Sınav Tarihi', 'tarih']]],
        ['txt', '{yil} eğitim-öğretim yılında {ders} dersinden sorumlu olarak geçen öğrencilerin sınavı komisyon tarafından yapılmış, sonuçlar aşağıda gösterilmiştir.'],
        ['tablo', 'ogrenciler', ['Öğrenci', 'Sınıfı', 'Puan']],
        ['h2', 'SINAV KOMİSYONU'], ['list', 'komisyon']
      ],
      imza: ['ogretmen', 'mudur']
    },
    {
      app: 'qx', id: 'ev_mazeret_izni', kat: 'Dilekçeler',
      baslik: 'Mazeret İzni Dilekçesi',
      ay: [], mz: 'izin',
      alan: [
        ['baslangic', 'İzin başlangıç tarihi', 'date'],
        ['gun', 'Gün sayısı', '', '1'],
        ['neden', 'Mazeret'],
        ['adres', 'İzinde bulunacağı adres']
      ],
      y: [
        ['muhatap', '{OKUL} MÜDÜRLÜĞÜNE'],
        ['txt', 'Okulunuzda öğretmen olarak görev yapmaktayım. {neden} nedeniyle {baslangic} tarihinden itibaren {gun} gün mazeret izni kullanmak istiyorum.'],
        ['txt', 'Gereğini bilgilerinize arz ederim.'],
        ['kv', [['İzinde Bulunacağı Adres', 'adres']]]
      ],
      imza: ['ogretmen']
    },
    {
      app: 'qx', id: 'ev_goreve_baslama', kat: 'Dilekçeler',
      baslik: 'Göreve Başlama Dilekçesi',
      ay: [], mz: 'izin',
      alan: [
        ['izin_turu', 'İzin / rapor türü', '', 'sağlık raporu'],
        ['bitis', 'İzin bitiş tarihi', 'date'],
        ['baslama', 'Göreve başlama tarihi', 'date']
      ],
      y: [
        ['muhatap', '{OKUL} MÜDÜRLÜĞÜNE'],
        ['txt', '{izin_turu} nedeniyle kullandığım iznim {bitis} tarihinde sona ermiştir. {baslama} tarihi itibarıyla görevime başladım.'],
        ['txt', 'Bilgilerinize arz ederim.']
      ],
      imza: ['ogretmen']
    },
    {
      app: 'qx', id: 'ev_ekders_beyan', kat: 'Öğretmen İşleri',
      baslik: 'Ek Ders Ücreti Beyan Formu',
      ay: [], mz: 'ekders',
      alan: [
        ['ay_adi', 'Ay', 'select', ['Eylül', 'Ekim', 'Kasım', 'Aralık', 'Ocak', 'Şubat', 'Mart', 'Nisan', 'Mayıs', 'Haziran']],
        ['dersler', 'Ders; sınıf; haftalık saat', 'list'],
        ['aciklama', 'Açıklama (rapor, izin, görevlendirme)', 'area']
      ],
      y: [
        ['kv', [['Öğretmen', 'ogretmen'], ['Branş', 'brans'], ['Ay', 'ay_adi']]],
        ['h2', 'OKUTULAN DERSLER'], ['tablo', 'dersler', ['Ders', 'Sınıf', 'Haftalık Saat']],
        ['h2', 'AÇIKLAMA'], ['p', 'aciklama'],
        ['txt', 'Yukarıdaki bilgilerin doğru olduğunu beyan ederim.']
      ],
      imza: ['ogretmen', 'mudur']
    },
    {
      app: 'qx', id: 'ev_olay_tespit', kat: 'Öğretmen İşleri',
      baslik: 'Olay Tespit Tutanağı',
      ay: [], mz: 'disiplin',
      alan: [
        ['olay_tarih', 'Olay tarihi', 'date'],
        ['saat', 'Saat', '', '10:30'],
        ['yer', 'Olay yeri'],
        ['olay', 'Olayın anlatımı', 'area'],
        ['tanik', 'Tanıklar (her satıra bir)', 'list']
      ],
      y: [
        ['kv', [['Olay Tarihi', 'olay_tarih'], ['Saat', 'saat'], ['Yer', 'yer']]],
        ['h2', 'OLAYIN ANLATIMI'], ['p', 'olay'],
        ['h2', 'TANIKLAR'], ['list', 'tanik'],
        ['txt', 'İşbu tutanak, olayın tespiti amacıyla tarafımızca düzenlenerek imza altına alınmıştır.']
      ],
      imza: ['ogretmen']
    },
    {
      app: 'qx', id: 'ev_rehber_yilsonu', kat: 'Rehberlik',
      baslik: 'Sınıf Rehber Öğretmeni Yıl Sonu Raporu',
      ay: [6, 1], mz: 'rehberlik',
      alan: [
        ['sinif', 'Sınıf/Şube', '{sinif}'],
        ['mevcut', 'Öğrenci mevcudu'],
        ['yapilan', 'Yapılan rehberlik etkinlikleri', 'list'],
        ['bireysel', 'Bireysel görüşme / yönlendirme sayısı (ad yazmayınız)'],
        ['veli', 'Veli görüşmeleri ve toplantılar', 'list'],
        ['sorun', 'Gözlenen genel sorunlar', 'area'],
        ['oneri', 'Gelecek yıl için öneriler', 'list']
      ],
      y: [
        ['kv', [['Sınıf/Şube', 'sinif'], ['Öğrenci mevcudu', 'mevcut'], ['Bireysel görüşme / yönlendirme', 'bireysel']]],
        ['h2', 'YAPILAN ETKİNLİKLER'], ['list', 'yapilan'],
        ['h2', 'VELİ ÇALIŞMALARI'], ['list', 'veli'],
        ['h2', 'GÖZLEMLER'], ['p', 'sorun'],
        ['h2', 'ÖNERİLER'], ['list', 'oneri']
      ],
      imza: ['ogretmen', 'mudur']
    },

    // Entries of the deputy-principal product; registration skips them in this edition.
    {
      app: 'vrn', id: 'vrn_ogretmenler_kurulu', kat: 'Kurul ve Komisyonlar',
      baslik: 'Öğretmenler Kurulu Toplantı Tutanağı',
      ay: [9, 2, 6], mz: 'kurul',
      alan: [
        ['tarih', 'Tarih', 'date'],
        ['saat', 'Saat', '', '14:00'],
        ['yer', 'Yer', '', 'Konferans salonu'],
        ['gundem', 'Gündem maddeleri', 'list', BOS_KURUL_GUNDEM],
        ['gorusme', 'Görüşmeler', 'area'],
        ['kararlar', 'Alınan kararlar (her satıra bir)', 'list']
      ],
      y: [
        ['kv', [['Toplantı Tarihi', 'tarih'], ['Saat', 'saat'], ['Yer', 'yer'], ['Dönem', 'donem']]],
        ['h2', 'GÜNDEM'], ['list', 'gundem'],
        ['h2', 'GÖRÜŞMELER'], ['p', 'gorusme'],
        ['h2', 'ALINAN KARARLAR'], ['list', 'kararlar']
      ],
      imza: ['mudur_yrd', 'mudur']
    },
    {
      app: 'vrn', id: 'vrn_nobet_cizelgesi', kat: 'Nöbet',
      baslik: 'Öğretmen Nöbet Çizelgesi',
      ay: [9, 2], mz: 'nobet',
      alan: [
        ['baslangic', 'Geçerlilik başlangıcı', 'date'],
        ['nobet', 'Gün; nöbet yeri; öğretmen', 'list']
      ],
      y: [
        ['kv', [['Geçerlilik Başlangıcı', 'baslangic'], ['Dönem', 'donem']]],
        ['tablo', 'nobet', ['Gün', 'Nöbet Yeri', 'Nöbetçi Öğretmen']],
        ['txt', 'Nöbetçi öğretmenler, görev yerlerinde ilk dersten önce hazır bulunur ve gözlemlerini nöbet defterine yazar.']
      ],
      imza: ['mudur_yrd', 'mudur']
    },
    {
      app: 'vrn', id: 'vrn_gorevlendirme', kat: 'Görevlendirme',
      baslik: 'Ders Dışı Görevlendirme Onayı',
      ay: [9], mz: '',
      alan: [
        ['gorevler', 'Görev; öğretmen; süre', 'list'],
        ['gerekce', 'Gerekçe', 'area']
      ],
      y: [
        ['txt', '{yil} eğitim-öğretim yılında aşağıda belirtilen görevlerin karşılarında adı yazılı öğretmenlerce yürütülmesi uygun görülmüştür.'],
        ['tablo', 'gorevler', ['Görev', 'Öğretmen', 'Süre']],
        ['h2', 'GEREKÇE'], ['p', 'gerekce']
      ],
      imza: ['mudur_yrd'], olur: 1
    },
    {
      app: 'vrn', id: 'vrn_puantaj_kontrol', kat: 'Ek Ders',
      baslik: 'Aylık Ek Ders Puantaj Kontrol Listesi',
      ay: [9, 10, 11, 12, 1, 2, 3, 4, 5, 6], mz: 'ekders',
      alan: [
        ['ay_adi', 'Ay', 'select', ['Eylül', 'Ekim', 'Kasım', 'Aralık', 'Ocak', 'Şubat', 'Mart', 'Nisan', 'Mayıs', 'Haziran']],
        ['isler', 'Kontrol edilecek işler', 'list', 'Ders programı değişiklikleri işlendi\nRapor ve izinler düşüldü\nDYK ve İYEP saatleri eklendi\nNöbet ücretleri işlendi\nPuantaj imzaya sunuldu']
      ],
      y: [
        ['kv', [['Ay', 'ay_adi'], ['Hazırlayan', 'ogretmen']]],
        ['checklist', 'isler']
      ],
      imza: ['mudur_yrd', 'mudur']
    },
    {
      app: 'vrn', id: 'vrn_izin_onay', kat: 'Personel',
      baslik: 'Personel İzin Onay Formu',
      ay: [], mz: 'izin',
      alan: [
        ['personel', 'Personelin adı soyadı'],
        ['izin_turu', 'İzin türü', 'select', ['Mazeret izni', 'Yıllık izin', 'Hastalık izni', 'Refakat izni', 'Babalık izni']],
        ['baslangic', 'Başlangıç tarihi', 'date'],
        ['gun', 'Gün sayısı']
      ],
      y: [
        ['kv', [['Personel', 'personel'], ['İzin Türü', 'izin_turu'], ['Başlangıç', 'baslangic'], ['Gün Sayısı', 'gun']]],
        ['txt', 'Yukarıda bilgileri yazılı personelin izinli sayılması uygun görülmüştür.']
      ],
      imza: ['mudur_yrd'], olur: 1
    },
    {
      app: 'vrn', id: 'vrn_disiplin_sevk', kat: 'Disiplin',
      baslik: 'Öğrencinin Disiplin Kuruluna Sevk Yazısı',
      ay: [], mz: 'disiplin',
      alan: [
        ['ogrenci', 'Öğrenci (ad soyad / no)'],
        ['sinif', 'Sınıf/Şube'],
        ['olay_tarih', 'Olay tarihi', 'date'],
        ['davranis', 'Davranışın tanımı', 'area'],
        ['ekler', 'Ekler (her satıra bir)', 'list', 'Olay tespit tutanağı\nÖğrenci savunması']
      ],
      y: [
        ['muhatap', 'DİSİPLİN KURULU BAŞKANLIĞINA'],
        ['txt', 'Okulumuz {sinif} sınıfı öğrencisi {ogrenci}, {olay_tarih} tarihinde aşağıda açıklanan davranışta bulunmuştur. Gereği için kurulunuza sevk edilmiştir.'],
        ['h2', 'DAVRANIŞIN TANIMI'], ['p', 'davranis'],
        ['h2', 'EKLER'], ['list', 'ekler']
      ],
      imza: ['mudur']
    },
    {
      app: 'vrn', id: 'vrn_savunma_istem', kat: 'Disiplin',
      baslik: 'Öğrenci Savunma İstem Yazısı',
      ay: [], mz: 'disiplin',
      alan: [
        ['ogrenci', 'Öğrenci (ad soyad / no)'],
        ['sinif', 'Sınıf/Şube'],
        ['konu', 'Savunması istenen konu', 'area'],
        ['sure', 'Savunma süresi (gün)', '', '3']
      ],
      y: [
        ['txt', 'Sayın {ogrenci} ({sinif}),'],
        ['txt', 'Aşağıda belirtilen konuda yazılı savunmanızı, bu yazıyı aldığınız günden başlayarak {sure} gün içinde okul müdürlüğüne vermeniz gerekmektedir. Süresi içinde savunma vermediğiniz takdirde savunma hakkınızdan vazgeçmiş sayılacaksınız.'],
        ['h2', 'SAVUNMASI İSTENEN KONU'], ['p', 'konu'],
        ['kv', [['Tebliğ Alan Öğrenci', 'ogrenci'], ['Tebliğ Tarihi', 'tarih']]]
      ],
      imza: ['mudur_yrd', 'mudur']
    },
    {
      app: 'vrn', id: 'vrn_tatbikat', kat: 'İş Sağlığı ve Güvenliği',
      baslik: 'Acil Durum Tatbikatı Tutanağı',
      ay: [11, 3], mz: 'isg',
      alan: [
        ['tur', 'Tatbikat türü', 'select', ['Deprem', 'Yangın', 'Tahliye', 'Sivil savunma']],
        ['saat', 'Başlama saati', '', '10:00'],
        ['sure', 'Tahliye süresi (dakika)'],
        ['katilim', 'Katılan kişi sayısı'],
        ['aksaklik', 'Görülen aksaklıklar (her satıra bir)', 'list'],
        ['onlem', 'Alınacak önlemler (her satıra bir)', 'list']
      ],
      y: [
        ['kv', [['Tatbikat Türü', 'tur'], ['Tarih', 'tarih'], ['Başlama Saati', 'saat'], ['Tahliye Süresi', 'sure'], ['Katılan Kişi Sayısı', 'katilim']]],
        ['h2', 'GÖRÜLEN AKSAKLIKLAR'], ['list', 'aksaklik'],
        ['h2', 'ALINACAK ÖNLEMLER'], ['list', 'onlem']
      ],
      imza: ['mudur_yrd', 'mudur']
    },
    {
      app: 'vrn', id: 'vrn_isg_kurulu', kat: 'İş Sağlığı ve Güvenliği',
      baslik: 'İş Sağlığı ve Güvenliği Kurulu Toplantı Tutanağı',
      ay: [10, 2], mz: 'isg',
      alan: [
        ['tarih', 'Tarih', 'date'],
        ['uyeler', 'Kurul üyeleri (her satıra bir)', 'list'],
        ['gundem', 'Gündem maddeleri', 'list', BOS_KURUL_GUNDEM + '\nRisk değerlendirmesinin gözden geçirilmesi'],
        ['kararlar', 'Alınan kararlar (her satıra bir)', 'list']
      ],
      y: [
        ['kv', [['Toplantı Tarihi', 'tarih'], ['Dönem', 'donem']]],
        ['h2', 'GÜNDEM'], ['list', 'gundem'],
        ['h2', 'ALINAN KARARLAR'], ['list', 'kararlar'],
        ['h2', 'KURUL ÜYELERİ'], ['list', 'uyeler']
      ],
      imza: ['mudur_yrd', 'mudur']
    },
    {
      app: 'vrn', id: 'vrn_tasinir_sayim', kat: 'Taşınır İşleri',
      baslik: 'Taşınır Sayım Tutanağı',
      ay: [12], mz: 'tasinir',
      alan: [
        ['birim', 'Sayımı yapılan yer (ambar / oda)'],
        ['kalemler', 'Taşınır; kayıtlı miktar; sayılan miktar', 'list'],
        ['kurul', 'Sayım kurulu üyeleri (her satıra bir)', 'list']
      ],
      y: [
        ['kv', [['Sayım Yeri', 'birim'], ['Sayım Tarihi', 'tarih']]],
        ['tablo', 'kalemler', ['Taşınır', 'Kayıtlı Miktar', 'Sayılan Miktar']],
        ['txt', 'Sayım sonucunda tespit edilen durum yukarıdaki tabloda gösterilmiş ve bu tutanak sayım kurulunca imzalanmıştır.'],
        ['h2', 'SAYIM KURULU'], ['list', 'kurul']
      ],
      imza: ['mudur_yrd', 'mudur']
    },
    {
      app: 'vrn', id: 'vrn_zimmet', kat: 'Taşınır İşleri',
      baslik: 'Demirbaş Zimmet Tutanağı',
      ay: [], mz: 'tasinir',
      alan: [
        ['teslim_alan', 'Teslim alan personel'],
        ['yer', 'Kullanılacağı yer'],
        ['kalemler', 'Taşınır; sicil no; adet', 'list']
      ],
      y: [
        ['kv', [['Teslim Alan', 'teslim_alan'], ['Kullanılacağı Yer', 'yer'], ['Tarih', 'tarih']]],
        ['tablo', 'kalemler', ['Taşınır', 'Sicil No', 'Adet']],
        ['txt', 'Yukarıda yazılı taşınırları sağlam ve eksiksiz olarak teslim aldım.']
      ],
      imza: ['Teslim Eden', 'Teslim Alan', 'mudur']
    },
    {
      app: 'vrn', id: 'vrn_oab_genel_kurul', kat: 'Okul-Aile Birliği',
      baslik: 'Okul-Aile Birliği Genel Kurul Toplantı Tutanağı',
      ay: [10], mz: 'veli',
      alan: [
        ['tarih', 'Tarih', 'date'],
        ['katilan', 'Katılan veli sayısı'],
        ['divan', 'Divan başkanı ve üyeleri (her satıra bir)', 'list'],
        ['secilen', 'Seçilen yönetim kurulu üyeleri (her satıra bir)', 'list'],
        ['kararlar', 'Alınan kararlar (her satıra bir)', 'list']
      ],
      y: [
        ['kv', [['Toplantı Tarihi', 'tarih'], ['Katılan Veli Sayısı', 'katilan']]],
        ['h2', 'DİVAN'], ['list', 'divan'],
        ['h2', 'SEÇİLEN YÖNETİM KURULU'], ['list', 'secilen'],
        ['h2', 'ALINAN KARARLAR'], ['list', 'kararlar']
      ],
      imza: ['Divan Başkanı', 'Yazman', 'mudur']
    }
  ];

  return {
    versiyon: '2026-10-17',
    yil: '2026-2027',
    not: 'Özetler resmî metin değildir, mevzuatın kendi ifademizle yazılmış kısa açıklamalarıdır; "kontrol ediniz" işaretli madde numaraları doğrulanmamıştır.',
    mevzuat: mevzuat,
    takvim: takvim,
    gundem_zorunlu: ['açılış ve yoklama', 'önceki toplantı kararları', 'dilek ve temenniler'],
    sablonlar: sablonlar
  };
})();

if (typeof module === 'object' && module.exports) module.exports = EVP;
