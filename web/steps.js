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

  /** @param {StepGroup} group @returns {HTMLElement} */
  function section(group) {
    var box = element('section');
    box.className = 'step-group';
    box.appendChild(element('h3', group.heading));
    /** @type {HTMLElement} */
    var step = box;
    group.steps.forEach(function (s) {
      // A step without a caption goes on the one before it.
      if (s.caption || step === box) {
        step = box.appendChild(element('div'));
        step.className = 'step';
        if (s.caption) step.appendChild(element('h4', s.caption));
      }
      if (s.tex) step.appendChild(formula(s.tex));
    });
    return box;
  }

  // Printed, the report holds the steps even where the section is folded.
  var details = container.closest('details');
  var win = doc.defaultView;
  var wasOpen = true;
  if (details && win) {
    var folded = details;
    win.addEventListener('beforeprint', function () {
      wasOpen = folded.open;
      folded.open = true;
    });
    win.addEventListener('afterprint', function () { folded.open = wasOpen; });
  }

  function clear() {
    while (container.firstChild) container.removeChild(container.firstChild);
    shownList = null;
    shown = 0;
  }

  // The run's list grows by one result at a time: only the new ones are
  // drawn. Another list (a run from the history) is drawn afresh.
  /** @param {unknown[]} list */
  function show(list) {
    if (list !== shownList || list.length < shown) clear();
    shownList = list;
    for (; shown < list.length; ++shown) {
      container.appendChild(section(/** @type {StepGroup} */ (list[shown])));
    }
  }

  return {show: show, clear: clear};
}
