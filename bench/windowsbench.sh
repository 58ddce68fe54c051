#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs the benchmark's Windows row under Wine, with the tests' scripts (tests/wine) but a prefix,
# a wineserver and an X server of its own, which it stops again however the run ends.
# Usage: windowsbench.sh STATE-FOLDER WINEPATH QTENV-EXE BENCH-EXE [ARGUMENT...]
set -eu
state=$1
winepath=$2
qtenv=$3
shift 3
wine_scripts="$(cd "$(dirname "$0")/../tests/wine" && pwd)"
sh "$wine_scripts/suite.sh" start "$state" "$winepath" >/dev/null
trap 'sh "$wine_scripts/suite.sh" stop "$state" >/dev/null' EXIT
sh "$wine_scripts/run.sh" "$state" "$qtenv" "$@"
