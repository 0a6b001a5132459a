// Timings of the web build (bench/web.sh), in headless Chromium, each as
// min / median / max: navigation to the title screen and the bytes loaded
// before it, key to screen, the 16,259-line paste (time to the final
// screen, longest task), Ctrl+C 0.3 s into it, the CPU of the page waiting
// for a key; then a stream-mode run under Node.js against the native
// program, alternating in the same loop.
'use strict';
const {spawnSync} = require('child_process');
const path = require('path');
const {pathToFileURL} = require('url');
const t = require('../web/tests/support.js');

const [nativeBin, webDir] = process.argv.slice(2);
const FILE_URL = pathToFileURL(path.join(webDir, 'site', 'index.html')).href;
const sorted = (xs) => [...xs].sort((a, b) => a - b);
const median = (xs) => sorted(xs)[Math.floor(xs.length / 2)];
const fmt = (x) => (Math.abs(x) < 1 && x !== 0 ? x.toFixed(3) : x.toFixed(1));
const spread = (xs, unit) => `min ${fmt(Math.min(...xs))} / median ${fmt(median(xs))} / ` +
                             `max ${fmt(Math.max(...xs))} ${unit}`;
const report = (what, xs, unit, goal) => console.log(`  ${what}: ${spread(xs, unit)}${goal ? ` (goal ${goal})` : ''}`);

async function pageWith(browser, url, watch, shifts) {
  const context = await browser.newContext({viewport: {width: 1280, height: 800}});
  if (watch) await t.watchLongTasks(context);
  if (shifts) {
    await context.addInitScript(() => {
      window.shifts = [];
      new PerformanceObserver((list) => {
        for (const e of list.getEntries()) if (!e.hadRecentInput) window.shifts.push(e.value);
      }).observe({type: 'layout-shift', buffered: true});
    });
  }
  const page = await context.newPage();
  await page.goto(url);
  await t.waitIdle(page);
  return {page, context};
}

async function loads(browser, server) {
  for (const [name, url] of [['file://', FILE_URL], ['http://127.0.0.1', server.url]]) {
    const times = [];
    const bytes = [];
    const paints = [];
    const painted = [];
    const shifts = [];
    for (let i = 0; i < 10; ++i) {
      const {page, context} = await pageWith(browser, url, false, true);
      const r = await page.evaluate(() => {
        const first = window.toecalcStats.firstDrawMs;
        const fcp = performance.getEntriesByName('first-contentful-paint')[0].startTime;
        const nav = performance.getEntriesByType('navigation')[0];
        const size = (before) => nav.encodedBodySize + performance.getEntriesByType('resource')
          .filter((e) => e.responseEnd <= before).reduce((n, e) => n + e.encodedBodySize, 0);
        return {first, fcp, bytes: size(first), painted: size(fcp),
                shift: window.shifts.reduce((a, b) => a + b, 0)};
      });
      times.push(r.first);
      bytes.push(r.bytes);
      paints.push(r.fcp);
      painted.push(r.painted);
      shifts.push(r.shift);
      await context.close();
    }
    report(`navigation to the first paint, the title screen from the HTML (${name}, 10 loads)`, paints, 'ms');
    report(`navigation to title drawn by the program (${name}, 10 loads)`, times, 'ms', '<= 300');
    report(`layout shift to the program's title (${name}, 10 loads)`, shifts, '', '<= 0.05');
    if (name.startsWith('http')) {
      report('bytes loaded before the first paint (http, 10 loads)', painted, 'bytes');
      report('bytes loaded before the program\'s title (http, 10 loads)', bytes, 'bytes');
    }
  }
}

async function keys(browser) {
  // Keys of a whole operation 3 session: every key's way from the key event
  // to the screen drawn with it.
  const {page, context} = await pageWith(browser, FILE_URL);
  const steps = ['', '3', '2', '2', '1', '0', '1', '90', '5', '0', '1', '0', '1', '0', '3', '45'];
  await page.evaluate(() => { window.toecalcStats.keyToScreenMs.length = 0; });
  await t.type(page, steps);
  const times = await page.evaluate(() => window.toecalcStats.keyToScreenMs);
  report(`key event to changed screen (${times.length} keys of an operation 3 session)`, times, 'ms',
         '<= 16');
  await context.close();
}

async function paste(browser) {
  const lines = t.op2Lines(127);
  const text = lines.join('\n') + '\n';
  const runs = 5;
  const ms = [];
  const longest = [];
  const breaks = [];
  for (let i = 0; i < runs; ++i) {
    let s = await pageWith(browser, FILE_URL, true);
    const r = await t.pasteUntil(s.page, text, 'X( 127 )');
    ms.push(r.ms);
    longest.push(r.longest);
    await s.context.close();
    s = await pageWith(browser, FILE_URL, true);
    breaks.push(await t.breakLatency(s.page, text, 300));
    await s.context.close();
  }
  const node = [];
  for (let i = 0; i < runs; ++i) {
    const start = process.hrtime.bigint();
    spawnSync('node', [path.join(webDir, 'toecalc.js')], {input: text});
    node.push(Number(process.hrtime.bigint() - start) / 1e6);
  }
  const goal = Math.max(1500, 4 * median(node));
  report(`paste of ${lines.length} lines (N = 127, operation 2) to the final screen (${runs} runs)`,
         ms, 'ms', `<= ${fmt(goal)}: 1500 or 4 x Node.js`);
  report(`  the same lines in Node.js stream mode (${runs} runs)`, node, 'ms');
  report('  longest main-thread task during the paste', longest, 'ms', '<= 200');
  report('Ctrl+C 0.3 s into the paste to *Break* on the screen', breaks, 'ms', '<= 500');
}

async function idleCpu(browser) {
  const shares = [];
  for (let i = 0; i < 3; ++i) {
    const {page, context} = await pageWith(browser, FILE_URL);
    await t.type(page, ['']);
    shares.push(await t.idleShare(context, page, 5000));
    await context.close();
  }
  report('renderer main thread while waiting for a key (3 x 5 s)', shares, '% of a core', '<= 1');
}

function stream() {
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
}

(async () => {
  const browser = await t.launch();
  const dir = t.pageCopy();
  const server = await t.serve(dir);
  await loads(browser, server);
  await server.close();
  await keys(browser);
  await paste(browser);
  await idleCpu(browser);
  await browser.close();
  stream();
})();
