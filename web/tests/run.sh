#!/usr/bin/env bash
# The web build's tests (make test-web): the stream-mode end-to-end tests
# against the WebAssembly build under Node.js, the comparison of random
# sessions with the native program, and the page in headless Chromium.
# Usage: web/tests/run.sh build build-web [functional|timing|page]
#   functional  all but the page's timing tests (they may share the machine)
#   timing      the page's timing tests alone, on a quiet machine
#   page        the page's tests of functional alone, run as functional runs
#               them (bench/page_tests_cpu.sh)
#   (neither)   functional, then timing
# The page's other test files run three at a time, beside the stream-mode
# checks (they mostly wait on the browser), and so do the formats' ranges
# and the comparison: the cores stay busy to the end.
set -euo pipefail
native=$(realpath "${1:?native build dir}")/toecalc
web=$(realpath "${2:?web build dir}")
which=${3:-all}
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
export TOECALC_NATIVE=$native TOECALC_WEB=$web
# Tests that hold the page to a time (speed), or wait a set time for what
# they look at (the first paint on a slow connection, the runs' storage):
# on a busy machine they would fail for want of a core, not of the page.
timing_tests=(web/tests/speed.test.js web/tests/first_paint.test.js web/tests/unit/runs.test.js)
case $which in
  functional | all | page) ;;
  timing) exec node --test --test-concurrency=1 "${timing_tests[@]}" ;;
  *) echo "usage: $0 build build-web [functional|timing|page]" >&2; exit 2 ;;
esac

log=$(mktemp)
# The checks started in the background, each with its output in a file of
# its own: waited for at the end (finish), stopped on an earlier way out.
# Under set -e a failed kill (they have ended) would end the trap, and the
# script, with status 1.
background=()
trap 'kill "${background[@]}" 2>/dev/null || true
      rm -rf "$log" "$log".*' EXIT
# finish PID OUTPUT WHAT: waits for a check started in the background and
# prints its output; a failed one fails the run, naming WHAT.
finish() {
  local status=0
  wait "$1" || status=$?
  cat "$2"
  [ "$status" -eq 0 ] || { echo "FAIL (web) $3"; exit 1; }
}

# Every test file of the page and its scripts (web/tests/ and below) but
# the timing ones. The one that waits longest (the cursor's timers and the
# idle browser, half a minute) starts at once, beside the others, so that
# its waits overlap their work instead of ending the run (node --test takes
# its files in the order of their names).
waits_longest=web/tests/strict.test.js
mapfile -t page_tests < <(find web/tests -name '*.test.js' | sort |
                          grep -vxF -f <(printf '%s\n' "${timing_tests[@]}" "$waits_longest"))
node --test "$waits_longest" >"$log.page" 2>&1 &
page=$!
node --test --test-concurrency=3 "${page_tests[@]}" >"$log.pages" 2>&1 &
pages=$!
background+=("$page" "$pages")
# finish_pages: waits for the page's tests, prints what both runs said, and
# fails if either failed.
finish_pages() {
  local status=0
  wait "$page" || status=$?
  wait "$pages" || status=$?
  cat "$log.page" "$log.pages"
  [ "$status" -eq 0 ] || { echo "FAIL (web) the page's tests"; exit 1; }
}
if [ "$which" = page ]; then
  finish_pages
  exit 0
fi
# The number formats against their reference model in this build's
# arithmetic: 16 ranges of 65,536 floats spread over all the bit patterns
# (both signs, every size from denormals to the largest). One core's work,
# beside the rest.
formats() {
  for part in $(seq 123 4096 65535); do
    node "$web/formats_exhaustive.js" all "$part" 65536 | tail -n 1 || return 1
  done
}
formats >"$log.formats" 2>&1 &
formats_job=$!
# The same random sessions natively and in the web build, beside the rest.
node web/tests/compare.js "$native" "$web/toecalc.js" "${TOECALC_COMPARE_SESSIONS:-2000}" \
  >"$log.compare" 2>&1 &
compare=$!
background+=("$formats_job" "$compare")

failed=0
passed=0
skipped=0
# The stream-mode tests run side by side (natively ctest runs them so too),
# each with its own output: $log.judged/N.{name,log,status}.
mkdir "$log.judged"
judged=()
# judge NAME COMMAND...: starts one test
judge() {
  local name=$1 file=$log.judged/${#judged[@]}
  shift
  printf '%s\n' "$name" >"$file.name"
  (status=0; timeout 300 "$@" >"$file.log" 2>&1 || status=$?; echo "$status" >"$file.status") &
  judged+=($!)
  background+=($!)
}
# verdicts: waits for every test started, then counts them; 77 is a test
# that does not apply here.
verdicts() {
  local file
  wait "${judged[@]}"
  for file in "$log.judged"/*.name; do
    file=${file%.name}
    case $(cat "$file.status") in
      0) passed=$((passed + 1)) ;;
      77) skipped=$((skipped + 1)) ;;
      *) failed=$((failed + 1)); echo "FAIL (web) $(cat "$file.name"):"; tail -20 "$file.log" ;;
    esac
  done
}
judge sessions python3 tests/e2e/run_sessions.py "$web/toecalc-node"
for script in tests/e2e/*_test.sh; do
  case $script in
    # The terminal and the package are native only. Of the stream edges,
    # signals, SIGPIPE and a closed stdout are Node.js's own (the failed
    # writes are tested below); so are files met through links, which its
    # file system layer resolves in its own way.
    *terminal*|*install*|*tmux*|*stream_edges*|*shared_files*) continue ;;
  esac
  judge "$script" bash "$script" "$web/toecalc-node"
done
verdicts
# The stream edges that Node.js leaves to the program: a failed write is
# the native program's status with its one line naming the output and the
# error.
printf '\n1\n2\n3\n4\n1\n\n' >"$log.in"
# on_full_device PROGRAM [ARG]: "status|stderr" of a run writing to /dev/full
on_full_device() {
  local status=0
  "$@" <"$log.in" >/dev/full 2>"$log.err" || status=$?
  echo "$status|$(cat "$log.err")"
}
for args in '' '--help'; do
  # shellcheck disable=SC2086  # no argument, or one
  want=$(on_full_device "$native" $args)
  # shellcheck disable=SC2086
  got=$(on_full_device "$web/toecalc-node" $args)
  if [ "$got" = "$want" ] && [ "${want%%|*}" -eq 74 ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL (web) toecalc-node $args >/dev/full: $got; natively: $want"
  fi
done
rm -f "$log.in" "$log.err"
echo "web stream e2e: $passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ] || exit 1

finish "$compare" "$log.compare" "the native program against the web build"
finish "$formats_job" "$log.formats" "the number formats against their reference"
finish_pages
if [ "$which" = all ]; then
  node --test --test-concurrency=1 "${timing_tests[@]}"
fi
