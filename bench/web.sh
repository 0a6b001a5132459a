#!/usr/bin/env bash
# The web build's figures: the size of the page's folder (plain and gzip),
# navigation to the title screen, the bytes loaded before it, key to
# changed screen, the 16,259-line paste, Ctrl+C during it, the idle CPU of
# the waiting page in headless Chromium, and a stream-mode run under
# Node.js against the native one.
#   bench/web.sh [build] [build-web]     (make web first)
# Not a test: it prints figures and fails only if something cannot be run.
set -euo pipefail
native=$(readlink -f "${1:-build}")/toecalc
web=$(readlink -f "${2:-build-web}")
here=$(cd "$(dirname "$0")" && pwd)

echo "== 1. page size (build-web/site/, the folder a host copies)"
total=0
gz=0
for path in "$web"/site/*; do
  f=$(basename "$path")
  size=$(stat -c %s "$path")
  zsize=$(gzip -9 -c "$path" | wc -c)
  printf '  %-20s %9d bytes, gzip -9 %8d\n' "$f" "$size" "$zsize"
  total=$((total + size))
  gz=$((gz + zsize))
done
printf '  %-20s %9d bytes, gzip -9 %8d\n' "together" "$total" "$gz"

echo "== 2-8. page timings and the stream run under Node.js"
TOECALC_WEB="$web" node "$here/web.js" "$native" "$web"
