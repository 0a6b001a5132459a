// The results panel in a real browser (Debian's Chromium, headless): for
// runs of operations 1, 3, 6 and 7 the diagram's arrows and the table's rows,
// the CSV download byte for byte the native `--results` file of the same
// lines, the panel empty again for each new run and each run's results kept
// with it; and the screen whole beside or above a visible diagram at a
// desktop and a phone size.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const {spawnSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {pathToFileURL} = require('url');
const t = require('./support.js');

const CODE = 'k7Q';

// Each run stopped at its last prompt, the results on the screen.
// arrows: [data-quantity] elements of the diagram; rows: of the table.
const RUNS = [
  // 3 + j4 times 2 at 45 degrees (both operands drawn), then 3 + j4 to
  // exponential form.
  {op: 1, steps: ['', '1', '3', '1', '3', '4', '2', '2', '45', '', '2', '3', '4', '1'],
   arrows: 4, rows: 2, quantities: ['Z1', 'Z2', 'F', 'F']},
  // Two complex equations in algebraic form.
  {op: 3, steps: ['', '3', '1', '2', '1', '1', '0', '1', '2', '0', '0', '-1', '1', '0', '0', '3'],
   arrows: 2, rows: 2, quantities: ['X(1)', 'X(2)']},
  // Delta to star.
  {op: 6, steps: ['', '6', '1', '1', '1', '1', '2', '-1', '3', '0'],
   arrows: 3, rows: 3, quantities: ['Z(1)', 'Z(2)', 'Z(3)']},
  {op: 7, steps: ['', '7', '', {keys: CODE}, '3', '100', '30', '50', '-60', '-20', '0', '0', '1',
                  '90', '0', '10', '10', '20', '-20', '5', '0'],
   arrows: 2, rows: 2, quantities: ['Eэ', 'Zэ']},
];

// The --results file the native program writes for the same lines.
function nativeResults(steps) {
  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'toecalc-results-'));
  const file = path.join(home, 'results.csv');
  spawnSync(t.NATIVE, ['--results', file], {
    input: t.streamInput(steps),
    env: {PATH: process.env.PATH, HOME: home, XDG_CONFIG_HOME: home, TOECALC_ACCESS_CODE: CODE},
  });
  const text = fs.readFileSync(file);
  fs.rmSync(home, {recursive: true, force: true});
  return text;
}

async function panel(page) {
  return page.evaluate(() => ({
    quantities: [...document.querySelectorAll('.diagram [data-quantity]')]
      .map((e) => e.getAttribute('data-quantity')),
    rows: [...document.querySelectorAll('#results tbody tr')]
      .map((tr) => [...tr.children].map((c) => c.textContent)),
  }));
}

async function downloadCsv(page) {
  const [download] = await Promise.all([page.waitForEvent('download'),
                                        page.click('#download-results')]);
  return fs.readFileSync(await download.path());
}

const known = t.knownCodeFixture(test);  // known.dir: the page with CODE built in

test('each run: its arrows, its table rows and the native --results file', async () => {
  const {page, context} = await t.openPage(known.browser, pathToFileURL(path.join(known.dir, 'index.html')).href,
                                           {width: 1280, height: 800});
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  for (const [i, run] of RUNS.entries()) {
    if (i > 0) {
      // The run before has ended: a key starts the next, with an empty panel.
      await page.keyboard.press('x');
      await t.waitIdle(page);
      await page.waitForFunction(() => !document.querySelector('.diagram [data-quantity]'));
      assert.equal((await panel(page)).rows.length, 0, `run ${run.op}: table not emptied`);
    }
    await t.type(page, run.steps);
    await page.waitForFunction((n) => document.querySelectorAll('.diagram [data-quantity]').length === n,
                               run.arrows, {timeout: 5000}).catch(() => {});
    const shown = await panel(page);
    assert.equal(shown.quantities.length, run.arrows, `operation ${run.op}: ${shown.quantities}`);
    assert.deepEqual([...shown.quantities].sort(), [...run.quantities].sort());
    assert.equal(shown.rows.length, run.rows, `operation ${run.op}: table rows`);
    const csv = await downloadCsv(page);
    const native = nativeResults(run.steps);
    assert.equal(csv.toString('utf8'), native.toString('utf8'), `operation ${run.op}: the CSV`);
    assert.ok(csv.equals(native));
    // The table's rows are the CSV's quantities, each with its screen texts;
    // a quantity met again in the run is numbered (F, then F₂).
    const seen = {};
    const names = native.toString('utf8').trim().split('\n').slice(1).map((l) => l.split(',')[1])
      .map((q) => { seen[q] = (seen[q] || 0) + 1; return seen[q] === 1 ? q : q + '₂₃₄'[seen[q] - 2]; });
    assert.deepEqual(shown.rows.map((r) => r[0]), names);
    // The diagram names them so too.
    assert.deepEqual((await page.$$eval('.diagram [data-name]', (els) => els.map((e) => e.dataset.name)))
      .filter((n) => names.includes(n)).sort(), [...names].sort());
    if (run.op === 7) assert.equal(await page.$$eval('.diagram', (els) => els.length), 2, 'Eэ and Zэ apart');
    assert.ok(shown.rows.every((r) => r[1] || r[2]), JSON.stringify(shown.rows));
    await t.type(page, ['']);  // FinishRun's Enter: the run ends
  }
  // Every run keeps its own results in the page's history.
  const kept = await page.evaluate(() => window.toecalc.runs.all().map((r) =>
    (r.results || []).filter((x) => !x.operand).length));
  assert.deepEqual(kept, RUNS.map((r) => r.rows));
  // The table copies as tab-separated text, one line a row and the heading.
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  await page.click('#copy-results');
  await page.waitForFunction(() => document.querySelector('.results-note').textContent !== '');
  const tsv = await page.evaluate(() => navigator.clipboard.readText());
  assert.equal(tsv, await page.evaluate(() => window.toecalc.results.tsv()));
  const lines = tsv.replace(/\n$/, '').split('\n');
  assert.equal(lines.length, 1 + RUNS[RUNS.length - 1].rows);
  assert.ok(lines.every((l) => l.split('\t').length === 3), tsv);
  assert.deepEqual(errors, []);
  await context.close();
});

test('the screen whole and the diagram visible at 1280x800 and 390x844', async () => {
  const steps = ['', '1', '3', '1', '3', '4', '2', '2', '45'];
  for (const viewport of [{width: 1280, height: 800}, {width: 390, height: 844}]) {
    const {page, context} = await t.openPage(known.browser, pathToFileURL(path.join(known.dir, 'index.html')).href,
                                             viewport);
    await t.type(page, steps);
    await page.waitForFunction(() => document.querySelectorAll('.diagram [data-quantity]').length === 3);
    const box = await page.evaluate(() => {
      const r = (s) => { const b = document.querySelector(s).getBoundingClientRect();
                         return {x: b.left, y: b.top, r: b.right, b: b.bottom}; };
      return {grid: r('#grid'), svg: r('.diagram'), w: innerWidth, h: innerHeight};
    });
    const where = `${viewport.width}x${viewport.height}`;
    assert.ok(box.grid.x >= 0 && box.grid.y >= 0 && box.grid.r <= box.w && box.grid.b <= box.h,
              `${where}: the screen is not whole: ${JSON.stringify(box)}`);
    // The diagram lies inside the window, beside or below the screen, at
    // a useful size.
    assert.ok(box.svg.x >= 0 && box.svg.r <= box.w && box.svg.b <= box.h, `${where}: ${JSON.stringify(box)}`);
    assert.ok(box.svg.r - box.svg.x >= 250 && box.svg.b - box.svg.y >= 150, `${where}: ${JSON.stringify(box)}`);
    assert.ok(box.svg.y >= box.grid.b || box.svg.x >= box.grid.r, `${where}: overlaps the screen`);
    const file = path.join(os.tmpdir(), `toecalc-results-${where}.png`);
    await page.screenshot({path: file});
    // Black on white: the diagram's area is white with black strokes.
    const png = t.readPng(fs.readFileSync(file));
    const scale = png.width / viewport.width;
    let dark = 0;
    let white = 0;
    for (let y = Math.ceil(box.svg.y * scale) + 2; y < Math.floor(box.svg.b * scale) - 2; y += 2) {
      for (let x = Math.ceil(box.svg.x * scale) + 2; x < Math.floor(box.svg.r * scale) - 2; x += 2) {
        const [r, g, b] = png.pixel(x, y);
        if (r + g + b < 100) ++dark;
        if (r + g + b > 750) ++white;
      }
    }
    assert.ok(dark > 40 && white > 10 * dark, `${where}: ${dark} dark, ${white} white pixels`);
    await context.close();
  }
});
