'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');

const QX = require('../../www/core/qx.js');
global.QX = QX;
const S = require('../../www/guidance/sosyometri.js');

// Invented class: numbers 101.. and made-up names.
const AD = ['Ayşe Kaya', 'Barış Demirtaş', 'Cemre Işık', 'Doruk İnce', 'Ece Nur Şahin', 'Fırat Öz',
  'Gizem Uçar', 'Halil Çetin'];
const liste = (n) => AD.slice(0, n).map((a, i) => (101 + i) + ' ' + a).join('\n');
// choices given as plain index arrays; stored as text as the screen does
const sec = (m) => Object.fromEntries(Object.entries(m).map(([i, l]) => [i, l.map((x) => (x === '' ? '' : String(x)))]));

test('student list lines: number and name split, odd lines kept whole', () => {
  const cases = [
    ['123 Ayşe Kaya', { no: '123', ad: 'Ayşe Kaya' }],
    ['12. Barış Demirtaş', { no: '12', ad: 'Barış Demirtaş' }],
    ['7-Cemre', { no: '7', ad: 'Cemre' }],
    ['5: Doruk', { no: '5', ad: 'Doruk' }],
    ['9;Ece', { no: '9', ad: 'Ece' }],
    ['4,Fırat', { no: '4', ad: 'Fırat' }],
    ['\t45\tGizem Uçar\t', { no: '45', ad: 'Gizem Uçar' }],
    ['1234567 Halil', { no: '', ad: '1234567 Halil' }],
    ['123', { no: '', ad: '123' }],
    ['123Ali', { no: '', ad: '123Ali' }],
    ['Zeynep Ak', { no: '', ad: 'Zeynep Ak' }],
  ];
  for (const [line, want] of cases) assert.deepEqual(S.ogrListe(line), [want], line);
  assert.equal(S.ogrListe('\r\n  \n1 A\r\n\n2 B\r').length, 2);
  assert.deepEqual(S.ogrListe(undefined), []);
  const big = Array.from({ length: 500 }, (_, i) => (i % 3 ? i + ' Öğrenci ' + i : '\t')).join('\n');
  assert.equal(S.ogrListe(big).length, 333);
});

test('display names: initials by Turkish rules, number in parentheses', () => {
  const cases = [
    [{ no: '123', ad: 'Ayşe Kaya' }, true, 'A.K. (123)'],
    [{ no: '123', ad: 'Ayşe Kaya' }, undefined, 'A.K. (123)'],
    [{ no: '123', ad: 'Ayşe Kaya' }, 'hayır', 'A.K. (123)'],
    [{ no: '123', ad: 'Ayşe Kaya' }, false, 'Ayşe Kaya (123)'],
    [{ no: '', ad: 'ayşe  nur kaya' }, true, 'A.N.K.'],
    [{ no: '', ad: 'ışıl irmak' }, true, 'I.İ.'],
    [{ no: '8', ad: 'çağrı öztürk' }, true, 'Ç.Ö. (8)'],
  ];
  for (const [o, b, want] of cases) assert.equal(S.gorunenAd(o, b), want);
});

test('sociometry scoring: points, first choices, statuses and thresholds', () => {
  // k = 3: student 0 chosen first by 1 and 2, third by 3
  let r = S.sosHesap({ liste: liste(5), k: 3, sec: sec({ 1: [0, 2, 3], 2: [0, 1], 3: [1, 2, 0] }) });
  assert.deepEqual(
    { say: r.sonuc[0].say, ilk: r.sonuc[0].ilk, puan: r.sonuc[0].puan, durum: r.sonuc[0].durum, kimden: r.sonuc[0].kimden },
    { say: 3, ilk: 2, puan: 7, durum: '', kimden: [1, 2, 3] });
  assert.equal(r.sonuc[4].durum, 'Hiç seçilmeyen');
  assert.equal(r.sonuc[3].durum, 'Az seçilen');
  assert.equal(r.cevap, 3);

  // k = 1: chosen by three is much-chosen (threshold 3)
  r = S.sosHesap({ liste: liste(4), k: '1', sec: sec({ 1: [0], 2: [0], 3: [0] }) });
  assert.equal(r.esik, 3);
  assert.equal(r.sonuc[0].durum, 'Çok seçilen');
  assert.equal(r.sonuc[0].puan, 3);

  // threshold table and the reading of k
  for (const [k, kk, esik] of [[1, 1, 3], [2, 2, 4], [3, 3, 6], [4, 4, 7], [5, 5, 9], ['', 3, 6], [0, 3, 6],
    ['abc', 3, 6], [undefined, 3, 6], [9, 5, 9], [-2, 1, 3], ['2', 2, 4]]) {
    r = S.sosHesap({ liste: liste(2), k });
    assert.deepEqual([r.k, r.esik], [kk, esik], 'k=' + k);
  }
});

test('sociometry: rejections need the negative question and add their status', () => {
  const v = { liste: liste(5), k: 2, osoru: 'Kiminle çalışmak istemezsin?',
    sec: sec({ 0: [1] }), osec: { 1: ['4'], 2: ['4'], 3: ['4'], 4: ['4'], 0: ['4'] } };
  let r = S.sosHesap(v);
  assert.equal(r.sonuc[4].olum, 4); // own rejection of 4 is not counted
  assert.equal(r.sonuc[4].durum, 'Hiç seçilmeyen; Olumsuz tercihte öne çıkan');
  assert.equal(r.sonuc[1].durum, 'Az seçilen');
  r = S.sosHesap({ ...v, osoru: '  ' });
  assert.equal(r.sonuc[4].olum, 0);
  assert.equal(r.sonuc[4].durum, 'Hiç seçilmeyen');
});

test('sociometry: mutual pairs within the first k, lowering k, duplicates', () => {
  const v = { liste: liste(5), k: 3, sec: sec({ 0: [1, 2, 3], 1: [4, 3, 0], 2: [0], 3: [4, 0, 1], 4: [1] }) };
  let r = S.sosHesap(v);
  assert.deepEqual(r.ciftler, [[0, 1], [0, 2], [0, 3], [1, 3], [1, 4]]);
  assert.deepEqual(r.sonuc.map((x) => x.karsilikli), [3, 3, 1, 2, 1]);
  r = S.sosHesap({ ...v, k: 1 });
  assert.deepEqual(r.ciftler, [[1, 4]]);
  assert.deepEqual(r.sonuc.map((x) => x.say), [1, 2, 0, 0, 2]);
  assert.equal(r.cevap, 5);
  // the same classmate named twice counts twice; a student only listed beyond k still answered
  r = S.sosHesap({ liste: liste(3), k: 2, sec: sec({ 0: [1, 1], 2: ['', '', 1] }) });
  assert.deepEqual([r.sonuc[1].say, r.sonuc[1].puan, r.cevap], [2, 3, 2]);
});

test('sociometry: choices that cannot be counted are ignored without throwing', () => {
  const v = { liste: liste(3), k: 3,
    sec: { 0: ['-1', '99', 'x'], 1: ['1', '1.5', ' 2 '], 2: 'bozuk', 5: ['0'], x: ['0'] }, osec: { 0: 'x', 1: [null] } };
  const r = S.sosHesap(v);
  assert.deepEqual(r.sonuc.map((x) => x.say), [0, 0, 1]);
  assert.equal(r.cevap, 2);
  for (const bad of [null, {}, { liste: 5 }, { liste: liste(2), sec: null, osec: 7, k: {} }]) {
    assert.doesNotThrow(() => { S.sosHesap(bad); S.sosBuild({}, bad); S.sosyogramSVG(bad); S.kimHesap(bad); });
  }
});

const kv = (b) => Object.fromEntries(b.rows);
const byT = (blocks, t) => blocks.filter((b) => b.t === t);

test('sociometry document: facts, ranking, summary and signature', () => {
  const v = { mod: 'sosyometri', sinif: '9-A', tarih: '2026-10-05', liste: liste(5), k: 2, soru: 'Kimle?',
    osoru: 'Kimle değil?', sec: sec({ 0: [1, 2], 1: [0, 2], 2: [1], 3: [1, 2] }), osec: { 0: ['4'], 1: ['4'], 2: ['4'] },
    ogretmen: 'Nehir Akın' };
  const b = S.sosBuild({ ad: 'Profil Adı' }, v);
  assert.deepEqual(b.slice(0, 4).map((x) => x.t), ['center', 'center', 'center', 'h1']);
  assert.equal(b[3].x, 'SOSYOMETRİ UYGULAMASI SONUÇ RAPORU');
  assert.deepEqual(kv(b[4]), {
    'Eğitim-Öğretim Yılı': QX.egitimYili(), 'Sınıf/Şube': '9-A', 'Uygulama tarihi': '05.10.2026',
    'Öğrenci sayısı / yanıtlayan': '5 / 4', 'Sosyometrik soru': 'Kimle?',
    'Seçim sayısı': '2 (1. seçim 2 puan, son seçim 1 puan)', 'Olumsuz soru': 'Kimle değil?' });
  const t = byT(b, 'table')[0];
  assert.deepEqual(t.head, ['Sıra', 'Öğrenci', 'Seçilme', '1. seçim', 'Puan', 'Karşılıklı', 'Olumsuz', 'Durum']);
  assert.equal(t.small, true);
  // 1: say 3 puan 6; 2: say 3 puan 3; 0: say 1 puan 2; 3 and 4 never chosen (list order)
  assert.deepEqual(t.rows.map((r) => r.slice(0, 7)), [
    ['1', 'B.D. (102)', '3', '3', '6', '2', '0'],
    ['2', 'C.I. (103)', '3', '0', '3', '1', '0'],
    ['3', 'A.K. (101)', '1', '1', '2', '1', '0'],
    ['4', 'D.İ. (104)', '0', '0', '0', '0', '0'],
    ['5', 'E.N.Ş. (105)', '0', '0', '0', '0', '3'],
  ]);
  assert.equal(t.rows[4][7], 'Hiç seçilmeyen; Olumsuz tercihte öne çıkan');
  const ozet = kv(byT(b, 'kv')[1]);
  assert.deepEqual(ozet, {
    'Çok seçilen (4 ve üzeri)': '—', 'Hiç seçilmeyen': 'D.İ. (104), E.N.Ş. (105)', 'Az seçilen (1 seçim)': 'A.K. (101)',
    'Olumsuz tercihte öne çıkan (3+)': 'E.N.Ş. (105)',
    'Karşılıklı seçimler': 'A.K. (101) ↔ B.D. (102); B.D. (102) ↔ C.I. (103)' });
  assert.equal(byT(b, 'note')[0].x.startsWith('GİZLİDİR.'), true);
  assert.deepEqual(b.at(-1), { t: 'sign', names: ['Nehir Akın\nSınıf Rehber Öğretmeni', '……………………\nRehber Öğretmen'] });
  assert.notEqual(byT(b, 'p').at(-1).x, '');

  // without the negative question: no rejection column or rows; names in full on request
  const b2 = S.sosBuild({}, { ...v, osoru: '', basHarf: false, ogretmen: '', yorum: 'Kendi yorumum.' });
  assert.equal(byT(b2, 'table')[0].head.includes('Olumsuz'), false);
  assert.equal('Olumsuz soru' in kv(byT(b2, 'kv')[0]), false);
  assert.equal(Object.keys(kv(byT(b2, 'kv')[1])).some((k) => k.startsWith('Olumsuz')), false);
  assert.equal(byT(b2, 'table')[0].rows[0][1], 'Barış Demirtaş (102)');
  assert.equal(byT(b2, 'p').at(-1).x, 'Kendi yorumum.');
  assert.equal(b2.at(-1).names[0], '……………………\nSınıf Rehber Öğretmeni');
});

test('both documents end after the facts table when there is no student', () => {
  for (const mod of ['sosyometri', 'kimdir']) {
    const b = S.sosBuild({}, { mod, liste: ' \n ' });
    assert.deepEqual(b.slice(-2).map((x) => x.t), ['kv', 'p']);
    assert.equal(b.at(-1).x, 'Öğrenci listesini giriniz.');
    assert.equal(kv(b.at(-2))['Sınıf/Şube'], '……');
  }
  assert.equal(S.sosBuild({}, { mod: 'kimdir' })[3].x, '"KİMDİR BU?" TEKNİĞİ SONUÇ ÇİZELGESİ');
});

test('"Kimdir Bu?": totals, chart and the standout lists', () => {
  const oz = 'Yardımsever\n\n(-)   Kırıcı\nNeşeli\n(-) Yalnız';
  const kim = { 0: { 0: '2', 2: '1' }, 1: { 1: '3' }, 3: { 0: '1', 3: 'x' }, 4: { 0: '-4', 2: '2.7', 3: '1' },
    5: { 0: '2' }, 6: { 2: '1' } };
  const v = { mod: 'kimdir', liste: liste(8), oz, kim, tarih: '2026-11-02' };
  const h = S.kimHesap(v);
  assert.deepEqual(h.ozellikler, [{ neg: false, x: 'Yardımsever' }, { neg: true, x: 'Kırıcı' },
    { neg: false, x: 'Neşeli' }, { neg: true, x: 'Yalnız' }]);
  assert.deepEqual(h.olumlu, [3, 0, 0, 1, 2, 2, 1, 0]);
  assert.deepEqual(h.olumsuz, [0, 3, 0, 0, 1, 0, 0, 0]);
  const b = S.sosBuild({}, v);
  assert.deepEqual(byT(b, 'ol')[0].items, ['Yardımsever', 'Kırıcı (olumsuz)', 'Neşeli', 'Yalnız (olumsuz)']);
  const t = byT(b, 'table')[0];
  assert.deepEqual(t.head, ['Öğrenci', '1', '2', '3', '4', 'Olumlu', 'Olumsuz']);
  assert.deepEqual(t.rows[0], ['A.K. (101)', '2', '', '1', '', '3', '0']);
  assert.deepEqual(t.rows[4], ['E.N.Ş. (105)', '', '', '2', '1', '2', '1']);
  assert.deepEqual(kv(byT(b, 'kv')[1]), {
    'Olumlu özelliklerle en çok anılanlar': 'A.K. (101) – 3, E.N.Ş. (105) – 2, F.Ö. (106) – 2, D.İ. (104) – 1, G.U. (107) – 1',
    'Olumsuz özelliklerle 2 ve daha çok anılanlar': 'B.D. (102) – 3',
    'Hiç anılmayanlar': 'C.I. (103), H.Ç. (108)' });
  const none = S.sosBuild({}, { mod: 'kimdir', liste: liste(2), oz });
  assert.deepEqual(Object.values(kv(byT(none, 'kv')[1])), ['—', '—', 'A.K. (101), B.D. (102)']);
});

test('"Kimdir Bu?" counts lie between 0 and the number of classmates; typed text is kept', () => {
  // 8 students: at most 7 classmates can name one of them.
  const cases = [
    ['99999', 7, true], ['1e3', 7, true], ['8', 7, true], ['-4', 0, true],
    ['3', 3, false], [' 7 ', 7, false], ['2.7', 2, false], ['', 0, false], ['x', 0, false],
  ];
  for (const [typed, want, disi] of cases) {
    const v = { mod: 'kimdir', liste: liste(8), oz: 'Yardımsever\n(-) Kırıcı', kim: { 0: { 0: typed, 1: typed } } };
    const h = S.kimHesap(v);
    assert.deepEqual([h.sayilar[0], h.olumlu[0], h.olumsuz[0]], [[want, want], want, want], typed);
    assert.equal(S.kimSayi(typed, 8).disi, disi, typed);
    assert.equal(v.kim[0][0], typed);
    const t = byT(S.sosBuild({}, v), 'table')[0];
    assert.deepEqual(t.rows[0].slice(-2), [String(want), String(want)], typed);
  }
  // a single student can be named by nobody
  assert.deepEqual(S.kimHesap({ liste: liste(1), oz: 'A', kim: { 0: { 0: '2' } } }).sayilar, [[0]]);
});

test('PNG file name keeps Turkish letters and replaces other runs', () => {
  for (const [s, want] of [['9-A', 'sosyogram-9-A.png'], ['', 'sosyogram-sinif.png'], [' 10 / Ç şube ', 'sosyogram-10_Ç_şube.png'],
    ['a..b', 'sosyogram-a_b.png']]) assert.equal(S.pngAdi(s), want);
});

// Parses the SVG with Python's strict XML parser and returns its elements as plain records.
function parseSvg(svg) {
  const py = 'import sys,json,xml.etree.ElementTree as E\n' +
    'r=E.fromstring(sys.stdin.read())\n' +
    'def w(e):\n return {"tag":e.tag.split("}")[-1],"a":e.attrib,"text":e.text or "","c":[w(x) for x in e]}\n' +
    'print(json.dumps(w(r)))';
  return JSON.parse(execFileSync('/usr/bin/python3', ['-c', py], { input: svg }).toString());
}
function flat(el, out = []) { out.push(el); el.c.forEach((c) => flat(c, out)); return out; }
const dist = (a, b) => Math.hypot(a[0] - b[0], a[1] - b[1]);

test('sociogram: canvas, nodes on their rings, lines and labels', () => {
  const v = { liste: liste(6) + '\nTanem <&> "Su"', k: 2, osoru: 'Olumsuz?',
    sec: sec({ 0: [1, 2], 1: [0, 2], 2: [1, 0], 3: [2, 1], 4: [2, 0], 5: [2] }), osec: { 0: ['5'], 1: ['5'], 2: ['5'] } };
  const svg = S.sosyogramSVG(v);
  const root = parseSvg(svg);
  assert.equal(root.tag, 'svg');
  assert.deepEqual([root.a.viewBox, root.a.width, root.a.height, root.a['font-family']], ['0 0 900 1010', '900', '1010', 'Arial,sans-serif']);
  const els = flat(root);
  const mk = els.find((e) => e.tag === 'marker');
  assert.deepEqual([mk.a.id, mk.a.refX, mk.a.refY, mk.a.markerWidth, mk.a.orient], ['ok', '10', '5', '7', 'auto-start-reverse']);
  const circles = els.filter((e) => e.tag === 'circle');
  const guides = circles.filter((c) => c.a['stroke-dasharray'] === '4 6').map((c) => c.a.r);
  assert.deepEqual(guides, ['90', '240', '390']);
  const nodes = circles.filter((c) => c.a.r === '22');
  assert.equal(nodes.length, 7);
  const s = S.sosHesap(v);
  const m = Math.max(...s.sonuc.map((x) => x.say));
  nodes.forEach((c, i) => {
    const p = [Number(c.a.cx), Number(c.a.cy)];
    assert.ok(Math.abs(dist(p, [450, 450]) - (90 + 300 * (1 - s.sonuc[i].say / m))) < 0.2, 'ring of ' + i);
    const ang = Math.atan2(p[1] - 450, p[0] - 450) * 180 / Math.PI;
    assert.ok(Math.abs(((ang + 90 + 360) % 360) - (i / 7) * 360) < 0.1, 'angle of ' + i);
  });
  assert.deepEqual(nodes.map((c) => c.a.fill), ['#c8e6c9', '#c8e6c9', '#ffd54f', '#ef9a9a', '#ef9a9a', '#ef9a9a', '#ef9a9a']);
  assert.deepEqual(nodes.map((c) => c.a.stroke), ['#333', '#333', '#333', '#333', '#333', '#b71c1c', '#333']);
  assert.equal(nodes[5].a['stroke-width'], '4');
  assert.ok(dist([Number(nodes[5].a.cx), Number(nodes[5].a.cy)], [450, 450]) > 389.8);
  // mutual pairs 0-1, 0-2, 1-2: one blue line each, no arrow; the rest first-choice arrows
  const lines = els.filter((e) => e.tag === 'line' && Number(e.a.y1) < 900);
  const blue = lines.filter((l) => l.a.stroke === '#1565c0');
  assert.equal(blue.length, 3);
  assert.ok(blue.every((l) => !l.a['marker-end'] && l.a['stroke-width'] === '3.5'));
  const grey = lines.filter((l) => l.a.stroke === '#777');
  assert.equal(grey.length, 3); // first choices of 3, 4, 5 (all to 2)
  assert.ok(grey.every((l) => l.a['marker-end'] === 'url(#ok)' && l.a['stroke-width'] === '1.8' && !l.a['stroke-dasharray']));
  // arrows stop 24 units short of both centres
  const c = (i) => [Number(nodes[i].a.cx), Number(nodes[i].a.cy)];
  assert.ok(Math.abs(dist([Number(grey[0].a.x2), Number(grey[0].a.y2)], c(2)) - 24) < 0.2);
  assert.ok(Math.abs(dist([Number(grey[0].a.x1), Number(grey[0].a.y1)], c(3)) - 24) < 0.2);
  // later choices only on request, dashed and thin
  const all = flat(parseSvg(S.sosyogramSVG({ ...v, tumOk: true }))).filter((e) => e.tag === 'line' && e.a.stroke === '#777' && Number(e.a.y1) < 900);
  assert.equal(all.length, 3 + 2); // three firsts, the second choices of 3 and 4
  const dashed = all.filter((l) => l.a['stroke-dasharray'] === '5 4');
  assert.deepEqual(dashed.map((l) => l.a['stroke-width']), ['1', '1']);
  // labels: number inside, initials and count below; text escaped
  const texts = els.filter((e) => e.tag === 'text').map((e) => e.text);
  assert.ok(texts.includes('103') && texts.includes('C.I. (5)') && texts.includes('7') && texts.includes('T.<.". (0)'));
  const full = flat(parseSvg(S.sosyogramSVG({ ...v, basHarf: false }))).filter((e) => e.tag === 'text').map((e) => e.text);
  assert.ok(full.includes('Cemre (5)') && full.includes('Tanem (0)'));
});

// The legend sits in its own band below every student and label, and names every fill,
// outline and kind of line the drawing uses (and no outline that cannot occur).
test('sociogram legend: below the drawing, explains what is drawn', () => {
  const durumlar = [
    ['3 choices, negative question, all arrows', { k: 3, osoru: 'Olumsuz?', tumOk: true }, ['#ffd54f', '#c8e6c9', '#ffe0b2', '#ef9a9a'], true, true],
    ['1 choice, no negative question', { k: 1 }, ['#ffd54f', '#c8e6c9', '#ffe0b2', '#ef9a9a'], false, false],
  ];
  for (const [ad, ek, renkler, cerceve, kesikli] of durumlar) {
    const n = 40;
    const secimler = {};
    for (let i = 0; i < n; i++) secimler[i] = [(i * 7 + 1) % n, (i * 3 + 2) % n, (i + 5) % n].slice(0, ek.k);
    const v = { liste: liste(n), sec: sec(secimler), osec: { 0: ['3'], 1: ['3'], 2: ['3'] }, ...ek };
    const els = flat(parseSvg(S.sosyogramSVG(v)));
    const g = els.find((e) => e.tag === 'g');
    const kutu = g.c.find((e) => e.tag === 'rect');
    const ust = Number(kutu.a.y);
    const nodes = els.filter((e) => e.tag === 'circle' && e.a.r === '22');
    assert.ok(nodes.every((c) => Number(c.a.cy) + 22 < ust), ad + ': no node reaches the legend');
    const etiketler = els.filter((e) => e.tag === 'text' && e.a['text-anchor'] === 'middle');
    assert.ok(etiketler.every((e) => Number(e.a.y) + 4 < ust), ad + ': no label reaches the legend');
    assert.ok(ust + Number(kutu.a.height) <= 1010);
    const lejant = g.c;
    const lejantRenk = new Set(lejant.filter((e) => e.tag === 'circle').map((e) => e.a.fill));
    for (const c of nodes) assert.ok(lejantRenk.has(c.a.fill), ad + ': fill ' + c.a.fill + ' explained');
    renkler.forEach((r) => assert.ok(lejantRenk.has(r), ad + ': ' + r));
    const kirmizi = lejant.some((e) => e.tag === 'circle' && e.a.stroke === '#b71c1c');
    assert.equal(kirmizi, cerceve, ad + ': red outline explained exactly when it can occur');
    if (nodes.some((c) => c.a.stroke === '#b71c1c')) assert.ok(kirmizi);
    const yazilar = lejant.filter((e) => e.tag === 'text').map((e) => e.text);
    assert.ok(yazilar.includes('Karşılıklı seçim') && yazilar.includes('1. seçim (tek yönlü)'), ad);
    assert.equal(yazilar.includes('Sonraki seçimler'), kesikli, ad + ': dashed lines explained when drawn');
    assert.ok(yazilar.some((t) => /^Çok seçilen \(\d+ ve üzeri\)$/.test(t)) && yazilar.includes('Az seçilen (1 seçim)'), ad);
  }
});

test('sociogram is empty for fewer than two students and in "Kimdir Bu?" mode', () => {
  assert.equal(S.sosyogramSVG({ liste: liste(1) }), '');
  assert.equal(S.sosyogramSVG({ liste: '' }), '');
  assert.equal(S.sosyogramSVG({ mod: 'kimdir', liste: liste(3) }), '');
  // nobody chosen: everyone on the outer ring, no lines
  const els = flat(parseSvg(S.sosyogramSVG({ liste: liste(2) })));
  assert.ok(els.filter((e) => e.tag === 'circle' && e.a.r === '22')
    .every((c) => Math.abs(dist([Number(c.a.cx), Number(c.a.cy)], [450, 450]) - 390) < 0.2));
  assert.equal(els.filter((e) => e.tag === 'line').length, 2);
});

test('sociogram: students sharing a score on an inner ring do not overlap and keep their order', () => {
  // 30 students; 0-5 are each chosen by four classmates, so all six sit on the inner ring side by side
  const n = 30;
  const l = Array.from({ length: n }, (_, i) => (700 + i) + ' Öğrenci ' + i).join('\n');
  const secim = {};
  for (let i = 6; i < n; i++) secim[i] = [String(i % 6)];
  const els = flat(parseSvg(S.sosyogramSVG({ liste: l, k: 1, sec: secim })));
  const c = els.filter((e) => e.tag === 'circle' && e.a.r === '22').map((e) => [Number(e.a.cx), Number(e.a.cy)]);
  assert.equal(c.length, n);
  for (let i = 0; i < n; i++) {
    assert.ok(Math.abs(dist(c[i], [450, 450]) - (i < 6 ? 90 : 390)) < 0.2, 'ring of ' + i);
    for (let j = i + 1; j < n; j++) assert.ok(dist(c[i], c[j]) >= 44, `nodes ${i} and ${j} overlap`);
  }
  const ang = c.slice(0, 6).map((p) => (Math.atan2(p[1] - 450, p[0] - 450) * 180 / Math.PI + 90 + 360) % 360);
  const unwrapped = ang.map((a) => (a > 180 ? a - 360 : a));
  for (let i = 1; i < 6; i++) assert.ok(unwrapped[i] > unwrapped[i - 1], 'clockwise order kept');
});

test('answers belong to their class and follow students by school number', () => {
  const A8 = liste(6); // 101..106
  const B7 = '201 Zehra Ak\n202 Yusuf Er';
  const v = Object.assign(S.varsayilan(), { sinif: '8-A', liste: A8 });
  // stored as the screen stores them today: row numbers of the list on screen
  v.sec = sec({ 0: [3, 1, ''], 2: [3, '', ''] });
  v.kim = { 0: { 0: '2' } };
  const once = S.sosHesap(v).sonuc[3].say;
  assert.equal(once, 2);

  S.sinifDegistir(v, '7-B', B7);
  assert.deepEqual(v.sec, {}, 'the new class starts empty');
  v.sec = sec({ 1: [0] });
  S.sinifDegistir(v, '8-A', A8);
  assert.deepEqual(v.sec, sec({ 0: [3, 1, ''], 2: [3, '', ''] }));
  assert.deepEqual(v.kim, { 0: { 0: '2' } });
  assert.equal(S.sosHesap(v).sonuc[3].say, once);
  S.sinifDegistir(v, '7-B', B7);
  assert.deepEqual(v.sec, sec({ 1: [0] }));

  // the 8-A list comes back reordered with a newcomer and one student gone: answers follow numbers
  S.sinifDegistir(v, '8-A', A8);
  const yeni = '150 Yeni Öğrenci\n104 Doruk İnce\n103 Cemre Işık\n102 Barış Demirtaş\n101 Ayşe Kaya';
  S.sinifDegistir(v, '8-A', yeni);
  const s = S.sosHesap(v);
  const doruk = s.ogrenciler.findIndex((o) => o.no === '104');
  assert.equal(s.sonuc[doruk].say, 2);
  assert.equal(s.sonuc[s.ogrenciler.findIndex((o) => o.no === '102')].say, 1);

  // editing the box in place moves the answers with their students too
  const eski = v.liste;
  v.liste = '101 Ayşe Kaya\n' + eski.split('\n').filter((l) => !l.startsWith('101')).join('\n');
  S.listeDegisti(v, eski);
  const s2 = S.sosHesap(v);
  assert.equal(s2.sonuc[s2.ogrenciler.findIndex((o) => o.no === '104')].say, 2);
  assert.deepEqual(s2.ogrenciler[0], { no: '101', ad: 'Ayşe Kaya' });
});

test('students without numbers are matched by name; risk ticks and notes travel too', () => {
  const v = { sinif: '5-C', liste: 'Ali Veli\nŞule Işık', risk: { 1: { dev: true } }, notlar: { 1: 'görüşülecek' } };
  S.sinifDegistir(v, '5-D', 'Can Su');
  assert.deepEqual(v.risk, {});
  S.sinifDegistir(v, '5-C', 'ŞULE IŞIK\nAli Veli');
  assert.deepEqual(v.risk, { 0: { dev: true } });
  assert.deepEqual(v.notlar, { 0: 'görüşülecek' });
});
