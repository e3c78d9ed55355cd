/* Step wizard framework QXX.ui.wizard: tools whose input does not fit a flat form (a student
   list, a grid of choices per student) draw their own steps; the wizard supplies the screen,
   the step bar, saving, the live preview and the Word/PDF/print buttons of the form screen. */
(function (G) {
  'use strict';
  var ui = G.QXX.ui = G.QXX.ui || {};

  var STIL = [
    '.qxx-adim{display:flex;flex-wrap:wrap;gap:6px;margin:10px 0}',
    '.qxx-adim button{min-height:44px}',
    '.qxx-uyari{background:#fff8e1;border:1px solid #e9cf6d;border-radius:10px;padding:10px 12px;margin:6px 0}',
    '.qxx-not{font-size:13px;color:#6b6b6b;font-weight:400}',
    '.qxx-tablo{grid-column:1/-1;overflow:auto;max-height:70vh;background:#fff}',
    '.qxx-tablo table{border-collapse:collapse;font-size:14px}',
    '.qxx-tablo th,.qxx-tablo td{border:1px solid #ddd;padding:4px 6px;text-align:left;vertical-align:middle}',
    '.qxx-tablo thead th{position:sticky;top:0;background:#f4f4f4;z-index:1}',
    '.qxx-tablo td.ort{text-align:center}',
    '.qxx-tablo select,.qxx-tablo input{padding:4px 6px;border-radius:6px}',
    '.qxx-tablo input[type=number]{width:4.5em}',
    // A grid of many small counts ("Kimdir Bu?": twelve columns) fits a laptop screen without sideways scrolling.
    '.qxx-dar th,.qxx-dar td{padding:3px 3px}',
    '.qxx-dar input[type=number]{width:3.4em;padding:3px 2px}',
    '#qxxUyari:empty{display:none}',
    '.qxx-kart{background:#fff;border:1px solid #d9d0c8;border-radius:14px;padding:12px;margin:12px 0;max-width:920px}',
    '.qxx-kart svg{display:block;width:100%;max-width:900px;height:auto;margin:8px 0}',
    '.qxx-kart .bar{align-items:center}',
    '.qxx-secim{display:flex;align-items:center;gap:6px}',
    '@media print{',
    '.noprint{display:none!important}',
    '#doc h1~h1{break-before:page;page-break-before:always}',
    '#doc table{break-inside:auto;page-break-inside:auto}',
    '#doc tr,#doc .sign{break-inside:avoid;page-break-inside:avoid}',
    '#doc thead{display:table-header-group}',
    '#doc h2{break-after:avoid;page-break-after:avoid}',
    '#doc p{orphans:3;widows:3}',
    '}'
  ].join('\n');

  function stilEkle() {
    if (document.getElementById('qxx-stil')) return;
    var st = document.createElement('style');
    st.id = 'qxx-stil';
    st.textContent = STIL;
    document.head.appendChild(st);
  }

  // The shell's element builder, looked up at call time (the shell loads before this file).
  function el(tag, attrs, kids) {
    return G.h(tag, attrs, kids);
  }
  ui.h = el;

  function profil() { return G.P && typeof G.P === 'object' ? G.P : {}; }

  // Values: fresh defaults overlaid by the saved record; a damaged record is ignored.
  function degerler(d) {
    var v = typeof d.defaults === 'function' ? d.defaults() || {} : {};
    var kayit = G.FORM.kayitli(d.id);
    if (kayit) Object.keys(kayit).forEach(function (k) { v[k] = kayit[k]; });
    return v;
  }

  ui.wizard = function (d) {
    stilEkle();
    var v = degerler(d);
    if (typeof d.yukle === 'function') d.yukle(v);
    var pr = profil();
    if (d.prefill !== false && !String(v.ogretmen == null ? '' : v.ogretmen).trim() && pr.ad) v.ogretmen = pr.ad;

    // Published so that the shell's exports and the record book's hook treat it as a form.
    var kayitli = G.QX.get(d.id);
    var cur = Object.assign({}, kayitli || {}, {
      id: d.id, baslik: d.baslik, kaynak: d.kaynak || '', dosyaSinif: !!d.dosyaSinif,
      build: function (p, f) { return d.build(p || profil(), f || v); }
    });
    G.F = v;
    var work = G.ekranAc(cur);
    G.FORM.oturumAc(cur, G.FORM.kayitli(d.id) ? v : null);
    var bar = el('div', { class: 'qxx-adim noprint', role: 'tablist', 'aria-label': 'Adımlar' });
    var form = el('div', { class: 'form noprint', id: 'dform' });
    var yan = el('div', { id: 'qxxUyari', class: 'noprint' });
    var doc = el('div', { id: 'doc' });
    var adim = 0;

    function upd() {
      // The update goes on either way, but the teacher must know the answers are not kept.
      if (G.FORM.kaydet(d.id, v)) {
        G.msg('Değerler bu cihaza kaydedilemedi (tarayıcı depolaması yazmayı reddetti; depolama alanı dolu olabilir). ' +
          'Sayfayı kapatmadan önce Word çıktısını alın.', true);
      }
      if (typeof d.onUpd === 'function') {
        try { d.onUpd(v, yan); } catch (e) {
          yan.replaceChildren(el('p', { class: 'qxx-uyari', text: 'Yan kutu çizilemedi: ' + e.message }));
        }
      }
      // A stale published record (another screen opened and closed) must not receive exports.
      if (G.cur === cur) G.F = v;
      try {
        doc.innerHTML = G.QX.toHtml(d.build(profil(), v));
      } catch (e) {
        doc.textContent = 'Önizleme hatası: ' + (e && e.message ? e.message : String(e));
      }
    }

    function goster(i) {
      adim = i;
      bar.replaceChildren.apply(bar, d.steps.map(function (s, j) {
        return el('button', {
          type: 'button', role: 'tab', 'aria-selected': j === adim ? 'true' : 'false',
          class: j === adim ? 'on' : 'sec', text: (j + 1) + '. ' + s.ad,
          on: { click: function () { goster(j); } }
        });
      }));
      form.replaceChildren();
      form.upd = upd;
      d.steps[adim].render(form, v, upd);
      upd();
    }

    var kids = [el('h2', { class: 'noprint', text: d.baslik })];
    if (d.kaynak) kids.push(el('p', { class: 'noprint kaynak qxx-not', text: 'Dayanak / durum: ' + d.kaynak }));
    kids.push(G.msgKutusu(), bar, form, yan, G.FORM.disaAktarCubugu(), doc);
    kids.forEach(function (k) { work.appendChild(k); });
    goster(0);
  };

  // Tools that open as wizards through the dispatcher: id -> opener. The class-list module
  // routes its tools before this wrapper; this keeps them reachable if it does not.
  ui.rotalar = ui.rotalar || {};

  G.selSar('__qxxSel', function (onceki, args) {
    var ac = ui.rotalar[args[0]];
    if (typeof ac === 'function' && G.QX.get(args[0])) return ac();
    return onceki.apply(this, args);
  });
})(window);
