// Clean, strict, light and offline: the folder holds the page alone, no
// console message in a session of every operation served, a policy
// without inline or evaluated script, libsodium only when operation 7
// needs it, a quiet cursor, and a served page that reloads without a
// network.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const {pathToFileURL} = require('url');
const t = require('./support.js');

let browser;
let knownCode;  // a copy of the page whose configurations hold t.CODE
let server;
test.before(async () => {
  browser = await t.launch();
  const hash = await t.hashOf(t.CODE);
  knownCode = t.pageCopy({builtin: hash, served: hash});
  server = await t.serve(knownCode);
});
test.after(async () => {
  await server.close();
  await browser.close();
  fs.rmSync(knownCode, {recursive: true, force: true});
});

test('the folder is the page: its files and nothing else', () => {
  const files = fs.readdirSync(t.SITE).sort();
  // The page's own files as web/CMakeLists.txt lists them, and those made.
  const cmake = fs.readFileSync(path.join(t.ROOT, 'web/CMakeLists.txt'), 'utf8');
  const pageFiles = cmake.match(/set\(page_files([^)]*)\)/)[1].trim().split(/\s+/)
    .map((f) => path.basename(f));
  // The page's own scripts and style sheets are bundled into site.js and
  // site.css (temml, loaded later, stays a file of its own).
  const made = ['builtin_config.js', 'site.css', 'site.js', 'sodium.js', 'sw.js', 'toecalc.conf',
                'toecalc.js'];
  const kept = pageFiles.filter((f) => !/\.(js|css)$/.test(f) || f === 'temml.min.js');
  assert.deepEqual(files, [...kept, ...made].sort());
  // The service worker fetches these ahead (and the folder's own address);
  // libsodium it keeps once the page has loaded it.
  const worker = fs.readFileSync(path.join(t.SITE, 'sw.js'), 'utf8');
  const listed = JSON.parse(worker.match(/var FILES = (\[.*\]);/)[1]);
  assert.deepEqual(listed, ['./', ...files.filter((f) => f !== 'sw.js' && f !== 'sodium.js')]);
  assert.match(worker, /var VERSION = "[0-9a-f]{16}";/);
});

test('the policy allows no inline or evaluated script, and the page has none', () => {
  const html = fs.readFileSync(path.join(t.SITE, 'index.html'), 'utf8');
  const policy = html.match(/http-equiv="Content-Security-Policy"\s+content="([^"]*)"/)[1];
  const scriptSrc = policy.split(';').map((d) => d.trim()).find((d) => d.startsWith('script-src'));
  assert.ok(scriptSrc && !/'unsafe-inline'|'unsafe-eval'/.test(scriptSrc), scriptSrc);
  assert.ok(!/'unsafe-inline'/.test(policy), policy);
  // Every <script> loads a file; no handler attributes.
  assert.ok([...html.matchAll(/<script\b[^>]*>/g)].every((m) => /\bsrc="[^"]+"/.test(m[0])));
  assert.ok(!/\son[a-z]+=/.test(html));
});

// Served; from disk, the session test of page.test.js holds the page to
// the same.
test('no console message and no failed request in a session of every operation (served)', async () => {
  const context = await browser.newContext({viewport: {width: 1280, height: 800}});
  const page = await context.newPage();
  const {messages, failed} = t.problemsOf(page);
  await page.goto(server.url);
  await t.waitIdle(page);
  for (const session of t.SESSIONS) {
    await page.reload();
    await t.waitIdle(page);
    await t.play(page, session.steps);
  }
  await t.faultStopAndSave(page);
  assert.deepEqual(messages, []);
  assert.deepEqual(failed, []);
  await context.close();
});

test('libsodium is fetched only when operation 7 needs it', async () => {
  const {page, context, requests} = await t.openPage(browser, server.url);
  await t.type(page, ['', '1', '2', '3', '4']);
  const names = () => requests.map((u) => new URL(u).pathname);
  assert.ok(!names().includes('/sodium.js'), names().join(' '));
  await page.reload();
  await t.waitIdle(page);
  await t.play(page, ['', '7', '', {keys: t.CODE}]);
  assert.ok(names().includes('/sodium.js'));
  assert.ok((await t.screenRows(page)).join('\n').includes('ЧИСЛО ПАРАЛЛЕЛЬНЫХ ВЕТВЕЙ'));
  await context.close();
});

test('the cursor blinks by a timer for a while after a move, not at all under reduced motion; waiting costs the browser no CPU', async () => {
  for (const reducedMotion of ['no-preference', 'reduce']) {
    const context = await browser.newContext({reducedMotion});
    const page = await context.newPage();
    await page.goto(pathToFileURL(path.join(t.SITE, 'index.html')).href);
    await t.waitIdle(page);
    // No animation runs; over 1.2 s the cursor goes off and on again, or
    // stays on.
    assert.deepEqual(await page.evaluate(() => document.getAnimations().length), 0);
    const seen = await page.evaluate(() => new Promise((resolve) => {
      const cursor = document.getElementById('cursor');
      const states = new Set([getComputedStyle(cursor).opacity]);
      const timer = setInterval(() => states.add(getComputedStyle(cursor).opacity), 50);
      setTimeout(() => { clearInterval(timer); resolve([...states].sort()); }, 1200);
    }));
    assert.deepEqual(seen, reducedMotion === 'reduce' ? ['1'] : ['0', '1']);
    // Waiting for a key, the cursor stops blinking after 5 s; from then on
    // the page's main thread and all of the browser's processes together
    // cost next to nothing.
    await page.waitForTimeout(5000);
    const share = await t.idleShare(context, page, 2000);
    assert.ok(share <= 1, `${share} % of a core on the main thread while waiting`);
    // On a shared machine the browser's own housekeeping comes and goes:
    // the quietest of a few windows is the page's cost.
    const windows = [];
    for (let i = 0; i < 4 && !(Math.min(...windows) <= 1); ++i) windows.push(await t.browserCpuShare(3000));
    assert.ok(Math.min(...windows) <= 1, `${windows.join(', ')} % of a core for the browser while waiting`);
    await context.close();
  }
});

test('libsodium out of reach: the page says so in its own words, and a key tries again', async () => {
  const dir = t.pageCopy({builtin: await t.hashOf(t.CODE)});
  const sodium = path.join(dir, 'sodium.js');
  fs.renameSync(sodium, sodium + '.away');
  try {
    const {page, context} = await t.openPage(browser, pathToFileURL(path.join(dir, 'index.html')).href);
    const messages = t.consoleOf(page);
    // Operation 7 checks its configuration's hash as it starts.
    await t.play(page, ['', '7']);
    await page.waitForFunction(() => /Не удалось загрузить модуль операции 7: нет связи/
      .test(document.getElementById('status').textContent));
    const rows = (await t.screenRows(page)).join('\n');
    assert.ok(!rows.includes('Код доступа'), 'no word of the code');
    assert.equal(await page.evaluate(() => window.toecalcStats.running), true);
    // Still away: a key shows the message again; back: the next key opens
    // the operation.
    await page.keyboard.press('x');
    await page.waitForTimeout(300);
    assert.match(await page.textContent('#status'), /нет связи/);
    fs.renameSync(sodium + '.away', sodium);
    await page.keyboard.press('x');
    await t.waitIdle(page);
    assert.equal(await page.textContent('#status'), '');
    assert.deepEqual(t.trimScreen(await t.screenRows(page)), t.lastScreen(t.runNative(['', '7']).out));
    await t.play(page, ['', {keys: t.CODE}]);
    assert.ok((await t.screenRows(page)).join('\n').includes('ЧИСЛО ПАРАЛЛЕЛЬНЫХ ВЕТВЕЙ'));
    assert.deepEqual(messages.filter((m) => !/sodium\.js|ERR_FILE_NOT_FOUND/.test(m)), []);
    await context.close();
  } finally {
    fs.rmSync(dir, {recursive: true, force: true});
  }
});

test('served, the page installs and reloads without a network', async () => {
  const context = await browser.newContext();
  const page = await context.newPage();
  const messages = t.consoleOf(page);
  await page.goto(server.url);
  await t.waitIdle(page);
  const manifest = await page.evaluate(async () => {
    const link = document.querySelector('link[rel=manifest]');
    return (await fetch(link.href)).json();
  });
  assert.equal(manifest.start_url, './');
  assert.ok(manifest.icons.length > 0);
  const kept = () => page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    const names = await caches.keys();
    const files = (await (await caches.open(names[0])).keys()).map((r) => new URL(r.url).pathname);
    return {names, sodium: files.includes('/sodium.js'), files: files.length};
  });
  const version = fs.readFileSync(path.join(knownCode, 'sw.js'), 'utf8').match(/var VERSION = "(.*)";/)[1];
  const first = await kept();
  assert.deepEqual(first.names, ['toecalc-' + version]);
  // Once the page is idle the worker keeps libsodium too, though the page
  // itself never asked for it: operation 7 works offline from then on.
  let sodium = first.sodium;
  for (let i = 0; i < 100 && !sodium; ++i) {
    await page.waitForTimeout(100);
    sodium = (await kept()).sodium;
  }
  assert.equal(sodium, true);
  await context.setOffline(true);
  await page.reload();
  await t.waitIdle(page);
  await t.type(page, ['']);
  assert.ok((await t.screenRows(page)).join('\n').includes('Т И П  О П Е Р А Ц И И'));
  await t.play(page, ['7', '', {keys: t.CODE}]);
  assert.ok((await t.screenRows(page)).join('\n').includes('ЧИСЛО ПАРАЛЛЕЛЬНЫХ ВЕТВЕЙ'));

  // A new build on the host: the next visit replaces the cache.
  await context.setOffline(false);
  const worker = path.join(knownCode, 'sw.js');
  fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(version, '0123456789abcdef'));
  await page.reload();
  await t.waitIdle(page);
  let caches = [];
  for (let i = 0; i < 100 && caches.join() !== 'toecalc-0123456789abcdef'; ++i) {
    await page.waitForTimeout(100);
    caches = await page.evaluate(() => window.caches.keys());
  }
  assert.deepEqual(caches, ['toecalc-0123456789abcdef']);
  // The favicon is there, and no message came in all of it.
  assert.equal(await page.evaluate(async () =>
    (await fetch(document.querySelector('link[rel=icon]').href)).status), 200);
  assert.deepEqual(messages, []);
  await context.close();
});
