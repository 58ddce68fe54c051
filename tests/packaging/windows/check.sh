#!/bin/sh
# SPDX-License-Identifier: MIT
# One Windows package in a fresh Wine prefix of its own, on a private X server, used as school IT
# and teachers use it, and checked from outside:
#   zip:  unpacked into a folder whose path has a space and non-ASCII letters, it holds exactly
#         the program's files (stripped, no DLL that nothing imports, every language's help text
#         and Qt catalogue), starts there with its run-time files and writes nothing; started
#         from another folder it shows its box for the missing files, which the other checks
#         rely on not seeing;
#   nsis: an installer that installs nothing and exits 0 (a 32-bit one) fails the check; setup.exe
#         /S for all users, /D= into a chosen folder, an older version for one user replaced by
#         this one;
#   msi:  an older MSI upgraded in place by this one, this one not replaced by the older, and
#         msiexec /x.
# After each install: exactly the package's files in the folder, the Apps & features entry, one
# Start-menu entry whose target is the installed zarnov.exe and whose working folder is the
# install folder, and from it the program's window without the box; after each uninstall, no
# file, folder or registry key of ours.
# Usage: check.sh zip|nsis|msi WORK-FOLDER PACKAGE
# Environment: FILES (the list of the package's files), VERSION, LANGUAGES, SHORTCUT (shortcut.exe)
# and OBJDUMP; for the older packages CMAKE, STAGE (the folder the packages are made of), ICON,
# and MAKENSIS, NSIS_SCRIPT, NSIS_MAKER or WIXL, MSIINFO, MSI_SCRIPT, MSI_MAKER.
set -eu
kind=$1
work=$2
package=$3

fail() {
    printf '%s\n' "FAIL: $*" >&2
    exit 1
}
begun=$(date +%s)
say() { printf '%s\n' "$kind at $(($(date +%s) - begun)) s: $*"; }

for tool in wine:wine wineserver:wine Xvfb:xvfb xdotool:xdotool; do
    command -v "${tool%%:*}" >/dev/null 2>&1 \
        || fail "${tool%%:*} is missing (package ${tool#*:}; scripts/install-deps.sh windows installs it)"
done
[ -f "$package" ] || fail "no package $package"

rm -rf "$work"
mkdir -p "$work"
WINEPREFIX="$work/prefix"
WINEDEBUG=-all
# No Mono or Gecko prompts; and no winemenubuilder, which would copy every Start-menu entry into
# this machine's own menus.
WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
drive_c="$WINEPREFIX/drive_c"
xvfb_pid=""
cleanup() {
    status=$?
    wineserver -k 2>/dev/null || true
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    # A passing check leaves nothing; a failing one keeps its prefix to look into.
    if [ $status -eq 0 ]; then rm -rf "$work"; fi
}
trap cleanup EXIT
trap 'exit 1' INT TERM

setsid Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 </dev/null &
xvfb_pid=$!
tries=0
while [ ! -s "$work/display" ]; do
    tries=$((tries + 1))
    [ $tries -le 100 ] || fail "Xvfb gave no display within 10 s"
    sleep 0.1
done
DISPLAY=":$(cat "$work/display")"
export DISPLAY

started=$(date +%s)
wine wineboot -i >"$work/wineboot.log" 2>&1 || { cat "$work/wineboot.log" >&2; fail "wineboot failed"; }
# No window manager runs on the X server: unmanaged windows spare Wine's two seconds of waiting
# for one whenever the program closes.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >>"$work/wineboot.log" 2>&1
wineserver -w
say "a fresh Wine prefix in $(($(date +%s) - started)) s"

# Runs a Windows program with its streams in files: a pipe would be held open by the wineserver
# and the Wine processes it starts, and whoever reads it would wait for them.
run() {
    wine "$@" </dev/null >>"$work/wine.log" 2>&1
}
# The same, its output (without CRs) in the file OUT.
run_into() {
    out=$1
    shift
    wine "$@" </dev/null >"$out.raw" 2>>"$work/wine.log" || return $?
    tr -d '\r' <"$out.raw" >"$out"
}

# C:\A\B as a path of this machine.
unix_path() {
    printf '%s\n' "$1" | sed 's|^[A-Za-z]:||; s|\\|/|g' | sed "s|^|$drive_c|"
}
# Waits for everything running in the prefix, also an uninstaller that returned at once and goes
# on from a copy of itself.
settle() {
    timeout 120 wineserver -w || fail "the Wine processes did not end within 120 s"
}

# Every file and folder of drive C:, and every registry key.
snapshot() {
    (cd "$drive_c" && find . | sort) >"$work/$1.files"
    for hive in system user; do
        sed -n 's/^\(\[.*\]\) [0-9]*$/\1/p' "$WINEPREFIX/$hive.reg" | sort >"$work/$1.$hive.keys"
    done
}
# What an install left behind, against the snapshot taken before it: no file, no folder named
# after the program, no registry key with values (Windows Installer keeps its own empty
# containers), nothing that names the program anywhere in the registry. Files that Windows
# deletes when it next starts do not count (the NSIS uninstaller runs from such a copy).
pending() {
    sed -n '/^"PendingFileRenameOperations"/p' "$WINEPREFIX/system.reg"
}
nothing_left() {
    snapshot after
    left=$(comm -13 "$work/$1.files" "$work/after.files")
    printf '%s\n' "$left" | while IFS= read -r path; do
        [ -n "$path" ] || continue
        windows=$(printf '%s\n' "${path#./}" | sed 's|/|\\\\|g')
        if pending | grep -qF "C:\\\\$windows"; then continue; fi
        if [ -f "$drive_c/$path" ]; then fail "the uninstall left the file C:/${path#./}"; fi
        if [ -n "$(ls -A "$drive_c/$path" 2>/dev/null)" ] || printf '%s\n' "$path" | grep -qi zarnov; then
            fail "the uninstall left the folder C:/${path#./}"
        fi
    done
    for hive in system user; do
        comm -13 "$work/$1.$hive.keys" "$work/after.$hive.keys" | while IFS= read -r key; do
            printf '%s\n' "$key" | grep -qi zarnov && fail "the uninstall left the registry key $key"
            # The key by the environment: awk -v would take its backslashes as escapes.
            values=$(KEY="$key" awk 'index($0, ENVIRON["KEY"] " ") == 1 { inside = 1; next }
                inside && /^$/ { exit } inside && /^["@]/ { print }' "$WINEPREFIX/$hive.reg")
            [ -z "$values" ] || fail "the uninstall left the registry key $key with $values"
        done
    done
    named=$(grep -i zarnov "$WINEPREFIX/system.reg" "$WINEPREFIX/user.reg" || true)
    [ -z "$named" ] || fail "the uninstall left registry entries naming the program: $named"
}

# The folder holds the package's files, and nothing else. Extra files to expect follow the folder.
holds_package() {
    held=$1
    shift
    [ -d "$held" ] || { printf '%s\n' "no folder $held" >&2; return 1; }
    { cat "$FILES"; for extra in "$@"; do printf '%s\n' "$extra"; done; } | sort >"$work/expected.list"
    (cd "$held" && find . -type f | sed 's|^\./||' | sort) >"$work/found.list"
    if ! cmp -s "$work/expected.list" "$work/found.list"; then
        printf '%s\n' "$held does not hold the package's files:" >&2
        diff "$work/expected.list" "$work/found.list" >&2 || true
        return 1
    fi
}

# The values of a registry key, one NAME=VALUE a line.
reg_values() {
    run_into "$work/reg.txt" reg query "$1" || return 0
    awk -F '    ' '/^    / { print $2 "=" $4 }' "$work/reg.txt"
}
# An Apps & features entry: KEY NAME=VALUE...; a value ending in * is a prefix.
has_entry() {
    key=$1
    shift
    values=$(reg_values "$key")
    [ -n "$values" ] || fail "no Apps & features entry $key"
    for expected in "$@"; do
        name=${expected%%=*}
        want=${expected#*=}
        got=$(printf '%s\n' "$values" | sed -n "s/^$name=//p")
        case "$want" in
        *\*) [ -n "$got" ] && [ "${got#"${want%\*}"}" != "$got" ] ;;
        *) [ "$got" = "$want" ] ;;
        esac || fail "$key: $name is \"$got\", not \"$want\""
    done
}

# The Apps & features entries for all users named Zarnov, as keys below HKLM.
named_entries() {
    awk '/^\[/ { key = "" }
        /^\[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\/ { key = $1 }
        key != "" && $0 == "\"DisplayName\"=\"Zarnov\"" { print substr(key, 2, length(key) - 2) }' \
        "$WINEPREFIX/system.reg" | sed 's|\\\\|\\|g'
}

start_menus="ProgramData/Microsoft/Windows/Start Menu/Programs
users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
# The one Start-menu entry of the program, in Windows' form (C:\...).
start_menu_entry() {
    found=""
    count=0
    while IFS= read -r menu; do
        if [ -e "$drive_c/$menu/Zarnov.lnk" ]; then
            found="C:\\$(printf '%s' "$menu" | sed 's|/|\\|g')\\Zarnov.lnk"
            count=$((count + 1))
        fi
    done <<EOF
$start_menus
EOF
    [ $count -eq 1 ] || fail "$count Start-menu entries Zarnov.lnk, not one"
    printf '%s\n' "$found"
}

window() {
    xdotool search --name "^$1\$" 2>/dev/null | head -n 1
}
# Waits up to 60 s for the circuit window; then the box for a missing run-time file would have
# shown too (the help text is read right after the first frame).
shows_window() {
    tries=0
    while [ -z "$(window Quorvel)" ]; do
        tries=$((tries + 1))
        [ $tries -le 300 ] || fail "no program window within 60 s after starting $1"
        sleep 0.2
    done
    sleep 2
}
end_program() {
    run taskkill /im zarnov.exe || true
    tries=0
    while [ -n "$(window Quorvel)" ]; do
        tries=$((tries + 1))
        [ $tries -le 150 ] || fail "the program did not end within 30 s of taskkill"
        sleep 0.2
    done
    settle
}
# Windows paths compare without case and without a closing backslash.
same_path() {
    [ "$(printf '%s\n' "$1" | sed 's|\\$||' | tr '[:upper:]' '[:lower:]')" \
        = "$(printf '%s\n' "$2" | sed 's|\\$||' | tr '[:upper:]' '[:lower:]')" ]
}
# The Start-menu entry's target, working folder and icon, one a line in $work/shortcut.txt.
read_entry() {
    entry=$(start_menu_entry)
    run_into "$work/shortcut.txt" "$SHORTCUT" "$entry" || fail "cannot read $entry"
    target=$(sed -n 1p "$work/shortcut.txt")
    working=$(sed -n 2p "$work/shortcut.txt")
    icon_file=$(sed -n 3p "$work/shortcut.txt")
}
# The Start-menu entry starts the installed zarnov.exe in the install folder, with its icon,
# and the program shows its window with its run-time files.
starts_from_menu() {
    installed=$1
    read_entry
    same_path "$target" "$installed\\zarnov.exe" || fail "$entry starts $target, not $installed\\zarnov.exe"
    same_path "$working" "$installed" || fail "$entry starts in \"$working\", not in $installed"
    [ -f "$(unix_path "$icon_file")" ] && printf '%s\n' "$icon_file" | grep -qi "$2\$" \
        || fail "$entry has no icon $2: \"$icon_file\""
    # As a click on the entry does, from another folder.
    (cd / && run start "$entry") || fail "wine start $entry failed"
    shows_window "$entry"
    [ -z "$(window Error)" ] \
        || fail "the program started from $entry put up its box for missing run-time files"
    end_program
}

# An older version of the package, its files one more than this one's: one that a later version
# no longer has, which an upgrade must remove.
older_stage() {
    rm -rf "$work/older"
    mkdir -p "$work/older"
    cp -R "$STAGE" "$work/older/stage"
    echo "only in version 0.9" >"$work/older/stage/dropped.txt"
}

case "$kind" in
zip)
    folder='C:\Physik Übungen\Größe 电路'
    unpacked=$(unix_path "$folder")
    mkdir -p "$unpacked"
    (cd "$unpacked" && "$CMAKE" -E tar xf "$package") || fail "cannot unpack $package"
    top=$(ls -A "$unpacked")
    [ "$top" = "zarnov-$VERSION" ] || fail "the zip holds \"$top\", not the one folder zarnov-$VERSION"
    folder="$folder\\$top"
    unpacked="$unpacked/$top"
    holds_package "$unpacked" || fail "the zip is not the program's files"
    # What the program needs beside it, and nothing more.
    for file in zarnov.exe README.txt help.txt power_supply.jpg power_supply2.jpg qt.conf \
        plugins/platforms/qwindows.dll plugins/imageformats/qjpeg.dll; do
        [ -f "$unpacked/$file" ] || fail "the zip lacks $file"
    done
    for language in $LANGUAGES; do
        [ -f "$unpacked/help.$language.txt" ] || fail "the zip lacks the help text help.$language.txt"
        if [ -f "$QT_CATALOGUES/qtbase_$language.qm" ]; then
            [ -f "$unpacked/translations/qtbase_$language.qm" ] \
                || fail "the zip lacks Qt's catalogue qtbase_$language.qm"
        fi
    done
    find "$unpacked" -name '*.dll' -o -name '*.exe' | while IFS= read -r binary; do
        "$OBJDUMP" -h "$binary" | grep -q '\.debug_' && fail "${binary#"$unpacked"/} is not stripped"
        "$OBJDUMP" -p "$binary" | sed -n 's/^.*DLL Name: //p' >>"$work/imports.list"
    done
    for dll in "$unpacked"/*.dll; do
        name=$(basename "$dll")
        grep -qixF "$name" "$work/imports.list" || fail "the zip holds $name, which nothing imports"
    done
    (cd "$unpacked" && find . -type f -exec md5sum {} + | sort) >"$work/sums.before"

    # Double-clicked, as Explorer starts it: in its own folder.
    snapshot before
    (cd / && run start /d "$folder" "$folder\\zarnov.exe") || fail "wine start zarnov.exe failed"
    shows_window "$folder\\zarnov.exe"
    [ -z "$(window Error)" ] || fail "the unpacked program put up its box for missing run-time files"
    end_program
    snapshot after
    for list in files system.keys user.keys; do
        new=$(comm -13 "$work/before.$list" "$work/after.$list")
        [ -z "$new" ] || fail "the unpacked program wrote $new"
    done
    (cd "$unpacked" && find . -type f -exec md5sum {} + | sort) >"$work/sums.after"
    cmp -s "$work/sums.before" "$work/sums.after" || fail "the unpacked program changed its folder"
    say "unpacked into $folder: the program's files, started there, wrote nothing"

    # From another folder the run-time files are missing, and the box must show.
    (cd / && run start /d 'C:\windows' "$folder\\zarnov.exe") || fail "wine start zarnov.exe failed"
    shows_window "$folder\\zarnov.exe from C:\\windows"
    [ -n "$(window Error)" ] || fail "started away from its files, the program showed no box"
    end_program
    say "started from another folder, it reports its missing files"
    ;;

nsis)
    snapshot base
    # An installer that installs nothing and reports success, as a 32-bit one does on a Windows
    # without 32-bit support, must not pass.
    printf '%s\n' 'Unicode true' 'Target x86-unicode' "OutFile \"$work/stub.exe\"" 'Section' \
        'SectionEnd' >"$work/stub.nsi"
    "$MAKENSIS" -V1 "$work/stub.nsi" || fail "makensis could not make the stub"
    stub_status=0
    run "$work/stub.exe" /S || stub_status=$?
    settle
    if holds_package "$(unix_path 'C:\Program Files\Zarnov')" uninstall.exe 2>/dev/null; then
        fail "the check took an installer that installed nothing"
    fi
    say "an installer that installs nothing (exit code $stub_status) fails the check"

    run "$package" /S || fail "$(basename "$package") /S failed"
    settle
    folder='C:\Program Files\Zarnov'
    holds_package "$(unix_path "$folder")" uninstall.exe || fail "setup.exe /S did not install the package"
    key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zarnov'
    has_entry "$key" DisplayName=Zarnov "DisplayVersion=$VERSION" "Publisher=The Zarnov developers" \
        "DisplayIcon=$folder\\zarnov.exe,0" "InstallLocation=$folder" \
        "UninstallString=\"$folder\\uninstall.exe\"" \
        "QuietUninstallString=\"$folder\\uninstall.exe\" /S" "EstimatedSize=0x*"
    starts_from_menu "$folder" zarnov.exe
    # As IT does: the entry's quiet uninstall command.
    run "$folder\\uninstall.exe" /S || fail "the uninstaller failed"
    settle
    nothing_left base
    say "setup.exe /S for all users, started from the Start menu, uninstalled without a trace"

    # /D= takes the rest of the command line, spaces and all, unquoted: from a batch file, as IT
    # would run it (wine itself would quote an argument with a space).
    folder='C:\Schule Programme\Zarnov'
    printf '@"%s" /S /D=%s\r\n' "Z:$(printf '%s\n' "$package" | sed 's|/|\\|g')" "$folder" >"$work/install.bat"
    run cmd /c "Z:$(printf '%s\n' "$work/install.bat" | sed 's|/|\\|g')" || fail "setup.exe /S /D= failed"
    settle
    holds_package "$(unix_path "$folder")" uninstall.exe || fail "/D= did not install into $folder"
    [ ! -e "$(unix_path 'C:\Program Files\Zarnov')" ] || fail "/D= installed into Program Files too"
    read_entry
    same_path "$working" "$folder" || fail "with /D= the Start-menu entry starts in $working"
    run "$folder\\uninstall.exe" /S || fail "the uninstaller failed"
    settle
    nothing_left base
    say "/D= into $folder, uninstalled without a trace"

    # For one user, as without administrator rights: an older version, then this one over it.
    older_stage
    "$CMAKE" -DMAKENSIS="$MAKENSIS" -DSCRIPT="$NSIS_SCRIPT" -DSTAGE="$work/older/stage" \
        -DWORK="$work/older" -DOUTPUT="$work/older/setup.exe" -DVERSION=0.9 -DICON="$ICON" \
        "-DLANGUAGES=$(printf '%s\n' "$LANGUAGES" | tr ' ' '|')" -DCOMPRESS=OFF -P "$NSIS_MAKER" \
        || fail "cannot make an older installer"
    run "$work/older/setup.exe" /S /CurrentUser || fail "the older setup.exe /S /CurrentUser failed"
    settle
    folder="C:\\users\\$(id -un)\\AppData\\Local\\Programs\\Zarnov"
    holds_package "$(unix_path "$folder")" uninstall.exe dropped.txt \
        || fail "the older installer did not install for the user into $folder"
    # Without /CurrentUser: the mode and the folder of the install it replaces.
    run "$package" /S || fail "$(basename "$package") /S over the older version failed"
    settle
    holds_package "$(unix_path "$folder")" uninstall.exe || fail "this version did not replace the older one"
    key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zarnov'
    has_entry "$key" DisplayName=Zarnov "DisplayVersion=$VERSION" "InstallLocation=$folder"
    [ -z "$(reg_values 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zarnov')" ] \
        || fail "the install for one user wrote an entry for all users"
    starts_from_menu "$folder" zarnov.exe
    run "$folder\\uninstall.exe" /S || fail "the uninstaller failed"
    settle
    nothing_left base
    say "for one user: 0.9 replaced by $VERSION, started, uninstalled without a trace"
    ;;

msi)
    snapshot base
    older_stage
    "$CMAKE" -DWIXL="$WIXL" -DMSIINFO="$MSIINFO" -DSCRIPT="$MSI_SCRIPT" -DSTAGE="$work/older/stage" \
        -DWORK="$work/older" -DOUTPUT="$work/older/zarnov-0.9.msi" -DVERSION=0.9 -DICON="$ICON" \
        -P "$MSI_MAKER" || fail "cannot make an older MSI"
    folder='C:\Program Files\Zarnov'
    run msiexec /i "$work/older/zarnov-0.9.msi" /qn || fail "msiexec /i of the older MSI failed"
    settle
    holds_package "$(unix_path "$folder")" dropped.txt || fail "the older MSI did not install"

    run msiexec /i "$package" /qn || fail "msiexec /i $(basename "$package") /qn failed"
    settle
    holds_package "$(unix_path "$folder")" || fail "the MSI did not replace the older version's files"
    entries=$(named_entries)
    [ "$(printf '%s\n' "$entries" | wc -l)" -eq 1 ] \
        || fail "Apps & features entries named Zarnov after the upgrade, not one: $entries"
    key="HKLM\\$entries"
    has_entry "$key" DisplayName=Zarnov "DisplayVersion=$VERSION" "Publisher=The Zarnov developers"
    say "msiexec /i /qn upgraded 0.9 to $VERSION in place"

    downgrade=0
    run msiexec /i "$work/older/zarnov-0.9.msi" /qn || downgrade=$?
    settle
    [ $downgrade -ne 0 ] || fail "the older MSI installed over this one"
    holds_package "$(unix_path "$folder")" || fail "the refused older MSI changed the installed files"
    say "the older MSI is refused over this one (exit code $downgrade)"

    starts_from_menu "$folder" zarnov.ico
    run msiexec /x "$package" /qn || fail "msiexec /x $(basename "$package") /qn failed"
    settle
    nothing_left base
    say "started from the Start menu, msiexec /x /qn left nothing"
    ;;
*) fail "unknown kind $kind" ;;
esac
