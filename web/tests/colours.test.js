// Under forced colours (a high-contrast theme) the cursor and the focus
// rings are still seen.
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

test('forced colours: the cursor is drawn, and every focus ring shows', async () => {
  const context = await browser.newContext({viewport: {width: 1280, height: 800}, reducedMotion: 'reduce',
                                            forcedColors: 'active'});
  const page = await context.newPage();
  await page.goto(URL_);
  await t.waitIdle(page);
  await t.type(page, ['']);
  const look = (sel) => page.$eval(sel, (e) => {
    const s = getComputedStyle(e);
    return {background: s.backgroundColor, outline: s.outlineStyle, outlineColor: s.outlineColor,
            page: getComputedStyle(document.body).backgroundColor};
  });
  const cursor = await look('#cursor');
  assert.notEqual(cursor.background, cursor.page, JSON.stringify(cursor));
  assert.notEqual(cursor.background, 'rgba(0, 0, 0, 0)');
  // The cursor's pixels differ from the background around them.
  const box = await page.$eval('#cursor', (e) => {
    const b = e.getBoundingClientRect();
    return {x: b.left, y: b.top, w: b.width, h: b.height};
  });
  const png = t.readPng(await page.screenshot());
  const [r, g, b] = png.pixel(Math.round(box.x + box.w / 2), Math.round(box.y + box.h / 2));
  const [r0, g0, b0] = png.pixel(Math.round(box.x + box.w / 2), Math.round(box.y - 3));
  assert.ok(Math.abs(r + g + b - r0 - g0 - b0) > 300, `cursor ${[r, g, b]} on ${[r0, g0, b0]}`);
  // The screen's ring while it has the keys; a button's when focused.
  for (const [sel, keys] of [['#grid', []], ['#break', ['Tab']], ['#save', ['Tab']]]) {
    for (const k of keys) await page.keyboard.press(k);
    const ring = await look(sel);
    assert.notEqual(ring.outline, 'none', sel);
    assert.notEqual(ring.outlineColor, ring.page, `${sel}: ${JSON.stringify(ring)}`);
  }
  await context.close();
});
