#!/bin/bash
# Operation 3 through the whole program in stream mode: title, menu code 3,
# algebraic form, a 3 by 3 complex system whose first equation lacks X1 (so
# its rows must be exchanged), the result screen and the Enter of the last
# prompt. The solution is X = (1 + j2, -1 + j1, 3); the third equation, the
# largest in column 1, becomes the first, and X(3) keeps a rounding
# remainder of 2E-8 in its imaginary part.
# Usage: complex_system_test.sh /path/to/toecalc
set -u
bin=${1:?path to toecalc}
# Per equation: A, B of each coefficient, then C, D of the right-hand side.
eq1='0 0  1 -1  0 2  0 8'
eq2='1 0  5 2  -1 1  -9 8'
eq3='2 -1  0 1  6 0  21 2'
out=$({ printf '\n3\n1\n3\n'; printf '%s\n' $eq1 $eq2 $eq3; printf '\n'; } | "$bin")
status=$?
fail() { echo "FAIL: $*"; printf '%s\n' "$out" | tail -40; exit 1; }
[ "$status" -eq 0 ] || fail "exit status $status"
for row in \
  "                        ЧИСЛО УРАВНЕНИЙ n = ? 3" \
  "                              D( 3  3 )=? 2" \
  "                    Р Е З У Л Ь Т А Т   РЕШЕНИЯ СИСТЕМЫ УРАВНЕНИЙ" \
  "              X( 1 ) =  1.00000E+00 + j 2.00000E+00 =  2.23607E+00 e^j  63.435" \
  "           X( 2 ) = -1.00000E+00 + j 1.00000E+00 =  1.41421E+00 e^j 135.000" \
  "           X( 3 ) =  3.00000E+00 - j 2.01739E-08 =  3.00000E+00e ^-j   0.000"; do
  printf '%s\n' "$out" | grep -qxF -- "$row" || fail "missing row: $row"
done
printf '%s\n' "$out" | grep -qF "Н Е В О З М О Ж Н О" && fail "declared unsolvable"
echo "ok"
