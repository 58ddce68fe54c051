# Everything a fresh Debian machine needs: `make run` starts the program, `make test` runs every
# test. Both install what is missing first.
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
BENCH_DIR ?= build-release

.PHONY: all deps build run test bench format pictures

all: build

deps:
	@./scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja
	cmake --build $(BUILD_DIR)

run: build
	@./scripts/run.sh $(BUILD_DIR)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

pictures: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja
	cmake --build $(BUILD_DIR) --target pictures
