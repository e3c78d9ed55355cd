// Package record of this build: which product it is and which templates it keeps.
// The launcher's self-test and its update check read this file as text, so the
// record keeps one field per line and exactly one blank after each colon.
var QX_PAKET = {
  "ad": "Pelmira",
  "surum": "1.1.7",
  "tur": "sinif",
  "katlar": ["Rehberlik", "Sınıf Listeleri ve Kayıtlar", "Veli", "Yazı Şablonları", "Mevzuat", "Tüm Evraklar", "Ölçme ve Değerlendirme"],
  "idler": ["sok", "qx_olcme_kutuphanesi"],
  "haric": ["rhb_bireysel", "rhb_icmal"]
};
if (typeof module === 'object' && module.exports) module.exports = QX_PAKET;
