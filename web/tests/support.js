// Shared pieces of the web build's tests: the native program's transcript,
// the page in Chromium, a local static server and a small PNG reader.
'use strict';
const {spawnSync} = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');

const ROOT = path.resolve(__dirname, '../..');
const NATIVE = path.resolve(process.env.TOECALC_NATIVE || path.join(ROOT, 'build/toecalc'));
const WEB = path.resolve(process.env.TOECALC_WEB || path.join(ROOT, 'build-web'));
// The page's folder: what a host copies, or opens from disk.
const SITE = path.join(WEB, 'site');

// A session is a list of steps: a string is a line typed and ended by
// Enter, {keys} are keys typed without Enter (the access code).
function streamInput(steps) {
  return steps.map((s) => (typeof s === 'string' ? s : s.keys) + '\n').join('');
}

function runNative(steps, env = {}) {
  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'toecalc-native-'));
  const r = spawnSync(NATIVE, [], {
    input: streamInput(steps),
    env: {PATH: process.env.PATH, HOME: home, XDG_CONFIG_HOME: home, ...env},
  });
  fs.rmSync(home, {recursive: true, force: true});
  return {out: r.stdout.toString('utf8'), status: r.status};
}

// The last screen of a stream-mode transcript (it ends with the screen as it
// was when the input ran out), rows without trailing blanks.
function lastScreen(transcript) {
  const pages = transcript.split('\f\n').filter((p) => p !== '');
  return trimScreen(pages[pages.length - 1].split('\n'));
}

function trimScreen(rows) {
  const out = rows.map((r) => r.replace(/ +$/, ''));
  while (out.length && out[out.length - 1] === '') out.pop();
  return out;
}

// --- the page ---------------------------------------------------------------

// Debian's Chromium, headless. Most tests take its headless shell: the same
// engine without the browser's window machinery, at half the CPU for each
// page (the suite runs on two cores). The timing tests take the whole
// browser, as a user has it, and so does a test of a browser profile's
// settings, which only the whole browser reads.
const CHROMIUM = '/usr/bin/chromium';
const HEADLESS_SHELL = '/usr/bin/chromium-headless-shell';

async function launch({whole = false} = {}) {
  const {chromium} = require('playwright-core');
  return chromium.launch({executablePath: whole ? CHROMIUM : HEADLESS_SHELL, args: ['--no-sandbox']});
}

async function waitIdle(page) {
  await page.waitForFunction(() => {
    const s = window.toecalcStats;
    return s && ((s.running && s.idle) || (!s.running && s.runs > 0));
  }, null, {timeout: 20000});
}

async function openPage(browser, url, viewport = {width: 1280, height: 800}) {
  const context = await browser.newContext({viewport});
  const page = await context.newPage();
  const requests = [];
  page.on('request', (r) => requests.push(r.url()));
  await page.goto(url);
  await waitIdle(page);
  return {page, context, requests};
}

async function type(page, steps) {
  for (const s of steps) {
    if (typeof s === 'string') {
      if (s) await page.keyboard.type(s);
      await page.keyboard.press('Enter');
    } else {
      await page.keyboard.type(s.keys);
    }
    await waitIdle(page);
  }
}

async function screenRows(page) {
  return page.$$eval('#screen > *', (rows) => rows.map((r) => r.textContent));
}

// Console messages and page errors of a page, as they come.
function consoleOf(page) {
  const messages = [];
  page.on('console', (m) => messages.push(`${m.type()}: ${m.text()}`));
  page.on('pageerror', (e) => messages.push(`pageerror: ${e.message}`));
  return messages;
}

// What a clean run shows none of: console messages and page errors
// (messages), failed requests and error responses (failed), as they come.
function problemsOf(page) {
  const messages = consoleOf(page);
  const failed = [];
  page.on('requestfailed', (r) => failed.push(r.url()));
  page.on('response', (r) => { if (r.status() >= 400) failed.push(`${r.status()} ${r.url()}`); });
  return {messages, failed};
}

// A fault stop and its end, then the transcript saved.
async function faultStopAndSave(page) {
  await page.reload();
  await waitIdle(page);
  await type(page, ['', '2', '1', '1E-30', '1E30']);
  await page.waitForTimeout(600);
  await page.keyboard.press('x');
  await page.waitForFunction(() => !window.toecalcStats.running);
  await Promise.all([page.waitForEvent('download'), page.click('#save')]);
}

// For a whole test file: a browser, and a copy of the page whose built-in
// configuration holds CODE (dir), made before its tests and removed after.
function knownCodeFixture(test) {
  const fixture = {browser: null, dir: null};
  test.before(async () => {
    fixture.browser = await launch();
    fixture.dir = pageCopy({builtin: await hashOf(CODE)});
  });
  test.after(async () => {
    await fixture.browser.close();
    fs.rmSync(fixture.dir, {recursive: true, force: true});
  });
  return fixture;
}

// Pasted text, dispatched from a timer (so that a page handling it in one
// long task can still be timed): resolves to when, in the page's clock.
async function paste(page, text) {
  return page.evaluate((text) => {
    const t0 = performance.now();
    setTimeout(() => {
      const dt = new DataTransfer();
      dt.setData('text/plain', text);
      (document.activeElement || document).dispatchEvent(
        new ClipboardEvent('paste', {clipboardData: dt, bubbles: true}));
    }, 0);
    return t0;
  }, text);
}

// Every main-thread task over 50 ms, from the start of each page of the
// context: window.longTasks, [start, duration] in ms.
async function watchLongTasks(context) {
  await context.addInitScript(() => {
    window.longTasks = [];
    new PerformanceObserver((list) => {
      for (const e of list.getEntries()) window.longTasks.push([e.startTime, e.duration]);
    }).observe({type: 'longtask', buffered: true});
  });
}

// Pastes `text` and waits until the program waits with `marker` on the
// screen: how long that took and the longest task meanwhile, in ms (the
// context watches long tasks).
async function pasteUntil(page, text, marker) {
  await page.evaluate(() => { window.longTasks.length = 0; });
  const t0 = await paste(page, text);
  await page.waitForFunction((marker) => window.toecalcStats.idle &&
      document.getElementById('screen').textContent.includes(marker), marker,
                             {timeout: 60000, polling: 20});
  return page.evaluate((t0) => ({
    ms: performance.now() - t0,
    longest: Math.max(0, ...window.longTasks.map((e) => e[1])),
  }), t0);
}

// Pastes `text`, presses Ctrl+C `delay` ms later: how long until *Break*
// is on the screen, in ms from when Ctrl+C was due.
async function breakLatency(page, text, delay) {
  const t0 = await paste(page, text);
  return page.evaluate(([t0, delay]) => new Promise((resolve) => {
    const due = t0 + delay;
    const screen = document.getElementById('screen');
    new MutationObserver((_, observer) => {
      if (screen.textContent.includes('*Break*')) {
        observer.disconnect();
        resolve(performance.now() - due);
      }
    }).observe(screen, {subtree: true, childList: true, characterData: true});
    setTimeout(() => {
      document.dispatchEvent(new KeyboardEvent('keydown', {key: 'c', code: 'KeyC', ctrlKey: true,
                                                           bubbles: true, cancelable: true}));
    }, Math.max(0, due - performance.now()));
  }), [t0, delay]);
}

// The share of a core (in %) the page's main thread is busy over `ms` of
// waiting, from the DevTools protocol's TaskDuration.
async function idleShare(context, page, ms) {
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const busy = async () => (await cdp.send('Performance.getMetrics')).metrics
    .find((m) => m.name === 'TaskDuration').value;
  const before = await busy();
  const start = Date.now();
  await page.waitForTimeout(ms);
  const share = 100 * (await busy() - before) / ((Date.now() - start) / 1000);
  await cdp.detach();
  return share;
}

// The share of a core (in %) that all of the browser's processes together
// use over `ms`: the CPU time of every process below this one (the test's
// browser and its renderers, GPU and utility processes), from /proc.
async function browserCpuShare(ms) {
  const tick = 100;  // USER_HZ, the unit of /proc/PID/stat's times on Linux
  const below = () => {
    const parent = new Map();
    const time = new Map();
    for (const pid of fs.readdirSync('/proc').filter((n) => /^\d+$/.test(n))) {
      try {
        const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
        const f = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
        parent.set(pid, f[1]);
        time.set(pid, Number(f[11]) + Number(f[12]));
      } catch (e) { /* gone meanwhile */ }
    }
    const mine = (pid) => {
      for (let p = parent.get(pid); p && p !== '0'; p = parent.get(p)) if (p === String(process.pid)) return true;
      return false;
    };
    return new Map([...time].filter(([pid]) => mine(pid)));
  };
  const before = below();
  const start = Date.now();
  await new Promise((r) => setTimeout(r, ms));
  const after = below();
  let ticks = 0;
  for (const [pid, t] of after) ticks += t - (before.get(pid) || 0);
  return 100 * (ticks / tick) / ((Date.now() - start) / 1000);
}

// The typed lines of an operation 2 session with n equations (a diagonally
// dominant system, so it solves): n = 127 gives 16,259 lines.
function op2Lines(n) {
  const lines = ['', '2', String(n)];
  let seed = 7;
  const next = () => (seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648;
  for (let i = 0; i < n; ++i) {
    for (let j = 0; j < n; ++j) {
      lines.push(String(i === j ? 200 + Math.floor(next() * 50) : Math.floor(next() * 3) - 1));
    }
    lines.push(String(Math.floor(next() * 100)));
  }
  return lines;
}

// --- whole sessions ------------------------------------------------------------

const CODE = 'k7Q';
const OP7_DATA = ['3', '100', '30', '50', '-60', '-20', '0', '0', '1', '90', '0', '10', '10',
                  '20', '-20', '5', '0'];

// Whole sessions, each stopped at its last prompt so that the result is on
// the screen. {paste} steps go in through the clipboard.
const SESSIONS = [
  {name: 'title', steps: []},
  {name: 'menu', steps: ['']},
  {name: 'restart and redo', steps: ['', '9', '', '12abc', '1e39', '2', '1', '2', '5']},
  {name: 'op1 convert', steps: ['', '1', '2', '3', '4']},
  {name: 'op1 multiply', steps: ['', '1', '3', '1', '2', '30', '2', '1', '1', '0']},
  {name: 'op2 three equations', steps: ['', '2', '3', '0', '2', '1', '7', '1', '0', '3', '10', '2',
                                        '1', '0', '4']},
  {name: 'op3 exponential', steps: ['', '3', '2', '2', '1', '0', '1', '90', '5', '0', '1', '0',
                                    '1', '0', '3', '45']},
  {name: 'op4 exponential', steps: ['', '4', '1', '1', '30']},
  {name: 'op5 exponential', steps: ['', '5', '0', '1', '1', '30']},
  {name: 'op6 pasted', steps: [{paste: '\n6\n1\n1\n1\n1\n1\n1\n1\n1\n'}]},
  {name: 'op7 behind the code', steps: ['', '7', '', {keys: 'abc'}, '', {keys: CODE}, ...OP7_DATA]},
];

function nativeSteps(steps) {
  // A pasted text is the same lines typed.
  return steps.flatMap((s) => (s.paste !== undefined ? s.paste.replace(/\n$/, '').split('\n') : [s]));
}

async function play(page, steps) {
  for (const s of steps) {
    if (s.paste !== undefined) {
      await page.evaluate((text) => {
        const dt = new DataTransfer();
        dt.setData('text/plain', text);
        document.dispatchEvent(new ClipboardEvent('paste', {clipboardData: dt, bubbles: true}));
      }, s.paste);
      await waitIdle(page);
    } else {
      await type(page, [s]);
    }
  }
}

// --- a copy of the page with another configuration --------------------------

// The page's folder copied into a fresh one; `builtin` replaces the built-in
// configuration, `served` is written as toecalc.conf beside the page.
function pageCopy({builtin, served} = {}) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'toecalc-page-'));
  fs.cpSync(SITE, dir, {recursive: true});
  if (builtin !== undefined) {
    const file = path.join(dir, 'builtin_config.js');
    const text = fs.readFileSync(file, 'utf8');
    const replaced = text.replace(/var TOECALC_BUILTIN_CONFIG = .*;/,
                                  () => 'var TOECALC_BUILTIN_CONFIG = ' + JSON.stringify(builtin) + ';');
    if (replaced === text) throw new Error('no built-in configuration in builtin_config.js');
    fs.writeFileSync(file, replaced);
  }
  if (served !== undefined) fs.writeFileSync(path.join(dir, 'toecalc.conf'), served);
  return dir;
}

// libsodium's hash of a code, as `toecalc --set-access-code` stores it.
async function hashOf(code) {
  const s = require('libsodium-sumo');
  await s.ready;
  s._sodium_init();
  const bytes = Buffer.from(code, 'utf8');
  const p = s._malloc(bytes.length);
  const out = s._malloc(128);
  s.HEAPU8.set(bytes, p);
  if (s._crypto_pwhash_str(out, p, bytes.length, 0, 2, 0, 64 * 1024 * 1024) !== 0) {
    throw new Error('hashing failed');
  }
  const hash = s.UTF8ToString(out);
  s._free(p);
  s._free(out);
  return `access_code_hash = ${hash}\n`;
}

// A static server on 127.0.0.1 for one folder.
function serve(dir) {
  const types = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript',
                 '.css': 'text/css', '.svg': 'image/svg+xml',
                 '.webmanifest': 'application/manifest+json',
                 '.conf': 'text/plain; charset=utf-8'};
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(dir, name === '/' ? 'index.html' : path.normalize(name));
    if (!file.startsWith(dir) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream'});
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({url: `http://127.0.0.1:${server.address().port}/`,
               close: () => new Promise((r) => server.close(r))});
    });
  });
}

// --- PNG (8-bit RGB or RGBA, as Chromium writes them) -------------------------

function readPng(buf) {
  let pos = 8;
  let width = 0;
  let height = 0;
  let channels = 0;
  const data = [];
  while (pos < buf.length) {
    const len = buf.readUInt32BE(pos);
    const type = buf.toString('latin1', pos + 4, pos + 8);
    const body = buf.subarray(pos + 8, pos + 8 + len);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || (body[9] !== 2 && body[9] !== 6)) throw new Error('PNG format');
      channels = body[9] === 6 ? 4 : 3;
    } else if (type === 'IDAT') {
      data.push(body);
    }
    pos += 12 + len;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const px = Buffer.alloc(height * stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? px[y * stride + x - channels] : 0;
      const b = y > 0 ? px[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? px[(y - 1) * stride + x - channels] : 0;
      let v = line[x];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c;
        const pa = Math.abs(p - a);
        const pb = Math.abs(p - b);
        const pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      px[y * stride + x] = v & 255;
    }
  }
  return {width, height, pixel: (x, y) => {
    const i = y * stride + x * channels;
    return [px[i], px[i + 1], px[i + 2]];
  }};
}

module.exports = {CODE, SESSIONS, nativeSteps, play, ROOT, NATIVE, WEB, SITE, streamInput, runNative, lastScreen, trimScreen,
                  CHROMIUM, launch,
                  waitIdle, openPage, type, screenRows, consoleOf, problemsOf, faultStopAndSave, paste, watchLongTasks, op2Lines,
                  pasteUntil, breakLatency, idleShare, browserCpuShare, pageCopy, hashOf, knownCodeFixture, serve, readPng};
