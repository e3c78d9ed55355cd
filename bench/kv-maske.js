'use strict';
// Masking quality on the teacher-style documents of tests/fixtures/kv-belgeler.txt: the share
// of planted personal data that ends up hidden, by kind, and the share of the other
// capitalised words that stay open. The reference, measured in the same run, is a blunt
// masker that hides every capitalised word not opening a sentence and every run of two or
// more digits; it shows what the figures cost in over-masking.
// The service's C++ masker (build/kv-temizle) is timed on the same documents in the same
// run: all rounds in one process, its start measured apart with an empty batch.
// Run: node bench/kv-maske.js [rounds]
const KV = require('../www/core/kv.js');
const { belgeler } = require('../tests/unit/helpers/kv-belgeler.js');
const CPP = require('../tests/unit/helpers/kv-cpp.js');

const ROUNDS = Number(process.argv[2]) || 20;
const KAP = /[A-ZÇĞİÖŞÜÂÎÛ][a-zçğıöşüâîû]+|[A-ZÇĞİÖŞÜÂÎÛ]{2,}/g;

function kaba(metin) {
  const spans = [];
  const re = /[A-ZÇĞİÖŞÜÂÎÛ][a-zçğıöşüâîû]+|[A-ZÇĞİÖŞÜÂÎÛ]{2,}|\d{2,}/g;
  let m;
  while ((m = re.exec(metin))) {
    let p = m.index - 1;
    while (p >= 0 && (metin[p] === ' ' || metin[p] === '\t')) p--;
    if (/\D/.test(m[0][0]) && (p < 0 || '\n.!?:'.includes(metin[p]))) continue;
    spans.push({ s: m.index, e: m.index + m[0].length });
  }
  return spans;
}

function olc(docs, maskeci) {
  const say = {};
  let acikKelime = 0;
  let kelime = 0;
  const kacan = [];
  const t0 = process.hrtime.bigint();
  const tumSpans = [];
  for (let r = 0; r < ROUNDS; r++) for (const d of docs) tumSpans.push(maskeci(d.metin));
  const sure = Number(process.hrtime.bigint() - t0) / 1e6 / ROUNDS;
  docs.forEach((d, i) => {
    const spans = tumSpans[i];
    const gizli = new Uint8Array(d.metin.length);
    for (const sp of spans) gizli.fill(1, sp.s, sp.e);
    const planli = new Uint8Array(d.metin.length);
    for (const o of d.ogeler) {
      planli.fill(1, o.s, o.e);
      let tam = true;
      for (let k = o.s; k < o.e; k++) if (!/\s/.test(d.metin[k]) && !gizli[k]) tam = false;
      const x = (say[o.tip] = say[o.tip] || { n: 0, bulunan: 0 });
      x.n++;
      if (tam) x.bulunan++;
      else kacan.push(d.ad + ': ' + o.tip + ' "' + d.metin.slice(o.s, o.e) + '"');
    }
    let m;
    KAP.lastIndex = 0;
    while ((m = KAP.exec(d.metin))) {
      if (planli[m.index]) continue;
      kelime++;
      let acik = true;
      for (let k = m.index; k < m.index + m[0].length; k++) if (gizli[k]) acik = false;
      if (acik) acikKelime++;
    }
  });
  return { say, acikKelime, kelime, sure, kacan };
}

const yuzde = (a, b) => (b ? (100 * a / b).toFixed(1) : '—') + ' %';
const docs = belgeler();
const kv = olc(docs, (t) => KV.maskele(t).spans);
const ref = olc(docs, kaba);
const HEDEF = { tc: 99, tel: 99, iban: 99, eposta: 99, plaka: 99, kisi: 95 };

console.log(docs.length + ' belge, ' + ROUNDS + ' tur');
console.log('tür       adet   KV        kaba maskeci   hedef');
for (const tip of Object.keys(kv.say).sort()) {
  const a = kv.say[tip];
  const b = ref.say[tip];
  console.log(tip.padEnd(8) + String(a.n).padStart(5) + '   ' + yuzde(a.bulunan, a.n).padEnd(9) + ' ' +
    yuzde(b.bulunan, b.n).padEnd(14) + (HEDEF[tip] ? '≥ ' + HEDEF[tip] + ' %' : ''));
}
console.log('kişisel olmayan büyük harfli kelimeler açık: KV ' + yuzde(kv.acikKelime, kv.kelime) +
  ', kaba maskeci ' + yuzde(ref.acikKelime, ref.kelime) + ' (' + kv.kelime + ' kelime; hedef ≥ 90 %)');
console.log('süre/tüm belgeler: KV ' + kv.sure.toFixed(2) + ' ms, kaba maskeci ' + ref.sure.toFixed(2) +
  ' ms (oran ' + (kv.sure / ref.sure).toFixed(1) + ')');
// Processor time, so that other work on the machine does not count.
const sureOlc = (f) => { const t0 = process.cpuUsage(); f(); const u = process.cpuUsage(t0); return (u.user + u.system) / 1000; };
if (CPP.varMi()) {
  const hepsi = [];
  for (let r = 0; r < ROUNDS; r++) for (const d of docs) hepsi.push({ metin: d.metin });
  const js = sureOlc(() => { for (const d of hepsi) KV.temizle(d.metin); }) / ROUNDS;
  const cpp = CPP.topluSure(hepsi) / ROUNDS;
  console.log('temizle, tüm belgeler (işlemci süresi): sayfa (JS) ' + js.toFixed(2) + ' ms, servis (C++) ' +
    cpp.toFixed(2) + ' ms (oran ' + (js / cpp).toFixed(1) + ')');
} else {
  console.log('servis maskecisi yok (' + CPP.EXE + '): önce tools/build.sh');
}
if (kv.kacan.length) console.log('KV\'nin kaçırdıkları:\n  ' + kv.kacan.join('\n  '));

// Texts of the largest size the page sends, built to make pattern matching backtrack.
for (const [ad, t] of [
  ['14 000 rakam', '1234567890'.repeat(1400)],
  ['nokta ve harf', 'a.'.repeat(7000)],
  ['büyük harf dizisi', 'A'.repeat(14000)],
  ['tekrarlanan adres etiketi', 'Adres:'.repeat(2333)],
  ['tek satırda 420 ad ve telefon', 'Öğrencimiz Ahmet Yılmaz ve Zeynep Kaya, 0532 123 45 67 numaralı telefondan ulaşılan velileri ile görüştü. '.repeat(140)],
]) {
  const js = sureOlc(() => KV.maskele(t));
  const cpp = CPP.varMi() ? ', C++ ' + CPP.topluSure([{ metin: t }]).toFixed(1) + ' ms' : '';
  console.log('zorlayıcı metin (' + ad + ', ' + t.length + ' karakter, işlemci süresi): JS ' + js.toFixed(0) + ' ms' + cpp);
}
