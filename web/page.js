// The program's page object (the page's side of the web front end,
// src/frontends/web_frontend.cpp) and the runs: each run is the program
// started afresh; it draws through tc.screen and takes keys from tc.keys.
// All of the program's logic stays in the program.
(function (tc) {
  'use strict';
  var END_TEXTS = {
    0: 'Программа завершена.',
    1: 'Программа остановлена: ошибка в вычислениях.',
    130: 'Программа прервана (Ctrl+C).',
  };
  var AGAIN = ' Нажмите любую клавишу или коснитесь экрана, чтобы начать заново.';
  var statusEl = document.getElementById('status');
  var stats = tc.stats;
  var running = false;
  var config = TOECALC_BUILTIN_CONFIG;

  // --- what the program calls -------------------------------------------------

  var page = {
    draw: function (cells, mask, row, col) { tc.screen.update(cells, mask, row, col); },
    takeKey: function () { return tc.keys.take(); },
    keyQueued: function () { return tc.keys.queued(); },
    nextKey: function () { return tc.keys.next(); },
    waitAnyKey: function () { return tc.keys.waitAny(); },
    breathe: function () { return tc.keys.breathe(); },
    beep: function () { tc.screen.beep(); },
    ended: function (status) { ended(status); },
    typed: function (kind, codes) {
      var text = String.fromCodePoint.apply(null, codes);
      tc.runs.typed(text);
      if (kind === 0) tc.live.typed(text);
    },
    // One result record of the run, as JSON text, for the results panel.
    result: function (text) {
      if (tc.results && tc.results.add) tc.results.add(JSON.parse(text));
    },
  };

  tc.screen.onDrawn(function (rows) {
    if (stats.firstDrawMs === null && rows.some(function (t) { return t.trim(); })) {
      stats.firstDrawMs = performance.now();
    }
    tc.keys.shown();
  });

  // --- the program's module ---------------------------------------------------

  // Compiled once for the visit; each run instantiates it afresh.
  var wasmCache = {};

  // libsodium's file is loaded when the program first needs it (the access
  // code of operation 7); without it the code is refused as natively.
  var sodium = null;
  function loadSodium() {
    if (!sodium) {
      sodium = new Promise(function (resolve) {
        var script = document.createElement('script');
        script.src = 'sodium.js';
        script.onload = function () {
          window.libsodium.ready.then(function () { resolve(window.libsodium); },
                                      function () { resolve(null); });
        };
        script.onerror = function () { resolve(null); };
        document.head.appendChild(script);
      });
    }
    return sodium;
  }

  // A program module with the page's settings and `options`.
  function create(options) {
    var settings = {
      toecalcConfig: config,
      toecalcWasmCache: wasmCache,
      toecalcLoadSodium: loadSodium,
      print: function () {},
      printErr: function () {},
    };
    Object.keys(options).forEach(function (k) { settings[k] = options[k]; });
    return createToecalc(settings);
  }

  // --- runs -------------------------------------------------------------------

  function ended(status) {
    running = false;
    tc.keys.reset();
    stats.running = false;
    stats.idle = false;
    stats.lastStatus = status;
    tc.runs.ended();
    statusEl.textContent = (END_TEXTS[status] ||
        'Программа завершена (код ' + status + ').') + AGAIN;
    tc.screen.showCursor(false);
  }

  function start() {
    running = true;
    stats.running = true;
    stats.runs += 1;
    tc.keys.reset();
    tc.runs.begin();
    statusEl.textContent = '';
    tc.screen.showCursor(true);
    create({
      toecalcPage: page,
      onAbort: function () {
        ended(-1);
        statusEl.textContent = 'Внутренняя ошибка программы.' + AGAIN;
      },
    });
    tc.keys.focusScreen();
  }

  tc.program = {
    running: function () { return running; },
    // A key or a tap while no run is going: a new run.
    again: function () { if (stats.runs > 0) start(); },
    create: create,
  };

  // --- start ------------------------------------------------------------------

  // Served over HTTP(S), the host's toecalc.conf beside the page sets the
  // access code; from a file, or without one, the built-in one holds.
  function readConfig() {
    if (!/^https?:$/.test(location.protocol)) return Promise.resolve();
    return fetch('toecalc.conf', {cache: 'no-store', credentials: 'same-origin'})
      .then(function (r) { return r.ok ? r.text() : null; })
      .then(function (text) { if (text !== null) config = text; })
      .catch(function () {});
  }

  // Every script of the page has run by then (the results panel's too).
  document.addEventListener('DOMContentLoaded', function () {
    readConfig().then(function () { tc.screen.fit(); start(); });
  });
})(window.toecalc);
