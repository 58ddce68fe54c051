# SPDX-License-Identifier: MIT
# Everything a fresh Debian machine needs: `make run` starts the program, `make test` runs every
# test. Both install what is missing first. Each build folder is one of CMakePresets.json.
#
# The builds for Windows and for the browser take Debian 13's Qt 6.8 and toolchains. On another
# release (Debian 12) they run in a Debian 13 system of their own, made once into the user's cache
# folder (scripts/debian13.sh), and `make test` runs the Linux suites in it as well.

.PHONY: all deps build sanitize run test check linux-test cross-test format-check bench package format \
	pictures screenshot a11y-deps a11y-check translations windows-deps windows windows-test \
	web-deps web web-build web-test web-bench bench-windows

# Empty on Debian 13; else the command that runs the rest of its line in Debian 13.
IN_DEBIAN13 := $(shell scripts/debian13.sh needed && echo scripts/debian13.sh run)

# The Linux builds' presets: a Debian 13 system on another release builds into folders of its own.
DEV_PRESET ?= dev
ASAN_PRESET ?= asan
DEV_DIR = $(if $(filter dev,$(DEV_PRESET)),build,build-$(DEV_PRESET))

# The check with the real screen reader; it says it skipped where Orca is not installed.
A11Y_CHECK = if [ -x /usr/bin/python3 ]; then /usr/bin/python3 scripts/a11y-check.py $(DEV_DIR); \
	else echo "a11y-check: skipped: orca is not installed"; fi

all: build

deps:
	@./scripts/install-deps.sh

build: deps
	cmake --preset $(DEV_PRESET)
	cmake --build --preset $(DEV_PRESET)

# The same program and tests built with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps
	cmake --preset $(ASAN_PRESET)
	cmake --build --preset $(ASAN_PRESET)

run: build
	@./scripts/run.sh $(DEV_DIR)

# The formatting check, then every test of each Debian release: this machine's Linux suites, then
# Debian 13's (in its own system where this machine runs another release) with Windows under Wine
# and the page in headless Chromium. Each release's part runs even when the other failed; the end
# says which failed.
test: format-check
	@./scripts/test-releases.sh

# The quick check of an edit: the normal build's Linux suite on this machine, alone (no sanitizer
# build, no screen reader, no Windows, no page, no Debian 13 system). A few minutes.
check: build
	ctest --preset $(DEV_PRESET)

# The Linux suites of this machine: every test in the normal build and again in the sanitizer
# build, where a leak or a memory error fails the test that caused it, then the screen reader.
linux-test: build sanitize a11y-deps
	ctest --preset $(DEV_PRESET)
	ctest --preset $(ASAN_PRESET)
	@$(A11Y_CHECK)

format-check: deps
	clang-format --dry-run --Werror $$(git ls-files '*.cpp' '*.h')

# The real screen reader Orca beside the real program, driven by key presses. Where its packages
# cannot be installed (no apt-get, no root) the check says it skipped.
a11y-deps:
	-@./scripts/install-deps.sh a11y

a11y-check: build a11y-deps
	@$(A11Y_CHECK)

# The benchmark runs on a private X server and counts instructions with callgrind; its Windows
# row runs the Windows build under Wine; then the page's figures in headless Chromium.
bench:
	@ZARNOV_EXTRA_PACKAGES="xvfb valgrind" ./scripts/install-deps.sh
	cmake --preset release
	cmake --build --preset release --target bench
	@$(MAKE) --no-print-directory bench-windows
	@$(MAKE) --no-print-directory web-bench

package: build
	cmake --build --preset $(DEV_PRESET) --target package

# Reads every translatable text of the sources into the translation files under translations/,
# new texts unfinished for the translator; the build compiles them into the program.
translations: deps
	cmake --preset dev
	cmake --build --preset dev --target update_translations

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

pictures: build
	cmake --build --preset $(DEV_PRESET) --target pictures

screenshot: build
	cmake --build --preset $(DEV_PRESET) --target docs-screenshot

ifneq ($(IN_DEBIAN13),)
# Windows and the page on another release: the same targets, made in Debian 13.
cross-test windows-deps windows windows-test bench-windows web-deps web web-build web-test:
	@$(IN_DEBIAN13) make --no-print-directory $@
# The pinned Lighthouse comes from the npm registry through this machine's own npm, set up as its
# user has it; Debian 13 then finds it installed.
web-bench:
	@./bench/lighthouse/install.sh >/dev/null
	@$(IN_DEBIAN13) make --no-print-directory $@
else
# Every test of the Windows build under Wine, then the page for the browser in node and headless
# Chromium.
cross-test: windows web-build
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

# The benchmark's Windows row.
bench-windows: windows
	cmake --build --preset windows --target bench-windows

# The page for the browser, in build-web/page: Qt for WebAssembly is built once from Debian's
# source into the user's cache folder (scripts/web-qt.sh), then the program against it. A build
# folder made against another Qt for WebAssembly (its options or patches changed) is configured afresh:
# CMake would keep the Qt it found first.
WEB_CONFIGURE = ZARNOV_WEB_QT="$$(./scripts/web-qt.sh build-web/qt-scratch)" && \
	export ZARNOV_WEB_QT && cmake --preset web \
	$$(grep -qsxF "Qt6_DIR:PATH=$$ZARNOV_WEB_QT/lib/cmake/Qt6" build-web/CMakeCache.txt || \
	echo --fresh)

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

# The page's budgets and figures: its bytes on the wire, its first frame, its commands, and
# Lighthouse's figures (the Lighthouse that bench/lighthouse pins, installed with Debian's npm
# where it is not installed yet).
web-bench: deps web-deps
	@./bench/lighthouse/install.sh --installed || \
		ZARNOV_EXTRA_PACKAGES=npm ./scripts/install-deps.sh web
	$(WEB_CONFIGURE)
	cmake --build --preset web --target bench-pages
	/usr/bin/python3 bench/webbench.py build-web --lighthouse "$$(./bench/lighthouse/install.sh)"
endif
