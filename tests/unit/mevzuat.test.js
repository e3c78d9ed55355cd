'use strict';
// Regulations reference: the built-in index, its search, and which downloaded index may
// replace it.
const test = require('node:test');
const assert = require('node:assert/strict');

const MZDEF = require('../../www/data/mevzuat.js');
globalThis.MZDEF = MZDEF;
const MZ = require('../../www/core/mevzuat.js');
const BellekDepo = require('./lib/bellek-depo.js');

const basliklar = (liste) => liste.map((m) => m.m);

function indirilen(degisiklik) {
  return Object.assign({
    versiyon: '2027-01-05',
    not: 'Yeni dizin.',
    kaynaklar: { ooy: { ad: 'Ortaöğretim', url: 'https://www.mevzuat.gov.tr/mevzuat?MevzuatNo=18812&MevzuatTur=7&MevzuatTertip=5' } },
    maddeler: [{ k: 'ooy', m: 'Yeni madde', o: 'Yeni özet metni.', e: 'yeni' }],
  }, degisiklik);
}
const depoIle = (x) => new BellekDepo({ mz_data: typeof x === 'string' ? x : JSON.stringify(x) });

test('built-in index: 15 sources in order, 36 entries of our size, every entry names a known source', () => {
  assert.equal(MZDEF.versiyon, '2026-10-16');
  assert.deepEqual(Object.keys(MZDEF.kaynaklar), ['ooy', 'oiy', 'ody', 'sey', 'pan', 'oey', 'rpd', 'k1739', 'k657', 'k6698', 'k6331', 'k3071', 'k4982', 'ryy', 'syy']);
  assert.equal(MZDEF.maddeler.length, 36);
  for (const m of MZDEF.maddeler) {
    assert.ok(MZDEF.kaynaklar[m.k], m.m);
    assert.ok(m.o.length >= 80 && m.o.length <= 330, `${m.m}: ${m.o.length}`);
    assert.ok(m.e.trim(), m.m);
  }
  for (const s of Object.values(MZDEF.kaynaklar)) assert.match(s.url, /^https:\/\/www\.mevzuat\.gov\.tr\//);
  assert.equal(new Set(MZDEF.maddeler.map((m) => m.m)).size, 36, 'titles are unique (the global search opens by title)');
  assert.ok(MZ.dogrula(MZDEF), 'the shipped index passes the check a downloaded one must pass');
});

test('MZ.ara: words, capitals and the source filter', () => {
  const cases = [
    ['', '', 36],
    ['   ', '', 36],
    ['devamsızlık veli', '', ['Devamsızlık', 'Devamsızlık (ilkokul/ortaokul)']],
    ['veli devamsızlık', '', ['Devamsızlık', 'Devamsızlık (ilkokul/ortaokul)']],
    ['DEVAMSIZLIK VELİ', '', ['Devamsızlık', 'Devamsızlık (ilkokul/ortaokul)']],
    ['', 'k6698', ['Açık rıza ve aydınlatma']],
    ['devamsızlık', 'oiy', ['Devamsızlık (ilkokul/ortaokul)', 'Ödül ve teşekkür-takdir']],
    ['itiraz', '', ['Disiplin – onay, itiraz ve tebliğ']],
    ['evde eğitim', '', ['Evde eğitim']],
    ['657 sayılı', '', ['İzinler (yıllık, mazeret, hastalık)', 'Disiplin cezaları (personel)']],
    ['yokboylebirsey', '', []],
  ];
  for (const [q, k, beklenen] of cases) {
    const bul = MZ.ara(q, k, MZDEF);
    if (typeof beklenen === 'number') assert.equal(bul.length, beklenen, q);
    else assert.deepEqual(basliklar(bul), beklenen, `${q} / ${k}`);
  }
  // The global search puts an entry's title into the field: each title finds its own entry.
  for (const m of MZDEF.maddeler) assert.ok(MZ.ara(m.m, '', MZDEF).includes(m), m.m);
});

test('MZ.data: a cached index counts only when it is sound and newer than the built-in one', () => {
  const cases = [
    ['nothing cached', new BellekDepo(), 'shipped'],
    ['newer and sound', depoIle(indirilen()), 'cached'],
    ['older (2026-10-01)', depoIle(indirilen({ versiyon: '2026-10-01' })), 'shipped'],
    ['same version', depoIle(indirilen({ versiyon: '2026-10-16' })), 'shipped'],
    ['not JSON', depoIle('{bozuk'), 'shipped'],
    ['no versiyon', depoIle(indirilen({ versiyon: undefined })), 'shipped'],
    ['versiyon not a date', depoIle(indirilen({ versiyon: '9999' })), 'shipped'],
    ['no maddeler', depoIle(indirilen({ maddeler: undefined })), 'shipped'],
    ['empty maddeler', depoIle(indirilen({ maddeler: [] })), 'shipped'],
    ['maddeler not a list', depoIle(indirilen({ maddeler: { a: 1 } })), 'shipped'],
    ['no kaynaklar', depoIle(indirilen({ kaynaklar: undefined })), 'shipped'],
    ['entry without summary', depoIle(indirilen({ maddeler: [{ k: 'ooy', m: 'X' }] })), 'shipped'],
    ['entry title a number', depoIle(indirilen({ maddeler: [{ k: 'ooy', m: 5, o: 'x' }] })), 'shipped'],
    ['source without name', depoIle(indirilen({ kaynaklar: { ooy: { url: 'https://a.b/' } } })), 'shipped'],
    ['absurd summary', depoIle(indirilen({ maddeler: [{ k: 'ooy', m: 'X', o: 'a'.repeat(200000) }] })), 'shipped'],
    ['absurd entry count', depoIle(indirilen({ maddeler: Array.from({ length: 50000 }, () => ({ k: 'ooy', m: 'X', o: 'y' })) })), 'shipped'],
  ];
  for (const [ad, depo, beklenen] of cases) {
    const d = MZ.data(depo);
    if (beklenen === 'shipped') assert.equal(d, MZDEF, ad);
    else assert.equal(d.versiyon, '2027-01-05', ad);
  }
});

test('a cached index keeps only web links; other schemes fall back to the portal home page', () => {
  const cases = [
    ['javascript:alert(document.cookie)', 'https://www.mevzuat.gov.tr/'],
    ['JavaScript:alert(1)', 'https://www.mevzuat.gov.tr/'],
    ['data:text/html,<script>alert(1)</script>', 'https://www.mevzuat.gov.tr/'],
    ['file:///etc/passwd', 'https://www.mevzuat.gov.tr/'],
    ['//evil.example/x', 'https://www.mevzuat.gov.tr/'],
    ['', 'https://www.mevzuat.gov.tr/'],
    ['http://www.mevzuat.gov.tr/x', 'http://www.mevzuat.gov.tr/x'],
    ['https://www.resmigazete.gov.tr/eskiler/2017/06/20170608.htm', 'https://www.resmigazete.gov.tr/eskiler/2017/06/20170608.htm'],
  ];
  for (const [url, beklenen] of cases) {
    const d = MZ.data(depoIle(indirilen({ kaynaklar: { ooy: { ad: 'Ortaöğretim', url } } })));
    assert.equal(d.versiyon, '2027-01-05', url);
    assert.equal(MZ.baglanti(d, d.maddeler[0]), beklenen, url);
  }
  // An entry whose source is not listed: empty source line, portal home page.
  const d = MZ.data(depoIle(indirilen({ maddeler: [{ k: 'yok', m: 'Kaynaksız', o: 'Özet metni burada.' }] })));
  assert.equal(MZ.baglanti(d, d.maddeler[0]), 'https://www.mevzuat.gov.tr/');
  assert.deepEqual(basliklar(MZ.ara('kaynaksız', '', d)), ['Kaynaksız']);
});

test('MZ.upd stores only a sound, newer download, cleaned, and stays silent on failure', async () => {
  const cases = [
    ['newer', () => indirilen(), true],
    ['older', () => indirilen({ versiyon: '2026-01-01' }), false],
    ['missing members', () => ({ versiyon: '2027-01-05' }), false],
    ['not an object', () => 'merhaba', false],
    ['network error', () => { throw new Error('ağ yok'); }, false],
    ['rejected promise', () => Promise.reject(new Error('HTTP 500')), false],
  ];
  for (const [ad, getir, beklenen] of cases) {
    const depo = new BellekDepo();
    assert.equal(await MZ.upd(depo, getir), beklenen, ad);
    assert.equal(depo.getItem('mz_data') != null, beklenen, ad);
  }
  const depo = new BellekDepo();
  await MZ.upd(depo, () => indirilen({ kaynaklar: { ooy: { ad: 'O', url: 'javascript:alert(1)' } } }));
  assert.equal(JSON.parse(depo.getItem('mz_data')).kaynaklar.ooy.url, '', 'the bad link is not kept either');
  // A full storage is a failure like any other.
  const dolu = new BellekDepo({}, 10);
  assert.equal(await MZ.upd(dolu, () => indirilen()), false);
  assert.equal(MZ.data(dolu), MZDEF);
});
