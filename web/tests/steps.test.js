// The worked solution in a real browser (Debian's Chromium, headless): for
// a session of each operation that gives steps, the panel holds a heading
// per result and one <math> per formula of the native --steps file of the
// same lines, none of them a conversion error, and no console message; the
// print layout holds the steps.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const {spawnSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {pathToFileURL} = require('url');
const t = require('./support.js');

const {CODE, SESSIONS, nativeSteps, play} = t;

const known = t.knownCodeFixture(test);  // known.dir: the page with CODE built in

// The native --steps file of the same lines: its headings and formulas.
function nativeStepsFile(steps) {
  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'toecalc-native-'));
  const file = path.join(home, 'steps.md');
  spawnSync(t.NATIVE, ['--steps', file], {
    input: t.streamInput(steps),
    env: {PATH: process.env.PATH, HOME: home, XDG_CONFIG_HOME: home, TOECALC_ACCESS_CODE: CODE},
  });
  const lines = fs.readFileSync(file, 'utf8').split('\n');
  fs.rmSync(home, {recursive: true, force: true});
  return {headings: lines.filter((l) => l.startsWith('## ')).map((l) => l.slice(3)),
          formulas: lines.filter((l) => l.startsWith('$$')).length};
}

const WITH_STEPS = SESSIONS.filter((s) => /^op[14567] /.test(s.name));

test('the panel shows the steps of each operation as MathML, without an error', async () => {
  assert.deepEqual([...new Set(WITH_STEPS.map((s) => s.name.slice(2, 3)))], ['1', '4', '5', '6', '7']);
  const {page, context} = await t.openPage(known.browser, pathToFileURL(path.join(known.dir, 'index.html')).href);
  const messages = t.consoleOf(page);
  for (const session of WITH_STEPS) {
    await page.reload();
    await t.waitIdle(page);
    await play(page, session.steps);
    const want = nativeStepsFile(nativeSteps(session.steps));
    assert.ok(want.formulas > 0, session.name);
    // The panel draws a few steps a frame.
    await page.waitForFunction((n) => document.querySelectorAll('#steps math').length >= n,
                               want.formulas, {timeout: 10000});
    const got = await page.evaluate(() => {
      const panel = document.getElementById('steps');
      const maths = [...panel.querySelectorAll('math')];
      return {
        hidden: document.getElementById('steps-panel').hidden,
        headings: [...panel.querySelectorAll('h3')].map((h) => h.textContent),
        formulas: maths.length,
        mathml: maths.every((m) => m.namespaceURI === 'http://www.w3.org/1998/Math/MathML'),
        drawn: maths.every((m) => m.getBoundingClientRect().width > 0),
        errors: panel.querySelectorAll('.temml-error').length,
        steps: panel.querySelectorAll('h4').length,
      };
    });
    assert.equal(got.hidden, false, session.name);
    assert.deepEqual(got.headings, want.headings, session.name);
    assert.equal(got.formulas, want.formulas, session.name);
    assert.ok(got.mathml && got.drawn, session.name);
    assert.equal(got.errors, 0, session.name);
    assert.ok(got.steps > 0, session.name);
  }
  assert.deepEqual(messages, []);
  await context.close();
});

test('the print layout holds the steps, the section opened', async () => {
  const {page, context} = await t.openPage(known.browser, pathToFileURL(path.join(t.SITE, 'index.html')).href);
  await play(page, ['', '1', '2', '3', '4']);
  await page.evaluate(() => { document.getElementById('steps-panel').open = false; });
  await page.emulateMedia({media: 'print'});
  await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
  const printed = await page.evaluate(() => {
    const maths = [...document.querySelectorAll('#steps math')];
    const shown = (el) => el.getBoundingClientRect().height > 0;
    return {maths: maths.length, shown: maths.length > 0 && maths.every(shown),
            results: shown(document.getElementById('results-panel'))};
  });
  assert.ok(printed.maths > 0 && printed.shown, JSON.stringify(printed));
  assert.ok(printed.results, 'the results are printed too');
  await context.close();
});
