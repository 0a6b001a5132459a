# Thin wrapper around CMake; `make test` is what CI runs.
#   make            build/ (the program is build/toecalc)
#   make run        install and build only what the program needs, start it
#   make test       build/ and its tests, the same suite under AddressSanitizer
#                   and UndefinedBehaviorSanitizer (build-asan/), and a few
#                   seconds of every fuzz target (build-fuzz/, clang)
#   make fuzz       every fuzz target for FUZZ_SECONDS (default 300), all at once
#   make exhaustive FORMAT=free   every finite float through one format (or FORMAT=all)
#   make bench      the speed figures (bench/run.sh)
#   make package    the Debian package, in build/
#   make web        the WebAssembly build in build-web/, and its page alone in
#                   build-web/site/ (the folder to copy to a host or open from disk)
#   make bench-web  the web build's size and speed figures (bench/web.sh)
#   make test-web   the web build's tests: stream mode under Node.js, the
#                   comparison with the native program, the page in Chromium
BUILD ?= build
WEB_BUILD ?= build-web
# Debian's emcc finds its own JavaScript tools only through this path.
export NODE_PATH := /usr/share/nodejs
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 300
FUZZ_SMOKE_SECONDS ?= 4
FORMAT ?= free

# The package installs under /usr with its configuration in /etc.
CONFIGURE = cmake -S . -DCMAKE_INSTALL_PREFIX=/usr
FUZZ_TARGETS = fuzz_number_reader fuzz_formats fuzz_line_editor fuzz_program

.PHONY: all deps configure build run test test-asan fuzz-smoke fuzz-build fuzz \
        exhaustive bench package clean web test-web bench-web

all: build

deps:
	@scripts/ensure-deps.sh

configure: deps
	@$(CONFIGURE) -B $(BUILD) -DTOECALC_TESTS=ON >/dev/null

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Only the program: its packages, its build (a tree made by make test keeps
# its tests configured), then the program. make ends with its status: a run
# ended by a signal or a Break (130) ends make by the same signal, quietly,
# instead of make's error line. The recipe lingers a moment after the kill:
# make, handling the signal, waits for it and then ends; a recipe gone at once
# leaves make's handler without its child ("wait: No child processes").
run:
	@scripts/ensure-deps.sh run
	@$(CONFIGURE) -B $(BUILD) $(if $(wildcard $(BUILD)/CMakeCache.txt),,-DTOECALC_TESTS=OFF) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target toecalc
	@$(BUILD)/toecalc; s=$$?; \
	  if [ $$s -gt 128 ]; then kill -s $$((s - 128)) $$PPID; sleep 0.2; exit 0; fi; exit $$s

# The suite's native build turns every compiler warning into an error; a
# plain `make` keeps whatever build/ was configured with.
test: deps
	@$(CONFIGURE) -B $(BUILD) -DTOECALC_TESTS=ON -DTOECALC_WERROR=ON >/dev/null
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory test-asan fuzz-smoke test-web

test-asan: deps
	@$(CONFIGURE) -B $(ASAN_BUILD) -DTOECALC_SANITIZE=address,undefined >/dev/null
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

fuzz-build: deps
	@cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DTOECALC_FUZZ=ON \
	  -DTOECALC_TESTS=OFF >/dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(FUZZ_TARGETS)

fuzz-smoke: fuzz-build
	fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SMOKE_SECONDS)

fuzz: fuzz-build
	fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

web: deps
	@emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release -DTOECALC_TESTS=OFF \
	  -DCMAKE_INSTALL_PREFIX=/toecalc >/dev/null
	cmake --build $(WEB_BUILD) -j $(JOBS)

bench-web: build web
	bench/web.sh $(BUILD) $(WEB_BUILD)

test-web: build web
	web/tests/run.sh $(BUILD) $(WEB_BUILD)

exhaustive: build
	fuzz/formats_exhaustive.sh '$(FORMAT)' $(BUILD) $(JOBS)

bench: build
	@scripts/ensure-deps.sh bench
	bench/run.sh $(BUILD)/toecalc

# The package, then Debian's checker on it: an error fails the target (the
# warnings left are listed in the README's packaging section).
package: build
	@scripts/ensure-deps.sh package
	cd $(BUILD) && cpack -G DEB
	lintian --fail-on error $(BUILD)/toecalc_*.deb

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(WEB_BUILD)
