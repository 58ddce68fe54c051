#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Writes the part of a font that the page's program needs: every character of the given text
files that is not ASCII, and every character of the ranges named. The page has no fonts of the
system's: it carries cuts of DejaVu Sans and DejaVu Sans Mono for Latin, Greek, Cyrillic and
Arabic, and of a CJK font for the Chinese and Japanese texts, Qt's included.

usage: subset.py [--range FIRST-LAST]... [--hinted] FONT OUTPUT TEXT_FILE...
       (FIRST and LAST in hexadecimal: --range 0020-024F)
"""

import argparse

from fontTools import subset


def main():
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("--range", action="append", default=[])
    # The font's own hints, which the desktop's copy of it draws with.
    parser.add_argument("--hinted", action="store_true")
    parser.add_argument("font")
    parser.add_argument("output")
    parser.add_argument("texts", nargs="*")
    options = parser.parse_args()
    characters = set()
    for name in options.texts:
        with open(name, encoding="utf-8") as text:
            characters.update(c for c in text.read() if ord(c) > 0x7F)
    for span in options.range:
        first, last = (int(end, 16) for end in span.split("-"))
        characters.update(chr(c) for c in range(first, last + 1))
    cut = subset.Options()
    cut.font_number = 0
    cut.layout_features = ["*"]
    cut.hinting = options.hinted
    # The family's names as the whole font has them, which Qt looks the face up by.
    cut.name_IDs = ["*"]
    cut.notdef_outline = True
    # FontForge's time stamps, which no renderer reads.
    cut.drop_tables += ["FFTM"]
    loaded = subset.load_font(options.font, cut)
    subsetter = subset.Subsetter(cut)
    subsetter.populate(text="".join(sorted(characters)))
    subsetter.subset(loaded)
    subset.save_font(loaded, options.output, cut)


if __name__ == "__main__":
    main()
