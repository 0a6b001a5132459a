#!/usr/bin/env bash
# Do two builds write the same transcripts? Runs both over the sessions of
# bench/sessions.py (about 300 of them) in stream mode and compares standard
# output, standard error and the exit status of each, byte for byte.
#   bench/same_transcripts.sh OLD_BINARY NEW_BINARY
# A fault report names the failing step by its source file's path: build
# both from the same path (or map one onto the other with
# -fmacro-prefix-map=OLD=NEW) or every fault row differs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
old=$(readlink -f "${1:?usage: $0 OLD_BINARY NEW_BINARY}")
new=$(readlink -f "${2:?usage: $0 OLD_BINARY NEW_BINARY}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$here/sessions.py" "$work/in"
run() {  # run BINARY DIR
  mkdir -p "$2"
  for f in "$work"/in/*.in; do
    b=$(basename "$f" .in)
    status=0
    TOECALC_ACCESS_CODE=k7Q "$1" <"$f" >"$2/$b.out" 2>"$2/$b.err" || status=$?
    echo "$status" >"$2/$b.status"
  done
}
run "$old" "$work/old"
run "$new" "$work/new"
differ=0
for f in "$work"/old/*; do
  cmp -s "$f" "$work/new/$(basename "$f")" || { echo "differs: $(basename "$f")"; differ=$((differ + 1)); }
done
sessions=$(ls "$work"/in | wc -l)
if [ "$differ" -eq 0 ]; then
  echo "all $sessions sessions: the same output, errors and exit status"
else
  echo "$differ files differ over $sessions sessions" >&2
  exit 1
fi
