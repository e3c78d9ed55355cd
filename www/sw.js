// Offline worker for hosting Pelmira on an ordinary web server. The local launcher never
// serves this file (it answers every ".../sw.js" with a worker that empties the caches).
// Pages come from the network when it answers and from the cache when offline; every good
// answer refreshes the cache, so a teacher offline still gets the last version seen.
'use strict';

const SURUM = 'pelmira-1.1.7';
const TEMEL = [
  './', './index.html', './yukle.html', './paket.js', './sidebar.css', './sidebar-app.js',
  './planlar.js', './planlar-ui.js', './bep-havuz.js', './ng-cozumle.js', './ekler.js',
  './rehberlik-ek.js', './olcme-kutuphanesi.js', './nasil-calisir.js', './gizlilik.html',
  './manifest.webmanifest', './icon-192.png', './icon-512.png', './xlsx.js', './qr.js',
  './jsqr.js',
];

self.addEventListener('install', (olay) => {
  olay.waitUntil(
    caches.open(SURUM).then((depo) =>
      // One missing file must not stop the others from being kept.
      Promise.all(TEMEL.map((adres) => depo.add(adres).catch(() => undefined))),
    ).then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (olay) => {
  olay.waitUntil(
    caches.keys()
      .then((adlar) => Promise.all(adlar.filter((ad) => ad !== SURUM).map((ad) => caches.delete(ad))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener('fetch', (olay) => {
  const istek = olay.request;
  if (istek.method !== 'GET' || new URL(istek.url).origin !== self.location.origin) return;
  olay.respondWith(
    fetch(istek)
      .then((yanit) => {
        if (yanit.ok && yanit.type === 'basic') {
          const kopya = yanit.clone();
          caches.open(SURUM).then((depo) => depo.put(istek, kopya));
        }
        return yanit;
      })
      .catch(() => caches.match(istek).then((kayitli) => kayitli || Response.error())),
  );
});
