'use strict';
// The written exam: points, booklets, the optical sheet, the item analysis, the nine outputs
// as Word files read back by python-docx, and the conversion of a suggested exam.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const Q = require('../../www/core/qx-docx.js');
const SV = require('../../www/core/sinav.js');
const { pythonDocx, wordOku } = require('./lib/python-docx');

const P = { ad: 'Ayşe Nur Yılmaz', brans: 'Matematik', okul: 'ATATÜRK ORTAOKULU', il: 'Ankara', ilce: 'Çankaya',
  mudur: 'Mehmet Demir', sinif: '7-B', zumre: ['Ali Kaya'] };

function sinav(sorular, ek) {
  return SV.normal(Object.assign({ tur: 'karisik', secenek: 4, no: '2', ders: 'Matematik', sinif: '7-B', sorular }, ek || {}));
}
const T = (metin, sec, dogru, ek) => Object.assign({ tip: 'test', metin, sec, dogru }, ek || {});
const K = (metin, ek) => Object.assign({ tip: 'klasik', metin, cevap: 'yanıt ' + metin }, ek || {});
const metinler = (blocks) => blocks.map((b) => [b.x, b.rows && b.rows.flat()].flat().join(' ')).join('\n');

test('equal distribution gives every question ⌊100/n⌋ and the first remainder questions one more', () => {
  for (const [n, want] of [[7, [15, 15, 14, 14, 14, 14, 14]], [3, [34, 33, 33]], [4, [25, 25, 25, 25]], [1, [100]]]) {
    const sv = SV.esitDagit(SV.yeni({ tur: 'klasik', klasik: n }));
    assert.deepEqual(sv.sorular.map((x) => x.puan), want, n + ' questions');
  }
  for (let n = 1; n <= 100; n++) assert.equal(SV.toplam(SV.yeni({ tur: 'klasik', klasik: n })), 100, n + ' questions add up to 100');
  const bos = SV.yeni({ tur: 'klasik', klasik: 0 });
  assert.equal(SV.esitDagit(bos).sorular.length, 0);
  assert.equal(SV.toplam(bos), 0);
});

test('a new exam takes the counts of its type, multiple-choice questions first', () => {
  const say = (sv) => [sv.sorular.filter((x) => x.tip === 'test').length, sv.sorular.filter((x) => x.tip === 'klasik').length];
  assert.deepEqual(say(SV.yeni()), [0, 10]);
  assert.deepEqual(say(SV.yeni({ tur: 'test' })), [20, 0]);
  assert.deepEqual(say(SV.yeni({ tur: 'karisik' })), [10, 5]);
  assert.deepEqual(say(SV.yeni({ tur: 'karisik', test: 2, klasik: 3 })), [2, 3]);
  const k = SV.yeni({ tur: 'karisik', secenek: 5, test: 1, klasik: 1 });
  assert.deepEqual(k.sorular.map((x) => x.tip), ['test', 'klasik']);
  assert.equal(k.sorular[0].sec.length, 5);
  assert.equal(k.sorular[1].satir, 6);
  assert.equal(k.sure, '40 dakika');
  assert.equal(k.no, '1');
});

test('changing the option count pads or cuts every option list and clears a key beyond it', () => {
  const sv = sinav([T('s1', ['a', 'b', 'c', 'd', 'e'], 'E'), T('s2', ['a', 'b', 'c', 'd', 'e'], 'B'), K('k')], { secenek: 5 });
  SV.setSecenek(sv, 4);
  assert.deepEqual(sv.sorular[0].sec, ['a', 'b', 'c', 'd']);
  assert.equal(sv.sorular[0].dogru, '');
  assert.equal(sv.sorular[1].dogru, 'B');
  assert.equal(sv.sorular[2].sec, undefined);
  SV.setSecenek(sv, 5);
  assert.deepEqual(sv.sorular[1].sec, ['a', 'b', 'c', 'd', '']);
});

test('a damaged stored exam is made sound instead of breaking the screen', () => {
  assert.equal(SV.normal('metin'), null);
  assert.equal(SV.normal([1, 2]), null);
  const sv = SV.normal({ tur: 'x', secenek: 9, sorular: [null, 'a', { tip: 'test', sec: 'tek', dogru: 'Z', puan: 'çok' }, { satir: 999 }] });
  assert.equal(sv.tur, 'klasik');
  assert.equal(sv.secenek, 4);
  assert.equal(sv.sorular.length, 2);
  assert.deepEqual(sv.sorular[0].sec, ['tek', '', '', '']);
  assert.equal(sv.sorular[0].dogru, '');
  assert.equal(sv.sorular[0].puan, 0);
  assert.equal(sv.sorular[1].satir, 30);
});

// The generator written again from its description, on exact integers.
function bigGen(seed) {
  let x = BigInt((seed >>> 0) || 1);
  const M = (1n << 32n) - 1n;
  const signed = (v) => (v >= 1n << 31n ? v - (1n << 32n) : v);
  return () => {
    x = (x ^ (x << 13n)) & M;
    x = (x ^ BigInt.asUintN(32, signed(x) >> 17n)) & M;
    x = (x ^ (x << 5n)) & M;
    return Number(x) / 4294967296;
  };
}

test('the booklet generator follows its definition, sign propagation included', () => {
  for (const seed of [12345, 0, 1, 0xffffffff, -7]) {
    const a = SV.uretec(seed), b = bigGen(seed);
    for (let i = 0; i < 200; i++) assert.equal(a(), b(), 'seed ' + seed + ' draw ' + i);
  }
});

test('booklet B reorders the same questions, each key following its option, open questions last', () => {
  const sorular = [];
  for (let i = 1; i <= 12; i++) sorular.push(T('soru ' + i, ['a' + i, 'b' + i, 'c' + i, 'd' + i], 'ABCD'[i % 4], { kazanim: 'K' + i }));
  sorular.splice(3, 0, K('açık 1'));
  sorular.push(K('açık 2'));
  const sv = sinav(sorular);
  const A = SV.kitapcik(sv, 'A');
  const B = SV.kitapcik(sv, 'B');
  assert.deepEqual(SV.kitapcik(sv, 'B'), B, 'the default seed gives the same booklet every time');
  assert.deepEqual(A.map((e) => e.no), A.map((e, i) => i + 1));
  assert.deepEqual(A.slice(-2).map((e) => e.q.metin), ['açık 1', 'açık 2'], 'paper order: multiple choice first');
  assert.deepEqual(B.slice(-2), A.slice(-2), 'open questions unchanged');
  assert.notDeepEqual(B.map((e) => e.no), A.map((e) => e.no), 'twelve questions are shuffled');
  assert.deepEqual(B.map((e) => e.no).sort((x, y) => x - y), A.map((e) => e.no));
  const anahtar = (e) => e.q.sec['ABCDE'.indexOf(e.q.dogru)];
  for (const e of B.slice(0, 12)) {
    const a = A[e.no - 1];
    assert.equal(e.q.metin, a.q.metin, 'booklet-A number points at the same question');
    assert.deepEqual([...e.q.sec].sort(), [...a.q.sec].sort());
    assert.equal(anahtar(e), anahtar(a), 'the key marks the same option text');
  }
  assert.notDeepEqual(SV.kitapcik(sv, 'B', 99).map((e) => e.no), B.map((e) => e.no), 'another seed, another booklet');
  assert.deepEqual(SV.kitapcik(Object.assign({}, sv, { seed: 99 }), 'B'), SV.kitapcik(sv, 'B', 99), 'the stored seed is used');
  const keyB = SV.CIKTI.anahtarB.build(P, sv).find((b) => b.t === 'table');
  assert.deepEqual(keyB.rows.map((r) => r[4]), B.map((e) => String(e.no)), 'the B key lists the booklet-A numbers');
  assert.deepEqual(keyB.rows.map((r) => r[1]), B.map((e) => e.q.dogru || e.q.cevap));
});

test('an exam of open questions has no booklet letter and its B paper is its A paper', () => {
  const sv = sinav([K('bir'), K('iki')], { tur: 'klasik' });
  const a = SV.CIKTI.kagitA.build(P, sv);
  assert.deepEqual(SV.CIKTI.kagitB.build(P, sv), a);
  const h1 = a.find((b) => b.t === 'h1').x;
  assert.doesNotMatch(h1, /KİTAPÇIĞI/);
  assert.match(h1, /MATEMATİK DERSİ 2\. YAZILI SINAVI$/);
  assert.ok(a.some((b) => b.t === 'h2' && b.x === 'AÇIK UÇLU SORULAR'));
  assert.ok(!a.some((b) => b.t === 'colstart'));
});

test('the paper lists multiple-choice questions in two columns, then open ones, numbered on', () => {
  const sv = sinav([K('Açıklayınız.', { satir: 3 }), T('İlk soru', ['bir', '', 'üç', 'dört'], 'A'), T('', ['x', 'y', 'z', 't'], '')]);
  SV.esitDagit(sv);
  const bl = SV.CIKTI.kagitA.build(P, sv);
  assert.match(bl.find((b) => b.t === 'h1').x, /– A KİTAPÇIĞI$/);
  const tipler = bl.filter((b) => ['h2', 'colstart', 'colend', 'q'].includes(b.t)).map((b) => b.t === 'q' ? 'q' + b.n : b.x || b.t);
  assert.deepEqual(tipler, ['A. ÇOKTAN SEÇMELİ SORULAR', 'colstart', 'q1', 'q2', 'colend', 'B. AÇIK UÇLU SORULAR', 'q3']);
  const qs = bl.filter((b) => b.t === 'q');
  assert.deepEqual(qs[0].sec, ['A) bir', 'B) ……', 'C) üç', 'D) dört']);
  assert.equal(qs[0].dogru, undefined, 'the paper never marks the key');
  assert.match(qs[1].x, /^…+$/);
  assert.deepEqual(qs.map((b) => b.puan), [34, 33, 33]);
  assert.equal(qs[2].bos, 3);
  const imza = bl[bl.length - 1];
  assert.deepEqual(imza.names, ['Ayşe Nur Yılmaz\nMatematik Öğretmeni']);
});

test('grades 1-4 and class teachers get the unscored study paper in booklet-A order', () => {
  const sorular = [T('a', ['1', '2', '3', '4'], 'B'), T('b', ['1', '2', '3', '4'], 'C'), T('c', ['1', '2', '3', '4'], 'D')];
  const cases = [
    [{ sinif: '3-A' }, {}, '3-A Sınıf Öğretmeni'],
    [{ sinif: '' }, { sinif: '2/C' }, '2/C Sınıf Öğretmeni'],
    [{ sinif: '4' }, {}, '4. Sınıf Öğretmeni'],
    [{ sinif: '' }, { sinif: '', brans: 'Sınıf Öğretmenliği' }, '…… Sınıf Öğretmeni'],
  ];
  for (const [ek, pEk, rol] of cases) {
    const p = Object.assign({}, P, pEk);
    const sv = sinav(sorular, ek);
    assert.ok(SV.ilkokul(sv, p), JSON.stringify(ek));
    const bl = SV.CIKTI.kagitB.build(p, sv);
    assert.match(bl.find((b) => b.t === 'h1').x, /ÇALIŞMA VE DEĞERLENDİRME KÂĞIDI$/);
    assert.ok(bl.filter((b) => b.t === 'q').every((b) => b.puan === undefined));
    assert.deepEqual(bl.filter((b) => b.t === 'q').map((b) => b.x), ['a', 'b', 'c']);
    assert.deepEqual(bl.find((b) => b.t === 'ogr').x, ['Adı Soyadı: ……………………………………', 'Tarih: ……………']);
    assert.equal(bl[bl.length - 1].names[0].split('\n')[1], rol);
  }
  for (const c of ['13-A', '5-B', '9']) assert.ok(!SV.ilkokul(sinav(sorular, { sinif: c }), P), c);
});

test('the optical sheet has one row per multiple-choice question with a bubble per option', () => {
  const sv = sinav([K('a'), T('b', [], ''), T('c', [], '')], { secenek: 5 });
  const bl = SV.CIKTI.optik.build(P, sv);
  assert.equal(bl.find((b) => b.t === 'h1').x, 'CEVAP KÂĞIDI – Matematik 2. SINAV');
  const tablolar = bl.filter((b) => b.t === 'table');
  assert.ok(tablolar.every((t) => t.optik && t.head.join() === 'No,Cevap'));
  assert.deepEqual(tablolar.map((t) => t.rows), [[['1', '○A  ○B  ○C  ○D  ○E']], [['2', '○A  ○B  ○C  ○D  ○E']]], 'one half per column');
  assert.equal(bl[bl.indexOf(tablolar[0]) - 1].t, 'colstart');
  assert.equal(bl[bl.indexOf(tablolar[1]) + 1].t, 'colend');
  const uc = SV.CIKTI.optik.build(P, sinav([T('1', [], ''), T('2', [], ''), T('3', [], '')])).filter((b) => b.t === 'table');
  assert.deepEqual(uc.map((t) => t.rows.map((r) => r[0])), [['1', '2'], ['3']]);
  assert.deepEqual(bl.find((b) => b.t === 'kv').rows.find((r) => r[0] === 'Kitapçık'), ['Kitapçık', '○A   ○B']);
  const acik = SV.CIKTI.optik.build(P, sinav([K('a')]));
  assert.ok(!acik.some((b) => b.t === 'table'));
  assert.match(metinler(acik), /çoktan seçmeli soru yok/);
});

test('students\' score lines give totals, and per-question scores only when they match the questions', () => {
  const cases = [
    ['Ali Can;5;72', 10, 72, null],
    ['Ayşe;3;8,10,5', 10, 23, null],
    ['Ayşe;3;8 10  5', 3, 23, [8, 10, 5]],
    ['Veli;7;;64', 3, 64, null],
    ['Boş;8', 3, 0, null],
    ['Yarım;9;7.5,2.5', 2, 10, [7.5, 2.5]],
  ];
  for (const [satir, n, top, puanlar] of cases) {
    const [o] = SV.ogrenciOku(satir, n);
    assert.equal(o.toplam, top, satir);
    assert.deepEqual(o.puanlar, puanlar, satir);
  }
  const iki = SV.ogrenciOku('\nA;1;5\n   \nB;2;6\n', 1);
  assert.deepEqual(iki.map((o) => [o.ad, o.no]), [['A', '1'], ['B', '2']]);
});

test('item analysis: means, success per question and outcome, status and score bands', () => {
  const sv = sinav([K('1', { kazanim: 'K1' }), K('2', { kazanim: 'K1' }), K('3', { kazanim: 'K2' }), K('4')], { dagitim: 'ozel' });
  [40, 30, 30, 0].forEach((p, i) => { sv.sorular[i].puan = p; });
  sv.ogrenciler = ['A;1;40,15,30,0', 'B;2;20,15,0,0', 'C;3;55', 'D;4;44.5', 'E;5;84.9', 'F;6;;100'].join('\n');
  const a = SV.analiz(sv);
  assert.equal(a.n, 6);
  assert.equal(a.ort, Math.round((85 + 35 + 55 + 44.5 + 84.9 + 100) / 6 * 100) / 100);
  assert.equal(a.enYuksek, 100);
  assert.equal(a.enDusuk, 35);
  assert.deepEqual(a.sorular.map((x) => [x.ort, x.basari]), [[30, 75], [15, 50], [15, 50], [0, null]]);
  assert.deepEqual(a.kazanimlar, [
    { k: 'K1', sorular: [1, 2], basari: Math.round(45 / 70 * 100) },
    { k: 'K2', sorular: [3], basari: 50 },
    { k: '(yazılmamış)', sorular: [4], basari: null },
  ]);
  assert.deepEqual(a.bantlar.map((b) => b.sayi), [2, 0, 1, 1, 2]);

  const form = SV.CIKTI.analiz.build(P, sv);
  const tablolar = form.filter((b) => b.t === 'table');
  assert.deepEqual(tablolar[0].rows[0], ['1', '40', '30.00', '%75', 'K1']);
  assert.deepEqual(tablolar[0].rows[3], ['4', '0', '0.00', '-', '']);
  assert.deepEqual(tablolar[1].rows.map((r) => r[3]), ['Pekiştirilmeli', 'Pekiştirilmeli', '-']);
  assert.deepEqual(tablolar[2].head, ['0-44', '45-54', '55-69', '70-84', '85-100']);

  const bos = SV.analiz(sinav([K('x')]));
  assert.deepEqual([bos.n, bos.ort, bos.enYuksek, bos.enDusuk, bos.sorular[0].basari], [0, 0, 0, 0, null]);
  const durum = (b) => {
    const s = sinav([K('x', { kazanim: 'K' })], { dagitim: 'ozel', ogrenciler: 'A;1;' + b + ',0' });
    s.sorular[0].puan = 100;
    s.sorular.push(Object.assign(SV.q('klasik'), { puan: 0 }));
    return SV.CIKTI.analiz.build(P, s).filter((x) => x.t === 'table')[1].rows[0][3];
  };
  assert.deepEqual([49, 50, 69, 70].map(durum), ['Telafi gerekli', 'Pekiştirilmeli', 'Pekiştirilmeli', 'Kazanıldı']);
});

test('the result list, minutes and rules carry their rows', () => {
  const sv = sinav([T('a', ['1', '2', '3', '4'], 'A', { kazanim: 'K1' }), K('b')], { ogrenciler: 'Ali;12;80\nCan;7;65' });
  SV.esitDagit(sv);
  const sonuc = SV.CIKTI.sonuc.build(P, sv);
  assert.deepEqual(sonuc.find((b) => b.t === 'table').rows, [['1', '12', 'Ali', '80'], ['2', '7', 'Can', '65']]);
  assert.equal(sonuc[sonuc.length - 1].t, 'onay');
  assert.equal(SV.CIKTI.sonuc.build(P, sinav([K('a')])).find((b) => b.t === 'table').rows.length, 5);
  const tut = SV.CIKTI.tutanak.build(P, sv);
  assert.equal(tut.find((b) => b.t === 'h1').x, '1. DÖNEM MATEMATİK 2. ORTAK YAZILI SINAV TUTANAĞI'.replace('1. DÖNEM', SV.donemi(sv).toLocaleUpperCase('tr')));
  assert.deepEqual(tut.find((b) => b.t === 'kv').rows.slice(1).map((r) => r[1]), ['7. sınıf', '……/……/20…… – ……:……', '40 dakika', '2 soru – karışık']);
  assert.deepEqual(tut.find((b) => b.t === 'sign').names, ['Ayşe Nur Yılmaz', 'Ali Kaya']);
  const kural = SV.CIKTI.kural.build(P, sv);
  assert.equal(kural[0].x, 'YAZILI SINAV KURALLARI (ÖZET)');
  assert.ok(kural[1].rows.length > 3 && kural[1].rows.every((r) => r.length === 3 && r[0]));
  assert.equal(SV.dosyaAdi('anahtarB', sv, P), 'Cevap_anahtarı_B_Matematik_2.docx');
  assert.equal(SV.dosyaAdi('kagitA', Object.assign({}, sv, { ders: 'Fen / Bilim?', no: '1' }), P), 'Sınav_kâğıdı_A_Fen_Bilim_1.docx');
});

test('all nine outputs open in python-docx with their titles and contents', { skip: !pythonDocx() && 'python3-docx missing' }, () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'sinav-docx-'));
  try {
    const sv = sinav([T('Hangisi asal sayıdır?', ['4', '6', '7', '9'], 'C', { kazanim: 'MAT.7.1.1' }), T('2+2 kaçtır?', ['3', '4', '5', '6'], 'B'),
      K('Kesirleri sıralayınız <küçükten büyüğe> & açıklayınız.', { kazanim: 'MAT.7.1.2' })], { ogrenciler: 'Ali Can;12;30,30,20\nCan;7;50' });
    SV.esitDagit(sv);
    const files = SV.CIKTI_SIRA.map((k) => {
      const f = path.join(dir, SV.dosyaAdi(k, sv, P));
      fs.writeFileSync(f, Q.toDocx(SV.CIKTI[k].build(P, sv)));
      return f;
    });
    assert.equal(new Set(files).size, 9, 'nine distinct file names');
    const read = wordOku(files);
    const want = {
      kagitA: ['MATEMATİK DERSİ 2. YAZILI SINAVI – A KİTAPÇIĞI', '1. Hangisi asal sayıdır? (34 puan)', 'C) 7', '3. Kesirleri sıralayınız <küçükten büyüğe> & açıklayınız. (33 puan)'],
      kagitB: ['– B KİTAPÇIĞI', 'A. ÇOKTAN SEÇMELİ SORULAR', 'B. AÇIK UÇLU SORULAR'],
      anahtarA: ['Matematik 2. YAZILI CEVAP ANAHTARI – A KİTAPÇIĞI', '1 | C | 34 | MAT.7.1.1 | 1'],
      anahtarB: ['CEVAP ANAHTARI – B KİTAPÇIĞI', 'Soru | Cevap / puanlama ölçütü | Puan | Öğrenme çıktısı | A kitapçığındaki no'],
      optik: ['CEVAP KÂĞIDI – Matematik 2. SINAV', '1 | ○A  ○B  ○C  ○D', '2 | ○A  ○B  ○C  ○D'],
      analiz: ['Matematik 2. YAZILI SINAV ANALİZ FORMU', 'Öğrenci sayısı | 2', 'Ortalama | 65', '1 | 34 | 30.00 | %88 | MAT.7.1.1'],
      tutanak: ['ORTAK YAZILI SINAV TUTANAĞI', 'ZÜMRE ÖĞRETMENLERİ'],
      sonuc: ['Matematik 2. YAZILI SINAV SONUÇ ÇİZELGESİ', '1 | 12 | Ali Can | 80', 'UYGUNDUR'],
      kural: ['YAZILI SINAV KURALLARI (ÖZET)', 'Kural | Durum | Kaynak'],
    };
    SV.CIKTI_SIRA.forEach((k, i) => {
      const all = read[i].texts.join('\n');
      for (const w of want[k]) assert.ok(all.includes(w), k + ': ' + w + '\n' + all);
    });
    assert.ok(read[0].sections.length >= 3, 'the paper carries its two-column section');
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

test('a suggested exam becomes a new exam: 30 questions at most, labels stripped, options fitted, key kept', () => {
  const sorular = [];
  for (let i = 0; i < 35; i++) sorular.push({ tip: 'test', metin: 'S' + i, secenekler: ['A) bir', 'B. iki', 'c) üç', 'D)dört', 'E) beş'], dogru: 'b', kazanim: 'K' + i });
  const sv = SV.benzerden({ tur: 'sinav', ders: 'Fen Bilimleri', sinif: '6', secenek: 4, sorular });
  assert.equal(sv.sorular.length, 30);
  assert.equal(sv.tur, 'test');
  assert.equal(sv.secenek, 4);
  assert.equal(sv.ders, 'Fen Bilimleri');
  assert.equal(sv.sinif, '6. sınıf');
  assert.equal(SV.toplam(sv), 100);
  for (const x of sv.sorular) {
    assert.deepEqual([...x.sec].sort(), ['bir', 'dört', 'iki', 'üç']);
    assert.equal(x.sec['ABCDE'.indexOf(x.dogru)], 'iki', 'the key follows its option');
    assert.equal(x.ai, 1);
  }
  assert.equal(SV.benzerMesaji(sv), '30 soruluk yeni sınav oluşturuldu (aynı yapı ve kazanımlar, yeni sorular). Yapay zekâ önerisi, kontrol ediniz.');

  const rnd = () => 0;
  const karma = SV.benzerden({ secenek: 5, sinif: '7-B', sorular: [
    { tip: 'klasik', metin: 'Açıklayınız.', cevap: 'Beklenen', kazanim: 'K' },
    { tip: 'coktan', metin: 'Eksik', sec: ['a', '', 'c'], dogru: 'A' },
    { tip: 'test', metin: 'Anahtarsız', secenekler: ['a', 'b', 'c', 'd', 'e', 'f'], dogru: 'F' },
    { tip: 'test', metin: 'Karışır', secenekler: ['a', 'b', 'c', 'd', 'e'], dogru: 'A' },
    'bozuk', null,
  ] }, { brans: 'Türkçe öğretmeni' }, { rnd });
  assert.equal(karma.tur, 'karisik');
  assert.equal(karma.secenek, 5);
  assert.equal(karma.ders, 'Türkçe');
  assert.equal(karma.sinif, '7-B');
  assert.deepEqual(karma.sorular.map((x) => x.puan), [25, 25, 25, 25]);
  assert.equal(karma.sorular[0].cevap, 'Beklenen');
  assert.deepEqual([karma.sorular[1].sec, karma.sorular[1].dogru], [['a', '', 'c', '', ''], 'A'], 'an empty option: no shuffle');
  assert.deepEqual([karma.sorular[2].sec, karma.sorular[2].dogru], [['a', 'b', 'c', 'd', 'e'], ''], 'no key: no shuffle');
  assert.deepEqual([karma.sorular[3].sec, karma.sorular[3].dogru], [['b', 'c', 'd', 'e', 'a'], 'E'], 'shuffled, key following');

  let baglanan = null;
  SV.benzerden({ ders: 'Müzik', sinif: '5', sorular: [{ tip: 'klasik', metin: 'x' }] }, {}, { bagla: (s) => { baglanan = s.ders + '/' + s.sinif; } });
  assert.equal(baglanan, 'Müzik/5. sınıf');
  assert.equal(SV.benzerden({ sorular: [] }).sorular.length, 0);
});
