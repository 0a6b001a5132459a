#!/usr/bin/env bash
# The web build's figures: the size of the page folder (plain and gzip),
# navigation to the title screen and key to changed screen in headless
# Chromium, and a stream-mode run under Node.js against the native one.
#   bench/web.sh [build] [build-web]     (make web first)
# Not a test: it prints figures and fails only if something cannot be run.
set -euo pipefail
native=$(readlink -f "${1:-build}")/toecalc
web=$(readlink -f "${2:-build-web}")
here=$(cd "$(dirname "$0")" && pwd)

echo "== 1. page size (the files a host copies)"
total=0
gz=0
for f in index.html toecalc.js sodium.js toecalc.conf; do
  size=$(stat -c %s "$web/$f")
  zsize=$(gzip -9 -c "$web/$f" | wc -c)
  printf '  %-14s %9d bytes, gzip -9 %8d\n' "$f" "$size" "$zsize"
  total=$((total + size))
  gz=$((gz + zsize))
done
printf '  %-14s %9d bytes, gzip -9 %8d\n' "together" "$total" "$gz"

echo "== 2-4. page timings and the stream run under Node.js"
# The page copies served over HTTP come from the same folder.
TOECALC_WEB="$web" node "$here/web.js" "$native" "$web"
