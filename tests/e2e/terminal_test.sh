#!/usr/bin/env bash
# The terminal front end in a real terminal: a private tmux server at 80x30.
# Checks the colours, the title and the menu, line editing, the restart, a
# too-small window, the break key, SIGTERM, a normal end, and that the
# terminal settings are the same after the run as before it.
# Usage: terminal_test.sh /path/to/toecalc
set -u

SOCKET=toecalc-$$
WAIT_SECONDS=10
END_POLL=0.1
# The pane's exit status is the program's, checked against tmux's own report.
PANE_EXITS_WITH_STATUS=1
source "$(dirname "${BASH_SOURCE[0]}")/tmux_harness.sh" "$@"

cursor() { tmx display -p -t "$TARGET" '#{cursor_y},#{cursor_x}'; }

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
pid=$(app_pid)
[[ -n $pid ]] || fail "cannot find the program's process"
kill -TERM "$pid"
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
