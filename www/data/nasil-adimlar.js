// Written-out steps of the "Nasıl çalışır?" box for the main screens, by screen id. Every
// other screen gets steps composed from what it shows.
var NASIL_ADIMLAR = {
  profil: [
    'Üstteki «Profilim» düğmesine tıkla.',
    '«Adınız soyadınız», «Branşınız», «Okulunuz», «İl» ve «İlçe» alanlarını doldur.',
    'İstersen «Okul müdürü», «Sınıf/Şube» ve «Zümre başkanı» alanlarını da doldur.',
    'Zümre üyelerini «+ Üye ekle» ile ekle; listeden çıkarmak istediğin üyeyi «−» ile sil.',
    '«Kaydet» düğmesine tıkla; bilgilerin yalnızca bu cihazda saklanır.',
  ],
  gizlilik: [
    'Üstteki «Gizlilik» düğmesine tıkla.',
    'Metni oku: programı hesap açmadan kullanabilirsin, eşitleme isteğe bağlıdır ve kişisel verilerin korunmasına ilişkin notlar bu metindedir.',
    'Okuduktan sonra soldaki listeden bir bölüme geç (telefonda sol alttaki «☰» menü düğmesinden).',
  ],
  hesap: [
    'Üstteki «☁ Hesap» düğmesine tıkla.',
    'Cihazlar arasında bulut eşitlemesi istiyorsan giriş ya da kayıt alanlarını doldur.',
    'Eşitleme istemiyorsan paneli kapat ve hesap açmadan çalışmaya devam et.',
  ],
  home: [
    'Önce üstteki «Profilim» bölümünü doldur ve kaydet.',
    'Soldaki listeden bir şablon seç (telefonda sol alttaki «☰» menü düğmesinden).',
    'Tarihi ve gerekli alanları doldur.',
    '«Word (.docx) indir», «PDF olarak kaydet» veya «Yazdır» ile çıktı al.',
  ],
  mevzuat: [
    'Soldaki listeden «Mevzuat Hızlı Başvuru (çevrimdışı)» bölümünü aç.',
    'Arama kutusuna aradığın konuyu yaz.',
    'Sonuçlardan bir maddeye tıkla ve metni oku.',
    'Bu bölüm çevrimdışı çalışır; resmî bir işlemden önce metni güncel resmî kaynakla karşılaştır.',
  ],
  yazi: [
    'Soldaki listeden «Resmî Yazı ve Dilekçe Şablonları» bölümünü aç.',
    'Bir kategoriden ihtiyacın olan şablonu seç.',
    'Alanları doldur; yazının başlığının profilindeki okul bilgisinden geldiğini kontrol et.',
    'Yazıyı Word dosyası olarak indir ya da yazdır.',
  ],
  ev_tum: [
    'Soldaki listeden «Tüm Evraklar (kategori / ay / bu ay)» bölümünü aç.',
    'Listeyi kategoriye ya da aya göre süz.',
    'Bir satıra tıklayarak o şablonu aç.',
    'Listeye dönmek için «← Geri» düğmesine tıkla.',
  ],
  ev_hatir: [
    'Soldaki listeden «Hatırlatıcılar» bölümünü aç.',
    'Bu ayın ve yaklaşan ayların görevlerine göz at.',
    'Bir göreve tıklayarak şablonunu aç.',
    'Tamamladığın görevleri takip et; listeye dönmek için «← Geri» düğmesine tıkla.',
  ],
  qx_siniflar: [
    'Soldaki listeden «Sınıf Listelerim (e-Okul / Ravelin)» bölümünü aç.',
    'Kayıtlı bir sınıfı seç ya da e-Okul veya Ravelin dosyasından yeni bir liste içe aktar.',
    'Öğrencileri kontrol et, eksik olanları ekle.',
    'Bu liste sosyometri, risk haritası ve kayıtlarda öğrenci seçimine kaynaklık eder.',
  ],
  qx_kayitlar: [
    'Soldaki listeden «Rehberlik Kayıtlarım» bölümünü aç.',
    'Kayıt türünü seç ve öğrenciyi bul.',
    'Kaydı kaydet.',
    'Kayıtlar yalnızca bu cihazda (eşitleme açıksa hesabında da) saklanır.',
  ],
  rhb_sosyometri: [
    'Soldaki listeden «Sosyometri ve “Kimdir Bu?” Uygulaması» bölümünü aç.',
    'Sınıfı seç, öğrencilerin tercihlerini ya da cevaplarını gir.',
    'Sonuçları hesapla ve sosyogramı incele.',
    'Çıktı alırken öğrencilerin mahremiyetini gözet.',
  ],
  rhb_risk: [
    'Soldaki listeden «Sınıf Risk Haritası» bölümünü aç.',
    'Sınıfı seç ve risk alanlarını doldur; gerekmedikçe tam ad yazma.',
    'Haritayı kaydet.',
    'Yıl sonu raporu için çıktı düğmesini kullan.',
  ],
  rhb_hedef: [
    'Soldaki listeden «Yıllık Hedef ve Etkinlik Bankası» bölümünü aç.',
    'Eğitim-öğretim yılını kontrol et ve genel hedefi oku.',
    'Aylık önerilerden sınıfına uygun olanları seç.',
    'Düğmesi bulunan yerlerde seçtiklerini yıllık plana ekle.',
  ],
  rhb_erehberlik: [
    'Soldaki listeden «e-Rehberlik’e Giriş Hazırlığı (kopyala-yapıştır)» bölümünü aç.',
    'Planın satırlarına göz at.',
    'İhtiyacın olan alanı yanındaki kopyala düğmesiyle kopyala.',
    'Kopyaladığın metni e-Rehberlik’e kendin yapıştır; bu araç hiçbir sisteme bağlanmaz.',
  ],
  rhb_rapor: [
    'Soldaki listeden «Sınıf Rapor Dosyası (rehberlik servisine)» bölümünü aç.',
    'Sınıfı seç, yıl sonu ya da aylık sayıları doldur.',
    'Risk haritası dağılımını kontrol et; dosyada öğrenci adı yer almaz.',
    'Dosyayı kaydet ya da yazdır ve rehberlik servisine teslim et.',
  ],
  rhb_yedek: [
    'Soldaki listeden «Şifreli Yedek ve Sınıf Devri» bölümünü aç.',
    'Bir yedek parolası yaz; yedek bu cihazda şifrelenir, ağa hiçbir şey gönderilmez.',
    'Yedeği indir.',
    'Bir sınıfı devralırken dosyayı seç, aynı parolayı yaz ve içe aktar.',
  ],
  // Common to the written-exam screens (ids beginning with "sv_").
  sv_: [
    '«Yazılı / Sınav» altında istediğin çıktıyı seç ya da üstteki sekmelerle geçiş yap.',
    'Ders, sınıf, sınav numarası ve tarih alanlarını doldur.',
    'Soruları ve puan dağılımını kontrol et; istersen öneri iste (internet bağlantısı gerekir).',
    'Kâğıt, cevap anahtarı ya da analiz görünümüne geç.',
    'Word dosyası olarak indir ya da yazdır.',
  ],
};
if (typeof module === 'object' && module.exports) module.exports = NASIL_ADIMLAR;
