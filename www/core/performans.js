/*
 * PF — the performance task with its graded scoring key for practical courses (physical
 * education, music, visual arts, technology and design), which the exam screen opens in
 * place of a written paper. The pure part runs in Node too; ac(sv) draws the screen.
 *
 *   uygulamaliDers(name), uygulamali(entry, sv, P), dersler(), siniflar(course), kademe(grade)
 *   kayitSec(stored, course, grade), varsayilanOlc(kaz), olcler(rec), olcMetni(rows), olcOku(text, rows)
 *   blocks(P, rec), dosyaAdi(rec), istekGovdesi(rec), oneriUygula(rec, answer)
 *   oku(), kaydet(rec)   the stored task (`qx_perf`), page only
 */
var PF = (function (G) {
  'use strict';

  var T = typeof TRK === 'object' && TRK ? TRK : require('./metin.js');
  var Q = typeof QX === 'object' && QX ? QX : require('./qx.js');
  var K = typeof KZ === 'object' && KZ ? KZ : require('./kazanim.js');
  var s = T.metin, arr = T.arr;
  var ANAHTAR = 'qx_perf';
  var AILE = ['beden eğitimi', 'müzik', 'görsel sanatlar', 'teknoloji ve tasarım'];
  // Used only while the curriculum data name no practical course at all.
  var YEDEK_DERS = ['Beden Eğitimi', 'Görsel Sanatlar', 'Müzik', 'Teknoloji ve Tasarım'];
  var SIRA = ['1', '2', '3', '4', '5', '6', '7', '8', 'Hazırlık', '9', '10', '11', '12'];
  var NOKTA = '……';
  var EN_COK = 6;
  var DUZEY = [
    'Öğrenme çıktısını bağımsız, doğru ve akıcı biçimde uygular.',
    'Öğrenme çıktısını küçük hatalarla, çoğunlukla bağımsız uygular.',
    'Öğrenme çıktısını yönlendirmeyle, kısmen uygular.',
    'Öğrenme çıktısını uygulamakta henüz zorlanır; desteğe ihtiyaç duyar.',
  ];
  var IPUCU = {
    ilk: 'İlkokulda öğrencinin gelişimi gözlem formları, oyun temelli değerlendirme ve göreve dayalı araçlarla izlenir; puan verilmez. Bu nedenle dereceli puanlama anahtarı gözlem düzeyleri olarak yazılmıştır (Okul Öncesi Eğitim ve İlköğretim Kurumları Yönetmeliği).',
    orta: 'Ortaokulda ölçme ve değerlendirme Okul Öncesi Eğitim ve İlköğretim Kurumları Yönetmeliğine göre yapılır: hangi derslerde uygulamalı sınav yapılacağına, sınavın biçimine, sayısına ve süresine zümre karar verir, okul müdürü onaylar. Kılavuz, uygulamalı derslerin sınavlarında bütün şubelerde aynı öğrenme çıktılarının kullanılmasını ister. Yazılı sınavı dışlayan bir kural bulunmadığından zümre kararınıza bakınız.',
    lise: 'Ortaöğretimde başarı, Ortaöğretim Kurumları Yönetmeliği uyarınca dersin özelliğine göre yazılı ya da uygulamalı sınavlar, performans çalışmaları ve projelerle belirlenir; seçilen araç için dereceli puanlama anahtarı kullanılır. Uygulamalı sınavlara zümre karar verir, okul müdürü onaylar. Yazılı sınavı dışlayan bir kural bulunmadığından zümre kararınıza bakınız.',
  };

  function yalin(ad) { return s(ad).trim().replace(/^(Ortaokul|İlkokul)\s+/, ''); }

  function uygulamaliDers(ad) {
    var k = T.kucuk(yalin(ad));
    return !!k && AILE.some(function (a) { return k.indexOf(a) === 0; });
  }

  function dersAdi(sv, P) {
    if (sv && sv.prog && s(sv.prog.d)) return s(sv.prog.d);
    if (sv && s(sv.ders).trim()) return s(sv.ders).trim();
    return s((P || {}).brans).trim().replace(/\s+öğretmeni$/i, '');
  }

  function uygulamali(entry, sv, P) {
    return uygulamaliDers(entry ? K.ad(entry.d) : dersAdi(sv, P));
  }

  function veriDersleri() { return K.DERS().filter(uygulamaliDers); }

  // Without curriculum courses the family names serve, and a practical course of the exam
  // (ek) is offered too.
  function dersler(ek) {
    var l = veriDersleri();
    if (l.length) return l;
    l = YEDEK_DERS.slice();
    if (ek && uygulamaliDers(ek) && l.indexOf(ek) < 0) l.push(ek);
    return l.sort(function (a, b) { return a.localeCompare(b, 'tr'); });
  }

  function siniflar(ders) {
    var v = veriDersleri().indexOf(ders) >= 0 ? K.siniflar(ders) : SIRA;
    return SIRA.filter(function (x) { return v.indexOf(x) >= 0; });
  }

  function kademe(sinif) {
    var n = Number(sinif);
    if (n >= 1 && n <= 4) return 'ilk';
    if (n >= 5 && n <= 8) return 'orta';
    return 'lise';
  }

  function yeni(ders, sinif) {
    return { ders: ders, sinif: sinif, kaz: [], baslik: '', amac: '', yonerge: '', sure: '2 ders saati', malzeme: '', olc: [] };
  }

  function normal(v) {
    if (!v || typeof v !== 'object' || Array.isArray(v)) return null;
    var r = yeni(s(v.ders), s(v.sinif));
    ['baslik', 'amac', 'yonerge', 'malzeme'].forEach(function (k) { r[k] = s(v[k]); });
    r.sure = v.sure == null ? '2 ders saati' : s(v.sure);
    r.kaz = arr(v.kaz).map(s).filter(Boolean).slice(0, EN_COK);
    r.olc = arr(v.olc).filter(function (o) { return o && typeof o === 'object'; }).map(function (o) {
      return { olcut: s(o.olcut), no: s(o.no), d4: s(o.d4), d3: s(o.d3), d2: s(o.d2), d1: s(o.d1) };
    });
    return r;
  }

  function kayitSec(kayitli, ilkDers, ilkSinif) {
    var r = normal(kayitli);
    var l = dersler(ilkDers || (r && r.ders));
    if (!r || (ilkDers && ilkDers !== r.ders)) r = yeni(ilkDers || '', ilkSinif || '');
    if (!r.ders || l.indexOf(r.ders) < 0) r.ders = l.indexOf(ilkDers) >= 0 ? ilkDers : l[0];
    var sn = siniflar(r.ders);
    if (sn.indexOf(r.sinif) < 0) r.sinif = sn.indexOf(s(ilkSinif)) >= 0 ? s(ilkSinif) : sn[0];
    return r;
  }

  function varsayilanOlc(kaz) {
    return arr(kaz).map(function (k, i) {
      return { olcut: s(k).trim().replace(/^\S+\s*/, '') || s(k), no: String(i + 1), d4: DUZEY[0], d3: DUZEY[1], d2: DUZEY[2], d1: DUZEY[3] };
    });
  }

  function olcler(r) { return r.olc.length ? r.olc : varsayilanOlc(r.kaz); }

  function olcMetni(rows) {
    return rows.map(function (o) { return [o.olcut, o.d4, o.d3, o.d2, o.d1].join(' | '); }).join('\n');
  }

  // Each non-empty line is a row; its outcome number is that of the row in the same place.
  function olcOku(metin, onceki) {
    var out = [];
    s(metin).split(/\r?\n/).forEach(function (satir) {
      if (!satir.trim()) return;
      var p = satir.split('|').map(function (x) { return x.trim(); });
      var eski = onceki[out.length];
      out.push({ olcut: p[0] || '', no: eski ? eski.no : String(out.length + 1), d4: p[1] || '', d3: p[2] || '', d2: p[3] || '', d1: p[4] || '' });
    });
    return out;
  }

  function sinifYazisi(r, P) {
    var c = s((P || {}).sinif).trim();
    if (c && r.sinif && c.indexOf(r.sinif) === 0 && !/^\d/.test(c.slice(r.sinif.length))) return c;
    return /^\d+$/.test(r.sinif) ? r.sinif + '. sınıf' : (r.sinif || NOKTA);
  }

  function rol(r, P) {
    if (kademe(r.sinif) !== 'ilk') return (r.ders || 'Ders') + ' Öğretmeni';
    var c = s((P || {}).sinif).trim();
    return (/^[1-4]\s*[-/]\s*\S/.test(c) ? c : (r.sinif || NOKTA) + '.') + ' Sınıf Öğretmeni';
  }

  function blocks(P, r) {
    P = P || {};
    var ilk = kademe(r.sinif) === 'ilk';
    var rows = olcler(r);
    var bos = function (v) { return s(v).trim() || NOKTA; };
    var adimlar = Q.lines(r.yonerge);
    return Q.resmiUst(P).concat([
      { t: 'h1', x: T.buyuk(Q.egitimYili() + ' EĞİTİM-ÖĞRETİM YILI ' + Q.donem() + ' ' + (r.ders || NOKTA) + ' DERSİ PERFORMANS GÖREVİ') },
      Q.bilgi([
        ['Ders', bos(r.ders)], ['Sınıf/Şube', sinifYazisi(r, P)], ['Öğretmen', bos(P.ad)], ['Görevin adı', bos(r.baslik)],
        ['Süre', bos(r.sure)], ['Malzeme', bos(r.malzeme)], ['Veriliş tarihi', Q.trDate(Q.isGunuBugun())],
        ['Teslim / uygulama tarihi', '……/……/20……'],
      ]),
      { t: 'h2', x: 'ÖĞRENME ÇIKTILARI' },
      r.kaz.length ? { t: 'ol', items: r.kaz } : { t: 'p', x: Q.BOS.karar },
      { t: 'h2', x: 'GÖREVİN AMACI' },
      { t: 'p', x: s(r.amac).trim() || Q.BOS.karar },
      { t: 'h2', x: 'YÖNERGE' },
      adimlar.length ? { t: 'ol', items: adimlar } : { t: 'p', x: Q.BOS.karar },
      { t: 'h2', x: 'DERECELİ PUANLAMA ANAHTARI' },
      {
        t: 'table', small: true,
        head: ['Ölçüt', 'Çıktı'].concat(ilk ? ['Çok iyi', 'İyi', 'Yeterli', 'Geliştirilmeli'] : ['Çok iyi (4)', 'İyi (3)', 'Geliştirilmeli (2)', 'Başlangıç (1)']),
        rows: rows.map(function (o) { return [o.olcut, o.no, o.d4, o.d3, o.d2, o.d1]; }),
      },
      Q.bilgi(ilk ? [['Öğrenci adı soyadı', ''], ['Genel gözlem notu', '']] : [
        ['Öğrenci adı soyadı', ''], ['Ölçüt puanları toplamı', '……… / ' + 4 * rows.length],
        ['Performans puanı (toplam ÷ ' + 4 * rows.length + ' × 100)', '……… / 100'],
      ]),
      { t: 'note', x: IPUCU[kademe(r.sinif)] },
      Q.imza([(s(P.ad).trim() || Q.BOS.imza) + '\n' + rol(r, P)]),
    ]);
  }

  function dosyaAdi(r) {
    return ('Performans_gorevi_' + s(r.ders) + '_' + s(r.sinif)).replace(/[^A-Za-z0-9_çğıöşüÇĞİÖŞÜ.-]+/g, '_') + '.docx';
  }

  function istekGovdesi(r) { return { ders: r.ders, sinif: r.sinif, kazanimlar: r.kaz.slice() }; }

  function oneriUygula(r, c) {
    c = c && typeof c === 'object' ? c : {};
    var satir = arr(c.olcutler).filter(function (o) { return o && typeof o === 'object'; });
    if (!satir.length) return { hata: s(c.message) || 'Öneri alınamadı.' };
    if (s(c.baslik).trim()) r.baslik = s(c.baslik);
    if (s(c.sure).trim()) r.sure = s(c.sure);
    r.amac = s(c.amac);
    r.malzeme = s(c.malzeme);
    r.yonerge = arr(c.yonerge).map(s).join('\n');
    r.olc = satir.map(function (o, i) {
      return { olcut: s(o.olcut), no: o.kazanim_no == null ? String(i + 1) : s(o.kazanim_no), d4: s(o.d4), d3: s(o.d3), d2: s(o.d2), d1: s(o.d1) };
    });
    return { ok: true };
  }

  var api = {
    EN_COK: EN_COK, IPUCU: IPUCU, uygulamaliDers: uygulamaliDers, uygulamali: uygulamali, dersler: dersler, siniflar: siniflar,
    kademe: kademe, normal: normal, kayitSec: kayitSec, varsayilanOlc: varsayilanOlc, olcler: olcler, olcMetni: olcMetni,
    olcOku: olcOku, blocks: blocks, dosyaAdi: dosyaAdi, istekGovdesi: istekGovdesi, oneriUygula: oneriUygula,
  };
  if (!G || typeof document === 'undefined') return api;

  // ---- the screen ----

  var h, msg;
  var r = null;

  api.oku = function () { return DEPO.okuDurum(ANAHTAR, null); };
  api.kaydet = function (x) { return DEPO.yaz(ANAHTAR, x); };

  function sakla() {
    var red = api.kaydet(r);
    if (red) msg('Performans görevi bu cihaza kaydedilemedi (tarayıcı depolaması yazmayı reddetti): ' + red.message, true);
  }

  function onizle() {
    var d = document.getElementById('doc');
    if (d) d.innerHTML = Q.toHtml(blocks(G.P || {}, r));
    var o = document.getElementById('pfOlc');
    if (o && document.activeElement !== o) o.value = olcMetni(olcler(r));
  }

  function kutu(etiket, el) { return h('label', {}, [etiket, el]); }

  function alan(k, etiket, cok) {
    var el = h(cok ? 'textarea' : 'input', cok ? {} : { type: 'text' });
    el.value = r[k];
    el.addEventListener('input', function () { r[k] = el.value; sakla(); onizle(); });
    return kutu(etiket, el);
  }

  function kazanimlar() {
    var yer = h('div', { class: 'pfKaz' }, [h('h3', { text: 'Öğrenme çıktıları (en fazla ' + EN_COK + ')' })]);
    var e = K.kayit(r.ders, r.sinif);
    var un = e ? K.uniteler(e).filter(function (u) { return u.o.length; }) : [];
    if (!un.length) {
      yer.appendChild(h('p', { class: 'svNot', text: 'Bu ders/sınıf için öğrenme çıktısı listesi bulunamadı. Öğrenme çıktılarını aşağıya her satıra bir tane olacak biçimde kendiniz yazabilirsiniz.' }));
      var el = h('textarea', { id: 'pfKazElle', 'aria-label': 'Öğrenme çıktıları (her satıra bir tane)', placeholder: 'Her satıra bir öğrenme çıktısı' });
      el.value = r.kaz.join('\n');
      el.addEventListener('input', function () {
        var l = Q.lines(el.value);
        if (l.length > EN_COK) msg('En fazla 6 öğrenme çıktısı seçin.', true);
        r.kaz = l.slice(0, EN_COK);
        r.olc = [];
        sakla();
        onizle();
      });
      yer.appendChild(el);
      return yer;
    }
    un.forEach(function (u) {
      var metinler = u.o.map(function (o) { return (o[0] + ' ' + o[1]).trim(); });
      var g = h('details', { class: 'pfGrup' }, [h('summary', { text: u.a })]);
      if (metinler.some(function (m) { return r.kaz.indexOf(m) >= 0; })) g.open = true;
      metinler.forEach(function (m) {
        var c = h('input', { type: 'checkbox' });
        c.checked = r.kaz.indexOf(m) >= 0;
        c.addEventListener('change', function () {
          if (c.checked && r.kaz.length >= EN_COK) { c.checked = false; return msg('En fazla 6 öğrenme çıktısı seçin.', true); }
          if (c.checked) r.kaz.push(m);
          else r.kaz.splice(r.kaz.indexOf(m), 1);
          r.olc = [];
          sakla();
          onizle();
        });
        g.appendChild(h('label', {}, [c, m]));
      });
      yer.appendChild(g);
    });
    return yer;
  }

  function oner(b) {
    if (!r.kaz.length) return msg('Önce en az bir öğrenme çıktısı seçin.', true);
    var SR = G.SERVIS;
    b.disabled = true;
    msg('Yapay zekâ önerisi hazırlanıyor… (yalnızca ders, sınıf ve öğrenme çıktısı gönderilir; öğrenci bilgisi gönderilmez)');
    var is = SR ? SR.sinavPerformans(istekGovdesi(r)) : Promise.reject(new Error('Öneri hizmeti bu sürümde yok.'));
    is.then(function (c) {
      b.disabled = false;
      var sonuc = oneriUygula(r, c);
      if (sonuc.hata) return msg(sonuc.hata, true);
      sakla();
      ciz();
      msg('Öneri eklendi. Yapay zekâ önerisidir; kontrol ediniz.');
    }, function (err) {
      b.disabled = false;
      if (err && (err.ag || err.cevrimdisi)) return msg('Bağlantı hatası; öneri alınamadı. Anahtar seçtiğiniz çıktılardan hazırlandı.', true);
      msg((err && err.message) || 'Öneri alınamadı.', true);
    });
  }

  function ciz() {
    var w = G.ekranAc({ id: 'sv_perf', kat: 'Ölçme ve Değerlendirme', baslik: 'Performans görevi + dereceli puanlama anahtarı', kaynak: '', alan: [], build: function () { return blocks(G.P || {}, r); } });
    w.appendChild(h('h2', { class: 'noprint', text: 'Uygulamalı ders: Performans görevi + dereceli puanlama anahtarı' }));
    w.appendChild(G.msgKutusu());
    w.appendChild(h('p', { class: 'svUyari noprint', text: 'Bu ders uygulamalı bir derstir; bu modül yazılı kâğıdı yerine performans görevi ve dereceli puanlama anahtarı üretir. ' + IPUCU[kademe(r.sinif)] }));
    var dSec = h('select', { id: 'pfDers' }, dersler(r.ders).map(function (d) { return h('option', { value: d, text: d }); }));
    dSec.value = r.ders;
    dSec.addEventListener('change', function () { r = kayitSec(null, dSec.value, r.sinif); sakla(); ciz(); });
    var sSec = h('select', { id: 'pfSinif' }, siniflar(r.ders).map(function (x) { return h('option', { value: x, text: /^\d+$/.test(x) ? x + '. sınıf' : x }); }));
    sSec.value = r.sinif;
    sSec.addEventListener('change', function () { r.sinif = sSec.value; r.kaz = []; r.olc = []; sakla(); ciz(); });
    var form = h('div', { class: 'svPanel noprint' }, [h('div', { class: 'svSatir' }, [kutu('Ders', dSec), kutu('Sınıf', sSec)]), kazanimlar()]);
    var ai = h('button', { type: 'button', id: 'pfAI', text: 'Yapay zekâ ile görev ve anahtar öner' });
    ai.addEventListener('click', function () { oner(ai); });
    form.appendChild(h('div', { class: 'bar' }, [ai]));
    form.appendChild(alan('baslik', 'Görevin adı'));
    form.appendChild(alan('sure', 'Süre'));
    form.appendChild(alan('malzeme', 'Malzeme'));
    form.appendChild(alan('amac', 'Amaç', true));
    form.appendChild(alan('yonerge', 'Yönerge (her satıra bir adım)', true));
    var olc = h('textarea', { id: 'pfOlc' });
    olc.value = olcMetni(olcler(r));
    olc.addEventListener('change', function () { r.olc = olcOku(olc.value, olcler(r)); sakla(); onizle(); });
    form.appendChild(kutu('Ölçütler (her satır: ölçüt | en üst düzey | … | en alt düzey)', olc));
    w.appendChild(form);
    var ad = function () { return dosyaAdi(r); };
    w.appendChild(h('div', { class: 'bar noprint' }, [
      h('button', { type: 'button', id: 'pfDocx', text: 'Word (.docx) indir', on: { click: function () {
        var blob;
        try {
          blob = new Blob([Q.toDocx(blocks(G.P || {}, r))], { type: T.DOCX_MIME });
        } catch (err) {
          return msg('Word dosyası hazırlanamadı: ' + err.message, true);
        }
        G.dosyaIndir(blob, ad());
        msg('Word dosyası indirildi: ' + ad());
      } } }),
      h('button', { type: 'button', id: 'pfPdf', text: 'PDF olarak kaydet', on: { click: function () {
        msg('Yazdırma ekranında hedef olarak "PDF olarak kaydet"i seçin.');
        setTimeout(function () { G.print(); }, 300);
      } } }),
      h('button', { type: 'button', class: 'sec', text: 'Yazdır', on: { click: function () { G.print(); } } }),
    ]));
    w.appendChild(h('div', { class: 'bar noprint' }, [h('button', { type: 'button', id: 'pfYazili', class: 'sec', text: 'Uygulamalı olmayan başka bir ders için yazılı hazırla', on: { click: function () {
      var sv = G.SV.guncel();
      sv.ders = '';
      sv.prog = { d: '', s: '' };
      var red = G.SV.degistir(sv);
      G.SV.ac('kagitA');
      if (red) G.msg('Sınav bu cihaza kaydedilemedi: ' + red.message, true);
    } } })]));
    w.appendChild(h('div', { id: 'doc' }));
    onizle();
  }

  api.ac = function (sv) {
    h = G.h;
    msg = G.msg;
    var P = G.P || {};
    var e = K.prog(sv);
    var ilk = uygulamali(e, sv, P) ? yalin(dersAdi(sv, P)).replace(/\s+Dersi$/, '') : '';
    if (e) ilk = K.ad(e.d);
    var sinif = sv && sv.prog && sv.prog.s ? sv.prog.s : (/^\d+/.exec(s(P.sinif)) || [''])[0];
    var o = api.oku();
    r = kayitSec(o.v, ilk, sinif);
    ciz();
    if (o.hata) msg('Kayıtlı performans görevi okunamadı; yeni bir görevle açıldı.', true);
  };

  return api;
})(typeof window === 'object' ? window : null);

if (typeof module === 'object' && module.exports) module.exports = PF;
