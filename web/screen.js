// The screen: the program's cells drawn into the page's rows, at most once
// per animation frame and only the rows that changed; the cursor on its
// cell; the grid scaled to the visible part of the window.
(function (tc) {
  'use strict';
  var ROWS = tc.ROWS;
  var COLS = tc.COLS;
  var app = document.getElementById('app');
  var grid = document.getElementById('grid');
  var screenEl = document.getElementById('screen');
  var cursorEl = document.getElementById('cursor');
  var keysEl = document.getElementById('keys');
  var below = document.getElementById('below');
  var rowEls = [];
  var texts = [];
  var cells = new Uint32Array(ROWS * COLS);  // the program's cells, as last given
  var dirty = 0;                             // rows of `cells` not drawn yet (bit r)
  var cursor = {row: 1, col: 1};
  var frame = 0;                             // the requested animation frame
  var cell = {w: 0, h: 0};                   // one cell in CSS pixels, set by fit()
  var drawn = [];                            // called after each drawing
  var idlers = [];                           // called when the program waits
  var CURSOR_HEIGHT = 0.18;                  // in ems: #cursor's height (page.css)

  for (var r = 0; r < ROWS; ++r) {
    var row = document.createElement('div');
    row.textContent = ' '.repeat(COLS);
    screenEl.appendChild(row);
    rowEls.push(row);
    texts.push(row.textContent);
  }
  cells.fill(0x20);

  // The program's cells (a view of its memory, valid only now): the rows
  // in `mask` are taken, drawn with the next frame.
  function update(view, mask, row, col) {
    for (var r = 0; r < ROWS; ++r) {
      if (mask & (1 << r)) cells.set(view.subarray(r * COLS, (r + 1) * COLS), r * COLS);
    }
    dirty |= mask;
    cursor.row = row;
    cursor.col = col;
    if (!frame) frame = requestAnimationFrame(paint);
  }

  function paint() {
    frame = 0;
    for (var r = 0; r < ROWS; ++r) {
      if (!(dirty & (1 << r))) continue;
      var text = String.fromCodePoint.apply(null, cells.subarray(r * COLS, (r + 1) * COLS));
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
      cancelAnimationFrame(frame);
      paint();
    }
    idlers.forEach(function (f) { f(texts, cursor.row); });
  }

  function placeCursor() {
    var x = (cursor.col - 1) * cell.w;
    var y = (cursor.row - 1) * cell.h;
    cursorEl.style.transform = 'translate(' + x + 'px,' + (y + cell.h * (1 - CURSOR_HEIGHT / tc.LINE_HEIGHT) - 1) + 'px)';
    keysEl.style.transform = 'translate(' + x + 'px,' + y + 'px)';
  }

  // --- the grid as large as the visible window allows ----------------------

  // Beside the screen there is a column for the controls and the results
  // when that leaves the screen larger than with them below it.
  var SIDE_MIN = 280;
  var GAP = 8;
  var widthPerPx = 0;  // the grid's width for a font of 1px, measured once

  // The visible part of the page at a zoom of 1: an on-screen keyboard
  // shrinks it, pinching to zoom does not (the zoom is left to the user).
  function visible() {
    var v = window.visualViewport;
    return v ? {w: v.width * v.scale, h: v.height * v.scale}
             : {w: document.documentElement.clientWidth, h: window.innerHeight};
  }

  function fit() {
    if (!widthPerPx) {
      grid.style.fontSize = '100px';
      widthPerPx = rowEls[0].getBoundingClientRect().width / 100;
    }
    var view = visible();
    var pad = 2 * 3 + 8;  // the grid's padding and the page's margins
    var h = ROWS * tc.LINE_HEIGHT;
    var belowH = below.getBoundingClientRect().height + 8;
    var narrow = Math.min((view.w - pad) / widthPerPx, (view.h - belowH - pad) / h);
    var wide = Math.min((view.w - pad - SIDE_MIN - GAP) / widthPerPx, (view.h - pad) / h);
    var isWide = wide > narrow;
    app.classList.toggle('wide', isWide);
    var size = Math.max(4, Math.floor((isWide ? wide : narrow) * 4) / 4);
    grid.style.fontSize = size + 'px';
    // Thin strokes of a small font never reach full black; bold ones do.
    grid.style.fontWeight = size < 12 ? 'bold' : 'normal';
    cell.w = rowEls[0].getBoundingClientRect().width / COLS;
    cell.h = size * tc.LINE_HEIGHT;
    placeCursor();
  }

  window.addEventListener('resize', fit);
  window.addEventListener('orientationchange', fit);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', fit);
  if (document.fonts) document.fonts.ready.then(function () { widthPerPx = 0; fit(); });
  fit();

  // Copied rows without the blanks that pad them to 80 columns.
  document.addEventListener('copy', function (e) {
    var sel = window.getSelection();
    if (!sel || sel.isCollapsed || !screenEl.contains(sel.anchorNode)) return;
    e.clipboardData.setData('text/plain', sel.toString().replace(/[ \u00A0]+$/gm, ''));
    e.preventDefault();
  });

  tc.screen = {
    update: update,
    idle: idle,
    fit: fit,
    pending: function () { return frame !== 0; },
    rows: function () { return texts.slice(); },
    cursor: function () { return {row: cursor.row, col: cursor.col}; },
    showCursor: function (on) { cursorEl.classList.toggle('hidden', !on); },
    beep: function () {
      grid.classList.add('beep');
      setTimeout(function () { grid.classList.remove('beep'); }, 120);
    },
    // f(rows, cursorRow) after each drawing.
    onDrawn: function (f) { drawn.push(f); },
    // f(rows, cursorRow) whenever the program waits for a key.
    onIdle: function (f) { idlers.push(f); },
  };
})(window.toecalc);
