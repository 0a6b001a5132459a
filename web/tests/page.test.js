// The page in a real browser (Debian's Chromium, headless): the same screens
// as the native program for the same keys, the endings of a run, the look,
// the access code from the built-in and from a served configuration, and the
// saved transcript.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const {pathToFileURL} = require('url');
const t = require('./support.js');

const {CODE, SESSIONS, nativeSteps, play} = t;

const known = t.knownCodeFixture(test);  // known.dir: the page with CODE built in

// From disk, with no console message and no failed request on the way.
test('each session leaves the screen the native program shows at that point', async () => {
  const context = await known.browser.newContext({viewport: {width: 1280, height: 800}});
  const page = await context.newPage();
  const {messages, failed} = t.problemsOf(page);
  await page.goto(pathToFileURL(path.join(known.dir, 'index.html')).href);
  await t.waitIdle(page);
  for (const session of SESSIONS) {
    await page.reload();
    await t.waitIdle(page);
    await play(page, session.steps);
    const want = t.lastScreen(t.runNative(nativeSteps(session.steps), {TOECALC_ACCESS_CODE: CODE}).out);
    const rows = await t.screenRows(page);
    assert.equal(rows.length, 30, session.name);
    for (const r of rows) assert.equal([...r].length, 80, `${session.name}: row width`);
    assert.deepEqual(t.trimScreen(rows), want, session.name);
  }
  // Editing keys: a line typed with mistakes and mended gives what the
  // clean line gives.
  await page.reload();
  await t.waitIdle(page);
  await t.type(page, ['']);
  await page.keyboard.type('9x');
  for (const k of ['Backspace', 'Home', 'Delete', 'End']) await page.keyboard.press(k);
  await page.keyboard.press('Insert');
  await page.keyboard.press('ArrowLeft');
  await page.keyboard.type('ж');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.type('2');
  await page.keyboard.press('Home');
  await page.keyboard.press('Delete');
  await t.type(page, ['']);
  const edited = t.trimScreen(await t.screenRows(page));
  assert.deepEqual(edited, t.lastScreen(t.runNative(['', '2', '']).out));
  await t.faultStopAndSave(page);
  assert.deepEqual(messages, []);
  assert.deepEqual(failed, []);
  await context.close();
});

test('fault stop, break key and the restart line', async () => {
  const {page, context} = await t.openPage(known.browser, pathToFileURL(path.join(t.SITE, 'index.html')).href);
  const title = await t.screenRows(page);
  const endings = [
    // Overflow in operation 2 (X = 1E+60): the report, then a key ends the run.
    {steps: ['', '2', '1', '1E-30', '1E30'], report: /^Overflow in module QUNDRAL {2}at address [0-9A-F]{4}:[0-9A-F]{4}$/,
     status: 1, line: /ошибка/},
    // Ctrl+C while a line is typed: *Break* after the typed text.
    {steps: [''], typed: '12', brk: true, report: /\? 12\*Break\*$/, status: 130, line: /прервана/},
  ];
  for (const e of endings) {
    await play(page, e.steps);
    if (e.typed) await page.keyboard.type(e.typed);
    if (e.brk) await page.keyboard.press('Control+c');
    await page.waitForFunction(() => [...document.querySelectorAll('#screen > *')]
      .some((r) => r.textContent.startsWith('Hit any key to return to system')));
    const rows = t.trimScreen(await t.screenRows(page));
    const hit = rows.indexOf('Hit any key to return to system');
    const reportRow = rows[hit - (e.brk ? 1 : 2)];
    assert.match(reportRow, e.report);
    await t.waitIdle(page);
    await page.keyboard.press('x');
    await page.waitForFunction((s) => window.toecalcStats.lastStatus === s && !window.toecalcStats.running,
                               e.status);
    assert.match(await page.textContent('#status'), e.line);
    assert.match(await page.textContent('#status'), /начать заново/);
    // Any key starts a new run from the title screen.
    await page.keyboard.press('Space');
    await t.waitIdle(page);
    assert.deepEqual(await t.screenRows(page), title);
    assert.equal(await page.textContent('#status'), '');
  }
  // The normal end says so too, and a tap starts again.
  await t.type(page, ['', '4', '1', '1', '30', '']);
  await page.waitForFunction(() => window.toecalcStats.lastStatus === 0);
  assert.match(await page.textContent('#status'), /завершена/);
  await page.click('#grid');
  await t.waitIdle(page);
  assert.deepEqual(await t.screenRows(page), title);
  await context.close();
});

test('black on white, every row as wide, the grid inside the window', async () => {
  for (const viewport of [{width: 1280, height: 800}, {width: 390, height: 844}]) {
    const {page, context} = await t.openPage(known.browser, pathToFileURL(path.join(t.SITE, 'index.html')).href,
                                             viewport);
    await t.type(page, ['']);  // the menu fills most rows
    const geometry = await page.evaluate(() => {
      const rows = [...document.querySelectorAll('#screen > *')];
      const widths = rows.map((r) => {
        const range = document.createRange();
        range.selectNodeContents(r);
        return range.getBoundingClientRect().width;
      });
      const g = document.getElementById('grid').getBoundingClientRect();
      return {widths, grid: {x: g.left, y: g.top, w: g.width, h: g.height},
              scrollWidth: document.documentElement.scrollWidth,
              clientWidth: document.documentElement.clientWidth};
    });
    assert.ok(geometry.widths.every((w) => Math.abs(w - geometry.widths[0]) < 0.01),
              `rows of unequal width at ${viewport.width}: ${geometry.widths}`);
    const g = geometry.grid;
    assert.ok(g.x >= 0 && g.y >= 0 && g.x + g.w <= viewport.width && g.y + g.h <= viewport.height,
              `grid ${JSON.stringify(g)} outside ${viewport.width}x${viewport.height}`);
    assert.ok(geometry.scrollWidth <= geometry.clientWidth, 'horizontal scrolling');
    // The cursor blinks; hide it so the picture is of the text alone.
    await page.evaluate(() => { document.getElementById('cursor').style.display = 'none'; });
    const png = t.readPng(await page.screenshot());
    const counts = new Map();
    let darkest = 765;
    for (let y = Math.ceil(g.y); y < Math.floor(g.y + g.h); ++y) {
      for (let x = Math.ceil(g.x); x < Math.floor(g.x + g.w); ++x) {
        const [r, gr, b] = png.pixel(x, y);
        assert.ok(r === gr && gr === b, `coloured pixel ${r},${gr},${b} at ${x},${y}`);
        counts.set(r, (counts.get(r) || 0) + 1);
        darkest = Math.min(darkest, r);
      }
    }
    const background = [...counts.entries()].sort((a, b) => b[1] - a[1])[0][0];
    assert.equal(background, 255, 'background');
    assert.equal(darkest, 0, 'text is black');
    // Around the grid: white only.
    for (let x = 0; x < png.width; x += 3) {
      assert.deepEqual(png.pixel(x, Math.max(0, Math.floor(g.y) - 2)), [255, 255, 255]);
    }
    await context.close();
  }
});

test('access code: built-in hash from a file, a served toecalc.conf over HTTP', async () => {
  // The shipped hash is built in: a wrong code keeps the lock, as natively.
  const lockSteps = ['', '7', '', {keys: 'zzz'}];
  const {page, context} = await t.openPage(known.browser, pathToFileURL(path.join(t.SITE, 'index.html')).href);
  await play(page, lockSteps);
  assert.deepEqual(t.trimScreen(await t.screenRows(page)), t.lastScreen(t.runNative(lockSteps).out));
  await context.close();

  // Served, the host's toecalc.conf decides: its code opens, the built-in
  // one of the copy does not.
  const other = 'Жм9';
  const dir = t.pageCopy({builtin: await t.hashOf(CODE), served: await t.hashOf(other)});
  const server = await t.serve(dir);
  try {
    for (const [code, opens] of [[CODE, false], [other, true]]) {
      const s = await t.openPage(known.browser, server.url);
      const messages = [];
      s.page.on('console', (m) => messages.push(m.text()));
      await play(s.page, ['', '7', '', {keys: code}]);
      const rows = (await t.screenRows(s.page)).join('\n');
      assert.equal(rows.includes('ЧИСЛО ПАРАЛЛЕЛЬНЫХ ВЕТВЕЙ'), opens, code);
      // The code stays in the page: not in the address, storage or console,
      // and nothing but the page's own files was asked for.
      assert.equal(s.page.url(), server.url);
      const stored = await s.page.evaluate(() => JSON.stringify([localStorage, sessionStorage]) +
                                                 document.cookie);
      assert.ok(!stored.includes(code) && !messages.join('\n').includes(code));
      const names = new Set(s.requests.map((u) => new URL(u).pathname));
      const site = new Set(['/', ...fs.readdirSync(t.SITE).map((f) => '/' + f)]);
      assert.ok([...names].every((n) => site.has(n)), [...names].join(' '));
      assert.ok(names.has('/sodium.js') && names.has('/toecalc.conf'));
      assert.ok(s.requests.every((u) => u.startsWith(server.url)));
      await s.context.close();
    }
  } finally {
    await server.close();
    fs.rmSync(dir, {recursive: true, force: true});
  }
});

test('the saved session is the native stream transcript of the same keys', async () => {
  const {page, context} = await t.openPage(known.browser, pathToFileURL(path.join(known.dir, 'index.html')).href);
  const steps = ['', '9', '', '1', '1', '2', '3', '0', '3', '1', '2'];
  await t.type(page, steps);
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#save')]);
  assert.equal(download.suggestedFilename(), 'toecalc-protokol.txt');
  const saved = fs.readFileSync(await download.path(), 'utf8');
  assert.equal(saved, t.runNative(steps).out);
  // The run goes on after saving.
  assert.equal(await page.evaluate(() => window.toecalcStats.running), true);
  await context.close();
});
