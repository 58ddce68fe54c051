#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Writes the part of a CJK font that the page's program needs: every character of the given
text files that is not ASCII. The page has no fonts of the system's; Qt's own cover Latin,
Greek, Cyrillic and Arabic, and this one the Chinese texts, Qt's included.

usage: subset.py FONT OUTPUT TEXT_FILE...
"""

import sys

from fontTools import subset


def main():
    font, output, texts = sys.argv[1], sys.argv[2], sys.argv[3:]
    characters = set()
    for name in texts:
        with open(name, encoding="utf-8") as text:
            characters.update(c for c in text.read() if ord(c) > 0x7F)
    options = subset.Options()
    options.font_number = 0
    options.layout_features = ["*"]
    options.hinting = False
    loaded = subset.load_font(font, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text="".join(sorted(characters)))
    subsetter.subset(loaded)
    subset.save_font(loaded, output, options)


if __name__ == "__main__":
    main()
