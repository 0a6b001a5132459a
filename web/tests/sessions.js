// Random sessions over all seven operations: the typed lines of one run,
// from a seed, so that a failing session can be run again by its number.
'use strict';

// mulberry32: small, fast, and the same sequence everywhere.
function rng(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6D2B79F5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const ACCESS_CODE = 'k7Q';

// Texts the number reader must treat exactly alike in both builds.
const ODD_ENTRIES = ['', ' ', '1e39', '-1e39', '1 2', '12abc', '-0', '1d3', '.5', '-.25e-3',
                     '3.4e38', '1e-45', '1e-46', '+7', '1,5', '2..', 'e5', '0.0', '  -1.5e2  ',
                     '340282356779733661637539395458142568447', '1.17549435e-38'];

function value(next) {
  const r = next();
  if (r < 0.30) return String(Math.floor(next() * 15) - 4);          // codes, orders, N
  if (r < 0.55) return (next() * 200 - 100).toFixed(Math.floor(next() * 6));
  if (r < 0.75) {
    const mant = (next() * 20 - 10).toPrecision(1 + Math.floor(next() * 8));
    return mant + 'e' + (Math.floor(next() * 40) - 20);
  }
  if (r < 0.85) return String(Math.floor(next() * 361) - 180);       // angles
  if (r < 0.93) return (next() * 4).toFixed(3);
  return ODD_ENTRIES[Math.floor(next() * ODD_ENTRIES.length)];
}

function session(seed) {
  const next = rng(seed * 2654435761);
  const lines = [''];
  const op = next() < 0.95 ? 1 + (seed % 7) : [0, 8, 2.5, 'x'][Math.floor(next() * 4)];
  lines.push(String(op));
  if (op === 7) {
    lines.push('');
    lines.push(next() < 0.2 ? 'k7q' : ACCESS_CODE);
    if (lines[lines.length - 1] !== ACCESS_CODE) lines.push(ACCESS_CODE);
  }
  // Small sizes mostly, so that most runs get to their results.
  if (op === 2 || op === 3 || op === 7) {
    if (op === 3) lines.push(String(1 + Math.floor(next() * 2)));
    lines.push(String(1 + Math.floor(next() * (next() < 0.9 ? 4 : 12))));
  }
  const count = 10 + Math.floor(next() * 70);
  for (let i = 0; i < count; ++i) lines.push(value(next));
  return lines.join('\n') + '\n';
}

module.exports = {session, ACCESS_CODE};
