// Every run of the visit, kept: its typed lines (what stream mode would
// read), its results, and how much of it was saved. «Сохранить протокол»
// saves all runs in order, each as the transcript stream mode writes for
// its lines; leaving the page with typed lines not saved asks first.
(function (tc) {
  'use strict';
  var runs = [];

  function current() { return runs[runs.length - 1]; }

  // The results panel's record of a run, kept with the run.
  function keepResults(run) {
    if (run && tc.results && tc.results.current) run.results = tc.results.current();
  }

  // The transcript stream mode writes for the same typed lines: the program
  // itself runs them once more, in stream mode, inside the page.
  function transcript(run) {
    var input = new TextEncoder().encode(run.lines.join(''));
    var chunks = [];
    return new Promise(function (resolve) {
      // Whatever the run wrote, however it ended.
      function done() { resolve(new Blob(chunks)); }
      tc.program.create({
        toecalcStdin: input,
        toecalcStdout: function (bytes) { chunks.push(bytes); },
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
    var parts = [];
    return list.reduce(function (p, run) {
      return p.then(function () { return transcript(run); }).then(function (b) { parts.push(b); });
    }, Promise.resolve()).then(function () {
      return {blob: new Blob(parts, {type: 'text/plain;charset=utf-8'}), list: list, counts: counts};
    });
  }

  function unsaved() {
    return runs.some(function (r) { return r.lines.length > r.saved; });
  }

  window.addEventListener('beforeunload', function (e) {
    if (!unsaved()) return;
    e.preventDefault();
    e.returnValue = '';
  });

  function save() {
    keepResults(current());
    return transcriptOfAll().then(function (all) {
      tc.download(all.blob, 'toecalc-protokol.txt');
      all.list.forEach(function (r, i) { r.saved = Math.max(r.saved, all.counts[i]); });
    });
  }

  // Clicked, the screen has the keys again; worked from the keyboard, the
  // focus stays on the button.
  document.getElementById('save').addEventListener('click', function (e) {
    var pointer = e.detail > 0;
    save().then(function () { if (pointer) tc.keys.focusScreen(); });
  });

  // For tests: the text that «Сохранить протокол» saves.
  window.toecalcTranscript = function () {
    return transcriptOfAll().then(function (all) { return all.blob.text(); });
  };

  tc.runs = {
    // A new run begins (the one before has ended).
    begin: function () {
      keepResults(current());
      runs.push({lines: [], results: null, saved: 0});
      if (tc.results && tc.results.startRun) tc.results.startRun();
    },
    ended: function () { keepResults(current()); },
    // A line the run read, as stream mode would read it.
    typed: function (text) { current().lines.push(text + '\n'); },
    all: function () { return runs.slice(); },
    unsaved: unsaved,
  };
})(window.toecalc);
