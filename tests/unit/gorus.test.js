'use strict';
// Discussion sentences of meeting minutes: rule choice over real agenda wordings.
const test = require('node:test');
const assert = require('node:assert/strict');
const { gorusMetni } = require('../../www/core/gorus.js');
const DATA = require('../../www/data/toplanti.js');

// Each rule is identified by a phrase only its sentence contains.
const KURUL = {
  acilis: 'toplantıyı açtı; yapılan yoklamada',
  onceki: 'Önceki toplantıda alınan kararlar',
  program: 'öğretim programı',
  olcme: 'süreç odaklı',
  arac: 'araç-gereç',
  basari: 'Geçen yılın başarı durumu',
  etkinlik: 'TÜBİTAK, eTwinning',
  bep: '(BEP)',
  rehberlik: 'yıllık çalışma programı',
  kapanis: 'toplantıyı kapattı',
  diger: 'Konu kurul üyelerince görüşüldü',
  ilkGelisim: 'gözlem ve gelişim raporlarıyla',
  ilkGuclu: 'ilk okuma ve yazmada',
};
const VELI = {
  acilis: 'velilere hoş geldiniz diyerek toplantıyı açtı;',
  takvim: 'çalışma takvimi',
  devam: 'e-Okul Veli Bilgilendirme Sistemi üzerinden',
  olcme: 'performans görevleri',
  rehberlik: 'ekran süresi',
  oab: 'sınıf veli temsilcisi seçilerek',
  gorus: '"Veli görüş ve talepleri"',
  diger: 'velilere bilgi verildi, soruları yanıtlandı',
};

function ruleOf(sentence, table) {
  const hits = Object.keys(table).filter((k) => sentence.includes(table[k]));
  assert.equal(hits.length, 1, `one rule expected for: ${sentence} (got ${hits.join(',')})`);
  return hits[0];
}

test('board variant picks the first matching rule', () => {
  const cases = [
    ['Açılış ve yoklama', 'acilis'],
    ['AÇILIŞ', 'acilis'],
    ['Önceki kurul kararlarının okunması', 'onceki'],
    ['Geçen yıl kararlarının değerlendirilmesi', 'onceki'],
    ['Öğretim programlarının ve yıllık planların incelenmesi', 'program'],
    ['TYMM uygulamaları', 'program'],
    ['Ortak yazılı sınavlar', 'olcme'],
    ['Laboratuvar ve materyal ihtiyaçları', 'arac'],
    ['Başarı analizi', 'basari'],
    ['Belirli gün ve haftalar', 'etkinlik'],
    ['Özel ilgi/BEP gerektiren öğrenciler ve rehberlik yönlendirmesi', 'bep'],
    ['Rehberlik hizmetleri', 'rehberlik'],
    ['Dilek ve temenniler', 'kapanis'],
    ['Ortak tutum ve davranış kuralları', 'diger'],
    ['', 'diger'],
  ];
  for (const [madde, rule] of cases) {
    assert.equal(ruleOf(gorusMetni(madde, { bas: 'Ayşe Yılmaz' }), KURUL), rule, madde);
  }
});

test('parent variant has its own rules and fallback', () => {
  const cases = [
    ['Açılış, tanışma', 'acilis'],
    ['Okul kuralları', 'takvim'],
    ['E-OKUL kullanımı', 'devam'],
    ['Ödev süreçleri', 'olcme'],
    ['Sağlıklı yaşam', 'rehberlik'],
    ['Sınıf temsilcisi', 'oab'],
    ['Dilekler', 'gorus'],
    ['Servis ücretleri', 'diger'],
    // A board-only wording falls back in the parent variant.
    ['Yoklama', 'diger'],
  ];
  for (const [madde, rule] of cases) {
    assert.equal(ruleOf(gorusMetni(madde, { kim: 'veli', bas: 'Ali Kaya' }), VELI), rule, madde);
  }
});

test('built-in agendas map to the documented rules', () => {
  const sok = DATA.kaydora_tamamlama.sok_tutanagi.gundem;
  const veli = DATA.kaydora_tamamlama.veli_toplantisi.gundem;
  assert.deepEqual(sok.map((m) => ruleOf(gorusMetni(m, {}), KURUL)),
    ['acilis', 'basari', 'diger', 'bep', 'basari', 'diger', 'kapanis']);
  assert.deepEqual(sok.map((m) => ruleOf(gorusMetni(m, { ilk: true }), KURUL)),
    ['acilis', 'ilkGelisim', 'diger', 'bep', 'ilkGuclu', 'diger', 'kapanis']);
  assert.deepEqual(veli.map((m) => ruleOf(gorusMetni(m, { kim: 'veli' }), VELI)),
    ['acilis', 'takvim', 'devam', 'olcme', 'rehberlik', 'oab', 'gorus']);
});

test('primary-school tests run before the tables', () => {
  assert.equal(ruleOf(gorusMetni('Şubenin genel başarı ve devamsızlık durumu', { ilk: true }), KURUL), 'ilkGelisim');
  assert.equal(ruleOf(gorusMetni('Devamsızlık', { ilk: true, kim: 'veli' }), KURUL), 'ilkGelisim');
  assert.equal(ruleOf(gorusMetni('Güçlü yönler ve başarı', { ilk: 1 }), KURUL), 'ilkGuclu');
});

test('chair name is inserted, blank names become a dotted placeholder', () => {
  assert.ok(gorusMetni('Açılış ve yoklama', { bas: 'Ayşe Yılmaz' }).startsWith('Toplantı başkanı Ayşe Yılmaz toplantıyı açtı;'));
  for (const bas of [undefined, '', '   ']) {
    assert.ok(gorusMetni('Açılış ve yoklama', { bas }).startsWith('Toplantı başkanı …… toplantıyı açtı;'));
  }
  assert.ok(gorusMetni('Açılış', { kim: 'veli', bas: 'Ali Kaya' })
    .startsWith('Sınıf rehber öğretmeni Ali Kaya velilere hoş geldiniz diyerek toplantıyı açtı;'));
  assert.ok(gorusMetni('Açılış').startsWith('Toplantı başkanı ……'));
});

test('course name of the curriculum rule comes from the context', () => {
  assert.ok(gorusMetni('Yıllık planlar', { ders: 'Matematik' }).startsWith('Matematik dersinin Türkiye Yüzyılı'));
  assert.ok(gorusMetni('Yıllık planlar', {}).startsWith('Dersin Türkiye Yüzyılı'));
});

test('the engine prints the sentence after the shortened item and passes the full text and context', () => {
  const QX = require('../../www/core/qx.js');
  assert.equal(QX.gorusMetni, gorusMetni, 'installed on the engine at load');
  const calls = [];
  QX.gorusMetni = (t, c) => { calls.push([t, c]); return gorusMetni(t, c); };
  try {
    const c = { bas: 'Ayşe Yılmaz', kim: 'kurul' };
    const b = QX.gorusmeBlok(['Açılış ve yoklama.', 'Dilek ve temenniler,,', { madde: 'Veli iş birliği', durum: '' }], {}, c);
    assert.deepEqual(b[0], { t: 'h2', x: 'GÜNDEM MADDELERİNİN GÖRÜŞÜLMESİ' });
    assert.ok(b[1].x.startsWith('1. Açılış ve yoklama: Toplantı başkanı Ayşe Yılmaz toplantıyı açtı;'));
    assert.ok(b[2].x.startsWith('2. Dilek ve temenniler,: Kurul üyeleri dilek'));
    assert.ok(b[3].x.startsWith('3. Veli iş birliği: Konu kurul üyelerince görüşüldü'));
    assert.deepEqual(calls.map((x) => x[0]), ['Açılış ve yoklama.', 'Dilek ve temenniler,,', 'Veli iş birliği']);
    assert.ok(calls.every((x) => x[1] === c));
  } finally {
    QX.gorusMetni = gorusMetni;
  }
});
