#!/usr/bin/env python3
"""Soak and sanitizer runs of the autoplay: many rooms in one process, memory and errors checked.

    tools/soak.py --vezer build/bin/vezer --rooms 2000     # the soak (make soak)
    tools/soak.py --vezer build-asan/bin/vezer --every-room # each shipped room once (make asan-autoplay)

The child is `vezer --headless --autoplay --rooms N --seed S --data-dir D --transcript T
--summary` on a fresh data folder (docs/autoplay.md). Its peak memory (VmHWM) and resident
set (VmRSS) are read from /proc/<pid>/status once the first rooms are played (the start:
loading and the first rooms' content are in) and at the end; a summary line "memory start|end: VmHWM N kB, VmRSS
N kB" printed by the run itself is used instead when there is one. The run fails when it
exits with an error, when its transcript holds an error line not allowed by --allow-error,
or (with --max-growth-kb, 1024 for the soak) when the peak grew more than that from start
to end. Python 3 standard library only.
"""
import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MEMORY_LINE = re.compile(r"memory (start|end): VmHWM (\d+) kB, VmRSS (\d+) kB")


def room_scenes():
    """The first scene of each room -> room index, from the shipped room list."""
    with open(os.path.join(ROOT, "content", "templates", "Sequencing.json")) as f:
        sequencing = json.load(f)
    scenes = {}
    for component in sequencing.get("components", []):
        if component.get("type") != "ScenesInGames":
            continue
        for room, record in enumerate(component.get("_scenesForSingleGame", [])):
            names = record.get("SceneNames", [])
            if names:
                scenes[names[0]] = room
    return scenes


def read_memory(pid):
    """(VmHWM, VmRSS) in kB of a running process, or None once it is gone."""
    try:
        with open("/proc/%d/status" % pid) as f:
            fields = dict(line.split(":", 1) for line in f if ":" in line)
        return int(fields["VmHWM"].split()[0]), int(fields["VmRSS"].split()[0])
    except (OSError, KeyError, ValueError):
        return None


class TranscriptFollower:
    """Reads the transcript as it grows: room starts and error lines."""

    def __init__(self, path, scenes):
        self.path, self.scenes = path, scenes
        self.offset, self.partial = 0, ""
        self.room_starts, self.errors, self.lines = 0, [], 0

    def poll(self):
        try:
            with open(self.path, "rb") as f:
                f.seek(self.offset)
                chunk = f.read()
        except OSError:
            return
        self.offset += len(chunk)
        text = self.partial + chunk.decode("utf-8", "replace")
        lines = text.split("\n")
        self.partial = lines.pop()
        for line in lines:
            self.lines += 1
            try:
                record = json.loads(line)
            except ValueError:
                self.errors.append("a transcript line that is not JSON: " + line[:200])
                continue
            kind = record.get("kind")
            # A room starts with its first scene.
            if kind == "scene" and record.get("name") in self.scenes:
                self.room_starts += 1
            elif kind == "log" and record.get("level") in ("error", "critical"):
                self.errors.append(record.get("text", line))


# Error lines a fresh profile's run gives by design: the village's first visit finds no house.txt
# yet (it starts empty, and the first build makes the file).
EXPECTED_ERRORS = [r"^File not found$"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--vezer", default=os.path.join(ROOT, "build", "bin", "vezer"))
    parser.add_argument("--rooms", type=int, default=2000)
    parser.add_argument("--every-room", action="store_true", help="play each shipped room once")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--max-growth-kb", type=int, default=None,
                        help="fail when the peak grows more than this from start to end (the soak: 1024)")
    parser.add_argument("--allow-error", action="append", default=[],
                        help="a regular expression of error lines the run asks for")
    parser.add_argument("--keep", help="keep the data folder and transcript in this folder")
    args = parser.parse_args()

    scenes = room_scenes()
    rooms = len(scenes) if args.every_room else args.rooms
    if args.max_growth_kb is None and not args.every_room and rooms >= 1000:
        args.max_growth_kb = 1024
    work = args.keep or tempfile.mkdtemp(prefix="vz-soak-")
    os.makedirs(os.path.join(work, "data"), exist_ok=True)
    transcript = os.path.join(work, "transcript.jsonl")
    if os.path.exists(transcript):
        os.remove(transcript)   # a kept folder's last transcript must not be read as this one
    command = [args.vezer, "--headless", "--autoplay", "--rooms", str(rooms), "--seed", str(args.seed),
               "--data-dir", os.path.join(work, "data"), "--transcript", transcript, "--summary", "--quiet"]
    print("soak:", " ".join(command), flush=True)
    started = time.monotonic()
    child = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    follower = TranscriptFollower(transcript, scenes)
    warm_up = max(1, min(20, rooms // 20))
    start = end = None
    output = []
    # The child's output is read on a thread; the memory and the transcript meanwhile.
    reader = threading.Thread(target=lambda: output.extend(child.stdout), daemon=True)
    reader.start()
    while child.poll() is None:
        follower.poll()
        memory = read_memory(child.pid)
        if memory:
            end = memory
            if start is None and follower.room_starts > warm_up:
                start = memory
        time.sleep(0.05)
    reader.join()
    follower.poll()
    seconds = time.monotonic() - started
    code = child.returncode

    summary = "".join(output)
    told = {m.group(1): (int(m.group(2)), int(m.group(3))) for m in MEMORY_LINE.finditer(summary)}
    if "start" in told and "end" in told:
        start, end = told["start"], told["end"]
    failures = []
    if code != 0:
        failures.append("the run exited with %d:\n%s" % (code, summary[-3000:]))
    allowed = EXPECTED_ERRORS + args.allow_error
    unasked = [e for e in follower.errors if not any(re.search(a, e) for a in allowed)]
    failures += ["an error the run did not ask for: " + e for e in unasked[:20]]
    if follower.room_starts < rooms:
        failures.append("%d rooms started, %d asked for" % (follower.room_starts, rooms))
    growth = None
    if start and end:
        growth = end[0] - start[0]
        print("memory start: VmHWM %d kB, VmRSS %d kB" % start)
        print("memory end:   VmHWM %d kB, VmRSS %d kB (peak growth %+d kB, resident %+d kB)"
              % (end[0], end[1], growth, end[1] - start[1]))
        if args.max_growth_kb is not None and growth >= args.max_growth_kb:
            failures.append("the peak grew by %d kB (limit %d kB)" % (growth, args.max_growth_kb))
    elif args.max_growth_kb is not None:
        failures.append("no memory reading at the start and the end (the run was too short to measure)")
    print("soak: %d rooms started, %d transcript lines, %d error lines, %.1f s"
          % (follower.room_starts, follower.lines, len(follower.errors), seconds))
    if not args.keep and not failures:
        shutil.rmtree(work, ignore_errors=True)
    for f in failures:
        print("soak: FAILED:", f)
    if failures and not args.keep:
        print("soak: the data folder and transcript are kept in", work)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
