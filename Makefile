# SPDX-License-Identifier: MIT
# Everything a fresh Debian machine needs: `make run` starts the program, `make test` runs every
# test. Both install what is missing first. Each build folder is one of CMakePresets.json.

.PHONY: all deps build sanitize run test format-check bench package format pictures screenshot \
	a11y-deps a11y-check translations windows-deps windows windows-test web-deps web \
	web-build web-test web-bench

# The check with the real screen reader; it says it skipped where Orca is not installed.
A11Y_CHECK = if [ -x /usr/bin/python3 ]; then /usr/bin/python3 scripts/a11y-check.py build; \
	else echo "a11y-check: skipped: orca is not installed"; fi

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
# where a leak or a memory error fails the test that caused it, then the screen reader check,
# then every test of the Windows build under Wine, then the page for the browser in node and
# headless Chromium.
test: format-check build sanitize a11y-deps windows web-build
	ctest --preset dev
	ctest --preset asan
	@$(A11Y_CHECK)
	ctest --preset windows
	ctest --preset web

# The program for 64-bit Windows, in build-windows/Zarnov/. Qt for Windows is built from Debian's
# source once, into the user's cache folder (scripts/windows-qt.sh), and found there afterwards.
windows-deps:
	@./scripts/install-deps.sh windows

windows: windows-deps
	@qt=$$(./scripts/windows-qt.sh cmake/mingw-w64-x86_64.cmake) && \
		ZARNOV_WINDOWS_QT="$$qt" cmake --preset windows
	cmake --build --preset windows

windows-test: windows
	ctest --preset windows

# The real screen reader Orca beside the real program, driven by key presses. Where its packages
# cannot be installed (no apt-get, no root) the check says it skipped.
a11y-deps:
	-@./scripts/install-deps.sh a11y

a11y-check: build a11y-deps
	@$(A11Y_CHECK)

format-check: deps
	clang-format --dry-run --Werror $$(git ls-files '*.cpp' '*.h')

# The benchmark runs on a private X server and counts instructions with callgrind; its Windows
# row runs the Windows build under Wine; then the page's figures in headless Chromium.
bench: windows
	@ZARNOV_EXTRA_PACKAGES="xvfb valgrind" ./scripts/install-deps.sh
	cmake --preset release
	cmake --build --preset release --target bench
	cmake --build --preset windows --target bench-windows
	@$(MAKE) --no-print-directory web-bench

package: build
	cmake --build --preset dev --target package

# Reads every translatable text of the sources into the translation files under translations/,
# new texts unfinished for the translator; the build compiles them into the program.
translations: deps
	cmake --preset dev
	cmake --build --preset dev --target update_translations

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

pictures: build
	cmake --build --preset dev --target pictures

screenshot: build
	cmake --build --preset dev --target docs-screenshot

# The page for the browser, in build-web/page: Qt for WebAssembly is built once from Debian's
# source into the user's cache folder (scripts/web-qt.sh), then the program against it.
WEB_CONFIGURE = ZARNOV_WEB_QT="$$(./scripts/web-qt.sh build-web/qt-scratch)" && \
	export ZARNOV_WEB_QT && cmake --preset web

web-deps:
	@./scripts/install-deps.sh web

web: deps web-deps
	$(WEB_CONFIGURE)
	cmake --build --preset web --target page

# The page and the tests that run it: the colour model in node, the page and the window suites
# in headless Chromium.
web-build: deps web-deps
	$(WEB_CONFIGURE) -DZARNOV_WEB_SUITES=ON
	cmake --build --preset web

web-test: web-build
	ctest --preset web

# The page's budgets: its bytes on the wire, its first frame, its commands.
web-bench: deps web-deps
	$(WEB_CONFIGURE)
	cmake --build --preset web --target bench-pages
	/usr/bin/python3 bench/webbench.py build-web
