#!/usr/bin/env bash
# `make run` on a clean build tree: it builds the program and nothing else
# (no test, no timing program), starts it at the terminal, and after a
# Break (Ctrl+C at the title, then a key) ends with status 130 and no error
# line of make's; run again in stream mode it rebuilds nothing and ends with
# the program's status 0.
# Usage: make_run_test.sh /path/to/toecalc (only to tell the sanitized suite,
# which has nothing to add here: make run builds its own program)
set -u
bin=${1:?usage: make_run_test.sh path/to/toecalc}
# The web build's tests run these scripts against its Node.js wrapper too;
# what is looked at here is the native program's own.
if [ "$(head -c 4 "$bin")" != $'\x7fELF' ]; then echo "SKIP: not the native program"; exit 77; fi
if ldd "$bin" 2>/dev/null | grep -q libasan; then echo "SKIP: the sanitized suite"; exit 77; fi
src=$(pwd)
[ -f "$src/Makefile" ] || { echo "FAIL: run from the source tree"; exit 1; }
work=$(mktemp -d)
socket=toecalc-make-run-$$
tmx() { tmux -L "$socket" -f /dev/null "$@"; }
trap 'tmx kill-server >/dev/null 2>&1; rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8
fail() {
  echo "FAIL: $*" >&2
  tmx capture-pane -p -S - -t run 2>/dev/null | tail -n 40 >&2
  exit 1
}
shows() { tmx capture-pane -p -S - -t run | grep -qF -- "$1"; }
# wait_for TEXT SECONDS
wait_for() {
  local deadline=$((SECONDS + $2))
  until shows "$1"; do
    ((SECONDS <= deadline)) || fail "timed out waiting for: $1"
    sleep 0.2
  done
}

build=$work/build
tmx start-server \; set -g escape-time 0 \; set -g default-terminal tmux-256color \; \
  new-session -d -s run -x 80 -y 30 \
  "make --no-print-directory -C '$src' run BUILD='$build' 2>&1; echo \"status=\$?\"; read -r _" ||
  fail "cannot start tmux"
# The first build of the program alone.
wait_for "Т Е О Р Е Т И Ч Е С К И Е" 240
tmx send-keys -t run C-c
wait_for "Hit any key" 20
# Keys in the half second after the report are discarded.
deadline=$((SECONDS + 20))
until shows "status="; do
  ((SECONDS <= deadline)) || fail "the run did not end after the Break"
  tmx send-keys -t run Left
  sleep 0.2
done
shows "status=130" || fail "make run after a Break: $(tmx capture-pane -p -t run | grep status=)"
shows "make:" && fail "make wrote an error line"

[ -x "$build/toecalc" ] || fail "no program in the build tree"
built=$(find "$build" -type f -perm -u+x \( -name '*_tests' -o -name 'bessel_timing' -o -name 'fuzz_*' \))
[ -z "$built" ] || fail "make run built more than the program: $built"

printf '\n1\n2\n3\n4\n1\n\n' | make --no-print-directory -C "$src" run BUILD="$build" \
  >"$work/out" 2>"$work/err"
status=$?
[ "$status" -eq 0 ] || fail "stream mode under make run: status $status: $(cat "$work/err")"
[ -s "$work/err" ] && fail "stream mode under make run: stderr: $(cat "$work/err")"
grep -q 'Building' "$work/out" && fail "the second make run built again"
grep -qF 'e^j  53.130' "$work/out" || fail "stream mode under make run: no result"
echo PASS
