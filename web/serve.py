#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Serves the page's folder as a web server set up for it does: a file's brotli copy (.br) or
gzip copy (.gz) where one lies beside it and the browser takes that encoding, with the file's
own type, and WebAssembly as application/wasm. Python's standard library only: from a USB stick,
a teacher's laptop or any machine with Python 3.

usage: python3 serve.py [--bind ADDRESS] [PORT]
       (from the page's folder; 127.0.0.1 and 8000 unless told)
"""

import argparse
import email.utils
import http.server
import os
import sys

# The copies, the better first, by the name a browser gives the encoding in Accept-Encoding.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


class CompressedCopiesHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                          **{".wasm": "application/wasm", ".js": "text/javascript",
                             ".json": "application/json"})

    def accepted(self):
        wanted = set()
        for part in self.headers.get("Accept-Encoding", "").split(","):
            name, _, quality = part.strip().partition(";")
            if quality.strip().replace(" ", "") not in ("q=0", "q=0.0"):
                wanted.add(name.strip().lower())
        return wanted

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split("?")[0].endswith("/"):
            path = os.path.join(path, "index.html")
        if os.path.isfile(path):
            wanted = self.accepted()
            for encoding, suffix in ENCODINGS:
                if encoding in wanted and os.path.isfile(path + suffix):
                    return self.send_copy(path, path + suffix, encoding)
        return super().send_head()

    def send_copy(self, path, copy, encoding):
        body = open(copy, "rb")
        stat = os.fstat(body.fileno())
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", encoding)
        # Caches keep one answer for each encoding asked for.
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(stat.st_size))
        self.send_header("Last-Modified", email.utils.formatdate(stat.st_mtime, usegmt=True))
        self.end_headers()
        return body


class PageServer(http.server.ThreadingHTTPServer):
    # A browser that has what it wants of a file (the page stops at a size limit) closes the
    # connection while the rest is on its way: no error of the server's.
    def handle_error(self, request, client_address):
        if not isinstance(sys.exc_info()[1], (ConnectionResetError, BrokenPipeError)):
            super().handle_error(request, client_address)


def main():
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("--bind", default="127.0.0.1")
    parser.add_argument("port", nargs="?", type=int, default=8000)
    options = parser.parse_args()
    folder = os.path.dirname(os.path.abspath(__file__))

    class Handler(CompressedCopiesHandler):
        def __init__(self, *args, **kwargs):
            super().__init__(*args, directory=folder, **kwargs)

    with PageServer((options.bind, options.port), Handler) as server:
        print("Serving Zarnov at http://%s:%d/ (Ctrl+C ends)" % (options.bind, options.port),
              flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
