#!/usr/bin/env bash
# --steps FILE in stream mode: for a session of every operation the steps
# file converts with pandoc --mathml without a warning, holds every number of
# the result rows with the screen's digits and reproduces each step's value
# from the values put in (steps_check.py); the transcript and the --results
# file are the same with and without it; a fault stop keeps the steps shown
# before it; a file that cannot be created is status 73 before anything runs.
# Usage: steps_test.sh /path/to/toecalc
set -u
bin=$(realpath "${1:?usage: steps_test.sh path/to/toecalc}")
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v pandoc >/dev/null || { echo "SKIP: no pandoc" >&2; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TOECALC_ACCESS_CODE=k7Q XDG_CONFIG_HOME="$work/xdg"

# The file as a page and as a document for a lab report, without a warning.
converts() {
  pandoc --mathml --fail-if-warnings "$1" -o "$work/page.html" 2>"$work/pandoc.err" &&
    pandoc --fail-if-warnings "$1" -o "$work/report.docx" 2>>"$work/pandoc.err" &&
    [ ! -s "$work/pandoc.err" ]
}
# The sessions' files are checked after the loop, each tool started once:
# the numbers of every file in one run of steps_check.py, and the lab-report
# document from all of them together (each file is a page of its own above).
checked=()

# Operation 3 with n equations in algebraic form, diagonally dominant (so it
# solves), as printf escapes.
op3_lines() {
  local n=$1 i k out
  out="\\n3\\n1\\n$n\\n"
  for ((i = 1; i <= n; ++i)); do
    for ((k = 1; k <= n; ++k)); do
      if ((i == k)); then out+="$((10 + i))\\n1\\n"; else out+="$(((i * k) % 3 - 1))\\n0.5\\n"; fi
    done
    out+="$i\\n-1\\n"
  done
  printf '%s' "$out\\n"
}

# Operation 2 with n equations, diagonally dominant, as printf escapes.
op2_lines() {
  local n=$1 i k out
  out="\\n2\\n$n\\n"
  for ((i = 1; i <= n; ++i)); do
    for ((k = 1; k <= n; ++k)); do
      if ((i == k)); then out+="$((20 + i))\\n"; else out+="$(((i + 2 * k) % 5 - 2))\\n"; fi
    done
    out+="$((i * 3 - 7))\\n"
  done
  printf '%s' "$out\\n"
}

# name|typed lines (printf escapes)
while IFS='|' read -r name lines; do
  printf "$lines" | "$bin" --results "$work/$name.plain.csv" >"$work/$name.plain" 2>&1
  printf "$lines" | "$bin" --results "$work/$name.csv" --steps "$work/$name.md" \
    >"$work/$name.out" 2>"$work/$name.err"
  status=$?
  [ "$status" -eq 0 ] || fail "$name: status $status: $(cat "$work/$name.err")"
  cmp -s "$work/$name.plain" "$work/$name.out" || fail "$name: the transcript changed with --steps"
  cmp -s "$work/$name.plain.csv" "$work/$name.csv" || fail "$name: the results changed with --steps"
  pandoc --mathml --fail-if-warnings "$work/$name.md" -o "$work/page.html" 2>"$work/pandoc.err" &&
    [ ! -s "$work/pandoc.err" ] || fail "$name: pandoc: $(cat "$work/pandoc.err")"
  grep -q '<math' "$work/page.html" || fail "$name: no formula in the page"
  checked+=("$work/$name.out" "$work/$name.csv" "$work/$name.md")
done <<SESSIONS
complex_ops|\n1\n1\n2\n30\n\n1\n1\n1\n300\n\n2\n3\n4\n\n2\n0\n-2\n\n2\n0\n0\n\n2\n-5\n0\n\n4\n2\n2\n45\n1\n1\n-1\n\n3\n1\n1\n1\n1\n1\n-1\n\n5\n1\n-3\n-4\n1\n1\n1\n\n6\n2\n1\n400\n2\n-2\n7\n\n4\n1\n1\n1\n1\n0\n1\n1\n\n
hyperbolic|\n4\n2\n1\n1\n\n
hyperbolic_exp|\n4\n1\n2\n-60\n\n
hyperbolic_turns|\n4\n1\n2\n750\n\n
hyperbolic_third|\n4\n2\n-1\n-1\n\n
hyperbolic_zero|\n4\n2\n0\n0\n\n
hyperbolic_axis|\n4\n2\n-1\n0\n\n
hyperbolic_small|\n4\n2\n0.1\n2\n\n
hyperbolic_large|\n4\n2\n30\n1\n\n
hyperbolic_wide|\n4\n2\n42\n-1\n\n
real_system|\n2\n3\n1\n2\n-1\n1\n3\n-2\n4\n2\n1\n-2\n1\n1\n-3\n\n
real_system_zero_pair|\n2\n3\n0\n1\n0\n1\n0\n0\n1\n2\n1\n0\n0\n3\n\n
real_system_eight|$(op2_lines 8)
real_system_singular|\n2\n3\n1\n2\n3\n1\n4\n5\n6\n1\n7\n8\n9\n2\n\n
complex_system|\n3\n1\n3\n0\n0\n1\n-1\n0\n2\n0\n8\n1\n0\n5\n2\n-1\n1\n-9\n8\n2\n-1\n0\n1\n6\n0\n21\n2\n\n
complex_system_exp|\n3\n2\n2\n1\n0\n0\n2\n150\n0\n1\n0\n1\n30\n\n
complex_system_singular|\n3\n1\n2\n1\n0\n2\n0\n3\n0\n2\n0\n4\n0\n6\n0\n\n
complex_system_singular_huge|\n3\n1\n2\n3E38\n0\n3E38\n0\n1\n0\n3E38\n0\n3E38\n0\n2\n0\n\n
complex_system_eight|$(op3_lines 8)
bessel|\n5\n2.5\n2\n1\n1\n\n
bessel_minus|\n5\n0\n2\n1\n-0.5\n\n
bessel_exp|\n5\n-3\n1\n2\n30\n\n
bessel_real|\n5\n1\n2\n-4\n0\n\n
bessel_half|\n5\n0.5\n2\n-4\n0\n\n
bessel_turns|\n5\n2\n1\n10\n-400\n\n
bessel_negative_modulus|\n5\n2.5\n1\n-10\n30\n\n
bessel_negative_modulus_turn|\n5\n-1.5\n1\n-5\n200\n\n
bessel_negative_whole|\n5\n2\n1\n-3\n30\n\n
star|\n6\n1\n1\n1\n1\n2\n-1\n3\n0\n\n
star_reactive|\n6\n1\n1\n0\n10\n0\n-10\n10\n0\n\n
star_exp|\n6\n0\n2\n5\n53.13\n5\n400\n5\n-90\n\n
delta|\n6\n2\n2\n1\n30\n2\n-45\n3\n0\n\n
delta_algebraic|\n6\n2\n1\n1\n1\n2\n-1\n0\n3\n\n
branch|\n7\n\nk7Q\n3\n100\n30\n50\n-60\n-20\n0\n0\n1\n90\n0\n10\n10\n20\n-20\n5\n0\n\n
branch_capacitive|\n7\n\nk7Q\n1\n10\n0\n0\n5\n-5\n\n
branch_no_source|\n7\n\nk7Q\n1\n0\n0\n3\n4\n\n
SESSIONS

python3 "$here/steps_check.py" "${checked[@]}" >"$work/check" || fail "$(tail -n 1 "$work/check")"
mds=()
for ((i = 2; i < ${#checked[@]}; i += 3)); do mds+=("${checked[i]}"); done
pandoc --fail-if-warnings "${mds[@]}" -o "$work/report.docx" 2>"$work/pandoc.err" &&
  [ ! -s "$work/pandoc.err" ] || fail "the sessions as one document: $(cat "$work/pandoc.err")"

# A work value beyond the single range (the size T combined into a pivot of
# huge equal rows) is written as its number, never as INF.
! grep -lw 'INF\|NAN\|inf\|nan' "${mds[@]}" || fail "a step holds INF or NAN"
grep -qF '2^{-24} \cdot (6.000000 \cdot 10^{38})' "$work/complex_system_singular_huge.md" ||
  fail "huge singular: T not written out: $(grep 'T_{22}' "$work/complex_system_singular_huge.md")"

# Operation 3's singular system: the pivot's modulus and the bound too.
grep -qF '$$|a_{22}| = 0$$' "$work/complex_system_singular.md" &&
  grep -qF '$$4 N \cdot 2^{-24} \cdot T_{22} = ' "$work/complex_system_singular.md" ||
  fail "complex singular: no pivot and bound: $(cat "$work/complex_system_singular.md")"

# Operation 5 with a negative modulus and an order that is not whole: the
# steps say why the point is |Z| at A + 180 degrees; a whole order, which
# takes Z as it stands, and a positive modulus say nothing of it.
grep -qF '$$|Z| = -Z = -(-10) = 10$$' "$work/bessel_negative_modulus.md" ||
  fail "negative modulus: no step for |Z|: $(cat "$work/bessel_negative_modulus.md")"
grep -qF '$$A^{\circ} + 180 = 30 + 180 = 210$$' "$work/bessel_negative_modulus.md" ||
  fail "negative modulus: no step for A + 180"
! grep -q '|Z| = -Z' "$work/bessel_exp.md" "$work/bessel_negative_whole.md" ||
  fail "a step for a negative modulus where none was typed"

# --steps= with --transcript and --results: the same steps.
printf '\n1\n2\n3\n4\n1\n\n' | "$bin" "--steps=$work/eq.md" --transcript "$work/eq.txt" \
  --results "$work/eq.csv" >/dev/null 2>&1 || fail "--steps= with --transcript and --results"
printf '\n1\n2\n3\n4\n1\n\n' | "$bin" --steps "$work/sp.md" >/dev/null 2>&1
cmp -s "$work/eq.md" "$work/sp.md" || fail "--steps= writes other steps"

# A fault stop: operation 1's second product overflows after the first
# result is shown; its steps stay, and convert.
printf '\n1\n3\n1\n3\n4\n2\n2\n45\n\n3\n1\n3E38\n0\n1\n10\n0\n' |
  "$bin" --steps "$work/fault.md" >"$work/fault.out" 2>/dev/null
[ $? -eq 1 ] || fail "the overflow of the product did not stop the run"
[ "$(grep -c '^## ' "$work/fault.md")" -eq 1 ] || fail "fault: not the one result shown"
converts "$work/fault.md" || fail "fault: pandoc: $(cat "$work/pandoc.err")"

# Operation 2 with a singular system: the message and no result; the steps
# say where the test found it, and convert.
printf '\n2\n2\n1\n2\n3\n2\n4\n6\n\n' | "$bin" --steps "$work/singular.md" >/dev/null 2>&1 ||
  fail "the singular real system did not end normally"
grep -qx '## Операция 2: X' "$work/singular.md" || fail "singular: $(cat "$work/singular.md")"
grep -qF '$$|a_{22}| = 0$$' "$work/singular.md" || fail "singular: no pivot: $(cat "$work/singular.md")"
grep -qF '$$4 N \cdot 2^{-24} \cdot T_{22} = ' "$work/singular.md" ||
  fail "singular: no bound: $(cat "$work/singular.md")"
converts "$work/singular.md" || fail "singular: pandoc: $(cat "$work/pandoc.err")"

# A file that cannot be created: one line on standard error, status 73,
# and nothing run.
printf '\n' | "$bin" --steps "$work/no/such/dir/s.md" >"$work/none.out" 2>"$work/none.err"
[ $? -eq 73 ] || fail "an uncreatable steps file is not status 73"
[ "$(wc -l <"$work/none.err")" -eq 1 ] || fail "not one line on standard error"
[ ! -s "$work/none.out" ] || fail "the run started although the steps file could not be created"
"$bin" --steps 2>/dev/null; [ $? -eq 64 ] || fail "--steps without a file is not a usage error"
echo PASS
