#!/usr/bin/env python3
"""Writes the menu's pictures into content/images/ as small PNG files.

The menu background is a tile of jungle leaves that repeats in both directions (the
menu scrolls it slowly); the icons of the menu's buttons (shop, village, relic book and
scroll, wheel, settings, coin, sound and music on and off) are white shapes with a soft
shadow, drawn from circles, rings, polygons and strokes with 4 × 4 samples a pixel. Every
file is the same on every machine and can be made again at any time:

    python3 tools/make_menu_art.py            # into content/images/
    python3 tools/make_menu_art.py --out DIR  # somewhere else
    python3 tools/make_menu_art.py SoundOn    # only the pictures named

Only the standard library is used.
"""

import argparse
import math
import os
import struct
import zlib

SIZE = 256


def png(path, width, height, pixels):
    """Writes RGBA rows (a list of bytearrays) as a PNG file."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(row) for row in pixels)
    data = b"\x89PNG\r\n\x1a\n"
    data += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9))
    data += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def mix(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def leaf_coverage(x, y, cx, cy, length, width, angle):
    """How much of pixel (x, y) a leaf covers: an ellipse with a soft edge, on a tile
    that wraps, so leaves crossing an edge come back on the other side."""
    best = 0.0
    for ox in (-SIZE, 0, SIZE):
        for oy in (-SIZE, 0, SIZE):
            dx, dy = x - (cx + ox), y - (cy + oy)
            c, s = math.cos(angle), math.sin(angle)
            u, v = dx * c + dy * s, -dx * s + dy * c
            # A leaf is pointed at both ends: its width shrinks along its length.
            if abs(u) >= length:
                continue
            half = width * (1.0 - (u / length) ** 2)
            if half <= 0:
                continue
            d = abs(v) - half
            best = max(best, min(1.0, max(0.0, 0.5 - d)))
    return best


def background():
    base_top = (24, 64, 40)
    leaf_dark = (33, 86, 52)
    leaf_light = (45, 108, 64)
    # (centre x, centre y, half length, half width, angle, colour)
    leaves = [
        (40, 48, 46, 13, 0.6, leaf_light), (150, 30, 38, 11, -0.5, leaf_dark), (220, 120, 44, 12, 1.1, leaf_light),
        (100, 140, 50, 14, -0.9, leaf_dark), (30, 200, 36, 10, 0.2, leaf_dark), (170, 215, 42, 12, 0.8, leaf_light),
        (245, 10, 30, 9, 0.1, leaf_dark), (110, 250, 28, 8, -0.3, leaf_light),
    ]
    rows = []
    for y in range(SIZE):
        row = bytearray()
        for x in range(SIZE):
            colour = base_top
            for cx, cy, length, width, angle, leaf in leaves:
                cover = leaf_coverage(x + 0.5, y + 0.5, cx, cy, length, width, angle)
                if cover > 0:
                    colour = mix(colour, leaf, cover)
            row += bytes(colour) + b"\xff"
        rows.append(row)
    return rows


ICON = 160
SAMPLES = 4


def inside_polygon(x, y, points):
    hit = False
    j = len(points) - 1
    for i in range(len(points)):
        xi, yi = points[i]
        xj, yj = points[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            hit = not hit
        j = i
    return hit


def segment_distance(x, y, x0, y0, x1, y1):
    dx, dy = x1 - x0, y1 - y0
    t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - (x0 + t * dx), y - (y0 + t * dy))


def covers(shape, x, y):
    kind = shape[0]
    if kind == "circle":
        _, cx, cy, r = shape
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    if kind == "ring":
        # An arc when a range of angles (degrees, 0 to the right, counter-clockwise) is given.
        _, cx, cy, r0, r1, *span = shape
        d = math.hypot(x - cx, y - cy)
        if not r0 <= d <= r1:
            return False
        if not span:
            return True
        a = math.degrees(math.atan2(cy - y, x - cx))
        return span[0] <= a <= span[1]
    if kind == "poly":
        return inside_polygon(x, y, shape[1])
    if kind == "line":
        _, x0, y0, x1, y1, w = shape
        return segment_distance(x, y, x0, y0, x1, y1) <= w / 2
    raise ValueError(kind)


def rotated(points, cx, cy, degrees):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (px - cx) * c - (py - cy) * s, cy + (px - cx) * s + (py - cy) * c) for px, py in points]


def icon(layers, shadow=True, background=None, size=ICON):
    """Draws (colour, [shapes], cut) layers on a square of `size` pixels: a layer's shapes
    paint its colour, or — when `cut` — clear what the layers before drew. White icons get a
    soft shadow below; a `background` colour fills the square under everything (the toggles'
    faces)."""
    pixels = [[(0, 0, 0, 0) if background is None else tuple(background) + (255,)] * size for _ in range(size)]
    offsets = [((i + 0.5) / SAMPLES, (j + 0.5) / SAMPLES) for i in range(SAMPLES) for j in range(SAMPLES)]

    def paint(layers_to_draw, dx, dy, tint):
        for y in range(size):
            for x in range(size):
                acc = [0.0, 0.0, 0.0, 0.0]
                for ox, oy in offsets:
                    px, py = x + ox - dx, y + oy - dy
                    colour = None
                    for col, shapes, cut in layers_to_draw:
                        if any(covers(sh, px, py) for sh in shapes):
                            colour = None if cut else (tint or col)
                    if colour:
                        for k in range(3):
                            acc[k] += colour[k]
                        acc[3] += colour[3] if len(colour) > 3 else 255
                n = len(offsets)
                a = acc[3] / n
                if a <= 0:
                    continue
                src = (acc[0] / n * 255 / a if a else 0, acc[1] / n * 255 / a if a else 0, acc[2] / n * 255 / a if a else 0, a)
                dst = pixels[y][x]
                sa, da = src[3] / 255, dst[3] / 255
                out_a = sa + da * (1 - sa)
                out = tuple(int(round((src[k] * sa + dst[k] * da * (1 - sa)) / out_a)) for k in range(3))
                pixels[y][x] = out + (int(round(out_a * 255)),)

    if shadow:
        paint(layers, 0, 6, (40, 20, 5, 110))
    paint(layers, 0, 0, None)
    return [bytearray(b"".join(bytes(p) for p in row)) for row in pixels]


WHITE = (255, 255, 255)
GOLD = (247, 196, 48)
GOLD_DARK = (196, 132, 20)
RED = (222, 64, 52)


def shop_icon():
    shirt = [(48, 34), (64, 28), (72, 40), (88, 40), (96, 28), (112, 34), (136, 58), (120, 76), (110, 68),
             (110, 132), (50, 132), (50, 68), (40, 76), (24, 58)]
    return icon([(WHITE, [("poly", shirt)], False)])


def village_icon():
    roof = [(80, 24), (140, 78), (20, 78)]
    body = [(36, 72), (124, 72), (124, 136), (36, 136)]
    door = [(68, 98), (92, 98), (92, 136), (68, 136)]
    return icon([(WHITE, [("poly", roof), ("poly", body)], False), (None, [("poly", door)], True)])


def book_icon():
    left = [(20, 40), (76, 48), (76, 136), (20, 126)]
    right = [(84, 48), (140, 40), (140, 126), (84, 136)]
    return icon([(WHITE, [("poly", left), ("poly", right)], False)])


def scroll_icon():
    body = [(40, 46), (120, 46), (120, 114), (40, 114)]
    ends = [("line", 34, 40, 34, 120, 22), ("line", 126, 40, 126, 120, 22)]
    lines = [("line", 56, 66, 104, 66, 6), ("line", 56, 80, 104, 80, 6), ("line", 56, 94, 92, 94, 6)]
    return icon([(WHITE, [("poly", body)] + ends, False), (None, lines, True)])


def wheel_icon():
    spokes = [("line", 80 + 30 * math.cos(math.radians(a)), 80 + 30 * math.sin(math.radians(a)),
               80 + 58 * math.cos(math.radians(a)), 80 + 58 * math.sin(math.radians(a)), 8) for a in range(0, 360, 45)]
    pointer = [(70, 10), (90, 10), (80, 30)]
    return icon([(WHITE, [("ring", 80, 82, 56, 68), ("circle", 80, 82, 22), ("poly", pointer)] + spokes, False)])


def gear_icon():
    teeth = [("poly", rotated([(70, 14), (90, 14), (92, 40), (68, 40)], 80, 80, a)) for a in range(0, 360, 45)]
    return icon([(WHITE, [("circle", 80, 80, 48)] + teeth, False), (None, [("circle", 80, 80, 20)], True)])


def coin_icon():
    return icon([(GOLD_DARK, [("circle", 80, 80, 66)], False), (GOLD, [("circle", 80, 80, 56)], False),
                 (GOLD_DARK, [("ring", 80, 80, 40, 46)], False),
                 ((255, 230, 140), [("poly", [(80, 52), (88, 72), (108, 72), (92, 86), (98, 108), (80, 94), (62, 108),
                                              (68, 86), (52, 72), (72, 72)])], False)])


TOGGLE_ON = (59, 125, 74)
TOGGLE_OFF = (128, 110, 92)


def speaker(on):
    body = [(24, 62), (50, 62), (82, 34), (82, 126), (50, 98), (24, 98)]
    layers = [(WHITE, [("poly", body)], False)]
    if on:
        layers.append((WHITE, [("ring", 84, 80, 20, 30, -50, 50), ("ring", 84, 80, 40, 50, -50, 50)], False))
    else:
        layers.append((RED, [("line", 98, 58, 138, 102, 12), ("line", 98, 102, 138, 58, 12)], False))
    return icon(layers, background=TOGGLE_ON if on else TOGGLE_OFF)


def note(on):
    shapes = [("circle", 58, 116, 20), ("line", 74, 116, 74, 32, 10), ("line", 74, 34, 112, 52, 12),
              ("circle", 112, 104, 18), ("line", 126, 104, 126, 48, 10)]
    layers = [(WHITE, shapes, False)]
    if not on:
        layers.append((RED, [("line", 28, 28, 136, 136, 12)], False))
    return icon(layers, background=TOGGLE_ON if on else TOGGLE_OFF)


ICONS = {
    "IconShop": shop_icon, "IconVillage": village_icon, "IconBook": book_icon, "IconScroll": scroll_icon,
    "IconWheel": wheel_icon, "IconSettings": gear_icon, "Coin": coin_icon,
    "SoundOn": lambda: speaker(True), "SoundOff": lambda: speaker(False),
    "MusicOn": lambda: note(True), "MusicOff": lambda: note(False),
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "content", "images"))
    parser.add_argument("names", nargs="*", help="only these pictures (default: all)")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    wanted = set(args.names)
    if not wanted or "MenuBackground" in wanted:
        png(os.path.join(args.out, "MenuBackground.png"), SIZE, SIZE, background())
    for name, draw in ICONS.items():
        if not wanted or name in wanted:
            png(os.path.join(args.out, name + ".png"), ICON, ICON, draw())


if __name__ == "__main__":
    main()
