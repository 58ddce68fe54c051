#!/bin/sh
# SPDX-License-Identifier: MIT
# The Wine side of the Windows tests, in STATE-FOLDER:
#   start: prepares a Wine prefix once (fonts a Windows PC has, Qt's settings for every run) and
#          starts a wineserver that stays for the whole suite (each program then starts in under
#          a second, not in three) and a private X server for the tests whose windows must show,
#          with Wine's windows unmanaged;
#   stop:  ends both.
# Usage: suite.sh start|stop STATE-FOLDER [WINEPATH]
set -eu
step=$1
state=$2
prefix="$state/prefix"
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

case "$step" in
stop)
    wineserver -k 2>/dev/null || true
    if [ -s "$state/xvfb.pid" ]; then kill "$(cat "$state/xvfb.pid")" 2>/dev/null || true; fi
    rm -f "$state/xvfb.pid" "$state/display"
    echo "the suite's wineserver and X server stopped"
    exit 0
    ;;
start) ;;
*) fail "unknown step $step" ;;
esac

for tool in wine:wine wineserver:wine Xvfb:xvfb; do
    command -v "${tool%%:*}" >/dev/null 2>&1 \
        || fail "${tool%%:*} is missing (package ${tool#*:}; scripts/install-deps.sh windows installs it)"
done
mkdir -p "$state"
printf '%s\n' "${3:?the WINEPATH}" >"$state/winepath"

# The prefix is made again when the way it is made changes.
recipe=5
if [ "$(cat "$prefix/zarnov-prefix-ready" 2>/dev/null)" != "$recipe" ]; then
    rm -rf "$prefix"
    started=$(date +%s)
    wine wineboot -i >"$state/wineboot.log" 2>&1 || { cat "$state/wineboot.log" >&2; fail "wineboot failed"; }
    # Wine lists its own Tahoma, the face behind Windows' "MS Shell Dlg", as Windows lists its
    # fonts; a copy in the prefix's font folder would hide it from DirectWrite, Qt's font engine.
    # Temporary folders on the drive that also holds the build and the sources (Z: is /), so that
    # the tests' absolute paths reach both from a temporary current folder.
    mkdir -p "$state/temp"
    temp=$(winepath -w "$state/temp")
    for setting in "QT_FORCE_STDERR_LOGGING=1" "TEMP=$temp" "TMP=$temp" \
        "QT_QPA_FONTDIR=$(winepath -w "$state/fonts")"; do
        wine reg add 'HKCU\Environment' /v "${setting%%=*}" /d "${setting#*=}" /f >/dev/null 2>&1 \
            || fail "cannot set ${setting%%=*} in the prefix"
    done
    wineserver -w
    echo "$recipe" >"$prefix/zarnov-prefix-ready"
    echo "prepared a Wine prefix in $(($(date +%s) - started)) s"
fi
# The offscreen platform draws with the fonts of one folder: those the program depends on.
mkdir -p "$state/fonts"

if [ ! -s "$state/xvfb.pid" ] || ! kill -0 "$(cat "$state/xvfb.pid")" 2>/dev/null; then
    rm -f "$state/display"
    # Xvfb picks a free display itself and writes its number once it takes clients.
    # A 4K screen: at 200 % the circuit window still fits, as on the displays that scale so.
    setsid Xvfb -displayfd 3 -screen 0 3840x2160x24 -nolisten tcp -noreset 3>"$state/display" \
        >"$state/xvfb.log" 2>&1 </dev/null &
    echo $! >"$state/xvfb.pid"
    tries=0
    while [ ! -s "$state/display" ]; do
        tries=$((tries + 1))
        [ $tries -le 100 ] || fail "Xvfb gave no display within 10 s"
        sleep 0.1
    done
fi
# Wine's desktop process starts with the first program and keeps the display it found.
DISPLAY=":$(cat "$state/display")"
export DISPLAY
# Its streams must not be the caller's: ctest waits for those to close. So must not those of
# Wine's own background programs (services, devices), which the first program run starts.
wineserver -p </dev/null >/dev/null 2>&1 || true
wine cmd /c exit 0 </dev/null >/dev/null 2>&1 || fail "wine cannot run a program in $prefix"
# With no window manager on the X server, Wine would wait two seconds for one at every window it
# closes: its windows go unmanaged.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1 \
    || fail "cannot set Wine's X11 driver in $prefix"
echo "wineserver and X server :$(cat "$state/display") ready"
