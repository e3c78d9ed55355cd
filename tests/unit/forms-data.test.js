'use strict';
// Built-in meeting data and the data package of the data-driven templates.
const test = require('node:test');
const assert = require('node:assert/strict');
const DATA = require('../../www/data/toplanti.js');
const EVP = require('../../www/data/evp.js');

test('agendas and form rows that templates read are exact', () => {
  const k = DATA.kaydora_tamamlama;
  assert.equal(k.sok_tutanagi.baslik, 'Şube Öğretmenler Kurulu (ŞÖK) Tutanağı');
  assert.equal(k.sok_tutanagi.alanlar.length, 12);
  assert.equal(k.veli_toplantisi.alanlar.length, 14);
  assert.equal(k.veli_toplantisi.ekler.length, 2);
  assert.equal(k.rehberlik_formlari.alanlar.length, 8);
  assert.deepEqual(k.sok_tutanagi.gundem, [
    'Açılış ve yoklama', 'Şubenin genel başarı ve devamsızlık durumu', 'Ortak tutum ve davranış kuralları',
    'Özel ilgi/BEP gerektiren öğrenciler ve rehberlik yönlendirmesi',
    'Ders bazında güçlü-zayıf yönler, iyileştirme önlemleri', 'Veli iş birliği', 'Dilek ve temenniler',
  ]);
  assert.deepEqual(k.veli_toplantisi.gundem, [
    'Açılış, tanışma', 'Eğitim yılı takvimi ve okul kuralları', 'Devam-devamsızlık ve e-Okul Veli Bilgilendirme Sistemi',
    'Ölçme-değerlendirme (TYMM) ve ödev/proje süreçleri', 'Rehberlik, okul güvenliği ve sağlıklı yaşam',
    'Okul Aile Birliği ve sınıf temsilcisi seçimi', 'Veli görüş ve önerileri',
  ]);
  assert.deepEqual(k.rehberlik_formlari.formlar, {
    ogrenci_gorusme: ['Öğrenci', 'Tarih', 'Görüşme nedeni', 'Görüşme özeti', 'Yönlendirme'],
    veli_gorusme: ['Veli', 'Öğrenci', 'Tarih', 'Konu', 'Alınan karar'],
    ev_ziyareti: ['Öğrenci', 'Adres', 'Tarih', 'Ziyaret eden', 'Gözlemler', 'Öneriler'],
    aile_bilgi: ['Öğrenci', 'Anne/baba bilgileri', 'Kardeş sayısı', 'Sağlık/özel durum', 'İletişim'],
    gozlem: ['Öğrenci', 'Gözlem tarihi/ortamı', 'Gözlenen davranış', 'Sıklık', 'Yorum'],
    rpd_yonlendirme: ['Öğrenci', 'Yönlendirme nedeni', 'Yapılan çalışmalar', 'Öğretmen'],
  });
  for (const key of ['kaynaklar', 'ogretmenler_kurulu', 'isg_kurulu', 'omy_okul_guvenligi', 'psikososyal_ekip',
    'rehberlik_komisyonu', 'sosyal_etkinlik_kulupler', 'diger_toplantilar', 'projeler', 'kaydora_tamamlama']) {
    assert.ok(DATA[key], key);
  }
});

test('regulation hints: ids in order, verification notes, complete records', () => {
  assert.deepEqual(EVP.mevzuat.map((h) => h.id), ['sinav', 'kurul', 'zumre', 'sok', 'disiplin', 'nobet', 'veli',
    'ekders', 'izin', 'gezi', 'bep', 'dyk', 'rehberlik', 'isg', 'tasinir', 'yazi']);
  const dogrulandi = 'Madde numaraları resmî metinden doğrulandı (17.10.2026); güncel değişiklikler için kontrol ediniz';
  for (const h of EVP.mevzuat) {
    assert.equal(h.d, h.id === 'ekders' || h.id === 'dyk' ? 'kontrol ediniz' : dogrulandi, h.id);
    for (const f of ['k', 'm', 'o', 'u']) assert.ok(typeof h[f] === 'string' && h[f].trim(), `${h.id}.${f}`);
    assert.match(h.u, /^https:\/\//);
    assert.ok(h.a.length && h.a.every((w) => w === w.toLocaleLowerCase('tr')), `${h.id} keywords lower case`);
    // Summaries are a few whole sentences.
    assert.ok(h.o.split(/[.!?](\s|$)/).filter((x) => x && x.trim()).length >= 2, h.id);
    assert.ok(/[.]$/.test(h.o), h.id);
  }
  assert.equal(EVP.mevzuat.find((h) => h.id === 'rehberlik').k,
    'MEB Rehberlik ve Psikolojik Danışma Hizmetleri Yönetmeliği (RG 14.08.2020, 31213)');
  assert.equal(EVP.mevzuat.find((h) => h.id === 'izin').m,
    'm.103 (öğretmenlerin yıllık izni), m.104/B (babalık 10 gün; evlilik ve ölüm 7 gün), m.104/C (amirce 10 güne kadar mazeret izni), m.105 (hastalık ve refakat izni)');
});

test('calendar: 20 dated entries in order with kinds and notes', () => {
  assert.equal(EVP.versiyon, '2026-10-17');
  assert.equal(EVP.yil, '2026-2027');
  assert.ok(EVP.not.includes('kontrol ediniz'));
  assert.deepEqual(EVP.gundem_zorunlu, ['açılış ve yoklama', 'önceki toplantı kararları', 'dilek ve temenniler']);
  const t = EVP.takvim;
  assert.equal(t.length, 20);
  const counts = {};
  for (const e of t) {
    assert.equal(e.length, 4);
    assert.match(e[0], /^\d{4}-\d{2}-\d{2}$/);
    assert.ok(e[3] === '' || e[3] === 'kontrol ediniz');
    counts[e[2]] = (counts[e[2]] || 0) + 1;
  }
  assert.deepEqual(counts, { kurul: 10, sinav: 4, plan: 3, tatil: 2, veli: 1 });
  assert.deepEqual(t.map((e) => e[0]), t.map((e) => e[0]).slice().sort());
  // Every board entry carries the check note, nothing else does.
  assert.deepEqual(t.filter((e) => e[3]).map((e) => e[2]).sort(),
    ['kurul', 'kurul', 'kurul', 'kurul', 'kurul', 'kurul', 'kurul', 'kurul', 'kurul', 'kurul', 'veli']);
  assert.deepEqual(t[3], ['2026-09-28', 'İlk veli toplantısı ve OAB genel kurulu (Eylül sonu–Ekim başı)', 'veli', 'kontrol ediniz']);
  assert.deepEqual(t[19], ['2027-06-29', 'Yıl sonu zümre öğretmenler kurulu (öğretmenler kurulunu izleyen işgünü); rehberlik raporları, evrak teslimi', 'kurul', 'kontrol ediniz']);
});

const KATLAR = ['Rehberlik', 'Sınıf Listeleri ve Kayıtlar', 'Veli', 'Yazı Şablonları', 'Mevzuat', 'Tüm Evraklar',
  'Ölçme ve Değerlendirme'];
const INSTR = { kv: 2, h2: 2, p: 2, txt: 2, muhatap: 2, list: 2, checklist: 2, tablo: 3, bostablo: 3, yoklama: 2 };
const TYPES = ['list', 'area', 'date', 'select', ''];

test('template descriptions: 17 for this family, 12 for the deputy-principal product', () => {
  const s = EVP.sablonlar;
  assert.equal(s.length, 29);
  assert.equal(s.filter((d) => d.app === 'qx').length, 17);
  assert.equal(s.filter((d) => d.app === 'vrn').length, 12);
  assert.equal(new Set(s.map((d) => d.id)).size, 29);
  // After the category filter only the year-end report remains in this edition.
  assert.deepEqual(s.filter((d) => d.app === 'qx' && KATLAR.includes(d.kat)).map((d) => d.id), ['ev_rehber_yilsonu']);
});

test('every description is readable by the layout interpreter', () => {
  const hints = new Set(EVP.mevzuat.map((h) => h.id));
  for (const d of EVP.sablonlar) {
    const where = d.id;
    for (const f of ['app', 'id', 'kat', 'baslik']) assert.ok(d[f], `${where}.${f}`);
    assert.ok(Array.isArray(d.ay) && d.ay.every((m) => Number.isInteger(m) && m >= 1 && m <= 12), where);
    assert.ok(d.mz === '' || hints.has(d.mz), `${where} mz`);
    const keys = new Set();
    for (const a of d.alan) {
      assert.ok(a.length >= 2 && a.length <= 4 && a[0] && a[1], `${where} field ${a}`);
      const type = a[2] || '';
      assert.ok(TYPES.includes(type) || type.startsWith('{'), `${where} type ${type}`);
      if (type === 'select') assert.ok(Array.isArray(a[3]) && a[3].length, `${where} select ${a[0]}`);
      keys.add(a[0]);
    }
    for (const y of d.y) {
      assert.ok(INSTR[y[0]] === y.length, `${where} instruction ${y[0]}`);
      if (['p', 'list', 'checklist', 'tablo', 'bostablo', 'yoklama'].includes(y[0])) {
        assert.ok(keys.has(y[1]), `${where}: ${y[0]} reads missing field ${y[1]}`);
      }
      if (y[0] === 'tablo' || y[0] === 'bostablo') assert.ok(y[2].length >= 2, where);
      if (y[0] === 'kv') assert.ok(y[1].every((r) => r.length === 2), where);
    }
    assert.ok(d.imza.length >= 1, where);
    assert.ok(d.olur === undefined || d.olur === 1, where);
  }
});

test('the live year-end report is described exactly', () => {
  const d = EVP.sablonlar.find((x) => x.id === 'ev_rehber_yilsonu');
  assert.deepEqual({ ...d, alan: undefined, y: undefined }, {
    app: 'qx', id: 'ev_rehber_yilsonu', kat: 'Rehberlik', baslik: 'Sınıf Rehber Öğretmeni Yıl Sonu Raporu',
    ay: [6, 1], mz: 'rehberlik', imza: ['ogretmen', 'mudur'], alan: undefined, y: undefined,
  });
  assert.ok(!('olur' in d));
  assert.deepEqual(d.alan.map((a) => [a[0], a[1], a[2] || '']), [
    ['sinif', 'Sınıf/Şube', '{sinif}'], ['mevcut', 'Öğrenci mevcudu', ''],
    ['yapilan', 'Yapılan rehberlik etkinlikleri', 'list'],
    ['bireysel', 'Bireysel görüşme / yönlendirme sayısı (ad yazmayınız)', ''],
    ['veli', 'Veli görüşmeleri ve toplantılar', 'list'], ['sorun', 'Gözlenen genel sorunlar', 'area'],
    ['oneri', 'Gelecek yıl için öneriler', 'list'],
  ]);
  assert.deepEqual(d.y, [
    ['kv', [['Sınıf/Şube', 'sinif'], ['Öğrenci mevcudu', 'mevcut'], ['Bireysel görüşme / yönlendirme', 'bireysel']]],
    ['h2', 'YAPILAN ETKİNLİKLER'], ['list', 'yapilan'], ['h2', 'VELİ ÇALIŞMALARI'], ['list', 'veli'],
    ['h2', 'GÖZLEMLER'], ['p', 'sorun'], ['h2', 'ÖNERİLER'], ['list', 'oneri'],
  ]);
});
