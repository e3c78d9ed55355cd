/*
 * XJ — the optional account and synchronisation between the teacher's devices.
 *
 * Loaded among the first scripts: from init() on it stamps every write and removal of a
 * tracked localStorage key with the time of the change (xj_meta_<app>); a signed-in device
 * sends what changed since it last sent it and takes what the account's other devices
 * changed (newest change wins; on equal times the local value stays). It also owns the
 * header badge and the panel "Hesap ve eşitleme", and starts the yearly-data check.
 *
 * Members: init(config), sync(), panel(element), mebLine(), acct(), paint(),
 *          olustur(ortam) (a fresh instance over given storage, service and timers; tests).
 * Own keys (written with the browser's unwrapped operations, so never stamped):
 *   xj_acct {email, token, pushed}, xj_meta_<app> {key: time}, xj_last_<app> cursor.
 */
var XJ = (function () {
  'use strict';

  var BEKLE = 4000; // debounce after the last tracked write
  var TIK = 60000; // periodic synchronisation
  var ILK = 800; // first synchronisation and yearly-data check after init
  var SIL_SURE = 3000; // the delete button stays armed this long
  // One request carries at most this much; the rest follows at once in the next one.
  var PARTI_SAYI = 500;
  var PARTI_BAYT = 4 * 1024 * 1024;

  function olustur(o) {
    var st = o.storage;
    var proto = o.proto;
    var hamSet = proto.setItem;
    var hamDel = proto.removeItem;
    var cfg = { app: 'x', match: function () { return true; }, onRemote: null };
    var basladi = false;
    var calisiyor = false;
    var durum = '';
    var panelEl = null;
    var ertele = null;
    var api = {};

    function oku(k) { try { return st.getItem(k); } catch { return null; } }
    function yaz(k, v) { hamSet.call(st, k, v); }
    function sil(k) { try { hamDel.call(st, k); } catch { /* nothing to remove */ } }
    function json(k, def) {
      try { return JSON.parse(oku(k)) || def; } catch { return def; }
    }
    function metaAnahtar() { return 'xj_meta_' + cfg.app; }
    function sonAnahtar() { return 'xj_last_' + cfg.app; }
    function meta() { var m = json(metaAnahtar(), {}); return typeof m === 'object' && !Array.isArray(m) ? m : {}; }
    function son() { var n = Number(json(sonAnahtar(), 0)); return isFinite(n) && n > 0 ? n : 0; }
    function acct() {
      var a = json('xj_acct', null);
      return a && typeof a === 'object' && typeof a.token === 'string' && a.token ? a : null;
    }

    function izli(k) {
      k = String(k);
      return k.indexOf('xj_') !== 0 && k.indexOf('meb_data') !== 0 && !!cfg.match(k);
    }

    function servis() { return o.servis(); }
    function yapilandi() { var s = servis(); return !!(s && s.hesapVar && s.hesapVar()); }

    function damgala(k) {
      var m = meta();
      m[k] = o.now();
      try { yaz(metaAnahtar(), JSON.stringify(m)); } catch { /* full storage: the value itself was written */ }
      if (acct()) {
        o.clearTimeout(ertele);
        ertele = o.setTimeout(sync, BEKLE);
      }
    }

    // Storage.prototype is shared by localStorage and sessionStorage: only localStorage
    // writes of tracked keys after init count.
    function sar() {
      if (proto.setItem.__xj) return;
      var setItem = function (k, v) {
        var r = hamSet.call(this, k, v);
        if (basladi && this === st && izli(k)) damgala(String(k));
        return r;
      };
      var removeItem = function (k) {
        var r = hamDel.call(this, k);
        if (basladi && this === st && izli(k)) damgala(String(k));
        return r;
      };
      setItem.__xj = removeItem.__xj = true;
      proto.setItem = setItem;
      proto.removeItem = removeItem;
    }

    // A lone surrogate half (a cut emoji) is no valid text for the service; it travels as
    // the replacement character, and the local value stays as it is.
    function temiz(v) {
      return v != null && typeof v.toWellFormed === 'function' ? v.toWellFormed() : v;
    }

    function saat() {
      var d = new Date(o.now());
      return String(d.getHours()).padStart(2, '0') + ':' + String(d.getMinutes()).padStart(2, '0') + ':' + String(d.getSeconds()).padStart(2, '0');
    }

    function yenile() {
      if (typeof cfg.onRemote === 'function') return cfg.onRemote();
      var el = o.document && o.document.activeElement;
      if (el && /^(INPUT|TEXTAREA|SELECT)$/.test(el.tagName)) {
        // Typing is never cut off: the page reloads when the field is left.
        el.addEventListener('blur', function () { o.reload(); }, { once: true });
      } else {
        o.reload();
      }
    }

    function sync() {
      var a = acct();
      var s = servis();
      if (!a || calisiyor || !yapilandi() || !s.cevrimici()) return Promise.resolve(false);
      calisiyor = true;
      var m = meta();
      var pushed = a.pushed && typeof a.pushed === 'object' ? a.pushed : {};
      var giden = [];
      var bayt = 0;
      var kaldi = false;
      Object.keys(m).forEach(function (k) {
        if (k in pushed && !(m[k] > pushed[k])) return;
        if (kaldi) return;
        var v = temiz(oku(k));
        var boy = k.length + (v ? v.length : 0);
        if (giden.length >= PARTI_SAYI || (giden.length && bayt + boy > PARTI_BAYT)) { kaldi = true; return; }
        bayt += boy;
        giden.push({ k: k, v: v, t: m[k] });
      });
      return s.sync(a.token, cfg.app, son(), giden).then(function (j) {
        var b = acct();
        // Signed out or deleted while the request ran: the answer belongs to no one here.
        if (!b || b.token !== a.token) { calisiyor = false; api.paint(); return false; }
        if (!j || !Array.isArray(j.changes) || typeof j.now !== 'number') throw new Error('Sunucunun yanıtı okunamadı.');
        var p = b.pushed && typeof b.pushed === 'object' ? b.pushed : {};
        giden.forEach(function (c) { p[c.k] = c.t; });
        var m2 = meta();
        var degisen = 0;
        var dolu = false;
        j.changes.forEach(function (c) {
          // The service may only bring the program's own data, never our keys or others.
          if (!c || typeof c.k !== 'string' || typeof c.t !== 'number' || !izli(c.k)) return;
          if (c.v !== null && typeof c.v !== 'string') return;
          if (m2[c.k] != null && !(m2[c.k] < c.t)) return;
          var once = oku(c.k);
          try {
            if (c.v === null) hamDel.call(st, c.k); else yaz(c.k, c.v);
          } catch {
            dolu = true;
            return;
          }
          m2[c.k] = c.t;
          p[c.k] = c.t;
          if (once !== c.v) degisen++;
        });
        b.pushed = p;
        yaz(metaAnahtar(), JSON.stringify(m2));
        yaz('xj_acct', JSON.stringify(b));
        // With a value left unstored the cursor stays, so the same answer comes again.
        if (!dolu) yaz(sonAnahtar(), JSON.stringify(j.now));
        calisiyor = false;
        durum = dolu
          ? 'Eşitleme hatası: Bu cihazın depolama alanı dolu; bazı kayıtlar alınamadı.'
          : 'Son eşitleme: ' + saat();
        if (degisen) yenile();
        api.paint();
        if (!dolu && (kaldi || j.more)) o.setTimeout(sync, 0);
        return true;
      }).catch(function (e) {
        calisiyor = false;
        var msg = (e && e.message) || String(e);
        durum = 'Eşitleme hatası: ' + msg;
        if (msg.indexOf('Oturum') >= 0) sil('xj_acct');
        api.paint();
        return false;
      });
    }

    function girisYap(yeni, email, sifre) {
      var s = servis();
      durum = 'Bekleyin…';
      api.paint();
      return (yeni ? s.register(email, sifre) : s.login(email, sifre)).then(function (j) {
        if (!j || typeof j.token !== 'string' || !j.token) throw new Error('Sunucunun yanıtı okunamadı.');
        yaz('xj_acct', JSON.stringify({ email: String(j.email || email), token: j.token, pushed: {} }));
        yaz(sonAnahtar(), '0');
        // Data that was here before signing in counts as oldest: the account's copy wins.
        var m = meta();
        for (var i = 0; i < st.length; i++) {
          var k = st.key(i);
          if (k != null && izli(k) && !(k in m)) m[k] = 1;
        }
        yaz(metaAnahtar(), JSON.stringify(m));
        durum = 'Giriş yapıldı.';
        api.paint();
        return sync();
      }).catch(function (e) {
        durum = (e && e.message) || String(e);
        api.paint();
        return false;
      });
    }

    function cikisYap() {
      var a = acct();
      if (a) servis().logout(a.token).catch(function () { /* the token dies with the record here */ });
      sil('xj_acct');
      durum = 'Çıkış yapıldı. Veriler bu cihazda duruyor.';
      api.paint();
    }

    function hesabiSil() {
      var a = acct();
      if (!a) return Promise.resolve(false);
      return servis().deleteAccount(a.token).then(function () {
        sil('xj_acct');
        durum = 'Hesap ve sunucudaki veriler silindi. Bu cihazdaki veriler duruyor.';
        api.paint();
        return true;
      }, function (e) {
        durum = (e && e.message) || String(e);
        api.paint();
        return false;
      });
    }

    function mebLine() { return o.meb() ? o.meb().mebLine() : 'MEB verisi: ? eğitim-öğretim yılı, sürüm ? (uygulamaya gömülü).'; }
    function mebBekleyen() { return o.meb() && o.meb().bekleyen ? o.meb().bekleyen() : null; }
    function mebKontrol() {
      if (!yapilandi() || !o.meb()) return Promise.resolve(null);
      return o.meb().mebCheck();
    }

    // ---- screen ----
    function panel(el) {
      var d = o.document;
      panelEl = el;
      var e = o.h();
      var a = acct();
      var parcalar = [e('h2', { text: 'Hesap ve eşitleme' }), e('p', { id: 'xjMeb', text: mebLine() })];
      var yeni = mebBekleyen();
      if (yeni) {
        parcalar.push(e('p', { id: 'xjMebYeni' }, [
          'Yeni MEB verisi indirildi: ' + yeni.yil + ' sürüm ' + yeni.versiyon + '. ',
          e('button', { id: 'xjMebApply', type: 'button', text: 'Şimdi uygula', on: { click: function () { o.reload(); } } }),
        ]));
      }
      parcalar.push(e('p', { id: 'xjBilgi', text: 'Hesap isteğe bağlıdır. Hesap açmadan her şey yalnızca bu cihazda kalır. ' +
        'Hesapla giriş yaparsanız verileriniz şifreli bağlantı üzerinden yalnızca kendi hesabınıza gönderilir ' +
        've telefonunuzla bilgisayarınız arasında eşit tutulur.' }));
      if (!yapilandi()) {
        parcalar.push(e('p', { id: 'xjYok', class: 'msg err', text: 'Bu kurulumda bir eşitleme hizmeti tanımlı değil; ' +
          'bu yüzden hesap açılamaz ve hiçbir veri gönderilmez. Okulunuzun, ilçenizin ya da ilinizin çalıştırdığı ' +
          'Pelmira hizmetini kullanmak için programın o hizmetin adresiyle derlenmiş sürümünü kurun ' +
          '(derlerken PELMIRA_HESAP_ADRESI ayarı; ayrıntısı README dosyasının "Hesap ve eşitleme hizmeti" bölümünde).' }));
      } else if (!a) {
        var em = e('input', { id: 'xjEmail', type: 'email', placeholder: 'E-posta', autocomplete: 'email', 'aria-label': 'E-posta' });
        var pw = e('input', { id: 'xjPw', type: 'password', placeholder: 'Şifre (en az 8 karakter)', autocomplete: 'current-password', 'aria-label': 'Şifre' });
        parcalar.push(e('form', { id: 'xjForm', class: 'xjForm', on: { submit: function (ev) { ev.preventDefault(); girisYap(false, em.value, pw.value); } } }, [
          e('label', {}, ['E-posta', em]),
          e('label', {}, ['Şifre', pw]),
        ]));
        parcalar.push(e('div', { class: 'bar' }, [
          e('button', { id: 'xjLogin', type: 'button', text: 'Giriş yap', on: { click: function () { girisYap(false, em.value, pw.value); } } }),
          e('button', { id: 'xjReg', type: 'button', class: 'sec', text: 'Hesap oluştur', on: { click: function () { girisYap(true, em.value, pw.value); } } }),
        ]));
      } else {
        var silB = e('button', { id: 'xjDel', type: 'button', class: 'sec', text: 'Hesabı sil' });
        var kurulu = null;
        silB.addEventListener('click', function () {
          if (!kurulu) {
            silB.textContent = 'Sunucudaki tüm verileriniz silinsin mi? Tekrar basın';
            kurulu = o.setTimeout(function () { kurulu = null; silB.textContent = 'Hesabı sil'; }, SIL_SURE);
            return;
          }
          o.clearTimeout(kurulu);
          kurulu = null;
          hesabiSil();
        });
        parcalar.push(e('p', { id: 'xjKim', text: 'Giriş yapıldı: ' + a.email }));
        parcalar.push(e('div', { class: 'bar' }, [
          e('button', { id: 'xjSync', type: 'button', text: 'Şimdi eşitle', on: { click: function () { durum = 'Eşitleniyor…'; api.paint(); sync(); } } }),
          e('button', { id: 'xjOut', type: 'button', class: 'sec', text: 'Çıkış yap', on: { click: cikisYap } }),
          silB,
        ]));
      }
      parcalar.push(e('p', { id: 'xjMsg', class: 'msg', role: 'status', 'aria-live': 'polite', text: durum }));
      if (!durum) parcalar[parcalar.length - 1].classList.add('hidden');
      parcalar.push(e('p', { id: 'xjAbout', style: 'margin-top:24px;border-top:2px solid #000;padding-top:8px',
        text: 'Hakkında: ' + (d.title || 'Pelmira') + '. Sınıf rehber öğretmenleri için geliştirilmiş, verileri öğretmenin kendi cihazında tutan bir yardımcı programdır; Belgrin tarafından hazırlanmıştır.' }));
      el.replaceChildren.apply(el, parcalar);
    }

    api.paint = function () {
      var d = o.document;
      if (!d) return;
      var rozet = d.getElementById('xjStat');
      if (rozet) {
        var a = acct();
        rozet.textContent = '☁ ' + (a ? a.email : 'Hesapsız (yalnız bu cihaz)') + (mebBekleyen() ? ' • Yeni MEB verisi hazır' : '');
      }
      // The panel redraws in place only while it is the screen being shown.
      if (panelEl && panelEl.isConnected && panelEl.querySelector('#xjAbout')) {
        var odak = d.activeElement && panelEl.contains(d.activeElement) ? d.activeElement.id : null;
        var em = panelEl.querySelector('#xjEmail');
        var pw = panelEl.querySelector('#xjPw');
        var degerler = em ? [em.value, pw.value] : null;
        panel(panelEl);
        if (degerler && panelEl.querySelector('#xjEmail')) {
          panelEl.querySelector('#xjEmail').value = degerler[0];
          panelEl.querySelector('#xjPw').value = degerler[1];
        }
        if (odak && d.getElementById(odak)) d.getElementById(odak).focus();
      }
    };

    api.init = function (c) {
      c = c || {};
      Object.keys(c).forEach(function (k) { if (c[k] != null) cfg[k] = c[k]; });
      if (basladi) return;
      basladi = true;
      if (o.window) o.window.addEventListener('online', function () { sync(); mebKontrol(); });
      o.setInterval(sync, TIK);
      o.setTimeout(function () { sync(); mebKontrol(); }, ILK);
    };
    api.sync = sync;
    api.panel = panel;
    api.mebLine = mebLine;
    api.acct = acct;
    api.girisYap = girisYap;
    api.cikisYap = cikisYap;
    api.hesabiSil = hesabiSil;
    api.durum = function () { return durum; };
    sar();
    return api;
  }

  var tarayici = typeof localStorage !== 'undefined' && typeof Storage !== 'undefined';
  var api = tarayici
    ? olustur({
      storage: localStorage,
      proto: Storage.prototype,
      servis: function () { return typeof SERVIS === 'object' ? SERVIS : null; },
      meb: function () { return typeof MEBK === 'object' ? MEBK : null; },
      now: function () { return Date.now(); },
      setTimeout: function (f, ms) { return setTimeout(f, ms); },
      clearTimeout: function (t) { clearTimeout(t); },
      setInterval: function (f, ms) { return setInterval(f, ms); },
      reload: function () { location.reload(); },
      h: function () { return window.h; },
      document: document,
      window: window,
    })
    : {};
  api.olustur = olustur;
  return api;
})();

if (typeof module === 'object' && module.exports) module.exports = XJ;
