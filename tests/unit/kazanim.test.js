'use strict';
// Learning outcomes of the exam: course names, the link from the profile, spreading questions
// over outcomes, and question suggestions against a fake suggestion service in batches of 8.
const test = require('node:test');
const assert = require('node:assert/strict');
const http = require('node:http');
const SV = require('../../www/core/sinav.js');
const KZ = require('../../www/core/kazanim.js');
const SERVIS = require('../../www/core/servis.js');
const TYMMK = require('../../www/data/tymmk.js');

// A made-up curriculum for the tests only; the codes are not ministry codes.
const DENEME = {
  kaynak: 'https://ornek.invalid/', yil: '2026-2027', cekilme: '2026-10-17',
  liste: [
    { d: 'Ortaokul Matematik Dersi', s: '7', un: [{ a: 'Ünite 1', o: [['TST.7.1.1.', 'Birinci çıktı'], ['TST.7.1.2.', 'İkinci çıktı']] }, { a: 'Ünite 2', o: [['TST.7.2.1.', 'Üçüncü çıktı']] }, { a: 'Ünite 3', o: [] }] },
    { d: 'Matematik Dersi', s: '9', un: [] },
    { d: 'İlkokul Türkçe Dersi (1-4)', s: '3', un: [] },
    { d: 'Çevre Eğitimi Dersi', s: 'Ortaokul seçmeli', un: [] },
    { d: 'Beden Eğitimi ve Oyun Dersi', s: '2', un: [] },
    { d: 'Matematik Dersi', s: 'Hazırlık', un: [] },
  ],
};
KZ.veri(DENEME);
test.after(() => KZ.veri(TYMMK));

test('the shipped curriculum data carry no outcome that was not taken from a source', () => {
  assert.equal(TYMMK.program, 'Türkiye Yüzyılı Maarif Modeli');
  assert.match(TYMMK.kaynak, /^https:\/\//);
  for (const e of TYMMK.liste) {
    assert.ok(e.un.every((u) => u.o.length === 0) || e.pdf || TYMMK.cekilme, 'an entry with outcomes names where they came from');
  }
});

test('course names drop the school level and "Dersi"; courses and grades come in Turkish order', () => {
  for (const [t, want] of [['Ortaokul Matematik Dersi', 'Matematik'], ['İlkokul Türkçe Dersi (1-4)', 'Türkçe'], ['Beden Eğitimi ve Oyun Dersi', 'Beden Eğitimi ve Oyun'], ['Müzik', 'Müzik']]) {
    assert.equal(KZ.ad(t), want);
  }
  assert.deepEqual(KZ.DERS(), ['Beden Eğitimi ve Oyun', 'Çevre Eğitimi', 'Matematik', 'Türkçe']);
  assert.deepEqual(KZ.siniflar('Matematik'), ['7', 'Hazırlık', '9']);
});

test('the profile links an exam once: branch and class number, class teachers to Türkçe', () => {
  const cases = [
    [{ brans: 'Matematik öğretmeni', sinif: '7-B' }, { d: 'Matematik', s: '7' }, 'Matematik', '7. sınıf'],
    [{ brans: 'Mat', sinif: '7/A' }, { d: 'Matematik', s: '7' }, 'Matematik', '7. sınıf'],
    [{ brans: 'Sınıf Öğretmeni', sinif: '3-C' }, { d: 'Türkçe', s: '3' }, 'Türkçe', '3. sınıf'],
    [{ brans: 'Matematik', sinif: '8-A' }, undefined, '', ''],
    [{ brans: 'Matematik', sinif: '' }, undefined, '', ''],
    [{ brans: 'Fizik', sinif: '7-B' }, undefined, '', ''],
  ];
  for (const [P, prog, ders, sinif] of cases) {
    const sv = SV.yeni();
    KZ.profDers(sv, P);
    assert.deepEqual(sv.prog, prog, JSON.stringify(P));
    assert.deepEqual([sv.ders, sv.sinif], [ders, sinif]);
  }
  const kendi = Object.assign(SV.yeni(), { ders: 'Cebir', sinif: '7-B' });
  KZ.profDers(kendi, { brans: 'Matematik', sinif: '7-B' });
  assert.deepEqual([kendi.ders, kendi.sinif], ['Cebir', '7-B'], 'an own course and class stay');
  const bos = Object.assign(SV.yeni(), { prog: { d: '', s: '' } });
  assert.equal(KZ.profDers(bos, { brans: 'Matematik', sinif: '7-B' }), false, 'an emptied link is not derived again');
  const el = SV.benzerden({ ders: 'matematik', sinif: '7', sorular: [{ tip: 'klasik', metin: 'x' }] }, {}, { bagla: KZ.bagla });
  assert.deepEqual(el.prog, { d: 'Matematik', s: '7' });
  assert.equal(el.sinif, '7. sınıf');
});

test('spreading questions over outcomes: equal shares in list order, given counts, and the refusals', () => {
  const dag = (ns) => ns.map((n, i) => ({ k: 'K' + i, t: 'çıktı ' + i, u: 'Ü' + i, n }));
  const sinav = (n, ns) => Object.assign(SV.yeni({ tur: 'klasik', klasik: n }), { dag: dag(ns) });
  const kazanimlar = (sv) => sv.sorular.map((x) => x.kazanim);

  const esit = sinav(10, ['', '', '']);
  assert.equal(KZ.dagit(esit).mesaj, '10 soru 3 öğrenme çıktısına dağıtıldı (eşit dağılım).');
  assert.deepEqual(kazanimlar(esit), ['K0 çıktı 0', 'K0 çıktı 0', 'K0 çıktı 0', 'K0 çıktı 0', 'K1 çıktı 1', 'K1 çıktı 1', 'K1 çıktı 1', 'K2 çıktı 2', 'K2 çıktı 2', 'K2 çıktı 2']);
  assert.equal(esit.sorular[9].unite, 'Ü2');

  const karma = sinav(10, [2, '', 5]);
  assert.equal(KZ.dagit(karma).mesaj, '10 soru 3 öğrenme çıktısına dağıtıldı.');
  assert.deepEqual(kazanimlar(karma).map((k) => k[1]), ['0', '0', '1', '1', '1', '2', '2', '2', '2', '2']);

  const eksik = sinav(6, [2, 2]);
  eksik.sorular[5].kazanim = 'elle';
  assert.equal(KZ.dagit(eksik).hata, 'Girilen toplam 4, sınavda 6 soru var. Sayıları düzeltin ya da bir kutuyu boş bırakın.');
  assert.deepEqual(kazanimlar(eksik), ['', '', '', '', '', 'elle'], 'nothing is assigned');
  assert.equal(KZ.dagit(sinav(10, [4, 4])).hata, 'Girilen toplam 8, sınavda 10 soru var. Sayıları düzeltin ya da bir kutuyu boş bırakın.');
  assert.equal(KZ.dagit(sinav(3, [2, 2, ''])).hata, 'Girilen soru sayıları toplamı (4) sınavdaki soru sayısından (3) fazla.');
  assert.equal(KZ.dagit(sinav(3, [])).hata, 'Önce konu-soru dağılımına kazanım ekleyin.');
  assert.equal(KZ.dagit(sinav(0, [''])).hata, 'Sınavda soru yok.');
  const az = sinav(5, [0, '']);
  KZ.dagit(az);
  assert.deepEqual(kazanimlar(az).map((k) => k[1]), ['1', '1', '1', '1', '1'], 'an outcome with 0 questions gets none');
});

test('the current term takes the first half of the units, the second term the rest', () => {
  const e = KZ.kayit('Matematik', '7');
  assert.deepEqual(KZ.donemUniteleri(e, '1. Dönem').un.map((u) => u.a), ['Ünite 1', 'Ünite 2']);
  assert.deepEqual(KZ.donemUniteleri(e, '2. Dönem'), { donem: 2, un: [{ a: 'Ünite 3', o: [] }] });
});

test('a suggestion answer fills the asked questions by position and leaves the rest', () => {
  const sv = SV.yeni({ tur: 'karisik', test: 2, klasik: 2 });
  sv.sorular[3].metin = 'öğretmenin sorusu';
  const n = KZ.onerUygula(sv, [0, 2, 3], { sorular: [
    { metin: 'Önerilen test', sec: ['a', 'b', 'c', 'd', 'e'], dogru: 'b' },
    { metin: 'Önerilen açık', cevap: 'beklenen' },
  ] });
  assert.equal(n, 2);
  assert.equal(sv.sorular[0].metin, 'Önerilen test');
  assert.equal(sv.sorular[0].sec.length, 4);
  assert.equal(sv.sorular[0].sec['ABCD'.indexOf(sv.sorular[0].dogru)], 'b', 'shuffled with the key following');
  assert.deepEqual([sv.sorular[2].metin, sv.sorular[2].cevap, sv.sorular[2].ai], ['Önerilen açık', 'beklenen', 1]);
  assert.equal(sv.sorular[1].metin, '');
  assert.deepEqual([sv.sorular[3].metin, sv.sorular[3].ai], ['öğretmenin sorusu', undefined], 'a position without an answer is unchanged');
  assert.equal(KZ.onerUygula(sv, [1], { sorular: 'bozuk' }), 0);
});

// The fake suggestion service: records every request and answers each asked question.
function sahteServis(yanit) {
  const istekler = [];
  const srv = http.createServer((req, res) => {
    let govde = '';
    req.on('data', (d) => { govde += d; });
    req.on('end', () => {
      const j = JSON.parse(govde);
      istekler.push({ yol: req.url, tur: req.headers['content-type'], j });
      const [durum, cevap] = yanit(j, istekler.length);
      res.writeHead(durum, { 'Content-Type': 'application/json' });
      res.end(typeof cevap === 'string' ? cevap : JSON.stringify(cevap));
    });
  });
  return new Promise((r) => srv.listen(0, '127.0.0.1', () => r({ istekler, url: 'http://127.0.0.1:' + srv.address().port, kapat: () => srv.close() })));
}

test('whole-exam suggestions go out in batches of eight, one after another, and stop at a failure', async (t) => {
  const eski = SERVIS.AYAR.ONERI_ANA;
  t.after(() => { SERVIS.AYAR.ONERI_ANA = eski; });
  const fs = await sahteServis((j, n) => n === 3 ? [503, 'kapalı'] : [200, { sorular: j.sorular.map((x) => ({ metin: 'Öneri: ' + x.kazanim, cevap: 'c' })) }]);
  t.after(fs.kapat);
  SERVIS.AYAR.ONERI_ANA = fs.url;
  const sv = Object.assign(SV.yeni({ tur: 'klasik', klasik: 20 }), { prog: { d: 'Matematik', s: '7' } });
  sv.sorular.forEach((x, i) => { x.kazanim = 'K' + i; x.unite = 'Ü'; });
  const ilerleme = [];
  await assert.rejects(KZ.paketlerleOner(sv, sv.sorular.map((x, i) => i), (n) => ilerleme.push(n)), { message: 'Öneri alınamadı (hata 503). Biraz sonra tekrar deneyin.' });
  assert.deepEqual(fs.istekler.map((r) => r.j.sorular.length), [8, 8, 4]);
  assert.deepEqual(ilerleme, [8, 16]);
  assert.deepEqual(fs.istekler[0], { yol: '/api/sinav/oner', tur: 'application/json', j: { ders: 'Matematik', sinif: '7', sorular: fs.istekler[0].j.sorular } });
  assert.deepEqual(fs.istekler[0].j.sorular[0], { tip: 'klasik', secenek: 4, kazanim: 'K0', unite: 'Ü' });
  assert.equal(sv.sorular[15].metin, 'Öneri: K15', 'what arrived before the failure is kept');
  assert.equal(sv.sorular[16].metin, '');
});

test('a refused suggestion shows the service\'s message', async (t) => {
  const eski = SERVIS.AYAR.ONERI_ANA;
  t.after(() => { SERVIS.AYAR.ONERI_ANA = eski; });
  const fs = await sahteServis(() => [429, { message: 'Günlük öneri sınırına ulaştınız.' }]);
  t.after(fs.kapat);
  SERVIS.AYAR.ONERI_ANA = fs.url;
  const sv = Object.assign(SV.yeni({ tur: 'klasik', klasik: 1 }), { ders: 'Tarih', sinif: '9-A' });
  sv.sorular[0].kazanim = 'K';
  await assert.rejects(KZ.oner(sv, [0]), { message: 'Günlük öneri sınırına ulaştınız.' });
  assert.deepEqual([fs.istekler[0].j.ders, fs.istekler[0].j.sinif], ['Tarih', '9-A'], 'without a link the exam\'s own course and class');
});
