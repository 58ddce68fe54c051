# Everything a fresh Debian machine needs: `make run` starts the program, `make test` runs every
# test. Both install what is missing first.
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
BENCH_DIR ?= build-release

.PHONY: all deps build sanitize run test bench package format pictures screenshot

all: build

deps:
	@./scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja
	cmake --build $(BUILD_DIR)

# The same program and tests built with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZARNOV_SANITIZE=ON
	cmake --build $(SANITIZE_DIR)

run: build
	@./scripts/run.sh $(BUILD_DIR)

# Every test, in the normal build and again in the sanitizer build, where a leak or a memory
# error fails the test that caused it.
test: build sanitize
	cd $(BUILD_DIR) && ctest --output-on-failure
	cd $(SANITIZE_DIR) && ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1 \
		UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure

bench: deps
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build $(BENCH_DIR) --target bench

package: build
	cmake --build $(BUILD_DIR) --target package

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

pictures: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja
	cmake --build $(BUILD_DIR) --target pictures

screenshot: build
	cmake --build $(BUILD_DIR) --target docs-screenshot
