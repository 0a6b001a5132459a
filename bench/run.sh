#!/usr/bin/env bash
# The speed figures of toecalc, each against its pair measured in the same
# run (alternating runs, min / median / max), so that a busy machine moves
# both sides alike.
#   bench/run.sh [path/to/toecalc]      (default build/toecalc)
# 1. operations 2 and 3 with N = 127 in stream mode against Python with
#    numpy reading the same lines and solving the same system; peak memory;
#    with BENCH_BEFORE=path/to/an/earlier/toecalc, also against that build
#    (the cost of a change as a ratio measured in one run);
# 2. a short stream run (one complex conversion) against /bin/true: start-up;
# 3. in a pseudo-terminal of 80x30 with TERM=tmux-256color: the bytes of the
#    first paint, the CPU while waiting for a key, the bytes per typed digit,
#    and the CPU per typed key against cat with the terminal in raw mode;
# 4. one evaluation of operation 5's value at |z| = 1, 20, 60 and the
#    longest series, paired with the library's real Bessel function
#    (bench/bessel_timing.cpp, built next to the program).
# Not a test: it prints figures and fails only if something cannot be run.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$(readlink -f "${1:-build/toecalc}")
[ -x "$bin" ] || { echo "no binary at $bin" >&2; exit 2; }
py=/usr/bin/python3  # Debian's, where python3-numpy is installed
for tool in "$py" /usr/bin/time; do
  [ -x "$tool" ] || { echo "missing $tool (scripts/ensure-deps.sh bench)" >&2; exit 2; }
done
"$py" -c 'import numpy' 2>/dev/null || { echo "missing numpy (scripts/ensure-deps.sh bench)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8
runs=${BENCH_RUNS:-30}

peak_kib() {  # peak_kib INPUT CMD...: min/median/max of 5 runs' peak RSS
  local input=$1 i
  shift
  for i in 1 2 3 4 5; do
    /usr/bin/time -f %M -o "$work/rss" "$@" <"$input" >/dev/null
    cat "$work/rss"
  done | sort -n | awk '{ v[NR] = $1 } END { printf "%.1f/%.1f/%.1f MiB", v[1] / 1024, v[3] / 1024, v[5] / 1024 }'
}

for op in 2 3; do
  "$here/linsys.sh" "$op" >"$work/op$op.in"
  echo "== operation $op, N = 127: $(wc -l <"$work/op$op.in") typed lines, against numpy solving the same"
  "$bin" <"$work/op$op.in" >"$work/op$op.out"
  grep -q "X( 127 )" "$work/op$op.out" || { echo "operation $op did not list X(127)" >&2; exit 1; }
  echo "  transcript: $(wc -c <"$work/op$op.out") bytes"
  "$py" "$here/pair.py" --runs "$runs" toecalc "$work/op$op.in" -- "$bin" \
    ::: numpy "$work/op$op.in" -- "$py" "$here/numpy_solve.py"
  echo "  peak memory: toecalc $(peak_kib "$work/op$op.in" "$bin"), numpy $(peak_kib "$work/op$op.in" "$py" "$here/numpy_solve.py")"
  if [ -n "${BENCH_BEFORE:-}" ]; then
    echo "  against the earlier build $BENCH_BEFORE:"
    "$py" "$here/pair.py" --runs "$runs" toecalc "$work/op$op.in" -- "$bin" \
      ::: before "$work/op$op.in" -- "$(readlink -f "$BENCH_BEFORE")"
  fi
done

echo
echo "== start-up: one complex conversion (3 + j4 to exponential form) against /bin/true"
printf '\n1\n2\n3\n4\n1\n\n' >"$work/conv.in"
"$py" "$here/pair.py" --runs $((runs * 10)) --warmup 20 toecalc "$work/conv.in" -- "$bin" \
  ::: true "$work/conv.in" -- /bin/true

echo
echo "== terminal: a pseudo-terminal of 80x30, against cat in raw mode"
TERM=tmux-256color "$py" "$here/pty_keys.py" "$bin"

echo
echo "== operation 5: one evaluation of J0"
timing=$(dirname "$bin")/bench/bessel_timing
[ -x "$timing" ] || { echo "no $timing (make build)" >&2; exit 2; }
echo "\$ $timing 2000"
"$timing" 2000
