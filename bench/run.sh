#!/usr/bin/env bash
# The speed figures of toecalc, each printed with the command that made it.
#   bench/run.sh [path/to/toecalc]      (default build/toecalc)
# 1. a whole stream-mode run of one complex conversion against /bin/true,
#    the floor of starting a process (hyperfine, same run, ratio);
# 2. operations 2 and 3 with N = 127 in stream mode: wall time and peak
#    memory (bench/linsys.sh, /usr/bin/time -v);
# 3. in a terminal (tmux at 80x30): the bytes written to the terminal for one
#    typed digit (tmux pipe-pane), and the CPU time used while the program
#    waits 5 s for a key (utime + stime from /proc/PID/stat).
# 4. one evaluation of operation 5's value at |z| = 1, 20, 60 and the
#    longest series, paired with the library's real Bessel function
#    (bench/bessel_timing.cpp, built next to the program).
# Not a test: it prints figures and fails only if something cannot be run.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$(readlink -f "${1:-build/toecalc}")
[ -x "$bin" ] || { echo "no binary at $bin" >&2; exit 2; }
for tool in hyperfine tmux /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "missing $tool (make deps)" >&2; exit 2; }
done
work=$(mktemp -d)
socket=toecalc-bench-$$
tmx() { tmux -L "$socket" -f /dev/null "$@"; }
trap 'tmx kill-server >/dev/null 2>&1; rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8

echo "== 1. one complex conversion (3 + j4 to exponential form) against /bin/true"
printf '\n1\n2\n3\n4\n1\n\n' >"$work/conv.in"
"$bin" <"$work/conv.in" >/dev/null || { echo "the conversion run failed" >&2; exit 1; }
# hyperfine subtracts its estimate of the shell's start-up, which is larger
# than either command here (it warns so), so the ratio is also measured
# directly: batches of runs started by the same loop, alternating between
# the two commands, each run paying the same fork and exec as the floor.
cmd=(hyperfine --warmup 20 --min-runs 300 --export-csv "$work/conv.csv"
     "'$bin' < '$work/conv.in'" "/bin/true < '$work/conv.in'")
echo "\$ ${cmd[*]}"
"${cmd[@]}" 2>&1 | grep -vE 'Warning|^ *$' | sed 's/^/  /'
awk -F, 'NR == 2 { a = $2 } NR == 3 { b = $2 }
         END { printf "  hyperfine means: toecalc %.3f ms, /bin/true %.3f ms: ratio %.2f\n", a * 1000, b * 1000, a / b }' \
  "$work/conv.csv"
now_ns() { date +%s%N; }
batch() {  # batch N COMMAND...: nanoseconds for N runs
  local n=$1 t0 i
  shift
  t0=$(now_ns)
  for ((i = 0; i < n; i++)); do "$@" <"$work/conv.in" >/dev/null; done
  echo $(($(now_ns) - t0))
}
prog_ns=0 true_ns=0 runs=0
for round in 1 2 3 4 5 6 7 8 9 10; do
  prog_ns=$((prog_ns + $(batch 100 "$bin")))
  true_ns=$((true_ns + $(batch 100 /bin/true)))
  runs=$((runs + 100))
done
echo "\$ for i in 1..100: toecalc < conv.in; for i in 1..100: /bin/true < conv.in   (x10, alternating)"
awk -v p="$prog_ns" -v t="$true_ns" -v n="$runs" 'BEGIN {
  printf "  per run: toecalc %.3f ms, /bin/true %.3f ms over %d runs each: ratio %.2f\n",
         p / n / 1e6, t / n / 1e6, n, p / t }'

echo
echo "== 2. operations 2 and 3 with N = 127"
echo "\$ bench/linsys.sh $bin all"
"$here/linsys.sh" "$bin" all | sed 's/^/  /'

echo
echo "== 3. in a terminal (tmux, 80x30)"
tmx start-server \; set -g escape-time 0 \; set -g default-terminal tmux-256color \; \
  new-session -d -s bench -x 80 -y 30 "$bin"
deadline=$((SECONDS + 15))
until tmx capture-pane -p -t bench | grep -qF 'нажмите ВВОД'; do
  ((SECONDS > deadline)) && { echo "the title did not show" >&2; exit 1; }
  sleep 0.05
done
sleep 0.5  # let the first full drawing finish
pid=$(tmx display -p -t bench '#{pane_pid}')

# CPU while waiting for a key: clock ticks of user + system time over 5 s.
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
t0=$(ticks); sleep 5; t1=$(ticks)
echo "\$ awk '{print \$14 + \$15}' /proc/$pid/stat; sleep 5; (again)"
awk -v d=$((t1 - t0)) -v hz="$hz" 'BEGIN { printf "  CPU while waiting 5 s for a key: %d ticks = %.0f ms\n", d, d * 1000 / hz }'

# Bytes for one typed digit: what the program writes to the pane after the key.
: >"$work/pane.out"
tmx pipe-pane -o -t bench "cat >>'$work/pane.out'"
sleep 0.3
tmx send-keys -t bench 7
deadline=$((SECONDS + 5))
until tmx capture-pane -p -t bench | grep -qF 'ВВОД !? 7'; do
  ((SECONDS > deadline)) && { echo "the digit did not show" >&2; exit 1; }
  sleep 0.05
done
sleep 0.5
tmx pipe-pane -t bench
echo "\$ tmux pipe-pane -o 'cat >>pane.out'; tmux send-keys 7; wc -c pane.out"
printf '  bytes written for one typed digit: %d (%s)\n' "$(wc -c <"$work/pane.out")" \
  "$(od -An -c "$work/pane.out" | tr -s ' ' | tr -d '\n')"
tmx send-keys -t bench C-c

echo
echo "== 4. operation 5: one evaluation of J0"
timing=$(dirname "$bin")/bench/bessel_timing
[ -x "$timing" ] || { echo "no $timing (make build)" >&2; exit 2; }
echo "\$ $timing 2000"
"$timing" 2000
