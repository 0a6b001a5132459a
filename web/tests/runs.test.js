// Nothing lost: every run of the visit is saved, leaving with unsaved typed
// lines asks first, and a tap after a stop counts as the key.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const {pathToFileURL} = require('url');
const t = require('./support.js');

const URL_ = pathToFileURL(path.join(t.SITE, 'index.html')).href;
let browser;
test.before(async () => { browser = await t.launch(); });
test.after(async () => { await browser.close(); });

const ENDED = ['', '4', '1', '1', '30', ''];  // a run to its normal end
const SECOND = ['', '1', '2', '3', '4'];

async function saved(page) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#save')]);
  return fs.readFileSync(await download.path(), 'utf8');
}

test('two runs are saved in one file, each as its stream transcript', async () => {
  const {page, context} = await t.openPage(browser, URL_);
  await t.type(page, ENDED);
  await page.waitForFunction(() => window.toecalcStats.lastStatus === 0);
  await page.keyboard.press('x');  // a new run
  await t.waitIdle(page);
  await t.type(page, SECOND);
  assert.equal(await saved(page), t.runNative(ENDED).out + t.runNative(SECOND).out);
  await context.close();
});

test('runs that reached operation 7\'s access code are saved, and every run after them', async () => {
  const {page, context} = await t.openPage(browser, URL_);
  const runs = [['', '7', '', {keys: 'QZX'}], ['', '7', '', {keys: 'zzz'}], SECOND];
  let want = '';
  for (const [i, steps] of runs.entries()) {
    if (i > 0) {
      // The run before is broken off; a key after the report ends it, and
      // Enter starts the next.
      await page.keyboard.press('Control+c');
      // Keys before the report has waited its moment are dropped: the
      // key goes once it waits for one.
      await t.waitIdle(page);
      await page.keyboard.press('x');
      await page.waitForFunction(() => !window.toecalcStats.running);
      await page.keyboard.press('Enter');
      await t.waitIdle(page);
    }
    await t.play(page, steps);
    want += t.runNative(t.nativeSteps(steps)).out;
    assert.equal(await saved(page), want, `after run ${i + 1}`);
  }
  await context.close();
});

test('a paste after the end goes, all of it, into a new run', async () => {
  const {page, context} = await t.openPage(browser, URL_);
  await t.type(page, ENDED);
  await page.waitForFunction(() => window.toecalcStats.lastStatus === 0);
  await t.paste(page, SECOND.join('\n') + '\n');
  await page.waitForFunction(() => window.toecalcStats.running && window.toecalcStats.idle);
  assert.deepEqual(t.trimScreen(await t.screenRows(page)), t.lastScreen(t.runNative(SECOND).out));
  await context.close();
});

test('leaving with typed lines not saved asks first; after saving it does not', async () => {
  const {page, context} = await t.openPage(browser, URL_);
  const questions = [];
  page.on('dialog', (d) => { questions.push(d.type()); d.dismiss(); });
  // Nothing typed yet: no question.
  await page.keyboard.press('Tab');  // a user gesture, nothing typed
  await page.keyboard.press('Shift+Tab');
  await page.close({runBeforeUnload: true});
  await page.waitForEvent('close');
  assert.deepEqual(questions, []);

  const second = await context.newPage();
  second.on('dialog', (d) => { questions.push(d.type()); d.dismiss(); });
  await second.goto(URL_);
  await t.waitIdle(second);
  await t.type(second, ['', '1']);
  await second.close({runBeforeUnload: true});
  // The question comes when the browser gets to it: waited for, not timed.
  for (let waited = 0; questions.length === 0 && waited < 10000; waited += 50) {
    await new Promise((r) => setTimeout(r, 50));
  }
  assert.deepEqual(questions, ['beforeunload']);
  assert.equal(second.isClosed(), false);
  await saved(second);
  await second.close({runBeforeUnload: true});
  await second.waitForEvent('close');
  assert.deepEqual(questions, ['beforeunload']);
  await context.close();
});

test('a tap after a fault stop or a Break is the key; a tap after the end starts again', async () => {
  const context = await browser.newContext({viewport: {width: 390, height: 844}, isMobile: true,
                                            hasTouch: true});
  const page = await context.newPage();
  await page.goto(URL_);
  await t.waitIdle(page);
  const title = await t.screenRows(page);
  for (const e of [{steps: ['', '2', '1', '1E-30', '1E30'], status: 1}, {steps: [''], brk: true, status: 130}]) {
    await t.type(page, e.steps);
    if (e.brk) await page.tap('#break');
    await page.waitForFunction(() => document.getElementById('screen').textContent
      .includes('Hit any key to return to system'));
    await t.waitIdle(page);
    await page.tap('#grid');
    await page.waitForFunction((s) => window.toecalcStats.lastStatus === s &&
                               !window.toecalcStats.running, e.status);
    await page.tap('#grid');
    await t.waitIdle(page);
    assert.deepEqual(await t.screenRows(page), title);
  }
  await context.close();
});

test('the visit\'s runs survive a reload, into the history and the saved file; the code never into storage', async () => {
  const {page, context} = await t.openPage(browser, URL_);
  page.on('dialog', (d) => d.accept());  // leave, though lines are not saved
  const first = ['', '7', '', {keys: 'QZX'}, '2'];
  await t.play(page, first);
  // The runs are stored a moment after the last line, the secret one as
  // its transcript once that is made.
  await page.waitForFunction(() => {
    const kept = JSON.parse(sessionStorage.getItem('toecalc-runs') || '[]');
    const runs = window.toecalc.runs.all();
    return kept.length === runs.length &&
      kept.every((k, i) => k.count === runs[i].count && (!k.secret || k.fixed !== null));
  });
  await page.reload();
  await t.waitIdle(page);
  assert.doesNotMatch(await page.evaluate(() => JSON.stringify(sessionStorage)), /QZX/);
  await t.type(page, SECOND);
  assert.equal(await page.evaluate(() => window.toecalc.runs.all().length), 2);
  assert.equal(await saved(page), t.runNative(t.nativeSteps(first)).out + t.runNative(SECOND).out);
  await context.close();
});
