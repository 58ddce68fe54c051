#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Lays out the page's folder: the given files copied into it, the program's size written into
the page for its progress, and the service worker written from its template with the version's
files, each with its size and SHA-256, and the version's name made of them all. The same files
give the same folder, byte for byte.

usage: layout.py FOLDER WORKER_TEMPLATE --program NAME [--optional NAME,...]
                 [--unlisted NAME,...] FILE...
  FILE          the files of the page (index.html, the program's .js and .wasm, ...)
  --optional    the run-time files: the page starts without them and the program reports them
  --unlisted    files laid out but not kept by the worker (the folder's own server)
"""

import argparse
import hashlib
import json
import os
import shutil
import sys


def main():
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("folder")
    parser.add_argument("worker")
    parser.add_argument("--program", required=True)
    parser.add_argument("--optional", default="")
    parser.add_argument("--unlisted", default="")
    parser.add_argument("files", nargs="+")
    options = parser.parse_args()
    optional = set(filter(None, options.optional.split(",")))
    unlisted = set(filter(None, options.unlisted.split(",")))

    shutil.rmtree(options.folder, ignore_errors=True)
    os.makedirs(options.folder)
    names = []
    for path in options.files:
        name = os.path.basename(path)
        shutil.copyfile(path, os.path.join(options.folder, name))
        names.append(name)
    wasm = os.path.join(options.folder, options.program + ".wasm")
    page = os.path.join(options.folder, "index.html")
    with open(page, encoding="utf-8") as text:
        html = text.read()
    with open(page, "w", encoding="utf-8") as text:
        text.write(html.replace("ZARNOV_PAGE_WASM_BYTES", str(os.path.getsize(wasm))))

    files = {}
    for name in sorted(n for n in names if n not in unlisted):
        with open(os.path.join(options.folder, name), "rb") as data:
            content = data.read()
        files[name] = [len(content), hashlib.sha256(content).hexdigest()]
    version = hashlib.sha256(json.dumps(files, sort_keys=True).encode()).hexdigest()[:16]
    with open(options.worker, encoding="utf-8") as text:
        worker = text.read()
    worker = (worker.replace("@ZARNOV_PAGE_VERSION@", version)
              .replace("@ZARNOV_PAGE_FILES@", json.dumps(files, sort_keys=True, indent=2))
              .replace("@ZARNOV_PAGE_NEEDED@", json.dumps(sorted(set(files) - optional))))
    with open(os.path.join(options.folder, "serviceworker.js"), "w", encoding="utf-8") as text:
        text.write(worker)
    return 0


if __name__ == "__main__":
    sys.exit(main())
