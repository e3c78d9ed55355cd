'use strict';
// A Storage look-alike for node tests, with an optional quota (in UTF-16 code units of keys
// plus values, as browsers count) so that "storage full" can be reproduced.
class BellekDepo {
  constructor(girdiler, kota) {
    this._m = new Map();
    this.kota = kota || Infinity;
    for (const [k, v] of Object.entries(girdiler || {})) this._m.set(k, String(v));
  }
  get length() { return this._m.size; }
  key(i) { return [...this._m.keys()][i] ?? null; }
  getItem(k) { return this._m.has(String(k)) ? this._m.get(String(k)) : null; }
  setItem(k, v) {
    k = String(k); v = String(v);
    let boyut = 0;
    for (const [a, b] of this._m) if (a !== k) boyut += a.length + b.length;
    if (boyut + k.length + v.length > this.kota) {
      const e = new Error('quota exceeded');
      e.name = 'QuotaExceededError';
      throw e;
    }
    this._m.set(k, v);
  }
  removeItem(k) { this._m.delete(String(k)); }
  clear() { this._m.clear(); }
  nesne() { return Object.fromEntries(this._m); }
}
module.exports = BellekDepo;
