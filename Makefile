# SPDX-License-Identifier: MIT
# Everything a fresh Debian machine needs: `make run` starts the program, `make test` runs every
# test. Both install what is missing first. Each build folder is one of CMakePresets.json.

.PHONY: all deps build sanitize run test format-check bench package format pictures screenshot

all: build

deps:
	@./scripts/install-deps.sh

build: deps
	cmake --preset dev
	cmake --build --preset dev

# The same program and tests built with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps
	cmake --preset asan
	cmake --build --preset asan

run: build
	@./scripts/run.sh build

# The formatting check, then every test in the normal build and again in the sanitizer build,
# where a leak or a memory error fails the test that caused it.
test: format-check build sanitize
	ctest --preset dev
	ctest --preset asan

format-check: deps
	clang-format --dry-run --Werror $$(git ls-files '*.cpp' '*.h')

bench: deps
	cmake --preset release
	cmake --build --preset release --target bench

package: build
	cmake --build --preset dev --target package

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

pictures: build
	cmake --build --preset dev --target pictures

screenshot: build
	cmake --build --preset dev --target docs-screenshot
