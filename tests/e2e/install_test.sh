#!/usr/bin/env bash
# The release: `cmake --install` into a temporary prefix puts the program, its
# configuration and the manual page there, and the installed program runs in
# stream mode; cpack builds a Debian package with the same files.
# Usage: install_test.sh /path/to/build/toecalc (the build tree is its folder)
set -u
bin=$(readlink -f "${1:?usage: $0 /path/to/build/toecalc}")
build=$(dirname "$bin")
[ -f "$build/CMakeCache.txt" ] || { echo "FAIL: $build is not a build tree"; exit 1; }
fail() { echo "FAIL: $*"; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export LC_ALL=C.UTF-8

# --- cmake --install into a prefix.
prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 ||
  { cat "$tmp/install.log"; fail "cmake --install failed"; }
for f in bin/toecalc etc/toecalc/toecalc.conf share/man/man1/toecalc.1.gz; do
  [ -f "$prefix/$f" ] || fail "$f not installed under the prefix"
done
[ -x "$prefix/bin/toecalc" ] || fail "bin/toecalc is not executable"
# Nothing outside the prefix.
grep 'Installing:' "$tmp/install.log" | grep -vF "$prefix/" && fail "installed outside the prefix"

installed=$prefix/bin/toecalc
# A whole stream-mode run: 3 + j4 in exponential form.
out=$(printf '\n1\n2\n3\n4\n1\n\n' | "$installed" 2>"$tmp/err")
status=$?
[ "$status" -eq 0 ] || fail "installed program: status $status, want 0"
[ -s "$tmp/err" ] && fail "installed program wrote to stderr: $(cat "$tmp/err")"
grep -qF 'F =  3.00000E+00 + j  4.00000E+00  =   5.00000E+00 e^j  53.130' <<<"$out" ||
  fail "no result row in the transcript"

# Operation 7 of the installed program finds the configuration installed with
# it (the lock waits for the code) rather than reporting that none is set.
out=$(printf '\n7\n' | env -u TOECALC_ACCESS_CODE XDG_CONFIG_HOME="$tmp/xdg" "$installed" 2>/dev/null)
grep -qF 'СХЕМУ С ОДНОЙ ВЕТВЬЮ' <<<"$out" || fail "operation 7 did not start"
grep -qF 'Код доступа' <<<"$out" && fail "installed program does not find its configuration"

# The arguments: each spelling of --version and --help, then the wrong ones.
while read -r arg want; do
  "$installed" "$arg" >"$tmp/v" 2>&1; s=$?
  [ "$s" -eq 0 ] || fail "$arg: status $s"
  grep -qE "$want" "$tmp/v" || fail "$arg printed: $(head -n 3 "$tmp/v")"
done <<'CASES'
--version ^toecalc [0-9]+\.[0-9]+\.[0-9]+$
-V ^toecalc [0-9]+\.[0-9]+\.[0-9]+$
--help ^Использование: toecalc
-h ^Использование: toecalc
CASES
for args in "--bogus" "-x" "-hV" "-h extra" "--help extra" "-V extra" "input.txt"; do
  # shellcheck disable=SC2086
  "$installed" $args </dev/null >"$tmp/o" 2>"$tmp/e"; s=$?
  [ "$s" -eq 64 ] || fail "'$args': status $s, want 64"
  [ -s "$tmp/o" ] && fail "'$args': wrote to stdout"
  [ "$(wc -l <"$tmp/e")" -eq 1 ] || fail "'$args': want one usage line on stderr"
  grep -qF 'toecalc [--transcript ФАЙЛ] [--results ФАЙЛ] [--steps ФАЙЛ] | --help | --version | --set-access-code' "$tmp/e" || fail "'$args': no usage"
done

# The manual page is found under the prefix and holds its sections.
if command -v man >/dev/null; then
  page=$(MANPATH=$prefix/share/man MANWIDTH=80 man toecalc 2>/dev/null) || fail "man toecalc failed"
  for section in "ПОТОКОВЫЙ РЕЖИМ" "КЛАВИШИ" "КОД ЗАВЕРШЕНИЯ" "КОНФИГУРАЦИЯ"; do
    grep -qF "$section" <<<"$page" || fail "manual page has no section $section"
  done
fi

# --- The Debian package.
if [ -f "$build/CPackConfig.cmake" ] && command -v dpkg-deb >/dev/null; then
  (cd "$tmp" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/pkg") \
    >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; fail "cpack failed"; }
  deb=$(ls "$tmp"/pkg/*.deb 2>/dev/null | head -1)
  [ -n "$deb" ] || fail "cpack made no .deb"
  dpkg-deb -c "$deb" | awk '{ print $NF }' >"$tmp/files"
  for f in ./usr/bin/toecalc ./etc/toecalc/toecalc.conf ./usr/share/man/man1/toecalc.1.gz; do
    grep -qxF "$f" "$tmp/files" || fail "package lacks $f"
  done
  dpkg-deb -f "$deb" Package | grep -qx toecalc || fail "package name"
  dpkg-deb -f "$deb" Depends | grep -q libncursesw6 || fail "package does not depend on ncursesw"
  dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./conffiles 2>/dev/null |
    grep -qx /etc/toecalc/toecalc.conf || fail "the configuration is not a conffile"
  # The packaged program runs too.
  dpkg-deb -x "$deb" "$tmp/root"
  printf '\n1\n2\n3\n4\n1\n\n' | "$tmp/root/usr/bin/toecalc" >/dev/null 2>&1 ||
    fail "the packaged program did not end normally"
fi
echo PASS
