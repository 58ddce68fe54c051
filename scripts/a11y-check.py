#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Runs the real program beside the real screen reader Orca and checks what Orca says.

A private X server (Xvfb) and D-Bus session, Orca writing every utterance to its debug log, the
program from the build folder, and real key presses (xdotool) as a blind student would type them.
Each step waits for what Orca must say, so the check runs as fast as Orca speaks and fails with
the utterances it did hear.

usage: a11y-check.py BUILD_DIR
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

ORCA = "/usr/bin/orca"
# How long Orca may take to say one thing; far more than it needs on a loaded machine.
SPEECH_TIMEOUT = 30.0

# Starts Orca with its debug log written line by line (Orca itself block-buffers it), and
# without its check for another running Orca: a second screen reader of this same user, on
# another display and D-Bus session, must not stop this one, nor this one a real one.
ORCA_WRAPPER = """
import builtins, runpy, sys
log = sys.argv[1]
real_open = builtins.open
def line_buffered_open(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        return real_open(file, mode, 1, *args[1:], **kwargs)
    return real_open(file, mode, *args, **kwargs)
builtins.open = line_buffered_open
sys.argv = ["orca", "--debug-file", log]
main = runpy.run_path("%s", run_name="orca_check")["main"]
main.__globals__["otherOrcas"] = lambda: []
main.__globals__["setProcessName"] = lambda name: False
sys.exit(main())
""" % ORCA

UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{[^{}\n]*\}$", re.S | re.M)
# An utterance that tells the circuit: the LED, in English or in German.
CIRCUIT = re.compile(r"LED off|LED aus|red \w+, green \w+, blue \w+|Rot \w+, Grün \w+, Blau \w+")
# How long Orca must stay quiet before a step is taken as heard in full.
QUIET = 0.5
# Orca 48 keeps the words it made for a control (its description among them) for up to 2 s, and
# reads the control with those words again within that time, whatever the control says now.
ORCA_MEMORY = 2.1
# Orca indents the continuation lines of one entry past its time stamp.
CONTINUATION = re.compile(r"\n {18}")


class CheckFailed(Exception):
    pass


def say(text):
    try:
        print("a11y-check: " + text, flush=True)
    except BrokenPipeError:
        # Whoever read the report has gone; the cleanup must still run.
        pass


def stop_on_signals():
    """Turns a polite stop (a time limit, Ctrl+C) into an exit that runs every cleanup."""
    def leave(signum, frame):
        raise SystemExit(128 + signum)
    for signum in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
        signal.signal(signum, leave)


def missing_tools():
    missing = [tool for tool in ("orca", "Xvfb", "xdotool", "dbus-run-session")
               if not shutil.which(tool)]
    if "orca" not in missing:
        probe = subprocess.run([sys.executable, "-c", "import pyatspi"],
                               capture_output=True)
        if probe.returncode != 0:
            missing.append("pyatspi for " + sys.executable)
    return missing


class Speech:
    """What Orca has said so far, read from its debug log."""

    def __init__(self, log):
        self.log = log

    def utterances(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                text = CONTINUATION.sub("\n", f.read())
        except FileNotFoundError:
            return []
        return [m.group(1) for m in UTTERANCE.finditer(text)]

    def mark(self):
        return len(self.utterances())

    def quiet_since(self, since, what):
        """Waits until Orca has said nothing new for a while; returns what it said after the
        mark."""
        heard = self.utterances()[since:]
        last_change = time.monotonic()
        deadline = last_change + SPEECH_TIMEOUT
        while time.monotonic() - last_change < QUIET:
            if time.monotonic() > deadline:
                raise CheckFailed("%s: Orca never stopped speaking" % what)
            time.sleep(0.05)
            now = self.utterances()[since:]
            if len(now) != len(heard):
                heard = now
                last_change = time.monotonic()
        return orca_utterances(heard)

    def wait_for(self, patterns, since, what, timeout=SPEECH_TIMEOUT):
        """Waits until utterances after the mark match the patterns, in their order; returns
        the matching utterances."""
        wanted = [re.compile(orca_words(pattern), re.S) for pattern in patterns]
        deadline = time.monotonic() + timeout
        while True:
            heard = orca_utterances(self.utterances()[since:])
            matched = []
            for utterance in heard:
                if len(matched) < len(wanted) and wanted[len(matched)].search(utterance):
                    matched.append(utterance)
            if len(matched) == len(wanted):
                return matched
            if time.monotonic() > deadline:
                raise CheckFailed("%s: Orca did not say /%s/; it said: %s"
                                  % (what, patterns[len(matched)], heard or "nothing"))
            time.sleep(0.05)


def orca_utterances(heard):
    """Orca 48's utterances as Orca 43 makes them: without the full stop 48 ends each with, and
    a role said alone ("notification") joined to what follows it."""
    heard = [u[:-1] if u.endswith(".") else u for u in heard]
    joined = []
    for utterance in heard:
        if joined and joined[-1] in ("notification", "alert"):
            joined[-1] += " " + utterance
        else:
            joined.append(utterance)
    return joined


def heard_once(patterns, heard, what):
    """The circuit is told once or not at all, as the step's patterns say: never twice, never an
    old state beside the new one."""
    wanted = 1 if any(CIRCUIT.search(pattern) for pattern in patterns) else 0
    told = [utterance for utterance in heard if CIRCUIT.search(utterance)]
    if len(told) != wanted:
        raise CheckFailed("%s: the circuit was told %d times, not %d: %s"
                          % (what, len(told), wanted, told))


def qt_version(program):
    """The Qt the program runs on, from the file of the Qt library it loads."""
    found = subprocess.run(["ldd", program], capture_output=True, text=True, timeout=30)
    library = re.search(r"libQt6Gui\.so\S* => (\S+)", found.stdout)
    version = library and re.search(r"\.so\.(\d+)\.(\d+)", os.path.realpath(library.group(1)))
    if not version:
        raise CheckFailed("no Qt version found for %s" % program)
    return int(version.group(1)), int(version.group(2))


def orca_words(pattern):
    """A pattern of Orca 43's words for roles, matching Orca 48's too ("button" for "push
    button"). The program's own words stay as they are."""
    return pattern.replace(" push button", " (?:push )?button")


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True, timeout=30,
                   stdout=subprocess.PIPE, stderr=subprocess.PIPE)


def stop(process, grace=3.0):
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(grace)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def stop_group(process, grace=5.0):
    """Stops a process that leads a group of its own, and everything left in that group."""
    for signum in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.killpg(process.pid, signum)
        except ProcessLookupError:
            return
        try:
            process.wait(grace)
            if signum == signal.SIGTERM:
                # The leader has gone; take whatever it left behind.
                os.killpg(process.pid, signal.SIGKILL)
            return
        except subprocess.TimeoutExpired:
            continue
        except ProcessLookupError:
            return


def run_steps(build_dir, work):
    log = os.path.join(work, "orca.log")
    speech = Speech(log)
    orca = program = None
    try:
        orca = subprocess.Popen([sys.executable, "-c", ORCA_WRAPPER, log],
                                stdout=open(os.path.join(work, "orca.out"), "w"),
                                stderr=subprocess.STDOUT)
        speech.wait_for([r"^Screen reader on"], 0, "Orca starting", timeout=60)
        # Orca goes on setting itself up after it says so.
        time.sleep(3)

        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        env.pop("QT_QPA_PLATFORM", None)

        def start_program(cwd):
            return subprocess.Popen([os.path.abspath(os.path.join(build_dir, "zarnov"))],
                                    cwd=cwd, env=env,
                                    stdout=open(os.path.join(work, "zarnov.out"), "a"),
                                    stderr=subprocess.STDOUT)

        def quit_program(process):
            xdotool("key", "--clearmodifiers", "ctrl+q")
            try:
                code = process.wait(30)
            except subprocess.TimeoutExpired:
                raise CheckFailed("Ctrl+Q did not end the program")
            if code != 0:
                raise CheckFailed("the program ended with exit code %d" % code)
            say("%-32s the program has ended" % "Ctrl+Q quits")

        # Qt 6.4's bridge sends a changed description so that Orca drops it, and a notification
        # tells the circuit; from 6.5 Orca speaks the focused control's new description, which
        # tells it in the notification's place. Where the two differ, a step names both.
        speaking = qt_version(os.path.join(build_dir, "zarnov")) >= (6, 5)

        def bridge(quiet, spoken):
            return spoken if speaking else quiet

        start = speech.mark()
        program = start_program(build_dir)
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                                str(program.pid), "--name", "^Quorvel$"],
                               capture_output=True, text=True, timeout=60, check=True)
        # There is no window manager to give the new window the keyboard; do it as one would.
        xdotool("windowfocus", found.stdout.split()[0])

        def step(what, keys, *patterns, reread=False):
            """Presses the keys and waits for the patterns. `reread`: the keys have Orca read a
            control again whose description changed since it last read it, which Orca 48 would
            read from its memory for a while."""
            patterns = [p for group in patterns for p in ([group] if isinstance(group, str)
                                                         else group)]
            if reread:
                time.sleep(ORCA_MEMORY)
            since = speech.mark()
            for key in keys:
                xdotool("key", "--clearmodifiers", key)
            heard = speech.wait_for(patterns, since, what)
            heard_once(patterns, speech.quiet_since(since, what), what)
            say("%-32s heard: %s" % (what, " | ".join(" ".join(u.split()) for u in heard)))

        heard = speech.wait_for([r"^Quorvel frame", r"^Switch S push button", r"^open, LED off"],
                                start, "the circuit window opening")
        say("%-32s heard: %s" % ("the circuit window opens", " | ".join(heard)))
        step("Ctrl+1 focuses P1", ["ctrl+1"], r"^P1 \(red\) slider 0",
             r"^Switch S, open, LED off")
        step("S closes the switch", ["s"],
             bridge([r"^notification Switch S, closed, red 0, green 0, blue 0: black"],
                    [r"^Switch S, closed, red 0, green 0, blue 0: black"]))
        step("End moves P1 to its end", ["End"], r"^10000",
             bridge([r"^notification red 255, green 0, blue 0: red"],
                    [r"^Switch S, closed, red 255, green 0, blue 0: red"]))
        step("Ctrl+1 again says where P1 is", ["ctrl+1"],
             r"^notification P1 \(red\), position 10000")
        step("Ctrl+2 focuses P2", ["ctrl+2"], r"^P2 \(green\) slider 0",
             r"^Switch S, closed, red 255, green 0, blue 0: red")
        # Orca 43 drops a value equal to the last one it said, P1's 10000: the window says it.
        # Orca 48 says it, and the window's words for Orca 43 come after it.
        step("End on P2 mixes yellow", ["End"],
             bridge([r"^notification P2 \(green\), position 10000, red 255, green 255, blue 0: "
                     r"yellow"],
                    [r"^10000", r"^notification P2 \(green\), position 10000$",
                     r"^Switch S, closed, red 255, green 255, blue 0: yellow"]))
        step("S opens the switch", ["s"], bridge([r"^notification Switch S, open, LED off"],
                                                 [r"^Switch S, open, LED off"]))
        step("Tab goes on to the switch", ["Tab"], r"^Switch S push button", r"^open, LED off")
        step("Space closes it", ["space"],
             bridge([r"^notification Switch S, closed, red 255, green 255, blue 0: yellow"],
                    [r"^closed, red 255, green 255, blue 0: yellow"]))
        step("Space opens it", ["space"], bridge([r"^notification Switch S, open, LED off"],
                                                 [r"^open, LED off"]))
        step("F1 shows the help window", ["F1"], r"^Quorvel frame", r"^Help text read only text")
        # The caret walks down the text; each line is read as it reaches it.
        with open(os.path.join(build_dir, "help.txt"), encoding="utf-8") as f:
            lines = {" ".join(line.split()) for line in f if len(line.split()) >= 3}

        def read_help_line(what):
            for _ in range(10):
                since = speech.mark()
                xdotool("key", "Down")
                heard = " ".join(speech.wait_for([r"."], since, "Down in the help text")[0].split())
                if heard in lines or heard.rstrip(".") in lines:
                    say("%-32s heard: %s" % (what, heard))
                    return
            raise CheckFailed("Down in the help text never read one of its lines")

        read_help_line("Down reads the help text")
        step("Escape closes the help", ["Escape"], r"^Quorvel frame", r"^Switch S push button",
             r"^open, LED off", reread=True)
        step("F10 opens the first menu", ["F10"], r"^Simulation")
        step("Escape closes it again", ["Escape"], r"^Switch S push button", r"^open, LED off")
        step("F10 opens it once more", ["F10"], r"^Simulation")
        # A menu opened from the bar speaks its first item.
        step("Right opens Options", ["Right"], r"^RGB LED type")
        step("Left goes back to Simulation", ["Left"], r"^Reset all off")
        step("Left again wraps round to Help", ["Left"], r"^Help")
        step("Down reaches About", ["Down"], r"^About")
        step("Return shows the About box", ["Return"], r'^alert About "Zarnov"',
             r"^Electronics:\s+Simple simulation of a color mixing circuit with common anode or "
             r"common cathode RBG LED\.\s+Version 1\.0,", r"^OK push button")
        # Back from a box, Orca 48 names the window as what the focus came into, without its role.
        back_from_box = r"^Quorvel(?: frame)?$"
        step("Return dismisses it", ["Return"], back_from_box, r"^Switch S push button",
             r"^open, LED off")
        step("L says the circuit", ["l"], r"^notification Switch S, open, LED off")
        step("F10 opens the menus again", ["F10"], r"^Simulation")
        step("Right names the next menu", ["Right"], r"^RGB LED type",
             r"^notification Options menu")
        step("Down to the display choice", ["Down"], r"^RGB values display")
        step("Right opens it on Decimal", ["Right"], r"^Decimal checked")
        step("Down reaches Hexadecimal", ["Down"], r"^Hexadecimal")
        step("Return chooses it", ["Return"], r"^Switch S push button", r"^open, LED off",
             r"^notification Hexadecimal: values in hexadecimal from the next change")
        step("S: the levels in hexadecimal", ["s"],
             bridge([r"^notification Switch S, closed, red FF, green FF, blue 00: yellow"],
                    [r"^closed, red FF, green FF, blue 00: yellow"]))
        step("L: the same, as the boxes show", ["l"],
             r"^notification Switch S, closed, red FF, green FF, blue 00: yellow")
        step("S opens the switch again", ["s"], bridge([r"^notification Switch S, open, LED off"],
                                                       [r"^open, LED off"]))
        # Up from the first item: Exit, Copy circuit picture, Undo (Redo has nothing to do and is
        # passed over), Reset blue.
        step("F10 and Up four times: Reset blue", ["F10", "Up", "Up", "Up", "Up"], r"^Reset blue")
        # The focus is back on the switch, which says the circuit: the preset adds its pots.
        step("Return: the pots it moved", ["Return"], r"^Switch S push button",
             r"^open, LED off", r"^notification Reset blue: P1 to 0, P2 to 0, P3 to 10000\.?$")
        step("Ctrl+3 focuses P3", ["ctrl+3"], r"^P3 \(blue\) slider 10000",
             r"^Switch S, open, LED off")
        step("S closes the switch on blue", ["s"],
             bridge([r"^notification Switch S, closed, red 00, green 00, blue FF: blue"],
                    [r"^Switch S, closed, red 00, green 00, blue FF: blue"]))
        step("Ctrl+Z undoes the click", ["ctrl+z"],
             bridge([r"^notification Undone: Switch S, open, LED off"],
                    [r"^notification Undone: Switch S$", r"^Switch S, open, LED off"]))
        step("Ctrl+Shift+Z does it again", ["ctrl+shift+z"],
             bridge([r"^notification Redone: Switch S, closed, red 00, green 00, blue FF: blue"],
                    [r"^notification Redone: Switch S$",
                     r"^Switch S, closed, red 00, green 00, blue FF: blue"]))
        step("Where Am I on P3 says the LED", ["KP_Enter"], r"^P3 \(blue\) slider 10000",
             r"^Switch S, closed, red 00, green 00, blue FF: blue", reread=True)
        step("Tab goes on to the switch", ["Tab"], r"^Switch S push button",
             r"^closed, red 00, green 00, blue FF: blue")
        step("F10, Right, Right: LED types", ["F10", "Right", "Right"], r"^Common cathode checked")
        step("Down reaches Common anode", ["Down"], r"^Common anode")
        since = speech.mark()
        step("Return: the new circuit", ["Return"], r"^Switch S push button", r"^open, LED off",
             r"^notification Common anode: supply rails swapped, PNP 8550 transistors, all pots "
             r"at 0\.?$", reread=True)
        time.sleep(1)
        opens = [u for u in speech.utterances()[since:] if re.search(r"\bopen\b", u)]
        if len(opens) != 1:
            raise CheckFailed("the LED type said the switch open %d times: %s"
                              % (len(opens), opens))
        step("F1 shows the help again", ["F1"], r"^Quorvel frame", r"^Help text read only text")
        read_help_line("Down reads on")
        step("Tab reaches Close", ["Tab"], r"^Close push button")
        step("Shift+Tab goes back to the text", ["shift+Tab"], r"^Help text read only text")
        step("Tab to Close once more", ["Tab"], r"^Close push button")
        step("Return on Close closes the help", ["Return"], r"^Quorvel frame",
             r"^Switch S push button", r"^open, LED off")
        step("F1: the text has the focus", ["F1"], r"^Quorvel frame", r"^Help text read only text")
        read_help_line("Down reads the help once more")
        step("Escape closes it", ["Escape"], r"^Quorvel frame", r"^Switch S push button",
             r"^open, LED off")
        quit_program(program)

        # No help file: the start-up box is read, and the keyboard is in the circuit after it.
        nohelp = os.path.join(work, "nohelp")
        os.makedirs(nohelp)
        for name in ("power_supply.jpg", "power_supply2.jpg"):
            shutil.copy(os.path.join(build_dir, name), nohelp)
        start = speech.mark()
        program = start_program(nohelp)
        heard = speech.wait_for([r"^alert Error", r'^Unable to open file "help\.txt": No such '
                                 r"file or directory\s+Looked in: /", r"^OK push button"],
                                start, "the start-up error box")
        say("%-32s heard: %s" % ("the start-up box opens", " | ".join(heard)))
        step("Return closes it: the circuit", ["Return"], back_from_box, r"^Switch S push button",
             r"^open, LED off")
        step("S works at once", ["s"],
             bridge([r"^notification Switch S, closed, red 0, green 0, blue 0: black"],
                    [r"^closed, red 0, green 0, blue 0: black"]))
        # Made as it first shows, the empty text gets its description then; where the bridge
        # passes that change on, Orca speaks it as it comes, before the focus reaches the text.
        step("F1: the help says why it is empty", ["F1"],
             bridge([r"^Help text read only text", r"^The help file could not be read"],
                    [r"^The help file could not be read", r"^Help text read only text"]))
        step("Escape closes it", ["Escape"], r"^Quorvel frame", r"^Switch S push button",
             r"^closed, red 0, green 0, blue 0: black", reread=True)
        quit_program(program)
        check_in_german(build_dir, work, speech, bridge)
    finally:
        stop(program)
        if orca is not None and orca.poll() is None:
            # Orca hangs at times on a polite stop once the program has gone; its log is
            # complete already.
            orca.kill()
            orca.wait()


def check_in_german(build_dir, work, speech, bridge):
    """The program in German beside Orca in English: a notification comes out translated."""
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANGUAGE="de")
    env.pop("QT_QPA_PLATFORM", None)
    start = speech.mark()
    program = subprocess.Popen([os.path.abspath(os.path.join(build_dir, "zarnov"))],
                               cwd=build_dir, env=env,
                               stdout=open(os.path.join(work, "zarnov-de.out"), "w"),
                               stderr=subprocess.STDOUT)
    try:
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                                str(program.pid), "--name", "^Quorvel$"],
                               capture_output=True, text=True, timeout=60, check=True)
        xdotool("windowfocus", found.stdout.split()[0])
        speech.wait_for([r"^Schalter S push button", r"^offen"], start,
                        "the circuit window opening in German")
        since = speech.mark()
        xdotool("key", "--clearmodifiers", "s")
        what = "S closing the switch in German"
        patterns = bridge([r"^notification Schalter S, geschlossen, Rot 0, Grün 0, Blau 0: Schwarz"],
                          [r"^geschlossen, Rot 0, Grün 0, Blau 0: Schwarz"])
        heard = speech.wait_for(patterns, since, what)
        heard_once(patterns, speech.quiet_since(since, what), what)
        say("%-32s heard: %s" % ("in German, S closes the switch", " | ".join(heard)))
        xdotool("key", "--clearmodifiers", "ctrl+q")
        program.wait(30)
    finally:
        stop(program)


def inside(build_dir, work):
    try:
        run_steps(build_dir, work)
    except CheckFailed as failure:
        say("FAILED: %s" % failure)
        return 1
    except (subprocess.SubprocessError, OSError) as failure:
        say("FAILED: a tool of the check failed: %s" % failure)
        return 1
    return 0


def start_session(work, display, command):
    """A D-Bus session of its own on `display` running `command` (a Python script and its
    arguments), with a home and runtime folder of its own in `work` and Orca in English, whatever
    the caller's language. A process group of its own: D-Bus, the AT-SPI services, Orca's wrapper
    and what the script starts all go with it."""
    home = os.path.join(work, "home")
    runtime = os.path.join(work, "run")
    os.makedirs(home)
    os.makedirs(runtime, mode=0o700)
    env = {key: value for key, value in os.environ.items()
           if not key.startswith(("DBUS_", "AT_SPI", "XDG_", "WAYLAND", "QT_", "LANGUAGE",
                                  "LC_"))}
    env.update(DISPLAY=display, HOME=home, XDG_RUNTIME_DIR=runtime, LANG="C.UTF-8")
    return subprocess.Popen(["dbus-run-session", "--", sys.executable] + command,
                            env=env, stdout=subprocess.PIPE, text=True,
                            stderr=open(os.path.join(work, "session.err"), "w"),
                            start_new_session=True)


def start_xvfb(work):
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                             "1600x1000x24", "-nolisten", "tcp", "-noreset"],
                            pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                            stderr=open(os.path.join(work, "xvfb.out"), "w"))
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + 30
    while not number.endswith(b"\n") and time.monotonic() < deadline:
        chunk = os.read(read_end, 16)
        if not chunk:
            break
        number += chunk
    os.close(read_end)
    if not number.strip().isdigit():
        stop(xvfb)
        raise CheckFailed("Xvfb did not start")
    return xvfb, ":" + number.strip().decode()


def main(argv):
    stop_on_signals()
    if len(argv) == 4 and argv[1] == "--inside":
        return inside(argv[2], argv[3])
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    build_dir = argv[1]
    missing = missing_tools()
    if missing:
        say("skipped: not installed: %s (the Debian packages orca, xvfb, xdotool, "
            "dbus-daemon and at-spi2-core; make a11y-check installs them)" % ", ".join(missing))
        return 0
    if not os.access(os.path.join(build_dir, "zarnov"), os.X_OK):
        say("FAILED: no program at %s; build it first" % os.path.join(build_dir, "zarnov"))
        return 1

    work = tempfile.mkdtemp(prefix="zarnov-a11y-")
    xvfb = session = None
    code = 1
    try:
        xvfb, display = start_xvfb(work)
        say("Orca and the program on display %s" % display)
        session = start_session(work, display, [os.path.abspath(__file__), "--inside",
                                                os.path.abspath(build_dir), work])
        # The steps bound their own waits; this only stops a check that hangs all the same.
        watchdog = threading.Timer(600, session.kill)
        watchdog.start()
        try:
            # The D-Bus services print to the same output; pass on the check's own lines only.
            for line in session.stdout:
                if line.startswith("a11y-check: "):
                    say(line[len("a11y-check: "):].rstrip("\n"))
            code = session.wait()
        finally:
            watchdog.cancel()
        if code != 0:
            with open(os.path.join(work, "session.err")) as err:
                errors = [line for line in err if "dbus-daemon" not in line]
            say("the session's last errors:\n" + "".join(errors[-20:]))
    except CheckFailed as failure:
        say("FAILED: %s" % failure)
    finally:
        if session is not None:
            stop_group(session)
        stop(xvfb)
        kept = None
        if code != 0 and os.path.exists(os.path.join(work, "orca.log")):
            kept = os.path.join(build_dir, "a11y-check-orca.log")
            shutil.copy(os.path.join(work, "orca.log"), kept)
        shutil.rmtree(work, ignore_errors=True)
        if kept:
            say("Orca's whole log: %s" % kept)
    say("1 passed, 0 failed" if code == 0 else "0 passed, 1 failed")
    return code


if __name__ == "__main__":
    sys.exit(main(sys.argv))
