// @ts-check
// Every run of the visit, kept: its typed lines (what stream mode would
// read), its results, its worked steps, and how much of it was saved.
// «Сохранить протокол» saves all runs in order, each as the transcript
// stream mode writes for its lines; leaving the page with typed lines not
// saved asks first. The runs are kept in the tab's session storage too, so
// that a reload loses none: a run's lines, or, for a run with keys read
// without echo (an access code, which never goes to storage), its
// transcript.

/**
 * @typedef {{
 *   lines: string[],
 *   results: Object[] | null,
 *   steps: Object[],
 *   saved: number,
 *   count: number,
 *   secret: boolean,
 *   fixed: string | null,
 *   fixedAt: number,
 * }} Run
 *   count: lines typed (a restored run keeps the count, not always the lines);
 *   secret: some line was read without echo; fixed: the run's transcript as
 *   made when fixedAt lines were typed (what a restored secret run has).
 * @typedef {{get(): string | null, set(text: string): void}} Store
 * @typedef {(options: Record<string, unknown>) => unknown} ModuleFactory
 * @typedef {{
 *   begin(): void,
 *   ended(): void,
 *   typed(text: string, secret?: boolean): void,
 *   step(step: Object): void,
 *   all(): Run[],
 *   unsaved(): boolean,
 *   save(): Promise<void>,
 *   transcript(): Promise<string>,
 * }} Runs
 */

/**
 * @param {{
 *   win: Window,
 *   createProgram: ModuleFactory,
 *   results: {current(): Object[], startRun(): void},
 *   steps: {clear(): void, show(steps: Object[]): void},
 *   download(blob: Blob, name: string): void,
 *   fileName: string,
 *   store: Store,
 * }} parts
 * @returns {Runs}
 */
function createRuns(parts) {
  'use strict';
  /** @type {Run[]} */
  var runs = restore();
  var KEEP_MS = 300;   // how long after a change the runs are stored
  var keeping = 0;

  /** @returns {Run[]} */
  function restore() {
    var text = parts.store.get();
    if (!text) return [];
    try {
      return JSON.parse(text).map(function (/** @type {Run} */ r) {
        return {lines: r.lines || [], results: r.results || null, steps: r.steps || [],
                saved: r.saved || 0, count: r.count || 0, secret: !!r.secret,
                fixed: r.fixed || null, fixedAt: r.count || 0};
      });
    } catch (e) {
      return [];
    }
  }

  // Stored a while after the last change: a secret run as its transcript
  // (made again when lines came since), every other run as its lines.
  function keepSoon() {
    if (keeping) parts.win.clearTimeout(keeping);
    keeping = parts.win.setTimeout(keep, KEEP_MS);
  }
  function keep() {
    keeping = 0;
    var stale = runs.filter(function (r) { return r.secret && r.fixedAt !== r.count; });
    stale.reduce(function (p, run) {
      var at = run.count;
      return p.then(function () { return transcript(run); }).then(function (b) { return b.text(); })
        .then(function (text) {
          if (run.count !== at) return;
          run.fixed = text;
          run.fixedAt = at;
        });
    }, Promise.resolve()).then(function () {
      parts.store.set(JSON.stringify(runs.map(function (r) {
        return {lines: r.secret ? [] : r.lines, results: r.results, steps: r.steps, saved: r.saved,
                count: r.count, secret: r.secret, fixed: r.secret ? r.fixed : null};
      })));
    });
  }

  function current() { return runs[runs.length - 1]; }

  // The results panel's record of a run, kept with the run.
  /** @param {Run | undefined} run */
  function keepResults(run) {
    if (run) run.results = parts.results.current();
  }

  // The transcript stream mode writes for the same typed lines: the program
  // itself runs them once more, in stream mode, inside the page.
  /** @param {Run} run @returns {Promise<Blob>} */
  function transcript(run) {
    // A restored secret run has its transcript and not its lines.
    if (run.fixed !== null && run.lines.length < run.count) return Promise.resolve(new Blob([run.fixed]));
    var input = new TextEncoder().encode(run.lines.join(''));
    /** @type {BlobPart[]} */
    var chunks = [];
    return new Promise(function (resolve) {
      // Whatever the run wrote, however it ended.
      function done() { resolve(new Blob(chunks)); }
      parts.createProgram({
        toecalcStdin: input,
        toecalcStdout: function (/** @type {Uint8Array<ArrayBuffer>} */ bytes) { chunks.push(bytes); },
        toecalcStderr: function () {},
        onExit: done,
        onAbort: done,
      });
    });
  }

  // The runs worth saving: those with typed lines, or the only one there is.
  function toSave() {
    var typed = runs.filter(function (r) { return r.count > 0; });
    return typed.length ? typed : runs.slice(-1);
  }

  // One after another, not at once: each is a program of its own.
  function transcriptOfAll() {
    var list = toSave();
    var counts = list.map(function (r) { return r.count; });
    /** @type {Blob[]} */
    var parts_ = [];
    return list.reduce(function (p, run) {
      return p.then(function () { return transcript(run); }).then(function (b) { parts_.push(b); });
    }, Promise.resolve()).then(function () {
      return {blob: new Blob(parts_, {type: 'text/plain;charset=utf-8'}), list: list, counts: counts};
    });
  }

  function unsaved() {
    return runs.some(function (r) { return r.count > r.saved; });
  }

  parts.win.addEventListener('beforeunload', function (e) {
    if (!unsaved()) return;
    e.preventDefault();
    e.returnValue = '';
  });

  function save() {
    keepResults(current());
    return transcriptOfAll().then(function (all) {
      parts.download(all.blob, parts.fileName);
      all.list.forEach(function (r, i) { r.saved = Math.max(r.saved, all.counts[i]); });
      keepSoon();
    });
  }

  return {
    // A new run begins (the one before has ended).
    begin: function () {
      keepResults(current());
      runs.push({lines: [], results: null, steps: [], saved: 0, count: 0, secret: false, fixed: null,
                 fixedAt: 0});
      parts.results.startRun();
      parts.steps.clear();
    },
    ended: function () {
      keepResults(current());
      keepSoon();
    },
    // A line the run read, as stream mode would read it; secret: read
    // without echo.
    typed: function (text, secret) {
      var run = current();
      run.lines.push(text + '\n');
      run.count = run.lines.length;
      if (secret) run.secret = true;
      keepResults(run);
      keepSoon();
    },
    // A worked step of the current run, kept with it and shown.
    step: function (step) {
      var run = current();
      run.steps.push(step);
      parts.steps.show(run.steps);
      keepSoon();
    },
    all: function () { return runs.slice(); },
    unsaved: unsaved,
    save: save,
    // The text that «Сохранить протокол» saves.
    transcript: function () {
      return transcriptOfAll().then(function (all) { return all.blob.text(); });
    },
  };
}
