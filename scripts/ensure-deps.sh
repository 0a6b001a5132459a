#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. As root it
# installs what is missing; otherwise it prints the exact command and stops.
#   scripts/ensure-deps.sh          the build and the tests
#   scripts/ensure-deps.sh run      only what the native program needs (make, make run)
#   scripts/ensure-deps.sh bench    the build and the tests, and what only make bench needs
#   scripts/ensure-deps.sh package  the build and the tests, and the package checker
set -euo pipefail

# The native program itself.
program_packages=(
  cmake
  ninja-build
  g++
  make
  pkg-config
  libncurses-dev
  libsodium-dev
  libicu-dev
  libfast-float-dev
)
packages=(
  "${program_packages[@]}"
  libgtest-dev
  libgmock-dev
  tmux
  # pseudo-terminal tests (terminal types, hidden reads after Ctrl+Z)
  python3
  python3-pexpect
  # --set-access-code killed at each of its writes (fault injection)
  strace
  # sanitizer suite, fuzzing (libFuzzer is in the clang runtime package)
  clang
  libclang-rt-14-dev
  # bench/: peak memory, the CPU time of processes
  time
  procps
  # the --steps file converted as a user would (pandoc --mathml)
  pandoc
  # the manual page and the Debian package
  man-db
  groff-base
  dpkg-dev
  file
  # the web build and its tests: the compiler, a browser (most page tests
  # run in its headless shell), a monospace font with Cyrillic for the page
  emscripten
  chromium
  chromium-headless-shell
  fonts-dejavu-core
)
web=1
case "${1:-}" in
  run)
    packages=("${program_packages[@]}")
    web=0
    ;;
  # make bench only: the pair of the N = 127 runs (bench/numpy_solve.py)
  bench) packages+=(python3-numpy) ;;
  # make package only: Debian's package checker
  package) packages+=(lintian) ;;
esac

# Node.js and npm: the machine may bring its own (not as Debian's packages,
# which would conflict with it); only where there are none take Debian's.
if ((web)); then
  command -v node >/dev/null 2>&1 || packages+=(nodejs)
  command -v npm >/dev/null 2>&1 || packages+=(npm)
fi

# The npm packages of the web build, as package-lock.json pins them; again
# whenever the lock file is newer than what npm ci last installed.
npm_ci() {
  ((web)) || return 0
  local root
  root=$(cd "$(dirname "$0")/.." && pwd)
  if [ ! -f "$root/node_modules/.package-lock.json" ] ||
     [ "$root/package-lock.json" -nt "$root/node_modules/.package-lock.json" ]; then
    (cd "$root" && npm ci --no-audit --no-fund)
  fi
}

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  npm_ci
  exit 0
fi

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
npm_ci
