// @ts-check
// Every run of the visit, kept: its typed lines (what stream mode would
// read), its results, its worked steps, and how much of it was saved.
// «Сохранить протокол» saves all runs in order, each as the transcript
// stream mode writes for its lines; leaving the page with typed lines not
// saved asks first.

/**
 * @typedef {{
 *   lines: string[],
 *   results: Object[] | null,
 *   steps: Object[],
 *   saved: number,
 * }} Run
 * @typedef {(options: Record<string, unknown>) => unknown} ModuleFactory
 * @typedef {{
 *   begin(): void,
 *   ended(): void,
 *   typed(text: string): void,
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
 * }} parts
 * @returns {Runs}
 */
function createRuns(parts) {
  'use strict';
  /** @type {Run[]} */
  var runs = [];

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
    var typed = runs.filter(function (r) { return r.lines.length > 0; });
    return typed.length ? typed : runs.slice(-1);
  }

  // One after another, not at once: each is a program of its own.
  function transcriptOfAll() {
    var list = toSave();
    var counts = list.map(function (r) { return r.lines.length; });
    /** @type {Blob[]} */
    var parts_ = [];
    return list.reduce(function (p, run) {
      return p.then(function () { return transcript(run); }).then(function (b) { parts_.push(b); });
    }, Promise.resolve()).then(function () {
      return {blob: new Blob(parts_, {type: 'text/plain;charset=utf-8'}), list: list, counts: counts};
    });
  }

  function unsaved() {
    return runs.some(function (r) { return r.lines.length > r.saved; });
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
    });
  }

  return {
    // A new run begins (the one before has ended).
    begin: function () {
      keepResults(current());
      runs.push({lines: [], results: null, steps: [], saved: 0});
      parts.results.startRun();
      parts.steps.clear();
    },
    ended: function () { keepResults(current()); },
    // A line the run read, as stream mode would read it.
    typed: function (text) { current().lines.push(text + '\n'); },
    // A worked step of the current run, kept with it and shown.
    step: function (step) {
      var run = current();
      run.steps.push(step);
      parts.steps.show(run.steps);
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
