// The runs' history: what each run keeps, and what «Сохранить протокол»
// saves (every run's replay, in order) and when leaving asks first.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const {fakeWindow, load} = require('./fake_dom.js');

const {createRuns} = load('runs.js');

// A stand-in for the program in stream mode: its transcript of the lines
// is "<" + the lines + ">" (the code QZX, read without echo, as "***"),
// ended as `end` says ('exit', 'abort').
function fakeProgram(end = () => 'exit') {
  const replays = [];
  const create = (options) => {
    const input = new TextDecoder().decode(options.toecalcStdin);
    replays.push(input);
    setImmediate(() => {
      options.toecalcStdout(new TextEncoder().encode('<' + input.replace('QZX', '***') + '>'));
      if (end(input) === 'exit') options.onExit(0);
      else options.onAbort('boom');
    });
  };
  return {create, replays};
}

function memoryStore() {
  let text = null;
  return {get: () => text, set: (t) => { text = t; }, text: () => text};
}

function setUp(program = fakeProgram(), store = memoryStore()) {
  const win = fakeWindow();
  const downloads = [];
  let kept = [];
  const shown = [];
  const runs = createRuns({
    win, createProgram: program.create,
    results: {current: () => kept.slice(), startRun: () => { kept = []; }},
    steps: {clear: () => shown.push('clear'), show: (s) => shown.push(s.length)},
    download: (blob, name) => downloads.push({blob, name}), fileName: 'p.txt', store,
  });
  const leave = () => win.dispatch('beforeunload').defaultPrevented === true;
  return {runs, downloads, leave, shown, program, win, store, addResult: (r) => kept.push(r)};
}

test('each run keeps its lines, results and steps; saving replays all in order', async () => {
  const {runs, downloads, leave, shown, program, addResult} = setUp();
  runs.begin();
  assert.equal(leave(), false, 'nothing typed yet');
  runs.typed('');
  runs.typed('1');
  runs.step({caption: 'a'});
  addResult({quantity: 'F'});
  runs.ended();
  runs.begin();                 // a run with nothing typed is not saved
  runs.ended();
  runs.begin();
  runs.typed('4');
  assert.equal(leave(), true);
  assert.deepEqual(shown, ['clear', 1, 'clear', 'clear']);
  await runs.save();
  assert.deepEqual(program.replays, ['\n1\n', '4\n']);
  assert.equal(downloads[0].name, 'p.txt');
  assert.equal(await downloads[0].blob.text(), '<\n1\n><4\n>');
  assert.equal(leave(), false, 'all saved');
  const all = [...runs.all()];
  assert.deepEqual(all.map((r) => r.results.length), [1, 0, 0]);
  assert.deepEqual(all.map((r) => r.steps.length), [1, 0, 0]);
  runs.typed('5');
  assert.equal(leave(), true, 'a line typed after saving');
});

test('a replay that aborts still saves what it wrote, and the runs after it', async () => {
  const program = fakeProgram((input) => (input === 'x\n' ? 'abort' : 'exit'));
  const {runs} = setUp(program);
  for (const line of ['x', 'y']) {
    runs.begin();
    runs.typed(line);
    runs.ended();
  }
  assert.equal(await runs.transcript(), '<x\n><y\n>');
});

test('the runs survive a reload; keys read without echo never reach the storage', async () => {
  const store = memoryStore();
  const first = setUp(fakeProgram(), store);
  first.runs.begin();
  first.runs.typed('');
  first.runs.typed('7');
  first.runs.typed('QZX', true);   // the access code
  first.runs.ended();
  first.runs.begin();
  first.runs.typed('4');
  first.win.later();
  // The secret run's transcript is made by a replay: wait for it to be
  // stored (a fixed pause loses the race on a busy machine).
  for (let waited = 0; store.text() === null && waited < 10000; waited += 10) {
    await new Promise((r) => setTimeout(r, 10));
  }
  assert.ok(store.text() && !store.text().includes('QZX'), store.text());
  // The page again, in the same tab.
  const second = setUp(fakeProgram(), store);
  assert.equal(second.leave(), true, 'the restored lines are not saved yet');
  second.runs.begin();
  second.runs.typed('5');
  await second.runs.save();
  // The secret run from its kept transcript, the others replayed.
  assert.deepEqual(second.program.replays, ['4\n', '5\n']);
  assert.equal(await second.downloads[0].blob.text(), '<\n7\n***\n><4\n><5\n>');
  assert.equal(second.leave(), false);
});
