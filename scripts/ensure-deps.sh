#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. As root it
# installs what is missing; otherwise it prints the exact command and stops.
#   scripts/ensure-deps.sh          the build and the tests
#   scripts/ensure-deps.sh bench    the same and what only make bench needs
set -euo pipefail

packages=(
  cmake
  g++
  make
  pkg-config
  libncurses-dev
  libgtest-dev
  libgmock-dev
  libsodium-dev
  libfast-float-dev
  tmux
  # pseudo-terminal tests (terminal types, hidden reads after Ctrl+Z)
  python3
  python3-pexpect
  # sanitizer suite, fuzzing (libFuzzer is in the clang runtime package)
  clang
  libclang-rt-14-dev
  # bench/: peak memory, the CPU time of processes
  time
  procps
  # the manual page and the Debian package
  man-db
  groff-base
  dpkg-dev
  file
)
# make bench only: the pair of the N = 127 runs (bench/numpy_solve.py)
if [ "${1:-}" = bench ]; then
  packages+=(python3-numpy)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages. Install them with:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
if ! apt-get install -y --no-install-recommends "${missing[@]}"; then
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
