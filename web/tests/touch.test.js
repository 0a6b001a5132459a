// Phones: a keypad of large keys below the screen, every control at least
// 44 x 44 px, table headings that break between words.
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

const phone = (viewport) => browser.newContext({viewport, isMobile: true, hasTouch: true, deviceScaleFactor: 2});

async function tapKeys(page, keys) {
  for (const k of keys) {
    await page.tap(`#keypad [data-key="${k}"]`);
    if (k === 'enter') await t.waitIdle(page);
  }
}

test('the keypad types a session as the keyboard would, and asks for no system keyboard', async () => {
  for (const viewport of [{width: 390, height: 844}, {width: 844, height: 390}]) {
    const context = await phone(viewport);
    const page = await context.newPage();
    await page.goto(URL_);
    await t.waitIdle(page);
    assert.equal(await page.getAttribute('#keys', 'inputmode'), 'none');
    // Operation 4 at -1.5E-1 + j2: each key of the keypad.
    await tapKeys(page, ['enter', '4', 'enter', '1', 'enter', '-', '1', '.', '5', 'E', '-', '1', 'enter',
                         '3', 'backspace', '2', 'enter']);
    const want = t.lastScreen(t.runNative(['', '4', '1', '-1.5E-1', '2']).out);
    assert.deepEqual(t.trimScreen(await t.screenRows(page)), want);
    // Its own key brings up the system keyboard: the input element asks for it.
    await page.tap('#keypad [data-key="keyboard"]');
    assert.equal(await page.getAttribute('#keys', 'inputmode'), 'text');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'keys');
    // The screen and the keypad both in view.
    const boxes = await page.evaluate(() => ['grid', 'keypad'].map((id) => {
      const b = document.getElementById(id).getBoundingClientRect();
      return b.bottom <= innerHeight + 0.5 && b.right <= innerWidth + 0.5 && b.top >= 0;
    }));
    assert.deepEqual(boxes, [true, true], `${viewport.width}x${viewport.height}`);
    await context.close();
  }
  // Not on a desktop.
  const {page, context} = await t.openPage(browser, URL_);
  assert.equal(await page.$eval('#keypad', (e) => getComputedStyle(e).display), 'none');
  await context.close();
});

test('on a phone every control is at least 44 x 44 px, and table headings break between words', async () => {
  const context = await phone({width: 390, height: 844});
  const page = await context.newPage();
  await page.goto(URL_);
  await t.waitIdle(page);
  await t.type(page, ['', '1', '3', '1', '3', '4', '2', '2', '45']);
  await page.waitForSelector('#results tbody tr');
  const small = await page.evaluate(() => [...document.querySelectorAll('button, summary')]
    .filter((b) => b.getClientRects().length > 0)
    .map((b) => [b.id || b.textContent, b.getBoundingClientRect()])
    .filter(([, r]) => r.width < 44 || r.height < 44).map(([n, r]) => `${n}: ${r.width}x${r.height}`));
  assert.deepEqual(small, []);
  const broken = await page.evaluate(() => [...document.querySelectorAll('#results thead th')].flatMap((th) => {
    const text = th.firstChild;
    const out = [];
    for (const m of text.textContent.matchAll(/\S+/g)) {
      const range = document.createRange();
      range.setStart(text, m.index);
      range.setEnd(text, m.index + m[0].length);
      if (range.getClientRects().length > 1) out.push(m[0]);
    }
    return out;
  }));
  assert.deepEqual(broken, []);
  await context.close();
});
