/*
 * SERVIS — the one client for the two optional online services: the account and data
 * service, and the suggestion service. The addresses are build settings and live only
 * in AYAR below; no other module writes an address.
 *
 * Members: AYAR, xjBase(host), cevrimici(),
 *   account:     hesapIstek(path, body, token), register, login, sync, logout, deleteAccount
 *   data:        veriGetir(path), mebGuncel(), mevzuat()
 *   suggestions: oneriIstek(path, body, yedekli), evrakOner, belgeBenzer, sinavOner, sinavPerformans
 * Every call is refused with a Turkish message while the browser reports being offline.
 */
var SERVIS = (function () {
  'use strict';

  // Build settings. A build for another host edits this block and nothing else.
  var AYAR = {
    // Account and data service (sign-in, sync, yearly ministry data, regulations).
    XJ_BASE: 'https://hesap.belgrin.com.tr',
    // Host names under which the page is served by the account service's own hosting;
    // there requests stay on the page's origin. The launcher's 127.0.0.1 is never one.
    XJ_AYNI_KOKEN: ['hesap.belgrin.com.tr', 'uygulama.belgrin.com.tr'],
    // Suggestion service: primary and fallback hosts serving the same paths.
    ONERI_ANA: 'https://oneri.belgrin.com.tr',
    ONERI_YEDEK: 'https://oneri-yedek.belgrin.com.tr',
  };

  var CEVRIMDISI = 'İnternet bağlantısı yok. Bağlantı gelince yeniden deneyin.';
  var OKUNAMADI = 'Sunucunun yanıtı okunamadı.';
  var ULASILAMADI = 'Sunucuya ulaşılamadı. İnternet bağlantınızı denetleyip yeniden deneyin.';

  function cevrimici() {
    return !(typeof navigator !== 'undefined' && navigator && navigator.onLine === false);
  }

  function xjBase(host) {
    if (host == null && typeof location !== 'undefined') host = location.hostname;
    host = String(host || '').toLowerCase();
    var ayni = AYAR.XJ_AYNI_KOKEN.some(function (d) {
      return host === d || host.slice(-(d.length + 1)) === '.' + d;
    });
    return ayni ? '' : AYAR.XJ_BASE;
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
    return getir(xjBase() + path, { method: 'GET', cache: 'no-cache' }).then(function (r) {
      if (!r.ok) throw hata('HTTP ' + r.status, { durum: r.status });
      return r.json();
    });
  }

  // Suggestion calls: no credentials; a body that is no JSON counts as an empty object.
  // With `yedekli`, 404, 405 or no connection sends the same request once to the fallback.
  function oneriIstek(path, body, yedekli) {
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
      if (yedekli && (r.status === 404 || r.status === 405)) return ag(AYAR.ONERI_YEDEK + path, init).then(cevap);
      return cevap(r);
    }, function (e) {
      if (!yedekli || !e.ag) throw e;
      return ag(AYAR.ONERI_YEDEK + path, init).then(cevap);
    });
  }

  function kes(v, n) {
    return typeof v === 'string' ? v.slice(0, n) : Array.isArray(v) ? v.slice(0, n) : v;
  }

  return {
    AYAR: AYAR,
    xjBase: xjBase,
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
