#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Checks the page that `make web` lays out, as a user meets it in headless Chromium.

The page folder is served on 127.0.0.1, as any static server would serve it, and each check opens
it in a tab of one headless Chromium, clicks and types as a user would (DevTools' input events)
and reads the screenshot's pixels at the places the board's layout gives, in design pixels (120
per inch; the browser has 96 to the inch, so a design pixel is 0.8 of the page's).

usage: pagecheck.py PAGE_FOLDER TRANSLATIONS_FOLDER
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser, BrowserError, PageServer, find_chromium  # noqa: E402

SCALE = 96 / 120
RED = (255, 0, 0)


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
    """Where the board lies in a screenshot: design pixels to the screenshot's pixels."""

    def __init__(self, shot, ratio=1.0):
        self.shot = shot
        self.ratio = ratio
        # The board's frame (design 10, 56) is its first dark row below the menu bar, down the
        # middle of the window; the menu bar's height is the rest.
        x = int(600 * SCALE * ratio)
        top = next((y for y in range(shot.height) if dark(shot.pixel(x, y))), None)
        expect(top is not None, "no board frame down the middle of the page")
        self.top = top - round(56 * SCALE * ratio)

    def at(self, x, y):
        return (x * SCALE * self.ratio, self.top + y * SCALE * self.ratio)

    def pixel(self, x, y):
        px, py = self.at(x, y)
        return self.shot.pixel(int(px), int(py))

    def page_point(self, x, y):
        px, py = self.at(x, y)
        return (px / self.ratio, py / self.ratio)


class PlainServer:
    def __init__(self, url):
        self.url = url


class PageCheck:
    def __init__(self, page_folder, translations):
        self.page_folder = page_folder
        self.translations = translations
        self.failed = []

    def open(self, browser, server, languages=None, width=1280, height=800, ratio=1.0):
        page = browser.new_page(width=width, height=height, scale=ratio, languages=languages)
        page.navigate(server.url)
        state = page.wait_for("window.zarnov && window.zarnov.state != 'loading' "
                              "&& window.zarnov.state", timeout=60)
        expect(state == "running", "the page did not start: %s, %s" % (
            state, page.evaluate("window.zarnov && window.zarnov.text")))
        # Running, the program still builds its window; it is there once the board shows, and
        # takes keys once start-up has also done what it leaves for after the first frame.
        deadline = time.monotonic() + 30
        while True:
            try:
                Board(page.screenshot(), ratio)
                break
            except CheckFailed:
                expect(time.monotonic() < deadline, "the page shows no board")
                time.sleep(0.1)
        self.settle(page, 0.5)
        return page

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
        board = Board(page.screenshot())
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
        # A server of its own, so that nothing comes from the browser's cache.
        with PageServer(self.page_folder) as server:
            page = self.open(browser, server)
            sent = page.evaluate("performance.getEntriesByType('navigation').concat("
                                 "performance.getEntriesByType('resource'))"
                                 ".reduce((sum, entry) => sum + entry.transferSize, 0)")
            page.close()
        expect(0 < sent <= 8_000_000, "a first visit transfers %d bytes, over 8 MB" % sent)
        print("web-page: a first visit transfers %.2f MB" % (sent / 1e6), flush=True)

    def plain_static_server_serves_it(self, browser):
        # As the README says to host it: Python's own server, no compression, no headers set.
        server = subprocess.Popen([sys.executable, "-u", "-m", "http.server", "0", "--bind",
                                   "127.0.0.1", "--directory", self.page_folder],
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        try:
            line = server.stdout.readline()
            port = re.search(r" port (\d+)", line)
            expect(port, "python3 -m http.server said: %r" % line)
            page = self.open(browser, PlainServer("http://127.0.0.1:%s/" % port.group(1)))
            board = Board(page.screenshot())
            expect(dark(board.pixel(700, 74)), "no +5 V rail on the page from the plain server")
            page.close()
        finally:
            server.terminate()
            server.wait()

    def switch_and_pot_light_the_led(self, browser, server):
        page = self.open(browser, server)
        board = Board(page.screenshot())
        page.click(*board.page_point(1074, 613))
        page.key("1", ctrl=True)
        page.key("End")
        self.settle(page)
        board = Board(page.screenshot())
        expect(board.pixel(650, 514) == RED, "the LED is %s, not red" % (board.pixel(650, 514),))
        page.close()

    def touch_works_the_switch_and_a_pot(self, browser, server):
        page = self.open(browser, server)
        page.call("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})
        board = Board(page.screenshot())
        # A tap on S, then P1's handle (at the left end of its groove, design x 40 to 1040)
        # dragged by a finger to the right end.
        tap = board.page_point(1074, 613)
        page.touch_drag(tap, tap, steps=1)
        page.touch_drag(board.page_point(50, 687), board.page_point(1060, 687))
        self.settle(page)
        board = Board(page.screenshot())
        expect(board.pixel(650, 514) == RED, "after a tap on S and P1 dragged to its end the "
               "LED is %s, not red" % (board.pixel(650, 514),))
        page.close()

    def f1_shows_the_help_text(self, browser, server):
        page = self.open(browser, server)
        page.key("F1")
        self.settle(page)
        shot = page.screenshot()
        board = Board(shot)
        # The help window opens at design (308, 171) over the board; its text box takes most of
        # it, white with lines of black text.
        left, top = board.at(330, 230)
        right, bottom = board.at(1250, 600)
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
            shot = page.screenshot()
            board = Board(shot, ratio)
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
            if entry != name and entry != name + ".gz":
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
                expect(self.box_covers_the_middle(page.screenshot(), reference),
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
                expect(self.box_covers_the_middle(page.screenshot(), reference),
                       "no box over the middle of the window")
                page.close()
        finally:
            shutil.rmtree(folder)

    @staticmethod
    def box_covers_the_middle(shot, reference):
        """More than a fifth of the window's middle differs from the window without a box."""
        changed = total = 0
        for y in range(250, 420, 2):
            for x in range(300, 700, 2):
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
                menus = sum(german.pixel(x, y) != reference.pixel(x, y)
                            for x in range(0, 400) for y in range(0, 20))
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
                expect(self.box_covers_the_middle(page.screenshot(), german),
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
        # The board at twice the page's pixels: 1212 x 815 design pixels, 0.8 each, times 2.
        expect(size == [round(1212 * SCALE) * 2, round(815 * SCALE) * 2],
               "the clipboard holds a picture of %s" % (size,))
        page.close()

    def full_screen_fills_the_page_and_the_screen(self, browser, server):
        page = self.open(browser, server)
        # Right of the circuit window the page shows Qt's empty screen, until the window fills
        # the page; the browser's full screen follows the program's, either way.
        corner = "(%s)(1270, 790)" % WINDOW_AT
        expect(not page.evaluate(corner), "the circuit window fills the page at start")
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
            self.run("a first visit's compressed bytes are within 8 MB",
                     lambda: self.bytes_within_the_budget(browser))
            self.run("served as it is by python3 -m http.server",
                     lambda: self.plain_static_server_serves_it(browser))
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
