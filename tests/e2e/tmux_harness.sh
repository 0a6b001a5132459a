# The tmux harness the terminal tests share: a private tmux server, sessions
# that run the program between two `stty -g`, waits on the pane, and the checks
# at the end of a run. Not a test itself (its name does not end in _test.sh).
#
# Set before sourcing it, then source it with the test's arguments:
#   SOCKET        the private tmux socket's name
#   WAIT_SECONDS  how long a wait may take before the test fails
#   END_POLL      seconds between looks (and keys sent) while waiting for the end
#   PANE_EXITS_WITH_STATUS
#     1: the shell around the program records the status after the settings
#        and exits with it, so expect_end checks tmux's pane_dead_status too;
#     0: the shell records the status as soon as the program ends, before the
#        settings, and its own exit status means nothing.
#   source "$(dirname "${BASH_SOURCE[0]}")/tmux_harness.sh" "$@"

: "${SOCKET:?}" "${WAIT_SECONDS:?}" "${END_POLL:?}" "${PANE_EXITS_WITH_STATUS:?}"

BIN=$(readlink -f "${1:?usage: $0 /path/to/toecalc}")
[[ -x $BIN ]] || { echo "FAIL: no binary at $BIN"; exit 1; }
command -v tmux >/dev/null || { echo "FAIL: tmux is not installed"; exit 1; }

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
  echo "FAIL [$TARGET]: $*"
  if [[ -n $TARGET ]]; then
    echo "--- pane $TARGET:"
    tmx capture-pane -p -t "$TARGET" 2>/dev/null
  fi
  exit 1
}

# The shell's last act before it waits: a pane title that tmux takes only
# once it has parsed every byte the program wrote before it, so the checks
# at the end never look at a pane that tmux has not finished drawing.
END_TITLE=shell-after-program
END_MARK="printf '\\033]2;$END_TITLE\\033\\\\'"

# start NAME [WIDTH HEIGHT [ARG...]]: a session running the binary (with the
# ARGs) inside a shell that records the terminal settings before and after
# it, then waits for Enter so that the restored terminal can be looked at
# while it is still in use.
start() {
  TARGET=$1
  local w=${2:-80} h=${3:-30} cmd
  if ((PANE_EXITS_WITH_STATUS)); then
    cmd="stty -g > $WORK/$1.before; \"\$0\" \"\$@\"; s=\$?; stty -g > $WORK/$1.after"
    cmd+="; echo \$s > $WORK/$1.status; $END_MARK; read -r _; exit \$s"
  else
    cmd="stty -g >$WORK/$1.before; \"\$0\" \"\$@\"; echo \$? >$WORK/$1.status; stty -g >$WORK/$1.after"
    cmd+="; $END_MARK; read -r _"
  fi
  tmx start-server \; set -g escape-time 0 \; set -g remain-on-exit on \; \
    set -g default-terminal tmux-256color \; \
    new-session -d -s "$1" -x "$w" -y "$h" bash -c "$cmd" "$BIN" "${@:4}" ||
    fail "cannot start tmux"
}

screen() { tmx capture-pane -p -t "$TARGET"; }
row() { screen | sed -n "${1}p"; }

# poll SECONDS COMMAND...: runs COMMAND every 0.05 s until it succeeds;
# returns 1 once SECONDS have passed without.
poll() {
  local deadline=$((SECONDS + $1))
  shift
  while ((SECONDS <= deadline)); do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}

# shows -F TEXT | -E REGEX: the pane shows it now.
shows() { screen | grep -q "$1" -- "$2"; }

# wait_for TEXT [SECONDS]: polls the pane until TEXT (fixed string) shows.
wait_for() { poll "${2:-$WAIT_SECONDS}" shows -F "$1" || fail "timed out waiting for: $1"; }

# wait_for_re REGEX [SECONDS]
wait_for_re() { poll "${2:-$WAIT_SECONDS}" shows -E "$1" || fail "timed out waiting for /$1/"; }

# wait_row N TEXT: row N reads exactly TEXT (trailing blanks aside).
ROW_GOT=""
row_is() {
  ROW_GOT=$(row "$1" | sed 's/ *$//')
  [[ $ROW_GOT == "$2" ]]
}
wait_row() { poll "$WAIT_SECONDS" row_is "$1" "$2" || fail "row $1 is '$ROW_GOT', expected '$2'"; }

# child_of PID: the process whose parent is PID (from /proc: no procps needed).
child_of() {
  local f pid comm state ppid rest
  for f in /proc/[0-9]*/stat; do
    read -r pid comm state ppid rest <"$f" 2>/dev/null || continue
    [[ $ppid == "$1" ]] && echo "$pid"
  done
}

# app_pid: the program's process, the child of the pane's shell.
app_pid() { child_of "$(tmx display -p -t "$TARGET" '#{pane_pid}')"; }

# ended: the shell has written the last of its files, and tmux has read the
# program's output to its end (the shell's end mark).
ended() {
  if ((PANE_EXITS_WITH_STATUS)); then
    [[ -s $WORK/$TARGET.status ]] || return 1
  else
    [[ -s $WORK/$TARGET.after ]] || return 1
  fi
  [[ $(tmx display -p -t "$TARGET" '#{pane_title}') == "$END_TITLE" ]]
}

# wait_end [KEY]: until the program has ended, sending KEY now and then
# (the wait for a key discards what was typed during its pause).
wait_end() {
  local deadline=$((SECONDS + WAIT_SECONDS))
  while ((SECONDS <= deadline)); do
    ended && return 0
    [[ -n ${1:-} ]] && tmx send-keys -t "$TARGET" "$1"
    sleep "$END_POLL"
  done
  fail "the program did not end"
}

# expect_end STATUS: the exit status, settings restored, main screen back and
# cursor shown; then Enter lets the shell go. Where the shell exits with the
# status, tmux's pane_dead_status must agree where this tmux gets to report
# it (3.3 now and then loses it when the pty closes before the child is
# reaped).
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
  ((PANE_EXITS_WITH_STATUS)) || return 0
  while ((tries++ < 40)); do
    [[ $(tmx display -p -t "$TARGET" '#{pane_dead}') == 1 ]] || { sleep 0.05; continue; }
    pane_status=$(tmx display -p -t "$TARGET" '#{pane_dead_status}')
    [[ -n $pane_status ]] && break
    sleep 0.05
  done
  [[ -z $pane_status || $pane_status == "$1" ]] ||
    fail "pane_dead_status $pane_status, expected $1"
}
