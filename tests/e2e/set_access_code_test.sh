#!/usr/bin/env bash
# --set-access-code end to end: a code of the wrong length and a code on the
# command line are refused and nothing is written; a good code is stored as
# a hash in a fresh user configuration (mode 600, never in the clear), and
# that stored code opens operation 7's lock.
# Usage: set_access_code_test.sh /path/to/toecalc
set -u
bin=${1:?usage: set_access_code_test.sh path/to/toecalc}
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; printf '%s\n' "${out:-}" | tail -40; exit 1; }
unset TOECALC_ACCESS_CODE
export XDG_CONFIG_HOME="$tmp/xdg"
config="$XDG_CONFIG_HOME/toecalc/config"

out=$(printf 'm4\n' | "$bin" --set-access-code 2>"$tmp/err")
[ $? -ne 0 ] || fail "a two-character code was accepted"
[ -s "$tmp/err" ] || fail "no message for a two-character code"
[ -e "$config" ] && fail "config written for a refused code"
# A code given on the command line is refused without being repeated.
"$bin" --set-access-code m4W </dev/null >"$tmp/out" 2>"$tmp/err"
[ $? -eq 64 ] || fail "a code on the command line was not a usage error"
grep -qF m4W "$tmp/out" "$tmp/err" && fail "the code on the command line is echoed"
[ -e "$config" ] && fail "config written for a code on the command line"

out=$(printf 'm4W\n' | "$bin" --set-access-code 2>"$tmp/err")
[ $? -eq 0 ] || fail "--set-access-code failed: $(cat "$tmp/err")"
printf '%s\n' "$out" | grep -qF m4W && fail "the code appears in the confirmation"
[ "$(stat -c %a "$config")" = 600 ] || fail "config mode $(stat -c %a "$config")"
grep -q '^access_code_hash = \$argon2id\$' "$config" || fail "no hash line in the config"
grep -qF m4W "$config" && fail "the code is stored in the clear"

# Operation 7's session with the stored code in place of the sessions' one.
out=$(sed 's/^k7Q$/m4W/' "$here/sessions/equivalent_branch.txt" | "$bin")
status=$?
[ "$status" -eq 0 ] || fail "exit status $status with the stored code"
printf '%s\n' "$out" | grep -qxF -- "                             Eэ =   17.082 Вольт," ||
  fail "the stored code did not open the lock"
echo PASS
