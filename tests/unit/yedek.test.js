'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const nodeCrypto = require('node:crypto');
const { execFileSync } = require('node:child_process');
const Y = require('../../www/guidance/yedek.js');
const BellekDepo = require('./lib/bellek-depo.js');

const FIX = path.join(__dirname, '..', 'fixtures');
const YANLIS = 'Parola yanlış ya da dosya bozuk.';
// Fast derivations for the cases that are about the logic, not the cost.
const HIZLI = { tekrar: 1000, uygulama: 'Pelmira 1.1.7' };

const QXEK = require('../../www/guidance/sinif-liste.js');
const DEPO = require('../../www/core/depo.js');

function pythonCryptography() {
  try {
    execFileSync('/usr/bin/python3', ['-c', 'import cryptography'], { stdio: 'ignore' });
    return true;
  } catch {
    return false;
  }
}

test('envelope: round trip, member order, one-blank indentation, fresh salt and vector', async () => {
  const veri = { tur: 'yedek', veri: { qx_profil_v1: '{"ad":"Ayşe Öztürk"}', 'ğüşiöç': 'İıI' } };
  const simdi = new Date('2027-06-01T08:00:00.123Z');
  const a = await Y.sifrele(veri, 'uzun-bir-parola', 'yedek', { uygulama: 'Pelmira 1.1.7', simdi });
  const b = await Y.sifrele(veri, 'uzun-bir-parola', 'yedek', { uygulama: 'Pelmira 1.1.7', simdi });

  assert.deepEqual(Object.keys(a), ['format', 'v', 'tur', 'uygulama', 'olusturma', 'kdf', 'iv', 'veri']);
  assert.deepEqual(Object.keys(a.kdf), ['ad', 'tekrar', 'tuz']);
  assert.equal(a.format, 'rhb-sifreli');
  assert.equal(a.v, 1);
  assert.equal(a.tur, 'yedek');
  assert.equal(a.uygulama, 'Pelmira 1.1.7');
  assert.equal(a.olusturma, '2027-06-01T08:00:00.123Z');
  assert.equal(a.kdf.ad, 'PBKDF2-SHA256');
  assert.equal(a.kdf.tekrar, 250000);
  assert.equal(Buffer.from(a.kdf.tuz, 'base64').length, 16);
  assert.equal(Buffer.from(a.iv, 'base64').length, 12);
  // Ciphertext plus the 16-byte tag.
  assert.equal(Buffer.from(a.veri, 'base64').length, Buffer.byteLength(JSON.stringify(veri)) + 16);

  const metin = Y.zarfMetni(a);
  assert.match(metin, /^\{\n "format": "rhb-sifreli",\n "v": 1,\n/);
  assert.match(metin, /\n "kdf": \{\n {2}"ad": "PBKDF2-SHA256",\n {2}"tekrar": 250000,/);

  // Same password, same payload: nothing in common but the layout.
  assert.notEqual(a.kdf.tuz, b.kdf.tuz);
  assert.notEqual(a.iv, b.iv);
  assert.notEqual(a.veri, b.veri);

  assert.deepEqual(await Y.coz(JSON.parse(metin), 'uzun-bir-parola'), veri);
});

test('envelope: the committed fixtures open and re-serialise byte for byte', async () => {
  const metin = fs.readFileSync(path.join(FIX, 'sinif-devri-9-A.rhbdevir'), 'utf8');
  const zarf = JSON.parse(metin);
  assert.equal(Y.zarfMetni(zarf), metin);
  const D = await Y.coz(zarf, 'Öğretmen-2027!');
  assert.equal(D.tur, 'devir');
  assert.equal(D.sinif, '9-A');
  assert.deepEqual(D.liste[0], { no: '101', ad: 'Çağla Işık' });
  await assert.rejects(Y.coz(zarf, 'Ogretmen-2027!'), { message: YANLIS });

  // A full backup written by an earlier version, its ciphertext some tens of kilobytes.
  const yedek = fs.readFileSync(path.join(FIX, 'rehberlik-yedek-2026-12-15.rhbyedek'), 'utf8');
  assert.equal(Y.zarfMetni(JSON.parse(yedek)), yedek);
  for (const ac of [() => Y.coz(JSON.parse(yedek), 'Yedek-Güz 2026!'), () => Y.cozMetin(yedek, 'Yedek-Güz 2026!')]) {
    const { tur, veri } = await ac();
    assert.equal(tur, 'yedek');
    assert.deepEqual(Object.keys(veri), ['qx_profil_v1', 'qx_siniflar', 'qx_rehber_kayit', 'qx_f_rehber_ogrenci_gorusme']);
    assert.equal(JSON.parse(veri.qx_profil_v1).ad, 'Ayşe Nur Yılmaz');
    const ogr = JSON.parse(veri.qx_siniflar)['9-A'].ogrenciler;
    assert.deepEqual([ogr.length, ogr[4].ad], [35, 'İbrahim Kaya']);
    assert.equal(JSON.parse(veri.qx_rehber_kayit).length, 400);
    assert.match(JSON.parse(veri.qx_f_rehber_ogrenci_gorusme).gorusme, /"hedef" & <plan> konuşuldu\.\nİzlenecek\.$/);
  }
  await assert.rejects(Y.cozMetin(yedek, 'Yedek-Guz 2026!'), { message: YANLIS });
});

// The saved file is written without the Base64 string; it must be the very text zarfMetni
// gives, and open again from the text and from the file itself.
test('saved file: the envelope text byte for byte, opened from the text and from the file', async () => {
  const parola = 'Öğretmen-2027!';
  for (const payload of [{ tur: 'yedek', veri: {} }, { tur: 'yedek', veri: { a: 'ğüş'.repeat(3000), b: '"\\\n' } }, { tur: 'devir', sinif: '9-A' }]) {
    for (const ek of [0, 1, 2]) {
      // Payload lengths of every remainder modulo 3 reach the Base64 padding.
      const p = { ...payload, dolgu: 'x'.repeat(ek) };
      const dosya = await Y.sifreliDosya(p, parola, p.tur, HIZLI);
      assert.equal(dosya.type, 'application/json');
      const metin = await dosya.text();
      const zarf = JSON.parse(metin);
      assert.equal(Y.zarfMetni(zarf), metin);
      assert.equal(zarf.tur, p.tur);
      assert.deepEqual(await Y.cozMetin(metin, parola), p);
      assert.deepEqual(await Y.cozDosya(dosya, parola), p);
    }
  }
  // A file read from the disk, whose first kilobytes end inside a two-byte letter.
  const yedek = fs.readFileSync(path.join(FIX, 'rehberlik-yedek-2026-12-15.rhbyedek'));
  const kesik = Buffer.concat([Buffer.from('{"not": "' + 'x'.repeat(4085) + 'ş",'), yedek.subarray(1)]);
  assert.equal(kesik[4095] & 0xc0, 0x80);
  const acik = await Y.cozDosya(new Blob([kesik]), 'Yedek-Güz 2026!');
  assert.equal(acik.tur, 'yedek');
  await assert.rejects(Y.cozDosya(new Blob([yedek]), 'Yedek-Guz 2026!'), { message: YANLIS });
  await assert.rejects(Y.cozDosya(new Blob(['bu bir yedek değil']), parola), { message: Y.MESAJ.json });
});

// Opening from the file text starts the derivation from what the text says near its top; the
// parsed envelope must still decide, whatever the top of the text seemed to say.
test('envelope from file text: opens, and the parsed envelope wins over an early reading', async () => {
  const parola = 'dogru-parola';
  const payload = { tur: 'yedek', veri: { a: 'ğüş' } };
  const zarf = await Y.sifrele(payload, parola, 'yedek', HIZLI);
  const metin = Y.zarfMetni(zarf);
  assert.deepEqual(await Y.cozMetin(metin, parola), payload);
  const devir = fs.readFileSync(path.join(FIX, 'sinif-devri-9-A.rhbdevir'), 'utf8');
  assert.equal((await Y.cozMetin(devir, 'Öğretmen-2027!')).sinif, '9-A');

  const yanlisTuz = Buffer.alloc(16, 7).toString('base64');
  const sahte = (kdf) => JSON.stringify({ kdf }) .slice(1, -1);
  const cases = [
    // An earlier member with another salt, overridden by the real one later.
    ['{' + sahte({ ad: 'PBKDF2-SHA256', tekrar: 1000, tuz: yanlisTuz }) + ',' + metin.slice(1)],
    // Another count early on.
    ['{' + sahte({ ad: 'PBKDF2-SHA256', tekrar: 2000, tuz: zarf.kdf.tuz }) + ',' + metin.slice(1)],
    // An absurd count early on is never derived; the real one is.
    ['{' + sahte({ ad: 'PBKDF2-SHA256', tekrar: 999999999, tuz: zarf.kdf.tuz }) + ',' + metin.slice(1)],
    // The salt and count far from the top.
    [JSON.stringify({ ...zarf, format: undefined, kdf: undefined, dolgu: 'x'.repeat(5000), format2: 1 })
      .replace('"format2":1', '"format":"rhb-sifreli","kdf":' + JSON.stringify(zarf.kdf))],
  ];
  for (const [x] of cases) assert.deepEqual(await Y.cozMetin(x, parola), payload, x.slice(0, 80));

  await assert.rejects(Y.cozMetin(metin, 'yanlis-parola'), { message: YANLIS });
  for (const x of ['', 'bu bir yedek değil', metin.slice(0, metin.length >> 1)]) {
    await assert.rejects(Y.cozMetin(x, parola), { message: Y.MESAJ.json });
  }
  await assert.rejects(Y.cozMetin(JSON.stringify({ ...zarf, kdf: { ...zarf.kdf, tekrar: 1e12 } }), parola), { message: Y.MESAJ.tekrar });
});

test('envelope: wrong password and altered files are refused with one message', async () => {
  const zarf = await Y.sifrele({ tur: 'yedek', veri: { a: '1' } }, 'dogru-parola', 'yedek', HIZLI);
  const flip = (b64, i) => {
    const b = Buffer.from(b64, 'base64');
    b[i < 0 ? b.length + i : i] ^= 1;
    return b.toString('base64');
  };
  const cases = [
    ['wrong password', zarf, 'yanlis-parola'],
    ['empty password', zarf, ''],
    ['flipped ciphertext byte', { ...zarf, veri: flip(zarf.veri, 0) }, 'dogru-parola'],
    ['flipped tag byte', { ...zarf, veri: flip(zarf.veri, -1) }, 'dogru-parola'],
    ['other vector', { ...zarf, iv: flip(zarf.iv, 3) }, 'dogru-parola'],
    ['other salt', { ...zarf, kdf: { ...zarf.kdf, tuz: flip(zarf.kdf.tuz, 0) } }, 'dogru-parola'],
    ['other iteration count', { ...zarf, kdf: { ...zarf.kdf, tekrar: 1001 } }, 'dogru-parola'],
    ['truncated data', { ...zarf, veri: zarf.veri.slice(0, 8) }, 'dogru-parola'],
    ['data not Base64', { ...zarf, veri: '%%%%' }, 'dogru-parola'],
    ['missing vector', { ...zarf, iv: undefined }, 'dogru-parola'],
  ];
  for (const [ad, z, parola] of cases) {
    await assert.rejects(Y.coz(z, parola), { message: YANLIS }, ad);
  }
});

test('envelope: files that are not ours or carry absurd settings are refused before deriving', async () => {
  const zarf = await Y.sifrele({ tur: 'yedek', veri: {} }, 'dogru-parola', 'yedek', HIZLI);
  const tekrar = (n) => ({ ...zarf, kdf: { ...zarf.kdf, tekrar: n } });
  const cases = [
    [null, Y.MESAJ.yabanci],
    ['metin', Y.MESAJ.yabanci],
    [{ name: 'başka program', items: [1, 2] }, Y.MESAJ.yabanci],
    [{ ...zarf, format: 'rhb-sifresiz' }, Y.MESAJ.yabanci],
    [{ ...zarf, kdf: undefined }, Y.MESAJ.kdf],
    [{ ...zarf, kdf: { ...zarf.kdf, ad: 'scrypt' } }, Y.MESAJ.kdf],
    [tekrar(undefined), Y.MESAJ.tekrar],
    [tekrar(0), Y.MESAJ.tekrar],
    [tekrar(-250000), Y.MESAJ.tekrar],
    [tekrar(999), Y.MESAJ.tekrar],
    [tekrar(2.5e5 + 0.5), Y.MESAJ.tekrar],
    [tekrar('250000'), Y.MESAJ.tekrar],
    // Would take hours if it were derived.
    [tekrar(1e12), Y.MESAJ.tekrar],
  ];
  for (const [z, mesaj] of cases) await assert.rejects(Y.coz(z, 'dogru-parola'), { message: mesaj });
});

test('Base64 both ways: every tail length, wrapped lines, and what is refused', () => {
  const bayt = Uint8Array.from({ length: 70 }, (_, i) => (i * 97 + 13) & 0xff);
  for (let n = 0; n <= 70; n++) {
    const parca = bayt.subarray(0, n);
    const b = Buffer.from(parca).toString('base64');
    assert.equal(Y.b64(parca), b, 'length ' + n);
    assert.deepEqual(Buffer.from(Y.b64Coz(b)), Buffer.from(parca), 'length ' + n);
  }
  // Long inputs are written in pieces; around the piece size and well beyond it.
  for (const n of [24575, 24576, 24577, 24578, 100001]) {
    const uzun = nodeCrypto.randomBytes(n);
    assert.equal(Y.b64(uzun), uzun.toString('base64'), 'length ' + n);
    assert.deepEqual(Buffer.from(Y.b64Coz(uzun.toString('base64'))), uzun, 'length ' + n);
  }
  // Other programs wrap long lines or indent them; blanks of any kind are ignored.
  const kabul = ['QUJD\nREVG', ' QUJD\r\n\tREVG \u00a0', 'QU JD\u2028REVGRw = =', 'QUI=\n', '', '\n \n'];
  for (const x of kabul) {
    assert.deepEqual(Buffer.from(Y.b64Coz(x)), Buffer.from(x.replace(/\s/g, ''), 'base64'), JSON.stringify(x));
  }
  const ret = ['QUJ', 'QUJDR', 'QU=D', '=QUJ', 'QUJD====', 'Q===', '====', 'QUJD\u200bREVG', 'QUJD-_==', 'QUJDé===', 'QUJD%',
    null, undefined, 12, {}];
  for (const x of ret) assert.equal(Y.b64Coz(x), null, JSON.stringify(x));
});

test('envelope: without Web Crypto both directions say so', async () => {
  await assert.rejects(Y.sifrele({}, 'parola123', 'yedek', { crypto: {} }),
    { message: 'Bu tarayıcı şifrelemeyi desteklemiyor. Güncel Chrome veya Edge kullanın.' });
  await assert.rejects(Y.coz({ format: 'rhb-sifreli' }, 'parola123', { crypto: {} }),
    { message: 'Bu tarayıcı şifre çözmeyi desteklemiyor.' });
});

test('envelope: interoperates with Node\'s own PBKDF2 and AES-GCM', async () => {
  const parola = 'Kış-dönemi 2027';
  // Ours -> Node.
  const zarf = await Y.sifrele({ tur: 'devir', sinif: '10-B' }, parola, 'devir', HIZLI);
  const anahtar = nodeCrypto.pbkdf2Sync(Buffer.from(parola, 'utf8'), Buffer.from(zarf.kdf.tuz, 'base64'),
    zarf.kdf.tekrar, 32, 'sha256');
  const ham = Buffer.from(zarf.veri, 'base64');
  const d = nodeCrypto.createDecipheriv('aes-256-gcm', anahtar, Buffer.from(zarf.iv, 'base64'));
  d.setAuthTag(ham.subarray(ham.length - 16));
  const duz = Buffer.concat([d.update(ham.subarray(0, ham.length - 16)), d.final()]).toString('utf8');
  assert.deepEqual(JSON.parse(duz), { tur: 'devir', sinif: '10-B' });

  // Node -> ours.
  const tuz = nodeCrypto.randomBytes(16), iv = nodeCrypto.randomBytes(12);
  const k = nodeCrypto.pbkdf2Sync(parola, tuz, 250000, 32, 'sha256');
  const c = nodeCrypto.createCipheriv('aes-256-gcm', k, iv);
  const sif = Buffer.concat([c.update(JSON.stringify({ tur: 'yedek', veri: { x: 'ş' } }), 'utf8'), c.final(), c.getAuthTag()]);
  const dis = { format: 'rhb-sifreli', v: 1, tur: 'yedek', uygulama: 'x', olusturma: '',
    kdf: { ad: 'PBKDF2-SHA256', tekrar: 250000, tuz: tuz.toString('base64') },
    iv: iv.toString('base64'), veri: sif.toString('base64') };
  assert.deepEqual(await Y.coz(dis, parola), { tur: 'yedek', veri: { x: 'ş' } });
});

test('envelope: interoperates with Python\'s cryptography package', { skip: !pythonCryptography() && 'python3-cryptography missing' }, async () => {
  const betik = path.join(FIX, 'rhb_zarf.py');
  const parola = 'Öğretmen şifresi';
  const payload = { tur: 'yedek', veri: { qx_siniflar: '{"9-A":{"zaman":1,"ogrenciler":[{"no":"1","ad":"Ümit Çelik"}]}}' } };

  const bizim = Y.zarfMetni(await Y.sifrele(payload, parola, 'yedek', { uygulama: 'Pelmira 1.1.7' }));
  const cikan = execFileSync('/usr/bin/python3', [betik, 'coz', parola], { input: bizim }).toString('utf8');
  assert.deepEqual(JSON.parse(cikan), payload);

  const onlarin = execFileSync('/usr/bin/python3', [betik, 'sifrele', parola, 'yedek'],
    { input: JSON.stringify(payload) }).toString('utf8');
  assert.deepEqual(await Y.coz(JSON.parse(onlarin), parola), payload);
});

test('full backup: every entry except login material, in any letter case, raw texts', () => {
  const depo = new BellekDepo({
    qx_profil_v1: '{"ad":"Ali Veli","okul":"Atatürk Ortaokulu"}',
    qx_siniflar: '{"9-A":{"zaman":1,"ogrenciler":[]}}',
    qx_f_veli: '{"sinif":"9-A"}',
    qx_rehber_kayit: '[]',
    rhb_erh_tamam: '{}',
    zy_tema: 'acik',
    qx_bozuk: '{bozuk json',
    qx_parola_ipucu: 'x',
    XJ_TOKEN: 'x',
    Oturum: 'x',
    mySESSION: 'x',
    sess_1: 'x',
    OAuth_state: 'x',
    yeniSifre: 'x',
    PassWord: 'x',
    cookie_onay: 'x',
    xj_acct: '{"email":"a@b.c","token":"t"}',
  });
  assert.deepEqual(Object.keys(Y.tumVeri(depo)).sort(),
    ['qx_bozuk', 'qx_f_veli', 'qx_profil_v1', 'qx_rehber_kayit', 'qx_siniflar', 'rhb_erh_tamam', 'zy_tema']);
  assert.equal(Y.tumVeri(depo).qx_bozuk, '{bozuk json');
});

test('restore: writes the backup, keeps entries it lacks, and is all-or-nothing when storage is full', () => {
  const depo = new BellekDepo({ qx_profil_v1: '{"ad":"Eski"}', yalniz_burada: '1' });
  assert.equal(Y.geriYukle(depo, { qx_profil_v1: '{"ad":"Yeni"}', qx_siniflar: '{}' }), 2);
  assert.deepEqual(depo.nesne(), { qx_profil_v1: '{"ad":"Yeni"}', yalniz_burada: '1', qx_siniflar: '{}' });

  const dolu = new BellekDepo({ qx_profil_v1: '{"ad":"Eski"}', qx_f_a: 'kısa' }, 80);
  const once = dolu.nesne();
  assert.throws(() => Y.geriYukle(dolu, { qx_f_a: 'biraz daha uzun', qx_yeni: 'x'.repeat(60) }),
    { message: Y.MESAJ.dolu });
  assert.deepEqual(dolu.nesne(), once);
});

function ornekDepo(ek) {
  return new BellekDepo({
    qx_profil_v1: JSON.stringify({ ad: 'Ayşe Demir', okul: 'Cumhuriyet Anadolu Lisesi' }),
    qx_siniflar: JSON.stringify({
      '9-A': { zaman: 1, ogrenciler: [{ no: '101', ad: 'Çağla Işık' }, { no: '102', ad: 'Ömer Şahin' }] },
      '9-B': { zaman: 1, ogrenciler: [{ no: '201', ad: 'Deniz Ak' }] },
    }),
    qx_rehber_kayit: JSON.stringify([
      { id: 'rehber_ogrenci_gorusme', t: '2026-10-05', s: '9-A', o: 'abc', z: 1 },
      { id: 'rehber_gozlem', t: '2026-10-06', s: '9-B', o: '', z: 2 },
      { id: 'veli', t: '2026-10-07', s: '', o: '', z: 3 },
      { id: 'rhb_sosyometri', t: '2026-11-01', s: '9-A', o: '', z: 4, m: 'kimdir' },
    ]),
    qx_f_rhb_risk: JSON.stringify({ sinif: '9/a', liste: '101 Çağla', risk: {} }),
    qx_f_veli: JSON.stringify({ sinif: '9-B' }),
    qx_f_sok: JSON.stringify({ sinif: '' }),
    qx_f_rehber_gozlem: JSON.stringify({ tarih: '2026-10-01' }),
    ...ek,
  });
}

// The page's own operations over the given store: the class-list module works on the page's
// storage, so the store stands in for it; saved forms are written as the form screen does.
function ops(depo) {
  globalThis.localStorage = depo;
  return {
    norm: QXEK.sinifNorm,
    ogrenciler: QXEK.ogrenciler,
    birlestir: QXEK.birlestir,
    formKaydet: (id, v) => DEPO.ac(depo).yaz('qx_f_' + id, v),
  };
}

test('handover payload: only this class\'s list, records and saved forms', () => {
  const depo = ornekDepo();
  const D = Y.devirVeri(depo, ' 9-a ', ops(depo));
  assert.equal(D.tur, 'devir');
  assert.equal(D.sinif, '9-A');
  assert.equal(D.liste.length, 2);
  assert.deepEqual(D.kayitlar.map((r) => r.z), [1, 4]);
  assert.deepEqual(D.kayitlar[1], { id: 'rhb_sosyometri', t: '2026-11-01', s: '9-A', o: '', z: 4, m: 'kimdir' });
  assert.deepEqual(Object.keys(D.formlar), ['qx_f_rhb_risk']);
  assert.equal(D.formlar.qx_f_rhb_risk.liste, '101 Çağla');
  assert.equal(D.ogretmen, 'Ayşe Demir');
  assert.equal(D.okul, 'Cumhuriyet Anadolu Lisesi');

  const bos = Y.devirVeri(new BellekDepo(), '11-C', ops(new BellekDepo()));
  assert.deepEqual(bos, { tur: 'devir', sinif: '11-C', liste: [], kayitlar: [], formlar: {}, ogretmen: '', okul: '' });
});

test('taking a class over: merge, twice adds nothing, overwrite flag decides for other classes', () => {
  const kaynak = ornekDepo();
  const D = Y.devirVeri(kaynak, '9-A', ops(kaynak));
  D.formlar.qx_f_sinif_rehberlik = { sinif: '9-A', ornek: 'Evet' };
  D.formlar.qx_f_veli = { sinif: '9-A', gundem: 'x' };
  D.formlar.qx_profil_v1 = { ad: 'Saldırgan' }; // not a saved form: never written

  const hedef = () => new BellekDepo({
    qx_profil_v1: JSON.stringify({ ad: 'Mehmet Kara' }),
    qx_rehber_kayit: JSON.stringify([{ id: 'rehber_gozlem', t: '2027-09-10', s: '10-C', o: '', z: 900 }]),
    qx_siniflar: JSON.stringify({ '9-A': { zaman: 1, ogrenciler: [{ no: '9', ad: 'Eski Liste' }] } }),
    qx_f_rhb_risk: JSON.stringify({ sinif: '10-C', liste: 'yerel' }), // another class: protected
    qx_f_sinif_rehberlik: JSON.stringify({ tarih: '2027-09-01' }), // no class: always replaced
    qx_f_veli: JSON.stringify({ sinif: '9-a' }), // same class: replaced
  });

  const h = hedef();
  const r1 = Y.devirAl(h, D, false, ops(h));
  assert.deepEqual(r1, { ogrenci: 2, kayit: 2, sigmayan: 0, form: 2, atlanan: ['rhb_risk'], sinif: '9-A' });
  assert.equal(JSON.parse(h.getItem('qx_f_rhb_risk')).liste, 'yerel');
  assert.deepEqual(JSON.parse(h.getItem('qx_f_sinif_rehberlik')), { sinif: '9-A', ornek: 'Evet' });
  assert.equal(JSON.parse(h.getItem('qx_f_veli')).gundem, 'x');
  assert.deepEqual(JSON.parse(h.getItem('qx_profil_v1')), { ad: 'Mehmet Kara' });
  assert.deepEqual(JSON.parse(h.getItem('qx_siniflar'))['9-A'].ogrenciler.map((o) => o.no), ['101', '102']);
  assert.deepEqual(JSON.parse(h.getItem('qx_rehber_kayit')).map((r) => r.z), [900, 1, 4]);

  // Second time: no new record, forms and list written again.
  h.setItem('qx_f_veli', JSON.stringify({ sinif: '9-A', gundem: 'yerelde değişti' }));
  const r2 = Y.devirAl(h, D, false, ops(h));
  assert.deepEqual(r2, { ogrenci: 2, kayit: 0, sigmayan: 0, form: 2, atlanan: ['rhb_risk'], sinif: '9-A' });
  assert.equal(JSON.parse(h.getItem('qx_f_veli')).gundem, 'x');
  assert.equal(JSON.parse(h.getItem('qx_rehber_kayit')).length, 3);

  const h2 = hedef();
  const r3 = Y.devirAl(h2, D, true, ops(h2));
  assert.deepEqual(r3.atlanan, []);
  assert.equal(r3.form, 3);
  assert.equal(JSON.parse(h2.getItem('qx_f_rhb_risk')).liste, '101 Çağla');
});

test('taking a class over: the book stays within 3000 and never drops the teacher\'s own lines', () => {
  const kayit = (n, s, z0, t) => Array.from({ length: n }, (_, i) => ({ id: 'veli', t, s, o: '', z: z0 + i }));
  const durumlar = [
    // own lines, incoming lines (with a duplicate and junk), expected: taken, left out
    { ad: 'one free place', yerel: kayit(2999, '8-A', 1, '2026-10-01'), gelen: kayit(2, '9-A', 5000, '2026-10-02'), al: 1, disarda: 1 },
    { ad: 'a 3,000-line handover onto 40 own lines', yerel: kayit(40, '10-C', 1, '2025-09-10'), gelen: kayit(3000, '9-A', 100, '2026-10-02'), al: 2960, disarda: 40 },
    { ad: 'book already full', yerel: kayit(3000, '8-A', 1, '2026-10-01'), gelen: kayit(5, '9-A', 9000, '2026-10-02'), al: 0, disarda: 5 },
    { ad: 'room for all', yerel: kayit(10, '8-A', 1, '2026-10-01'), gelen: kayit(5, '9-A', 9000, '2026-10-02'), al: 5, disarda: 0 },
  ];
  for (const d of durumlar) {
    const h = new BellekDepo({ qx_rehber_kayit: JSON.stringify(d.yerel) });
    const D = { tur: 'devir', sinif: '9-A', liste: [], formlar: {}, kayitlar: d.gelen.concat([d.gelen[0], 'bozuk', { id: 'veli' }]) };
    const r = Y.devirAl(h, D, false, ops(h));
    assert.equal(r.kayit, d.al, d.ad);
    assert.equal(r.sigmayan, d.disarda, d.ad);
    const k = JSON.parse(h.getItem('qx_rehber_kayit'));
    assert.ok(k.length <= 3000, d.ad);
    assert.deepEqual(k.slice(0, d.yerel.length), d.yerel, d.ad + ': own lines kept');
    // The newest handed-over lines are the ones that came in.
    assert.deepEqual(k.slice(d.yerel.length).map((x) => x.z), d.gelen.slice(d.gelen.length - d.al).map((x) => x.z), d.ad);
  }
});

test('taking a class over: full storage or a damaged payload changes nothing', () => {
  const kaynak = ornekDepo();
  const D = Y.devirVeri(kaynak, '9-A', ops(kaynak));
  D.formlar.qx_f_buyuk = { sinif: '9-A', metin: 'x'.repeat(2000) };
  const h = new BellekDepo({ qx_siniflar: '{}', qx_rehber_kayit: '[]', qx_f_rhb_risk: '{"sinif":"9-A"}' }, 1500);
  const once = h.nesne();
  assert.throws(() => Y.devirAl(h, D, false, ops(h)), { message: Y.MESAJ.devirDolu });
  assert.deepEqual(h.nesne(), once);

  for (const bozuk of [null, {}, { tur: 'devir' }, { tur: 'devir', sinif: '  ' }, { tur: 'devir', sinif: 9 }]) {
    assert.throws(() => Y.devirAl(h, bozuk, false, ops(h)), { message: Y.MESAJ.devirBicim });
  }
  assert.deepEqual(h.nesne(), once);
});

test('taking a class over: a class-list write refused by full storage is not reported as success', () => {
  // This device already holds a 9-A list of the same size; only the list would change.
  const eski = JSON.stringify({ '9-A': { zaman: 1, ogrenciler: [{ no: '1', ad: 'Ali Kaya' }, { no: '2', ad: 'Eda Su' }] } });
  const D = { tur: 'devir', sinif: '9-A', kayitlar: [], formlar: {},
    liste: [{ no: '101', ad: 'Çağla Işıkoğlu' }, { no: '102', ad: 'Ömer Şahinbaş' }] };
  const h = new BellekDepo({ qx_siniflar: eski }, 'qx_siniflar'.length + eski.length + 5);
  assert.throws(() => Y.devirAl(h, D, false, ops(h)), { message: Y.MESAJ.devirDolu });
  assert.equal(h.getItem('qx_siniflar'), eski);
});

test('file names', () => {
  assert.equal(Y.yedekAdi(new Date('2027-06-30T23:59:59Z')), 'rehberlik-yedek-2027-06-30.rhbyedek');
  assert.equal(Y.devirAdi('9-A'), 'sinif-devri-9-A.rhbdevir');
  assert.equal(Y.devirAdi('ANA-Çiçek / Sınıfı'), 'sinif-devri-ANA-Çiçek-Sınıfı.rhbdevir');
});

test('a file larger than any backup this program writes is refused by its size alone', () => {
  // The largest local storage (10 MB) after JSON escaping and Base64 still fits.
  assert.ok(Y.boyutUygun(40 * 1024 * 1024));
  for (const [bayt, uygun] of [[0, true], [Y.DOSYA_EN_BUYUK, true], [Y.DOSYA_EN_BUYUK + 1, false],
    [200 * 1024 * 1024, false], [-1, false], [NaN, false], [undefined, false]]) {
    assert.equal(Y.boyutUygun(bayt), uygun, String(bayt));
  }
  assert.match(Y.MESAJ.buyuk, /64 MB/);
});
