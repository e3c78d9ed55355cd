'use strict';
// The teacher-style sample documents of tests/fixtures/kv-belgeler.txt: a line "### title"
// starts a document and {{kind:text}} marks a planted personal item. Each document comes
// back as its plain text with the planted items' kinds and offsets.
const fs = require('node:fs');
const path = require('node:path');

const KAYNAK = path.join(__dirname, '../../fixtures/kv-belgeler.txt');

function belgeler() {
  const out = [];
  let cur = null;
  for (const satir of fs.readFileSync(KAYNAK, 'utf8').split('\n')) {
    if (satir.startsWith('### ')) { cur = { ad: satir.slice(4), satirlar: [] }; out.push(cur); }
    else if (cur) cur.satirlar.push(satir);
  }
  return out.map((b) => {
    const ham = b.satirlar.join('\n').replace(/\n+$/, '');
    const ogeler = [];
    let metin = '';
    let p = 0;
    const re = /\{\{(\w+):([^}]*)\}\}/g;
    let m;
    while ((m = re.exec(ham))) {
      metin += ham.slice(p, m.index);
      ogeler.push({ tip: m[1], s: metin.length, e: metin.length + m[2].length });
      metin += m[2];
      p = m.index + m[0].length;
    }
    metin += ham.slice(p);
    return { ad: b.ad, metin, ogeler };
  });
}

module.exports = { belgeler };
