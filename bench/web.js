// Timings of the web build (bench/web.sh): navigation to the title screen
// and key to screen in headless Chromium, measured by the page itself
// (window.toecalcStats); a stream-mode run under Node.js against the native
// program, alternating in the same loop.
'use strict';
const {spawnSync} = require('child_process');
const path = require('path');
const {pathToFileURL} = require('url');
const t = require('../web/tests/support.js');

const [nativeBin, webDir] = process.argv.slice(2);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const max = (xs) => Math.max(...xs);
const fmt = (x) => x.toFixed(1);

(async () => {
  const browser = await t.launch();
  const dir = t.pageCopy();
  const server = await t.serve(dir);
  for (const [name, url] of [['file://', pathToFileURL(path.join(webDir, 'index.html')).href],
                             ['http://127.0.0.1', server.url]]) {
    const loads = [];
    for (let i = 0; i < 10; ++i) {
      const {page, context} = await t.openPage(browser, url);
      loads.push(await page.evaluate(() => window.toecalcStats.firstDrawMs));
      await context.close();
    }
    console.log(`  navigation to title drawn (${name}, 10 loads): median ${fmt(median(loads))} ms, ` +
                `max ${fmt(max(loads))} ms (goal <= 300)`);
  }
  await server.close();

  // Keys of a whole operation 3 session: every key's way from the key event
  // to the screen drawn with it.
  const {page, context} = await t.openPage(browser, pathToFileURL(path.join(webDir, 'index.html')).href);
  const steps = ['', '3', '2', '2', '1', '0', '1', '90', '5', '0', '1', '0', '1', '0', '3', '45'];
  await page.evaluate(() => { window.toecalcStats.keyToScreenMs.length = 0; });
  await t.type(page, steps);
  const keys = await page.evaluate(() => window.toecalcStats.keyToScreenMs);
  console.log(`  key event to changed screen (${keys.length} keys of an operation 3 session): ` +
              `median ${fmt(median(keys))} ms, max ${fmt(max(keys))} ms (goal <= 16)`);
  await context.close();
  await browser.close();

  // Stream mode: one complex conversion, native and Node.js alternating.
  const input = '\n1\n2\n3\n4\n1\n\n';
  const times = {native: [], web: []};
  for (let i = 0; i < 30; ++i) {
    for (const [k, cmd, args] of [['native', nativeBin, []],
                                  ['web', 'node', [path.join(webDir, 'toecalc.js')]]]) {
      const start = process.hrtime.bigint();
      const r = spawnSync(cmd, args, {input});
      if (r.status !== 0) throw new Error(`${k} run failed`);
      times[k].push(Number(process.hrtime.bigint() - start) / 1e6);
    }
  }
  const n = median(times.native);
  const w = median(times.web);
  console.log(`  stream run (3 + j4 to exponential form, 30 runs each, alternating): ` +
              `native ${fmt(n)} ms, Node.js ${fmt(w)} ms, ratio ${fmt(w / n)}`);
})();
