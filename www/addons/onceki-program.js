// Grades that still follow the previous curriculum in 2026-2027: every grade list in the work
// area marks them, and choosing one shows a note under the list.
var ONCEKI = (function (G) {
  'use strict';
  var SINIFLAR = ['4', '8', '12'];
  var ISARET = ' ⚠ bu yıl önceki program';
  var NOT = "2026-2027'de 4., 8. ve 12. sınıflar önceki öğretim programıyla okutulur (Maarif Modeli bu yıl 1, 2, 3, 5, 6, 7, 9, 10 ve 11. sınıflarda). " +
    'Listedeki öğrenme çıktıları yeni programdandır; genel derslerde önceki programın kazanımlarını kullanın. ' +
    'Meslek alan dersleri için okulunuzun çerçeve programını kontrol edin.';

  // A grade option: digits as value, a text such as "8. sınıf" (any case).
  function sinifSecenegi(deger, metin) {
    return /^\d+$/.test(String(deger)) && /^\d+\.? ?sınıf/.test(String(metin).toLocaleLowerCase('tr-TR'));
  }
  function oncekiMi(deger, metin) { return sinifSecenegi(deger, metin) && SINIFLAR.indexOf(String(deger)) >= 0; }

  var api = { SINIFLAR: SINIFLAR, ISARET: ISARET, NOT: NOT, sinifSecenegi: sinifSecenegi, oncekiMi: oncekiMi };
  if (typeof document === 'undefined') return api;

  var izlenen = new WeakSet();

  function notKutusu(sec) {
    var yer = sec.parentElement;
    if (!yer) return;
    var kutu = Array.prototype.find.call(yer.children, function (c) { return c.classList.contains('onceki-not'); });
    var o = sec.options[sec.selectedIndex];
    var gerek = o && oncekiMi(o.value, o.text);
    if (gerek && !kutu) {
      yer.appendChild(G.h('p', { class: 'msg err onceki-not noprint', role: 'note', text: NOT }));
    } else if (!gerek && kutu) kutu.remove();
  }

  function incele(sec) {
    var var_ = false;
    Array.prototype.forEach.call(sec.options, function (o) {
      if (!oncekiMi(o.value, o.text)) return;
      var_ = true;
      if (o.text.indexOf(ISARET) < 0) o.text = o.text + ISARET;
    });
    if (!var_) return;
    if (!izlenen.has(sec)) {
      izlenen.add(sec);
      sec.addEventListener('change', function () { incele(sec); });
    }
    notKutusu(sec);
  }

  var bekliyor = false;
  function tara() {
    bekliyor = false;
    var w = document.getElementById('work');
    if (w) w.querySelectorAll('select').forEach(incele);
  }
  function planla() {
    if (bekliyor) return;
    bekliyor = true;
    G.requestAnimationFrame(tara);
  }

  function kur() {
    if (api.kurulu) return;
    api.kurulu = true;
    new MutationObserver(planla).observe(document.body, { childList: true, subtree: true });
    tara();
  }
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', kur);
  else kur();
  return api;
})(typeof window !== 'undefined' ? window : globalThis);
if (typeof module === 'object' && module.exports) module.exports = ONCEKI;
