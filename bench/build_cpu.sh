#!/usr/bin/env bash
# What the suite's three builds cost, two source trees side by side: the
# CPU seconds (user + system) of a fresh native, sanitized/fuzz and web
# build of each, one tree after the other for each build, and their ratio.
#   bench/build_cpu.sh OLD_SOURCE NEW_SOURCE [JOBS]
# Run it on the cores to measure, e.g. taskset -c 0,1 bench/build_cpu.sh ...;
# KINDS="fuzz web" measures only those builds.
set -euo pipefail
old=$(realpath "${1:?usage: $0 OLD_SOURCE NEW_SOURCE [JOBS]}")
new=$(realpath "${2:?usage: $0 OLD_SOURCE NEW_SOURCE [JOBS]}")
jobs=${3:-2}
export NODE_PATH=/usr/share/nodejs
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

configure() {  # configure KIND SOURCE DIR
  case $1 in
    native) cmake -S "$2" -B "$3" -G Ninja -DTOECALC_TESTS=ON -DTOECALC_WERROR=ON ;;
    fuzz) cmake -S "$2" -B "$3" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DTOECALC_FUZZ=ON \
            -DTOECALC_TESTS=ON ;;
    web) emcmake cmake -S "$2" -B "$3" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOECALC_TESTS=OFF ;;
  esac >/dev/null
}
# cpu KIND SOURCE: CPU seconds of configuring and building a fresh tree
cpu() {
  local dir
  dir=$work/$1-$(basename "$2")-$RANDOM
  /usr/bin/time -f '%U %S' -o "$work/time" bash -c \
    "$(declare -f configure); configure $1 '$2' '$dir' && cmake --build '$dir' -j $jobs >/dev/null"
  rm -rf "$dir"
  awk '{printf "%.1f", $1 + $2}' "$work/time"
}
printf '%-7s %9s %9s %7s\n' build old new ratio
read -ra kinds <<<"${KINDS:-native fuzz web}"
for kind in "${kinds[@]}"; do
  a=$(cpu "$kind" "$old")
  b=$(cpu "$kind" "$new")
  printf '%-7s %8ss %8ss %7.2f\n' "$kind" "$a" "$b" "$(echo "$b / $a" | bc -l)"
done
