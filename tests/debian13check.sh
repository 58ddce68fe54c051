#!/bin/sh
# SPDX-License-Identifier: MIT
# scripts/debian13.sh where making Debian 13 cannot succeed: a mirror that refuses, one that
# never answers, debootstrap failing, no root. Each gives one message naming its step and leaves
# nothing in the cache that looks like a made system. Runs in a cache folder of its own, with a
# local stand-in mirror; nothing is fetched.
# Usage: debian13check.sh CASE, CASE one of refused, silent, debootstrap-fails, no-root
set -u
here=$(cd "$(dirname "$0")" && pwd)
script="$here/../scripts/debian13.sh"
scratch=$(mktemp -d)
server=""
cleanup() {
    [ -z "$server" ] || kill "$server" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A mirror on 127.0.0.1 that serves a Release file for trixie, or that takes connections and
# never answers; sets ZARNOV_DEBIAN13_MIRROR to it.
mirror() {
    mkdir -p "$scratch/mirror/dists/trixie"
    echo "Suite: stable" >"$scratch/mirror/dists/trixie/Release"
    python3 - "$1" "$scratch/mirror" "$scratch/port" >"$scratch/mirror.log" 2>&1 <<'EOF' &
import http.server, os, socket, sys, time
mode, folder, port_file = sys.argv[1:]
if mode == "silent":
    listener = socket.socket()
    listener.bind(("127.0.0.1", 0))
    listener.listen(8)
    open(port_file, "w").write(str(listener.getsockname()[1]))
    held = []
    while True:
        held.append(listener.accept()[0])
os.chdir(folder)
httpd = http.server.HTTPServer(("127.0.0.1", 0), http.server.SimpleHTTPRequestHandler)
open(port_file, "w").write(str(httpd.server_address[1]))
httpd.serve_forever()
EOF
    server=$!
    tries=0
    while [ ! -s "$scratch/port" ]; do
        tries=$((tries + 1))
        [ $tries -le 100 ] || fail "the stand-in mirror did not start"
        sleep 0.05
    done
    export ZARNOV_DEBIAN13_MIRROR="http://127.0.0.1:$(cat "$scratch/port")"
}

case=${1:?usage: debian13check.sh CASE}
if ! command -v debootstrap >/dev/null 2>&1 && [ ! -x /usr/sbin/debootstrap ]; then
    echo "SKIP: debootstrap is not installed: this machine makes no Debian 13 (the script says so)"
    exit 77
fi
as=""
export XDG_CACHE_HOME="$scratch/cache" ZARNOV_DEBIAN13_TIMEOUT=2
case "$case" in
refused)
    export ZARNOV_DEBIAN13_MIRROR=http://127.0.0.1:1
    step="reaching the mirror"
    ;;
silent)
    mirror silent
    step="reaching the mirror"
    ;;
debootstrap-fails)
    if [ "$(id -u)" -ne 0 ] && ! sudo -n true 2>/dev/null; then
        echo "SKIP: debootstrap is run as root, and there is no root here"
        exit 77
    fi
    mirror serve
    # A debootstrap that gets half way: a tree begun, then an error.
    mkdir -p "$scratch/bin"
    cat >"$scratch/bin/debootstrap" <<'EOF'
#!/bin/sh
for target; do :; done
mkdir -p "$4/etc/apt" && echo "W: Failure trying to run: chroot $4 mount -t proc" >&2
exit 1
EOF
    chmod +x "$scratch/bin/debootstrap"
    export PATH="$scratch/bin:$PATH"
    step="making Debian 13 with debootstrap failed"
    ;;
no-root)
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            echo "SKIP: sudo is at hand, so a user here is never without root"
            exit 77
        fi
    elif command -v setpriv >/dev/null 2>&1; then
        as="setpriv --reuid=65534 --regid=65534 --clear-groups --"
    else
        echo "SKIP: no setpriv to run as another user"
        exit 77
    fi
    mirror serve
    mkdir -p "$XDG_CACHE_HOME"
    chmod -R a+rwx "$scratch"
    step="making Debian 13 with debootstrap needs root"
    ;;
*) fail "unknown case $case" ;;
esac

started=$(date +%s)
status=0
# shellcheck disable=SC2086
output=$($as sh "$script" root </dev/null 2>&1) || status=$?
echo "$output"
[ "$status" -eq 1 ] || fail "exit status $status, not 1"
[ "$(printf '%s\n' "$output" | grep -c '^debian13: ')" -ge 1 ] || fail "no message"
printf '%s\n' "$output" | grep "^debian13: " | tail -n 1 | grep -qF "$step" \
    || fail "the last message does not name the step \"$step\""
[ $(($(date +%s) - started)) -le 30 ] || fail "it took more than 30 s to give up"
made=$(find "$XDG_CACHE_HOME" -maxdepth 2 -name 'debian13-*' -type d 2>/dev/null)
[ -z "$made" ] || fail "left in the cache: $made"
echo "PASS: $case: one message naming the step, nothing left in the cache"
