#!/usr/bin/env bash
# `make run` and `make` as a user meets them.
# On the built tree of the program it is given (so that nothing is built
# again): make run starts the program at the terminal, and after a Break
# (Ctrl+C at the title, then a key) make ends with status 130 and no error
# line of its own; in stream mode it builds nothing and ends with the
# program's status 0.
# On a new tree, make (make run's build step) configures no test, and of the
# commands its build tool would run (ninja -t commands) every one makes a
# piece of the program or the program itself: no test, no timing program, no
# fuzz target.
# Usage: make_run_test.sh /path/to/build/toecalc (the build tree is its folder)
set -u
bin=${1:?usage: make_run_test.sh path/to/build/toecalc}
# The web build's tests run these scripts against its Node.js wrapper too;
# what is looked at here is the native program's own.
if [ "$(head -c 4 "$bin")" != $'\x7fELF' ]; then echo "SKIP: not the native program"; exit 77; fi
build=$(dirname "$(realpath "$bin")")
[ -f "$build/CMakeCache.txt" ] || { echo "FAIL: $build is not a build tree"; exit 1; }
# make run builds a plain program; a sanitized tree has nothing to add here.
if grep -qE '^(TOECALC_FUZZ:BOOL=ON|TOECALC_SANITIZE:STRING=.)' "$build/CMakeCache.txt"; then
  echo "SKIP: a sanitized build"
  exit 77
fi
# make run configures an existing tree with the package's prefix; on a tree
# configured otherwise it would reconfigure and rebuild it under the tests
# that run beside this one.
if ! grep -qx 'CMAKE_INSTALL_PREFIX:PATH=/usr' "$build/CMakeCache.txt"; then
  echo "SKIP: a tree configured with a prefix other than make's"
  exit 77
fi
src=$(pwd)
[ -f "$src/Makefile" ] || { echo "FAIL: run from the source tree"; exit 1; }
work=$(mktemp -d)
socket=toecalc-make-run-$$
tmx() { tmux -L "$socket" -f /dev/null "$@"; }
trap 'tmx kill-server >/dev/null 2>&1; rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8
# Its own make, not one of a make that runs the suite (whose job server it
# cannot reach).
unset MAKEFLAGS MFLAGS MAKELEVEL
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

tmx start-server \; set -g escape-time 0 \; set -g default-terminal tmux-256color \; \
  new-session -d -s run -x 80 -y 30 \
  "make --no-print-directory -C '$src' run BUILD='$build' 2>&1; echo \"status=\$?\"; read -r _" ||
  fail "cannot start tmux"
wait_for "Т Е О Р Е Т И Ч Е С К И Е" 60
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

printf '\n1\n2\n3\n4\n1\n\n' | make --no-print-directory -C "$src" run BUILD="$build" \
  >"$work/out" 2>"$work/err"
status=$?
[ "$status" -eq 0 ] || fail "stream mode under make run: status $status: $(cat "$work/err")"
[ -s "$work/err" ] && fail "stream mode under make run: stderr: $(cat "$work/err")"
grep -q 'Building' "$work/out" && fail "make run built again on a built tree"
grep -qF 'e^j  53.130' "$work/out" || fail "stream mode under make run: no result"

# A new tree: configured as make configures it; the commands listed, not run.
new=$work/new
make --no-print-directory -C "$src" BUILD="$new" BUILD_TOOL_ARGS='-t commands' >"$work/commands" 2>&1 ||
  fail "make on a new tree: $(tail -n 20 "$work/commands")"
grep -qx 'TOECALC_TESTS:BOOL=OFF' "$new/CMakeCache.txt" || fail "make configured the tests"
grep -oE ' -o [^ ]+' "$work/commands" | cut -c5- >"$work/outputs"
grep -qx toecalc "$work/outputs" || fail "make would not link the program: $(tail -n 5 "$work/commands")"
other=$(grep -vE '^src/|^toecalc$' "$work/outputs")
[ -z "$other" ] || fail "make would build more than the program: $other"
[ -e "$new/toecalc" ] && fail "make built the program when asked only to list its commands"
echo PASS
