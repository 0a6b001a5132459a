#!/usr/bin/env bash
# Operation 7 through the whole program in stream mode: the three-branch
# network behind the lock, with a code of the test's own given in the
# environment; then `--set-access-code` into a fresh user configuration and
# the lock opened with that code.
# Usage: equivalent_branch_test.sh /path/to/toecalc
set -u
bin=${1:?usage: equivalent_branch_test.sh path/to/toecalc}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; printf '%s\n' "${out:-}" | tail -40; exit 1; }
export XDG_CONFIG_HOME="$tmp/xdg"
data='3\n100\n30\n50\n-60\n-20\n0\n0\n1\n90\n0\n10\n10\n20\n-20\n5\n0\n'

# A wrong code first: the lock asks again without a word.
out=$(printf "\n7\n\nabc\n\nk7Q\n$data\n" | TOECALC_ACCESS_CODE=k7Q "$bin")
status=$?
[ "$status" -eq 0 ] || fail "exit status $status"
for row in \
  "                  ЧИСЛО ПАРАЛЛЕЛЬНЫХ ВЕТВЕЙ:  N = ? 3" \
  "                             Eэ =   17.082 Вольт," \
  "                 АРГУМЕНТ КОМПЛЕКСА ЭКВИВАЛЕНТНОЙ ЭДС: Aэ =  -10.65 Град." \
  "                ЭКВИВАЛЕНТНОЕ АКТИВНОЕ СОПРОТИВЛЕНИЕ:  Rэ =     3.607 Ом," \
  "               ЭКВИВАЛЕНТНОЕ РЕАКТИВНОЕ СОПРОТИВЛЕНИЕ: Xэ =     0.328 Ом."; do
  printf '%s\n' "$out" | grep -qxF -- "$row" || fail "missing row: $row"
done
prompts=$(printf '%s\n' "$out" | grep -cxF -- "                                     ?")
[ "$prompts" -eq 3 ] || fail "$prompts blank prompts, want 3: two of the lock, one of FinishRun"
printf '%s\n' "$out" | grep -qF k7Q && fail "the code appears in the output"

# --set-access-code: wrong length refused, then a code stored as a hash.
out=$(printf 'm4\n' | env -u TOECALC_ACCESS_CODE "$bin" --set-access-code 2>"$tmp/err")
[ $? -ne 0 ] || fail "a two-character code was accepted"
[ -s "$tmp/err" ] || fail "no message for a two-character code"
[ -e "$XDG_CONFIG_HOME/toecalc/config" ] && fail "config written for a refused code"
# A code given on the command line is refused without being repeated.
"$bin" --set-access-code m4W </dev/null >"$tmp/out" 2>"$tmp/err"
[ $? -eq 64 ] || fail "a code on the command line was not a usage error"
grep -qF m4W "$tmp/out" "$tmp/err" && fail "the code on the command line is echoed"
[ -e "$XDG_CONFIG_HOME/toecalc/config" ] && fail "config written for a code on the command line"
out=$(printf 'm4W\n' | env -u TOECALC_ACCESS_CODE "$bin" --set-access-code 2>"$tmp/err")
[ $? -eq 0 ] || fail "--set-access-code failed: $(cat "$tmp/err")"
printf '%s\n' "$out" | grep -qF m4W && fail "the code appears in the confirmation"
config="$XDG_CONFIG_HOME/toecalc/config"
[ "$(stat -c %a "$config")" = 600 ] || fail "config mode $(stat -c %a "$config")"
grep -q '^access_code_hash = \$argon2id\$' "$config" || fail "no hash line in the config"
grep -qF m4W "$config" && fail "the code is stored in the clear"

out=$(printf "\n7\n\nm4W\n$data\n" | env -u TOECALC_ACCESS_CODE "$bin")
status=$?
[ "$status" -eq 0 ] || fail "exit status $status with the stored code"
printf '%s\n' "$out" | grep -qxF -- "                             Eэ =   17.082 Вольт," ||
  fail "the stored code did not open the lock"
echo "ok"
