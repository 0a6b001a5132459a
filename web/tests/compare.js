// The native program against the web build under Node.js: the same random
// sessions, byte for byte the same transcript, exit status and error line.
// Usage: node compare.js build/toecalc build-web/toecalc.js [count] [first-seed]
'use strict';
const {spawnSync} = require('child_process');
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

function runNative(input) {
  const r = spawnSync(nativeBin, [], {input, env: process.env, maxBuffer: 1 << 26});
  return {out: r.stdout, err: r.stderr, status: r.status};
}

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
  let same = 0;
  const differences = [];
  for (let seed = first; seed < first + count; ++seed) {
    const input = Buffer.from(session(seed), 'utf8');
    const n = runNative(input);
    const w = await runWeb(input);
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
