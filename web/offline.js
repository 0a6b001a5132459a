// @ts-check
// Served over HTTP(S) the page can be installed and opened without a
// network: the manifest is linked and sw.js (the service worker) keeps the
// page's files. Opened from disk neither applies, and neither is asked for.

/** @param {{win: Window, manifest: string, worker: string, later: string[]}} parts
 *  later: files the worker keeps once the page is idle (libsodium) */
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
        var sw = win.navigator.serviceWorker;
        sw.register(parts.worker).catch(function () {});
        // Once the page is idle, the worker fetches what only some runs
        // need, so that those work offline too from then on.
        sw.ready.then(function (reg) {
          var idle = win.requestIdleCallback || function (/** @type {() => void} */ f) {
            win.setTimeout(f, 2000);
          };
          idle(function () {
            if (reg.active) reg.active.postMessage({keep: parts.later});
          });
        });
      };
      if (doc.readyState === 'complete') register();
      else win.addEventListener('load', register);
    },
  };
}
