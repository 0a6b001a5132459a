// The results table: its rows, and the CSV and tab-separated texts it gives.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('path');
const {fakeWindow, load} = require('./fake_dom.js');
const {constantsFrom} = require('../../make_constants.js');

const page = load('texts.js', 'phasors.js', 'results.js');
const {csvHeader} = constantsFrom(path.join(__dirname, '../../..'));

function setUp() {
  const win = fakeWindow();
  const panel = win.document.createElement('aside');
  const downloads = [];
  const results = page.createResults({
    win, panel, phasors: page.createPhasors({doc: win.document, label: ''}),
    texts: page.PAGE_TEXTS.results, csvHeader, focusScreen() {},
    download: (blob, name) => downloads.push({blob, name}), fileName: 'r.csv',
  });
  const rows = () => panel.findAll((e) => e.tagName === 'TBODY')[0].childNodes
    .map((tr) => tr.childNodes.map((c) => c.textContent));
  return {win, panel, results, rows, downloads};
}

const F = {operation: 1, quantity: 'F', re: 3, im: 4, algebraic: '3 + j4', exponential: '5 e^j 53.13',
           csv: '1,F,3,4,5,53.1301422\n'};
const Z1 = {operation: 1, quantity: 'Z1', re: 1, im: 0, algebraic: '1', exponential: '', csv: '',
            operand: true};

test('a result is a row; an operand is drawn but not listed', async () => {
  const {results, rows, downloads, panel, win} = setUp();
  results.add(Z1);
  results.add(F);
  assert.deepEqual(rows(), [['F', '3 + j4', '5 e^j 53.13']]);
  assert.equal(results.current().length, 2);
  assert.equal(results.tsv(), 'Величина\tАлгебраическая форма\tПоказательная форма\n' +
               'F\t3 + j4\t5 e^j 53.13\n');
  // The CSV is the program's header and the program's rows.
  panel.findAll((e) => e.getAttribute('id') === 'download-results')[0].click();
  assert.equal(downloads[0].name, 'r.csv');
  assert.equal(await downloads[0].blob.text(), csvHeader + F.csv);
  win.frame();
  assert.equal(panel.findAll((e) => e.getAttribute('data-quantity') !== null).length, 2);
});

test('a new run starts with an empty table and diagram', () => {
  const {results, rows, panel, win} = setUp();
  results.add(F);
  results.startRun();
  win.frame();
  assert.deepEqual(rows(), []);
  assert.equal(results.current().length, 0);
  assert.equal(panel.childNodes[0].hidden, true);
  assert.equal(results.csv(results.current()), csvHeader);
});
