'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const DEPO = require('../../www/core/depo.js');
const BellekDepo = require('./lib/bellek-depo.js');

test('reads fall back to the default, and the default sets the accepted shape', () => {
  const d = DEPO.ac(new BellekDepo({
    bozuk: '{x', liste: '[1,2]', kayit: '{"a":1}', bos: 'null', sayi: '7',
  }));
  const durumlar = [
    // key, default, value read, whether it is reported as unusable
    ['yok', {}, {}, false],
    ['bozuk', {}, {}, true],
    ['bos', {}, {}, true],
    ['liste', {}, {}, true],
    ['kayit', [], [], true],
    ['liste', [], [1, 2], false],
    ['kayit', {}, { a: 1 }, false],
    ['sayi', null, 7, false],
    ['liste', null, [1, 2], false],
  ];
  for (const [k, v, beklenen, hatali] of durumlar) {
    const r = d.okuDurum(k, v);
    assert.deepEqual(r.v, beklenen, k);
    assert.equal(r.hata != null, hatali, k);
    assert.deepEqual(d.oku(k, v), beklenen, k);
  }
});

test('a refused write is returned, never thrown, and the stored value stays', () => {
  const depo = new BellekDepo({ a: '{"eski":true}' }, 30);
  const d = DEPO.ac(depo);
  const red = d.yaz('a', { yeni: 'x'.repeat(40) });
  assert.ok(red instanceof Error);
  assert.equal(red.name, 'QuotaExceededError');
  assert.deepEqual(d.oku('a', {}), { eski: true });
  assert.equal(d.yaz('b', [1]), null);
  assert.deepEqual(d.oku('b', []), [1]);
  assert.equal(d.metinYaz('c', 'acik'), null);
  assert.equal(d.metin('c'), 'acik');
  assert.deepEqual(d.anahtarlar().sort(), ['a', 'b', 'c']);
  d.sil('c');
  assert.equal(d.metin('c'), null);
  // a value JSON cannot write is a refusal too
  const dongu = {};
  dongu.kendi = dongu;
  assert.ok(d.yaz('d', dongu) instanceof Error);
});

test('without any storage: defaults on read, a named refusal on write', () => {
  const once = Object.getOwnPropertyDescriptor(globalThis, 'localStorage');
  Object.defineProperty(globalThis, 'localStorage', { configurable: true, get() { throw new Error('SecurityError'); } });
  try {
    assert.deepEqual(DEPO.oku('x', { v: 1 }), { v: 1 });
    assert.match(DEPO.okuDurum('x', {}).hata.message, /SecurityError/);
    assert.equal(DEPO.yaz('x', {}).name, 'DepoYok');
    assert.deepEqual(DEPO.anahtarlar(), []);
  } finally {
    if (once) Object.defineProperty(globalThis, 'localStorage', once);
    else delete globalThis.localStorage;
  }
});
