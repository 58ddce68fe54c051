#!/bin/sh
# SPDX-License-Identifier: MIT
# appstream_check validate FILE | validate-tree ROOT: appstreamcli's check of the AppStream
# metadata, failing on any error or warning. Zarnov has no homepage to name, and AppStream 1.0
# warns of a missing one (url-homepage-missing): that one finding is lowered to a note, every
# other one stands.
appstream_check() {
    # An appstreamcli that does not know the tag (0.16) does not look for a homepage at all.
    if appstreamcli "$1" --no-net --override=url-homepage-missing=info "$2" 2>&1 \
        | grep -q "'url-homepage-missing' is not recognized"; then
        appstreamcli "$1" --no-net "$2"
    else
        appstreamcli "$1" --no-net --override=url-homepage-missing=info "$2"
    fi
}
