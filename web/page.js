// The page's side of the web front end (src/frontends/web_frontend.cpp): it
// draws the cells it is given and turns browser events into keys. All of the
// program's logic stays in the program.
(function () {
  'use strict';

  var ROWS = 30;
  var COLS = 80;
  var LINE_HEIGHT = 1.25;  // of a row, in ems: #grid's line-height (index.html)
  // Key kinds in the order of KeyKind (src/frontends/key_frontend.h).
  var K = {char: 0, enter: 1, backspace: 2, del: 3, left: 4, right: 5, home: 6, end: 7,
           insert: 8, brk: 9, other: 10};
  var KEY_BASE = 0x110000;
  var NAMED_KEYS = {
    Enter: K.enter, Backspace: K.backspace, Delete: K.del, ArrowLeft: K.left,
    ArrowRight: K.right, Home: K.home, End: K.end, Insert: K.insert,
    Escape: K.other, Tab: K.other, ArrowUp: K.other, ArrowDown: K.other,
    PageUp: K.other, PageDown: K.other,
  };
  var END_TEXTS = {
    0: 'Программа завершена.',
    1: 'Программа остановлена: ошибка в вычислениях.',
    130: 'Программа прервана (Ctrl+C).',
  };
  var AGAIN = ' Нажмите любую клавишу или коснитесь экрана, чтобы начать заново.';

  var grid = document.getElementById('grid');
  var screenEl = document.getElementById('screen');
  var cursorEl = document.getElementById('cursor');
  var keysEl = document.getElementById('keys');
  var statusEl = document.getElementById('status');
  var rowEls = [];
  var rowTexts = [];

  // For tests and bench/: when the first screen was drawn, how long keys
  // took to show.
  // `idle`: the program waits for a key and none is queued.
  var stats = window.toecalcStats = {firstDrawMs: null, keyToScreenMs: [], runs: 0,
                                      lastStatus: null, running: false, idle: false};

  var queue = [];        // keys typed ahead
  var waiter = null;     // the program waiting for a key
  var running = false;
  var session = [];      // what was typed, as stream-mode input lines
  var keyTime = null;    // when the key that is on its way was pressed
  var config = TOECALC_BUILTIN_CONFIG;
  var sodium = null;

  for (var r = 0; r < ROWS; ++r) {
    var row = document.createElement('div');
    row.textContent = ' '.repeat(COLS);
    screenEl.appendChild(row);
    rowEls.push(row);
    rowTexts.push(row.textContent);
  }

  // --- what the program calls --------------------------------------------

  var page = {
    draw: function (cells, rows, cols, row, col) {
      for (var r = 0; r < rows; ++r) {
        var text = String.fromCodePoint.apply(null, cells.subarray(r * cols, (r + 1) * cols));
        if (text !== rowTexts[r]) {
          rowTexts[r] = text;
          rowEls[r].textContent = text;
        }
      }
      placeCursor(row, col);
      var now = performance.now();
      if (stats.firstDrawMs === null && rowTexts.some(function (t) { return t.trim(); })) {
        stats.firstDrawMs = now;
      }
      if (keyTime !== null) {
        stats.keyToScreenMs.push(now - keyTime);
        keyTime = null;
      }
    },
    nextKey: function () {
      if (queue.length) return Promise.resolve(queue.shift());
      stats.idle = true;
      return new Promise(function (resolve) { waiter = resolve; });
    },
    waitAnyKey: function () {
      // Keys typed before the report was on the screen do not count.
      return new Promise(function (resolve) { setTimeout(resolve, 500); }).then(function () {
        queue.length = 0;
        return page.nextKey();
      });
    },
    beep: function () {
      grid.classList.add('beep');
      setTimeout(function () { grid.classList.remove('beep'); }, 120);
    },
    ended: function (status) { ended(status); },
    typed: function (kind, codes) {
      session.push(String.fromCodePoint.apply(null, codes) + '\n');
    },
  };

  function placeCursor(row, col) {
    var style = getComputedStyle(grid);
    var lineHeight = parseFloat(style.fontSize) * LINE_HEIGHT;
    var top = (row - 1) * lineHeight;
    var left = (col - 1) * cellWidth();
    cursorEl.style.top = (top + lineHeight - cursorEl.offsetHeight - 1) + 'px';
    cursorEl.style.left = left + 'px';
    keysEl.style.top = top + 'px';
    keysEl.style.left = left + 'px';
  }

  function cellWidth() {
    return rowEls[0].getBoundingClientRect().width / COLS;
  }

  // --- keys -------------------------------------------------------------

  function sendKey(kind, ch) {
    if (!running) {
      if (stats.runs > 0) start();
      return;
    }
    var code = kind * KEY_BASE + (ch || 0);
    keyTime = performance.now();
    if (waiter) {
      var w = waiter;
      waiter = null;
      stats.idle = false;
      w(code);
    } else {
      queue.push(code);
    }
  }

  // Characters that fill exactly one cell; anything else (control
  // characters, combining marks, wide characters) is a key that edits
  // nothing.
  function oneCell(cp) {
    if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp > 0xFFFF) return false;
    if (cp >= 0x300 && cp < 0x370) return false;
    if ((cp >= 0x1100 && cp < 0x1160) || (cp >= 0x2E80 && cp < 0xA4D0) ||
        (cp >= 0xAC00 && cp < 0xD7A4) || (cp >= 0xD800 && cp < 0xE000) ||
        (cp >= 0xF900 && cp < 0xFB00) || (cp >= 0xFE30 && cp < 0xFE50) ||
        (cp >= 0xFF00 && cp < 0xFF61) || (cp >= 0xFFE0 && cp < 0xFFE7)) return false;
    return true;
  }

  function typeText(text) {
    var chars = Array.from(text.replace(/\r\n?/g, '\n'));
    chars.forEach(function (c) {
      var cp = c.codePointAt(0);
      if (c === '\n') sendKey(K.enter);
      else if (oneCell(cp)) sendKey(K.char, cp);
      else sendKey(K.other);
    });
  }

  function isBreak(e) {
    return e.ctrlKey && !e.altKey && !e.metaKey &&
        (e.code === 'KeyC' || e.key === 'c' || e.key === 'C');
  }

  function selectedText() {
    var sel = window.getSelection();
    return sel ? sel.toString() : '';
  }

  document.addEventListener('keydown', function (e) {
    if (e.isComposing || e.keyCode === 229) return;
    if (isBreak(e)) {
      if (selectedText()) return;  // Ctrl+C copies a selection
      e.preventDefault();
      sendKey(K.brk);
      return;
    }
    if (e.ctrlKey || e.metaKey || e.altKey) return;  // the browser's own keys
    if (Object.prototype.hasOwnProperty.call(NAMED_KEYS, e.key)) {
      e.preventDefault();
      sendKey(NAMED_KEYS[e.key]);
      return;
    }
    if (Array.from(e.key).length === 1) {
      e.preventDefault();
      typeText(e.key);
    }
  });

  // On-screen keyboards and input methods deliver text through the input
  // element instead of key events.
  keysEl.addEventListener('beforeinput', function (e) {
    if (e.isComposing) return;
    var kinds = {insertLineBreak: K.enter, insertParagraph: K.enter,
                 deleteContentBackward: K.backspace, deleteContentForward: K.del};
    if (kinds[e.inputType] !== undefined) {
      e.preventDefault();
      sendKey(kinds[e.inputType]);
    }
  });
  // What the input element holds is typed, and the element emptied again.
  function typeKeysValue() {
    var text = keysEl.value;
    keysEl.value = '';
    if (text) typeText(text);
  }
  keysEl.addEventListener('input', function (e) {
    if (!e.isComposing) typeKeysValue();
  });
  keysEl.addEventListener('compositionend', typeKeysValue);

  // Pasted text is typed, line ends as Enter.
  document.addEventListener('paste', function (e) {
    var text = e.clipboardData ? e.clipboardData.getData('text/plain') : '';
    e.preventDefault();
    if (text) typeText(text);
  });

  // A tap or click on the screen gives it the keys (and brings up the
  // on-screen keyboard) unless text is being selected for copying.
  grid.addEventListener('mouseup', function () {
    if (!selectedText()) keysEl.focus({preventScroll: true});
  });
  grid.addEventListener('touchend', function () {
    if (!running && stats.runs > 0) start();
    keysEl.focus({preventScroll: true});
  });
  grid.addEventListener('click', function () {
    if (!running && stats.runs > 0 && !selectedText()) start();
  });

  var breakButton = document.getElementById('break');
  breakButton.addEventListener('pointerdown', function (e) { e.preventDefault(); });
  breakButton.addEventListener('click', function () {
    if (running) sendKey(K.brk);
    keysEl.focus({preventScroll: true});
  });

  // --- runs ---------------------------------------------------------------

  function ended(status) {
    running = false;
    waiter = null;
    queue.length = 0;
    stats.running = false;
    stats.idle = false;
    stats.lastStatus = status;
    statusEl.textContent = (END_TEXTS[status] ||
        'Программа завершена (код ' + status + ').') + AGAIN;
    cursorEl.classList.add('hidden');
  }

  function start() {
    running = true;
    stats.running = true;
    stats.runs += 1;
    session = [];
    queue.length = 0;
    statusEl.textContent = '';
    cursorEl.classList.remove('hidden');
    createToecalc({
      toecalcPage: page,
      toecalcConfig: config,
      toecalcSodium: sodium,
      print: function () {},
      printErr: function () {},
      onAbort: function () {
        ended(-1);
        statusEl.textContent = 'Внутренняя ошибка программы.' + AGAIN;
      },
    });
    keysEl.focus({preventScroll: true});
  }

  // --- the session's transcript -----------------------------------------

  // The transcript stream mode writes for the same typed lines: the program
  // itself runs them once more, in stream mode, inside the page.
  function transcript() {
    var input = new TextEncoder().encode(session.join(''));
    var chunks = [];
    return new Promise(function (resolve) {
      // Whatever the run wrote, however it ended.
      function done() { resolve(new Blob(chunks, {type: 'text/plain;charset=utf-8'})); }
      createToecalc({
        toecalcStdin: input,
        toecalcStdout: function (bytes) { chunks.push(bytes); },
        toecalcStderr: function () {},
        toecalcConfig: config,
        toecalcSodium: sodium,
        print: function () {},
        printErr: function () {},
        onExit: done,
        onAbort: done,
      });
    });
  }
  window.toecalcTranscript = function () {
    return transcript().then(function (blob) { return blob.text(); });
  };

  document.getElementById('save').addEventListener('click', function () {
    transcript().then(function (blob) {
      var a = document.createElement('a');
      a.href = URL.createObjectURL(blob);
      a.download = 'toecalc-protokol.txt';
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(function () { URL.revokeObjectURL(a.href); }, 1000);
      keysEl.focus({preventScroll: true});
    });
  });

  // --- scaling ------------------------------------------------------------

  // The grid as large as the window allows, never wider than it.
  function fit() {
    grid.style.fontSize = '100px';
    var w = rowEls[0].getBoundingClientRect().width / 100;   // per 1px of font
    var h = ROWS * LINE_HEIGHT;
    var below = document.getElementById('below').getBoundingClientRect().height + 16;
    var size = Math.min((document.documentElement.clientWidth - 8) / w,
                        (window.innerHeight - below) / h);
    size = Math.max(4, Math.floor(size * 4) / 4);
    grid.style.fontSize = size + 'px';
    // Thin strokes of a small font never reach full black; bold ones do.
    grid.style.fontWeight = size < 12 ? 'bold' : 'normal';
  }
  window.addEventListener('resize', fit);
  fit();

  // --- start ---------------------------------------------------------------

  // Served over HTTP(S), the host's toecalc.conf beside the page sets the
  // access code; from a file, or without one, the built-in one holds.
  function readConfig() {
    if (!/^https?:$/.test(location.protocol)) return Promise.resolve();
    return fetch('toecalc.conf', {cache: 'no-store', credentials: 'same-origin'})
      .then(function (r) { return r.ok ? r.text() : null; })
      .then(function (text) { if (text !== null) config = text; })
      .catch(function () {});
  }

  Promise.all([readConfig(), libsodium.ready.then(function () { sodium = libsodium; })])
    .then(function () { fit(); start(); });
})();
