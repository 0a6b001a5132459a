// The live region: what a screen reader is told as the program waits.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const {fakeWindow, load} = require('./fake_dom.js');

const {createLive} = load('live.js');
const ROWS = 30;

// A screen of ROWS rows from the lines given for its first rows.
function screen(...lines) {
  return [...lines, ...Array(ROWS - lines.length).fill('')].map((l) => l.padEnd(80));
}

function setUp() {
  const win = fakeWindow();
  const log = win.document.createElement('div');
  const live = createLive({log, rows: ROWS});
  const told = () => log.childNodes.map((n) => n.textContent.split('\n'));
  return {live, log, told};
}

test('a prompt is told once, the answer typed after it never', () => {
  const {live, told} = setUp();
  live.update(screen('Заголовок', '', 'Введите  КОД  операции ?'), 3);
  // The user types "1": the echo is on the prompt's row.
  live.update(screen('Заголовок', '', 'Введите  КОД  операции ? 1'), 3);
  live.typed('1');
  live.update(screen('Заголовок', '', 'Введите  КОД  операции ? 1', 'Re(Z) = ?'), 4);
  assert.deepEqual(told(), [['Заголовок', 'Введите  КОД  операции ?'], ['Re(Z) = ?']]);
});

test('rows that scrolled up are not told again; the new bottom rows are', () => {
  const {live, told} = setUp();
  const lines = Array.from({length: 29}, (_, i) => `строка ${i + 1}`);
  live.update(screen(...lines), 29);
  live.update(screen(...lines.slice(1), 'строка 30'), 29);
  assert.equal(told().length, 2);
  assert.equal(told()[0].length, 20, 'a burst is cut to its last 20 lines');
  assert.deepEqual(told()[0].slice(-1), ['строка 29']);
  assert.deepEqual(told()[1], ['строка 30']);
});

test('old announcements are dropped, the newest kept', () => {
  const {live, log} = setUp();
  for (let i = 0; i < 50; ++i) live.update(screen(`экран ${i}`), 2);
  assert.equal(log.childNodes.length, 40);
  assert.equal(log.childNodes[39].textContent, 'экран 49');
});

test('Latin look-alikes inside Russian words are told as Cyrillic letters', () => {
  const {speakable} = load('live.js');
  const cases = [
    ['Опеpации с комплексными числами', 'Операции с комплексными числами'],  // Latin p
    ['KОД = 1', 'КОД = 1'],                                                // Latin K
    ['Аpгумент X: Re = ?', 'Аргумент X: Re = ?'],                          // Latin p; X and Re stay
    ['ВВЕДИТЕ ВЕЩЕСТВЕННУЮ ЧАСТЬ Re(Z) = ?', 'ВВЕДИТЕ ВЕЩЕСТВЕННУЮ ЧАСТЬ Re(Z) = ?'],
    ['F = 3.00000E+00 + j 4.00000E+00', 'F = 3.00000E+00 + j 4.00000E+00'],
    ['Hit any key to return to system', 'Hit any key to return to system'],
  ];
  for (const [shown, told] of cases) assert.equal(speakable(shown), told, shown);
  // The log gets the spoken form.
  const {live, told} = setUp();
  live.update(screen('Т И П  О П Е Р А Ц И И', 'Опеpации - KОД = 1'), 3);
  assert.deepEqual(told(), [['Т И П  О П Е Р А Ц И И', 'Операции - КОД = 1']]);
});
