/* QXX — plan helpers: the school-year months that the plan tools and the step wizard
   (planlar-ui.js, which adds QXX.ui) share. Pure: no DOM. */
var QXX = (function () {
  'use strict';

  var AYLAR = ['Eylül', 'Ekim', 'Kasım', 'Aralık', 'Ocak', 'Şubat', 'Mart', 'Nisan', 'Mayıs', 'Haziran'];

  function iki(n) { return (n < 10 ? '0' : '') + n; }

  // First year of a school-year text ("2026-2027"); without four leading digits the
  // school year of today (September starts a new one).
  function yilBasi(yil, bugun) {
    var m = /^\s*(\d{4})/.exec(yil == null ? '' : String(yil));
    if (m) return Number(m[1]);
    var d = bugun || new Date();
    return d.getMonth() >= 8 ? d.getFullYear() : d.getFullYear() - 1;
  }

  // The ten teaching months of a school year with their first and last ISO days.
  function egitimAylari(yil, bugun) {
    var y = yilBasi(yil, bugun);
    return AYLAR.map(function (ad, i) {
      var yy = i < 4 ? y : y + 1, ay = i < 4 ? i + 9 : i - 3;
      var son = new Date(yy, ay, 0).getDate();
      return { ad: ad, ilk: yy + '-' + iki(ay) + '-01', son: yy + '-' + iki(ay) + '-' + iki(son) };
    });
  }

  return { AYLAR: AYLAR, yilBasi: yilBasi, egitimAylari: egitimAylari, ui: {} };
})();
if (typeof module === 'object' && module.exports) module.exports = QXX;
