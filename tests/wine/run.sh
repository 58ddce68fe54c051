#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a Windows program of the build under Wine, as CMake's cross-compiling emulator: with the
# suite's Wine prefix and X server (wine/suite.sh start), Qt's and the MinGW runtime's DLLs found
# through WINEPATH, and the QT_ variables of the environment, which Wine would drop, carried over
# by qtenv.exe.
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
if [ ! -f "$WINEPREFIX/zarnov-prefix-ready" ]; then
    echo "run.sh: the Wine prefix is not prepared (the windows_suite_start test does that)" >&2
    exit 1
fi

for variable in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
    eval "value=\${$variable}"
    # shellcheck disable=SC2154
    export "QTENV_$variable=$value"
    unset "$variable"
done
exec wine "$qtenv" "$@"
