// @ts-check
// Keys: browser events turned into the program's keys, queued until the
// program takes them. Keys already queued (a paste, fast typing) are taken
// without a wait; the program still gives the page back its event loop at
// least every SLICE_MS, so that drawing, Ctrl+C and the buttons get through.
/**
 * @typedef {{
 *   focusScreen(): void,
 *   queued(): boolean,
 *   take(): number,
 *   next(): Promise<number>,
 *   waitAny(): Promise<number>,
 *   breathe(): Promise<void>,
 *   reset(): void,
 *   shown(): void,
 *   nextPress(): Promise<boolean>,
 * }} Keys
 * @typedef {{running(): boolean, again(): void}} Session
 * @typedef {{keyToScreenMs: number[], idle: boolean}} KeyStats
 */

/**
 * @param {{
 *   win: Window, grid: HTMLElement, keys: HTMLTextAreaElement, breakButton: HTMLElement,
 *   keypad: HTMLElement,
 *   constants: typeof PAGE_CONSTANTS, screen: {idle(): void}, stats: KeyStats,
 *   session: Session,
 * }} parts
 * @returns {Keys}
 */
function createKeys(parts) {
  'use strict';
  var win = parts.win;
  var doc = win.document;
  var K = parts.constants.keys;
  var KEY_BASE = parts.constants.keyBase;
  var session = parts.session;
  var stats = parts.stats;
  var SLICE_MS = 10;
  /** @type {Record<string, number>} */
  var NAMED_KEYS = {
    Enter: K.enter, Backspace: K.backspace, Delete: K.delete, ArrowLeft: K.left,
    ArrowRight: K.right, Home: K.home, End: K.end, Insert: K.insert,
    Escape: K.other, ArrowUp: K.other, ArrowDown: K.other,
  };
  var grid = parts.grid;
  var keysEl = parts.keys;

  /** @type {number[]} */
  var queue = [];
  var head = 0;          // queue[head] is the next key
  /** @type {((code: number) => void) | null} */
  var waiter = null;     // the program waiting for a key
  var sliceStart = 0;    // when the page last had its turn
  /** @type {((broke: boolean) => void) | null} */
  var presser = null;    // the page waiting for a key of its own (nextPress)
  /** @type {number | null} */
  var keyTime = null;    // when the oldest key not yet shown was pressed
  var waitingAny = false;

  // A macrotask, not a microtask: only that lets the browser draw and
  // deliver events in between.
  var channel = new MessageChannel();
  /** @type {(() => void)[]} */
  var afterYield = [];
  channel.port1.onmessage = function () { /** @type {() => void} */ (afterYield.shift())(); };
  /** @param {() => void} f */
  function yieldThen(f) {
    afterYield.push(f);
    channel.port2.postMessage(0);
  }

  function queued() { return queue.length - head; }
  function clear() {
    queue.length = 0;
    head = 0;
  }
  function shift() {
    var code = queue[head++];
    if (head === queue.length) clear();
    return code;
  }

  // A key for the program; while no run is going, any key starts one.
  /** @param {number} kind @param {number} [ch] */
  function send(kind, ch) {
    if (!session.running()) {
      session.again();
      return;
    }
    if (presser) {
      var p = presser;
      presser = null;
      p(kind === K.break);
      if (kind !== K.break) return;  // the page's key; a break goes on to the program
    }
    if (keyTime === null) keyTime = performance.now();
    // Ctrl+C does not wait behind what was typed ahead: it drops it.
    if (kind === K.break) clear();
    // Typing ends a selection, so that a later Ctrl+C breaks instead of
    // copying text selected long before.
    else dropSelection();
    queue.push(kind * KEY_BASE + (ch || 0));
    if (waiter) {
      var w = waiter;
      waiter = null;
      stats.idle = false;
      sliceStart = performance.now();
      w(shift());
    }
  }

  // Characters that fill exactly one cell; anything else (control
  // characters, combining marks, wide characters) is a key that edits
  // nothing.
  /** @param {number} cp */
  function oneCell(cp) {
    if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp > 0xFFFF) return false;
    if (cp >= 0x300 && cp < 0x370) return false;
    if ((cp >= 0x1100 && cp < 0x1160) || (cp >= 0x2E80 && cp < 0xA4D0) ||
        (cp >= 0xAC00 && cp < 0xD7A4) || (cp >= 0xD800 && cp < 0xE000) ||
        (cp >= 0xF900 && cp < 0xFB00) || (cp >= 0xFE30 && cp < 0xFE50) ||
        (cp >= 0xFF00 && cp < 0xFF61) || (cp >= 0xFFE0 && cp < 0xFFE7)) return false;
    return true;
  }

  /** @param {string} text */
  function typeText(text) {
    var chars = Array.from(text.replace(/\r\n?/g, '\n'));
    for (var i = 0; i < chars.length; ++i) {
      var c = chars[i];
      var cp = /** @type {number} */ (c.codePointAt(0));
      if (c === '\n') send(K.enter);
      else if (oneCell(cp)) send(K.char, cp);
      else send(K.other);
    }
  }

  /** @param {KeyboardEvent} e */
  function isBreak(e) {
    return e.ctrlKey && !e.altKey && !e.metaKey &&
        (e.code === 'KeyC' || e.key === 'c' || e.key === 'C');
  }

  function dropSelection() {
    var sel = win.getSelection();
    if (sel && !sel.isCollapsed) sel.removeAllRanges();
  }

  function selectedText() {
    var sel = win.getSelection();
    return sel ? sel.toString() : '';
  }

  // A focused control (a button, the results panel's own) keeps its keys:
  // Enter and Space work a button, a field takes what is typed. Other keys
  // typed at a button go to the screen, which gets the focus back.
  /** @param {EventTarget | null} target */
  function forControl(target) {
    return target !== keysEl && target instanceof Element &&
        target.closest('button, a[href], input, select, textarea, [tabindex]') !== null;
  }
  /** @param {KeyboardEvent} e */
  function keptByControl(e) {
    var target = /** @type {Element} */ (e.target);
    if (!forControl(target)) return false;
    var program = !e.ctrlKey && !e.metaKey && !e.altKey && e.key !== 'Enter' && e.key !== ' ' &&
        (Object.prototype.hasOwnProperty.call(NAMED_KEYS, e.key) || Array.from(e.key).length === 1);
    if (!program || !target.closest('button, a[href]')) return true;
    focusScreen();
    return false;
  }

  // Keys the program has no use for scroll the page, as they would anywhere
  // (at a large zoom the results lie below the screen).
  /** @param {KeyboardEvent} e @returns {boolean} whether the key scrolled */
  function scrolled(e) {
    var root = doc.scrollingElement || doc.documentElement;
    var page = (win.visualViewport ? win.visualViewport.height : win.innerHeight) * 0.9;
    var plain = !e.ctrlKey && !e.metaKey && !e.altKey && !e.shiftKey;
    var control = e.ctrlKey && !e.metaKey && !e.altKey;
    var top = null;
    if (plain && e.key === 'PageDown') top = root.scrollTop + page;
    else if (plain && e.key === 'PageUp') top = root.scrollTop - page;
    else if (control && e.key === 'Home') top = 0;
    else if (control && e.key === 'End') top = root.scrollHeight;
    if (top === null) return false;
    e.preventDefault();
    win.scrollTo({top: top, behavior: 'auto'});
    return true;
  }

  // With no run going only Enter or a printable key (or a tap, or a paste)
  // starts a new one: a navigation key, a modifier or Ctrl+C is the
  // browser's, and leaves the results of the run before where they are.
  /** @param {KeyboardEvent} e */
  function startsRun(e) {
    if (e.ctrlKey || e.metaKey || e.altKey) return false;
    return e.key === 'Enter' || Array.from(e.key).length === 1;
  }

  doc.addEventListener('keydown', function (e) {
    if (e.isComposing || e.keyCode === 229) return;
    if (e.key === 'Tab' || keptByControl(e) || scrolled(e)) return;
    if (!session.running()) {
      if (!startsRun(e)) return;
      e.preventDefault();
      session.again();
      return;
    }
    if (isBreak(e)) {
      if (selectedText()) return;  // Ctrl+C copies a selection
      e.preventDefault();
      send(K.break);
      return;
    }
    if (e.ctrlKey || e.metaKey || e.altKey) return;  // the browser's own keys
    if (Object.prototype.hasOwnProperty.call(NAMED_KEYS, e.key)) {
      e.preventDefault();
      send(NAMED_KEYS[e.key]);
      return;
    }
    if (Array.from(e.key).length === 1) {
      e.preventDefault();
      // The numpad's decimal key is the decimal point, whatever the layout
      // (a Russian one gives ","), as the program reads numbers.
      typeText(e.code === 'NumpadDecimal' ? '.' : e.key);
    }
  });

  // On-screen keyboards and input methods deliver text through the input
  // element instead of key events.
  keysEl.addEventListener('beforeinput', function (e) {
    if (e.isComposing) return;
    /** @type {Record<string, number>} */
    var kinds = {insertLineBreak: K.enter, insertParagraph: K.enter,
                 deleteContentBackward: K.backspace, deleteContentForward: K.delete};
    if (kinds[e.inputType] !== undefined) {
      e.preventDefault();
      send(kinds[e.inputType]);
    }
  });
  // What the input element holds is typed, and the element emptied again.
  function typeKeysValue() {
    var text = keysEl.value;
    keysEl.value = '';
    if (text) typeText(text);
  }
  keysEl.addEventListener('input', function (e) {
    if (!e.isComposing) typeKeysValue();
  });
  keysEl.addEventListener('compositionend', typeKeysValue);

  // Pasted text is typed, line ends as Enter; with no run going, into a
  // new one, all of it.
  doc.addEventListener('paste', function (e) {
    if (forControl(e.target)) return;
    var text = e.clipboardData ? e.clipboardData.getData('text/plain') : '';
    e.preventDefault();
    if (!text) return;
    if (!session.running()) session.again();
    typeText(text);
  });

  function focusScreen() { keysEl.focus({preventScroll: true}); }

  // A tap or click on the screen gives it the keys (and brings up the
  // on-screen keyboard) unless text is being selected for copying. Where
  // the program waits for any key (after a Break or a fault stop), or no
  // run is going, the tap is that key.
  grid.addEventListener('mouseup', function () {
    if (!selectedText()) focusScreen();
  });
  grid.addEventListener('click', function () {
    if (selectedText()) return;
    focusScreen();
    if (waitingAny || presser || !session.running()) send(K.other);
  });

  var breakButton = parts.breakButton;
  breakButton.addEventListener('pointerdown', function (e) { e.preventDefault(); });
  breakButton.addEventListener('click', function (e) {
    if (session.running()) send(K.break);
    if (e.detail > 0) focusScreen();  // not when worked from the keyboard
  });

  // The keypad of touch screens: the keys a number needs, so that the
  // system keyboard need not cover the screen; its own key opens that
  // keyboard. While the keypad is there, the input element asks for no
  // keyboard of the system's (inputmode none) until that key is tapped.
  var keypad = parts.keypad;
  var coarse = win.matchMedia ? win.matchMedia('(pointer: coarse)') : null;
  function keypadMode() {
    var on = !!(coarse && coarse.matches);
    keysEl.setAttribute('inputmode', on ? 'none' : 'text');
  }
  keypadMode();
  if (coarse && coarse.addEventListener) coarse.addEventListener('change', keypadMode);
  keypad.addEventListener('pointerdown', function (e) { e.preventDefault(); });  // the focus stays
  keypad.addEventListener('click', function (e) {
    var button = /** @type {Element} */ (e.target).closest('button[data-key]');
    if (!button) return;
    var key = button.getAttribute('data-key');
    if (key === 'keyboard') {
      switching = true;
      keysEl.blur();
      keysEl.setAttribute('inputmode', 'text');
      focusScreen();
      switching = false;
      return;
    }
    if (key === 'enter') send(K.enter);
    else if (key === 'backspace') send(K.backspace);
    else typeText(/** @type {string} */ (key));
    if (win.document.activeElement !== keysEl) focusScreen();
  });
  var switching = false;  // the keypad's keyboard key at work
  keysEl.addEventListener('blur', function () { if (!switching) keypadMode(); });

  /** @type {Keys} */
  var keys = {
    focusScreen: focusScreen,
    queued: function () { return queued() > 0; },
    // The next key if one is queued and the program's time slice is not
    // over, else -1 (the program then waits through next()).
    take: function () {
      if (!queued() || performance.now() - sliceStart > SLICE_MS) return -1;
      return shift();
    },
    // A promise of the next key, given after the page had its turn.
    next: function () {
      return new Promise(function (resolve) {
        if (queued()) {
          yieldThen(function () {
            sliceStart = performance.now();
            if (queued()) resolve(shift());
            else keys.next().then(resolve);
          });
          return;
        }
        parts.screen.idle();
        stats.idle = true;
        waiter = resolve;
      });
    },
    // Keys typed before the report was on the screen do not count.
    waitAny: function () {
      waitingAny = true;
      return new Promise(function (resolve) { win.setTimeout(resolve, 500); }).then(function () {
        clear();
        return keys.next();
      }).then(function (code) {
        waitingAny = false;
        return code;
      });
    },
    // A promise kept once the page has had its turn (the program computes).
    breathe: function () {
      return new Promise(function (/** @type {() => void} */ resolve) {
        yieldThen(function () {
          sliceStart = performance.now();
          resolve();
        });
      });
    },
    // The next key pressed, taken by the page itself while the program
    // waits for it (for libsodium): true for Ctrl+C, which the program then
    // gets too.
    nextPress: function () {
      return new Promise(function (resolve) { presser = resolve; });
    },
    // A run ended or begins: nothing typed carries over.
    reset: function () {
      presser = null;
      clear();
      waiter = null;
      waitingAny = false;
      keyTime = null;
    },
    // The screen was drawn: how long the oldest key not yet shown took.
    shown: function () {
      if (keyTime === null) return;
      stats.keyToScreenMs.push(performance.now() - keyTime);
      keyTime = null;
    },
  };
  return keys;
}
