// The native program against the web build under Node.js: the same random
// sessions, byte for byte the same transcript, exit status and error line.
// Usage: node compare.js build/toecalc build-web/toecalc.js [count] [first-seed]
'use strict';
const {spawn} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {session, ACCESS_CODE} = require('./sessions.js');

const [nativeBin, webJs, countArg, firstArg] = process.argv.slice(2);
const count = Number(countArg || 2000);
const first = Number(firstArg || 1);

// Both see the same environment: a code for operation 7 and no user file.
const home = fs.mkdtempSync(path.join(os.tmpdir(), 'toecalc-compare-'));
process.env.TOECALC_ACCESS_CODE = ACCESS_CODE;
process.env.XDG_CONFIG_HOME = home;
process.env.HOME = home;

const createToecalc = require(path.resolve(webJs));

// The native program runs every session from one shell, beside the web
// build's runs: forking Node.js itself for each run costs more than the run.
// Each session's input is DIR/SEED.in; its output, errors and status land
// beside it.
const NATIVE_RUNS = 'for f in "$1"/*.in; do b=${f%.in}; "$2" <"$f" >"$b.out" 2>"$b.err"; ' +
                    'echo $? >"$b.status"; done';

function runNativeAll(dir) {
  return new Promise((resolve, reject) => {
    const shell = spawn('bash', ['-c', NATIVE_RUNS, 'bash', dir, path.resolve(nativeBin)],
                        {env: process.env, stdio: 'inherit'});
    shell.on('error', reject);
    shell.on('exit', (code) => (code === 0 ? resolve() : reject(new Error(`native runs: status ${code}`))));
  });
}

function nativeResult(dir, seed) {
  const file = (ext) => fs.readFileSync(path.join(dir, `${seed}.${ext}`));
  return {out: file('out'), err: file('err'), status: Number(file('status'))};
}

// One compiled module for every session, as the page keeps it; each run
// still gets an instance of its own.
const wasmCache = {};

function runWeb(input) {
  return new Promise((resolve) => {
    const out = [];
    const err = [];
    let done = false;
    const finish = (status) => {
      if (done) return;
      done = true;
      resolve({out: Buffer.concat(out), err: Buffer.concat(err), status});
    };
    createToecalc({
      arguments: [],
      toecalcWasmCache: wasmCache,
      toecalcStdin: input,
      toecalcStdout: (b) => out.push(Buffer.from(b)),
      toecalcStderr: (b) => err.push(Buffer.from(b)),
      quit: (status, toThrow) => { finish(status); throw toThrow; },
      onAbort: () => finish('abort'),
    });
  });
}

function firstDifference(a, b) {
  const n = Math.min(a.length, b.length);
  let i = 0;
  while (i < n && a[i] === b[i]) ++i;
  const line = a.subarray(0, i).toString('utf8').split('\n').length;
  return `line ${line}`;
}

(async () => {
  const dir = path.join(home, 'native');
  fs.mkdirSync(dir);
  const inputs = new Map();
  for (let seed = first; seed < first + count; ++seed) {
    inputs.set(seed, Buffer.from(session(seed), 'utf8'));
    fs.writeFileSync(path.join(dir, `${seed}.in`), inputs.get(seed));
  }
  const native = runNativeAll(dir);
  const web = new Map();
  for (const [seed, input] of inputs) web.set(seed, await runWeb(input));
  await native;
  let same = 0;
  const differences = [];
  for (const [seed, w] of web) {
    const n = nativeResult(dir, seed);
    if (n.status === w.status && n.out.equals(w.out) && n.err.equals(w.err)) {
      ++same;
    } else {
      differences.push({seed, native: n.status, web: w.status,
                        where: n.out.equals(w.out) ? 'stderr' : firstDifference(n.out, w.out)});
    }
  }
  fs.rmSync(home, {recursive: true, force: true});
  console.log(`native against web: ${same} of ${count} transcripts identical`);
  for (const d of differences.slice(0, 20)) {
    console.log(`  session ${d.seed}: status ${d.native} / ${d.web}, first difference at ${d.where}`);
  }
  process.exitCode = differences.length === 0 ? 0 : 1;
})();
