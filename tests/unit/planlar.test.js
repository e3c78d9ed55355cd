'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const QXX = require('../../www/planlar.js');

test('school-year months with their first and last days', () => {
  const a = QXX.egitimAylari('2026-2027');
  assert.deepEqual(a.map((m) => m.ad), ['Eylül', 'Ekim', 'Kasım', 'Aralık', 'Ocak', 'Şubat', 'Mart', 'Nisan', 'Mayıs', 'Haziran']);
  assert.deepEqual(a[0], { ad: 'Eylül', ilk: '2026-09-01', son: '2026-09-30' });
  assert.deepEqual(a[4], { ad: 'Ocak', ilk: '2027-01-01', son: '2027-01-31' });
  assert.equal(a[5].son, '2027-02-28');
  assert.equal(QXX.egitimAylari('2027-2028')[5].son, '2028-02-29');
  // without a year: the school year of the given day
  assert.equal(QXX.yilBasi('', new Date(2027, 7, 31)), 2026);
  assert.equal(QXX.yilBasi('yok', new Date(2027, 8, 1)), 2027);
});
