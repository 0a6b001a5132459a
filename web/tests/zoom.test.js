// Text that grows: browser zoom and a minimum font size enlarge the
// screen's text (the page scrolls, the cursor's row stays in view), and no
// glyph is cut at any size.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {pathToFileURL} = require('url');
const t = require('./support.js');

const URL_ = pathToFileURL(path.join(t.SITE, 'index.html')).href;
let browser;
test.before(async () => { browser = await t.launch(); });
test.after(async () => { await browser.close(); });

// The text's size in device pixels, and where the cursor is.
const look = (page) => page.evaluate(() => {
  const c = document.getElementById('cursor').getBoundingClientRect();
  return {px: parseFloat(getComputedStyle(document.getElementById('grid')).fontSize) * devicePixelRatio,
          cursor: {top: c.top, bottom: c.bottom, left: c.left, right: c.right},
          view: {w: innerWidth, h: innerHeight},
          scroll: document.documentElement.scrollHeight > innerHeight};
});

test('browser zoom at 200 % enlarges the text at least 1.8 times; the cursor stays in view', async () => {
  const {page, context} = await t.openPage(browser, URL_, {width: 1280, height: 800});
  await t.type(page, ['']);
  const before = await look(page);
  // What the page sees when the browser zooms to 200 %: half the CSS
  // window, two device pixels to a CSS pixel.
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setDeviceMetricsOverride', {width: 640, height: 400, deviceScaleFactor: 2,
                                                         mobile: false});
  await page.waitForFunction(() => devicePixelRatio === 2);
  await page.waitForTimeout(200);
  await t.type(page, ['1']);  // the next prompt: its row is shown
  const after = await look(page);
  assert.ok(after.px >= 1.8 * before.px, `${before.px} -> ${after.px} device px`);
  assert.ok(after.scroll, 'the page scrolls');
  const c = after.cursor;
  assert.ok(c.top >= 0 && c.bottom <= after.view.h && c.left >= 0 && c.right <= after.view.w,
            `cursor ${JSON.stringify(c)} in ${JSON.stringify(after.view)}`);
  await context.close();
});

test('a minimum font size enlarges the rows with the text: nothing clipped, the cursor on its cell', async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'toecalc-minfont-'));
  fs.mkdirSync(path.join(dir, 'Default'));
  fs.writeFileSync(path.join(dir, 'Default/Preferences'),
                   JSON.stringify({webkit: {webprefs: {minimum_font_size: 20}}}));
  const {chromium} = require('playwright-core');
  const context = await chromium.launchPersistentContext(dir, {
    executablePath: t.CHROMIUM, viewport: {width: 844, height: 390},
    args: process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : []});
  try {
    const page = context.pages()[0] || await context.newPage();
    await page.goto(URL_);
    await t.waitIdle(page);
    await t.type(page, ['']);
    const g = await page.evaluate(() => {
      const grid = document.getElementById('grid');
      const rows = [...document.querySelectorAll('#screen > *')];
      const size = parseFloat(getComputedStyle(grid).fontSize);
      const range = document.createRange();
      range.selectNodeContents(rows[5]);
      const text = range.getBoundingClientRect();
      const row = rows[5].getBoundingClientRect();
      const {row: r, col} = window.toecalc.screen.cursor();
      const cell = rows[r - 1].getBoundingClientRect();
      const cur = document.getElementById('cursor').getBoundingClientRect();
      return {size, rowH: row.height, rowW: row.width, textW: text.width, textH: text.height,
              cursorX: cur.left, cellX: cell.left + (col - 1) * cell.width / 80,
              cursorBottom: cur.bottom, cellBottom: cell.bottom};
    });
    assert.ok(g.size >= 20, `font ${g.size}px`);
    assert.ok(g.rowH >= g.textH && g.rowH >= 1.25 * g.size - 0.01, JSON.stringify(g));
    assert.ok(Math.abs(g.rowW - g.textW) < 1, `row ${g.rowW} wide, its text ${g.textW}`);
    assert.ok(Math.abs(g.cursorX - g.cellX) < 1 && g.cursorBottom <= g.cellBottom + 0.5, JSON.stringify(g));
  } finally {
    await context.close();
    fs.rmSync(dir, {recursive: true, force: true});
  }
});

test('no glyph is cut: at every size a row holds the ink of Й, Ё, щ and у, in whole device pixels', async () => {
  const sizes = [{viewport: {width: 844, height: 390}, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
                 {viewport: {width: 880, height: 581}, deviceScaleFactor: 1},
                 {viewport: {width: 1280, height: 800}, deviceScaleFactor: 1},
                 {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
                 {viewport: {width: 667, height: 375}, deviceScaleFactor: 2, isMobile: true, hasTouch: true},
                 {viewport: {width: 1366, height: 768}, deviceScaleFactor: 1.25},
                 {viewport: {width: 1000, height: 700}, deviceScaleFactor: 1}];
  for (const options of sizes) {
    const context = await browser.newContext(options);
    const page = await context.newPage();
    await page.goto(URL_);
    await t.waitIdle(page);
    const m = await page.evaluate(() => {
      const grid = document.getElementById('grid');
      const style = getComputedStyle(grid);
      const size = parseFloat(style.fontSize);
      // Measured large and scaled: small sizes round the metrics to pixels.
      const ctx = document.createElement('canvas').getContext('2d');
      ctx.font = `${style.fontWeight} 200px ${style.fontFamily}`;
      const big = ctx.measureText('ЙЁщу');
      const ink = {};
      for (const k of ['fontBoundingBoxAscent', 'fontBoundingBoxDescent', 'actualBoundingBoxAscent',
                       'actualBoundingBoxDescent']) ink[k] = big[k] * size / 200;
      const heights = [...document.querySelectorAll('#screen > *')].map((r) => r.getBoundingClientRect().height);
      return {size, dpr: devicePixelRatio, heights, fontAscent: ink.fontBoundingBoxAscent,
              fontDescent: ink.fontBoundingBoxDescent, inkAscent: ink.actualBoundingBoxAscent,
              inkDescent: ink.actualBoundingBoxDescent};
    });
    const where = `${options.viewport.width}x${options.viewport.height}@${options.deviceScaleFactor}`;
    const h = m.heights[0];
    assert.ok(m.heights.every((x) => Math.abs(x - h) < 0.01), `${where}: unequal rows`);
    // (Layout rounds to 1/64 px.)
    assert.ok(Math.abs(h * m.dpr - Math.round(h * m.dpr)) < 0.05, `${where}: row ${h} px at ${m.dpr}`);
    // The line box centres the font's box in the row; the ink must lie
    // inside the row around the baseline.
    const baseline = (h - m.fontAscent - m.fontDescent) / 2 + m.fontAscent;
    assert.ok(baseline - m.inkAscent >= 0, `${where}: the marks above are cut (${JSON.stringify(m)})`);
    assert.ok(baseline + m.inkDescent <= h, `${where}: the tails below are cut (${JSON.stringify(m)})`);
    await context.close();
  }
});
