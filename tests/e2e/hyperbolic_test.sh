#!/bin/bash
# Operation 4 through the whole program in stream mode: title, menu code 4,
# algebraic argument 1 + j1, the three result rows and the last Enter.
# Usage: hyperbolic_test.sh /path/to/toecalc
set -u
bin=${1:?path to toecalc}
out=$(printf '\n4\n2\n1\n1\n\n' | "$bin")
status=$?
fail() { echo "FAIL: $*"; printf '%s\n' "$out" | tail -40; exit 1; }
[ "$status" -eq 0 ] || fail "exit status $status"
for row in \
  "         Sh(X) =  6.34964E-01 + j  1.29846E+00 =  1.44540E+00e ^ j   63.94" \
  "         Ch(X) =  8.33730E-01 + j  9.88898E-01 =  1.29345E+00 e ^ j   49.87" \
  "         Th(X) =  1.08392E+00 + j  2.71753E-01 =  1.11747E+00 e ^ j   14.07"; do
  printf '%s\n' "$out" | grep -qxF -- "$row" || fail "missing row: $row"
done
echo "ok"
