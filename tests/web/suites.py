#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Runs one window suite, built for the page, in headless Chromium, and fails as it fails.

The suite is a Qt Test program of tests/, unchanged, linked for WebAssembly with the others into
one program (suites.cpp); suite.html starts it with the suite's name and Qt Test's arguments and
keeps its output. What the page cannot do is left out by name below, each with the reason,
which the output repeats; everything else runs.

usage: suites.py SUITE_FOLDER NAME [--ratio R] [--size WxH] [--env NAME=VALUE]...
                 [--functions F,G]
"""

import argparse
import os
import sys
import time
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser, BrowserError, PageServer, find_chromium  # noqa: E402

# What the page cannot do, by suite: a test function, or a function and a row ("function:row").
NO_FRAME = "the page gives the circuit window no frame, so it has no frame buttons"
PLAIN_FILES = ("the page writes the run-time files as plain files into its own file system, "
               "which has no named pipes, sockets or devices")
BROWSERS_LOOP = ("a page's event loop is the browser's: QApplication::exec() hands the thread to "
                 "it and never returns")
LEFT_OUT = {
    "tst_circuitwindow": {"firstShowing": NO_FRAME},
    "tst_presets": {"exitEndsTheProgram": BROWSERS_LOOP},
    "tst_help": {"closingTheCircuitWindowEndsTheProgram": BROWSERS_LOOP},
    "tst_imageplugins": {
        "onlyTheJpegPlugin": "the page's program has its image plugins linked in, so none is "
                             "loaded later",
    },
    "tst_datafiles": {
        "filesUnderTheirNames:picture: named pipe": PLAIN_FILES,
        "filesUnderTheirNames:picture: socket": PLAIN_FILES,
        "filesUnderTheirNames:picture: link to /dev/zero": PLAIN_FILES,
        "filesUnderTheirNames:help: named pipe": PLAIN_FILES,
        "filesUnderTheirNames:help: socket": PLAIN_FILES,
        "filesUnderTheirNames:help: link to /dev/zero": PLAIN_FILES,
        "errorBoxNamesAFolderThatHasGone": "the page's current folder lies in the page's own "
                                           "memory, where nothing can take it away",
    },
}
# Suites that cannot run in a page at all.
CANNOT_RUN = {
    "tst_translationfiles": "it runs Qt's lupdate on the sources, and a page starts no programs",
    "tst_signalquit": "it starts the program and sends it signals, and a page has neither "
                      "processes nor signals",
    "tst_randomactions": "its random actions put named pipes and sockets under the run-time "
                         "files' names, and the page's own file system has neither",
    "tst_closeends": "it runs QApplication::exec() to its end, and a page's event loop is the "
                     "browser's, which never returns",
}
# Exit status for a suite that cannot run, which the test list reports as skipped.
SKIPPED = 77
# How long a suite may take in the page before it counts as hung: no watchdog thread runs there.
TIMEOUT = 540


def say(text):
    print("web-suite: " + text, flush=True)


def run_program(browser, server, name, args, env, size, ratio):
    """The suite's output lines, and whether it finished."""
    page = browser.new_page(width=size[0], height=size[1], scale=ratio)
    query = [("program", "zarnovsuites"), ("arg", name)] + [("arg", a) for a in args]
    query += [("env", e) for e in env]
    page.navigate(server.url + "suite.html?" + urllib.parse.urlencode(query))
    deadline = time.monotonic() + TIMEOUT
    # Qt Test prints a last line after running tests; a listing of them ends with the program.
    done = "window.suite && (window.suite.%s || window.suite.aborted)" % (
        "returned" if "-datatags" in args else "finished")
    # A long step of a suite keeps the page's one thread, and the question, waiting.
    while not page.evaluate(done, timeout=max(1.0, deadline - time.monotonic())):
        if time.monotonic() > deadline:
            lines = page.evaluate("window.suite ? window.suite.lines : []")
            page.close()
            return lines, False
        time.sleep(0.2)
    lines = page.evaluate("window.suite.lines")
    aborted = page.evaluate("window.suite.aborted")
    page.close()
    return lines, not aborted


def selection(name, tags):
    """Qt Test's arguments that run everything but what the page cannot do, and what is left out."""
    left_out = LEFT_OUT.get(name, {})
    if not left_out:
        return [], []
    rows = {}
    for line in tags:
        parts = line.split(" ", 2)
        if len(parts) >= 2 and not line.startswith(("*", "Config:")):
            rows.setdefault(parts[1], []).append(parts[2] if len(parts) == 3 else None)
    args, skipped = [], []
    for function, function_rows in rows.items():
        if function in left_out:
            skipped.append((function, left_out[function]))
            continue
        kept = [row for row in function_rows
                if row is None or "%s:%s" % (function, row) not in left_out]
        if len(kept) == len(function_rows):
            args.append(function)
        else:
            args += ["%s:%s" % (function, row) for row in kept]
            skipped += [("%s:%s" % (function, row), left_out["%s:%s" % (function, row)])
                        for row in function_rows if row not in kept]
    return args, skipped


def main():
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("folder")
    parser.add_argument("name")
    parser.add_argument("--ratio", type=float, default=1.0)
    # The desktop's tests' large screen, where the window keeps its design size at every zoom.
    parser.add_argument("--size", default="2560x1600")
    parser.add_argument("--env", action="append", default=[])
    parser.add_argument("--functions", default="")
    options = parser.parse_args()
    if options.name in CANNOT_RUN:
        say("SKIP %s: %s" % (options.name, CANNOT_RUN[options.name]))
        return SKIPPED
    size = tuple(int(n) for n in options.size.split("x"))
    # The English program whatever the browser speaks, as the desktop's tests have it.
    env = ["LANGUAGE=en", "LC_ALL=C.UTF-8", "LANG=C.UTF-8"] + options.env
    chromium = find_chromium()
    if not chromium:
        say("FAIL %s: no Chromium on PATH (or in ZARNOV_CHROMIUM)" % options.name)
        return 1
    try:
        with Browser(chromium) as browser, PageServer(options.folder) as server:
            args = [f for f in options.functions.split(",") if f]
            if options.name in LEFT_OUT and not args:
                tags, finished = run_program(browser, server, options.name, ["-datatags"], env,
                                             size, options.ratio)
                if not finished:
                    say("FAIL %s: it did not list its tests" % options.name)
                    return 1
                args, skipped = selection(options.name, tags)
                for test, why in skipped:
                    say("left out %s %s: %s" % (options.name, test, why))
            lines, finished = run_program(browser, server, options.name, args, env, size,
                                          options.ratio)
    except BrowserError as error:
        say("FAIL %s: %s" % (options.name, error))
        return 1
    for line in lines:
        print(line)
    totals = [line for line in lines if line.startswith("Totals:")]
    if not finished or not totals:
        say("FAIL %s: it did not finish in the page (a crash or a hang)" % options.name)
        return 1
    failed = int(totals[-1].split(",")[1].split()[0])
    say("%s %s" % ("FAIL" if failed else "PASS", options.name))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
