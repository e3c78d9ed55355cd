'use strict';
// Encrypted full backup of a large profile (40 classes of 35 students, 3000 records, 60 saved
// forms): where the time goes (key derivation vs AES-GCM vs the rest), next to Node's own
// PBKDF2 (OpenSSL, same password, salt length and 250000 iterations) in the same run.
// Run: node bench/yedek-sifre.js [rounds]
const nodeCrypto = require('node:crypto');
const Y = require('../www/guidance/yedek.js');
const BellekDepo = require('../tests/unit/lib/bellek-depo.js');

const ROUNDS = Number(process.argv[2]) || 5;
const PAROLA = 'Güz dönemi 2026!';
const subtle = globalThis.crypto.subtle;

function buyukProfil() {
  const adlar = ['Çağla', 'Ömer', 'Elif', 'Deniz', 'İbrahim', 'Şule', 'Gökhan', 'Ayşe', 'Mert', 'Zeynep'];
  const soyadlar = ['Işık', 'Şahin', 'Kaya', 'Ak', 'Öztürk', 'Yılmaz', 'Demir', 'Çelik', 'Arslan', 'Koç'];
  const siniflar = {};
  for (let c = 0; c < 40; c++) {
    const k = (5 + (c % 8)) + '-' + 'ABCDE'[Math.floor(c / 8)];
    siniflar[k] = {
      zaman: 1790000000000 + c,
      ogrenciler: Array.from({ length: 35 }, (_, i) => ({ no: String(100 + i), ad: adlar[i % 10] + ' ' + soyadlar[(i + c) % 10] })),
    };
  }
  const anahtarlar = Object.keys(siniflar);
  const turler = ['rehber_ogrenci_gorusme', 'rehber_veli_gorusme', 'rehber_ev_ziyareti', 'rehber_gozlem', 'rhb_risk', 'veli'];
  const kayitlar = Array.from({ length: 3000 }, (_, i) => ({
    id: turler[i % turler.length], t: '2026-' + String(9 + (i % 4)).padStart(2, '0') + '-' + String(1 + (i % 28)).padStart(2, '0'),
    s: anahtarlar[i % 40], o: (i * 7919).toString(36), z: 1791000000000 + i,
  }));
  const girdiler = {
    qx_profil_v1: JSON.stringify({ ad: 'Ayşe Nur Yılmaz', okul: 'Atatürk Ortaokulu', il: 'Ankara', ilce: 'Çankaya' }),
    qx_siniflar: JSON.stringify(siniflar),
    qx_rehber_kayit: JSON.stringify(kayitlar),
  };
  for (let f = 0; f < 60; f++) {
    const liste = siniflar[anahtarlar[f % 40]].ogrenciler.map((o) => o.no + ' ' + o.ad).join('\n');
    girdiler['qx_f_form_' + f] = JSON.stringify({
      sinif: anahtarlar[f % 40], tarih: '2026-11-20', liste,
      gorusme: 'Öğrenciyle derslerdeki dikkat dağınıklığı ve arkadaş ilişkileri üzerine görüşüldü. '.repeat(20),
      risk: Object.fromEntries(Array.from({ length: 35 }, (_, i) => [i, { dev: i % 3 === 0, bas: i % 5 === 0 }])),
    });
  }
  return new BellekDepo(girdiler);
}

function median(a) {
  const s = a.slice().sort((x, y) => x - y);
  return s[Math.floor(s.length / 2)];
}

async function olc(fn) {
  const out = [];
  for (let r = 0; r < ROUNDS; r++) {
    const t0 = process.hrtime.bigint();
    await fn();
    out.push(Number(process.hrtime.bigint() - t0) / 1e6);
  }
  return median(out);
}

async function main() {
  const depo = buyukProfil();
  const veri = Y.tumVeri(depo);
  const payload = { tur: 'yedek', veri };
  const duz = new TextEncoder().encode(JSON.stringify(payload));
  const tuz = nodeCrypto.randomBytes(16), iv = nodeCrypto.randomBytes(12);

  const tToplama = await olc(() => Y.tumVeri(depo));
  const tSifrele = await olc(() => Y.sifrele(payload, PAROLA, 'yedek'));
  const zarf = await Y.sifrele(payload, PAROLA, 'yedek');
  const metin = Y.zarfMetni(zarf);
  const tCoz = await olc(() => Y.coz(JSON.parse(metin), PAROLA));

  // The pieces: Web Crypto key derivation and the cipher alone.
  const ham = await subtle.importKey('raw', new TextEncoder().encode(PAROLA), 'PBKDF2', false, ['deriveKey', 'deriveBits']);
  const tTuret = await olc(() => subtle.deriveBits({ name: 'PBKDF2', hash: 'SHA-256', salt: tuz, iterations: 250000 }, ham, 256));
  const anahtar = await subtle.deriveKey({ name: 'PBKDF2', hash: 'SHA-256', salt: tuz, iterations: 250000 }, ham,
    { name: 'AES-GCM', length: 256 }, false, ['encrypt', 'decrypt']);
  const tGcm = await olc(() => subtle.encrypt({ name: 'AES-GCM', iv }, anahtar, duz));
  const tJson = await olc(() => JSON.stringify(payload));

  // Reference: Node's own PBKDF2 with the same parameters.
  const tNode = await olc(() => nodeCrypto.pbkdf2Sync(PAROLA, tuz, 250000, 32, 'sha256'));

  const mb = (n) => (n / 1048576).toFixed(2) + ' MB';
  console.log(`profile: ${Object.keys(veri).length} keys, payload ${mb(duz.length)}, file ${mb(Buffer.byteLength(metin))}; median of ${ROUNDS} rounds`);
  console.log(`collect entries (tumVeri)        ${tToplama.toFixed(1)} ms`);
  console.log(`encrypt whole file (sifrele)     ${tSifrele.toFixed(1)} ms`);
  console.log(`decrypt whole file (coz)         ${tCoz.toFixed(1)} ms`);
  console.log(`  key derivation, Web Crypto     ${tTuret.toFixed(1)} ms`);
  console.log(`  AES-256-GCM, Web Crypto        ${tGcm.toFixed(1)} ms`);
  console.log(`  JSON of the payload            ${tJson.toFixed(1)} ms`);
  console.log(`reference: Node pbkdf2Sync       ${tNode.toFixed(1)} ms`);
  const pay = (t) => `${(t - tTuret).toFixed(1)} ms = ${(100 * (t - tTuret) / tTuret).toFixed(0)} %`;
  console.log(`beyond the key derivation (goal: at most 10 % of it): encrypt ${pay(tSifrele)}, decrypt ${pay(tCoz)}`);
  console.log(`ratio derivation/Node PBKDF2 = ${(tTuret / tNode).toFixed(2)}; encrypt/Node PBKDF2 = ${(tSifrele / tNode).toFixed(2)}; decrypt/Node PBKDF2 = ${(tCoz / tNode).toFixed(2)}`);
}

main().catch((e) => { console.error(e); process.exit(1); });
