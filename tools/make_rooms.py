#!/usr/bin/env python3
"""Writes the trap rooms: content/scenes/rooms/*.json, the room list template
content/templates/Sequencing.json, and the room scenes at the end of content/build.json.

Deterministic: the same script writes the same files, byte for byte. Run it from anywhere:

    python3 tools/make_rooms.py            # writes the files
    python3 tools/make_rooms.py --check    # exits 1 when the files on disk differ

Every scene follows the rules the movement and the coin placement rely on:
  * the start marker and the first path point stand at the world origin, so the
    movement's ordering (from the start marker) and the coin manager's (from the origin)
    agree;
  * walking from the start, each next point is strictly the nearest of those left, by a
    clear margin, and every two points lie more than 0.2 apart;
  * checkpoints stand exactly on path points (never the first or the last), three or more;
  * traps sit on the trap layer, the path points they cover on the trap-zone layer (6);
  * the exit sits on the exit layer, which reports only with the heroine's layer;
  * one room camera tagged "MainCamera" looks along the path from behind and above; on a
    room's first scene it opens with a close-up on the heroine;
  * a relic chest stands beside each exit: winning the scene opens it, and its opening
    declares the room passed;
  * each scene carries the bounds of its coin cap (CoinsOnScene), growing with the path.
The rooms grow harder along the list: longer paths, more traps, shorter safe moments.
"""

import json
import math
import os
import random
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")

TRAP_ZONE_LAYER = 6
# Each step along the path is one unit; any later point must be farther than the next one
# by at least this much, so float noise can never change the walking order.
ORDER_MARGIN = 0.25
MIN_POINT_DISTANCE = 0.2

CHAPTERS = {
    "JUNGLE": {"name": "Jungle", "ground": "#2f6b2f", "wall": "#4a5d3a", "sky": "#7fb7a0",
               "props": ["tree", "tree", "bush"],
               "trunk": "#5b3a1e", "leaves": ["#2e8b3e", "#3fa34d", "#1f6f2a"], "bush": "#4caf50"},
    "DESERT": {"name": "Desert", "ground": "#e0c07a", "wall": "#c9a46b", "sky": "#f3d9a4",
               "props": ["rock", "cactus", "rock"],
               "rock": ["#c2a06a", "#b08850", "#d6b47e"], "cactus": "#5f8f3a"},
    "SNOW": {"name": "Snow", "ground": "#eef6ff", "wall": "#cfe3f2", "sky": "#cde4f7",
             "props": ["pine", "pine", "ice"],
             "trunk": "#6b4a2e", "pine": "#2f5d50", "cap": "#ffffff", "ice": "#bfe6ff"},
}

# The room list: room 0 in the jungle, then three jungle, three desert and two snow rooms,
# so the shuffled replay's jungle–desert–snow pattern has two whole passes.
ROOMS = [
    ("JUNGLE", "JUNGLE_TRAP"),
    ("JUNGLE", "FLUTE_RELIC"),
    ("JUNGLE", "GLOBE_RELIC"),
    ("JUNGLE", "TOTEM_RELIC"),
    ("DESERT", "DESERT_TRAP"),
    ("DESERT", "POTION_RELIC"),
    ("DESERT", "SKULL_RELIC"),
    ("SNOW", "SNOW_TRAP"),
    ("SNOW", "NORTHERN_CROWN_RELIC"),
]
SCENES_PER_ROOM = 3
# The last room plays a second layout of its scenes.
VARIANT_ROOMS = {8: "PATH_1"}


def num(x):
    """A coordinate as short text that reads back as the same float."""
    x = round(x, 4)
    if x == int(x):
        return int(x)
    return x


def vec(v):
    return [num(c) for c in v]


def scene_name(room, scene):
    chapter = CHAPTERS[ROOMS[room][0]]["name"]
    return "Room%d_%s_%d" % (room, chapter, scene + 1)


# ---- the path

def make_path(rng, count):
    """Points one unit apart from the origin: mostly forward (+z), with short sideways
    stretches. Two forward steps at least come between sideways stretches, so the path
    never turns back on itself and no later point comes near an earlier one."""
    moves = ["N", "N", "N"]   # a straight start in front of the camera
    forward_run = 3
    x = 0
    while len(moves) < count - 3:
        if forward_run >= 2 and rng.random() < 0.35:
            direction = rng.choice([-1, 1])
            if abs(x + direction) > 3:
                direction = -direction
            for _ in range(rng.randint(1, 2)):
                if len(moves) >= count - 3 or abs(x + direction) > 3:
                    break
                moves.append("E" if direction > 0 else "W")
                x += direction
            forward_run = 0
        else:
            moves.append("N")
            forward_run += 1
    moves += ["N", "N"]   # the exit faces the way she walks
    points = [(0.0, 0.0, 0.0)]
    px, pz = 0.0, 0.0
    for m in moves:
        if m == "N":
            pz += 1.0
        else:
            px += 1.0 if m == "E" else -1.0
        points.append((px, 0.0, pz))
    return points


def check_path(points):
    """The walking order from the origin must be the list order, by a clear margin."""
    if points[0] != (0.0, 0.0, 0.0):
        return False
    for i, p in enumerate(points):
        for q in points[i + 1:]:
            if math.dist(p, q) <= MIN_POINT_DISTANCE:
                return False
        if i + 1 < len(points):
            step = math.dist(p, points[i + 1])
            for q in points[i + 2:]:
                if math.dist(p, q) < step + ORDER_MARGIN:
                    return False
    return True


def direction_at(points, i):
    a = points[max(i - 1, 0)]
    b = points[min(i + 1, len(points) - 1)]
    dx, dz = b[0] - a[0], b[2] - a[2]
    return dx, dz


def yaw_of(dx, dz):
    return math.degrees(math.atan2(dx, dz))


# ---- what a scene holds

def difficulty(room, scene):
    return room * SCENES_PER_ROOM + scene


def plan_scene(rng, room, scene, harder=0):
    d = difficulty(room, scene) + harder
    count = min(24 + (d * 2) // 3, 42)
    for _ in range(200):
        points = make_path(rng, count)
        if check_path(points):
            break
    else:
        raise SystemExit("no path found for %s" % scene_name(room, scene))
    last = len(points) - 1
    checkpoint_count = 3 if count < 34 else 4
    checkpoints = [round(last * (k + 1) / (checkpoint_count + 1)) for k in range(checkpoint_count)]
    # Traps stand between checkpoints, never on a checkpoint, the start or near the exit.
    trap_count = 1 + d // 3
    if room == 0:
        trap_count = [1, 1, 2][scene]
    forbidden = set()
    for c in checkpoints:
        forbidden.update({c - 1, c, c + 1})
    forbidden.update(range(0, 4))
    forbidden.update(range(last - 2, last + 1))
    candidates = [i for i in range(len(points)) if i not in forbidden]
    traps = []
    if room == 0:
        # The first room teaches each trap in turn, each just after a checkpoint.
        kinds = [["spear"], ["spike"], ["spear", "spike"]][scene]
        spots = [checkpoints[0] + 3, checkpoints[1] + 3][: len(kinds)]
        for kind, spot in zip(kinds, spots):
            traps.append((kind, spot))
    else:
        rng.shuffle(candidates)
        taken = set()
        for i in candidates:
            if len(traps) >= trap_count:
                break
            if any(abs(i - t) < 3 for t in taken):
                continue
            taken.add(i)
            kind = "spike" if rng.random() < 0.45 else "spear"
            traps.append((kind, i))
        traps.sort(key=lambda t: t[1])
    return points, checkpoints, traps, d


def spear_fields(rng, d):
    stay = max(1.2 - d * 0.025, 0.55)
    prepare = max(0.6 - d * 0.012, 0.3)
    return {"_moveSpeed": num(6 + d * 0.15), "_stayDuration": num(stay), "_prepareTime": num(prepare),
            "_delayForUpSpear": num(0.1 + rng.random() * 0.3), "DelayInStart": num(rng.random() * 1.5)}


def spike_fields(rng, d):
    stay = max(1.0 - d * 0.02, 0.45)
    fields = {"_stayDuration": num(stay), "_showSpeed": num(0.6 + d * 0.02), "_speedUpPos": num(4 + d * 0.1),
              "_speedDownPos": num(2.5 + d * 0.05), "_rotateSpikeSpeed": num(120 + d * 4)}
    if d >= 6 and rng.random() < 0.3:
        fields["_spikePosition"] = "DOWN"
    return fields


def trap_entry(rng, kind, index, points, d, number):
    p = points[index]
    dx, dz = direction_at(points, index)
    if kind == "spear":
        # the spears thrust across the path: the trap's local z runs sideways
        yaw = yaw_of(dx, dz) + 90.0
        return {"template": "SpearTrap", "name": "Spear%d" % number, "position": vec(p), "rotation": [0, num(yaw), 0],
                "set": {":TrapSpear": spear_fields(rng, d)}}
    yaw = yaw_of(dx, dz)
    return {"template": "SpikeTrap", "name": "Spike%d" % number, "position": vec(p), "rotation": [0, num(yaw), 0],
            "set": {":TrapSpike": spike_fields(rng, d)}}


def layout_objects(rng, chapter, points, checkpoints, traps, d):
    """The walkable part of a scene: path points, checkpoints, traps and the exit."""
    covered = set()
    for _, i in traps:
        covered.add(i)
    path = []
    for i, p in enumerate(points):
        entry = {"template": "PathPoint" + chapter["name"], "name": "P%02d" % i, "position": vec(p)}
        if i in covered:
            entry["layer"] = TRAP_ZONE_LAYER
        path.append(entry)
    marks = [{"template": "Checkpoint", "name": "Checkpoint%d" % (k + 1), "position": vec(points[i])}
             for k, i in enumerate(checkpoints)]
    trap_objects = [trap_entry(rng, kind, i, points, d, n + 1) for n, (kind, i) in enumerate(traps)]
    dx, dz = direction_at(points, len(points) - 1)
    exit_entry = {"template": "Exit", "position": vec(points[-1]), "rotation": [0, num(yaw_of(dx, dz)), 0]}
    # Beside the exit, on the side away from the path's last turn, facing the camera.
    side = -1.6 if points[-1][0] > 0 else 1.6
    chest = {"template": "RelicChest", "position": vec((points[-1][0] + side, 0.0, points[-1][2] - 0.5))}
    return [
        {"name": "Path", "children": path},
        {"name": "Checkpoints", "children": marks},
        {"name": "Traps", "children": trap_objects},
        exit_entry,
        chest,
    ]


def prop(rng, chapter, kind, at, n):
    x, z = at
    if kind == "tree":
        leaves = rng.choice(chapter["leaves"])
        h = 1.6 + rng.random() * 1.2
        return {"name": "Tree%d" % n, "position": [num(x), 0, num(z)],
                "components": [{"type": "MeshRenderer", "primitive": "Cylinder", "size": [0.3, num(h), 0.3],
                                "center": [0, num(h / 2), 0], "color": chapter["trunk"]}],
                "children": [{"name": "Canopy", "position": [0, num(h + 0.4), 0],
                              "components": [{"type": "MeshRenderer", "primitive": "Sphere", "size": [1.6, 1.3, 1.6],
                                              "color": leaves}]}]}
    if kind == "bush":
        return {"name": "Bush%d" % n, "position": [num(x), 0, num(z)],
                "components": [{"type": "MeshRenderer", "primitive": "Sphere", "size": [0.9, 0.6, 0.9],
                                "center": [0, 0.3, 0], "color": chapter["bush"]}]}
    if kind == "rock":
        s = 0.5 + rng.random() * 0.9
        return {"name": "Rock%d" % n, "position": [num(x), 0, num(z)], "rotation": [0, num(rng.random() * 360), 0],
                "components": [{"type": "MeshRenderer", "primitive": "Box", "size": [num(s * 1.3), num(s * 0.7), num(s)],
                                "center": [0, num(s * 0.35), 0], "color": rng.choice(chapter["rock"])}]}
    if kind == "cactus":
        h = 1.2 + rng.random() * 0.8
        return {"name": "Cactus%d" % n, "position": [num(x), 0, num(z)],
                "components": [{"type": "MeshRenderer", "primitive": "Capsule", "size": [0.35, num(h), 0.35],
                                "center": [0, num(h / 2), 0], "color": chapter["cactus"]}],
                "children": [{"name": "Arm", "position": [0.3, num(h * 0.55), 0],
                              "components": [{"type": "MeshRenderer", "primitive": "Capsule", "size": [0.22, 0.6, 0.22],
                                              "color": chapter["cactus"]}]}]}
    if kind == "pine":
        h = 1.8 + rng.random() * 1.0
        return {"name": "Pine%d" % n, "position": [num(x), 0, num(z)],
                "components": [{"type": "MeshRenderer", "primitive": "Cylinder", "size": [0.25, 0.6, 0.25],
                                "center": [0, 0.3, 0], "color": chapter["trunk"]}],
                "children": [{"name": "Needles", "position": [0, num(0.6 + h / 2), 0],
                              "components": [{"type": "MeshRenderer", "primitive": "Capsule", "size": [1.1, num(h), 1.1],
                                              "color": chapter["pine"]}]},
                             {"name": "Cap", "position": [0, num(0.6 + h), 0],
                              "components": [{"type": "MeshRenderer", "primitive": "Sphere", "size": [0.6, 0.35, 0.6],
                                              "color": chapter["cap"]}]}]}
    s = 0.6 + rng.random() * 0.6
    return {"name": "Ice%d" % n, "position": [num(x), 0, num(z)], "rotation": [0, num(rng.random() * 360), 0],
            "components": [{"type": "MeshRenderer", "primitive": "Box", "size": [num(s), num(s * 1.4), num(s)],
                            "center": [0, num(s * 0.7), 0], "color": chapter["ice"] + "d0", "outlineColor": "#ffffff"}]}


def scenery(rng, chapter, all_points):
    """Ground, the side walls and props clear of every path point."""
    xs = [p[0] for p in all_points]
    zs = [p[2] for p in all_points]
    min_x, max_x = min(xs) - 5.0, max(xs) + 5.0
    min_z, max_z = -4.0, max(zs) + 4.0
    width, length = max_x - min_x, max_z - min_z
    objects = [{"name": "Ground",
                "components": [{"type": "MeshRenderer", "primitive": "Plane", "size": [num(width), 0, num(length)],
                                "center": [num((min_x + max_x) / 2), -0.01, num((min_z + max_z) / 2)],
                                "color": chapter["ground"]}]}]
    for side, x in (("Left", min_x), ("Right", max_x)):
        objects.append({"name": "Wall" + side, "tag": "Wall", "layer": 8, "position": [num(x), 0, num((min_z + max_z) / 2)],
                        "components": [{"type": "BoxCollider", "size": [0.6, 2.5, num(length)], "center": [0, 1.25, 0]},
                                       {"type": "MeshRenderer", "primitive": "Box", "size": [0.6, 2.5, num(length)],
                                        "center": [0, 1.25, 0], "color": chapter["wall"]}]})
    props = []
    n = 0
    tries = 0
    wanted = int(length * 0.9)
    while len(props) < wanted and tries < wanted * 30:
        tries += 1
        x = min_x + 0.8 + rng.random() * (width - 1.6)
        z = min_z + 0.5 + rng.random() * (length - 1.0)
        if any(math.hypot(x - p[0], z - p[2]) < 1.9 for p in all_points):
            continue
        if abs(x) < 2.0 and z < 1.5:   # the camera's view of the start stays clear
            continue
        n += 1
        props.append(prop(rng, chapter, rng.choice(chapter["props"]), (x, z), n))
    objects.append({"name": "Scenery", "children": props})
    return objects


def camera_entry(scene):
    # Behind and above the start, looking along the path. A room's first scene opens with
    # the camera's close-up on the heroine.
    entry = {"template": "RoomCamera", "position": [0, 9, -7], "rotation": [48, 0, 0]}
    if scene == 0:
        entry["set"] = {":CameraFollow": {"_closeUpOnFirstScene": True}}
    return entry


def make_scene(room, scene):
    rng = random.Random("vezer-room-%d-%d" % (room, scene))
    chapter = CHAPTERS[ROOMS[room][0]]
    low = 6 + difficulty(room, scene) // 3
    coins = {"name": "Coins", "components": [{"type": "CoinsOnScene", "_minCoinsOnScene": low, "_maxCoinsOnScene": low + 4}]}
    objects = [camera_entry(scene), {"template": "StartMarker"}, coins]
    all_points = []
    if room in VARIANT_ROOMS:
        variants = [("PATH_0", 0), (VARIANT_ROOMS[room], 2)]
    else:
        variants = [(None, 0)]
    for variant, harder in variants:
        points, checkpoints, traps, d = plan_scene(rng, room, scene, harder)
        all_points += points
        layout = layout_objects(rng, chapter, points, checkpoints, traps, d)
        if variant is None:
            objects += layout
        else:
            objects.append({"name": "Layout_" + variant,
                            "components": [{"type": "ConfigurationPath", "_configurationType": variant}],
                            "children": layout})
    objects += scenery(rng, chapter, all_points)
    return {"objects": objects}


# ---- writing

def compact(value):
    return json.dumps(value, ensure_ascii=False)


def dump_object(obj, indent):
    """An object description on one line, its children one per line below it."""
    children = obj.get("children")
    if not children:
        return " " * indent + compact(obj)
    head = compact({k: v for k, v in obj.items() if k != "children"})[:-1]
    inner = ",\n".join(dump_object(c, indent + 2) for c in children)
    return " " * indent + head + (", " if len(obj) > 1 else "") + '"children": [\n' + inner + "\n" + " " * indent + "]}"


def dump(doc):
    if "objects" in doc:
        return '{"objects": [\n' + ",\n".join(dump_object(o, 2) for o in doc["objects"]) + "\n]}\n"
    return json.dumps(doc, indent=1, ensure_ascii=False) + "\n"


def dump_sequencing(rooms, pattern):
    room_lines = ",\n".join("      " + compact(r) for r in rooms)
    return ('{\n  "name": "Sequencing",\n  "components": [\n'
            '    {"type": "ScenesInGames",\n     "_scenesForSingleGame": [\n' + room_lines + '],\n'
            '     "_shuffledChapters": ' + compact(pattern) + '},\n'
            '    {"type": "SceneLoader"},\n    {"type": "ConfigurationManager"}\n  ]\n}\n')


def outputs():
    files = {}
    names = []
    rooms = []
    for room, (chapter, relic) in enumerate(ROOMS):
        scenes = []
        for scene in range(SCENES_PER_ROOM):
            name = scene_name(room, scene)
            scenes.append(name)
            files[os.path.join("scenes", "rooms", name + ".json")] = dump(make_scene(room, scene))
        names += scenes
        rooms.append({"ProgresBarImage": relic, "Chapter": chapter,
                      "ConfigurationPathType": VARIANT_ROOMS.get(room, "PATH_0"), "SceneNames": scenes})
    pattern = [{"Chapter": "JUNGLE"}, {"Chapter": "DESERT"}, {"Chapter": "SNOW"}]
    files[os.path.join("templates", "Sequencing.json")] = dump_sequencing(rooms, pattern)
    build_path = os.path.join(CONTENT, "build.json")
    with open(build_path, encoding="utf-8") as f:
        build = json.load(f)
    kept = [s for s in build["scenes"] if s not in names and not s.startswith("Room")]
    files["build.json"] = json.dumps({"scenes": kept + names}, indent=2) + "\n"
    return files


def write_outputs(files, check):
    """Writes `files` (content-relative path -> text), or with `check` only tells whether
    they differ from the disk; the exit code."""
    differ = []
    for rel, text in files.items():
        path = os.path.join(CONTENT, rel)
        old = None
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                old = f.read()
        if old == text:
            continue
        differ.append(rel)
        if not check:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    if check and differ:
        print("out of date: " + ", ".join(differ))
        return 1
    if not check:
        print("wrote %d file(s)" % len(differ))
    return 0


def main():
    return write_outputs(outputs(), "--check" in sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
