#!/usr/bin/env python3
"""Draws vezer's program icon, packaging/vezer.png (256 × 256), which the desktop entry shows.

The heroine as she stands in the rooms (a plum body, a teal collar, a golden head) between
two pairs of steel spikes, with two coins over them, on a jungle-green tile. It is drawn with
the menu art's shapes and sampling (tools/make_menu_art.py), so the file is the same on every
machine and can be made again at any time:

    python3 tools/make_icon.py                  # packaging/vezer.png
    python3 tools/make_icon.py --out FILE.png   # somewhere else

Only the standard library is used.
"""

import argparse
import math
import os

from make_menu_art import icon, png

SIZE = 256

WALL = (24, 66, 42)
FLOOR = (46, 104, 62)
STEEL_LIGHT = (214, 220, 228)
STEEL_DARK = (138, 148, 162)
PLUM = (132, 30, 78)
PLUM_LIGHT = (176, 66, 116)
TEAL = (28, 146, 150)
GOLD = (236, 184, 44)
GOLD_DARK = (186, 128, 22)
GOLD_LIGHT = (250, 222, 120)
SHADE = (14, 40, 24)


def ellipse(cx, cy, rx, ry, steps=48):
    return ("poly", [(cx + rx * math.cos(2 * math.pi * i / steps), cy + ry * math.sin(2 * math.pi * i / steps))
                     for i in range(steps)])


def rect(x0, y0, x1, y1):
    return ("poly", [(x0, y0), (x1, y0), (x1, y1), (x0, y1)])


def rounded_tile(x0, y0, x1, y1, r, square_bottom=False):
    corners = [("circle", x0 + r, y0 + r, r), ("circle", x1 - r, y0 + r, r)]
    if not square_bottom:
        corners += [("circle", x0 + r, y1 - r, r), ("circle", x1 - r, y1 - r, r)]
    bottom = y1 if square_bottom else y1 - r
    return corners + [rect(x0 + r, y0, x1 - r, y1), rect(x0, y0 + r, x1, bottom)]


def spike(x, base, width, height):
    """A four-sided spike seen from the front: a light left face and a dark right face."""
    tip = (x, base - height)
    return [(STEEL_LIGHT, [("poly", [(x - width / 2, base), tip, (x, base)])], False),
            (STEEL_DARK, [("poly", [(x, base), tip, (x + width / 2, base)])], False)]


def coin(cx, cy, r):
    return [(GOLD_DARK, [("circle", cx, cy, r)], False), (GOLD, [("circle", cx, cy, r * 0.78)], False),
            (GOLD_LIGHT, [("circle", cx - r * 0.3, cy - r * 0.3, r * 0.25)], False)]


def layers():
    out = [
        (FLOOR, rounded_tile(8, 8, 248, 248, 44), False),
        (WALL, rounded_tile(8, 8, 248, 178, 44, square_bottom=True), False),
        (SHADE, [ellipse(128, 204, 46, 12)], False),
    ]
    for x, height in ((38, 62), (78, 84), (178, 84), (218, 62)):
        out += spike(x, 206, 32, height)
    out += coin(58, 76, 16) + coin(198, 76, 16)
    out += [
        (PLUM, [("line", 128, 132, 128, 178, 60)], False),
        (PLUM_LIGHT, [("line", 110, 134, 110, 176, 10)], False),
        (TEAL, [("line", 106, 112, 150, 112, 18)], False),
        (GOLD_DARK, [("circle", 128, 74, 30)], False),
        (GOLD, [("circle", 126, 72, 26)], False),
        (GOLD_LIGHT, [("circle", 116, 62, 9)], False),
    ]
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "packaging", "vezer.png"))
    args = parser.parse_args()
    png(args.out, SIZE, SIZE, icon(layers(), shadow=False, size=SIZE))


if __name__ == "__main__":
    main()
