'use strict';
/* global window -- code run inside the page */
// Encrypted full backup of a large profile (40 classes of 35 students, 3000 records, 60 saved
// forms), made and opened as the backup screen does (the saved file made from storage; the
// chosen file opened), measured round by round alternately with the key derivation alone: the
// cost beyond the derivation, and the part of it spent before the derivation starts or after
// it ends. The same measurement runs in Node and in Chromium inside the program's own page,
// which is where it matters; the text route (the envelope as one string, then the file; the
// file read whole, then opened) is measured beside it for comparison, and Node's own PBKDF2
// (OpenSSL, same password, salt length and 250000 iterations) as a reference for the derivation.
// The heap is collected before each timed call, so that no call pays for the garbage another
// one left (in the page, the engine collects while it is idle, before the teacher clicks).
// Run inside a private network namespace:
//   unshare -n bash -c 'ip link set lo up && xvfb-run -a node bench/yedek-sifre.js [rounds]'
const nodeCrypto = require('node:crypto');
const os = require('node:os');
const Y = require('../www/guidance/yedek.js');
const BellekDepo = require('../tests/unit/lib/bellek-depo.js');
const v8 = require('node:v8');
const vm = require('node:vm');
const app = require('../tests/e2e/lib/app');

v8.setFlagsFromString('--expose-gc');
const gc = vm.runInNewContext('gc');

const ROUNDS = Number(process.argv[2]) || 5;
const PAROLA = 'Güz dönemi 2026!';

function buyukGirdiler() {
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
  return girdiler;
}


// Runs where it is given (Node, or the page, as text): Y is the backup module, depo a Storage.
// Every round runs the derivation alone and each way of making and opening once, in an order
// that turns round by round; medians of the wall times.
async function olcum(Y, depo, ROUNDS, PAROLA, topla0) {
  const subtle = globalThis.crypto.subtle;
  const simdi = () => performance.now();
  const topla = topla0 || globalThis.gc;
  const median = (a) => a.slice().sort((x, y) => x - y)[Math.floor(a.length / 2)];
  // Web Crypto as the module gets it, with the start and end of the derivation marked.
  function izlenen() {
    const iz = {};
    return {
      iz,
      crypto: {
        getRandomValues: (u) => globalThis.crypto.getRandomValues(u),
        subtle: {
          importKey: (...x) => subtle.importKey(...x),
          encrypt: (...x) => subtle.encrypt(...x),
          decrypt: (...x) => subtle.decrypt(...x),
          deriveKey: (...x) => {
            iz.bas = simdi();
            return subtle.deriveKey(...x).then((k) => { iz.son = simdi(); return k; });
          },
        },
      },
    };
  }
  async function tur(fn) {
    const { iz, crypto } = izlenen();
    topla();
    const t0 = simdi();
    await fn(crypto);
    const t1 = simdi();
    return { sure: t1 - t0, disinda: (iz.bas - t0) + (t1 - iz.son) };
  }
  const dosya = await Y.sifreliDosya({ tur: 'yedek', veri: Y.tumVeri(depo) }, PAROLA, 'yedek');
  const tuz = globalThis.crypto.getRandomValues(new Uint8Array(16));
  const ham = await subtle.importKey('raw', new TextEncoder().encode(PAROLA), 'PBKDF2', false, ['deriveBits']);
  const yollar = {
    turet: async () => {
      topla();
      const t0 = simdi();
      await subtle.deriveBits({ name: 'PBKDF2', hash: 'SHA-256', salt: tuz, iterations: 250000 }, ham, 256);
      return { sure: simdi() - t0, disinda: 0 };
    },
    yap: () => tur((crypto) => Y.sifreliDosya({ tur: 'yedek', veri: Y.tumVeri(depo) }, PAROLA, 'yedek', { crypto })),
    yapMetin: () => tur((crypto) => Y.sifrele({ tur: 'yedek', veri: Y.tumVeri(depo) }, PAROLA, 'yedek', { crypto })
      .then((z) => new Blob([Y.zarfMetni(z)], { type: 'application/json' }))),
    ac: () => tur((crypto) => Y.cozDosya(dosya, PAROLA, { crypto })),
    acMetin: () => tur((crypto) => dosya.text().then((m) => Y.cozMetin(m, PAROLA, { crypto }))),
  };
  const R = {};
  for (const ad in yollar) R[ad] = [];
  for (let r = -2; r < ROUNDS; r++) {
    const sira = Object.keys(yollar);
    for (let k = 0; k < (r + 2) % sira.length; k++) sira.push(sira.shift());
    for (const ad of sira) { const x = await yollar[ad](); if (r >= 0) R[ad].push(x); }
  }
  const out = { dosya: dosya.size };
  for (const ad in R) out[ad] = { sure: median(R[ad].map((x) => x.sure)), disinda: median(R[ad].map((x) => x.disinda)) };
  return out;
}

function rapor(baslik, o) {
  const f = (x) => x.toFixed(1).padStart(7);
  const yuzde = (x) => (100 * x / o.turet.sure).toFixed(1).padStart(5) + ' %';
  console.log(`${baslik}: file ${(o.dosya / 1048576).toFixed(2)} MB`);
  console.log('                                        whole ms  beyond the derivation   before + after it');
  const satir = (ad, k) => {
    const fazla = o[k].sure - o.turet.sure;
    console.log(`  ${ad.padEnd(38)}${f(o[k].sure)}  ${f(fazla)} ms = ${yuzde(fazla)}   ${f(o[k].disinda)} ms = ${yuzde(o[k].disinda)}`);
  };
  console.log(`  ${'key derivation alone (Web Crypto)'.padEnd(38)}${f(o.turet.sure)}`);
  satir('make: collect, encrypt, file', 'yap');
  satir('  text route (reference)', 'yapMetin');
  satir('open: file to payload', 'ac');
  satir('  text route (reference)', 'acMetin');
}

async function tarayicida(girdiler) {
  const srv = await app.startServer();
  const br = await app.launchBrowser({ args: ['--js-flags=--expose-gc'] });
  try {
    await app.seedStorage(br.page, srv.url, { qx_profil_v1: JSON.stringify(app.PROFIL) });
    await app.openApp(br.page, srv.url, { wait: '#homeCats' });
    return await br.page.evaluate(async ([kaynak, g, rounds, parola]) => {
      // A Storage look-alike over the large profile; the page's own storage stays as it is.
      const m = new Map(Object.entries(g));
      const depo = {
        get length() { return m.size; },
        key: (i) => Array.from(m.keys())[i] ?? null,
        getItem: (k) => (m.has(k) ? m.get(k) : null),
      };
      const olc = new Function('return ' + kaynak)();
      return olc(window.RHB_YEDEK, depo, rounds, parola);
    }, [olcum.toString(), girdiler, ROUNDS, PAROLA]);
  } finally {
    await br.close();
    await srv.stop();
  }
}

async function main() {
  const girdiler = buyukGirdiler();
  const veri = Y.tumVeri(new BellekDepo(girdiler));
  const duz = Buffer.byteLength(JSON.stringify({ tur: 'yedek', veri }));
  console.log(`profile: ${Object.keys(veri).length} keys, payload ${(duz / 1048576).toFixed(2)} MB; median of ${ROUNDS} rounds; ` +
    `load average ${os.loadavg().map((x) => x.toFixed(2)).join(' ')}`);
  const tuz = nodeCrypto.randomBytes(16);
  const t0 = performance.now();
  for (let i = 0; i < 5; i++) nodeCrypto.pbkdf2Sync(PAROLA, tuz, 250000, 32, 'sha256');
  console.log(`reference: Node pbkdf2Sync ${((performance.now() - t0) / 5).toFixed(1)} ms`);
  rapor('Node ' + process.version, await olcum(Y, new BellekDepo(girdiler), ROUNDS, PAROLA, gc));
  rapor('Chromium, in the program page', await tarayicida(girdiler));
  console.log('goal: beyond the derivation at most 10 % of it');
}

main().catch((e) => { console.error(e); process.exit(1); });
