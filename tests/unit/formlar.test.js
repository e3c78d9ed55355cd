'use strict';
// The six guidance forms: blank base forms and the start-up extension that makes them typeable.
const test = require('node:test');
const assert = require('node:assert/strict');
const Q = require('../../www/core/qx.js');
const QXFORM = require('../../www/guidance/formlar.js');

const IDS = ['rehber_ogrenci_gorusme', 'rehber_veli_gorusme', 'rehber_ev_ziyareti', 'rehber_aile_bilgi',
  'rehber_gozlem', 'rehber_rpd_yonlendirme'];

// Fresh copies of the registered records, so every test extends its own registry.
function kayitlar() {
  return QXFORM.sablonlar.map((t) => ({ ...t, alan: t.alan.map((a) => ({ ...a })) }));
}
function genis() {
  const T = kayitlar();
  QXFORM.genislet(T);
  return Object.fromEntries(T.map((t) => [t.id, t]));
}
const alanTablosu = (blocks) => blocks.find((b) => b.t === 'table' && b.head[0] === 'Alan');
const kv = (blocks) => Object.fromEntries(blocks.find((b) => b.t === 'kv').rows);

test('six forms are registered in order with their titles and base fields', () => {
  const T = QXFORM.sablonlar;
  assert.deepEqual(T.map((t) => t.id), IDS);
  assert.deepEqual(T.map((t) => t.baslik), ['Öğrenci Görüşme Formu', 'Veli Görüşme Formu', 'Ev Ziyareti Formu',
    'Aile Bilgi Formu', 'Öğrenci Gözlem Formu', 'Rehberlik Servisine Yönlendirme Formu']);
  for (const t of T) {
    assert.equal(t.kat, 'Rehberlik');
    assert.equal(t.kaynak, 'RPD Hizmetleri Yönetmeliği (RG 14.08.2020/31213); form alanları özgün');
    assert.deepEqual(t.alan.map((a) => a.k), ['sinif', 'tarih']);
  }
  // The page registry gets them too (loaded under Node on the engine's own QX).
  assert.deepEqual(Q.T.filter((t) => t.id.startsWith('rehber_')).map((t) => t.id), IDS);
});

test('extension adds the student field and one field per mapped row, once', () => {
  const T = kayitlar();
  assert.equal(QXFORM.genislet(T), 6);
  assert.equal(QXFORM.genislet(T), 0);
  const want = {
    rehber_ogrenci_gorusme: 'sinif ogrenci neden* ozet* yonlendirme* tarih',
    rehber_veli_gorusme: 'sinif ogrenci veli_ad konu* karar* tarih',
    rehber_ev_ziyareti: 'sinif ogrenci adres ziyaret gozlem* oneri* tarih',
    rehber_aile_bilgi: 'sinif ogrenci aile* kardes saglik* iletisim tarih',
    rehber_gozlem: 'sinif ogrenci ortam* davranis* siklik yorum* tarih',
    rehber_rpd_yonlendirme: 'sinif ogrenci yneden* calisma* tarih',
  };
  for (const t of T) {
    assert.equal(t._qxek, true);
    assert.equal(t.alan.map((a) => a.k + (a.type === 'area' ? '*' : '')).join(' '), want[t.id], t.id);
    const byKey = Object.fromEntries(t.alan.map((a) => [a.k, a.l]));
    assert.equal(byKey.ogrenci, 'Öğrenci (ad soyad / no)');
  }
  const ev = T.find((t) => t.id === 'rehber_ev_ziyareti');
  assert.equal(ev.alan.find((a) => a.k === 'ziyaret').l, 'Ziyaret eden');
  assert.equal(ev.alan.find((a) => a.k === 'tarih').type, 'date');
});

test('a blank form prints the same blank form as before the extension', () => {
  const taban = Object.fromEntries(kayitlar().map((t) => [t.id, t]));
  const g = genis();
  for (const id of IDS) {
    for (const [p, f] of [[{}, {}], [{}, { egitim_yili: '2026-2027', tarih: '' }],
      [{ ad: '  ' }, { ogrenci: '   ', neden: '\n \n', sinif: ' ' }]]) {
      const a = g[id].build(p, f);
      assert.deepEqual(a, taban[id].build(p, f), id);
      assert.ok(alanTablosu(a).rows.every((r) => r[1] === '\n\n'), id);
      assert.equal(alanTablosu(a).tall, true);
      const facts = kv(a);
      assert.equal(facts['Sınıf/Şube'], '……');
      assert.equal(facts['Öğretmen'], '……');
      assert.equal(facts.Tarih, '…/…/20…');
      assert.equal(a.at(-1).t, 'sign');
      assert.deepEqual(a.at(-1).names, ['Öğretmen']);
    }
  }
});

test('header, title and facts come from the profile and the form', () => {
  const b = genis().rehber_gozlem.build(
    { ad: 'Ayşe Nur Yılmaz', il: 'İzmir', ilce: 'Bornova', okul: 'ATATÜRK ORTAOKULU', sinif: '6-C' },
    { egitim_yili: '2026-2027', tarih: '2026-10-05', saat: '10:40' });
  assert.deepEqual(b.slice(0, 4).map((x) => x.x),
    ['T.C.', 'BORNOVA KAYMAKAMLIĞI', 'Atatürk Ortaokulu Müdürlüğü', 'ÖĞRENCİ GÖZLEM FORMU']);
  assert.deepEqual(b.find((x) => x.t === 'kv').rows, [['Eğitim-Öğretim Yılı', '2026-2027'], ['Tarih', '05.10.2026'],
    ['Saat', '10:40'], ['Sınıf/Şube', '6-C'], ['Öğretmen', 'Ayşe Nur Yılmaz']]);
  assert.equal(genis().rehber_aile_bilgi.build({}, {})[3].x, 'AİLE BİLGİ FORMU');
});

test('typed values fill the rows; "0" is a value, blank text is writing room', () => {
  const p = { ad: 'Ayşe Kaya' };
  const f = { sinif: '7-A', ogrenci: ' Can Demir / 112 ', aile: 'Anne ev hanımı\nBaba memur', kardes: '0',
    saglik: '   ', iletisim: '0532 000 00 00', tarih: '2026-10-05' };
  const b = genis().rehber_aile_bilgi.build(p, f);
  assert.deepEqual(alanTablosu(b).rows, [
    ['Öğrenci', 'Can Demir / 112'], ['Anne/baba bilgileri', 'Anne ev hanımı\nBaba memur'], ['Kardeş sayısı', '0'],
    ['Sağlık/özel durum', '\n\n'], ['İletişim', '0532 000 00 00'],
  ]);
  assert.equal(kv(b)['Sınıf/Şube'], '7-A');
  // The numeric 0 a script might store is a value as well.
  assert.equal(alanTablosu(genis().rehber_aile_bilgi.build(p, { kardes: 0 })).rows[2][1], '0');
});

test('the date row and the facts table agree; a cleared date leaves the row blank', () => {
  const g = genis();
  for (const id of ['rehber_ogrenci_gorusme', 'rehber_veli_gorusme', 'rehber_ev_ziyareti']) {
    const dated = g[id].build({}, { tarih: '2026-11-02' });
    assert.equal(kv(dated).Tarih, '02.11.2026');
    assert.deepEqual(alanTablosu(dated).rows.find((r) => r[0] === 'Tarih'), ['Tarih', '02.11.2026']);
    const cleared = g[id].build({}, { tarih: '' });
    assert.equal(kv(cleared).Tarih, '…/…/20…');
    assert.deepEqual(alanTablosu(cleared).rows.find((r) => r[0] === 'Tarih'), ['Tarih', '\n\n']);
  }
});

test('referral form: no date row, teacher row from the profile', () => {
  const b = genis().rehber_rpd_yonlendirme.build({ ad: 'Ayşe Kaya' },
    { ogrenci: 'C. D.', yneden: 'Derslere ilgisizlik', calisma: 'İki görüşme yapıldı.', tarih: '2026-10-05' });
  assert.deepEqual(alanTablosu(b).rows, [['Öğrenci', 'C. D.'], ['Yönlendirme nedeni', 'Derslere ilgisizlik'],
    ['Yapılan çalışmalar', 'İki görüşme yapıldı.'], ['Öğretmen', 'Ayşe Kaya']]);
  assert.equal(kv(b).Tarih, '05.10.2026');
  assert.deepEqual(alanTablosu(genis().rehber_rpd_yonlendirme.build({}, {})).rows.at(-1), ['Öğretmen', '\n\n']);
});

test('only the observation and referral forms carry the confidentiality note', () => {
  const g = genis();
  for (const id of IDS) {
    const notes = g[id].build({}, {}).filter((b) => b.t === 'note').map((b) => b.x);
    const gizli = id === 'rehber_gozlem' || id === 'rehber_rpd_yonlendirme';
    assert.deepEqual(notes, gizli ? ['Bu form öğrenciye ait özel bilgi içerir; yalnızca rehberlik servisiyle paylaşınız.'] : [], id);
  }
});

test('extension leaves other and unsuitable templates alone', () => {
  const bozuk = { id: 'rehber_bozuk', alan: [{ k: 'sinif' }], build() { throw new Error('x'); } };
  const tablosuz = { id: 'rehber_tablosuz', alan: [{ k: 'sinif' }], build: () => [{ t: 'table', head: ['Ay'], rows: [] }] };
  const baska = { id: 'veli', alan: [{ k: 'sinif' }], build: () => [{ t: 'table', head: ['Alan', 'Bilgi'], rows: [['Veli', '']] }] };
  // A form without a class field gets the new fields before its date field.
  const sinifsiz = { id: 'rehber_x', alan: [{ k: 'tarih', type: 'date' }],
    build: () => [{ t: 'table', head: ['Alan', 'Bilgi'], rows: [['Konu', '\n\n'], ['Bilinmeyen', '\n\n']] }] };
  const T = [bozuk, tablosuz, baska, sinifsiz, { id: 'rehber_yok' }];
  assert.equal(QXFORM.genislet(T), 1);
  for (const t of [bozuk, tablosuz, baska]) assert.deepEqual(t.alan, [{ k: 'sinif' }]);
  assert.ok(!bozuk._qxek && !tablosuz._qxek && !baska._qxek);
  assert.deepEqual(sinifsiz.alan.map((a) => a.k), ['ogrenci', 'konu', 'tarih']);
  assert.deepEqual(sinifsiz.build({}, { konu: 'Ödev' })[0].rows, [['Konu', 'Ödev'], ['Bilinmeyen', '\n\n']]);
});

test('very long texts and odd profiles still build and render', () => {
  const uzun = 'Uzun bir gözlem cümlesi. '.repeat(400);
  const g = genis();
  for (const id of IDS) {
    const b = g[id].build({ ad: null, okul: undefined, ilce: 'merkez' },
      { ogrenci: uzun, ozet: uzun, gozlem: uzun, yorum: '<b>"kalın"</b>', tarih: 'bozuk' });
    const html = Q.toHtml(b);
    assert.ok(!html.includes('<b>"'));
    assert.ok(!/undefined|null/.test(JSON.stringify(b)));
  }
});
