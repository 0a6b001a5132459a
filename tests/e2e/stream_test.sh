#!/usr/bin/env bash
# Stream mode of the built binary: a whole run with its transcript and exit
# status, and a run whose input ends early.
set -u
bin=${1:?usage: stream_test.sh path/to/toecalc}
fail() { echo "FAIL: $*" >&2; exit 1; }
ff=$'\f'

# Title, a code that restarts, title again, operation 2 with one equation
# 2·X1 = 5, and the Enter that answers the last prompt.
out=$(printf '\n9\n\n2\n1\n2\n5\n\n' | "$bin" 2>/tmp/toecalc-e2e-$$.err)
status=$?
[ "$status" -eq 0 ] || fail "status $status, want 0"
[ -s /tmp/toecalc-e2e-$$.err ] && fail "unexpected stderr: $(cat /tmp/toecalc-e2e-$$.err)"
titles=$(grep -c 'Т Е О Р Е Т И Ч Е С К И Е' <<<"$out")
[ "$titles" -eq 2 ] || fail "title shown $titles times, want 2"
grep -qx '                           X( 1 )  =   2.50000E+00' <<<"$out" || fail "no X(1) row"
# Every page ends in a form-feed line, trailing blanks are removed.
[ "$(tail -n 1 <<<"$out")" = "$ff" ] || fail "transcript does not end with a form feed line"
grep -q ' $' <<<"$out" && fail "a row keeps trailing blanks"

# Input that runs out: the screen so far, one line on stderr, status 2.
out=$(printf '\n' | "$bin" 2>/tmp/toecalc-e2e-$$.err)
status=$?
[ "$status" -eq 2 ] || fail "status $status on exhausted input, want 2"
[ "$(wc -l </tmp/toecalc-e2e-$$.err)" -eq 1 ] || fail "want one line on stderr"
grep -q 'Введите  КОД  операции ?' <<<"$out" || fail "menu not in the transcript"
rm -f /tmp/toecalc-e2e-$$.err

# No input at all, or a binary stream, never hangs or crashes.
timeout 5 "$bin" </dev/null >/dev/null 2>&1; [ $? -eq 2 ] || fail "empty input"
head -c 100000 /dev/urandom | timeout 10 "$bin" >/dev/null 2>&1
status=$?
[ "$status" -le 2 ] || fail "random input ended with status $status"
echo PASS
