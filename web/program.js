// @ts-check
// The program's page object (the page's side of the web front end,
// src/frontends/web_frontend.cpp) and the runs: each run is the program
// started afresh; it draws through the screen and takes keys from the keys.
// All of the program's logic stays in the program.

/**
 * @typedef {{
 *   firstDrawMs: number | null, keyToScreenMs: number[], runs: number,
 *   lastStatus: number | null, running: boolean, idle: boolean,
 * }} Stats
 * @typedef {{
 *   running(): boolean,
 *   again(): void,
 *   start(): void,
 *   create(options: Record<string, unknown>): unknown,
 *   replay(options: Record<string, unknown>): unknown,
 * }} Program
 */

/**
 * @param {{
 *   win: Window, status: HTMLElement, texts: typeof PAGE_TEXTS.status,
 *   screen: PageScreen, keys: Keys, live: Live, runs: () => Runs,
 *   results: {add(record: ResultRecord): void}, stats: Stats,
 *   createModule(settings: Record<string, unknown>): unknown,
 *   config(): string, sodiumUrl: string,
 * }} parts
 * @returns {Program}
 */
function createProgram(parts) {
  'use strict';
  var win = parts.win;
  var texts = parts.texts;
  var statusEl = parts.status;
  var stats = parts.stats;
  var screen = parts.screen;
  var keys = parts.keys;
  var running = false;

  // --- what the program calls -------------------------------------------------

  var page = {
    draw: function (/** @type {Uint32Array} */ cells, /** @type {number} */ mask,
                    /** @type {number} */ row, /** @type {number} */ col) {
      screen.update(cells, mask, row, col);
    },
    takeKey: function () { return keys.take(); },
    keyQueued: function () { return keys.queued(); },
    nextKey: function () { return keys.next(); },
    waitAnyKey: function () { return keys.waitAny(); },
    breathe: function () { return keys.breathe(); },
    beep: function () { screen.beep(); },
    ended: function (/** @type {number} */ status) { ended(status); },
    typed: function (/** @type {number} */ kind, /** @type {Uint32Array} */ codes) {
      var text = String.fromCodePoint.apply(null, Array.from(codes));
      parts.runs().typed(text, kind === 1);
      if (kind === 0) parts.live.typed(text);
    },
    // One result record of the run, as JSON text, for the results panel.
    result: function (/** @type {string} */ text) { parts.results.add(JSON.parse(text)); },
    // One worked step of the run, as JSON text, for the steps panel.
    step: function (/** @type {string} */ text) { parts.runs().step(JSON.parse(text)); },
  };

  screen.onDrawn(function (rows) {
    if (stats.firstDrawMs === null && rows.some(function (t) { return t.trim(); })) {
      stats.firstDrawMs = win.performance.now();
    }
    keys.shown();
  });

  // --- the program's module ---------------------------------------------------

  // Compiled once for the visit; each run instantiates it afresh.
  var wasmCache = {};

  // libsodium's file is loaded when the program first needs it (the access
  // code of operation 7). Where it cannot be had (no network, and not kept
  // by the service worker), the page says so, and the next key tries
  // again; Ctrl+C gives up, and the program gets the break.
  /** @type {Promise<unknown> | null} */
  var sodium = null;
  function tryLoad() {
    return new Promise(function (resolve) {
      var doc = win.document;
      var script = doc.createElement('script');
      script.src = parts.sodiumUrl;
      script.onload = function () {
        var lib = win.libsodium;
        if (!lib) { resolve(null); return; }
        lib.ready.then(function () { resolve(lib); }, function () { resolve(null); });
      };
      script.onerror = function () {
        script.remove();
        resolve(null);
      };
      doc.head.appendChild(script);
    });
  }
  /** @returns {Promise<unknown>} */
  function loadSodium() {
    if (sodium) return sodium;
    return tryLoad().then(function (lib) {
      if (lib) {
        sodium = Promise.resolve(lib);
        return lib;
      }
      statusEl.textContent = texts.sodiumOffline;
      screen.idle();
      stats.idle = true;
      return keys.nextPress().then(function (broke) {
        stats.idle = false;
        statusEl.textContent = '';
        return broke ? null : loadSodium();
      });
    });
  }

  // For a replay: libsodium if it can be had now, never a wait for a key.
  function quietSodium() {
    return sodium || tryLoad().then(function (lib) {
      if (lib) sodium = Promise.resolve(lib);
      return lib;
    });
  }

  // A program module with the page's settings and `options`.
  /** @param {Record<string, unknown>} options */
  function create(options) {
    /** @type {Record<string, unknown>} */
    var settings = {
      toecalcConfig: parts.config(),
      toecalcWasmCache: wasmCache,
      toecalcLoadSodium: loadSodium,
      print: function () {},
      printErr: function () {},
    };
    Object.keys(options).forEach(function (k) { settings[k] = options[k]; });
    return parts.createModule(settings);
  }

  // --- runs -------------------------------------------------------------------

  /** @param {number} status */
  function ended(status) {
    running = false;
    keys.reset();
    stats.running = false;
    stats.idle = false;
    stats.lastStatus = status;
    parts.runs().ended();
    var said = Object.prototype.hasOwnProperty.call(texts.ended, status)
      ? texts.ended[/** @type {0 | 1 | 130} */ (status)] : texts.endedWith(status);
    statusEl.textContent = said + texts.again;
    screen.showCursor(false);
  }

  function start() {
    running = true;
    stats.running = true;
    stats.runs += 1;
    keys.reset();
    parts.runs().begin();
    statusEl.textContent = '';
    screen.showCursor(true);
    create({
      toecalcPage: page,
      onAbort: function () {
        ended(-1);
        statusEl.textContent = texts.internalError + texts.again;
      },
    });
    keys.focusScreen();
  }

  return {
    running: function () { return running; },
    // A key or a tap while no run is going: a new run.
    again: function () { if (stats.runs > 0) start(); },
    start: start,
    create: create,
    // A run once more, in stream mode, for its transcript.
    replay: function (options) {
      var o = Object.assign({toecalcLoadSodium: quietSodium}, options);
      return create(o);
    },
  };
}
