'use strict';
// The service's masker (build/kv-temizle, C++) must give byte for byte what the page's
// masker gives: over the sample documents, hostile texts of the largest size the page
// sends, and many generated texts that mix the rules' cues with awkward characters.
const test = require('node:test');
const assert = require('node:assert/strict');
const KV = require('../../www/core/kv.js');
const { belgeler } = require('./helpers/kv-belgeler.js');
const CPP = require('./helpers/kv-cpp.js');

// The page reads bytes the way a browser's decoder does (each bad sequence becomes U+FFFD).
function js(d) {
  const metin = Buffer.isBuffer(d.metin) ? d.metin.toString('utf8') : d.metin;
  return Buffer.from(KV.temizle(metin, d.acik), 'utf8');
}

function ayni(durumlar, ad) {
  const c = CPP.topluTemizle(durumlar);
  durumlar.forEach((d, i) => {
    const j = js(d);
    if (c[i].equals(j)) return;
    let k = 0;
    while (k < j.length && c[i][k] === j[k]) k++;
    assert.fail(ad + ' #' + i + ': differs at byte ' + k + '\n page: ' +
      JSON.stringify(j.subarray(Math.max(0, k - 40), k + 40).toString()) + '\n  C++: ' +
      JSON.stringify(c[i].subarray(Math.max(0, k - 40), k + 40).toString()));
  });
}

test('the C++ masker is built', () => {
  assert.ok(CPP.varMi(), CPP.EXE + ' is missing: build first (tools/build.sh)');
});

const varMi = CPP.varMi();

test('sample documents, as they are, with their first name left open, and with CRLF line ends', { skip: !varMi }, () => {
  const docs = belgeler();
  assert.ok(docs.length >= 50);
  const durumlar = [];
  for (const d of docs) {
    durumlar.push({ metin: d.metin });
    const kisi = d.ogeler.find((o) => o.tip === 'kisi');
    if (kisi) durumlar.push({ metin: d.metin, acik: [' ' + d.metin.slice(kisi.s, kisi.e) + ' ', 'x'] });
    durumlar.push({ metin: d.metin.replace(/\n/g, '\r\n') });
  }
  durumlar.push({ metin: docs.map((d) => d.metin).join('\n\n') });
  ayni(durumlar, 'documents');
});

// Texts of 14,000 characters made of what pattern matching finds hardest.
const ZOR = [
  '1234567890'.repeat(1400),
  '1'.repeat(14000),
  'a.'.repeat(7000),
  '.'.repeat(14000),
  'A'.repeat(14000),
  'AB '.repeat(4666),
  'Ab '.repeat(4666),
  '@'.repeat(14000),
  'a@'.repeat(7000),
  'a@b.'.repeat(3500),
  ' '.repeat(14000),
  '\t'.repeat(14000),
  'İ'.repeat(14000),
  'Adres:'.repeat(2333),
  'Mahalle Mah. '.repeat(1076),
  'AAAA'.repeat(3000) + ' Mah. Kale Sok.',
  'no '.repeat(4666) + '12',
  '0532 '.repeat(2800),
  '90 '.repeat(4666),
  '+90 532 '.repeat(1750),
  'TR12 '.repeat(2800),
  '34 AB '.repeat(2333),
  'doğum tarihi: '.repeat(1000),
  '1. Ali Veli\n'.repeat(1166),
  'Okul No\tAdı\n' + '12\tAli Veli\n'.repeat(1270),
  'Öğrenci no\n' + '1) Zehra Aydın 1523\n'.repeat(700),
  'Katılanlar: ' + 'Ahmet Kaya, '.repeat(1160),
  'a | '.repeat(3500),
  'Sayın '.repeat(2333),
  'Deniz Hanım '.repeat(1166),
  ('Öğrencimiz Ahmet Yılmaz ve Zeynep Kaya, 0532 123 45 67 numaralı telefondan ulaşılan ' +
    'velileri ile görüştü. ').repeat(140),
];

test('hostile texts of the largest size', { skip: !varMi }, () => {
  ayni(ZOR.map((metin) => ({ metin })), 'hostile');
});

// Each rule's limits walked one step at a time: how far back a cue may stand, how far a
// role may follow a name, how long an address runs, how many blanks a number may hold, and
// every mark next to every kind of number.
function sinirlar() {
  const out = [];
  const ad = 'Xanthe Qorbaz';
  for (let k = 0; k <= 32; k++) {
    const b = ' '.repeat(k);
    for (const cue of ['öğrencimizin', 'Velisi', 'Adı Soyadı:', 'ad ve soyadı', 'Müdür Yardımcısı', 'Öğretmeni：']) {
      out.push(cue + b + ad, 'x' + cue + b + ad, cue + '\t' + b + ad);
    }
  }
  for (let k = 0; k <= 52; k++) {
    out.push(ad + ' (' + 'x'.repeat(k) + ' müdür)', ad + ' Yelt Vumo' + ' '.repeat(k) + '— üye', ad + ' - ' + 'y'.repeat(k) + ')veli');
  }
  for (let k = 60; k <= 95; k++) {
    const x = 'x'.repeat(k);
    out.push('Kale Mah. ' + x + ')', 'Kale Mah. ' + x + ' ' + 'y'.repeat(100), 'Kale Mah. ' + x.slice(40) + ' adresinde',
      'Kale Mah. ' + x.slice(50) + '(' + x, 'Adres: ' + x + '   \n');
  }
  for (let k = 0; k <= 5; k++) {
    const b = ' '.repeat(k);
    const h = '-'.repeat(k);
    out.push('TR12' + b + '0006' + b + '1005 1978 6457 8413' + b + '26', '0532' + h + '123' + b + '45' + h + '67',
      '+90' + b + '(0532)' + b + '123 45 67', '90' + h + '312' + h + '444 55 66', '34' + b + 'ABC'.slice(0, k) + b + '1234'.slice(0, k) + ' plakalı',
      '1' + '2'.repeat(6 + k), 'no' + b + ':' + b + '1234567'.slice(0, k + 2), '1234567'.slice(0, k + 2) + b + 'numaralı');
  }
  const SAYILAR = ['12345678901', '0532 123 45 67', '(0312) 123 45 67', '34 AB 123', 'TR120006100519786457841326',
    '12.03.2014', '512', '1523', 'a@b.co'];
  for (const m of ['', ' ', '.', ',', ';', ':', '-', '/', '(', ')', '\'', '’', '_', 'a', 'Z', '0', '\t', '\u00a0', '|', '@', '+']) {
    for (const s of SAYILAR) {
      out.push(m + s + m, 'No' + m + s, s + m + 'numaralı', 'doğum tarihi' + m + s,
        'Okul numarası\n1) Zehra Aydın ' + m + s + ' ' + s + m + '4\n2' + m + ' Ali ' + s);
    }
  }
  // Units whose lower case is an ASCII letter (the Kelvin sign) inside cue words.
  for (const k of ['K', '\u212a']) {
    out.push('O' + k + 'UL NO\tADI\n12\tAli Veli', k + 'ATILANLAR: Xanthe Qorbaz', '123 numaralı' + k + 'x',
      'Öğrenci no\n1) Xanthe Qorbaz 15' + k, 'OKUL NO' + k + '\n1. Ali 1523', 'BAŞ' + k + 'AN Xanthe Qorbaz');
  }
  return out;
}

test('each rule at and around its limits', { skip: !varMi }, () => {
  ayni(sinirlar().map((metin) => ({ metin })), 'limits');
});

// A small generator with a fixed seed, so a failure can be reproduced.
function uret(tohum) {
  let x = tohum >>> 0;
  const r = (n) => {
    x ^= x << 13; x >>>= 0;
    x ^= x >>> 17;
    x ^= x << 5; x >>>= 0;
    return x % n;
  };
  return r;
}

const PARCALAR = [
  // cues, labels and names
  'Öğrencinin Adı Soyadı:', 'Adı ve Soyadı', 'adi soyadi', 'Katılanlar:', 'Toplantıya Katılanlar：',
  'İmzalar:', 'Velisi', 'Sayın', 'Müdür Yardımcısı', 'Rehber Öğretmeni', 'öğr.', 'Öğretmeni:',
  'Ahmet', 'Yılmaz', 'AYŞE', 'ayşe', 'Deniz', 'Hanım', 'Bey', 'Hoca', 'Kaya', 'Zeynep',
  'Mehmet Akif', 'Ersoy', 'Hacıalioğlu', 'Ahmet\'in', 'Ayşe’nin', 'Atatürk', 'Ortaokulu',
  'Müdürlüğü', 'Lisesi', 'Xanthe', 'Qorbaz', 'Matematik', 'Öğretmen', 'Zümre', 'Başkanı',
  'Mart', 'Cuma', 'Ekim', 'T.C.', 'e-Okul', 'sevgi', 'Sevgi', 'Gülümser', 'Karakaş',
  // numbers and their cues
  'No', 'NO:', 'Okul No', 'okul numarası', 'Numarası.', 'numaralı', 'no\'lu', 'nolu', 'numarada',
  '123', '4567', '12345678901', '01234567890', '0532 123 45 67', '(0312) 123 45 67',
  '+90 532-123-45-67', '90 212 444 55 66', '5321234567', 'TR12 0006 1005 1978 6457 8413 26',
  'tr330006100519786457841326', '34 ABC 123', '06 AB 1234', 'plakalı', 'Plaka', '81 Z 99',
  'doğum tarihi', 'DOĞUM TARİHİ:', '12.03.2014', '1/2/2014', '3.12', '15 Ekim',
  'ali.veli+rehber@okul.k12.tr', 'a@b', '@', 'x@y.', 'şükrü@öğretmen.com.',
  // addresses
  'Adres', 'Adresi :', 'adresine', 'Kuştepe Mah.', 'Çınar Mahallesi', 'Kale Mh.', 'Sok. 3',
  ' tarafından', ' adresinde',
  // awkward characters
  'İ', 'I', 'ı', 'i\u0307', 'K', '\u212a', 'KELVİN', 'ǅ', 'Σ', 'ΑΣ', 'ß', 'ﬁ', '😀', '𐐀', '👩‍🏫',
  '\u2028', '\ufeff', '\u00a0', '\u3000', '\u000b', '\u0000', 'Ł', 'é', 'Â', 'Îsa', 'Ümran',
  // punctuation
  '.', ',', ';', ':', '!', '?', '(', ')', '—', '–', '-', '|', '/', '\'', '’', '[NO]', '[KİŞİ]',
];
const ARALAR = [' ', ' ', ' ', ' ', '  ', '\t', '\n', '\r\n', '', '\u00a0', ' | ', '\n1. ', '\n2) ', '\n\t'];

function rastgeleMetin(r) {
  const n = 1 + r(60);
  let t = r(4) === 0 ? String(1 + r(120)) + ['. ', ') ', '- ', '\t', ' '][r(5)] : '';
  for (let i = 0; i < n; i++) {
    if (r(12) === 0) t += String(r(10)).repeat(1 + r(13));
    else if (r(20) === 0) t += 'ABCÇDEFGĞHIİ'.slice(r(6), 6 + r(6));
    else t += PARCALAR[r(PARCALAR.length)];
    t += ARALAR[r(ARALAR.length)];
  }
  return t;
}

test('generated texts: cues, numbers, scripts, astral characters, tabs and line ends', { skip: !varMi }, () => {
  const r = uret(20260101);
  const durumlar = [];
  for (let i = 0; i < 3000; i++) {
    const metin = rastgeleMetin(r);
    const acik = r(5) === 0 ? [PARCALAR[r(PARCALAR.length)], 'Ahmet Yılmaz', ' Zeynep '] : undefined;
    durumlar.push({ metin, acik });
  }
  ayni(durumlar, 'generated');
});

test('invalid UTF-8 is read the same on both sides', { skip: !varMi }, () => {
  const r = uret(7);
  const bozuk = [[0x80], [0xc3], [0xc0, 0xaf], [0xe2, 0x82], [0xed, 0xa0, 0x80], [0xf0, 0x9f, 0x93],
    [0xf4, 0x90, 0x80, 0x80], [0xff], [0xfe], [0xf8, 0x88, 0x80, 0x80, 0x80], [0xe0, 0x80, 0x80]];
  const durumlar = [];
  for (let i = 0; i < 600; i++) {
    const b = Buffer.from(rastgeleMetin(r), 'utf8');
    const parcalar = [];
    let p = 0;
    for (let k = 0; k < 1 + r(4); k++) {
      const q = p + r(Math.max(1, b.length - p));
      parcalar.push(b.subarray(p, q), Buffer.from(bozuk[r(bozuk.length)]));
      p = q;
    }
    parcalar.push(b.subarray(p));
    durumlar.push({ metin: Buffer.concat(parcalar) });
  }
  ayni(durumlar, 'invalid UTF-8');
});
