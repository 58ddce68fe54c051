#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The page's budgets, measured in headless Chromium from a server on 127.0.0.1.

- bytes on the wire: what a first visit transfers, the server sending the gzip copies the page
  folder holds (as the README tells how to serve it), against 8 MB;
- navigation to the first frame: from the navigation's start to the first frame that shows the
  circuit window, with the browser's cache off, against 1.5 s and against a bare Qt window of
  the same size and menu bar, built and served the same way, in alternating pairs;
- every command of the desktop's command table, given in the page and timed inside it from the
  event to the repainted and flushed window, against one frame.

The first frame is seen from the page's side: the first time the window's painted pixels, at
least the window's size, are put on the screen, a 2D canvas's putImageData of Qt 6.8 (each window
has a canvas of its own) or, as Qt 6.4 composed the screen, the first WebGL draw after a texture
the size of the window was uploaded. Prints tables; nothing here passes or fails.

usage: webbench.py BUILD_WEB_FOLDER [--pairs N] [--runs N]
"""

import argparse
import os
import statistics
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "web"))
from browser import Browser, PageServer, find_chromium  # noqa: E402

WIRE_BUDGET = 8_000_000
FRAME_BUDGET_MS = 1500.0
# The window at the page's 96 dots to the inch: 1212 x 815 design pixels at 0.8, and the menus.
WINDOW_PIXELS = 900 * 600

# Loaded into each page before its own scripts.
FRAME_WATCH = """
(() => {
  const watch = { uploaded: 0, frame: null };
  window.zarnovFirstFrame = watch;
  const threshold = %d * devicePixelRatio * devicePixelRatio;
  for (const context of [WebGLRenderingContext, WebGL2RenderingContext]) {
    const proto = context.prototype;
    for (const name of ["texImage2D", "texSubImage2D"]) {
      const upload = proto[name];
      proto[name] = function (...args) {
        const sized = args.length >= 9 ? [args[name === "texImage2D" ? 3 : 4],
                                          args[name === "texImage2D" ? 4 : 5]] : [0, 0];
        watch.uploaded = Math.max(watch.uploaded, sized[0] * sized[1]);
        return upload.apply(this, args);
      };
    }
    for (const name of ["drawArrays", "drawElements"]) {
      const draw = proto[name];
      proto[name] = function (...args) {
        if (watch.frame === null && watch.uploaded >= threshold)
          watch.frame = performance.now();
        return draw.apply(this, args);
      };
    }
  }
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (image, ...args) {
    if (watch.frame === null && image.width * image.height >= threshold)
      watch.frame = performance.now();
    return put.call(this, image, ...args);
  };
})();
""" % (WINDOW_PIXELS * 9 // 10)

# For the commands' program: its report goes to descriptor 3, a file the page opens first, and
# it ends with _exit(), which the page hears as the program's end: through the quit hook before
# emscripten 3.1.69, through onExit since.
COMMANDS_REPORT = """
(() => {
  let create = null;
  Object.defineProperty(window, "createQtAppInstance", {
    configurable: true,
    set(real) { create = real; },
    get() {
      return (module) => {
        module.arguments = [String(%d)];
        const started = module.onRuntimeInitialized;
        module.onRuntimeInitialized = () => {
          window.zarnovReportFd = module.FS.open("/report", "w").fd;
          if (started)
            started();
        };
        const report = () => {
          if (window.zarnovReport === undefined)
            window.zarnovReport = module.FS.readFile("/report", { encoding: "utf8" });
        };
        module.quit = (code, end) => {
          report();
          throw end;
        };
        const exited = module.onExit;
        module.onExit = (code) => {
          report();
          if (exited)
            exited(code);
        };
        return create(module);
      };
    },
  });
})();
"""


def wire_bytes(folder, program):
    """What the folder sends for one visit: the gzip copy where there is one."""
    names = ["index.html", program + ".js", program + ".wasm", "zarnov.png"]
    names += [n for n in os.listdir(folder) if n.endswith((".txt", ".jpg"))]
    total = 0
    for name in names:
        path = os.path.join(folder, name)
        zipped = path + ".gz"
        total += os.path.getsize(zipped if os.path.exists(zipped) else path)
    return total


def first_frame(browser, server, width=1280, height=800, scale=1.0):
    """Ms from navigation to the window's first frame, and the bytes the page transferred."""
    page = browser.new_page(width=width, height=height, scale=scale)
    page.call("Page.addScriptToEvaluateOnNewDocument", {"source": FRAME_WATCH})
    browser.events.clear()
    page.navigate(server.url)
    frame = page.wait_for("window.zarnovFirstFrame && window.zarnovFirstFrame.frame", 60, 0.05)
    time.sleep(0.2)
    transferred = 0
    while True:
        event = browser.wait_event("Network.loadingFinished", page.session, timeout=0.01)
        if event is None:
            break
        transferred += event.get("encodedDataLength", 0)
    page.close()
    if not frame:
        raise SystemExit("webbench: the page at %s showed no window" % server.url)
    return frame, transferred


def commands(browser, server, repetitions):
    page = browser.new_page(width=1280, height=800)
    page.call("Page.addScriptToEvaluateOnNewDocument", {"source": COMMANDS_REPORT % repetitions})
    page.navigate(server.url)
    report = page.wait_for("window.zarnovReport", 300, 0.2)
    fd = page.evaluate("window.zarnovReportFd")
    page.close()
    if not report or fd != 3:
        raise SystemExit("webbench: the commands' program gave no report (descriptor %s)" % fd)
    return report


def median(values):
    return statistics.median(values) if values else float("nan")


def main():
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("build")
    parser.add_argument("--pairs", type=int, default=11)
    parser.add_argument("--runs", type=int, default=5)
    options = parser.parse_args()
    page_folder = os.path.join(options.build, "page")
    bare_folder = os.path.join(options.build, "bench", "bare")
    commands_folder = os.path.join(options.build, "bench", "commands")
    chromium = find_chromium()
    if not chromium:
        raise SystemExit("webbench: no Chromium on PATH (or in ZARNOV_CHROMIUM)")

    with Browser(chromium) as browser, PageServer(page_folder) as page_server, \
            PageServer(bare_folder) as bare_server, PageServer(commands_folder) as commands_server:
        folder_bytes = wire_bytes(page_folder, "zarnov")
        print("\nThe page in headless Chromium from 127.0.0.1, the browser's cache off\n")
        print("%-44s %14s %14s" % ("bytes on the wire (gzip)", "measured", "budget"))
        _, sent = first_frame(browser, page_server)
        print("%-44s %11.2f MB %11.2f MB" % ("first visit, as Chromium counts it", sent / 1e6,
                                              WIRE_BUDGET / 1e6))
        print("%-44s %11.2f MB" % ("the folder's gzip copies and pictures", folder_bytes / 1e6))

        rows = []
        for scale in (1.0, 2.0):
            zarnov, bare, ratios = [], [], []
            for _ in range(options.pairs):
                z, _ = first_frame(browser, page_server, scale=scale)
                b, _ = first_frame(browser, bare_server, scale=scale)
                zarnov.append(z)
                bare.append(b)
                ratios.append(z / b)
            rows.append((scale, median(zarnov), max(zarnov), median(bare), sorted(ratios)))
        print("\n%d alternating pairs; the ratio is zarnov / bare of each pair\n" % options.pairs)
        print("%-28s %5s %10s %10s %10s %18s %10s" % ("navigation to first frame", "ratio",
                                                     "zarnov", "worst", "bare",
                                                     "min / median / max", "budget"))
        for scale, z, worst, b, ratios in rows:
            print("%-28s %5g %7.0f ms %7.0f ms %7.0f ms %6.2f/%.2f/%.2f %7.0f ms" % (
                "circuit window", scale, z, worst, b, ratios[0], median(ratios), ratios[-1],
                FRAME_BUDGET_MS))

        table = {}
        for _ in range(options.runs):
            report = commands(browser, commands_server, 20)
            for line in report.splitlines()[1:]:
                name, budget, paints, times = line.split("|")
                row = table.setdefault(name, [float(budget), 0, []])
                row[1] += int(paints)
                row[2] += [float(t) for t in times.split()]
        print("\nEvery command in the page, from its event to the repainted and flushed window;"
              "\n%d runs of the page, each giving every command 20 times (the first F1 once)\n"
              % options.runs)
        print("%-38s %12s %12s %6s %7s   %s" % ("command", "median", "worst", "times", "paints",
                                             "budget"))
        for name, (budget, paints, times) in table.items():
            print("%-38s %9.2f ms %9.2f ms %6d %7.1f   <= %.1f ms" % (
                name, median(times), max(times), len(times), paints / len(times), budget))


if __name__ == "__main__":
    main()
