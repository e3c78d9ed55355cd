// Assessment library: the ministry's classroom assessment guides and the teacher's own PDFs,
// searchable offline. Wires its parts (addons/olcme-*.js, loaded just before) into the shell:
// the template entry, the dispatcher wrapper and the seeding started at every page load.
(function (G) {
  'use strict';
  if (G.QX_OLCME_KUTUPHANE) return;
  var D = G.OLCME_DEPO;
  var ID = 'qx_olcme_kutuphanesi';

  function open() {
    G.land(false);
    G.cur = { id: ID, baslik: 'Ölçme ve Değerlendirme Kütüphanesi' };
    if (typeof G.cats === 'function') G.cats();
    G.OLCME_EKRAN.ac(document.getElementById('work'));
  }

  G.QX_OLCME_KUTUPHANE = { open: open, version: '1.0.2', dbName: D.dbName, ensureSeed: D.ensureSeed };

  var QX = G.QX;
  if (QX && Array.isArray(QX.T) && !QX.get(ID)) {
    QX.T.push({
      id: ID, kat: 'Ölçme ve Değerlendirme', baslik: 'Sınıf İçi Ölçme ve Değerlendirme Kütüphanesi',
      ara: 'sınav soru kılavuz kitap PDF etkinlik dereceli puanlama',
      kaynak: 'ODSGM sınıf içi ölçme kılavuzları hazır yüklü · ek PDF isteğe bağlı', alan: [], olcmeKutuphane: true,
    });
  }
  // Link 3 of the dispatcher chain listed in core/sayfa.js.
  G.selSar('__olcmeKutuphane', function (onceki, args) {
    if (args[0] === ID) return open();
    return onceki.apply(this, args);
  });
  if (typeof G.cats === 'function') G.cats();

  // Seeding starts with the page, whether or not the library is opened; the screen later
  // receives the same promise. A failure here is shown when the screen opens.
  D.ensureSeed().catch(function () { /* retried by the screen */ });
})(window);
