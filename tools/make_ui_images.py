#!/usr/bin/env python3
"""Writes the interface's icons into content/images/ui/ as small PNG files.

Every icon is white on a clear background (the sprite catalogue tints it), drawn from
simple shapes with 4 × 4 samples a pixel, so the files are the same on every machine:

    python3 tools/make_ui_images.py            # into content/images/ui/
    python3 tools/make_ui_images.py --check    # exits 1 when the files on disk differ

Only the standard library is used.
"""

import argparse
import math
import os
import struct
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "content", "images", "ui")
SAMPLES = 4


def png(width, height, alpha_rows):
    """RGBA PNG bytes: white, with the given alpha (0 … 255) per pixel."""
    raw = bytearray()
    for row in alpha_rows:
        raw.append(0)
        for a in row:
            raw += bytes((255, 255, 255, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


def render(size, inside):
    """`inside(x, y)` with x, y in [-1, 1] (y up) tells whether a point is covered."""
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            hits = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px + (sx + 0.5) / SAMPLES) / size * 2.0 - 1.0
                    y = 1.0 - (py + (sy + 0.5) / SAMPLES) / size * 2.0
                    if inside(x, y):
                        hits += 1
            row.append(round(255 * hits / (SAMPLES * SAMPLES)))
        rows.append(row)
    return rows


def in_polygon(x, y, points):
    inside = False
    j = len(points) - 1
    for i, (xi, yi) in enumerate(points):
        xj, yj = points[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def segment_distance(x, y, a, b):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - ax - t * dx, y - ay - t * dy)


def star(x, y):
    points = []
    for k in range(10):
        r = 0.95 if k % 2 == 0 else 0.42
        angle = math.pi / 2 + k * math.pi / 5
        points.append((r * math.cos(angle), r * math.sin(angle) - 0.06))
    return in_polygon(x, y, points)


def round_shape(x, y):
    return x * x + y * y <= 0.96 * 0.96


def check(x, y):
    return min(segment_distance(x, y, (-0.62, 0.02), (-0.2, -0.45)),
               segment_distance(x, y, (-0.2, -0.45), (0.66, 0.5))) <= 0.15


def finger(x, y):
    """A hand pointing down: the index finger, three folded fingers and the wrist."""
    index = abs(x + 0.12) <= 0.15 and -0.92 <= y <= 0.1 or math.hypot(x + 0.12, y + 0.92) <= 0.15
    palm = -0.3 <= x <= 0.55 and -0.05 <= y <= 0.55
    knuckles = any(math.hypot(x - cx, y + 0.05) <= 0.14 for cx in (0.14, 0.4))
    thumb = segment_distance(x, y, (0.55, 0.35), (0.78, 0.02)) <= 0.12
    wrist = -0.2 <= x <= 0.5 and 0.55 <= y <= 0.95
    return index or palm or knuckles or thumb or wrist


def home(x, y):
    roof = in_polygon(x, y, [(-0.85, 0.05), (0.0, 0.82), (0.85, 0.05)])
    body = -0.58 <= x <= 0.58 and -0.78 <= y <= 0.1
    door = -0.16 <= x <= 0.16 and -0.78 <= y <= -0.25
    return (roof or body) and not door


def retry(x, y):
    r = math.hypot(x, y)
    angle = math.degrees(math.atan2(y, x)) % 360
    ring = 0.48 <= r <= 0.74 and not (20 <= angle <= 75)
    head = in_polygon(x, y, [(0.3, 0.36), (0.95, 0.36), (0.63, 0.9)])
    return ring or head


def gear(x, y):
    r = math.hypot(x, y)
    angle = math.atan2(y, x)
    tooth = math.cos(8 * angle) > 0.25
    outer = 0.9 if tooth else 0.7
    return 0.3 <= r <= outer


def ray(x, y):
    """A sunburst of twelve beams, the light behind a piece just won."""
    r = math.hypot(x, y)
    angle = math.atan2(y, x)
    return r <= 0.98 and math.cos(12 * angle) > 0.55 - 0.4 * r


ICONS = {"star": star, "round": round_shape, "check": check, "finger": finger, "home": home, "retry": retry, "gear": gear,
         "ray": ray}
SIZE = 96


def outputs():
    return {name + ".png": png(SIZE, SIZE, render(SIZE, shape)) for name, shape in ICONS.items()}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="exit 1 when the files on disk differ")
    args = parser.parse_args()
    files = outputs()
    if args.check:
        stale = [n for n, data in files.items()
                 if not os.path.exists(os.path.join(OUT, n)) or open(os.path.join(OUT, n), "rb").read() != data]
        for n in stale:
            print("out of date: content/images/ui/" + n)
        sys.exit(1 if stale else 0)
    os.makedirs(OUT, exist_ok=True)
    for n, data in files.items():
        with open(os.path.join(OUT, n), "wb") as f:
            f.write(data)
    print("wrote %d icons to content/images/ui/" % len(files))


if __name__ == "__main__":
    main()
