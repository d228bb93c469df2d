#!/usr/bin/env python3
"""Makes a strip of frames of the game: one screenshot per moment, side by side in a PNG,
for the docs (a hit, a trap's phases, …). Each frame is the game's own screenshot option
(`vezer --screenshot F --at T --script S`), so the strip shows what the window shows.

    python3 tools/make_strip.py --script play.txt --at 12.3,12.6,12.9 --out docs/strip.png
    python3 tools/make_strip.py --script play.txt --at 5,6 --crop 0,200,540,500 --shrink 2 --out s.png
    python3 tools/make_strip.py --content tests/fixtures/traps --script S --at 2,3 --out s.png

--crop X,Y,W,H keeps that part of each frame (pixels of the window, 540 × 960 unless --size,
from the top left); --shrink N makes every frame N times smaller (the mean of N × N pixels). Frames are
joined left to right with a 6-pixel dark gap. Only the standard library is used; the PNGs
are read and written here.
"""

import argparse
import os
import struct
import subprocess
import sys
import tempfile
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GAP = 6
GAP_COLOR = (24, 28, 32)


def read_png(path):
    """(width, height, rows of (r, g, b) tuples) of an 8-bit RGB or RGBA PNG."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit("%s: not a PNG" % path)
    pos, idat, width, height, kind = 8, b"", 0, 0, 0
    while pos < len(data):
        length, tag = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if tag == b"IHDR":
            width, height, depth, kind, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or kind not in (2, 6) or interlace:
                raise SystemExit("%s: only 8-bit RGB or RGBA PNGs without interlacing are read" % path)
        elif tag == b"IDAT":
            idat += body
        elif tag == b"IEND":
            break
    channels = 3 if kind == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind_of_filter, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind_of_filter == 1:
                line[i] = (line[i] + a) & 255
            elif kind_of_filter == 2:
                line[i] = (line[i] + b) & 255
            elif kind_of_filter == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind_of_filter == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows


def write_png(path, width, height, rows):
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for pixel in row:
            raw += bytes(pixel)

    def chunk(tag, body):
        return struct.pack(">I", len(body)) + tag + body + struct.pack(">I", zlib.crc32(tag + body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def crop(rows, box):
    x, y, w, h = box
    return [row[x:x + w] for row in rows[y:y + h]]


def shrink(rows, n):
    if n <= 1:
        return rows
    out = []
    for y in range(0, len(rows) - n + 1, n):
        line = []
        for x in range(0, len(rows[0]) - n + 1, n):
            total = [0, 0, 0]
            for dy in range(n):
                for dx in range(n):
                    p = rows[y + dy][x + dx]
                    total[0] += p[0]
                    total[1] += p[1]
                    total[2] += p[2]
            line.append(tuple(v // (n * n) for v in total))
        out.append(line)
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--vezer", default=os.path.join(ROOT, "build", "bin", "vezer"))
    parser.add_argument("--script", help="the script each screenshot plays (or --autoplay)")
    parser.add_argument("--autoplay", metavar="ROOMS", help="the autoplay bot plays this many rooms from a fresh data folder")
    parser.add_argument("--at", required=True, help="moments in seconds, comma-separated")
    parser.add_argument("--out", required=True)
    parser.add_argument("--crop", help="X,Y,W,H")
    parser.add_argument("--shrink", type=int, default=1)
    parser.add_argument("--seed", default=None)
    parser.add_argument("--size", default=None, help="WxH of the window (the script's taps are in its pixels)")
    parser.add_argument("--content", default=None, help="the content folder to play (default: the shipped one)")
    args = parser.parse_args()
    if not args.script and not args.autoplay:
        parser.error("give --script or --autoplay")
    box = tuple(int(v) for v in args.crop.split(",")) if args.crop else None
    frames = []
    with tempfile.TemporaryDirectory() as folder:
        for i, moment in enumerate(args.at.split(",")):
            shot = os.path.join(folder, "frame%d.png" % i)
            command = [args.vezer, "--screenshot", shot, "--at", moment.strip(), "--quiet"]
            if args.script:
                command += ["--script", args.script]
            if args.autoplay:
                command += ["--autoplay", "--rooms", args.autoplay, "--data-dir", os.path.join(folder, "data%d" % i)]
            if args.seed is not None:
                command += ["--seed", args.seed]
            if args.size is not None:
                command += ["--size", args.size]
            if args.content is not None:
                command += ["--content", args.content]
            if subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode != 0:
                raise SystemExit("the screenshot at %s s failed" % moment)
            _, _, rows = read_png(shot)
            if box:
                rows = crop(rows, box)
            frames.append(shrink(rows, args.shrink))
    height = min(len(f) for f in frames)
    rows = []
    for y in range(height):
        line = []
        for i, f in enumerate(frames):
            if i:
                line += [GAP_COLOR] * GAP
            line += f[y]
        rows.append(line)
    write_png(args.out, len(rows[0]), height, rows)
    print("wrote %s: %d frames, %d x %d" % (args.out, len(frames), len(rows[0]), height))
    return 0


if __name__ == "__main__":
    sys.exit(main())
