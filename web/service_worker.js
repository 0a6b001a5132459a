// The page's service worker (built into sw.js by make_site.js): it keeps the
// page's files in a cache named after this build, so that a visit without a
// network loads the page. The network comes first when there is one, so a
// new build, and a host's new toecalc.conf, are what a visit gets; the
// cache of an older build goes once this one is active. FILES are fetched
// when the worker is installed; libsodium, which only operation 7 needs,
// when the page, idle, asks for it (and as it comes, if operation 7 is
// first).
'use strict';
var VERSION = /*VERSION*/;
var FILES = /*FILES*/;
var CACHE = 'toecalc-' + VERSION;

self.addEventListener('install', function (e) {
  e.waitUntil(caches.open(CACHE).then(function (c) { return c.addAll(FILES); })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (e) {
  e.waitUntil(caches.keys().then(function (keys) {
    return Promise.all(keys.filter(function (k) { return k.indexOf('toecalc-') === 0 && k !== CACHE; })
      .map(function (k) { return caches.delete(k); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (e) {
  var request = e.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  e.respondWith(fetch(request).then(function (response) {
    if (response.ok && response.type === 'basic') {
      var copy = response.clone();
      caches.open(CACHE).then(function (c) { return c.put(request, copy); });
    }
    return response;
  }, function () {
    return caches.open(CACHE).then(function (c) {
      return c.match(request, {ignoreSearch: true});
    }).then(function (cached) { return cached || Response.error(); });
  }));
});

// The page, idle, names the files it may need later: each is fetched and
// kept unless it is kept already.
self.addEventListener('message', function (e) {
  var names = e.data && Array.isArray(e.data.keep) ? e.data.keep : [];
  e.waitUntil(caches.open(CACHE).then(function (c) {
    return Promise.all(names.map(function (name) {
      var url = new URL(name, self.location.href);
      if (url.origin !== self.location.origin) return null;
      return c.match(url).then(function (hit) { return hit || c.add(url); });
    }));
  }).catch(function () {}));
});
