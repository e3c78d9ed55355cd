'use strict';
// Word files of the eleven meeting, parent and guidance documents, read back by python-docx.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const Q = require('../../www/core/qx-docx.js');
const V = require('../../www/core/veli.js');
const QXFORM = require('../../www/guidance/formlar.js');
const { pythonDocx, wordOku } = require('./lib/python-docx');

const P = { ad: 'Ayşe Nur Yılmaz', brans: 'Türkçe', okul: 'ATATÜRK ORTAOKULU', il: 'Ankara', ilce: 'Çankaya',
  mudur: 'Mehmet Demir', sinif: '7-B', zumre: ['Ali Kaya', 'Zeynep Şahin'] };

const FORMS = {
  veli_onam: [{ amac: 'Fotoğraf ve video (okul web sitesi / sosyal medya)', etkinlik: '29 Ekim Cumhuriyet Bayramı töreni', sinif: '7-B', tarih: '2026-10-26' },
    ['VELİ ONAM VE AÇIK RIZA FORMU', 'fotoğraf ve video görüntüleri', 'Sınıfı / numarası | 7-B', '☐ Onay vermiyorum.']],
  sok: [{ donem: '1. Dönem', sinif: '7-B', tarih: '2026-11-23', saat: '15:00', yer: 'Öğretmenler odası', riskli: 'E. K.\nM. T.' },
    ['7-B SINIFI 1. DÖNEM ŞUBE ÖĞRETMENLER KURULU TUTANAĞI', 'GÜNDEM MADDELERİNİN GÖRÜŞÜLMESİ', 'Öğrenci | Durum | Önerilen çalışma',
      'E. K. |  | ', 'UYGUNDUR', 'Mehmet DEMİR', 'Ayşe Nur Yılmaz']],
  veli: [{ donem: '1. Dönem', sinif: '7-B', veli_sayisi: '24', talepler: 'Servis saatlerinin düzenlenmesi', tarih: '2026-09-28' },
    ['7-B SINIFI 1. DÖNEM VELİ TOPLANTISI TUTANAĞI', 'Katılan Veli Sayısı | 24', 'VELİ GÖRÜŞ VE TALEPLERİ',
      'Servis saatlerinin düzenlenmesi']],
  veli_davet: [{ sinif: '7-B', tarih: '2026-09-28', saat: '14:30', yer: 'Konferans salonu' },
    ['VELİ TOPLANTISI DAVETİ', 'Sayın Veli,', '28.09.2026 Pazartesi günü', '7-B Sınıf Rehber Öğretmeni',
      'Toplantıya | ☐ Katılacağım     ☐ Katılamayacağım']],
  veli_imza: [{ sinif: '7-B', n: '3', tarih: '2026-09-28' },
    ['7-B SINIFI VELİ TOPLANTISI İMZA LİSTESİ', 'Sıra | Öğrencinin Adı Soyadı | Velinin Adı Soyadı | İmza', '3 |  |  | ']],
  rehber_ogrenci_gorusme: [{ sinif: '7-B', ogrenci: 'Can Demir / 112', neden: 'Ders başarısında düşüş', ozet: 'Uyku düzeni konuşuldu.\nHaftalık plan yapıldı.', tarih: '2026-10-05' },
    ['ÖĞRENCİ GÖRÜŞME FORMU', 'Öğrenci | Can Demir / 112', 'Görüşme özeti | Uyku düzeni konuşuldu.\nHaftalık plan yapıldı.', 'Tarih | 05.10.2026', 'Yönlendirme | \n\n']],
  rehber_veli_gorusme: [{ ogrenci: 'Can Demir', veli_ad: 'Fatma Demir', konu: 'Devamsızlık', karar: 'Haftalık telefonla bilgi verilecek.' },
    ['VELİ GÖRÜŞME FORMU', 'Veli | Fatma Demir', 'Alınan karar | Haftalık telefonla bilgi verilecek.']],
  rehber_ev_ziyareti: [{ ogrenci: 'Can Demir', adres: 'Çiçek Sok. No: 4', ziyaret: 'Ayşe Nur Yılmaz', gozlem: 'Çalışma köşesi var.' },
    ['EV ZİYARETİ FORMU', 'Adres | Çiçek Sok. No: 4', 'Ziyaret eden | Ayşe Nur Yılmaz']],
  rehber_aile_bilgi: [{ ogrenci: 'Can Demir', kardes: '0', iletisim: '0312 000 00 00' },
    ['AİLE BİLGİ FORMU', 'Kardeş sayısı | 0', 'İletişim | 0312 000 00 00']],
  rehber_gozlem: [{ ogrenci: 'Can Demir', ortam: 'Teneffüs, bahçe', davranis: 'Arkadaşlarıyla oyuna katılmıyor.', siklik: 'Her gün' },
    ['ÖĞRENCİ GÖZLEM FORMU', 'Sıklık | Her gün', 'Bu form öğrenciye ait özel bilgi içerir; yalnızca rehberlik servisiyle paylaşınız.']],
  rehber_rpd_yonlendirme: [{ ogrenci: 'Can Demir', yneden: 'Sınav kaygısı', calisma: 'İki bireysel görüşme yapıldı.' },
    ['REHBERLİK SERVİSİNE YÖNLENDİRME FORMU', 'Öğretmen | Ayşe Nur Yılmaz', 'Yapılan çalışmalar | İki bireysel görüşme yapıldı.']],
};

test('each of the eleven documents opens in python-docx with its texts', { skip: !pythonDocx() && 'python3-docx missing' }, () => {
  const T = QXFORM.sablonlar.map((t) => ({ ...t, alan: t.alan.slice() }));
  QXFORM.genislet(T);
  const all = Object.fromEntries(V.sablonlar.concat(T).map((t) => [t.id, t]));
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'pelmira-forms-'));
  try {
    const ids = Object.keys(FORMS);
    assert.equal(ids.length, 11);
    const files = ids.map((id) => {
      const file = path.join(dir, id + '.docx');
      fs.writeFileSync(file, Q.toDocx(all[id].build(P, { egitim_yili: '2026-2027', ...FORMS[id][0] })));
      return file;
    });
    const read = wordOku(files).map((r) => r.texts);
    ids.forEach((id, i) => {
      const body = read[i].join('\n');
      assert.ok(read[i].slice(0, 3).join('|').startsWith('T.C.|ÇANKAYA KAYMAKAMLIĞI|Atatürk Ortaokulu Müdürlüğü'), id);
      for (const want of FORMS[id][1]) assert.ok(body.includes(want), `${id}: ${JSON.stringify(want)} missing`);
    });
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

function libreOffice() {
  try {
    execFileSync('soffice', ['--version'], { stdio: 'ignore', timeout: 60000 });
    return true;
  } catch {
    return false;
  }
}

test('LibreOffice turns each of the eleven documents into text', { skip: !libreOffice() && 'LibreOffice missing' }, () => {
  const T = QXFORM.sablonlar.map((t) => ({ ...t, alan: t.alan.slice() }));
  QXFORM.genislet(T);
  const all = Object.fromEntries(V.sablonlar.concat(T).map((t) => [t.id, t]));
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'pelmira-lo-'));
  try {
    const ids = Object.keys(FORMS);
    const files = ids.map((id) => {
      const file = path.join(dir, id + '.docx');
      fs.writeFileSync(file, Q.toDocx(all[id].build(P, { egitim_yili: '2026-2027', ...FORMS[id][0] })));
      return file;
    });
    // A profile of its own, so a LibreOffice the user has open is never disturbed.
    execFileSync('soffice', ['-env:UserInstallation=file://' + path.join(dir, 'lo'), '--headless',
      '--convert-to', 'txt:Text (encoded):UTF8', '--outdir', path.join(dir, 'txt'), ...files],
    { stdio: 'ignore', timeout: 180000 });
    ids.forEach((id) => {
      const txt = fs.readFileSync(path.join(dir, 'txt', id + '.txt'), 'utf8');
      assert.ok(txt.includes('Atatürk Ortaokulu Müdürlüğü'), id);
      assert.ok(txt.includes(FORMS[id][1][0]), `${id}: title missing`);
    });
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

test('the two check-box lines of the consent form are not stretched by justification', { skip: !pythonDocx() && 'python3-docx missing' }, () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'pelmira-forms-'));
  try {
    const file = path.join(dir, 'onam.docx');
    fs.writeFileSync(file, Q.toDocx(V.onam(P, {})));
    const script = `
import docx, sys
d = docx.Document(sys.argv[1])
for p in d.paragraphs:
    if p.text.startswith('\\u2610') or p.text.startswith('Sayın Velimiz'):
        print(p.alignment)
`;
    const out = execFileSync('/usr/bin/python3', ['-c', script, file]).toString('utf8').trim().split('\n');
    // The one-line greeting keeps the body alignment; the two-line box paragraph is left-aligned.
    assert.deepEqual(out.map((x) => x.split(' ')[0]), ['JUSTIFY', 'LEFT']);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

test('section headings stay with what follows them on the page', { skip: !pythonDocx() && 'python3-docx missing' }, () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'pelmira-forms-'));
  try {
    const file = path.join(dir, 'sok.docx');
    const sok = V.sablonlar.find((t) => t.id === 'sok');
    fs.writeFileSync(file, Q.toDocx(sok.build(P, { egitim_yili: '2026-2027', ...FORMS.sok[0] })));
    const script = `
import docx, sys
d = docx.Document(sys.argv[1])
for p in d.paragraphs:
    if p.text in ('GÜNDEM', 'ALINAN KARARLAR', 'KURUL ÜYELERİ') or p.text.startswith('1. Açılış'):
        print(p.text.split(':')[0] + '=' + str(bool(p.paragraph_format.keep_with_next)))
`;
    const out = [...new Set(execFileSync('/usr/bin/python3', ['-c', script, file]).toString('utf8').trim().split('\n'))];
    // Without this the members' heading could end one page and their signatures begin the next.
    assert.deepEqual(out, ['GÜNDEM=True', '1. Açılış ve yoklama=False', 'ALINAN KARARLAR=True', 'KURUL ÜYELERİ=True']);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

test('tables size their columns by content, repeat the heading row and never split a row', { skip: !pythonDocx() && 'python3-docx missing' }, () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'pelmira-forms-'));
  try {
    const file = path.join(dir, 'tablo.docx');
    const rows = Array.from({ length: 60 }, (_, i) => [String(i + 1), 'Öğrenci ' + (i + 1), String(i % 7), i % 3 ? 'Hiç seçilmeyen' : 'Yıldız']);
    fs.writeFileSync(file, Q.toDocx([{ t: 'table', head: ['No', 'Adı Soyadı', 'Seçilme', 'Durum'], rows }]));
    const script = `
import docx, json, sys
from docx.oxml.ns import qn
d = docx.Document(sys.argv[1])
t = d.tables[0]
grid = [int(g.get(qn('w:w'))) for g in t._tbl.tblGrid.findall(qn('w:gridCol'))]
rows = [(r._tr.trPr is not None and r._tr.trPr.find(qn('w:cantSplit')) is not None,
         r._tr.trPr is not None and r._tr.trPr.find(qn('w:tblHeader')) is not None) for r in t.rows]
print(json.dumps({'grid': grid, 'rows': rows, 'n': len(t.rows)}))
`;
    const r = JSON.parse(execFileSync('/usr/bin/python3', ['-c', script, file]).toString('utf8'));
    assert.equal(r.n, 61);
    const [no, ad, secilme, durum] = r.grid;
    // Numbers narrow, names and statuses wide; "Hiç seçilmeyen" (14 letters) fits on one line
    // of 11-point text: about 110 twentieths of a point per letter.
    assert.ok(no < ad && secilme < durum && no < durum, JSON.stringify(r.grid));
    assert.ok(durum >= 14 * 110, 'status column too narrow: ' + durum);
    assert.ok(Math.abs(r.grid.reduce((a, b) => a + b, 0) - 9638) <= 4, 'the columns fill the line');
    assert.deepEqual(r.rows[0], [true, true], 'the heading row repeats and does not split');
    assert.ok(r.rows.slice(1).every(([bolunmez, baslik]) => bolunmez && !baslik));
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

test('the minutes never leave their signature alone on the last page', { skip: !libreOffice() && 'LibreOffice missing' }, () => {
  const veli = V.sablonlar.find((t) => t.id === 'veli');
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'pelmira-lo-'));
  try {
    // Three requests push the signature and the approval just past the first page.
    const talepler = ['1. talep: servis saatlerinin düzenlenmesi ve ödev takibinin haftalık yapılması',
      '2. talep: servis saatlerinin düzenlenmesi ve ödev takibinin haftalık yapılması',
      '3. talep: servis saatlerinin düzenlenmesi ve ödev takibinin haftalık yapılması'].join('\n');
    const file = path.join(dir, 'veli.docx');
    fs.writeFileSync(file, Q.toDocx(veli.build(P, { donem: '1. Dönem', sinif: '7-B', veli_sayisi: '24', talepler, tarih: '2026-09-28' })));
    execFileSync('soffice', ['-env:UserInstallation=file://' + path.join(dir, 'lo'), '--headless',
      '--convert-to', 'pdf', '--outdir', dir, file], { stdio: 'ignore', timeout: 180000 });
    const pdf = path.join(dir, 'veli.pdf');
    const sayfa = Number(/Pages:\s+(\d+)/.exec(execFileSync('pdfinfo', [pdf]).toString('utf8'))[1]);
    assert.equal(sayfa, 2);
    const son = execFileSync('pdftotext', ['-f', '2', '-l', '2', pdf, '-']).toString('utf8');
    assert.match(son, /Ayşe Nur Yılmaz/, 'the signature is on the last page');
    // A line of the decisions went along with it.
    assert.match(son, /Öğrencilerin devam durumunun/);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});
