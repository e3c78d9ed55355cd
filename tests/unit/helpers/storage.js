'use strict';
// An in-memory stand-in for the browser's localStorage; `full` makes every write fail the way a
// full quota does.
class MemoryStorage {
  constructor() { this.m = new Map(); this.full = false; }
  getItem(k) { return this.m.has(k) ? this.m.get(k) : null; }
  setItem(k, v) {
    if (this.full) { const e = new Error('QuotaExceededError'); e.name = 'QuotaExceededError'; throw e; }
    this.m.set(k, String(v));
  }
  removeItem(k) { this.m.delete(k); }
  clear() { this.m.clear(); }
  get length() { return this.m.size; }
  key(i) { return [...this.m.keys()][i] ?? null; }
}

function installStorage() {
  const s = new MemoryStorage();
  globalThis.localStorage = s;
  return s;
}

module.exports = { MemoryStorage, installStorage };
