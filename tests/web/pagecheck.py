#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Checks the page that `make web` lays out, as a user meets it in headless Chromium.

The page folder is served on 127.0.0.1, as any static server would serve it, and each check opens
it in a tab of one headless Chromium, clicks and types as a user would (DevTools' input events)
and reads the screenshot's pixels at the places the board's layout gives, in design pixels (120
per inch, at the window's zoom; the browser has 96 to the inch, so at zoom 1 a design pixel is 0.8
of the page's). The circuit window is found where Qt put its canvas.

usage: pagecheck.py PAGE_FOLDER TRANSLATIONS_FOLDER
"""

import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from browser import Browser, BrowserError, PageServer, PlainServer, find_chromium  # noqa: E402

SCALE = 96 / 120
RED = (255, 0, 0)
# The board's design size.
BOARD = (1212, 815)
# What a first visit may transfer, the service worker's copies included.
WIRE_BUDGET = 4_000_000
LAYOUT = os.path.join(HERE, "..", "..", "tools", "webpage", "layout.py")


# Qt draws each window into a canvas of its own, inside its screen's element in a shadow tree.
QT_SCREEN = "document.getElementById('qt-shadow-container').shadowRoot"
# [the screen's size, the circuit window's canvas pixels, that canvas's size on the page]
SCREEN_AND_CANVAS = ("(() => { const root = %s; const s = root.querySelector('.qt-screen')"
                     ".getBoundingClientRect(); const c = root.querySelector('.qt-window canvas');"
                     " const r = c.getBoundingClientRect(); return [[s.width, s.height],"
                     " [c.width, c.height], [r.width, r.height]]; })()" % QT_SCREEN)
# Whether a window of the program lies at a point of the page.
WINDOW_AT = ("(x, y) => { const e = %s.elementFromPoint(x, y); "
             "return !!(e && e.closest('.qt-window')); }" % QT_SCREEN)
# [left, top, width, height] of each window's canvas on the page, the circuit window's first.
WINDOWS = ("Array.from(%s.querySelectorAll('.qt-window canvas'), (c) => { "
           "const r = c.getBoundingClientRect(); return [r.x, r.y, r.width, r.height]; })"
           % QT_SCREEN)
# Once the page's service worker is active: the names of the files its cache holds, and the
# hashes it kept them under.
KEPT = """navigator.serviceWorker.ready.then(() => caches.keys()).then((keys) =>
  Promise.all(keys.map((key) => caches.open(key).then((cache) => cache.keys()
    .then((requests) => Promise.all(requests.map((r) => cache.match(r).then((answer) =>
      [new URL(r.url).pathname.slice(1), answer.headers.get('X-Zarnov-SHA256')]))))
    .then((files) => [key, Object.fromEntries(files)])))))"""
# The SHA-256 of each file as the page gets it now, through its service worker.
FETCHED = """Promise.all(%s.map((name) => fetch(name).then((r) => r.arrayBuffer())
  .then((bytes) => crypto.subtle.digest('SHA-256', bytes))
  .then((d) => [name, Array.from(new Uint8Array(d), (b) => b.toString(16).padStart(2, '0'))
    .join('')]))).then(Object.fromEntries)"""


def dark(pixel):
    return max(pixel) < 64


def white(pixel):
    return min(pixel) > 240


class CheckFailed(Exception):
    pass


def expect(condition, why):
    if not condition:
        raise CheckFailed(why)


class Board:
    """Where the board lies in a screenshot: design pixels to the screenshot's pixels. The
    window's canvas gives its place and its zoom (the board is as wide as the window)."""

    def __init__(self, page, ratio=1.0, shot=None):
        self.shot = shot or page.screenshot()
        self.ratio = ratio
        windows = page.evaluate(WINDOWS)
        expect(windows, "the page shows no window")
        self.window = windows[0]
        left, top, width, height = self.window
        # Screenshot pixels to a design pixel.
        self.scale = width / BOARD[0] * ratio
        self.left = left * ratio
        # The board's frame (design 10, 56) is its first dark row below the menu bar, down the
        # middle of the window; the menu bar's height is the rest.
        x = int(self.left + 600 * self.scale)
        first = next((y for y in range(int(top * ratio), self.shot.height)
                      if dark(self.shot.pixel(x, y))), None)
        expect(first is not None, "no board frame down the middle of the window")
        self.top = first - round(56 * self.scale)

    def at(self, x, y):
        return (self.left + x * self.scale, self.top + y * self.scale)

    def pixel(self, x, y):
        px, py = self.at(x, y)
        return self.shot.pixel(int(px), int(py))

    def page_point(self, x, y):
        px, py = self.at(x, y)
        return (px / self.ratio, py / self.ratio)


class PageCheck:
    def __init__(self, page_folder, translations):
        self.page_folder = page_folder
        self.translations = translations
        self.failed = []

    def open(self, browser, server, languages=None, width=1280, height=800, ratio=1.0,
             cache=False):
        """A new tab with the page started in it; `cache` keeps the browser's cache on, as a
        pupil's browser has it."""
        page = browser.new_page(width=width, height=height, scale=ratio, languages=languages)
        if cache:
            page.call("Network.setCacheDisabled", {"cacheDisabled": False})
        self.start(page, server.url, ratio)
        return page

    def start(self, page, url, ratio=1.0):
        page.navigate(url)
        state = page.wait_for("window.zarnov && window.zarnov.state != 'loading' "
                              "&& window.zarnov.state", timeout=60)
        expect(state == "running", "the page did not start: %s, %s" % (
            state, page.evaluate("window.zarnov && window.zarnov.text")))
        # Running, the program still builds its window; it is there once the board shows, and
        # takes keys once start-up has also done what it leaves for after the first frame.
        deadline = time.monotonic() + 30
        while True:
            try:
                Board(page, ratio)
                break
            except CheckFailed:
                expect(time.monotonic() < deadline, "the page shows no board")
                time.sleep(0.1)
        self.settle(page, 0.5)

    @staticmethod
    def kept(page):
        """{cache name: {file: SHA-256}} of the page's service worker, once it is active."""
        return dict(page.evaluate(KEPT, timeout=60))

    def listed(self, folder=None):
        """The page's files that its service worker keeps: all but the compressed copies, the
        worker itself and the folder's own server."""
        return sorted(n for n in os.listdir(folder or self.page_folder)
                      if not n.endswith((".br", ".gz"))
                      and n not in ("serviceworker.js", "serve.py"))

    @staticmethod
    def hashes(folder, names):
        result = {}
        for name in names:
            with open(os.path.join(folder, name), "rb") as data:
                result[name] = hashlib.sha256(data.read()).hexdigest()
        return result

    def led_lights_red(self, page):
        """A click on S, Ctrl+1 and End: P1 at its end lights the LED red."""
        board = Board(page)
        page.click(*board.page_point(1074, 613))
        page.key("1", ctrl=True)
        page.key("End")
        self.settle(page)
        board = Board(page)
        expect(board.pixel(650, 514) == RED, "the LED is %s, not red" % (board.pixel(650, 514),))


    @staticmethod
    def settle(page, seconds=0.3):
        """Lets the program finish what the last event started and the page draw it."""
        time.sleep(seconds)
        page.frames(3)

    def run(self, name, check):
        try:
            check()
            print("web-page: PASS %s" % name, flush=True)
        except (CheckFailed, BrowserError) as failure:
            print("web-page: FAIL %s: %s" % (name, failure), flush=True)
            self.failed.append(name)

    # The checks, each on a tab of its own.

    def board_is_drawn(self, browser, server):
        page = self.open(browser, server)
        board = Board(page)
        # The +5 V rail runs along the top from x 270 to 1138 at y 72 to 76.
        rail = [board.pixel(x, 74) for x in range(280, 1130, 10)]
        expect(all(dark(p) for p in rail), "the +5 V rail is not drawn whole: %s" % rail[:5])
        # Paper where nothing is drawn, left of the LED and under the rail.
        for x, y in ((150, 500), (450, 150), (900, 500)):
            expect(white(board.pixel(x, y)), "no white paper at design (%d, %d)" % (x, y))
        # The LED is off: nothing red.
        expect(board.pixel(650, 514) != RED, "the LED is red before anything was done")
        page.close()

    def bytes_within_the_budget(self, browser):
        # A server of its own, so that nothing comes from an earlier visit; counted as the server
        # sent it, until the service worker has kept every file.
        with PageServer(self.page_folder) as server:
            page = self.open(browser, server, cache=True)
            kept = self.kept(page)
            page.close()
            sent = sum(size for _, _, size in server.sent)
        expect(len(kept) == 1 and set(self.listed()) <= set(next(iter(kept.values()), {})),
               "the service worker did not keep every file: %s" % kept)
        expect(0 < sent <= WIRE_BUDGET, "a first visit transfers %d bytes, over %.1f MB" % (
            sent, WIRE_BUDGET / 1e6))
        print("web-page: a first visit transfers %.2f MB" % (sent / 1e6), flush=True)

    def plain_static_server_serves_it(self, browser):
        with PlainServer(self.page_folder) as server:
            page = self.open(browser, server)
            board = Board(page)
            expect(dark(board.pixel(700, 74)), "no +5 V rail on the page from the plain server")
            page.close()

    def installable_from_a_plain_server(self, browser):
        with PlainServer(self.page_folder) as server:
            page = self.open(browser, server)
            manifest = page.call("Page.getAppManifest")
            expect(not manifest.get("errors"), "the manifest has errors: %s" % manifest)
            data = json.loads(manifest["data"])
            for key, value in (("name", "Zarnov"), ("short_name", "Zarnov"), ("start_url", "./"),
                               ("display", "standalone")):
                expect(data.get(key) == value, "the manifest's %s is %r" % (key, data.get(key)))
            expect(all(re.fullmatch("#[0-9a-f]{6}", data.get(k, ""))
                       for k in ("theme_color", "background_color")), "no colours: %s" % data)
            # Each icon a PNG of its size, 192 and 512 pixels, for any shape and maskable.
            icons = page.evaluate("Promise.all(%s.map((i) => fetch(i.src).then((r) => r.blob())"
                                  ".then(createImageBitmap).then((b) => [i.sizes, i.purpose, "
                                  "b.width + 'x' + b.height])))" % json.dumps(data["icons"]))
            wanted = {(size, purpose) for size in ("192x192", "512x512")
                      for purpose in ("any", "maskable")}
            expect({(size, purpose) for size, purpose, _ in icons} >= wanted
                   and all(size == drawn for size, _, drawn in icons),
                   "the manifest's icons: %s" % icons)
            errors = page.call("Page.getInstallabilityErrors")["installabilityErrors"]
            expect(errors == [], "Chromium would not install it: %s" % errors)
            page.close()

    def works_with_the_server_stopped(self, browser):
        # After one visit, the page starts from what the service worker kept and works.
        server = PageServer(self.page_folder)
        try:
            page = self.open(browser, server, cache=True)
            kept = self.kept(page)
        finally:
            server.close()
        expect(len(kept) == 1 and set(self.listed()) <= set(next(iter(kept.values()), {})),
               "the service worker did not keep every file: %s" % kept)
        self.start(page, server.url)
        self.led_lights_red(page)
        page.close()

    def new_version(self, folder):
        """Every file of the page in the folder changed, as a new build would change it, and
        the folder laid out again as the build lays it out, without compressed copies."""
        changed = tempfile.mkdtemp(prefix="zarnov-version-")
        try:
            for name in self.listed(folder) + ["serve.py"]:
                with open(os.path.join(folder, name), "rb") as data:
                    content = data.read()
                mark = b"another version"
                if name.endswith(".wasm"):
                    # A custom section at the end, which the program never reads.
                    section = bytes([len(b"zarnov")]) + b"zarnov" + mark
                    content += bytes([0, len(section)]) + section
                elif name.endswith(".json"):
                    content = json.dumps(dict(json.loads(content), version=mark.decode())).encode()
                elif name.endswith(".jpg"):
                    # A comment right after the start of the picture.
                    content = content[:2] + b"\xff\xfe" + bytes([0, 2 + len(mark)]) + mark \
                        + content[2:]
                elif name.endswith((".js", ".py")):
                    content += b"\n// " + mark + b"\n"
                elif name.endswith(".html"):
                    content += b"<!-- " + mark + b" -->\n"
                else:
                    # Text files, and pictures in PNG, whose readers stop at their last chunk.
                    content += b"\n" + mark + b"\n"
                with open(os.path.join(changed, name), "wb") as data:
                    data.write(content)
            names = sorted(os.listdir(changed))
            optional = [n for n in names if n.endswith((".txt", ".jpg"))]
            worker = os.path.join(HERE, "..", "..", "web", "serviceworker.js")
            subprocess.run([sys.executable, LAYOUT, folder, worker, "--program", "zarnov",
                            "--optional", ",".join(optional), "--unlisted", "serve.py"]
                           + [os.path.join(changed, n) for n in names], check=True)
        finally:
            shutil.rmtree(changed)

    def update_is_taken_whole(self, browser):
        folder = tempfile.mkdtemp(prefix="zarnov-page-")
        shutil.rmtree(folder)
        shutil.copytree(self.page_folder, folder)
        names = self.listed(folder)
        old = self.hashes(folder, names)
        try:
            with PageServer(folder) as server:
                first = self.open(browser, server, cache=True)
                expect(list(self.kept(first).values()) == [old],
                       "the first visit did not keep every file as it is")
                # Again, so that the worker runs this tab: the new version must wait for it.
                self.start(first, server.url)
                self.new_version(folder)
                new = self.hashes(folder, names)
                expect(all(old[n] != new[n] for n in names), "a file is the same in both")
                # A second tab while the first runs: the version kept, every file of it, while the
                # new one is fetched beside it; both tabs are told.
                second = browser.new_page()
                self.start(second, server.url)
                fetched = FETCHED % json.dumps(names)
                expect(second.evaluate(fetched, timeout=60) == old,
                       "a page of the old version got a file of the new one")
                notice = ("A new version of Zarnov has been downloaded. It starts the next time "
                          "you open Zarnov.")
                for tab in (first, second):
                    told = tab.wait_for("window.zarnov.notice", 60)
                    expect(told == notice, "the page did not tell of the new version: %r" % told)
                second.close()
                # The first tab again, the only one of the old version: it hands over, and the
                # page comes again from the new version, every file of it, nothing of the old
                # one kept.
                self.start(first, server.url)
                expect(first.evaluate(fetched, timeout=60) == new,
                       "after the update a file is not the new version's")
                expect(list(self.kept(first).values()) == [new],
                       "after the update the kept files are not the new version's alone")
                expect(first.evaluate("window.zarnov.notice") == "",
                       "the new version tells of itself again")
                self.led_lights_red(first)
                first.close()
        finally:
            shutil.rmtree(folder)

    def centred_and_fitted(self, browser, server):
        def check(page, width, height):
            x, y, w, h = page.evaluate(WINDOWS)[0]
            where = "in %d x %d the window is %s" % (width, height, [x, y, w, h])
            expect(abs(x - (width - w) / 2) <= 1 and abs(y - (height - h) / 2) <= 1,
                   "%s: not centred" % where)
            expect(x >= 0 and y >= 0 and x + w <= width and y + h <= height,
                   "%s: not inside" % where)
            # As large as fits: it reaches the page's edges, within a rounding or two, on one side.
            expect(width - w <= 4 or height - h <= 4, "%s: not as large as fits" % where)
            expect(dark(Board(page).pixel(700, 74)), "%s: no +5 V rail" % where)

        for width, height in ((1024, 768), (1366, 768), (1920, 1080)):
            page = self.open(browser, server, width=width, height=height)
            check(page, width, height)
            # Turned as a tablet turns, and back.
            for turned in ((height, width), (width, height)):
                page.call("Emulation.setDeviceMetricsOverride",
                          {"width": turned[0], "height": turned[1], "deviceScaleFactor": 1,
                           "mobile": False})
                self.settle(page, 0.5)
                check(page, *turned)
            page.close()

    def speaks_the_browsers_language(self, browser):
        # The page's own lines in German for a German browser: while the program downloads, with
        # its progress, and when the browser or the server lack what it needs.
        german = ["de-DE", "de"]
        folder = self.folder_without("zarnov.wasm")
        rows = (
            ("no WebAssembly", "delete window.WebAssembly;", self.page_folder,
             "Zarnov needs a browser with WebAssembly."),
            ("no WebGL 2", "HTMLCanvasElement.prototype.getContext = () => null;",
             self.page_folder, "Zarnov needs a browser with WebGL 2."),
            ("zarnov.wasm missing", "", folder, "Zarnov could not be loaded: the file %1 did not "
             "arrive (%2). Reload the page to try again."),
        )
        try:
            for name, script, served, source in rows:
                with PageServer(served) as server:
                    page = browser.new_page(languages=german)
                    if script:
                        page.call("Page.addScriptToEvaluateOnNewDocument", {"source": script})
                    page.navigate(server.url)
                    state = page.wait_for("window.zarnov && window.zarnov.state != 'loading' "
                                          "&& [window.zarnov.state, window.zarnov.text]", 60)
                    pattern = re.escape(self.translation("de", source))
                    pattern = pattern.replace("%1", "zarnov\\.wasm").replace("%2", ".+")
                    expect(state and state[0] == "stopped" and re.fullmatch(pattern, state[1]),
                           "%s: the page says %s" % (name, state))
                    page.close()
        finally:
            shutil.rmtree(folder)
        with PageServer(self.page_folder) as server:
            page = browser.new_page(languages=german)
            # About a school line's share for one pupil: the download takes a few seconds.
            page.call("Network.emulateNetworkConditions", {
                "offline": False, "latency": 20, "downloadThroughput": 1_000_000,
                "uploadThroughput": 1_000_000})
            page.navigate(server.url)
            pattern = re.escape(self.translation("de", "Downloading Zarnov: %1 %"))
            pattern = pattern.replace("%1", "(\\d+)")
            seen = []
            deadline = time.monotonic() + 60
            while time.monotonic() < deadline:
                # Asked before the page's script has run, the answer is that it is loading.
                state, text = page.evaluate("window.zarnov ? [window.zarnov.state, "
                                            "window.zarnov.text] : ['loading', '']")
                found = re.fullmatch(pattern, text)
                if found and (not seen or seen[-1] != int(found.group(1))):
                    seen.append(int(found.group(1)))
                if state != "loading":
                    break
                time.sleep(0.05)
            page.close()
        expect(state == "running" and len(seen) >= 3 and seen == sorted(seen),
               "while it downloads the page says %s, then %s" % (seen, state))

    def switch_and_pot_light_the_led(self, browser, server):
        page = self.open(browser, server)
        self.led_lights_red(page)
        page.close()

    def touch_works_the_switch_and_a_pot(self, browser, server):
        page = self.open(browser, server)
        page.call("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})
        board = Board(page)
        # A tap on S, then P1's handle (at the left end of its groove, design x 40 to 1040)
        # dragged by a finger to the right end.
        tap = board.page_point(1074, 613)
        page.touch_drag(tap, tap, steps=1)
        page.touch_drag(board.page_point(50, 687), board.page_point(1060, 687))
        self.settle(page)
        board = Board(page)
        expect(board.pixel(650, 514) == RED, "after a tap on S and P1 dragged to its end the "
               "LED is %s, not red" % (board.pixel(650, 514),))
        page.close()

    def f1_shows_the_help_text(self, browser, server):
        page = self.open(browser, server)
        page.key("F1")
        self.settle(page)
        shot = page.screenshot()
        windows = page.evaluate(WINDOWS)
        expect(len(windows) >= 2, "F1 shows no second window")
        # The help window's text box (design 8, 10, 980 x 490 of its 997 x 546) takes most of it,
        # white with lines of black text.
        x, y, width, height = windows[1]
        left, right = x + width * 20 / 997, x + width * 980 / 997
        top, bottom = y + height * 20 / 546, y + height * 490 / 546
        bands, inside = 0, False
        for y in range(int(top), int(bottom)):
            has_ink = any(dark(shot.pixel(x, y)) for x in range(int(left), int(right), 2))
            if has_ink and not inside:
                bands += 1
            inside = has_ink
        expect(bands >= 12, "%d lines of text where the help text should be" % bands)
        page.close()

    def follows_the_browsers_size_and_ratio(self, browser, server):
        for ratio in (1.0, 1.5, 2.0):
            page = self.open(browser, server, ratio=ratio, width=1100, height=760)
            sizes = page.evaluate(SCREEN_AND_CANVAS)
            expect(sizes[0] == [1100, 760], "at %g Qt's screen is %s" % (ratio, sizes[0]))
            expect(sizes[1] == [round(sizes[2][0] * ratio), round(sizes[2][1] * ratio)],
                   "at %g the window's canvas has %s pixels for %s" % (ratio, sizes[1], sizes[2]))
            # Crisp: across the +5 V rail only paper and ink, no grey in between, at every ratio.
            board = Board(page, ratio)
            shot = board.shot
            x, _ = board.at(700, 0)
            _, y0 = board.at(0, 66)
            _, y1 = board.at(0, 82)
            column = [shot.pixel(int(x), y) for y in range(int(y0), int(y1))]
            grey = [p for p in column if not dark(p) and not white(p)]
            expect(not grey and any(dark(p) for p in column),
                   "at %g the rail's edge is blurred: %s" % (ratio, column))
            page.call("Emulation.setDeviceMetricsOverride",
                      {"width": 900, "height": 640, "deviceScaleFactor": ratio, "mobile": False})
            self.settle(page)
            sizes = page.evaluate(SCREEN_AND_CANVAS)
            expect(sizes[0] == [900, 640], "resized at %g Qt's screen is %s" % (ratio, sizes[0]))
            page.close()

    def folder_without(self, name):
        folder = tempfile.mkdtemp(prefix="zarnov-page-")
        for entry in os.listdir(self.page_folder):
            if entry not in (name, name + ".gz", name + ".br"):
                os.symlink(os.path.join(os.path.abspath(self.page_folder), entry),
                           os.path.join(folder, entry))
        return folder

    def missing_help_gives_its_box(self, browser, reference):
        folder = self.folder_without("help.txt")
        try:
            with PageServer(folder) as server:
                page = self.open(browser, server)
                time.sleep(0.5)
                self.settle(page)
                lines = page.take_console()
                expected = 'Unable to open file "help.txt": No such file or directory'
                expect(any(expected in line and "[looked in /]" in line for line in lines),
                       "no report of the missing help.txt: %s" % lines)
                expect(self.box_covers_the_middle(page, reference),
                       "no box over the middle of the window")
                page.close()
        finally:
            shutil.rmtree(folder)

    def oversized_help_gives_its_box(self, browser, reference):
        # 9 MiB of text: over the program's limit of 8 MiB, which the page must let it see.
        folder = self.folder_without("help.txt")
        try:
            with open(os.path.join(folder, "help.txt"), "wb") as text:
                text.write(b"Zarnov\n" * (9 * 1024 * 1024 // 7))
            with PageServer(folder) as server:
                page = self.open(browser, server)
                time.sleep(0.5)
                self.settle(page)
                lines = page.take_console()
                expected = 'File "help.txt" is larger than the limit of 8 MiB for a text file'
                expect(any(expected in line for line in lines),
                       "no report of the oversized help.txt: %s" % lines)
                expect(self.box_covers_the_middle(page, reference),
                       "no box over the middle of the window")
                page.close()
        finally:
            shutil.rmtree(folder)

    @staticmethod
    def box_covers_the_middle(page, reference):
        """More than a fifth of the circuit window's middle differs from the window without a
        box."""
        shot = page.screenshot()
        x, y, width, height = page.evaluate(WINDOWS)[0]
        middle_x, middle_y = int(x + width / 2), int(y + height / 2)
        changed = total = 0
        for y in range(middle_y - 85, middle_y + 85, 2):
            for x in range(middle_x - 200, middle_x + 200, 2):
                total += 1
                changed += shot.pixel(x, y) != reference.pixel(x, y)
        return changed * 5 > total

    def translation(self, language, source):
        tree = ElementTree.parse(os.path.join(self.translations, "zarnov_%s.ts" % language))
        for message in tree.iter("message"):
            if message.findtext("source") == source:
                return message.findtext("translation")
        raise CheckFailed("%r is not in zarnov_%s.ts" % (source, language))

    def german_from_the_browsers_language(self, browser, reference):
        # German first among the browser's languages, and the driver-stage picture missing:
        # the box that a preset then brings up speaks German.
        folder = self.folder_without("power_supply.jpg")
        try:
            with PageServer(folder) as server:
                page = self.open(browser, server, languages=["de-DE", "de", "en"])
                expect(page.evaluate("navigator.languages[0]") == "de-DE",
                       "the browser's language is not German")
                german = page.screenshot()
                left, top = (int(v) for v in page.evaluate(WINDOWS)[0][:2])
                menus = sum(german.pixel(x, y) != reference.pixel(x, y)
                            for x in range(left, left + 400) for y in range(top, top + 20))
                expect(menus > 50, "the menu bar reads as in English")
                # F10 opens the first menu; its second item is "Reset all on".
                page.key("F10")
                page.key("Down")
                page.key("Down")
                page.key("Return")
                self.settle(page, 0.5)
                pattern = re.escape(self.translation("de", 'Unable to open file "%1": %2'))
                pattern = pattern.replace("%1", "power_supply\\.jpg").replace("%2", ".+")
                lines = page.take_console()
                expect(any(re.search(pattern, line) for line in lines),
                       "no German report of the missing picture: %s" % lines)
                expect(self.box_covers_the_middle(page, german),
                       "no box over the middle of the window")
                page.close()
        finally:
            shutil.rmtree(folder)

    def copy_picture_reaches_the_clipboard(self, browser, server):
        page = self.open(browser, server)
        browser.call("Browser.grantPermissions", {
            "origin": server.url.rstrip("/"),
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        page.key("C", ctrl=True, shift=True)
        self.settle(page, 0.5)
        size = page.evaluate("""(async () => {
            const items = await navigator.clipboard.read();
            const blob = await items[0].getType("image/png");
            const image = await createImageBitmap(blob);
            return [image.width, image.height];
        })()""", timeout=20)
        # The board at twice the page's pixels: as wide as the window, 815 of its 1212 design
        # pixels high, a pixel either way where the zoom rounds.
        width = page.evaluate(WINDOWS)[0][2]
        expected = [2 * width, 2 * width * BOARD[1] / BOARD[0]]
        expect(size and all(abs(a - b) <= 2 for a, b in zip(size, expected)),
               "the clipboard holds a picture of %s, not about %s" % (size, expected))
        page.close()

    def full_screen_fills_the_page_and_the_screen(self, browser, server):
        page = self.open(browser, server)
        # Right of the circuit window the page shows Qt's empty screen, until the window fills
        # the page; the browser's full screen follows the program's, either way.
        corner = "(%s)(1270, 790)" % WINDOW_AT
        expect(not page.evaluate(corner), "the circuit window fills the page at start")
        before = page.evaluate(WINDOWS)[0]
        state = "[document.fullscreenElement !== null, window.zarnov.state]"
        for leave in ("F11", "Escape", "the browser"):
            page.key("F11")
            self.settle(page, 0.5)
            expect(page.evaluate(corner), "F11 leaves the page's corner empty")
            expect(page.evaluate(state) == [True, "running"], "after F11 the browser is not full "
                   "screen: %s" % page.evaluate(state))
            if leave == "the browser":
                page.evaluate("document.exitFullscreen()", timeout=10)
            else:
                page.key(leave)
            self.settle(page, 0.5)
            expect(not page.evaluate(corner),
                   "the window still fills the page after leaving by %s" % leave)
            expect(page.evaluate(state) == [False, "running"],
                   "after leaving by %s: %s" % (leave, page.evaluate(state)))
            expect(page.evaluate(WINDOWS)[0] == before, "after leaving by %s the window is at %s, "
                   "not %s as before" % (leave, page.evaluate(WINDOWS)[0], before))
        page.close()

    def exit_ends_the_program(self, browser, server):
        page = self.open(browser, server)
        page.key("Q", ctrl=True)
        state = page.wait_for("window.zarnov.state == 'stopped' && window.zarnov.text", 10)
        expect(state and "has ended" in state, "the page goes on after Ctrl+Q: %s" % state)
        expect(page.evaluate("document.getElementById('screen').hidden"),
               "the ended program's last frame is still shown")
        page.close()

    def run_all(self, chromium):
        with Browser(chromium) as browser, PageServer(self.page_folder) as server:
            self.run("the page loads and the board is drawn",
                     lambda: self.board_is_drawn(browser, server))
            self.run("a first visit's compressed bytes are within 4 MB",
                     lambda: self.bytes_within_the_budget(browser))
            self.run("served as it is by python3 -m http.server",
                     lambda: self.plain_static_server_serves_it(browser))
            self.run("installable, from python3 -m http.server",
                     lambda: self.installable_from_a_plain_server(browser))
            self.run("after one visit it starts and works with the server stopped",
                     lambda: self.works_with_the_server_stopped(browser))
            self.run("a new version replaces every file, never a mix, and is told once",
                     lambda: self.update_is_taken_whole(browser))
            self.run("centred and fitted in 1024 x 768, 1366 x 768 and 1920 x 1080, and turned",
                     lambda: self.centred_and_fitted(browser, server))
            self.run("loading, its progress and its errors in the browser's language",
                     lambda: self.speaks_the_browsers_language(browser))
            self.run("a click on the switch, Ctrl+1 and End light the LED red",
                     lambda: self.switch_and_pot_light_the_led(browser, server))
            self.run("a finger's tap on the switch and drag of P1 light the LED red",
                     lambda: self.touch_works_the_switch_and_a_pot(browser, server))
            self.run("F1 shows the help text", lambda: self.f1_shows_the_help_text(browser, server))
            self.run("the page follows the browser's size and pixel ratio, crisp at 1, 1.5, 2",
                     lambda: self.follows_the_browsers_size_and_ratio(browser, server))
            self.run("Copy circuit picture puts it on the browser's clipboard",
                     lambda: self.copy_picture_reaches_the_clipboard(browser, server))
            self.run("F11 fills the page and the screen, and F11, Escape or the browser leave",
                     lambda: self.full_screen_fills_the_page_and_the_screen(browser, server))
            self.run("Ctrl+Q ends the program and the page says so",
                     lambda: self.exit_ends_the_program(browser, server))
            page = self.open(browser, server)
            reference = page.screenshot()
            page.close()
            self.run("a missing help.txt gives its box",
                     lambda: self.missing_help_gives_its_box(browser, reference))
            self.run("a help.txt over the limit gives its box",
                     lambda: self.oversized_help_gives_its_box(browser, reference))
            self.run("German from the browser's language",
                     lambda: self.german_from_the_browsers_language(browser, reference))


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    chromium = find_chromium()
    if not chromium:
        print("web-page: FAIL no Chromium on PATH (or in ZARNOV_CHROMIUM)")
        return 1
    check = PageCheck(sys.argv[1], sys.argv[2])
    check.run_all(chromium)
    print("web-page: %d failed" % len(check.failed))
    return 1 if check.failed else 0


if __name__ == "__main__":
    sys.exit(main())
