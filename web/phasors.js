// @ts-check
// The phasor diagram <svg id="phasors">: every complex result of the run as
// an arrow from the origin (operation 1's operands lighter), operation 2's
// real results as points on the real axis, on axes Re and Im with one scale
// for both, chosen so that the longest arrow fills the plot, and grid lines
// at round values. Each arrow or point is an element with data-quantity.
/**
 * A result record as the program hands it to the page (console/results_csv.h).
 * @typedef {{operation: number, quantity: string, re: number, im: number | null,
 *            algebraic: string, exponential: string, csv: string, operand?: boolean}} ResultRecord
 * @typedef {{x0: number, x1: number, y0: number, y1: number, longest: number}} Extent
 * @typedef {{scale: number, height: number, x(v: number): number, y(v: number): number}} Layout
 * @typedef {{create(): SVGSVGElement, draw(root: SVGSVGElement, records: ResultRecord[]): void}} Phasors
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

  /** @param {SVGElement} g @param {Extent} box @param {Layout} at */
  function drawGrid(g, box, at) {
    var step = roundStep(box.longest);
    var grid = g.appendChild(svg('g', {class: 'grid'}));
    var labels = g.appendChild(svg('g', {class: 'grid-labels'}));
    var ox = at.x(0), oy = at.y(0);
    for (var v = Math.ceil(box.x0 / step) * step; v <= box.x1 + step * 1e-9; v += step) {
      if (Math.abs(v) < step * 1e-9) continue;
      var x = at.x(v);
      grid.appendChild(svg('line', {x1: x, y1: at.y(box.y1), x2: x, y2: at.y(box.y0)}));
      labels.appendChild(svg('text', {x: x, y: Math.min(oy + 14, at.y(box.y0) + 14),
                                      'text-anchor': 'middle'}, gridText(v, step)));
    }
    for (v = Math.ceil(box.y0 / step) * step; v <= box.y1 + step * 1e-9; v += step) {
      if (Math.abs(v) < step * 1e-9) continue;
      var y = at.y(v);
      grid.appendChild(svg('line', {x1: at.x(box.x0), y1: y, x2: at.x(box.x1), y2: y}));
      labels.appendChild(svg('text', {x: Math.max(ox - 4, MARGIN), y: y + 4, 'text-anchor': 'end'},
                             gridText(v, step)));
    }
    var axes = g.appendChild(svg('g', {class: 'axes'}));
    axes.appendChild(svg('line', {x1: at.x(box.x0), y1: oy, x2: at.x(box.x1), y2: oy,
                                  'marker-end': 'url(#phasor-axis-head)'}));
    axes.appendChild(svg('line', {x1: ox, y1: at.y(box.y0), x2: ox, y2: at.y(box.y1),
                                  'marker-end': 'url(#phasor-axis-head)'}));
    // The names beyond the ends of the axes, in the margin, clear of labels.
    axes.appendChild(svg('text', {x: at.x(box.x1) + 2, y: oy + 5}, 'Re'));
    axes.appendChild(svg('text', {x: ox, y: at.y(box.y1) - 6, 'text-anchor': 'middle'}, 'Im'));
  }

  /** @param {ResultRecord} r */
  function describe(r) {
    if (r.im === null) return r.quantity + ' = ' + r.algebraic;
    var text = r.algebraic || r.exponential;
    return r.quantity + (text ? ' = ' + text : ' (' + r.re + ', ' + r.im + ')');
  }

  // The label beyond the tip, along the arrow, so that it stays off the line.
  /**
   * @param {SVGElement} g @param {number} x @param {number} y @param {number} dx
   * @param {number} dy @param {string} text
   */
  function label(g, x, y, dx, dy, text) {
    var len = Math.hypot(dx, dy) || 1;
    var lx = x + 9 * dx / len, ly = y - 9 * dy / len;
    var anchor = dx > 0.3 * len ? 'start' : (dx < -0.3 * len ? 'end' : 'middle');
    g.appendChild(svg('text', {x: lx, y: ly + (dy < -0.3 * len ? 12 : (dy > 0.3 * len ? -2 : 4)),
                               'text-anchor': anchor}, text));
  }

  /**
   * @param {SVGElement} g @param {ResultRecord} r @param {Layout} at
   * @param {Record<string, number>} names
   */
  function drawRecord(g, r, at, names) {
    var p = point(r);
    var x = at.x(p.x), y = at.y(p.y), ox = at.x(0), oy = at.y(0);
    var seen = names[r.quantity] = (names[r.quantity] || 0) + 1;
    var shown = seen > 1 ? r.quantity + '·' + seen : r.quantity;
    var kind = r.im === null ? 'point' : (r.operand ? 'phasor operand' : 'phasor');
    var item = g.appendChild(svg('g', {class: kind, 'data-quantity': r.quantity}));
    item.appendChild(svg('title', {}, describe(r)));
    var length = Math.hypot(x - ox, y - oy);
    if (r.im === null || length < 1) {
      item.appendChild(svg('circle', {cx: x, cy: y, r: 4}));
      label(item, x, y, r.im === null ? 0 : 1, r.im === null ? 1 : 1, shown);
    } else {
      item.appendChild(svg('line', {x1: ox, y1: oy, x2: x, y2: y,
                                    'marker-end': r.operand ? 'url(#phasor-head-light)'
                                                            : 'url(#phasor-head)'}));
      label(item, x, y, p.x, p.y, shown);
    }
  }

  /** @param {SVGElement} root */
  function defs(root) {
    var d = root.appendChild(svg('defs'));
    [['phasor-head', 'head'], ['phasor-head-light', 'head light'],
     ['phasor-axis-head', 'head axis']].forEach(function (m) {
      var marker = d.appendChild(svg('marker', {id: m[0], viewBox: '0 0 10 10', refX: 9, refY: 5,
                                                markerWidth: 7, markerHeight: 7,
                                                markerUnits: 'userSpaceOnUse', orient: 'auto'}));
      if (m[0] !== 'phasor-axis-head') {
        marker.setAttribute('markerWidth', '11');
        marker.setAttribute('markerHeight', '11');
      }
      marker.appendChild(svg('path', {d: 'M0,0 L10,5 L0,10 z', class: m[1]}));
    });
  }

  return {
    create: function () {
      return /** @type {SVGSVGElement} */ (svg('svg', {id: 'phasors', role: 'img',
                         viewBox: '0 0 ' + DEFAULT_WIDTH + ' ' + DEFAULT_WIDTH,
                         'aria-label': parts.label}));
    },
    // Draws `records` (the run's, in order) into the diagram, afresh.
    draw: function (root, records) {
      var width = Math.round(root.getBoundingClientRect().width) || DEFAULT_WIDTH;
      width = Math.max(MIN_WIDTH, width);
      root.textContent = '';
      defs(root);
      var points = records.map(point);
      var box = extent(points);
      var at = layout(box, width);
      root.setAttribute('viewBox', '0 0 ' + width + ' ' + Math.round(at.height));
      var plot = root.appendChild(svg('g', {class: 'plot'}));
      drawGrid(plot, box, at);
      var arrows = plot.appendChild(svg('g', {class: 'phasors'}));
      /** @type {Record<string, number>} */
      var names = {};
      // Operands first, so that the results are drawn over them.
      records.filter(function (r) { return r.operand; })
        .concat(records.filter(function (r) { return !r.operand; }))
        .forEach(function (r) { drawRecord(arrows, r, at, names); });
    },
  };
}
