#!/bin/sh
# SPDX-License-Identifier: MIT
# Checks of an installed Zarnov tree.
# Usage: installed.sh STEP PREFIX, with BINDIR, DATADIR (relative to PREFIX), APP_ID and, for
# some steps, more settings in the environment:
#   install  CMAKE and BUILD_DIR and CONFIG: installs the build into PREFIX, anew
#   files    SOURCE_DATA and ICON_SIZES: everything the program and a desktop need is there
#   desktop  the desktop entry is valid and starts the installed binary in the data folder
#   desktop-languages  LANGUAGES: the desktop entry as a desktop's own library reads it under
#            each of those languages: the generic name, the comment and the search words in it,
#            in German the German ones
#   metainfo the AppStream metadata is valid and its launchable is installed
#   run      the installed program starts in its data folder, finds its files and stays up
#   run-without-help  the same with help.txt missing: it reports that and stays up
#   manual   the manual page is installed compressed, man reads it without a warning, and it
#            names the folder of the installed run-time files
#   window   the installed program on an X server, its icon taken from the installed icon theme:
#            xwindow.sh checks its window icon and its WM_CLASS against the desktop entry
set -eu

step=$1
prefix=$2
binary="$prefix/$BINDIR/zarnov"
data="$prefix/$DATADIR/zarnov"
desktop="$prefix/$DATADIR/applications/$APP_ID.desktop"
metainfo="$prefix/$DATADIR/metainfo/$APP_ID.metainfo.xml"
icons="$prefix/$DATADIR/icons/hicolor"
manual="$prefix/$MANDIR/man1/zarnov.1.gz"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

need() {
    command -v "$1" >/dev/null 2>&1 || fail "$1 is missing (package $2; scripts/install-deps.sh installs it)"
}

# The value of KEY in the [Desktop Entry] group.
desktop_value() {
    sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$1"'=//p;}' "$desktop"
}

# Width and height of a PNG, from its IHDR chunk.
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d\n", (($1*256+$2)*256+$3)*256+$4, (($5*256+$6)*256+$7)*256+$8 }'
}

# The program's process and a scratch folder, if made, go when the script ends.
pid=""
scratch=""
cleanup() {
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
    if [ -n "$scratch" ]; then rm -rf "$scratch"; fi
}
trap cleanup EXIT
trap "exit 1" INT TERM

# Starts the installed program offscreen in DIR and fails unless it is still up after 2 s.
stays_up() {
    log="$scratch/zarnov.log"
    (cd "$1" && QT_QPA_PLATFORM=offscreen exec "$binary") >"$log" 2>&1 &
    pid=$!
    sleep 2
    if ! kill -0 "$pid" 2>/dev/null; then
        status=0
        wait "$pid" || status=$?
        pid=""
        cat "$log" >&2
        fail "zarnov started in $1 ended within 2 s (exit status $status)"
    fi
    kill "$pid"
    wait "$pid" || true
    pid=""
}

# Whether the program reported TEXT while it ran (error reports also go to its log).
reported() {
    grep -F "$1" "$scratch/zarnov.log" >/dev/null
}

case "$step" in
install)
    rm -rf "$prefix"
    "$CMAKE" --install "$BUILD_DIR" --prefix "$prefix" --config "$CONFIG"
    ;;
files)
    [ -x "$binary" ] || fail "no executable $binary"
    for file in power_supply.jpg power_supply2.jpg help.txt; do
        cmp "$SOURCE_DATA/$file" "$data/$file" || fail "$data/$file differs from the source"
    done
    for file in "$desktop" "$metainfo" "$icons/scalable/apps/$APP_ID.svg"; do
        [ -s "$file" ] || fail "missing or empty: $file"
    done
    for size in $ICON_SIZES; do
        png="$icons/${size}x$size/apps/$APP_ID.png"
        [ -s "$png" ] || fail "missing or empty: $png"
        [ "$(png_size "$png")" = "${size}x$size" ] || fail "$png is $(png_size "$png")"
    done
    ;;
desktop)
    need desktop-file-validate desktop-file-utils
    desktop-file-validate "$desktop"
    [ "$(desktop_value Path)" = "$data" ] || fail "Path=$(desktop_value Path), expected $data"
    [ "$(desktop_value Exec)" = "$binary" ] || fail "Exec=$(desktop_value Exec), expected $binary"
    [ "$(desktop_value Icon)" = "$APP_ID" ] || fail "Icon=$(desktop_value Icon), expected $APP_ID"
    # Docks tie a window to this entry by the window's WM_CLASS class (the window step checks
    # that they are equal).
    [ -n "$(desktop_value StartupWMClass)" ] || fail "no StartupWMClass in $desktop"
    ;;
desktop-languages)
    # GLib reads desktop entries for GNOME's shell and software centre, in the desktop's language.
    python=/usr/bin/python3
    "$python" -c 'import gi' 2>/dev/null \
        || fail "$python with gi is missing (package python3-gi; scripts/install-deps.sh installs it)"
    shown() {
        env -u LC_ALL -u LC_MESSAGES LANG="$1.UTF-8" LANGUAGE="$1" "$python" -c '
import sys, gi
gi.require_version("Gio", "2.0")
from gi.repository import Gio
entry = Gio.DesktopAppInfo.new_from_filename(sys.argv[1])
print(entry.get_display_name())
print(entry.get_generic_name())
print(entry.get_description())
print(";".join(entry.get_keywords()))' "$desktop"
    }
    english=$(shown C)
    for language in $LANGUAGES; do
        words=$(shown "$language")
        [ "$(echo "$words" | sed -n 1p)" = "Zarnov" ] || fail "$language: the name is not Zarnov: $words"
        for line in 2 3 4; do
            [ "$(echo "$words" | sed -n ${line}p)" != "$(echo "$english" | sed -n ${line}p)" ] \
                || fail "$language: line $line of the entry as shown is the English one: $words"
        done
    done
    german=$(shown de_DE)
    [ "$(echo "$german" | sed -n 2p)" = "Farbmischschaltung" ] \
        || fail "the generic name under a German desktop: $german"
    echo "$german" | sed -n 4p | grep -q "Elektronik" || fail "no German search words: $german"
    ;;
metainfo)
    need appstreamcli appstream
    . "$(dirname "$0")/appstream.sh"
    appstream_check validate "$metainfo"
    # The tree check also finds the desktop file that the metadata names as its launchable.
    case "$prefix" in
    */usr) appstream_check validate-tree "${prefix%/usr}" ;;
    *) fail "validate-tree needs a prefix ending in /usr, not $prefix" ;;
    esac
    ;;
run)
    scratch=$(mktemp -d)
    stays_up "$data"
    if reported "Unable to open"; then
        cat "$scratch/zarnov.log" >&2
        fail "the installed program did not find its files in $data"
    fi
    ;;
run-without-help)
    scratch=$(mktemp -d)
    mkdir "$scratch/data"
    cp -R "$data/." "$scratch/data"
    rm "$scratch/data/help.txt"
    stays_up "$scratch/data"
    reported 'Unable to open file "help.txt": No such file or directory' \
        || fail "the missing help.txt was not reported"
    ;;
manual)
    need man man-db
    [ -s "$manual" ] || fail "missing or empty: $manual"
    gzip -t "$manual" || fail "$manual is not gzip data"
    scratch=$(mktemp -d)
    # man prints its own and groff's warnings on standard error, the page on standard output.
    man --warnings -E UTF-8 -l -Tutf8 -Z "$manual" >/dev/null 2>"$scratch/warnings" \
        || fail "man could not format $manual"
    if [ -s "$scratch/warnings" ]; then
        cat "$scratch/warnings" >&2
        fail "man --warnings reported the above for $manual"
    fi
    MANWIDTH=200 man -l "$manual" >"$scratch/page" 2>/dev/null
    for section in NAME SYNOPSIS DESCRIPTION KEYS FILES "SEE ALSO"; do
        grep -qx "$section" "$scratch/page" || fail "$manual has no $section section"
    done
    # whatis and apropos read the NAME line.
    grep -qx "       zarnov - .*" "$scratch/page" || fail "$manual: NAME is not \"zarnov - ...\""
    for file in power_supply.jpg power_supply2.jpg help.txt "$data/"; do
        grep -qF "$file" "$scratch/page" || fail "$manual does not name $file"
    done
    ;;
window)
    # The installed icon theme comes first, as on a desktop where the program is installed.
    XDG_DATA_DIRS="$prefix/$DATADIR:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}" \
        exec sh "$(dirname "$0")/xwindow.sh" "$binary" "$data" "$desktop"
    ;;
*)
    fail "unknown step $step"
    ;;
esac
