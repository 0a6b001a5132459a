// Keys between the program and the browser: what scrolls the page, what
// starts a new run, when Ctrl+C breaks, the numpad's decimal key.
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

// A product with its operands: the results panel makes the page taller
// than a small window.
const MULTIPLY = ['', '1', '3', '1', '3', '4', '2', '2', '45'];
const scrollY = (page) => page.evaluate(() => Math.round(window.scrollY));

test('PageDown, PageUp, Ctrl+End and Ctrl+Home scroll the page during a run, and reach no prompt', async () => {
  const {page, context} = await t.openPage(browser, URL_, {width: 500, height: 600});
  await t.type(page, MULTIPLY);
  await page.waitForFunction(() => document.querySelectorAll('.diagram [data-quantity]').length === 3);
  const rows = await t.screenRows(page);
  const max = await page.evaluate(() => document.documentElement.scrollHeight - innerHeight);
  assert.ok(max > 100, `the page is ${max} px taller than the window`);
  const seen = [];
  for (const key of ['PageDown', 'PageUp', 'Control+End', 'Control+Home']) {
    await page.keyboard.press(key);
    await page.waitForTimeout(100);
    seen.push(await scrollY(page));
  }
  assert.ok(seen[0] > 0, `PageDown: ${seen}`);
  assert.deepEqual(seen.slice(1), [0, max, 0]);
  // None of them was a key of the program: the prompt is as it was, and
  // the run goes on.
  await t.waitIdle(page);
  assert.deepEqual(await t.screenRows(page), rows);
  assert.equal(await page.evaluate(() => window.toecalcStats.running), true);
  await context.close();
});

test('after a run only Enter or a printable key starts the next', async () => {
  const {page, context} = await t.openPage(browser, URL_, {width: 500, height: 600});
  for (const starter of ['Enter', 'ж']) {
    await t.type(page, ['', '1', '2', '3', '4', '1', '']);  // 3 + j4 to exponential form, the end
    await page.waitForFunction(() => !window.toecalcStats.running);
    const runs = await page.evaluate(() => window.toecalcStats.runs);
    for (const key of ['Control+c', 'PageDown', 'ArrowDown', 'ArrowLeft', 'End', 'Control+Home',
                       'Shift', 'Control', 'Alt', 'Escape']) {
      await page.keyboard.press(key);
    }
    await page.waitForTimeout(100);
    assert.equal(await page.evaluate(() => window.toecalcStats.runs), runs);
    assert.equal(await page.evaluate(() => document.querySelectorAll('#results tbody tr').length), 1,
                 'the results of the run stay');
    if (starter === 'Enter') await page.keyboard.press(starter);
    else await page.keyboard.type(starter);
    await page.waitForFunction((n) => window.toecalcStats.runs === n + 1 && window.toecalcStats.idle, runs);
  }
  await context.close();
});

test('Ctrl+C copies a selection made since the last key, and breaks once a key was typed after it', async () => {
  const {page, context} = await t.openPage(browser, URL_);
  await t.type(page, ['']);
  const select = () => page.evaluate(() => {
    const row = document.querySelectorAll('#screen > *')[3];
    const range = document.createRange();
    range.selectNodeContents(row);
    getSelection().removeAllRanges();
    getSelection().addRange(range);
  });
  await select();
  await page.keyboard.press('Control+c');
  await page.waitForTimeout(100);
  assert.ok(!(await t.screenRows(page)).some((r) => r.includes('*Break*')), 'copied, not broken');
  await page.keyboard.type('1');
  assert.equal(await page.evaluate(() => getSelection().toString()), '', 'typing ends the selection');
  await page.keyboard.press('Control+c');
  await page.waitForFunction(() => document.getElementById('screen').textContent.includes('*Break*'));
  await context.close();
});

test('the numpad\'s decimal key types "." also where the layout gives ","', async () => {
  const {page, context} = await t.openPage(browser, URL_);
  await t.type(page, ['', '4', '1']);
  // A Russian layout: the key's character is ",", its code NumpadDecimal.
  await page.keyboard.type('1');
  await page.evaluate(() => document.activeElement.dispatchEvent(new KeyboardEvent('keydown',
    {key: ',', code: 'NumpadDecimal', bubbles: true, cancelable: true})));
  await page.keyboard.type('5');
  await t.type(page, ['', '30']);
  const want = t.lastScreen(t.runNative(['', '4', '1', '1.5', '30']).out);
  assert.deepEqual(t.trimScreen(await t.screenRows(page)), want);
  await context.close();
});
