// @ts-check
// The worked solution's panel: the steps behind each result of the run, as
// the program hands them over (program.js, from the steps JSON of
// src/console/steps_markdown.h), under a heading per result and one per
// step, so that a screen reader moves from step to step. The formulas are
// the LaTeX the --steps file holds, made MathML by temml in the page itself:
// nothing is fetched, nothing evaluated.

/**
 * @typedef {{caption: string, formula: string, substituted: string, value: string, tex: string}} Step
 * @typedef {{operation: number, quantity: string, heading: string, steps: Step[]}} StepGroup
 */

/**
 * @param {HTMLElement} container
 * @returns {{show(steps: unknown[]): void, clear(): void}}
 */
function createSteps(container) {
  'use strict';
  var doc = container.ownerDocument;
  /** @type {unknown[] | null} */
  var shownList = null;
  var shown = 0;

  /** @param {string} name @param {string} [text] @returns {HTMLElement} */
  function element(name, text) {
    var el = doc.createElement(name);
    if (text !== undefined) el.textContent = text;
    return el;
  }

  /** @param {string} tex @returns {HTMLElement} */
  function formula(tex) {
    var box = element('div');
    box.className = 'step-formula';
    // A formula temml cannot read stays visible as its LaTeX, marked.
    temml.render(tex, box, {displayMode: true, throwOnError: false});
    return box;
  }

  /** @type {Array<() => void>} */
  var pending = [];  // what is still to draw, a step at a time
  var frame = 0;
  var win = /** @type {Window} */ (doc.defaultView);

  // A result's section at once, its steps one by one: a step without a
  // caption goes on the one before it.
  /** @param {StepGroup} group */
  function queue(group) {
    /** @type {HTMLElement | null} */
    var box = null;
    /** @type {HTMLElement | null} */
    var step = null;
    pending.push(function () {
      box = container.appendChild(element('section'));
      box.className = 'step-group';
      box.appendChild(element('h3', group.heading));
    });
    group.steps.forEach(function (s) {
      pending.push(function () {
        if (!box) return;
        if (s.caption || !step) {
          step = box.appendChild(element('div'));
          step.className = 'step';
          if (s.caption) step.appendChild(element('h4', s.caption));
        }
        if (s.tex) step.appendChild(formula(s.tex));
      });
    });
  }

  // A few milliseconds of drawing a frame, so that a run of many results
  // never holds the page: the program and the keys keep their turns.
  /** @param {number} ms */
  function draw(ms) {
    var start = win.performance.now();
    for (var next = pending.shift(); next; next = pending.shift()) {
      next();
      if (win.performance.now() - start >= ms) break;
    }
  }

  function drawSome() {
    frame = 0;
    draw(8);
    if (pending.length) frame = win.requestAnimationFrame(drawSome);
  }

  function drawAll() { draw(Infinity); }

  // Printed, the report holds every step, even where the section is folded.
  var details = container.closest('details');
  var wasOpen = true;
  win.addEventListener('beforeprint', function () {
    drawAll();
    if (!details) return;
    wasOpen = details.open;
    details.open = true;
  });
  win.addEventListener('afterprint', function () { if (details) details.open = wasOpen; });

  function clear() {
    while (container.firstChild) container.removeChild(container.firstChild);
    pending = [];
    if (frame) win.cancelAnimationFrame(frame);
    frame = 0;
    shownList = null;
    shown = 0;
  }

  // The run's list grows by one result at a time: only the new ones are
  // drawn. Another list (a run from the history) is drawn afresh.
  /** @param {unknown[]} list */
  function show(list) {
    if (list !== shownList || list.length < shown) clear();
    shownList = list;
    for (; shown < list.length; ++shown) queue(/** @type {StepGroup} */ (list[shown]));
    if (pending.length && !frame) frame = win.requestAnimationFrame(drawSome);
  }

  return {show: show, clear: clear};
}
