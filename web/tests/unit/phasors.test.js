// The phasor diagram: one item per result, drawn inside its viewBox.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const {fakeWindow, load} = require('./fake_dom.js');

const {createPhasors} = load('phasors.js');

function record(quantity, re, im, extra = {}) {
  return {operation: 1, quantity, re, im, algebraic: `${re} + j${im}`, exponential: '', csv: '', ...extra};
}

function draw(records, width = 400) {
  const win = fakeWindow();
  const phasors = createPhasors({doc: win.document, label: 'диаграмма'});
  const root = phasors.create();
  root.width = width;
  phasors.draw(root, records);
  const [, , w, h] = root.getAttribute('viewBox').split(' ').map(Number);
  const items = root.findAll((e) => e.getAttribute('data-quantity') !== null);
  const texts = root.findAll((e) => e.tagName === 'TEXT');
  return {root, w, h, items, texts};
}

test('each result is one item; operands are drawn first, under the results', () => {
  const {items} = draw([record('Z1', 3, 4, {operand: true}), record('Z2', 1, -1, {operand: true}),
                        record('F', 4, 3)]);
  assert.deepEqual(items.map((i) => i.getAttribute('data-quantity')), ['Z1', 'Z2', 'F']);
  assert.deepEqual(items.map((i) => i.getAttribute('class')), ['phasor operand', 'phasor operand', 'phasor']);
  // The description a pointer or a screen reader gets names the value.
  assert.equal(items[2].findAll((e) => e.tagName === 'TITLE')[0].textContent, 'F = 4 + j3');
});

test('real results are points on the real axis', () => {
  const {items} = draw([record('X(1)', 2, null), record('X(2)', -1.5, null)]);
  assert.ok(items.every((i) => i.getAttribute('class') === 'point'));
  const ys = items.map((i) => i.findAll((e) => e.tagName === 'CIRCLE')[0].getAttribute('cy'));
  assert.equal(ys[0], ys[1]);
});

test('the viewBox is as wide as the diagram, at most square, every mark inside it', () => {
  for (const records of [[record('F', 1, 0)], [record('F', 0, 1e6)], [record('F', -3, 0.001)],
                         [record('A', 1e-30, 1e-30), record('B', 5, 5)]]) {
    for (const width of [240, 400, 560]) {
      const {w, h, root} = draw(records, width);
      assert.equal(w, width);
      assert.ok(h > 0 && h <= w, `${w} x ${h}`);
      for (const el of root.findAll((e) => e.tagName === 'LINE' || e.tagName === 'CIRCLE')) {
        for (const k of ['x1', 'x2', 'cx']) {
          const v = el.getAttribute(k);
          if (v !== null) assert.ok(Number(v) >= 0 && Number(v) <= w, `${k} = ${v} of ${w}`);
        }
        for (const k of ['y1', 'y2', 'cy']) {
          const v = el.getAttribute(k);
          if (v !== null) assert.ok(Number(v) >= 0 && Number(v) <= h, `${k} = ${v} of ${h}`);
        }
      }
    }
  }
});

test('a phasor too short for its arrowhead is a marked point; labels use the run\'s names', () => {
  const {items, texts} = draw([record('X(1)', 100, 100), record('X(3)', 0.5, 0.5, {name: 'X(3)'}),
                               record('F', 50, -20, {name: 'F₂'})]);
  const kinds = items.map((i) => [i.getAttribute('data-name'),
                                  i.findAll((e) => e.tagName === 'LINE').length,
                                  i.findAll((e) => e.tagName === 'CIRCLE').length]);
  assert.deepEqual(kinds, [['X(1)', 1, 0], ['X(3)', 0, 1], ['F₂', 1, 0]]);
  assert.ok(texts.some((e) => e.textContent === 'F₂'));
});
