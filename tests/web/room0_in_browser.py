#!/usr/bin/env python3
"""Room 0 played in the page, in a real headless Chromium: the same script as the headless
story test, its pointer lines as real mouse events on the canvas, the transcript read from the
page's console. The page's story must be the headless runner's story of the same script, and
hold the milestones of room 0; a screenshot taken by the browser must show the room; a reload
must find what the first visit stored; a second tab must refuse to start. Then the browser's
storage fails on purpose (window.vezerStorageFault): a copy into it that fails must be told on
the page and in the log, and told again when a good copy took what waited; a first read that
fails must be told, and the visit after it must find what was stored before, untouched.

    tests/web/room0_in_browser.py --web build-web --vezer build/bin/vezer [--shots DIR]

Exits 77 (skipped) when there is no web build or no Chromium, unless --require is given."""
import argparse
import functools
import http.server
import json
import os
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402
from story import story  # noqa: E402

SKIP = 77
HERE = os.path.dirname(os.path.abspath(__file__))
POINTER = {"down", "move", "up", "tap"}

# What room 0 shows whatever else changes: the room, the tutorial, a hit and a star lost, the
# retry, the way home.
MILESTONES = ["scene Room0_Jungle_1", "text 1/3", "series over", "hit", "stars 2", "press RetryButton", "stars 3",
              "press HomeButton", "scene MenuScene"]


# How each check's failure starts.
FAILURE_OF = {"story": "the page's story differs", "milestones": "the page's story lacks", "screenshot": ("no screenshot", "the screenshot"),
              "second tab": "a second tab", "reload": "the reload", "failed copy": "a failed copy", "failed read": "a failed read"}

# The test's own switch for the page's storage faults: "&storage-fault=copy" or "=read" in the
# address sets window.vezerStorageFault before page.js runs.
FAULT_SWITCH = "const f = new URLSearchParams(location.search).get('storage-fault'); if (f) window.vezerStorageFault = f;"
NOTICE = "document.getElementById('notice').hidden ? '' : document.getElementById('notice').textContent"


def failed_copy(page, url):
    """A visit whose copies into the browser's storage fail until the test lets them succeed:
    the problems found (the page's notice, the log)."""
    problems = []
    page.navigate("about:blank")
    page.wait_for("location.href === 'about:blank'", 30)
    page.console.clear()
    page.before_load("window.vezerScript = %s;" % json.dumps("120 quit\n"))
    page.navigate(url + "&storage-fault=copy")
    page.wait_for("window.vezer && (window.vezer.started || window.vezer.endReason)", 120)
    told = page.wait_for(NOTICE, 60)
    if not told.startswith("Your progress cannot be saved right now: the browser's storage did not take it (the test's fault)"):
        problems.append("the page told %r" % told)
    # The count of starts is written (and its copy fails) a little later; then the fault is lifted.
    deadline = time.monotonic() + 60
    while not any("Firebase Init Successes" in l for l in console_lines(page)) and time.monotonic() < deadline:
        time.sleep(0.1)
    page.evaluate("window.vezerStorageFault = ''; window.dispatchEvent(new Event('pagehide'))")   # the next copy takes it
    again = page.wait_for("(%s) === 'Your progress is saved again.'" % NOTICE, 30)
    if not again:
        problems.append("the page did not tell that progress is saved again")
    page.pump()
    logged = [t for _, t in page.console if "Storage: " in t and not t.startswith("{")]   # the log, not its transcript echo
    if sum("your progress cannot be saved right now" in t for t in logged) != 1 or not any("progress is saved again" in t for t in logged):
        problems.append("the log told %s" % logged)
    starts = [l for l in console_lines(page) if "Firebase Init Successes" in l]
    if not starts or "Successes: 3" not in starts[0]:
        problems.append("its count of starts was not the third (%s)" % starts)
    return ["a failed copy: " + p for p in problems]


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(folder):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Quiet, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def split_script(text):
    """The script's pointer lines (time, command, x, y) and the rest, for the page."""
    pointer, rest = [], []
    for line in text.splitlines():
        words = line.split()
        if len(words) >= 4 and words[1] in POINTER and not line.lstrip().startswith("#"):
            pointer.append((float(words[0]), words[1], float(words[2]), float(words[3])))
        else:
            rest.append(line)
    return pointer, "\n".join(rest) + "\n"


def headless_story(vezer, script_path, folder):
    transcript = os.path.join(folder, "headless.jsonl")
    subprocess.run([vezer, "--headless", "--quiet", "--script", script_path, "--data-dir", os.path.join(folder, "data"),
                    "--transcript", transcript], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(transcript, encoding="utf-8") as f:
        return story(f.read().splitlines())


def png_pixels(data):
    """Width, height and RGB rows of a PNG (8-bit RGB or RGBA, as browsers write them)."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    at, chunks, width = 8, [], 0
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6), "an 8-bit RGB(A) PNG"
            step = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            chunks.append(body)
        at += 12 + length
    raw = zlib.decompress(b"".join(chunks))
    stride = width * step
    rows, previous, i = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - step] if x >= step else 0
            b = previous[x]
            c = previous[x - step] if x >= step else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, step, rows


def picture_problem(png, box):
    """Why the canvas part of a screenshot is not a picture of a room (None when it is one)."""
    width, height, step, rows = png_pixels(png)
    x0, y0, x1, y1 = [int(round(v)) for v in box]
    colours, luminance = set(), []
    for y in range(max(0, y0), min(height, y1), 4):
        row = rows[y]
        for x in range(max(0, x0), min(width, x1), 4):
            r, g, b = row[x * step], row[x * step + 1], row[x * step + 2]
            colours.add((r >> 3, g >> 3, b >> 3))
            luminance.append(0.299 * r + 0.587 * g + 0.114 * b)
    if not luminance:
        return "the canvas is not in the picture"
    mean = sum(luminance) / len(luminance)
    spread = (sum((v - mean) ** 2 for v in luminance) / len(luminance)) ** 0.5
    if len(colours) < 40 or spread < 12:
        return "the canvas is flat (%d colours, spread %.1f)" % (len(colours), spread)
    return None


def console_lines(page):
    page.pump()
    return [text for kind, text in page.console if kind == "log" and text.startswith("{")]


def play(page, url, pointer, page_script, until, shot_at=None):
    """Plays a script in the page; the screenshot at `shot_at` s of the game's time, if asked."""
    page.navigate("about:blank")
    page.wait_for("location.href === 'about:blank'", 30)
    page.console.clear()
    page.before_load("window.vezerScript = %s;" % json.dumps(page_script))
    page.navigate(url)
    page.wait_for("window.vezer && (window.vezer.started || window.vezer.endReason)", 120)
    reason = page.evaluate("window.vezer.endReason")
    if reason:
        raise AssertionError("the page did not start: " + reason)
    # Screen pixels (the canvas's drawing buffer, origin bottom-left) to the page's CSS pixels.
    box = page.evaluate("(() => { const c = document.getElementById('game'); const r = c.getBoundingClientRect();"
                        " return [r.left, r.top, r.width, r.height, c.width, c.height]; })()")
    left, top, css_w, css_h, screen_w, screen_h = box
    to_page = lambda x, y: (left + x * css_w / screen_w, top + (screen_h - y) * css_h / screen_h)
    pending, shot = list(pointer), None
    deadline = time.monotonic() + until * 3 + 60
    while time.monotonic() < deadline:
        if page.evaluate("window.vezer.ended"):
            break
        now = page.evaluate("window.vezer.time()")
        while pending and pending[0][0] <= now:
            _, command, x, y = pending.pop(0)
            px, py = to_page(x, y)
            for kind in {"down": ["pressed"], "move": ["moved"], "up": ["released"], "tap": ["pressed", "released"]}[command]:
                page.mouse(kind, px, py)
        if shot_at is not None and shot is None and now >= shot_at:
            shot = page.screenshot()
        page.pump()
        time.sleep(0.02)
    else:
        tail = "\n    ".join(text for _, text in page.console[-12:])
        raise AssertionError("the page's game did not end within %d s (its time %s, it says \"%s\"); its console ends:\n    %s" % (
            until * 3 + 60, page.evaluate("window.vezer.time()"), page.evaluate("document.getElementById('status').textContent"), tail))
    return console_lines(page), shot, (left, top, left + css_w, top + css_h)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--web", required=True, help="the web build (build-web)")
    parser.add_argument("--vezer", required=True, help="the headless runner, for the reference story")
    parser.add_argument("--script", default=os.path.join(HERE, "room0.txt"))
    parser.add_argument("--chromium", help="the browser (default: chromium on PATH, or VEZER_CHROMIUM)")
    parser.add_argument("--shots", help="keep the screenshots in this folder")
    parser.add_argument("--require", action="store_true", help="fail, not skip, without a web build or a browser")
    args = parser.parse_args()
    args.require = args.require or os.environ.get("VEZER_WEB_REQUIRE") == "1"

    missing = [f for f in ("index.html", "page.js", "vezer.js", "vezer.wasm", "vezer.data") if not os.path.isfile(os.path.join(args.web, f))]
    chromium = cdp.find_chromium(args.chromium)
    if missing or not chromium:
        why = ("no web build in %s (make web)" % args.web) if missing else "no Chromium (make web installs Debian's)"
        print(("FAILED: " if args.require else "skipped: ") + why)
        return 1 if args.require else SKIP

    with open(args.script, encoding="utf-8") as f:
        pointer, page_script = split_script(f.read())
    with tempfile.TemporaryDirectory(prefix="vezer-web-test-") as work:
        expected = headless_story(args.vezer, args.script, work)
        server = serve(args.web)
        # A fixed step a frame: the page counts the game's time as the headless runner does, however
        # busy the machine (the script's times are the game's).
        url = "http://127.0.0.1:%d/?transcript&density=2&step=%.10f" % (server.server_address[1], 1 / 60)
        failures = []
        try:
            with cdp.Browser(chromium) as browser:
                # 540 × 960 CSS pixels at twice the density: the page's screen is the headless 1080 × 1920.
                page = browser.new_page(540, 960, scale=2)
                page.before_load(FAULT_SWITCH)
                lines, shot, box = play(page, url, pointer, page_script, 40, shot_at=12)
                got = story(lines)
                if got != expected:
                    failures.append("the page's story differs from the headless runner's:\n  page:     %s\n  headless: %s" % (got, expected))
                for m in MILESTONES:
                    if m not in got:
                        failures.append("the page's story lacks \"%s\"" % m)
                if shot is None:
                    failures.append("no screenshot was taken during the room")
                else:
                    if args.shots:
                        os.makedirs(args.shots, exist_ok=True)
                        with open(os.path.join(args.shots, "room0.png"), "wb") as f:
                            f.write(shot)
                    problem = picture_problem(shot, [v * 2 for v in box])
                    if problem:
                        failures.append("the screenshot does not show the room: " + problem)
                first = [l for l in lines if "Firebase Init Successes" in l]

                # A second tab of the same game refuses to start, and says why.
                other = browser.new_page(540, 960)
                other.navigate(url)
                reason = other.wait_for("window.vezer && window.vezer.endReason", 60)
                text = other.evaluate("document.getElementById('status').textContent")
                if reason != "another tab plays" or "another tab" not in text:
                    failures.append("a second tab started (%r, %r)" % (reason, text))
                other.send("Page.close")

                # A reload finds what the first visit stored: its count of starts, and the install.
                lines, _, _ = play(page, url, [], "4 quit\n", 4)
                again = [l for l in lines if "Firebase Init Successes" in l]
                if not first or "Successes: 1" not in first[0] or not again or "Successes: 2" not in again[0]:
                    failures.append("the reload did not keep the stored count of starts (%s, then %s)" % (first, again))
                if not any('"first_launch":"false"' in l for l in lines):
                    failures.append("the reload was taken for a first launch")

                # A copy into the storage fails: told, the game plays on, the next copy takes it.
                failures += failed_copy(page, url)

                # The first read of the storage fails: told; the game plays a fresh start that
                # writes nothing to the storage, so the next visit finds the third start's store.
                lines, _, _ = play(page, url + "&storage-fault=read", [], "4 quit\n", 4)
                told = page.evaluate(NOTICE)
                if not told.startswith("The saved progress could not be read from the browser's storage;"):
                    failures.append("a failed read was told on the page as %r" % told)
                if not any("the saved progress could not be read from the browser's storage" in t for _, t in page.console):
                    failures.append("a failed read was not told in the log")
                lines, _, _ = play(page, url, [], "4 quit\n", 4)
                after = [l for l in lines if "Firebase Init Successes" in l]
                if not after or "Successes: 4" not in after[0]:
                    failures.append("a failed read changed the stored progress: the next visit's count of starts was %s, not the fourth" % after)
        finally:
            server.shutdown()
    # One line a check: the story, its milestones, the screenshot, the second tab, the reload, the storage's faults.
    checks = ["story", "milestones", "screenshot", "second tab", "reload", "failed copy", "failed read"]
    failed = {c for c in checks for f in failures if f.startswith(FAILURE_OF[c])}
    for f in failures:
        print("FAILED: " + f)
    for c in checks:
        print("%-12s %s" % (c, "failed" if c in failed else "passed"))
    print("%d passed, %d failed" % (len(checks) - len(failed), len(failed)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
