// Under Node.js the program loads libsodium only when operation 7 asks for
// the access code, and keeps its exit status when it had to wait for it.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const {spawnSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const t = require('./support.js');

test('libsodium is loaded under Node.js for operation 7 only', () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'toecalc-node-'));
  // Tells on stderr each time a file named sodium.js is loaded.
  const hook = path.join(dir, 'hook.js');
  fs.writeFileSync(hook, `const M = require('module'); const load = M._load;
M._load = function (request, ...rest) {
  if (/sodium\\.js$/.test(request)) process.stderr.write('loaded sodium.js\\n');
  return load.call(this, request, ...rest);
};\n`);
  const run = (steps) => spawnSync('node', ['-r', hook, path.join(t.WEB, 'toecalc.js')],
                                   {input: t.streamInput(steps), encoding: 'utf8',
                                    env: {PATH: process.env.PATH, HOME: dir, XDG_CONFIG_HOME: dir}});
  for (const [steps, loads] of [[['', '1', '2', '3', '4', '1', ''], false],
                                [['', '7', '', {keys: 'zzz'}], true]]) {
    const r = run(steps);
    const native = t.runNative(steps);
    assert.equal(r.stderr.includes('loaded sodium.js'), loads, r.stderr);
    assert.equal(r.stdout, native.out);
    assert.equal(r.status, native.status);
  }
  fs.rmSync(dir, {recursive: true, force: true});
});
