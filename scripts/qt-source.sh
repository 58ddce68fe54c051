#!/bin/sh
# SPDX-License-Identifier: MIT
# Fetches Debian's source of the installed Qt (package qt6-base, with Debian's patches) and
# unpacks it into a folder, once; prints the unpacked tree's path on standard output, progress on
# standard error. Any cross build of Qt (WebAssembly, Windows) can start from it.
#
#   scripts/qt-source.sh FOLDER
#
# The machine's apt configuration is left as it is: apt gets a source list of our own, made here
# from the mirrors the machine's apt already uses, and a lists folder of our own, for these calls
# only. The version fetched is the one of the installed qt6-base-dev, so that the cross Qt and
# the host tools it borrows (moc, rcc, lrelease) are one version.
set -eu

if [ $# -ne 1 ]; then
    echo "usage: $0 FOLDER" >&2
    exit 2
fi
mkdir -p "$1"
folder=$(cd "$1" && pwd)

version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
if [ -z "$version" ]; then
    echo "qt-source: qt6-base-dev is not installed; its version names the source to fetch" >&2
    exit 1
fi
upstream=${version#*:}
upstream=${upstream%-*}
tree="$folder/qt6-base-$upstream"

# Two builds may ask at once: one fetches, the other waits for it.
exec 9>"$folder/.lock"
flock 9
if [ -f "$tree/.unpacked" ]; then
    echo "$tree"
    exit 0
fi

apt_dir="$folder/apt"
rm -rf "$apt_dir" "$tree"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/download"

# One deb-src line for each source the machine's apt reads. apt downloads as the user running
# this, since the folders are that user's.
list="$apt_dir/sources.list"
"$(dirname "$0")/apt-mirrors.sh" | while read -r uri suite components signed; do
    option=""
    [ "$signed" = "-" ] || option="[signed-by=$signed] "
    echo "deb-src $option$uri $suite $(echo "$components" | tr ',' ' ')"
done >"$list"
if [ ! -s "$list" ]; then
    echo "qt-source: the machine's apt names no Debian mirror to fetch the source from" >&2
    exit 1
fi

set -- -o Dir::Etc::sourcelist="$list" -o Dir::Etc::sourceparts=- \
    -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache" \
    -o APT::Sandbox::User="$(id -un)"
echo "qt-source: fetching Debian's qt6-base $version source" >&2
apt-get "$@" -qq update >&2
(cd "$apt_dir/download" && apt-get "$@" -qq source --download-only "qt6-base=$version" >&2)
dsc=$(ls "$apt_dir/download"/qt6-base_*.dsc)
dpkg-source -x "$dsc" "$tree" >/dev/null 2>&1
rm -rf "$apt_dir"
touch "$tree/.unpacked"
echo "$tree"
