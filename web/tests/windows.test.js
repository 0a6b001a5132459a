// The page in every window: the whole screen inside the visible viewport
// (a phone held sideways too), the cursor on its cell after a resize, the
// printed page, copied rows.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('path');
const {pathToFileURL} = require('url');
const t = require('./support.js');

const URL_ = pathToFileURL(path.join(t.SITE, 'index.html')).href;
let browser;
test.before(async () => { browser = await t.launch(); });
test.after(async () => { await browser.close(); });

// The grid's box, the visible viewport, and where the cursor is against
// where the program put it.
function geometry(page) {
  return page.evaluate(() => {
    const g = document.getElementById('grid').getBoundingClientRect();
    const v = window.visualViewport;
    const {row, col} = window.toecalc.screen.cursor();
    const rowBox = document.querySelectorAll('#screen > *')[row - 1].getBoundingClientRect();
    const c = document.getElementById('cursor').getBoundingClientRect();
    return {grid: {left: g.left, top: g.top, right: g.right, bottom: g.bottom},
            view: {w: v.width, h: v.height},
            cursor: {x: c.left, y: c.top, bottom: c.bottom},
            cell: {x: rowBox.left + (col - 1) * rowBox.width / 80, top: rowBox.top,
                   bottom: rowBox.bottom, w: rowBox.width / 80}};
  });
}

function assertInside(g, what) {
  assert.ok(g.grid.left >= 0 && g.grid.top >= 0 && g.grid.right <= g.view.w + 0.5 &&
            g.grid.bottom <= g.view.h + 0.5, `${what}: grid ${JSON.stringify(g.grid)} in ${JSON.stringify(g.view)}`);
}

function assertCursorOnCell(g, what) {
  assert.ok(Math.abs(g.cursor.x - g.cell.x) < 1 && g.cursor.y >= g.cell.top - 0.5 &&
            g.cursor.bottom <= g.cell.bottom + 0.5, `${what}: cursor ${JSON.stringify(g.cursor)} cell ${JSON.stringify(g.cell)}`);
}

test('a phone held sideways shows the whole screen, the controls beside it', async () => {
  for (const viewport of [{width: 844, height: 390}, {width: 390, height: 844}, {width: 667, height: 375}]) {
    const context = await browser.newContext({viewport, isMobile: true, hasTouch: true, deviceScaleFactor: 2});
    const page = await context.newPage();
    await page.goto(URL_);
    await t.waitIdle(page);
    await t.type(page, ['']);
    const g = await geometry(page);
    assertInside(g, `${viewport.width}x${viewport.height}`);
    assertCursorOnCell(g, `${viewport.width}x${viewport.height}`);
    const buttons = await page.$eval('#save', (b) => b.getBoundingClientRect().bottom);
    assert.ok(buttons <= viewport.height, 'the controls are in view');
    await context.close();
  }
});

test('after a resize or a zoom the cursor is on its cell without a key', async () => {
  const {page, context} = await t.openPage(browser, URL_);
  await t.type(page, ['']);
  assertCursorOnCell(await geometry(page), '1280x800');
  for (const size of [{width: 800, height: 600}, {width: 1600, height: 1000}, {width: 500, height: 900}]) {
    await page.setViewportSize(size);
    // The window has its new size, and a frame has gone by since: its resize
    // events have been handled.
    await page.waitForFunction(({width, height}) => innerWidth === width && innerHeight === height, size);
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    const g = await geometry(page);
    assertInside(g, `${size.width}x${size.height}`);
    assertCursorOnCell(g, `${size.width}x${size.height}`);
  }
  await context.close();
});

test('print: a first page with the screen, the results table and the diagram, black on white; the steps after it', async () => {
  const {page, context} = await t.openPage(browser, URL_);
  await t.type(page, ['', '1', '3', '1', '3', '4', '2', '2', '45']);
  await page.waitForFunction(() => document.querySelectorAll('.diagram [data-quantity]').length === 3);
  await page.emulateMedia({media: 'print'});
  const shown = await page.evaluate(() => ['below', 'cursor', 'keys', 'live', 'grid', 'results', 'phasors']
    .map((id) => {
      const s = getComputedStyle(document.getElementById(id));
      return [id, s.display !== 'none' && s.visibility !== 'hidden', s.color, s.backgroundColor];
    }));
  for (const [id, visible] of shown) {
    assert.equal(visible, ['grid', 'results', 'phasors'].includes(id), id);
  }
  const grid = shown.find((s) => s[0] === 'grid');
  assert.deepEqual(grid.slice(2), ['rgb(0, 0, 0)', 'rgb(255, 255, 255)']);
  // The screen, the table and the diagram on the first A4 page (297 mm less
  // the margins of 12 mm, at 96 CSS px to the inch); the worked steps may
  // follow on the next.
  const bottom = await page.evaluate(() => Math.max(...['grid', 'results', 'phasors'].map((id) =>
    document.getElementById(id).getBoundingClientRect().bottom + scrollY)));
  assert.ok(bottom <= (297 - 24) / 25.4 * 96, `${bottom} px`);
  assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('steps-panel'))
    .breakBefore), 'page');
  await page.evaluate(() => { document.getElementById('steps-panel').hidden = true; });
  const pdf = (await page.pdf({format: 'A4'})).toString('latin1');
  assert.equal((pdf.match(/\/Type\s*\/Page[^s]/g) || []).length, 1);
  await context.close();
});

test('copied rows come without the blanks that pad them', async () => {
  const {page, context} = await t.openPage(browser, URL_);
  await t.type(page, ['']);
  const copied = await page.evaluate(() => {
    const rows = document.querySelectorAll('#screen > *');
    const range = document.createRange();
    range.setStart(rows[2].firstChild, 0);
    range.setEnd(rows[12].firstChild, 80);
    const sel = window.getSelection();
    sel.removeAllRanges();
    sel.addRange(range);
    const dt = new DataTransfer();
    document.getElementById('screen').dispatchEvent(new ClipboardEvent('copy', {clipboardData: dt, bubbles: true, cancelable: true}));
    return dt.getData('text/plain');
  });
  const lines = copied.split('\n');
  assert.ok(lines.length >= 10);
  assert.ok(lines.every((l) => !/ $/.test(l)), JSON.stringify(lines));
  assert.ok(lines.some((l) => l.includes('КОД = 1')));
  await context.close();
});

test('the page never overflows the window: no scrollbar when it fits', async () => {
  const sizes = [{width: 1280, height: 800}, {width: 1366, height: 768}, {width: 1920, height: 1080},
                 {width: 800, height: 600}, {width: 844, height: 390}, {width: 390, height: 844}];
  for (const viewport of sizes) {
    const {page, context} = await t.openPage(browser, URL_, viewport);
    for (const steps of [[], ['']]) {
      await t.type(page, steps);
      const box = await page.evaluate(() => ({h: document.documentElement.scrollHeight,
                                              w: document.documentElement.scrollWidth,
                                              ih: innerHeight, iw: innerWidth}));
      const where = `${viewport.width}x${viewport.height}`;
      assert.ok(box.h <= box.ih && box.w <= box.iw, `${where}: ${JSON.stringify(box)}`);
    }
    await context.close();
  }
});
