# Entry points: `make run` builds and runs the tool chain on the bundled example,
# `make test` builds and runs every test under CTest.
BUILD ?= build
PREFIX ?= $(CURDIR)/out
JOBS ?= $(shell nproc)

.PHONY: all deps configure build install run test clean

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
