#!/usr/bin/env bash
# The terminal tests (pseudo-terminal and tmux) on a busy two-core machine,
# as a CI machine under load is: RUNS runs of them, pinned to CORES, while
# BUSY processes spin on the same cores.
#   bench/suite_under_load.sh [BUILD_DIR] [RUNS] [BUSY]   (build 10 14)
#   CORES=0,1 (default) picks the cores; TESTS the ctest pattern; TEST_JOBS
#   ctest's jobs (4, as make test runs them on two cores).
# BUILD_DIR is a configured and built tree with its tests (make test makes
# one). Prints each run's outcome and time, then the passes and the times as
# min / median / max; fails unless every run passed. A failed run's ctest
# output is kept in BUILD_DIR/suite_under_load.N.log.
set -uo pipefail
build=$(realpath "${1:-build}")
runs=${2:-10}
busy=${3:-14}
cores=${CORES:-0,1}
tests=${TESTS:-e2e_terminal|hidden_keys|make_run}
jobs=${TEST_JOBS:-4}
[ -f "$build/CTestTestfile.cmake" ] || { echo "no test tree in $build (run make test)" >&2; exit 2; }
cd "$(dirname "$0")/.." || exit 2

spinners=()
stop_spinners() { ((${#spinners[@]})) && kill "${spinners[@]}" 2>/dev/null; wait 2>/dev/null; }
trap stop_spinners EXIT
for _ in $(seq "$busy"); do
  taskset -c "$cores" yes >/dev/null &
  spinners+=($!)
done

passed=0
times=()
for i in $(seq "$runs"); do
  log=$build/suite_under_load.$i.log
  start=$EPOCHREALTIME
  if taskset -c "$cores" ctest --test-dir "$build" -R "$tests" -j "$jobs" --no-tests=error --output-on-failure >"$log" 2>&1; then
    outcome=passed
    passed=$((passed + 1))
    rm -f "$log"
  else
    outcome="FAILED ($(grep -cE '\*\*\*|Failed' "$log") failing lines, see $log)"
  fi
  t=$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { print b - a }')
  times+=("$t")
  printf 'run %2d: %6.1f s  %s\n' "$i" "$t" "$outcome"
done
read -r min median max < <(printf '%s\n' "${times[@]}" | sort -n |
  awk '{ t[NR] = $1 } END { m = (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2;
                            printf "%.1f %.1f %.1f\n", t[1], m, t[NR] }')
echo "terminal tests under load ($busy busy processes on cores $cores): $passed of $runs runs passed;" \
     "time min / median / max: $min / $median / $max s"
[ "$passed" -eq "$runs" ]
