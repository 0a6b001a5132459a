#!/bin/bash
# Operation 5 through the whole program in stream mode: title, menu code 5,
# order 0 at 1 e^j30 (exponential form), the result row and the last Enter.
# The program's argument is e^(j 30 P/180), P = 3.14159, where J0 is
# 0.8676180 - j0.2029804.
# Usage: bessel_test.sh /path/to/toecalc
set -u
bin=${1:?path to toecalc}
out=$(printf '\n5\n0\n1\n1\n30\n\n' | "$bin")
status=$?
fail() { echo "FAIL: $*"; printf '%s\n' "$out" | tail -40; exit 1; }
[ "$status" -eq 0 ] || fail "exit status $status"
row="             J( 0 ) =  .8910455  e ^ j -13.16761  =  .867618  - j  .2029804"
printf '%s\n' "$out" | grep -qxF -- "$row" || fail "missing row: $row"
echo "ok"

