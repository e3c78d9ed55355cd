'use strict';
// The account service under load: 200 accounts, each syncing 50 changed keys at once, for a
// few rounds; requests per second and p99 latency, next to the same server's answer to a
// static file (/data/meb-guncel.json) in the same run. SQLite always; PostgreSQL as well when
// run inside a throw-away cluster:
//
//   unshare -n bash -c 'ip link set lo up && node bench/servis.js'
//   unshare -n bash -c 'ip link set lo up && pg_virtualenv node bench/servis.js'
//
// Everything stays on 127.0.0.1; the request loops are bounded.
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');

const EXE = path.join(__dirname, '..', 'build', 'pelmira-servis');
const HESAP = Number(process.env.HESAP || 200);
const ANAHTAR = 50;
const TUR = Number(process.env.TUR || 5);
const PORT = 8797;
const agent = new http.Agent({ keepAlive: true, maxSockets: HESAP });

function istek(method, yol, body, token) {
  return new Promise((resolve, reject) => {
    const veri = body == null ? null : Buffer.from(JSON.stringify(body));
    const headers = {};
    if (veri) { headers['content-type'] = 'application/json'; headers['content-length'] = veri.length; }
    if (token) headers.authorization = 'Bearer ' + token;
    const t0 = process.hrtime.bigint();
    const r = http.request({ host: '127.0.0.1', port: PORT, method, path: yol, headers, agent }, (res) => {
      const parcalar = [];
      res.on('data', (d) => parcalar.push(d));
      res.on('end', () => resolve({ status: res.statusCode, body: Buffer.concat(parcalar).toString(), ms: Number(process.hrtime.bigint() - t0) / 1e6 }));
    });
    r.on('error', reject);
    if (veri) r.write(veri);
    r.end();
  });
}

function baslat(db, veri) {
  return new Promise((resolve, reject) => {
    const c = spawn(EXE, ['--host', '127.0.0.1', '--port', String(PORT), '--db', db, '--data', veri,
      '--limit-address', '100000'], { stdio: ['ignore', 'ignore', 'pipe'] });
    let e = '';
    c.stderr.on('data', (d) => { e += d; if (/dinliyor/.test(e)) resolve(c); });
    c.on('exit', (k) => reject(new Error('pelmira-servis: ' + k + ' ' + e)));
  });
}

function ozet(sureler, toplamMs) {
  const s = sureler.slice().sort((a, b) => a - b);
  return { rps: (s.length / toplamMs) * 1000, p99: s[Math.min(s.length - 1, Math.floor(s.length * 0.99))] };
}

async function olc(ad, db, veri) {
  const c = await baslat(db, veri);
  try {
    const tokenlar = [];
    // Sign-ups are slow on purpose (Argon2id); they are set-up, not measured.
    for (let i = 0; i < HESAP; i += 16) {
      const grup = [];
      for (let j = i; j < Math.min(HESAP, i + 16); j++) {
        grup.push(istek('POST', '/api/register', { email: `ogretmen${j}@okul.example`, password: 'bench-sifresi-1' }));
      }
      for (const r of await Promise.all(grup)) {
        if (r.status !== 200) throw new Error('register ' + r.status + ' ' + r.body);
        tokenlar.push(JSON.parse(r.body).token);
      }
    }
    const sureler = [];
    const imlec = tokenlar.map(() => 0);
    const t0 = Date.now();
    for (let tur = 0; tur < TUR; tur++) {
      await Promise.all(tokenlar.map(async (tok, i) => {
        const changes = [];
        for (let k = 0; k < ANAHTAR; k++) changes.push({ k: `qx_f_${k}`, v: JSON.stringify({ tur, metin: 'değer '.repeat(20) }), t: 1000 + tur });
        const r = await istek('POST', '/api/sync', { app: 'qx', since: imlec[i], changes }, tok);
        if (r.status !== 200) throw new Error('sync ' + r.status + ' ' + r.body);
        imlec[i] = JSON.parse(r.body).now;
        sureler.push(r.ms);
      }));
    }
    const esit = ozet(sureler, Date.now() - t0);

    const statik = [];
    const s0 = Date.now();
    for (let tur = 0; tur < TUR; tur++) {
      await Promise.all(tokenlar.map(async () => {
        const r = await istek('GET', '/data/meb-guncel.json');
        if (r.status !== 200) throw new Error('static ' + r.status);
        statik.push(r.ms);
      }));
    }
    const dosya = ozet(statik, Date.now() - s0);
    console.log(`${ad}: sync ${esit.rps.toFixed(0)} req/s, p99 ${esit.p99.toFixed(1)} ms; static file ${dosya.rps.toFixed(0)} req/s, p99 ${dosya.p99.toFixed(1)} ms`);
    return { esit, dosya };
  } finally {
    c.kill('SIGTERM');
  }
}

(async () => {
  if (!fs.existsSync(EXE)) throw new Error('build/pelmira-servis is not built (tools/build.sh)');
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'servis-bench-'));
  // The static reference: the yearly record the service publishes.
  const veri = path.join(dir, 'data');
  fs.mkdirSync(veri);
  fs.writeFileSync(path.join(veri, 'meb-guncel.json'), JSON.stringify(require('../www/data/meb-veri.js')));
  const sonuc = [];
  try {
    sonuc.push(['SQLite', await olc('SQLite', 'sqlite:' + path.join(dir, 'b.db'), veri)]);
    if (process.env.PGHOST) sonuc.push(['PostgreSQL', await olc('PostgreSQL', 'postgresql://', veri)]);
    else console.log('PostgreSQL: skipped (run inside pg_virtualenv to measure it)');
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
    agent.destroy();
  }
  for (const [ad, r] of sonuc) {
    console.log(`${ad}: sync/static requests per second = ${(r.esit.rps / r.dosya.rps).toFixed(3)}×, p99 ratio = ${(r.esit.p99 / r.dosya.p99).toFixed(2)}×`);
  }
})().catch((e) => { console.error(e); process.exit(1); });
