# vezer — the two set-up commands are `make run` and `make test`.
# Both install what is missing from Debian's archive (as root), configure and build
# the release preset into build/, then play (run) or run every test suite (test).

SHELL := /bin/bash
JOBS  ?= $(shell nproc)
PRESET ?= release

# The Debian package and its checks (tests/install): dpkg-shlibdeps, file, desktop-file-validate,
# and groff to read the man page.
PACKAGING_PACKAGES := dpkg-dev file desktop-file-utils groff-base

# Debian packages the build, the tests and the window need (python3 makes the man page;
# python3-matplotlib draws the difficulty curve's plot, docs/curve.md).
PACKAGES := cmake ninja-build g++ pkg-config ccache \
            libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev \
            libsqlite3-dev libspdlog-dev libfmt-dev libglm-dev libcli11-dev \
            libcurl4-openssl-dev \
            libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev \
            fonts-dejavu-core python3 python3-matplotlib \
            $(PACKAGING_PACKAGES)

# The page in a browser (docs/web.md): Debian's emscripten builds it (with the game's header-only
# libraries and the UI font from the build machine), Debian's chromium plays it in the tests, and
# the reference story comes from the desktop build.
WEB_PACKAGES := emscripten chromium cmake ninja-build python3 fonts-dejavu-core \
                nlohmann-json3-dev libspdlog-dev libfmt-dev libglm-dev
# `make web-serve` serves build-web/ on 127.0.0.1 at this port.
WEB_PORT ?= 8000

# The fuzz targets' compiler, libFuzzer and the symbolizer of its reports.
FUZZ_PACKAGES := clang libclang-rt-14-dev llvm

# `make fuzz` explores with every target FUZZ_SECONDS from a random seed; `make fuzz-long` as
# long as asked (600 s a target unless FUZZ_SECONDS is given); `make fuzz-ci` runs every
# target over its seeds and finds with a fixed seed and count, the same at every run (CI's
# step). FUZZ_TARGETS picks targets ("content prefs"), FUZZ_PARALLEL runs that many at once.
# docs/fuzzing.md tells the targets and contracts.
FUZZ_SECONDS  ?= 20
FUZZ_TARGETS  ?=
FUZZ_PARALLEL ?= 1

# `make crash` runs the crash-consistency test alone, CRASH_RUNS kills (20 unless given);
# `make soak` plays SOAK_ROOMS rooms of autoplay in one process (docs/reliability.md).
CRASH_RUNS ?= 20
SOAK_ROOMS ?= 2000

# `make curve` measures the difficulty curve (docs/curve.md): both skills of the bot over
# CURVE_SEEDS seeds, the table, the page and the plot, with Debian's python3 (its matplotlib).
CURVE_SEEDS ?= 1-20
CURVE_PYTHON ?= /usr/bin/python3

# `make install` puts the game under PREFIX (docs/packaging.md tells the layout).
PREFIX ?= /usr/local

.PHONY: deps fuzz-deps web-deps configure build run test bench asan-test fuzz-build fuzz fuzz-long fuzz-ci sounds clean \
        crash tsan-test asan-autoplay soak curve install deb deb-check web web-serve web-test

deps: NEED = $(PACKAGES)
fuzz-deps: NEED = $(PACKAGES) $(FUZZ_PACKAGES)
web-deps: NEED = $(WEB_PACKAGES)
deps fuzz-deps web-deps:
	@missing=""; for p in $(NEED); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:$$missing"; \
	    export DEBIAN_FRONTEND=noninteractive; \
	    apt-get update && apt-get install -y --no-install-recommends $$missing; \
	  else \
	    echo "Missing packages:$$missing"; \
	    echo "Install them with: sudo apt-get update && sudo apt-get install -y$$missing"; \
	    exit 1; \
	  fi; \
	fi

configure: deps
	@cmake --preset $(PRESET) $(if $(CI),-DVZ_WERROR=ON,) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

run: build
	@./build/bin/vezer

test: build
	@cd build && ctest --output-on-failure -j $(JOBS)

install: build
	@cmake --install build --prefix $(PREFIX)

# build/vezer_<version>_<arch>.deb, to install with `apt-get install ./build/vezer_….deb`.
deb: build
	@cd build && cpack --config CPackConfig.cmake

# The package installed on this machine (as root) as a player gets it, played from outside the
# source tree, and removed again (CI runs it).
deb-check: deb
	@tests/install/check_deb_install.sh build

# The page: build-web/index.html with the game as WebAssembly (vezer.js, vezer.wasm) and its
# content packed (vezer.data). emcmake hands CMake emscripten's toolchain.
web: web-deps
	@emcmake cmake --preset web $(if $(CI),-DVZ_WERROR=ON,) >/dev/null
	@cmake --build --preset web -j $(JOBS)

# Plays it: open the address it prints in a browser (Ctrl-C stops the server).
web-serve: web
	@echo "vezer in a browser: http://127.0.0.1:$(WEB_PORT)/"
	@python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory build-web

# Room 0 played in the page in headless Chromium, against the headless runner's story of the same
# script (tests/web; the ctest label web, which skips itself when there is no web build).
web-test: web build
	@cd build && VEZER_WEB_REQUIRE=1 ctest --output-on-failure -L web

# The benchmarks, then the whole game played by the autoplay bot (speed and peak memory).
bench: build
	@./build/bin/vezer-bench
	@bench/autoplay.sh build/bin/vezer 12

asan-test: deps
	@cmake --preset asan $(if $(CI),-DVZ_WERROR=ON,) >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	@cd build-asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

# The autoplay of every shipped room under the asan build (the build asan-test makes).
asan-autoplay: deps
	@cmake --preset asan $(if $(CI),-DVZ_WERROR=ON,) >/dev/null
	@cmake --build --preset asan -j $(JOBS) --target vezer
	@ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  tools/soak.py --vezer build-asan/bin/vezer --every-room

# The threads under ThreadSanitizer: the ad SDK's worker and the services' probes (the ads
# and services suites), the engine's tasks and pollers, the log and the transcript from two
# threads; then one autoplay, and a screenshot (the window's drawing shares its rows out to
# worker threads).
TSAN_TESTS := ^(Async|Log|Transcript|TranscriptTest)\.
tsan-test: deps
	@cmake --preset tsan $(if $(CI),-DVZ_WERROR=ON,) >/dev/null
	@cmake --build --preset tsan -j $(JOBS)
	@cd build-tsan && TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
	  ctest --output-on-failure -j $(JOBS) -L '^(ads|services)$$' && \
	  TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
	  ctest --output-on-failure -j $(JOBS) -R '$(TSAN_TESTS)'
	@TSAN_OPTIONS=halt_on_error=1 tools/soak.py --vezer build-tsan/bin/vezer --rooms 3
	@TSAN_OPTIONS=halt_on_error=1 build-tsan/bin/vezer --screenshot build-tsan/screenshot.png --at 3 >/dev/null

crash: build
	@cd build && CRASH_RUNS=$(CRASH_RUNS) ctest --output-on-failure -L crash

soak: build
	@tools/soak.py --vezer build/bin/vezer --rooms $(SOAK_ROOMS)

curve: build
	@$(CURVE_PYTHON) tools/autoplay_seeds.py --curve --vezer build/bin/vezer --seeds $(CURVE_SEEDS) --jobs $(JOBS) \
	  --json docs/curve.json --page docs/curve.md --plot docs/curve.png

fuzz-build: fuzz-deps
	@cmake --preset fuzz $(if $(CI),-DVZ_WERROR=ON,) >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)

fuzz: fuzz-build
	@FUZZ_PARALLEL=$(FUZZ_PARALLEL) fuzz/run.sh $(FUZZ_SECONDS) $(FUZZ_TARGETS)

fuzz-long: fuzz-build
	@FUZZ_PARALLEL=$(FUZZ_PARALLEL) fuzz/run.sh \
	  $(if $(filter command line environment,$(origin FUZZ_SECONDS)),$(FUZZ_SECONDS),600) $(FUZZ_TARGETS)

fuzz-ci: fuzz-build
	@FUZZ_PARALLEL=$(FUZZ_PARALLEL) fuzz/run.sh --fixed $(FUZZ_TARGETS)

# The game's sounds, made again into content/audio/ (Python 3, standard library only).
sounds:
	@python3 tools/make_sounds.py

clean:
	rm -rf build build-debug build-asan build-tsan build-fuzz build-web
