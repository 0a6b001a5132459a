// @ts-check
// The screen for screen readers: the screen is read as it stands, and the
// off-screen log is told each new line once, as terminal widgets do.
// A line is new when it was not on the screen before (rows that scrolled up
// are the same lines); the cursor's row is told once the program waits
// there (a prompt), and what the user typed after it is not told again.

/**
 * @typedef {{update(rows: string[], cursorRow: number): void, typed(line: string): void}} Live
 */

// The screen's texts keep Latin letters that look like Cyrillic ones inside
// Russian words ("Опеpации", "KОД"); a Russian voice would spell them. In a
// word with a Cyrillic letter they are told as the Cyrillic letters they
// stand for; a word of Latin letters alone (Re, Im, X) stays as it is.
var LOOK_ALIKES = {
  A: 'А', B: 'В', C: 'С', E: 'Е', H: 'Н', K: 'К', M: 'М', O: 'О', P: 'Р', T: 'Т', X: 'Х', Y: 'У',
  a: 'а', c: 'с', e: 'е', o: 'о', p: 'р', x: 'х', y: 'у',
};

/** @param {string} text */
function speakable(text) {
  'use strict';
  return text.replace(/[A-Za-z\u0400-\u04FF]+/g, function (word) {
    if (!/[\u0400-\u04FF]/.test(word)) return word;
    return word.replace(/[A-Za-z]/g, function (c) {
      return Object.prototype.hasOwnProperty.call(LOOK_ALIKES, c)
        ? LOOK_ALIKES[/** @type {keyof typeof LOOK_ALIKES} */ (c)] : c;
    });
  });
}

/**
 * @param {{log: HTMLElement, rows: number}} parts
 * @returns {Live}
 */
function createLive(parts) {
  'use strict';
  var ROWS = parts.rows;
  var MAX_LINES = 20;     // of one burst, the last ones
  var KEEP_NODES = 40;    // older announcements are dropped
  var log = parts.log;
  /** @type {string[]} */
  var before = [];        // the rows at the last announcement, trailing blanks cut
  /** @type {string[]} */
  var told = [];          // per row: the text already announced for it
  var lastTyped = '';
  var cursorBefore = 1;
  for (var r = 0; r < ROWS; ++r) { before.push(''); told.push(''); }

  // How far the scrolling rows moved up since `before`: the smallest shift
  // under which every row above the old cursor row is the same line.
  /** @param {string[]} rows @param {number} cursorRow */
  function shiftOf(rows, cursorRow) {
    var scrolling = ROWS - 1;
    for (var k = 0; k < scrolling; ++k) {
      var same = true;
      var any = false;
      for (var r = 0; r + k < Math.min(scrolling, cursorRow - 1); ++r) {
        if (before[r + k] !== rows[r]) { same = false; break; }
        if (rows[r]) any = true;
      }
      if (same && (any || k === 0)) return k;
    }
    return scrolling;
  }

  /** @param {string[]} lines */
  function announce(lines) {
    if (!lines.length) return;
    var node = /** @type {Document} */ (log.ownerDocument).createElement('div');
    node.textContent = lines.slice(-MAX_LINES).map(speakable).join('\n');
    log.appendChild(node);
    while (log.childNodes.length > KEEP_NODES) log.removeChild(/** @type {Node} */ (log.firstChild));
  }

  // The rows as the program waits for a key with the cursor on cursorRow.
  /** @param {string[]} rows @param {number} cursorRow */
  function update(rows, cursorRow) {
    var now = rows.map(function (t) { return t.replace(/\s+$/, ''); });
    var k = shiftOf(now, cursorBefore);
    /** @type {string[]} */
    var was = [];
    for (var r = 0; r < ROWS; ++r) {
      was.push(r === ROWS - 1 ? told[r] : r + k < ROWS - 1 ? told[r + k] : '');
    }
    /** @type {string[]} */
    var lines = [];
    for (r = 0; r < ROWS; ++r) {
      var text = now[r];
      var prefix = was[r] && text.indexOf(was[r]) === 0 ? was[r] : '';
      told[r] = text;
      if (!text || text === prefix) continue;
      if (r === cursorRow - 1 && prefix) {
        told[r] = prefix;  // a prompt told before, and what is being typed after it
        continue;
      }
      var rest = text.slice(prefix.length).trim();
      // After a prompt told before: the echo of the line typed there.
      if (prefix && lastTyped && rest.indexOf(lastTyped) === 0) rest = rest.slice(lastTyped.length).trim();
      if (rest) lines.push(prefix ? rest : text.trim());
    }
    before = now;
    cursorBefore = cursorRow;
    announce(lines);
  }

  return {
    update: update,
    // The line the user typed last, as the program has it.
    typed: function (line) { lastTyped = line.trim(); },
  };
}
