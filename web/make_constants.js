// The constants the page shares with the program, read from the program's
// own headers, so that there is one place for each: the screen's size, the
// key kinds and how a key crosses to the program, the CSV header. make_site.js
// writes them into the page as constants.js; the unit tests read them here.
'use strict';
const fs = require('fs');
const path = require('path');

function read(root, file) { return fs.readFileSync(path.join(root, 'src', file), 'utf8'); }

function match(text, re, what) {
  const m = text.match(re);
  if (!m) throw new Error('make_constants: ' + what + ' not found');
  return m;
}

// KeyKind's names as the page spells them: kChar -> char, kBreak -> break.
function keyKinds(header) {
  const body = match(header, /enum class KeyKind\s*\{([^}]*)\}/, 'enum KeyKind')[1]
    .replace(/\/\/[^\n]*/g, '');
  const kinds = {};
  body.split(',').map((s) => s.trim()).filter(Boolean).forEach((name, i) => {
    if (!/^k[A-Z]\w*$/.test(name)) throw new Error('make_constants: KeyKind ' + name);
    kinds[name[1].toLowerCase() + name.slice(2)] = i;
  });
  return kinds;
}

function constantsFrom(root) {
  const screen = read(root, 'console/screen.h');
  const csv = read(root, 'console/results_csv.h');
  const web = read(root, 'frontends/web_frontend.h');
  return {
    rows: Number(match(screen, /kRows\s*=\s*(\d+)\s*;/, 'Screen::kRows')[1]),
    cols: Number(match(screen, /kCols\s*=\s*(\d+)\s*;/, 'Screen::kCols')[1]),
    keys: keyKinds(read(root, 'frontends/key_frontend.h')),
    keyBase: Number(match(web, /kPageKeyBase\s*=\s*(0x[0-9A-Fa-f]+|\d+)\s*;/, 'kPageKeyBase')[1]),
    csvHeader: JSON.parse(match(csv, /kResultsCsvHeader\s*=\s*("(?:[^"\\]|\\.)*")\s*;/,
                                'kResultsCsvHeader')[1]),
  };
}

function script(constants) {
  return '// Made by make_constants.js from the program\'s headers.\n' +
      'var PAGE_CONSTANTS = ' + JSON.stringify(constants, null, 1) + ';\n';
}

module.exports = {constantsFrom, script};
