#!/usr/bin/env python3
"""Draws the puzzle screens' images into content/images/puzzles/ as PNG files.

The lock (its body, ring, shackle, paddle and targets), the round spots and tiles, the
buttons, the three pipe pieces and the tutorial's finger. Shapes are signed distance
fields with a one-pixel soft edge, so the files are the same on every machine and can be
made again at any time:

    python3 tools/make_puzzle_sprites.py            # into content/images/puzzles/
    python3 tools/make_puzzle_sprites.py --out DIR  # somewhere else

Shapes meant to be tinted by their image's colour are drawn in white and greys; the pipe
pieces and the finger carry their own colours. Only the standard library is used.
"""

import argparse
import math
import os
import struct
import zlib


def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def coverage(d):
    """How much of a pixel a shape covers, from its signed distance (negative inside)."""
    return clamp(0.5 - d)


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def over(top, bottom):
    """Porter-Duff "over" of two straight-alpha RGBA colours (0 … 1)."""
    ta, ba = top[3], bottom[3]
    a = ta + ba * (1.0 - ta)
    if a <= 0.0:
        return (0.0, 0.0, 0.0, 0.0)
    rgb = tuple((top[i] * ta + bottom[i] * ba * (1.0 - ta)) / a for i in range(3))
    return rgb + (a,)


def hex_colour(text, alpha=1.0):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (0, 2, 4)) + (alpha,)


# ---- distance functions (pixel units) -------------------------------------------------------

def circle(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) - r


def round_box(x, y, cx, cy, hw, hh, r):
    qx = abs(x - cx) - hw + r
    qy = abs(y - cy) - hh + r
    return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - r


def capsule(x, y, ax, ay, bx, by, r):
    px, py = x - ax, y - ay
    vx, vy = bx - ax, by - ay
    t = clamp((px * vx + py * vy) / (vx * vx + vy * vy))
    return math.hypot(px - vx * t, py - vy * t) - r


def band(d, half):
    """A band of half-width `half` around the zero line of `d`."""
    return abs(d) - half


# ---- drawing --------------------------------------------------------------------------------

def draw(width, height, shade):
    """`shade(x, y)` gives an RGBA colour (0 … 1) for the pixel centre (x, y), y downwards."""
    rows = []
    for j in range(height):
        row = bytearray([0])
        for i in range(width):
            r, g, b, a = shade(i + 0.5, j + 0.5)
            a = clamp(a)
            row += bytes((int(clamp(r) * 255 + 0.5), int(clamp(g) * 255 + 0.5), int(clamp(b) * 255 + 0.5), int(a * 255 + 0.5)))
        rows.append(bytes(row))
    return width, height, b"".join(rows)


def write_png(path, image):
    width, height, raw = image

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", header))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def outlined(d, fill, edge, edge_width):
    """A shape of colour `fill` with an inner rim of colour `edge`."""
    a = coverage(d)
    if a <= 0.0:
        return (0.0, 0.0, 0.0, 0.0)
    c = mix(edge, fill, clamp(-d / edge_width - 0.5)) if edge_width > 0 else fill
    return c[:3] + (c[3] * a,)


WHITE = (1.0, 1.0, 1.0, 1.0)
RIM = (0.72, 0.72, 0.72, 1.0)


# ---- the lock -------------------------------------------------------------------------------

def disc(size=128):
    c = size / 2.0

    def shade(x, y):
        d = circle(x, y, c, c, c - 2)
        # A little light from the top left.
        light = 1.0 - 0.14 * clamp(math.hypot(x - c * 0.7, y - c * 0.7) / c)
        return outlined(d, (light, light, light, 1.0), RIM, 5.0)
    return draw(size, size, shade)


def ring(size=512):
    """The track the targets lie on: outer radius 0.98, inner 0.82 of the half size."""
    c = size / 2.0
    mid, half = c * 0.90, c * 0.08

    def shade(x, y):
        r = math.hypot(x - c, y - c)
        d = band(r - mid, half)
        groove = 0.82 + 0.18 * clamp(abs(r - mid) / half)
        return outlined(d, (groove, groove, groove, 1.0), (0.6, 0.6, 0.6, 1.0), 3.0)
    return draw(size, size, shade)


def shackle(width=512, height=440):
    """The padlock's shackle: a thick arch whose legs run down behind the body."""
    cx, top = width / 2.0, 40.0
    radius, half = 170.0, 42.0
    cy = top + radius + half

    def shade(x, y):
        if y < cy:
            d = band(math.hypot(x - cx, y - cy) - radius, half)
        else:
            d = min(band(x - (cx - radius), half), band(x - (cx + radius), half))
        # A rounded bar: light along its middle.
        t = clamp(-d / half)
        v = 0.55 + 0.45 * math.sin(t * math.pi / 2)
        return outlined(d, (v, v, v, 1.0), (0.35, 0.35, 0.35, 1.0), 4.0)
    return draw(width, height, shade)


def paddle(width=64, height=512):
    cx = width / 2.0
    r = width / 2.0 - 4

    def shade(x, y):
        d = capsule(x, y, cx, r + 4, cx, height - r - 4, r)
        v = 0.8 + 0.2 * clamp(1.0 - abs(x - cx) / r)
        return outlined(d, (v, v, v, 1.0), RIM, 5.0)
    return draw(width, height, shade)


def target(width=256, height=96):
    """A piece of the ring, curved as the ring is where it lies (radius 315 units, drawn
    at 1.6 pixels a unit, 72 units either side of its middle)."""
    scale = 1.6
    radius = 315.0 * scale
    cx, cy = width / 2.0, height / 2.0 + radius
    half = 17.0 * scale
    extent = 58.0 / 315.0

    def shade(x, y):
        r = math.hypot(x - cx, y - cy)
        a = math.atan2(x - cx, cy - y)
        along = (abs(a) - extent) * radius
        dr = abs(r - radius)
        if along > 0:
            d = math.hypot(along, dr) - half
        else:
            d = dr - half
        v = 0.85 + 0.15 * clamp(1.0 - dr / half)
        return outlined(d, (v, v, v, 1.0), (0.62, 0.62, 0.62, 1.0), 4.0)
    return draw(width, height, shade)


# ---- panels and buttons ---------------------------------------------------------------------

def rounded(width, height, corner):
    def shade(x, y):
        d = round_box(x, y, width / 2.0, height / 2.0, width / 2.0 - 2, height / 2.0 - 2, corner)
        v = 1.0 - 0.1 * clamp(y / height)
        return outlined(d, (v, v, v, 1.0), (0.78, 0.78, 0.78, 1.0), 4.0)
    return draw(width, height, shade)


# ---- pipe pieces (256 × 256, a cell; x right, y up, from -1 to 1) -----------------------------

PIPE_HALF = 0.24
FLANGE_HALF = 0.33
STEEL_LIGHT = hex_colour("#cfe3f1")
STEEL_DARK = hex_colour("#3e6a8c")
STEEL_EDGE = hex_colour("#1c3347")


def piece(shape, size=256):
    """`shape(u, v)` gives (distance in cell units, shading 0 … 1) for the cell point (u, v)."""
    half = size / 2.0

    def shade(x, y):
        u, v = (x - half) / half, (half - y) / half
        d, t = shape(u, v)
        if d is None:
            return (0.0, 0.0, 0.0, 0.0)
        body = mix(STEEL_LIGHT, STEEL_DARK, clamp(t))
        return outlined(d * half, body, STEEL_EDGE, 5.0)
    return draw(size, size, shade)


def flange(u, v, cu, cv, along_u):
    """The collar where a pipe leaves the cell, centred on (cu, cv)."""
    hw, hh = (0.10, FLANGE_HALF) if along_u else (FLANGE_HALF, 0.10)
    return round_box(u, v, cu, cv, hw, hh, 0.03)


def with_flanges(body, t, flanges, across):
    """The pipe's body, or a flange where one lies over it."""
    f = min(flanges)
    if f < body:
        return f, clamp(across / FLANGE_HALF)
    return body, t


def straight_shape(u, v):
    """Left to right across the cell, a flange at each end."""
    body = max(abs(v) - PIPE_HALF, abs(u) - 1.0)
    return with_flanges(body, abs(v) / PIPE_HALF, [flange(u, v, 0.9, 0.0, True), flange(u, v, -0.9, 0.0, True)], abs(v))


def curve_shape(u, v):
    """From the right edge round to the bottom edge (about the cell's bottom right corner)."""
    r = math.hypot(u - 1.0, v + 1.0)
    body = max(abs(r - 1.0) - PIPE_HALF, u - 1.0, -1.0 - v)
    across = abs(v) if u > 0.75 else abs(u)
    return with_flanges(body, abs(r - 1.0) / PIPE_HALF, [flange(u, v, 0.9, 0.0, True), flange(u, v, 0.0, -0.9, False)], across)


def valve_shape(u, v):
    """A stub to the right edge and a hand wheel on it."""
    body = max(abs(v) - PIPE_HALF, -u, u - 1.0)
    return with_flanges(body, abs(v) / PIPE_HALF, [flange(u, v, 0.9, 0.0, True)], abs(v))


WHEEL_RED = hex_colour("#e0533f")
WHEEL_DARK = hex_colour("#7a2116")


def valve(size=256):
    base = piece(valve_shape, size)
    half = size / 2.0
    width, height, raw = base
    out = bytearray()
    stride = width * 4 + 1
    for j in range(height):
        out.append(0)
        for i in range(width):
            k = j * stride + 1 + i * 4
            under = tuple(b / 255.0 for b in raw[k:k + 4])
            u, v = (i + 0.5 - half) / half, (half - j - 0.5) / half
            r = math.hypot(u, v)
            rim = band(r - 0.55, 0.09)
            spokes = min(band(u, 0.06), band(v, 0.06), band((u + v) / math.sqrt(2), 0.05), band((u - v) / math.sqrt(2), 0.05))
            spokes = max(spokes, r - 0.55)
            hub = r - 0.17
            d = min(rim, spokes, hub) * half
            top = outlined(d, mix(WHEEL_RED, WHEEL_DARK, clamp(r / 0.7) * 0.5), WHEEL_DARK, 4.0)
            c = over(top, under)
            out += bytes(int(clamp(x) * 255 + 0.5) for x in c)
    return width, height, bytes(out)


# ---- the tutorial's finger (tip at the top middle) ------------------------------------------

def finger(width=192, height=256):
    def shade(x, y):
        d = min(capsule(x, y, 86, 30, 86, 150, 27),
                round_box(x, y, 108, 186, 64, 58, 30),
                capsule(x, y, 48, 178, 34, 132, 19))
        return outlined(d, (1.0, 0.97, 0.92, 1.0), hex_colour("#2b2b2b"), 7.0)
    return draw(width, height, shade)


IMAGES = {
    "disc": disc,
    "ring": ring,
    "shackle": shackle,
    "paddle": paddle,
    "target": target,
    "tile": lambda: rounded(128, 128, 26),
    "button": lambda: rounded(384, 128, 56),
    "panel": lambda: rounded(256, 256, 40),
    "pipe_straight": lambda: piece(straight_shape),
    "pipe_curve": lambda: piece(curve_shape),
    "pipe_valve": valve,
    "finger": finger,
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "content", "images", "puzzles"), help="folder to write into")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    total = 0
    for name, make in IMAGES.items():
        path = os.path.join(args.out, name + ".png")
        write_png(path, make())
        total += os.path.getsize(path)
    print("wrote %d images, %d bytes, into %s" % (len(IMAGES), total, os.path.normpath(args.out)))


if __name__ == "__main__":
    main()
