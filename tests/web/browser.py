# SPDX-License-Identifier: MIT
"""Headless Chromium driven over its DevTools protocol, and a static server for a page folder.

Python's standard library only. Chromium talks over a pair of pipes (--remote-debugging-pipe),
so no debugging port is opened. The server listens on 127.0.0.1 on a free port and, like a
server set up for the page, sends a file's brotli or gzip copy where one lies beside it.
"""

import base64
import json
import os
import re
import select
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web"))
import serve  # noqa: E402


class BrowserError(Exception):
    pass


def find_chromium():
    """The browser named in ZARNOV_CHROMIUM, else the first Chromium on PATH."""
    named = os.environ.get("ZARNOV_CHROMIUM")
    if named:
        return named
    for name in ("chromium", "chromium-browser", "google-chrome", "chrome"):
        path = shutil.which(name)
        if path:
            return path
    return None


class PageServer:
    """Serves one folder on 127.0.0.1 as the page's own server does (web/serve.py); `sent` lists
    (path, status, bytes of the body) of each answer."""

    def __init__(self, folder):
        self.folder = folder
        self.sent = []
        server = self

        class Handler(serve.CompressedCopiesHandler):
            def __init__(self, *args, **kwargs):
                super().__init__(*args, directory=server.folder, **kwargs)

            def send_response(self, code, message=None):
                self.status = code
                super().send_response(code, message)

            def copyfile(self, source, outputfile):
                before = source.tell()
                super().copyfile(source, outputfile)
                server.sent.append((self.path, self.status, source.tell() - before))

            def log_message(self, *args):
                pass

        self.httpd = serve.PageServer(("127.0.0.1", 0), Handler)
        self.url = "http://127.0.0.1:%d/" % self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class PlainServer:
    """The folder served by Python's own server (python3 -m http.server) on 127.0.0.1 on a free
    port, as the guide for school IT says to host it: no compression, no headers set."""

    def __init__(self, folder):
        self.process = subprocess.Popen([sys.executable, "-u", "-m", "http.server", "0", "--bind",
                                         "127.0.0.1", "--directory", folder],
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                        text=True)
        line = self.process.stdout.readline()
        port = re.search(r" port (\d+)", line)
        if not port:
            self.close()
            raise BrowserError("python3 -m http.server said: %r" % line)
        self.url = "http://127.0.0.1:%s/" % port.group(1)

    def close(self):
        self.process.terminate()
        self.process.wait()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class Browser:
    """One headless Chromium; pages are tabs of it, each with its own session."""

    def __init__(self, chromium, timeout=60.0, profile=None):
        """`profile`: a profile folder of the caller's, kept after the browser ends (a second
        browser then finds what the first kept); a fresh one that goes with the browser else."""
        self.timeout = timeout
        self.keep_profile = profile is not None
        self.profile = profile or tempfile.mkdtemp(prefix="zarnov-chromium-")
        to_browser_read, self.to_browser = os.pipe()
        self.from_browser, from_browser_write = os.pipe()
        args = [chromium, "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update",
                "--disable-sync", "--disable-extensions", "--mute-audio",
                # WebGL drawn by the CPU, the same on every machine.
                "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                "--remote-debugging-pipe", "--user-data-dir=" + self.profile, "about:blank"]
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            # Chromium refuses to start as root with its sandbox on.
            args.insert(1, "--no-sandbox")
        # The protocol's pipes are the browser's descriptors 3 (in) and 4 (out).
        shell = 'exec "$@" 3<&%d 4>&%d' % (to_browser_read, from_browser_write)
        for fd in (to_browser_read, from_browser_write):
            if fd not in (3, 4):
                shell += " %d>&-" % fd
        self.process = subprocess.Popen(["/bin/sh", "-c", shell, "sh"] + args,
                                        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL,
                                        pass_fds=(to_browser_read, from_browser_write))
        os.close(to_browser_read)
        os.close(from_browser_write)
        self.next_id = 0
        self.buffer = b""
        self.events = []
        self.replies = {}

    def close(self):
        try:
            self.call("Browser.close")
        except (BrowserError, OSError):
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        for fd in (self.to_browser, self.from_browser):
            try:
                os.close(fd)
            except OSError:
                pass
        if not self.keep_profile:
            shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def _read_message(self, deadline):
        while b"\0" not in self.buffer:
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            ready, _, _ = select.select([self.from_browser], [], [], min(left, 0.5))
            if not ready:
                if self.process.poll() is not None:
                    raise BrowserError("Chromium has ended (status %s)" % self.process.returncode)
                continue
            chunk = os.read(self.from_browser, 1 << 20)
            if not chunk:
                raise BrowserError("Chromium closed its end of the pipe")
            self.buffer += chunk
        message, _, self.buffer = self.buffer.partition(b"\0")
        return json.loads(message)

    def _pump(self, deadline):
        message = self._read_message(deadline)
        if message is None:
            return False
        if "id" in message:
            self.replies[message["id"]] = message
        else:
            self.events.append(message)
        return True

    def call(self, method, params=None, session=None, timeout=None):
        self.next_id += 1
        ident = self.next_id
        message = {"id": ident, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        os.write(self.to_browser, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + (timeout or self.timeout)
        while ident not in self.replies:
            if not self._pump(deadline):
                raise BrowserError("no answer to %s within %s s" % (method, timeout or self.timeout))
        reply = self.replies.pop(ident)
        if "error" in reply:
            raise BrowserError("%s: %s" % (method, reply["error"].get("message")))
        return reply.get("result", {})

    def wait_event(self, method, session=None, timeout=None, where=None):
        """The first event of that name (and session) not taken yet that passes `where`."""
        deadline = time.monotonic() + (timeout or self.timeout)
        while True:
            for i, event in enumerate(self.events):
                if (event.get("method") == method
                        and (session is None or event.get("sessionId") == session)
                        and (where is None or where(event.get("params", {})))):
                    del self.events[i]
                    return event.get("params", {})
            if not self._pump(deadline):
                return None

    def new_page(self, width=1280, height=800, scale=1.0, languages=None):
        target = self.call("Target.createTarget", {"url": "about:blank"})["targetId"]
        session = self.call("Target.attachToTarget",
                            {"targetId": target, "flatten": True})["sessionId"]
        return Page(self, target, session, width, height, scale, languages)


class Page:
    def __init__(self, browser, target, session, width, height, scale, languages):
        self.browser = browser
        self.target = target
        self.session = session
        self.console = []
        for domain in ("Page", "Runtime", "Network"):
            self.call(domain + ".enable")
        self.call("Emulation.setDeviceMetricsOverride",
                  {"width": width, "height": height, "deviceScaleFactor": scale,
                   "mobile": False})
        # A page in the background gets no animation frames; this one is always in front.
        self.call("Emulation.setFocusEmulationEnabled", {"enabled": True})
        self.call("Page.bringToFront")
        if languages:
            agent = self.evaluate("navigator.userAgent")
            self.call("Emulation.setUserAgentOverride",
                      {"userAgent": agent, "acceptLanguage": ",".join(languages)})
        self.call("Network.setCacheDisabled", {"cacheDisabled": True})

    def call(self, method, params=None, timeout=None):
        return self.browser.call(method, params, self.session, timeout)

    def close(self):
        self.browser.call("Target.closeTarget", {"targetId": self.target})

    def evaluate(self, expression, timeout=None):
        result = self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                "awaitPromise": True}, timeout)
        if "exceptionDetails" in result:
            raise BrowserError("%s: %s" % (expression, result["exceptionDetails"].get("text")))
        return result["result"].get("value")

    def take_console(self):
        """The page's console lines so far, in order."""
        while True:
            event = self.browser.wait_event("Runtime.consoleAPICalled", self.session, timeout=0.01)
            if event is None:
                break
            text = " ".join(str(a.get("value", a.get("description", "")))
                            for a in event.get("args", []))
            self.console.append(text)
        return self.console

    def navigate(self, url):
        self.call("Page.navigate", {"url": url})

    def wait_for(self, expression, timeout=30.0, poll=0.02):
        """Evaluates until the expression is true; its last value, or None when time ran out."""
        deadline = time.monotonic() + timeout
        while True:
            value = self.evaluate(expression)
            if value or time.monotonic() > deadline:
                return value
            time.sleep(poll)

    def screenshot(self):
        data = self.call("Page.captureScreenshot", {"format": "png"})["data"]
        return Image.from_png(base64.b64decode(data))

    def frames(self, count=2):
        """Returns after `count` animation frames of the page, so that what was drawn shows."""
        self.evaluate("new Promise((done) => { let n = %d; const next = () => "
                      "--n > 0 ? requestAnimationFrame(next) : done(true); "
                      "requestAnimationFrame(next); })" % count)

    def click(self, x, y):
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y,
                                                   "button": "left" if kind != "mouseMoved"
                                                   else "none", "clickCount": 1})

    def touch_drag(self, start, end, steps=10):
        """One finger down at start, moved to end in steps, and lifted."""
        self.call("Input.dispatchTouchEvent", {"type": "touchStart",
                                               "touchPoints": [{"x": start[0], "y": start[1]}]})
        for i in range(1, steps + 1):
            x = start[0] + (end[0] - start[0]) * i / steps
            y = start[1] + (end[1] - start[1]) * i / steps
            self.call("Input.dispatchTouchEvent", {"type": "touchMove",
                                                   "touchPoints": [{"x": x, "y": y}]})
        self.call("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    # DOM key, DOM code and Windows key code of the keys the checks press.
    KEYS = {
        "End": ("End", "End", 35), "Home": ("Home", "Home", 36), "F1": ("F1", "F1", 112),
        "F10": ("F10", "F10", 121), "F11": ("F11", "F11", 122),
        "Escape": ("Escape", "Escape", 27),
        "Return": ("Enter", "Enter", 13), "Right": ("ArrowRight", "ArrowRight", 39),
        "Left": ("ArrowLeft", "ArrowLeft", 37), "Up": ("ArrowUp", "ArrowUp", 38),
        "Down": ("ArrowDown", "ArrowDown", 40), "Tab": ("Tab", "Tab", 9),
        "Space": (" ", "Space", 32), "PageUp": ("PageUp", "PageUp", 33),
    }

    def key(self, name, ctrl=False, shift=False):
        """One press and release of a named key or of a letter or digit, with modifiers."""
        if name in self.KEYS:
            key, code, vk = self.KEYS[name]
            text = "\r" if name == "Return" else ""
        else:
            # As a keyboard gives it: the letter in lower case unless Shift is held.
            key, vk = (name.upper() if shift else name.lower()), ord(name.upper())
            code = ("Digit" if name.isdigit() else "Key") + name.upper()
            text = key
        held = []
        if ctrl:
            held.append(("Control", "ControlLeft", 17, 2))
        if shift:
            held.append(("Shift", "ShiftLeft", 16, 8))
        modifiers = 0
        for mkey, mcode, mvk, bit in held:
            modifiers |= bit
            self.call("Input.dispatchKeyEvent", {"type": "rawKeyDown", "key": mkey, "code": mcode,
                                                 "windowsVirtualKeyCode": mvk,
                                                 "modifiers": modifiers})
        event = {"key": key, "code": code, "windowsVirtualKeyCode": vk, "modifiers": modifiers}
        if text and not ctrl:
            self.call("Input.dispatchKeyEvent", dict(event, type="keyDown", text=text))
        else:
            self.call("Input.dispatchKeyEvent", dict(event, type="rawKeyDown"))
        self.call("Input.dispatchKeyEvent", dict(event, type="keyUp"))
        for mkey, mcode, mvk, bit in reversed(held):
            modifiers &= ~bit
            self.call("Input.dispatchKeyEvent", {"type": "keyUp", "key": mkey, "code": mcode,
                                                 "windowsVirtualKeyCode": mvk,
                                                 "modifiers": modifiers})


class Image:
    """An 8-bit RGB or RGBA PNG as Chromium writes its screenshots, decoded."""

    def __init__(self, width, height, channels, rows):
        self.width = width
        self.height = height
        self.channels = channels
        self.rows = rows

    @classmethod
    def from_png(cls, data):
        if data[:8] != b"\x89PNG\r\n\x1a\n":
            raise BrowserError("not a PNG")
        pos = 8
        idat = b""
        while pos < len(data):
            length, kind = struct.unpack(">I4s", data[pos:pos + 8])
            body = data[pos + 8:pos + 8 + length]
            pos += 12 + length
            if kind == b"IHDR":
                width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
                if depth != 8 or colour not in (2, 6) or interlace:
                    raise BrowserError("unexpected PNG format")
                channels = 3 if colour == 2 else 4
            elif kind == b"IDAT":
                idat += body
        raw = zlib.decompress(idat)
        stride = width * channels
        rows = []
        previous = bytearray(stride)
        pos = 0
        for _ in range(height):
            kind = raw[pos]
            line = bytearray(raw[pos + 1:pos + 1 + stride])
            pos += 1 + stride
            for i in range(stride):
                left = line[i - channels] if i >= channels else 0
                up = previous[i]
                corner = previous[i - channels] if i >= channels else 0
                if kind == 1:
                    line[i] = (line[i] + left) & 0xFF
                elif kind == 2:
                    line[i] = (line[i] + up) & 0xFF
                elif kind == 3:
                    line[i] = (line[i] + (left + up) // 2) & 0xFF
                elif kind == 4:
                    p = left + up - corner
                    pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                    pred = left if pa <= pb and pa <= pc else (up if pb <= pc else corner)
                    line[i] = (line[i] + pred) & 0xFF
            rows.append(bytes(line))
            previous = line
        return cls(width, height, channels, rows)

    def pixel(self, x, y):
        row = self.rows[int(y)]
        i = int(x) * self.channels
        return tuple(row[i:i + 3])

    def count(self, test, box=None):
        """How many pixels in box (left, top, right, bottom) pass test((r, g, b))."""
        left, top, right, bottom = box or (0, 0, self.width, self.height)
        n = 0
        for y in range(max(0, top), min(bottom, self.height)):
            row = self.rows[y]
            for x in range(max(0, left), min(right, self.width)):
                i = x * self.channels
                if test((row[i], row[i + 1], row[i + 2])):
                    n += 1
        return n
