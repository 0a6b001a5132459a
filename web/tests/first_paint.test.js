// The first paint does not wait for the program: the title screen is in
// the HTML, fitted and shown before toecalc.js (most of the page's bytes)
// has arrived, and nothing moves when the program starts.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const t = require('./support.js');

let browser;
let server;
test.before(async () => {
  browser = await t.launch({whole: true});
  server = await t.serve(t.SITE);
});
test.after(async () => {
  await server.close();
  await browser.close();
});

for (const viewport of [{width: 1280, height: 800}, {width: 390, height: 844}]) {
  test(`the title screen before the program, and no layout shift (${viewport.width}x${viewport.height})`, async () => {
    const context = await browser.newContext({viewport});
    await context.addInitScript(() => {
      window.shifts = [];
      new PerformanceObserver((list) => {
        for (const e of list.getEntries()) if (!e.hadRecentInput) window.shifts.push(e.value);
      }).observe({type: 'layout-shift', buffered: true});
    });
    const page = await context.newPage();
    // A slow connection for the program's file alone.
    let arrived = null;
    await page.route('**/toecalc.js', async (route) => {
      await new Promise((r) => setTimeout(r, 1500));
      arrived = Date.now();
      await route.continue();
    });
    await page.goto(server.url, {waitUntil: 'domcontentloaded'});
    await page.waitForSelector('#app.fitted');
    const early = await page.evaluate(() => ({
      paint: performance.getEntriesByName('first-contentful-paint').map((e) => e.startTime),
      program: typeof window.createToecalc,
      rows: [...document.querySelectorAll('#screen > *')].map((r) => r.textContent),
    }));
    assert.equal(arrived, null, 'the screen was up before the program arrived');
    assert.equal(early.program, 'undefined');
    assert.deepEqual(t.trimScreen(early.rows), t.lastScreen(t.runNative([]).out));
    await t.waitIdle(page);
    assert.ok(early.paint.length === 1 || (await page.evaluate(() =>
      performance.getEntriesByName('first-contentful-paint').length)) === 1);
    assert.deepEqual(t.trimScreen(await t.screenRows(page)), t.lastScreen(t.runNative([]).out));
    const shift = await page.evaluate(() => window.shifts.reduce((a, b) => a + b, 0));
    assert.ok(shift <= 0.05, `layout shift ${shift}`);
    // A heading and a description for readers and search engines.
    assert.ok((await page.textContent('h1')).includes('toecalc'));
    assert.ok((await page.getAttribute('meta[name=description]', 'content')).length > 50);
    await context.close();
  });
}
