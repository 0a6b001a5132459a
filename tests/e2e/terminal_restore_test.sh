#!/usr/bin/env bash
# The terminal is always given back. In a private tmux server the program runs
# inside `bash -c 'stty -g >before; toecalc; echo $? >status; stty -g >after'`
# and every way out must leave the settings as they were, the main screen
# back (alternate screen off) and the cursor visible:
#   every ending signal while the program waits for input (128 + n; the
#   alternate screen on before it), SIGTERM and SIGHUP at the menu and in a
#   window too small for it, Ctrl+C while a line is typed ("*Break*", 130),
#   a signal during the wait for a key after the Break (128 + n, not 130), a
#   --results FIFO whose reader has gone (a write error, 74, not SIGPIPE),
#   /dev/tty as the transcript (refused, 64),
#   a fault stop (operation 2 with N = 1, A = 1E-30, B = 1E30: "Overflow",
#   status 1, after a key), and a normal end (status 0).
# Then a window shrunk below 80x30 shows the message and, enlarged again, the
# screen as it was with the typed text kept.
# Usage: terminal_restore_test.sh /path/to/toecalc
set -u

SOCKET=toecalc-restore-$$
WAIT_SECONDS=15
END_POLL=0.2
# The status is recorded as soon as the program ends; the shell's own exit
# status is not looked at.
PANE_EXITS_WITH_STATUS=0
source "$(dirname "${BASH_SOURCE[0]}")/tmux_harness.sh" "$@"

# finish STATUS [KEY]: waits for the end (sending KEY now and then, for the
# wait after a report), then checks the status and the terminal.
finish() {
  wait_end "${2:-}"
  expect_end "$1"
  echo "ok: $TARGET (status $(cat "$WORK/$TARGET.status"))"
}

# answer PROMPT KEY...: waits for the prompt, then types the keys and Enter.
answer() {
  wait_for "$1"
  tmx send-keys -t "$TARGET" "${@:2}" Enter
}

# convert_3_4: from the title to 3 + j4 in exponential form (operation 1).
convert_3_4() {
  answer "$TITLE"
  answer "$MENU" 1
  answer "КОД опеpации" 2
  answer "Re(Z) =" 3
  answer "Im(Z) =" 4
}

TITLE="Т Е О Р Е Т И Ч Е С К И Е"
TITLE_PROMPT="               Для выбора типа вычислений нажмите ВВОД !?"
MENU="Т И П  О П Е Р А Ц И И"
SMALL="Окно слишком мало"

# --- Every ending signal while waiting for input: the terminal back as
# stty -g had it, the main screen back, 128 + n.
for case in HUP:129 INT:130 QUIT:131 USR1:138 USR2:140 PIPE:141 ALRM:142 TERM:143 \
            XCPU:152 XFSZ:153 VTALRM:154 PROF:155 RTMIN:162; do
  sig=${case%:*}
  start "sig_$sig" 80 30
  wait_for "$TITLE"
  [[ $(tmx display -p -t "sig_$sig" '#{alternate_on}') == 1 ]] ||
    fail "the program did not take the alternate screen"
  kill "-$sig" "$(app_pid)"
  finish "${case#*:}"
done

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

# --- A signal while "Hit any key" waits after a Break: the signal's status.
for case in TERM:143 HUP:129 QUIT:131; do
  start "break_${case%:*}" 80 30
  wait_for "$TITLE"
  tmx send-keys -t "break_${case%:*}" C-c
  wait_for "Hit any key to return to system"
  kill "-${case%:*}" "$(app_pid)"
  finish "${case#*:}"
done

# --- A --results FIFO whose reader has gone: the first row is a write
# error naming the file, not a death by SIGPIPE.
mkfifo "$WORK/fifo"
(head -c 1 <"$WORK/fifo" >/dev/null &)
start fifo 80 30 --results "$WORK/fifo"
convert_3_4
wait_end
shows -F "toecalc: ошибка записи результатов $WORK/fifo: Broken pipe" ||
  fail "no line names the results file"
finish 74

# --- The terminal itself as the transcript would write into the screen:
# refused before the screen is set up.
start ttyfile 80 30 --transcript /dev/tty
wait_end
shows -F "toecalc: файл протокола /dev/tty и экран терминала - один и тот же файл" ||
  fail "the terminal as the transcript was not refused"
finish 64

# --- A fault stop: the report, the key, status 1.
start fault 80 30
wait_for "$TITLE"
tmx send-keys -t fault Enter
wait_for "$MENU"
tmx send-keys -t fault 2 Enter
wait_for "N ="
tmx send-keys -t fault 1 Enter
wait_for "A( 1  1 )=?"
tmx send-keys -t fault 1E-30 Enter
wait_for "B( 1 )=?"
tmx send-keys -t fault 1E30 Enter
wait_for "Overflow in module QUNDRAL  at address"
wait_for "Hit any key to return to system"
sleep 1
[[ -s $WORK/fault.status ]] && fail "the fault stop did not wait for a key"
finish 1 x

# --- A normal end: operation 1, 3 + j4 to exponential form, stop.
start normal 80 30
convert_3_4
answer "Для прекращения работы" 1
wait_for_re '^ {37}\? ?$'  # the last prompt: 37 blanks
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
