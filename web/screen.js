// @ts-check
// The screen: the program's cells drawn into the page's rows, at most once
// per animation frame and only the rows that changed; the cursor on its
// cell; the grid scaled to the visible part of the window.

/**
 * @typedef {(rows: string[], cursorRow: number) => void} RowsListener
 * @typedef {{
 *   update(view: Uint32Array, mask: number, row: number, col: number): void,
 *   idle(): void,
 *   fit(): void,
 *   pending(): boolean,
 *   rows(): string[],
 *   cursor(): {row: number, col: number},
 *   showCursor(on: boolean): void,
 *   beep(): void,
 *   onDrawn(f: RowsListener): void,
 *   onIdle(f: RowsListener): void,
 * }} PageScreen
 */

/**
 * @param {{
 *   win: Window,
 *   app: HTMLElement, grid: HTMLElement, screen: HTMLElement, cursor: HTMLElement,
 *   keys: HTMLElement, below: HTMLElement,
 *   constants: typeof PAGE_CONSTANTS, metrics: CellMetrics,
 * }} parts
 * @returns {PageScreen}
 */
function createScreen(parts) {
  'use strict';
  var win = parts.win;
  var doc = win.document;
  var ROWS = parts.constants.rows;
  var COLS = parts.constants.cols;
  var CURSOR_HEIGHT = 0.18;   // in ems
  var metrics = parts.metrics;
  var app = parts.app;
  var grid = parts.grid;
  var screenEl = parts.screen;
  var cursorEl = parts.cursor;
  var keysEl = parts.keys;
  var below = parts.below;
  /** @type {HTMLElement[]} */
  var rowEls = [];
  /** @type {string[]} */
  var texts = [];
  var cells = new Uint32Array(ROWS * COLS);  // the program's cells, as last given
  var dirty = 0;                             // rows of `cells` not drawn yet (bit r)
  var cursor = {row: 1, col: 1};
  var frame = 0;                             // the requested animation frame
  var cell = {w: 0, h: 0, size: 0};          // one cell in CSS pixels, set by fit()
  /** @type {RowsListener[]} */
  var drawn = [];                            // called after each drawing
  /** @type {RowsListener[]} */
  var idlers = [];                           // called when the program waits

  // The rows the HTML brought (the title screen, drawn before the program
  // runs) are kept; the rest are made.
  for (var r = 0; r < ROWS; ++r) {
    var row = /** @type {HTMLElement | undefined} */ (screenEl.children[r]);
    if (!row) {
      row = doc.createElement('div');
      row.textContent = ' '.repeat(COLS);
      screenEl.appendChild(row);
    }
    rowEls.push(row);
    texts.push(row.textContent || '');
  }
  cells.fill(0x20);
  // The cell's metrics live here (fit() sets them); the style sheet takes
  // them as variables.
  grid.style.setProperty('--cursor-height', CURSOR_HEIGHT + 'em');

  /**
   * The program's cells (a view of its memory, valid only now): the rows in
   * `mask` are taken, drawn with the next frame.
   * @param {Uint32Array} view @param {number} mask @param {number} row @param {number} col
   */
  function update(view, mask, row, col) {
    for (var r = 0; r < ROWS; ++r) {
      if (mask & (1 << r)) cells.set(view.subarray(r * COLS, (r + 1) * COLS), r * COLS);
    }
    dirty |= mask;
    cursor.row = row;
    cursor.col = col;
    if (!frame) frame = win.requestAnimationFrame(paint);
  }

  function paint() {
    frame = 0;
    for (var r = 0; r < ROWS; ++r) {
      if (!(dirty & (1 << r))) continue;
      var text = String.fromCodePoint.apply(null, Array.from(cells.subarray(r * COLS, (r + 1) * COLS)));
      if (text !== texts[r]) {
        texts[r] = text;
        rowEls[r].textContent = text;
      }
    }
    dirty = 0;
    placeCursor();
    drawn.forEach(function (f) { f(texts, cursor.row); });
  }

  // The program waits for a key: what is waiting for a frame is drawn now,
  // and whoever follows the screen is told.
  function idle() {
    if (frame) {
      win.cancelAnimationFrame(frame);
      paint();
    }
    idlers.forEach(function (f) { f(texts, cursor.row); });
  }

  // The cursor blinks by a timer, twice a second: between two changes the
  // page draws nothing (an animation would keep the compositor busy). It
  // restarts on each move, so that it is seen where it went, and after
  // BLINK_FOR_MS without one it stays on, as desktop terminals do: a page
  // left waiting costs nothing. It never blinks while the system asks for
  // reduced motion.
  var BLINK_MS = 530;
  var BLINK_FOR_MS = 5000;
  var blinker = 0;
  var blinks = 0;
  var reduced = win.matchMedia ? win.matchMedia('(prefers-reduced-motion: reduce)') : null;
  function blink() {
    cursorEl.classList.remove('off');
    if (blinker) win.clearInterval(blinker);
    blinker = 0;
    if ((reduced && reduced.matches) || cursorEl.classList.contains('hidden')) return;
    blinks = 0;
    blinker = win.setInterval(function () {
      if (++blinks * BLINK_MS < BLINK_FOR_MS) {
        cursorEl.classList.toggle('off');
        return;
      }
      cursorEl.classList.remove('off');
      win.clearInterval(blinker);
      blinker = 0;
    }, BLINK_MS);
  }
  if (reduced && reduced.addEventListener) reduced.addEventListener('change', blink);

  function placeCursor() {
    blink();
    var x = (cursor.col - 1) * cell.w;
    var y = (cursor.row - 1) * cell.h;
    cursorEl.style.transform = 'translate(' + x + 'px,' +
        (y + cell.h - CURSOR_HEIGHT * cell.size - 1) + 'px)';
    keysEl.style.transform = 'translate(' + x + 'px,' + y + 'px)';
    if (oversize) keepCursorInView();
  }

  // A screen larger than the window (zoomed in, or a large minimum font
  // size) scrolls with the page: the cursor's row stays in view.
  var oversize = false;
  function keepCursorInView() {
    var r = cursorEl.getBoundingClientRect();
    var v = win.visualViewport;
    var h = v ? v.height : win.innerHeight;
    var w = v ? v.width : win.innerWidth;
    if (r.top < 0 || r.bottom + cell.h > h || r.left < 0 || r.right > w) {
      cursorEl.scrollIntoView({block: 'center', inline: 'nearest'});
    }
  }

  // --- the grid as large as the visible window allows ----------------------

  // Beside the screen there is a column for the controls and the results
  // when that leaves the screen larger than with them below it.
  var SIDE_MIN = 280;
  var GAP = 8;
  var widthPerPx = 0;  // the grid's width for a font of 1px, measured once

  // The visible part of the page at a pinch zoom of 1: an on-screen
  // keyboard shrinks it, pinching to zoom does not (that zoom is the
  // user's).
  function visible() {
    var v = win.visualViewport;
    return v ? {w: v.width * v.scale, h: v.height * v.scale}
             : {w: doc.documentElement.clientWidth, h: win.innerHeight};
  }

  // The browser's zoom since the page first opened in this tab (device
  // pixels per CSS pixel against the first fit's, kept over a reload). The
  // screen is fitted to the window as at that first zoom, so that zooming
  // in enlarges the text (and the page scrolls) instead of fitting the
  // screen to the smaller CSS window again.
  var baseDpr = 0;
  function zoom() {
    var dpr = win.devicePixelRatio || 1;
    if (!baseDpr) {
      baseDpr = Number(storage('get')) || dpr;
      storage('set', String(baseDpr));
    }
    return Math.max(1, dpr / baseDpr);
  }
  /** @param {'get' | 'set'} how @param {string} [value] */
  function storage(how, value) {
    try {
      if (how === 'get') return win.sessionStorage.getItem('toecalc-dpr');
      win.sessionStorage.setItem('toecalc-dpr', /** @type {string} */ (value));
    } catch (e) { /* no storage: the zoom counts from this load */ }
    return null;
  }

  function fit() {
    if (!widthPerPx) {
      grid.style.fontSize = '100px';
      widthPerPx = rowEls[0].getBoundingClientRect().width / 100;
    }
    var dpr = win.devicePixelRatio || 1;
    var z = zoom();
    var seen = visible();
    var view = {w: seen.w * z, h: seen.h * z};
    var pad = 2 * 3 + 8;  // the grid's padding and the page's margins
    var belowH = below.getBoundingClientRect().height + 8;
    /** @param {number} w @param {number} h the room for the grid */
    function largest(w, h) {
      var size = Math.max(4, Math.floor(Math.min(w / widthPerPx, h / (ROWS * 1.25)) * 4) / 4);
      while (size > 4 && ROWS * metrics.rowPx(size, dpr) > h) size -= 0.25;
      return size;
    }
    var narrow = largest(view.w - pad, view.h - belowH - pad);
    var wide = largest(view.w - pad - SIDE_MIN - GAP, view.h - pad);
    var isWide = wide > narrow;
    app.classList.toggle('wide', isWide);
    var size = isWide ? wide : narrow;
    grid.style.fontSize = size + 'px';
    // A minimum font size of the browser's makes the text larger than asked:
    // the rows follow the size the text has.
    var used = parseFloat(win.getComputedStyle(grid).fontSize) || size;
    grid.style.setProperty('--row-height', metrics.rowPx(used, dpr) + 'px');
    // Thin strokes of a small font never reach full black; bold ones do.
    grid.style.fontWeight = used < 12 ? 'bold' : 'normal';
    cell.w = rowEls[0].getBoundingClientRect().width / COLS;
    cell.h = rowEls[0].getBoundingClientRect().height;
    cell.size = used;
    app.classList.add('fitted');
    var box = grid.getBoundingClientRect();
    oversize = box.right > seen.w + 0.5 || box.bottom > seen.h + 0.5;
    placeCursor();
  }

  win.addEventListener('resize', fit);
  win.addEventListener('orientationchange', fit);
  if (win.visualViewport) win.visualViewport.addEventListener('resize', fit);
  if (doc.fonts) {
    doc.fonts.ready.then(function () {
      widthPerPx = 0;
      metrics.reset();
      fit();
    });
  }

  // Copied rows without the blanks that pad them to 80 columns.
  doc.addEventListener('copy', function (e) {
    var sel = win.getSelection();
    if (!sel || sel.isCollapsed || !screenEl.contains(sel.anchorNode) || !e.clipboardData) return;
    e.clipboardData.setData('text/plain', sel.toString().replace(/[ \u00A0]+$/gm, ''));
    e.preventDefault();
  });

  return {
    update: update,
    idle: idle,
    fit: fit,
    pending: function () { return frame !== 0; },
    rows: function () { return texts.slice(); },
    cursor: function () { return {row: cursor.row, col: cursor.col}; },
    showCursor: function (/** @type {boolean} */ on) {
      cursorEl.classList.toggle('hidden', !on);
      blink();
    },
    beep: function () {
      grid.classList.add('beep');
      win.setTimeout(function () { grid.classList.remove('beep'); }, 120);
    },
    onDrawn: function (/** @type {RowsListener} */ f) { drawn.push(f); },
    onIdle: function (/** @type {RowsListener} */ f) { idlers.push(f); },
  };
}
