#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds the Debian package from a build's CPack configuration into OUTPUT_DIR and checks it.
# Usage: package.sh CPACK CPACK_CONFIG CONFIG OUTPUT_DIR, with VERSION (the package's, with its
# Debian revision), APP_ID and the package's BINARY, DATA_DIR, MAN_DIR and DOC_DIR (absolute, as
# installed from the package) in the environment.
set -eu

cpack=$1
config_file=$2
config=$3
out=$4

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

command -v dpkg-deb >/dev/null 2>&1 || fail "dpkg-deb is missing: the package is built for Debian"
command -v lintian >/dev/null 2>&1 \
    || fail "lintian is missing (package lintian; scripts/install-deps.sh installs it)"

rm -rf "$out"
"$cpack" -G DEB --config "$config_file" -C "$config" -B "$out"

deb="$out/zarnov_${VERSION}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $deb; made: $(ls "$out")"

listing=$(dpkg-deb -c "$deb")
paths=$(printf '%s\n' "$listing" | awk '{ print $6 }')
share=$(dirname "$DATA_DIR")
for path in "$BINARY" "$DATA_DIR/power_supply.jpg" "$DATA_DIR/power_supply2.jpg" \
    "$DATA_DIR/help.txt" "$share/applications/$APP_ID.desktop" \
    "$share/metainfo/$APP_ID.metainfo.xml" "$share/icons/hicolor/scalable/apps/$APP_ID.svg" \
    "$share/icons/hicolor/48x48/apps/$APP_ID.png" "$MAN_DIR/man1/zarnov.1.gz" \
    "$DOC_DIR/copyright" "$DOC_DIR/changelog.Debian.gz"; do
    printf '%s\n' "$paths" | grep -qxF ".$path" || fail "$deb lacks .$path"
done

# The program is the only executable: no test, benchmark or build tool comes along.
executables=$(printf '%s\n' "$listing" | awk '$1 ~ /^-..x/ { printf "%s%s", sep, $6; sep = " " }')
[ "$executables" = ".$BINARY" ] || fail "executables in $deb: $executables"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# Debian 13 renamed the library package with a t64 suffix.
printf '%s\n' "$depends" | grep -Eq '(^|[ ,])libqt6widgets6(t64)?( |,|$)' \
    || fail "Depends does not name the Qt 6 widgets library: $depends"

# The launcher must start the program where the package puts its files.
entry=$(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ".$share/applications/$APP_ID.desktop")
printf '%s\n' "$entry" | grep -qxF "Path=$DATA_DIR" || fail "desktop entry in $deb: $entry"
printf '%s\n' "$entry" | grep -qxF "Exec=$BINARY" || fail "desktop entry in $deb: $entry"

# The changelog's latest entry is this package's version.
changelog=$(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ".$DOC_DIR/changelog.Debian.gz" | gzip -dc)
top=$(printf '%s\n' "$changelog" | sed -n '1s/^zarnov (\([^)]*\)) .*/\1/p')
[ "$top" = "$(dpkg-deb -f "$deb" Version)" ] \
    || fail "changelog.Debian.gz begins with version \"$top\", the package is $(dpkg-deb -f "$deb" Version)"

# Debian's own package checks: any error or warning fails, the informational tags are shown.
status=0
lintian_out=$(lintian --fail-on error,warning --display-level ">=info" "$deb" 2>&1) || status=$?
printf '%s\n' "$lintian_out"
if [ "$status" -ne 0 ] || printf '%s\n' "$lintian_out" | grep -Eq '^[EW]: '; then
    fail "lintian reported errors or warnings for $deb, or failed (exit status $status); lintian -i explains each tag"
fi
# The package overrides two tags at most: one concerns uploads to Debian only, the other (Debian
# 13's) is lintian's summary of the AppStream checker, whose findings are checked here instead. Another override
# would hide a real finding.
overrides=$(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ".$share/lintian/overrides/zarnov" \
    | grep -v -e '^#' -e '^ *$')
case "$overrides" in
"zarnov: initial-upload-closes-no-bugs" | "zarnov: initial-upload-closes-no-bugs
zarnov: appstream-metadata-validation-failed") ;;
*) fail "lintian overrides in $deb beyond the two known: $overrides" ;;
esac
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"
. "$(dirname "$0")/appstream.sh"
appstream_check validate-tree "$tree" || fail "the AppStream metadata in $deb does not pass"
echo "lintian: no error, no warning; AppStream: no error, no warning"
