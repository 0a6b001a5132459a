// The worked solution's panel: a heading per result and per step, the run's
// list drawn as it grows and afresh for another run; and every formula the
// program writes for a session of each operation made MathML by temml
// without an error.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const {spawnSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const temml = require('temml');
const {fakeWindow, load} = require('./fake_dom.js');

const ROOT = path.join(__dirname, '../../..');
const NATIVE = path.resolve(process.env.TOECALC_NATIVE || path.join(ROOT, 'build/toecalc'));

function setUp() {
  const page = load('steps.js');
  // temml's own output is checked below; here each formula is one element.
  page.temml = {render: (tex, box) => box.appendChild(box.ownerDocument.createElement('math')).setAttribute('tex', tex)};
  const win = fakeWindow();
  const details = win.document.createElement('details');
  const container = details.appendChild(win.document.createElement('div'));
  return {steps: page.createSteps(container), container, details, win};
}

const F = {operation: 1, quantity: 'F', heading: 'Операция 1: F', steps: [
  {caption: 'Перевод в показательную форму.', tex: ''},
  {caption: 'Модуль:', tex: '|F| = 5'},
  {caption: '', tex: 'a = 3'},
]};
const Z1 = {operation: 6, quantity: 'Z(1)', heading: 'Операция 6: Z(1)', steps: [
  {caption: 'Сумма трёх:', tex: 'S = 1'},
]};

test('a heading per result and per captioned step, a formula per step', () => {
  const {steps, container, win} = setUp();
  steps.show([F]);
  win.frame();
  const names = (tag) => container.findAll((e) => e.tagName === tag).map((e) => e.textContent);
  assert.deepEqual(names('H3'), ['Операция 1: F']);
  assert.deepEqual(names('H4'), ['Перевод в показательную форму.', 'Модуль:']);
  // The step without a caption sits with the one before it.
  const blocks = container.findAll((e) => e.getAttribute && e.className === 'step');
  assert.deepEqual(blocks.map((b) => b.findAll((e) => e.tagName === 'MATH').length), [0, 2]);
});

test('the list is drawn as it grows, afresh for another run, empty after clear', () => {
  const {steps, container, win} = setUp();
  const run = [F];
  steps.show(run);
  assert.equal(container.childNodes.length, 0, 'drawn at the next frame, not in the program\'s turn');
  win.frame();
  const first = container.childNodes[0];
  run.push(Z1);
  steps.show(run);
  win.frame();
  assert.equal(container.childNodes.length, 2);
  assert.equal(container.childNodes[0], first, 'what was drawn stays');
  steps.show([Z1]);  // another run from the history
  win.frame();
  assert.deepEqual(container.childNodes.map((c) => c.childNodes[0].textContent), ['Операция 6: Z(1)']);
  steps.clear();
  assert.equal(container.childNodes.length, 0);
});

test('printed, a folded section opens with every step drawn, and folds again after', () => {
  const {steps, container, details, win} = setUp();
  steps.show([F, Z1]);
  details.open = false;
  win.dispatch('beforeprint');
  assert.equal(details.open, true);
  assert.equal(container.childNodes.length, 2);
  win.dispatch('afterprint');
  assert.equal(details.open, false);
});

// One session of each operation, as typed lines; operation 7 behind the
// access code given in the environment.
const SESSIONS = [
  '\n1\n4\n2\n2\n45\n1\n1\n-1\n\n2\n0\n-2\n1\n\n',
  '\n4\n2\n1\n1\n\n', '\n4\n2\n0.1\n2\n\n', '\n4\n2\n30\n1\n\n',
  '\n5\n2.5\n2\n1\n1\n\n', '\n5\n-3\n1\n2\n30\n\n',
  '\n6\n1\n2\n5\n53.13\n5\n400\n5\n-90\n\n', '\n6\n2\n1\n1\n1\n2\n-1\n0\n3\n\n',
  '\n7\n\nk7Q\n3\n100\n30\n50\n-60\n-20\n0\n0\n1\n90\n0\n10\n10\n20\n-20\n5\n0\n\n',
];

test('every formula of the steps file converts to MathML', {skip: !fs.existsSync(NATIVE)}, () => {
  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'toecalc-steps-'));
  try {
    for (const lines of SESSIONS) {
      const file = path.join(home, 'steps.md');
      const r = spawnSync(NATIVE, ['--steps', file], {
        input: lines, env: {PATH: process.env.PATH, HOME: home, XDG_CONFIG_HOME: home, TOECALC_ACCESS_CODE: 'k7Q'},
      });
      assert.equal(r.status, 0, r.stderr.toString());
      const formulas = fs.readFileSync(file, 'utf8').split('\n').filter((l) => l.startsWith('$$'));
      assert.ok(formulas.length > 0, lines);
      for (const line of formulas) {
        const tex = line.slice(2, -2);
        const mathml = temml.renderToString(tex, {displayMode: true, throwOnError: true});
        assert.match(mathml, /^<math/, tex);
      }
    }
  } finally {
    fs.rmSync(home, {recursive: true, force: true});
  }
});
