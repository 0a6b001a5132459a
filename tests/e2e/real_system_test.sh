#!/bin/bash
# Operation 2 through the whole program in stream mode: title, menu code 2,
# a 3 by 3 system, the result screen and the Enter of the last prompt.
# Usage: real_system_test.sh /path/to/toecalc
set -u
bin=${1:?path to toecalc}
out=$(printf '\n2\n3\n0\n2\n1\n7\n1\n0\n3\n10\n2\n1\n0\n4\n\n' | "$bin")
status=$?
fail() { echo "FAIL: $*"; printf '%s\n' "$out" | tail -40; exit 1; }
[ "$status" -eq 0 ] || fail "exit status $status"
for row in "                           X( 1 )  =   1.00000E+00" "                           X( 2 )  =   2.00000E+00" "                           X( 3 )  =   3.00000E+00"; do
  printf '%s\n' "$out" | grep -qxF -- "$row" || fail "missing row: $row"
done
echo "ok"
