/*
 * Screens of EV (core/ev.js): the all-documents view, the hint box above template forms with
 * the "Doldur / Öner" request, the this-week card on home, the reminder screen and the once-a-
 * day desktop notification. Everything reaches the page through the shell's element builder.
 */
(function (G) {
  'use strict';
  var EV = G.EV;
  if (!EV || EV.tum) return;
  var QX = G.QX;
  function h() { return G.h.apply(null, arguments); }
  function c() { return EV.ctx(); }
  function liste() { return c().list ? c().list() : QX.T.filter(function (e) { return !e.evgo && !e.ozel; }); }
  function ac(id) { if (c().open) c().open(id); else G.sel(id); }
  function git(v, o) { if (c().go) c().go(v, o); else G.evGo(v, o); }
  function buAy() { return new Date().getMonth() + 1; }
  var OKUL_AYLARI = [9, 10, 11, 12, 1, 2, 3, 4, 5, 6];

  var STIL = [
    '.evGrp{background:#fff;border:1px solid var(--line);border-radius:14px;margin:0 0 10px;overflow:hidden}',
    '.evGrp>button{width:100%;display:flex;justify-content:space-between;background:var(--soft);color:var(--ink);border-radius:0;box-shadow:none;text-align:left}',
    '.evGrp ul{list-style:none;margin:0;padding:6px 10px}',
    '.evGrp li{display:flex;gap:8px;align-items:center;justify-content:space-between;padding:4px 0;border-bottom:1px solid var(--line);flex-wrap:wrap}',
    '.evGrp li:last-child{border-bottom:0}',
    '.evIpucu{background:#fff;border:2px solid #000;border-radius:12px;padding:8px 14px;margin:8px 0}',
    '.evIpucu p{margin:6px 0}.evEtiket{font-size:14px;background:#fff3c4;border:1px solid #b45309;border-radius:6px;padding:0 4px;margin-left:4px}',
    '.evKart{background:#fff;border:2px solid #000;border-radius:14px;padding:10px 16px;margin:0 0 12px}',
    '.evKart h3{margin:4px 0 8px}.evSatir{display:flex;gap:8px;align-items:center;flex-wrap:wrap;padding:6px 0;border-bottom:1px solid var(--line)}',
    '.evSatir.gec{border-left:6px solid #b91c1c;padding-left:8px}.evSatir.yakin{border-left:6px solid #d97706;padding-left:8px}',
    '.evSatir .ad{flex:1 1 220px}',
    '.evHat{display:grid;gap:8px}.evHat .evSatir input[type=text]{flex:1 1 220px}',
  ].join('\n');
  function stil() {
    if (!document.getElementById('evStil')) document.head.appendChild(h('style', { id: 'evStil', text: STIL }));
  }

  // ---- all documents ----
  EV.tum = function (w, o) {
    o = o || {};
    stil();
    var L = liste();
    var ayGorunum = o.ay ? Number(o.ay) : 0;
    var mod = ayGorunum ? 'buay' : DEPO.oku('ev_tummod', 'kat') === 'ay' ? 'ay' : 'kat';
    var q = h('input', { id: 'evQ', type: 'search', placeholder: 'Evrak ara (ör. veli, görüşme, rapor)', 'aria-label': 'Evrak ara', autocomplete: 'off' });
    q.value = o.q || '';
    function yeniden(yeniO) {
      w.replaceChildren(G.msgKutusu());
      EV.tum(w, Object.assign({ q: q.value }, yeniO));
    }
    function dugme(metin, birincil, fn, id) {
      return h('button', { type: 'button', id: id || null, class: birincil ? null : 'sec', text: metin, on: { click: fn } });
    }
    var out = h('div', { id: 'evOut' });
    // The heading goes above the status line the dispatcher put in.
    w.insertBefore(h('h2', { text: 'Tüm Evraklar (' + L.length + ')' }), w.firstChild);
    w.append(
      h('div', { class: 'bar' }, [
        q,
        dugme('Kategoriye göre', mod === 'kat', function () { DEPO.yaz('ev_tummod', 'kat'); yeniden({}); }),
        dugme('Aya göre (Eylül–Haziran)', mod !== 'kat', function () { DEPO.yaz('ev_tummod', 'ay'); yeniden({}); }),
        dugme('Bu ay gerekenler', false, function () { yeniden({ ay: buAy() }); }, 'evBuAy'),
      ]),
      out);

    function ciz() {
      var ara = QX.L(q.value).trim();
      var bul = L.filter(function (e) { return !ara || QX.L(e.baslik + ' ' + e.kat).indexOf(ara) >= 0; });
      var gruplar = [];
      if (mod === 'buay') {
        gruplar.push([EV.AYLAR[ayGorunum] + ' ayında gerekenler', bul.filter(function (e) { return EV.aylar(e).indexOf(ayGorunum) >= 0; })]);
      } else if (mod === 'ay') {
        OKUL_AYLARI.forEach(function (a) { gruplar.push([EV.AYLAR[a], bul.filter(function (e) { return EV.aylar(e).indexOf(a) >= 0; })]); });
        gruplar.push(['Her zaman / gerektiğinde', bul.filter(function (e) { return !EV.aylar(e).length; })]);
      } else {
        var sira = [], by = {};
        bul.forEach(function (e) { if (!by[e.kat]) { by[e.kat] = []; sira.push(e.kat); } by[e.kat].push(e); });
        sira.forEach(function (k) { gruplar.push([k, by[k]]); });
      }
      gruplar = gruplar.filter(function (g) { return g[1].length; });
      var acik = DEPO.oku('ev_open', {});
      out.replaceChildren();
      if (!gruplar.length) return out.appendChild(h('p', { text: 'Sonuç yok.' }));
      gruplar.forEach(function (g) {
        var ad = g[0];
        var acikMi = !!ara || mod === 'buay' || acik[ad] === true;
        out.appendChild(h('div', { class: 'evGrp' }, [
          h('button', {
            type: 'button', 'aria-expanded': String(acikMi),
            on: { click: function () { var a = DEPO.oku('ev_open', {}); a[ad] = !acikMi; DEPO.yaz('ev_open', a); ciz(); } },
          }, [h('span', { text: ad + ' (' + g[1].length + ')' }), h('span', { class: 'pm', 'aria-hidden': 'true', text: acikMi ? '−' : '+' })]),
          h('ul', { class: acikMi ? '' : 'hidden' }, g[1].map(function (e) {
            return h('li', {}, [
              h('span', { text: e.baslik + (mod === 'kat' ? '' : ' — ' + e.kat) }),
              h('button', { type: 'button', class: 'sec', text: 'Hazırla', on: { click: function () { ac(e.id); } } }),
            ]);
          })),
        ]));
      });
    }
    q.addEventListener('input', ciz);
    ciz();
  };

  // ---- hint box above a template form ----
  EV.ipucu = function (t, f, onFill) {
    stil();
    var kutu = h('div', { class: 'evIpucu noprint', id: 'evIpucu' });
    var ipuclari = EV.mzFor(t);
    if (ipuclari.length) {
      kutu.appendChild(h('b', { text: 'Mevzuat' }));
      ipuclari.forEach(function (m) {
        kutu.appendChild(h('p', {}, [
          h('b', { text: m.k + ' – ' + m.m + ': ' }), m.o + ' ',
          h('a', { href: m.u, target: '_blank', rel: 'noopener noreferrer', text: 'Kaynak' }),
          /kontrol/i.test(m.d || '') ? h('span', { class: 'evEtiket', text: '[' + m.d + ']' }) : null,
        ]));
      });
    }
    EV.uyar(t, f).forEach(function (u) { kutu.appendChild(h('p', { class: 'evUyari', text: '⚠ ' + u })); });
    if (onFill && EV.yaziAlanlari(t).length) {
      var b = h('button', { type: 'button', id: 'evOner', class: 'sec', text: 'Doldur / Öner' });
      b.addEventListener('click', function () { oner(t, f, onFill, b); });
      kutu.appendChild(h('div', { class: 'bar' }, [b, h('span', { class: 'kaynak', text: 'Boş liste/metin alanlarını yapay zekâ doldurur. Yapay zekâ önerisi, kontrol ediniz. Kişisel veri gönderilmez.' })]));
    }
    // The last lesson and class typed feed the {ders}/{sinif} defaults of other templates.
    var ders = QX.metin(f.ders).trim(), sinif = QX.metin(f.sinif).trim();
    if (ders || sinif) {
      var son = DEPO.oku('ev_last', {});
      if (ders) son.ders = ders;
      if (sinif) son.sinif = sinif;
      DEPO.yaz('ev_last', son);
    }
    return kutu.childNodes.length ? kutu : null;
  };

  function oner(t, f, onFill, b) {
    var servis = G.SERVIS;
    if (!servis || !servis.cevrimici()) return G.msg('İnternet yok; Doldur/Öner internet gerektirir.', true);
    b.disabled = true;
    b.textContent = 'Hazırlanıyor…';
    // The form's values as they are now, not as they were when the box was built.
    var guncel = Object.assign({}, f, G.F || {});
    servis.evrakOner(EV.oneriGovdesi(t, guncel)).then(function (cevap) {
      var r = EV.oneriUygula(t, guncel, cevap);
      onFill(r.f);
      G.msg(r.n + ' alan dolduruldu. Yapay zekâ önerisi, kontrol ediniz.');
    }).catch(function (err) {
      b.disabled = false;
      b.textContent = 'Doldur / Öner';
      G.msg('Öneri alınamadı: ' + ((err && err.message) || 'bilinmeyen hata'), true);
    });
  }

  // ---- this-week card and notifications ----
  function gunMetni(x) {
    return x.fark < 0 ? '(' + -x.fark + ' gün geçti)' : x.fark === 0 ? '(bugün)' : '(' + x.fark + ' gün)';
  }

  EV.home = function (w) {
    stil();
    var eski = document.getElementById('evKart');
    if (eski) eski.remove();
    var kart = h('section', { id: 'evKart', class: 'evKart', 'aria-label': 'Bu hafta yapmanız gerekenler' }, [h('h3', { text: 'Bu hafta yapmanız gerekenler' })]);
    var satirlar = EV.yaklasan(7);
    if (!satirlar.length) {
      kart.appendChild(h('p', { text: 'Önümüzdeki 7 günde hazırlanacak evrak yok. Yaklaşan evraklar:' }));
      satirlar = EV.yaklasan(45).slice(0, 3);
    }
    var L = liste();
    satirlar.forEach(function (x) {
      var tpl = EV.tplFor(x.r, L);
      kart.appendChild(h('div', { class: 'evSatir' + (x.fark < 0 ? ' gec' : x.fark <= 2 ? ' yakin' : '') }, [
        h('b', { text: QX.trDate(x.t) + ' ' + gunMetni(x) }),
        h('span', { class: 'ad', text: x.r.ad }),
        tpl ? h('button', { type: 'button', class: 'sec', text: 'Hazırla', on: { click: function () { ac(tpl); } } }) : null,
      ]));
    });
    var bugun = EV.bugunIso();
    var sinav = ((G.EVP && G.EVP.takvim) || []).filter(function (e) { return e[2] === 'sinav' && EV.gunFark(bugun, e[0]) >= 0; })[0];
    if (sinav) kart.appendChild(h('p', { class: 'kaynak', text: 'Sıradaki sınav dönemi: ' + QX.trDate(sinav[0]) + ' – ' + sinav[1] }));
    var bar = h('div', { class: 'bar' }, [
      h('button', { type: 'button', text: 'Bu ay gerekenler', on: { click: function () { git('tum', { ay: buAy() }); } } }),
      h('button', { type: 'button', class: 'sec', text: 'Tüm Evraklar', on: { click: function () { git('tum', {}); } } }),
      h('button', { type: 'button', class: 'sec', text: 'Hatırlatıcılar', on: { click: function () { git('hatir'); } } }),
    ]);
    if (typeof Notification !== 'undefined' && Notification.permission === 'default') {
      var izin = h('button', { type: 'button', class: 'sec', text: 'Bildirimlere izin ver' });
      izin.addEventListener('click', function () {
        izin.remove();
        try {
          Promise.resolve(Notification.requestPermission()).then(function () { EV.bildir(); }, function () { /* refused */ });
        } catch { /* unsupported */ }
      });
      bar.appendChild(izin);
    }
    kart.appendChild(bar);
    var son = DEPO.oku('ev_son', []).map(function (id) { return QX.get(id); }).filter(Boolean);
    if (son.length) {
      kart.appendChild(h('h4', { text: 'Son kullanılanlar' }));
      kart.appendChild(h('div', { class: 'bar' }, son.map(function (e) {
        return h('button', { type: 'button', class: 'sec', text: e.baslik, on: { click: function () { ac(e.id); } } });
      })));
    }
    // Directly under the heading, whatever boxes other modules put above the screen.
    var baslik = w.querySelector(':scope > h2');
    if (baslik) baslik.after(kart);
    else w.prepend(kart);
  };

  EV.bildir = function () {
    var due = EV.yaklasan(7);
    if (!due.length) return false;
    if (typeof Notification === 'undefined' || Notification.permission !== 'granted') return false;
    var isaret = 'ev_bildi_' + EV.bugunIso();
    // Without a stored marker every start would notify again: then none is shown.
    if (DEPO.metin(isaret) || DEPO.metinYaz(isaret, '1')) return false;
    try {
      new Notification('Bu hafta ' + due.length + ' iş var', {
        body: due.slice(0, 3).map(function (x) { return QX.trDate(x.t) + ' ' + x.r.ad; }).join('\n'),
      });
      return true;
    } catch {
      return false;
    }
  };

  // ---- reminder screen ----
  EV.hatUI = function (w) {
    stil();
    var list = EV.hatir();
    function kaydet() {
      var err = EV.hatKaydet(list);
      if (err) G.msg('Hatırlatmalar bu cihaza kaydedilemedi: ' + err.message, true);
    }
    function ciz() {
      w.replaceChildren(
        h('h2', { text: 'Hatırlatıcılar' }),
        G.msgKutusu(),
        h('p', { class: 'kaynak', text: '2026-2027 MEB çalışma takvimi ve ÖDSGM sınav takviminden hazırlandı. "kontrol ediniz" yazanları okulunuzun takvimiyle karşılaştırın. Veriler yalnızca bu cihazda tutulur.' }));
      var L = liste();
      var sirali = list.slice().sort(function (a, b) { return String(a.t) < String(b.t) ? -1 : String(a.t) > String(b.t) ? 1 : 0; });
      var kutu = h('div', { class: 'evHat', id: 'evHat' });
      sirali.forEach(function (r) {
        var on = h('input', { type: 'checkbox', 'aria-label': 'Açık' });
        on.checked = !!r.on;
        on.addEventListener('change', function () { r.on = on.checked; kaydet(); });
        var t = h('input', { type: 'date', 'aria-label': 'Tarih' });
        t.value = QX.metin(r.t);
        t.addEventListener('change', function () { r.t = t.value; kaydet(); });
        var tek = h('select', { 'aria-label': 'Tekrar' }, [['', 'Tek sefer'], ['h', 'Her hafta'], ['a', 'Her ay']].map(function (o) {
          return h('option', { value: o[0], text: o[1] });
        }));
        tek.value = r.tek === 'h' || r.tek === 'a' ? r.tek : '';
        tek.addEventListener('change', function () { r.tek = tek.value; kaydet(); });
        var ad = h('input', { type: 'text', 'aria-label': 'Hatırlatma' });
        ad.value = QX.metin(r.ad);
        ad.addEventListener('input', function () { r.ad = ad.value; kaydet(); });
        var tpl = EV.tplFor(r, L);
        kutu.appendChild(h('div', { class: 'evSatir', 'data-id': r.id }, [
          h('label', {}, [on, ' Açık']), t, tek, ad,
          tpl ? h('button', { type: 'button', class: 'sec', text: 'Hazırla', on: { click: function () { ac(tpl); } } }) : null,
          h('button', {
            type: 'button', class: 'sec', title: 'Sil', 'aria-label': 'Sil', text: '−',
            on: { click: function () { list.splice(list.indexOf(r), 1); kaydet(); ciz(); } },
          }),
        ]));
      });
      w.append(kutu, h('div', { class: 'bar' }, [
        h('button', {
          type: 'button', id: 'evHatEkle', text: '+ Hatırlatma ekle',
          on: { click: function () { list.push({ id: 'u' + Date.now(), t: EV.bugunIso(), ad: 'Yeni hatırlatma', tip: 'plan', on: true, tek: '' }); kaydet(); ciz(); } },
        }),
        h('button', {
          type: 'button', class: 'sec', text: 'Bildirimleri yenile',
          on: { click: function () { G.msg(EV.bildir() ? 'Bildirim gösterildi.' : 'Gösterilecek yeni bildirim yok ya da bildirim izni verilmedi.'); } },
        }),
      ]));
    }
    ciz();
  };
})(window);
