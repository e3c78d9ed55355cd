// Template registry: adds the registry members to the core object QX (created by the
// document engine, which loads earlier). Pure, so node tests require it; the page helpers and
// the base dispatcher are in sayfa.js.
(function (G) {
  'use strict';
  var QX = G.QX || (G.QX = {});

  var T = G.TRK || require('./metin.js');

  QX.T = QX.T || [];

  // Search folding of the text module, so "ŞÖK" and "sok" meet.
  QX.norm = T.katla;

  QX.get = function (id) {
    for (var i = 0; i < QX.T.length; i++) if (QX.T[i] && QX.T[i].id === id) return QX.T[i];
    return undefined;
  };

  function secenekMetni(e) {
    return (e.alan || []).map(function (f) { return (f && f.opts ? f.opts : []).join(' '); }).join(' ');
  }

  // Word stems of an entry for the Turkish-aware match, kept per entry while its texts stay
  // the same (own documents are renamed in place).
  function kokler(e) {
    var metin = [e.baslik, e.kat, secenekMetni(e), e.ara].join(' ');
    if (!e.__kok || e.__kok.m !== metin) {
      Object.defineProperty(e, '__kok', { value: { m: metin, k: T.aramaKokleri(metin) }, configurable: true, writable: true });
    }
    return e.__kok.k;
  }

  // Every word must occur in the title, category or select options (registry order); after
  // those come the entries where every word starts a word of the title, category, options or
  // search words (`ara`), endings and softened consonants aside ("tutanak" → "Tutanağı").
  QX.search = function (text) {
    var q = QX.norm(text).trim();
    if (!q) return QX.T;
    var kelimeler = q.split(/\s+/);
    var once = QX.T.filter(function (e) {
      var n = QX.norm((e.baslik || '') + ' ' + (e.kat || '') + ' ' + secenekMetni(e));
      return kelimeler.every(function (k) { return n.indexOf(k) >= 0; });
    });
    return once.concat(QX.T.filter(function (e) { return once.indexOf(e) < 0 && T.aramaUyar(q, kokler(e)); }));
  };

  QX.build = function (id, profil, degerler) {
    var e = QX.get(id);
    return e.build(profil || {}, degerler || QX.defaults(e));
  };

  // File names keep Turkish letters but nothing a file system could object to.
  QX.dosyaAdi = function (baslik, tarihMetni, uzanti) {
    return T.dosyaAdiTemizle(String(baslik || '') + ' ' + String(tarihMetni || ''), '_') + '.' + uzanti;
  };

  // Letters offered in this edition: teacher-facing petitions and general correspondence.
  QX.yaziFiltre = function (k, c) {
    if (c === 'Öğretmen Dilekçeleri' || c === 'Genel Yazışmalar' || c === 'Öğrenci İşleri') return true;
    return ['Öğretmen', 'Rehber', 'Kulüp', 'Belirli', 'Nöbet', 'Sınav', 'Egzersiz', 'Gezi', 'Ders '].some(function (s) {
      return String(k).indexOf(s) >= 0;
    });
  };
})(typeof window !== 'undefined' ? window : globalThis);

if (typeof module === 'object' && module.exports) module.exports = (typeof window !== 'undefined' ? window : globalThis).QX;
