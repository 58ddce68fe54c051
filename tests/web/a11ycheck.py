#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Checks what a screen reader gets from the page: Chromium's accessibility tree, read over the
DevTools protocol (Accessibility.getFullAXTree) before and after real keys and clicks, in English,
German and Arabic, and the accessibility engine axe-core on the page in every language.

Expected words come from the translation files, never from the program.

usage: a11ycheck.py PAGE_FOLDER AXE_CORE_JS TRANSLATIONS_FOLDER
"""

import os
import re
import shutil
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser, BrowserError, PageServer, find_chromium  # noqa: E402
from pagecheck import Board, CheckFailed, PageCheck, expect  # noqa: E402

# The element that has the page's focus, through the shadow roots Qt's windows lie in.
FOCUSED_ELEMENT = """(() => { let e = document.activeElement;
    while (e && e.shadowRoot && e.shadowRoot.activeElement) e = e.shadowRoot.activeElement;
    return e; })()"""
QT_ROOT = "document.getElementById('qt-shadow-container').shadowRoot"


class Node:
    """One node of Chromium's accessibility tree, as a screen reader gets it."""

    def __init__(self, raw, tree):
        self.raw = raw
        self.tree = tree
        self.role = raw.get("role", {}).get("value", "")
        self.name = raw.get("name", {}).get("value", "")
        self.value = raw.get("value", {}).get("value")
        self.description = raw.get("description", {}).get("value", "")
        self.props = {p["name"]: p["value"].get("value") for p in raw.get("properties", [])}

    def children(self):
        return [self.tree.nodes[c] for c in self.raw.get("childIds", []) if c in self.tree.nodes]

    def descendants(self):
        for child in self.children():
            yield child
            yield from child.descendants()

    def text(self):
        """The words a reader reads inside it."""
        return " ".join(n.name for n in self.descendants() if n.role == "StaticText")

    def __repr__(self):
        return "%s %r%s%s" % (self.role, self.name,
                              "" if self.value is None else " = %r" % (self.value,),
                              " (%s)" % self.description if self.description else "")


class Tree:
    def __init__(self, page):
        page.call("Accessibility.enable")
        raw = page.call("Accessibility.getFullAXTree")["nodes"]
        self.nodes = {}
        for r in raw:
            self.nodes[r["nodeId"]] = Node(r, self)
        self.shown = [n for n in self.nodes.values() if not n.raw.get("ignored")]

    def all(self, role, name=None):
        return [n for n in self.shown
                if n.role == role and (name is None or n.name == name)]

    def one(self, role, name):
        found = self.all(role, name)
        expect(len(found) == 1, "%d %s %r in the tree, not one: %s" % (
            len(found), role, name, self.all(role) or "none of that role"))
        return found[0]

    def focused(self):
        focus = [n for n in self.shown if n.props.get("focused") and n.role != "RootWebArea"]
        return focus[-1] if focus else None


def settle(page, seconds=0.3):
    PageCheck.settle(page, seconds)


def wait_tree(page, test, what, timeout=5.0):
    """The tree once test(tree) holds; fails with the last tree's answer when it never does."""
    deadline = time.monotonic() + timeout
    while True:
        tree = Tree(page)
        answer = test(tree)
        if answer is True:
            return tree
        if time.monotonic() > deadline:
            raise CheckFailed("%s: %s" % (what, answer))
        time.sleep(0.1)


def announced(text):
    """A test that the live region carries `text`."""
    def test(tree):
        said = [n.text() for n in tree.all("status")]
        return any(text in s for s in said) or "the live region says %s" % said
    return test


def focused_is(role, name):
    def test(tree):
        focus = tree.focused()
        return (focus is not None and focus.role == role and focus.name == name) \
            or "the focus is on %s" % focus
    return test


def press(page, *keys):
    """Keys one after another, each given the time a user leaves it: a menu opens in between."""
    for key in keys:
        page.key(key)
        settle(page, 0.15)


def click_switch(page):
    board = Board(page)
    page.click(*board.page_point(1074, 613))


class A11yCheck(PageCheck):
    def __init__(self, page_folder, axe_js, translations):
        super().__init__(page_folder, translations)
        with open(axe_js, encoding="utf-8") as f:
            self.axe = f.read()
        with open(os.path.join(page_folder, "help.txt"), encoding="utf-8") as f:
            self.help_lines = f.read().split("\n")

    def tr(self, language, source):
        return source if language == "en" else self.translation(language, source)

    def run(self, name, check):
        try:
            check()
            print("web-a11y: PASS %s" % name, flush=True)
        except (CheckFailed, BrowserError) as failure:
            print("web-a11y: FAIL %s: %s" % (name, failure), flush=True)
            self.failed.append(name)

    # The checks, each on a tab of its own.

    def circuit_at_load(self, browser, server):
        page = self.open(browser, server)
        tree = Tree(page)
        expect(not [n for n in tree.shown if "Enable Screen Reader" in n.name],
               "a button to enable the screen reader comes first")
        expect(tree.all("application", "Quorvel"), "no window named Quorvel: %s"
               % tree.all("application"))
        steps = page.evaluate("[...%s.querySelectorAll('input[type=range]')].map("
                              "(e) => e.step)" % QT_ROOT)
        expect(steps == ["10"] * 3, "the pots step by %s, not 10" % steps)
        for name in ("P1 (red)", "P2 (green)", "P3 (blue)"):
            pot = tree.one("slider", name)
            expect((pot.value, pot.props.get("valuemin"), pot.props.get("valuemax"))
                   == (0, 0, 10000), "%s is not a slider at 0 of 0 to 10000" % pot)
        switch = tree.one("button", "Switch S")
        expect(switch.description == "open, LED off", "the switch says %r" % switch.description)
        expect(tree.focused() is switch, "the focus is on %s, not the switch" % tree.focused())
        for name, value in (("P1 position", "0"), ("Red value", None), ("Blue value", None)):
            box = tree.one("textbox", name)
            expect(box.value == value and box.props.get("readonly"),
                   "%s is not a read-only box reading %r" % (box, value))
        for text in ("Electronics simulation: Simple Quorvel.", "LED is off", "+5V", "P₁"):
            expect(tree.all("StaticText", text), "no text %r" % text)
        bar = tree.all("menubar")
        expect(len(bar) == 1 and [(n.role, n.name, n.props.get("hasPopup"))
                                  for n in bar[0].children()]
               == [("menuitem", m, "menu") for m in ("Simulation", "Options", "Help")],
               "the menu bar holds %s" % (bar[0].children() if bar else "nothing"))
        live = tree.all("status")
        expect(len(live) == 1 and live[0].props.get("live") == "polite",
               "no polite live region for the notifications: %s" % live)
        page.close()

    def switch_pot_and_end(self, browser, server):
        # A click on S, Ctrl+1 and End: the pot at its end, the LED red, and news of it.
        page = self.open(browser, server)
        click_switch(page)
        page.key("1", ctrl=True)
        page.key("End")
        tree = wait_tree(page, announced("red 255, green 0, blue 0: red"),
                         "the announcement of the red LED")
        pot = tree.one("slider", "P1 (red)")
        expect(pot.value == 10000 and tree.focused() is pot,
               "after Ctrl+1 and End: %s, the focus on %s" % (pot, tree.focused()))
        expect(tree.all("StaticText", "LED color = red"), "no caption \"LED color = red\"")
        expect(tree.one("textbox", "Red value").value == "255", "the red value is not 255")
        expect(tree.one("textbox", "P1 position").value == "10000", "P1's box is not 10000")
        switch = tree.one("button", "Switch S")
        expect(switch.description == "closed, red 255, green 0, blue 0: red",
               "the switch says %r" % switch.description)
        # Tab goes on to the switch, and Space opens it.
        page.key("Tab")
        page.key("Space")
        tree = wait_tree(page, announced("Switch S, open, LED off"), "Space on the switch")
        expect(tree.focused() is tree.one("button", "Switch S"), "Tab did not reach the switch")
        expect(tree.all("StaticText", "LED is off"), "no caption \"LED is off\"")
        page.close()

    def menus(self, browser, server):
        page = self.open(browser, server)
        page.key("F10")
        wait_tree(page, focused_is("menuitem", "Simulation"), "F10")
        page.key("Down")
        tree = wait_tree(page, focused_is("menuitem", "Reset all off"), "Down in the menu")
        menu = tree.one("menu", "Simulation")
        items = {n.name: n for n in menu.children()}
        expect(items["Undo"].props.get("keyshortcuts") == "Control+Z"
               and items["Exit"].props.get("keyshortcuts") == "Control+Q",
               "the shortcuts are %s" % [(n, i.props.get("keyshortcuts"))
                                          for n, i in items.items()])
        expect(items["Redo"].props.get("disabled"), "Redo, with nothing to redo, is not disabled")
        page.key("Right")
        tree = wait_tree(page, focused_is("menuitem", "RGB LED type"), "Right to Options")
        items = {n.name: n for n in tree.one("menu", "Options").children()}
        brightness = items.get("Disable LED brightness")
        full = items.get("Full screen")
        expect(brightness and brightness.role == "menuitemcheckbox"
               and brightness.props.get("checked") == "true",
               "\"Disable LED brightness\" is %s" % brightness)
        expect(full and full.props.get("checked") == "false"
               and full.props.get("keyshortcuts") == "F11", "\"Full screen\" is %s" % full)
        page.key("Escape")
        page.key("Escape")
        wait_tree(page, focused_is("button", "Switch S"), "Escape from the menus")
        page.close()

    def help_read_line_by_line(self, browser, server):
        page = self.open(browser, server)
        page.key("F1")
        tree = wait_tree(page, focused_is("textbox", "Help text"), "F1")
        text = tree.focused()
        expect(text.props.get("multiline") and text.props.get("readonly")
               and str(text.value).startswith(self.help_lines[0] + "\n" + self.help_lines[1]),
               "the help text is %r" % text)
        page.key("Down")
        page.key("Down")
        settle(page)
        caret = page.evaluate("%s.selectionStart" % FOCUSED_ELEMENT)
        third = len(self.help_lines[0]) + len(self.help_lines[1]) + 2
        expect(caret == third, "two Downs put the caret at %s, not %d" % (caret, third))
        page.key("Escape")
        wait_tree(page, focused_is("button", "Switch S"), "Escape from the help")
        page.close()

    def about_box(self, browser, server):
        page = self.open(browser, server)
        press(page, "F10", "Left", "Down", "Return")
        tree = wait_tree(page, focused_is("button", "OK"), "the About box")
        box = tree.one("alertdialog", 'About "Zarnov"')
        expect(box.props.get("modal") and "Simple simulation of a color mixing circuit"
               in box.description, "the About box is %s" % box)
        expect(tree.focused() in list(box.descendants()), "its OK button is not in the box")
        page.key("Return")
        wait_tree(page, focused_is("button", "Switch S"), "Return on OK")
        page.close()

    def language(self, browser, server, language, direction, title_words):
        page = self.open(browser, server, languages=[language.replace("_", "-")])
        tr = lambda source: self.tr(language, source)  # noqa: E731
        state = page.evaluate("[document.documentElement.lang, document.documentElement.dir,"
                              " document.title, document.getElementById('reader-note')"
                              ".textContent]")
        title = " – ".join(tr(w) for w in title_words)
        note = tr("Where your screen reader keeps the keys for itself (browse mode), switch it "
                  "to focus mode to give them to Zarnov: NVDA+Space in NVDA, Insert+Z in JAWS, "
                  "Orca+A in Orca. ChromeVox and VoiceOver pass them on.")
        expect(state == [language.replace("_", "-"), direction, title, note],
               "the page's lang, dir, title and note are %s" % state[:3])
        tree = Tree(page)
        for name in ("P1 (red)", "P2 (green)", "P3 (blue)"):
            tree.one("slider", tr(name))
        tree.one("button", tr("Switch S"))
        tree.one("textbox", tr("Red value"))
        page.key("S")
        # The switch and its state, as the language joins them.
        words = tr("%1, %2, %3").replace("%1", tr("Switch S")).replace("%2", tr("closed"))
        wait_tree(page, announced(words.split("%3")[0]), "S in %s" % language)
        page.close()

    def error_box(self, browser, language):
        # A picture missing: the box of the preset that reads it is an alert, named and described
        # in the program's language, with the focus on its button.
        folder = self.folder_without("power_supply.jpg")
        try:
            with PageServer(folder) as server:
                page = self.open(browser, server, languages=[language])
                press(page, "F10", "Down", "Down", "Return")
                tree = wait_tree(page, lambda t: bool(t.all("alertdialog"))
                                 or "no alert", "the error box")
                box = tree.one("alertdialog", self.tr(language, "Error"))
                reason = re.escape(self.tr(language, 'Unable to open file "%1": %2'))
                reason = reason.replace("%1", "power_supply\\.jpg").replace("%2", ".+")
                expect(re.search(reason, box.description), "the box says %r" % box.description)
                expect(tree.focused() in list(box.descendants()), "the focus is not in the box")
                page.close()
        finally:
            shutil.rmtree(folder)

    def no_axe_violations(self, browser, server, languages, keys=()):
        for language in languages:
            page = self.open(browser, server, languages=[language.replace("_", "-")])
            press(page, *keys)
            settle(page, 0.5)
            page.evaluate(self.axe + "\n;true")
            found = page.evaluate("axe.run(document).then((r) => r.violations.map((v) => "
                                  "v.id + ' (' + v.nodes.map((n) => n.target.join(' ')).join(', ')"
                                  " + ')'))", timeout=120)
            expect(not found, "in %s%s axe-core finds %s" % (
                language, " after " + "+".join(keys) if keys else "", "; ".join(found)))
            page.close()

    def run_all(self, chromium):
        languages = ["en"] + sorted(f[len("zarnov_"):-len(".ts")] for f in os.listdir(
            self.translations) if f.startswith("zarnov_") and f.endswith(".ts"))
        with Browser(chromium) as browser, PageServer(self.page_folder) as server:
            self.run("the tree holds the circuit at load, the focus on the switch",
                     lambda: self.circuit_at_load(browser, server))
            self.run("a click on S, Ctrl+1 and End: P1 at 10000, \"LED color = red\", and news",
                     lambda: self.switch_pot_and_end(browser, server))
            self.run("F10 and the arrows: menus, items, check marks and shortcuts",
                     lambda: self.menus(browser, server))
            self.run("F1: the help text read line by line, Escape back to the circuit",
                     lambda: self.help_read_line_by_line(browser, server))
            self.run("the About box is a modal alert with its text and its button",
                     lambda: self.about_box(browser, server))
            self.run("in German: lang, title, note, names and news",
                     lambda: self.language(browser, server, "de", "ltr",
                                           ("Zarnov", "Colour Mixing Circuit")))
            self.run("in Arabic: lang, right to left, title, note, names and news",
                     lambda: self.language(browser, server, "ar", "rtl",
                                           ("Zarnov", "Colour Mixing Circuit")))
            self.run("in English: lang, title and note",
                     lambda: self.language(browser, server, "en", "ltr",
                                           ("Zarnov", "Colour Mixing Circuit")))
            self.run("a message box is an alert in the program's language",
                     lambda: self.error_box(browser, "de"))
            self.run("axe-core finds no violation in any of the %d languages" % len(languages),
                     lambda: self.no_axe_violations(browser, server, languages))
            self.run("axe-core finds no violation with the help window or the About box open",
                     lambda: (self.no_axe_violations(browser, server, ["en"], ["F1"]),
                              self.no_axe_violations(browser, server, ["en"],
                                                     ["F10", "Left", "Down", "Return"])))


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    chromium = find_chromium()
    if not chromium:
        print("web-a11y: FAIL no Chromium on PATH (or in ZARNOV_CHROMIUM)")
        return 1
    check = A11yCheck(sys.argv[1], sys.argv[2], sys.argv[3])
    check.run_all(chromium)
    print("web-a11y: %d failed" % len(check.failed))
    return 1 if check.failed else 0


if __name__ == "__main__":
    sys.exit(main())
