# Entry points: `make run` builds and runs the tool chain on the bundled example,
# `make test` builds and runs every test under CTest.
BUILD ?= build
PREFIX ?= $(CURDIR)/out
JOBS ?= $(shell nproc)

.PHONY: all deps configure build install run test clean deps-fuzz test-asan fuzz

all: build

deps:
	@sh scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_INSTALL_PREFIX=$(PREFIX) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

install: build
	@cmake --install $(BUILD) >/dev/null

run: install
	@sh scripts/run-example.sh $(PREFIX)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) $(PREFIX)

# The whole suite under the address and undefined-behaviour sanitizers, in build-asan
# (preset "asan"); any finding fails its test. detect_odr_violation=1 reports a global
# defined twice only when the definitions differ in size: the command-line library is linked
# both into the compiler's shared libraries and into programs beside them, where the
# dynamic linker binds both to one copy.
SAN_ENV = ASAN_OPTIONS=detect_odr_violation=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
test-asan: deps
	@cmake --preset asan >/dev/null
	@$(SAN_ENV) cmake --build --preset asan -j $(JOBS)
	@cd build-asan && $(SAN_ENV) ctest --output-on-failure -j $(JOBS)

deps-fuzz:
	@sh scripts/install-deps.sh fuzz

# Every fuzz target for FUZZ_TIME seconds (preset "fuzz", clang with libFuzzer).
FUZZ_TIME ?= 60
fuzz: deps deps-fuzz
	@sh scripts/fuzz.sh $(FUZZ_TIME)
