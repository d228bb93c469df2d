#!/usr/bin/env python3
"""Writes the menu's pictures into content/images/ as small PNG files.

The menu background is a tile of jungle leaves that repeats in both directions (the
menu scrolls it slowly); the icons of the menu's buttons (shop, village, relic book and
scroll, wheel, settings, coin, padlock, sound and music on and off, the ad button's film)
are shapes with a soft shadow, drawn from circles, ellipses, rings, polygons and strokes
with 4 × 4 samples a pixel. Each relic has a picture of its own in content/images/relics/
(drawn after its model, in colour), its grey outline for a relic not found yet, and the
three pieces the victory screen gives scene by scene. The shop's icons are drawn after the
pets' models (content/images/pets/KIND.png, from the colours and shapes of
tools/make_pets.py) and the skins (content/images/skins/KIND.png, the heroine's head and
shoulders in each skin's colours from tools/make_heroine.py). The wheel of fortune's face
(eight sectors in a studded rim) and its motion blur are drawn at 512 pixels. Every file is the same on
every machine and can be made again at any time:

    python3 tools/make_menu_art.py            # into content/images/
    python3 tools/make_menu_art.py --out DIR  # somewhere else
    python3 tools/make_menu_art.py SoundOn    # only the pictures named
    python3 tools/make_menu_art.py relics     # only the relics
    python3 tools/make_menu_art.py pets skins # only the shop's icons
    python3 tools/make_menu_art.py wheel      # only the wheel of fortune's face and blur

Only the standard library is used.
"""

import argparse
import math
import os
import struct
import zlib

from relic_models import RELICS as MODELS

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


def bounds(shape):
    """The box (x0, y0, x1, y1) no point of the shape lies outside."""
    kind = shape[0]
    if kind == "circle":
        _, cx, cy, r = shape
        return cx - r, cy - r, cx + r, cy + r
    if kind == "ring":
        _, cx, cy, _, r1, *_ = shape
        return cx - r1, cy - r1, cx + r1, cy + r1
    if kind == "ellipse":
        _, cx, cy, rx, ry, *_ = shape
        r = max(rx, ry)
        return cx - r, cy - r, cx + r, cy + r
    if kind == "poly":
        xs, ys = [p[0] for p in shape[1]], [p[1] for p in shape[1]]
        return min(xs), min(ys), max(xs), max(ys)
    if kind == "line":
        _, x0, y0, x1, y1, w = shape
        return min(x0, x1) - w / 2, min(y0, y1) - w / 2, max(x0, x1) + w / 2, max(y0, y1) + w / 2
    raise ValueError(kind)


def covers(shape, x, y):
    kind = shape[0]
    if kind == "ellipse":
        # Turned by `angle` degrees (clockwise on the picture) when one is given.
        _, cx, cy, rx, ry, *turn = shape
        dx, dy = x - cx, y - cy
        if turn:
            a = math.radians(turn[0])
            dx, dy = dx * math.cos(a) + dy * math.sin(a), -dx * math.sin(a) + dy * math.cos(a)
        return (dx / rx) ** 2 + (dy / ry) ** 2 <= 1.0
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

    boxed = [(col, [(sh, bounds(sh)) for sh in shapes], cut) for col, shapes, cut in layers]

    def hit(shapes, px, py):
        return any(b[0] <= px <= b[2] and b[1] <= py <= b[3] and covers(sh, px, py) for sh, b in shapes)

    def paint(layers_to_draw, dx, dy, tint):
        for y in range(size):
            for x in range(size):
                acc = [0.0, 0.0, 0.0, 0.0]
                for ox, oy in offsets:
                    px, py = x + ox - dx, y + oy - dy
                    colour = None
                    for col, shapes, cut in layers_to_draw:
                        if hit(shapes, px, py):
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
        paint(boxed, 0, 6, (40, 20, 5, 110))
    paint(boxed, 0, 0, None)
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


def lock_icon():
    """The padlock on a button the player cannot use yet: a steel shackle over a dark body
    with a keyhole."""
    steel, body = (206, 212, 222), (58, 62, 74)
    return icon([(steel, [("ring", 80, 66, 28, 42, 0, 180), ("line", 45, 66, 45, 84, 14), ("line", 115, 66, 115, 84, 14)], False),
                 (body, [("poly", [(30, 78), (130, 78), (130, 146), (30, 146)])], False),
                 (shade(body, 1.35), [("line", 36, 86, 124, 86, 5)], False),
                 (None, [("circle", 80, 104, 11), ("poly", [(74, 106), (86, 106), (90, 130), (70, 130)])], True)])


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


# ---- the relics: one picture each, found in the rooms, shown in the book, the scroll, the
# room progress bar and (cut in three) on the victory screen

def shade(colour, k):
    """The colour made darker (k < 1) or lighter (k > 1, towards white)."""
    if k <= 1:
        return tuple(int(round(c * k)) for c in colour)
    return tuple(int(round(c + (255 - c) * (k - 1))) for c in colour)


def jungle_trap():
    """A mossy stone block with two spears rising out of it and leaves at its foot."""
    stone, moss, steel, wood = (112, 116, 104), (63, 163, 77), (214, 222, 230), (139, 94, 52)
    block = [(22, 88), (138, 88), (130, 138), (30, 138)]
    spears = [("line", 56, 92, 56, 40, 10), ("line", 104, 92, 104, 40, 10)]
    tips = [("poly", [(46, 44), (56, 14), (66, 44)]), ("poly", [(94, 44), (104, 14), (114, 44)])]
    leaves = [("ellipse", 34, 132, 24, 9, -25), ("ellipse", 126, 132, 24, 9, 25), ("ellipse", 80, 140, 26, 8)]
    return icon([(wood, spears, False), (steel, tips, False), (shade(steel, 0.75), [("line", 56, 42, 56, 20, 3), ("line", 104, 42, 104, 20, 3)], False),
                 (stone, [("poly", block)], False), (shade(stone, 0.8), [("poly", [(30, 124), (130, 124), (130, 138), (30, 138)])], False),
                 (moss, [("poly", [(22, 88), (138, 88), (136, 100), (116, 96), (96, 104), (70, 96), (48, 104), (24, 98)])] + leaves, False),
                 (shade(moss, 0.7), [("line", 40, 108, 40, 124, 5), ("line", 80, 106, 80, 126, 5), ("line", 118, 108, 118, 122, 5)], False)])


def flute():
    """A wooden flute lying across, with its finger holes, brass bands and a tassel."""
    wood, band, hole = (201, 138, 60), (247, 196, 48), (84, 46, 18)
    body = ("line", 24, 128, 136, 28, 22)
    holes = [("circle", 24 + t * 112, 128 - t * 100, 4.5) for t in (0.36, 0.46, 0.56, 0.66, 0.76)]
    bands = [("line", 30, 122.5, 36, 117, 24), ("line", 124, 39, 130, 33.5, 24)]
    return icon([(wood, [body], False), (shade(wood, 1.25), [("line", 30, 120, 130, 31, 5)], False),
                 (band, bands + [("circle", 137, 27, 12)], False), (hole, holes, False),
                 ((214, 64, 52), [("line", 28, 126, 18, 148, 5), ("line", 30, 128, 26, 150, 5), ("circle", 22, 150, 6)], False)])


def globe():
    """A blue globe with green lands on a golden stand."""
    sea, land, gold = (60, 141, 214), (92, 184, 92), (247, 196, 48)
    lands = [("poly", [(56, 40), (78, 34), (88, 50), (74, 66), (80, 84), (64, 96), (52, 78), (44, 58)]),
             ("poly", [(96, 60), (118, 54), (124, 74), (110, 96), (96, 86)]),
             ("ellipse", 92, 104, 12, 7, 20)]
    return icon([(gold, [("poly", [(56, 146), (104, 146), (96, 134), (64, 134)]), ("line", 80, 134, 80, 122, 10),
                         ("ring", 80, 72, 58, 66, -150, 30)], False),
                 (sea, [("circle", 80, 72, 54)], False), (land, lands, False),
                 (shade(sea, 1.45), [("ellipse", 60, 50, 12, 7, -35)], False),
                 (shade(sea, 0.75), [("ring", 80, 72, 50, 54)], False)])


def totem():
    """Three carved faces stacked into a totem pole, a beak and two wings."""
    wood, dark, eye = (181, 86, 47), (112, 46, 22), (255, 236, 190)
    heads = [("poly", [(50, 14 + 44 * i), (110, 14 + 44 * i), (112 - 2 * i, 56 + 44 * i), (48 + 2 * i, 56 + 44 * i)]) for i in range(3)]
    eyes = [("circle", x, 30 + 44 * i, 7) for i in range(3) for x in (66, 94)]
    pupils = [("circle", x, 31 + 44 * i, 3) for i in range(3) for x in (66, 94)]
    mouths = [("line", 66, 46 + 44 * i, 94, 46 + 44 * i, 5) for i in range(3)]
    return icon([((63, 163, 77), [("poly", [(50, 64), (20, 52), (26, 76), (50, 80)]), ("poly", [(110, 64), (140, 52), (134, 76), (110, 80)])], False),
                 (wood, heads, False), (dark, [("line", 48, 58, 112, 58, 4), ("line", 48, 102, 112, 102, 4)] + mouths, False),
                 (eye, eyes, False), (dark, pupils, False),
                 ((247, 196, 48), [("poly", [(74, 36), (86, 36), (80, 48)])], False)])


def desert_trap():
    """A sandstone pyramid with a sun orb glowing at its top."""
    sand, sun = (224, 176, 74), (255, 132, 40)
    pyramid = [(80, 50), (144, 140), (16, 140)]
    rays = [("line", 80 + 30 * math.cos(math.radians(a)), 36 + 30 * math.sin(math.radians(a)),
             80 + 42 * math.cos(math.radians(a)), 36 + 42 * math.sin(math.radians(a)), 6) for a in range(180, 361, 30)]
    return icon([((255, 214, 90), rays, False), (sun, [("circle", 80, 36, 22)], False), ((255, 210, 120), [("circle", 74, 30, 7)], False),
                 (sand, [("poly", pyramid)], False), (shade(sand, 0.72), [("poly", [(80, 50), (144, 140), (80, 140)])], False),
                 (shade(sand, 0.6), [("line", 44, 104, 116, 104, 3), ("line", 30, 124, 130, 124, 3), ("line", 58, 84, 102, 84, 3)], False),
                 ((70, 40, 20), [("poly", [(72, 140), (72, 118), (80, 110), (88, 118), (88, 140)])], False)])


def potion():
    """A round flask of purple potion with a cork and bubbles."""
    glass, brew, cork = (214, 226, 240), (155, 89, 208), (176, 122, 66)
    # The empty top of the flask: the part of the brew's circle above its surface.
    top = [(80 + 42 * math.cos(math.radians(a)), 98 + 42 * math.sin(math.radians(a))) for a in range(180, 361, 10)]
    top = [(x, min(y, 82)) for x, y in top]
    return icon([(glass, [("circle", 80, 96, 48), ("poly", [(66, 20), (94, 20), (94, 60), (66, 60)])], False),
                 (brew, [("circle", 80, 98, 42)], False), (shade(glass, 1.2), [("poly", top)], False),
                 (shade(brew, 1.35), [("ellipse", 80, 82, 40, 7)], False),
                 (cork, [("poly", [(64, 10), (96, 10), (94, 26), (66, 26)])], False),
                 ((255, 255, 255), [("circle", 70, 104, 6), ("circle", 92, 118, 4), ("circle", 86, 96, 3), ("ellipse", 58, 88, 5, 12, 20)], False)])


def skull():
    """A bone-white skull with dark eyes, a nose and a row of teeth."""
    bone, hollow = (232, 226, 208), (58, 44, 40)
    teeth = [("line", x, 118, x, 130, 3) for x in (66, 76, 86, 96)]
    return icon([(bone, [("ellipse", 80, 66, 54, 50), ("poly", [(50, 96), (110, 96), (106, 134), (54, 134)])], False),
                 (hollow, [("ellipse", 60, 72, 15, 17), ("ellipse", 100, 72, 15, 17), ("poly", [(80, 90), (72, 106), (88, 106)]),
                           ("line", 58, 118, 102, 118, 3)] + teeth, False),
                 (shade(bone, 0.82), [("ring", 80, 66, 48, 54, 200, 340)], False)])


def snow_trap():
    """An ice crystal rising from a frozen disc, a snowflake glinting on it."""
    ice, deep, white = (159, 216, 255), (92, 160, 214), (245, 252, 255)
    crystal = [(80, 10), (104, 40), (104, 104), (80, 126), (56, 104), (56, 40)]
    flake = []
    for a in range(0, 180, 60):
        c, si = math.cos(math.radians(a)), math.sin(math.radians(a))
        flake.append(("line", 80 - 18 * c, 66 - 18 * si, 80 + 18 * c, 66 + 18 * si, 4))
    return icon([(deep, [("ellipse", 80, 128, 62, 18)], False), (ice, [("ellipse", 80, 124, 58, 14)], False),
                 (ice, [("poly", crystal)], False), (deep, [("poly", [(80, 10), (104, 40), (104, 104), (80, 126)])], False),
                 (white, flake + [("line", 64, 42, 64, 96, 3)], False)])


def northern_crown():
    """A golden crown with five points, blue jewels and a red stone in front."""
    gold, jewel, ruby = (242, 194, 48), (70, 140, 230), (214, 52, 64)
    points = [(22, 120), (22, 44), (48, 82), (64, 30), (80, 74), (96, 30), (112, 82), (138, 44), (138, 120)]
    return icon([(gold, [("poly", points), ("circle", 22, 40, 9), ("circle", 64, 26, 9), ("circle", 96, 26, 9), ("circle", 138, 40, 9)], False),
                 (shade(gold, 0.72), [("poly", [(22, 104), (138, 104), (138, 132), (22, 132)])], False),
                 (shade(gold, 1.3), [("line", 28, 110, 132, 110, 4)], False),
                 (jewel, [("circle", 44, 120, 7), ("circle", 116, 120, 7)], False), (ruby, [("ellipse", 80, 120, 12, 9)], False)])


# The picture of a relic drawn after its model seen from the front (tools/relic_models.py):
# the parts from the farthest to the nearest, a box as its face, a sphere as an ellipse with a
# glint, a cylinder as its side and its top (or its face, turned towards the viewer), a
# capsule as a rounded stroke; the model's units at MODEL_PIXELS pixels.
MODEL_PIXELS = 95


def model_picture(parts):
    def at(x, y):
        return ICON / 2 + x * MODEL_PIXELS, ICON / 2 - y * MODEL_PIXELS

    def turned(u, v, rz):
        a = math.radians(rz)
        return u * math.cos(a) - v * math.sin(a), u * math.sin(a) + v * math.cos(a)

    layers = []
    for p in sorted(parts, key=lambda p: -p[1][2]):
        primitive, (x, y, _), (sx, sy, sz), colour = p[:4]
        rx, _, rz = p[4] if len(p) > 4 else (0, 0, 0)
        colour = rgb(colour)
        if rx == 90:
            sy = sz
        if primitive == "Box" or (primitive == "Cylinder" and rx != 90):
            corners = [turned(u, v, rz) for u, v in ((-sx / 2, -sy / 2), (sx / 2, -sy / 2), (sx / 2, sy / 2), (-sx / 2, sy / 2))]
            layers.append((colour, [("poly", [at(x + u, y + v) for u, v in corners])], False))
            if primitive == "Cylinder":
                tx, ty = turned(0, sy / 2, rz)
                cx, cy = at(x + tx, y + ty)
                layers.append((shade(colour, 1.25), [("ellipse", cx, cy, sx / 2 * MODEL_PIXELS, sx / 7 * MODEL_PIXELS, -rz)], False))
            else:
                top = [turned(u, v, rz) for u, v in ((-sx / 2, sy / 2 - min(sy, sx) * 0.12), (sx / 2, sy / 2 - min(sy, sx) * 0.12),
                                                     (sx / 2, sy / 2), (-sx / 2, sy / 2))]
                layers.append((shade(colour, 1.2), [("poly", [at(x + u, y + v) for u, v in top])], False))
        elif primitive == "Cylinder":
            cx, cy = at(x, y)
            layers.append((shade(colour, 0.75), [("circle", cx, cy, sx / 2 * MODEL_PIXELS)], False))
            layers.append((colour, [("circle", cx, cy, sx / 2 * MODEL_PIXELS * 0.86)], False))
        elif primitive == "Capsule":
            half = max(sy - sx, 0.0) / 2
            ax, ay = turned(0, -half, rz)
            bx, by = turned(0, half, rz)
            layers.append((colour, [("line", *at(x + ax, y + ay), *at(x + bx, y + by), sx * MODEL_PIXELS)], False))
        else:   # a sphere
            cx, cy = at(x, y)
            layers.append((colour, [("ellipse", cx, cy, sx / 2 * MODEL_PIXELS, sy / 2 * MODEL_PIXELS, -rz)], False))
            if sx > 0.15:
                gx, gy = at(x - sx * 0.18, y + sy * 0.2)
                layers.append((shade(colour, 1.45), [("ellipse", gx, gy, sx * 0.12 * MODEL_PIXELS, sy * 0.08 * MODEL_PIXELS, -30)], False))
    return icon(layers)


# The first relics have pictures drawn by hand; the others are drawn after their models.
DRAWN = {
    "JUNGLE_TRAP": jungle_trap, "FLUTE_RELIC": flute, "GLOBE_RELIC": globe, "TOTEM_RELIC": totem, "DESERT_TRAP": desert_trap,
    "POTION_RELIC": potion, "SKULL_RELIC": skull, "SNOW_TRAP": snow_trap, "NORTHERN_CROWN_RELIC": northern_crown,
}
RELICS = {kind: DRAWN.get(kind, lambda parts=parts: model_picture(parts)) for kind, (_, _, parts) in MODELS.items()}
LOCKED = (74, 79, 90)
PIECES = 3


def locked(rows):
    """The relic's outline for a relic not found yet: its shape alone, flat and grey."""
    out = []
    for row in rows:
        line = bytearray()
        for i in range(0, len(row), 4):
            a = row[i + 3]
            line += bytes(LOCKED) + bytes((int(round(a * 0.85)),))
        out.append(line)
    return out


def piece(rows, index):
    """One of the three pieces the victory screens give, scene by scene: the wedge of the
    picture from the centre between 120 × index and 120 × (index + 1) degrees clockwise from
    the top (edges smoothed by 4 × 4 samples), so the three pieces laid together are the
    relic again."""
    size = len(rows)
    offsets = [((i + 0.5) / SAMPLES, (j + 0.5) / SAMPLES) for i in range(SAMPLES) for j in range(SAMPLES)]
    out = []
    for y, row in enumerate(rows):
        line = bytearray(row)
        for x in range(size):
            inside = 0
            for ox, oy in offsets:
                angle = math.degrees(math.atan2(x + ox - size / 2, size / 2 - (y + oy))) % 360.0
                inside += 120 * index <= angle < 120 * (index + 1)
            line[x * 4 + 3] = int(round(line[x * 4 + 3] * inside / len(offsets)))
        out.append(line)
    return out


def relic_pictures():
    """Every relic's files: KIND.png, KIND_Locked.png and KIND_Piece1 … 3.png."""
    for kind, draw in RELICS.items():
        rows = draw()
        yield kind, rows
        yield kind + "_Locked", locked(rows)
        for i in range(PIECES):
            yield "%s_Piece%d" % (kind, i + 1), piece(rows, i)


# ---- the shop's icons: each pet as its model looks from the side, each skin as the heroine's
# head and shoulders in its colours

def rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def pet_icon(colours, beak, tail, extras):
    """A bird facing right (a bat with its wings spread), drawn from the pet's own colours."""
    c = {k: rgb(v) for k, v in colours.items()}
    ink = (42, 26, 34)
    neck = "neck" in extras
    bat = "ears" in extras
    hx, hy, hr = (104, 38, 17) if neck else (108, 62, 24)
    layers = []
    # Behind the body: a fan tail, the bat's far wing.
    if tail == "fan":
        feathers = [("poly", rotated([(46, 84), (40, 22), (52, 22)], 46, 84, a)) for a in (-62, -31, 0, 31, 62)]
        spots = [("circle", *rotated([(46, 28)], 46, 84, a)[0], 6) for a in (-62, -31, 0, 31, 62)]
        layers += [(c["tail"], feathers, False), (c.get("extra", c["tail"]), spots, False)]
    if bat:
        layers.append((shade(c["wing"], 0.8), [("poly", [(70, 70), (24, 28), (30, 58), (14, 70), (36, 82)])], False))
    # The tail behind the body.
    if tail == "short":
        layers.append((c["tail"], [("poly", [(44, 86), (14, 96), (18, 108), (48, 98)])], False))
    elif tail == "long":
        layers.append((c["tail"], [("poly", [(46, 88), (6, 126), (14, 132), (52, 100)])], False))
    elif tail == "curl":
        layers.append((c["tail"], [("poly", [(44, 84), (22, 78), (26, 92)]), ("ring", 26, 72, 4, 9)], False))
    # Legs.
    leg = 44 if neck else 14
    layers.append((c["feet"], [("line", 70, 104, 66, 104 + leg, 5), ("line", 82, 104, 84, 104 + leg, 5)], False))
    # Body and belly, the neck.
    layers.append((ink, [("ellipse", 74, 88, 40, 29)], False))
    layers.append((c["body"], [("ellipse", 74, 88, 37, 26)], False))
    layers.append((c["belly"], [("ellipse", 84, 98, 24, 14, -10)], False))
    if neck:
        layers.append((c["head"], [("line", 92, 76, hx - 2, hy + 10, 11)], False))
    if "ring" in extras:
        layers.append((c["extra"], [("ellipse", 100, 76 if not neck else 64, 8, 12, 20)], False))
    # The near wing.
    if bat:
        layers.append((c["wing"], [("poly", [(72, 78), (132, 30), (126, 62), (146, 74), (116, 88)])], False))
        layers.append((shade(c["wing"], 0.7), [("line", 80, 80, 130, 34, 3), ("line", 90, 84, 142, 72, 3)], False))
    else:
        layers.append((c["wing"], [("ellipse", 66, 84, 26, 14, -18)], False))
        if "band" in extras:
            layers.append((c["extra"], [("ellipse", 64, 84, 20, 5, -18)], False))
    # The head with its extras and its beak.
    layers.append((ink, [("circle", hx, hy, hr + 3)], False))
    layers.append((c["head"], [("circle", hx, hy, hr)], False))
    if "disc" in extras:
        layers.append((c["extra"], [("ellipse", hx + 6, hy + 2, hr * 0.7, hr * 0.8)], False))
    if "crest" in extras:
        layers.append((c["head"], [("line", hx - 4, hy - hr, hx - 10, hy - hr - 18, 3), ("line", hx + 2, hy - hr, hx + 2, hy - hr - 20, 3),
                                   ("line", hx + 8, hy - hr, hx + 14, hy - hr - 16, 3)], False))
        layers.append((c["extra"], [("circle", hx - 10, hy - hr - 20, 4), ("circle", hx + 2, hy - hr - 22, 4), ("circle", hx + 14, hy - hr - 18, 4)], False))
    if bat:
        layers.append((c["head"], [("poly", [(hx - 14, hy - 10), (hx - 10, hy - 36), (hx - 2, hy - 14)]),
                                   ("poly", [(hx + 2, hy - 14), (hx + 10, hy - 36), (hx + 14, hy - 8)])], False))
    bx = hx + hr - 3
    beaks = {
        "big": [("poly", [(bx, hy - 10), (bx + 46, hy - 2), (bx + 40, hy + 10), (bx, hy + 8)])],
        "hook": [("poly", [(bx, hy - 8), (bx + 16, hy - 4), (bx + 18, hy + 10), (bx + 10, hy + 6), (bx, hy + 6)])],
        "long": [("poly", [(bx, hy - 4), (bx + 34, hy + 2), (bx, hy + 6)])],
        "flat": [("poly", [(bx - 2, hy - 2), (bx + 20, hy + 2), (bx + 20, hy + 9), (bx - 2, hy + 9)])],
        "small": [("poly", [(bx, hy - 5), (bx + 14, hy + 1), (bx, hy + 6)])],
        "none": [("circle", bx, hy + 4, 5)],
    }
    layers.append((c["beak"], beaks[beak], False))
    if beak == "big":
        layers.append(((28, 28, 34), [("poly", [(bx + 36, hy - 3), (bx + 46, hy - 2), (bx + 40, hy + 10), (bx + 34, hy + 9)])], False))
    if "wattle" in extras:
        layers.append((c["extra"], [("ellipse", bx + 2, hy + 14, 5, 10)], False))
    if "eyering" in extras:
        layers.append((c["extra"], [("circle", hx + 6, hy - 4, 9)], False))
    layers.append(((255, 255, 255), [("circle", hx + 6, hy - 4, 6)], False))
    layers.append(((20, 16, 26), [("circle", hx + 8, hy - 4, 3.5)], False))
    return icon(layers)


def skin_icon(colours, outline):
    """The heroine's head and shoulders in one skin: hair with its ponytail, her face, the
    tunic, the scarf and the belt's buckle."""
    c = {k: rgb(v) for k, v in colours.items()}
    ink, face = rgb(outline), (255, 207, 158)
    return icon([
        (ink, [("poly", [(26, 150), (40, 104), (120, 104), (134, 150)]), ("circle", 80, 62, 41), ("ellipse", 124, 74, 14, 30, -20)], False),
        (c["Tunic"], [("poly", [(30, 150), (43, 108), (117, 108), (130, 150)])], False),
        (c["TunicDark"], [("poly", [(30, 150), (36, 132), (124, 132), (130, 150)])], False),
        (c["Hair"], [("ellipse", 124, 74, 11, 27, -20)], False),
        (c["Hair"], [("circle", 80, 58, 38)], False),
        (face, [("ellipse", 80, 70, 27, 28)], False),
        (c["Hair"], [("poly", [(50, 52), (110, 52), (104, 40), (56, 40)])], False),
        ((43, 29, 22), [("ellipse", 70, 70, 4, 5.5), ("ellipse", 90, 70, 4, 5.5)], False),
        ((255, 143, 163), [("ellipse", 62, 82, 5, 3), ("ellipse", 98, 82, 5, 3)], False),
        ((176, 18, 79), [("line", 74, 88, 86, 88, 3)], False),
        (c["Scarf"], [("ellipse", 80, 106, 34, 9), ("poly", [(88, 106), (100, 106), (98, 130), (90, 130)])], False),
        (c["Buckle"], [("poly", [(74, 140), (86, 140), (86, 148), (74, 148)])], False),
    ])


def shop_pictures():
    """("pets/KIND", rows) for every pet and ("skins/KIND", rows) for every skin."""
    import sys
    sys.dont_write_bytecode = True
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    from make_pets import PETS
    from make_heroine import SKINS
    for kind, _, colours, beak, tail, extras in PETS:
        yield "pets/" + kind, pet_icon(colours, beak, tail, extras)
    for kind, _, colours, outline in SKINS:
        yield "skins/" + kind, skin_icon(colours, outline)


def film_icon():
    """The watch-ad button's mark: a play triangle in a rounded screen."""
    return icon([(WHITE, [("poly", [(20, 40), (140, 40), (140, 120), (20, 120)])], False),
                 (None, [("poly", [(64, 56), (108, 80), (64, 104)])], True)])


def pointer_icon():
    """The wheel's pointer: a golden pin pointing down, with a red jewel."""
    pin = [(44, 24), (116, 24), (80, 146)]
    return icon([(GOLD_DARK, [("poly", pin)], False), (GOLD, [("poly", [(54, 32), (106, 32), (80, 128)])], False),
                 (RED, [("circle", 80, 52, 16)], False)])


def present_icon():
    """The random gift's wrapped present: a box in red paper with a golden ribbon and bow."""
    box = [(26, 66), (134, 66), (134, 140), (26, 140)]
    lid = [(18, 50), (142, 50), (142, 72), (18, 72)]
    return icon([(RED, [("poly", box)], False), ((190, 44, 36), [("poly", lid)], False),
                 (GOLD, [("line", 80, 50, 80, 140, 18), ("ellipse", 60, 40, 22, 12, -25), ("ellipse", 100, 40, 22, 12, 25)], False),
                 (GOLD_DARK, [("circle", 80, 44, 9)], False)])


WHEEL = 512
# The sectors' paint, slot 0 at the top and on clockwise.
SECTOR_COLOURS = [(233, 78, 58), (247, 196, 48), (76, 175, 80), (60, 141, 214), (233, 78, 58), (247, 196, 48), (76, 175, 80),
                  (155, 89, 182)]


def wheel_face():
    """The wheel of fortune: eight sectors (sector k centred k × 45° clockwise from the top),
    thin golden lines between them, a brown rim with a golden stud at each line, and a hub."""
    c = WHEEL / 2
    rows = []
    for y in range(WHEEL):
        row = bytearray()
        for x in range(WHEEL):
            acc = [0.0, 0.0, 0.0, 0.0]
            for ox, oy in ((0.25, 0.25), (0.75, 0.25), (0.25, 0.75), (0.75, 0.75)):
                dx, dy = x + ox - c, c - (y + oy)
                d = math.hypot(dx, dy)
                if d > 250:
                    continue
                a = math.degrees(math.atan2(dx, dy)) % 360   # clockwise from the top
                if d > 226:
                    col = (92, 52, 22)
                    stud = (a + 22.5) % 45
                    if abs(stud) < 4 or abs(stud - 45) < 4:
                        col = (247, 210, 90) if d < 244 else col
                elif d < 34:
                    col = (247, 196, 48) if d < 26 else (196, 132, 20)
                else:
                    k = int(((a + 22.5) % 360) // 45)
                    edge = min((a + 22.5) % 45, 45 - (a + 22.5) % 45) * math.pi / 180 * d
                    col = (247, 210, 90) if edge < 3 else shade(SECTOR_COLOURS[k], 1.0 + 0.12 * (d / 226))
                for i in range(3):
                    acc[i] += col[i]
                acc[3] += 1
            n = acc[3]
            if n == 0:
                row += bytes((0, 0, 0, 0))
            else:
                row += bytes((int(acc[0] / n), int(acc[1] / n), int(acc[2] / n), int(255 * n / 4)))
        rows.append(row)
    return rows


def wheel_blur():
    """The wheel's motion blur: soft white rings, strongest near the rim."""
    c = WHEEL / 2
    rows = []
    for y in range(WHEEL):
        row = bytearray()
        for x in range(WHEEL):
            d = math.hypot(x + 0.5 - c, y + 0.5 - c)
            if d > 250 or d < 30:
                row += bytes((255, 255, 255, 0))
                continue
            streak = 0.5 + 0.5 * math.cos(d / 9.0)
            alpha = (0.25 + 0.55 * streak) * min(1.0, (250 - d) / 12) * (d / 250)
            row += bytes((255, 255, 255, int(255 * alpha)))
        rows.append(row)
    return rows


ICONS = {
    "IconAd": film_icon,
    "IconShop": shop_icon, "IconVillage": village_icon, "IconBook": book_icon, "IconScroll": scroll_icon,
    "IconWheel": wheel_icon, "IconSettings": gear_icon, "Coin": coin_icon, "IconLock": lock_icon,
    "SoundOn": lambda: speaker(True), "SoundOff": lambda: speaker(False),
    "MusicOn": lambda: note(True), "MusicOff": lambda: note(False),
    "WheelPointer": pointer_icon, "GiftWrapped": present_icon,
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
    if not wanted or "relics" in wanted:
        os.makedirs(os.path.join(args.out, "relics"), exist_ok=True)
        for name, rows in relic_pictures():
            png(os.path.join(args.out, "relics", name + ".png"), ICON, ICON, rows)
    if not wanted or "wheel" in wanted:
        png(os.path.join(args.out, "WheelFace.png"), WHEEL, WHEEL, wheel_face())
        png(os.path.join(args.out, "WheelBlur.png"), WHEEL, WHEEL, wheel_blur())
    for name, rows in shop_pictures():
        group = name.split("/")[0]
        if not wanted or group in wanted:
            os.makedirs(os.path.join(args.out, group), exist_ok=True)
            png(os.path.join(args.out, name + ".png"), ICON, ICON, rows)


if __name__ == "__main__":
    main()
