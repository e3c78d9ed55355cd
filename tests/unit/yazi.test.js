'use strict';
// Letters and petitions: the data, the new letter, the closings by direction, the layout of
// the blocks, the distribution groups and a stored state that is damaged.
const test = require('node:test');
const assert = require('node:assert/strict');

const QX = require('../../www/core/qx.js');
const YZ = require('../../www/core/yazi.js');
const DATA = require('../../www/data/yazilar.js');
const KAYIT = require('../../www/core/kayit.js');

const P = { ad: 'Ayşe Nur Yılmaz', brans: 'Matematik', okul: 'Atatürk Ortaokulu', il: 'Ankara', ilce: 'Çankaya', mudur: 'Mehmet Demir' };
const GUN = '2026-12-15';
const yeni = (k, p = P) => YZ.yeni(k, p, GUN);
const metinler = (b) => b.filter((x) => x.t === 'p' || x.t === 'center' || x.t === 'note').map((x) => x.x);
const filtre = KAYIT.yaziFiltre;

test('the data: 113 templates, six categories, directions and search words at their sizes', () => {
  assert.equal(YZ.count(), 113);
  assert.equal(Object.keys(DATA.C).length, 113);
  assert.equal(Object.keys(DATA.D).length, 50);
  assert.equal(Object.keys(DATA.H).length, 106);
  const yon = Object.values(DATA.D);
  assert.deepEqual([yon.filter((y) => y === 'alt').length, yon.filter((y) => y === 'dilekce').length, yon.filter((y) => y === 'ust').length], [27, 7, 16]);
  const T = Object.values(DATA.T);
  assert.equal(T.filter((t) => /^İlgi:/m.test(t)).length, 35);
  assert.equal(T.filter((t) => /^İlgi: a\)/m.test(t) && /^b\)/m.test(t)).length, 3);
  assert.equal(T.filter((t) => /^Ek(ler)?:/m.test(t)).length, 19);
  assert.deepEqual([...new Set(Object.values(DATA.C))], YZ.KATLAR);
  // Petitions carry no search words; every other template does.
  for (const k of Object.keys(DATA.T)) assert.equal(k in DATA.H, DATA.D[k] !== 'dilekce', k);
  // Every body is its own: no two share a paragraph longer than a closing line.
  const gorulen = new Map();
  for (const [k, t] of Object.entries(DATA.T)) {
    for (const par of t.split(/\n\s*\n/).map((x) => x.trim()).filter((x) => x.length > 120)) {
      assert.ok(!gorulen.has(par), `${k} repeats a paragraph of ${gorulen.get(par)}`);
      gorulen.set(par, k);
    }
  }
  // Every closing word is one the module knows, and no placeholder is misspelt.
  for (const [k, t] of Object.entries(DATA.T)) {
    for (const m of t.matchAll(/\{([^}]*)\}/g)) {
      assert.match(m[1], /^(kapanış:(bilgi|gereg|gerek|gerek2|rica|olurtalep)|gönderen|tarih|sayı|konu|okul|il|ilçe|müdür|tarih_bugun)$/, k);
    }
  }
});

test('the package filter offers 60 templates, in data order', () => {
  const k = YZ.keys(filtre);
  assert.equal(k.length, 60);
  assert.deepEqual(k.filter((x) => YZ.kat(x) === 'Öğretmen Dilekçeleri').length, 7);
  assert.ok(k.includes('Ek Ders Puantajı Gönderme'), '"Ders " with its blank');
  assert.ok(!k.includes('Hizmetli Görev Tebliği'));
  assert.deepEqual(YZ.keys(), Object.keys(DATA.T));
  assert.equal(YZ.kat('yok böyle bir şablon'), 'Genel Yazışmalar');
});

test('closings follow the direction', () => {
  const f = { ilgi_var: true };
  const cases = [
    ['{kapanış:bilgi}', 'ust', 'Bilgilerinize arz ederim.'],
    ['{kapanış:bilgi}', 'dilekce', 'Bilgilerinize arz ederim.'],
    ['{kapanış:bilgi}', 'alt', 'Bilgilerinizi rica ederim.'],
    ['{kapanış:bilgi}', 'esit', 'Bilgilerinizi rica ederim.'],
    ['{kapanış:gereg}', 'ust', 'Bilgilerinizi ve gereğini arz ederim.'],
    ['{kapanış:gereg}', 'alt', 'Bilgilerinizi ve gereğini rica ederim.'],
    ['{kapanış:gerek}', 'dilekce', 'Gereğini arz ederim.'],
    ['{kapanış:gerek}', 'esit', 'Gereğini rica ederim.'],
    ['Ek süre verilmesi hususunda {kapanış:gerek2}', 'ust', 'Ek süre verilmesi hususunda gereğini arz ederim.'],
    ['Yardımınızı {kapanış:rica}', 'alt', 'Yardımınızı rica ederim.'],
    ['Yardımınızı {kapanış:rica}', 'ust', 'Yardımınızı arz ederim.'],
    ['{kapanış:olurtalep}', 'alt', 'olurlarınıza arz ederim.'],
    ['{kapanış:saygı}', 'ust', 'arz ederim.'],
  ];
  for (const [t, y, beklenen] of cases) assert.equal(YZ.fill(t, f, y).metin, beklenen, `${t} ${y}`);
});

test('placeholders take the reference, the profile and the letter date; a missing value is a blank', () => {
  const dolu = { ilgi_var: true, ilgi_gonderen: 'Çankaya İlçe MEM', ilgi_tarih: '2026-11-03', ilgi_sayi: 'E-123', konu: 'Nöbet',
    okul: 'Atatürk Ortaokulu', il: 'Ankara', ilce: 'Çankaya', mudur: 'Mehmet Demir', tarih: GUN };
  const t = '{gönderen}|{gonderen}|{tarih}|{sayı}|{sayi}|{konu}|{okul}|{il}|{ilçe}|{müdür}|{tarih_bugun}|{bugün}|{başka}';
  assert.equal(YZ.fill(t, dolu, 'ust').metin,
    'Çankaya İlçe MEM|Çankaya İlçe MEM|03.11.2026|E-123|E-123|Nöbet|Atatürk Ortaokulu|Ankara|Çankaya|Mehmet Demir|15.12.2026|15.12.2026|{başka}');
  assert.equal(YZ.fill(t, { ilgi_var: true }, 'ust').metin,
    '........|........|..../..../20..|........|........|........|........|........|........|........|........|........|{başka}');
});

test('fill takes out attachments, reference lines when there is no reference, and extra blank lines', () => {
  const t = 'İlgi: a) Yönetmelik.\nb) {gönderen} yazısı.\n\n\n\nMetin.\n\nEk: Tutanak\n\nEkler:\nRapor\nListe\n\n{kapanış:bilgi}\n\n\n';
  assert.deepEqual(YZ.fill(t, { ilgi_var: true }, 'ust'),
    { metin: 'İlgi: a) Yönetmelik.\nb) ........ yazısı.\n\nMetin.\n\nBilgilerinize arz ederim.', ek: ['Tutanak', 'Rapor', 'Liste'] });
  assert.deepEqual(YZ.fill(t, { ilgi_var: false }, 'alt'),
    { metin: 'Metin.\n\nBilgilerinizi rica ederim.', ek: ['Tutanak', 'Rapor', 'Liste'] });
});

test('a petition: school as addressee, teacher as signer, no number, reference or distribution', () => {
  const f = yeni('Görev Yeri Belgesi Talep Dilekçesi');
  assert.equal(f.yon, 'dilekce');
  assert.equal(f.muhatap, 'ATATÜRK ORTAOKULU MÜDÜRLÜĞÜNE');
  assert.deepEqual([f.imza_ad, f.imza_unvan], ['Ayşe Nur Yılmaz', 'Matematik Öğretmeni']);
  assert.match(f.metin, /\n\nGereğini arz ederim\.$/);
  f.dagitim = ['Okul öğretmenleri'];
  f.ilgi_var = true;
  f.sayi = '42';
  const b = YZ.blocks(f, P);
  assert.deepEqual(b[0], { t: 'p', x: 'Tarih: 15.12.2026' });
  assert.equal(b[1].x, 'ATATÜRK ORTAOKULU MÜDÜRLÜĞÜNE');
  assert.ok(!b.some((x) => x.t === 'kv' || x.t === 'center' && x.x === 'T.C.'));
  assert.ok(!metinler(b).some((x) => /^(İlgi|Dağıtım)/.test(x)));
  assert.deepEqual(b.filter((x) => x.t === 'onay'), [{ t: 'onay', x: '', tarih: '15.12.2026', ad: 'Ayşe Nur Yılmaz', unvan: 'Matematik Öğretmeni' }]);
  assert.deepEqual(b.at(-1), { t: 'note', x: 'Adres / Telefon: ........' });
  // Without a branch the title is plain; without a school the addressee starts with the blank.
  const g = yeni('İzin Dilekçesi (Öğretmen)', { ad: 'Ali Veli' });
  assert.deepEqual([g.imza_unvan, g.muhatap, g.konu], ['Öğretmen', '.......... MÜDÜRLÜĞÜNE', 'İzin Dilekçesi']);
});

test('an upward letter: official header, reference line from the fields, principal signs', () => {
  const f = yeni('Standart Bilgi Verme');
  assert.equal(f.ilgi_var, true);
  assert.equal(f.ilgiMetinde, false);
  assert.ok(!/İlgi:/.test(f.metin), 'the body keeps no reference line');
  const b = YZ.blocks(f, P);
  assert.deepEqual(b.slice(0, 6), [
    { t: 'center', x: 'T.C.' },
    { t: 'center', x: 'ÇANKAYA KAYMAKAMLIĞI' },
    { t: 'center', x: 'Atatürk Ortaokulu Müdürlüğü' },
    { t: 'kv', rows: [['Sayı', 'E-........-........-........'], ['Konu', 'Standart Bilgi Verme'], ['Tarih', '15.12.2026']] },
    { t: 'center', x: 'ÇANKAYA İLÇE MİLLÎ EĞİTİM MÜDÜRLÜĞÜNE' },
    { t: 'p', x: 'İlgi: ........ ..../..../20.. tarihli ve ........ sayılı yazısı.' },
  ]);
  assert.deepEqual(b.filter((x) => x.t === 'onay'), [{ t: 'onay', x: '', tarih: '', ad: 'Mehmet Demir', unvan: 'Okul Müdürü' }]);
  f.ilgi_gonderen = 'Ankara Valiliği';
  f.ilgi_tarih = '2026-12-01';
  f.ilgi_sayi = 'E-99';
  f.ilgi_var = true;
  assert.equal(YZ.blocks(f, P)[5].x, 'İlgi: Ankara Valiliği 01.12.2026 tarihli ve E-99 sayılı yazısı.');
  f.ilgi_var = false;
  assert.ok(!metinler(YZ.blocks(f, P)).some((x) => x.startsWith('İlgi:')));
  // The school name keeps no doubled "Müdürlüğü", whatever its casing.
  const g = yeni('Standart Bilgi Verme', { ...P, okul: 'ATATÜRK ORTAOKULU MÜDÜRLÜĞÜ' });
  assert.equal(YZ.blocks(g, {})[2].x, 'Atatürk Ortaokulu Müdürlüğü');
});

test('an empty district: header and upward addressee begin with the blank', () => {
  const p = { ...P, ilce: '  ', okul: '' };
  const f = yeni('Standart Bilgi Verme', p);
  assert.equal(f.muhatap, '........ İLÇE MİLLÎ EĞİTİM MÜDÜRLÜĞÜNE');
  const b = YZ.blocks(f, p);
  assert.deepEqual(metinler(b).slice(0, 4), ['T.C.', '........ KAYMAKAMLIĞI', '........ Müdürlüğü', '........ İLÇE MİLLÎ EĞİTİM MÜDÜRLÜĞÜNE']);
  // An empty profile still gives a whole document with placeholders.
  const bos = YZ.blocks(yeni('Ödenek Talebi', {}), {});
  assert.deepEqual(bos.filter((x) => x.t === 'onay'), [{ t: 'onay', x: '', tarih: '', ad: '……………………', unvan: 'Okul Müdürü' }]);
  assert.deepEqual(YZ.blocks({ sablon: 'x', yon: 'ust' }, {})[3].rows, [['Sayı', 'E-........-........-........'], ['Konu', '........'], ['Tarih', '…/…/20…']]);
});

test('switching direction rewrites the closings and keeps what the user typed', () => {
  const f = yeni('Standart Bilgi Verme');
  f.sayi = 'E-1';
  f.muhatap = 'Özel muhatap';
  f.ek = ['Liste'];
  const g = YZ.yonDegistir(f, 'alt');
  assert.equal(g.yon, 'alt');
  assert.match(g.metin, /\n\nBilgilerinizi rica ederim\.$/);
  assert.ok(!/İlgi:/.test(g.metin), 'the reference is not repeated in the body');
  assert.deepEqual([g.sayi, g.muhatap, g.ek], ['E-1', 'Özel muhatap', ['Liste']]);
  assert.equal(f.yon, 'ust', 'the old letter is left alone');
  // The absence letter stays edited; an approval keeps its addressee out of the body.
  const d = YZ.yonDegistir(yeni('Devamsızlık Mektubu (Ortaöğretim - Lise)'), 'ust');
  assert.ok(!/DEVAMSIZLIK MEKTUBU|Sayın Veli/.test(d.metin));
  assert.match(d.metin, /^Velisi bulunduğunuz okulumuz/);
  assert.match(d.metin, /10 günü veya toplam devamsızlığı 30 günü/);
  assert.match(d.metin, /görüşmenizi arz ederim\.$/);
  const o = YZ.yonDegistir(yeni('Okul Sosyal Medya Hesabı Oluru'), 'alt');
  assert.ok(!/MAKAMINA/.test(o.metin));
  assert.match(o.metin, /olurlarınıza arz ederim\.$/);
  // A template that is gone: the body stays as it was.
  const k = { ...f, sablon: 'Kaldırılmış Şablon', metin: 'Kendi metnim.' };
  assert.equal(YZ.yonDegistir(k, 'alt').metin, 'Kendi metnim.');
});

test('a tebliğ goes to the distribution, under one list', () => {
  const f = yeni('Öğretmenlere Tebliğ Yazısı');
  assert.equal(f.yon, 'alt');
  assert.equal(f.muhatap, 'DAĞITIM YERLERİNE');
  assert.deepEqual(f.dagitim, ['Okul öğretmenleri']);
  const b = YZ.blocks(f, P);
  assert.deepEqual(b.slice(-2), [{ t: 'p', x: 'Dağıtım:' }, { t: 'ul', items: ['Okul öğretmenleri'] }]);
  const cases = [
    ['Sosyal Kulüpler Tebliği', 'DAĞITIM YERLERİNE', ['Okul öğretmenleri']],
    ['Nöbet Çizelgesi Tebliği', 'DAĞITIM YERLERİNE', ['Okul öğretmenleri']],
    ['Sene Sonu Evrak Teslimi Tebliği', 'DAĞITIM YERLERİNE', ['Okul öğretmenleri']],
    ['Hizmetli Görev Tebliği', 'Sayın ........', []],
    ['Teklif İsteme Yazısı', 'Sayın ........', []],
    ['Ödenek Talebi', 'ÇANKAYA İLÇE MİLLÎ EĞİTİM MÜDÜRLÜĞÜNE', []],
  ];
  for (const [k, muhatap, dagitim] of cases) {
    const g = yeni(k);
    assert.deepEqual([g.muhatap, g.dagitim], [muhatap, dagitim], k);
  }
});

test('distribution entries split into Gereği and Bilgi groups', () => {
  const cases = [
    [['Okul öğretmenleri', ' '], [{ t: 'p', x: 'Dağıtım:' }, { t: 'ul', items: ['Okul öğretmenleri'] }]],
    [['Gereği: Okul öğretmenleri', 'Bilgi: İlçe Millî Eğitim Müdürlüğü'],
      [{ t: 'p', x: 'Dağıtım:' }, { t: 'p', x: 'Gereği:' }, { t: 'ul', items: ['Okul öğretmenleri'] },
        { t: 'p', x: 'Bilgi:' }, { t: 'ul', items: ['İlçe Millî Eğitim Müdürlüğü'] }]],
    [['BİLGİ: Okul-aile birliği', 'Rehberlik servisi', 'GEREĞİ: Nöbetçi öğretmenler'],
      [{ t: 'p', x: 'Dağıtım:' }, { t: 'p', x: 'Gereği:' }, { t: 'ul', items: ['Nöbetçi öğretmenler'] },
        { t: 'p', x: 'Bilgi:' }, { t: 'ul', items: ['Okul-aile birliği', 'Rehberlik servisi'] }]],
    [['Okul öğretmenleri   Bilgi: Müdür yardımcıları'],
      [{ t: 'p', x: 'Dağıtım:' }, { t: 'p', x: 'Gereği:' }, { t: 'ul', items: ['Okul öğretmenleri'] },
        { t: 'p', x: 'Bilgi:' }, { t: 'ul', items: ['Müdür yardımcıları'] }]],
    [['Bilgi: Rehberlik servisi'], [{ t: 'p', x: 'Dağıtım:' }, { t: 'p', x: 'Bilgi:' }, { t: 'ul', items: ['Rehberlik servisi'] }]],
    [[], []],
  ];
  for (const [dagitim, beklenen] of cases) {
    const f = { ...yeni('Ödenek Talebi'), dagitim };
    const b = YZ.blocks(f, P);
    const i = b.findIndex((x) => x.x === 'Dağıtım:');
    assert.deepEqual(i < 0 ? [] : b.slice(i), beklenen, JSON.stringify(dagitim));
  }
});

test('attachments: one under "Ek:" as a bullet, several under "Ekler:" numbered', () => {
  const f = yeni('Komisyon / İnceleme Raporu');
  assert.deepEqual(f.ek, ['Komisyon raporu (........ sayfa)']);
  let b = YZ.blocks(f, P);
  assert.deepEqual(b.slice(-2), [{ t: 'p', x: 'Ek:' }, { t: 'ul', items: ['Komisyon raporu (........ sayfa)'] }]);
  f.ek = ['Tutanak', '  ', 'Rapor'];
  b = YZ.blocks(f, P);
  assert.deepEqual(b.slice(-2), [{ t: 'p', x: 'Ekler:' }, { t: 'ol', items: ['Tutanak', 'Rapor'] }]);
  assert.ok(!/^Ek/m.test(f.metin));
});

test('absence letters go to the parent with the day rules', () => {
  const f = yeni('Devamsızlık Mektubu (Ortaöğretim - Lise)');
  assert.equal(f.muhatap, 'Sayın ........ (Öğrenci Velisi)');
  assert.equal(f.konu, 'Öğrenci Devamsızlığı');
  assert.deepEqual(f.dagitim, []);
  assert.ok(!/DEVAMSIZLIK MEKTUBU|Sayın Veli/.test(f.metin));
  assert.match(f.metin, /^Velisi bulunduğunuz okulumuz \.{8} sınıfı/);
  assert.match(f.metin, /36\. maddesinin beşinci fıkrasının \(a\) bendi/);
  assert.match(f.metin, /özürsüz devamsızlığı 10 günü veya toplam devamsızlığı 30 günü aşan öğrenci/);
  assert.match(f.metin, /5, 15 ve 25 güne/);
  assert.ok(!/devamsızlığı \.{3,} günü/.test(f.metin), 'no blank day counts are left');
  assert.match(f.metin, /görüşmenizi rica ederim\.$/);
  const g = yeni('Devamsızlık Mektubu (İlkokul ve Ortaokul)', { ...P, okul: '' });
  assert.match(g.metin, /^Velisi bulunduğunuz okulumuz \.{8} sınıfı/);
  assert.match(g.metin, /para cezası uygulanabilmektedir\. Okul Öncesi Eğitim ve İlköğretim Kurumları Yönetmeliği'nin 18\. maddesi/);
  assert.match(g.metin, /5, 10 ve 15 güne/);
  assert.equal(g.muhatap, 'Sayın ........ (Öğrenci Velisi)');
});

test('internal approvals end with the deputy principal and OLUR; two-part references stay in the body', () => {
  const f = yeni('Destek Eğitim Odası Öğretmen Görevlendirme Onayı');
  assert.deepEqual([f.muhatap, f.olur, f.ilgiMetinde, f.ilgi_var], ['MÜDÜRLÜK MAKAMINA', true, true, true]);
  assert.match(f.metin, /^İlgi: a\) .*\nb\) \.{8} \.{4}\/\.{4}\/20\.\. tarihli/);
  const b = YZ.blocks(f, P);
  assert.ok(!b.some((x) => x.t === 'p' && x.x.startsWith('İlgi: ........')), 'no second reference line');
  assert.deepEqual(b.filter((x) => x.t === 'onay'), [
    { t: 'onay', x: '', tarih: '', ad: '……………………', unvan: 'Müdür Yardımcısı' },
    { t: 'onay', x: 'OLUR', tarih: '15.12.2026', ad: 'Mehmet Demir', unvan: 'Okul Müdürü' },
  ]);
  const ikili = Object.keys(DATA.T).filter((k) => yeni(k).ilgiMetinde);
  assert.deepEqual(ikili, ['Belletici Öğretmen Görevlendirme Onayı', 'Destek Eğitim Odası Öğretmen Görevlendirme Onayı', 'Toplu Ücret Onayı (Ek Ders Olur)']);
  // Every approval request opens without its addressee line in the body.
  for (const k of Object.keys(DATA.T)) {
    const g = yeni(k);
    assert.ok(!/^MÜDÜRLÜK MAKAMINA$/m.test(g.metin), k);
    assert.equal(g.olur, /^MÜDÜRLÜK MAKAMINA$/m.test(DATA.T[k]), k);
    assert.ok(!/\{[^}]*\}/.test(g.metin), `${k}: a placeholder is left`);
  }
  // A certificate is addressed to whoever it is shown to, without an approval.
  const c = yeni('Öğrenci Belgesi');
  assert.deepEqual([c.muhatap, c.olur], ['İLGİLİ MAKAMA', false]);
});

test('the Word file name is the key and the date with file-safe characters', () => {
  const cases = [
    ['İzin Dilekçesi (Öğretmen)', '2026-12-15', 'İzin_Dilekçesi_Öğretmen_15.12.2026.docx'],
    ['Sınıf / Kulüp Etkinliği İzin Dilekçesi', '2027-01-04', 'Sınıf_Kulüp_Etkinliği_İzin_Dilekçesi_04.01.2027.docx'],
    ['KDV İstisna Belgesi (Eğitime %100 Destek)', '2026-12-15', 'KDV_İstisna_Belgesi_Eğitime_100_Destek_15.12.2026.docx'],
    ['Lüzum Kâğıdı (Doğrudan Temin)', '', 'Lüzum_Kâğıdı_Doğrudan_Temin_.docx'],
  ];
  for (const [sablon, tarih, ad] of cases) assert.equal(YZ.dosyaAdi({ sablon, tarih }), ad);
});

test('list search folds Turkish letters and matches every word in key, category or search words', () => {
  const cases = [
    ['izin', (k) => k.includes('İzin Dilekçesi (Öğretmen)') && k.includes('Aylıksız İzin Dilekçesi Gönderme')],
    ['IZIN', (k) => k.includes('İzin Dilekçesi (Öğretmen)')],
    ['teblig', (k) => k.includes('Öğretmenlere Tebliğ Yazısı') && k.every((x) => /Tebliğ|tebliğ/i.test(x + YZ.kat(x) + DATA.H[x]))],
    ['nakil', (k) => k.length === 1 && k[0] === 'Öğrenci Nakil / Kayıt Bildirimi'],
    ['devamsızlık lise', (k) => k.length === 1 && k[0] === 'Devamsızlık Mektubu (Ortaöğretim - Lise)'],
    ['  ', (k) => k.length === 60],
    ['xyzq', (k) => k.length === 0],
  ];
  for (const [q, ok] of cases) assert.ok(ok(YZ.ara(q, filtre)), `${q}: ${YZ.ara(q, filtre).join(' | ')}`);
});

test('a damaged stored state opens as empty; a damaged letter keeps what can be kept', () => {
  const bos = { f: null, open: {}, q: '', view: '' };
  for (const v of [null, 'metin', 42, [], { f: 'x' }, { f: { sablon: 7 } }, { f: { sablon: '  ' } }]) {
    assert.deepEqual(YZ.durumNormal(v), bos, JSON.stringify(v));
  }
  const d = YZ.durumNormal({
    f: { sablon: 'Kaldırılmış Şablon', yon: 'yan', metin: 'Yazdığım metin.', sayi: 12, ek: 'Tutanak\nRapor', dagitim: [null, 'Okul'], olur: 'evet', konu: {} },
    open: { 'Genel Yazışmalar': true, 'Öğretmen Dilekçeleri': 'evet' }, q: ['x'], view: 'f',
  });
  assert.equal(d.f.metin, 'Yazdığım metin.');
  assert.deepEqual([d.f.yon, d.f.sayi, d.f.konu, d.f.olur], ['ust', '12', '', false]);
  assert.deepEqual(d.f.ek, ['Tutanak', 'Rapor']);
  assert.deepEqual(d.f.dagitim, ['', 'Okul']);
  assert.deepEqual(d.open, { 'Genel Yazışmalar': true });
  assert.deepEqual([d.q, d.view], ['', 'f']);
  // The damaged letter still lays out.
  assert.ok(YZ.blocks(d.f, P).some((b) => b.x === 'Yazdığım metin.'));
  assert.equal(YZ.yeni('Kaldırılmış Şablon', P), null);
});

test('the catalogue entry joins the registry once, before the regulations entry', () => {
  const T = [{ id: 'sinif_rehberlik' }, { id: 'mevzuat' }];
  YZ.kayitKur(T);
  YZ.kayitKur(T);
  assert.deepEqual(T.map((e) => e.id), ['sinif_rehberlik', 'yazi', 'mevzuat']);
  assert.deepEqual([T[1].kat, T[1].baslik, T[1].yazi, T[1].alan], ['Yazı Şablonları', 'Resmî Yazı ve Dilekçe Şablonları', true, []]);
  assert.equal(T[1].kaynak, 'Resmî Yazışmalarda Uygulanacak Usul ve Esaslar Hakkında Yönetmelik düzeni; özgün metinler');
  const U = [{ id: 'a' }];
  YZ.kayitKur(U);
  assert.deepEqual(U.map((e) => e.id), ['a', 'yazi']);
});

test('every template gives a document the Word writer accepts', () => {
  for (const k of YZ.keys()) {
    const b = YZ.blocks(yeni(k), P);
    assert.ok(b.length > 4, k);
    assert.ok(QX.toHtml(b).length > 0, k);
  }
});
