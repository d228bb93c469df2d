#!/usr/bin/env python3
"""Writes what the rooms' relics are made of, one relic a room in the order of the room list
(tools/make_rooms.py, ROOMS):

  * content/templates/relics/Relic<Name>.json, each relic's model (tools/relic_models.py),
    shown turning on the victory screen;
  * the relic entries of content/catalogs/sprites.json (the picture, its outline and the
    three pieces of each, drawn by tools/make_menu_art.py; the other entries are kept);
  * content/assets/ingame_ui/ProgresBarImages.json, the progress bar's icon of each relic,
    found and not yet found;
  * content/templates/ingame_ui/ProgresBar.json, the room progress bar: SLOTS slots, a number
    that divides both the room list and the shuffled replay, so every group of the bar is
    full;
  * the victory screen's list of relics (`RelicsIcon` in content/templates/ingame_ui/
    EndScreens.json; the rest of that file is kept).

Deterministic; run it from anywhere:

    python3 tools/make_relics.py            # writes the files
    python3 tools/make_relics.py --check    # exits 1 when the files on disk differ
"""

import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from content_files import write_outputs  # noqa: E402
from make_rooms import ROOMS  # noqa: E402
from relic_models import RELICS  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")

# The progress bar's slots: 3 divides the 33 rooms and the shuffled replay's 30.
SLOTS = 3
SLOT_SPACING = 300
SLOT_SIZE = 150
# The pictures' sizes in the sprite catalogue: found, outline, piece.
PICTURE, OUTLINE, PIECE = 96, 80, 110
PIECES = 3
MODEL_SCALE = 160


def relic_kinds():
    """The relics in room order, each once."""
    kinds = []
    for _, relic, _, _ in ROOMS:
        if relic not in kinds:
            kinds.append(relic)
    return kinds


def model(kind):
    name, _, parts = RELICS[kind]
    children = []
    for i, p in enumerate(parts):
        primitive, position, size, colour = p[:4]
        child = {"name": "Part%d" % i, "position": [round(c, 4) for c in position]}
        if len(p) > 4:
            child["rotation"] = list(p[4])
        child["layer"] = 5
        child["components"] = [{"type": "MeshRenderer", "primitive": primitive, "size": [round(c, 4) for c in size],
                                "color": colour, "outlineColor": "#ffffff"}]
        children.append(child)
    return {"name": name, "layer": 5, "scale": [MODEL_SCALE] * 3, "rotation": [15, 0, 0],
            "components": [{"type": "Animator", "controller": "RelicModelAnimator"}, {"type": "Effect3D"}],
            "children": children}


def sprites(kinds):
    """The sprite catalogue with the relics' entries in room order (the others kept as they are)."""
    with open(os.path.join(CONTENT, "catalogs", "sprites.json"), encoding="utf-8") as f:
        lines = f.read().split("\n")
    at = next(i for i, l in enumerate(lines) if l.strip().startswith('"Relic_'))
    kept = [l for l in lines if not l.strip().startswith('"Relic_')]
    mine = []
    for k in kinds:
        mine.append('    "Relic_%s": {"width": %d, "height": %d, "image": "images/relics/%s.png"},' % (k, PICTURE, PICTURE, k))
        mine.append('    "Relic_%s_Locked": {"width": %d, "height": %d, "image": "images/relics/%s_Locked.png"},' % (k, OUTLINE, OUTLINE, k))
    for k in kinds:
        for i in range(PIECES):
            mine.append('    "Relic_%s_Piece%d": {"width": %d, "height": %d, "image": "images/relics/%s_Piece%d.png"},'
                        % (k, i + 1, PIECE, PIECE, k, i + 1))
    return "\n".join(kept[:at] + mine + kept[at:])


def bar_images(kinds):
    lines = []
    for k in kinds:
        for suffix in ("", "_Locked"):
            lines.append('  {"type": "ProgresBarImage", "name": "ProgresBar_%s%s", "_imageType": "%s", "_imageForProgresBar": "Relic_%s%s"}'
                         % (k, suffix, k, k, suffix))
    return '{"assets": [\n' + ",\n".join(lines) + "\n]}\n"


def rect(size, pos=None, stretch=False):
    r = {"type": "RectTransform"}
    if stretch:
        r["anchorMin"], r["anchorMax"], r["sizeDelta"] = [0, 0], [1, 1], [0, 0]
    else:
        r["sizeDelta"] = list(size)
    if pos is not None:
        r["anchoredPosition"] = list(pos)
    return r


def image(colour=None, sprite=None):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if colour:
        c["color"] = colour
    c["raycastTarget"] = False
    return c


def progress_bar(kinds):
    """SLOTS slots on a line, centred: each a filled and an unfilled disc, the relic's icon and
    the check mark that pops on a passed room."""
    slots = []
    for i in range(SLOTS):
        x = (i - (SLOTS - 1) / 2) * SLOT_SPACING
        slots.append({"name": "Slot%d" % (i + 1), "layer": 5, "components": [rect((SLOT_SIZE, SLOT_SIZE), (x, 0))], "children": [
            {"name": "Filled", "id": "filled%d" % i, "layer": 5, "components": [rect(None, stretch=True), image("#f2b632", "Round")]},
            {"name": "UnFilled", "id": "unfilled%d" % i, "layer": 5, "components": [rect(None, stretch=True), image("#2c3e36", "Round")]},
            {"name": "Icon", "id": "icon%d" % i, "layer": 5, "components": [rect((PICTURE, PICTURE)), image()]},
            {"name": "Check", "id": "check%d" % i, "layer": 5, "components": [
                rect((70, 70), (50, -50)), image("#ffffff00", "Check"),
                {"type": "Animator", "controller": "ProgresBarCheckerAnimator"}]}]})
    line = (SLOTS - 1) * SLOT_SPACING + SLOT_SIZE
    bar = {"type": "ProgresBar",
           "_imagesForProgresBar": ["icon%d:Image" % i for i in range(SLOTS)],
           "_filledImages": ["filled%d:Image" % i for i in range(SLOTS)],
           "_unFilledImages": ["unfilled%d:Image" % i for i in range(SLOTS)],
           "_progresBarImagesFromScriptableObjects": ["ProgresBar_%s%s" % (k, s) for k in kinds for s in ("", "_Locked")],
           "_checkmark": "Check",
           "_animatorsForChecker": ["check%d:Animator" % i for i in range(SLOTS)]}
    doc = {"name": "ProgresBar", "layer": 5,
           "components": [rect((line + 2 * SLOT_SIZE, 180)), bar],
           "children": [{"name": "Line", "layer": 5, "components": [rect((line, 16)), image("#2c3e36")]}] + slots}
    return json.dumps(doc, indent=1) + "\n"


def end_screens(kinds):
    """EndScreens.json with the victory screen's relics, in room order."""
    path = os.path.join(CONTENT, "templates", "ingame_ui", "EndScreens.json")
    with open(path, encoding="utf-8") as f:
        doc = json.load(f)
    icon = next(c for c in doc["components"] if c["type"] == "RelicsIcon")
    icon["RelicsSprites"] = [{"_relicName": RELICS[k][1], "ProgresBarImage": k, "Relics": RELICS[k][0],
                              "RelicsElements": ["Relic_%s_Piece%d" % (k, i + 1) for i in range(PIECES)]} for k in kinds]
    return json.dumps(doc, indent=1) + "\n"


def outputs():
    kinds = relic_kinds()
    missing = [k for k in kinds if k not in RELICS]
    if missing:
        raise SystemExit("no model for " + ", ".join(missing))
    files = {os.path.join("templates", "relics", RELICS[k][0] + ".json"): json.dumps(model(k), indent=1) + "\n" for k in kinds}
    files[os.path.join("catalogs", "sprites.json")] = sprites(kinds)
    files[os.path.join("assets", "ingame_ui", "ProgresBarImages.json")] = bar_images(kinds)
    files[os.path.join("templates", "ingame_ui", "ProgresBar.json")] = progress_bar(kinds)
    files[os.path.join("templates", "ingame_ui", "EndScreens.json")] = end_screens(kinds)
    return files


def main():
    return write_outputs(CONTENT, outputs(), "--check" in sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
