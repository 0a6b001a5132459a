// A large paste in the page: it reaches the native final screen quickly,
// never blocks the browser for long, and Ctrl+C gets through while it runs.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('path');
const {spawnSync} = require('child_process');
const {pathToFileURL} = require('url');
const t = require('./support.js');

const URL_ = pathToFileURL(path.join(t.SITE, 'index.html')).href;
const LINES = t.op2Lines(127);
const TEXT = LINES.join('\n') + '\n';

let browser;
test.before(async () => { browser = await t.launch({whole: true}); });
test.after(async () => { await browser.close(); });

async function freshPage() {
  const context = await browser.newContext({viewport: {width: 1280, height: 800}});
  await t.watchLongTasks(context);
  const page = await context.newPage();
  await page.goto(URL_);
  await t.waitIdle(page);
  return {page, context};
}

// Node.js stream mode on the same lines, the pace the page is held to.
function nodeStreamMs() {
  const start = process.hrtime.bigint();
  spawnSync('node', [path.join(t.WEB, 'toecalc.js')], {input: TEXT});
  return Number(process.hrtime.bigint() - start) / 1e6;
}

test('the 16,259-line paste: native final screen, in time, no long task', async () => {
  const {page, context} = await freshPage();
  const {ms, longest} = await t.pasteUntil(page, TEXT, 'X( 127 )');
  const rows = t.trimScreen(await t.screenRows(page));
  const want = t.lastScreen(t.runNative(LINES).out);
  assert.ok(rows.length > 20);
  assert.deepEqual(rows, want.slice(-rows.length));
  const goal = Math.max(1500, 4 * nodeStreamMs());
  assert.ok(ms <= goal, `paste took ${ms} ms (goal ${goal})`);
  assert.ok(longest <= 200, `a task of ${longest} ms`);
  await context.close();
});

test('Ctrl+C 0.3 s into the paste shows *Break* within 0.5 s', async () => {
  const {page, context} = await freshPage();
  const latency = await t.breakLatency(page, TEXT, 300);
  assert.ok(latency <= 500, `*Break* after ${latency} ms`);
  const rows = t.trimScreen(await t.screenRows(page));
  assert.ok(rows.some((r) => r.endsWith('*Break*')));
  await context.close();
});

test('a single key reaches the screen within a frame', async () => {
  const {page, context} = await freshPage();
  await t.type(page, ['']);
  await page.evaluate(() => { window.toecalcStats.keyToScreenMs.length = 0; });
  for (const k of ['1', 'Backspace', '2', 'Backspace', '3', 'Backspace']) {
    await page.keyboard.press(k);
    await t.waitIdle(page);
  }
  const times = await page.evaluate(() => window.toecalcStats.keyToScreenMs);
  assert.equal(times.length, 6);
  const median = [...times].sort((a, b) => a - b)[3];
  assert.ok(median <= 16, `key to screen: ${times}`);
  await context.close();
});
