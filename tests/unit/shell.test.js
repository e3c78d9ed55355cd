'use strict';
// Pure pieces of the application shell: folding, registry search, global-search ranking,
// file names, the package filter and the one-per-line field conversion.
const test = require('node:test');
const assert = require('node:assert/strict');

globalThis.QX = require('../../www/core/qx.js');
const QX = require('../../www/core/kayit.js');
const GS = require('../../www/core/ara.js');
const QXEK = require('../../www/ekler.js');
const EK21 = require('../../www/addons/ek21.js');
const PAKET = require('../../www/paket.js');

function kayit(id, kat, baslik, alan) {
  return { id, kat, baslik, alan: alan || [], build: () => [] };
}

test('QX.norm folds Turkish letters and both i forms', () => {
  const cases = [
    ['ŞÖK', 'sok'],
    ['İSTİKLAL ılık', 'istiklal ilik'],
    ['Iğdır', 'igdir'],
    ['ÇÜĞ', 'cug'],
    ['i\u0307 I\u0307', 'i i'],
    [null, ''],
    [undefined, ''],
    [4006, '4006'],
  ];
  for (const [girdi, beklenen] of cases) assert.equal(QX.norm(girdi), beklenen, String(girdi));
});

test('QX.search matches every word in title, category and select options, in registry order', () => {
  const saved = QX.T;
  QX.T = [
    kayit('veli', 'Veli', 'Veli Toplantısı Tutanağı'),
    kayit('sok', 'Toplantı Tutanakları', 'Şube Öğretmenler Kurulu (ŞÖK) Tutanağı', [{ k: 'donem', type: 'select', opts: ['1. Dönem', '2. Dönem'] }]),
    kayit('veli_davet', 'Veli', 'Veli Toplantısı Davet Mektubu'),
    kayit('veli_imza', 'Veli', 'Veli Toplantısı İmza Listesi'),
    kayit('veli_onam', 'Veli', 'Veli Onam / Açık Rıza Formu (KVKK)'),
  ];
  try {
    assert.equal(QX.search('   '), QX.T, 'blank search returns the registry itself');
    const ids = (q) => QX.search(q).map((e) => e.id);
    assert.deepEqual(ids('veli topl'), ['veli', 'veli_davet', 'veli_imza']);
    assert.deepEqual(ids('ŞÖK'), ['sok']);
    assert.deepEqual(ids('sok'), ['sok']);
    assert.deepEqual(ids('1. dönem'), ['sok'], 'select options are searched');
    assert.deepEqual(ids('  VELİ   imza '), ['veli_imza']);
    assert.deepEqual(ids('veli kulüp'), []);
    assert.equal(QX.get('veli_imza').baslik, 'Veli Toplantısı İmza Listesi');
    assert.equal(QX.get('yok'), undefined);
  } finally {
    QX.T = saved;
  }
});

test('QX.build passes the profile (or an empty one) and the values (or the defaults)', () => {
  const saved = QX.T;
  const seen = [];
  QX.T = [{ id: 'x', kat: 'Veli', baslik: 'X', alan: [{ k: 'donem', type: 'select', opts: ['a', 'b'] }], build: (p, f) => { seen.push([p, f]); return [{ t: 'p', x: f.tarih }]; } }];
  try {
    QX.build('x');
    assert.deepEqual(seen[0][0], {});
    assert.match(seen[0][1].tarih, /^\d{4}-\d\d-\d\d$/);
    assert.ok(['1. Dönem', '2. Dönem'].includes(seen[0][1].donem), 'select named donem gets the term');
    QX.build('x', { ad: 'A' }, { tarih: '2026-10-05' });
    assert.deepEqual(seen[1], [{ ad: 'A' }, { tarih: '2026-10-05' }]);
  } finally {
    QX.T = saved;
  }
});

test('GS.norm folds like the global search expects', () => {
  const cases = [
    ['  İzin   DİLEKÇESİ ', 'izin dilekcesi'],
    ['IŞIK', 'isik'],
    ['kâtip îmar ûfuk àla', 'katip imar ufuk ala'],
    ['Öğrenci\tişleri\n', 'ogrenci isleri'],
  ];
  for (const [girdi, beklenen] of cases) assert.equal(GS.norm(girdi), beklenen);
});

test('GS.find needs every word, ranks titles starting with the first word first and is otherwise stable', () => {
  const ogeler = [
    { g: 'Şablonlar ve formlar', t: 'Öğrenci Görüşme Formu', s: 'Rehberlik', k: 'rehber_ogrenci_gorusme' },
    { g: 'Yazı şablonları', t: 'Yıllık İzin Dilekçesi', s: 'Resmî yazı / dilekçe' },
    { g: 'Yazı şablonları', t: 'İzin Dilekçesi (mazeret)', s: 'Resmî yazı / dilekçe' },
    { g: 'Bölümler', t: 'Profilim', k: 'profil ad okul brans' },
    { g: 'Yazı şablonları', t: 'Görevlendirme izin yazısı', s: 'Resmî yazı / dilekçe' },
  ];
  let calls = 0;
  GS.init(null, () => { calls++; return ogeler; });
  const titles = (q) => GS.find(q).map((o) => o.t);
  assert.deepEqual(titles('izin'), ['İzin Dilekçesi (mazeret)', 'Yıllık İzin Dilekçesi', 'Görevlendirme izin yazısı']);
  assert.deepEqual(titles('dilekce yillik'), ['Yıllık İzin Dilekçesi']);
  assert.deepEqual(titles('gorusme'), ['Öğrenci Görüşme Formu'], 'matches without Turkish letters');
  assert.deepEqual(titles('okul'), ['Profilim'], 'keywords are searched');
  assert.deepEqual(titles('rehberlik'), ['Öğrenci Görüşme Formu'], 'subtitles are searched');
  assert.deepEqual(titles('   '), []);
  assert.deepEqual(titles('izin kulüp'), []);
  assert.equal(calls, 1, 'items are gathered once');
});

test('file names keep Turkish letters and replace everything else', () => {
  const cases = [
    ['Veli Toplantısı Tutanağı', '05.10.2026', 'docx', 'Veli_Toplantısı_Tutanağı_05.10.2026.docx'],
    ['Veli Toplantısı Tutanağı', '…/…/20…', 'docx', 'Veli_Toplantısı_Tutanağı_20_.docx'],
    ['Veli Onam / Açık Rıza Formu (KVKK)', '01.02.2027', 'pdf', 'Veli_Onam_Açık_Rıza_Formu_KVKK_01.02.2027.pdf'],
    ['Şube Öğretmenler Kurulu (ŞÖK) Tutanağı', '30.10.2026', 'docx', 'Şube_Öğretmenler_Kurulu_ŞÖK_Tutanağı_30.10.2026.docx'],
    ['e-Rehberlik\'e Giriş: "kopya"', '30.10.2026', 'docx', 'e-Rehberlik_e_Giriş_kopya_30.10.2026.docx'],
  ];
  for (const [b, t, u, beklenen] of cases) assert.equal(QX.dosyaAdi(b, t, u), beklenen);
});

test('package filter keeps categories, extra ids and own documents; exclusions apply on top', () => {
  const T = [
    kayit('veli', 'Veli', 'Veli'),
    kayit('zumre', 'Kurul ve Komisyonlar', 'Zümre'),
    kayit('sok', 'Toplantı Tutanakları', 'ŞÖK'),
    kayit('ogretmenler_kurulu', 'Toplantı Tutanakları', 'Öğretmenler Kurulu'),
    Object.assign(kayit('oz_1', 'Benim Başlığım', 'Kendi belgem'), { ozel: '1' }),
    kayit('qx_olcme_kutuphanesi', 'Ölçme ve Değerlendirme', 'Kütüphane'),
    kayit('rhb_bireysel', 'Rehberlik', 'Bireysel'),
    kayit('rhb_icmal', 'Rehberlik', 'İcmal'),
    kayit('rhb_risk', 'Rehberlik', 'Risk'),
    kayit('yplan', 'Yıllık Planlar', 'Plan'),
  ];
  QXEK.paketSuz(T, PAKET);
  assert.deepEqual(T.map((e) => e.id), ['veli', 'sok', 'oz_1', 'qx_olcme_kutuphanesi', 'rhb_bireysel', 'rhb_icmal', 'rhb_risk']);
  QXEK.haricSuz(T, PAKET);
  assert.deepEqual(T.map((e) => e.id), ['veli', 'sok', 'oz_1', 'qx_olcme_kutuphanesi', 'rhb_risk']);

  // The counsellor's summary goes in the class edition even when the record does not list it.
  const T2 = [kayit('rhb_icmal', 'Rehberlik', 'İcmal'), kayit('rhb_bireysel', 'Rehberlik', 'B')];
  QXEK.haricSuz(T2, { tur: 'sinif', haric: [] });
  assert.deepEqual(T2.map((e) => e.id), ['rhb_bireysel']);
  const T3 = [kayit('rhb_icmal', 'Rehberlik', 'İcmal')];
  QXEK.haricSuz(T3, { tur: 'tam', haric: [] });
  assert.deepEqual(T3.map((e) => e.id), ['rhb_icmal']);
});

test('package record keeps the exact spelling the launcher looks for', () => {
  const text = require('node:fs').readFileSync(require.resolve('../../www/paket.js'), 'utf8');
  for (const s of ['"ad": "Pelmira"', '"surum": "1.1.7"', '"tur": "sinif"']) assert.ok(text.includes(s), s);
  assert.deepEqual(Object.keys(PAKET), ['ad', 'surum', 'tur', 'katlar', 'idler', 'haric']);
});

test('one-per-line text areas become row editors; other fields stay', () => {
  const alan = [
    { k: 'a', l: 'Öneriler (her satıra bir öneri)', type: 'textarea' },
    { k: 'b', l: 'KATILANLAR (SATIR BAŞINA BİR KİŞİ)', type: 'area' },
    { k: 'c', l: 'Maddeler alt alta', type: 'area', add: '+ Madde' },
    { k: 'd', l: 'Açıklama', type: 'textarea' },
    { k: 'e', l: 'Her satıra bir ad', type: 'select', opts: ['x'] },
  ];
  EK21.donustur([{ id: 't', alan }]);
  assert.deepEqual(alan.map((f) => [f.type, f.add]), [
    ['list', '+ Satır ekle'],
    ['list', '+ Satır ekle'],
    ['list', '+ Madde'],
    ['textarea', undefined],
    ['select', undefined],
  ]);
});

test('the standalone privacy page carries the same text as the page\'s privacy screen', () => {
  const fs = require('node:fs');
  const www = (f) => fs.readFileSync(require.resolve('../../www/' + f), 'utf8');
  const sablon = www('index.html').match(/<template id="privacy">([\s\S]*?)<\/template>/)[1].trim();
  const sayfa = www('gizlilik.html');
  assert.ok(sablon.length > 1000);
  assert.ok(sayfa.includes(sablon), 'gizlilik.html holds the text of <template id="privacy">');
});
