// The results panel: each result record the program hands over (page.js,
// from src/frontends/web_frontend.cpp) goes into the current run's list,
// the table #results and the phasor diagram (phasors.js). The table copies
// as tab-separated text; the CSV it downloads is, byte for byte, what
// `toecalc --results FILE` writes for the same lines: the program itself
// makes every row.
(function (tc) {
  'use strict';
  var HEADER = 'operation,quantity,re,im,modulus,angle_deg\n';
  var COLUMNS = ['Величина', 'Алгебраическая форма', 'Показательная форма'];
  var panel = document.getElementById('results-panel');
  var records = [];  // of the current run, operands included
  var frame = 0;

  function element(name, attrs, text) {
    var el = document.createElement(name);
    Object.keys(attrs || {}).forEach(function (k) { el.setAttribute(k, attrs[k]); });
    if (text !== undefined) el.textContent = text;
    return el;
  }

  // --- the panel ----------------------------------------------------------------

  var heading = element('h2', {id: 'results-heading'}, 'Результаты');
  var diagram = tc.phasors.create();
  var table = element('table', {id: 'results', 'aria-labelledby': 'results-heading'});
  var head = table.appendChild(element('thead')).appendChild(element('tr'));
  COLUMNS.forEach(function (c) { head.appendChild(element('th', {scope: 'col'}, c)); });
  var body = table.appendChild(element('tbody'));
  var buttons = element('div', {class: 'results-buttons'});
  var copyButton = buttons.appendChild(element('button', {type: 'button', id: 'copy-results'},
                                               'Копировать таблицу'));
  var csvButton = buttons.appendChild(element('button', {type: 'button', id: 'download-results'},
                                              'Скачать CSV'));
  var note = buttons.appendChild(element('span', {class: 'results-note', role: 'status'}));
  var box = element('div', {class: 'results-box'});
  [heading, diagram, table, buttons].forEach(function (el) { box.appendChild(el); });
  panel.appendChild(box);

  function listed() { return records.filter(function (r) { return !r.operand; }); }

  function show() {
    frame = 0;
    box.hidden = records.length === 0;
    tc.phasors.draw(diagram, records);
  }

  // Drawn once a frame, however many results came.
  function changed() {
    if (!frame) frame = requestAnimationFrame(show);
  }

  // The diagram is drawn to its width in pixels: again when that changes.
  window.addEventListener('resize', changed);

  function addRow(r) {
    var tr = body.appendChild(element('tr'));
    tr.appendChild(element('th', {scope: 'row'}, r.quantity));
    tr.appendChild(element('td', {}, r.algebraic));
    tr.appendChild(element('td', {}, r.exponential));
  }

  // --- copy and download ----------------------------------------------------------

  function tsv() {
    var rows = [COLUMNS].concat(listed().map(function (r) {
      return [r.quantity, r.algebraic, r.exponential];
    }));
    return rows.map(function (cells) { return cells.join('\t'); }).join('\n') + '\n';
  }

  // Where the asynchronous clipboard is refused (a page opened from disk in
  // some browsers), the copy command with the text set in its event.
  function copyText(text) {
    function byCommand() {
      var put = function (e) {
        e.clipboardData.setData('text/plain', text);
        e.preventDefault();
      };
      document.addEventListener('copy', put, true);
      var done = false;
      try { done = document.execCommand('copy'); } catch (e) {}
      document.removeEventListener('copy', put, true);
      return done ? Promise.resolve() : Promise.reject(new Error('copy refused'));
    }
    if (navigator.clipboard && navigator.clipboard.writeText) {
      return navigator.clipboard.writeText(text).catch(byCommand);
    }
    return byCommand();
  }

  function say(text) {
    note.textContent = text;
    setTimeout(function () { if (note.textContent === text) note.textContent = ''; }, 3000);
  }

  copyButton.addEventListener('click', function () {
    copyText(tsv()).then(function () { say('Таблица скопирована.'); },
                         function () { say('Скопировать не удалось.'); });
    tc.keys.focusScreen();
  });

  csvButton.addEventListener('click', function () {
    tc.download(new Blob([csv(records)], {type: 'text/csv;charset=utf-8'}), 'toecalc-results.csv');
    tc.keys.focusScreen();
  });

  // The text --results writes: the header and the program's row of each
  // result (an operand has none).
  function csv(list) {
    return HEADER + list.map(function (r) { return r.operand ? '' : r.csv; }).join('');
  }

  tc.results = {
    // A new run: the table and the diagram start empty.
    startRun: function () {
      records = [];
      body.textContent = '';
      note.textContent = '';
      changed();
    },
    add: function (record) {
      records.push(record);
      if (!record.operand) addRow(record);
      changed();
    },
    // The current run's records, for the page's history of runs.
    current: function () { return records.slice(); },
    csv: csv,
    tsv: tsv,
  };
  show();
})(window.toecalc);
