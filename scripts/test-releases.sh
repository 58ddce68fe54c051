#!/bin/sh
# SPDX-License-Identifier: MIT
# make test's part after the formatting check: every suite on each Debian release. On Debian 13,
# the Linux suites and then the Windows and browser suites, all on this machine. On another
# release, this machine's Linux suites, then in a Debian 13 system of its own
# (scripts/debian13.sh) Debian 13's Linux suites, with Windows and the page. A release's part
# runs even when the other's failed; the last lines say how each release fared.
set -u
here=$(cd "$(dirname "$0")" && pwd)
cd "$here/.."

release() {
    # shellcheck disable=SC1091
    (. /etc/os-release && echo "${PRETTY_NAME:-$ID $VERSION_ID}")
}
qt() {
    version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || echo "not installed")
    version=${version#*:}
    echo "Qt ${version%%[+-]*}"
}

failed=0
summary=""
leg() {
    name=$1
    shift
    echo "=== make test: $name"
    if "$@"; then
        summary="$summary
make test: passed: $name"
    else
        summary="$summary
make test: FAILED: $name"
        failed=1
    fi
}

if "$here/debian13.sh" needed; then
    leg "$(release), $(qt): the Linux suites" make --no-print-directory linux-test
    # shellcheck disable=SC2016
    leg "Debian 13 (trixie), in its own system: the Linux suites, Windows under Wine, the page" \
        "$here/debian13.sh" run sh -c 'echo "=== $(. /etc/os-release && echo "$PRETTY_NAME"), \
Qt $(dpkg-query -W -f="\${Version}" qt6-base-dev)" && make --no-print-directory linux-test \
cross-test DEV_PRESET=debian13 ASAN_PRESET=debian13-asan'
else
    leg "$(release), $(qt): the Linux suites, Windows under Wine, the page" \
        make --no-print-directory linux-test cross-test
fi
printf '%s\n' "$summary"
exit $failed
