// @ts-check
// The results panel: each result record the program hands over (program.js,
// from src/frontends/web_frontend.cpp) goes into the current run's list,
// the table #results and the phasor diagram (phasors.js). The table copies
// as tab-separated text; the CSV it downloads is, byte for byte, what
// `toecalc --results FILE` writes for the same lines: the program itself
// makes every row.

/**
 * @typedef {{
 *   startRun(): void,
 *   add(record: ResultRecord): void,
 *   current(): ResultRecord[],
 *   csv(list: ResultRecord[]): string,
 *   tsv(): string,
 * }} Results
 */

/**
 * @param {{
 *   win: Window, panel: HTMLElement, phasors: Phasors, texts: typeof PAGE_TEXTS.results,
 *   csvHeader: string, focusScreen(): void, download(blob: Blob, name: string): void,
 *   fileName: string,
 * }} parts
 * @returns {Results}
 */
function createResults(parts) {
  'use strict';
  var win = parts.win;
  var doc = win.document;
  var texts = parts.texts;
  var phasors = parts.phasors;
  var HEADER = parts.csvHeader;
  var COLUMNS = texts.columns;
  var panel = parts.panel;
  /** @type {ResultRecord[]} */
  var records = [];  // of the current run, operands included
  var frame = 0;

  /**
   * @param {string} name @param {Record<string, string>} [attrs] @param {string} [text]
   * @returns {HTMLElement}
   */
  function element(name, attrs, text) {
    var el = doc.createElement(name);
    var given = attrs || {};
    Object.keys(given).forEach(function (k) { el.setAttribute(k, given[k]); });
    if (text !== undefined) el.textContent = text;
    return el;
  }

  // --- the panel ----------------------------------------------------------------

  var heading = element('h2', {id: 'results-heading'}, texts.heading);
  // One diagram for each kind of quantity (operation 7's Eэ in volts and
  // Zэ in ohms never share axes), made as their first result comes.
  var diagrams = element('div', {class: 'diagrams'});
  /** @type {{key: string, svg: SVGSVGElement, records: ResultRecord[]}[]} */
  var groups = [];
  /** @type {Record<string, number>} */
  var counts = {};   // of the run: how many results had each quantity
  var table = element('table', {id: 'results', 'aria-labelledby': 'results-heading'});
  var head = table.appendChild(element('thead')).appendChild(element('tr'));
  COLUMNS.forEach(function (c) { head.appendChild(element('th', {scope: 'col'}, c)); });
  var body = table.appendChild(element('tbody'));
  var buttons = element('div', {class: 'results-buttons'});
  var copyButton = buttons.appendChild(element('button', {type: 'button', id: 'copy-results'},
                                               texts.copy));
  var csvButton = buttons.appendChild(element('button', {type: 'button', id: 'download-results'},
                                              texts.download));
  var note = buttons.appendChild(element('span', {class: 'results-note', role: 'status'}));
  var box = element('div', {class: 'results-box'});
  [heading, diagrams, table, buttons].forEach(function (el) { box.appendChild(el); });

  // The kind of a quantity, for its diagram: operation 7's impedance apart
  // from its EMF; every other operation's results are of one kind.
  /** @param {ResultRecord} r */
  function kindOf(r) { return r.operation === 7 && r.quantity.charAt(0) === 'Z' ? 'Z' : ''; }

  // Each result named once in the run: F, then F₂, F₃ ... for later ones.
  var SUBSCRIPTS = '₀₁₂₃₄₅₆₇₈₉';
  /** @param {ResultRecord} r */
  function nameOf(r) {
    var key = (r.operand ? 'operand ' : '') + r.quantity;
    var n = counts[key] = (counts[key] || 0) + 1;
    return n === 1 ? r.quantity : r.quantity + String(n).replace(/\d/g, function (d) {
      return SUBSCRIPTS.charAt(Number(d));
    });
  }

  /** @param {ResultRecord} r */
  function groupOf(r) {
    var key = kindOf(r);
    for (var i = 0; i < groups.length; ++i) if (groups[i].key === key) return groups[i];
    var g = {key: key, svg: phasors.create(), records: /** @type {ResultRecord[]} */ ([])};
    g.svg.setAttribute('id', groups.length ? 'phasors-' + (groups.length + 1) : 'phasors');
    groups.push(g);
    diagrams.appendChild(g.svg);
    return g;
  }
  panel.appendChild(box);

  function listed() { return records.filter(function (r) { return !r.operand; }); }

  function show() {
    frame = 0;
    box.hidden = records.length === 0;
    groups.forEach(function (g) {
      g.svg.setAttribute('aria-label', texts.diagramOf(g.records.filter(function (r) {
        return !r.operand;
      }).map(function (r) { return /** @type {string} */ (r.name); }).join(', ')));
      phasors.draw(g.svg, g.records);
    });
  }

  // Drawn once a frame, however many results came.
  function changed() {
    if (!frame) frame = win.requestAnimationFrame(show);
  }

  // The diagram is drawn to its width in pixels: again when that changes.
  win.addEventListener('resize', changed);

  /** @param {ResultRecord} r */
  function addRow(r) {
    var tr = body.appendChild(element('tr'));
    tr.appendChild(element('th', {scope: 'row'}, /** @type {string} */ (r.name)));
    tr.appendChild(element('td', {}, r.algebraic));
    tr.appendChild(element('td', {}, r.exponential));
  }

  // --- copy and download ----------------------------------------------------------

  function tsv() {
    var rows = [COLUMNS].concat(listed().map(function (r) {
      return [/** @type {string} */ (r.name), r.algebraic, r.exponential];
    }));
    return rows.map(function (cells) { return cells.join('\t'); }).join('\n') + '\n';
  }

  // Where the asynchronous clipboard is refused (a page opened from disk in
  // some browsers), the copy command with the text set in its event.
  /** @param {string} text */
  function copyText(text) {
    function byCommand() {
      var put = function (/** @type {ClipboardEvent} */ e) {
        if (e.clipboardData) e.clipboardData.setData('text/plain', text);
        e.preventDefault();
      };
      doc.addEventListener('copy', put, true);
      var done = false;
      try { done = doc.execCommand('copy'); } catch (e) {}
      doc.removeEventListener('copy', put, true);
      return done ? Promise.resolve() : Promise.reject(new Error('copy refused'));
    }
    var clipboard = win.navigator.clipboard;
    if (clipboard && clipboard.writeText) {
      return clipboard.writeText(text).catch(byCommand);
    }
    return byCommand();
  }

  /** @param {string} text */
  function say(text) {
    note.textContent = text;
    win.setTimeout(function () { if (note.textContent === text) note.textContent = ''; }, 3000);
  }

  copyButton.addEventListener('click', function () {
    copyText(tsv()).then(function () { say(texts.copied); },
                         function () { say(texts.copyFailed); });
    parts.focusScreen();
  });

  csvButton.addEventListener('click', function () {
    parts.download(new Blob([csv(records)], {type: 'text/csv;charset=utf-8'}), parts.fileName);
    parts.focusScreen();
  });

  // The text --results writes: the header and the program's row of each
  // result (an operand has none).
  /** @param {ResultRecord[]} list */
  function csv(list) {
    return HEADER + list.map(function (r) { return r.operand ? '' : r.csv; }).join('');
  }

  show();
  return {
    // A new run: the table and the diagram start empty.
    startRun: function () {
      records = [];
      groups = [];
      counts = {};
      diagrams.textContent = '';
      body.textContent = '';
      note.textContent = '';
      changed();
    },
    add: function (record) {
      record.name = nameOf(record);
      records.push(record);
      groupOf(record).records.push(record);
      if (!record.operand) addRow(record);
      changed();
    },
    // The current run's records, for the page's history of runs.
    current: function () { return records.slice(); },
    csv: csv,
    tsv: tsv,
  };
}
