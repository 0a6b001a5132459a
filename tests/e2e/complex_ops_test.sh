#!/bin/bash
# Operation 1 through the whole program in stream mode: title, menu code 1,
# conversion of 3 + j4 to exponential form, 1 at the continue prompt and the
# Enter of the last prompt.
# Usage: complex_ops_test.sh /path/to/toecalc
set -u
bin=${1:?path to toecalc}
out=$(printf '\n1\n2\n3\n4\n1\n\n' | "$bin")
status=$?
fail() { echo "FAIL: $*"; printf '%s\n' "$out" | tail -40; exit 1; }
[ "$status" -eq 0 ] || fail "exit status $status"
for row in \
  "                    ОПЕРАЦИИ С КОМПЛЕКСНЫМИ ЧИСЛАМИ ДЛЯ РАСЧЕТА" \
  "                    КОД опеpации  = ? 2" \
  "           ВВЕДИТЕ МНИМУЮ ЧАСТЬ КОМПЛЕКСНЕОГО ЧИСЛА Im(Z) = ? 4" \
  "               F =  3.00000E+00 + j  4.00000E+00  =   5.00000E+00 e^j  53.130" \
  "                         КОД = ? 1"; do
  printf '%s\n' "$out" | grep -qxF -- "$row" || fail "missing row: $row"
done
# The continue prompt's two pieces stand on two consecutive rows.
printf '%s\n' "$out" | grep -A1 -xF -- "           Для пpодолжения работы с программой Операции с комплексными" |
  tail -1 | grep -qxF -- "           числами нажмите клавишу ВВОД !" || fail "continue prompt rows"
echo "ok"
