#!/usr/bin/env bash
# --results FILE in stream mode: for a session of every operation (each sign
# and quadrant of its result rows) the CSV agrees with the screen to the
# digits shown and holds singles that read back exactly (results_check.py);
# the transcript is the same with and without it; a fault stop keeps the rows
# shown before it; a file that cannot be created is status 73 before
# anything runs.
# Usage: results_test.sh /path/to/toecalc
set -u
bin=$(realpath "${1:?usage: results_test.sh path/to/toecalc}")
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TOECALC_ACCESS_CODE=k7Q XDG_CONFIG_HOME="$work/xdg"

# name|typed lines (printf escapes)|rows the CSV must hold
while IFS='|' read -r name lines rows; do
  printf "$lines" | "$bin" >"$work/$name.plain" 2>&1
  printf "$lines" | "$bin" --results "$work/$name.csv" >"$work/$name.out" 2>"$work/$name.err"
  status=$?
  [ "$status" -eq 0 ] || fail "$name: status $status: $(cat "$work/$name.err")"
  cmp -s "$work/$name.plain" "$work/$name.out" || fail "$name: the transcript changed with --results"
  python3 "$here/results_check.py" "$work/$name.out" "$work/$name.csv" >"$work/check" ||
    fail "$name: $(cat "$work/check")"
  got=$(($(wc -l <"$work/$name.csv") - 1))
  [ "$got" -eq "$rows" ] || fail "$name: $got rows, want $rows"
done <<'SESSIONS'
complex_ops|\n1\n3\n1\n3\n4\n2\n2\n45\n\n2\n0\n-2\n\n2\n0\n0\n\n2\n0\n7\n\n2\n5\n0\n\n2\n-5\n0\n\n1\n2\n135\n\n4\n1\n1\n1\n1\n1\n-1\n\n5\n1\n-3\n-4\n1\n1\n1\n\n6\n1\n1\n2\n2\n4\n-9\n1\n\n|10
real_system|\n2\n3\n1\n2\n-1\n1\n3\n-2\n4\n2\n1\n-2\n1\n1\n-3\n\n|3
complex_system|\n3\n1\n4\n1\n0\n0\n0\n0\n0\n0\n0\n0\n2\n0\n0\n1\n0\n0\n0\n0\n0\n0\n-3\n0\n0\n0\n0\n1\n0\n0\n0\n1\n-1\n0\n0\n0\n0\n0\n0\n1\n0\n-3\n-4\n\n|4
complex_system_fourth|\n3\n1\n1\n1\n0\n3\n-4\n\n|1
complex_system_exp|\n3\n2\n2\n1\n0\n0\n2\n150\n0\n1\n0\n1\n30\n\n|2
hyperbolic|\n4\n2\n1\n1\n\n|3
hyperbolic_exp|\n4\n1\n2\n-60\n\n|3
bessel|\n5\n2.5\n2\n1\n1\n\n|1
bessel_minus|\n5\n0\n2\n1\n-0.5\n\n|1
star|\n6\n1\n1\n1\n1\n2\n-1\n3\n0\n\n|3
delta|\n6\n2\n2\n1\n30\n2\n-45\n3\n0\n\n|3
branch|\n7\n\nk7Q\n3\n100\n30\n50\n-60\n-20\n0\n0\n1\n90\n0\n10\n10\n20\n-20\n5\n0\n\n|2
branch_capacitive|\n7\n\nk7Q\n1\n10\n0\n0\n5\n-5\n\n|2
SESSIONS

# --transcript and --results together, either order and spelling: the same
# transcript and the same rows.
printf '\n4\n2\n1\n1\n\n' | "$bin" "--results=$work/a.csv" --transcript "$work/a.txt" >"$work/a.out" ||
  fail "--results= with --transcript"
cmp -s "$work/a.out" "$work/hyperbolic.plain" || fail "--results= with --transcript: stdout differs"
cmp -s "$work/a.txt" "$work/hyperbolic.plain" || fail "--results= with --transcript: transcript differs"
cmp -s "$work/a.csv" "$work/hyperbolic.csv" || fail "--results=: other rows"

# A fault stop: operation 1's second product overflows after the first
# result is on the screen; its row stays.
printf '\n1\n3\n1\n3\n4\n2\n2\n45\n\n3\n1\n3E38\n0\n1\n10\n0\n' |
  "$bin" --results "$work/fault.csv" >"$work/fault.out" 2>/dev/null
[ $? -eq 1 ] || fail "the overflow of the product did not stop the run"
grep -q 'Overflow in module' "$work/fault.out" || fail "no fault report"
python3 "$here/results_check.py" "$work/fault.out" "$work/fault.csv" >"$work/check" ||
  fail "fault: $(cat "$work/check")"
[ "$(cut -d, -f2 "$work/fault.csv" | tail -n +2 | tr '\n' ' ')" = "F " ] ||
  fail "fault: rows $(cat "$work/fault.csv")"

# No result at all: the header alone; an old, longer file is truncated.
head -c 5000 /dev/zero >"$work/none.csv"
printf '\n' | "$bin" --results "$work/none.csv" >/dev/null 2>&1
[ "$(cat "$work/none.csv")" = "operation,quantity,re,im,modulus,angle_deg" ] ||
  fail "a run without results: $(head -c 200 "$work/none.csv" | od -c | head -3)"

# A file that cannot be created: status 73, one line naming it, nothing run.
printf '\n4\n2\n1\n1\n\n' | "$bin" --results "$work/no/such/dir/r.csv" >"$work/out" 2>"$work/err"
status=$?
[ "$status" -eq 73 ] || fail "unwritable results: status $status, want 73"
[ -s "$work/out" ] && fail "unwritable results: the program ran"
[ "$(wc -l <"$work/err")" -eq 1 ] && grep -qF "$work/no/such/dir/r.csv" "$work/err" ||
  fail "unwritable results: stderr: $(cat "$work/err")"
# Usage errors: no file name, the option twice.
for args in "--results" "--results=" "--results a --results b" "--transcript a --transcript=b"; do
  # shellcheck disable=SC2086
  (cd "$work" && "$bin" $args </dev/null >/dev/null 2>"$work/err")
  [ $? -eq 64 ] || fail "'$args' is not a usage error"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "'$args': stderr: $(cat "$work/err")"
done
echo PASS
