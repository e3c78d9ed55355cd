'use strict';
// Letter reference folding, escaping and the HTML preview of every block type.
const test = require('node:test');
const assert = require('node:assert/strict');
const QX = require('../../www/core/qx.js');

const kv = (...rows) => ({ t: 'kv', rows });

test('preSayi folds the letter reference rows', () => {
  const cases = [
    {
      name: 'all three plus another row',
      in: kv(['Sayı', 'E-123'], ['Tarih', '05.10.2026'], ['Konu', 'İzin.;'], ['Ek', '1 liste']),
      out: [{ t: 'sayi', sayi: 'E-123', tarih: '05.10.2026', konu: 'İzin' }, kv(['Ek', '1 liste'])],
    },
    {
      name: 'labels are trimmed, order of rows kept',
      in: kv(['Ek', 'a'], [' Konu ', 'Yazı ::'], ['Tarih ', 't'], ['Ilgi', 'b'], ['  Sayı', 7]),
      out: [{ t: 'sayi', sayi: 7, tarih: 't', konu: 'Yazı ' }, kv(['Ek', 'a'], ['Ilgi', 'b'])],
    },
    {
      name: 'only the first of each label is folded',
      in: kv(['Sayı', '1'], ['Sayı', '2'], ['Tarih', 't'], ['Konu', null]),
      out: [{ t: 'sayi', sayi: '1', tarih: 't', konu: '' }, kv(['Sayı', '2'])],
    },
    { name: 'missing subject stays a table', in: kv(['Sayı', '1'], ['Tarih', 't']), out: [kv(['Sayı', '1'], ['Tarih', 't'])] },
    { name: 'capitals do not count', in: kv(['SAYI', '1'], ['Tarih', 't'], ['Konu', 'k']), out: [kv(['SAYI', '1'], ['Tarih', 't'], ['Konu', 'k'])] },
    { name: 'nothing else left', in: kv(['Sayı', '1'], ['Tarih', 't'], ['Konu', 'k']), out: [{ t: 'sayi', sayi: '1', tarih: 't', konu: 'k' }] },
    { name: 'null rows are skipped when searching', in: kv(null, ['Sayı', '1'], ['Tarih', 't'], ['Konu', 'k']), out: [{ t: 'sayi', sayi: '1', tarih: 't', konu: 'k' }, kv(null)] },
    { name: 'empty kv stays', in: kv(), out: [kv()] },
  ];
  for (const c of cases) assert.deepEqual(QX.preSayi([c.in]), c.out, c.name);
  assert.deepEqual(QX.preSayi(undefined), []);
  const src = [kv(['Sayı', '1'], ['Tarih', 't'], ['Konu', 'k'])];
  const copy = JSON.parse(JSON.stringify(src));
  QX.preSayi(src);
  assert.deepEqual(src, copy, 'the input list is not changed');
});

test('esc replaces exactly the four characters', () => {
  const cases = [
    ['<b>"A&B"</b>', '&lt;b&gt;&quot;A&amp;B&quot;&lt;/b&gt;'],
    ["O'Neil", "O'Neil"],
    [null, ''],
    [undefined, ''],
    [0, '0'],
    [12.5, '12.5'],
    ['&amp;', '&amp;amp;'],
  ];
  for (const [x, want] of cases) assert.equal(QX.esc(x), want);
  assert.equal(QX.esc(Object.create(null)), '');
});

test('toHtml renders every block type', () => {
  const cases = [
    [{ t: 'center', x: 'T.C.' }, '<p class="c b">T.C.</p>'],
    [{ t: 'h1', x: 'A<b>' }, '<h1>A&lt;b&gt;</h1>'],
    [{ t: 'h2', x: 'B' }, '<h2>B</h2>'],
    [{ t: 'p', x: 'a\nb' }, '<p>a\nb</p>'],
    [{ t: 'note', x: 'n' }, '<p class="note">n</p>'],
    [{ t: 'ol', items: ['a', 'b'], tags: ['', 'doğrulanmadı'] },
      '<ol><li>a</li><li>b <span class="tag noprint">doğrulanmadı</span></li></ol>'],
    [{ t: 'ul', items: ['a'] }, '<ul><li>a</li></ul>'],
    [kv(['Ad', 'Ali "K"']), '<table class="kv"><tr><th>Ad</th><td>Ali &quot;K&quot;</td></tr></table>'],
    [{ t: 'table', head: ['A'], rows: [['x\ny']], small: 1, tall: true },
      '<table class="grid small tall"><thead><tr><th>A</th></tr></thead><tbody><tr><td>x<br>y</td></tr></tbody></table>'],
    [{ t: 'table', rows: [['1']], optik: true }, '<table class="grid optik"><tbody><tr><td>1</td></tr></tbody></table>'],
    [{ t: 'sign', names: ['Ali\nMüdür'] }, '<div class="sign"><div><span class="line"></span>Ali\nMüdür</div></div>'],
    [{ t: 'onay', x: 'OLUR', tarih: '01.02.2027', ad: 'veli can', unvan: 'Müdür' },
      '<div class="onay"><b>OLUR</b><br>01.02.2027<br><br>veli CAN<br>Müdür</div>'],
    [{ t: 'ogr', x: ['Ad:', 'No:'] }, '<div class="ogr"><span>Ad:</span><span>No:</span></div>'],
    [{ t: 'landscape' }, ''],
    [{ t: 'bilinmeyen', x: 'gizli' }, ''],
    [kv(['Sayı', 'E-1'], ['Tarih', 't'], ['Konu', 'k.']),
      '<table class="sayi"><tr><td>Sayı : E-1</td><td class="sag">t</td></tr><tr><td colspan="2">Konu : k</td></tr></table>'],
  ];
  for (const [b, want] of cases) assert.equal(QX.toHtml([b]), want, b.t);
  assert.equal(QX.toHtml([]), '');
  assert.equal(QX.toHtml([{ t: 'h2', x: 'a' }, { t: 'p', x: 'b' }]), '<h2>a</h2>\n<p>b</p>');
});

test('toHtml exam questions', () => {
  const h = QX.toHtml([{ t: 'q', n: 2, x: 'Soru\nikinci', puan: 0, sec: ['A) bir', 'B) iki'], dogru: 'B', bos: 3, cevap: 'iki' }]);
  assert.equal(h, '<div class="q"><p><b>2.</b> Soru<br>ikinci <i>(0 puan)</i></p>' +
    '<div class="opts"><div>A) bir</div><div class="dogru">B) iki</div></div>' +
    '<div class="bos" style="height:4.8em"></div><p class="cvp">Cevap: iki</p></div>');
  assert.equal(QX.toHtml([{ t: 'q', n: 1, x: 'S' }]), '<div class="q"><p><b>1.</b> S</p></div>');
  assert.match(QX.toHtml([{ t: 'q', n: 1, x: 'S', bos: 1e9 }]), /height:320em/);
});

test('two-column stretches stay balanced', () => {
  assert.equal(QX.toHtml([{ t: 'colstart' }, { t: 'p', x: 'a' }, { t: 'colend' }]), '<div class="cols2">\n<p>a</p>\n</div>');
  assert.equal(QX.toHtml([{ t: 'colend' }, { t: 'p', x: 'a' }]), '<p>a</p>');
  assert.equal(QX.toHtml([{ t: 'colstart' }, { t: 'p', x: 'a' }]), '<div class="cols2">\n<p>a</p>\n</div>');
});

test('toHtml survives bad input', () => {
  const bad = [null, 5, 'p', { x: 'no type' }, { t: 'p' }, { t: 'p', x: 42 }, { t: 'ol', items: null },
    { t: 'ul', items: 'tek' }, { t: 'table', head: null, rows: [null, 5, ['a']] }, { t: 'kv', rows: [null, ['yalnız']] },
    { t: 'sign' }, { t: 'onay' }, { t: 'ogr', x: 'tek' }, { t: 'q' }, { t: 'toString' }, { t: '__proto__' }];
  const h = QX.toHtml(bad);
  assert.ok(!/undefined|null|\[object/.test(h), h);
  assert.match(h, /<p>42<\/p>/);
  assert.match(h, /<li>tek<\/li>/);
});
