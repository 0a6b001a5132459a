#!/usr/bin/env bash
# --set-access-code killed (SIGKILL, by strace's fault injection) as it
# makes each of the system calls that write the new configuration: the file
# is then the old one or the new one, whole; no copy of a hash is left beside
# it, except the named copy of a run killed between naming and renaming it,
# which the next run of any kind removes. Without unnamed files the named copy does as
# well. And a confirmation that cannot be written is
# a failure that names its cause.
# Usage: config_kill_test.sh /path/to/toecalc
set -u
bin=${1:?usage: config_kill_test.sh path/to/toecalc}
fail() { echo "FAIL: $*" >&2; exit 1; }
# The web build's tests run these scripts against its Node.js wrapper too;
# what is looked at here is the native program's own.
if [ "$(head -c 4 "$bin")" != $'\x7fELF' ]; then echo "SKIP: not the native program"; exit 77; fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Where processes may not be traced (some containers), there is nothing to see.
strace -f -o /dev/null true 2>/dev/null || { echo "SKIP: strace cannot trace here"; exit 77; }
# The sanitized build's leak check cannot run under ptrace; the suite's
# other tests do it.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

export XDG_CONFIG_HOME=$work/xdg
unset TOECALC_ACCESS_CODE
dir=$XDG_CONFIG_HOME/toecalc
config=$dir/config
set_code() { printf '%s\n' "$1" | "$bin" --set-access-code >/dev/null 2>&1; }
hash_lines() { grep -c '^access_code_hash = \$argon2id\$' "$config"; }

set_code k7Q || fail "the first --set-access-code failed"
while read -r call may_leave; do
  before=$(cat "$config")
  # In a subshell: the shell's note of the killed job goes nowhere.
  (strace -f -o /dev/null -e trace="$call" -e inject="$call":signal=KILL \
    "$bin" --set-access-code <<<a1B >/dev/null 2>&1; true) 2>/dev/null
  [ -f "$config" ] && [ "$(hash_lines)" -eq 1 ] && [ "$(wc -l <"$config")" -eq 1 ] ||
    fail "killed at $call: the configuration is not whole: $(cat "$config" 2>&1)"
  left=$(cd "$dir" && ls -A | grep -vx config)
  if [ "$may_leave" = none ]; then
    [ -z "$left" ] || fail "killed at $call: left $left"
  else
    [ "$(wc -l <<<"$left")" -le 1 ] && [[ -z $left || $left == config.toecalc-new.* ]] ||
      fail "killed at $call: left $left"
  fi
  # The next run of any kind removes a copy left behind.
  "$bin" --version >/dev/null || fail "after a kill at $call: --version failed"
  [ "$(cd "$dir" && ls -A)" = config ] || fail "after a kill at $call and --version: left $(ls -A "$dir")"
  # The next --set-access-code, not killed, leaves nothing but the file.
  set_code k7Q || fail "after a kill at $call: --set-access-code failed"
  [ "$(cd "$dir" && ls -A)" = config ] || fail "after a kill at $call: left $(ls -A "$dir")"
  [ "$(cat "$config")" != "$before" ] || fail "after a kill at $call: the file was not replaced"
done <<'CASES'
write none
fsync none
linkat none
rename named-copy
CASES

# Where the file system has no unnamed files (the second open of the
# directory, after the look for left copies, is the unnamed file's), or
# they cannot be named (no /proc): the named copy, renamed, nothing left.
while read -r what options; do
  before=$(cat "$config")
  # shellcheck disable=SC2086
  eval strace -f -o "$work/trace" $options '"$bin"' --set-access-code <<<a1B >/dev/null \
    2>"$work/err" || fail "$what: --set-access-code failed: $(cat "$work/err")"
  grep -q INJECTED "$work/trace" || fail "$what: the failure was not injected"
  [ "$(cd "$dir" && ls -A)" = config ] || fail "$what: left $(ls -A "$dir")"
  [ "$(cat "$config")" != "$before" ] && [ "$(hash_lines)" -eq 1 ] ||
    fail "$what: the file was not replaced"
done <<'CASES'
no-unnamed-files -P "$dir" -e trace=openat -e inject=openat:error=EOPNOTSUPP:when=2
no-/proc -e trace=linkat -e inject=linkat:error=ENOENT
CASES

printf 'q5W\n' | "$bin" --set-access-code >/dev/full 2>"$work/err"
status=$?
[ "$status" -eq 1 ] || fail "confirmation on /dev/full: status $status, want 1"
[ "$(cat "$work/err")" = "toecalc: не удалось записать подтверждение: No space left on device" ] ||
  fail "confirmation on /dev/full: stderr: $(cat "$work/err")"
echo PASS
