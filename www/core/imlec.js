// Pointer cursor for everything that reacts to a click, including elements that only got a
// click listener from a script. Runs in the head, before any other script registers listeners.
(function (G) {
  'use strict';
  G.__zyImlecGenel = 1;
  if (G.__zyImlec || typeof document === 'undefined') return;
  G.__zyImlec = 1;

  var CSS = [
    'button,a[href],select,summary,label[for],label:has(input,select,textarea),[role=button],[role=tab],[role=link],[role=menuitem],[role=option],[onclick],',
    'input[type=button],input[type=submit],input[type=reset],input[type=checkbox],input[type=radio],input[type=file],input[type=range],input[type=color],input[type=image],[data-zy-imlec]{cursor:pointer}',
    ':disabled,[aria-disabled=true],[data-zy-imlec]:disabled{cursor:not-allowed}',
  ].join('');

  function stilEkle(kok) {
    var st = document.createElement('style');
    st.setAttribute('data-zy-imlec-css', '');
    st.textContent = CSS;
    (kok === document ? document.head || document.documentElement : kok).appendChild(st);
  }
  stilEkle(document);

  var tiklanir = new WeakSet();
  var ekle = EventTarget.prototype.addEventListener;
  EventTarget.prototype.addEventListener = function (tur, fn, sec) {
    if ((tur === 'click' || tur === 'dblclick') && this instanceof Element) tiklanir.add(this);
    return ekle.call(this, tur, fn, sec);
  };
  var d = Object.getOwnPropertyDescriptor(HTMLElement.prototype, 'onclick');
  if (d && d.set) {
    Object.defineProperty(HTMLElement.prototype, 'onclick', {
      configurable: true, enumerable: d.enumerable, get: d.get,
      set: function (v) { if (v) tiklanir.add(this); d.set.call(this, v); },
    });
  }
  var golge = Element.prototype.attachShadow;
  if (golge) {
    Element.prototype.attachShadow = function (o) {
      var kok = golge.call(this, o);
      stilEkle(kok);
      return kok;
    };
  }

  var YAZI = /^(text|search|email|url|tel|password|number|date|datetime-local|month|week|time)$/;
  function uygun(el) {
    if (el.isContentEditable || el.tagName === 'TEXTAREA') return false;
    if (el.tagName === 'INPUT' && YAZI.test(el.type)) return false;
    // A container that delegates clicks to its own controls keeps the normal cursor.
    return !el.querySelector('button,a[href],input,select,textarea,[role=button]');
  }

  document.addEventListener('mouseover', function (e) {
    var yol = e.composedPath ? e.composedPath() : [];
    for (var i = 0; i < yol.length; i++) {
      var el = yol[i];
      if (!(el instanceof Element) || !tiklanir.has(el)) continue;
      if (uygun(el)) el.setAttribute('data-zy-imlec', '');
      else el.removeAttribute('data-zy-imlec');
      return;
    }
  }, true);
})(window);
