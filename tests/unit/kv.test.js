'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const KV = require('../../www/core/kv.js');
const ADLAR = require('../../www/data/kv-adlar.js');

// The cases the page's masker and the service's masker must both get right.
const VEKTORLER = JSON.parse(fs.readFileSync(path.join(__dirname, '../fixtures/kv-vektorler.json'), 'utf8'));

test('shared masking cases', () => {
  for (const v of VEKTORLER) {
    assert.equal(KV.birlestir(KV.maskele(v.metin, v.ek, v.acik)), v.beklenen, v.ad);
  }
});

const ORNEK = [
  'ŞUBE ÖĞRETMENLER KURULU TUTANAĞI',
  'Katılanlar: Orhan Bektaş, Neslihan Güven',
  'Öğrenci No\tAdı Soyadı',
  '412\tKerem Polat',
  'Velisi Aynur Polat (0532 123 45 67, aynur@ornek.com) Kuştepe Mah. Lale Sok. 3 adresinde oturur.',
  'Deniz Hanım ile görüşüldü; Ahmet\'in notları 5/A sınıfında.',
].join('\n');

test('spans are ordered, apart, labelled by kind and carry their own text; masking twice gives the same', () => {
  const r = KV.maskele(ORNEK);
  assert.equal(r.orig, ORNEK);
  let son = 0;
  for (const sp of r.spans) {
    assert.ok(sp.s >= son && sp.e > sp.s, JSON.stringify(sp));
    assert.equal(sp.orig, ORNEK.slice(sp.s, sp.e));
    assert.equal(sp.rep, KV.ETIKET[sp.tip]);
    son = sp.e;
  }
  assert.deepEqual(KV.maskele(ORNEK), r);
  assert.equal(KV.birlestir(r), [
    'ŞUBE ÖĞRETMENLER KURULU TUTANAĞI',
    'Katılanlar: [KİŞİ], [KİŞİ]',
    'Öğrenci No\tAdı Soyadı',
    '[NO]\t[KİŞİ]',
    'Velisi [KİŞİ] ([TEL], [E-POSTA]) [ADRES] adresinde oturur.',
    '[KİŞİ] Hanım ile görüşüldü; [KİŞİ]\'in notları 5/A sınıfında.',
  ].join('\n'));
});

test('opened spans show their own text; the rest their labels; temizle hides everything', () => {
  const r = KV.maskele('Sayın Ayşe Yılmaz, 0532 123 45 67 numaralı telefon.');
  assert.equal(r.spans.length, 2);
  assert.equal(KV.birlestir(r), 'Sayın [KİŞİ], [TEL] numaralı telefon.');
  assert.equal(KV.birlestir(r, new Set([0])), 'Sayın Ayşe Yılmaz, [TEL] numaralı telefon.');
  assert.equal(KV.birlestir(r, [1]), 'Sayın [KİŞİ], 0532 123 45 67 numaralı telefon.');
  assert.equal(KV.temizle('Sayın Ayşe Yılmaz, 0532 123 45 67', ['Ayşe Yılmaz']), 'Sayın Ayşe Yılmaz, [TEL]');
});

test('a hidden string hides every occurrence, an open one wins over every rule', () => {
  const r = KV.maskele('Kırkpınar Kırkpınar kırkpınar', ['  Kırkpınar ', 'k']);
  assert.deepEqual(r.spans.map((s) => [s.s, s.tip]), [[0, 'elle'], [10, 'elle']]);
  assert.equal(KV.temizle('Tel: 0532 123 45 67', ['0532 123 45 67']), 'Tel: 0532 123 45 67');
});

test('nothing to mask and non-text input', () => {
  assert.deepEqual(KV.maskele(''), { orig: '', spans: [] });
  assert.deepEqual(KV.maskele(null), { orig: '', spans: [] });
  assert.equal(KV.temizle('Okul bahçesinde ağaç dikme etkinliği yapıldı.'), 'Okul bahçesinde ağaç dikme etkinliği yapıldı.');
});

test('name lists: lower-case Turkish words, no duplicates, no title or label words', () => {
  const sozcuk = /^[a-zçğıöşüâîû]+$/;
  const yasak = new Set(['hanım', 'bey', 'hoca', 'abla', 'kişi', 'gizli', 'adres', 'plaka', 'tel', 'tarih']);
  for (const ad of ['AD1', 'FNC', 'FNX', 'SNM']) {
    const liste = ADLAR[ad].split(' ');
    assert.ok(liste.length > 200, ad);
    assert.equal(new Set(liste).size, liste.length, ad + ' has duplicates');
    for (const w of liste) {
      assert.match(w, sozcuk, ad + ': ' + w);
      assert.ok(!yasak.has(w), ad + ': ' + w);
    }
  }
});

test('a given name that is also a stop word is an ambiguous name; no name is a title or institution word', () => {
  const kume = (ad) => new Set(ADLAR[ad].split(' '));
  const [stop, ortak, unvan, kurum] = ['STOP', 'COMMON', 'TIT', 'KUR'].map(kume);
  // Otherwise a capitalised "Ekim" or "Lisesi" would be hidden wherever it stands.
  for (const ad of ['AD1', 'FNC', 'FNX']) {
    for (const w of kume(ad)) {
      assert.ok(!stop.has(w) || ortak.has(w), ad + ': ' + w + ' is a stop word');
      assert.ok(!unvan.has(w) && !kurum.has(w), ad + ': ' + w);
    }
  }
  assert.equal(KV.temizle('Ekim ayında Kasım Yılmaz geldi. Kasım ayında sınav var.'), 'Ekim ayında [KİŞİ] geldi. Kasım ayında sınav var.');
});
