// Add-on module 21: one-per-line text areas become row editors, and every editable row list
// gets up/down buttons.
var EK21 = (function (G) {
  'use strict';
  var TR = typeof TRK === 'object' && TRK ? TRK : require('../core/metin.js');
  var SATIRLI = /her satır|satıra bir|alt alta|satır başına/;

  // Only the templates present now are converted; the stored value (lines joined by line
  // feeds) is the same in both controls, so saved forms stay valid.
  function donustur(T) {
    (T || []).forEach(function (e) {
      (e.alan || []).forEach(function (f) {
        if (!f || (f.type !== 'area' && f.type !== 'textarea')) return;
        if (!SATIRLI.test(TR.kucuk(f.l))) return;
        f.type = 'list';
        if (!f.add) f.add = '+ Satır ekle';
      });
    });
  }

  var api = { donustur: donustur };
  if (typeof document === 'undefined') return api;
  if (G.QX && G.QX.T) donustur(G.QX.T);

  function girdi(li) { return li && li.querySelector(':scope > input'); }

  function tasi(li, yon) {
    var komsu = yon < 0 ? li.previousElementSibling : li.nextElementSibling;
    var a = girdi(li);
    var b = girdi(komsu);
    if (!a || !b) return;
    var t = a.value;
    a.value = b.value;
    b.value = t;
    a.dispatchEvent(new Event('input', { bubbles: true }));
    b.dispatchEvent(new Event('input', { bubbles: true }));
    b.focus();
  }

  function donat(kok) {
    kok.querySelectorAll('ul.list > li').forEach(function (li) {
      if (li.querySelector(':scope > .ek21ok') || !girdi(li)) return;
      var sil = Array.prototype.find.call(li.querySelectorAll(':scope > button'), function (b) { return b.textContent.trim() === '−'; });
      if (!sil) return;
      [['↑', 'Yukarı taşı', -1], ['↓', 'Aşağı taşı', 1]].forEach(function (d) {
        sil.before(G.h('button', {
          type: 'button', class: 'sec ek21ok', title: d[1], 'aria-label': d[1], text: d[0],
          on: { click: function () { tasi(li, d[2]); } },
        }));
      });
    });
  }

  G.document.head.appendChild(G.h('style', { id: 'ek21Stil', text: '.ek21ok{padding:6px 10px!important}@media print{.ek21ok{display:none!important}}' }));
  var bekliyor = false;
  function izle() {
    var w = G.document.getElementById('work');
    if (!w) return;
    donat(w);
    new MutationObserver(function () {
      if (bekliyor) return;
      bekliyor = true;
      G.requestAnimationFrame(function () { bekliyor = false; donat(w); });
    }).observe(w, { childList: true, subtree: true });
  }
  izle();
  api.donat = donat;
  return api;
})(typeof window !== 'undefined' ? window : globalThis);
if (typeof module === 'object' && module.exports) module.exports = EK21;
