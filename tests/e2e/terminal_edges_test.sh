#!/usr/bin/env bash
# The terminal front end at its edges, in a private tmux server (which ignores
# the window-size request, so the size message stays in use):
#   - keys typed while the window is too small act on the hidden screen and
#     show once it is large enough; the message says how to leave;
#   - Ctrl+C in a window too small at start: the message says that any key
#     leaves, and the key ends the run with 130;
#   - --transcript FILE: the file holds exactly what stream mode writes for
#     the same typed lines, at a normal end, a fault stop and SIGTERM; after a
#     fault the pane shows why the run ended; a file that cannot be created
#     is status 73 before the screen is set up;
#   - --results FILE and --steps FILE: what stream mode writes, kept at
#     SIGTERM; with --steps the transcript is the same as without;
#   - Ctrl+Z under a shell with job control stops the program with the
#     terminal given back (main screen, the shell's modes), and fg paints the
#     screen again, typed text included; Ctrl+L paints it again after another
#     process wrote over it;
#   - a broken UTF-8 sequence is one replacement character, and the key that
#     follows it counts.
# Usage: terminal_edges_test.sh /path/to/toecalc
set -u

SOCKET=toecalc-edges-$$
WAIT_SECONDS=15
END_POLL=0.2
PANE_EXITS_WITH_STATUS=0
source "$(dirname "${BASH_SOURCE[0]}")/tmux_harness.sh" "$@"

TITLE="Т Е О Р Е Т И Ч Е С К И Е"
MENU="Т И П  О П Е Р А Ц И И"
SMALL="Окно слишком мало"
CODE_PROMPT="                             Введите  КОД  операции ?"

finish() {
  wait_end "${2:-}"
  expect_end "$1"
  echo "ok: $TARGET (status $1)"
}

# type_steps "KEYS|SHOWN"...: sends each KEYS to the session and waits until
# the pane shows SHOWN.
type_steps() {
  local step keys shown
  for step in "$@"; do
    IFS='|' read -r keys shown <<<"$step"
    # shellcheck disable=SC2086
    tmx send-keys -t "$TARGET" $keys
    wait_for "$shown"
  done
}

# --- Typing on while the window is too small: at the menu 4, then in an
# 80x24 window Backspace, 1 and Enter: operation 1 starts unseen.
start blind 80 30
wait_for "$TITLE"
tmx send-keys -t blind Enter
wait_for "$MENU"
tmx send-keys -t blind 4
wait_row 28 "$CODE_PROMPT 4"
tmx resize-window -t blind -x 80 -y 24
wait_for "$SMALL"
wait_for "Ctrl+C"
tmx send-keys -t blind BSpace 1 Enter
tmx resize-window -t blind -x 80 -y 30
wait_for "ОПЕРАЦИИ С КОМПЛЕКСНЫМИ ЧИСЛАМИ"
wait_for "КОД опеpации"
kill -TERM "$(app_pid)"
finish 143

# --- Ctrl+C in a window too small from the start.
start small_break 60 20
wait_for "$SMALL"
tmx send-keys -t small_break C-c
wait_for "любую клавишу"
finish 130 x

# --- --transcript FILE against stream mode with the same typed lines.
# same_as_stream NAME LINES: the file of session NAME equals stream mode's
# output for LINES.
same_as_stream() {
  printf %s "$2" | "$BIN" >"$WORK/$1.stream" 2>/dev/null
  cmp -s "$WORK/$1.txt" "$WORK/$1.stream" ||
    fail "the transcript differs from stream mode: $(diff "$WORK/$1.txt" "$WORK/$1.stream" | head -20)"
}

# A normal end: 3 + j4 to exponential form, stop, the last Enter; the steps
# written beside leave the screen as it is.
start normal 80 30 --transcript "$WORK/normal.txt" --steps "$WORK/normal.md"
wait_for "$TITLE"
type_steps "Enter|$MENU" "1 Enter|КОД опеpации" "2 Enter|Re(Z) =" "3 Enter|Im(Z) =" \
           "4 Enter|Для прекращения работы"
tmx send-keys -t normal 1 Enter
wait_for_re '^ {37}\? ?$'
tmx send-keys -t normal Enter
finish 0
same_as_stream normal $'\n1\n2\n3\n4\n1\n\n'

# --results FILE at the terminal: the rows stream mode writes for the same
# lines, kept when SIGTERM ends the run at the prompt after the result.
start results 80 30 --results "$WORK/results.csv" --steps "$WORK/results.md"
wait_for "$TITLE"
type_steps "Enter|$MENU" "1 Enter|КОД опеpации" "2 Enter|Re(Z) =" "3 Enter|Im(Z) =" \
           "4 Enter|Для прекращения работы"
kill -TERM "$(app_pid)"
finish 143
printf '\n1\n2\n3\n4\n' |
  "$BIN" --results "$WORK/results.stream.csv" --steps "$WORK/results.stream.md" >/dev/null 2>&1
grep -qx '1,F,3,4,5,53.1301422' "$WORK/results.csv" || fail "--results: $(cat "$WORK/results.csv")"
cmp -s "$WORK/results.csv" "$WORK/results.stream.csv" || fail "--results differs from stream mode"
grep -q '^## Операция 1: F$' "$WORK/results.md" || fail "--steps: $(cat "$WORK/results.md")"
cmp -s "$WORK/results.md" "$WORK/results.stream.md" || fail "--steps differs from stream mode"

# A fault stop: operation 2, N = 1, A = 0, B = 1. The transcript ends with
# the report row, as in stream mode; the reason is on the pane afterwards.
start fault 80 30 --transcript "$WORK/fault.txt"
wait_for "$TITLE"
type_steps "Enter|$MENU" "2 Enter|N=" "1 Enter|A( 1  1 )=" "1E-30 Enter|B( 1 )=" \
           "1E30 Enter|Hit any key to return to system"
finish 1 x
# The line may wrap: joined rows, scrolled-off ones included.
tmx capture-pane -p -J -S - -t fault |
  grep -qF "toecalc: работа прервана: Overflow (переполнение) — проверьте исходные данные" ||
  fail "the fault is not named after the run"
same_as_stream fault $'\n2\n1\n1E-30\n1E30\n'

# SIGTERM at the menu: the screen so far.
start signal 80 30 --transcript "$WORK/signal.txt"
wait_for "$TITLE"
tmx send-keys -t signal Enter
wait_for "$MENU"
kill -TERM "$(app_pid)"
finish 143
same_as_stream signal $'\n'

# A file that cannot be created: status 73, the screen never set up.
start nofile 80 30 --transcript "$WORK/no/such/dir/t.txt"
wait_end
[[ $(cat "$WORK/nofile.status") == 73 ]] || fail "status $(cat "$WORK/nofile.status"), want 73"
wait_for "нельзя создать файл протокола"
screen | grep -qF "$TITLE" && fail "the title was shown"
expect_end 73
echo "ok: nofile"

# --- Ctrl+Z and fg, twice, under an interactive shell (a job-control shell:
# in a pane without one the stop signal is discarded, as for any program).
TARGET=suspend
tmx start-server \; set -g escape-time 0 \; set -g default-terminal tmux-256color \; \
  new-session -d -s suspend -x 80 -y 30 \
  "env -i PATH=$PATH TERM=tmux-256color LC_ALL=C.UTF-8 PS1='$ ' bash --norc --noprofile -i" ||
  fail "cannot start tmux"
wait_for '$'
tmx send-keys -t suspend "stty -g >$WORK/shell.modes; \"$BIN\"" Enter
wait_for "$TITLE"
stopped_at_prompt() {
  shows -F "Stopped" && [[ $(tmx display -p -t suspend '#{alternate_on}') == 0 ]]
}
# suspend_and_resume SHOWN: Ctrl+Z, the shell's terminal back, fg, SHOWN again.
suspend_and_resume() {
  tmx send-keys -t suspend C-z
  poll "$WAIT_SECONDS" stopped_at_prompt || fail "Ctrl+Z did not stop the program"
  tmx send-keys -t suspend clear Enter
  wait_for_re '^\$ ?$'
  tmx send-keys -t suspend "stty -g >$WORK/stopped.modes; fg" Enter
  wait_for "$1"
  [[ $(tmx display -p -t suspend '#{alternate_on}') == 1 ]] || fail "fg: not on the program's screen"
  cmp -s "$WORK/shell.modes" "$WORK/stopped.modes" ||
    fail "the terminal's modes were not given back while stopped"
}
suspend_and_resume "$TITLE"
tmx send-keys -t suspend Enter
wait_for "$MENU"
tmx send-keys -t suspend 4
wait_row 28 "$CODE_PROMPT 4"
suspend_and_resume "$MENU"
wait_row 28 "$CODE_PROMPT 4"
tmx send-keys -t suspend C-c
wait_for "Hit any key"
# Keys during the pause after the report are discarded: Left until one
# counts (at the shell's empty line it does nothing).
left_until_prompt() { tmx send-keys -t suspend Left; sleep 0.1; shows -E '^\$ ?$'; }
poll "$WAIT_SECONDS" left_until_prompt || fail "the key after the break did not end the run"
tmx send-keys -t suspend 'echo "status=$?"' Enter
wait_for "status=130"
echo "ok: suspend (Ctrl+Z, fg)"

# --- Ctrl+L after another process wrote over the screen.
start redraw 80 30
wait_for "$TITLE"
printf 'SCRIBBLED OVER' >"$(tmx display -p -t redraw '#{pane_tty}')"
wait_for "SCRIBBLED OVER"
tmx send-keys -t redraw C-l
poll "$WAIT_SECONDS" eval '! shows -F "SCRIBBLED OVER"' || fail "Ctrl+L did not paint the screen again"
wait_for "$TITLE"
tmx send-keys -t redraw Enter
wait_for "$MENU"
kill -TERM "$(app_pid)"
finish 143

# --- Broken UTF-8 sequences at the menu prompt, each followed by a digit:
# a lone lead byte, a stray continuation byte, a three-byte sequence cut
# after two bytes; and a whole one.
start utf8 80 30
wait_for "$TITLE"
tmx send-keys -t utf8 Enter
wait_for "$MENU"
while IFS='|' read -r bytes shown; do
  # shellcheck disable=SC2086
  tmx send-keys -t utf8 -H $bytes
  wait_row 28 "$CODE_PROMPT $shown"
  tmx send-keys -t utf8 BSpace BSpace
  wait_row 28 "$CODE_PROMPT"
done <<'CASES'
d0 34|�4
80 35|�5
e2 82 36|�6
d0 b6 37|ж7
CASES
kill -TERM "$(app_pid)"
finish 143

echo "PASS: terminal edges"
