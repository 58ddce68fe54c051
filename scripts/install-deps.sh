#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs the Debian packages that building and testing Zarnov need, and only those missing.
# With the argument "a11y": those that the check with the real screen reader needs instead; with
# "windows": those that the Windows build and its tests under Wine need (about 1.3 GB) instead;
# with "web": those that the page for the browser needs.
set -eu

# The first three lines build and run the program, its translations (Qt's translation tools, Qt's
# own translated texts, and the fonts for the Arabic, Chinese and Japanese letters); the fourth
# holds the packaging checks: desktop entry, AppStream data, the package and lintian on it, the
# manual page, the desktop entry as GLib reads it in each language, and the window on a private X
# server.
packages="cmake ninja-build g++ make clang-format qt6-base-dev fonts-dejavu-core"
packages="$packages qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-wqy-microhei"
packages="$packages fonts-vlgothic"
packages="$packages desktop-file-utils appstream dpkg-dev lintian man-db python3-gi xvfb x11-utils"
packages="$packages xdotool"
# On another release than Debian 13, make test makes a Debian 13 system with debootstrap.
if "$(dirname "$0")/debian13.sh" needed; then
    packages="$packages debootstrap"
fi
if [ "${1:-}" = "a11y" ]; then
    packages="orca python3-pyatspi xvfb xdotool at-spi2-core dbus-daemon"
fi
# The cross compiler (posix threads: Qt needs std::thread), the tools that build Qt from Debian's
# source (which dpkg-dev unpacks), Wine with the fonts a Windows PC has, and the X server and
# tools the checks of the shown window use; the last line makes the installer (NSIS) and the MSI
# (wixl, and msitools to read back what it made).
if [ "${1:-}" = "windows" ]; then
    packages="cmake ninja-build make dpkg-dev perl python3 g++-mingw-w64-x86-64-posix"
    packages="$packages gcc-mingw-w64-x86-64-posix mingw-w64-tools qt6-base-dev qt6-tools-dev"
    packages="$packages qt6-l10n-tools qt6-translations-l10n fonts-dejavu-core fonts-wqy-microhei"
    packages="$packages wine wine64 fonts-wine xvfb x11-utils xdotool imagemagick"
    packages="$packages nsis wixl msitools"
fi
# The page for the browser: emscripten and the tools that fetch and unpack Qt's source to build
# Qt for WebAssembly, the CJK font's cutter, and Chromium, node and Python to test the page, with
# npm for the accessibility engine the checks run in it.
if [ "${1:-}" = "web" ]; then
    packages="cmake ninja-build make qt6-base-dev qt6-tools-dev qt6-l10n-tools"
    packages="$packages qt6-translations-l10n fonts-wqy-microhei emscripten dpkg-dev xz-utils"
    packages="$packages time python3 python3-fonttools chromium nodejs npm"
fi
if [ "${ZARNOV_EXTRA_PACKAGES:-}" ]; then
    packages="$packages $ZARNOV_EXTRA_PACKAGES"
fi

missing=""
for package in $packages; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done

if [ -z "$missing" ]; then
    exit 0
fi

if ! command -v apt-get >/dev/null 2>&1; then
    echo "Missing packages:$missing. Install them with your system's package manager." >&2
    exit 1
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi

echo "Installing missing packages:$missing"
$sudo apt-get update
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing
