// @ts-check
// The height of a screen row for a font size: tall enough that no glyph is
// cut (Й's and Ё's marks above, щ's and у's tails below), from the font's
// own measured ascent and descent, in whole device pixels so that the
// rows' edges never fall inside a glyph.

/**
 * @typedef {{inkAscent: number, inkDescent: number, ascent: number, descent: number}} FontEms
 * @typedef {{rowPx(size: number, dpr: number): number, reset(): void}} CellMetrics
 */

/**
 * @param {{doc: Document, font: () => string}} parts  font(): the grid's font-family
 * @returns {CellMetrics}
 */
function createCellMetrics(parts) {
  'use strict';
  var LEAST = 1.25;         // the row is never lower than this, in ems
  var PROBE = 'ЙЁЎЇÅÉщуДЦрфgjpqy|';
  var SIZE = 100;           // the size measured at, in px
  /** @type {FontEms | null} */
  var ems = null;

  // The font's box and the ink of the tallest and deepest letters, in ems.
  /** @returns {FontEms} */
  function measure() {
    var canvas = parts.doc.createElement('canvas');
    var ctx = canvas.getContext('2d');
    if (!ctx) return {inkAscent: 0.95, inkDescent: 0.25, ascent: 0.95, descent: 0.25};
    ctx.font = SIZE + 'px ' + parts.font();
    var m = ctx.measureText(PROBE);
    var ascent = m.fontBoundingBoxAscent || m.actualBoundingBoxAscent;
    var descent = m.fontBoundingBoxDescent || m.actualBoundingBoxDescent;
    return {inkAscent: m.actualBoundingBoxAscent / SIZE, inkDescent: m.actualBoundingBoxDescent / SIZE,
            ascent: ascent / SIZE, descent: descent / SIZE};
  }

  return {
    // A row's height in CSS px for a font of `size` CSS px: the font's box
    // with room on both sides for ink beyond it (the line box centres the
    // font's box in the row), and a device pixel's margin each side.
    rowPx: function (size, dpr) {
      if (!ems) ems = measure();
      var box = (ems.ascent + ems.descent) * size;
      var beyond = Math.max(0, ems.inkAscent - ems.ascent, ems.inkDescent - ems.descent) * size;
      var need = Math.max(LEAST * size, box + 2 * beyond + 2 / dpr);
      return Math.ceil(need * dpr - 1e-6) / dpr;
    },
    // The fonts changed (they finished loading): measured again when next asked.
    reset: function () { ems = null; },
  };
}
