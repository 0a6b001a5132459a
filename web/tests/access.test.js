// The page without a mouse and with a screen reader: Tab reaches the
// controls (the print button among them) and Enter or Space works them, focus is always visible, and new
// screen lines are announced once.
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

const focused = (page) => page.evaluate(() => document.activeElement.id);

test('Tab and Shift+Tab move between the screen and the controls; Enter and Space work them', async () => {
  const {page, context} = await t.openPage(browser, URL_);
  const title = await t.screenRows(page);
  assert.equal(await focused(page), 'keys');
  const order = [];
  for (const k of ['Tab', 'Tab', 'Shift+Tab', 'Shift+Tab']) {
    await page.keyboard.press(k);
    order.push(await focused(page));
  }
  assert.deepEqual(order, ['break', 'save', 'break', 'keys']);
  // The screen shows it has the keys; a control shows its focus.
  const ring = (sel) => page.$eval(sel, (e) => getComputedStyle(e).outlineStyle);
  assert.notEqual(await ring('#grid'), 'none');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  assert.equal(await focused(page), 'save');
  assert.notEqual(await ring('#save'), 'none');
  for (const key of ['Enter', ' ']) {
    const [download] = await Promise.all([page.waitForEvent('download'), page.keyboard.press(key)]);
    assert.equal(download.suggestedFilename(), 'toecalc-protokol.txt');
  }
  // Neither key went to the program; a key it takes, typed at a button,
  // goes to the screen, which has the focus again.
  await t.waitIdle(page);
  assert.deepEqual(await t.screenRows(page), title);
  await page.keyboard.press('Shift+Tab');
  assert.equal(await focused(page), 'break');
  await page.keyboard.press('7');
  await t.waitIdle(page);
  assert.equal(await focused(page), 'keys');
  assert.ok((await t.screenRows(page)).some((r) => /\? 7 *$/.test(r)));
  await context.close();
});

test('«Печать» stands beside the other buttons, next after saving by Tab, and prints on Enter, Space or a click', async () => {
  const {page, context} = await t.openPage(browser, URL_);
  await page.evaluate(() => {
    window.printed = 0;
    window.print = () => { window.printed += 1; };
  });
  assert.equal(await page.textContent('#print'), 'Печать');
  assert.equal(await page.$eval('#print', (b) => b.parentElement.id), 'below');
  for (const k of ['Tab', 'Tab', 'Tab']) await page.keyboard.press(k);
  assert.equal(await focused(page), 'print');
  assert.notEqual(await page.$eval('#print', (e) => getComputedStyle(e).outlineStyle), 'none');
  await page.keyboard.press('Enter');
  await page.keyboard.press(' ');
  assert.equal(await page.evaluate(() => window.printed), 2);
  assert.equal(await focused(page), 'print', 'worked from the keyboard, the focus stays');
  await page.click('#print');
  assert.equal(await page.evaluate(() => window.printed), 3);
  assert.equal(await focused(page), 'keys', 'clicked, the screen has the keys again');
  await context.close();
});

test('the live region tells each new line once, not the echo of what was typed', async () => {
  const {page, context} = await t.openPage(browser, URL_);
  assert.equal(await page.getAttribute('#screen', 'aria-label'), 'Экран калькулятора');
  assert.match(await page.getAttribute('#live', 'role') + await page.getAttribute('#live', 'aria-live'), /log|polite/);
  await t.type(page, ['', '1', '2', '3', '4']);
  const told = await page.$$eval('#live > *', (nodes) => nodes.map((n) => n.textContent.split('\n')));
  const lines = told.flat();
  const count = (re) => lines.filter((l) => re.test(l)).length;
  // Each prompt and the result once.
  assert.equal(count(/Для выбора типа вычислений нажмите ВВОД/), 1);
  assert.equal(count(/Введите {2}КОД {2}операции \?$/), 1);
  assert.equal(count(/ВВЕДИТЕ ВЕЩЕСТВЕННУЮ ЧАСТЬ КОМПЛЕКСНОГО ЧИСЛА Re\(Z\) = \?$/), 1);
  assert.equal(count(/F = {2}3\.00000E\+00 \+ j {2}4\.00000E\+00 {2}= {3}5\.00000E\+00 e\^j {2}53\.130/), 1);
  // The typed digits are not told again, alone or after their prompt.
  assert.ok(lines.every((l) => !/^\s*[0-9]\s*$/.test(l) && !/\? [0-9]$/.test(l)), lines.join('\n'));
  assert.ok(told.every((n) => n.length <= 20));
  // The menu's words are told in Cyrillic letters alone, though the screen
  // keeps its Latin look-alikes.
  assert.ok(lines.some((l) => l.includes('Операции с комплексными числами')), lines.join('\n'));
  const mixed = lines.flatMap((l) => l.match(/[A-Za-z\u0400-\u04FF]+/g) || [])
    .filter((w) => /[\u0400-\u04FF]/.test(w) && /[A-Za-z]/.test(w));
  assert.deepEqual(mixed, []);
  assert.ok((await t.screenRows(page)).join('').match(/[\u0400-\u04FF][A-Za-z]|[A-Za-z][\u0400-\u04FF]/),
            'the screen keeps its texts');

  // After a burst, at most about 20 lines at once.
  await page.reload();
  await t.waitIdle(page);
  await page.evaluate(() => { document.getElementById('live').textContent = ''; });
  await t.paste(page, t.op2Lines(8).slice(0, 60).join('\n') + '\n');
  await page.waitForFunction(() => window.toecalcStats.idle && document.querySelector('#live > *'));
  await t.waitIdle(page);
  const burst = await page.$$eval('#live > *', (nodes) => nodes.map((n) => n.textContent.split('\n').length));
  assert.ok(burst.every((n) => n <= 20), String(burst));
  await context.close();
});
