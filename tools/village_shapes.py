"""The village's buildings, made of the shapes the game draws (box, sphere, cylinder,
capsule, plane, quad), one maker per kind of building. A building is a list of parts; each
part is one shape with its size, its place and its turn (Euler degrees, applied roll, then
pitch, then yaw, as the game does), in the building's own space: it stands on y = 0 with
its front (door) towards -z, the side the village camera looks from.

Only the standard library is used; make_village.py writes the templates and pictures."""

import math

# The three chapters' colours.
JUNGLE = {"wall": "#a8733f", "wall2": "#8b5a2b", "roof": "#d6b04c", "roof2": "#c9962e", "trim": "#5b3a1e",
          "leaf": "#3fa34d", "leaf2": "#2e8b3e", "stone": "#9a9a86", "accent": "#e0553a", "cloth": "#e8c547",
          "door": "#4a2708", "window": "#2b1a0c"}
DESERT = {"wall": "#e6c48a", "wall2": "#d9a066", "roof": "#c0603a", "roof2": "#a84e2f", "trim": "#8a5a33",
          "leaf": "#5f8f3a", "leaf2": "#4e7d2c", "stone": "#cdb48a", "accent": "#2f8f8f", "cloth": "#f3e9d2",
          "door": "#5a3417", "window": "#3a2412"}
SNOW = {"wall": "#6e5440", "wall2": "#5b4636", "roof": "#4a6478", "roof2": "#3b5266", "trim": "#f4f8ff",
        "leaf": "#2f5d50", "leaf2": "#24493f", "stone": "#b9c6d2", "accent": "#c0392b", "cloth": "#bfe6ff",
        "door": "#2e2118", "window": "#ffd98a"}
WATER = "#3d8fd1"
WOOD = "#8b5a2b"
DARK_WOOD = "#5b3a1e"
GOLD = "#f2c230"
WHITE = "#f4f8ff"


def part(name, prim, size, pos, colour, rot=(0, 0, 0)):
    return {"name": name, "prim": prim, "size": tuple(size), "pos": tuple(pos), "rot": tuple(rot), "colour": colour}


def box(name, size, pos, colour, rot=(0, 0, 0)):
    return part(name, "Box", size, pos, colour, rot)


def cyl(name, diameter, height, pos, colour, rot=(0, 0, 0), depth=None):
    return part(name, "Cylinder", (diameter, height, depth or diameter), pos, colour, rot)


def sph(name, size, pos, colour, rot=(0, 0, 0)):
    if not isinstance(size, (tuple, list)):
        size = (size, size, size)
    return part(name, "Sphere", size, pos, colour, rot)


def cap(name, diameter, height, pos, colour, rot=(0, 0, 0)):
    return part(name, "Capsule", (diameter, height, diameter), pos, colour, rot)


def quad(name, size, pos, colour, rot=(0, 0, 0)):
    return part(name, "Quad", (size[0], size[1], 0), pos, colour, rot)


# ---- pieces shared by several buildings -----------------------------------------------------

def gable(w, d, y, colour, over=0.25, name="Roof", z=0.0):
    """A ridge roof of 45° over a body w wide (x) and d deep (z) whose top is at y: one box
    turned 45° about z; its lower half hides inside the walls."""
    s = (w + 2 * over) / math.sqrt(2)
    # As deep as the walls (a hair less): the lower half of each end stays inside them, so
    # the ends show as triangles.
    return [box(name, (s, s, d - 0.04), (0, y, z), colour, (0, 0, 45))]


def steep_roof(w, d, y, colour, name="Roof"):
    """A steep roof (snow country): two slabs leaning together over the body."""
    half = w / 2 + 0.2
    length = half / math.cos(math.radians(60))
    h = half * math.tan(math.radians(60))
    parts = []
    for side, sign in (("L", -1), ("R", 1)):
        parts.append(box(name + side, (length, 0.16, d + 0.4), (sign * half / 2, y + h / 2, 0), colour, (0, 0, -sign * 60)))
    # the gable ends, filled
    parts.append(box(name + "Fill", (w * 0.72, h * 0.55, d), (0, y + h * 0.22, 0), colour))
    return parts, h


def cone(d, h, y, colour, tiers=3, name="Roof"):
    """A pointed roof from stacked discs."""
    parts = []
    for i in range(tiers):
        t = i / tiers
        parts.append(cyl("%s%d" % (name, i), d * (1 - t * 0.85), h / tiers, (0, y + h * t + h / tiers / 2, 0), colour))
    return parts


def door(w, h, z, colour, x=0.0):
    return box("Door", (w, h, 0.06), (x, h / 2, z - 0.03), colour)


def windows(w, y, z, colour, n=2, size=0.35, name="Window"):
    parts = []
    for i in range(n):
        x = -w / 2 + w * (i + 0.5) / n
        parts.append(box("%s%d" % (name, i), (size, size, 0.06), (x, y, z - 0.03), colour))
    return parts


def chimney(x, z, y, h, colour):
    return [box("Chimney", (0.35, h, 0.35), (x, y + h / 2, z), colour)]


def tree(x, z, p, h=1.4, name="Tree"):
    return [cyl(name + "Trunk", 0.2, h, (x, h / 2, z), p["trim"]),
            sph(name + "Leaves", (1.0, 0.85, 1.0), (x, h + 0.3, z), p["leaf"])]


def fence(w, d, p, name="Fence"):
    parts = []
    for i, (sx, sz, lx, lz) in enumerate(((0, -d / 2, w, 0.08), (0, d / 2, w, 0.08), (-w / 2, 0, 0.08, d), (w / 2, 0, 0.08, d))):
        parts.append(box("%sRail%d" % (name, i), (lx, 0.08, lz), (sx, 0.35, sz), p["trim"]))
    for i, (x, z) in enumerate(((-w / 2, -d / 2), (w / 2, -d / 2), (-w / 2, d / 2), (w / 2, d / 2))):
        parts.append(box("%sPost%d" % (name, i), (0.12, 0.55, 0.12), (x, 0.27, z), p["trim"]))
    return parts


# ---- kinds of building ---------------------------------------------------------------------

def cottage(p, w=2.0, d=1.7, h=1.3, roof="gable", chimney_on=True, stilts=0.0, porch=False):
    y0 = stilts
    parts = []
    if stilts:
        for i, (x, z) in enumerate(((-w / 2 + 0.15, -d / 2 + 0.15), (w / 2 - 0.15, -d / 2 + 0.15), (-w / 2 + 0.15, d / 2 - 0.15),
                                    (w / 2 - 0.15, d / 2 - 0.15))):
            parts.append(cyl("Stilt%d" % i, 0.18, stilts, (x, stilts / 2, z), p["trim"]))
        parts.append(box("Floor", (w + 0.3, 0.12, d + 0.3), (0, stilts, 0), p["trim"]))
        parts.append(box("Ladder", (0.4, stilts * 1.15, 0.06), (w * 0.25, stilts / 2, -d / 2 - 0.35), p["trim"], (-25, 0, 0)))
    parts.append(box("Walls", (w, h, d), (0, y0 + h / 2, 0), p["wall"]))
    parts.append(box("Door", (0.45, min(0.8, h * 0.7), 0.06), (0, y0 + min(0.8, h * 0.7) / 2, -d / 2 - 0.03), p["door"]))
    parts += windows(w * 0.8, y0 + h * 0.62, -d / 2, p["window"], 2, 0.3)
    top = y0 + h
    if roof == "gable":
        parts += gable(w, d, top, p["roof"])
    elif roof == "steep":
        slabs, _ = steep_roof(w, d, top, p["roof"])
        parts += slabs
    elif roof == "flat":
        parts.append(box("Roof", (w + 0.2, 0.18, d + 0.2), (0, top + 0.09, 0), p["roof"]))
    if chimney_on:
        parts += chimney(w * 0.28, d * 0.1, top + 0.1, 0.8, p["stone"])
    if porch:
        parts.append(box("Porch", (w * 0.7, 0.08, 0.7), (0, y0 + 0.04, -d / 2 - 0.35), p["trim"]))
        parts.append(box("PorchRoof", (w * 0.8, 0.08, 0.8), (0, y0 + 1.0, -d / 2 - 0.4), p["roof2"], (-12, 0, 0)))
        for i, x in enumerate((-w * 0.33, w * 0.33)):
            parts.append(cyl("PorchPost%d" % i, 0.1, 1.0, (x, y0 + 0.5, -d / 2 - 0.7), p["trim"]))
    return parts


def round_hut(p, d=1.8, h=1.0, roof_h=1.3, tiers=4, stilts=0.0):
    parts = []
    y0 = stilts
    if stilts:
        for i in range(4):
            a = math.radians(45 + 90 * i)
            parts.append(cyl("Stilt%d" % i, 0.16, stilts, (math.cos(a) * d * 0.35, stilts / 2, math.sin(a) * d * 0.35), p["trim"]))
        parts.append(cyl("Deck", d * 1.25, 0.12, (0, stilts, 0), p["trim"]))
    parts.append(cyl("Walls", d, h, (0, y0 + h / 2, 0), p["wall"]))
    parts.append(box("Door", (0.42, 0.7, 0.06), (0, y0 + 0.35, -d / 2 - 0.01), p["door"]))
    parts += cone(d * 1.3, roof_h, y0 + h, p["roof"], tiers)
    parts.append(sph("Top", 0.22, (0, y0 + h + roof_h + 0.05, 0), p["accent"]))
    return parts


def adobe(p, w=2.0, d=1.8, h=1.2, dome=True, second=False, stairs=False):
    parts = [box("Walls", (w, h, d), (0, h / 2, 0), p["wall"]),
             box("Parapet", (w + 0.12, 0.15, d + 0.12), (0, h + 0.07, 0), p["wall2"]),
             box("Door", (0.45, 0.75, 0.06), (-w * 0.2, 0.375, -d / 2 - 0.03), p["door"])]
    parts += windows(w * 0.5, h * 0.62, -d / 2, p["window"], 1, 0.28)
    parts[-1]["pos"] = (w * 0.22, h * 0.62, -d / 2 - 0.03)
    top = h + 0.15
    if second:
        parts.append(box("Upper", (w * 0.6, h * 0.7, d * 0.6), (w * 0.15, top + h * 0.35, d * 0.1), p["wall"]))
        parts.append(box("UpperWindow", (0.25, 0.25, 0.06), (w * 0.15, top + h * 0.4, d * 0.1 - d * 0.3 - 0.03), p["window"]))
        top2 = top + h * 0.7
        if dome:
            parts.append(sph("Dome", (w * 0.5, w * 0.42, w * 0.5), (w * 0.15, top2, d * 0.1), p["roof"]))
    elif dome:
        parts.append(sph("Dome", (w * 0.7, w * 0.6, w * 0.7), (0, top, 0), p["roof"]))
    if stairs:
        for i in range(3):
            parts.append(box("Step%d" % i, (0.4, 0.25, 0.45), (w / 2 + 0.2, 0.12 + i * 0.3, -d * 0.3 + i * 0.4), p["wall2"]))
    parts.append(box("Awning", (0.9, 0.06, 0.5), (-w * 0.2, 0.95, -d / 2 - 0.25), p["accent"], (-15, 0, 0)))
    return parts


def igloo(p, d=1.9):
    return [sph("Dome", (d, d * 0.85, d), (0, 0.1, 0), WHITE),
            sph("Blocks", (d * 0.98, d * 0.5, d * 0.98), (0, 0.35, 0), "#dfe9f5"),
            cap("Tunnel", 0.9, 1.0, (0, 0.3, -d / 2), WHITE, (90, 0, 0)),
            box("Entrance", (0.45, 0.5, 0.06), (0, 0.25, -d / 2 - 0.5), "#3a4a5a"),
            box("Flag", (0.02, 0.9, 0.02), (d * 0.25, d * 0.55, 0), p["trim"]),
            quad("Banner", (0.4, 0.25), (d * 0.25 + 0.2, d * 0.55 + 0.3, 0), p["accent"])]


def tower(p, d=1.2, h=3.2, roof="cone", flag=True, windows_n=2):
    parts = [cyl("Body", d, h, (0, h / 2, 0), p["stone"]),
             box("Door", (0.38, 0.65, 0.06), (0, 0.33, -d / 2 - 0.01), p["door"])]
    for i in range(windows_n):
        parts.append(box("Window%d" % i, (0.2, 0.32, 0.06), (0, h * (0.45 + 0.25 * i), -d / 2 - 0.01), p["window"]))
    if roof == "cone":
        parts += cone(d * 1.35, d * 1.3, h, p["roof"], 4)
        top = h + d * 1.3
    else:
        parts.append(cyl("Ring", d * 1.2, 0.25, (0, h + 0.12, 0), p["stone"]))
        for i in range(6):
            a = math.radians(i * 60)
            parts.append(box("Merlon%d" % i, (0.22, 0.3, 0.22), (math.cos(a) * d * 0.52, h + 0.4, math.sin(a) * d * 0.52), p["stone"]))
        top = h + 0.5
    if flag:
        parts.append(box("Pole", (0.05, 0.9, 0.05), (0, top + 0.45, 0), DARK_WOOD))
        parts.append(quad("Flag", (0.5, 0.3), (0.27, top + 0.72, 0), p["accent"]))
    return parts


def stall(p, w=2.0, d=1.3, stripes=("#e0553a", "#f4f8ff"), goods=("#e8c547", "#e0553a", "#3fa34d")):
    parts = []
    for i, (x, z) in enumerate(((-w / 2, -d / 2), (w / 2, -d / 2), (-w / 2, d / 2), (w / 2, d / 2))):
        parts.append(cyl("Post%d" % i, 0.1, 1.6, (x, 0.8, z), p["trim"]))
    parts.append(box("Counter", (w, 0.7, 0.45), (0, 0.35, -d / 2 + 0.25), p["wall"]))
    n = 5
    for i in range(n):
        x = -w / 2 + w * (i + 0.5) / n
        parts.append(box("Awning%d" % i, (w / n, 0.08, d + 0.5), (x, 1.7, 0), stripes[i % 2], (-12, 0, 0)))
    for i, g in enumerate(goods):
        x = -w * 0.3 + i * w * 0.3
        parts.append(sph("Goods%d" % i, (0.32, 0.28, 0.32), (x, 0.82, -d / 2 + 0.25), g))
    parts.append(box("Crate", (0.45, 0.4, 0.45), (w / 2 + 0.35, 0.2, 0.1), p["trim"]))
    return parts


def hall(p, w=3.2, d=2.4, h=1.8, columns=4, roof="gable", steps=True, gold=False):
    parts = []
    base = 0.0
    if steps:
        parts.append(box("Base", (w + 0.6, 0.2, d + 0.6), (0, 0.1, 0), p["stone"]))
        parts.append(box("Step", (w * 0.5, 0.1, 0.4), (0, 0.05, -d / 2 - 0.45), p["stone"]))
        base = 0.2
    parts.append(box("Walls", (w * 0.86, h, d * 0.8), (0, base + h / 2, 0.1), p["wall"]))
    parts.append(box("Door", (0.6, h * 0.55, 0.06), (0, base + h * 0.275, 0.1 - d * 0.4 - 0.03), p["door"]))
    for i in range(columns):
        x = -w / 2 + 0.2 + (w - 0.4) * i / max(1, columns - 1)
        parts.append(cyl("Column%d" % i, 0.24, h, (x, base + h / 2, -d / 2 + 0.1), p["trim"] if not gold else WHITE))
    top = base + h
    parts.append(box("Beam", (w + 0.2, 0.2, d + 0.2), (0, top + 0.1, 0), p["wall2"]))
    if roof == "gable":
        parts += gable(w * 0.86, d * 0.8, top + 0.2, p["roof"], 0.35, z=0.1)
    elif roof == "dome":
        parts.append(sph("Dome", (w * 0.6, w * 0.5, w * 0.6), (0, top + 0.2, 0.1), GOLD if gold else p["roof"]))
    elif roof == "tiered":
        parts.append(box("Roof1", (w + 0.4, 0.3, d + 0.4), (0, top + 0.35, 0), p["roof"]))
        parts.append(box("Roof2", (w * 0.65, 0.5, d * 0.65), (0, top + 0.75, 0), p["roof2"]))
        parts.append(box("Roof3", (w * 0.3, 0.4, d * 0.3), (0, top + 1.15, 0), p["roof"]))
    if gold:
        parts.append(sph("Orb", 0.3, (0, top + w * 0.5 * 0.5 + 0.35, 0.1), GOLD))
    return parts


def pyramid(p, w=3.4, steps=4, step_h=0.45, shrine=True):
    parts = []
    for i in range(steps):
        s = w * (1 - i / (steps + 1))
        parts.append(box("Tier%d" % i, (s, step_h, s), (0, step_h * (i + 0.5), 0), p["stone"] if i % 2 == 0 else p["wall2"]))
    parts.append(box("Stairs", (0.6, steps * step_h, w * 0.45), (0, steps * step_h / 2, -w * 0.3), p["wall"], (-35, 0, 0)))
    top = steps * step_h
    if shrine:
        s = w * (1 - steps / (steps + 1))
        parts.append(box("Shrine", (s * 0.8, 0.7, s * 0.8), (0, top + 0.35, 0), p["wall"]))
        parts.append(box("ShrineRoof", (s, 0.15, s), (0, top + 0.78, 0), p["roof"]))
        parts.append(sph("Flame", (0.3, 0.45, 0.3), (0, top + 1.1, 0), "#ff9a2e"))
    return parts


def totem(p, h=3.0, faces=("#e0553a", "#3fa34d", "#e8c547", "#2f8f8f"), wings=True):
    parts = [cyl("Base", 1.0, 0.2, (0, 0.1, 0), p["stone"])]
    n = len(faces)
    seg = (h - 0.2) / n
    for i, c in enumerate(faces):
        y = 0.2 + seg * (i + 0.5)
        parts.append(box("Segment%d" % i, (0.6, seg * 0.92, 0.6), (0, y, 0), c))
        parts.append(box("Eyes%d" % i, (0.42, 0.1, 0.06), (0, y + seg * 0.15, -0.33), "#1a1a1a"))
        parts.append(box("Mouth%d" % i, (0.26, 0.08, 0.06), (0, y - seg * 0.2, -0.33), "#f4f8ff"))
    if wings:
        parts.append(box("WingL", (0.8, 0.3, 0.12), (-0.6, h - seg * 0.8, 0), faces[0], (0, 0, 20)))
        parts.append(box("WingR", (0.8, 0.3, 0.12), (0.6, h - seg * 0.8, 0), faces[0], (0, 0, -20)))
    parts.append(sph("Top", (0.5, 0.3, 0.5), (0, h + 0.1, 0), GOLD))
    return parts


def statue(p, figure="#d8d2c4", pedestal_h=0.8, arm=True):
    parts = [box("Pedestal", (1.2, pedestal_h, 1.2), (0, pedestal_h / 2, 0), p["stone"]),
             box("PedestalTop", (1.35, 0.12, 1.35), (0, pedestal_h + 0.06, 0), p["wall2"]),
             cap("Body", 0.55, 1.3, (0, pedestal_h + 0.77, 0), figure),
             sph("Head", 0.4, (0, pedestal_h + 1.6, 0), figure)]
    if arm:
        parts.append(cap("Arm", 0.18, 0.9, (0.35, pedestal_h + 1.35, 0), figure, (0, 0, -35)))
        parts.append(sph("Torch", (0.2, 0.28, 0.2), (0.62, pedestal_h + 1.78, 0), GOLD))
    return parts


def fountain(p, d=2.2, water=WATER):
    return [cyl("Basin", d, 0.45, (0, 0.22, 0), p["stone"]),
            cyl("Water", d * 0.86, 0.1, (0, 0.42, 0), water),
            cyl("Column", 0.3, 1.0, (0, 0.7, 0), p["stone"]),
            cyl("Bowl", 0.9, 0.18, (0, 1.2, 0), p["stone"]),
            sph("Spray", (0.5, 0.6, 0.5), (0, 1.45, 0), "#9fd4f0")]


def well(p):
    parts = [cyl("Ring", 1.1, 0.6, (0, 0.3, 0), p["stone"]),
             cyl("Water", 0.85, 0.05, (0, 0.58, 0), WATER),
             box("PostL", (0.12, 1.4, 0.12), (-0.5, 0.7, 0), p["trim"]),
             box("PostR", (0.12, 1.4, 0.12), (0.5, 0.7, 0), p["trim"]),
             cyl("Axle", 0.1, 1.1, (0, 1.2, 0), p["trim"], (0, 0, 90)),
             cyl("Bucket", 0.25, 0.25, (0.1, 0.9, 0), p["wall2"])]
    parts += gable(1.1, 0.9, 1.45, p["roof"], 0.15)
    return parts


def windmill(p):
    parts = [cyl("Tower", 1.3, 2.6, (0, 1.3, 0), p["wall"]),
             box("Door", (0.4, 0.7, 0.06), (0, 0.35, -0.64), p["door"])]
    parts += cone(1.5, 0.9, 2.6, p["roof"], 3)
    for i in range(4):
        parts.append(box("Blade%d" % i, (0.22, 1.6, 0.05), (0, 2.6, -0.78), p["cloth"], (0, 0, 45 + 90 * i)))
        parts[-1]["pos"] = (math.sin(math.radians(45 + 90 * i)) * -0.8, 2.6 + math.cos(math.radians(45 + 90 * i)) * 0.8, -0.78)
    parts.append(cyl("Hub", 0.25, 0.2, (0, 2.6, -0.75), p["trim"], (90, 0, 0)))
    return parts


def forge(p):
    parts = cottage(p, 2.2, 1.8, 1.2, "gable", False)
    parts += [box("BigChimney", (0.6, 2.6, 0.6), (0.75, 1.3, 0.3), p["stone"]),
              sph("Smoke", (0.5, 0.4, 0.5), (0.75, 2.85, 0.3), "#9aa0a6"),
              box("AnvilBase", (0.3, 0.4, 0.3), (-1.4, 0.2, -0.6), p["stone"]),
              box("Anvil", (0.6, 0.18, 0.3), (-1.4, 0.49, -0.6), "#3b3f45"),
              sph("Glow", (0.3, 0.2, 0.3), (-1.4, 0.65, -0.6), "#ff7a1a")]
    return parts


def kiln(p):
    parts = [sph("Kiln", (1.8, 1.6, 1.8), (0, 0.4, 0.2), p["wall2"]),
             box("Mouth", (0.5, 0.45, 0.06), (0, 0.35, -0.7), "#ff7a1a"),
             cyl("Flue", 0.35, 0.6, (0, 1.35, 0.2), p["stone"])]
    for i, (x, c) in enumerate(((-1.2, p["roof"]), (-0.85, p["accent"]), (1.0, p["roof2"]))):
        parts.append(sph("Pot%d" % i, (0.35, 0.45, 0.35), (x, 0.22, -0.6), c))
    parts.append(box("Shelf", (1.0, 0.08, 0.35), (1.1, 0.55, -0.2), p["trim"]))
    return parts


def loom(p):
    parts = [box("Platform", (2.2, 0.12, 1.6), (0, 0.06, 0), p["trim"])]
    for i, (x, z) in enumerate(((-0.9, -0.6), (0.9, -0.6), (-0.9, 0.6), (0.9, 0.6))):
        parts.append(box("Post%d" % i, (0.12, 1.8, 0.12), (x, 0.9, z), p["trim"]))
    parts += gable(2.0, 1.4, 1.8, p["roof"], 0.2)
    for i, c in enumerate((p["accent"], p["cloth"], p["roof"])):
        parts.append(quad("Cloth%d" % i, (0.45, 1.1), (-0.55 + i * 0.55, 1.05, 0), c))
    return parts


def carpenter(p):
    parts = cottage(p, 1.8, 1.5, 1.1, "gable", False)
    for i in range(3):
        parts.append(cyl("Log%d" % i, 0.3, 1.6, (-1.6, 0.15 + i * 0.27, -0.3 + (i % 2) * 0.15), WOOD, (90, 0, 0)))
    parts.append(box("SawHorse", (0.9, 0.45, 0.3), (1.5, 0.22, -0.6), p["trim"]))
    parts.append(box("Plank", (1.2, 0.06, 0.25), (1.5, 0.5, -0.6), "#c9a06a"))
    return parts


def boathouse(p, w=2.2, d=2.0):
    parts = [box("Deck", (w + 1.4, 0.15, d + 1.2), (0, 0.3, 0), p["trim"])]
    for i, (x, z) in enumerate(((-w / 2 - 0.6, -d / 2 - 0.5), (w / 2 + 0.6, -d / 2 - 0.5), (-w / 2 - 0.6, d / 2 + 0.5), (w / 2 + 0.6, d / 2 + 0.5))):
        parts.append(cyl("Pile%d" % i, 0.2, 0.8, (x, 0.0, z), DARK_WOOD))
    parts.append(box("Walls", (w, 1.2, d), (0, 0.98, 0.2), p["wall"]))
    parts.append(box("BoatDoor", (w * 0.6, 0.9, 0.06), (0, 0.83, 0.2 - d / 2 - 0.03), p["door"]))
    parts += gable(w, d, 1.58, p["roof"])
    parts.append(cap("Boat", 0.55, 1.6, (w / 2 + 0.45, 0.2, -d / 2 - 0.2), p["accent"], (90, 20, 0)))
    return parts


def dock(p, length=3.0, boat=True, hut=False):
    parts = [box("Planks", (1.2, 0.12, length), (0, 0.28, 0), "#b58a56")]
    for i in range(3):
        z = -length / 2 + length * i / 2
        for sx in (-0.55, 0.55):
            parts.append(cyl("Post%d%s" % (i, "L" if sx < 0 else "R"), 0.14, 0.8, (sx, 0.05, z), DARK_WOOD))
    if boat:
        parts.append(cap("Boat", 0.6, 1.8, (1.0, 0.15, 0.2), p["accent"], (90, 0, 0)))
        parts.append(box("Oar", (0.06, 0.04, 1.0), (1.15, 0.35, 0.2), "#c9a06a", (0, 30, 0)))
    if hut:
        parts.append(box("Hut", (1.1, 0.9, 1.0), (0, 0.8, length / 2 - 0.6), p["wall"]))
        parts += gable(1.1, 1.0, 1.25, p["roof"], 0.15)
        for q in parts[-1:]:
            q["pos"] = (0, 1.25, length / 2 - 0.6)
    parts.append(cyl("Barrel", 0.35, 0.45, (-0.3, 0.57, -length / 2 + 0.3), p["trim"]))
    return parts


def fishing_hut(p):
    parts = cottage(p, 1.5, 1.3, 0.9, "gable", False, stilts=0.7)
    parts.append(box("Net", (0.06, 0.7, 1.0), (-1.05, 0.9, 0), "#d8d2c4"))
    parts.append(cap("Fish", 0.15, 0.45, (-1.05, 0.7, -0.2), "#9ab7c7", (0, 0, 90)))
    return parts


def crates(p, n=4):
    parts = []
    spots = [(-0.5, 0, -0.3), (0.5, 0, -0.3), (0, 0, 0.4), (0, 1, 0), (-0.9, 0, 0.5), (0.9, 0, 0.5)]
    for i in range(n):
        x, level, z = spots[i]
        parts.append(box("Crate%d" % i, (0.8, 0.8, 0.8), (x, 0.4 + level * 0.8, z), p["trim"] if i % 2 else WOOD, (0, 15 * i, 0)))
    return parts


def barrels(p, n=5):
    parts = []
    for i in range(n):
        a = math.radians(i * 360 / n)
        parts.append(cyl("Barrel%d" % i, 0.55, 0.75, (math.cos(a) * 0.7, 0.375, math.sin(a) * 0.7), WOOD))
        parts.append(cyl("Hoop%d" % i, 0.58, 0.08, (math.cos(a) * 0.7, 0.55, math.sin(a) * 0.7), "#3b3f45"))
    parts.append(cyl("Top", 0.55, 0.75, (0, 0.75 + 0.375, 0), WOOD))
    return parts


def log_pile(p):
    parts = []
    for row in range(3):
        for i in range(3 - row):
            x = -0.6 + i * 0.6 + row * 0.3
            parts.append(cyl("Log%d%d" % (row, i), 0.55, 2.0, (x, 0.27 + row * 0.48, 0), WOOD, (90, 0, 0)))
    parts.append(box("Axe", (0.08, 0.7, 0.08), (1.2, 0.35, -0.6), p["trim"], (0, 0, 20)))
    return parts


def silo(p):
    return [cyl("Body", 1.5, 2.4, (0, 1.2, 0), p["wall"]),
            cyl("Band", 1.55, 0.15, (0, 1.6, 0), p["trim"]),
            sph("Dome", (1.6, 1.2, 1.6), (0, 2.4, 0), p["roof"]),
            box("Door", (0.4, 0.6, 0.06), (0, 0.3, -0.76), p["door"]),
            box("Ramp", (0.5, 0.08, 0.8), (0, 0.15, -1.1), p["trim"], (15, 0, 0))]


def lodge(p, w=2.2, d=2.0):
    """An A-frame: two roof slabs down to the ground."""
    parts = []
    for side, sign in (("L", -1), ("R", 1)):
        parts.append(box("Slab" + side, (1.9, 0.16, d), (sign * 0.55, 0.85, 0), p["roof"], (0, 0, -sign * 58)))
    parts.append(box("Front", (w * 0.55, 1.2, 0.06), (0, 0.6, -d / 2 + 0.05), p["wall"]))
    parts.append(box("Door", (0.4, 0.7, 0.06), (0, 0.35, -d / 2 + 0.01), p["door"]))
    parts.append(box("Antlers", (1.0, 0.08, 0.06), (0, 1.55, -d / 2 - 0.02), "#e8dcc0"))
    parts.append(box("AntlerL", (0.08, 0.35, 0.06), (-0.45, 1.7, -d / 2 - 0.02), "#e8dcc0", (0, 0, 20)))
    parts.append(box("AntlerR", (0.08, 0.35, 0.06), (0.45, 1.7, -d / 2 - 0.02), "#e8dcc0", (0, 0, -20)))
    return parts


def watchtower(p, h=2.6):
    parts = []
    for i, (x, z) in enumerate(((-0.6, -0.6), (0.6, -0.6), (-0.6, 0.6), (0.6, 0.6))):
        parts.append(box("Leg%d" % i, (0.15, h, 0.15), (x, h / 2, z), p["trim"]))
    parts.append(box("Brace", (1.4, 0.1, 0.1), (0, h * 0.45, -0.6), p["trim"], (0, 0, 30)))
    parts.append(box("Platform", (1.6, 0.15, 1.6), (0, h, 0), p["wall"]))
    parts.append(box("RailF", (1.6, 0.4, 0.08), (0, h + 0.25, -0.78), p["wall2"]))
    parts += cone(2.0, 0.9, h + 0.9, p["roof"], 3)
    for i, (x, z) in enumerate(((-0.7, -0.7), (0.7, -0.7), (-0.7, 0.7), (0.7, 0.7))):
        parts.append(box("RoofPost%d" % i, (0.08, 0.9, 0.08), (x, h + 0.45, z), p["trim"]))
    return parts


def tent(p, d=2.0, h=1.8, stripes=None):
    parts = []
    tiers = 5
    for i in range(tiers):
        s = d * (1 - i / tiers)
        c = stripes[i % len(stripes)] if stripes else p["cloth"]
        parts.append(cyl("Tier%d" % i, s, h / tiers, (0, h / tiers * (i + 0.5), 0), c))
    parts.append(box("Flap", (0.5, 0.8, 0.06), (0, 0.4, -d / 2 + 0.02), p["door"]))
    parts.append(box("Pole", (0.06, 0.5, 0.06), (0, h + 0.25, 0), p["trim"]))
    return parts


def drying_rack(p):
    parts = [box("PostL", (0.12, 1.5, 0.12), (-0.9, 0.75, 0), p["trim"]),
             box("PostR", (0.12, 1.5, 0.12), (0.9, 0.75, 0), p["trim"]),
             cyl("Bar", 0.08, 2.0, (0, 1.45, 0), p["trim"], (0, 0, 90))]
    for i, c in enumerate(("#c49a6c", "#8a5a33", "#e8dcc0")):
        parts.append(quad("Hide%d" % i, (0.5, 0.8), (-0.6 + i * 0.6, 1.0, 0), c))
    parts.append(cyl("Fire", 0.6, 0.15, (0, 0.07, -0.9), p["stone"]))
    parts.append(sph("Flame", (0.3, 0.4, 0.3), (0, 0.3, -0.9), "#ff9a2e"))
    return parts


def arch(p, w=2.2, h=2.2):
    return [box("PillarL", (0.35, h, 0.35), (-w / 2, h / 2, 0), p["trim"]),
            box("PillarR", (0.35, h, 0.35), (w / 2, h / 2, 0), p["trim"]),
            box("Lintel", (w + 0.7, 0.3, 0.45), (0, h + 0.15, 0), p["wall2"]),
            sph("SkullL", 0.3, (-w / 2, h + 0.45, -0.05), "#e8dcc0"),
            sph("SkullR", 0.3, (w / 2, h + 0.45, -0.05), "#e8dcc0"),
            box("Horns", (0.9, 0.1, 0.08), (0, h + 0.42, -0.1), "#e8dcc0")]


def gazebo(p, d=2.2):
    parts = [cyl("Floor", d, 0.15, (0, 0.07, 0), p["stone"])]
    for i in range(6):
        a = math.radians(i * 60 + 30)
        parts.append(cyl("Post%d" % i, 0.12, 1.5, (math.cos(a) * d * 0.42, 0.82, math.sin(a) * d * 0.42), WHITE))
    parts += cone(d * 1.15, 0.9, 1.55, p["roof"], 3)
    return parts


def flower_garden(p, colours=("#e0553a", "#e8c547", "#c06ad8", "#f4f8ff")):
    parts = [box("Bed", (2.4, 0.2, 1.6), (0, 0.1, 0), "#6b4a2e")]
    k = 0
    for row in range(3):
        for col in range(4):
            x = -0.9 + col * 0.6
            z = -0.5 + row * 0.5
            parts.append(sph("Flower%d" % k, (0.32, 0.3, 0.32), (x, 0.3, z), colours[(row + col) % len(colours)]))
            k += 1
    parts.append(box("Edge", (2.6, 0.12, 0.12), (0, 0.06, -0.85), p["stone"]))
    return parts


def bench_park(p):
    parts = tree(-0.9, 0.4, p, 1.5, "TreeA") + tree(0.9, 0.5, p, 1.2, "TreeB")
    parts += [box("Seat", (1.2, 0.08, 0.4), (0, 0.45, -0.5), p["trim"]),
              box("Back", (1.2, 0.35, 0.06), (0, 0.68, -0.32), p["trim"]),
              box("LegL", (0.08, 0.45, 0.35), (-0.5, 0.22, -0.5), "#3b3f45"),
              box("LegR", (0.08, 0.45, 0.35), (0.5, 0.22, -0.5), "#3b3f45"),
              cyl("Lamp", 0.08, 1.6, (0.9, 0.8, -0.7), "#3b3f45"),
              sph("Light", 0.25, (0.9, 1.65, -0.7), "#ffe08a")]
    return parts


def topiary(p):
    return [box("Hedge", (2.4, 0.6, 0.5), (0, 0.3, 0.6), p["leaf2"]),
            sph("BallL", 0.8, (-0.8, 0.5, -0.2), p["leaf"]),
            cyl("PotL", 0.5, 0.3, (-0.8, 0.15, -0.2), p["roof"]),
            sph("BallR", 0.8, (0.8, 0.5, -0.2), p["leaf"]),
            cyl("PotR", 0.5, 0.3, (0.8, 0.15, -0.2), p["roof"]),
            cap("Spiral", 0.6, 1.6, (0, 0.9, 0.2), p["leaf2"])]


def pond(p):
    return [cyl("Shore", 2.4, 0.12, (0, 0.06, 0), p["stone"]),
            cyl("Water", 2.1, 0.14, (0, 0.07, 0), WATER),
            sph("Lily0", (0.35, 0.06, 0.35), (-0.4, 0.16, -0.2), p["leaf"]),
            sph("Lily1", (0.3, 0.06, 0.3), (0.5, 0.16, 0.3), p["leaf"]),
            sph("Flower", 0.14, (-0.4, 0.22, -0.2), "#f4a0c0"),
            cap("Reed0", 0.08, 0.8, (0.9, 0.4, -0.4), p["leaf2"]),
            cap("Reed1", 0.08, 0.7, (1.0, 0.35, -0.2), p["leaf2"])]


def swing(p):
    return [box("PostL", (0.12, 2.0, 0.12), (-0.9, 1.0, 0), p["trim"], (0, 0, -6)),
            box("PostR", (0.12, 2.0, 0.12), (0.9, 1.0, 0), p["trim"], (0, 0, 6)),
            cyl("Bar", 0.1, 2.0, (0, 1.98, 0), p["trim"], (0, 0, 90)),
            box("RopeL", (0.03, 1.3, 0.03), (-0.3, 1.3, 0), "#d8d2c4"),
            box("RopeR", (0.03, 1.3, 0.03), (0.3, 1.3, 0), "#d8d2c4"),
            box("Seat", (0.7, 0.08, 0.3), (0, 0.65, 0), p["accent"])]


def snowman(p):
    return [sph("Bottom", 1.1, (0, 0.5, 0), WHITE),
            sph("Middle", 0.8, (0, 1.25, 0), WHITE),
            sph("Head", 0.55, (0, 1.85, 0), WHITE),
            cap("Nose", 0.1, 0.35, (0, 1.85, -0.32), "#f08a24", (90, 0, 0)),
            cyl("Hat", 0.45, 0.35, (0, 2.2, 0), "#2b2b33"),
            cyl("Brim", 0.62, 0.05, (0, 2.05, 0), "#2b2b33"),
            box("Scarf", (0.75, 0.12, 0.75), (0, 1.6, 0), p["accent"])]


def ice_sculpture(p):
    return [box("Block", (1.2, 0.3, 1.2), (0, 0.15, 0), "#dfe9f5"),
            box("Crystal0", (0.5, 1.8, 0.5), (0, 1.2, 0), "#bfe6ff", (0, 45, 10)),
            box("Crystal1", (0.4, 1.2, 0.4), (-0.45, 0.8, 0.1), "#a8dcf5", (0, 20, 25)),
            box("Crystal2", (0.35, 1.0, 0.35), (0.45, 0.7, -0.1), "#d6f0ff", (0, 70, -25))]


def palace(p, gold_dome=True):
    parts = hall(p, 3.6, 2.6, 1.9, 6, "dome" if gold_dome else "tiered", True, gold_dome)
    for side in (-1, 1):
        parts += [cyl("Minaret%d" % side, 0.5, 3.2, (side * 2.1, 1.6, 0.6), p["wall"]),
                  sph("MinaretTop%d" % side, (0.6, 0.7, 0.6), (side * 2.1, 3.3, 0.6), GOLD if gold_dome else p["roof"])]
    return parts


def great_tower(p):
    parts = tower(p, 1.8, 4.2, "crenels", True, 3)
    parts += [box("Wall", (4.0, 1.2, 0.5), (0, 0.6, 0.6), p["stone"])]
    for i in range(5):
        parts.append(box("Crenel%d" % i, (0.35, 0.3, 0.5), (-1.8 + i * 0.9, 1.35, 0.6), p["stone"]))
    return parts


def throne(p):
    parts = [box("Dais", (2.8, 0.3, 2.2), (0, 0.15, 0), p["stone"]),
             box("Dais2", (2.0, 0.25, 1.6), (0, 0.42, 0.2), p["wall2"]),
             box("Seat", (0.9, 0.6, 0.7), (0, 0.85, 0.3), GOLD),
             box("Back", (0.9, 1.4, 0.2), (0, 1.25, 0.65), GOLD),
             sph("Gem", 0.25, (0, 1.95, 0.55), p["accent"])]
    for i, (x, z) in enumerate(((-1.3, -1.0), (1.3, -1.0), (-1.3, 1.0), (1.3, 1.0))):
        parts.append(cyl("Post%d" % i, 0.16, 2.2, (x, 1.1, z), p["trim"]))
    parts.append(box("Canopy", (3.0, 0.12, 2.4), (0, 2.25, 0), p["accent"]))
    return parts


def villa(p, floors=2, w=2.6, d=2.0):
    parts = []
    h = 1.1
    for f in range(floors):
        s = 1 - f * 0.12
        parts.append(box("Floor%d" % f, (w * s, h, d * s), (0, h * (f + 0.5), 0), p["wall"] if f % 2 == 0 else p["wall2"]))
        parts += windows(w * s * 0.8, h * (f + 0.55), -d * s / 2, p["window"], 3, 0.28, "Window%d_" % f)
    parts.append(box("Door", (0.5, 0.8, 0.06), (0, 0.4, -d / 2 - 0.04), p["door"]))
    parts.append(box("Balcony", (w * 0.6, 0.1, 0.45), (0, h, -d / 2 - 0.2), p["trim"]))
    top = h * floors
    sw = w * (1 - (floors - 1) * 0.12)
    parts += gable(sw, d * (1 - (floors - 1) * 0.12), top, p["roof"])
    parts += chimney(-sw * 0.3, 0.2, top + 0.1, 0.8, p["stone"])
    return parts


def tower_house(p):
    parts = cottage(p, 2.0, 1.8, 1.3, "gable", False)
    parts += tower(p, 1.0, 2.8, "cone", False, 2)
    for q in parts[-7:]:
        x, y, z = q["pos"]
        q["pos"] = (x + 1.4, y, z + 0.3)
        q["name"] = "Tower" + q["name"]
    return parts


def mansion(p):
    parts = hall(p, 3.2, 2.2, 1.6, 4, "gable", True, False)
    parts += [box("WingL", (1.2, 1.2, 1.6), (-2.1, 0.6, 0.3), p["wall2"]),
              box("WingR", (1.2, 1.2, 1.6), (2.1, 0.6, 0.3), p["wall2"])]
    parts += [box("WingRoofL", (1.4, 0.2, 1.8), (-2.1, 1.3, 0.3), p["roof"]),
              box("WingRoofR", (1.4, 0.2, 1.8), (2.1, 1.3, 0.3), p["roof"])]
    return parts


def market_hall(p):
    parts = hall(p, 3.4, 2.4, 1.5, 5, "tiered", True, False)
    parts[2:4] = []   # open front: no walls, no door
    for i, c in enumerate((p["accent"], GOLD, p["leaf"])):
        parts.append(box("Sack%d" % i, (0.45, 0.4, 0.45), (-0.8 + i * 0.8, 0.4, 0.2), c))
    return parts


def bazaar(p):
    parts = stall(p, 1.6, 1.1, (p["accent"], p["cloth"]))
    for q in parts:
        x, y, z = q["pos"]
        q["pos"] = (x - 1.1, y, z)
    more = stall(p, 1.6, 1.1, (GOLD, p["roof"]), ("#c06ad8", "#3fa34d", "#e8c547"))
    for q in more:
        x, y, z = q["pos"]
        q["pos"] = (x + 1.1, y, z + 0.2)
        q["name"] = "B" + q["name"]
    return parts + more


def caravan(p):
    parts = [box("Wagon", (2.2, 0.9, 1.2), (0, 0.85, 0), p["wall2"]),
             cyl("Cover", 1.2, 2.2, (0, 1.3, 0), p["cloth"], (0, 0, 90)),
             cyl("Wheel0", 0.8, 0.12, (-0.7, 0.4, -0.65), DARK_WOOD, (90, 0, 0)),
             cyl("Wheel1", 0.8, 0.12, (0.7, 0.4, -0.65), DARK_WOOD, (90, 0, 0)),
             cyl("Wheel2", 0.8, 0.12, (-0.7, 0.4, 0.65), DARK_WOOD, (90, 0, 0)),
             cyl("Wheel3", 0.8, 0.12, (0.7, 0.4, 0.65), DARK_WOOD, (90, 0, 0)),
             box("Shaft", (1.2, 0.08, 0.08), (-1.6, 0.5, 0), p["trim"]),
             sph("Jar", (0.45, 0.55, 0.45), (1.5, 0.27, -0.4), p["roof"])]
    return parts


def spice_stand(p):
    parts = [box("Table", (2.0, 0.6, 0.9), (0, 0.3, 0), p["trim"])]
    for i, c in enumerate(("#e0553a", "#f2c230", "#8a5a33", "#3fa34d", "#c0603a")):
        parts.append(sph("Heap%d" % i, (0.35, 0.3, 0.35), (-0.8 + i * 0.4, 0.68, -0.1), c))
    parts += [cyl("Umbrella", 2.2, 0.12, (0, 2.0, 0), p["accent"]),
              cyl("Pole", 0.07, 2.0, (0, 1.0, 0.3), p["trim"])]
    return parts
