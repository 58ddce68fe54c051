# SPDX-License-Identifier: MIT
# Everything a fresh Debian machine needs: `make run` starts the program, `make test` runs every
# test. Both install what is missing first. Each build folder is one of CMakePresets.json.

.PHONY: all deps build sanitize run test format-check bench package format pictures screenshot \
	a11y-check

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

# The real screen reader Orca beside the real program, driven by key presses. Where Orca cannot
# be installed (no apt-get, no root) the check says it skipped.
a11y-check: build
	-@./scripts/install-deps.sh a11y
	@if [ -x /usr/bin/python3 ]; then /usr/bin/python3 scripts/a11y-check.py build; \
	else echo "a11y-check: skipped: orca is not installed"; fi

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
