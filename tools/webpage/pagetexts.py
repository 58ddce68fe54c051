#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Writes the page's own texts in every language of the program as one JavaScript object for the
page's script: for each translation file, its finished translations of the context "Page" and
the layout direction of its language.

usage: pagetexts.py TRANSLATION_FILE...   (translations/zarnov_LANGUAGE.ts)
"""

import json
import os
import re
import sys
import xml.etree.ElementTree as ElementTree


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    table = {}
    for path in sorted(sys.argv[1:]):
        language = re.sub(r"^zarnov_|\.ts$", "", os.path.basename(path))
        texts = {}
        direction = "ltr"
        for context in ElementTree.parse(path).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                translation = message.find("translation")
                if translation is None or translation.get("type") or not translation.text:
                    continue
                source = message.findtext("source")
                if name == "Page":
                    texts[source] = translation.text
                elif name == "QGuiApplication" and source == "QT_LAYOUT_DIRECTION":
                    direction = translation.text.lower()
        table[language] = {"dir": direction, "texts": texts}
    # Nothing in it can end the script it stands in.
    sys.stdout.write(json.dumps(table, ensure_ascii=False, sort_keys=True).replace("<", "\\u003c"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
