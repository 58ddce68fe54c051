#!/bin/sh
# SPDX-License-Identifier: MIT
# Prints the package sources the machine's apt reads, one a line: "URI SUITE COMPONENTS SIGNED-BY"
# (SIGNED-BY is "-" where none is given), from both the one-line (.list) and the deb822
# (.sources) formats; only the binary ("deb") sources that are enabled.
# Scripts that fetch from Debian (Qt's source, a Debian 13 system) take their mirrors from here,
# so that they use the mirror this machine already uses and none is named in the repository.
set -eu
etc=${ZARNOV_APT_ETC:-/etc/apt}

for file in "$etc/sources.list" "$etc"/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    awk '
        /^[[:space:]]*deb[[:space:]]/ {
            signed = "-"
            i = 2
            if ($2 ~ /^\[/) {
                # Options in brackets: [arch=amd64 signed-by=/usr/share/keyrings/x.gpg]
                while (i <= NF) {
                    option = $i
                    gsub(/[][]/, "", option)
                    if (option ~ /^signed-by=/) { signed = option; sub(/^signed-by=/, "", signed) }
                    if ($i ~ /\]$/) { i++; break }
                    i++
                }
            }
            uri = $i; suite = $(i + 1); components = ""
            for (j = i + 2; j <= NF; j++) components = components (components == "" ? "" : ",") $j
            if (uri != "" && suite != "") print uri, suite, components, signed
        }
    ' "$file"
done
for file in "$etc"/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    awk '
        function flush() {
            if (types ~ /(^| )deb( |$)/ && enabled != "no" && uris != "" && suites != "") {
                n = split(uris, u, " ")
                m = split(suites, s, " ")
                gsub(/[[:space:]]+/, ",", components)
                for (i = 1; i <= n; i++)
                    for (j = 1; j <= m; j++)
                        print u[i], s[j], components, (signed == "" ? "-" : signed)
            }
            types = uris = suites = components = signed = enabled = ""
        }
        /^[[:space:]]*#/ { next }
        /^[[:space:]]*$/ { flush(); next }
        {
            key = tolower($1)
            sub(/:$/, "", key)
            value = $0
            sub(/^[^:]*:[[:space:]]*/, "", value)
            sub(/[[:space:]]+$/, "", value)
            if (key == "types") types = value
            else if (key == "uris") uris = value
            else if (key == "suites") suites = value
            else if (key == "components") components = value
            else if (key == "signed-by") signed = value
            else if (key == "enabled") enabled = tolower(value)
        }
        END { flush() }
    ' "$file"
done
