#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds Qt's qtbase for 64-bit Windows once, from Debian's own qt6-base source, with MinGW-w64,
# into the user's cache folder, and prints the folder it is installed in. A second run finds it
# there and only prints it. The cache is keyed by the Qt version (Debian's, with its revision),
# the configure flags and the toolchain file; only the install is kept, the source and the build
# tree are removed. The Qt is the installed qt6-base-dev's own version, whose moc, rcc, uic and
# lrelease serve the cross builds.
# Usage: windows-qt.sh TOOLCHAIN-FILE
# ZARNOV_JOBS sets the number of compile jobs (default: the cores, as far as memory allows).
set -eu

toolchain=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
debian_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
version=${debian_version#*:}
version=${version%%[+-]*}

# Only what Zarnov and its tests use: Core, Gui, Widgets, Test and the Windows platform plugin.
# Debian's +dfsg source lacks the tablet headers the platform plugin would take (wintab), SQLite
# and IAccessible2; zlib, libpng, libjpeg, PCRE2, HarfBuzz and FreeType are built from the copies
# Qt carries, so that nothing else for Windows needs to be found.
flags="-release -nomake examples -nomake tests -no-opengl -qt-zlib -qt-libpng -qt-libjpeg"
flags="$flags -qt-pcre -qt-harfbuzz -qt-freetype -qt-doubleconversion -no-dbus -no-openssl"
flags="$flags -no-feature-sql -no-feature-network -no-feature-xml -no-feature-printsupport"
flags="$flags -no-feature-concurrent -no-feature-zstd -no-feature-tabletevent"
# Built a few dozen sources to a compiler run: a third of the job time, for the same libraries.
flags="$flags -unity-build"

say() { echo "windows-qt: $*" >&2; }
fail() {
    say "$*"
    exit 1
}

case "$version" in
6.[89].* | 6.[1-9][0-9].*) ;;
*) fail "qt6-base-dev ${debian_version:-is not installed}: Qt for Windows is built from Qt 6.8 \
or later, Debian 13's; make windows runs this in Debian 13 on another release" ;;
esac
key=$(printf '%s\n%s\n%s\n' "$debian_version" "$flags" "$(cat "$toolchain")" | sha256sum \
    | cut -c1-12)
cache="${XDG_CACHE_HOME:-$HOME/.cache}/zarnov"
prefix="$cache/qt-$version-windows-x86_64-$key"
if [ -f "$prefix/zarnov-qt-complete" ]; then
    echo "$prefix"
    exit 0
fi

mkdir -p "$cache"
# One build at a time; a second run waits and then finds the first one's install.
exec 9>"$cache/qt-$version-$key.lock"
flock 9
if [ -f "$prefix/zarnov-qt-complete" ]; then
    echo "$prefix"
    exit 0
fi

work=$(mktemp -d "$cache/qt-build.XXXXXX")
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM HUP
rm -rf "$prefix"

# Debian's source of the installed Qt, with Debian's patches, fetched through a source list of
# our own for this one call: the machine's apt configuration stays as it is.
say "fetching Debian's qt6-base source from the mirror apt uses"
src=$("$(dirname "$0")/qt-source.sh" "$work/source") || fail "could not fetch qt6-base's source"
case "$src" in
*/qt6-base-"$version"*) ;;
*) fail "the installed Qt is not $version, the version this build is made for: $src" ;;
esac

# Each compile job takes up to about GB; more jobs than memory allows would swap or be killed.
jobs=${ZARNOV_JOBS:-}
if [ -z "$jobs" ]; then
    jobs=$(nproc)
    memory_jobs=$(awk '/^MemAvailable:/ { print int($2 / 900000) }' /proc/meminfo)
    if [ "${memory_jobs:-0}" -ge 1 ] && [ "$memory_jobs" -lt "$jobs" ]; then
        jobs=$memory_jobs
    fi
fi

now() { date +%s; }
say "configuring Qt $version for Windows"
started=$(now)
mkdir -p "$work/build"
# shellcheck disable=SC2086
(cd "$work/build" && "$src/configure" -prefix "$prefix" -qt-host-path /usr $flags -- \
    -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain") >"$work/configure.log" 2>&1 \
    || { tail -n 60 "$work/configure.log" >&2; fail "Qt's configure failed"; }
configured=$(now)
say "building Qt $version for Windows with $jobs jobs (about 22 minutes of one core's time)"
ninja -C "$work/build" -j "$jobs" >"$work/build.log" 2>&1 \
    || { tail -n 60 "$work/build.log" >&2; fail "building Qt failed"; }
built=$(now)
ninja -C "$work/build" install >"$work/install.log" 2>&1 \
    || { tail -n 30 "$work/install.log" >&2; fail "installing Qt failed"; }
installed=$(now)

# Ninja's log holds each job's start and end in milliseconds: their sum is the work a machine
# with fewer cores spreads over them.
job_seconds=$(awk '!/^#/ { sum += $2 - $1 } END { printf "%d", sum / 1000 }' "$work/build/.ninja_log")
{
    echo "Qt $version for Windows, built $(date -u +%Y-%m-%dT%H:%M:%SZ) with $jobs jobs on $(nproc) cores"
    echo "configure: $((configured - started)) s"
    echo "build: $((built - configured)) s wall, $job_seconds s of job time"
    echo "install: $((installed - built)) s"
    echo "flags: $flags"
} >"$prefix/zarnov-qt-build.txt"
sed 's/^/windows-qt: /' "$prefix/zarnov-qt-build.txt" >&2
touch "$prefix/zarnov-qt-complete"
echo "$prefix"
