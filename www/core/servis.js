/*
 * SERVIS — the one client for the two optional online services: the account and data
 * service, and the suggestion service. The addresses are build settings and live only
 * in AYAR below; no other module writes an address.
 *
 * Members: AYAR, xjBase(host), hesapVar(host), cevrimici(),
 *   account:     hesapIstek(path, body, token), register, login, sync, logout, deleteAccount
 *   data:        veriGetir(path), mebGuncel(), mevzuat()
 *   suggestions: oneriIstek(path, body, yedekli), evrakOner, belgeBenzer, sinavOner, sinavPerformans
 * Every call is refused with a Turkish message while the browser reports being offline.
 */
var SERVIS = (function () {
  'use strict';

  // Build settings: no address is built in. tools/vendor writes servis-ayar.js from the
  // PELMIRA_HESAP_ADRESI, PELMIRA_HESAP_KOKENLERI, PELMIRA_ONERI_ADRESI and
  // PELMIRA_ONERI_YEDEK_ADRESI variables of the build; without them nothing is ever sent.
  var AYAR = {
    // Account and data service (sign-in, sync, yearly ministry data, regulations).
    XJ_BASE: '',
    // Host names under which the page is served by the account service's own hosting;
    // there requests stay on the page's origin. The launcher's 127.0.0.1 is never one.
    XJ_AYNI_KOKEN: [],
    // Suggestion service: primary and fallback hosts serving the same paths.
    ONERI_ANA: '',
    ONERI_YEDEK: '',
  };
  var verilen = typeof SERVIS_AYAR === 'object' && SERVIS_AYAR ? SERVIS_AYAR : {};
  Object.keys(AYAR).forEach(function (k) {
    var v = verilen[k];
    if (Array.isArray(AYAR[k]) ? Array.isArray(v) : typeof v === 'string') AYAR[k] = k === 'XJ_AYNI_KOKEN' ? v.slice() : v.replace(/\/+$/, '');
  });

  var CEVRIMDISI = 'İnternet bağlantısı yok. Bağlantı gelince yeniden deneyin.';
  var OKUNAMADI = 'Sunucunun yanıtı okunamadı.';
  var ULASILAMADI = 'Sunucuya ulaşılamadı. İnternet bağlantınızı denetleyip yeniden deneyin.';
  var HESAP_YOK = 'Bu kurulumda bir hesap ve veri hizmeti tanımlı değil.';
  var ONERI_YOK = 'Bu kurulumda bir öneri hizmeti tanımlı değil.';

  function cevrimici() {
    return !(typeof navigator !== 'undefined' && navigator && navigator.onLine === false);
  }

  function ayniKokende(host) {
    if (host == null && typeof location !== 'undefined') host = location.hostname;
    host = String(host || '').toLowerCase();
    return AYAR.XJ_AYNI_KOKEN.some(function (d) {
      return host === d || host.slice(-(d.length + 1)) === '.' + d;
    });
  }

  function xjBase(host) {
    return ayniKokende(host) ? '' : AYAR.XJ_BASE;
  }

  // Is there an account and data service to talk to at all (its own hosting counts)?
  function hesapVar(host) {
    return ayniKokende(host) || AYAR.XJ_BASE !== '';
  }

  function hata(mesaj, ek) {
    var e = new Error(mesaj);
    if (ek) Object.keys(ek).forEach(function (k) { e[k] = ek[k]; });
    return e;
  }

  // The browser's own network error says nothing useful in Turkish.
  function ag(url, init) {
    return fetch(url, init).catch(function () { throw hata(ULASILAMADI, { ag: true }); });
  }

  function getir(url, init) {
    if (!cevrimici()) return Promise.reject(hata(CEVRIMDISI, { cevrimdisi: true }));
    return ag(url, init);
  }

  // Account calls: every body is JSON; a failed status carries the body's `error`.
  function hesapIstek(path, body, token) {
    if (!hesapVar()) return Promise.reject(hata(HESAP_YOK, { hizmetYok: true }));
    var headers = { 'content-type': 'application/json' };
    if (token) headers.authorization = 'Bearer ' + token;
    return getir(xjBase() + path, { method: 'POST', headers: headers, body: JSON.stringify(body || {}) })
      .then(function (r) {
        return r.text().then(function (metin) {
          var j;
          try {
            j = JSON.parse(metin);
          } catch {
            // The parser's own English message would mean nothing to a teacher.
            throw hata(r.ok ? OKUNAMADI : 'HTTP ' + r.status, { durum: r.status });
          }
          if (!r.ok) throw hata((j && j.error) || 'HTTP ' + r.status, { durum: r.status });
          return j;
        });
      });
  }

  // Data files: revalidated with the server every time; anything but a JSON answer
  // with an OK status rejects.
  function veriGetir(path) {
    if (!hesapVar()) return Promise.reject(hata(HESAP_YOK, { hizmetYok: true }));
    return getir(xjBase() + path, { method: 'GET', cache: 'no-cache' }).then(function (r) {
      if (!r.ok) throw hata('HTTP ' + r.status, { durum: r.status });
      return r.json();
    });
  }

  // Suggestion calls: no credentials; a body that is no JSON counts as an empty object.
  // With `yedekli`, 404, 405 or no connection sends the same request once to the fallback.
  function oneriIstek(path, body, yedekli) {
    if (!AYAR.ONERI_ANA) return Promise.reject(hata(ONERI_YOK, { hizmetYok: true }));
    var init = {
      method: 'POST', credentials: 'omit',
      headers: { 'Content-Type': 'application/json' }, body: JSON.stringify(body || {}),
    };
    function cevap(r) {
      return r.text().then(function (metin) {
        var j;
        try { j = JSON.parse(metin); } catch { j = {}; }
        if (!j || typeof j !== 'object') j = {};
        if (!r.ok) throw hata(j.message || 'HTTP ' + r.status, { durum: r.status, mesaj: j.message || '' });
        return j;
      });
    }
    return getir(AYAR.ONERI_ANA + path, init).then(function (r) {
      if (yedekli && AYAR.ONERI_YEDEK && (r.status === 404 || r.status === 405)) return ag(AYAR.ONERI_YEDEK + path, init).then(cevap);
      return cevap(r);
    }, function (e) {
      if (!yedekli || !e.ag || !AYAR.ONERI_YEDEK) throw e;
      return ag(AYAR.ONERI_YEDEK + path, init).then(cevap);
    });
  }

  function kes(v, n) {
    return typeof v === 'string' ? v.slice(0, n) : Array.isArray(v) ? v.slice(0, n) : v;
  }

  return {
    AYAR: AYAR,
    xjBase: xjBase,
    hesapVar: hesapVar,
    cevrimici: cevrimici,
    hesapIstek: hesapIstek,
    register: function (email, password) { return hesapIstek('/api/register', { email: email, password: password }); },
    login: function (email, password) { return hesapIstek('/api/login', { email: email, password: password }); },
    sync: function (token, app, since, changes) {
      return hesapIstek('/api/sync', { app: app, since: since, changes: changes || [] }, token);
    },
    logout: function (token) { return hesapIstek('/api/logout', {}, token); },
    deleteAccount: function (token) { return hesapIstek('/api/delete-account', {}, token); },
    veriGetir: veriGetir,
    mebGuncel: function () { return veriGetir('/data/meb-guncel.json'); },
    mevzuat: function () { return veriGetir('/data/mevzuat.json'); },
    oneriIstek: oneriIstek,
    evrakOner: function (body) { return oneriIstek('/api/evrak/oner', body, true); },
    belgeBenzer: function (body) {
      body = body || {};
      return oneriIstek('/api/belge/benzer', { metin: kes(body.metin, 14000), acik: kes(body.acik, 30) });
    },
    sinavOner: function (body) { return oneriIstek('/api/sinav/oner', body); },
    sinavPerformans: function (body) { return oneriIstek('/api/sinav/performans', body); },
  };
})();

if (typeof module === 'object' && module.exports) module.exports = SERVIS;
