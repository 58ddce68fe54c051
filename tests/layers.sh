#!/bin/sh
# SPDX-License-Identifier: MIT
# Checks the shape of the source tree: main -> start-up -> circuit -> help -> app and colour.
# Each layer may include only the layers below it, colour includes nothing of Qt, no source
# file is over 450 lines, and each class has its member functions defined in one source file.
set -u
src="${1:?usage: layers.sh <src-dir>}"
cd "$src" || exit 1
failed=0

# Prints the includes of one layer that name a forbidden folder or header.
forbid() {
    layer="$1"
    pattern="$2"
    hits=$(grep -n -E "^#include [<\"]($pattern)" $layer 2>/dev/null)
    if [ -n "$hits" ]; then
        echo "$layer must not include $pattern:"
        echo "$hits"
        failed=1
    fi
}

forbid "colour/*" 'app/|help/|circuit/|startup|Q'
forbid "app/*" 'help/|circuit/|startup'
forbid "help/*" 'circuit/|startup'
forbid "circuit/*" 'startup'

for file in $(find . -name '*.cpp' -o -name '*.h'); do
    lines=$(wc -l < "$file")
    if [ "$lines" -gt 450 ]; then
        echo "$file has $lines lines, more than 450"
        failed=1
    fi
done

# A definition starts a line: "Type Class::member(" or "Class::Class(". The class is the last
# name before the member's; a class defined across files shows under more than one file.
spread=$(for file in $(find . -name '*.cpp'); do
    grep -oE '^([A-Za-z_][^(=;]*[ *&])?[A-Z][A-Za-z0-9_]*::~?[A-Za-z_][A-Za-z0-9_]*\(' "$file" \
        | sed -E 's/^(.*[ *&])?([A-Z][A-Za-z0-9_]*)::~?[A-Za-z_][A-Za-z0-9_]*\($/\2/' \
        | sort -u | sed "s|\$| $file|"
done | sort -u | awk '{ files[$1] = files[$1] " " $2; count[$1]++ }
    END { for (c in count) if (count[c] > 1) print c ":" files[c] }')
if [ -n "$spread" ]; then
    echo "classes with member functions defined in more than one file:"
    echo "$spread"
    failed=1
fi

if [ $failed -eq 0 ]; then
    echo "1 passed, 0 failed"
else
    echo "0 passed, 1 failed"
fi
exit $failed
