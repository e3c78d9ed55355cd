/* Goal pool: the built-in goal and activity bank (www/data/hedef-bankasi.js) as the yearly
   plan and the goal-bank screen read it, with the school-year month order they share. */
var BEP_HAVUZ = (function () {
  'use strict';
  var VERI = typeof HEDEF_BANKASI !== 'undefined' ? HEDEF_BANKASI : require('./data/hedef-bankasi.js');

  var AYLAR = ['Eylül', 'Ekim', 'Kasım', 'Aralık', 'Ocak', 'Şubat', 'Mart', 'Nisan', 'Mayıs',
    'Haziran', 'Temmuz', 'Ağustos'];

  // The school year that contains the date: from September on, this year and the next.
  function buYil(bugun) {
    var d = bugun || new Date();
    var y = d.getMonth() + 1 >= 9 ? d.getFullYear() : d.getFullYear() - 1;
    return y + '-' + (y + 1);
  }

  // Entry of a school-year text (trimmed; the current school year when empty), or null.
  function hedefBul(yil, bugun) {
    var k = String(yil == null ? '' : yil).trim() || buYil(bugun);
    return Object.prototype.hasOwnProperty.call(VERI.yillar, k) ? VERI.yillar[k] : null;
  }

  // Position in the school-year order; a text that is no month sorts after all months.
  function aySira(ad) {
    var i = AYLAR.indexOf(String(ad == null ? '' : ad).trim());
    return i < 0 ? AYLAR.length : i;
  }

  return {
    AYLAR: AYLAR,
    HEDEF: VERI.yillar,
    ORNEK: VERI.ornekTemalar,
    buYil: buYil,
    hedefBul: hedefBul,
    aySira: aySira,
  };
})();
if (typeof module === 'object' && module.exports) module.exports = BEP_HAVUZ;
