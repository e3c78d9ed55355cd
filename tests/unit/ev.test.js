'use strict';
// Data-driven templates and reminders: the interpreter, defaults, months, hints, warnings,
// the suggestion answer and the reminder dates.
const test = require('node:test');
const assert = require('node:assert/strict');
const { installStorage } = require('./helpers/storage.js');

globalThis.QX = require('../../www/core/qx.js');
require('../../www/core/kayit.js');
const EVP = require('../../www/data/evp.js');
const MEBDEF = require('../../www/data/meb-veri.js');
globalThis.EVP = EVP;
const EV = require('../../www/core/ev.js');

const PROFIL = { ad: 'Ayşe Yılmaz', brans: 'Türkçe', okul: 'Atatürk Ortaokulu', il: 'Ankara', ilce: 'Çankaya', mudur: 'Mehmet Demir', sinif: '7-A' };
const tanim = (id) => EVP.sablonlar.find((d) => d.id === id);
const MEBT = MEBDEF.takvim;

function tabloBul(bloklar) { return bloklar.find((b) => b.t === 'table'); }

test('interpreter: each instruction', () => {
  const d = {
    id: 'x', kat: 'Deneme', baslik: 'Deneme Tutanağı', imza: ['ogretmen', 'mudur', 'mudur_yrd', 'Veli'], olur: 1,
    y: [
      ['kv', [['Öğretmen', 'ogretmen'], ['Branş', 'brans'], ['Tarih', 'tarih'], ['Boş', 'bos'], ['Dönem', 'donem']]],
      ['h2', 'BAŞLIK'], ['p', 'metin'], ['p', 'bos'],
      ['txt', '{OKUL} okulunda {yil} yılında {ders} dersi {tarih} tarihinde {yok} {a_1}.'],
      ['muhatap', '{OKUL} MÜDÜRLÜĞÜNE'], ['list', 'liste'], ['list', 'bos'], ['checklist', 'liste'],
      ['tablo', 'tab', ['A', 'B']],
    ],
  };
  const f = { tarih: '2026-11-04', egitim_yili: '2026-2027', metin: 'Serbest metin', ders: 'Matematik', a_1: 'x', donem: '1. Dönem', liste: 'bir\n\n iki ', tab: 'a1; b1; c1\nyalnız' };
  const b = EV.build(d, PROFIL, f);
  assert.deepEqual(b.slice(0, 4).map((x) => x.x), ['T.C.', 'ÇANKAYA KAYMAKAMLIĞI', 'Atatürk Ortaokulu Müdürlüğü', '2026-2027 EĞİTİM-ÖĞRETİM YILI DENEME TUTANAĞI']);
  assert.deepEqual(b[4].rows, [['Öğretmen', 'Ayşe Yılmaz'], ['Branş', 'Türkçe'], ['Tarih', '04.11.2026'], ['Boş', '……'], ['Dönem', '1. Dönem']]);
  assert.equal(b[6].x, 'Serbest metin');
  assert.equal(b[7].x, '…'.repeat(20));
  assert.equal(b[8].x, 'ATATÜRK ORTAOKULU okulunda 2026-2027 yılında Matematik dersi 04.11.2026 tarihinde …… x.');
  assert.deepEqual(b[9], { t: 'center', x: 'ATATÜRK ORTAOKULU MÜDÜRLÜĞÜNE' });
  assert.deepEqual(b[10].items, ['bir', 'iki']);
  assert.deepEqual(b[11].items, ['…'.repeat(14), '…'.repeat(14)]);
  assert.deepEqual(b[12], { t: 'table', head: ['Evrak / iş', 'Durum', 'Not'], rows: [['bir', '☐', ''], ['iki', '☐', '']] });
  assert.deepEqual(b[13].rows, [['a1', 'b1'], ['yalnız', ''], ['', '']]);
  assert.deepEqual(b[14], { t: 'p', x: 'Tarih: 04.11.2026' });
  assert.deepEqual(b[15].names, ['Ayşe Yılmaz – Türkçe Öğretmeni', 'Mehmet Demir – Okul Müdürü', 'Ayşe Yılmaz – Müdür Yardımcısı', 'Veli']);
  assert.deepEqual(b[16], { t: 'onay', x: 'OLUR', tarih: '04.11.2026', ad: 'Mehmet Demir', unvan: 'Okul Müdürü' });

  // Petitions carry no header; empty profile gives dotted signers.
  const dil = EV.build({ kat: 'Dilekçeler', baslik: 'X', y: [], imza: ['ogretmen', 'mudur'] }, {}, { tarih: '2026-11-04' });
  assert.deepEqual(dil.map((x) => x.t), ['p', 'sign']);
  assert.deepEqual(dil[1].names, ['…………… – Öğretmen', 'Okul Müdürü']);
  const ogretmenli = EV.build({ kat: 'Dilekçeler', y: [], imza: ['ogretmen'] }, { ad: 'A', brans: 'Sınıf öğretmeni' }, {});
  assert.deepEqual(ogretmenli[1].names, ['A – Sınıf öğretmeni']);
});

test('interpreter: table sizes from the form value', () => {
  const cases = [
    ['yoklama', '40', 16, 20], ['yoklama', '', 8, 20], ['yoklama', 'abc', 8, 20], ['yoklama', '3', 3, 20],
    ['bostablo', '100', null, 60], ['bostablo', '', null, 20], ['bostablo', 'x', null, 20], ['bostablo', '5', null, 5],
  ];
  for (const [ins, v, hafta, satir] of cases) {
    const t = tabloBul(EV.build({ kat: 'K', baslik: 'B', y: [[ins, 'n', ['A', 'B']]] }, PROFIL, { n: v }));
    assert.equal(t.rows.length, satir, `${ins} ${v}`);
    if (hafta != null) {
      assert.equal(t.head.length, hafta + 2, `${ins} ${v}`);
      assert.equal(t.head[2], '1. hf');
      assert.deepEqual(t.rows.map((r) => r[0]), Array.from({ length: 20 }, (_, i) => String(i + 1)));
    }
  }
});

test('field tuples, registration and {sinif}/{ders} defaults', () => {
  installStorage();
  const cases = [
    [['k', 'L'], { k: 'k', l: 'L' }, undefined],
    [['k', 'L', 'list'], { k: 'k', l: 'L', type: 'list' }, undefined],
    [['k', 'L', 'area'], { k: 'k', l: 'L', type: 'area' }, undefined],
    [['k', 'L', 'date'], { k: 'k', l: 'L', type: 'date' }, undefined],
    [['k', 'L', '{sinif}'], { k: 'k', l: 'L' }, '{sinif}'],
    [['k', 'L', '', 'Öğretmenler odası'], { k: 'k', l: 'L', ph: 'Öğretmenler odası' }, 'Öğretmenler odası'],
    [['k', 'L', 'select', ['1', '2']], { k: 'k', l: 'L', type: 'select', opts: ['1', '2'] }, undefined],
    [['k', 'L', 'list', 'a\nb'], { k: 'k', l: 'L', type: 'list' }, 'a\nb'],
  ];
  for (const [tuple, alan, def] of cases) assert.deepEqual(EV.alanCoz(tuple), { alan, def }, JSON.stringify(tuple));

  const t = EV.kayitYap(tanim('ev_rehber_yilsonu'));
  assert.equal(t.kaynak, 'Kendi ifademizle hazırlandı; dayanak: ' + EVP.mevzuat.find((m) => m.id === 'rehberlik').k);
  assert.deepEqual(t.alan.map((a) => a.k), ['sinif', 'mevcut', 'yapilan', 'bireysel', 'veli', 'sorun', 'oneri']);
  assert.deepEqual(EV.defs(t, {}, PROFIL), { sinif: '7-A' });
  assert.deepEqual(EV.defs(t, { sinif: '9-C' }, PROFIL), { sinif: '9-C' }, 'a value the form has is kept');
  localStorage.setItem('ev_last', JSON.stringify({ sinif: '8-B', ders: 'Fen' }));
  assert.deepEqual(EV.defs(t, {}, PROFIL), { sinif: '8-B' });
  localStorage.setItem('ev_last', '{bozuk');
  assert.deepEqual(EV.defs(t, {}, PROFIL), { sinif: '7-A' });
  assert.deepEqual(EV.defs({ def: { d: '{ders}' } }, {}, PROFIL), { d: 'Türkçe' });
  assert.deepEqual(EV.defs({ def: { d: '{ders}' } }, {}, {}), { d: '' });

  // The year-end report, built as the interpreter lays it out.
  const b = t.build(PROFIL, { sinif: '7-A', mevcut: '30', yapilan: 'Tanışma etkinliği', sorun: 'Yok', egitim_yili: '2026-2027', tarih: '2027-06-18' });
  assert.deepEqual(b.filter((x) => x.t === 'h2').map((x) => x.x), ['YAPILAN ETKİNLİKLER', 'VELİ ÇALIŞMALARI', 'GÖZLEMLER', 'ÖNERİLER']);
  assert.equal(b.find((x) => x.t === 'h1').x, '2026-2027 EĞİTİM-ÖĞRETİM YILI SINIF REHBER ÖĞRETMENİ YIL SONU RAPORU');
  assert.ok(!b.some((x) => x.t === 'onay'));
});

test('months: description list, else the keyword table on the title', () => {
  const cases = [
    [{ baslik: 'Şube Öğretmenler Kurulu (ŞÖK) Tutanağı' }, [10, 11, 4, 5]],
    [{ baslik: 'Veli Toplantısı Tutanağı' }, [9, 10, 2]],
    [{ baslik: 'Veli Toplantısı İmza Listesi' }, [9, 10, 2]],
    [{ baslik: 'Veli Onam / Açık Rıza Formu (KVKK)' }, []],
    [{ baslik: 'Sınıf Rehberlik Yıllık Planı' }, [9]],
    [{ baslik: 'Rehberlik Çalışma Planı' }, [9, 10]],
    [{ baslik: 'Sınıf Rehberlik Aylık Faaliyet Raporu' }, [9, 10, 11, 12, 1, 2, 3, 4, 5, 6]],
    [EV.kayitYap(tanim('ev_rehber_yilsonu')), [6, 1]],
    [EV.kayitYap(tanim('ev_dyk_yoklama')), []],
  ];
  for (const [t, ay] of cases) assert.deepEqual(EV.aylar(t), ay, t.baslik);
});

test('regulation hints and recent use', () => {
  installStorage();
  const ids = (t) => EV.mzFor(t).map((m) => m.id);
  assert.deepEqual(ids({ baslik: 'Şube Öğretmenler Kurulu (ŞÖK) Tutanağı', kat: 'Toplantı Tutanakları' }), ['kurul', 'sok']);
  for (const b of ['Veli Toplantısı Tutanağı', 'Veli Toplantısı Davet Mektubu', 'Veli Toplantısı İmza Listesi', 'Veli Onam / Açık Rıza Formu (KVKK)']) {
    assert.deepEqual(ids({ baslik: b, kat: 'Veli' }), ['veli'], b);
  }
  assert.deepEqual(ids(EV.kayitYap(tanim('ev_rehber_yilsonu'))), ['rehberlik', 'izin']);

  for (const id of ['a', 'b', 'c', 'a', 'd', 'e', 'f', 'g', 'h', 'i']) EV.used(id);
  assert.deepEqual(JSON.parse(localStorage.getItem('ev_son')), ['i', 'h', 'g', 'f', 'e', 'd', 'a', 'c']);
  localStorage.setItem('ev_son', '"bozuk"');
  EV.used('x');
  assert.deepEqual(JSON.parse(localStorage.getItem('ev_son')), ['x']);
});

test('uyar: weekend, holiday week, official holiday, exam proximity, agenda, deadline', () => {
  const veli = { baslik: 'Veli Toplantısı Tutanağı' };
  const sok = { baslik: 'Şube Öğretmenler Kurulu (ŞÖK) Tutanağı' };
  const sinav = { baslik: 'Yazılı Sınav Analizi' };
  const cases = [
    ['Sunday in a holiday week', veli, { tarih: '2027-01-03' }, '2026-09-01',
      ['Seçilen tarih hafta sonuna denk geliyor.', 'Tarih tatil haftasında: Yılbaşı tatili.'], { tatilHafta: [['2026-12-31', 'Yılbaşı tatili']], gun: [] }],
    ['Friday of a holiday week', veli, { tarih: '2026-11-20' }, '2026-09-01', ['Tarih tatil haftasında: 1. Dönem Ara Tatili (16-20 Kasım 2026).']],
    ['Sunday after it', veli, { tarih: '2026-11-22' }, '2026-09-01', ['Seçilen tarih hafta sonuna denk geliyor.']],
    ['weekday, nothing near', veli, { tarih: '2026-12-02' }, '2026-12-01', []],
    ['official holiday', { baslik: 'Gezi Formu' }, { tarih: '2026-10-29' }, '2026-09-01', ['Tarih resmî tatil: 29 Ekim Cumhuriyet Bayramı (tatil).']],
    ['ttarih used when tarih is empty', { baslik: 'X' }, { tarih: '', ttarih: '2026-10-31' }, '2026-09-01', ['Seçilen tarih hafta sonuna denk geliyor.']],
    ['not a date', { baslik: 'X' }, { tarih: '31.10.2026' }, '2026-09-01', []],
    ['exam day after a national exam', sinav, { tarih: '2026-11-12' }, '2026-09-01',
      ['Bu tarih ülke geneli ortak sınav günlerine çok yakın (11.11.2026): öğrencinin aynı gün/ardışık günde fazla sınavı olmamasına dikkat edin.']],
    ['decisions without the usual items', sok, { tarih: '2026-12-02', kararlar: 'Başarı durumu görüşüldü.' }, '2026-12-01',
      ['Gündemde olağan maddeler eksik görünüyor: açılış ve yoklama, önceki toplantı kararları, dilek ve temenniler (kontrol ediniz).']],
    ['no decisions typed', sok, { tarih: '2026-12-02', kararlar: '' }, '2026-12-01', []],
    ['usual items present', sok, { tarih: '2026-12-02', gundem: 'Açılış\nÖnceki kararlar\nDilek ve temenniler' }, '2026-12-01', []],
    ['board deadline in 9 days', sok, { tarih: '2026-11-11' }, '2026-11-14',
      ['Yaklaşan son tarih: 23.11.2026 (9 gün) – 1. dönem şube öğretmenler kurulu (ortaöğretimde Kasım).']],
    ['parent meeting due today', veli, { tarih: '2026-09-28' }, '2026-09-28',
      ['Yaklaşan son tarih: 28.09.2026 (0 gün) – İlk veli toplantısı ve OAB genel kurulu (Eylül sonu–Ekim başı).']],
    ['deadline beyond 14 days', veli, { tarih: '2026-09-09' }, '2026-09-10', []],
  ];
  for (const [ad, t, f, bugun, beklenen, takvim] of cases) assert.deepEqual(EV.uyar(t, f, bugun, takvim || MEBT), beklenen, ad);
});

test('suggestion: body without contents; answer fills only blank text fields', () => {
  const t = EV.kayitYap(tanim('ev_rehber_yilsonu'));
  const f = { sinif: '7-A', yapilan: 'Benim satırım', sorun: '' };
  const body = EV.oneriGovdesi(t, f, '2027-06-10');
  assert.deepEqual(body, {
    baslik: 'Sınıf Rehber Öğretmeni Yıl Sonu Raporu', kat: 'Rehberlik',
    alanlar: [
      { k: 'yapilan', l: 'Yapılan rehberlik etkinlikleri', type: 'list', dolu: true },
      { k: 'veli', l: 'Veli görüşmeleri ve toplantılar', type: 'list', dolu: false },
      { k: 'sorun', l: 'Gözlenen genel sorunlar', type: 'area', dolu: false },
      { k: 'oneri', l: 'Gelecek yıl için öneriler', type: 'list', dolu: false },
    ],
    baglam: { donem: '2. Dönem', ay: 'Haziran' },
  });
  assert.equal(EV.oneriGovdesi(t, f, '2027-07-10').baglam.ay, '');
  assert.ok(!JSON.stringify(body).includes('Benim satırım'));

  const r = EV.oneriUygula(t, f, { degerler: { yapilan: 'üzerine yazma', veli: ['Veli toplantısı', 3, 'Bireysel görüşmeler'], sorun: '<b>kalın</b>', oneri: { x: 1 }, sinif: '9-Z' } });
  assert.equal(r.n, 2);
  assert.equal(r.f.yapilan, 'Benim satırım');
  assert.equal(r.f.veli, 'Veli toplantısı\nBireysel görüşmeler');
  assert.equal(r.f.sorun, '<b>kalın</b>', 'kept as plain text; the form shows it as typed text');
  assert.equal(r.f.oneri, undefined);
  assert.equal(r.f.sinif, '7-A');
  assert.equal(f.veli, undefined, 'the values handed in are not changed');
  for (const kotu of [null, {}, { degerler: 'metin' }, { degerler: ['a'] }, 'x']) {
    assert.throws(() => EV.oneriUygula(t, f, kotu), /Öneri yanıtı beklenen biçimde değil\./);
  }
});

test('reminders: the seeded list', () => {
  installStorage();
  const l = EV.hatir();
  assert.equal(l.length, 26);
  assert.deepEqual(l.filter((r) => !r.on).map((r) => r.id), ['s6', 's12', 'r1']);
  assert.equal(l[0].ad, 'Mesleki çalışma (seminer) dönemi; yıl başı öğretmenler kurulu (Eylül ilk işgünü, Kurullar ve Zümreler Yönergesi EK-1) (kontrol ediniz)');
  assert.equal(l[2].ad, 'Ders yılı başlıyor; yıllık planlar, kulüp ve nöbet görevlendirmeleri');
  assert.deepEqual(JSON.parse(localStorage.getItem('ev_hat_qx')), l);
  // Deleted reminders do not come back; an unreadable list counts as absent.
  EV.hatKaydet([]);
  assert.deepEqual(EV.hatir(), []);
  localStorage.setItem('ev_hat_qx', '{bozuk');
  assert.equal(EV.hatir().length, 26);
});

test('sonraki and yaklasan', () => {
  const B = '2026-12-10';
  const cases = [
    ['once, future', { t: '2026-12-20', tek: '' }, '2026-12-20'],
    ['once, past', { t: '2026-12-06', tek: '' }, '2026-12-06'],
    ['weekly, three weeks back', { t: '2026-11-19', tek: 'h' }, '2026-12-10'],
    ['weekly, 20 days back', { t: '2026-11-20', tek: 'h' }, '2026-12-11'],
    ['weekly, future', { t: '2026-12-24', tek: 'h' }, '2026-12-24'],
    ['monthly from the 30th', { t: '2026-11-30', tek: 'a' }, '2026-12-30'],
    ['monthly from the 10th', { t: '2026-10-10', tek: 'a' }, '2026-12-10'],
    ['invalid date', { t: '2026-02-30', tek: '' }, null],
    ['empty date', { t: '', tek: 'h' }, null],
  ];
  for (const [ad, r, beklenen] of cases) assert.equal(EV.sonraki(r, B), beklenen, ad);
  // A month without the day gives its last day; the next month returns to the day.
  const ay30 = [['2027-02-01', '2027-02-28'], ['2027-03-01', '2027-03-30'], ['2027-03-31', '2027-04-30']];
  for (const [bugun, beklenen] of ay30) assert.equal(EV.sonraki({ t: '2026-11-30', tek: 'a' }, bugun), beklenen, bugun);
  const ay31 = [['2027-02-01', '2027-02-28'], ['2027-03-01', '2027-03-31'], ['2027-04-01', '2027-04-30'], ['2028-02-01', '2028-02-29']];
  for (const [bugun, beklenen] of ay31) assert.equal(EV.sonraki({ t: '2027-01-31', tek: 'a' }, bugun), beklenen, bugun);

  const liste = [
    { id: 'a', t: '2026-12-06', ad: 'dört gün önce', on: true, tek: '' },
    { id: 'b', t: '2026-12-07', ad: 'üç gün önce', on: true, tek: '' },
    { id: 'c', t: '2026-11-19', ad: 'haftalık', on: true, tek: 'h' },
    { id: 'd', t: '2026-12-12', ad: 'kapalı', on: false, tek: '' },
    { id: 'e', t: '2026-12-17', ad: 'yedi gün sonra', on: true, tek: '' },
    { id: 'f', t: '2026-12-18', ad: 'sekiz gün sonra', on: true, tek: '' },
    { id: 'g', t: 'bozuk', ad: 'bozuk', on: true, tek: '' },
  ];
  assert.deepEqual(EV.yaklasan(7, B, liste).map((x) => [x.r.id, x.t, x.fark]), [['b', '2026-12-07', -3], ['c', '2026-12-10', 0], ['e', '2026-12-17', 7]]);
  assert.deepEqual(EV.yaklasan(45, B, liste).map((x) => x.r.id), ['b', 'c', 'e', 'f']);
});

test('tplFor: the document a reminder prepares', () => {
  const liste = [
    { id: 'veli_onam', baslik: 'Veli Onam / Açık Rıza Formu (KVKK)' },
    { id: 'sok', baslik: 'Şube Öğretmenler Kurulu (ŞÖK) Tutanağı' },
    { id: 'veli', baslik: 'Veli Toplantısı Tutanağı' },
    { id: 'sinif_rehberlik', baslik: 'Sınıf Rehberlik Yıllık Planı' },
    { id: 'ev_rehber_yilsonu', baslik: 'Sınıf Rehber Öğretmeni Yıl Sonu Raporu' },
  ];
  const cases = [
    [{ ad: '1. dönem şube öğretmenler kurulu', tip: 'kurul' }, 'sok'],
    [{ ad: 'Yıl başı zümre öğretmenler kurulu', tip: 'kurul' }, null],
    [{ ad: 'Yıl sonu öğretmenler kurulu', tip: 'kurul' }, 'sok'],
    [{ ad: 'İlk veli toplantısı ve OAB genel kurulu', tip: 'veli' }, 'veli'],
    [{ ad: 'Rehberlik raporları, evrak teslimi', tip: 'kurul' }, 'sinif_rehberlik'],
    [{ ad: 'Kulüp aylık raporu', tip: 'plan' }, null],
    [{ ad: 'BEP dönem değerlendirmesi', tip: 'plan' }, null],
    [{ ad: 'Nöbet günüm', tip: 'nobet' }, null],
    [{ ad: 'Ülke geneli ortak yazılı sınav', tip: 'sinav' }, null],
    [{ ad: 'Yeni hatırlatma', tip: 'plan' }, 'sinif_rehberlik'],
    [{ ad: 'Dönem sonu evrak teslimi', tip: 'plan' }, 'sinif_rehberlik'],
    [{ ad: '1. dönem ara tatili', tip: 'tatil' }, null],
    [{ ad: 'Herhangi', tip: 'tatil', tpl: 'veli_onam' }, 'veli_onam'],
  ];
  for (const [r, beklenen] of cases) assert.equal(EV.tplFor(r, liste), beklenen, r.ad);
});
