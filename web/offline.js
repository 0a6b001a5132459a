// Served over HTTP(S) the page can be installed and opened without a
// network: the manifest is linked and sw.js (the service worker) keeps the
// page's files. Opened from disk neither applies, and neither is asked for.
(function () {
  'use strict';
  if (!/^https?:$/.test(location.protocol)) return;
  var link = document.createElement('link');
  link.rel = 'manifest';
  link.href = 'manifest.webmanifest';
  document.head.appendChild(link);
  if (!('serviceWorker' in navigator)) return;
  // After the first screen: the worker's downloads do not compete with it.
  window.addEventListener('load', function () {
    navigator.serviceWorker.register('sw.js').catch(function () {});
  });
})();
