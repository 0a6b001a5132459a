// @ts-check
// The page put together: each part gets the elements and the parts it
// uses, here and nowhere else, once the document is there. What is left on
// window is for tests and bench/: window.toecalc (the parts),
// window.toecalcStats and window.toecalcTranscript.

/** @param {Window} win */
function startPage(win) {
  'use strict';
  var doc = win.document;
  /** @param {string} id @returns {HTMLElement} */
  function byId(id) {
    var el = doc.getElementById(id);
    if (!el) throw new Error('the page has no #' + id);
    return el;
  }

  // When the first screen was drawn, how long keys took to show, how runs
  // ended. `idle`: the program waits for a key, none is queued and the
  // screen shows everything.
  /** @type {Stats} */
  var stats = {firstDrawMs: null, keyToScreenMs: [], runs: 0, lastStatus: null, running: false,
               idle: false};
  win.toecalcStats = stats;

  // Hands `blob` to the browser as a download named `name`.
  /** @param {Blob} blob @param {string} name */
  function download(blob, name) {
    var a = doc.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = name;
    doc.body.appendChild(a);
    a.click();
    a.remove();
    win.setTimeout(function () { URL.revokeObjectURL(a.href); }, 1000);
  }

  var constants = PAGE_CONSTANTS;
  var keysEl = /** @type {HTMLTextAreaElement} */ (byId('keys'));
  var screen = createScreen({win: win, app: byId('app'), grid: byId('grid'), screen: byId('screen'),
                             cursor: byId('cursor'), keys: keysEl, below: byId('below'),
                             constants: constants,
                             metrics: createCellMetrics({doc: doc, font: function () {
                               return win.getComputedStyle(byId('grid')).fontFamily;
                             }})});
  var live = createLive({log: byId('live'), rows: constants.rows});
  screen.onIdle(live.update);

  /** @type {Program} */
  var program;
  /** @type {Runs} */
  var runs;
  var keys = createKeys({win: win, grid: byId('grid'), keys: keysEl, breakButton: byId('break'),
                         keypad: byId('keypad'),
                         constants: constants, screen: screen, stats: stats,
                         session: {running: function () { return program.running(); },
                                   again: function () { program.again(); }}});
  var results = createResults({win: win, panel: byId('results-panel'),
                               phasors: createPhasors({doc: doc, label: PAGE_TEXTS.phasors.label}),
                               texts: PAGE_TEXTS.results, csvHeader: constants.csvHeader,
                               focusScreen: keys.focusScreen, download: download,
                               fileName: PAGE_TEXTS.files.results});

  // The worked steps, where the page has their panel's script; the section
  // shows once a run has steps.
  var stepsPanel = byId('steps-panel');
  var stepsView = typeof createSteps === 'function' ? createSteps(byId('steps'))
                                                    : {show: function () {}, clear: function () {}};
  var steps = {
    show: function (/** @type {Object[]} */ list) {
      stepsPanel.hidden = list.length === 0;
      stepsView.show(list);
    },
    clear: function () {
      stepsPanel.hidden = true;
      stepsView.clear();
    },
  };

  // Printed, the steps are on the page even where the section is folded.
  var wasOpen = true;
  var details = /** @type {HTMLDetailsElement} */ (stepsPanel);
  win.addEventListener('beforeprint', function () {
    wasOpen = details.open;
    details.open = true;
  });
  win.addEventListener('afterprint', function () { details.open = wasOpen; });

  var config = TOECALC_BUILTIN_CONFIG;
  program = createProgram({win: win, status: byId('status'), texts: PAGE_TEXTS.status,
                           screen: screen, keys: keys, live: live,
                           runs: function () { return runs; }, results: results, stats: stats,
                           createModule: function (settings) { return createToecalc(settings); },
                           config: function () { return config; }, sodiumUrl: 'sodium.js'});
  // The tab's session storage, where there is one (a page from disk may
  // have none, or refuse it).
  var store = {
    get: function () {
      try { return win.sessionStorage.getItem('toecalc-runs'); } catch (e) { return null; }
    },
    set: function (/** @type {string} */ text) {
      try { win.sessionStorage.setItem('toecalc-runs', text); } catch (e) { /* not kept */ }
    },
  };
  runs = createRuns({win: win, createProgram: program.replay, results: results, steps: steps,
                     download: download, fileName: PAGE_TEXTS.files.transcript, store: store});

  // Clicked, the screen has the keys again; worked from the keyboard, the
  // focus stays on the button.
  byId('save').addEventListener('click', function (e) {
    var pointer = e.detail > 0;
    runs.save().then(function () { if (pointer) keys.focusScreen(); });
  });

  // The lab report: the page's print layout (page.css). As with saving, a
  // click gives the screen the keys again.
  byId('print').addEventListener('click', function (e) {
    var pointer = e.detail > 0;
    win.print();
    if (pointer) keys.focusScreen();
  });

  win.toecalc = {screen: screen, live: live, keys: keys, results: results, runs: runs,
                 program: program};
  win.toecalcTranscript = runs.transcript;
  createOffline({win: win, manifest: 'manifest.webmanifest', worker: 'sw.js',
                 later: ['sodium.js']}).start();

  // Served over HTTP(S), the host's toecalc.conf beside the page sets the
  // access code; from a file, or without one, the built-in one holds.
  function readConfig() {
    if (!/^https?:$/.test(win.location.protocol)) return Promise.resolve(config);
    return win.fetch('toecalc.conf', {cache: 'no-store', credentials: 'same-origin'})
      .then(function (r) { return r.ok ? r.text() : config; })
      .catch(function () { return config; });
  }

  // The title screen the HTML brought is fitted and shown now; the
  // program, most of the page's bytes, follows, and beside it temml, which
  // the worked steps' formulas need.
  screen.fit();
  /** @param {string} src @returns {Promise<void>} */
  function loadScript(src) {
    return new Promise(function (resolve, reject) {
      var script = doc.createElement('script');
      script.src = src;
      script.onload = function () { resolve(); };
      script.onerror = function () { reject(new Error(src)); };
      doc.head.appendChild(script);
    });
  }
  // Asked for only once the first screen is painted (a frame, then the task
  // after it), so that the program's bytes never hold that paint up.
  var painted = new Promise(function (resolve) {
    win.requestAnimationFrame(function () { win.setTimeout(resolve, 0); });
  });
  Promise.all([readConfig(), painted.then(function () { return loadScript('toecalc.js'); }),
               painted.then(function () { return loadScript('temml.min.js'); })]).then(function (got) {
    config = got[0];
    screen.fit();
    program.start();
  }, function () {
    byId('status').textContent = PAGE_TEXTS.status.internalError;
  });
}

if (document.readyState === 'loading') {
  document.addEventListener('DOMContentLoaded', function () { startPage(window); });
} else {
  startPage(window);
}
