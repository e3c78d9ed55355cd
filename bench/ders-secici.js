'use strict';
// Course picker filtering per keystroke on 2,000 entries with badges, next to a reference
// measured in the same run: a bare case-insensitive substring filter over the same texts
// (what any search-as-you-type list has to do at the least).
//   node bench/ders-secici.js [rounds]
const D = require('../www/addons/ek20-ders.js');
const MESLEK20 = require('../www/data/meslek20.js');

const ROUNDS = Number(process.argv[2]) || 30;
const N = 2000;

// 2,000 course records: subject and field names with grade, field and school-type variation.
const adlar = D.GENEL.concat(MESLEK20.brans.map((p) => p[1]));
const ekler = ['', ' Uygulamaları', ' Atölyesi', ' Temelleri', ' ve Proje', ' Laboratuvarı', ' Seçmeli'];
const kayitlar = [];
for (let i = 0; kayitlar.length < N; i++) {
  const ad = adlar[i % adlar.length] + ekler[Math.floor(i / adlar.length) % ekler.length];
  kayitlar.push({ d: ad + ' Dersi', s: String((i % 12) + 1), un: [], alan: i % 3 ? MESLEK20.brans[i % MESLEK20.brans.length][1] : undefined, ihl: i % 17 === 0 });
}
const girdiler = D.hazirla(kayitlar.map((k) => ({ deger: k.d, metin: k.d })), D.rozetHaritasi(kayitlar));
const duzMetin = girdiler.map((g) => g.metin.toLocaleLowerCase('tr-TR'));

const yazilan = ['beden eğitimi 9', 'elektrik 11. sınıf', 'fen bil', 'adalet', 'türk dili edebiyat 10', 'zzz yok'];

function median(a) {
  const s = a.slice().sort((x, y) => x - y);
  return s[Math.floor(s.length / 2)];
}

function tur(fn) {
  const t0 = process.hrtime.bigint();
  let tus = 0;
  let toplam = 0;
  for (const metin of yazilan) {
    for (let i = 1; i <= metin.length; i++) {
      toplam += fn(metin.slice(0, i));
      tus++;
    }
  }
  return { us: Number(process.hrtime.bigint() - t0) / 1000 / tus, toplam };
}

const picker = (q) => D.suz(girdiler, q, 80).sayi;
const referans = (q) => {
  const k = q.toLocaleLowerCase('tr-TR');
  let n = 0;
  for (let i = 0; i < duzMetin.length; i++) if (duzMetin[i].includes(k)) n++;
  return n;
};

for (let i = 0; i < 5; i++) { tur(picker); tur(referans); }
const p = [];
const r = [];
for (let i = 0; i < ROUNDS; i++) {
  p.push(tur(picker).us);
  r.push(tur(referans).us);
}
const pm = median(p);
const rm = median(r);
console.log(`entries: ${girdiler.length}, keystrokes per round: ${yazilan.join('').length}, rounds: ${ROUNDS}`);
console.log(`picker filter (folding, every piece, prefix first, badges): median ${pm.toFixed(1)} µs per keystroke`);
console.log(`reference (plain lower-case substring filter): median ${rm.toFixed(1)} µs per keystroke`);
console.log(`ratio picker/reference: ${(pm / rm).toFixed(2)}`);
