#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds Qt's qtbase for WebAssembly, single-threaded, from Debian's source with Debian's
# emscripten and the patches of web/qt-patches, once: the install is kept in the user's cache
# folder, keyed by the Qt and emscripten versions, the configure options and the patches; its path
# goes to standard output, progress to standard error. The source and the build tree are scratch
# in SCRATCH and go once the install is made.
#
#   scripts/web-qt.sh SCRATCH
set -eu

if [ $# -ne 1 ]; then
    echo "usage: $0 SCRATCH" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$1"
scratch=$(cd "$1" && pwd)

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
em_version=$(dpkg-query -W -f='${Version}' emscripten)
# Qt 6.8 is the first with accessibility in the browser, and Debian 13's emscripten the first
# that Qt 6.8 takes; another release runs this in Debian 13 (make web does).
case "${qt_version#*:}" in
6.[89].* | 6.[1-9][0-9].*) ;;
*)
    echo "web-qt: qt6-base-dev $qt_version: Qt for WebAssembly is built from Qt 6.8 or later," \
        "Debian 13's; make web runs this in Debian 13 on another release" >&2
    exit 1
    ;;
esac
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
# Debian's own toolchain file.
em_root=/usr/share/emscripten
toolchain="$em_root/cmake/Modules/Platform/Emscripten.cmake"

# No threads, so the page needs no cross-origin isolation headers of its server. Modules the
# program does not use are left out; the test library stays, for the window suites in the page.
# A unity build compiles a few dozen sources to a compiler run: the same libraries in half the
# job time.
options="-platform wasm-emscripten -static -release -no-feature-thread -nomake examples
    -nomake tests -no-feature-sql -no-feature-concurrent -no-feature-printsupport
    -no-feature-xml -no-feature-network -no-feature-dbus -no-feature-gif -no-feature-ico
    -unity-build"
# What a static program links of Qt is what Qt's own code can reach, and the widgets reach many
# they might show: the item views, the file and colour dialogs, the graphics view, style sheets,
# the dock and MDI windows. The program shows none of them; left out, each is code that no page
# downloads. Those that depend on them go with them. Qt's code is optimised for size: an eighth
# less to download, and the commands of the page take a fifth longer, a few milliseconds at most.
options="$options -no-feature-itemviews -no-feature-standarditemmodel -no-feature-proxymodel
    -no-feature-stringlistmodel -no-feature-filesystemmodel -no-feature-filesystemwatcher
    -no-feature-style-stylesheet -no-feature-graphicsview
    -no-feature-dockwidget -no-feature-mdiarea -no-feature-tabbar -no-feature-splitter
    -no-feature-filedialog -no-feature-colordialog -no-feature-fontdialog -no-feature-inputdialog
    -no-feature-progressdialog -no-feature-errormessage -no-feature-wizard
    -no-feature-datetimeedit -no-feature-calendarwidget -no-feature-spinbox -no-feature-toolbox
    -no-feature-lcdnumber -no-feature-dial -no-feature-commandlinkbutton -no-feature-splashscreen
    -no-feature-syntaxhighlighter -no-feature-keysequenceedit -no-feature-scroller
    -no-feature-textbrowser -no-feature-textodfwriter -no-feature-textmarkdownreader
    -no-feature-textmarkdownwriter -no-feature-pdf -no-feature-movie -no-feature-picture
    -no-feature-imageformat_bmp -no-feature-imageformat_ppm -no-feature-imageformat_xbm
    -no-feature-systemtrayicon -no-feature-undogroup -no-feature-commandlineparser
    -no-feature-jalalicalendar -no-feature-islamiccivilcalendar -no-feature-hijricalendar
    -optimize-size"
# Where Qt's own WebAssembly backend is wrong, a patch of ours mends it; each says why at its top.
patches=$(cd "$here/../web/qt-patches" && pwd)
# Qt's platform plugin for the page carries two whole DejaVu fonts; the program brings its own
# cut of them (cmake/web.cmake), so the plugin is built without.
# The install holds the stand-in SDK folder below, which programs built against it need too.
key=$( (printf '%s\n' "$qt_version" "$em_version" $options wasm-plugin-without-fonts \
    emsdk-in-prefix && cat "$patches"/*.patch) | sha1sum | cut -c1-12)
upstream=${qt_version#*:}
upstream=${upstream%%+*}
upstream=${upstream%-*}
prefix="${XDG_CACHE_HOME:-$HOME/.cache}/zarnov/qt-$upstream-wasm-$key"

if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

# Two builds at once would build it twice into one folder: the second waits for the first.
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

# Patched from a tree just unpacked: a build that stopped half way leaves one patched already.
rm -rf "$scratch/source"
source_tree=$("$here/qt-source.sh" "$scratch/source")
for patch in "$patches"/*.patch; do
    patch -p1 --forward --batch --quiet -d "$source_tree" <"$patch" \
        >"$scratch/qt-patch.log" 2>&1 || {
        cat "$scratch/qt-patch.log" >&2
        echo "web-qt: $(basename "$patch") does not apply to qt6-base $qt_version: mend it for" \
            "this version of Debian's source" >&2
        exit 1
    }
done
# The fonts' resource goes from the plugin's build; the plugin loads whatever the program has
# under the same names. Done again on a tree that has it done already, it changes nothing.
sed -i '/^qt_internal_add_resource(QWasmIntegrationPlugin "wasmfonts"/,/^)$/d' \
    "$source_tree/src/plugins/platforms/wasm/CMakeLists.txt"

build="$scratch/qt-build"
rm -rf "$build" "$prefix"
mkdir -p "$build"

# Qt's configure, and Qt's CMake for every program built against it, read emscripten's version
# through an SDK folder: a stand-in in the install, holding links to Debian's emscripten in the
# place an SDK has it (cmake/web.cmake points EMSDK at it).
emsdk="$prefix/emsdk"
mkdir -p "$emsdk/upstream/emscripten"
echo "EMSCRIPTEN_ROOT = 'upstream/emscripten'" >"$emsdk/.emscripten"
for tool in emcc em++ emar emranlib emcmake emmake em-config; do
    ln -s "/usr/bin/$tool" "$emsdk/upstream/emscripten/$tool"
done
ln -s "$em_root/cmake" "$emsdk/upstream/emscripten/cmake"
times="$scratch/qt-times"
cd "$build"
echo "web-qt: configuring qtbase $qt_version for WebAssembly (emscripten $em_version)" >&2
# shellcheck disable=SC2086
EMSDK="$emsdk" EMSCRIPTEN="$em_root" /usr/bin/time -f '%e %U %S' -o "$times.configure" \
    "$source_tree/configure" $options -qt-host-path /usr -prefix "$prefix" -- -G Ninja \
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$multiarch/cmake" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    >"$scratch/qt-configure.log" 2>&1 || {
    tail -n 40 "$scratch/qt-configure.log" >&2
    exit 1
}
jobs=$(nproc)
echo "web-qt: building with $jobs jobs (log: $scratch/qt-build.log)" >&2
EMSDK="$emsdk" EMSCRIPTEN="$em_root" /usr/bin/time -f '%e %U %S' -o "$times.build" \
    cmake --build . --parallel "$jobs" >"$scratch/qt-build.log" 2>&1 || {
    tail -n 40 "$scratch/qt-build.log" >&2
    exit 1
}
cmake --install . >"$scratch/qt-install.log" 2>&1

# Wall time and job time (user and system time of every job together), for the developers' guide.
{
    echo "qtbase $qt_version, emscripten $em_version, $jobs jobs on $(nproc) cores"
    read -r wall user sys <"$times.configure"
    echo "configure: wall ${wall} s, jobs $(awk "BEGIN { print $user + $sys }") s"
    read -r wall user sys <"$times.build"
    echo "build: wall ${wall} s, jobs $(awk "BEGIN { print $user + $sys }") s"
    echo "install: $(du -sm "$prefix" | cut -f1) MB"
} >"$prefix/build-times.txt"
sed 's/^/web-qt: /' "$prefix/build-times.txt" >&2
cd "$scratch"
rm -rf "$build" "$scratch/source"
touch "$prefix/.complete"
echo "$prefix"
