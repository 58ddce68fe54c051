#!/bin/sh
# SPDX-License-Identifier: MIT
# --help and --version each print one line and end the program with status 0, also where no
# display is at hand and among other words on the command line. Without a reachable display it
# says so in one line and ends with status 1.
# Usage: commandline.sh PATH-TO-ZARNOV VERSION
set -u

binary=$1
version=$2
passed=0
failed=0

# check EXPECTED ARGUMENT... with the display $try_display (none when empty), status $want
try_display=""
want=0
check() {
    expected=$1
    shift
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        ${try_display:+DISPLAY=$try_display} "$binary" "$@" 2>&1)
    status=$?
    lines=$(printf '%s\n' "$output" | wc -l)
    if [ "$status" -ne "$want" ] || [ "$lines" -ne 1 ]; then
        echo "FAIL: $*: status $status, $lines lines:"
        printf '%s\n' "$output"
        failed=$((failed + 1))
    elif ! printf '%s\n' "$output" | grep -F -- "$expected" >/dev/null; then
        echo "FAIL: $*: \"$output\" does not hold \"$expected\""
        failed=$((failed + 1))
    else
        passed=$((passed + 1))
    fi
}

check "Usage: zarnov" --help
check "zarnov $version" --version
check "Usage: zarnov" -reverse --help
# The line in the desktop's language; an unknown one gives English.
LANGUAGE=de check "Aufruf: zarnov" --help
LANGUAGE=ar check "الاستخدام: zarnov" --help
LANGUAGE=xx_YY check "Usage: zarnov" --help
# A display that nobody serves: one line and status 1, never Qt's abort.
try_display=:65530
want=1
check 'zarnov: cannot connect to the display ":65530"'
LANGUAGE=de check 'zarnov: keine Verbindung zur Anzeige „:65530“ möglich'

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
