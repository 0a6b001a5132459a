#!/usr/bin/env bash
# What the page's functional tests cost, two source trees side by side: the
# busy CPU seconds of the cores they run on (the tests, Node.js and every
# browser process), each tree's tests run as make test runs them, the two
# trees by turns, and the ratio of the medians.
#   bench/page_tests_cpu.sh OLD_SOURCE NEW_SOURCE [RUNS] [CORES]   (3, 0,1)
# Both take the built program and page of TOECALC_NATIVE and TOECALC_WEB
# (build/toecalc and build-web/ of NEW_SOURCE by default); each tree needs
# its node_modules (a link to one is enough) and a web/tests/run.sh with
# the page mode. Nothing else should run on CORES meanwhile.
set -euo pipefail
old=$(realpath "${1:?usage: $0 OLD_SOURCE NEW_SOURCE [RUNS] [CORES]}")
new=$(realpath "${2:?usage: $0 OLD_SOURCE NEW_SOURCE [RUNS] [CORES]}")
runs=${3:-3}
cores=${4:-0,1}
export TOECALC_NATIVE=${TOECALC_NATIVE:-$new/build/toecalc}
export TOECALC_WEB=${TOECALC_WEB:-$new/build-web}

# busy: the busy time of CORES so far, in clock ticks (USER_HZ)
busy() {
  local pattern
  pattern="^cpu(${cores//,/|}) "
  grep -E "$pattern" /proc/stat | awk '{ b += $2 + $3 + $4 + $7 + $8 } END { print b }'
}
# cost TREE: busy CPU seconds of one run of TREE's page tests (not the
# timing ones), as its web/tests/run.sh runs them
cost() {
  local before after status=0
  before=$(busy)
  taskset -c "$cores" bash "$1/web/tests/run.sh" "$(dirname "$TOECALC_NATIVE")" "$TOECALC_WEB" page \
    >/dev/null 2>&1 || status=$?
  after=$(busy)
  [ "$status" -eq 0 ] || { echo "the page tests of $1 failed" >&2; exit 1; }
  echo "$(( (after - before) / 100 ))"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

a=()
b=()
for i in $(seq "$runs"); do
  a+=("$(cost "$old")")
  b+=("$(cost "$new")")
  echo "run $i: old ${a[-1]} s, new ${b[-1]} s"
done
ma=$(printf '%s\n' "${a[@]}" | median)
mb=$(printf '%s\n' "${b[@]}" | median)
echo "median CPU: old $ma s, new $mb s, ratio $(echo "scale=2; $mb / $ma" | bc)"
