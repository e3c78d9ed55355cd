/* Encrypted backup and class handover: the envelope format, the full-backup and handover
   payloads and their restore/merge. Pure: every operation takes the storage object it works
   on (localStorage in the page, a small in-memory store in the tests). The password only
   ever lives in the arguments of sifrele/coz; nothing here keeps, logs or sends it. */
var RHB_YEDEK = (function () {
  'use strict';

  var TEKRAR = 250000;
  // Counts outside this range are refused before any key derivation: a damaged or hostile
  // file must not freeze the page for minutes or derive with a meaningless count.
  var TEKRAR_EN_AZ = 1000;
  var TEKRAR_EN_COK = 10000000;
  var T = typeof TRK === 'object' && TRK ? TRK : require('../core/metin.js');
  var D = typeof DEPO === 'object' && DEPO ? DEPO : require('../core/depo.js');
  var BOYUT = T.KAYIT_SINIRI; // the record book keeps no more either
  // The largest file this program can write: the browser keeps at most 10 MB of local
  // storage, which grows at most sixfold by JSON escaping and Base64. Anything larger is
  // refused before it is read, so a huge file cannot take the page's memory.
  var DOSYA_EN_BUYUK = 64 * 1024 * 1024;

  var HARIC = ['token', 'oturum', 'session', 'sess_', 'auth', 'sifre', 'parola', 'password', 'cookie'];
  // The account record holds the sign-in token under a key the word list does not catch.
  var HARIC_ANAHTAR = ['xj_acct'];

  var M = {
    yokSifrele: 'Bu tarayıcı şifrelemeyi desteklemiyor. Güncel Chrome veya Edge kullanın.',
    yokCoz: 'Bu tarayıcı şifre çözmeyi desteklemiyor.',
    yabanci: 'Bu dosya Kestrova şifreli dosyası değil.',
    yanlis: 'Parola yanlış ya da dosya bozuk.',
    kdf: 'Dosyanın şifreleme bilgileri geçersiz (anahtar türetme yöntemi tanınmıyor); dosya bozuk ya da başka bir programa ait.',
    tekrar: 'Dosyanın şifreleme bilgileri geçersiz (tekrar sayısı 1.000 ile 10.000.000 arasında olmalı); ' +
      'dosya bozuk ya da başka bir programa ait.',
    icerik: 'Dosyanın içeriği okunamadı; dosya bozuk.',
    json: 'Dosya okunamadı: geçerli bir JSON metni değil (bozuk ya da yarım kalmış olabilir).',
    parola: 'Parola girilmedi.',
    dolu: 'Geri yükleme yapılamadı: tarayıcının depolama alanı yetmedi. Bu cihazdaki verileriniz değiştirilmedi.',
    devirDolu: 'Sınıf alınamadı: tarayıcının depolama alanı yetmedi. Bu cihazdaki verileriniz değiştirilmedi.',
    devirBicim: 'Devir dosyasının içeriği eksik ya da bozuk.',
    buyuk: 'Dosya açılmadı: bu program en çok 64 MB büyüklüğünde yedek ya da devir dosyası yazar; ' +
      'seçilen dosya bundan büyük, başka bir dosya olmalı.',
  };

  // Checked on the file's size before a byte of it is read.
  function boyutUygun(bayt) {
    return typeof bayt === 'number' && bayt >= 0 && bayt <= DOSYA_EN_BUYUK;
  }

  function hata(metin) { return new Error(metin); }

  function webCrypto(c) {
    c = c || (typeof globalThis !== 'undefined' ? globalThis.crypto : null);
    return c && c.subtle && typeof c.getRandomValues === 'function' ? c : null;
  }

  /* ---- Base64 (standard alphabet with padding) ----
     Written out here rather than through btoa/atob: those go through a string of one
     character per byte, which for a backup of several megabytes costs more than the
     cipher itself. */

  var ABC = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/';
  var KOD = new Uint8Array(64);
  var DEGER = new Int8Array(128).fill(-1);
  for (var k = 0; k < 64; k++) { KOD[k] = ABC.charCodeAt(k); DEGER[KOD[k]] = k; }
  var ASCII = typeof TextDecoder !== 'undefined' ? new TextDecoder() : null;

  function b64Boyu(n) { return Math.ceil(n / 3) * 4; }

  // The Base64 text of bytes, as bytes: what the saved file holds, with no string between.
  // out: room made beforehand (b64Boyu(bytes.length) long), or none.
  function b64Bayt(bytes, out) {
    var n = bytes.length, i = 0, o = 0, x;
    out = out || new Uint8Array(b64Boyu(n));
    for (var son = n - n % 3; i < son; i += 3) {
      x = bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2];
      out[o] = KOD[x >> 18]; out[o + 1] = KOD[(x >> 12) & 63]; out[o + 2] = KOD[(x >> 6) & 63]; out[o + 3] = KOD[x & 63];
      o += 4;
    }
    if (i < n) {
      x = bytes[i] << 16 | (i + 1 < n ? bytes[i + 1] << 8 : 0);
      out[o] = KOD[x >> 18]; out[o + 1] = KOD[(x >> 12) & 63]; out[o + 2] = i + 1 < n ? KOD[(x >> 6) & 63] : 61; out[o + 3] = 61;
    }
    return out;
  }

  function b64(bytes) { return ASCII.decode(b64Bayt(bytes)); }

  var BOSLUK = /\s/;

  // Blanks and line breaks anywhere are ignored (other programs wrap long lines); anything
  // else outside the alphabet, padding before the end or a length that is no multiple of
  // four gives null.
  function b64Coz(metin) {
    if (typeof metin !== 'string') return null;
    var n = metin.length;
    var out = new Uint8Array(Math.floor(n / 4) * 3), o = 0;
    var acc = 0, kac = 0, dolgu = 0, say = 0;
    for (var i = 0; i < n; i++) {
      var c = metin.charCodeAt(i);
      var v = c < 128 ? DEGER[c] : -1;
      if (v >= 0) {
        if (dolgu) return null;
        acc = acc << 6 | v;
        if (++kac === 4) {
          out[o] = acc >> 16; out[o + 1] = acc >> 8; out[o + 2] = acc;
          o += 3; acc = 0; kac = 0;
        }
        say++;
      } else if (c === 61) {
        if (++dolgu > 2) return null;
        say++;
      } else if (!(c === 32 || (c >= 9 && c <= 13) || (c >= 128 && BOSLUK.test(metin.charAt(i))))) {
        return null;
      }
    }
    if (say % 4 !== 0) return null;
    // With padding, the last group holds two or three characters: one or two bytes.
    if (kac === 2) out[o++] = acc >> 4;
    else if (kac === 3) { out[o] = acc >> 10; out[o + 1] = acc >> 2; o += 2; }
    return o === out.length ? out : out.slice(0, o);
  }

  /* ---- Envelope ---- */

  function birak(p) {
    if (p) p.catch(function () { /* its outcome reaches the caller by another way, or not at all */ });
  }

  // The derivation is asked for as soon as the password is imported. basladi settles right
  // after that, so work queued behind it runs while the key is derived off the page's thread
  // rather than delaying the start of the derivation.
  function anahtar(c, parola, tuz, tekrar) {
    var ham = new TextEncoder().encode(String(parola));
    var alinan = c.subtle.importKey('raw', ham, 'PBKDF2', false, ['deriveKey']);
    var t = {
      anahtar: alinan.then(function (k) {
        return c.subtle.deriveKey(
          { name: 'PBKDF2', hash: 'SHA-256', salt: tuz, iterations: tekrar },
          k, { name: 'AES-GCM', length: 256 }, false, ['encrypt', 'decrypt']);
      }),
      basladi: alinan,
    };
    birak(t.anahtar);
    birak(t.basladi);
    return t;
  }

  // The envelope with an empty veri, and the ciphertext that goes there.
  // opts: uygulama (app text), simdi (Date), crypto (for tests), tekrar (only for benches).
  function sifreliParcalar(veri, parola, tur, opts) {
    opts = opts || {};
    var c = webCrypto(opts.crypto);
    if (!c) return Promise.reject(hata(M.yokSifrele));
    if (parola == null || parola === '') return Promise.reject(hata(M.parola));
    var tekrar = opts.tekrar || TEKRAR;
    var tuz = c.getRandomValues(new Uint8Array(16));
    var iv = c.getRandomValues(new Uint8Array(12));
    var t = anahtar(c, parola, tuz, tekrar);
    var yer = null;
    // The text is made and encoded while the key is derived, and the room for the Base64 of
    // the ciphertext (the text and its 16-byte tag) made and touched then: on some machines
    // fresh memory costs more to touch the first time than to fill.
    var duz = t.basladi.then(function () {
      var metin = JSON.stringify(veri);
      var bayt = new Uint8Array(metin.length * 3);
      var n = new TextEncoder().encodeInto(metin, bayt).written;
      yer = new Uint8Array(b64Boyu(n + 16)).fill(0);
      return bayt.subarray(0, n);
    });
    return Promise.all([t.anahtar, duz]).then(function (r) {
      return c.subtle.encrypt({ name: 'AES-GCM', iv: iv }, r[0], r[1]);
    }).then(function (sifreli) {
      return {
        zarf: {
          format: 'rhb-sifreli',
          v: 1,
          tur: tur === 'devir' ? 'devir' : 'yedek',
          uygulama: opts.uygulama || 'Kestrova',
          olusturma: (opts.simdi || new Date()).toISOString(),
          kdf: { ad: 'PBKDF2-SHA256', tekrar: tekrar, tuz: b64(tuz) },
          iv: b64(iv),
          veri: '',
        },
        sifreli: new Uint8Array(sifreli),
        yer: yer,
      };
    });
  }

  // sifrele(payload, password, kind, opts) -> Promise<envelope>
  function sifrele(veri, parola, tur, opts) {
    return sifreliParcalar(veri, parola, tur, opts).then(function (p) {
      p.zarf.veri = ASCII.decode(b64Bayt(p.sifreli, p.yer));
      return p.zarf;
    });
  }

  // sifreliDosya(payload, password, kind, opts) -> Promise<Blob>: the file as it is saved,
  // the same text as zarfMetni(sifrele(...)) gives, with the ciphertext's Base64 written as
  // bytes: on a large backup, making and encoding that string again costs more than the cipher.
  function sifreliDosya(veri, parola, tur, opts) {
    return sifreliParcalar(veri, parola, tur, opts).then(function (p) {
      var metin = zarfMetni(p.zarf);
      var kesim = metin.lastIndexOf('""') + 1; // veri is the last member
      return new Blob([metin.slice(0, kesim), b64Bayt(p.sifreli, p.yer), metin.slice(kesim)], { type: 'application/json' });
    });
  }

  // The file text: one blank per indentation level, members in the order built above.
  function zarfMetni(zarf) { return JSON.stringify(zarf, null, 1); }

  // coz(envelope, password, opts) -> Promise<payload>
  function coz(zarf, parola, opts) {
    return cozOnceden(zarf, parola, opts, null);
  }

  // on: a derivation started from the file text before it was parsed (see cozMetin); used
  // only when the parsed envelope asks for the very same one.
  function cozOnceden(zarf, parola, opts, on) {
    opts = opts || {};
    var c = webCrypto(opts.crypto);
    if (!c) return Promise.reject(hata(M.yokCoz));
    if (!zarf || typeof zarf !== 'object' || zarf.format !== 'rhb-sifreli') {
      return Promise.reject(hata(M.yabanci));
    }
    var kdf = zarf.kdf;
    if (!kdf || typeof kdf !== 'object' || kdf.ad !== 'PBKDF2-SHA256') return Promise.reject(hata(M.kdf));
    var tekrar = kdf.tekrar;
    if (typeof tekrar !== 'number' || !Number.isInteger(tekrar) ||
        tekrar < TEKRAR_EN_AZ || tekrar > TEKRAR_EN_COK) {
      return Promise.reject(hata(M.tekrar));
    }
    var tuz = b64Coz(kdf.tuz), iv = b64Coz(zarf.iv);
    if (!tuz || !tuz.length || !iv || !iv.length) return Promise.reject(hata(M.yanlis));
    var t = on && on.tekrar === tekrar && on.tuz === kdf.tuz ? on : anahtar(c, parola == null ? '' : parola, tuz, tekrar);
    // The ciphertext is decoded while the key is derived.
    return t.basladi.then(function () {
      var sifreli = b64Coz(zarf.veri);
      // A GCM ciphertext is at least its 16-byte tag; anything shorter is a damaged file.
      if (!sifreli || sifreli.length < 16) throw hata(M.yanlis);
      return t.anahtar.then(function (k) {
        return c.subtle.decrypt({ name: 'AES-GCM', iv: iv }, k, sifreli).catch(function () {
          throw hata(M.yanlis);
        });
      });
    }).then(function (duz) {
      var metin;
      try {
        metin = new TextDecoder('utf-8', { fatal: true }).decode(duz);
        return JSON.parse(metin);
      } catch {
        throw hata(M.icerik);
      }
    });
  }

  // The key's salt and count where this program writes them, near the top of the file.
  // Read from the first few kilobytes only, so the pattern never runs over the ciphertext.
  var ON_KDF = /"kdf"\s*:\s*\{\s*"ad"\s*:\s*"PBKDF2-SHA256"\s*,\s*"tekrar"\s*:\s*(\d{1,9})\s*,\s*"tuz"\s*:\s*"([A-Za-z0-9+/=]{4,64})"/;

  // A derivation started from the salt and count near the top of the file, or null.
  function erkenAnahtar(c, bas, parola) {
    var m = c && typeof bas === 'string' ? ON_KDF.exec(bas.slice(0, 4096)) : null;
    if (!m) return null;
    var tekrar = Number(m[1]), tuz = b64Coz(m[2]);
    if (!(tekrar >= TEKRAR_EN_AZ && tekrar <= TEKRAR_EN_COK && tuz && tuz.length)) return null;
    var on = anahtar(c, parola == null ? '' : parola, tuz, tekrar);
    on.tekrar = tekrar;
    on.tuz = m[2];
    return on;
  }

  function metindenAc(metin, parola, opts, on) {
    var zarf;
    try {
      zarf = JSON.parse(metin);
    } catch {
      throw hata(M.json);
    }
    return cozOnceden(zarf, parola, opts, on);
  }

  // cozMetin(file text, password, opts) -> Promise<payload>
  // As coz, from the file's text: the key derivation starts before the text is parsed, and
  // parsing and decoding the (large) text run while it does. The early start is only a head
  // start: the parsed envelope decides, and a different salt or count is derived anew.
  function cozMetin(metin, parola, opts) {
    var on = erkenAnahtar(webCrypto(opts && opts.crypto), metin, parola);
    return (on ? on.basladi : Promise.resolve()).then(function () { return metindenAc(metin, parola, opts, on); });
  }

  // cozDosya(file or Blob, password, opts) -> Promise<payload>
  // As cozMetin, with the derivation started from the file's first kilobytes, so the whole
  // file is also read while the key is derived.
  function cozDosya(dosya, parola, opts) {
    return dosya.slice(0, 4096).text().then(function (bas) {
      var on = erkenAnahtar(webCrypto(opts && opts.crypto), bas, parola);
      return dosya.text().then(function (metin) { return metindenAc(metin, parola, opts, on); });
    });
  }

  /* ---- Storage helpers ---- */

  function anahtarlar(store) { return D.ac(store).anahtarlar(); }

  function oku(store, k, varsayilan) { return D.ac(store).oku(k, varsayilan); }

  function haricMi(k) {
    var a = String(k).toLowerCase();
    if (HARIC_ANAHTAR.indexOf(a) >= 0) return true;
    for (var i = 0; i < HARIC.length; i++) if (a.indexOf(HARIC[i]) >= 0) return true;
    return false;
  }

  function tumVeri(store) {
    var out = {};
    anahtarlar(store).sort().forEach(function (k) {
      if (haricMi(k)) return;
      var t = store.getItem(k);
      if (t != null) out[k] = t;
    });
    return out;
  }

  /* All-or-nothing writes: a failed write (full storage) puts every touched key back as it
     was, so a half-applied restore or handover can never leave the program inconsistent. */
  function islem(store) {
    var eski = {}, sira = [];
    return {
      yaz: function (k, t) {
        if (!Object.prototype.hasOwnProperty.call(eski, k)) { eski[k] = store.getItem(k); sira.push(k); }
        store.setItem(k, t);
      },
      // For writes done by another module's operation on our behalf.
      not: function (k) {
        if (!Object.prototype.hasOwnProperty.call(eski, k)) { eski[k] = store.getItem(k); sira.push(k); }
      },
      geriAl: function () {
        // Free everything first, then put the old texts back: the old state fitted before.
        sira.forEach(function (k) { try { store.removeItem(k); } catch { /* keep going */ } });
        sira.forEach(function (k) {
          if (eski[k] != null) { try { store.setItem(k, eski[k]); } catch { /* keep going */ } }
        });
      },
    };
  }

  // Restore a full backup over the local data; keys missing from the backup stay.
  function geriYukle(store, veri) {
    if (!veri || typeof veri !== 'object' || Array.isArray(veri)) throw hata(M.icerik);
    var is = islem(store), n = 0;
    try {
      Object.keys(veri).forEach(function (k) {
        var t = veri[k];
        if (typeof t !== 'string') return;
        is.yaz(k, t);
        n++;
      });
    } catch {
      is.geriAl();
      throw hata(M.dolu);
    }
    return n;
  }

  /* ---- Class handover ---- */

  // ops: norm(text) -> class key; ogrenciler(class) -> [{no, ad}]
  function devirVeri(store, sinif, ops) {
    var norm = ops.norm;
    var key = norm(sinif);
    var liste = (ops.ogrenciler(key) || []).map(function (o) {
      return { no: o && o.no != null ? String(o.no) : '', ad: o && o.ad != null ? String(o.ad) : '' };
    });
    var kayitlar = oku(store, 'qx_rehber_kayit', []);
    if (!Array.isArray(kayitlar)) kayitlar = [];
    kayitlar = kayitlar.filter(function (r) { return r && typeof r === 'object' && r.s === key; });
    var formlar = {};
    anahtarlar(store).sort().forEach(function (k) {
      if (k.indexOf('qx_f_') !== 0) return;
      var v = oku(store, k, null);
      if (formSinifi(v, norm) === key && key !== '') formlar[k] = v;
    });
    var profil = oku(store, 'qx_profil_v1', {});
    return {
      tur: 'devir',
      sinif: key,
      liste: liste,
      kayitlar: kayitlar,
      formlar: formlar,
      ogretmen: profil && profil.ad ? String(profil.ad) : '',
      okul: profil && profil.okul ? String(profil.okul) : '',
    };
  }

  // Class key of a saved form, or '' when it has none.
  function formSinifi(v, norm) {
    if (!v || typeof v !== 'object' || Array.isArray(v)) return '';
    var s = v.sinif == null ? '' : String(v.sinif);
    if (!s.trim()) return '';
    return norm(s);
  }

  // ops: norm, birlestir(map) (the class-list merge, writes qx_siniflar itself),
  //      formKaydet(id, values) (the form screen's save: null or the storage's refusal)
  function devirAl(store, D, ustuneYaz, ops) {
    if (!D || typeof D !== 'object' || typeof D.sinif !== 'string' || !D.sinif.trim()) throw hata(M.devirBicim);
    var norm = ops.norm;
    var key = norm(D.sinif);
    var liste = Array.isArray(D.liste) ? D.liste : [];
    var gelenKayit = Array.isArray(D.kayitlar) ? D.kayitlar : [];
    var formlar = D.formlar && typeof D.formlar === 'object' && !Array.isArray(D.formlar) ? D.formlar : {};
    var sonuc = { ogrenci: 0, kayit: 0, sigmayan: 0, form: 0, atlanan: [] };
    var is = islem(store);
    try {
      if (liste.length) {
        is.not('qx_siniflar');
        var m = {};
        m[key] = liste;
        // The class-list merge throws when storage refuses the write; the catch below undoes all.
        var r = ops.birlestir(m) || {};
        sonuc.ogrenci = r.ogrenci || 0;
      }

      var yerel = oku(store, 'qx_rehber_kayit', []);
      if (!Array.isArray(yerel)) yerel = [];
      var zler = new Set(yerel.map(function (x) { return x && x.z; }));
      var yeni = [];
      gelenKayit.forEach(function (x) {
        if (!x || typeof x !== 'object' || Array.isArray(x) || typeof x.z !== 'number' || zler.has(x.z)) return;
        zler.add(x.z);
        yeni.push(x);
      });
      // The teacher's own lines are never pushed out by a handover: when the book would pass
      // its size, only the newest handed-over lines that still fit come in, and the screen
      // says how many stayed out.
      var yer = Math.max(0, BOYUT - yerel.length);
      if (yeni.length > yer) {
        yeni.sort(function (a, b) { return a.z - b.z; });
        sonuc.sigmayan = yeni.length - yer;
        yeni = yer ? yeni.slice(yeni.length - yer) : [];
      }
      if (yeni.length) is.yaz('qx_rehber_kayit', JSON.stringify(yerel.concat(yeni)));
      sonuc.kayit = yeni.length;

      Object.keys(formlar).forEach(function (k) {
        // Only saved forms travel in a handover; any other key would overwrite unrelated data.
        if (k.indexOf('qx_f_') !== 0 || k.length <= 5) return;
        var yerelForm = oku(store, k, null);
        var ys = formSinifi(yerelForm, norm);
        if (ys && ys !== key && !ustuneYaz) {
          sonuc.atlanan.push(k.slice(5));
          return;
        }
        // The form screen owns these records and writes them itself.
        is.not(k);
        var red = ops.formKaydet(k.slice(5), formlar[k]);
        if (red) throw red;
        sonuc.form++;
      });
    } catch {
      is.geriAl();
      throw hata(M.devirDolu);
    }
    sonuc.sinif = key;
    return sonuc;
  }

  /* ---- File names ---- */

  function guvenli(t) {
    var R = typeof RHB_RAPOR !== 'undefined' ? RHB_RAPOR : require('./rapor.js');
    return R.guvenli(t);
  }

  function yedekAdi(simdi) {
    return 'rehberlik-yedek-' + (simdi || new Date()).toISOString().slice(0, 10) + '.rhbyedek';
  }

  function devirAdi(sinif) { return 'sinif-devri-' + guvenli(sinif) + '.rhbdevir'; }

  return {
    DOSYA_EN_BUYUK: DOSYA_EN_BUYUK,
    boyutUygun: boyutUygun,
    TEKRAR: TEKRAR,
    TEKRAR_EN_AZ: TEKRAR_EN_AZ,
    TEKRAR_EN_COK: TEKRAR_EN_COK,
    HARIC: HARIC,
    MESAJ: M,
    b64: b64,
    b64Coz: b64Coz,
    webCrypto: webCrypto,
    sifrele: sifrele,
    sifreliDosya: sifreliDosya,
    coz: coz,
    cozMetin: cozMetin,
    cozDosya: cozDosya,
    zarfMetni: zarfMetni,
    haricMi: haricMi,
    tumVeri: tumVeri,
    geriYukle: geriYukle,
    devirVeri: devirVeri,
    devirAl: devirAl,
    formSinifi: formSinifi,
    yedekAdi: yedekAdi,
    devirAdi: devirAdi,
  };
})();
if (typeof module === 'object' && module.exports) module.exports = RHB_YEDEK;
