#!/usr/bin/env python3
"""Writes the village: the scene content/scenes/BuildingScene.json (the ground, the spots,
the camera, the strip of slots, the milestone choices, the close button), one template per
building in content/templates/village/, the catalogue content/assets/village/VillageBuildings.json,
the village's animations content/assets/animation/VillageAnimators.json, its three effects in
content/templates/effects/, a picture per building in content/images/village/ (with their
entries in the sprite catalogue), and "BuildingScene" in content/build.json after the menu.

Deterministic: the same script writes the same files, byte for byte. Run it from anywhere:

    python3 tools/make_village.py              # writes the files (the pictures take a minute)
    python3 tools/make_village.py --check      # exits 1 when the files on disk differ
    python3 tools/make_village.py --no-pictures   # everything but the pictures
    python3 tools/make_village.py --house DIR     # DIR/house.txt: a village half built (for screenshots)

The village has 69 kinds of building, one per BuildingType, with the id of their value:
33 are offered three at a time on the milestone visits (11 spawn points in a fixed order,
around the plaza and on the lake), 36 stand on the slots of the strip, in five sectors
(0: the jungle houses, 1: the park, 2: the desert quarter, 3: the lake, 4: the snowfield).
Every slot's button is named "Slot_<kind>", the key its built mark is stored under.
"""

import argparse
import json
import math
import os
import random
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from content_files import compact, dump_object, num, vec, write_outputs  # noqa: E402
import village_pictures as pictures  # noqa: E402
import village_shapes as S  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")

# The BuildingType members in value order (game/core/Enumerations.h); a building's id is its value.
TYPES = """HOUSING_BUILDING_ONE HOUSING_BUILDING_TWO HOUSING_BUILDING_THREE HOUSING_BUILDING_FOUR
HOUSING_BUILDING_FIVE HOUSING_BUILDING_SIX HOUSING_BUILDING_SEVEN HOUSING_BUILDING_EIGHT
HOUSING_BUILDING_NINE HOUSING_BUILDING_TEN HOUSING_BUILDING_ELEVEN MARKET_BUILDING_ONE
MARKET_BUILDING_TWO MARKET_BUILDING_THREE MARKET_BUILDING_FOUR MARKET_BUILDING_FIVE
MARKET_BUILDING_SIX MARKET_BUILDING_SEVEN MARKET_BUILDING_EIGHT CRAFTS_BUILDING_ONE
CRAFTS_BUILDING_TWO CRAFTS_BUILDING_THREE CRAFTS_BUILDING_FOUR PIER_2_BUILDING_ONE
PIER_2_BUILDING_TWO PIER_2_BUILDING_THREE PIER_2_BUILDING_FOUR PIER_2_BUILDING_FIVE
PIER_2_BUILDING_SIX PARK_BUILDING_ONE PARK_BUILDING_TWO PARK_BUILDING_THREE PARK_BUILDING_FOUR
PARK_BUILDING_FIVE PARK_BUILDING_SIX PARK_BUILDING_SEVEN PARK_BUILDING_EIGHT PARK_BUILDING_NINE
TOTEM_BUILDING_ONE TOTEM_BUILDING_TWO HUNTER_BUILDING_ONE HUNTER_BUILDING_TWO HUNTER_BUILDING_THREE
HUNTER_BUILDING_FOUR HUNTER_BUILDING_FIVE PIER_1_BUILDING_ONE PIER_1_BUILDING_TWO
PIER_1_BUILDING_THREE PIER_1_BUILDING_FOUR PIER_1_BUILDING_FIVE PIER_1_BUILDING_SIX
PIER_1_BUILDING_SEVEN STOCKPILE_BUILDING_ONE STOCKPILE_BUILDING_TWO STOCKPILE_BUILDING_THREE
STOCKPILE_BUILDING_FOUR ELITE_BUILDING_ONE ELITE_BUILDING_TWO ELITE_BUILDING_THREE
ELITE_BUILDING_FOUR ELITE_BUILDING_FIVE ELITE_BUILDING_SIX ELITE_BUILDING_SEVEN CHIEF_BUILDING_ONE
CHIEF_BUILDING_TWO CHIEF_BUILDING_THREE CHIEF_BUILDING_FOUR CHIEF_BUILDING_FIVE CHIEF_BUILDING_SIX""".split()
ID = {t: i for i, t in enumerate(TYPES)}

J, D, W = S.JUNGLE, S.DESERT, S.SNOW
# What each kind of building looks like.
MAKERS = {
    "HOUSING_BUILDING_ONE": lambda: S.cottage(J),
    "HOUSING_BUILDING_TWO": lambda: S.round_hut(J),
    "HOUSING_BUILDING_THREE": lambda: S.cottage(J, 1.8, 1.6, 1.1, "gable", False, stilts=0.8),
    "HOUSING_BUILDING_FOUR": lambda: S.round_hut(J, 1.6, 0.9, 1.1, 3, stilts=0.7),
    "HOUSING_BUILDING_FIVE": lambda: S.cottage(J, 2.2, 1.6, 1.2, "gable", True, porch=True),
    "HOUSING_BUILDING_SIX": lambda: S.well(J),
    "HOUSING_BUILDING_SEVEN": lambda: S.windmill(J),
    "HOUSING_BUILDING_EIGHT": lambda: S.cottage(J, 1.5, 2.0, 1.8, "steep", True),
    "HOUSING_BUILDING_NINE": lambda: S.adobe(D),
    "HOUSING_BUILDING_TEN": lambda: S.adobe(D, 2.2, 1.9, 1.1, True, True, True),
    "HOUSING_BUILDING_ELEVEN": lambda: S.tent(D, 2.2, 1.7, (D["accent"], D["cloth"])),
    "MARKET_BUILDING_ONE": lambda: S.stall(J),
    "MARKET_BUILDING_TWO": lambda: S.market_hall(J),
    "MARKET_BUILDING_THREE": lambda: S.spice_stand(D),
    "MARKET_BUILDING_FOUR": lambda: S.bazaar(D),
    "MARKET_BUILDING_FIVE": lambda: S.caravan(D),
    "MARKET_BUILDING_SIX": lambda: S.stall(W, 2.0, 1.3, ("#2f6fb3", "#f4f8ff"), ("#9ab7c7", "#c0392b", "#f4f8ff")),
    "MARKET_BUILDING_SEVEN": lambda: S.market_hall(D),
    "MARKET_BUILDING_EIGHT": lambda: S.bazaar(J),
    "CRAFTS_BUILDING_ONE": lambda: S.forge(J),
    "CRAFTS_BUILDING_TWO": lambda: S.kiln(D),
    "CRAFTS_BUILDING_THREE": lambda: S.loom(J),
    "CRAFTS_BUILDING_FOUR": lambda: S.carpenter(W),
    "PIER_2_BUILDING_ONE": lambda: S.boathouse(J),
    "PIER_2_BUILDING_TWO": lambda: S.dock(J, 3.2, True, True),
    "PIER_2_BUILDING_THREE": lambda: S.boathouse(D),
    "PIER_2_BUILDING_FOUR": lambda: S.dock(W, 3.2, True, True),
    "PIER_2_BUILDING_FIVE": lambda: S.boathouse(W),
    "PIER_2_BUILDING_SIX": lambda: S.tower({**D, "stone": "#f3e9d2", "roof": "#c0392b"}, 1.3, 3.8, "cone", True, 3),
    "PARK_BUILDING_ONE": lambda: S.fountain(J),
    "PARK_BUILDING_TWO": lambda: S.flower_garden(J),
    "PARK_BUILDING_THREE": lambda: S.bench_park(J),
    "PARK_BUILDING_FOUR": lambda: S.gazebo(J),
    "PARK_BUILDING_FIVE": lambda: S.pond(J),
    "PARK_BUILDING_SIX": lambda: S.topiary(J),
    "PARK_BUILDING_SEVEN": lambda: S.swing(J),
    "PARK_BUILDING_EIGHT": lambda: S.snowman(W),
    "PARK_BUILDING_NINE": lambda: S.ice_sculpture(W),
    "TOTEM_BUILDING_ONE": lambda: S.totem(J),
    "TOTEM_BUILDING_TWO": lambda: S.totem(W, 3.2, ("#2f6fb3", "#f4f8ff", "#c0392b", "#24493f")),
    "HUNTER_BUILDING_ONE": lambda: S.lodge(W),
    "HUNTER_BUILDING_TWO": lambda: S.watchtower(W),
    "HUNTER_BUILDING_THREE": lambda: S.drying_rack(W),
    "HUNTER_BUILDING_FOUR": lambda: S.tent(W, 2.0, 1.9, ("#c0392b", "#f4f8ff")),
    "HUNTER_BUILDING_FIVE": lambda: S.arch(W),
    "PIER_1_BUILDING_ONE": lambda: S.dock(J),
    "PIER_1_BUILDING_TWO": lambda: S.fishing_hut(J),
    "PIER_1_BUILDING_THREE": lambda: S.dock(D, 2.6),
    "PIER_1_BUILDING_FOUR": lambda: S.fishing_hut(D),
    "PIER_1_BUILDING_FIVE": lambda: S.dock(W, 2.8),
    "PIER_1_BUILDING_SIX": lambda: S.fishing_hut(W),
    "PIER_1_BUILDING_SEVEN": lambda: S.dock(D, 3.0, False, True),
    "STOCKPILE_BUILDING_ONE": lambda: S.crates(D),
    "STOCKPILE_BUILDING_TWO": lambda: S.barrels(D),
    "STOCKPILE_BUILDING_THREE": lambda: S.log_pile(J),
    "STOCKPILE_BUILDING_FOUR": lambda: S.silo(D),
    "ELITE_BUILDING_ONE": lambda: S.villa(J),
    "ELITE_BUILDING_TWO": lambda: S.tower_house(J),
    "ELITE_BUILDING_THREE": lambda: S.mansion(D),
    "ELITE_BUILDING_FOUR": lambda: S.villa(D, 2, 2.8, 2.2),
    "ELITE_BUILDING_FIVE": lambda: S.villa(W, 3, 2.4, 2.0),
    "ELITE_BUILDING_SIX": lambda: S.tower_house(W),
    "ELITE_BUILDING_SEVEN": lambda: S.mansion(W),
    "CHIEF_BUILDING_ONE": lambda: S.hall(J),
    "CHIEF_BUILDING_TWO": lambda: S.pyramid(J),
    "CHIEF_BUILDING_THREE": lambda: S.palace(D),
    "CHIEF_BUILDING_FOUR": lambda: S.statue(J),
    "CHIEF_BUILDING_FIVE": lambda: S.great_tower(W),
    "CHIEF_BUILDING_SIX": lambda: S.throne(D),
}

# The milestone visits: spawn points in their order, and the three choices of each.
MILESTONES = [
    ((0.0, 14.0), 0, ("CHIEF_BUILDING_ONE", "CHIEF_BUILDING_TWO", "CHIEF_BUILDING_THREE")),
    ((-6.5, 10.0), 0, ("MARKET_BUILDING_ONE", "MARKET_BUILDING_TWO", "MARKET_BUILDING_THREE")),
    ((6.5, 10.0), 0, ("CRAFTS_BUILDING_ONE", "CRAFTS_BUILDING_TWO", "CRAFTS_BUILDING_THREE")),
    ((-6.5, 3.5), 0, ("ELITE_BUILDING_ONE", "ELITE_BUILDING_TWO", "ELITE_BUILDING_THREE")),
    ((0.0, 7.5), 0, ("TOTEM_BUILDING_ONE", "TOTEM_BUILDING_TWO", "CHIEF_BUILDING_FOUR")),
    ((11.0, 1.2), 0, ("PIER_2_BUILDING_ONE", "PIER_2_BUILDING_TWO", "PIER_2_BUILDING_THREE")),
    ((-6.5, 16.5), 0, ("MARKET_BUILDING_FOUR", "MARKET_BUILDING_FIVE", "MARKET_BUILDING_SIX")),
    ((6.5, 3.5), 0, ("ELITE_BUILDING_FOUR", "ELITE_BUILDING_FIVE", "ELITE_BUILDING_SIX")),
    ((19.5, 1.2), 0, ("PIER_2_BUILDING_FOUR", "PIER_2_BUILDING_FIVE", "PIER_2_BUILDING_SIX")),
    ((6.5, 16.5), 0, ("MARKET_BUILDING_SEVEN", "MARKET_BUILDING_EIGHT", "CRAFTS_BUILDING_FOUR")),
    ((0.0, 21.0), 0, ("ELITE_BUILDING_SEVEN", "CHIEF_BUILDING_FIVE", "CHIEF_BUILDING_SIX")),
]

# The slots of the strip by sector: (kind, (x, z), yaw).
SECTORS = [
    [("HOUSING_BUILDING_ONE", (-16.0, -1.0), 0), ("HOUSING_BUILDING_TWO", (-11.5, -1.0), 0),
     ("HOUSING_BUILDING_THREE", (-16.0, -5.5), 0), ("HOUSING_BUILDING_FOUR", (-11.5, -5.5), 0),
     ("HOUSING_BUILDING_FIVE", (-7.0, -5.5), 0), ("HOUSING_BUILDING_SIX", (-6.5, -1.5), 0),
     ("HOUSING_BUILDING_SEVEN", (-16.0, -10.0), 0), ("HOUSING_BUILDING_EIGHT", (-11.5, -10.0), 0)],
    [("PARK_BUILDING_ONE", (-13.5, 5.5), 0), ("PARK_BUILDING_TWO", (-18.0, 5.5), 0),
     ("PARK_BUILDING_THREE", (-13.5, 10.0), 0), ("PARK_BUILDING_FOUR", (-18.0, 10.0), 0),
     ("PARK_BUILDING_FIVE", (-13.5, 14.5), 0), ("PARK_BUILDING_SIX", (-18.0, 14.5), 0),
     ("PARK_BUILDING_SEVEN", (-15.5, 19.0), 0)],
    [("HOUSING_BUILDING_NINE", (13.0, 7.0), 0), ("HOUSING_BUILDING_TEN", (17.5, 7.0), 0),
     ("HOUSING_BUILDING_ELEVEN", (22.0, 7.0), 0), ("STOCKPILE_BUILDING_ONE", (13.0, 11.5), 0),
     ("STOCKPILE_BUILDING_TWO", (17.5, 11.5), 0), ("STOCKPILE_BUILDING_THREE", (22.0, 11.5), 0),
     ("STOCKPILE_BUILDING_FOUR", (15.5, 16.0), 0)],
    [("PIER_1_BUILDING_ONE", (7.6, -5.0), 90), ("PIER_1_BUILDING_TWO", (7.6, -9.5), 90),
     ("PIER_1_BUILDING_THREE", (23.4, -5.0), -90), ("PIER_1_BUILDING_FOUR", (23.4, -9.5), -90),
     ("PIER_1_BUILDING_FIVE", (12.0, -12.4), 180), ("PIER_1_BUILDING_SIX", (19.0, -12.4), 180),
     ("PIER_1_BUILDING_SEVEN", (15.3, -1.6), 0)],
    [("HUNTER_BUILDING_ONE", (-15.0, 25.0), 0), ("HUNTER_BUILDING_TWO", (-9.0, 26.0), 0),
     ("HUNTER_BUILDING_THREE", (9.0, 26.0), 0), ("HUNTER_BUILDING_FOUR", (15.0, 25.0), 0),
     ("HUNTER_BUILDING_FIVE", (0.0, 28.0), 0), ("PARK_BUILDING_EIGHT", (-12.0, 30.5), 0),
     ("PARK_BUILDING_NINE", (12.0, 30.5), 0)],
]

# The village camera: this high, looking down this many degrees; its pan keeps it inside
# these bounds, and its zoom comes down to ZOOM_HEIGHT, ZOOM_BACK behind the spot.
CAMERA_HEIGHT = 22.0
CAMERA_PITCH = 50.0
CAMERA_START = (0.0, -12.0)
CAMERA_BOUNDS = {"_minWidthClamp": -11, "_maxWidthClamp": 11, "_minHeightClamp": -26, "_maxHeightClamp": 10}
ZOOM_HEIGHT = 8.0
ZOOM_BACK = round(ZOOM_HEIGHT / math.tan(math.radians(CAMERA_PITCH)), 2)
SKY = "#9fd4e8"
GROW_SPEED = 1.6          # a building grows to full size in 0.6 s
PICTURE_SIZE = 128
SLOT_W, SLOT_H, SLOT_GAP = 210, 250, 22


def kind_name(kind):
    """HOUSING_BUILDING_ONE → HousingBuildingOne."""
    return "".join(w.capitalize() for w in kind.split("_"))


def template_name(kind):
    return "Building_" + kind


def asset_name(kind):
    return "BuildingData_" + kind


def sprite_name(kind):
    return "BuildingPicture_" + kind


def all_spots():
    spots = [(p, yaw) for p, yaw, _ in MILESTONES]
    for sector in SECTORS:
        spots += [(p, yaw) for _, p, yaw in sector]
    return spots


# ---- the buildings ---------------------------------------------------------------------------

def bounds(parts):
    """The box around a building's parts (their turned shapes, roughly)."""
    lo, hi = [math.inf] * 3, [-math.inf] * 3
    for p in parts:
        m = pictures.rot_matrix(p["rot"])
        hx, hy, hz = (abs(c) / 2 for c in p["size"])
        for sx in (-hx, hx):
            for sy in (-hy, hy):
                for sz in (-hz, hz):
                    v = pictures.apply(m, (sx, sy, sz))
                    for i in range(3):
                        c = v[i] + p["pos"][i]
                        lo[i] = min(lo[i], c)
                        hi[i] = max(hi[i], c)
    return lo, hi


def building_template(kind):
    parts = MAKERS[kind]()
    lo, hi = bounds(parts)
    lo[1] = max(lo[1], 0.0)
    size = [hi[i] - lo[i] for i in range(3)]
    centre = [(hi[i] + lo[i]) / 2 for i in range(3)]
    children = []
    for p in parts:
        child = {"name": p["name"]}
        if any(p["pos"]):
            child["position"] = vec(p["pos"])
        if any(p["rot"]):
            child["rotation"] = vec(p["rot"])
        child["components"] = [{"type": "MeshRenderer", "primitive": p["prim"], "size": vec(p["size"]), "color": p["colour"]}]
        children.append(child)
    return {
        "name": template_name(kind), "tag": "Building",
        "components": [{"type": "BoxCollider", "size": vec(size), "center": vec(centre)},
                       {"type": "BuildingToBeBuild", "_buildingIndexToBuilt": ID[kind], "_scaleSpeed": GROW_SPEED}],
        "children": children,
    }


# ---- the ground ------------------------------------------------------------------------------

def flat(name, size, centre, colour, y):
    return {"name": name, "position": [num(centre[0]), num(y), num(centre[1])],
            "components": [{"type": "MeshRenderer", "primitive": "Plane", "size": [num(size[0]), 0, num(size[1])], "color": colour}]}


def disc(name, diameter, centre, colour, y, height=0.04):
    return {"name": name, "position": [num(centre[0]), num(y), num(centre[1])],
            "components": [{"type": "MeshRenderer", "primitive": "Cylinder", "size": [num(diameter), height, num(diameter)], "color": colour}]}


LAKE = ((15.5, -7.0), (16.0, 11.5))       # centre, size
DESERT_AREA = ((17.5, 12.0), (19.0, 17.0))
SNOW_AREA = ((0.0, 33.0), (68.0, 20.0))
PARK_AREA = ((-15.5, 12.0), (11.0, 18.0))
HOUSING_AREA = ((-11.5, -5.5), (15.0, 13.0))


def inside(area, x, z, margin=0.0):
    (cx, cz), (w, d) = area
    return abs(x - cx) <= w / 2 + margin and abs(z - cz) <= d / 2 + margin


def ground():
    objects = [
        {"name": "Ground", "components": [{"type": "BoxCollider", "size": [240, 0.2, 240], "center": [0, -0.1, 0]}],
         "children": [
             flat("Grass", (80, 90), (0, 12), "#6aa84f", 0.0),
             flat("Desert", DESERT_AREA[1], DESERT_AREA[0], "#e3c27f", 0.02),
             flat("DesertEdge", (DESERT_AREA[1][0] + 1.2, DESERT_AREA[1][1] + 1.2), DESERT_AREA[0], "#c9b072", 0.01),
             flat("Snow", SNOW_AREA[1], SNOW_AREA[0], "#eef6ff", 0.02),
             flat("SnowEdge", (SNOW_AREA[1][0], 1.4), (0, SNOW_AREA[0][1] - SNOW_AREA[1][1] / 2), "#cfe3f2", 0.03),
             flat("Park", PARK_AREA[1], PARK_AREA[0], "#58a041", 0.02),
             flat("Gardens", HOUSING_AREA[1], HOUSING_AREA[0], "#77b25a", 0.02),
             flat("Shore", (LAKE[1][0] + 1.6, LAKE[1][1] + 1.6), LAKE[0], "#d9c48f", 0.03),
             flat("Lake", LAKE[1], LAKE[0], S.WATER, 0.05),
             flat("LakeDeep", (LAKE[1][0] * 0.6, LAKE[1][1] * 0.55), LAKE[0], "#2f79bb", 0.06),
             flat("Avenue", (2.4, 46), (0, 5), "#c7a77a", 0.04),
             flat("CrossRoad", (40, 2.0), (0, 7.5), "#c7a77a", 0.04),
             flat("LakeRoad", (2.0, 8), (15.3, 3.2), "#c7a77a", 0.04),
             disc("PlazaRing", 10.3, (0, 7.5), "#b89b6e", 0.035, 0.03),
             disc("Plaza", 9.5, (0, 7.5), "#d8c8a2", 0.04, 0.04),
         ]}]
    return objects


def plots():
    """A bare plot on every spot: where a building will stand."""
    out = []
    for i, ((x, z), _, _) in enumerate(MILESTONES):
        plot = flat("Milestone%d" % i, (4.4, 4.4), (x, z), "#b8a47c" if not inside(LAKE, x, z, 1.0) else "#a68a5a", 0.09)
        # Two pennants on its front corners: a milestone's spot, waiting for its building.
        plot["children"] = []
        for side in (-1, 1):
            plot["children"] += [
                {"name": "Stake%d" % side, "position": [num(side * 2.0), 0.6, -2.0],
                 "components": [{"type": "MeshRenderer", "primitive": "Box", "size": [0.08, 1.2, 0.08], "color": "#5b3a1e"}]},
                {"name": "Pennant%d" % side, "position": [num(side * 2.0 + 0.22), 1.05, -2.0],
                 "components": [{"type": "MeshRenderer", "primitive": "Quad", "size": [0.4, 0.26, 0], "color": "#e0553a"}]}]
        out.append(plot)
    for s, sector in enumerate(SECTORS):
        colour = ["#8a6a45", "#6e8f45", "#c29c62", "#a68a5a", "#c8d6e2"][s]
        for kind, (x, z), _ in sector:
            out.append(flat("Plot_" + kind, (2.6, 2.6), (x, z), colour, 0.09))
    return [{"name": "Plots", "children": out}]


def scenery():
    """Trees, rocks and hills around the village, clear of every spot, road and the lake."""
    rng = random.Random("vezer-village")
    spots = all_spots()
    props = []
    tries = 0
    while len(props) < 70 and tries < 4000:
        tries += 1
        x = rng.uniform(-30, 30)
        z = rng.uniform(-20, 40)
        if any(math.hypot(x - p[0], z - p[1]) < 3.4 for p, _ in spots):
            continue
        if abs(x) < 2.6 or abs(z - 7.5) < 6.0 and abs(x) < 20 or inside(LAKE, x, z, 1.4):
            continue
        if inside(((15.3, 3.2), (3.0, 9.0)), x, z):
            continue
        n = len(props)
        if z > 23:
            props.append(pine(x, z, n, rng))
        elif inside(DESERT_AREA, x, z, 0.5):
            props.append(palm(x, z, n, rng) if rng.random() < 0.6 else rock(x, z, n, rng, S.DESERT["stone"]))
        else:
            props.append(jungle_tree(x, z, n, rng) if rng.random() < 0.8 else rock(x, z, n, rng, "#9a9a86"))
    hills = []
    for i in range(9):
        x = -32 + i * 8 + rng.uniform(-1.5, 1.5)
        h = rng.uniform(7, 12)
        hills.append({"name": "Mountain%d" % i, "position": [num(x), 0, num(rng.uniform(46, 52))], "children": [
            {"name": "Rock", "components": [{"type": "MeshRenderer", "primitive": "Sphere", "size": [num(h * 1.6), num(h * 2), num(h * 1.4)], "color": "#8d9aa8"}]},
            {"name": "Snowcap", "position": [0, num(h * 0.72), 0], "components": [
                {"type": "MeshRenderer", "primitive": "Sphere", "size": [num(h * 0.8), num(h * 0.6), num(h * 0.7)], "color": "#f4f8ff"}]}]})
    lamps = []
    for z in (-12, -7, -2, 14, 19, 25):
        for side in (-1, 1):
            lamps.append({"name": "Lamp%d_%d" % (z, side), "position": [num(side * 1.8), 0, num(z)], "children": [
                {"name": "Post", "components": [{"type": "MeshRenderer", "primitive": "Cylinder", "size": [0.1, 1.6, 0.1], "center": [0, 0.8, 0], "color": "#3b3f45"}]},
                {"name": "Light", "position": [0, 1.7, 0], "components": [{"type": "MeshRenderer", "primitive": "Sphere", "size": [0.32, 0.36, 0.32], "color": "#ffe08a"}]}]})
    flowers = []
    for i in range(16):
        a = math.radians(i * 22.5 + 11.25)
        if abs(math.cos(a)) < 0.35 or abs(math.sin(a)) < 0.35:
            continue   # the roads cross the plaza there
        flowers.append({"name": "Flowers%d" % i, "position": [num(math.cos(a) * 5.6), 0, num(7.5 + math.sin(a) * 5.6)],
                        "components": [{"type": "MeshRenderer", "primitive": "Sphere", "size": [0.7, 0.35, 0.7],
                                        "color": ["#e0553a", "#f2c230", "#c06ad8", "#f4f8ff"][i % 4]}]})
    return [{"name": "Scenery", "children": props}, {"name": "Mountains", "children": hills}, {"name": "Lamps", "children": lamps},
            {"name": "Flowers", "children": flowers}]


def jungle_tree(x, z, n, rng):
    h = rng.uniform(1.6, 2.6)
    return {"name": "Tree%d" % n, "position": [num(x), 0, num(z)], "children": [
        {"name": "Trunk", "components": [{"type": "MeshRenderer", "primitive": "Cylinder", "size": [0.3, num(h), 0.3], "center": [0, num(h / 2), 0], "color": "#5b3a1e"}]},
        {"name": "Canopy", "position": [0, num(h + 0.4), 0], "components": [
            {"type": "MeshRenderer", "primitive": "Sphere", "size": [1.7, 1.4, 1.7], "color": rng.choice(["#2e8b3e", "#3fa34d", "#1f6f2a"])}]}]}


def palm(x, z, n, rng):
    h = rng.uniform(2.0, 2.8)
    return {"name": "Palm%d" % n, "position": [num(x), 0, num(z)], "children": [
        {"name": "Trunk", "rotation": [0, 0, num(rng.uniform(-8, 8))], "components": [
            {"type": "MeshRenderer", "primitive": "Capsule", "size": [0.28, num(h), 0.28], "center": [0, num(h / 2), 0], "color": "#9c7a4e"}]},
        {"name": "Fronds", "position": [0, num(h), 0], "components": [
            {"type": "MeshRenderer", "primitive": "Sphere", "size": [2.0, 0.5, 2.0], "color": "#5f8f3a"}]}]}


def pine(x, z, n, rng):
    h = rng.uniform(2.0, 3.0)
    return {"name": "Pine%d" % n, "position": [num(x), 0, num(z)], "children": [
        {"name": "Trunk", "components": [{"type": "MeshRenderer", "primitive": "Cylinder", "size": [0.25, 0.6, 0.25], "center": [0, 0.3, 0], "color": "#6b4a2e"}]},
        {"name": "Needles", "position": [0, num(0.6 + h / 2), 0], "components": [
            {"type": "MeshRenderer", "primitive": "Capsule", "size": [1.2, num(h), 1.2], "color": "#2f5d50"}]},
        {"name": "Cap", "position": [0, num(0.6 + h), 0], "components": [
            {"type": "MeshRenderer", "primitive": "Sphere", "size": [0.7, 0.4, 0.7], "color": "#ffffff"}]}]}


def rock(x, z, n, rng, colour):
    s = rng.uniform(0.6, 1.3)
    return {"name": "Rock%d" % n, "position": [num(x), 0, num(z)], "rotation": [0, num(rng.uniform(0, 360)), 0],
            "components": [{"type": "MeshRenderer", "primitive": "Box", "size": [num(s * 1.3), num(s * 0.7), num(s)], "center": [0, num(s * 0.35), 0], "color": colour}]}


# ---- the interface ---------------------------------------------------------------------------

def rect(size, pos=(0, 0), anchor=None, pivot=None):
    r = {"type": "RectTransform", "sizeDelta": [num(size[0]), num(size[1])], "anchoredPosition": [num(pos[0]), num(pos[1])]}
    if anchor:
        r["anchorMin"], r["anchorMax"] = [num(c) for c in anchor[0]], [num(c) for c in anchor[1]]
    if pivot:
        r["pivot"] = [num(c) for c in pivot]
    return r


FILL = ((0, 0), (1, 1))


def image(colour, sprite=None, target=False):
    i = {"type": "Image", "color": colour, "raycastTarget": target}
    if sprite:
        i["sprite"] = sprite
    return i


def text(value, size, colour="#4a2708", align="MiddleCenter"):
    return {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": colour, "raycastTarget": False}


def slot(kind, sector, index):
    path = "canvas/Strip/Scroll/Viewport/Content/Slot_" + kind
    return {
        "name": "Slot_" + kind,
        "components": [
            rect((SLOT_W, SLOT_H)),
            {"type": "Image", "color": "#ffffff", "sprite": "VillageSlotClosed"},
            {"type": "Button", "onClick": [
                {"object": path, "component": "ButtonClickSound", "method": "OnButtonClickSound"},
                {"object": path, "component": "SectorButtonNew", "method": "ShowBuilding_OnClick"}]},
            {"type": "Animator", "controller": "VillageSlotAnimator", "updateMode": "Real"},
            {"type": "ButtonClickSound"},
            {"type": "SectorButtonNew", "_indexForHouseToBuild": ID[kind], "_sectorIndex": sector,
             "_spawnPos": "/Spots/Slot_" + kind, "_buildButton": path + "/BuildButton",
             "_enabledImage": "VillageSlotOpen", "_unEnabledImage": "VillageSlotClosed",
             "_imageForBuilding": path + "/Picture", "_selectedButtonImageGO": path + "/Frame",
             "_unknowBackground": path + "/Unknown", "_checkerImageGo": path + "/Built", "_animator": path + ":Animator"},
        ],
        "children": [
            {"name": "Frame", "active": False, "components": [rect((12, 12), anchor=FILL), image("#ffd23f")]},
            {"name": "Card", "components": [rect((-12, -12), anchor=FILL), image("#fff8e8")]},
            {"name": "Picture", "components": [rect((170, 170), (0, 22)), image("#ffffff", sprite_name(kind))]},
            {"name": "Unknown", "components": [rect((-12, -12), anchor=FILL), image("#6d5a48")],
             "children": [{"name": "Mark", "components": [rect((0, 0), (0, 18), FILL), text("?", 110, "#cbb89a")]},
                          {"name": "Lock", "components": [rect((0, 50), (0, 6), ((0, 0), (1, 0)), (0.5, 0)),
                                                          text("SECTOR %d" % (sector + 1), 26, "#ffe08a")]}]},
            {"name": "Built", "active": False, "components": [rect((72, 72), (62, 80))],
             "children": [{"name": "Tick", "components": [rect((0, 0), anchor=FILL), image("#5ee06b", "Check")]}]},
            {"name": "BuildButton", "active": False, "components": [
                rect((190, 84), (0, -70)), image("#4caf50", target=True),
                {"type": "Button", "onClick": [
                    {"object": path, "component": "ButtonClickSound", "method": "OnButtonClickSound"},
                    {"object": path, "component": "SectorButtonNew", "method": "BuildBuilding_OnClick"}],
                 "onPressDown": [{"object": path, "component": "SectorButtonNew", "method": "OnBuildButtonClickDown"}],
                 "onPressUp": [{"object": path, "component": "SectorButtonNew", "method": "OnBuildButtonUp"}]}],
             "children": [{"name": "Label", "components": [rect((-60, 0), (-22, 0), FILL), text("BUILD", 34, "#ffffff")]},
                          {"name": "Ad", "components": [rect((56, 40), (56, 0)), image("#ffd23f")],
                           "children": [{"name": "Label", "components": [rect((0, 0), anchor=FILL), text("AD", 24, "#4a2708")]}]}]},
        ],
    }


def choice(i):
    path = "canvas/Choices/Panel/Choice%d" % i
    x = (i - 1) * 320
    return {
        "name": "Choice%d" % i,
        "components": [
            rect((290, 360), (x, -70)), image("#fff8e8", target=True),
            {"type": "Button", "onClick": [
                {"object": path, "component": "ButtonClickSound", "method": "OnButtonClickSound"},
                {"object": path, "component": "ButtonForBuildingThatMustBeBuild", "method": "ShowBuilding_OnClick"}]},
            {"type": "Animator", "controller": "VillageChoiceAnimator", "updateMode": "Real"},
            {"type": "ButtonClickSound"},
            {"type": "ButtonForBuildingThatMustBeBuild", "Buildbutton": path + "/BuildButton", "_image": path + "/Picture:Image",
             "_buildForAd": False, "_selectedButtonBackgroundImageGO": path + "/Frame", "_animator": path + ":Animator",
             "_thisButton": path + ":Button"},
        ],
        "children": [
            {"name": "Frame", "active": False, "components": [rect((14, 14), anchor=FILL), image("#ffd23f")]},
            {"name": "Card", "components": [rect((-10, -10), anchor=FILL), image("#fff8e8")]},
            {"name": "Picture", "components": [rect((250, 250), (0, 40)), image("#ffffff")]},
            {"name": "BuildButton", "active": False, "components": [
                rect((250, 90), (0, -122)), image("#4caf50", target=True),
                {"type": "Button", "onClick": [
                    {"object": path, "component": "ButtonClickSound", "method": "OnButtonClickSound"},
                    {"object": path, "component": "ButtonForBuildingThatMustBeBuild", "method": "BuildBuilding_OnClick"}],
                 "onPressDown": [{"object": path, "component": "ButtonForBuildingThatMustBeBuild", "method": "OnBuildButtonClickDown"}],
                 "onPressUp": [{"object": path, "component": "ButtonForBuildingThatMustBeBuild", "method": "OnBuildButtonUp"}]}],
             "children": [{"name": "Label", "components": [rect((0, 0), anchor=FILL), text("BUILD", 40, "#ffffff")]}]},
        ],
    }


def canvas():
    slots = []
    for s, sector in enumerate(SECTORS):
        for i, (kind, _, _) in enumerate(sector):
            slots.append(slot(kind, s, len(slots)))
    content_w = len(slots) * (SLOT_W + SLOT_GAP) - SLOT_GAP + 2 * 30
    slot_refs = ["canvas/Strip/Scroll/Viewport/Content/Slot_%s:SectorButtonNew" % k for sector in SECTORS for k, _, _ in sector]
    offers = [asset_name(k) for _, _, kinds in MILESTONES for k in kinds]
    strip = {
        "name": "Strip",
        "components": [rect((0, 330), (0, 0), ((0, 0), (1, 0)), (0.5, 0)),
                       {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False, "interactable": False},
                       {"type": "ButtonGroupControlNew", "_allButtons": slot_refs, "_canvasGroup": "canvas/Strip:CanvasGroup",
                        "_noThanksButtonGO": "canvas/CloseButton"}],
        "children": [
            {"name": "Shelf", "components": [rect((0, 0), anchor=FILL), image("#3e230fd8")]},
            {"name": "Rim", "components": [rect((0, 10), (0, 0), ((0, 1), (1, 1)), (0.5, 1)), image("#f2a33a")]},
            {"name": "Scroll", "components": [rect((0, -30), (0, -5), FILL),
                                              {"type": "ScrollRect", "content": "canvas/Strip/Scroll/Viewport/Content:RectTransform",
                                               "viewport": "canvas/Strip/Scroll/Viewport:RectTransform", "horizontal": True,
                                               "vertical": False, "movementType": "Clamped", "inertia": True, "decelerationRate": 0.1}],
             "children": [{"name": "Viewport", "components": [rect((0, 0), anchor=FILL), image("#00000001", target=True), {"type": "RectMask"}],
                           "children": [{"name": "Content", "components": [
                               rect((content_w, SLOT_H), (0, 0), ((0, 0.5), (0, 0.5)), (0, 0.5)),
                               {"type": "HorizontalLayoutGroup", "padding": {"left": 30, "right": 30, "top": 0, "bottom": 0},
                                "spacing": SLOT_GAP, "childAlignment": "MiddleLeft"}],
                               "children": slots}]}]},
        ],
    }
    choices = {
        "name": "Choices",
        "components": [rect((0, 0), anchor=FILL),
                       {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False, "interactable": False},
                       {"type": "CustomScreen", "_screenType": "NONE"},
                       {"type": "Animator", "controller": "VillageChoicesAnimator", "updateMode": "Real"},
                       {"type": "SecondaryButtonGroup", "_secondButtonGroupCustomScreen": "canvas/Choices:CustomScreen",
                        "_buttons": ["canvas/Choices/Panel/Choice%d:ButtonForBuildingThatMustBeBuild" % i for i in range(3)],
                        "_buildingsToBuild": offers, "_spawnPositions": ["/Spots/Milestone%d" % i for i in range(len(MILESTONES))],
                        "_animator": "canvas/Choices:Animator"}],
        "children": [
            {"name": "Panel", "components": [rect((1020, 660), (0, 60), ((0.5, 0), (0.5, 0)), (0.5, 0)), image("#3e230fe6")],
             "children": [
                 {"name": "Header", "components": [rect((0, 100), (0, 0), ((0, 1), (1, 1)), (0.5, 1)), image("#f2a33a")],
                  "children": [{"name": "Title", "components": [rect((0, 0), anchor=FILL), text("A NEW BUILDING", 60, "#4a2708")]}]},
                 {"name": "Hint", "components": [rect((0, 60), (0, -108), ((0, 1), (1, 1)), (0.5, 1)),
                                                 text("Choose one for your village", 38, "#ffe08a")]},
             ] + [choice(i) for i in range(3)]},
        ],
    }
    close = {
        "name": "CloseButton", "active": False,
        "components": [rect((150, 150), (-36, -36), ((1, 1), (1, 1)), (1, 1)), image("#d9534f", target=True),
                       {"type": "DisableButton"}, {"type": "ButtonClickSound"},
                       {"type": "Button", "onClick": [
                           {"object": "canvas/CloseButton", "component": "DisableButton", "method": "OnDisabelButtonClick"},
                           {"object": "canvas/CloseButton", "component": "ButtonClickSound", "method": "OnButtonClickSound"},
                           {"object": "canvas", "component": "BuildingScreenButtonControl", "method": "LoadMenuScene"}]}],
        "children": [{"name": "Label", "components": [rect((0, 0), anchor=FILL), text("\u2715", 86, "#ffffff")]}],
    }
    title = {"name": "Title", "components": [rect((560, 120), (0, -40), ((0.5, 1), (0.5, 1)), (0.5, 1)), image("#3e230fe6")],
             "children": [{"name": "Plaque", "components": [rect((-16, -16), anchor=FILL), image("#8b5a2b")]},
                          {"name": "Name", "components": [rect((0, 0), anchor=FILL), text("VILLAGE", 70, "#ffe08a")]}]}
    popup = {"template": "PopupText", "set": {":RectTransform": {"anchoredPosition": [0, 120]}}}
    return {"name": "VillageCanvas", "id": "canvas", "layer": 5,
            "components": [{"type": "Canvas", "sortOrder": 10}, {"type": "RectTransform"},
                           {"type": "BuildingScreenButtonControl", "_popupTextSC": "canvas/PopupText:PopupText"}],
            "children": [title, choices, strip, close, popup]}


# ---- the scene -------------------------------------------------------------------------------

def scene():
    camera = {"name": "VillageCamera", "tag": "MainCamera",
              "position": [num(CAMERA_START[0]), num(CAMERA_HEIGHT), num(CAMERA_START[1])], "rotation": [num(CAMERA_PITCH), 0, 0],
              "components": [{"type": "Camera", "fieldOfView": 55, "clearColor": SKY, "farClip": 200},
                             dict({"type": "CameraMoveForBuildingScreen", "_cameraMoveSpeed": 10, "_slowDownFactor": 3}, **CAMERA_BOUNDS),
                             {"type": "CameraZoom", "_cameraMoveSpeed": 3, "_cameraZoomOutSpeed": 3, "_posY": num(ZOOM_HEIGHT),
                              "_posOffsetZ": num(ZOOM_BACK)}]}
    spots = []
    for i, ((x, z), yaw, _) in enumerate(MILESTONES):
        spots.append({"name": "Milestone%d" % i, "position": [num(x), 0, num(z)], "rotation": [0, num(yaw), 0]})
    for sector in SECTORS:
        for kind, (x, z), yaw in sector:
            spots.append({"name": "Slot_" + kind, "position": [num(x), 0, num(z)], "rotation": [0, num(yaw), 0]})
    village = {"name": "Village", "id": "village",
               "components": [{"type": "BuildingScreenDataManager", "file": "house.txt"},
                              {"type": "AllBuildingsNew", "_allBuildingsData": [asset_name(k) for k in TYPES],
                               "_dataManager": "village:BuildingScreenDataManager", "_parentForBuildedBuildings": "village/Built"}],
               "children": [{"name": "Built", "components": [{"type": "BuildedBuildings"}]}]}
    objects = [camera] + ground() + plots() + scenery() + [{"name": "Spots", "children": spots}, village, canvas()]
    return {"objects": objects}


# ---- assets, animations, effects --------------------------------------------------------------

def catalogue():
    lines = ['{"assets": [']
    entries = [compact({"type": "BuildingDataNew", "name": asset_name(k), "_index": ID[k], "_building": template_name(k),
                        "_imageSprite": sprite_name(k)}) for k in TYPES]
    lines.append(",\n".join("  " + e for e in entries))
    lines.append("]}")
    return "\n".join(lines) + "\n"


def animators():
    slot_anim = {
        "type": "AnimationController", "name": "VillageSlotAnimator",
        "parameters": [{"name": "ShowButtonAnim", "kind": "bool"}, {"name": "DowpUpButton", "kind": "trigger"},
                       {"name": "ShakeButton", "kind": "trigger"}],
        "defaultState": "Hidden",
        "states": [
            {"name": "Hidden", "length": 1, "loop": True, "tracks": {"scale": [{"t": 0, "value": [0, 0, 1]}]}},
            {"name": "Appear", "length": 0.25, "tracks": {"scale": [{"t": 0, "value": [0, 0, 1]}, {"t": 0.7, "value": [1.12, 1.12, 1]},
                                                                   {"t": 1, "value": [1, 1, 1]}]}},
            {"name": "Idle", "length": 1, "loop": True},
            {"name": "Press", "length": 0.08, "parts": [{"path": "BuildButton", "tracks": {"scale": [{"t": 0, "value": [1, 1, 1]},
                                                                                                    {"t": 1, "value": [0.88, 0.88, 1]}]}}]},
            {"name": "Shake", "length": 0.3, "parts": [{"path": "BuildButton", "tracks": {
                "scale": [{"t": 0, "value": [0.88, 0.88, 1]}, {"t": 0.5, "value": [1.08, 1.08, 1]}, {"t": 1, "value": [1, 1, 1]}],
                "rotation": [{"t": 0, "value": [0, 0, 0]}, {"t": 0.25, "value": [0, 0, 6]}, {"t": 0.5, "value": [0, 0, -6]},
                             {"t": 0.75, "value": [0, 0, 3]}, {"t": 1, "value": [0, 0, 0]}]}}]},
        ],
        "transitions": [
            {"from": "Hidden", "to": "Appear", "conditions": [{"parameter": "ShowButtonAnim", "test": "true"}]},
            {"from": "Appear", "to": "Idle", "exitTime": 1},
            {"from": "Idle", "to": "Hidden", "conditions": [{"parameter": "ShowButtonAnim", "test": "false"}]},
            {"from": "Idle", "to": "Press", "conditions": [{"parameter": "DowpUpButton"}]},
            {"from": "Idle", "to": "Shake", "conditions": [{"parameter": "ShakeButton"}]},
            {"from": "Press", "to": "Shake", "conditions": [{"parameter": "ShakeButton"}]},
            {"from": "Press", "to": "Idle", "exitTime": 4},
            {"from": "Shake", "to": "Idle", "exitTime": 1},
        ],
    }
    group = {
        "type": "AnimationController", "name": "VillageChoicesAnimator",
        "parameters": [{"name": "ShowButtonGroup", "kind": "bool"}],
        "defaultState": "Hidden",
        "states": [
            {"name": "Hidden", "length": 1, "loop": True, "tracks": {"alpha": [{"t": 0, "value": 0}]}},
            {"name": "Show", "length": 0.35, "tracks": {"alpha": [{"t": 0, "value": 0}, {"t": 1, "value": 1}],
                                                      "scale": [{"t": 0, "value": [0.85, 0.85, 1]}, {"t": 0.7, "value": [1.04, 1.04, 1]},
                                                                {"t": 1, "value": [1, 1, 1]}]}},
            {"name": "Shown", "length": 1, "loop": True},
            {"name": "Hide", "length": 0.3, "tracks": {"alpha": [{"t": 0, "value": 1}, {"t": 1, "value": 0}],
                                                     "scale": [{"t": 0, "value": [1, 1, 1]}, {"t": 1, "value": [0.9, 0.9, 1]}]}},
            {"name": "Gone", "length": 1, "loop": True, "tracks": {"alpha": [{"t": 0, "value": 0}]}},
        ],
        "transitions": [
            {"from": "Hidden", "to": "Show", "conditions": [{"parameter": "ShowButtonGroup", "test": "true"}]},
            {"from": "Show", "to": "Shown", "exitTime": 1},
            {"from": "Show", "to": "Hide", "conditions": [{"parameter": "ShowButtonGroup", "test": "false"}]},
            {"from": "Shown", "to": "Hide", "conditions": [{"parameter": "ShowButtonGroup", "test": "false"}]},
            {"from": "Hide", "to": "Gone", "exitTime": 1},
        ],
        "events": [{"state": "Hide", "time": 1, "method": "HideOndButtonGroup"}],
    }
    choice_anim = {
        "type": "AnimationController", "name": "VillageChoiceAnimator",
        "parameters": [{"name": "SecondDowpUpButton", "kind": "trigger"}, {"name": "SecondShakeButton", "kind": "trigger"}],
        "defaultState": "Idle",
        "states": [
            {"name": "Idle", "length": 1, "loop": True},
            {"name": "Press", "length": 0.08, "parts": [{"path": "BuildButton", "tracks": {"scale": [{"t": 0, "value": [1, 1, 1]},
                                                                                                    {"t": 1, "value": [0.88, 0.88, 1]}]}}]},
            {"name": "Shake", "length": 0.3, "parts": [{"path": "BuildButton", "tracks": {
                "scale": [{"t": 0, "value": [0.88, 0.88, 1]}, {"t": 0.5, "value": [1.08, 1.08, 1]}, {"t": 1, "value": [1, 1, 1]}]}}]},
        ],
        "transitions": [
            {"from": "Idle", "to": "Press", "conditions": [{"parameter": "SecondDowpUpButton"}]},
            {"from": "Idle", "to": "Shake", "conditions": [{"parameter": "SecondShakeButton"}]},
            {"from": "Press", "to": "Shake", "conditions": [{"parameter": "SecondShakeButton"}]},
            {"from": "Press", "to": "Idle", "exitTime": 4},
            {"from": "Shake", "to": "Idle", "exitTime": 1},
        ],
    }
    return json.dumps({"assets": [slot_anim, group, choice_anim]}, indent=1) + "\n"


def effects():
    def burst(name, colour, count, size, speed, life, gravity=(0, 0, 0), drag=0.0, delay=0.0):
        e = {"type": "ParticleEffect", "duration": 0.1, "count": 0, "burst": count, "lifetime": life, "speed": speed, "size": size,
             "color": colour, "endAction": "None"}
        if any(gravity):
            e["gravity"] = list(gravity)
        if drag:
            e["drag"] = drag
        if delay:
            e["delay"] = delay
        return {"name": name, "components": [e]}

    def root(name, duration, children):
        return {"name": name, "components": [{"type": "ParticleEffect", "duration": duration, "count": 0, "burst": 0, "endAction": "Destroy"}],
                "children": children}
    show = root("ShowBuildingEffect", 1.2, [burst("Sparkles", "#fff3a8", 26, 0.22, 2.6, 0.9, (0, 1.5, 0), 1.5),
                                            burst("Glints", "#ffffff", 14, 0.14, 3.4, 0.6, (0, 0, 0), 2.0, 0.15)])
    build = root("BuildBuildingEffect", 1.8, [burst("Dust", "#c9a97a", 34, 0.5, 3.2, 1.0, (0, 0.6, 0), 2.5),
                                              burst("ConfettiRed", "#e0553a", 16, 0.2, 5.0, 1.4, (0, -5, 0), 0.8, 0.1),
                                              burst("ConfettiGold", "#ffd23f", 16, 0.2, 5.2, 1.4, (0, -5, 0), 0.8, 0.15),
                                              burst("ConfettiGreen", "#5ee06b", 16, 0.2, 4.8, 1.4, (0, -5, 0), 0.8, 0.2)])
    cancel = root("CancelingBuildingEffect", 1.0, [burst("Puff", "#d8d8d8", 22, 0.42, 1.8, 0.7, (0, 0.8, 0), 2.5)])
    return {"templates/effects/%s.json" % e["name"]: json.dumps(e, indent=1) + "\n" for e in (show, build, cancel)}


def sprites(kinds):
    """The sprite catalogue with the village's entries (the other entries are kept as they are)."""
    path = os.path.join(CONTENT, "catalogs", "sprites.json")
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    mine = ['    "VillageSlotOpen": {"width": 4, "height": 4, "color": "#f7d08a"},',
            '    "VillageSlotClosed": {"width": 4, "height": 4, "color": "#8a7a6a"},']
    mine += ['    "%s": {"width": %d, "height": %d, "image": "images/village/%s.png"},' % (sprite_name(k), PICTURE_SIZE, PICTURE_SIZE, k)
             for k in kinds]
    kept = [l for l in lines if not (l.strip().startswith('"VillageSlot') or l.strip().startswith('"BuildingPicture_'))]
    # The village's entries follow the interface's own icons.
    at = next(i for i, l in enumerate(kept) if l.strip().startswith('"GearIcon"')) + 1
    return "\n".join(kept[:at] + mine + kept[at:])


def build_list():
    path = os.path.join(CONTENT, "build.json")
    with open(path, encoding="utf-8") as f:
        build = json.load(f)
    scenes = [s for s in build["scenes"] if s != "BuildingScene"]
    scenes.insert(scenes.index("MenuScene") + 1, "BuildingScene")
    return json.dumps({"scenes": scenes}, indent=2) + "\n"


def outputs(with_pictures):
    files = {"scenes/BuildingScene.json": '{"objects": [\n' + ",\n".join(dump_object(o, 1) for o in scene()["objects"]) + "\n]}\n"}
    for k in TYPES:
        files["templates/village/%s.json" % template_name(k)] = dump_object(building_template(k), 0) + "\n"
    files["assets/village/VillageBuildings.json"] = catalogue()
    files["assets/animation/VillageAnimators.json"] = animators()
    files.update(effects())
    files["catalogs/sprites.json"] = sprites(TYPES)
    files["build.json"] = build_list()
    return files


def check_layout():
    """Every spot stands clear of the others; every kind of building has one place."""
    spots = all_spots()
    for i, (a, _) in enumerate(spots):
        for b, _ in spots[i + 1:]:
            if math.hypot(a[0] - b[0], a[1] - b[1]) < 3.5:
                raise SystemExit("spots too close: %s %s" % (a, b))
    placed = [k for _, _, ks in MILESTONES for k in ks] + [k for s in SECTORS for k, _, _ in s]
    if sorted(placed) != sorted(TYPES) or len(set(placed)) != len(TYPES):
        raise SystemExit("every kind of building needs exactly one place")


def half_village():
    """house.txt of a village half built: the first choice of the first six milestone
    visits, then the slots of the three sectors they have opened, in order."""
    indexes, positions, rotations = [], [], []

    def add(kind, x, z, yaw):
        indexes.append(ID[kind])
        positions.append({"x": float(x), "y": 0.0, "z": float(z)})
        rotations.append({"x": 0.0, "y": float(yaw), "z": 0.0})
    for (x, z), yaw, kinds in MILESTONES[:6]:
        add(kinds[0], x, z, yaw)
    slots = []
    for sector in SECTORS[:3]:
        for kind, (x, z), yaw in sector[:5]:
            add(kind, x, z, yaw)
            slots.append("Slot_" + kind)
    house = json.dumps({"BuildingIndexes": indexes, "Positions": positions, "Rotations": rotations}, separators=(",", ":"))
    return house, slots


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--check", action="store_true")
    ap.add_argument("--no-pictures", action="store_true")
    ap.add_argument("--house", metavar="DIR", help="write DIR/house.txt of a village half built, and nothing else")
    ap.add_argument("kinds", nargs="*", help="only the pictures of these kinds")
    args = ap.parse_args()
    check_layout()
    if args.house:
        house, slots = half_village()
        os.makedirs(args.house, exist_ok=True)
        with open(os.path.join(args.house, "house.txt"), "w", encoding="utf-8") as f:
            f.write(house)
        print("the slots built: " + " ".join(slots))
        return 0
    code = write_outputs(CONTENT, outputs(not args.no_pictures), args.check)
    if args.no_pictures or args.check:
        return code
    folder = os.path.join(CONTENT, "images", "village")
    os.makedirs(folder, exist_ok=True)
    for k in args.kinds or TYPES:
        pictures.png(os.path.join(folder, k + ".png"), pictures.render(MAKERS[k](), PICTURE_SIZE))
    return code


if __name__ == "__main__":
    sys.exit(main())
