#!/usr/bin/env bash
# Checks a format over every finite float, in parts on all cores.
#   fuzz/formats_exhaustive.sh FORMAT [BUILD_DIR] [JOBS] [PARTS]
#   FORMAT: free, "##.#####^^^^", another picture, or all
# Defaults: build/, one job per core, 256 parts. Prints one line per part,
# then the totals and the wall time; fails on any mismatch.
set -euo pipefail
format=${1:?usage: $0 FORMAT [BUILD_DIR] [JOBS] [PARTS]}
build=${2:-build}
jobs=${3:-$(nproc)}
parts=${4:-256}
bin=$build/fuzz/formats_exhaustive
[ -x "$bin" ] || { echo "no $bin: build first (make)" >&2; exit 2; }
log=$(mktemp)
trap 'rm -f "$log"' EXIT
start=$(date +%s.%N)
status=0
seq 0 $((parts - 1)) | xargs -P "$jobs" -I{} "$bin" "$format" {} "$parts" >"$log" || status=$?
end=$(date +%s.%N)
grep -E '^(MISMATCH|BASIS)' "$log" | head -20 || true
awk -v fmt="$format" -v wall="$(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }')" -v jobs="$jobs" '
  /^range/ { n += $5; mis += $7; basis += $9; parts++ }
  END { printf "%s: %d parts, %.0f floats, %.0f mismatches, %.0f basis differences, %.1f s wall on %d jobs\n",
               fmt, parts, n, mis, basis, wall, jobs }' "$log"
exit $status
