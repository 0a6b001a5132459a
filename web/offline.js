// @ts-check
// Served over HTTP(S) the page can be installed and opened without a
// network: the manifest is linked and sw.js (the service worker) keeps the
// page's files. Opened from disk neither applies, and neither is asked for.

/** @param {{win: Window, manifest: string, worker: string}} parts */
function createOffline(parts) {
  'use strict';
  var win = parts.win;
  var doc = win.document;
  return {
    start: function () {
      if (!/^https?:$/.test(win.location.protocol)) return;
      var link = doc.createElement('link');
      link.rel = 'manifest';
      link.href = parts.manifest;
      doc.head.appendChild(link);
      if (!('serviceWorker' in win.navigator)) return;
      // After the first screen: the worker's downloads do not compete with it.
      var register = function () {
        win.navigator.serviceWorker.register(parts.worker).catch(function () {});
      };
      if (doc.readyState === 'complete') register();
      else win.addEventListener('load', register);
    },
  };
}
