#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. As root it
# installs what is missing; otherwise it prints the exact command and stops.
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
  # the pseudo-terminal tests of terminal types
  python3-pexpect
  # sanitizer suite, fuzzing (libFuzzer is in the clang runtime package)
  clang
  libclang-rt-14-dev
  # bench/: timing and peak memory
  hyperfine
  time
  procps
  # the manual page and the Debian package
  man-db
  groff-base
  dpkg-dev
  file
)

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
