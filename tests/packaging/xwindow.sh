#!/bin/sh
# SPDX-License-Identifier: MIT
# Starts zarnov on a private X server and checks its window as a dock or task switcher sees it:
# an icon in _NET_WM_ICON that is the program's RGB LED, and a WM_CLASS class equal to the
# launcher's StartupWMClass, by which the desktop ties the window to its desktop entry.
# Usage: xwindow.sh BINARY FOLDER DESKTOP-ENTRY; the program runs in FOLDER. Extra environment
# for the program (XDG_DATA_DIRS for an installed icon) comes from the caller.
# Exits with 77, which CTest counts as skipped, where no X server for tests is installed.
set -eu

binary=$1
folder=$2
desktop=$3
case "$binary" in
/*) ;;
*) binary="$PWD/$binary" ;;
esac

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

for tool in Xvfb:xvfb xprop:x11-utils xwininfo:x11-utils; do
    if ! command -v "${tool%%:*}" >/dev/null 2>&1; then
        echo "SKIP: ${tool%%:*} is not installed (package ${tool#*:}; scripts/install-deps.sh installs it): the window was not checked on a real X server"
        exit 77
    fi
done

startup_class=$(sed -n '/^\[Desktop Entry\]/,/^\[/{s/^StartupWMClass=//p;}' "$desktop")
[ -n "$startup_class" ] || fail "$desktop has no StartupWMClass"

scratch=$(mktemp -d)
xvfb_pid=""
pid=""
cleanup() {
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$scratch"
}
trap cleanup EXIT
trap "exit 1" INT TERM

# Xvfb picks a free display itself and writes its number once it takes clients.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp -noreset 3>"$scratch/display" \
    >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
tries=0
while [ ! -s "$scratch/display" ]; do
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$scratch/xvfb.log" >&2; fail "Xvfb did not start"; }
    tries=$((tries + 1))
    [ $tries -le 100 ] || fail "Xvfb gave no display within 10 s"
    sleep 0.1
done
DISPLAY=":$(cat "$scratch/display")"
export DISPLAY

(cd "$folder" && exec "$binary") >"$scratch/zarnov.log" 2>&1 &
pid=$!

# The program's shown top-level window: a child of the root with the program's process id.
window=""
tries=0
while [ -z "$window" ]; do
    if ! kill -0 "$pid" 2>/dev/null; then
        cat "$scratch/zarnov.log" >&2
        fail "zarnov ended before it showed a window"
    fi
    for id in $(xwininfo -root -children | awk '/^ +0x/ { print $1 }'); do
        if xprop -id "$id" _NET_WM_PID 2>/dev/null | grep -qx "_NET_WM_PID(CARDINAL) = $pid" \
            && xwininfo -id "$id" | grep -q "Map State: IsViewable"; then
            window=$id
            break
        fi
    done
    tries=$((tries + 1))
    [ -n "$window" ] || [ $tries -le 100 ] || fail "no window of zarnov within 10 s"
    [ -n "$window" ] || sleep 0.1
done

wm_class=$(xprop -id "$window" WM_CLASS)
echo "$wm_class"
class=$(printf '%s\n' "$wm_class" | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
[ "$class" = "$startup_class" ] \
    || fail "the window's WM_CLASS class is \"$class\", the launcher's StartupWMClass=$startup_class"

# The icon property holds, for each size in turn, the width, the height and the ARGB pixels.
# Prints the sizes on one line, then for the 32 pixel icon the shade of its top-left corner and
# of three points along the LED's rim, left, middle and right (on a 64-unit square: x 18, 32
# and 46 at y 41.5).
read_icon() {
    xprop -id "$window" -notype -len 100000000 -f _NET_WM_ICON 32c _NET_WM_ICON \
        | sed -n 's/^_NET_WM_ICON = //p' | tr ',' '\n' >"$scratch/icon"
    awk '
        function channel(v, shift) { return int(v / shift) % 256 }
        function shade(v,   a, r, g, b) {
            a = channel(v, 16777216); r = channel(v, 65536); g = channel(v, 256); b = v % 256
            if (a == 0) return "clear"
            if (r > g + 40 && r > b + 40) return "red"
            if (g > r + 40 && g > b + 40) return "green"
            if (b > r + 40 && b > g + 40) return "blue"
            return "mixed"
        }
        { value[NR] = $1 + 0 }
        END {
            i = 1
            while (i + 1 <= NR && value[i] > 0 && value[i + 1] > 0) {
                w = value[i]; h = value[i + 1]
                sizes = sizes sep w "x" h; sep = " "
                if (w == 32 && h == 32) {
                    p = i + 2 + 20 * 32
                    led = shade(value[i + 2]) " " shade(value[p + 9]) " " shade(value[p + 16]) \
                        " " shade(value[p + 23])
                }
                i += 2 + w * h
            }
            print sizes
            print led
        }' "$scratch/icon" >"$scratch/icon-summary"
    sizes=$(sed -n 1p "$scratch/icon-summary")
    led=$(sed -n 2p "$scratch/icon-summary")
}

# The window maps with the small sizes; the full icon, with the large sizes that task switchers
# take, follows once the first frame is out.
tries=0
read_icon
while case " $sizes " in *" 256x256 "*) false ;; *) true ;; esac; do
    tries=$((tries + 1))
    [ $tries -le 50 ] || break
    sleep 0.1
    read_icon
done
echo "_NET_WM_ICON sizes: ${sizes:-none}"
[ -n "$sizes" ] || fail "the window has no _NET_WM_ICON"
for size in 16x16 32x32 48x48 256x256; do
    case " $sizes " in
    *" $size "*) ;;
    *) fail "_NET_WM_ICON lacks the size $size" ;;
    esac
done
echo "32x32 icon, corner and rim left, middle, right: $led"
[ "$led" = "clear red green blue" ] || fail "the 32x32 window icon is not the program's LED"
echo "window icon and WM_CLASS class \"$class\" match the launcher"
