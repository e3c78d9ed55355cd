'use strict';
// Turkish-aware search: the words a teacher types find the screen whose title says it with
// other endings, in another order, or only in its search words.
const test = require('node:test');
const assert = require('node:assert/strict');

const TRK = require('../../www/core/metin.js');
globalThis.QX = require('../../www/core/qx.js');
const QX = require('../../www/core/kayit.js');
const GS = require('../../www/core/ara.js');

// The entries of this edition's side list, with the search words the tool screens carry.
const KAYITLAR = [
  ['veli_onam', 'Veli', 'Veli Onam / Açık Rıza Formu (KVKK)'],
  ['sok', 'Toplantı Tutanakları', 'Şube Öğretmenler Kurulu (ŞÖK) Tutanağı'],
  ['veli', 'Veli', 'Veli Toplantısı Tutanağı'],
  ['veli_davet', 'Veli', 'Veli Toplantısı Davet Mektubu'],
  ['veli_imza', 'Veli', 'Veli Toplantısı İmza Listesi'],
  ['rehber_ogrenci_gorusme', 'Rehberlik', 'Öğrenci Görüşme Formu'],
  ['rehber_veli_gorusme', 'Rehberlik', 'Veli Görüşme Formu'],
  ['rehber_gozlem', 'Rehberlik', 'Öğrenci Gözlem Formu'],
  ['sinif_rehberlik', 'Rehberlik', 'Sınıf Rehberlik Yıllık Planı'],
  ['ev_rehber_yilsonu', 'Rehberlik', 'Sınıf Rehber Öğretmeni Yıl Sonu Raporu'],
  ['rhb_aylik', 'Rehberlik', 'Sınıf Rehberlik Aylık Faaliyet Raporu', 'aylık rapor ay sonu faaliyet raporu etkinlik raporu'],
  ['qx_siniflar', 'Sınıf Listeleri ve Kayıtlar', 'Sınıf Listelerim (e-Okul / Ravelin)', 'öğrenci listesi sınıf listesi şube listesi Excel xls csv içe aktar yükle'],
  ['qx_kayitlar', 'Sınıf Listeleri ve Kayıtlar', 'Rehberlik Kayıtlarım', 'kayıt defteri yapılan çalışmalar görüşme sayısı sayım'],
  ['rhb_sosyometri', 'Rehberlik', 'Sosyometri ve "Kimdir Bu?" Uygulaması', 'sosyogram sosyometrik test arkadaşlık seçimi tercih yıldız dışlanan'],
  ['rhb_risk', 'Rehberlik', 'Sınıf Risk Haritası', 'risk analizi ihmal devamsızlık özel durum öğrenci tanıma'],
  ['rhb_yedek', 'Sınıf Listeleri ve Kayıtlar', 'Şifreli Yedek ve Sınıf Devri', 'yedekle geri yükle yedekten dön devret yeni öğretmen bilgisayar değiştir taşı aktar parola'],
].map(([id, kat, baslik, ara]) => ({ id, kat, baslik, ara, alan: [], build: () => [] }));

// query → the first results, in order (the old rules' finds first, then the new ones)
const TABLO = [
  ['devir', ['rhb_yedek']],
  ['sınıf devri', ['rhb_yedek']],
  ['sınıf listesi', ['qx_siniflar']],
  ['öğrenci listesi', ['qx_siniflar']],
  ['tutanak', ['sok', 'veli']],
  ['tutanağı', ['sok', 'veli']],
  ['sosyogram', ['rhb_sosyometri']],
  ['geri yükle', ['rhb_yedek']],
  ['yıl sonu', ['ev_rehber_yilsonu']],
  ['yılsonu raporu', []],
  ['raporu sonu yıl', ['ev_rehber_yilsonu']],
  ['veli toplantı', ['veli', 'veli_davet', 'veli_imza']],
  ['velilerin görüşmesi', ['rehber_veli_gorusme']],
  ['kayıtlarım', ['qx_kayitlar']],
  ['kayıt defteri', ['qx_kayitlar']],
  ['ŞÖK', ['sok']],
  ['kimdir', ['rhb_sosyometri']],
  ['veli kulüp', []],
];

test('registry search: queries → first results', () => {
  const saved = QX.T;
  QX.T = KAYITLAR;
  try {
    for (const [q, ilk] of TABLO) {
      const bulunan = QX.search(q).map((e) => e.id);
      assert.deepEqual(bulunan.slice(0, ilk.length), ilk, q + ' → ' + bulunan.join(', '));
      if (!ilk.length) assert.deepEqual(bulunan, [], q);
    }
  } finally {
    QX.T = saved;
  }
});

test('global search: the same queries find the same screens first', () => {
  GS.init(null, () => KAYITLAR.map((e) => ({ g: 'Şablonlar ve formlar', t: e.baslik, s: e.kat, k: e.id, a: e.ara })));
  for (const [q, ilk] of TABLO) {
    const bulunan = GS.find(q).map((o) => o.k);
    // The global search puts titles starting with the first word first; the set is the same.
    assert.deepEqual(bulunan.slice(0, ilk.length).sort(), ilk.slice().sort(), q + ' → ' + bulunan.join(', '));
  }
});

test('what the old rules found keeps its order; the new finds follow', () => {
  const saved = QX.T;
  QX.T = [
    { id: 'a', kat: 'X', baslik: 'Veli Toplantısı Tutanağı', alan: [] },
    { id: 'b', kat: 'X', baslik: 'Tutanak Örnekleri', alan: [] },
    { id: 'c', kat: 'X', baslik: 'Zümre Tutanakları', alan: [] },
  ];
  try {
    // "tutanak" is a substring of b and c only; a comes through the softened ending.
    assert.deepEqual(QX.search('tutanak').map((e) => e.id), ['b', 'c', 'a']);
  } finally {
    QX.T = saved;
  }
});

test('stems: endings and softened consonants', () => {
  const uyar = (q, t) => TRK.aramaUyar(q, TRK.aramaKokleri(t));
  for (const [q, t, beklenen] of [
    ['kitap', 'Kitabı', true],
    ['kağıt', 'kâğıdı', true],
    ['ağaç', 'ağacı', true],
    ['liste', 'Listelerim', true],
    ['listesi', 'Liste', true],
    ['isim', 'İsmi', true],
    ['devir', 'Devri', true],
    ['okuldan', 'Okul', true],
    ['ve', 'Veli', true],
    ['lis', 'Liste', true],
    ['liste', 'Sınıf', false],
    ['', 'Sınıf', false],
    ['kulüp', 'Veli Toplantısı', false],
  ]) assert.equal(uyar(q, t), beklenen, q + ' ~ ' + t);
});
