#!/usr/bin/env bash
# Operation 6 through the whole program in stream mode: star to delta with
# the rays 1 + j1, 2 - j1 and j3 typed in algebraic form.
# Usage: delta_star_test.sh /path/to/toecalc
set -u
bin=${1:?usage: delta_star_test.sh path/to/toecalc}
out=$(printf '\n6\n2\n1\n1\n1\n2\n-1\n0\n3\n\n' | "$bin")
status=$?
fail() { echo "FAIL: $*"; printf '%s\n' "$out" | tail -40; exit 1; }
[ "$status" -eq 0 ] || fail "exit status $status"
for row in \
  "           Введите сопpотивления лучей звезды. Если их комплексы даны" \
  "                          Активное R1 = ? 1" \
  "                         Реактивное X3 = ? 3" \
  "                             О Т В Е Т" \
  "        Z( 1  2 ) =    3.480 e ^j  -16.70   =    3.333 - j    1.000" \
  "        Z( 2  3 ) =    7.382 e ^j   28.30  =    6.500 + j    3.500" \
  "        Z( 3  1 ) =    4.669 e ^j   99.87  =   -0.800 + j    4.600"; do
  printf '%s\n' "$out" | grep -qxF -- "$row" || fail "missing row: $row"
done
echo "ok"
