// @ts-check
// The phasor diagram <svg id="phasors">: every complex result of the run as
// an arrow from the origin (operation 1's operands lighter), operation 2's
// real results as points on the real axis, on axes Re and Im with one scale
// for both, chosen so that the longest arrow fills the plot, and grid lines
// at round values. Each arrow or point is an element with data-quantity.
/**
 * A result record as the program hands it to the page (console/results_csv.h).
 * @typedef {{operation: number, quantity: string, re: number, im: number | null,
 *            algebraic: string, exponential: string, csv: string, operand?: boolean,
 *            name?: string}} ResultRecord
 *   name: the result's name in the run, the same in the table and the diagram
 *   (F, then F₂ for the second F of the run).
 * @typedef {{x0: number, x1: number, y0: number, y1: number, longest: number}} Extent
 * @typedef {{scale: number, height: number, x(v: number): number, y(v: number): number}} Layout
 * @typedef {{create(label?: string): SVGSVGElement, draw(root: SVGSVGElement, records: ResultRecord[]): void}} Phasors
 */

/**
 * @param {{doc: Document, label: string}} parts
 * @returns {Phasors}
 */
function createPhasors(parts) {
  'use strict';
  var doc = parts.doc;
  var NS = 'http://www.w3.org/2000/svg';
  // The viewBox is as wide as the diagram is drawn, so that its texts have
  // their size in pixels; its height follows the data, up to a square.
  var DEFAULT_WIDTH = 400;
  var MIN_WIDTH = 240;
  var MARGIN = 28;       // room for the names of the axes and the labels
  var PAD = 0.1;         // beyond the longest arrow, as a share of it

  /**
   * @param {string} name @param {Record<string, string | number>} [attrs] @param {string} [text]
   * @returns {SVGElement}
   */
  function svg(name, attrs, text) {
    var el = /** @type {SVGElement} */ (doc.createElementNS(NS, name));
    var given = attrs || {};
    Object.keys(given).forEach(function (k) { el.setAttribute(k, String(given[k])); });
    if (text !== undefined) el.textContent = text;
    return el;
  }

  // 1, 2 or 5 times a power of ten, near a quarter of `size`.
  /** @param {number} size */
  function roundStep(size) {
    var raw = size / 4;
    var power = Math.pow(10, Math.floor(Math.log10(raw)));
    var steps = [1, 2, 5, 10];
    for (var i = 0; i < steps.length; ++i) {
      if (steps[i] * power >= raw) return steps[i] * power;
    }
    return 10 * power;
  }

  // A grid value as text: no more digits than the step needs.
  /** @param {number} v @param {number} step */
  function gridText(v, step) {
    var digits = Math.max(0, -Math.floor(Math.log10(step)));
    var abs = Math.abs(v);
    if (abs !== 0 && (abs >= 1e5 || abs < 1e-3)) return v.toExponential(0).replace('e+', 'e');
    return v.toFixed(digits);
  }

  /** @param {ResultRecord} r */
  function point(r) { return {x: r.re, y: r.im === null ? 0 : r.im}; }

  // The part of the plane shown: the origin and every value, with room
  // around the longest, at least a quarter of it in each direction, so that
  // real values alone still show their Im axis.
  /** @param {{x: number, y: number}[]} points @returns {Extent} */
  function extent(points) {
    var longest = 0;
    var box = {x0: 0, x1: 0, y0: 0, y1: 0, longest: 0};
    points.forEach(function (p) {
      longest = Math.max(longest, Math.hypot(p.x, p.y));
      box.x0 = Math.min(box.x0, p.x);
      box.x1 = Math.max(box.x1, p.x);
      box.y0 = Math.min(box.y0, p.y);
      box.y1 = Math.max(box.y1, p.y);
    });
    if (!(longest > 0) || !isFinite(longest)) longest = 1;
    var pad = PAD * longest;
    box.x0 -= pad; box.x1 += pad; box.y0 -= pad; box.y1 += pad;
    var least = 0.25 * longest;
    box.x0 = Math.min(box.x0, -least); box.x1 = Math.max(box.x1, least);
    box.y0 = Math.min(box.y0, -least); box.y1 = Math.max(box.y1, least);
    box.longest = longest;
    return box;
  }

  // The scale (viewBox units per unit of value) and the viewBox's height:
  // the width fills first; a tall extent fills the height and widens.
  /** @param {Extent} box @param {number} width @returns {Layout} */
  function layout(box, width) {
    var plotW = width - 2 * MARGIN;
    var scale = plotW / (box.x1 - box.x0);
    var height = (box.y1 - box.y0) * scale + 2 * MARGIN;
    if (height > width) {
      height = width;
      scale = (height - 2 * MARGIN) / (box.y1 - box.y0);
      var extra = (plotW / scale - (box.x1 - box.x0)) / 2;
      box.x0 -= extra; box.x1 += extra;
    }
    return {
      scale: scale,
      height: height,
      x: function (v) { return MARGIN + (v - box.x0) * scale; },
      y: function (v) { return MARGIN + (box.y1 - v) * scale; },
    };
  }

  // --- labels that overlap nothing --------------------------------------------

  // What is drawn so far that a label must keep clear of: the boxes of the
  // texts placed, and the arrows' lines. A text's box is estimated from its
  // length (sans-serif at its size, about 0.62 em a letter).
  /** @typedef {{x0: number, y0: number, x1: number, y1: number}} Box */
  /** @param {number} width @param {number} height */
  function placer(width, height) {
    /** @type {Box[]} */
    var boxes = [];
    /** @type {number[][]} */
    var lines = [];
    /** @param {Box} a @param {Box} b */
    function meet(a, b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }
    // Whether the segment crosses the box (sampled finely enough for a box
    // of a text's height).
    /** @param {number[]} l @param {Box} b */
    function crosses(l, b) {
      var n = Math.max(2, Math.ceil(Math.hypot(l[2] - l[0], l[3] - l[1]) / 3));
      for (var i = 0; i <= n; ++i) {
        var x = l[0] + (l[2] - l[0]) * i / n, y = l[1] + (l[3] - l[1]) * i / n;
        if (x > b.x0 && x < b.x1 && y > b.y0 && y < b.y1) return true;
      }
      return false;
    }
    return {
      /** @param {number} x @param {number} y @param {string} anchor @param {string} text @param {number} size */
      boxOf: function (x, y, anchor, text, size) {
        var w = 0.62 * size * Array.from(text).length + 2;
        var x0 = anchor === 'start' ? x - 1 : anchor === 'end' ? x - w + 1 : x - w / 2;
        // The font's whole box: ascent and descent (what the browser's box of
        // the text holds), not the letters' ink alone.
        return {x0: x0, x1: x0 + w, y0: y - 0.95 * size, y1: y + 0.3 * size};
      },
      /** @param {Box} b */
      free: function (b) {
        if (b.x0 < 1 || b.y0 < 1 || b.x1 > width - 1 || b.y1 > height - 1) return false;
        return !boxes.some(function (o) { return meet(o, b); }) &&
               !lines.some(function (l) { return crosses(l, b); });
      },
      /** @param {Box} b */
      take: function (b) { boxes.push(b); },
      /** @param {number} x1 @param {number} y1 @param {number} x2 @param {number} y2 */
      line: function (x1, y1, x2, y2) { lines.push([x1, y1, x2, y2]); },
    };
  }

  /**
   * A label near (x, y), first along (dx, dy) (away from the arrow), then
   * round about and farther out, wherever it overlaps nothing; null where
   * no place is free.
   * @param {ReturnType<typeof placer>} place @param {number} x @param {number} y
   * @param {number} dx @param {number} dy @param {string} text @param {number} size
   * @returns {{x: number, y: number, anchor: string} | null}
   */
  function spot(place, x, y, dx, dy, text, size) {
    var start = Math.atan2(-dy, dx);
    var turns = [0, 1, -1, 2, -2, 3, -3, 4];
    var distances = [9, 16, 26, 40];
    for (var d = 0; d < distances.length; ++d) {
      for (var k = 0; k < turns.length; ++k) {
        var a = start + turns[k] * Math.PI / 4;
        var cx = Math.cos(a), cy = Math.sin(a);
        var anchor = cx > 0.3 ? 'start' : (cx < -0.3 ? 'end' : 'middle');
        var lx = x + distances[d] * cx;
        var ly = y + distances[d] * cy + (cy > 0.3 ? 0.8 * size : (cy < -0.3 ? 0 : 0.35 * size));
        var b = place.boxOf(lx, ly, anchor, text, size);
        if (place.free(b)) {
          place.take(b);
          return {x: lx, y: ly, anchor: anchor};
        }
      }
    }
    return null;
  }

  var LABEL_SIZE = 14;   // px, as #phasors text (results.css)
  var GRID_SIZE = 11;    // px, as its grid labels
  var AXIS_SIZE = 15;    // px, as its axes' names
  var HEAD = 11;         // an arrowhead's length, px
  var MANY = 8;          // more real results than this: a strip, two labels

  /**
   * @param {SVGElement} g @param {Extent} box @param {Layout} at @param {string} heads
   * @param {ReturnType<typeof placer>} place
   */
  function drawGrid(g, box, at, heads, place) {
    var step = roundStep(box.longest);
    var grid = g.appendChild(svg('g', {class: 'grid'}));
    var labels = g.appendChild(svg('g', {class: 'grid-labels'}));
    var axes = g.appendChild(svg('g', {class: 'axes'}));
    var ox = at.x(0), oy = at.y(0);
    axes.appendChild(svg('line', {x1: at.x(box.x0), y1: oy, x2: at.x(box.x1), y2: oy,
                                  'marker-end': 'url(#' + heads + 'axis)'}));
    axes.appendChild(svg('line', {x1: ox, y1: at.y(box.y0), x2: ox, y2: at.y(box.y1),
                                  'marker-end': 'url(#' + heads + 'axis)'}));
    // The names beyond the ends of the axes, in the margin, first: the grid's
    // values give way to them.
    /** @param {number} x @param {number} y @param {string} anchor @param {string} text */
    function axisName(x, y, anchor, text) {
      place.take(place.boxOf(x, y, anchor, text, AXIS_SIZE));
      axes.appendChild(svg('text', {x: x, y: y, 'text-anchor': anchor}, text));
    }
    axisName(at.x(box.x1) + 2, oy + 5, 'start', 'Re');
    axisName(ox, at.y(box.y1) - 6, 'middle', 'Im');
    /** @param {number} x @param {number} y @param {string} anchor @param {string} text */
    function value(x, y, anchor, text) {
      var b = place.boxOf(x, y, anchor, text, GRID_SIZE);
      if (!place.free(b)) return;
      place.take(b);
      labels.appendChild(svg('text', {x: x, y: y, 'text-anchor': anchor}, text));
    }
    for (var v = Math.ceil(box.x0 / step) * step; v <= box.x1 + step * 1e-9; v += step) {
      if (Math.abs(v) < step * 1e-9) continue;
      var x = at.x(v);
      grid.appendChild(svg('line', {x1: x, y1: at.y(box.y1), x2: x, y2: at.y(box.y0)}));
      value(x, Math.min(oy + 14, at.y(box.y0) + 14), 'middle', gridText(v, step));
    }
    for (v = Math.ceil(box.y0 / step) * step; v <= box.y1 + step * 1e-9; v += step) {
      if (Math.abs(v) < step * 1e-9) continue;
      var y = at.y(v);
      grid.appendChild(svg('line', {x1: at.x(box.x0), y1: y, x2: at.x(box.x1), y2: y}));
      value(Math.max(ox - 4, MARGIN), y + 4, 'end', gridText(v, step));
    }
  }

  /** @param {ResultRecord} r */
  function nameOf(r) { return r.name || r.quantity; }

  /** @param {ResultRecord} r */
  function describe(r) {
    if (r.im === null) return nameOf(r) + ' = ' + r.algebraic;
    var text = r.algebraic || r.exponential;
    return nameOf(r) + (text ? ' = ' + text : ' (' + r.re + ', ' + r.im + ')');
  }

  /**
   * The records' arrows (or points), then their labels, each where it
   * overlaps nothing; a label with no free place is left to the item's
   * title (and the table).
   * @param {SVGElement} g @param {ResultRecord[]} records @param {Layout} at @param {string} heads
   * @param {ReturnType<typeof placer>} place @param {() => void} between  draws what comes
   *   after the arrows and before their labels (the grid and the axes' names)
   */
  function drawRecordsFirst(g, records, at, heads, place, between) {
    var ox = at.x(0), oy = at.y(0);
    var reals = records.filter(function (r) { return r.im === null; });
    var strip = reals.length > MANY;
    var least = strip ? reals.reduce(function (a, b) { return b.re < a.re ? b : a; }) : null;
    var most = strip ? reals.reduce(function (a, b) { return b.re > a.re ? b : a; }) : null;
    var drawn = records.map(function (r) {
      var p = point(r);
      var x = at.x(p.x), y = at.y(p.y);
      var kind = r.im === null ? 'point' : (r.operand ? 'phasor operand' : 'phasor');
      var item = g.appendChild(svg('g', {class: kind, 'data-quantity': r.quantity, 'data-name': nameOf(r)}));
      item.appendChild(svg('title', {}, describe(r)));
      // Too short for its arrowhead: a marked point.
      var short = Math.hypot(x - ox, y - oy) < HEAD + 3;
      if (r.im === null || short) {
        item.appendChild(svg('circle', {cx: x, cy: y, r: strip ? 3 : 4}));
        place.take({x0: x - 4, y0: y - 4, x1: x + 4, y1: y + 4});
      } else {
        item.appendChild(svg('line', {x1: ox, y1: oy, x2: x, y2: y,
                                      'marker-end': 'url(#' + heads + (r.operand ? 'light' : 'head') + ')'}));
        place.line(ox, oy, x, y);
      }
      return {r: r, item: item, x: x, y: y, dx: r.im === null || short ? 0.7 : p.x, dy: r.im === null || short ? 0.7 : p.y};
    });
    between();
    drawn.forEach(function (d) {
      if (strip && d.r !== least && d.r !== most) return;
      var at_ = spot(place, d.x, d.y, d.dx, d.dy, nameOf(d.r), LABEL_SIZE);
      if (at_) d.item.appendChild(svg('text', {x: at_.x, y: at_.y, 'text-anchor': at_.anchor}, nameOf(d.r)));
    });
  }

  /** @param {SVGElement} root @param {string} heads */
  function defs(root, heads) {
    var d = root.appendChild(svg('defs'));
    [['head', 'head', 11], ['light', 'head light', 11], ['axis', 'head axis', 7]].forEach(function (m) {
      var marker = d.appendChild(svg('marker', {id: heads + m[0], viewBox: '0 0 10 10', refX: 9, refY: 5,
                                                markerWidth: m[2], markerHeight: m[2],
                                                markerUnits: 'userSpaceOnUse', orient: 'auto'}));
      marker.appendChild(svg('path', {d: 'M0,0 L10,5 L0,10 z', class: String(m[1])}));
    });
  }

  var made = 0;  // diagrams made: each names its arrowheads apart
  return {
    // An empty diagram; `label` names it for screen readers.
    create: function (label) {
      var el = /** @type {SVGSVGElement} */ (svg('svg', {class: 'diagram', role: 'img',
                         viewBox: '0 0 ' + DEFAULT_WIDTH + ' ' + DEFAULT_WIDTH,
                         'aria-label': label || parts.label}));
      el.setAttribute('data-heads', 'phasor' + (++made) + '-');
      return el;
    },
    // Draws `records` (the run's, in order) into the diagram, afresh.
    draw: function (root, records) {
      var width = Math.round(root.getBoundingClientRect().width) || DEFAULT_WIDTH;
      width = Math.max(MIN_WIDTH, width);
      var heads = root.getAttribute('data-heads') || 'phasor-';
      root.textContent = '';
      defs(root, heads);
      var points = records.map(point);
      var box = extent(points);
      var at = layout(box, width);
      var height = Math.round(at.height);
      root.setAttribute('viewBox', '0 0 ' + width + ' ' + height);
      var place = placer(width, height);
      var plot = root.appendChild(svg('g', {class: 'plot'}));
      // Operands first, so that the results are drawn over them.
      var ordered = records.filter(function (r) { return r.operand; })
        .concat(records.filter(function (r) { return !r.operand; }));
      // The arrows are there before any text is placed, so that no text
      // lands on one; the grid goes under them.
      var gridLayer = plot.appendChild(svg('g'));
      var arrows = plot.appendChild(svg('g', {class: 'phasors'}));
      drawRecordsFirst(arrows, ordered, at, heads, place, function () {
        drawGrid(gridLayer, box, at, heads, place);
      });
    },
  };
}
