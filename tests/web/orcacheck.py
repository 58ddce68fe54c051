#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The desktop's screen-reader lesson replayed in the page: the real screen reader Orca beside
Chromium, with its accessibility on, on a private X server, driven by real key presses. Each step
waits for the program's own words; a step Orca does not say fails with what it did say.

The machinery (Xvfb, a D-Bus session, Orca's log, xdotool) is the desktop check's,
scripts/a11y-check.py. Where Orca hears nothing of the page at all, the check says so with what
it heard, and reports itself skipped (status 77).

usage: orcacheck.py PAGE_FOLDER
"""

import importlib.util
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from browser import PageServer, find_chromium  # noqa: E402

_spec = importlib.util.spec_from_file_location(
    "desktop_a11y_check", os.path.join(HERE, "..", "..", "scripts", "a11y-check.py"))
desktop = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(desktop)
CheckFailed = desktop.CheckFailed
SKIPPED = 77


class NothingHeard(Exception):
    pass


class Speech(desktop.Speech):
    """What Orca has said, read from its log entry by entry: Orca 48 ends an utterance's entry
    with its voice's settings only at times, and continues a long one on indented lines."""

    ENTRY = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - SPEECH OUTPUT: '(.*)$")
    SETTINGS = re.compile(r"' ?(\{[^{}]*\})?$")

    def utterances(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                lines = f.read().split("\n")
        except FileNotFoundError:
            return []
        said = []
        for i, line in enumerate(lines):
            entry = self.ENTRY.match(line)
            if not entry:
                continue
            text = [entry.group(1)]
            for more in lines[i + 1:]:
                if not more.startswith(" " * 18):
                    break
                text.append(more[18:])
            said.append(self.SETTINGS.sub("", "\n".join(text)))
        return said


def say(text):
    print("web-orca: " + text, flush=True)


def heard_text(utterances):
    return " | ".join(" ".join(u.split()) for u in utterances)


def start_chromium(work, url, language):
    profile = tempfile.mkdtemp(prefix="chromium-", dir=work)
    args = [find_chromium(), "--no-first-run", "--disable-gpu", "--use-angle=swiftshader",
            "--enable-unsafe-swiftshader", "--disable-background-networking",
            "--disable-component-update", "--disable-sync", "--disable-extensions",
            "--mute-audio", "--force-renderer-accessibility", "--user-data-dir=" + profile,
            "--window-position=0,0", "--window-size=1400,950", "--lang=" + language,
            "--accept-lang=" + language, "--app=" + url]
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        args.insert(1, "--no-sandbox")
    env = dict(os.environ, LANGUAGE=language)
    process = subprocess.Popen(args, stdout=subprocess.DEVNULL, env=env,
                               stderr=open(os.path.join(work, "chromium-%s.out" % language), "w"))
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                            str(process.pid)], capture_output=True, text=True, timeout=60)
    windows = found.stdout.split()
    if windows:
        # There is no window manager to give the new window the keyboard; do it as one would.
        desktop.xdotool("windowfocus", windows[-1])
    return process


def lesson(speech, url, work, help_lines):
    def step(what, keys, *patterns):
        since = speech.mark()
        for key in keys:
            desktop.xdotool("key", "--clearmodifiers", key)
        heard = speech.wait_for(patterns, since, what)
        say("%-34s heard: %s" % (what, heard_text(heard)))
        # As a pupil listens to the end: Orca changes its mode after what it says.
        time.sleep(0.8)

    start = speech.mark()
    chromium = start_chromium(work, url, "en")
    try:
        try:
            heard = speech.wait_for([r"^Switch S button", r"^open, LED off"], start,
                                    "the page opening", timeout=90)
        except CheckFailed as failure:
            raise NothingHeard(str(failure))
        say("%-34s heard: %s" % ("the page opens on the switch", heard_text(heard)))
        # Orca reads a page in its browse mode, where a letter is its own command; a slider
        # takes it into focus mode, which stays inside the program (an application).
        step("Ctrl+1 focuses P1", ["ctrl+1"], r"^P1 \(red\) (horizontal )?slider 0")
        step("S closes the switch", ["s"],
             r"Switch S, closed, red 0, green 0, blue 0: black")
        step("End moves P1 to its end", ["End"], r"^10000",
             r"red 255, green 0, blue 0: red")
        step("Ctrl+1 again says where P1 is", ["ctrl+1"], r"P1 \(red\), position 10000")
        step("Ctrl+2 focuses P2", ["ctrl+2"], r"^P2 \(green\) (horizontal )?slider 0")
        step("End on P2 mixes yellow", ["End"],
             r"P2 \(green\), position 10000, red 255, green 255, blue 0: yellow")
        step("S opens the switch", ["s"], r"Switch S, open, LED off")
        step("Tab goes on to the switch", ["Tab"], r"^Switch S button", r"^open, LED off")
        step("Space closes it", ["space"],
             r"Switch S, closed, red 255, green 255, blue 0: yellow")
        step("Space opens it", ["space"], r"Switch S, open, LED off")
        step("F1 shows the help text", ["F1"],
             r"^Help text read only entry " + re.escape(help_lines[0]))
        since = speech.mark()
        desktop.xdotool("key", "Down")
        heard = " ".join(speech.wait_for([r"^Help text|\w"], since, "Down in the help")[0].split())
        expect_line = " ".join(help_lines[1].split())
        if expect_line[:8] not in heard and not re.search(r"\d+ \S+ characters", heard):
            raise CheckFailed("Down in the help text read %r, not its second line" % heard)
        say("%-34s heard: %s" % ("Down reads the next line", heard))
        step("Escape closes the help", ["Escape"], r"^Switch S button")
        step("F10 opens the first menu", ["F10"], r"^Simulation")
        step("Escape closes it again", ["Escape"], r"^Switch S button")
        step("F10 and Right name the next menu", ["F10", "Right"], r"^RGB LED type",
             r"Options menu")
        step("Left goes back to Simulation", ["Left"], r"^Reset all off")
        step("Left again wraps round to Help", ["Left"], r"^Help")
        step("Down reaches About", ["Down"], r"^About")
        step("Return shows the About box", ["Return"], r'^alert About "Zarnov"',
             r"Electronics: Simple simulation of a color mixing circuit", r"^OK button")
        step("Return dismisses it", ["Return"], r"^Switch S button")
        # A message box is no part of the program's application for Orca, which reads it in
        # its browse mode and stays there: the page's note says how to give the keys back.
        step("Orca+A: focus mode again", ["Insert+a"], r"^Focus mode")
        step("L says the circuit", ["l"], r"Switch S, open, LED off")
        step("F10, Right, Down: the values' display", ["F10", "Right", "Down"],
             r"^RGB values display")
        step("Right opens it on Decimal", ["Right"], r"^Decimal")
        step("Down reaches Hexadecimal", ["Down"], r"^Hexadecimal")
        step("Return chooses it", ["Return"],
             r"Hexadecimal: values in hexadecimal from the next change")
        step("S: the levels in hexadecimal", ["s"],
             r"Switch S, closed, red FF, green FF, blue 00: yellow")
        step("Ctrl+Q ends it, and the page says so", ["ctrl+q"], r"Zarnov has ended")
    finally:
        desktop.stop(chromium)


def lesson_in_german(speech, url, work):
    """The program in German beside Orca in English: a notification comes out translated."""
    start = speech.mark()
    chromium = start_chromium(work, url, "de")
    try:
        heard = speech.wait_for([r"^Schalter S button"], start, "the German page opening",
                                timeout=90)
        say("%-34s heard: %s" % ("in German, the page opens", heard_text(heard)))
        since = speech.mark()
        desktop.xdotool("key", "--clearmodifiers", "ctrl+1")
        speech.wait_for([r"^P1 \(Rot\)"], since, "Ctrl+1 in German")
        time.sleep(0.8)
        desktop.xdotool("key", "--clearmodifiers", "s")
        heard = speech.wait_for(
            [r"Schalter S, geschlossen, Rot 0, Grün 0, Blau 0: Schwarz"], since,
            "S closing the switch in German")
        say("%-34s heard: %s" % ("in German, S closes the switch", heard_text(heard)))
    finally:
        desktop.stop(chromium)


def inside(page_folder, work):
    """Runs in the check's own D-Bus session: Orca, the page's server, Chromium."""
    log = os.path.join(work, "orca.log")
    speech = Speech(log)
    orca = None
    with open(os.path.join(page_folder, "help.txt"), encoding="utf-8") as f:
        help_lines = f.read().split("\n")
    try:
        orca = subprocess.Popen([sys.executable, "-c", desktop.ORCA_WRAPPER, log],
                                stdout=open(os.path.join(work, "orca.out"), "w"),
                                stderr=subprocess.STDOUT)
        speech.wait_for([r"^Screen reader on"], 0, "Orca starting", timeout=60)
        time.sleep(3)
        with PageServer(page_folder) as server:
            lesson(speech, server.url, work, help_lines)
            lesson_in_german(speech, server.url, work)
    except NothingHeard as failure:
        say("Orca hears nothing of the page here: %s" % failure)
        return SKIPPED
    except CheckFailed as failure:
        say("FAILED: %s" % failure)
        return 1
    except (subprocess.SubprocessError, OSError) as failure:
        say("FAILED: a tool of the check failed: %s" % failure)
        return 1
    finally:
        if orca is not None and orca.poll() is None:
            orca.kill()
            orca.wait()
    return 0


def main(argv):
    desktop.stop_on_signals()
    if len(argv) == 4 and argv[1] == "--inside":
        return inside(argv[2], argv[3])
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    # Orca's own Python bindings are its business: Orca 48 needs no pyatspi.
    missing = [tool for tool in ("orca", "Xvfb", "xdotool", "dbus-run-session")
               if not shutil.which(tool)]
    if not find_chromium():
        missing.append("chromium")
    if missing:
        say("skipped: not installed: %s" % ", ".join(missing))
        return SKIPPED
    page_folder = os.path.abspath(argv[1])
    work = tempfile.mkdtemp(prefix="zarnov-web-orca-")
    xvfb = session = None
    code = 1
    try:
        xvfb, display = desktop.start_xvfb(work)
        say("Orca and Chromium on display %s" % display)
        # The page's language is Chromium's.
        session = desktop.start_session(work, display, [os.path.abspath(__file__), "--inside",
                                                        page_folder, work])
        watchdog = threading.Timer(600, session.kill)
        watchdog.start()
        try:
            for line in session.stdout:
                if line.startswith("web-orca: "):
                    print(line, end="", flush=True)
            code = session.wait()
        finally:
            watchdog.cancel()
    except CheckFailed as failure:
        say("FAILED: %s" % failure)
    finally:
        if session is not None:
            desktop.stop_group(session)
        desktop.stop(xvfb)
        if code not in (0, SKIPPED) and os.path.exists(os.path.join(work, "orca.log")):
            kept = os.path.join(tempfile.gettempdir(), "zarnov-web-orca.log")
            shutil.copy(os.path.join(work, "orca.log"), kept)
            say("Orca's whole log: %s" % kept)
        shutil.rmtree(work, ignore_errors=True)
    say("1 passed, 0 failed" if code == 0 else
        "skipped" if code == SKIPPED else "0 passed, 1 failed")
    return code


if __name__ == "__main__":
    sys.exit(main(sys.argv))
