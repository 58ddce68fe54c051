#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The page's budgets and figures, measured in headless Chromium from a server on 127.0.0.1.

- bytes on the wire: what a first visit transfers as the server counts it, the service worker's
  copies of every file included, the server sending the brotli copies the page folder holds (as
  the guide for school IT tells how to serve it), against 4 MB; what a repeat visit transfers; and what the
  folder's brotli copies, its gzip copies and its plain files come to for one visit;
- the first frame under the networks Lighthouse takes for a desktop (10 Mbit/s, 40 ms) and a
  phone (1.6 Mbit/s, 150 ms), emulated by DevTools: from the navigation's start to the first frame
  that shows the circuit window, first and repeat visit, served compressed and by Python's own
  server, which compresses nothing;
- navigation to the first frame from 127.0.0.1 with the browser's cache and the service worker
  out of the way, against 1.5 s and against a bare Qt window of the same size and menu bar, built
  and served the same way, in alternating pairs;
- every command of the desktop's command table, given in the page and timed inside it from the
  event to the repainted and flushed window, against one frame;
- Lighthouse (--lighthouse, the pinned one of bench/lighthouse): performance, first and largest
  contentful paint, total blocking time and time to interactive, desktop and mobile, first and
  repeat visit, served compressed and not, the median of a few runs: its simulation of a slower
  network, made from one unthrottled load, varies from run to run.

The first frame is seen from the page's side: the first time Qt puts painted pixels covering
most of the window into the window's canvas. Prints tables; nothing here passes or fails.

usage: webbench.py BUILD_WEB_FOLDER [--pairs N] [--runs N] [--lighthouse CLI_JS]
                   [--lighthouse-runs N]
"""

import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "web"))
from browser import Browser, PageServer, PlainServer, find_chromium  # noqa: E402

WIRE_BUDGET = 4_000_000
FRAME_BUDGET_MS = 1500.0
# The window at the page's 96 dots to the inch: 1212 x 815 design pixels at 0.8, and the menus.
WINDOW_PIXELS = 900 * 600
# The circuit window fits a page as wide as its design size and a pixel, so that it comes out at
# that size there, as the bare window is.
PAIR_PAGE = (round(1212 * 0.8) + 2, 800)
# Lighthouse's networks: its desktop preset's and its default (a phone on a slow 4G line).
NETWORKS = (("desktop", 10_240_000 / 8, 40), ("mobile", 1_638_400 / 8, 150))
# Debian's Chromium as Lighthouse starts it here: headless, WebGL drawn by the CPU, and no
# sandbox, which Chromium refuses to run as root with.
LIGHTHOUSE_CHROME_FLAGS = ("--headless=new --no-sandbox --disable-gpu --use-angle=swiftshader "
                           "--enable-unsafe-swiftshader")
LIGHTHOUSE_AUDITS = (("first-contentful-paint", "FCP"), ("largest-contentful-paint", "LCP"),
                     ("total-blocking-time", "TBT"), ("interactive", "TTI"))

# Loaded into each page before its own scripts. Qt draws each window into a canvas of its own
# through a 2D context, a painted region at a time; the window's first whole frame is the first
# one that covers most of it.
FRAME_WATCH = """
(() => {
  const watch = { frame: null };
  window.zarnovFirstFrame = watch;
  const threshold = %d * devicePixelRatio * devicePixelRatio;
  const proto = CanvasRenderingContext2D.prototype;
  const put = proto.putImageData;
  proto.putImageData = function (image, ...rest) {
    if (watch.frame === null && image.width * image.height >= threshold)
      watch.frame = performance.now();
    return put.call(this, image, ...rest);
  };
  const draw = proto.drawImage;
  proto.drawImage = function (image, ...rest) {
    const area = (image.width || 0) * (image.height || 0);
    if (watch.frame === null && area >= threshold)
      watch.frame = performance.now();
    return draw.call(this, image, ...rest);
  };
})();
""" % (WINDOW_PIXELS * 9 // 10)

# For the commands' program: its report goes to descriptor 3, a file the page opens first, and
# it ends at once, which the page hears as the program's end.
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
        module.onExit = () => {
          window.zarnovReport = module.FS.readFile("/report", { encoding: "utf8" });
        };
        return create(module);
      };
    },
  });
})();
"""


def folder_bytes(folder, suffix):
    """What the folder's files of one visit come to, each as its copy with the suffix where there
    is one: the page's files and the worker, as the worker lists them."""
    with open(os.path.join(folder, "serviceworker.js"), encoding="utf-8") as worker:
        text = worker.read()
    listed = json.loads(text[text.index("const FILES = ") + 14:text.index(";\n", text.index(
        "const FILES = "))])
    total = 0
    for name in list(listed) + ["serviceworker.js"]:
        path = os.path.join(folder, name)
        copy = path + suffix
        total += os.path.getsize(copy if suffix and os.path.exists(copy) else path)
    return total


def visit(browser, server, network=None, width=1280, height=800, scale=1.0, bypass=False,
          page=None):
    """Ms from navigation to the window's first frame in a new tab (or again in `page`), and the
    tab. `network` is (bytes a second, latency in ms); `bypass` keeps the browser's cache and the
    service worker out of the way."""
    if page is None:
        page = browser.new_page(width=width, height=height, scale=scale)
        page.call("Page.addScriptToEvaluateOnNewDocument", {"source": FRAME_WATCH})
        page.call("Network.setCacheDisabled", {"cacheDisabled": bypass})
        page.call("Network.setBypassServiceWorker", {"bypass": bypass})
        if network:
            page.call("Network.emulateNetworkConditions", {
                "offline": False, "latency": network[1], "downloadThroughput": network[0],
                "uploadThroughput": network[0]})
    page.navigate(server.url)
    frame = page.wait_for("window.zarnovFirstFrame && window.zarnovFirstFrame.frame", 300, 0.05)
    if not frame:
        raise SystemExit("webbench: the page at %s showed no window" % server.url)
    return frame, page


def first_frame(browser, server, scale=1.0):
    frame, page = visit(browser, server, width=PAIR_PAGE[0], height=PAIR_PAGE[1], scale=scale,
                        bypass=True)
    page.close()
    return frame


def kept(page):
    """Waits until the page's service worker has kept the page's files."""
    page.evaluate("navigator.serviceWorker.ready.then(() => true)", timeout=300)


def wire(chromium, folder):
    """The server's bytes of a first visit, the worker's copies included, and of a repeat one."""
    with Browser(chromium) as browser, PageServer(folder) as server:
        _, page = visit(browser, server)
        kept(page)
        first = sum(size for _, _, size in server.sent)
        server.sent.clear()
        visit(browser, server, page=page)
        # The browser asks for the service worker's script after the page has loaded.
        time.sleep(2)
        page.close()
        return first, sum(size for _, _, size in server.sent)


def throttled(chromium, folder):
    """Rows of (network, served, first visit ms, repeat visit ms)."""
    rows = []
    for network, speed, latency in NETWORKS:
        for served, make_server in (("compressed", PageServer), ("not compressed", PlainServer)):
            with Browser(chromium) as browser, make_server(folder) as server:
                first, page = visit(browser, server, network=(speed, latency))
                kept(page)
                again, _ = visit(browser, server, page=page)
                page.close()
                rows.append((network, served, first, again))
    return rows


def lighthouse_run(cli, chromium, url, network, profile=None):
    """Lighthouse's report of one run; with `profile`, in that browser profile, without
    clearing what it holds."""
    flags = LIGHTHOUSE_CHROME_FLAGS + (" --user-data-dir=" + profile if profile else "")
    folder = tempfile.mkdtemp(prefix="zarnov-lighthouse-")
    out = os.path.join(folder, "report.json")
    args = ["node", cli, url, "--quiet", "--only-categories=performance", "--output=json",
            "--output-path=" + out, "--chrome-flags=" + flags]
    if network == "desktop":
        args.append("--preset=desktop")
    if profile:
        args.append("--disable-storage-reset")
    try:
        subprocess.run(args, check=True, env=dict(os.environ, CHROME_PATH=chromium),
                       stdout=subprocess.DEVNULL, timeout=600)
        with open(out, encoding="utf-8") as report:
            return json.load(report)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def lighthouse(cli, chromium, folder, runs):
    """Rows of (network, served, visit, score, {figure: ms}), each the median of its runs: a
    figure Lighthouse could not make is its error's name (NO_LCP) where most runs lacked it."""
    rows = []
    for network, _, _ in NETWORKS:
        for served, make_server in (("compressed", PageServer), ("not compressed", PlainServer)):
            reports = {"first": [], "repeat": []}
            with make_server(folder) as server:
                for _ in range(runs):
                    reports["first"].append(lighthouse_run(cli, chromium, server.url, network))
                    # The repeat visit: a profile that has been to the page once, its files kept.
                    profile = tempfile.mkdtemp(prefix="zarnov-profile-")
                    try:
                        with Browser(chromium, profile=profile) as browser:
                            _, page = visit(browser, server)
                            kept(page)
                            page.close()
                        reports["repeat"].append(lighthouse_run(cli, chromium, server.url,
                                                                network, profile))
                    finally:
                        shutil.rmtree(profile, ignore_errors=True)
            for which, each in reports.items():
                figures = {}
                for audit, name in LIGHTHOUSE_AUDITS:
                    values = [r["audits"][audit].get("numericValue") for r in each]
                    made = [v for v in values if v is not None]
                    figures[name] = median(made) if len(made) * 2 > len(values) else \
                        each[0]["audits"][audit].get("errorMessage", "-")
                score = median([r["categories"]["performance"]["score"] or 0 for r in each])
                rows.append((network, served, which, score, figures))
    return rows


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
    parser.add_argument("--lighthouse", default="")
    parser.add_argument("--lighthouse-runs", type=int, default=3)
    options = parser.parse_args()
    page_folder = os.path.join(options.build, "page")
    bare_folder = os.path.join(options.build, "bench", "bare")
    commands_folder = os.path.join(options.build, "bench", "commands")
    chromium = find_chromium()
    if not chromium:
        raise SystemExit("webbench: no Chromium on PATH (or in ZARNOV_CHROMIUM)")

    first, repeat = wire(chromium, page_folder)
    print("\nThe page in headless Chromium from 127.0.0.1\n")
    print("%-52s %11s %11s" % ("bytes on the wire", "measured", "budget"))
    print("%-52s %8.2f MB %8.2f MB" % ("first visit, brotli, the worker's copies included",
                                        first / 1e6, WIRE_BUDGET / 1e6))
    print("%-52s %8.1f kB" % ("repeat visit, from what the worker kept", repeat / 1e3))
    for label, suffix in (("the folder's brotli copies, one visit", ".br"),
                          ("the folder's gzip copies, one visit", ".gz"),
                          ("the folder's files uncompressed, one visit", "")):
        print("%-52s %8.2f MB" % (label, folder_bytes(page_folder, suffix) / 1e6))

    print("\nFirst frame under Lighthouse's networks (DevTools' emulation), one run each\n")
    print("%-9s %-16s %12s %12s" % ("network", "served", "first visit", "repeat visit"))
    for network, served, first_ms, again_ms in throttled(chromium, page_folder):
        print("%-9s %-16s %9.0f ms %9.0f ms" % (network, served, first_ms, again_ms))

    with Browser(chromium) as browser, PageServer(page_folder) as page_server, \
            PageServer(bare_folder) as bare_server, PageServer(commands_folder) as commands_server:
        rows = []
        for scale in (1.0, 2.0):
            zarnov, bare, ratios = [], [], []
            for _ in range(options.pairs):
                z = first_frame(browser, page_server, scale=scale)
                b = first_frame(browser, bare_server, scale=scale)
                zarnov.append(z)
                bare.append(b)
                ratios.append(z / b)
            rows.append((scale, median(zarnov), max(zarnov), median(bare), sorted(ratios)))
        print("\n%d alternating pairs in a %d x %d page, the browser's cache and the service "
              "worker out of the way;\nthe ratio is zarnov / bare of each pair\n"
              % (options.pairs, PAIR_PAGE[0], PAIR_PAGE[1]))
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

    if not options.lighthouse:
        print("\nLighthouse: skipped (no --lighthouse)")
        return
    print("\nLighthouse %s against %s, its simulated networks;\nthe median of %d runs each, "
          "times in ms\n" % (subprocess.run(["node", options.lighthouse, "--version"],
                                            capture_output=True, text=True).stdout.strip(),
                             chromium, options.lighthouse_runs))
    print("%-9s %-16s %-7s %6s %8s %8s %8s %8s" % ("run", "served", "visit", "score", "FCP",
                                                  "LCP", "TBT", "TTI"))
    for network, served, which, score, figures in lighthouse(options.lighthouse, chromium,
                                                             page_folder,
                                                             options.lighthouse_runs):
        print("%-9s %-16s %-7s %6.2f" % (network, served, which, score or 0) + "".join(
            " %8.0f" % figures[name] if isinstance(figures[name], (int, float))
            else " %8s" % figures[name][:8] for _, name in LIGHTHOUSE_AUDITS))


if __name__ == "__main__":
    main()
