'use strict';
// Meeting and parent documents: board minutes, parent minutes, invitation, signature list, consent.
const test = require('node:test');
const assert = require('node:assert/strict');
const Q = require('../../www/core/qx.js');
const V = require('../../www/core/veli.js');

const byT = (blocks, t) => blocks.filter((b) => b.t === t);
const kv = (b) => Object.fromEntries(b.rows);
const texts = (blocks) => blocks.map((b) => b.x).filter((x) => typeof x === 'string');
const P = { ad: 'Ayşe Nur Yılmaz', il: 'Ankara', ilce: 'Çankaya', okul: 'Atatürk Ortaokulu', mudur: 'Mehmet Demir',
  sinif: '7-A', brans: 'Matematik', zumre: ['Ali Kaya', 'Zeynep Şahin'] };

test('five templates in registry order with their fields', () => {
  assert.deepEqual(V.sablonlar.map((t) => [t.id, t.kat, t.baslik]), [
    ['veli_onam', 'Veli', 'Veli Onam / Açık Rıza Formu (KVKK)'],
    ['sok', 'Toplantı Tutanakları', 'Şube Öğretmenler Kurulu (ŞÖK) Tutanağı'],
    ['veli', 'Veli', 'Veli Toplantısı Tutanağı'],
    ['veli_davet', 'Veli', 'Veli Toplantısı Davet Mektubu'],
    ['veli_imza', 'Veli', 'Veli Toplantısı İmza Listesi'],
  ]);
  const keys = Object.fromEntries(V.sablonlar.map((t) => [t.id, t.alan.map((a) => a.k).join(' ')]));
  assert.deepEqual(keys, {
    veli_onam: 'amac etkinlik sinif tarih',
    sok: 'donem sinif rehber riskli tarih saat yer katilimcilar kararlar',
    veli: 'donem sinif veli_sayisi talepler tarih saat yer kararlar',
    veli_davet: 'sinif tarih saat yer',
    veli_imza: 'sinif n tarih',
  });
  const sok = V.sablonlar[1];
  assert.equal(sok.kaynak, 'Okul Öncesi Eğitim ve İlköğretim Kurumları Yönetmeliği m.36 (ortaokul); lise: OOY m.108/5 ve Bakanlık yönergesi (kontrol ediniz)');
  assert.deepEqual(sok.alan[0], { k: 'donem', l: 'Dönem', type: 'select', opts: ['1. Dönem', '2. Dönem'] });
  assert.deepEqual(sok.alan.at(-2), { k: 'katilimcilar', l: 'Katılımcılar (boşsa profildeki zümre üyeleri)', type: 'list', add: '+ Katılımcı ekle' });
  assert.equal(sok.alan[3].type, 'area');
  // Defaults: the term select follows the calendar, the purpose select takes its first option.
  assert.equal(Q.defaults(sok).donem, Q.donem());
  assert.equal(Q.defaults(V.sablonlar[0]).amac, 'Fotoğraf ve video (okul web sitesi / sosyal medya)');
  // Presets are copied per template: changing one field leaves the others alone.
  V.sablonlar[2].alan[1].l = 'x';
  assert.equal(V.sablonlar[3].alan[0].l, 'Sınıf/Şube');
  V.sablonlar[2].alan[1].l = 'Sınıf/Şube';
});

test('board minutes with an empty profile and form print placeholders and drafts', () => {
  const b = V.sok({}, { donem: '1. Dönem' });
  assert.deepEqual(texts(b.slice(0, 4)), ['T.C.', '…………… KAYMAKAMLIĞI', '…………… Okulu Müdürlüğü',
    '…… SINIFI 1. DÖNEM ŞUBE ÖĞRETMENLER KURULU TUTANAĞI']);
  assert.equal(b[4].t, 'kv');
  const info = kv(b[4]);
  assert.equal(info.Tarih, '…/…/20…');
  assert.equal(info['Sınıf/Şube'], '……');
  assert.equal(info['Sınıf Rehber Öğretmeni'], '……');
  assert.ok(!('Saat' in info) && !('Yer' in info));
  assert.equal(byT(b, 'note').length, 0);
  const gundem = byT(b, 'ol')[0];
  assert.equal(gundem.items.length, 7);
  assert.ok(gundem.tags.every((x) => x === ''));
  assert.ok(texts(b).includes('1. Açılış ve yoklama: Toplantı başkanı …… toplantıyı açtı; yapılan yoklamada kurul üyelerinin hazır bulunduğu görüldü, gündem okunarak oy birliğiyle kabul edildi.'));
  const kararlar = byT(b, 'ol')[1].items;
  assert.equal(kararlar.length, 3);
  assert.ok(kararlar[0].endsWith(',') && kararlar[1].endsWith(','));
  assert.ok(kararlar[2].endsWith('karar verildi.'));
  assert.deepEqual(byT(b, 'sign')[0].names, ['……………………']);
  assert.deepEqual(b.at(-1), { t: 'onay', x: 'UYGUNDUR', tarih: '…/…/20…', ad: '……………………', unvan: 'Okul Müdürü' });
  // Without a term value the current term is used.
  assert.ok(texts(V.sok({}, {})).includes(Q.U('…… SINIFI ' + Q.donem() + ' ŞUBE ÖĞRETMENLER KURULU TUTANAĞI')));
});

test('board minutes filled: title, info rows, chair, members and approval', () => {
  const f = { donem: '2. Dönem', sinif: '8-B', rehber: 'Can Öztürk', tarih: '2027-04-19', saat: '15:00',
    yer: 'Öğretmenler odası', kararlar: 'Birinci karar\n\n  İkinci karar  ' };
  const b = V.sok(P, f);
  assert.equal(b[3].x, '8-B SINIFI 2. DÖNEM ŞUBE ÖĞRETMENLER KURULU TUTANAĞI');
  assert.deepEqual(b[4].rows, [['Eğitim-Öğretim Yılı', Q.egitimYili()], ['Tarih', '19.04.2027'], ['Saat', '15:00'],
    ['Yer', 'Öğretmenler odası'], ['Sınıf/Şube', '8-B'], ['Sınıf Rehber Öğretmeni', 'Can Öztürk']]);
  assert.ok(texts(b).some((x) => x.startsWith('1. Açılış ve yoklama: Toplantı başkanı Can Öztürk toplantıyı açtı;')));
  assert.deepEqual(byT(b, 'ol')[1].items, ['Birinci karar', 'İkinci karar']);
  const uyeIdx = b.findIndex((x) => x.t === 'h2' && x.x === 'KURUL ÜYELERİ');
  assert.deepEqual(b[uyeIdx + 1].names, ['Ayşe Nur Yılmaz', 'Ali Kaya', 'Zeynep Şahin']);
  assert.deepEqual(b.at(-1), { t: 'onay', x: 'UYGUNDUR', tarih: '19.04.2027', ad: 'Mehmet Demir', unvan: 'Okul Müdürü' });
  // Typed participants replace the colleague list; the teacher is not doubled.
  const typed = V.sok(P, { katilimcilar: 'Ayşe Nur Yılmaz\nDeniz Ak' });
  assert.deepEqual(byT(typed, 'sign')[0].names, ['Ayşe Nur Yılmaz', 'Deniz Ak']);
  // No participants, no colleagues: only the teacher.
  assert.deepEqual(byT(V.sok({ ad: 'Ayşe Kaya' }, {}), 'sign')[0].names, ['Ayşe Kaya']);
  // The profile's colleague list is copied, never changed.
  assert.deepEqual(P.zumre, ['Ali Kaya', 'Zeynep Şahin']);
});

test('primary-school class: warning under the title and primary discussion sentences', () => {
  const cases = [
    // [class, school, branch, note expected, primary sentences expected]
    ['3-A', 'Atatürk Ortaokulu', 'Matematik', true, true],
    ['4/B', '', '', true, true],
    ['2', '', '', true, true],
    ['10-A', '', '', false, false],
    ['4A', '', '', false, false],
    ['4_B', '', '', false, false],
    ['7-B', 'Cumhuriyet İlkokulu', '', true, false],
    ['7-B', 'CUMHURİYET İLKOKULU', '', true, false],
    ['7-B', 'cumhuriyet ilkokulu', '', true, false],
    ['7-B', '', 'SINIF ÖĞRETMENİ', false, true],
    ['', '', '', false, false],
  ];
  for (const [sinif, okul, brans, note, ilk] of cases) {
    const b = V.sok({ okul, brans }, { sinif, donem: '1. Dönem' });
    const label = `${sinif}|${okul}|${brans}`;
    const h1 = b.findIndex((x) => x.t === 'h1');
    if (note) {
      assert.equal(b[h1 + 1].t, 'note', label);
      assert.ok(b[h1 + 1].x.startsWith('Uyarı: İlkokullarda şube öğretmenler kurulu oluşturulmaz (Okul Öncesi Eğitim ve İlköğretim Kurumları Yönetmeliği m.36/1).'));
      assert.equal(b[h1 + 2].t, 'kv', label);
    } else {
      assert.equal(byT(b, 'note').length, 0, label);
    }
    const gorusme = texts(b).filter((x) => /^\d\. /.test(x));
    assert.equal(gorusme.length, 7);
    assert.equal(gorusme[1].includes('gözlem ve gelişim raporlarıyla'), ilk, label);
    assert.equal(gorusme[4].includes('ilk okuma ve yazmada'), ilk, label);
    assert.equal(gorusme[1].includes('Geçen yılın başarı durumu'), !ilk, label);
  }
});

test('students needing attention: exactly one row per typed line', () => {
  const b = V.sok(P, { riskli: 'A. K.\n\nB. L.\n  \nC. M.\nD. N.\nE. O.' });
  const h = b.findIndex((x) => x.t === 'h2' && x.x === 'ÖZEL İLGİ GEREKTİREN ÖĞRENCİLER');
  assert.ok(h > b.findIndex((x) => x.t === 'h2' && x.x === 'GÜNDEM MADDELERİNİN GÖRÜŞÜLMESİ'));
  assert.deepEqual(b[h + 1].head, ['Öğrenci', 'Durum', 'Önerilen çalışma']);
  assert.deepEqual(b[h + 1].rows.map((r) => r[0]), ['A. K.', 'B. L.', 'C. M.', 'D. N.', 'E. O.']);
  assert.ok(b[h + 1].rows.every((r) => r.length === 3 && r[1] === '' && r[2] === ''));
  for (const riskli of ['', ' \n ', undefined]) {
    assert.ok(!texts(V.sok(P, { riskli })).includes('ÖZEL İLGİ GEREKTİREN ÖĞRENCİLER'));
  }
});

test('parent meeting minutes', () => {
  const bos = V.veli({}, { donem: '1. Dönem' });
  assert.equal(bos[3].x, '…… SINIFI 1. DÖNEM VELİ TOPLANTISI TUTANAĞI');
  assert.equal(kv(bos[4])['Katılan Veli Sayısı'], '……');
  assert.equal(kv(bos[4])['Sınıf Rehber Öğretmeni'], '……');
  assert.ok(!texts(bos).includes('VELİ GÖRÜŞ VE TALEPLERİ'));
  const kararlar = byT(bos, 'ol')[1].items;
  assert.equal(kararlar.length, 2);
  assert.ok(kararlar[0].endsWith(',') && kararlar[1].endsWith('karar verildi.'));
  assert.deepEqual(byT(bos, 'sign')[0].names, ['Sınıf Rehber Öğretmeni']);
  assert.equal(bos.at(-1).t, 'onay');
  assert.ok(!texts(bos).includes('KURUL ÜYELERİ'));

  const b = V.veli(P, { sinif: '7-a', donem: '1. Dönem', veli_sayisi: '0', talepler: 'Servis saatleri\n \nKulüp', tarih: '2026-09-28' });
  assert.equal(b[3].x, '7-A SINIFI 1. DÖNEM VELİ TOPLANTISI TUTANAĞI');
  assert.deepEqual(b[4].rows.slice(2), [['Sınıf/Şube', '7-a'], ['Sınıf Rehber Öğretmeni', 'Ayşe Nur Yılmaz'], ['Katılan Veli Sayısı', '0']]);
  const p = texts(b).filter((x) => /^\d\. /.test(x));
  assert.ok(p[0].startsWith('1. Açılış, tanışma: Sınıf rehber öğretmeni Ayşe Nur Yılmaz velilere hoş geldiniz diyerek toplantıyı açtı;'));
  assert.ok(p[6].startsWith('7. Veli görüş ve önerileri: Velilerin görüşleri dinlendi'));
  const h = b.findIndex((x) => x.x === 'VELİ GÖRÜŞ VE TALEPLERİ');
  assert.deepEqual(b[h + 1], { t: 'ul', items: ['Servis saatleri', 'Kulüp'] });
  assert.deepEqual(byT(b, 'sign')[0].names, ['Ayşe Nur Yılmaz']);
});

test('invitation: day with weekday, time and place fallbacks, reply slip', () => {
  const b = V.davet(P, { tarih: '2026-10-05', saat: '14:30', yer: 'Konferans salonu' });
  assert.equal(b[3].x, 'VELİ TOPLANTISI DAVETİ');
  assert.equal(b[4].x, 'Sayın Veli,');
  assert.ok(b[5].x.includes('7-A sınıfı veli toplantısı 05.10.2026 Pazartesi günü, başlama saati 14:30 olmak üzere Konferans salonunda yapılacaktır;'));
  assert.deepEqual(byT(b, 'sign')[0].names, ['Ayşe Nur Yılmaz\n7-A Sınıf Rehber Öğretmeni']);
  const cut = b.find((x) => x.t === 'p' && x.x.startsWith('✂'));
  assert.equal(cut.x, '✂' + ' -'.repeat(39));
  assert.ok(b.indexOf(cut) > b.findIndex((x) => x.t === 'onay'));
  assert.deepEqual(b.at(-2), { t: 'h2', x: 'VELİ DÖNÜŞ BÖLÜMÜ (kesip öğretmene geri gönderiniz)' });
  assert.deepEqual(b.at(-1).rows, [['Öğrencinin adı soyadı / sınıfı', ''], ['Toplantıya', '☐ Katılacağım     ☐ Katılamayacağım'],
    ['Görüşmek istediğim konu / uygun zaman', ''], ['Velinin adı soyadı / imzası', '']]);

  const bos = V.davet({}, {});
  assert.ok(bos[5].x.includes('…… sınıfı veli toplantısı …/…/20… günü, başlama saati …… olmak üzere sınıfımızda yapılacaktır;'));
  assert.deepEqual(byT(bos, 'sign')[0].names, ['……………………\n…… Sınıf Rehber Öğretmeni']);
});

test('place names take the locative ending', () => {
  const cases = [
    ['', 'sınıfımızda'], ['   ', 'sınıfımızda'], ['Öğretmenler odası', 'Öğretmenler odasında'],
    ['Konferans salonu', 'Konferans salonunda'], ['Okul bahçesi', 'Okul bahçesinde'], ['Kütüphane', 'Kütüphanede'],
    ['Oda', 'Odada'], ['Sınıf', 'Sınıfta'], ['Laboratuvar', 'Laboratuvarda'], ['Müzik sınıfı', 'Müzik sınıfında'],
    ['Çok amaçlı salon', 'Çok amaçlı salonda'], ['Spor salonunda', 'Spor salonunda'], ['Bahçede.', 'Bahçede'],
    ['Kantin', 'Kantinde'], ['Okul kantini', 'Okul kantininde'], ['Toplantı', 'Toplantıda'], ['Kapı', 'Kapıda'],
    ['B Blok 203', null],
  ];
  for (const [yer, want] of cases) assert.equal(V.bulunma(yer), want, yer);
  // A place the grammar cannot bend is named apart and never dropped.
  assert.ok(V.davet(P, { yer: 'B Blok 203' })[5].x.includes('yapılacaktır (toplantı yeri: B Blok 203);'));
});

test('signature list rows', () => {
  const cases = [['', 30], [undefined, 30], ['abc', 30], ['0', 30], ['5', 5], [' 12 ', 12], ['2.7', 2], ['2,7', 2],
    ['-3', 0], ['1e9', 200]];
  for (const [n, want] of cases) {
    const b = V.imzaListesi(P, { n });
    const t = byT(b, 'table')[0];
    assert.equal(t.rows.length, want, String(n));
    assert.deepEqual(t.head, ['Sıra', 'Öğrencinin Adı Soyadı', 'Velinin Adı Soyadı', 'İmza']);
  }
  const b = V.imzaListesi({}, { n: '5', sinif: '9-c' });
  assert.equal(b[3].x, '9-C SINIFI VELİ TOPLANTISI İMZA LİSTESİ');
  assert.deepEqual(byT(b, 'table')[0].rows, [1, 2, 3, 4, 5].map((i) => [String(i), '', '', '']));
  assert.deepEqual(b[4].rows.map((r) => r[0]), ['Eğitim-Öğretim Yılı', 'Tarih']);
  assert.equal(V.imzaListesi({}, {})[3].x, '…… SINIFI VELİ TOPLANTISI İMZA LİSTESİ');
});

test('consent form: purpose sentence, rights, boxes, closing line', () => {
  const foto = V.onam(P, { amac: 'Fotoğraf ve video (okul web sitesi / sosyal medya)', etkinlik: 'Bilim Şenliği', sinif: '7-A', tarih: '2026-10-05' });
  assert.equal(foto[3].x, 'VELİ ONAM VE AÇIK RIZA FORMU');
  assert.equal(foto[4].x, 'Sayın Velimiz,');
  assert.ok(foto[5].x.startsWith('Atatürk Ortaokulu tarafından Bilim Şenliği kapsamında "Fotoğraf ve video (okul web sitesi / sosyal medya)" amacıyla'));
  assert.ok(foto[5].x.includes('fotoğraf ve video görüntüleri '));
  assert.ok(foto[5].x.includes('üçüncü kişilerle paylaşılmayacaktır.'));
  assert.ok(foto[6].x.includes('6698') && foto[6].x.includes('11. madde') && foto[6].x.includes('eğitim hakkını'));
  assert.deepEqual(byT(foto, 'kv')[0].rows, [['Öğrencinin adı soyadı', ''], ['Sınıfı / numarası', '7-A'],
    ['Velinin adı soyadı', ''], ['Yakınlığı', '']]);
  assert.equal(foto[8].x, '☐ Yukarıda belirtilen amaçla öğrencime ait verilerin işlenmesine onay veriyorum.\n☐ Onay vermiyorum.');
  assert.equal(foto.at(-1).x, 'Tarih: 05.10.2026' + ' '.repeat(20) + 'Veli imzası: ………………');
  assert.equal(byT(foto, 'sign').length + byT(foto, 'onay').length, 0);

  const gezi = V.onam({}, { amac: 'Gezi ve etkinliğe katılım' });
  assert.ok(gezi[5].x.startsWith('Okulumuz tarafından "Gezi ve etkinliğe katılım" amacıyla öğrencinizin adı soyadı, sınıfı ve bu amaç'));
  assert.ok(!/fotoğraf|video|kapsamında/i.test(gezi[5].x));
  assert.equal(gezi.at(-1).x, 'Tarih: …/…/20…' + ' '.repeat(20) + 'Veli imzası: ………………');
  assert.equal(kv(byT(gezi, 'kv')[0])['Sınıfı / numarası'], '');
});

test('every document builds from empty, blank and very long values', () => {
  const uzun = 'Çok uzun bir metin. '.repeat(500);
  const forms = [{}, Object.fromEntries(['donem', 'sinif', 'rehber', 'riskli', 'tarih', 'saat', 'yer', 'katilimcilar',
    'kararlar', 'veli_sayisi', 'talepler', 'n', 'amac', 'etkinlik'].map((k) => [k, '  \n  '])),
  { sinif: uzun, rehber: uzun, riskli: uzun, kararlar: uzun, talepler: uzun, etkinlik: uzun, yer: uzun, saat: uzun }];
  const known = new Set(['center', 'h1', 'h2', 'p', 'note', 'ol', 'ul', 'kv', 'table', 'sign', 'onay']);
  for (const t of V.sablonlar) {
    for (const f of forms) {
      for (const p of [{}, { ad: ' ', okul: '', ilce: '', il: '' }, P]) {
        const b = t.build(p, f);
        assert.ok(b.every((x) => known.has(x.t)), t.id);
        assert.ok(!/undefined|null|NaN/.test(JSON.stringify(b)), t.id);
        assert.ok(Q.toHtml(b).length > 0);
      }
    }
  }
});
