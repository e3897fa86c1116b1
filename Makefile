# Entry points: `make run` builds what is installed, installs it and runs the tool chain on
# the bundled examples; `make test` builds the rest (the test programs) and runs every test
# under CTest.
BUILD ?= build
PREFIX ?= $(CURDIR)/out
JOBS ?= $(shell nproc)

.PHONY: all deps configure build build-tests install run test test-gui clean deps-fuzz test-asan test-tsan fuzz

all: build

deps:
	@sh scripts/install-deps.sh

configure: deps
	@cmake -S . -B "$(BUILD)" -G Ninja -DCMAKE_INSTALL_PREFIX="$(PREFIX)" >/dev/null

build: configure
	@cmake --build "$(BUILD)" -j $(JOBS)

# The test programs and their fakes are outside the default build (q3v_test_target).
build-tests: build
	@cmake --build "$(BUILD)" -j $(JOBS) --target test_programs

install: build
	@cmake --install "$(BUILD)" >/dev/null

run: install
	@sh scripts/run-example.sh "$(PREFIX)"

test: build-tests
	@cd "$(BUILD)" && ctest --output-on-failure -j $(JOBS)

# The GUI scenarios (CTest label "gui") with real windows under Xvfb, 1280x1024, 24 bits,
# 96 dpi; their screenshots land in $(BUILD)/gui-shots.
test-gui: build-tests
	@cd "$(BUILD)" && "$(CURDIR)/cmake/xvfb_launch.sh" -a -s "-screen 0 1280x1024x24 -dpi 96" \
	  env QT_QPA_PLATFORM=xcb ctest --output-on-failure -L gui -j $(JOBS)

clean:
	rm -rf "$(BUILD)" "$(PREFIX)"

# The whole suite under the address and undefined-behaviour sanitizers, in build-asan
# (preset "asan"); any finding fails its test. detect_odr_violation=1 reports a global
# defined twice only when the definitions differ in size: the command-line library is linked
# both into the compiler's shared libraries and into programs beside them, where the
# dynamic linker binds both to one copy.
# Qt and fontconfig keep caches for the process's life; their leaks are suppressed
# (scripts/lsan.supp), everything else is reported.
SAN_ENV = ASAN_OPTIONS=detect_odr_violation=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
          LSAN_OPTIONS="suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0"
test-asan: deps
	@cmake --preset asan >/dev/null
	@$(SAN_ENV) cmake --build --preset asan -j $(JOBS) --target all test_programs
	@cd build-asan && $(SAN_ENV) ctest --output-on-failure -j $(JOBS)

# The threaded parts (process runner and the services that wait on it) under ThreadSanitizer,
# in build-tsan (preset "tsan"), then every test labelled threads.
TSAN_TESTS ?= RunProcess|Process|AppUtil|QuilloViewServices|ExecuteChild|BuildRun
test-tsan: deps
	@cmake --preset tsan >/dev/null
	@cmake --build --preset tsan -j $(JOBS)
	@cd build-tsan && TSAN_OPTIONS=halt_on_error=1 ctest --output-on-failure -j $(JOBS) -LE gui -R '$(TSAN_TESTS)'
	@cd build-tsan && TSAN_OPTIONS=halt_on_error=1 ctest --output-on-failure -j $(JOBS) -L threads

deps-fuzz:
	@sh scripts/install-deps.sh fuzz

# Every fuzz target for FUZZ_TIME seconds (preset "fuzz", clang with libFuzzer).
FUZZ_TIME ?= 60
fuzz: deps deps-fuzz
	@sh scripts/fuzz.sh $(FUZZ_TIME)
