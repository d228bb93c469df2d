# vezer — the two set-up commands are `make run` and `make test`.
# Both install what is missing from Debian's archive (as root), configure and build
# the release preset into build/, then play (run) or run every test suite (test).

SHELL := /bin/bash
JOBS  ?= $(shell nproc)
PRESET ?= release

# Debian packages the build, the tests and the window need.
PACKAGES := cmake ninja-build g++ pkg-config ccache \
            libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev \
            libsqlite3-dev libspdlog-dev libfmt-dev libglm-dev libcli11-dev \
            libcurl4-openssl-dev \
            libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev \
            fonts-dejavu-core

.PHONY: deps configure build run test bench asan-test sounds clean

deps:
	@missing=""; for p in $(PACKAGES); do \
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

bench: build
	@./build/bin/vezer-bench

asan-test: deps
	@cmake --preset asan $(if $(CI),-DVZ_WERROR=ON,) >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	@cd build-asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

# The game's sounds, made again into content/audio/ (Python 3, standard library only).
sounds:
	@python3 tools/make_sounds.py

clean:
	rm -rf build build-debug build-asan
