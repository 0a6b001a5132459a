// The page's scripts type-check: `tsc --noEmit` over their JSDoc types
// (web/tsconfig.json), npm's typescript as pinned in package-lock.json.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const {spawnSync} = require('child_process');
const path = require('path');
const {ROOT} = require('./support.js');

test('the page\'s scripts type-check', () => {
  const tsc = path.join(ROOT, 'node_modules/.bin/tsc');
  const r = spawnSync(tsc, ['--noEmit', '-p', path.join(ROOT, 'web/tsconfig.json')], {encoding: 'utf8'});
  assert.equal(r.error, undefined, `cannot run ${tsc} (npm ci): ${r.error}`);
  assert.equal(r.status, 0, r.stdout + r.stderr);
});
