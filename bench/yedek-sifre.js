'use strict';
// Encrypted full backup of a large profile (40 classes of 35 students, 3000 records, 60 saved
// forms), made and opened as the backup screen does: what it costs beyond its key derivation,
// measured alternately with the derivation alone, next to Node's own PBKDF2 (OpenSSL, same
// password, salt length and 250000 iterations) in the same run.
// Run: node bench/yedek-sifre.js [rounds]
const nodeCrypto = require('node:crypto');
const os = require('node:os');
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

const simdi = () => Number(process.hrtime.bigint()) / 1e6;
function cpuMs() {
  const u = process.cpuUsage();
  return (u.user + u.system) / 1000;
}
const an = () => ({ t: simdi(), c: cpuMs() });

// Web Crypto as the page has it, with the start and end of the key derivation marked: what
// runs before it starts and after it ends is the cost the backup adds to the derivation on
// its critical path (what runs while it runs takes the machine's other core).
function izlenen() {
  const s = globalThis.crypto.subtle;
  const iz = {};
  const subtle = {
    importKey: (...x) => s.importKey(...x),
    encrypt: (...x) => s.encrypt(...x),
    decrypt: (...x) => s.decrypt(...x),
    deriveKey: (...x) => {
      iz.bas = an();
      return s.deriveKey(...x).then((k) => { iz.son = an(); return k; });
    },
  };
  return { iz, crypto: { subtle, getRandomValues: (u) => globalThis.crypto.getRandomValues(u) } };
}

// One round: wall and CPU time of the whole call, and of the parts before and after the
// derivation.
async function tur(fn) {
  const { iz, crypto } = izlenen();
  const a0 = an();
  await fn(crypto);
  const a1 = an();
  return {
    wall: a1.t - a0.t, cpu: a1.c - a0.c,
    disWall: (iz.bas.t - a0.t) + (a1.t - iz.son.t), disCpu: (iz.bas.c - a0.c) + (a1.c - iz.son.c),
  };
}

async function main() {
  const depo = buyukProfil();
  const veri = Y.tumVeri(depo);
  const payload = { tur: 'yedek', veri };
  const duz = new TextEncoder().encode(JSON.stringify(payload));
  const tuz = nodeCrypto.randomBytes(16), iv = nodeCrypto.randomBytes(12);
  const zarf = await Y.sifrele(payload, PAROLA, 'yedek');
  const metin = Y.zarfMetni(zarf);
  const ham = await subtle.importKey('raw', new TextEncoder().encode(PAROLA), 'PBKDF2', false, ['deriveKey', 'deriveBits']);
  const anahtar = await subtle.deriveKey({ name: 'PBKDF2', hash: 'SHA-256', salt: tuz, iterations: 250000 }, ham,
    { name: 'AES-GCM', length: 256 }, false, ['encrypt', 'decrypt']);

  // Making a backup: the entries collected, encrypted, the file text made. Opening: the file
  // text read and decrypted. Both alternate, round by round, with the derivation alone.
  const yap = (crypto) => Y.sifrele({ tur: 'yedek', veri: Y.tumVeri(depo) }, PAROLA, 'yedek', { crypto }).then(Y.zarfMetni);
  const ac = (crypto) => Y.cozMetin(metin, PAROLA, { crypto });
  const turet = async () => {
    const a0 = an();
    await subtle.deriveBits({ name: 'PBKDF2', hash: 'SHA-256', salt: tuz, iterations: 250000 }, ham, 256);
    const a1 = an();
    return { wall: a1.t - a0.t, cpu: a1.c - a0.c };
  };
  const R = { yap: [], ac: [], turet: [] };
  for (let r = -2; r < ROUNDS; r++) {
    const sira = [['turet', turet], ['yap', () => tur(yap)], ['ac', () => tur(ac)]];
    if (r % 2) sira.reverse();
    for (const [ad, fn] of sira) { const x = await fn(); if (r >= 0) R[ad].push(x); }
  }
  const m = (ad, k) => median(R[ad].map((x) => x[k]));

  const olc = async (fn) => {
    const out = [];
    for (let r = 0; r < ROUNDS; r++) { const t0 = simdi(); await fn(); out.push(simdi() - t0); }
    return median(out);
  };
  const tToplama = await olc(() => Y.tumVeri(depo));
  const tGcm = await olc(() => subtle.encrypt({ name: 'AES-GCM', iv }, anahtar, duz));
  const tJson = await olc(() => JSON.stringify(payload));
  const tNode = await olc(() => nodeCrypto.pbkdf2Sync(PAROLA, tuz, 250000, 32, 'sha256'));

  const mb = (n) => (n / 1048576).toFixed(2) + ' MB';
  const f = (x) => x.toFixed(1).padStart(6);
  console.log(`profile: ${Object.keys(veri).length} keys, payload ${mb(duz.length)}, file ${mb(Buffer.byteLength(metin))}; ` +
    `median of ${ROUNDS} rounds; load average ${os.loadavg().map((x) => x.toFixed(2)).join(' ')}`);
  console.log('                                   wall ms   CPU ms');
  console.log(`key derivation alone, Web Crypto   ${f(m('turet', 'wall'))}   ${f(m('turet', 'cpu'))}`);
  console.log(`make a backup (collect, encrypt, file text)  ${f(m('yap', 'wall'))}   ${f(m('yap', 'cpu'))}`);
  console.log(`  before and after its derivation  ${f(m('yap', 'disWall'))}   ${f(m('yap', 'disCpu'))}`);
  console.log(`open a backup (file text, decrypt) ${f(m('ac', 'wall'))}   ${f(m('ac', 'cpu'))}`);
  console.log(`  before and after its derivation  ${f(m('ac', 'disWall'))}   ${f(m('ac', 'disCpu'))}`);
  console.log(`pieces: collect ${tToplama.toFixed(1)}, AES-256-GCM ${tGcm.toFixed(1)}, JSON of the payload ${tJson.toFixed(1)} ms (wall)`);
  console.log(`reference: Node pbkdf2Sync ${tNode.toFixed(1)} ms (wall)`);
  const pay = (ad) => {
    const w = m(ad, 'wall') - m('turet', 'wall');
    return `${w.toFixed(1)} ms = ${(100 * w / m('turet', 'wall')).toFixed(0)} % by wall time; ` +
      `outside the derivation ${(100 * m(ad, 'disCpu') / m('turet', 'cpu')).toFixed(1)} % by CPU time`;
  };
  console.log('beyond the key derivation (goal: at most 10 % of it):');
  console.log('  make: ' + pay('yap'));
  console.log('  open: ' + pay('ac'));
}

main().catch((e) => { console.error(e); process.exit(1); });
