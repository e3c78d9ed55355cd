/*
 * KZ — learning outcomes of the curriculum data (TYMMK) for the written exam: the link of an
 * exam to a course and grade, the topic-question distribution, and question suggestions
 * from the suggestion service. The pure part runs in Node too; the panel and the question
 * controls are drawn only in the page.
 *
 *   veri(d)              use another curriculum record (tests); returns the one in use
 *   ad(title), DERS()    course name rule and the sorted course list; siniflar(course)
 *   kayit(d, s), prog(sv), profDers(sv, P), bagla(sv)
 *   dagit(sv)            { hata } or { mesaj }: spread the questions over the distribution list
 *   karis(q)             shuffle the options of one question, the key following
 *   istekGovdesi(sv, idx), onerUygula(sv, idx, cevap), oner(sv, idx)
 *   donemUniteleri(entry, term text)
 *   panel(sv, y), soru(sv, q, i, y)   (page only) y = { h, msg, kaydet, ciz, yazildi, P }
 */
var KZ = (function (G) {
  'use strict';

  var T = typeof TRK === 'object' && TRK ? TRK : require('./metin.js');
  var S = typeof SV === 'object' && SV ? SV : require('./sinav.js');
  var s = T.metin, arr = T.arr;
  var D = typeof TYMMK === 'object' && TYMMK ? TYMMK : require('../data/tymmk.js');
  var SIRA = ['1', '2', '3', '4', '5', '6', '7', '8', 'Ortaokul seçmeli', 'Hazırlık', '9', '10', '11', '12', 'Lise seçmeli'];
  var PAKET = 8;

  function veri(d) { if (d) D = d; return D; }
  function liste() { return arr(D && D.liste).filter(function (e) { return e && typeof e === 'object'; }); }

  function ad(baslik) {
    return s(baslik).trim().replace(/^(Ortaokul|İlkokul)\s+/, '').replace(/\s+Dersi(\s.*)?$/, '').trim();
  }

  function DERS() {
    var gor = {};
    liste().forEach(function (e) { var a = ad(e.d); if (a) gor[a] = true; });
    return Object.keys(gor).sort(function (a, b) { return a.localeCompare(b, 'tr'); });
  }

  function siniflar(ders) {
    var var_ = {};
    liste().forEach(function (e) { if (ad(e.d) === ders) var_[s(e.s)] = true; });
    return SIRA.filter(function (x) { return var_[x]; });
  }

  function kayit(d, sn) {
    return liste().find(function (e) { return ad(e.d) === d && s(e.s) === s(sn); }) || null;
  }

  function prog(sv) {
    return sv && sv.prog && sv.prog.d ? kayit(sv.prog.d, sv.prog.s) : null;
  }

  function uniteler(e) {
    return arr(e && e.un).filter(function (u) { return u && typeof u === 'object'; }).map(function (u) {
      return { a: s(u.a), o: arr(u.o).filter(Array.isArray).map(function (o) { return [s(o[0]), s(o[1])]; }) };
    });
  }

  function dersBul(ham) {
    var k = T.kucuk(s(ham).trim());
    if (!k) return '';
    var l = DERS();
    return l.find(function (d) { return T.kucuk(d) === k; }) || l.find(function (d) { return T.kucuk(d).indexOf(k) === 0; }) || '';
  }

  function bagKur(sv, ders, no) {
    if (!ders || !no || siniflar(ders).indexOf(no) < 0) return false;
    sv.prog = { d: ders, s: no };
    sv.dag = [];
    if (!s(sv.ders).trim()) sv.ders = ders;
    if (!s(sv.sinif).trim()) sv.sinif = no + '. sınıf';
    return true;
  }

  // Once per exam: an exam that has a link, even an emptied one, is left alone.
  function profDers(sv, P) {
    if (!sv || sv.prog) return false;
    P = P || {};
    var brans = T.kucuk(P.brans);
    var no = (/\d+/.exec(s(P.sinif)) || [''])[0];
    var ders = brans.indexOf('sınıf öğretmen') >= 0 ? dersBul('Türkçe') : dersBul(brans.replace(/\s+öğretmeni\s*$/, ''));
    return bagKur(sv, ders, no);
  }

  // A handed-over exam: its own course and grade, when the curriculum has them.
  function bagla(sv) {
    var no = (/\d+/.exec(s(sv.sinif)) || [''])[0];
    var ders = s(sv.ders).trim();
    var d = DERS().find(function (x) { return T.kucuk(x) === T.kucuk(ders); });
    return bagKur(sv, d || '', no);
  }

  function dagit(sv) {
    var dag = arr(sv.dag);
    if (!dag.length) return { hata: 'Önce konu-soru dağılımına kazanım ekleyin.' };
    var n = sv.sorular.length;
    if (!n) return { hata: 'Sınavda soru yok.' };
    var sabit = 0, bos = 0;
    dag.forEach(function (d) { if (d.n === '' || d.n == null) bos++; else sabit += Number(d.n) || 0; });
    var kalan = n - sabit;
    if (kalan < 0) return { hata: 'Girilen soru sayıları toplamı (' + sabit + ') sınavdaki soru sayısından (' + n + ') fazla.' };
    if (!bos && kalan > 0) return { hata: 'Girilen toplam ' + sabit + ', sınavda ' + n + ' soru var. Sayıları düzeltin ya da bir kutuyu boş bırakın.' };
    var pay = bos ? Math.floor(kalan / bos) : 0, artan = bos ? kalan % bos : 0;
    var j = 0, k = 0;
    dag.forEach(function (d) {
      var adet = d.n === '' || d.n == null ? pay + (k++ < artan ? 1 : 0) : Number(d.n) || 0;
      for (var i = 0; i < adet && j < n; i++, j++) {
        sv.sorular[j].kazanim = (d.k + ' ' + d.t).trim();
        sv.sorular[j].unite = d.u;
      }
    });
    return { mesaj: n + ' soru ' + dag.length + ' öğrenme çıktısına dağıtıldı' + (bos === dag.length ? ' (eşit dağılım).' : '.') };
  }

  function karis(x) { return S.karistir(x, Math.random); }

  function istekGovdesi(sv, idx) {
    var p = sv.prog && sv.prog.d ? sv.prog : null;
    return {
      ders: p ? p.d : s(sv.ders), sinif: p ? p.s : s(sv.sinif),
      sorular: idx.map(function (i) {
        var x = sv.sorular[i];
        return { tip: x.tip, secenek: sv.secenek, kazanim: s(x.kazanim), unite: s(x.unite) };
      }),
    };
  }

  // Answers match the asked questions by position; a missing one leaves its question alone.
  function onerUygula(sv, idx, cevap) {
    var gelen = arr(cevap && cevap.sorular);
    var n = 0;
    idx.forEach(function (i, j) {
      var c = gelen[j];
      var x = sv.sorular[i];
      if (!x || !c || typeof c !== 'object' || !s(c.metin).trim()) return;
      x.metin = s(c.metin);
      x.ai = 1;
      if (x.tip === 'test') {
        x.sec = arr(c.sec).map(s);
        x.dogru = T.buyuk(s(c.dogru).trim());
        S.secenekAyarla(x, sv.secenek);
        karis(x);
      } else x.cevap = s(c.cevap);
      n++;
    });
    return n;
  }

  var CEVRIMDISI = 'İnternet bağlantısı yok. Soru önerisi için internet gerekir; kazanım seçimi internetsiz çalışır.';

  function servis() {
    if (G) return G.SERVIS || null;
    return require('./servis.js');
  }

  function oner(sv, idx) {
    var SR = servis();
    if (!SR) return Promise.reject(new Error('Öneri hizmeti bu sürümde yok.'));
    if (!SR.cevrimici()) return Promise.reject(new Error(CEVRIMDISI));
    return SR.sinavOner(istekGovdesi(sv, idx)).then(function (cevap) {
      return onerUygula(sv, idx, cevap);
    }, function (e) {
      if (e && e.durum && !e.mesaj) throw new Error('Öneri alınamadı (hata ' + e.durum + '). Biraz sonra tekrar deneyin.');
      throw e;
    });
  }

  // The targets go out in batches of eight, one after another; ilerleme(done) follows each.
  function paketlerleOner(sv, hedef, ilerleme) {
    var yapilan = 0;
    var zincir = Promise.resolve();
    for (var i = 0; i < hedef.length; i += PAKET) {
      (function (parca) {
        zincir = zincir.then(function () {
          return oner(sv, parca).then(function () {
            yapilan += parca.length;
            if (ilerleme) ilerleme(yapilan);
          });
        });
      })(hedef.slice(i, i + PAKET));
    }
    return zincir.then(function () { return yapilan; });
  }

  function donemUniteleri(e, donemMetni) {
    var u = uniteler(e);
    var yari = Math.ceil(u.length / 2);
    var ikinci = s(donemMetni).indexOf('2') >= 0;
    return { donem: ikinci ? 2 : 1, un: ikinci ? u.slice(yari) : u.slice(0, yari) };
  }

  var api = {
    PAKET: PAKET, veri: veri, ad: ad, DERS: DERS, siniflar: siniflar, kayit: kayit, prog: prog, uniteler: uniteler,
    profDers: profDers, bagla: bagla, dagit: dagit, karis: karis, istekGovdesi: istekGovdesi,
    onerUygula: onerUygula, oner: oner, paketlerleOner: paketlerleOner, donemUniteleri: donemUniteleri,
  };
  if (!G || typeof document === 'undefined') return api;

  // ---- page part ----

  var BOS_VERI = 'Bu sürümde öğretim programlarının öğrenme çıktısı listesi yüklü değildir (resmî metinler henüz eklenmedi). Öğrenme çıktılarını soru kutularına elle yazabilirsiniz; soru önerisi yazdığınız metni kullanır.';
  var secimler = {};

  function sinifAdi(x) { return /^\d+$/.test(x) ? x + '. sınıf' : x; }

  function secici(h, e, uniteAdi, secildi) {
    var ara = h('input', { type: 'search', placeholder: 'Kazanım ara (kod ya da sözcük)', 'aria-label': 'Kazanım ara' });
    var sec = h('select', { 'aria-label': 'Öğrenme çıktısı' });
    var bulunan = [];
    function doldur() {
      var q = T.kucuk(ara.value.trim());
      sec.replaceChildren(h('option', { value: '', text: '— Öğrenme çıktısı seçin —' }));
      bulunan = [];
      uniteler(e).forEach(function (u) {
        if (uniteAdi && u.a !== uniteAdi) return;
        var g = h('optgroup', { label: u.a });
        u.o.forEach(function (o) {
          var metin = o[0] + ' ' + o[1];
          if (q && T.kucuk(metin).indexOf(q) < 0) return;
          g.appendChild(h('option', { value: String(bulunan.length), text: metin }));
          bulunan.push({ k: o[0], t: o[1], u: u.a });
        });
        if (g.childNodes.length) sec.appendChild(g);
      });
    }
    ara.addEventListener('input', doldur);
    sec.addEventListener('change', function () { if (sec.value !== '') secildi(bulunan[Number(sec.value)]); });
    doldur();
    return { el: h('div', { class: 'svSatir' }, [ara, sec]), secili: function () { return sec.value === '' ? null : bulunan[Number(sec.value)]; } };
  }

  function panel(sv, y) {
    var h = y.h;
    var kutu = h('div', { class: 'svPanel noprint', id: 'kzpanel' });
    var dersler = DERS();
    var e = prog(sv);
    kutu.appendChild(h('h3', { text: '1) Program: ders ve sınıf (' + s(D.yil || '2026-2027') + ')' }));
    if (!dersler.length) {
      kutu.appendChild(h('p', { class: 'svNot', text: BOS_VERI }));
    } else {
      var dSec = h('select', { id: 'kzDers', 'aria-label': 'Ders' }, [h('option', { value: '', text: '— Ders seçin —' })]
        .concat(dersler.map(function (d) { return h('option', { value: d, text: d }); })));
      var secilen = sv.prog && sv.prog.d ? sv.prog.d : '';
      dSec.value = secilen;
      var sSec = h('select', { id: 'kzSinif', 'aria-label': 'Sınıf' });
      var sinifDoldur = function () {
        sSec.replaceChildren(h('option', { value: '', text: '— Sınıf —' }));
        siniflar(dSec.value).forEach(function (x) { sSec.appendChild(h('option', { value: x, text: sinifAdi(x) })); });
      };
      sinifDoldur();
      sSec.value = sv.prog && sv.prog.s ? sv.prog.s : '';
      dSec.addEventListener('change', sinifDoldur);
      sSec.addEventListener('change', function () {
        if (!dSec.value || !sSec.value) return;
        sv.prog = { d: dSec.value, s: sSec.value };
        sv.dag = [];
        if (!s(sv.ders).trim()) sv.ders = dSec.value;
        if (!s(sv.sinif).trim()) sv.sinif = sinifAdi(sSec.value);
        y.kaydet();
        y.ciz();
        y.msg(dSec.value + ' ' + sinifAdi(sSec.value) + ': öğrenme çıktıları yüklendi.');
      });
      kutu.appendChild(h('div', { class: 'svSatir' }, [h('label', {}, ['Ders', dSec]), h('label', {}, ['Sınıf', sSec])]));
      if (!e) kutu.appendChild(h('p', { class: 'svNot', text: 'Ders ve sınıf seçince ünite ve öğrenme çıktısı listeleri açılır (internetsiz çalışır).' }));
    }
    if (e) {
      var un = uniteler(e);
      var say = un.reduce(function (t, u) { return t + u.o.length; }, 0);
      var kaynak = e.pdfden && e.pdf ? e.pdf : D.kaynak;
      kutu.appendChild(h('p', { class: 'svNot', text: un.length + ' ünite/tema, ' + say + ' öğrenme çıktısı. Kaynak: ' + kaynak + ' (çekilme: ' + (D.cekilme || '—') + '). Kazanım metinleri resmî program metnidir.' }));
      kutu.appendChild(h('h3', { text: '2) Konu-soru dağılımı' }));
      var dl = h('ul', { class: 'svDag', id: 'kzdag' });
      sv.dag = arr(sv.dag);
      if (!sv.dag.length) dl.appendChild(h('li', { text: 'Henüz kazanım eklenmedi. Aşağıdan ünite ve kazanım seçip + ile ekleyin.' }));
      sv.dag.forEach(function (d, i) {
        var n = h('input', { type: 'number', min: '0', max: '50', placeholder: 'eşit', 'aria-label': 'Soru sayısı' });
        n.value = d.n === '' || d.n == null ? '' : String(d.n);
        n.addEventListener('input', function () {
          var v = Math.floor(Number(n.value));
          d.n = n.value.trim() === '' || !isFinite(v) ? '' : Math.min(50, Math.max(0, v));
          y.kaydet();
        });
        dl.appendChild(h('li', {}, [
          h('span', { text: d.k + ' ' + d.t + ' — ' + d.u }), h('label', {}, ['Soru', n]),
          h('button', { type: 'button', class: 'sec', text: '−', 'aria-label': 'Listeden çıkar', on: { click: function () { sv.dag.splice(i, 1); y.kaydet(); y.ciz(); } } }),
        ]));
      });
      kutu.appendChild(dl);
      var uSec = h('select', { 'aria-label': 'Ünite' }, [h('option', { value: '', text: 'Tüm üniteler' })]
        .concat(un.map(function (u) { return h('option', { value: u.a, text: u.a + ' (' + u.o.length + ')' }); })));
      uSec.value = secimler.panel || '';
      var sc = secici(h, e, uSec.value, function () {});
      uSec.addEventListener('change', function () { secimler.panel = uSec.value; y.ciz(); });
      function ekle(list) {
        list.forEach(function (o) {
          if (!sv.dag.some(function (d) { return d.k === o.k && d.t === o.t; })) sv.dag.push({ k: o.k, t: o.t, u: o.u, n: '' });
        });
        y.kaydet();
        y.ciz();
      }
      kutu.appendChild(h('div', { class: 'svSatir' }, [uSec]));
      kutu.appendChild(sc.el);
      kutu.appendChild(h('div', { class: 'bar' }, [
        h('button', { type: 'button', id: 'kzEkle', class: 'sec', text: '+ Kazanımı ekle', on: { click: function () {
          var o = sc.secili();
          if (!o) return y.msg('Önce listeden bir öğrenme çıktısı seçin.', true);
          ekle([o]);
        } } }),
        h('button', { type: 'button', id: 'kzUniteEkle', class: 'sec', text: '+ Ünitenin tümünü ekle', on: { click: function () {
          var u = un.find(function (x) { return x.a === uSec.value; });
          if (!u) return y.msg('Önce bir ünite seçin.', true);
          ekle(u.o.map(function (o) { return { k: o[0], t: o[1], u: u.a }; }));
        } } }),
        h('button', { type: 'button', id: 'kzDagit', text: 'Soruları kazanımlara dağıt', on: { click: function () {
          var r = dagit(sv);
          if (r.hata) return y.msg(r.hata, true);
          y.kaydet();
          y.ciz();
          y.msg(r.mesaj);
        } } }),
      ]));
      kutu.appendChild(h('p', { class: 'svNot' }, [
        'Bakanlık, 2026-2027 eğitim-öğretim yılı birinci dönem ortak yazılı sınavları için temel eğitim ve ortaöğretim derslerinin konu-soru dağılım tablolarını yayımlamıştır. Zümrenizin seçtiği senaryodaki soru sayılarını "Soru" kutularına yazın; boş bırakılan kutular kalan soruları eşit paylaşır. ',
        h('a', { href: 'https://odsgm.meb.gov.tr/', target: '_blank', rel: 'noopener noreferrer', text: 'Bakanlık duyuruları' }),
      ]));
    }
    kutu.appendChild(h('h3', { text: '3) Yapay zekâ ile soru önerisi (internet gerekir)' }));
    var tum = h('button', { type: 'button', id: 'kzTum', text: 'Tüm sınavı öner' });
    tum.addEventListener('click', function () { tumOner(sv, y, tum, e); });
    kutu.appendChild(h('div', { class: 'bar' }, [tum]));
    kutu.appendChild(h('p', { class: 'svNot', text: 'Yalnızca ders, sınıf, ünite, öğrenme çıktısı ve soru türü gönderilir; öğrenci bilgisi gönderilmez. Önerilen her şeyi düzenleyebilirsiniz.' }));
    return kutu;
  }

  var uzerineYaz = 0;
  function tumOner(sv, y, b, e) {
    if (e && !arr(sv.dag).length) {
      var du = donemUniteleri(e, S.donemi(sv));
      sv.dag = [];
      du.un.forEach(function (u) { u.o.forEach(function (o) { sv.dag.push({ k: o[0], t: o[1], u: u.a, n: '' }); }); });
      var r = dagit(sv);
      if (r.hata) return y.msg(r.hata, true);
      y.kaydet();
      y.msg('Kazanım seçilmemişti; ' + du.donem + '. dönem üniteleri otomatik eklendi: ' + du.un.map(function (u) { return u.a; }).join(', ') + '. Değiştirmek için 2) bölümünü düzenleyin.');
    } else if (e && !sv.sorular.some(function (x) { return s(x.kazanim).trim(); })) {
      if (!dagit(sv).hata) y.kaydet();
    }
    var kazanimli = [];
    sv.sorular.forEach(function (x, i) { if (s(x.kazanim).trim()) kazanimli.push(i); });
    var hedef = kazanimli.filter(function (i) { return !s(sv.sorular[i].metin).trim(); });
    if (!hedef.length && kazanimli.length) {
      if (!uzerineYaz) {
        b.textContent = 'Tüm sorular dolu – üzerine yazmak için tekrar basın';
        uzerineYaz = setTimeout(function () { uzerineYaz = 0; b.textContent = 'Tüm sınavı öner'; }, 4000);
        return;
      }
      clearTimeout(uzerineYaz);
      uzerineYaz = 0;
      hedef = kazanimli;
    }
    if (!hedef.length) return y.msg('Önce sorulara öğrenme çıktısı atayın ("Soruları kazanımlara dağıt").', true);
    var n = hedef.length;
    b.disabled = true;
    b.textContent = 'Hazırlanıyor… (0/' + n + ')';
    paketlerleOner(sv, hedef, function (yapilan) {
      y.kaydet();
      b.textContent = 'Hazırlanıyor… (' + yapilan + '/' + n + ')';
    }).then(function (yapilan) {
      y.kaydet();
      y.ciz();
      y.msg(yapilan + ' soru önerildi. Yapay zekâ önerisidir, her soruyu kontrol ediniz.');
    }, function (err) {
      y.kaydet();
      y.ciz();
      y.msg((err && err.message) || 'Öneri alınamadı.', true);
    });
  }

  function soru(sv, x, i, y) {
    var h = y.h;
    var kutu = h('div', { class: 'svKz' });
    var e = prog(sv);
    if (e) {
      var un = uniteler(e);
      var onceki = secimler['q' + i];
      var kendi = un.find(function (u) { return u.o.some(function (o) { return (o[0] + ' ' + o[1]).trim() === s(x.kazanim).trim(); }); });
      var secili = onceki != null ? onceki : (kendi ? kendi.a : s(x.unite));
      var uSec = h('select', { 'aria-label': (i + 1) + '. soru ünitesi' }, [h('option', { value: '', text: 'Tüm üniteler' })]
        .concat(un.map(function (u) { return h('option', { value: u.a, text: u.a }); })));
      uSec.value = un.some(function (u) { return u.a === secili; }) ? secili : '';
      uSec.addEventListener('change', function () { secimler['q' + i] = uSec.value; y.ciz(); });
      var sc = secici(h, e, uSec.value, function (o) {
        x.kazanim = (o.k + ' ' + o.t).trim();
        x.unite = o.u;
        y.kaydet();
        y.ciz();
      });
      kutu.appendChild(h('div', { class: 'svSatir' }, [uSec]));
      kutu.appendChild(sc.el);
    }
    var k = h('input', { type: 'text', placeholder: e ? 'Listeden seçin ya da elle yazın' : 'Önce yukarıdan ders ve sınıf seçin ya da elle yazın' });
    k.value = x.kazanim;
    k.addEventListener('input', function () { x.kazanim = k.value; y.yazildi(); });
    var b = h('button', { type: 'button', class: 'sec', text: 'Soru öner' });
    b.addEventListener('click', function () {
      if (!s(x.kazanim).trim()) return y.msg((i + 1) + '. soru için önce öğrenme çıktısı seçin.', true);
      b.disabled = true;
      b.textContent = 'Hazırlanıyor…';
      oner(sv, [i]).then(function () {
        y.kaydet();
        y.ciz();
        y.msg((i + 1) + '. soru önerildi. Yapay zekâ önerisidir, kontrol ediniz.');
      }, function (err) {
        b.disabled = false;
        b.textContent = 'Soru öner';
        y.msg((err && err.message) || 'Öneri alınamadı.', true);
      });
    });
    kutu.appendChild(h('div', { class: 'svSatir' }, [h('label', {}, ['Seçilen öğrenme çıktısı / kazanım', k]), b]));
    return kutu;
  }

  api.panel = panel;
  api.soru = soru;
  return api;
})(typeof window === 'object' ? window : null);

if (typeof module === 'object' && module.exports) module.exports = KZ;
