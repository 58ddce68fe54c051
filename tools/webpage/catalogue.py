#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Keeps of one of Qt's translation catalogues (a .ts file, as lconvert writes it from Qt's .qm)
the contexts named, and writes them as a .ts file of their own: the texts of the Qt classes the
page's program shows, out of those of every Qt module.

usage: catalogue.py INPUT_TS OUTPUT_TS CONTEXT...
"""

import sys
import xml.etree.ElementTree as ElementTree


def main():
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    source, output, contexts = sys.argv[1], sys.argv[2], set(sys.argv[3:])
    tree = ElementTree.parse(source)
    root = tree.getroot()
    # A language's catalogue may lack a context that another has.
    for context in list(root.findall("context")):
        if context.findtext("name") not in contexts:
            root.remove(context)
    tree.write(output, encoding="utf-8", xml_declaration=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
