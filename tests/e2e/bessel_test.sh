#!/bin/bash
# Operation 5 through the whole program in stream mode: title, menu code 5,
# order 0 at 1 e^j30 (exponential form), the result row and the last Enter.
# J0 there is 0.8676181 - j0.2029805.
# Usage: bessel_test.sh /path/to/toecalc
set -u
bin=${1:?path to toecalc}
out=$(printf '\n5\n0\n1\n1\n30\n\n' | "$bin")
status=$?
fail() { echo "FAIL: $*"; printf '%s\n' "$out" | tail -40; exit 1; }
[ "$status" -eq 0 ] || fail "exit status $status"
row="             J( 0 ) =  .8910455  e ^ j -13.16761  =  .867618  - j  .2029805"
printf '%s\n' "$out" | grep -qxF -- "$row" || fail "missing row: $row"
echo "ok"

# A power far below the double range divided by a factorial stored as 0:
# order -672.74 at 9E-13 + j15 is "Division by zero" (the power is not 0 in
# the wide type), in every build.
out=$(printf '\n5\n-672.74\n2\n9e-13\n15\n' | "$bin")
printf '%s\n' "$out" | grep -q '^Division by zero in module QUNDRAL' ||
  fail "order -672.74: no division-by-zero report"
echo "ok"
