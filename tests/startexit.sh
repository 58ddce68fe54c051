#!/bin/sh
# SPDX-License-Identifier: MIT
# Starts the real program in the folder that holds it and its files, lets it settle, asks it to
# stop as a session does at logout, and checks that it ended cleanly: exit status 0 and, in a
# sanitizer build, no memory error or leak report on the way out.
# With WITHOUT_HELP set it runs in a copy of that folder without help.txt, so that the stop
# request arrives while the start-up error box is open. Further arguments go to the program,
# which must ignore them: Qt must never see one (it would abort on "-platform nowhere").
# STREAMS=closed starts it with its standard input, output and error closed, STREAMS=broken-pipe
# with its output and error a pipe whose reader has gone, as launchers and scripts may; the
# error box at start-up (with WITHOUT_HELP) writes its log line there, and the program must live.
# Usage: startexit.sh PATH-TO-ZARNOV [ARGUMENT...]
set -eu

binary=$1
shift
folder=$(dirname "$binary")
log=$(mktemp)
scratch=""
if [ -n "${WITHOUT_HELP:-}" ]; then
    scratch=$(mktemp -d)
    cp "$folder/power_supply.jpg" "$folder/power_supply2.jpg" "$scratch/"
    folder=$scratch
fi

statusfile=$(mktemp)
trap 'rm -f "$log" "$statusfile"; if [ -n "$scratch" ]; then rm -rf "$scratch"; fi' EXIT
# Runs the program in the background, its status going to the status file once it ends.
start() {
    (
        cd "$folder"
        if [ "${STREAMS:-}" = closed ]; then
            QT_QPA_PLATFORM=offscreen "$binary" "$@" <&- >&- 2>&- &
        else
            QT_QPA_PLATFORM=offscreen "$binary" "$@" &
        fi
        echo $! >"$statusfile.pid"
        status=0
        wait $! || status=$?
        echo "$status" >"$statusfile"
    )
}
case "${STREAMS:-}" in
closed) start "$@" & ;;
# The pipe's reader ends at once.
broken-pipe) start "$@" 2>&1 | true & ;;
*) start "$@" >"$log" 2>&1 & ;;
esac
job=$!
while [ ! -s "$statusfile.pid" ]; do sleep 0.1; done
pid=$(cat "$statusfile.pid")
rm -f "$statusfile.pid"
sleep 2
if ! kill -0 "$pid" 2>/dev/null; then
    cat "$log" >&2
    echo "FAIL: the program ended by itself before it was asked to (status $(cat "$statusfile"))" >&2
    exit 1
fi
kill -TERM "$pid"
wait "$job" || true
status=$(cat "$statusfile")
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
