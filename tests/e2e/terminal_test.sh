#!/usr/bin/env bash
# The terminal front end in a real terminal: a private tmux server at 80x30.
# Checks the colours, the title and the menu, line editing, the restart, a
# too-small window, the break key, SIGTERM, a normal end, and that the
# terminal settings are the same after the run as before it.
# Usage: terminal_test.sh /path/to/toecalc
set -u

BIN=$(readlink -f "${1:?usage: $0 /path/to/toecalc}")
[[ -x $BIN ]] || { echo "FAIL: no binary at $BIN"; exit 1; }
command -v tmux >/dev/null || { echo "FAIL: tmux is not installed"; exit 1; }

SOCKET=toecalc-$$
WORK=$(mktemp -d)
tmx() { tmux -L "$SOCKET" -f /dev/null "$@"; }
# TOECALC_KEEP_TMUX=1 leaves the tmux server running, to look at a failure.
cleanup() {
  if [[ -z ${TOECALC_KEEP_TMUX:-} ]]; then
    local socket
    socket=$(tmx display -p '#{socket_path}' 2>/dev/null)
    tmx kill-server >/dev/null 2>&1
    [[ -n $socket && -S $socket ]] && rm -f "$socket"
  fi
  rm -rf "$WORK"
}
trap cleanup EXIT
# capture-pane writes UTF-8 only for a UTF-8 client.
export LC_ALL=C.UTF-8

TARGET=""
fail() {
  echo "FAIL: $*"
  if [[ -n $TARGET ]]; then
    echo "--- pane $TARGET:"
    tmx capture-pane -p -t "$TARGET" 2>/dev/null
  fi
  exit 1
}

# start NAME [WIDTH HEIGHT]: a session running the binary inside a shell that
# records the terminal settings before and after it, then waits for Enter so
# that the restored terminal can be looked at; the pane's exit status is the
# program's.
start() {
  TARGET=$1
  local w=${2:-80} h=${3:-30}
  local cmd="stty -g > $WORK/$1.before; \"\$0\"; s=\$?; stty -g > $WORK/$1.after"
  cmd+="; echo \$s > $WORK/$1.status; read -r _; exit \$s"
  tmx start-server \; set -g escape-time 0 \; set -g remain-on-exit on \; \
    set -g default-terminal tmux-256color \; \
    new-session -d -s "$1" -x "$w" -y "$h" bash -c "$cmd" "$BIN" ||
    fail "cannot start tmux"
}

screen() { tmx capture-pane -p -t "$TARGET"; }
row() { screen | sed -n "${1}p"; }
cursor() { tmx display -p -t "$TARGET" '#{cursor_y},#{cursor_x}'; }

# wait_for TEXT [SECONDS]: polls the pane until TEXT (fixed string) shows.
wait_for() {
  local deadline=$((SECONDS + ${2:-10}))
  while ((SECONDS <= deadline)); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.05
  done
  fail "timed out waiting for: $1"
}

# wait_for_re REGEX [SECONDS]
wait_for_re() {
  local deadline=$((SECONDS + ${2:-10}))
  while ((SECONDS <= deadline)); do
    screen | grep -qE -- "$1" && return 0
    sleep 0.05
  done
  fail "timed out waiting for /$1/"
}

# wait_row N TEXT: row N reads exactly TEXT (trailing blanks aside).
wait_row() {
  local deadline=$((SECONDS + 10)) got
  while ((SECONDS <= deadline)); do
    got=$(row "$1" | sed 's/ *$//')
    [[ $got == "$2" ]] && return 0
    sleep 0.05
  done
  fail "row $1 is '$got', expected '$2'"
}

# child_of PID: the process whose parent is PID (from /proc: no procps needed).
child_of() {
  local f pid comm state ppid rest
  for f in /proc/[0-9]*/stat; do
    read -r pid comm state ppid rest <"$f" 2>/dev/null || continue
    [[ $ppid == "$1" ]] && echo "$pid"
  done
}

ended() { [[ -s $WORK/$TARGET.status ]]; }

# wait_end [KEY]: until the program has ended, sending KEY now and then
# (the wait for a key discards what was typed during its pause).
wait_end() {
  local deadline=$((SECONDS + 10))
  while ((SECONDS <= deadline)); do
    ended && return 0
    [[ -n ${1:-} ]] && tmx send-keys -t "$TARGET" "$1"
    sleep 0.1
  done
  fail "the program did not end"
}

# expect_end STATUS: settings restored, main screen back, cursor shown, and
# the exit status. The shell around the program records its status; tmux's
# pane_dead_status must agree where this tmux gets to report it (3.3 now and
# then loses it when the pty closes before the child is reaped).
expect_end() {
  local status pane_status="" tries=0
  status=$(cat "$WORK/$TARGET.status")
  [[ $status == "$1" ]] || fail "exit status $status, expected $1"
  cmp -s "$WORK/$TARGET.before" "$WORK/$TARGET.after" ||
    fail "terminal settings changed: $(cat "$WORK/$TARGET.before") -> $(cat "$WORK/$TARGET.after")"
  [[ $(tmx display -p -t "$TARGET" '#{alternate_on}') == 0 ]] ||
    fail "still on the alternate screen"
  [[ $(tmx display -p -t "$TARGET" '#{cursor_flag}') == 1 ]] ||
    fail "cursor left hidden"
  tmx send-keys -t "$TARGET" Enter
  while ((tries++ < 40)); do
    [[ $(tmx display -p -t "$TARGET" '#{pane_dead}') == 1 ]] || { sleep 0.05; continue; }
    pane_status=$(tmx display -p -t "$TARGET" '#{pane_dead_status}')
    [[ -n $pane_status ]] && break
    sleep 0.05
  done
  [[ -z $pane_status || $pane_status == "$1" ]] ||
    fail "pane_dead_status $pane_status, expected $1"
}

TITLE="Т Е О Р Е Т И Ч Е С К И Е"
MENU="Т И П  О П Е Р А Ц И И"
CODE_PROMPT="                             Введите  КОД  операции ?"

# Every colour change on the screen must be black text on true white: bright
# white (107 or 48;5;15), never the grey 47 nor the terminal's default.
check_colours() {
  local capture sgr params white=0
  capture=$(tmx capture-pane -p -e -t "$TARGET")
  [[ $capture == $'\e['* ]] || fail "the screen does not start with its colours"
  while read -r sgr; do
    [[ -z $sgr ]] && continue
    params=${sgr:2:${#sgr}-3}
    IFS=';' read -r -a p <<<"$params"
    local i=0
    while ((i < ${#p[@]})); do
      case ${p[i]} in
        30) ;;
        107) white=1 ;;
        38) [[ ${p[i + 1]:-} == 5 && ${p[i + 2]:-} == 0 ]] || fail "foreground $params"
            i=$((i + 2)) ;;
        48) [[ ${p[i + 1]:-} == 5 && ${p[i + 2]:-} == 15 ]] || fail "background $params"
            white=1
            i=$((i + 2)) ;;
        *) fail "unexpected colour attribute '$params' (not black on true white)" ;;
      esac
      i=$((i + 1))
    done
  done < <(grep -oE $'\e\\[[0-9;]*m' <<<"$capture" | sort -u)
  ((white)) || fail "no white background"
}

# --- 1. Title, colours, menu, restart on code 9, editing, the break key.
start main
wait_for "$TITLE"
wait_row 22 "               Для выбора типа вычислений нажмите ВВОД !?"
[[ $(cursor) == 21,58 ]] || fail "cursor at $(cursor) on the title, expected 21,58"
check_colours
tmx send-keys -t main Enter
wait_for "$MENU"
wait_for "Введите  КОД  операции"
check_colours
[[ $(cursor) == 27,54 ]] || fail "cursor at $(cursor) at the menu prompt, expected 27,54"

tmx send-keys -t main 9 Enter
wait_for "$TITLE"
screen | grep -qF "$MENU" && fail "the menu is still shown after code 9"
tmx send-keys -t main Enter
wait_for "$MENU"

# Overwrite by default, Insert, Home, End, Backspace, Delete, Left.
tmx send-keys -t main 12345 Home 9
wait_row 28 "$CODE_PROMPT 92345"
tmx send-keys -t main IC 8
wait_row 28 "$CODE_PROMPT 982345"
tmx send-keys -t main End BSpace Home Right DC
wait_row 28 "$CODE_PROMPT 9234"
[[ $(cursor) == 27,55 ]] || fail "cursor at $(cursor) after editing, expected 27,55"
tmx send-keys -t main Left C-c
wait_row 28 "$CODE_PROMPT 9234*Break*"
wait_row 29 "Hit any key to return to system"
wait_end x
expect_end 130

# --- 2. A window too small at start and later; nothing typed is lost.
start small 60 20
wait_for "Окно слишком мало"
wait_for "80×30"
tmx resize-window -t small -x 80 -y 30
wait_for "$TITLE"
tmx send-keys -t small 12
wait_row 22 "               Для выбора типа вычислений нажмите ВВОД !? 12"
tmx resize-window -t small -x 79 -y 30
wait_for "Окно слишком мало"
screen | grep -qF "$TITLE" && fail "the title is shown in a too small window"
tmx resize-window -t small -x 80 -y 30
wait_row 22 "               Для выбора типа вычислений нажмите ВВОД !? 12"
check_colours

# SIGTERM while waiting for a line: status 128 + 15, terminal given back.
shell_pid=$(tmx display -p -t small '#{pane_pid}')
app_pid=$(child_of "$shell_pid")
[[ -n $app_pid ]] || fail "cannot find the program's process"
kill -TERM "$app_pid"
wait_end
expect_end 143

# --- 3. A normal end through operation 1 and FinishRun.
start normal
wait_for "$TITLE"
tmx send-keys -t normal Enter
wait_for "$MENU"
tmx send-keys -t normal 1 Enter
wait_for "ОПЕРАЦИИ С КОМПЛЕКСНЫМИ ЧИСЛАМИ"
# Conversion of 3 + j4 to exponential form, then stop at the continue prompt.
wait_for "КОД опеpации"
tmx send-keys -t normal 2 Enter
wait_for "Re(Z) ="
tmx send-keys -t normal 3 Enter
wait_for "Im(Z) ="
tmx send-keys -t normal 4 Enter
wait_for "Для прекращения работы"
tmx send-keys -t normal 1 Enter
# FinishRun: a prompt of 37 blanks.
wait_for_re '^ {37}\? ?$'
tmx send-keys -t normal Enter
wait_end
expect_end 0

# --- 4. The fault stop waits for a key and ends with status 1: a table of
# 201 x 201 reals is beyond the 65,536 bytes an array may take.
start fault
wait_for "$TITLE"
tmx send-keys -t fault Enter
wait_for "$MENU"
tmx send-keys -t fault 2 Enter
wait_for "ЧИСЛО УРАВНЕНИЙ"
tmx send-keys -t fault 200 Enter
wait_for_re "^Subscript out of range in module QUNDRAL  at address [0-9A-F]{4}:[0-9A-F]{4}$"
wait_for "Hit any key to return to system"
wait_end x
expect_end 1

echo "PASS: terminal front end"
