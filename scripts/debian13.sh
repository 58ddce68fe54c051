#!/bin/sh
# SPDX-License-Identifier: MIT
# Debian 13 (trixie) for a machine that runs another release: a minimal trixie system made with
# debootstrap from the Debian mirror the machine's apt already uses, holding every package the
# builds and tests need, kept in the user's cache folder and made again when stale. Commands run
# in it see this checkout, the user's home and cache folder and /tmp at their own paths, so that
# build folders and the Qt builds cached there are the same from inside and out.
#
#   scripts/debian13.sh needed    exit status 0 where this machine is not Debian 13
#   scripts/debian13.sh root      makes the system where it is missing or stale; prints its path
#   scripts/debian13.sh run CMD   runs CMD in it, in the current folder, as the calling user
#
# The machine's apt configuration is never changed: the mirror is read from it, and the new
# system gets a source list of its own. Making the system needs root (or sudo); a new system
# appears in the cache only once it is whole. ZARNOV_DEBIAN13_MIRROR names another mirror.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
checkout=$(cd "$here/.." && pwd)
say() { echo "debian13: $*" >&2; }
fail() {
    say "$*"
    exit 1
}

release_is_13() {
    [ -r /etc/os-release ] || return 1
    # shellcheck disable=SC1091
    (. /etc/os-release && [ "${ID:-}" = debian ] && [ "${VERSION_ID:-}" = 13 ])
}

case "${1:-}" in
needed)
    if release_is_13; then exit 1; fi
    exit 0
    ;;
root | run) ;;
*)
    echo "usage: $0 needed | root | run COMMAND [ARGUMENT...]" >&2
    exit 2
    ;;
esac
verb=$1
shift

cache="${XDG_CACHE_HOME:-$HOME/.cache}"
# The system's recipe: the way make_root makes it (its number goes up with each change there)
# and the package lists. A change of either makes a new one.
recipe=1
key=$( (echo "$recipe" && cat "$here/install-deps.sh") | sha256sum | cut -c1-12)
root="$cache/zarnov/debian13-$key"
# Debian's security and point-release updates reach a system kept longer than this when it is
# made again.
max_age_days=${ZARNOV_DEBIAN13_MAX_AGE_DAYS:-7}

# Root's part: debootstrap, apt and chroot. Through sudo for another user, where sudo is at hand.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
        sudo "$@"
    elif command -v sudo >/dev/null 2>&1 && [ -t 0 ]; then
        sudo "$@"
    else
        fail "$step needs root: run this as root or with sudo, or run this machine's part alone \
(make linux-test), or use a Debian 13 machine"
    fi
}

# Runs a command in the system SYSTEM as USER (uid:gid), in the folder WORKDIR, in a mount
# namespace of its own: the home, the checkout, the cache folder, /tmp, /proc, /sys and /dev are
# mounted for that command alone and vanish with it, whatever way it ends. The environment is
# a clean one, but for the project's own settings (ZARNOV_...), CI, TERM and LANGUAGE.
in_system() {
    system=$1
    user=$2
    workdir=$3
    shift 3
    binds=$HOME
    for folder in "$checkout" "$cache"; do
        case "$folder/" in
        "$HOME"/*) ;;
        *) binds="$binds
$folder" ;;
        esac
    done
    passed=$(env | grep -E '^(ZARNOV_[A-Za-z0-9_]*|CI|TERM|LANGUAGE)=' | grep -v '^ZARNOV_IN_DEBIAN13=' || true)
    # shellcheck disable=SC2016
    as_root unshare --mount --propagation private sh -eu -c '
        system=$1 user=$2 binds=$3 passed=$4 home=$5 workdir=$6 cache=$7
        shift 7
        # The folders first, so that their copies hold none of the mounts below.
        printf "%s\n" "$binds" | while IFS= read -r folder; do
            [ -d "$folder" ] || continue
            mkdir -p "$system$folder"
            mount --rbind "$folder" "$system$folder"
        done
        mount -t proc proc "$system/proc"
        mount --rbind /sys "$system/sys"
        mount --rbind /dev "$system/dev"
        mount --bind /tmp "$system/tmp"
        cp -L /etc/resolv.conf "$system/etc/resolv.conf" 2>/dev/null || true
        # The settings passed go before the command: each is put in front of it.
        while IFS= read -r setting; do
            [ -z "$setting" ] || set -- "$setting" "$@"
        done <<EOF_PASSED
$passed
EOF_PASSED
        set -- env -i -C "$workdir" HOME="$home" PATH=/usr/sbin:/usr/bin:/sbin:/bin \
            LANG=C.UTF-8 XDG_CACHE_HOME="$cache" ZARNOV_IN_DEBIAN13=1 "$@"
        if [ "$user" = 0:0 ]; then
            exec chroot "$system" "$@"
        fi
        exec chroot --userspec="$user" "$system" "$@"
    ' sh "$system" "$user" "$binds" "$passed" "$HOME" "$workdir" "$cache" "$@"
}

fresh() {
    [ -f "$root/zarnov-debian13-complete" ] || return 1
    [ -z "$(find "$root/zarnov-debian13-complete" -mtime +"$max_age_days")" ]
}

make_root() {
    # The host's Debian mirrors, for trixie's suites: the release, its updates, its security.
    mirrors=$("$here/apt-mirrors.sh")
    host=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    mirror=${ZARNOV_DEBIAN13_MIRROR:-}
    security=""
    if [ -z "$mirror" ]; then
        mirror=$(echo "$mirrors" | awk -v s="$host" '$2 == s { print $1; exit }')
        security=$(echo "$mirrors" | awk -v s="$host-security" '$2 == s { print $1; exit }')
    fi
    [ -n "$mirror" ] || fail "the machine's apt names no Debian mirror to make Debian 13 from \
(set ZARNOV_DEBIAN13_MIRROR to one)"
    keyring=/usr/share/keyrings/debian-archive-keyring.gpg
    [ -f "$keyring" ] || fail "Debian's archive keys are missing: install debian-archive-keyring"
    debootstrap=$(command -v debootstrap || command -v /usr/sbin/debootstrap) \
        || fail "debootstrap is missing: install it (apt-get install debootstrap)"

    # A mirror that does not answer would keep debootstrap waiting for many minutes.
    step="reaching the mirror"
    timeout=${ZARNOV_DEBIAN13_TIMEOUT:-20}
    if ! wget -q -T "$timeout" -t 2 -O /dev/null "$mirror/dists/trixie/Release"; then
        fail "$step: $mirror gave no Debian 13 (trixie) within ${timeout} s: check the network \
and the mirror, or set ZARNOV_DEBIAN13_MIRROR to one that serves trixie"
    fi

    mkdir -p "$cache/zarnov"
    work="$cache/zarnov/debian13-making.$$"
    trap 'as_root rm -rf "$work" 2>/dev/null || true' EXIT
    trap 'exit 1' INT TERM HUP
    step="making Debian 13 with debootstrap"
    say "$step from $mirror (about 6 GB, a few minutes)"
    started=$(date +%s)
    as_root rm -rf "$work"
    # A mirror that stops answering half way is given up after half an hour.
    if ! as_root timeout 1800 "$debootstrap" --variant=minbase --keyring="$keyring" trixie \
        "$work" "$mirror" >"$cache/zarnov/debian13-debootstrap.log" 2>&1; then
        tail -n 15 "$cache/zarnov/debian13-debootstrap.log" >&2
        fail "$step failed (its log: $cache/zarnov/debian13-debootstrap.log): check the network \
and the mirror"
    fi

    step="writing Debian 13's source list"
    sources="deb $mirror trixie main
deb $mirror trixie-updates main
deb-src $mirror trixie main
deb-src $mirror trixie-updates main"
    if [ -n "$security" ]; then
        sources="$sources
deb $security trixie-security main
deb-src $security trixie-security main"
    fi
    printf '%s\n' "$sources" | as_root tee "$work/etc/apt/sources.list" >/dev/null
    # A mirror that stops answering fails the step rather than waiting for ever.
    printf 'Acquire::http::Timeout "60";\nAcquire::Retries "3";\n' \
        | as_root tee "$work/etc/apt/apt.conf.d/80zarnov" >/dev/null

    step="installing the packages of the builds and tests in Debian 13"
    say "$step"
    log="$cache/zarnov/debian13-packages.log"
    if ! in_system "$work" 0:0 "$checkout" sh -eu -c '
        export DEBIAN_FRONTEND=noninteractive
        apt-get update
        apt-get install -y --no-install-recommends git
        for part in "" windows web a11y; do scripts/install-deps.sh $part; done
        apt-get clean' >"$log" 2>&1; then
        tail -n 15 "$log" >&2
        fail "$step failed (its log: $log): check the network and the mirror"
    fi
    echo "Debian 13 for Zarnov, made $(date -u +%Y-%m-%dT%H:%M:%SZ) in $(($(date +%s) - started)) s" \
        | as_root tee "$work/zarnov-debian13-complete" >/dev/null

    # Only a whole system takes the cache's place. Other recipes' systems go once stale: another
    # checkout may still use a fresh one.
    for old in "$cache/zarnov"/debian13-*; do
        [ -d "$old" ] && [ "$old" != "$work" ] || continue
        case "$old" in
        *-making.*)
            # Another one being made, unless left by a run that died a day ago.
            [ -n "$(find "$old" -maxdepth 0 -mtime +1)" ] && as_root rm -rf "$old"
            continue
            ;;
        esac
        if [ ! -f "$old/zarnov-debian13-complete" ] \
            || [ -n "$(find "$old/zarnov-debian13-complete" -mtime +"$max_age_days")" ]; then
            as_root rm -rf "$old"
        fi
    done
    as_root mv "$work" "$root"
    trap - EXIT
    say "ready in $(($(date +%s) - started)) s: $root"
}

step="using Debian 13"
if ! fresh; then
    mkdir -p "$cache/zarnov"
    # Two builds at once make it once: the second waits, then finds it.
    exec 9>"$cache/zarnov/debian13.lock"
    flock 9
    if ! fresh; then
        make_root
    fi
    exec 9>&-
fi

if [ "$verb" = root ]; then
    echo "$root"
    exit 0
fi
[ $# -gt 0 ] || fail "run: no command given"
case "$(pwd)/" in
"$checkout"/*) ;;
*) fail "run: the command must start in this checkout ($checkout)" ;;
esac
step="running $1 in Debian 13"
in_system "$root" "$(id -u):$(id -g)" "$(pwd)" "$@"
