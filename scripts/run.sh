#!/bin/sh
# SPDX-License-Identifier: MIT
# Starts the built program with its data files as the current directory.
set -eu

build_dir="${1:-build}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Zarnov is a desktop program and needs a graphical display (X11 or Wayland)." >&2
    echo "Run this command from a desktop session." >&2
    exit 1
fi
cd "$build_dir"
exec ./zarnov
