'use strict';
// Runs the service's masker (build/kv-temizle) over many texts in one process. A case is
// { metin, acik }, metin a string or raw bytes; the answers come back as raw bytes.
// topluSure(durumlar) gives the processor time the program spent masking, in ms.
const fs = require('node:fs');
const path = require('node:path');
const { spawnSync } = require('node:child_process');

const EXE = process.env.KV_TEMIZLE || path.join(__dirname, '../../../build/kv-temizle');

function u32(n) {
  const b = Buffer.alloc(4);
  b.writeUInt32LE(n);
  return b;
}
function cerceve(b) { return Buffer.concat([u32(b.length), b]); }

function calistir(durumlar, args) {
  const parcalar = [];
  for (const d of durumlar) {
    parcalar.push(cerceve(Buffer.isBuffer(d.metin) ? d.metin : Buffer.from(d.metin, 'utf8')));
    const acik = d.acik || [];
    parcalar.push(u32(acik.length));
    for (const a of acik) parcalar.push(cerceve(Buffer.from(a, 'utf8')));
  }
  const r = spawnSync(EXE, ['--toplu', ...args], { input: Buffer.concat(parcalar), maxBuffer: 1 << 28 });
  if (r.status !== 0) throw new Error('kv-temizle: ' + (r.error || r.stderr));
  return r;
}

function topluTemizle(durumlar) {
  const r = calistir(durumlar, []);
  const out = [];
  for (let p = 0; p < r.stdout.length;) {
    const n = r.stdout.readUInt32LE(p);
    out.push(r.stdout.subarray(p + 4, p + 4 + n));
    p += 4 + n;
  }
  if (out.length !== durumlar.length) throw new Error('kv-temizle: ' + out.length + ' answers for ' + durumlar.length + ' texts');
  return out;
}

function topluSure(durumlar) {
  const m = /cpu_ms ([\d.]+)/.exec(String(calistir(durumlar, ['--sure']).stderr));
  if (!m) throw new Error('kv-temizle gave no time');
  return Number(m[1]);
}

module.exports = { EXE, varMi: () => fs.existsSync(EXE), topluTemizle, topluSure };
