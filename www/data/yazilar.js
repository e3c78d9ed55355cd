/* Letter and petition texts of the letter templates: one record per template, in display
   order. Each record is [key, category, direction, search words, body]. The direction is
   empty where the letter simply goes upward; "ust" is written out where a reader of the data
   could otherwise wonder. Bodies use the placeholders and closing words the letter module
   resolves ({okul}, {ilçe}, {kapanış:bilgi} …); "........" marks a blank the user fills in.
   Constant data: the maps T, C, D and H are built from the records once, below. */
var YZ_DATA = (function () {
  'use strict';

  var KAYITLAR = [
    // ---- Öğretmen Dilekçeleri ----
    ['İzin Dilekçesi (Öğretmen)', 'Öğretmen Dilekçeleri', 'dilekce', '',
      `Okulunuzda ........ öğretmeni olarak görev yapmaktayım.

........ nedeniyle ..../..../20.. - ..../..../20.. tarihleri arasında (........ gün) 657 sayılı Devlet Memurları Kanunu'nun 104. maddesi uyarınca mazeret izni kullanmak istiyorum. İzinli olduğum günlerdeki derslerimin yürütülmesi için okul yönetimince yapılacak düzenlemeye uyacağımı bildiririm.

Gereğinin yapılmasını {kapanış:rica}`],

    ['Görev Yeri Belgesi Talep Dilekçesi', 'Öğretmen Dilekçeleri', 'dilekce', '',
      `Okulunuzda ........ öğretmeni olarak görev yapmaktayım.

........ kurumuna verilmek üzere, okulumuzdaki görev başlama tarihimi, kadro ve görev unvanımı gösteren görev yeri belgesinin tarafıma düzenlenmesini istiyorum.

{kapanış:gerek}`],

    ['Ders Değişikliği / Ders Telafisi Dilekçesi', 'Öğretmen Dilekçeleri', 'dilekce', '',
      `Okulunuzda ........ öğretmeni olarak görev yapmaktayım.

..../..../20.. tarihinde ........ nedeniyle ........ sınıfında yapamayacağım ........ dersimin, öğrencilerin öğretim programındaki kazanımlardan geri kalmaması için ..../..../20.. tarihinde ........ ders saatinde telafi edilmesini; bu amaçla aynı gün ........ öğretmeni ........ ile ders saatlerimizin karşılıklı olarak değiştirilmesini istiyorum. Söz konusu değişiklik için ilgili öğretmenin onayı alınmıştır.

Gereğinin yapılmasını {kapanış:rica}`],

    ['Hizmet İçi Eğitime Katılım İzni Dilekçesi', 'Öğretmen Dilekçeleri', 'dilekce', '',
      `Okulunuzda ........ öğretmeni olarak görev yapmaktayım.

........ tarafından ..../..../20.. - ..../..../20.. tarihleri arasında ........ adresinde düzenlenecek "........" konulu hizmet içi eğitim faaliyetine katılımcı olarak seçildim. Faaliyete katılabilmem için görevlendirmemin yapılmasını ve bu süre içindeki derslerimin okul yönetimince uygun görülecek şekilde düzenlenmesini istiyorum.

{kapanış:gerek}`],

    ['Sınıf / Kulüp Etkinliği İzin Dilekçesi', 'Öğretmen Dilekçeleri', 'dilekce', '',
      `Okulunuzda ........ öğretmeni ve ........ sınıfının / ........ kulübünün danışman öğretmeni olarak görev yapmaktayım.

Yıllık çalışma planımızda yer alan "........" etkinliğini ..../..../20.. tarihinde saat ........ - ........ arasında ........ adlı yerde, ........ öğrencinin katılımıyla gerçekleştirmek istiyorum. Etkinlik süresince öğrencilerin gözetimi tarafımca sağlanacak, okul dışında yapılacak bölümleri için velilerin yazılı izni alınacaktır.

Etkinliğin yapılmasına izin verilmesini {kapanış:rica}`],

    ['Malzeme / Araç-Gereç İhtiyacı Dilekçesi', 'Öğretmen Dilekçeleri', 'dilekce', '',
      `Okulunuzda ........ öğretmeni olarak görev yapmaktayım.

........ dersinin / ........ sınıfının eğitim-öğretim çalışmalarında kullanılmak üzere aşağıda belirtilen malzeme ve araç-gereçlere ihtiyaç duyulmaktadır. Söz konusu ihtiyaçların okul bütçesi veya okul-aile birliği imkânlarıyla karşılanmasını istiyorum.

........

{kapanış:gereg}`],

    ['Tutanak / Bilgi Notu (Öğrenci Olayı)', 'Öğretmen Dilekçeleri', 'dilekce', '',
      `Okulunuzda ........ öğretmeni olarak görev yapmaktayım.

{tarih_bugun} tarihinde saat ........ sıralarında ........ (ders / teneffüs / nöbet) sırasında ........ sınıfı öğrencileri arasında aşağıda anlatılan olay yaşanmıştır:

........

Olaya ilk müdahale tarafımca yapılmış, gerekli görülen öğrenciler okul yönetimine ve rehberlik servisine yönlendirilmiştir. Olayın tanığı olarak ........ hazır bulunmuştur. Öğrenci velilerine ........ tarafından bilgi verilmiştir.

Olaya ilişkin bilgi notum yukarıda sunulmuştur.

{kapanış:bilgi}`],

    // ---- Genel Yazışmalar ----
    ['Standart Bilgi Verme', 'Genel Yazışmalar', 'ust', 'bilgi verme cevap yazı ilgi üst yazı',
      `İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.

İlgi yazı ile istenen hususlar okulumuzda incelenmiş olup konuya ilişkin bilgiler aşağıda sunulmuştur:

........

{kapanış:bilgi}`],

    ['Uygun Görülmedi / Olumsuz', 'Genel Yazışmalar', '', 'olumsuz ret red uygun değil cevap talep',
      `İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.

İlgi yazı ile okulumuzdan görüşü istenen "........" konusundaki talep, okul idaresince incelenmiştir. ........ nedeniyle söz konusu talebin okulumuz açısından uygun olmadığı değerlendirilmektedir.

{kapanış:bilgi}`],

    ['Komisyon / İnceleme Raporu', 'Genel Yazışmalar', '', 'komisyon rapor inceleme tutanak sonuç',
      `İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.

İlgi yazı gereğince okul müdürlüğümüzce oluşturulan komisyon, ..../..../20.. tarihinde toplanarak "........" konusunda gerekli incelemeyi yapmıştır. Komisyonun tespit ve önerilerini içeren rapor ekte sunulmuştur.

{kapanış:bilgi}

Ek: Komisyon raporu (........ sayfa)`],

    ['Süre Uzatımı Talebi', 'Genel Yazışmalar', '', 'süre uzatma ek süre erteleme gecikme',
      `İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.

İlgi yazı ile ..../..../20.. tarihine kadar tamamlanması istenen "........" çalışması, ........ nedeniyle belirtilen süre içinde bitirilememektedir. Çalışmanın eksiksiz ve doğru biçimde tamamlanabilmesi için ..../..../20.. tarihine kadar ek süre verilmesi hususunda {kapanış:gerek2}`],

    ['İstenen Bilgi ve Belgelerin Gönderilmesi', 'Genel Yazışmalar', '', 'belge gönderme evrak bilgi istenen',
      `İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.

İlgi yazı ile okulumuzdan istenen bilgi ve belgeler hazırlanmış olup ekte gönderilmiştir.

{kapanış:bilgi}

Ekler:
........
........`],

    ['Olumsuz Bildirim (Durum Bulunmamaktadır)', 'Genel Yazışmalar', '', 'yoktur bulunmamaktadır olumsuz bildirim sıfır',
      `İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.

İlgi yazı ile bildirilmesi istenen "........" konusunda okulumuzda yapılan inceleme sonucunda, bildirime konu olacak herhangi bir durum bulunmadığı tespit edilmiştir.

{kapanış:bilgi}`],

    ['Eksik Evrakın Tamamlanması', 'Genel Yazışmalar', '', 'eksik evrak tamamlama belge gönderme',
      `İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.

İlgi yazı ile okulumuzca gönderilen dosyada eksik olduğu bildirilen ........ belgesi tamamlanmış olup ekte sunulmuştur. Eksikliğin giderilmesinde gecikmeye yol açan ........ durumu ayrıca düzeltilmiştir.

{kapanış:bilgi}

Ek: ........ (........ sayfa)`],

    ['Toplantı / Eğitime Katılım Bildirimi', 'Genel Yazışmalar', '', 'toplantı eğitim seminer katılım katılımcı bildirim',
      `İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.

İlgi yazı ile ..../..../20.. tarihinde ........ adresinde düzenleneceği bildirilen "........" toplantısına / eğitimine okulumuzu temsilen ........ (T.C. Kimlik No: ........, Unvanı: ........, Telefon: ........) katılacaktır.

{kapanış:bilgi}`],

    ['Ödenek Talebi', 'Genel Yazışmalar', 'ust', 'ödenek para bütçe talep ihtiyaç harcama',
      `Okulumuzun ........ ihtiyacının karşılanabilmesi için yapılan piyasa araştırması sonucunda ........ TL (........ Türk lirası) tutarında ödeneğe ihtiyaç duyulduğu belirlenmiştir. İhtiyacın okul bütçesinden ve okul-aile birliği gelirlerinden karşılanması mümkün olmamaktadır.

Söz konusu ödeneğin okulumuz adına gönderilmesi hususunda {kapanış:gerek2}`],

    ['Bakım-Onarım İhtiyacı Bildirimi', 'Genel Yazışmalar', 'ust', 'onarım tamir bakım arıza bina çatı boya tesisat',
      `Okulumuz binasında yapılan incelemede ........ bölümünde ........ (arıza / hasar) bulunduğu tespit edilmiştir. Söz konusu durum öğrenci ve personelin güvenliği ile eğitim-öğretimin sürekliliği açısından risk oluşturmaktadır.

Gerekli bakım ve onarımın yapılabilmesi için teknik inceleme yaptırılması ve ödenek sağlanması hususunda {kapanış:gerek2}`],

    ['Bilgi / Belge İstenmesi (Eksik Bilgi)', 'Genel Yazışmalar', '', 'bilgi isteme belge isteme eksik',
      `İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.

İlgi yazı ile okulumuzdan yapılması istenen işlemin tamamlanabilmesi için ........ bilgisine / belgesine ihtiyaç duyulmaktadır. Söz konusu bilginin / belgenin okulumuza gönderilmesi hususunda {kapanış:gerek2}`],

    ['Yazının İlgisi Olmadığı / İade', 'Genel Yazışmalar', '', 'iade yanlış gönderilen ilgisi yok geri gönderme',
      `İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.

İlgi yazının içeriği incelenmiş olup yazıda söz edilen ........ okulumuzla ilgili bulunmamaktadır. Yazının ilgili kuruma yönlendirilmesi için iadesi gerekmektedir.

{kapanış:bilgi}`],

    ['Web Sitesinde Yayımlandı / Panoda Duyuruldu', 'Genel Yazışmalar', '', 'duyuru web sitesi pano ilan yayımlandı',
      `İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.

İlgi yazı ve ekleri okulumuzun internet sitesinde ..../..../20.. tarihinde yayımlanmış, aynı tarihte öğretmenler odası ve öğrenci duyuru panolarına asılarak ilgililere duyurulmuştur.

{kapanış:bilgi}`],

    ['Hizmet İçi Eğitim Katılım Bildirimi', 'Genel Yazışmalar', '', 'hizmet içi eğitim kurs seminer katılım',
      `İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.

İlgi yazı ile duyurulan ve ..../..../20.. - ..../..../20.. tarihleri arasında yapılacak olan ........ numaralı "........" hizmet içi eğitim faaliyetine okulumuz ........ öğretmeni ........ katılacaktır. Adı geçenin görevlendirmesi okulumuzca yapılmış, faaliyet süresince derslerinin yürütülmesi için gerekli düzenleme tamamlanmıştır.

{kapanış:bilgi}`],

    ['Olay Bildirimi (Tutanak ve Rapor)', 'Genel Yazışmalar', '', 'olay kaza kavga yaralanma tutanak bildirim',
      `{tarih_bugun} tarihinde saat ........ sıralarında okulumuzda ........ sınıfı öğrencileri arasında bir olay yaşanmıştır. Olaya nöbetçi öğretmen ve okul idaresince hemen müdahale edilmiş; öğrenci velilerine bilgi verilmiş, gerekli görülen öğrenci ........ sağlık kuruluşuna götürülmüştür.

Olayla ilgili düzenlenen tutanak ile okul yönetiminin hazırladığı rapor ekte sunulmuştur. Konunun takibi okul müdürlüğümüzce sürdürülmektedir.

{kapanış:bilgi}

Ekler:
Olay tutanağı
Okul müdürlüğü raporu`],

    ['Denetim / Rehberlik Bulgularının Giderildiği', 'Genel Yazışmalar', '', 'denetim müfettiş rehberlik bulgu eksiklik giderildi',
      `İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.

İlgi yazı ile okulumuzda yapılan denetim ve rehberlik çalışmaları sonucunda tespit edildiği bildirilen eksiklikler giderilmiştir. Her bir bulgu için yapılan işlemler aşağıda belirtilmiştir:

........

{kapanış:bilgi}`],

    ['Aylıksız İzin Dilekçesi Gönderme', 'Genel Yazışmalar', '', 'aylıksız izin ücretsiz izin doğum askerlik dilekçe 108',
      `Okulumuz ........ öğretmeni ........, ........ nedeniyle 657 sayılı Devlet Memurları Kanunu'nun 108. maddesi uyarınca ..../..../20.. tarihinden itibaren ........ süreyle aylıksız izin kullanmak istediğini bildiren dilekçe vermiştir.

Adı geçenin dilekçesi ve dayanak belgeleri ekte sunulmuştur.

{kapanış:gereg}

Ekler:
Dilekçe
Dayanak belge`],

    ['Öğretmen İhtiyacı Bildirimi', 'Genel Yazışmalar', 'ust', 'norm kadro öğretmen açığı ücretli boş ders',
      `Okulumuzda bu eğitim-öğretim yılında ........ dersinin haftalık ........ saatlik ders yükü karşılanamamaktadır. Okulumuzun norm kadrosunda bu alanda ........ öğretmen bulunmasına karşın ........ nedeniyle görevde öğretmen bulunmamaktadır.

Öğrencilerin eğitim-öğretim hakkının aksamaması için söz konusu derslere öğretmen görevlendirilmesi hususunda {kapanış:gerek2}`],

    ['Okul Sosyal Medya Hesabı Oluru', 'Genel Yazışmalar', '', 'sosyal medya hesap instagram paylaşım olur',
      `MÜDÜRLÜK MAKAMINA

Okulumuzda yürütülen eğitim-öğretim ve sosyal etkinliklerin kamuoyuyla paylaşılması amacıyla okulumuz adına resmî bir sosyal medya hesabı açılması planlanmaktadır. Hesabın yönetimi ........ öğretmeni ........ tarafından yapılacak; paylaşımlarda öğrencilerin kişisel verileri 6698 sayılı Kişisel Verilerin Korunması Kanunu'na uygun olarak korunacak, öğrenci görüntüleri velinin yazılı izni olmadan kullanılmayacaktır.

Okulumuz adına sosyal medya hesabı açılması ve yukarıda adı geçen öğretmenin hesap sorumlusu olarak görevlendirilmesi makamınızca da uygun görüldüğü takdirde {kapanış:olurtalep}`],

    ['Güvenli Okul Raporu Gönderme', 'Genel Yazışmalar', '', 'güvenli okul rapor güvenlik okul çevresi',
      `İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.

İlgi yazı gereğince okulumuzun fiziki durumu, okul çevresinin güvenliği ile giriş-çıkışlarda alınan önlemler yerinde incelenmiş ve sonuçları güvenli okul raporunda toplanmıştır. Hazırlanan rapor ekte sunulmuştur.

{kapanış:bilgi}

Ek: Güvenli okul raporu (........ sayfa)`],

    ['Kurum Bilgileri Güncellendi (MEBBİS)', 'Genel Yazışmalar', '', 'mebbis kurum bilgileri güncelleme adres telefon',
      `İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.

İlgi yazı gereğince okulumuzun MEBBİS kurum bilgileri (adres, iletişim bilgileri, bina ve derslik bilgileri) kontrol edilmiş, değişen bilgiler ..../..../20.. tarihinde sisteme girilerek güncellenmiştir.

{kapanış:bilgi}`],

    ['Yeni Mühür Talep Yazısı', 'Genel Yazışmalar', '', 'mühür kaşe talep yıpranma',
      `Okulumuzda kullanılan resmî mühür ........ nedeniyle okunaksız hâle gelmiş ve kullanılamaz duruma gelmiştir. Resmî işlemlerin aksamaması için okulumuz adına yeni bir mühür yaptırılması gerekmektedir.

Eski mühür teslim edilmek üzere okulumuzda muhafaza altına alınmıştır. Yeni mührün yaptırılması hususunda {kapanış:gerek2}`],

    // ---- Tebliğler ve Görevlendirmeler ----
    ['Öğretmenlere Tebliğ Yazısı', 'Tebliğler ve Görevlendirmeler', 'alt', 'tebliğ öğretmenler duyuru imza tebellüğ',
      `İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.

İlgi yazı ve ekleri öğretmenler odası panosuna asılmış, Doküman Yönetim Sistemi üzerinden de öğretmenlerimize iletilmiştir. Yazıda belirtilen hususlara uyulması ve yazının okunduğunu gösteren tebliğ-tebellüğ listesinin imzalanması gerekmektedir.

{kapanış:gereg}`],

    ['Sosyal Kulüpler Tebliği', 'Tebliğler ve Görevlendirmeler', 'alt', 'sosyal kulüp danışman öğretmen toplum hizmeti',
      `Eğitim Kurumları Sosyal Etkinlikler Yönetmeliği gereğince okulumuzda bu eğitim-öğretim yılında kurulan öğrenci kulüpleri ve danışman öğretmenleri, ..../..../20.. tarihli öğretmenler kurulu kararıyla belirlenmiştir.

Danışman öğretmenlerin kulüplerinin yıllık çalışma planını hazırlayarak ..../..../20.. tarihine kadar müdürlüğe teslim etmeleri, kulüp çalışmalarını ve toplum hizmeti etkinliklerini e-Okul sistemine zamanında işlemeleri ve yıl sonunda kulüp faaliyet raporunu düzenlemeleri gerekmektedir.

Kulüp ve danışman öğretmen listesi öğretmenler odası panosunda ilan edilmiştir.

{kapanış:gereg}`],

    ['Sınıf Rehber Öğretmenleri Tebliği', 'Tebliğler ve Görevlendirmeler', 'alt', 'sınıf rehber öğretmeni şube rehberlik görevlendirme',
      `Okulumuzda bu eğitim-öğretim yılında sınıf / şube rehber öğretmeni olarak görevlendirilen öğretmenler, öğretmenler kurulunca kabul edilen görev dağılım çizelgesinde belirtilmiştir.

Sınıf rehber öğretmenlerinin, okul rehberlik ve psikolojik danışma servisi ile iş birliği içinde sınıf rehberlik yıllık planını hazırlamaları, planda yer alan etkinlikleri zamanında uygulamaları, yapılan çalışmaları e-Rehberlik sistemine işlemeleri, öğrenci ve velilerle düzenli görüşmeler yapmaları ve yardıma ihtiyaç duyan öğrencileri rehberlik servisine yönlendirmeleri gerekmektedir.

{kapanış:gereg}`],

    ['Belirli Gün ve Haftalar Tebliği', 'Tebliğler ve Görevlendirmeler', 'alt', 'belirli gün hafta kutlama anma program tören',
      `Bu eğitim-öğretim yılında okulumuzda kutlanacak veya anılacak belirli gün ve haftalar ile bu etkinliklerden sorumlu öğretmenler, öğretmenler kurulu kararıyla belirlenmiştir.

Görevli öğretmenlerin, sorumlu oldukları gün ve haftaya ilişkin programı etkinlik tarihinden en az bir hafta önce okul müdürlüğüne sunmaları, etkinliği öğrencilerin aktif katılımıyla gerçekleştirmeleri ve sonrasında etkinlik raporunu düzenlemeleri gerekmektedir.

{kapanış:gereg}`],

    ['Nöbet Çizelgesi Tebliği', 'Tebliğler ve Görevlendirmeler', 'alt', 'nöbet çizelge nöbetçi öğretmen görev yeri',
      `Okulumuzda ..../..../20.. tarihinden itibaren uygulanacak öğretmen nöbet çizelgesi hazırlanmıştır.

Nöbetçi öğretmenlerin nöbet günlerinde okul müdürlüğünce belirlenen başlama saatinde okulda bulunmaları, belirtilen nöbet yerlerinde teneffüslerde öğrencilerin güvenliğini gözetmeleri, nöbet süresince karşılaştıkları olayları nöbet defterine işlemeleri gerekmektedir. Nöbet değişikliği ancak okul müdürlüğünün izniyle yapılabilir. Nöbet çizelgesi öğretmenler odası panosuna asılmıştır.

{kapanış:gereg}`],

    ['Ders Programı Tebliğ-Tebellüğ Tutanağı', 'Tebliğler ve Görevlendirmeler', 'alt', 'ders programı haftalık program tebellüğ imza',
      `Okulumuzda ..../..../20.. tarihinden itibaren uygulanacak haftalık ders dağıtım çizelgesi ve ders programı hazırlanmıştır.

Her öğretmenin kendi ders programını inceleyerek ders saatlerini, girdiği sınıfları ve boş günlerini kontrol etmesi, bir yanlışlık görmesi hâlinde en geç iki iş günü içinde müdür yardımcısına bildirmesi gerekmektedir. Ders programının teslim alındığı, aşağıdaki listeye ad soyad, tarih ve imza yazılarak belgelenecektir.

Adı Soyadı / Branşı / Teslim Tarihi / İmza:
........

{kapanış:gereg}`],

    ['Ders Denetimi Tebliğ Yazısı', 'Tebliğler ve Görevlendirmeler', 'alt', 'ders denetimi ders ziyareti müdür gözlem',
      `Okul müdürlüğümüzce bu eğitim-öğretim yılı içinde öğretmenlerimizin derslerine ders denetimi amacıyla ziyaretler yapılacaktır. Ders ziyaretlerinde öğretim programının uygulanması, yıllık planlara uygunluk, ölçme ve değerlendirme çalışmaları ile sınıf yönetimi gözlemlenecektir.

Ziyaret takvimi öğretmenlerimize ayrıca duyurulacaktır. Öğretmenlerimizin yıllık ve günlük planları ile e-Okul ders işlemelerini güncel tutmaları gerekmektedir.

{kapanış:gereg}`],

    ['Belletici Öğretmen Görevlendirme Onayı', 'Tebliğler ve Görevlendirmeler', 'ust', 'belletici pansiyon yatılı gece nöbet görevlendirme onay',
      `MÜDÜRLÜK MAKAMINA

İlgi: a) Millî Eğitim Bakanlığına Bağlı Resmî Okullarda Yatılılık, Bursluluk, Sosyal Yardımlar ve Okul Pansiyonları Yönetmeliği.
b) {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.

İlgi (a) Yönetmelik ve ilgi (b) yazı gereğince okulumuz pansiyonunda bu eğitim-öğretim yılında belletici öğretmen olarak görev yapacak öğretmenler, pansiyonda kalan öğrenci sayısı ve nöbet düzeni dikkate alınarak belirlenmiştir.

Aşağıda adı, soyadı ve branşı yazılı öğretmenlerin ..../..../20.. tarihinden itibaren belletici öğretmen olarak görevlendirilmeleri:
........

Makamınızca da uygun görüldüğü takdirde {kapanış:olurtalep}`],

    ['Sınav Görevlendirmesi Bildirimi', 'Tebliğler ve Görevlendirmeler', 'ust', 'sınav görevlendirme gözetmen salon başkanı merkezi sınav',
      `İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.

İlgi yazı ile ..../..../20.. tarihinde yapılacağı bildirilen "........" sınavında görev almak üzere okulumuzdan belirlenen öğretmenlerin adı, soyadı, branşı ve görev türleri aşağıda sunulmuştur:

........

Görevlendirilen öğretmenlere görevleri tebliğ edilmiştir.

{kapanış:bilgi}`],

    ['Destek Eğitim Odası Öğretmen Görevlendirme Onayı', 'Tebliğler ve Görevlendirmeler', 'ust', 'destek eğitim odası özel eğitim kaynaştırma bütünleştirme görevlendirme onay',
      `MÜDÜRLÜK MAKAMINA

İlgi: a) Millî Eğitim Bakanlığı Özel Eğitim Hizmetleri Yönetmeliği.
b) {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.

İlgi (a) Yönetmelik ve ilgi (b) yazı doğrultusunda, okulumuzda kaynaştırma / bütünleştirme yoluyla eğitim alan ve rehberlik ve araştırma merkezince destek eğitim önerilen öğrenciler için açılan destek eğitim odasında, öğrencilerin bireyselleştirilmiş eğitim programlarında yer alan derslerde haftalık ........ saat eğitim verilmesi planlanmıştır.

Destek eğitim odasında aşağıda adı geçen öğretmenlerin belirtilen ders ve saatlerde görevlendirilmeleri:
........

Makamınızca da uygun görüldüğü takdirde {kapanış:olurtalep}`],

    ['Görevlendirme / Olur', 'Tebliğler ve Görevlendirmeler', 'ust', 'görevlendirme olur onay makam',
      `MÜDÜRLÜK MAKAMINA

İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.

İlgi yazı gereğince ..../..../20.. - ..../..../20.. tarihleri arasında yürütülecek "........" çalışmasında görev almak üzere okulumuz ........ (unvanı) ........ (adı soyadı) uygun görülmüştür. Adı geçenin görevlendirme süresince okuldaki görevleri ........ tarafından yürütülecektir.

Adı geçenin belirtilen tarihlerde görevlendirilmesi makamınızca da uygun görüldüğü takdirde {kapanış:olurtalep}`],

    ['Duyuru ve Tebliğ Yapıldı', 'Tebliğler ve Görevlendirmeler', '', 'duyuruldu tebliğ edildi imza listesi personel',
      `İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.

İlgi yazı, okulumuzda görevli tüm personele ..../..../20.. tarihinde imza karşılığında tebliğ edilmiş; yazıda belirtilen hususlara uyulması ilgililere duyurulmuştur.

{kapanış:bilgi}`],

    ['YEĞİTEK Okul Sorumlusu Görevlendirme', 'Tebliğler ve Görevlendirmeler', '', 'yeğitek bilişim sorumlusu fatih etkileşimli tahta eba okul sorumlusu',
      `Okulumuzda bilişim teknolojileri altyapısının, etkileşimli tahtaların ve eğitim içerik platformlarının kullanımının takibi ile bu konudaki bildirimlerden sorumlu olmak üzere ........ öğretmeni ........ (T.C. Kimlik No: ........, Telefon: ........, e-posta: ........) okul sorumlusu olarak görevlendirilmiştir.

{kapanış:bilgi}`],

    ['Kurul ve Komisyonlar Tebliği', 'Tebliğler ve Görevlendirmeler', 'alt', 'kurul komisyon ekip görevlendirme yıllık',
      `Bu eğitim-öğretim yılında okulumuzda oluşturulacak kurul, komisyon ve ekipler ile bunlarda görev alacak personel, ilgili mevzuat hükümleri ve öğretmenler kurulu kararı doğrultusunda belirlenmiştir.

Görevlendirilen personelin kurul ve komisyon çalışmalarını mevzuatında belirtilen zamanlarda yürütmeleri, toplantı tutanaklarını düzenleyerek bir örneğini müdürlüğe teslim etmeleri gerekmektedir.

{kapanış:gereg}`],

    ['Doğrudan Temin Komisyonu Görevlendirme', 'Tebliğler ve Görevlendirmeler', 'alt', 'doğrudan temin piyasa araştırması muayene kabul komisyon',
      `Okulumuzun ........ ihtiyacının 4734 sayılı Kamu İhale Kanunu'nun 22. maddesi kapsamında doğrudan temin usulüyle karşılanması için piyasa fiyat araştırması yapmak üzere sizinle birlikte ........ ve ........ görevlendirilmiştir.

Piyasa araştırmasının ..../..../20.. tarihine kadar tamamlanması, alınan fiyat tekliflerinin ve düzenlenecek piyasa fiyat araştırma tutanağının harcama yetkilisine teslim edilmesi gerekmektedir.

{kapanış:gereg}`],

    ['Dönem Sonu Evrak Teslimi Tebliği', 'Tebliğler ve Görevlendirmeler', 'alt', 'dönem sonu evrak teslim karne not',
      `Birinci dönemin sona ermesi nedeniyle öğretmenlerimizin aşağıda belirtilen evrakı ..../..../20.. günü mesai bitimine kadar müdür yardımcısına teslim etmeleri gerekmektedir:

1. Yazılı sınav kâğıtları ve cevap anahtarları,
2. Performans çalışması ve proje değerlendirme ölçekleri,
3. e-Okul not girişlerinin tamamlandığını gösteren çıktı,
4. Sınıf / şube rehber öğretmenlerince birinci dönem rehberlik faaliyet raporu,
5. Zümre toplantı tutanakları.

Evrakın eksiksiz ve zamanında teslim edilmesi gerekmektedir.

{kapanış:gereg}`],

    ['Sene Sonu Evrak Teslimi Tebliği', 'Tebliğler ve Görevlendirmeler', 'alt', 'sene sonu yıl sonu evrak teslim ilişik kesme',
      `Eğitim-öğretim yılının sona ermesi nedeniyle öğretmenlerimizin yıl sonu evrakını ..../..../20.. tarihine kadar okul müdürlüğüne teslim etmeleri gerekmektedir. Teslim edilecek evrak; yıllık planlar, yazılı sınav evrakı, performans ve proje değerlendirmeleri, zümre ve şube öğretmenler kurulu tutanakları, sınıf rehberlik yıl sonu raporu ile kulüp ve belirli gün ve haftalar faaliyet raporlarından oluşmaktadır.

Evrakını eksiksiz teslim etmeyen öğretmenlerin yaz tatili öncesi ilişik kesme işlemleri tamamlanamayacaktır.

{kapanış:gereg}`],

    ['Sene Başı Görevlendirmeleri Toplu Tebliği', 'Tebliğler ve Görevlendirmeler', 'alt', 'sene başı görev dağılımı görevlendirme toplu tebliğ',
      `Yeni eğitim-öğretim yılında okulumuzda yürütülecek sınıf / şube rehber öğretmenliği, kulüp danışmanlığı, zümre başkanlığı, nöbet, belirli gün ve haftalar ile kurul ve komisyon üyelikleri gibi görevler öğretmenler kurulu toplantısında alınan kararlar doğrultusunda belirlenmiştir.

Görev dağılım çizelgesi öğretmenler odası panosuna asılmıştır. Her öğretmenin çizelgedeki görevlerini inceleyerek imzalaması gerekmektedir.

{kapanış:gereg}`],

    ['Personele Toplantı Duyurusu (OAB ve Veli Toplantısı)', 'Tebliğler ve Görevlendirmeler', 'alt', 'toplantı duyurusu okul aile birliği veli toplantısı genel kurul',
      `Okul-Aile Birliği Yönetmeliği gereğince okul-aile birliği genel kurul toplantısı ile birlikte sınıf veli toplantıları ..../..../20.. günü (saat: ........) okulumuz ........ salonunda yapılacaktır.

Genel kurul toplantısına tüm öğretmenlerimizin katılması, sınıf / şube rehber öğretmenlerimizin genel kurulun ardından kendi sınıflarında veli toplantısını yaparak toplantı tutanağını ve imza listesini müdürlüğe teslim etmeleri gerekmektedir.

{kapanış:gereg}`],

    ['Hizmetli Görev Tebliği', 'Tebliğler ve Görevlendirmeler', 'alt', 'hizmetli temizlik personeli görev tanımı',
      `Okulumuzda hizmetli olarak görev yapmaktasınız. Görev tanımınız ve çalışma düzeniniz aşağıda belirtilmiştir:

1. Sorumluluğunuza verilen ........ bölümlerinin günlük temizliğini ders başlamadan önce tamamlamak,
2. Tuvalet ve lavaboların gün içinde düzenli aralıklarla temizlenmesini ve hijyen malzemesinin eksiksiz bulunmasını sağlamak,
3. Fark ettiğiniz arıza, kırık ve güvenlik sorunlarını gecikmeden okul idaresine bildirmek,
4. Okul idaresince verilecek diğer hizmetleri yerine getirmek.

Görevinizi belirtilen esaslara uygun olarak yürütmenizi {kapanış:rica}`],

    ['Güvenlik Görevlisi Görev Tebliği', 'Tebliğler ve Görevlendirmeler', 'alt', 'güvenlik görevlisi giriş çıkış ziyaretçi kapı',
      `Okulumuzda güvenlik görevlisi olarak görev yapmaktasınız. Çalışma saatleriniz ........ - ........ arası olup görevleriniz şunlardır:

1. Okul giriş kapısında bulunmak, okula gelen ziyaretçilerin kimliklerini ve ziyaret nedenlerini ziyaretçi defterine kaydetmek,
2. Ders saatlerinde öğrencilerin okul idaresinin izni olmadan okuldan çıkmasına engel olmak,
3. Okul bahçesi ve çevresinde güvenliği tehdit eden durumları okul idaresine ve gerektiğinde kolluk kuvvetlerine bildirmek,
4. Giriş ve çıkış saatlerinde öğrencilerin güvenli biçimde okula girip çıkmasına yardımcı olmak.

Görevinizi titizlikle yürütmenizi {kapanış:rica}`],

    ['Bahçe Görevlisi Görev Talimatnamesi Tebliği', 'Tebliğler ve Görevlendirmeler', 'alt', 'bahçe görevlisi talimat peyzaj sulama',
      `Okulumuzda bahçe görevlisi olarak çalışmaktasınız. Görev talimatnameniz aşağıda belirtilmiştir:

1. Okul bahçesi, yeşil alanlar ve oyun alanlarının temizliğini ve bakımını düzenli olarak yapmak,
2. Ağaç, çiçek ve çimlerin sulanmasını ve budanmasını mevsimine uygun biçimde yapmak,
3. Bahçe kapılarını, çitleri ve oyun araçlarını her sabah kontrol ederek tehlike oluşturan durumları okul idaresine bildirmek,
4. Kış aylarında giriş yollarının kar ve buzdan temizlenmesini sağlamak.

Talimatnameye uygun hareket etmenizi {kapanış:rica}`],

    ['Sürekli İşçi Görev Tebliği (696 KHK)', 'Tebliğler ve Görevlendirmeler', 'alt', 'sürekli işçi 696 khk temizlik personeli kadro işçi',
      `696 sayılı Kanun Hükmünde Kararname ile sürekli işçi kadrosuna geçirilerek okulumuzda görevlendirilmiş bulunmaktasınız. Çalışma süreniz haftalık ........ saat olup günlük çalışma saatleriniz ........ - ........ arasıdır.

Okulumuzda ........ (temizlik / bakım-onarım / güvenlik) hizmetlerini, okul idaresince verilecek talimatlar doğrultusunda, iş sağlığı ve güvenliği kurallarına uyarak yürütmeniz; izin ve rapor durumlarınızı önceden okul idaresine bildirmeniz gerekmektedir.

{kapanış:gereg}`],

    ['TYP Çalışanı Görev Tebliği', 'Tebliğler ve Görevlendirmeler', 'alt', 'typ toplum yararına program işkur çalışan',
      `Türkiye İş Kurumu tarafından yürütülen Toplum Yararına Program (TYP) kapsamında ..../..../20.. - ..../..../20.. tarihleri arasında okulumuzda çalışmak üzere görevlendirilmiş bulunmaktasınız.

Program süresince okulumuzun ........ işlerinde, okul idaresince belirlenen saatlerde çalışmanız, devam durumunuzun imza çizelgesine işlenmesi nedeniyle her gün giriş ve çıkışta çizelgeyi imzalamanız, öğrencilerle ilgili hiçbir bilgiyi okul dışına aktarmamanız gerekmektedir.

{kapanış:gereg}`],

    ['İUP Personeli Görev Tebliği', 'Tebliğler ve Görevlendirmeler', 'alt', 'iup işgücü uyum programı işkur personel',
      `Türkiye İş Kurumu tarafından yürütülen İşgücü Uyum Programı (İUP) kapsamında okulumuzda ........ olarak görevlendirilmiş bulunmaktasınız.

Çalışma saatleriniz ........ - ........ arası olup program süresince okul idaresinin talimatlarına uymanız, devam çizelgesini her gün imzalamanız ve mazeretinizi önceden bildirmeniz gerekmektedir. Programın sona ermesiyle okulumuzdaki görevinizin de sona ereceğini hatırlatırız.

{kapanış:gereg}`],

    ['Memur Görev Tebliği', 'Tebliğler ve Görevlendirmeler', 'alt', 'memur görev tanımı yazı işleri evrak',
      `Okulumuzda memur olarak görev yapmaktasınız. Sorumluluğunuzdaki işler aşağıda belirtilmiştir:

1. Gelen ve giden resmî yazıların Doküman Yönetim Sistemi (DYS) üzerinden kayıt, dağıtım ve arşiv işlemleri,
2. Personel özlük dosyalarının güncel tutulması ve izin, rapor işlemlerinin takibi,
3. Öğrenci işleri kapsamında belge düzenleme ve yazışmalarda müdür yardımcısına yardımcı olunması,
4. Okul idaresince verilecek diğer büro hizmetleri.

Görevlerinizi mevzuata uygun ve zamanında yerine getirmenizi {kapanış:rica}`],

    ['Müdür Yardımcısı Görev Tebliği', 'Tebliğler ve Görevlendirmeler', 'alt', 'müdür yardımcısı görev dağılımı sorumluluk',
      `Okulumuzda müdür yardımcısı olarak görev yapmaktasınız. Bu eğitim-öğretim yılında sorumluluğunuza verilen işler şunlardır:

1. ........ sınıf seviyelerinin öğrenci işleri, devam-devamsızlık ve e-Okul işlemleri,
2. Ders programı, nöbet çizelgesi ve ders görevlendirmelerinin hazırlanması ve takibi,
3. Sınav işleri, belirli gün ve haftalar ile sosyal etkinliklerin koordinasyonu,
4. Okul müdürünün bulunmadığı zamanlarda okul müdürlüğünce verilecek görevler.

{kapanış:gereg}`],

    // ---- Personel ve İzin ----
    ['Ücretli Öğretmen Göreve Başlama', 'Personel ve İzin', 'ust', 'ücretli öğretmen göreve başlama ek ders ücretli',
      `İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.

İlgi yazı ile okulumuzda ek ders ücreti karşılığında ........ dersini okutmak üzere görevlendirilen ........ (T.C. Kimlik No: ........), ..../..../20.. tarihinde okulumuzdaki görevine başlamıştır. Adı geçenin haftalık ders yükü ........ saattir.

{kapanış:bilgi}`],

    ['Ücretli Öğretmen Görevden Ayrılma', 'Personel ve İzin', '', 'ücretli öğretmen ayrılma görev sonu ilişik',
      `Okulumuzda ek ders ücreti karşılığında ........ dersini okutmakta olan ........ (T.C. Kimlik No: ........), ........ nedeniyle ..../..../20.. tarihi itibarıyla görevinden ayrılmıştır. Adı geçene ait ek ders ücretleri ayrılış tarihine kadar ödenecek şekilde düzenlenmiştir.

{kapanış:bilgi}`],

    ['Ek Ders Puantajı Gönderme', 'Personel ve İzin', '', 'ek ders puantaj maaş bordro aylık',
      `Okulumuzda görevli yönetici ve öğretmenlerin ........ ayına ait ek ders puantaj cetveli, ders programları ve devam durumları esas alınarak hazırlanmış, kontrol edilerek imzalanmıştır.

Söz konusu puantaj cetveli ekte sunulmuştur.

{kapanış:gereg}

Ek: Ek ders puantaj cetveli (........ sayfa)`],

    ['Personel Bilgilerinin Bildirilmesi', 'Personel ve İzin', '', 'personel listesi bilgi bildirim kadro',
      `İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.

İlgi yazı ile istenen, okulumuzda görevli kadrolu, sözleşmeli ve ücretli personele ilişkin bilgiler MEBBİS kayıtlarıyla karşılaştırılarak hazırlanmış ve aşağıda sunulmuştur:

........

{kapanış:bilgi}`],

    ['Göreve Başlama Yazısı', 'Personel ve İzin', '', 'göreve başlama atama yeni personel',
      `İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.

İlgi yazı ile okulumuza ........ olarak ataması yapılan ........ (T.C. Kimlik No: ........), ..../..../20.. tarihinde okulumuzdaki görevine başlamış ve göreve başlama işlemi MEBBİS üzerinden yapılmıştır.

{kapanış:bilgi}`],

    ['Görevden Ayrılma Yazısı', 'Personel ve İzin', '', 'görevden ayrılma tayin nakil ilişik kesme',
      `İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.

İlgi yazı ile ........ okuluna ataması yapılan okulumuz ........ öğretmeni ........ (T.C. Kimlik No: ........), ..../..../20.. tarihi mesai bitiminde okulumuzdaki görevinden ayrılmış, ilişik kesme işlemleri tamamlanmıştır.

{kapanış:bilgi}`],

    ['İUP / TYP Personeli Göreve Başlama', 'Personel ve İzin', '', 'iup typ işkur göreve başlama',
      `İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.

İlgi yazı ile Türkiye İş Kurumu programları kapsamında okulumuza yönlendirilen aşağıda adı geçen katılımcılar ..../..../20.. tarihinde okulumuzda çalışmaya başlamıştır:

........

Katılımcıların devam çizelgeleri her ay sonunda gönderilecektir.

{kapanış:bilgi}`],

    ['Personel İzin Onayı Bildirimi', 'Personel ve İzin', '', 'izin onay bildirim personel izinli',
      `Okulumuz ........ (unvanı) ........ (adı soyadı), ..../..../20.. - ..../..../20.. tarihleri arasında ........ gün ........ izni kullanmak üzere dilekçe vermiş; talebi okul müdürlüğümüzce uygun görülmüştür. Adı geçen ..../..../20.. tarihinde görevine dönecektir.

İzin süresince adı geçenin görevleri ........ tarafından yürütülecektir.

{kapanış:bilgi}`],

    ['Derece-Kademe İlerlemesi (Terfi)', 'Personel ve İzin', '', 'terfi derece kademe ilerleme intibak',
      `Okulumuz ........ öğretmeni ........ (T.C. Kimlik No: ........), ..../..../20.. tarihi itibarıyla kademe ilerlemesi / derece yükselmesi için gerekli bekleme süresini doldurmuştur. Adı geçenin hizmet belgesi ve sicil bilgileri incelenmiş, terfisine engel bir durumunun bulunmadığı tespit edilmiştir.

Adı geçenin terfi işleminin yapılması hususunda {kapanış:gerek2}`],

    ['KBS Yetki Değişikliği', 'Personel ve İzin', '', 'kbs kamu harcama muhasebe yetki şifre gerçekleştirme görevlisi',
      `Okulumuzda Kamu Harcama ve Muhasebe Bilişim Sistemi (KBS) işlemlerini yürüten ........ (T.C. Kimlik No: ........) ........ nedeniyle ..../..../20.. tarihinden itibaren bu görevi yürütemeyecektir.

Adı geçenin KBS yetkisinin kaldırılması ve aynı işlemleri yürütmek üzere görevlendirilen ........ (T.C. Kimlik No: ........, Unvanı: ........) adına veri hazırlama ve kontrol yetkisi tanımlanması hususunda {kapanış:gerek2}`],

    ['TKYS Yetki Değişikliği', 'Personel ve İzin', '', 'tkys taşınır kayıt kontrol yetkilisi demirbaş',
      `Okulumuzda taşınır kayıt yetkilisi olarak görev yapan ........ (T.C. Kimlik No: ........) ........ nedeniyle bu görevden ayrılmıştır. Taşınırların devir işlemleri tutanakla tamamlanmıştır.

Adı geçenin Taşınır Kayıt ve Yönetim Sistemi (TKYS) yetkisinin kaldırılması ve yerine görevlendirilen ........ (T.C. Kimlik No: ........) adına taşınır kayıt yetkilisi yetkisi tanımlanması hususunda {kapanış:gerek2}`],

    ['Sağlık Raporu Bildirimi', 'Personel ve İzin', 'ust', 'sağlık raporu hastalık izni rapor bildirim 105',
      `Okulumuz ........ öğretmeni ........ (T.C. Kimlik No: ........), ........ sağlık kuruluşundan aldığı ..../..../20.. - ..../..../20.. tarihleri arasını kapsayan ........ gün süreli sağlık raporunu okul müdürlüğümüze teslim etmiştir. Adı geçen 657 sayılı Devlet Memurları Kanunu'nun 105. maddesi uyarınca rapor süresince hastalık izninde sayılacaktır.

Söz konusu rapor ekte sunulmuştur.

{kapanış:bilgi}

Ek: Sağlık raporu`],

    ['Emeklilik Talebi Gönderme', 'Personel ve İzin', '', 'emeklilik emekli dilekçe hizmet süresi',
      `Okulumuz ........ öğretmeni ........ (T.C. Kimlik No: ........), ..../..../20.. tarihinden geçerli olmak üzere emekliye ayrılmak istediğini bildiren dilekçe vermiştir.

Adı geçenin emeklilik dilekçesi ve hizmet belgesi ekte sunulmuştur.

{kapanış:gereg}

Ekler:
Emeklilik dilekçesi
Hizmet belgesi`],

    ['Görevden Ayrılma Bilgi Tablosu', 'Personel ve İzin', '', 'ayrılan personel tablo liste bildirim',
      `İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.

İlgi yazı gereğince ..../..../20.. - ..../..../20.. tarihleri arasında okulumuzdan atama, emeklilik, istifa veya diğer nedenlerle ayrılan personele ilişkin bilgi tablosu hazırlanmıştır. Tabloda her personelin adı soyadı, unvanı, ayrılış tarihi ve ayrılış nedeni yer almaktadır.

{kapanış:bilgi}`],

    ['Görev Yeri Belgesi', 'Personel ve İzin', 'ust', 'görev yeri belgesi çalışma belgesi hizmet',
      `İLGİLİ MAKAMA

........ (T.C. Kimlik No: ........), ..../..../20.. tarihinden bu yana okulumuzda ........ öğretmeni olarak kadrolu / sözleşmeli statüde görev yapmakta olup hâlen görevinin başındadır.

Bu belge, ilgilinin isteği üzerine ........ kurumuna verilmek üzere düzenlenmiştir.`],

    ['Yönetici Göreve Başlama Yazısı', 'Personel ve İzin', '', 'yönetici müdür müdür yardımcısı göreve başlama',
      `İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.

İlgi yazı ile okulumuza ........ (müdür / müdür yardımcısı) olarak görevlendirilen ........ (T.C. Kimlik No: ........), ..../..../20.. tarihinde yöneticilik görevine başlamıştır.

{kapanış:bilgi}`],

    ['Mazeret İzni Onay Yazısı', 'Personel ve İzin', 'ust', 'mazeret izni onay olur evlilik doğum ölüm 104',
      `MÜDÜRLÜK MAKAMINA

Okulumuz ........ öğretmeni ........, ........ nedeniyle 657 sayılı Devlet Memurları Kanunu'nun 104. maddesi uyarınca ..../..../20.. - ..../..../20.. tarihleri arasında ........ gün mazeret izni kullanmak istediğini dilekçesiyle bildirmiştir. Adı geçenin izin süresince dersleri ........ tarafından yürütülecektir.

Adı geçene belirtilen tarihlerde mazeret izni verilmesi makamınızca da uygun görüldüğü takdirde {kapanış:olurtalep}`],

    ['Raporu Hastalık (Sıhhi) İznine Çevirme', 'Personel ve İzin', '', 'rapor hastalık izni sıhhi izin çevirme',
      `Okulumuz ........ öğretmeni ........ (T.C. Kimlik No: ........) için ........ tarafından düzenlenen ..../..../20.. - ..../..../20.. tarihleri arasını kapsayan ........ gün süreli sağlık raporu okul müdürlüğümüze ulaşmıştır.

Devlet Memurlarına Verilecek Hastalık Raporları ile Hastalık ve Refakat İznine İlişkin Usul ve Esaslar Hakkında Yönetmelik hükümleri uyarınca söz konusu raporun hastalık iznine çevrilmesi hususunda {kapanış:gerek2}`],

    ['Müdür İzin Yazısı', 'Personel ve İzin', '', 'müdür izin vekâlet vekil okul müdürü izin',
      `..../..../20.. - ..../..../20.. tarihleri arasında ........ nedeniyle ........ gün izin kullanmak istiyorum. İzinli olduğum süre içinde okul müdürlüğü görevine müdür yardımcısı ........ (T.C. Kimlik No: ........) vekâlet edecektir.

İznimin onaylanması hususunda {kapanış:gerek2}`],

    ['Özlük Dosyası Gönderme Yazısı', 'Personel ve İzin', '', 'özlük dosyası personel dosyası gönderme atama',
      `İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.

İlgi yazı ile ........ okuluna ataması yapılan ve okulumuzdan ayrılan ........ öğretmeni ........ adına tutulan özlük dosyası, dizi pusulasına göre kontrol edilerek kapalı zarf içinde ekte gönderilmiştir.

{kapanış:bilgi}

Ek: Özlük dosyası (dizi pusulası ile, ........ belge)`],

    ['Sendika Üyelik Bildirimi', 'Personel ve İzin', '', 'sendika üyelik aidat 4688',
      `Okulumuz ........ öğretmeni ........ (T.C. Kimlik No: ........), ........ sendikasına üye olmak için düzenlediği üyelik formunu ..../..../20.. tarihinde okul müdürlüğümüze teslim etmiştir.

4688 sayılı Kamu Görevlileri Sendikaları ve Toplu Sözleşme Kanunu hükümleri gereğince üyelik formu işleme alınmış olup sendika aidatının kesilmesi hususunda {kapanış:gerek2}`],

    ['Sendika Üyeliğinden Çekilme (İstifa) Bildirimi', 'Personel ve İzin', '', 'sendika istifa çekilme üyelik sona erme 4688',
      `Okulumuz ........ öğretmeni ........ (T.C. Kimlik No: ........), üyesi bulunduğu ........ sendikasından çekildiğini bildiren ..../..../20.. tarihli çekilme bildirimini okul müdürlüğümüze vermiştir.

4688 sayılı Kamu Görevlileri Sendikaları ve Toplu Sözleşme Kanunu hükümleri gereğince çekilme bildirimi işleme alınmış olup çekilmenin geçerli olacağı tarihten itibaren aidat kesintisinin durdurulması hususunda {kapanış:gerek2}`],

    // ---- Öğrenci İşleri ----
    ['Faaliyet / Etkinlik Raporu', 'Öğrenci İşleri', '', 'faaliyet raporu etkinlik rapor fotoğraf yapıldı',
      `Okulumuzda ..../..../20.. tarihinde "........" etkinliği düzenlenmiştir. Etkinliğe ........ öğrenci ve ........ öğretmen katılmış; etkinlik kapsamında ........ çalışmaları yapılmıştır.

Etkinliğe ilişkin rapor ekte sunulmuştur.

{kapanış:bilgi}

Ek: Etkinlik raporu (........ sayfa)`],

    ['Öğrenci ve Velilere Duyuruldu', 'Öğrenci İşleri', '', 'öğrenci veli duyuru e-okul veli bilgilendirme sistemi',
      `İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.

İlgi yazıda belirtilen hususlar okulumuz öğrencilerine sınıf / şube rehber öğretmenleri aracılığıyla sınıflarda okunarak duyurulmuş, velilere ise e-Okul Veli Bilgilendirme Sistemi ve okulumuzun internet sitesi üzerinden ..../..../20.. tarihinde bildirilmiştir.

{kapanış:bilgi}`],

    ['Öğrenci Disiplin Kurulu Kararı Bildirimi', 'Öğrenci İşleri', '', 'disiplin kurulu karar ceza öğrenci kınama uzaklaştırma',
      `Okulumuz ........ sınıfı ........ numaralı öğrencisi ........ hakkında, ..../..../20.. tarihinde meydana gelen olay nedeniyle okul öğrenci disiplin kurulunca yapılan inceleme sonucunda ..../..../20.. tarih ve ........ sayılı kararla "........" cezası verilmiştir.

Karar, öğrenciye ve velisine tebliğ edilmiş; karar örneği ile soruşturma dosyası ekte sunulmuştur.

{kapanış:bilgi}

Ekler:
Disiplin kurulu karar örneği
Soruşturma dosyası`],

    ['Öğrenci Nakil / Kayıt Bildirimi', 'Öğrenci İşleri', '', 'nakil kayıt naklen gelen giden öğrenci',
      `........ okulunda öğrenim görmekte iken okulumuza nakil için başvuran ........ (T.C. Kimlik No: ........) öğrencinin, velisinin başvurusu üzerine ..../..../20.. tarihinde okulumuz ........ sınıfına nakil kaydı yapılmış ve e-Okul sistemindeki işlemleri tamamlanmıştır.

{kapanış:bilgi}`],

    ['e-Okul Yeni Şube Açılması', 'Öğrenci İşleri', '', 'e-okul yeni şube açma sınıf mevcut',
      `Okulumuzun ........ sınıf seviyesindeki şubelerinin öğrenci mevcudu, yeni kayıtlar ve nakillerle birlikte ........ öğrenciye ulaşmıştır. Mevcut derslik sayısı ve şube başına öğrenci sayısı dikkate alındığında ........ sınıf seviyesinde ........ şubesinin açılmasına ihtiyaç duyulmaktadır.

Söz konusu şubenin e-Okul sisteminde açılması hususunda {kapanış:gerek2}`],

    ['Gezi / Sosyal Etkinlik İzin Talebi', 'Öğrenci İşleri', '', 'gezi okul gezisi ziyaret müze izin onay',
      `Okulumuz ........ sınıfı öğrencilerinin derslerde kazandıkları bilgileri yerinde gözlemlemeleri amacıyla ..../..../20.. tarihinde ........ ilinde / ilçesinde ........ gezisi düzenlenmesi planlanmıştır. Geziye ........ öğrenci ile ........ öğretmen katılacak, ulaşım ........ ile sağlanacaktır.

Eğitim Kurumları Sosyal Etkinlikler Yönetmeliği hükümlerine göre hazırlanan gezi planı, veli izin belgeleri ve katılımcı listesi ekte sunulmuştur.

Gezinin yapılabilmesi için izin verilmesi hususunda {kapanış:gerek2}

Ekler:
Gezi planı
Veli izin belgeleri
Katılımcı öğrenci ve öğretmen listesi`],

    ['Veli Toplantısı Yapıldı Bildirimi', 'Öğrenci İşleri', '', 'veli toplantısı yapıldı tutanak katılım',
      `Okulumuzda ..../..../20.. tarihinde tüm sınıflarda veli toplantıları yapılmıştır. Toplantılara toplam ........ veli katılmış; öğrencilerin başarı ve devam durumları, okul kuralları ve rehberlik çalışmaları hakkında bilgi verilmiştir.

{kapanış:bilgi}`],

    ['Taşımalı Eğitim Bilgileri Bildirimi', 'Öğrenci İşleri', '', 'taşımalı eğitim servis taşıma öğrenci güzergâh',
      `Okulumuza taşıma yoluyla gelen öğrencilerin yerleşim birimlerine göre sayıları, güzergâhları ve araç bilgileri kontrol edilerek aşağıda sunulmuştur:

........

Taşınan öğrenci sayısında meydana gelen değişiklikler e-Okul sistemine işlenmiştir.

{kapanış:bilgi}`],

    ['Sosyal Etkinlik Uygunluk Görüşü', 'Öğrenci İşleri', '', 'sosyal etkinlik uygunluk görüş yarışma proje katılım',
      `İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.

İlgi yazı ile okulumuzda uygulanması önerilen "........" etkinliği, Eğitim Kurumları Sosyal Etkinlikler Yönetmeliği hükümleri, öğrencilerin yaş ve gelişim düzeyleri ile okulumuzun imkânları bakımından incelenmiştir. Etkinliğin ........ sınıf seviyelerinde, ders saatleri dışında ve velilerin yazılı izni alınarak uygulanmasının uygun olacağı değerlendirilmektedir.

{kapanış:bilgi}`],

    ['Öğrenim Durum Belgesi', 'Öğrenci İşleri', '', 'öğrenim durum belgesi mezun tasdikname karne',
      `İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.

İlgi yazı ile öğrenim durumu sorulan ........ (T.C. Kimlik No: ........), okulumuza ..../..../20.. tarihinde kayıt yaptırmış olup ........ eğitim-öğretim yılında ........ sınıfını ........ (bitirmiş / bitirmeden ayrılmış) durumdadır. Adı geçenin okulumuzdaki kayıtlarına göre düzenlenen öğrenim durum belgesi ekte gönderilmiştir.

{kapanış:bilgi}

Ek: Öğrenim durum belgesi`],

    ['Diploma Kayıt Örneği', 'Öğrenci İşleri', '', 'diploma kayıt örneği diploma kaybı mezuniyet',
      `İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.

İlgi yazı ile istenen ........ (T.C. Kimlik No: ........) adlı mezunumuza ait diploma kaydı okulumuz diploma defterinde incelenmiştir. Adı geçenin ..../..../20.. tarihinde okulumuzdan mezun olduğu ve ........ sayılı diplomasının düzenlendiği tespit edilmiş; diploma kayıt örneği onaylanarak ekte gönderilmiştir.

{kapanış:bilgi}

Ek: Diploma kayıt örneği`],

    ['Eğitsel Değerlendirme İsteği Gönderme', 'Öğrenci İşleri', '', 'ram rehberlik araştırma merkezi eğitsel değerlendirme tanılama özel eğitim',
      `Okulumuz ........ sınıfı ........ numaralı öğrencisi ........, sınıf öğretmeni ve okul rehberlik servisinin gözlemlerine göre öğrenme sürecinde akranlarından belirgin biçimde farklı özellikler göstermektedir. Öğrencinin özel eğitim ihtiyacının belirlenmesi için velisinin onayı alınmış; eğitsel değerlendirme istek formu ve ilgili belgeler ekte sunulmuştur.

Öğrencinin Rehberlik ve Araştırma Merkezince eğitsel değerlendirme ve tanılamasının yapılması hususunda {kapanış:gerek2}

Ekler:
Eğitsel değerlendirme istek formu
Veli onay belgesi
Öğrenci gözlem formu`],

    ['Ders Dışı Eğitim (Egzersiz) Çalışması Oluru', 'Öğrenci İşleri', 'ust', 'egzersiz ders dışı eğitim çalışması spor satranç olur',
      `MÜDÜRLÜK MAKAMINA

Okulumuzda bu eğitim-öğretim yılında öğrencilerin ilgi ve yeteneklerini geliştirmek amacıyla ders dışı eğitim çalışmaları kapsamında ........ egzersiz çalışması yapılması planlanmıştır. Çalışma haftada ........ saat, ........ günleri saat ........ - ........ arasında okulumuz ........ bölümünde ........ öğretmeni ........ tarafından yürütülecek olup ........ öğrenci katılacaktır.

Söz konusu egzersiz çalışmasının yapılması makamınızca da uygun görüldüğü takdirde {kapanış:olurtalep}`],

    ['Öğrenci Belgesi', 'Öğrenci İşleri', '', 'öğrenci belgesi okul belgesi kayıt belgesi',
      `İLGİLİ MAKAMA

........ (T.C. Kimlik No: ........), bu eğitim-öğretim yılında okulumuz ........ sınıfı ........ numaralı öğrencisidir.

Bu belge, velisinin isteği üzerine ........ kurumuna verilmek üzere düzenlenmiştir.`],

    ['Devamsızlık Mektubu (İlkokul ve Ortaokul)', 'Öğrenci İşleri', 'alt', 'devamsızlık özürsüz gelmedi veli mektup ilkokul ortaokul',
      `DEVAMSIZLIK MEKTUBU

Sayın Veli,

Velisi bulunduğunuz {okul} ........ sınıfı ........ numaralı öğrencisi ........, ..../..../20.. tarihi itibarıyla ........ gün özürlü, ........ gün özürsüz olmak üzere toplam ........ gün okula devam etmemiştir.

İlköğretim çağındaki çocukların okula düzenli devamını sağlamak velinin yasal sorumluluğudur. Çocuğunu özürsüz olarak okula göndermeyen velilere 222 sayılı İlköğretim ve Eğitim Kanunu'nun 52. maddesi gereğince idari para cezası uygulanabilmektedir.

Öğrencimizin devamsızlığının nedenini öğrenmek ve birlikte çözüm bulmak için en kısa sürede okula gelerek sınıf öğretmeni / sınıf rehber öğretmeni ile görüşmenizi {kapanış:rica}`],

    ['Devamsızlık Mektubu (Ortaöğretim - Lise)', 'Öğrenci İşleri', 'alt', 'devamsızlık lise özürsüz 10 gün 30 gün sınıf tekrarı veli mektup',
      `DEVAMSIZLIK MEKTUBU

Sayın Veli

Velisi bulunduğunuz {okul} ........ sınıfı ........ numaralı öğrencisi ........, ..../..../20.. tarihine kadar ........ gün özürsüz ve ........ gün özürlü devamsızlık yapmış olup toplam devamsızlığı ........ güne ulaşmıştır.

Özürsüz devamsızlığı ........ günü, toplam devamsızlığı ........ günü aşan öğrenciler başarısız sayılır.

Öğrencimizin eğitimini aksatmadan sürdürebilmesi için devamsızlığın nedenleri üzerinde birlikte durmamız gerekmektedir. En kısa sürede okula gelerek sınıf rehber öğretmeni ile görüşmenizi {kapanış:rica}`],

    // ---- Mali İşler ve Doğrudan Temin ----
    ['Toplu Ücret Onayı (Ek Ders Olur)', 'Mali İşler ve Doğrudan Temin', 'ust', 'ek ders onay olur ücret toplu ek ders karar',
      `MÜDÜRLÜK MAKAMINA

İlgi: a) Millî Eğitim Bakanlığı Yönetici ve Öğretmenlerinin Ders ve Ek Ders Saatlerine İlişkin Karar.
b) Okulumuzun bu eğitim-öğretim yılına ait haftalık ders dağıtım çizelgesi.

İlgi (a) Karar ve ilgi (b) çizelge doğrultusunda okulumuzda görevli yönetici ve öğretmenlerin maaş karşılığı ders saatlerini aşan derslerinin, ..../..../20.. - ..../..../20.. tarihleri arasında ek ders ücreti karşılığında okutulması planlanmıştır. Öğretmenlerin haftalık ek ders saatleri ekli listede gösterilmiştir.

Listede adı geçen personelin belirtilen saatlerde ek ders ücreti karşılığı görevlendirilmesi makamınızca da uygun görüldüğü takdirde {kapanış:olurtalep}

Ek: Ek ders görevlendirme listesi`],

    ['Birleştirilmiş Sınıf Ek Ders Ücret Onayı', 'Mali İşler ve Doğrudan Temin', 'ust', 'birleştirilmiş sınıf ek ders ücret onay köy okulu',
      `MÜDÜRLÜK MAKAMINA

Okulumuzda bu eğitim-öğretim yılında ........ ve ........ sınıfları birleştirilmiş sınıf olarak eğitim görmekte olup bu sınıfların öğretmeni ........, birleştirilmiş sınıf uygulaması nedeniyle haftada ........ saat ek ders görevi yürütmektedir.

Millî Eğitim Bakanlığı Yönetici ve Öğretmenlerinin Ders ve Ek Ders Saatlerine İlişkin Karar'ın birleştirilmiş sınıflara ilişkin hükümleri uyarınca adı geçen öğretmene ..../..../20.. tarihinden itibaren birleştirilmiş sınıf ek ders ücreti ödenmesi makamınızca da uygun görüldüğü takdirde {kapanış:olurtalep}`],

    ['Malzeme / Demirbaş Talep', 'Mali İşler ve Doğrudan Temin', '', 'malzeme demirbaş talep sıra masa dolap',
      `Okulumuzda bu eğitim-öğretim yılında artan öğrenci sayısı ve kullanım ömrünü tamamlayan eşyalar nedeniyle aşağıda belirtilen malzeme ve demirbaşlara ihtiyaç duyulmaktadır:

........

Söz konusu malzemelerin okulumuza gönderilmesi hususunda {kapanış:gerek2}`],

    ['Doğrudan Temin Onay Belgesi (Olur)', 'Mali İşler ve Doğrudan Temin', 'ust', 'doğrudan temin onay belgesi olur 22/d alım',
      `MÜDÜRLÜK MAKAMINA

Okulumuzun ........ ihtiyacı, 4734 sayılı Kamu İhale Kanunu'nun 22. maddesinin (d) bendi kapsamında doğrudan temin usulüyle karşılanacaktır. İhtiyacın yaklaşık maliyeti ........ TL olup harcama okul bütçesinin ........ tertibinden yapılacaktır. Piyasa fiyat araştırması, görevlendirilen ........ ve ........ tarafından yapılacaktır.

İhtiyacın doğrudan temin usulüyle karşılanması makamınızca da uygun görüldüğü takdirde {kapanış:olurtalep}`],

    ['Teklif İsteme Yazısı', 'Mali İşler ve Doğrudan Temin', 'alt', 'teklif isteme firma fiyat teklifi doğrudan temin',
      `Okulumuzun ihtiyacı olan ve aşağıda cinsi, miktarı ve teknik özellikleri belirtilen mal / hizmet, 4734 sayılı Kamu İhale Kanunu'nun 22. maddesi kapsamında doğrudan temin usulüyle satın alınacaktır.

Cinsi / Miktarı / Teknik Özellikleri:
........

Söz konusu mal / hizmet için KDV hariç birim fiyat ve toplam tutarı gösteren, kaşeli ve imzalı teklifinizi en geç ..../..../20.. günü mesai bitimine kadar okul müdürlüğümüze ulaştırmanızı {kapanış:rica}`],

    ['Piyasa Fiyat Araştırması Bildirimi', 'Mali İşler ve Doğrudan Temin', '', 'piyasa araştırması fiyat sonuç bildirim',
      `Okulumuzun ........ ihtiyacı için yapılan piyasa fiyat araştırması tamamlanmıştır. Araştırmada ........ firmadan teklif alınmış, en uygun teklifin ........ TL ile ........ firmasına ait olduğu tespit edilmiştir.

{kapanış:bilgi}`],

    ['Muayene ve Kabul Tutanağı Gönderme', 'Mali İşler ve Doğrudan Temin', '', 'muayene kabul tutanak teslim alma komisyon',
      `Okulumuzca doğrudan temin usulüyle satın alınan ........ malzemesi ..../..../20.. tarihinde okulumuza teslim edilmiştir. Teslim alınan malzeme muayene ve kabul komisyonunca incelenmiş, sipariş edilen nitelik ve miktara uygun olduğu görülerek kabul edilmiştir.

Düzenlenen muayene ve kabul tutanağı ekte sunulmuştur.

{kapanış:bilgi}

Ek: Muayene ve kabul komisyonu tutanağı`],

    ['Fatura Ödeme Talebi', 'Mali İşler ve Doğrudan Temin', '', 'fatura ödeme elektrik su doğalgaz internet',
      `Okulumuzun ........ ayına ait ........ (elektrik / su / doğalgaz / internet) faturası ........ TL tutarında tahakkuk etmiş olup son ödeme tarihi ..../..../20.. olarak bildirilmiştir. Fatura tutarının okulumuz ödeneğinden karşılanması mümkün olmamaktadır.

Gecikme faizi oluşmaması için fatura bedelinin ödenmesi hususunda {kapanış:gerek2}`],

    ['OAB İhtiyaç ve Harcama Talebi', 'Mali İşler ve Doğrudan Temin', '', 'okul aile birliği oab harcama ihtiyaç talep',
      `Okulumuzda ........ ihtiyacı ortaya çıkmıştır. İhtiyacın giderilmesi için yapılan araştırmada yaklaşık ........ TL harcama yapılması gerektiği belirlenmiştir.

Okul-Aile Birliği Yönetmeliği hükümleri çerçevesinde söz konusu harcamanın birlik gelirlerinden karşılanması için birlik yönetim kurulunca değerlendirilmesini {kapanış:rica}`],

    ['OAB Banka Yetkilisi / İmza Sirküleri', 'Mali İşler ve Doğrudan Temin', '', 'okul aile birliği banka yetkili imza sirküleri hesap',
      `Okulumuz okul-aile birliğinin ..../..../20.. tarihinde yapılan genel kurul toplantısında seçilen yönetim kurulu, ilk toplantısında görev dağılımı yapmıştır.

Birliğin ........ şubesinde bulunan ........ numaralı hesabında, birlik başkanı ........ ile birlik muhasip üyesi ........ müşterek imza ile işlem yapmaya yetkili kılınmıştır. Yönetim kurulu kararı ve yetkililerin imza örnekleri bankaya ayrıca teslim edilecektir.

{kapanış:gereg}`],

    ['OAB Ödeme Talimatı', 'Mali İşler ve Doğrudan Temin', 'alt', 'okul aile birliği ödeme talimatı banka havale',
      `Okulumuz okul-aile birliğinin bankanız ........ şubesinde bulunan ........ IBAN numaralı hesabından, ........ karşılığı olarak ........ adına kayıtlı ........ IBAN numaralı hesaba ........ TL (........ Türk lirası) ödeme yapılması yönetim kurulunun ..../..../20.. tarihli ve ........ sayılı kararıyla uygun görülmüştür.

Söz konusu ödemenin yapılmasını {kapanış:rica}`],

    ['OAB Genel Kurul Sonuç Bildirimi', 'Mali İşler ve Doğrudan Temin', '', 'okul aile birliği genel kurul sonuç yönetim kurulu seçim',
      `İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.

İlgi yazı doğrultusunda okulumuz okul-aile birliği genel kurul toplantısı ..../..../20.. tarihinde yapılmıştır. Toplantıda yönetim ve denetim kurulu üyeleri seçilmiş, yönetim kurulunun ilk toplantısında görev dağılımı yapılmıştır. Seçilen üyelerin listesi ve toplantı tutanağı ekte sunulmuştur.

{kapanış:bilgi}

Ekler:
Genel kurul toplantı tutanağı
Yönetim ve denetim kurulu üye listesi`],

    ['KDV İstisna Belgesi (Eğitime %100 Destek)', 'Mali İşler ve Doğrudan Temin', '', 'kdv istisna bağış yardım destek hayırsever',
      `Okulumuza ........ tarafından bağış olarak yaptırılacak ........ işi / teslim edilecek ........ malzemesi için 3065 sayılı Katma Değer Vergisi Kanunu'nun bağışlara ilişkin istisna hükümlerinden yararlanılması talep edilmektedir.

Söz konusu bağışın kabulü ve istisna belgesinin düzenlenmesi hususunda {kapanış:gerek2}`],

    ['Anasınıfı Banka Ödeme Talimatı', 'Mali İşler ve Doğrudan Temin', 'alt', 'anasınıfı ana sınıfı aidat banka ödeme talimatı',
      `Okulumuz anasınıfı gelirlerinin toplandığı bankanız ........ şubesindeki ........ IBAN numaralı hesaptan, ........ ayına ait ........ giderinin karşılanması amacıyla ........ adına kayıtlı ........ IBAN numaralı hesaba ........ TL ödeme yapılmasını {kapanış:rica}`],

    ['Lüzum Kâğıdı (Doğrudan Temin)', 'Mali İşler ve Doğrudan Temin', '', 'lüzum kâğıdı ihtiyaç belgesi doğrudan temin',
      `Okulumuzun ........ biriminde kullanılmak üzere aşağıda cinsi ve miktarı belirtilen malzemeye ihtiyaç duyulmaktadır. Malzemenin ambarda bulunmadığı taşınır kayıt yetkilisince tespit edilmiştir.

........

Malzemenin doğrudan temin usulüyle satın alınması hususunda {kapanış:gerek2}`],

    ['Yaklaşık Maliyet İçin Fiyat İsteme', 'Mali İşler ve Doğrudan Temin', 'alt', 'yaklaşık maliyet fiyat isteme firma teklif',
      `Okulumuzca yaptırılması planlanan ........ işinin yaklaşık maliyetinin belirlenmesi amacıyla fiyat araştırması yapılmaktadır. Bu yazı bir sipariş veya teklif daveti niteliği taşımamaktadır.

Kalem / Miktar / Birim:
........

Aşağıda belirtilen kalemler için KDV hariç birim fiyatlarınızı gösteren fiyat bilgisini ..../..../20.. tarihine kadar okul müdürlüğümüze iletmenizi {kapanış:rica}`],

    ['Birim Fiyat Teklif Mektubu', 'Mali İşler ve Doğrudan Temin', '', 'birim fiyat teklif mektubu firma',
      `Okulumuzun ........ ihtiyacına ilişkin birim fiyat teklif mektubu örneği aşağıda sunulmuştur. Teklif veren; işin tüm şartlarını okuyup kabul ettiğini, teklif ettiği birim fiyatların KDV hariç olduğunu ve teklifin ........ gün süreyle geçerli olduğunu beyan eder.

Sıra No / Malın Cinsi / Miktarı / Birimi / Birim Fiyatı / Tutarı:
........

Toplam Tutar (KDV hariç): ........ TL

{kapanış:bilgi}`],

    ['Yaklaşık Maliyet Hesaplama Cetveli', 'Mali İşler ve Doğrudan Temin', '', 'yaklaşık maliyet hesap cetveli ortalama',
      `Okulumuzun ........ ihtiyacının yaklaşık maliyeti, ........ firmadan alınan fiyat bilgilerinin aritmetik ortalaması esas alınarak hesaplanmıştır. Hesaplamada aşırı düşük veya aşırı yüksek fiyatlar değerlendirme dışında tutulmuştur.

Sıra No / Malın Cinsi / Miktarı / Firma Fiyatları / Ortalama Birim Fiyat / Tutarı:
........

Yaklaşık maliyet toplamı (KDV hariç): ........ TL

{kapanış:bilgi}`],

    ['Piyasa Fiyat Araştırma Tutanağı', 'Mali İşler ve Doğrudan Temin', '', 'piyasa fiyat araştırma tutanağı komisyon teklif',
      `Okulumuzun ........ ihtiyacının doğrudan temin usulüyle karşılanması için görevlendirilen piyasa araştırma görevlilerince ..../..../20.. tarihinde fiyat araştırması yapılmıştır. Alınan teklifler aşağıda gösterilmiştir:

Firma Adı / Teklif Tutarı (KDV hariç):
........

Yapılan inceleme sonucunda ihtiyacın en uygun teklifi veren ........ firmasından ........ TL bedelle satın alınmasının uygun olacağı kanaatine varılmıştır.

{kapanış:bilgi}`],

  ];

  var T = {}, C = {}, D = {}, H = {};
  KAYITLAR.forEach(function (r) {
    T[r[0]] = r[4];
    C[r[0]] = r[1];
    if (r[2]) D[r[0]] = r[2];
    if (r[3]) H[r[0]] = r[3];
  });
  return { T: T, C: C, D: D, H: H };
})();
if (typeof module === 'object' && module.exports) module.exports = YZ_DATA;
