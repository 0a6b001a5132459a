# Thin wrapper around CMake; `make test` is what CI runs.
#   make            the program alone, build/toecalc, with only the packages it
#                   needs (as make run, without starting it)
#   make run        the same, then starts it
#   make test       every package, then build/ and its tests (compiler warnings
#                   are errors), the same suite under AddressSanitizer and
#                   UndefinedBehaviorSanitizer in the fuzz build (build-fuzz/,
#                   clang) with a few seconds of every fuzz target, and the web
#                   build's tests
#   make build      build/ with its tests, without running them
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
FUZZ_BUILD ?= build-fuzz
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# ctest's jobs, two a core: most end-to-end tests wait on a terminal, a
# pipe or a timer, and one beside each keeps the cores busy meanwhile.
TEST_JOBS ?= $(shell echo $$(( $(JOBS) * 2 )))
# make test's three builds share the cores: half of them each.
LINE_JOBS = $(shell j=$$(( $(JOBS) / 2 )); echo $$(( j > 0 ? j : 1 )))
FUZZ_SECONDS ?= 300
FUZZ_SMOKE_SECONDS ?= 4
FORMAT ?= free
# Extra arguments for the build tool of make and make run (ninja in a new
# tree): BUILD_TOOL_ARGS=-v shows each command, '-t commands' lists them
# without building.
BUILD_TOOL_ARGS ?=

# The package installs under /usr with its configuration in /etc. A new tree
# gets the Ninja generator; one configured before keeps its own.
CONFIGURE = cmake -S . -DCMAKE_INSTALL_PREFIX=/usr
generator = $(if $(wildcard $(1)/CMakeCache.txt),,-G Ninja)
FUZZ_TARGETS = fuzz_number_reader fuzz_formats fuzz_line_editor fuzz_program
# What a sanitizer report does: stop the run, with the stack.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1

.PHONY: all program deps configure build run test test-build test-native fuzz-configure \
        test-sanitized test-sanitized-fuzz fuzz-smoke fuzz-build fuzz exhaustive bench \
        package clean web test-web test-web-functional test-web-timing bench-web

all: program

# Only the program, and only its packages. A new tree is configured without
# the tests; a tree made by make test keeps them configured.
program:
	@scripts/ensure-deps.sh run
	@$(CONFIGURE) -B $(BUILD) $(call generator,$(BUILD)) \
	  $(if $(wildcard $(BUILD)/CMakeCache.txt),,-DTOECALC_TESTS=OFF) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target toecalc $(if $(BUILD_TOOL_ARGS),-- $(BUILD_TOOL_ARGS))

deps:
	@scripts/ensure-deps.sh

configure: deps
	@$(CONFIGURE) -B $(BUILD) $(call generator,$(BUILD)) -DTOECALC_TESTS=ON >/dev/null

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# make ends with the program's status: a run ended by a signal or a Break
# (130) ends make by the same signal, quietly, instead of make's error line.
# The recipe lingers a moment after the kill: make, handling the signal,
# waits for it and then ends; a recipe gone at once leaves make's handler
# without its child ("wait: No child processes").
run: program
	@$(BUILD)/toecalc; s=$$?; \
	  if [ $$s -gt 128 ]; then kill -s $$((s - 128)) $$PPID; sleep 0.2; exit 0; fi; exit $$s

# Every package, then three lines of work side by side, each target's output
# printed whole when it ends: build/ and its suite; the fuzz build, the same
# suite in it and a few seconds of every fuzz target; the web build and its
# tests. The page's timing tests come last, on a machine that is quiet again.
test: deps
	@$(MAKE) --no-print-directory -j 3 --output-sync=target JOBS=$(LINE_JOBS) TEST_JOBS=$(TEST_JOBS) \
	  test-native test-sanitized-fuzz test-web-functional
	@$(MAKE) --no-print-directory test-web-timing

# The suite's native build turns every compiler warning into an error and
# keeps line tables only; a plain `make` keeps whatever build/ was
# configured with.
test-build: deps
	@$(CONFIGURE) -B $(BUILD) $(call generator,$(BUILD)) -DTOECALC_TESTS=ON -DTOECALC_WERROR=ON \
	  -DTOECALC_LINE_TABLES=ON >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

test-native: test-build
	ctest --test-dir $(BUILD) --no-tests=error --output-on-failure -j $(TEST_JOBS)

# The fuzz build (clang; every library under ASan and UBSan) holds the suite
# too: one sanitized build for both.
fuzz-configure: deps
	@$(CONFIGURE) -B $(FUZZ_BUILD) $(call generator,$(FUZZ_BUILD)) -DCMAKE_CXX_COMPILER=clang++ \
	  -DTOECALC_FUZZ=ON -DTOECALC_TESTS=ON >/dev/null

test-sanitized: fuzz-configure
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	$(SANITIZER_ENV) ctest --test-dir $(FUZZ_BUILD) --no-tests=error --output-on-failure -j $(TEST_JOBS)

# One tree: the fuzz targets run once the suite there is done.
test-sanitized-fuzz: test-sanitized
	fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SMOKE_SECONDS)

fuzz-build: fuzz-configure
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(FUZZ_TARGETS)

fuzz-smoke: fuzz-build
	fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SMOKE_SECONDS)

fuzz: fuzz-build
	fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

web: deps
	@emcmake cmake -S . -B $(WEB_BUILD) $(call generator,$(WEB_BUILD)) -DCMAKE_BUILD_TYPE=Release \
	  -DTOECALC_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/toecalc >/dev/null
	cmake --build $(WEB_BUILD) -j $(JOBS)

bench-web: build web
	bench/web.sh $(BUILD) $(WEB_BUILD)

test-web: build web
	web/tests/run.sh $(BUILD) $(WEB_BUILD)

test-web-functional: test-build web
	web/tests/run.sh $(BUILD) $(WEB_BUILD) functional

test-web-timing: test-build web
	web/tests/run.sh $(BUILD) $(WEB_BUILD) timing

exhaustive: build
	fuzz/formats_exhaustive.sh '$(FORMAT)' $(BUILD) $(JOBS)

bench: build
	@scripts/ensure-deps.sh bench
	cmake --build $(BUILD) -j $(JOBS) --target bessel_timing
	bench/run.sh $(BUILD)/toecalc

# The package, then Debian's checker on it: an error fails the target (the
# warnings left are listed in the README's packaging section).
package: build
	@scripts/ensure-deps.sh package
	cd $(BUILD) && cpack -G DEB
	lintian --fail-on error $(BUILD)/toecalc_*.deb

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD) $(WEB_BUILD)
