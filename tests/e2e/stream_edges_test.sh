#!/usr/bin/env bash
# Stream mode at its edges: output that cannot be written (status 74, one
# line on stderr), a broken pipe (SIGPIPE as ever), SIGINT/SIGTERM/SIGHUP
# while the program waits (the screen so far, exactly as at the end of input,
# then 128 + n; a --results file keeps its rows), and --transcript FILE (the same bytes as stdout; a file that
# cannot be created is status 73 before anything runs).
# Usage: stream_edges_test.sh /path/to/toecalc
set -u
bin=${1:?usage: stream_edges_test.sh path/to/toecalc}
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'exec 3>&- 2>/dev/null; rm -rf "$work"' EXIT

run=$'\n1\n2\n3\n4\n1\n\n'  # operation 1, 3 + j4 to exponential form, stop
printf %s "$run" | "$bin" >"$work/expected" 2>/dev/null || fail "the reference run failed"

# one_error_line FILE: stderr held exactly one line naming a write error.
one_error_line() {
  [ "$(wc -l <"$1")" -eq 1 ] && grep -q '^toecalc: ошибка записи: ' "$1"
}

# --- Output that cannot be written: full device, closed stdout, transcript
# or results file on a full device; and --help.
while IFS='|' read -r name cmd; do
  printf %s "$run" | eval "$cmd" 2>"$work/err"
  status=$?
  [ "$status" -eq 74 ] || fail "$name: status $status, want 74"
  one_error_line "$work/err" || fail "$name: stderr: $(cat "$work/err")"
done <<'CASES'
stdout on /dev/full|"$bin" >/dev/full
stdout closed|"$bin" >&-
transcript on /dev/full|"$bin" --transcript /dev/full >/dev/null
results on /dev/full|"$bin" --results /dev/full >/dev/null
--help on /dev/full|"$bin" --help >/dev/full
CASES
grep -q 'No space left on device' "$work/err" || fail "--help: the error is not named"

# --- A reader that goes away: SIGPIPE, as for any filter. Many restarts write
# far more than a pipe holds.
for _ in $(seq 300); do printf '\n9\n'; done >"$work/restarts"
"$bin" <"$work/restarts" 2>"$work/err" | head -n 1 >/dev/null
status=${PIPESTATUS[0]}
[ "$status" -eq 141 ] || fail "broken pipe: status $status, want 141 (SIGPIPE)"
[ -s "$work/err" ] && fail "broken pipe: stderr: $(cat "$work/err")"

# --- Signals while waiting for input. The input comes through a FIFO that
# stays open; the signal goes once the program waits in poll.
partial=$'\n1\n'
printf %s "$partial" | "$bin" >"$work/partial" 2>/dev/null
[ $? -eq 2 ] || fail "the partial reference run did not end for lack of input"
waiting_in_poll() { [[ $(cat "/proc/$1/wchan" 2>/dev/null) == *poll* ]]; }
for case in INT:130 TERM:143 HUP:129; do
  sig=${case%:*} want=${case#*:}
  rm -f "$work/fifo"
  mkfifo "$work/fifo"
  exec 3<>"$work/fifo"
  printf %s "$partial" >&3
  # Background jobs of a script start with SIGINT ignored; the program keeps
  # an ignored signal ignored, so the default is set back for this test.
  env --default-signal=INT "$bin" <"$work/fifo" >"$work/out" 2>"$work/err" &
  pid=$!
  for _ in $(seq 200); do waiting_in_poll "$pid" && break; sleep 0.02; done
  waiting_in_poll "$pid" || fail "SIG$sig: the program never waited for input"
  kill "-$sig" "$pid"
  wait "$pid"
  status=$?
  exec 3>&-
  [ "$status" -eq "$want" ] || fail "SIG$sig: status $status, want $want"
  cmp -s "$work/out" "$work/partial" || fail "SIG$sig: stdout is not the screen so far"
  [ "$(wc -l <"$work/err")" -eq 1 ] && grep -q "SIG$sig" "$work/err" ||
    fail "SIG$sig: stderr: $(cat "$work/err")"
done

# --results with SIGTERM while the program waits after a result: the row
# shown stays in the file.
rm -f "$work/fifo"
mkfifo "$work/fifo"
exec 3<>"$work/fifo"
printf '\n1\n2\n3\n4\n' >&3
"$bin" --results "$work/r.csv" <"$work/fifo" >/dev/null 2>&1 &
pid=$!
for _ in $(seq 200); do waiting_in_poll "$pid" && grep -q ',F,' "$work/r.csv" && break; sleep 0.02; done
kill -TERM "$pid"
wait "$pid"
status=$?
exec 3>&-
[ "$status" -eq 143 ] || fail "--results, SIGTERM: status $status, want 143"
[ "$(cat "$work/r.csv")" = $'operation,quantity,re,im,modulus,angle_deg\n1,F,3,4,5,53.1301422' ] ||
  fail "--results, SIGTERM: the file holds $(cat "$work/r.csv")"

# --- --transcript in stream mode: the file gets what stdout gets; an old,
# longer file is truncated; both spellings of the option work.
for opt in "--transcript" "--transcript="; do
  head -c 20000 /dev/zero >"$work/t.txt"
  if [ "$opt" = "--transcript" ]; then
    printf %s "$run" | "$bin" --transcript "$work/t.txt" >"$work/out" 2>"$work/err"
  else
    printf %s "$run" | "$bin" "--transcript=$work/t.txt" >"$work/out" 2>"$work/err"
  fi
  status=$?
  [ "$status" -eq 0 ] || fail "$opt: status $status"
  cmp -s "$work/out" "$work/expected" || fail "$opt: stdout differs from a run without it"
  cmp -s "$work/t.txt" "$work/expected" || fail "$opt: the file differs from stdout"
done

# A file that cannot be created: status 73, one line, nothing run.
printf %s "$run" | "$bin" --transcript "$work/no/such/dir/t.txt" >"$work/out" 2>"$work/err"
status=$?
[ "$status" -eq 73 ] || fail "unwritable transcript: status $status, want 73"
[ -s "$work/out" ] && fail "unwritable transcript: the program ran"
[ "$(wc -l <"$work/err")" -eq 1 ] && grep -qF "$work/no/such/dir/t.txt" "$work/err" ||
  fail "unwritable transcript: stderr: $(cat "$work/err")"
# The option without its file is a usage error.
"$bin" --transcript </dev/null >/dev/null 2>&1
[ $? -eq 64 ] || fail "--transcript without a file name is not a usage error"
echo PASS
