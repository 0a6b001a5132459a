#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for SECONDS each, all at once.
#   fuzz/run.sh BUILD_DIR SECONDS
# Each target grows its own corpus in BUILD_DIR/corpus/<target> (seeded from
# fuzz/corpus/<target>); a crash leaves its input in BUILD_DIR/artifacts/<target>/
# to be kept under fuzz/regressions/<target>/ once it is fixed. Prints per
# target the executions, the coverage (cov: edges, ft: features) and the
# outcome; fails when any target found something.
set -uo pipefail
build=${1:?usage: $0 BUILD_DIR SECONDS}
seconds=${2:?usage: $0 BUILD_DIR SECONDS}
src=$(cd "$(dirname "$0")" && pwd)
targets=(fuzz_number_reader fuzz_formats fuzz_line_editor fuzz_program)

declare -A max_len=([fuzz_number_reader]=512 [fuzz_formats]=256 [fuzz_line_editor]=2048
                    [fuzz_program]=16384)
pids=()
for t in "${targets[@]}"; do
  bin=$build/fuzz/$t
  [ -x "$bin" ] || { echo "no $bin" >&2; exit 2; }
  mkdir -p "$build/corpus/$t" "$build/artifacts/$t"
  cp -n "$src/corpus/$t"/* "$build/corpus/$t/" 2>/dev/null
  "$bin" "$build/corpus/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len="${max_len[$t]}" -print_final_stats=1 -artifact_prefix="$build/artifacts/$t/" \
    >"$build/$t.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then outcome=ok; else outcome="FOUND SOMETHING (see $build/$t.log)"; status=1; fi
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/$t.log" | tail -1)
  cov=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$build/$t.log" | tail -1)
  corp=$(find "$build/corpus/$t" -type f | wc -l)
  printf '%-20s %10s execs in %ss, %s, corpus %s: %s\n' "$t" "${execs:-?}" "$seconds" \
    "${cov:-no coverage line}" "$corp" "$outcome"
  if [ "$outcome" != ok ]; then
    grep -E 'ERROR|SUMMARY|^program:|^line editor:|^number reader:|free format|#|artifact' \
      "$build/$t.log" | grep -v '^#[0-9]' | head -15
  fi
done
exit $status
