// Offline worker for hosting Pelmira on an ordinary web server. The local launcher never
// serves this file (it answers every ".../sw.js" with a worker that empties the caches).
// Pages come from the network when it answers and from the cache when offline; every good
// answer refreshes the cache, so a teacher offline still gets the last version seen.
'use strict';

// The cache is named after the program's version, which the package record carries.
importScripts('paket.js');
const SURUM = 'pelmira-' + self.QX_PAKET.surum;
// The page names every script, style and icon it needs; these are what it loads by other
// ways (the loader page, the spreadsheet reader, the privacy page). Keeping the page's own
// list means the worker never asks for a file that is not there.
const TEMEL = [
  './', './index.html', './yukle.html', './paket.js', './gizlilik.html', './manifest.webmanifest',
  './icon-192.png', './icon-512.png', './xlsx.js',
];

function sayfaninDosyalari() {
  return fetch('./index.html', { cache: 'no-store' })
    .then((yanit) => (yanit.ok ? yanit.text() : ''))
    .then((html) => Array.from(html.matchAll(/\s(?:src|href)="([\w./-]+)"/g), (m) => './' + m[1]))
    .catch(() => []);
}

self.addEventListener('install', (olay) => {
  olay.waitUntil(
    Promise.all([caches.open(SURUM), sayfaninDosyalari()]).then(([depo, sayfa]) =>
      // One file that cannot be fetched must not stop the others from being kept.
      Promise.all(Array.from(new Set(TEMEL.concat(sayfa)), (adres) => depo.add(adres).catch(() => undefined))),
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
