// The phasor diagram in a real browser: no label overlaps another label or
// an arrow, none leaves the diagram; a strip of points for many real
// results; kinds of quantity apart.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('path');
const {pathToFileURL} = require('url');
const t = require('./support.js');

const URL_ = pathToFileURL(path.join(t.SITE, 'index.html')).href;
const known = t.knownCodeFixture(test);  // known.dir: the page with CODE built in

// Every text of every diagram as drawn (its box on the page), every
// arrow's line, and each diagram's box.
const drawn = (page) => page.$$eval('.diagram', (svgs) => svgs.map((svg) => {
  const m = svg.getScreenCTM();
  const at = (x, y) => ({x: m.a * x + m.c * y + m.e, y: m.b * x + m.d * y + m.f});
  const box = (r) => ({x0: r.left, y0: r.top, x1: r.right, y1: r.bottom});
  return {
    box: box(svg.getBoundingClientRect()),
    texts: [...svg.querySelectorAll('text')].map((e) => ({text: e.textContent, ...box(e.getBoundingClientRect())})),
    lines: [...svg.querySelectorAll('.phasors line')].map((l) => [
      at(+l.getAttribute('x1'), +l.getAttribute('y1')), at(+l.getAttribute('x2'), +l.getAttribute('y2'))]),
    points: svg.querySelectorAll('.phasors circle').length,
  };
}));

function assertClear(diagrams, what) {
  const inside = (a, b) => a.x0 >= b.x0 - 0.5 && a.y0 >= b.y0 - 0.5 && a.x1 <= b.x1 + 0.5 && a.y1 <= b.y1 + 0.5;
  const meet = (a, b) => a.x0 < b.x1 - 0.5 && b.x0 < a.x1 - 0.5 && a.y0 < b.y1 - 0.5 && b.y0 < a.y1 - 0.5;
  for (const d of diagrams) {
    for (const [i, a] of d.texts.entries()) {
      assert.ok(inside(a, d.box), `${what}: "${a.text}" leaves the diagram`);
      for (const b of d.texts.slice(i + 1)) assert.ok(!meet(a, b), `${what}: "${a.text}" over "${b.text}"`);
      for (const [p, q] of d.lines) {
        for (let k = 1; k < 40; ++k) {
          const x = p.x + (q.x - p.x) * k / 40, y = p.y + (q.y - p.y) * k / 40;
          assert.ok(!(x > a.x0 + 1 && x < a.x1 - 1 && y > a.y0 + 1 && y < a.y1 - 1),
                    `${what}: an arrow through "${a.text}"`);
        }
      }
    }
  }
}

const SESSIONS = [
  // Operation 2 with close values.
  {name: 'op2 close', steps: ['', '2', '3', '1', '0', '0', '1', '0', '1', '0', '1.01', '0', '0', '1', '1.02'],
   diagrams: 1},
  // Operation 1 continued in one run: a product, then a conversion.
  {name: 'op1 twice', steps: ['', '1', '3', '1', '3', '4', '2', '2', '45', '', '3', '1', '2', '3', '2',
                              '2', '40'], diagrams: 1},
  {name: 'op4', steps: ['', '4', '1', '1.5', '0.5'], diagrams: 1},
  {name: 'op6', steps: ['', '6', '1', '1', '1', '1', '2', '-1', '3', '0'], diagrams: 1},
];

test('no label overlaps a label or an arrow, none leaves its diagram', async () => {
  for (const viewport of [{width: 1280, height: 800}, {width: 390, height: 844}]) {
    const {page, context} = await t.openPage(known.browser, URL_, viewport);
    for (const s of SESSIONS) {
      await page.reload();
      await t.waitIdle(page);
      await t.type(page, s.steps);
      await page.waitForSelector('.diagram .phasors > *');
      // The diagrams are drawn at the next frame after the last result.
      await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
      const d = await drawn(page);
      assert.equal(d.length, s.diagrams, s.name);
      assertClear(d, `${s.name} at ${viewport.width}`);
      // Every result has its label in the diagram.
      const names = await page.$$eval('#results tbody th', (ths) => ths.map((th) => th.textContent));
      const texts = d.flatMap((x) => x.texts.map((e) => e.text));
      for (const n of names) assert.ok(texts.includes(n), `${s.name}: ${n} unlabelled in ${texts}`);
    }
    await context.close();
  }
});

test('operation 7: Eэ and Zэ on diagrams of their own', async () => {
  const {page, context} = await t.openPage(known.browser, pathToFileURL(path.join(known.dir, 'index.html')).href);
  await t.play(page, t.SESSIONS.find((s) => s.name === 'op7 behind the code').steps);
  await page.waitForFunction(() => document.querySelectorAll('.diagram').length === 2);
  const kinds = await page.$$eval('.diagram', (svgs) => svgs.map((s) =>
    [...s.querySelectorAll('[data-quantity]')].map((e) => e.dataset.quantity)));
  assert.deepEqual(kinds, [['Eэ'], ['Zэ']]);
  assertClear(await drawn(page), 'op7');
  await context.close();
});

test('operation 2 with 127 unknowns: a strip of points, the largest and the smallest labelled', async () => {
  const {page, context} = await t.openPage(known.browser, URL_);
  await t.paste(page, t.op2Lines(127).join('\n') + '\n');
  await page.waitForFunction(() => document.querySelectorAll('.diagram [data-quantity]').length === 127,
                             null, {timeout: 60000});
  const [d] = await drawn(page);
  assert.equal(d.points, 127);
  const labels = d.texts.filter((e) => /^X/.test(e.text));
  assert.equal(labels.length, 2, labels.map((e) => e.text).join(' '));
  assertClear([d], 'op2 N = 127');
  await context.close();
});
