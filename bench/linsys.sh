#!/bin/bash
# Times operations 2 and 3 (systems of N linear equations) with the largest
# system they serve, N = 127, run through the whole program in stream mode.
#
# Usage: bench/linsys.sh [path/to/toecalc] [2|3|all]
#   The binary defaults to build/toecalc; the operation to "all".
#   For each operation a well-conditioned random system (diagonally dominant,
#   fixed seed) is generated as the typed lines of a run: the Enter of the
#   title, the menu code, for operation 3 the form code 1 (algebraic), N, every
#   coefficient in the order the dialog asks it, and the empty line for the
#   last prompt. The whole process is timed with /usr/bin/time -v when it is
#   present (wall time and peak RSS), otherwise with hyperfine (wall time).
#   Not a test: it only prints the figures and fails if a run does not end
#   normally.
set -euo pipefail

bin=${1:-build/toecalc}
which_ops=${2:-all}
n=127
[ -x "$bin" ] || { echo "no binary at $bin" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Operation 2: A(i,1..N) then B(i), equation by equation.
gen_op2() {
  awk -v n="$n" 'BEGIN {
    srand(20240602)
    print ""; print 2; print n
    for (i = 1; i <= n; i++) {
      for (j = 1; j <= n; j++) {
        v = 2 * rand() - 1
        if (i == j) v += n + 1
        printf "%.6g\n", v
      }
      printf "%.6g\n", 200 * rand() - 100
    }
    print ""
  }'
}

# Operation 3, algebraic form: A(i,k), B(i,k) for each k, then C(i), D(i).
gen_op3() {
  awk -v n="$n" 'BEGIN {
    srand(20240603)
    print ""; print 3; print 1; print n
    for (i = 1; i <= n; i++) {
      for (k = 1; k <= n; k++) {
        re = 2 * rand() - 1; im = 2 * rand() - 1
        if (i == k) re += 2 * n
        printf "%.6g\n%.6g\n", re, im
      }
      printf "%.6g\n%.6g\n", 200 * rand() - 100, 200 * rand() - 100
    }
    print ""
  }'
}

run_one() {
  local op=$1 input=$work/op$1.in
  "gen_op$op" >"$input"
  echo "operation $op, N = $n: $(wc -l <"$input") input lines"
  # One untimed run to check that it ends normally and solves the system.
  local status=0
  "$bin" <"$input" >"$work/op$op.out" || status=$?
  if [ "$status" -ne 0 ] || ! grep -q "X( $n )" "$work/op$op.out"; then
    echo "  run did not end normally (status $status)" >&2
    tail -5 "$work/op$op.out" >&2
    exit 1
  fi
  if [ -x /usr/bin/time ]; then
    /usr/bin/time -v "$bin" <"$input" >/dev/null 2>"$work/time.txt" || true
    awk -F': ' '/Elapsed \(wall clock\)/ { print "  wall time: " $2 }
                /Maximum resident set size/ { printf "  peak RSS: %s KiB (%.1f MiB)\n", $2, $2 / 1024 }' \
      "$work/time.txt"
  elif command -v hyperfine >/dev/null; then
    hyperfine --warmup 1 --runs 10 --output null "'$bin' < '$input'"
    echo "  peak RSS: not measured (no /usr/bin/time)"
  else
    local start end
    start=$(date +%s%N); "$bin" <"$input" >/dev/null; end=$(date +%s%N)
    echo "  wall time: $(( (end - start) / 1000000 )) ms (neither /usr/bin/time nor hyperfine found)"
  fi
}

case $which_ops in
  2) run_one 2 ;;
  3) run_one 3 ;;
  all) run_one 2; run_one 3 ;;
  *) echo "operation must be 2, 3 or all" >&2; exit 2 ;;
esac
