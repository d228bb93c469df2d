"""A small client of the browser's DevTools protocol over a pipe (Chromium's
--remote-debugging-pipe): the browser is started here with its own empty profile, reads
commands on its file descriptor 3 and answers on 4, one JSON message each, ended by a NUL.
No network port, no package beyond Python's own library.

    with Browser(chromium) as browser:
        page = browser.new_page(540, 960, scale=2)
        page.navigate("http://127.0.0.1:8000/")
        page.evaluate("1 + 1")  # 2
"""
import base64
import json
import os
import shutil
import subprocess
import tempfile
import threading
import time


class BrowserError(Exception):
    pass


def find_chromium(setting=None):
    """The browser named by the setting (VEZER_CHROMIUM), else chromium on PATH."""
    for candidate in (setting, os.environ.get("VEZER_CHROMIUM"), "chromium", "chromium-browser", "google-chrome"):
        if candidate and shutil.which(candidate):
            return shutil.which(candidate)
    return None


class Browser:
    def __init__(self, executable, headless=True, extra_args=()):
        self._profile = tempfile.mkdtemp(prefix="vezer-chromium-")
        to_browser_r, self._to_browser = os.pipe()
        self._from_browser, from_browser_w = os.pipe()
        args = [
            executable,
            "--remote-debugging-pipe",
            "--user-data-dir=" + self._profile,
            "--no-first-run",
            "--no-default-browser-check",
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
            "--disable-quic",
            "--disable-gpu",
            "--disable-extensions",
            "--mute-audio",
            "--autoplay-policy=no-user-gesture-required",
        ]
        if headless:
            args.append("--headless")
        # The sandbox cannot start as root; the game's players are not root.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            args.append("--no-sandbox")
        args += list(extra_args)
        args.append("about:blank")

        def pipes():  # in the child: its ends of the pipes become 3 and 4, whatever numbers they had
            os.dup2(to_browser_r, 200)
            os.dup2(from_browser_w, 201)
            os.dup2(200, 3)
            os.dup2(201, 4)

        self._process = subprocess.Popen(
            args, preexec_fn=pipes, close_fds=False,
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self._next_id = 0
        self._lock = threading.Lock()
        self._answers = {}
        self._events = []
        self._cond = threading.Condition(self._lock)
        self._closed = False
        self._stderr = []
        threading.Thread(target=self._read, daemon=True).start()
        threading.Thread(target=self._read_stderr, daemon=True).start()

    def _read_stderr(self):
        for line in self._process.stderr:
            self._stderr.append(line.decode(errors="replace"))

    def _read(self):
        buffer = b""
        while True:
            try:
                chunk = os.read(self._from_browser, 1 << 16)
            except OSError:
                chunk = b""
            if not chunk:
                with self._cond:
                    self._closed = True
                    self._cond.notify_all()
                return
            buffer += chunk
            while b"\0" in buffer:
                raw, buffer = buffer.split(b"\0", 1)
                message = json.loads(raw)
                with self._cond:
                    if "id" in message:
                        self._answers[message["id"]] = message
                    else:
                        self._events.append(message)
                    self._cond.notify_all()

    def send(self, method, params=None, session=None, timeout=30):
        with self._cond:
            self._next_id += 1
            message_id = self._next_id
        message = {"id": message_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        os.write(self._to_browser, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        with self._cond:
            while message_id not in self._answers:
                left = deadline - time.monotonic()
                if self._closed:
                    raise BrowserError("the browser went away: " + "".join(self._stderr[-5:]))
                if left <= 0:
                    raise BrowserError(method + " had no answer in %d s" % timeout)
                self._cond.wait(left)
            answer = self._answers.pop(message_id)
        if "error" in answer:
            raise BrowserError("%s: %s" % (method, answer["error"].get("message")))
        return answer.get("result", {})

    def events(self, method=None, session=None):
        """The events so far (taken off the list), of one kind when named."""
        with self._cond:
            keep, taken = [], []
            for e in self._events:
                (taken if (method is None or e.get("method") == method) and (session is None or e.get("sessionId") == session)
                 else keep).append(e)
            self._events = keep
        return taken

    def new_page(self, width, height, scale=1):
        target = self.send("Target.createTarget", {"url": "about:blank"})["targetId"]
        session = self.send("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        page = Page(self, session)
        page.send("Runtime.enable")
        page.send("Page.enable")
        page.send("Emulation.setDeviceMetricsOverride",
                  {"width": width, "height": height, "deviceScaleFactor": scale, "mobile": False})
        return page

    def close(self):
        try:
            self.send("Browser.close", timeout=5)
        except BrowserError:
            pass
        try:
            self._process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self._process.kill()
            self._process.wait()
        for fd in (self._to_browser, self._from_browser):
            try:
                os.close(fd)
            except OSError:
                pass
        shutil.rmtree(self._profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class Page:
    def __init__(self, browser, session):
        self.browser = browser
        self.session = session
        self.console = []  # (type, text) in order

    def send(self, method, params=None, timeout=30):
        return self.browser.send(method, params, session=self.session, timeout=timeout)

    def pump(self):
        """Takes the console lines that came."""
        for e in self.browser.events("Runtime.consoleAPICalled", self.session):
            p = e["params"]
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in p.get("args", []))
            self.console.append((p.get("type"), text))
        for e in self.browser.events("Runtime.exceptionThrown", self.session):
            details = e["params"]["exceptionDetails"]
            where = "%s:%s" % (details.get("url", ""), details.get("lineNumber", ""))
            self.console.append(("exception", "%s %s (%s)" % (details.get("text", ""), details.get("exception", {}).get("description", ""), where)))

    def before_load(self, source):
        self.send("Page.addScriptToEvaluateOnNewDocument", {"source": source})

    def navigate(self, url):
        self.send("Page.navigate", {"url": url})

    def reload(self):
        self.send("Page.reload", {"ignoreCache": False})

    def evaluate(self, expression):
        result = self.send("Runtime.evaluate", {"expression": expression, "returnByValue": True})
        if "exceptionDetails" in result:
            raise BrowserError("%s: %s" % (expression, result["exceptionDetails"].get("text")))
        return result["result"].get("value")

    def wait_for(self, expression, timeout, every=0.1):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self.pump()
            value = self.evaluate(expression)
            if value:
                return value
            time.sleep(every)
        raise BrowserError("%s was not true within %d s" % (expression, timeout))

    def mouse(self, kind, x, y):
        """A real mouse event at CSS pixel (x, y) of the page: kind is pressed, moved or released."""
        self.send("Input.dispatchMouseEvent", {
            "type": {"pressed": "mousePressed", "moved": "mouseMoved", "released": "mouseReleased"}[kind],
            "x": x, "y": y, "button": "left", "buttons": 0 if kind == "released" else 1, "clickCount": 1})

    def screenshot(self):
        """The page as the browser shows it, a PNG's bytes."""
        return base64.b64decode(self.send("Page.captureScreenshot", {"format": "png"})["data"])
