#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs the Lighthouse that package-lock.json pins, with every package it needs at the version
# and hash recorded there, once, into the user's cache folder; prints the path of its command.
#
#   bench/lighthouse/install.sh               installs it where missing, prints its command
#   bench/lighthouse/install.sh --installed   exit status 0 where it is installed
set -eu

here=$(cd "$(dirname "$0")" && pwd)
key=$(cat "$here/package.json" "$here/package-lock.json" | sha256sum | cut -c1-12)
dir="${XDG_CACHE_HOME:-$HOME/.cache}/zarnov/lighthouse-$key"
if [ "${1:-}" = --installed ]; then
    [ -f "$dir/.complete" ]
    exit
fi
if [ ! -f "$dir/.complete" ]; then
    command -v npm >/dev/null 2>&1 || {
        echo "lighthouse: npm is missing: install Debian's package npm" >&2
        exit 1
    }
    mkdir -p "$(dirname "$dir")"
    exec 9>"$dir.lock"
    flock 9
    if [ ! -f "$dir/.complete" ]; then
        rm -rf "$dir"
        mkdir -p "$dir"
        cp "$here/package.json" "$here/package-lock.json" "$dir/"
        echo "lighthouse: installing the pinned Lighthouse into $dir" >&2
        # No package's install scripts run: none is needed to run it against a browser of ours.
        (cd "$dir" && npm ci --ignore-scripts --no-audit --no-fund >&2)
        touch "$dir/.complete"
    fi
fi
echo "$dir/node_modules/lighthouse/cli/index.js"
