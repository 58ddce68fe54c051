#!/bin/sh
# SPDX-License-Identifier: MIT
# Starts the real program in the folder that holds it and its files, lets it settle, asks it to
# stop as a session does at logout, and checks that it ended cleanly: exit status 0 and, in a
# sanitizer build, no memory error or leak report on the way out.
# With WITHOUT_HELP set it runs in a copy of that folder without help.txt, so that the stop
# request arrives while the start-up error box is open. Further arguments go to the program,
# which must ignore them: Qt must never see one (it would abort on "-platform nowhere").
# Usage: startexit.sh PATH-TO-ZARNOV [ARGUMENT...]
set -eu

binary=$1
shift
folder=$(dirname "$binary")
log=$(mktemp)
scratch=""
trap 'rm -f "$log"; if [ -n "$scratch" ]; then rm -rf "$scratch"; fi' EXIT
if [ -n "${WITHOUT_HELP:-}" ]; then
    scratch=$(mktemp -d)
    cp "$folder/power_supply.jpg" "$folder/power_supply2.jpg" "$scratch/"
    folder=$scratch
fi

(cd "$folder" && QT_QPA_PLATFORM=offscreen exec "$binary" "$@") >"$log" 2>&1 &
pid=$!
sleep 2
if ! kill -0 "$pid" 2>/dev/null; then
    cat "$log" >&2
    echo "FAIL: the program ended by itself before it was asked to" >&2
    exit 1
fi
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
if grep -E "ERROR: (Address|Leak)Sanitizer|runtime error:" "$log" >/dev/null; then
    cat "$log" >&2
    echo "FAIL: a sanitizer reported an error" >&2
    exit 1
fi
if [ $# -gt 0 ] && grep -E "nowhere|nothing|style" "$log" >/dev/null; then
    cat "$log" >&2
    echo "FAIL: the command line reached Qt" >&2
    exit 1
fi
if [ "$status" -ne 0 ]; then
    cat "$log" >&2
    echo "FAIL: exit status $status after SIGTERM" >&2
    exit 1
fi
echo "started, stopped by SIGTERM, exit status 0"
