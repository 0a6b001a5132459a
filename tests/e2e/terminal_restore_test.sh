#!/usr/bin/env bash
# The terminal is always given back. In a private tmux server the program runs
# inside `bash -c 'stty -g >before; toecalc; echo $? >status; stty -g >after'`
# and every way out must leave the settings as they were, the main screen
# back (alternate screen off) and the cursor visible:
#   SIGTERM and SIGHUP while the program waits for input (at 80x30 and in a
#   window too small for it), Ctrl+C while a line is typed ("*Break*", 130),
#   a fault stop (operation 2 with N = 1, A = 0, B = 1: "Division by zero",
#   status 1, after a key), and a normal end (status 0).
# Then a window shrunk below 80x30 shows the message and, enlarged again, the
# screen as it was with the typed text kept.
# Usage: terminal_restore_test.sh /path/to/toecalc
set -u

BIN=$(readlink -f "${1:?usage: $0 /path/to/toecalc}")
[[ -x $BIN ]] || { echo "FAIL: no binary at $BIN"; exit 1; }
command -v tmux >/dev/null || { echo "FAIL: tmux is not installed"; exit 1; }

SOCKET=toecalc-restore-$$
WORK=$(mktemp -d)
tmx() { tmux -L "$SOCKET" -f /dev/null "$@"; }
cleanup() {
  tmx kill-server >/dev/null 2>&1
  rm -rf "$WORK"
}
trap cleanup EXIT
export LC_ALL=C.UTF-8

TARGET=""
fail() {
  echo "FAIL [$TARGET]: $*"
  [[ -n $TARGET ]] && { echo "--- pane:"; tmx capture-pane -p -t "$TARGET" 2>/dev/null; }
  exit 1
}

# start NAME WIDTH HEIGHT: a window running the program between two stty -g.
# The shell then waits for a line, so that the terminal the program left can
# be looked at while it is still in use.
start() {
  TARGET=$1
  local cmd="stty -g >$WORK/$1.before; \"\$0\"; echo \$? >$WORK/$1.status; stty -g >$WORK/$1.after"
  cmd+="; read -r _"
  tmx start-server \; set -g escape-time 0 \; set -g remain-on-exit on \; \
    set -g default-terminal tmux-256color \; \
    new-session -d -s "$1" -x "$2" -y "$3" bash -c "$cmd" "$BIN" || fail "cannot start tmux"
}

screen() { tmx capture-pane -p -t "$TARGET"; }
wait_for() {
  local deadline=$((SECONDS + ${2:-15}))
  while ((SECONDS <= deadline)); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.05
  done
  fail "timed out waiting for: $1"
}
wait_row() {
  local deadline=$((SECONDS + 15)) got
  while ((SECONDS <= deadline)); do
    got=$(screen | sed -n "${1}p" | sed 's/ *$//')
    [[ $got == "$2" ]] && return 0
    sleep 0.05
  done
  fail "row $1 is '$got', expected '$2'"
}
app_pid() {
  local shell_pid
  shell_pid=$(tmx display -p -t "$TARGET" '#{pane_pid}')
  ps -o pid= --ppid "$shell_pid" | tr -d ' '
}

# finish STATUS [KEY]: waits for the end (sending KEY now and then, for the
# wait after a report), then checks the status and the terminal.
finish() {
  local deadline=$((SECONDS + 15))
  until [[ -s $WORK/$TARGET.after ]]; do
    ((SECONDS > deadline)) && fail "the program did not end"
    [[ -n ${2:-} ]] && tmx send-keys -t "$TARGET" "$2"
    sleep 0.2
  done
  local status
  status=$(cat "$WORK/$TARGET.status")
  [[ $status == "$1" ]] || fail "exit status $status, expected $1"
  cmp -s "$WORK/$TARGET.before" "$WORK/$TARGET.after" ||
    fail "stty -g changed: $(cat "$WORK/$TARGET.before") -> $(cat "$WORK/$TARGET.after")"
  [[ $(tmx display -p -t "$TARGET" '#{alternate_on}') == 0 ]] || fail "still on the alternate screen"
  [[ $(tmx display -p -t "$TARGET" '#{cursor_flag}') == 1 ]] || fail "cursor left hidden"
  tmx send-keys -t "$TARGET" Enter
  echo "ok: $TARGET (status $status)"
}

TITLE="Т Е О Р Е Т И Ч Е С К И Е"
TITLE_PROMPT="               Для выбора типа вычислений нажмите ВВОД !?"
MENU="Т И П  О П Е Р А Ц И И"
SMALL="Окно слишком мало"

# --- Signals while waiting for input.
start term 80 30
wait_for "$TITLE"
kill -TERM "$(app_pid)"
finish 143

start hup 80 30
wait_for "$TITLE"
tmx send-keys -t hup Enter
wait_for "$MENU"
tmx send-keys -t hup 4
kill -HUP "$(app_pid)"
finish 129

start term_small 70 24
wait_for "$SMALL"
kill -TERM "$(app_pid)"
finish 143

# --- Ctrl+C while a line is typed.
start break 80 30
wait_for "$TITLE"
tmx send-keys -t break 1 2 3 Left C-c
wait_row 22 "$TITLE_PROMPT 123*Break*"
wait_row 23 "Hit any key to return to system"
finish 130 x

# --- A fault stop: the report, the key, status 1.
start fault 80 30
wait_for "$TITLE"
tmx send-keys -t fault Enter
wait_for "$MENU"
tmx send-keys -t fault 2 Enter
wait_for "N ="
tmx send-keys -t fault 1 Enter
wait_for "A( 1  1 )=?"
tmx send-keys -t fault 0 Enter
wait_for "B( 1 )=?"
tmx send-keys -t fault 1 Enter
wait_for "Division by zero in module QUNDRAL  at address"
wait_for "Hit any key to return to system"
sleep 1
[[ -s $WORK/fault.status ]] && fail "the fault stop did not wait for a key"
finish 1 x

# --- A normal end: operation 1, 3 + j4 to exponential form, stop.
start normal 80 30
wait_for "$TITLE"
tmx send-keys -t normal Enter
wait_for "$MENU"
tmx send-keys -t normal 1 Enter
wait_for "КОД опеpации"
tmx send-keys -t normal 2 Enter
wait_for "Re(Z) ="
tmx send-keys -t normal 3 Enter
wait_for "Im(Z) ="
tmx send-keys -t normal 4 Enter
wait_for "Для прекращения работы"
tmx send-keys -t normal 1 Enter
deadline=$((SECONDS + 15))
until screen | grep -qE '^ {37}\? ?$'; do  # the last prompt: 37 blanks
  ((SECONDS > deadline)) && fail "no last prompt"
  sleep 0.05
done
tmx send-keys -t normal Enter
finish 0

# --- Shrinking below 80x30 and back keeps the screen and the typed text.
start resize 80 30
wait_for "$TITLE"
tmx send-keys -t resize 4 2
wait_row 22 "$TITLE_PROMPT 42"
before=$(screen)
for size in "79 30" "80 29" "40 12"; do
  read -r w h <<<"$size"
  tmx resize-window -t resize -x "$w" -y "$h"
  wait_for "$SMALL"
  screen | grep -qF "$TITLE" && fail "the title is shown in a ${w}x$h window"
  tmx resize-window -t resize -x 80 -y 30
  wait_row 22 "$TITLE_PROMPT 42"
  [[ $(screen) == "$before" ]] || fail "the screen changed after a ${w}x$h window"
done
# Typing goes on where it stopped.
tmx send-keys -t resize 7
wait_row 22 "$TITLE_PROMPT 427"
tmx send-keys -t resize Enter
wait_for "$MENU"
kill -TERM "$(app_pid)"
finish 143

echo "PASS: the terminal is given back"
