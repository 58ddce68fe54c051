#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Closes the real circuit window through its title bar, as a window manager does: the
WM_DELETE_WINDOW message sent to it on a private X server, many times in a row, with and without
the help window open, and finds the program gone each time within a second.

Usage: closewindow.py ZARNOV SCALE WITH_HELP TRIES
Exits with 77, which CTest counts as skipped, where Xvfb, xdotool or libX11 is missing."""
import ctypes
import ctypes.util
import os
import shutil
import subprocess
import sys
import tempfile
import time


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


ClientMessage = 33


def load_x11():
    name = ctypes.util.find_library("X11")
    if not name:
        return None
    x11 = ctypes.CDLL(name)
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(XEvent)]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    return x11


def send_delete_window(x11, display, window):
    connection = x11.XOpenDisplay(display.encode())
    if not connection:
        sys.exit("FAIL: cannot open the display %s" % display)
    event = XEvent()
    event.xclient.type = ClientMessage
    event.xclient.window = window
    event.xclient.message_type = x11.XInternAtom(connection, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.data[0] = x11.XInternAtom(connection, b"WM_DELETE_WINDOW", 0)
    event.xclient.data[1] = 0  # CurrentTime
    x11.XSendEvent(connection, window, 0, 0, ctypes.byref(event))
    x11.XFlush(connection)
    x11.XCloseDisplay(connection)


def shown_windows(env, pid):
    """The program's mapped top-level windows, in the order the X server lists them."""
    found = []
    tree = subprocess.run(["xwininfo", "-root", "-children"], env=env, capture_output=True,
                          text=True).stdout
    for line in tree.splitlines():
        words = line.split()
        if not words or not words[0].startswith("0x"):
            continue
        window = words[0]
        props = subprocess.run(["xprop", "-id", window, "_NET_WM_PID"], env=env,
                               capture_output=True, text=True).stdout
        if props.strip() != "_NET_WM_PID(CARDINAL) = %d" % pid:
            continue
        info = subprocess.run(["xwininfo", "-id", window], env=env, capture_output=True,
                              text=True).stdout
        if "Map State: IsViewable" in info:
            found.append(int(window, 16))
    return found


def wait_for(condition, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.02)
    return condition()


def start_server():
    """A private X server that takes clients, and its display; (None, why) where none does."""
    why = "Xvfb did not start"
    for _ in range(3):
        read_end, write_end = os.pipe()
        # Without -noreset the server resets each time its last client leaves, and a program
        # that connects meanwhile is turned away.
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                 "1600x1000x24", "-nolisten", "tcp", "-noreset"],
                                pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = os.read(read_end, 16).decode().strip()
        os.close(read_end)
        if number:
            display = ":" + number
            # Another server starting on the machine at the same moment can take the display
            # from under this one; a server that takes no client is given up for a new one.
            probe_env = dict(os.environ, DISPLAY=display)
            if wait_for(lambda: subprocess.run(
                    ["xprop", "-root", "-len", "1", "_NET_SUPPORTED"], env=probe_env,
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0, 2):
                return xvfb, display
            why = "Xvfb on %s took no client" % display
        xvfb.kill()
        xvfb.wait()
    return None, why


def main():
    binary, scale, with_help, tries = sys.argv[1], sys.argv[2], sys.argv[3] == "1", int(sys.argv[4])
    for tool in ("Xvfb", "xdotool", "xwininfo", "xprop"):
        if not shutil.which(tool):
            print("SKIP: %s is not installed (scripts/install-deps.sh installs it)" % tool)
            return 77
    x11 = load_x11()
    if not x11:
        print("SKIP: libX11 is not installed")
        return 77

    xvfb, display = start_server()
    if not xvfb:
        return "FAIL: no Xvfb took clients (%s)" % display
    home = tempfile.mkdtemp()
    # No desktop portal runs beside the private server: Qt 6.8 asks one at start and, with no
    # answer before the end, leaks its waiting for it, which the sanitizer build would report.
    env = dict(os.environ, DISPLAY=display, QT_SCALE_FACTOR=scale, HOME=home,
               XDG_RUNTIME_DIR=home, QT_NO_XDG_DESKTOP_PORTAL="1")
    env.pop("QT_QPA_PLATFORM", None)
    failures = []
    try:
        for attempt in range(1, tries + 1):
            log = open(os.path.join(home, "zarnov.log"), "w+")
            program = subprocess.Popen([binary], cwd=os.path.dirname(binary), env=env,
                                       stdout=log, stderr=log)
            try:
                windows = wait_for(
                    lambda: program.poll() is not None or shown_windows(env, program.pid), 10)
                if program.poll() is not None:
                    log.seek(0)
                    failures.append("try %d: ended with status %d before it was closed: %s"
                                    % (attempt, program.returncode, log.read().strip()))
                    continue
                if not windows:
                    failures.append("try %d: no window within 10 s" % attempt)
                    continue
                circuit = windows[0]
                if with_help:
                    # A real key press, to the window with the keyboard focus.
                    subprocess.run(["xdotool", "windowfocus", "--sync", str(circuit)], env=env,
                                   stderr=subprocess.DEVNULL)
                    subprocess.run(["xdotool", "key", "F1"], env=env, stderr=subprocess.DEVNULL)
                    if not wait_for(lambda: len(shown_windows(env, program.pid)) == 2, 5):
                        failures.append("try %d: F1 showed no help window" % attempt)
                        continue
                send_delete_window(x11, display, circuit)
                try:
                    program.wait(timeout=1)
                except subprocess.TimeoutExpired:
                    failures.append("try %d: still running a second after the close" % attempt)
                    continue
                if program.returncode != 0:
                    log.seek(0)
                    failures.append("try %d: ended with status %d: %s"
                                    % (attempt, program.returncode, log.read().strip()))
            finally:
                if program.poll() is None:
                    program.kill()
                    program.wait()
                log.close()
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(home, ignore_errors=True)
    label = "scale %s, help window %s" % (scale, "open" if with_help else "closed")
    for failure in failures:
        print("FAIL: %s: %s" % (label, failure))
    print("%s: the program ended %d times out of %d" % (label, tries - len(failures), tries))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
