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

echo "== 9. Lighthouse 12 (mobile, simulated slow 4G), the site served by python3 -m http.server"
# Lighthouse is not one of the project's packages (it brings some 200 of its
# own): install it once with `npm install --no-save lighthouse@12`.
lighthouse=$(command -v lighthouse || true)
[ -n "$lighthouse" ] || [ ! -x "$here/../node_modules/.bin/lighthouse" ] || lighthouse=$here/../node_modules/.bin/lighthouse
if [ -z "$lighthouse" ]; then
  echo "  not installed (npm install --no-save lighthouse@12): not measured"
else
  port=$((20000 + RANDOM % 20000))
  (cd "$web/site" && exec python3 -m http.server "$port" --bind 127.0.0.1 >/dev/null 2>&1) &
  server=$!
  trap 'kill $server 2>/dev/null' EXIT
  sleep 1
  flags="--headless=new"
  [ "$(id -u)" -ne 0 ] || flags="$flags --no-sandbox"
  out=$(mktemp -d)
  for i in 1 2 3; do
    CHROME_PATH=/usr/bin/chromium "$lighthouse" "http://127.0.0.1:$port/" --quiet --output=json \
      --output-path="$out/$i.json" --chrome-flags="$flags" >/dev/null 2>&1 || echo "  run $i failed"
  done
  node -e '
    const fs = require("fs");
    const runs = fs.readdirSync(process.argv[1]).map((f) => JSON.parse(fs.readFileSync(process.argv[1] + "/" + f)));
    const spread = (xs) => { const s = [...xs].sort((a, b) => a - b);
      return `min ${s[0]} / median ${s[Math.floor(s.length / 2)]} / max ${s[s.length - 1]}`; };
    for (const c of ["performance", "accessibility", "best-practices", "seo"]) {
      console.log(`  ${c}: ${spread(runs.map((r) => r.categories[c].score))}`);
    }
    for (const [name, a] of [["first contentful paint, ms", "first-contentful-paint"],
                             ["largest contentful paint, ms", "largest-contentful-paint"],
                             ["cumulative layout shift", "cumulative-layout-shift"],
                             ["total blocking time, ms", "total-blocking-time"]]) {
      console.log(`  ${name}: ${spread(runs.map((r) => Math.round(r.audits[a].numericValue * 1000) / 1000))}`);
    }' "$out"
  rm -rf "$out"
fi
