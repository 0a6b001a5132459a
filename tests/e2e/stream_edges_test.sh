#!/usr/bin/env bash
# Stream mode at its edges: output that cannot be written (status 74, one
# line on stderr naming the output), a broken pipe (a write error too), the
# ending signals while the program waits for input (the screen so far,
# exactly as at the end of input, in stdout and in the --transcript file,
# then 128 + n; a --results file keeps its rows) and while its write to a
# reader that never reads waits (the end at once, what was written stays),
# and --transcript FILE
# (the same bytes as stdout; a file that
# cannot be created is status 73 before anything runs).
# Usage: stream_edges_test.sh /path/to/toecalc
set -u
bin=${1:?usage: stream_edges_test.sh path/to/toecalc}
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'exec 3>&- 2>/dev/null; rm -rf "$work"' EXIT

run=$'\n1\n2\n3\n4\n1\n\n'  # operation 1, 3 + j4 to exponential form, stop
printf %s "$run" | "$bin" >"$work/expected" 2>/dev/null || fail "the reference run failed"

# --- Output that cannot be written: full device, closed stdout, transcript
# or results file on a full device; and --help. One line naming the output.
while IFS='|' read -r name cmd line; do
  printf %s "$run" | eval "$cmd" 2>"$work/err"
  status=$?
  [ "$status" -eq 74 ] || fail "$name: status $status, want 74"
  [ "$(cat "$work/err")" = "$line" ] || fail "$name: stderr: $(cat "$work/err")"
done <<'CASES'
stdout on /dev/full|"$bin" >/dev/full|toecalc: ошибка записи стандартного вывода: No space left on device
stdout closed|"$bin" >&-|toecalc: ошибка записи стандартного вывода: Bad file descriptor
transcript on /dev/full|"$bin" --transcript /dev/full >/dev/null|toecalc: ошибка записи протокола /dev/full: No space left on device
results on /dev/full|"$bin" --results /dev/full >/dev/null|toecalc: ошибка записи результатов /dev/full: No space left on device
--help on /dev/full|"$bin" --help >/dev/full|toecalc: ошибка записи стандартного вывода: No space left on device
CASES

# --- A reader that goes away: a write error (EPIPE), not a death by
# SIGPIPE. Many restarts write far more than a pipe holds.
for _ in $(seq 300); do printf '\n9\n'; done >"$work/restarts"
"$bin" <"$work/restarts" 2>"$work/err" | head -n 1 >/dev/null
status=${PIPESTATUS[0]}
[ "$status" -eq 74 ] || fail "broken pipe: status $status, want 74"
[ "$(cat "$work/err")" = "toecalc: ошибка записи стандартного вывода: Broken pipe" ] ||
  fail "broken pipe: stderr: $(cat "$work/err")"
# The same for --help, on a pipe whose reader is gone before it starts: a
# FIFO opened both ways, then its reading end closed.
mkfifo "$work/gone"
exec 4<>"$work/gone" 5>"$work/gone" 4<&-
"$bin" --help >&5 2>"$work/err"
status=$?
exec 5>&-
[ "$status" -eq 74 ] || fail "--help, broken pipe: status $status, want 74"
[ "$(cat "$work/err")" = "toecalc: ошибка записи стандартного вывода: Broken pipe" ] ||
  fail "--help, broken pipe: stderr: $(cat "$work/err")"
# The same for a FIFO as --transcript whose reader has gone.
rm -f "$work/fifo"
mkfifo "$work/fifo"
(head -c 1 <"$work/fifo" >/dev/null &)
"$bin" --transcript "$work/fifo" <"$work/restarts" >/dev/null 2>"$work/err"
status=$?
[ "$status" -eq 74 ] || fail "transcript FIFO without a reader: status $status, want 74"
[ "$(cat "$work/err")" = "toecalc: ошибка записи протокола $work/fifo: Broken pipe" ] ||
  fail "transcript FIFO without a reader: stderr: $(cat "$work/err")"

# --- Signals while waiting for input. The input comes through a FIFO that
# stays open; the signal goes once the program waits in poll.
partial=$'\n1\n'
printf %s "$partial" | "$bin" >"$work/partial" 2>/dev/null
[ $? -eq 2 ] || fail "the partial reference run did not end for lack of input"
waiting_in_poll() { [[ $(cat "/proc/$1/wchan" 2>/dev/null) == *poll* ]]; }
for case in INT:130 TERM:143 HUP:129 QUIT:131 ALRM:142 USR1:138 USR2:140 PIPE:141 XFSZ:153 \
            VTALRM:154 PROF:155 XCPU:152 RTMIN:162; do
  sig=${case%:*} want=${case#*:}
  rm -f "$work/fifo" "$work/t.txt"
  mkfifo "$work/fifo"
  exec 3<>"$work/fifo"
  printf %s "$partial" >&3
  # Background jobs of a script start with SIGINT and SIGQUIT ignored; the
  # program keeps an ignored signal ignored, so the defaults are set back.
  env --default-signal=INT,QUIT "$bin" --transcript "$work/t.txt" <"$work/fifo" >"$work/out" \
    2>"$work/err" &
  pid=$!
  for _ in $(seq 200); do waiting_in_poll "$pid" && break; sleep 0.02; done
  waiting_in_poll "$pid" || fail "SIG$sig: the program never waited for input"
  kill "-$sig" "$pid"
  wait "$pid"
  status=$?
  exec 3>&-
  [ "$status" -eq "$want" ] || fail "SIG$sig: status $status, want $want"
  cmp -s "$work/out" "$work/partial" || fail "SIG$sig: stdout is not the screen so far"
  cmp -s "$work/t.txt" "$work/partial" || fail "SIG$sig: the transcript is not the screen so far"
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
# --- Signals while a write blocks: standard output is a FIFO that is held
# open and never read, so the transcript of many restarts fills it. The run
# ends promptly (the bound allows for a loaded machine and the sanitizers;
# it takes some 50 ms), with the status and the line as above, and stdout
# holds a beginning of the transcript.
for _ in $(seq 20000); do printf '\n8\n'; done >"$work/many"
"$bin" <"$work/many" >"$work/many.expected" 2>/dev/null
# The input is a file: a wait in poll is the wait for room in the FIFO.
waiting_in_write() { [[ $(cat "/proc/$1/wchan" 2>/dev/null) == *poll* ]]; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }
for case in INT:130 TERM:143 HUP:129 QUIT:131 ALRM:142; do
  sig=${case%:*} want=${case#*:}
  rm -f "$work/fifo"
  mkfifo "$work/fifo"
  exec 3<>"$work/fifo"
  env --default-signal=INT,QUIT "$bin" <"$work/many" >"$work/fifo" 2>"$work/err" &
  pid=$!
  for _ in $(seq 200); do waiting_in_write "$pid" && break; sleep 0.02; done
  waiting_in_write "$pid" || fail "SIG$sig: the program never waited to write"
  started=$(now_ms)
  kill "-$sig" "$pid"
  # A run that does not end is killed, so that the test fails instead of hanging.
  # (Without the FIFO: its end would keep the reader below waiting.)
  (sleep 10; kill -KILL "$pid" 2>/dev/null) 3>&- & watchdog=$!
  wait "$pid"
  status=$?
  took=$(($(now_ms) - started))
  kill "$watchdog" 2>/dev/null
  # What the program wrote is still in the FIFO: a reader takes it, and the
  # end of file comes once the shell lets go of its end.
  exec 4<"$work/fifo" 3>&-
  cat <&4 >"$work/out"
  exec 4<&-
  [ "$status" -eq "$want" ] || fail "SIG$sig on a blocked write: status $status, want $want"
  ((took < 1000)) || fail "SIG$sig on a blocked write: the run took $took ms to end"
  [ "$(wc -l <"$work/err")" -eq 1 ] && grep -q "SIG$sig" "$work/err" ||
    fail "SIG$sig on a blocked write: stderr: $(cat "$work/err")"
  [ -s "$work/out" ] && cmp "$work/out" "$work/many.expected" 2>&1 | grep -q 'EOF on' ||
    fail "SIG$sig on a blocked write: stdout is not a beginning of the transcript"
done

# --- How a run ends, on stderr after the transcript: one line each, in
# Russian, with the status. Operation 2 with N = 128 is a fault stop; input
# that ends at the menu ran out; a directory as stdin is a read error, not
# the end of input.
while IFS='|' read -r name input want line; do
  eval "\"\$bin\" $input" >"$work/out" 2>"$work/err"
  status=$?
  [ "$status" -eq "$want" ] || fail "$name: status $status, want $want"
  [ "$(cat "$work/err")" = "$line" ] || fail "$name: stderr: $(cat "$work/err")"
done <<'CASES'
fault stop|< <(printf '\n2\n128\n')|1|toecalc: работа прервана: Subscript out of range (индекс вне допустимых границ) — проверьте исходные данные
input ended|< <(printf '\n')|2|toecalc: ввод кончился, когда программа ещё ждала данных
directory as input|</|74|toecalc: ошибка чтения стандартного ввода: Is a directory
CASES
# The fault's line follows the whole transcript, report row included.
printf '\n2\n128\n' | "$bin" >"$work/out" 2>&1
tail -n 3 "$work/out" | head -n 1 | grep -q '^Subscript out of range in module' &&
  tail -n 1 "$work/out" | grep -q '^toecalc: работа прервана: Subscript out of range' ||
  fail "fault stop: the stderr line does not follow the transcript: $(tail -n 3 "$work/out")"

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
