#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a Windows program of the build under Wine, as CMake's cross-compiling emulator: with the
# suite's Wine prefix and X server (wine/suite.sh start), Qt's and the MinGW runtime's DLLs found
# through WINEPATH, and the QT_ variables of the environment, which Wine would drop, carried over
# by qtenv.exe. With ZARNOV_WINE_DPI set, the program runs with Windows' display DPI at that
# value (LogPixels, as Windows' display scaling sets it: 120 is 125 %), which is 96 again after it.
# Usage: run.sh STATE-FOLDER QTENV-EXE PROGRAM [ARGUMENT...]
set -eu
state=$1
qtenv=$2
shift 2

WINEPREFIX="$state/prefix"
WINEPATH=$(cat "$state/winepath")
WINEDEBUG=-all
WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPREFIX WINEPATH WINEDEBUG WINEDLLOVERRIDES
if [ -s "$state/display" ]; then
    DISPLAY=":$(cat "$state/display")"
    export DISPLAY
fi
if [ ! -s "$WINEPREFIX/zarnov-prefix-ready" ]; then
    echo "run.sh: the Wine prefix is not prepared (the windows_suite_start test does that)" >&2
    exit 1
fi

for variable in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
    eval "value=\${$variable}"
    # shellcheck disable=SC2154
    export "QTENV_$variable=$value"
    unset "$variable"
done
if [ -z "${ZARNOV_WINE_DPI:-}" ]; then
    exec wine "$qtenv" "$@"
fi
# Wine takes the DPI when its server starts: the suite's server starts again around the run (the
# tests that set it run alone). Wine's background programs start again with the first program
# after it; they must not keep the streams of a test's program, which ctest waits on to close.
logpixels() {
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
        </dev/null >/dev/null 2>&1 || return 1
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    wineserver -p </dev/null >/dev/null 2>&1
    wine cmd /c exit 0 </dev/null >/dev/null 2>&1
}
logpixels "$ZARNOV_WINE_DPI" || { echo "run.sh: cannot set LogPixels in the prefix" >&2; exit 1; }
status=0
wine "$qtenv" "$@" || status=$?
logpixels 96 || true
exit $status
