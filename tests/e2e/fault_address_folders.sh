#!/usr/bin/env bash
# A fault's address is the same whichever folder the program was built in:
# fault.cpp and a driver that raises one checked fault, copied into two
# folders of different depth and compiled in each with the source-path
# options of the top CMakeLists.txt, report the same address. Compiled
# without those options the two report different ones, so the check sees
# the path where it leaks into the address. Skipped (77) without a compiler.
# Usage: fault_address_folders.sh [C++ compiler]
set -u
cxx=${1:-c++}
root=$(cd "$(dirname "$0")/../.." && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v "$cxx" >/dev/null || { echo "SKIP: no compiler $cxx" >&2; exit 77; }
# The options that map the source tree's path, as CMake gives them.
mapfile -t maps < <(sed -n 's/^add_compile_options(\(-f[a-z-]*prefix-map=\)\${PROJECT_SOURCE_DIR}\/=)$/\1/p' \
  "$root/CMakeLists.txt")
[ ${#maps[@]} -gt 0 ] || fail "no source-path mapping in CMakeLists.txt"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# address FOLDER MAPPED: the address of the driver's fault, built from FOLDER
# (absolute source paths, as CMake passes them) with the mapping or without.
address() {
  local tree=$1 mapped=$2 options=()
  mkdir -p "$tree/src/numbers" "$tree/fuzz" "$tree/build"
  cp "$root"/src/numbers/{arith.h,fault.h,fault.cpp} "$tree/src/numbers/"
  # Where the compiler's library has no std::source_location (Clang 14),
  # the class the fuzz build supplies; elsewhere it adds nothing.
  cp "$root/fuzz/source_location_compat.h" "$tree/fuzz/"
  cat >"$tree/src/numbers/fault_driver.cpp" <<'CPP'
#include <cstdio>

#include "numbers/arith.h"

int main() {
  try {
    toecalc::Store(toecalc::Div(1, 0));
  } catch (const toecalc::Fault& fault) {
    std::puts(toecalc::FaultAddress(fault).c_str());
    return 0;
  }
  return 1;
}
CPP
  if [ "$mapped" = yes ]; then
    local m
    for m in "${maps[@]}"; do options+=("$m$tree/="); done
  fi
  (cd "$tree/build" &&
    "$cxx" -std=c++20 "${options[@]}" -include "$tree/fuzz/source_location_compat.h" \
      -I"$tree/src" "$tree/src/numbers/fault.cpp" "$tree/src/numbers/fault_driver.cpp" \
      -o driver 2>"$work/cc.err" && ./driver)
}

for mapped in yes no; do
  one=$(address "$work/$mapped/a" "$mapped") &&
    two=$(address "$work/$mapped/a much/longer/checkout" "$mapped") ||
    fail "the driver did not build or raise its fault: $(head -5 "$work/cc.err")"
  [[ $one =~ ^[0-9A-F]{4}:[0-9A-F]{4}$ ]] || fail "not an address: $one"
  if [ "$mapped" = yes ]; then
    [ "$one" = "$two" ] || fail "the same fault at $one in one folder and $two in another"
  else
    [ "$one" != "$two" ] || fail "without the mapping both folders report $one: the check sees no path"
  fi
done
echo PASS
