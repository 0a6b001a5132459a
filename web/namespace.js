// The page's namespace, window.toecalc: each of the page's scripts adds its
// part (screen, live, keys, runs, offline, and the program's page object
// from page.js; the results panel's scripts add theirs). Classic scripts
// sharing one object, since a page opened from disk may not load modules.
(function () {
  'use strict';
  var tc = window.toecalc = {
    ROWS: 30,
    COLS: 80,
    LINE_HEIGHT: 1.25,  // of a row, in ems: #grid's line-height (page.css)
    // Key kinds in the order of KeyKind (src/frontends/key_frontend.h).
    K: {char: 0, enter: 1, backspace: 2, del: 3, left: 4, right: 5, home: 6, end: 7,
        insert: 8, brk: 9, other: 10},
    KEY_BASE: 0x110000,
    // Hands `blob` to the browser as a download named `name`.
    download: function (blob, name) {
      var a = document.createElement('a');
      a.href = URL.createObjectURL(blob);
      a.download = name;
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(function () { URL.revokeObjectURL(a.href); }, 1000);
    },
  };
  // For tests and bench/: when the first screen was drawn, how long keys
  // took to show, how runs ended. `idle`: the program waits for a key, none
  // is queued and the screen shows everything.
  tc.stats = window.toecalcStats = {firstDrawMs: null, keyToScreenMs: [], runs: 0,
                                    lastStatus: null, running: false, idle: false};
})();
