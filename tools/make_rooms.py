#!/usr/bin/env python3
"""Writes the trap rooms: content/scenes/rooms/*.json, the room list template
content/templates/Sequencing.json, and the room scenes at the end of content/build.json.

Deterministic: the same script writes the same files, byte for byte. Run it from anywhere:

    python3 tools/make_rooms.py            # writes the files
    python3 tools/make_rooms.py --check    # exits 1 when the files on disk differ
    python3 tools/make_rooms.py --table    # prints the rooms as a table (docs/heroine-and-traps.md)

Every scene follows the rules the movement and the coin placement rely on:
  * the start marker and the first path point stand at the world origin, so the
    movement's ordering (from the start marker) and the coin manager's (from the origin)
    agree;
  * walking from the start, each next point is strictly the nearest of those left, by a
    clear margin, and every two points lie more than 0.2 apart;
  * checkpoints stand exactly on path points (never the first or the last), three or more;
  * traps sit on the trap layer, the path points they cover on the trap-zone layer (6);
  * a trap hurts only where it is drawn: its reach (its collider as the templates give it,
    widened by the heroine's radius) touches its own path point and no other, in room 0 as
    in every other room, so its danger marking covers exactly the points it hurts;
  * every warning a trap gives lasts at least MIN_WARNING seconds (ROOM0_WARNING in the
    first room), long enough to see it and stop her or finish crossing;
  * the exit sits on the exit layer, which reports only with the heroine's layer;
  * one room camera tagged "MainCamera" looks along the path from behind and above, with
    the ground reaching far enough behind the start that no sky shows under it; on a
    room's first scene it opens with a close-up on the heroine;
  * a relic chest stands beside each exit: winning the scene opens it, and its opening
    declares the room passed;
  * each scene carries the bounds of its coin cap (CoinsOnScene), growing with the path;
  * after room 0 (spears and spike beds only) each chapter's rooms take its own kinds
    (CHAPTER_KINDS), every kind in two rooms at least: the fire, saw and shooting traps and
    the creatures on straight stretches, laid as their templates want (the trap's origin on
    the point it hurts, turned by the walk + 90; a creature's holder on its point, turned
    with the walk, its way, holes and points beside the path), each reaching exactly the
    points it means to (its own; the hunter's and the sting trap's three; the rock
    stalker's four) and its body clear of every point; the points of two traps keep two
    safe points between them (one in the last room).
The rooms grow harder along the list: longer paths, more traps, shorter safe moments.
"""

import json
import math
import os
import random
import sys

from content_files import compact, dump_object, num, vec, write_outputs

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")

TRAP_ZONE_LAYER = 6
# Each step along the path is one unit; any later point must be farther than the next one
# by at least this much, so float noise can never change the walking order.
ORDER_MARGIN = 0.25
MIN_POINT_DISTANCE = 0.2

# What the trap templates reach (content/templates/traps/): the collider's rectangle on the
# ground in the trap's own frame (centre x, z and half sizes x, z), and the heroine's radius.
# Her centre on a path point inside the rectangle widened by the radius is a hit.
TRAP_REACH = {"spear": ((0.0, -0.275), (0.35, 1.175)), "spike": ((0.0, 0.0), (0.6, 0.6))}
HEROINE_RADIUS = 0.3

# The other kinds stand on a straight stretch of the path, walking along +z (docs/heroine-and-
# traps.md gives each template's reach). What each reaches, as shapes on the ground in the
# frame of the path point it stands on: x across the path (to the right of the walk), z along
# it. ("seg", ax, az, bx, bz, r): the ground within r of a segment; ("rect", cx, cz, hx, hz).
# The fire, saw and shooting traps are turned by the walk + 90 (their local +z runs across
# the path, their body beside it, at local -z, on the left); their local x runs against the
# walk, so their three points (the hunter's, the sting trap's) lie at z -1, 0, 1 alike.
# The creatures' holders are turned with the walk; their ways, points and holes lie as here.
NEW_REACH = {
    "fire": [("rect", 0.0, 0.0, 0.275, 0.275)],
    "saw": [("seg", -1.1, 0.0, -1.1, 0.0, 0.75 + 0.3)],
    "arrow": [("rect", -0.05, 0.0, 1.4, 0.12)],
    "ball": [("rect", 0.05, 0.0, 1.4, 0.3)],
    "hunter": [("seg", -2.6, 0.0, 2.6, z, 0.12) for z in (-2.0, 0.0, 2.0)],
    "sting": [("rect", 0.0, z, 0.4, 0.4) for z in (-1.0, 0.0, 1.0)],
    "bat": [("seg", -3.5, 0.0, 3.5, 0.0, 0.32)],
    "beetle": [("seg", -2.5, 0.0, 2.5, 0.0, 0.36)],
    "burrower": [("seg", -1.6, 0.0, 1.6, 0.0, 0.34)],
    "popup": [("seg", 0.6, 0.0, 0.6, 0.0, 0.42)],
    "rock": [("seg", -3.2, 0.0, 0.0, 0.0, 0.42), ("seg", 0.0, 0.0, 0.0, 3.0, 0.42), ("seg", 0.0, 3.0, 2.8, 4.5, 0.42)],
}
# What they stand on beside the path, which must keep clear of every path point: bodies,
# posts, boards, holes and the ends of the ways ((x, z, radius) in the same frame).
NEW_BODIES = {
    "fire": [(-1.0, 0.0, 0.5), (-2.0, 0.0, 0.4), (-1.0, 1.0, 0.4), (-1.0, -1.0, 0.4)],
    "saw": [(-1.1, 0.0, 0.5)],
    "arrow": [(-1.75, 0.0, 0.5), (1.5, 0.0, 0.4)],
    "ball": [(-1.85, 0.0, 0.5), (1.6, 0.0, 0.4)],
    "hunter": [(-2.6, 0.0, 0.5), (2.6, -2.0, 0.35), (2.6, 0.0, 0.35), (2.6, 2.0, 0.35)],
    "sting": [(-2.2, 0.0, 0.7)],
    "bat": [],
    "beetle": [],
    "burrower": [(-1.6, 0.0, 0.35), (1.6, 0.0, 0.35), (-1.6, -1.2, 0.35)],
    "popup": [],
    "rock": [(-3.2, 0.0, 0.6), (2.8, 4.5, 0.5)],
}
# The path points (by offset from the trap's own) each new kind means to hurt; the stretch
# from `STRAIGHT[kind][0]` to `[1]` points around it must run straight on.
NEW_POINTS = {"hunter": (-1, 0, 1), "sting": (-1, 0, 1), "rock": (0, 1, 2, 3)}
STRAIGHT = {"rock": (-1, 4), "hunter": (-2, 2), "sting": (-2, 2)}
CREATURES = {"bat", "beetle", "burrower", "popup", "rock"}
# The shooting kinds take the loading scene's pooled effects ("TrapShoot", "EnvironmentEffect",
# 8 each, content/scenes/LoadingScene.json): a flash or an impact lasts under 0.8 s and a
# shooter fires at most once every 2.5 s or so, so a scene may hold as many shooters as half a
# pool and never find a pooled effect still in use.
SHOOTERS = {"arrow", "ball", "hunter", "sting"}
EFFECT_POOL_SIZE = 8
TEMPLATES = {"fire": ("FireTrap", "Fire"), "saw": ("SawTrap", "Saw"), "arrow": ("ArrowTrap", "Arrow"),
             "ball": ("BallTrap", "Ball"), "hunter": ("HunterTrap", "Hunter"), "sting": ("StingTrap", "Sting"),
             "bat": ("BatTrap", "Bat"), "beetle": ("BeetleTrap", "Beetle"), "burrower": ("BurrowerTrap", "Burrower"),
             "popup": ("PopUpBurrowerTrap", "PopUp"), "rock": ("RockStalkerTrap", "Rock")}
# The kinds of each chapter's rooms; room 0 teaches the spear and the spike bed only.
CHAPTER_KINDS = {
    "JUNGLE": ["saw", "beetle", "burrower", "popup", "spear", "spike"],
    "DESERT": ["fire", "arrow", "sting", "hunter", "popup", "spear", "spike"],
    "SNOW": ["bat", "ball", "rock", "hunter", "burrower", "spike", "spear"],
}
# The shortest warning, in seconds. In the grid scheme a step, once begun, is finished: at
# full speed she needs 0.4 s to reach the next point and 0.28 s more to leave a trap's
# reach beyond it, so a warning of 0.9 s lets any crossing begun before it end unhurt, and
# gives a player who sees it begin the time to lift the finger before the next step. Room 0
# teaches, so its traps warn longer.
MIN_WARNING = 0.9
ROOM0_WARNING = 1.2
# The spike bed's first stage: from the template's down height to its middle one, less the
# 0.05 at which a trap part counts as arrived.
SPIKE_WARNING_RISE = 0.3 - 0.05
# How far the ground and the walls reach behind the start: the camera stands 6 units behind
# her, and the bottom edge of its view meets the ground a few units behind it on the tallest
# phone screens.
GROUND_BEHIND_START = 16.0
# And beyond the exit, so the view at a room's end is ground and trees up to the haze, not
# sky; the scenery stands this far past the exit.
GROUND_BEYOND_EXIT = 30.0
SCENERY_BEYOND_EXIT = 10.0
# Tall props keep this far from every path point (they would hide the path ahead from the
# camera behind her), low ones LOW_PROP_CLEARANCE.
TALL_PROP_CLEARANCE = 2.8
LOW_PROP_CLEARANCE = 1.9
TALL_PROPS = {"tree", "pine", "cactus"}
# The room camera: this high and this far behind her (the follow distance of the template
# RoomCamera), looking down this many degrees. She stands in the lower quarter of the
# view, so the path ahead fills the screen.
CAMERA_HEIGHT = 7.5
CAMERA_BEHIND = 6.0
CAMERA_PITCH = 32.0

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

# The room list, one room a relic: room 0 in the jungle (the tutorial), then eleven jungle,
# eleven desert and ten snow rooms, so the shuffled replay's jungle–desert–snow pattern has
# ten whole passes (thirty rooms). Each room's level sets how hard it is (its first scene
# plays at that level, the next two one and two above it): the levels climb along the list,
# and each chapter begins a few levels below the last room of the chapter before.
ROOMS = [
    ("JUNGLE", "JUNGLE_TRAP", 0, 0),
    ("JUNGLE", "FLUTE_RELIC", 3, 0),
    ("JUNGLE", "GLOBE_RELIC", 6, 0),
    ("JUNGLE", "TOTEM_RELIC", 9, 0),
    ("JUNGLE", "MASK_RELIC", 13, 7),
    ("JUNGLE", "DRUM_RELIC", 14, 0),
    ("JUNGLE", "IDOL_RELIC", 15, 2),
    ("JUNGLE", "HORN_RELIC", 16, 5),
    ("JUNGLE", "BRACELET_RELIC", 17, 3),
    ("JUNGLE", "NECKLACE_RELIC", 18, 9),
    ("JUNGLE", "SHIELD_RELIC", 19, 1),
    ("JUNGLE", "DAGGER_RELIC", 20, 9),
    ("DESERT", "DESERT_TRAP", 19, 9),
    ("DESERT", "POTION_RELIC", 20, 11),
    ("DESERT", "SKULL_RELIC", 21, 10),
    ("DESERT", "EMERALD_TABLET_RELIC", 22, 11),
    ("DESERT", "GLODEN_IDOL_RELIC", 23, 7),
    ("DESERT", "POT_RELIC", 24, 5),
    ("DESERT", "SCROLL_RELIC", 25, 6),
    ("DESERT", "COINS_RELIC", 26, 9),
    ("DESERT", "STATUE_RELIC", 27, 2),
    ("DESERT", "BOX_RELIC", 28, 10),
    ("DESERT", "POISON_RING_RELIC", 29, 0),
    ("SNOW", "SNOW_TRAP", 26, 9),
    ("SNOW", "NORTHERN_CROWN_RELIC", 27, 4),
    ("SNOW", "TELESCOPE_RELIC", 28, 4),
    ("SNOW", "NAUTILS_CUP_RELIC", 29, 11),
    ("SNOW", "DIVING_HELMET_RELIC", 30, 4),
    ("SNOW", "HELMET_RELIC", 31, 11),
    ("SNOW", "SWORD_RELIC", 32, 6),
    ("SNOW", "UNICORN_RELIC", 33, 7),
    ("SNOW", "BOOK_RELIC", 34, 5),
    ("SNOW", "GEMS_RELIC", 35, 0),
]
SCENES_PER_ROOM = 3
# The last room plays a second layout of its scenes.
VARIANT_ROOMS = {len(ROOMS) - 1: "PATH_1"}


def room_seed(text, room):
    """The seed of a room's draws: its layout number picks another of its possible layouts."""
    layout = ROOMS[room][3]
    return text if layout == 0 else "%s-%d" % (text, layout)


def scene_name(room, scene):
    chapter = CHAPTERS[ROOMS[room][0]]["name"]
    return "Room%d_%s_%d" % (room, chapter, scene + 1)


# ---- the path

def make_path(rng, count, forward_between=2):
    """Points one unit apart from the origin: mostly forward (+z), with short sideways
    stretches. `forward_between` forward steps at least (two or more) come between sideways
    stretches, so the path never turns back on itself and no later point comes near an
    earlier one."""
    moves = ["N", "N", "N"]   # a straight start in front of the camera
    forward_run = 3
    x = 0
    while len(moves) < count - 3:
        if forward_run >= forward_between and rng.random() < 0.35:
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


def is_corner(points, i):
    """Whether the path turns at point i."""
    if i <= 0 or i >= len(points) - 1:
        return False
    a, p, b = points[i - 1], points[i], points[i + 1]
    return (p[0] - a[0], p[2] - a[2]) != (b[0] - p[0], b[2] - p[2])


def yaw_of(dx, dz):
    return math.degrees(math.atan2(dx, dz))


def trap_yaw(kind, points, i):
    """The way a trap faces: a spike bed square to the way she walks into it (at a corner
    too: turned between the two ways, its corners would reach the points either side); a
    spear's thrust across the path."""
    p = points[i]
    a = points[max(i - 1, 0)]
    dx, dz = p[0] - a[0], p[2] - a[2]
    if i == 0:
        dx, dz = direction_at(points, i)
    yaw = yaw_of(dx, dz)
    return yaw + 90.0 if kind == "spear" else yaw


def reached_points(kind, points, i):
    """The indices of the path points the trap at point i reaches over its whole cycle."""
    (cx, cz), (hx, hz) = TRAP_REACH[kind]
    yaw = math.radians(trap_yaw(kind, points, i))
    # The trap's local x and z axes on the ground (yaw about +y, z forward).
    ax = (math.cos(yaw), -math.sin(yaw))
    az = (math.sin(yaw), math.cos(yaw))
    px, pz = points[i][0], points[i][2]
    centre = (px + ax[0] * cx + az[0] * cz, pz + ax[1] * cx + az[1] * cz)
    hit = []
    for j, q in enumerate(points):
        dx, dz = q[0] - centre[0], q[2] - centre[1]
        u, v = dx * ax[0] + dz * ax[1], dx * az[0] + dz * az[1]
        ou, ov = max(abs(u) - hx, 0.0), max(abs(v) - hz, 0.0)
        if math.hypot(ou, ov) <= HEROINE_RADIUS + 1e-6:
            hit.append(j)
    return hit


def hurts_only_its_point(kind, points, i):
    return reached_points(kind, points, i) == [i]


def straight_at(points, i, before, after):
    """Whether the path runs straight on along +z from point i + before to i + after."""
    if i + before < 0 or i + after >= len(points):
        return False
    x = points[i][0]
    return all(points[j][0] == x and points[j][2] == points[i][2] + (j - i) for j in range(i + before, i + after + 1))


def shape_distance(shape, x, z):
    if shape[0] == "rect":
        _, cx, cz, hx, hz = shape
        return math.hypot(max(abs(x - cx) - hx, 0.0), max(abs(z - cz) - hz, 0.0))
    _, ax, az, bx, bz, r = shape
    dx, dz = bx - ax, bz - az
    length2 = dx * dx + dz * dz
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((x - ax) * dx + (z - az) * dz) / length2))
    return math.hypot(x - (ax + t * dx), z - (az + t * dz)) - r


def new_reached_points(kind, points, i):
    """The path points a trap of a new kind on point i reaches (the path straight along +z
    there, so its frame's x, z are the world's)."""
    px, pz = points[i][0], points[i][2]
    return [j for j, q in enumerate(points)
            if min(shape_distance(sh, q[0] - px, q[2] - pz) for sh in NEW_REACH[kind]) <= HEROINE_RADIUS + 1e-6]


def new_kind_fits(kind, points, i):
    """A new kind stands on a straight stretch, hurts on the points it means to and no
    other, and its body stands clear of every path point."""
    before, after = STRAIGHT.get(kind, (-2, 2))
    if not straight_at(points, i, before, after):
        return False
    if new_reached_points(kind, points, i) != [i + k for k in NEW_POINTS.get(kind, (0,))]:
        return False
    px, pz = points[i][0], points[i][2]
    return all(math.hypot(q[0] - px - bx, q[2] - pz - bz) > r + HEROINE_RADIUS
               for bx, bz, r in NEW_BODIES[kind] for q in points)


def trap_points(kind, points, i):
    return new_reached_points(kind, points, i) if kind in NEW_REACH else reached_points(kind, points, i)


# ---- what a scene holds

def fits(kind, points, i):
    """A spear never stands where the path turns: its thrust would run along the turn's
    other leg, over the next point. Any trap hurts on its own point only."""
    if kind in NEW_REACH:
        return new_kind_fits(kind, points, i)
    if kind == "spear" and is_corner(points, i):
        return False
    return hurts_only_its_point(kind, points, i)


def difficulty(room, scene):
    return ROOMS[room][2] + scene


# From this level on the points of two traps keep one safe point between them, not two.
SPACED_LEVEL = 14


def scene_size(d):
    """A scene's path points and the traps it asks for at difficulty d: up to the first
    rooms' 12 the path grows by two points and a trap every three levels; after it by a
    point and a half and a trap every two levels, so a person meets more traps in a row."""
    if d < 12:
        return min(24 + (d * 2) // 3, 42), 1 + d // 3
    return min(30 + (d * 3) // 2, 80), 2 + (d * 2) // 3


def kind_weight(kind, d):
    """How many of a kind a scene takes against one of each other kind: from level 12 on,
    twice as many spears and spike beds, the traps a person must time step by step."""
    return 2 if d >= 12 and kind in ("spear", "spike") else 1


def plan_scene(rng, room, scene, harder=0, missing=()):
    d = difficulty(room, scene) + harder
    count, trap_count = scene_size(d)
    for _ in range(200):
        # After room 0 the straight stretches are longer: the creatures and the shooting
        # traps need them.
        points = make_path(rng, count, 2 if room == 0 else 4)
        if check_path(points):
            break
    else:
        raise SystemExit("no path found for %s" % scene_name(room, scene))
    last = len(points) - 1
    checkpoint_count = 3 if count < 34 else 4 if count < 48 else count // 12
    checkpoints = [round(last * (k + 1) / (checkpoint_count + 1)) for k in range(checkpoint_count)]
    # Traps stand between checkpoints, never on a checkpoint, the start or near the exit.
    if room == 0:
        trap_count = [1, 1, 2][scene]
    forbidden = set()
    # From level 12 on, where the traps stand close, the points after each checkpoint and at
    # the start stay free a little longer: a breather, and a run of coins (the coins keep off a
    # trap's points and their neighbours, and a gap begun in the scene before goes on).
    after = 3 if d >= 12 else 1
    for c in checkpoints:
        forbidden.update(range(c - 1, c + after + 1))
    # The first points are free of traps (after room 0, one more, so the first coins have
    # a run of three before the first trap's neighbour).
    forbidden.update(range(0, 4 if room == 0 else 7 if d >= 12 else 5))
    forbidden.update(range(last - 2, last + 1))
    candidates = [i for i in range(len(points)) if i not in forbidden]
    traps = []
    if room == 0:
        # The first room teaches each trap in turn, each a little after a checkpoint, on the
        # nearest spot to that where it hurts on its own point only (never a spear where the
        # path turns), three points at least from the trap before.
        kinds = [["spear"], ["spike"], ["spear", "spike"]][scene]
        spots = [checkpoints[0] + 3, checkpoints[1] + 3][: len(kinds)]
        for kind, spot in zip(kinds, spots):
            free = [i for i in candidates if fits(kind, points, i) and all(abs(i - t) >= 3 for _, t in traps)]
            if not free:
                raise SystemExit("no spot for the %s of %s" % (kind, scene_name(room, scene)))
            traps.append((kind, min(free, key=lambda i: (abs(i - spot), -i))))
    else:
        # The chapter's kinds in turn, in an order of the room's own that its scenes go on
        # with (so the room shows each; those its earlier scenes left out first), each on the first free spot of the shuffled
        # candidates where it fits; a trap's points keep two safe points from every other
        # trap's (one in the last room, the hardest), and off the points around the checkpoints.
        spacing = 3 if d < SPACED_LEVEL else 2
        kinds = list(CHAPTER_KINDS[ROOMS[room][0]])
        random.Random(room_seed("vezer-kinds-%d" % room, room)).shuffle(kinds)
        rng.shuffle(candidates)
        taken = set()
        used = {kind: 0 for kind in kinds}
        for n in range(trap_count):
            placed = False
            order = sorted(range(len(kinds)), key=lambda k: (kinds[k] not in missing, used[kinds[k]] / kind_weight(kinds[k], d),
                                                             (k - n - scene * trap_count) % len(kinds)))
            for kind in (kinds[k] for k in order):
                if kind in SHOOTERS and sum(k in SHOOTERS for k, _ in traps) >= EFFECT_POOL_SIZE // 2:
                    continue
                for i in candidates:
                    if not fits(kind, points, i):
                        continue
                    reach = trap_points(kind, points, i)
                    if any(j in forbidden for j in reach) or any(abs(j - t) < spacing for j in reach for t in taken):
                        continue
                    taken.update(reach)
                    traps.append((kind, i))
                    used[kind] += 1
                    placed = True
                    break
                if placed:
                    break
            if not placed:
                break
        traps.sort(key=lambda t: t[1])
    return points, checkpoints, traps, d


def shortest_warning(d):
    return ROOM0_WARNING if d < SCENES_PER_ROOM else MIN_WARNING


def spear_fields(rng, d):
    stay = max(1.2 - d * 0.025, 0.55)
    # The spears shake for `prepare` before they thrust: that is the whole warning.
    prepare = max(1.2 - d * 0.012, shortest_warning(d))
    return {"_moveSpeed": num(6 + d * 0.15), "_stayDuration": num(stay), "_prepareTime": num(prepare),
            "_delayForUpSpear": num(0.1 + rng.random() * 0.3), "DelayInStart": num(rng.random() * 1.5)}


def spike_fields(rng, d):
    show = 0.6 + d * 0.02
    # The warning is the first stage's rise and the shake after it, which lasts `stay`.
    stay = max(1.0 - d * 0.02, shortest_warning(d) - SPIKE_WARNING_RISE / show, 0.45)
    fields = {"_stayDuration": num(stay), "_showSpeed": num(show), "_speedUpPos": num(4 + d * 0.1),
              "_speedDownPos": num(2.5 + d * 0.05), "_rotateSpikeSpeed": num(120 + d * 4)}
    if d >= 6 and rng.random() < 0.3:
        fields["_spikePosition"] = "DOWN"
    return fields


def marking_on_point(x=0.0):
    """A creature's marking over its holder's path point (x from the holder)."""
    return {"Zone": {"position": [num(x), 0, 0]}, "Zone:MeshRenderer": {"size": [1.2, 0, 1.2], "center": [0, 0.045, 0]}}


def new_trap_entry(rng, kind, p, d, number, parent):
    """A trap of a new kind on path point p, the path running along +z there; `parent` is
    the scene path of the object the traps stand under."""
    template, name = TEMPLATES[kind]
    entry = {"template": template, "name": "%s%d" % (name, number), "position": vec(p)}
    own = "%s/%s" % (parent, entry["name"])
    if kind not in CREATURES:
        entry["rotation"] = [0, 90, 0]   # the walk + 90: its local +z across the path
    fields = {}
    if kind == "fire":
        fields = {":TrapFire": {"_timeWithoutFire": num(max(2.4 - d * 0.03, 1.4))}}
    elif kind in ("arrow", "ball"):
        component = ":TrapArrow" if kind == "arrow" else ":TrapBall"
        fields = {component: {"_delayInStartForAttack": num(rng.random() * 1.5)}}
    elif kind == "bat":
        # Across the path and back, turning 3.5 from it: its warning (1.2 s at its pace)
        # begins after it has turned.
        fields = {"Bat": {"position": [-3.5, 1.05, 0]},
                  "Bat:TrapBat": {"_distanceToMove": 7, "_startDirection": "RIGHT"},
                  **marking_on_point()}
    elif kind == "beetle":
        fields = {"Beetle": {"position": [-2.5, 0, 0]}, "Points/A": {"position": [-2.5, 0, 0]},
                  "Points/B": {"position": [2.5, 0, 0]},
                  "Beetle:TrapBeety": {"MoveSpeed": num(1.3 + d * 0.015)}, **marking_on_point()}
    elif kind == "burrower":
        # Two holes either side of the path: over it one way, under it back.
        fields = {"Burrower": {"position": [-1.6, 0, -1.2]}, "Points/P0": {"position": [-1.6, 0, 0]},
                  "Points/P1": {"position": [1.6, 0, 0]}, "Points/P2": {"active": False}, "Points/P3": {"active": False},
                  "Burrower:TrapPoskok": {"PositionsToCheckForMove": [
                      {"Position": own + "/Points/P0", "PositionEnabled": True},
                      {"Position": own + "/Points/P1", "PositionEnabled": True}]},
                  **marking_on_point()}
    elif kind == "popup":
        # The hole beside the path, the marking on the point.
        entry["position"] = vec((p[0] + 0.6, p[1], p[2]))
        fields = {"Zone": {"position": [-0.6, 0, 0]},
                  ":TrapPoskokNew": {"DelayInStart": num(rng.random() * 1.5), "_hideTime": num(max(2.2 - d * 0.02, 1.6))}}
    elif kind == "rock":
        # Its way: from its rubble onto the path at her point, three points along it after
        # her, and off to the right; its marking over those four points.
        fields = {"Points/P1": {"position": [0, 0, 3]}, "Points/P2": {"position": [2.8, 0, 4.5]},
                  "Zone": {"position": [0, 0, 0]}, "Zone:MeshRenderer": {"size": [1.2, 0, 3.8], "center": [0, 0.045, 1.5]}}
    if fields:
        entry["set"] = fields
    return entry


def trap_entry(rng, kind, index, points, d, number, parent):
    p = points[index]
    if kind in NEW_REACH:
        return new_trap_entry(rng, kind, p, d, number, parent)
    yaw = trap_yaw(kind, points, index)
    if kind == "spear":
        # the spears thrust across the path: the trap's local z runs sideways
        return {"template": "SpearTrap", "name": "Spear%d" % number, "position": vec(p), "rotation": [0, num(yaw), 0],
                "set": {":TrapSpear": spear_fields(rng, d)}}
    return {"template": "SpikeTrap", "name": "Spike%d" % number, "position": vec(p), "rotation": [0, num(yaw), 0],
            "set": {":TrapSpike": spike_fields(rng, d)}}


def layout_objects(rng, chapter, points, checkpoints, traps, d, root=""):
    """The walkable part of a scene: path points, checkpoints, traps and the exit."""
    covered = set()
    for kind, i in traps:
        covered.update(trap_points(kind, points, i))
    path = []
    for i, p in enumerate(points):
        entry = {"template": "PathPoint" + chapter["name"], "name": "P%02d" % i, "position": vec(p)}
        if i in covered:
            entry["layer"] = TRAP_ZONE_LAYER
        path.append(entry)
    marks = [{"template": "Checkpoint", "name": "Checkpoint%d" % (k + 1), "position": vec(points[i])}
             for k, i in enumerate(checkpoints)]
    trap_objects = [trap_entry(rng, kind, i, points, d, n + 1, root + "/Traps") for n, (kind, i) in enumerate(traps)]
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
    width = max_x - min_x
    # The ground and the walls run on behind the start, under the camera's whole view, and
    # on beyond the exit.
    back_z, front_z = -GROUND_BEHIND_START, max(zs) + GROUND_BEYOND_EXIT
    ground_length = front_z - back_z
    objects = [{"name": "Ground",
                "components": [{"type": "MeshRenderer", "primitive": "Plane", "size": [num(width), 0, num(ground_length)],
                                "center": [num((min_x + max_x) / 2), -0.01, num((back_z + front_z) / 2)],
                                "color": chapter["ground"]}]}]
    for side, x in (("Left", min_x), ("Right", max_x)):
        objects.append({"name": "Wall" + side, "tag": "Wall", "layer": 8, "position": [num(x), 0, num((back_z + front_z) / 2)],
                        "components": [{"type": "BoxCollider", "size": [0.6, 2.5, num(ground_length)], "center": [0, 1.25, 0]},
                                       {"type": "MeshRenderer", "primitive": "Box", "size": [0.6, 2.5, num(ground_length)],
                                        "center": [0, 1.25, 0], "color": chapter["wall"]}]})
    props = []
    n = 0
    tries = 0
    length = max(zs) + SCENERY_BEYOND_EXIT - min_z
    wanted = int(length * 0.9)
    while len(props) < wanted and tries < wanted * 30:
        tries += 1
        x = min_x + 0.8 + rng.random() * (width - 1.6)
        z = min_z + 0.5 + rng.random() * (length - 1.0)
        kind = rng.choice(chapter["props"])
        clearance = TALL_PROP_CLEARANCE if kind in TALL_PROPS else LOW_PROP_CLEARANCE
        if any(math.hypot(x - p[0], z - p[2]) < clearance for p in all_points):
            continue
        if abs(x) < 2.0 and z < 1.5:   # the camera's view of the start stays clear
            continue
        n += 1
        props.append(prop(rng, chapter, kind, (x, z), n))
    objects.append({"name": "Scenery", "children": props})
    return objects


def camera_entry(scene):
    # Behind and above the start, looking along the path. A room's first scene opens with
    # the camera's close-up on the heroine.
    entry = {"template": "RoomCamera", "position": [0, CAMERA_HEIGHT, -CAMERA_BEHIND], "rotation": [CAMERA_PITCH, 0, 0]}
    if scene == 0:
        entry["set"] = {":CameraFollow": {"_closeUpOnFirstScene": True}}
    return entry


def path_shape(points):
    """The path's turns as a word: N forward, E and W sideways."""
    return "".join("N" if b[2] > a[2] else "E" if b[0] > a[0] else "W" for a, b in zip(points, points[1:]))


def make_scene(room, scene, placed, shapes):
    rng = random.Random(room_seed("vezer-room-%d-%d" % (room, scene), room))
    chapter = CHAPTERS[ROOMS[room][0]]
    low = 6 + difficulty(room, scene) // 3
    coins = {"name": "Coins", "components": [{"type": "CoinsOnScene", "_minCoinsOnScene": low, "_maxCoinsOnScene": low + 4}]}
    # The menu's button hub comes along: the result screens retry the scene through it.
    hub = {"name": "ButtonControl", "components": [{"type": "ButtonControl"}]}
    objects = [camera_entry(scene), {"template": "StartMarker"}, coins, hub]
    all_points = []
    if room in VARIANT_ROOMS:
        variants = [("PATH_0", 0), (VARIANT_ROOMS[room], 2)]
    else:
        variants = [(None, 0)]
    for variant, harder in variants:
        shown = {kind for s in range(scene) for kind in placed.get((room, s), [])}
        missing = set(CHAPTER_KINDS[ROOMS[room][0]]) - shown
        points, checkpoints, traps, d = plan_scene(rng, room, scene, harder, missing)
        if variant in (None, VARIANT_ROOMS.get(room)):   # the layout the room plays
            placed.setdefault((room, scene), []).extend(kind for kind, _ in traps)
        all_points += points
        shape = path_shape(points)
        if shape in shapes:
            raise SystemExit("%s walks the path of %s" % (scene_name(room, scene), shapes[shape]))
        shapes[shape] = scene_name(room, scene) + ("" if variant is None else " (%s)" % variant)
        layout = layout_objects(rng, chapter, points, checkpoints, traps, d, "" if variant is None else "/Layout_" + variant)
        if variant is None:
            objects += layout
        else:
            objects.append({"name": "Layout_" + variant,
                            "components": [{"type": "ConfigurationPath", "_configurationType": variant}],
                            "children": layout})
    objects += scenery(rng, chapter, all_points)
    return {"objects": objects}


# ---- writing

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


def check_kinds(placed):
    """Every kind stands in three rooms at least; no scene holds more shooters than half a pool."""
    rooms_of = {}
    for (room, scene), kinds in placed.items():
        for kind in kinds:
            rooms_of.setdefault(kind, set()).add(room)
        if sum(kind in SHOOTERS for kind in kinds) > EFFECT_POOL_SIZE // 2:
            raise SystemExit("%s holds more shooters than its pooled effects serve" % scene_name(room, scene))
    for kind in set(CHAPTER_KINDS["JUNGLE"] + CHAPTER_KINDS["DESERT"] + CHAPTER_KINDS["SNOW"]):
        if len(rooms_of.get(kind, ())) < 3:
            raise SystemExit("the %s stands in fewer than three rooms" % kind)


def outputs(placed=None):
    """The files; `placed` gathers the kinds of trap each scene holds in the layout it plays."""
    files = {}
    names = []
    rooms = []
    placed = {} if placed is None else placed
    shapes = {}   # no two scenes (nor two layouts) walk the same path
    for room, (chapter, relic, _, _) in enumerate(ROOMS):
        scenes = []
        for scene in range(SCENES_PER_ROOM):
            name = scene_name(room, scene)
            scenes.append(name)
            files[os.path.join("scenes", "rooms", name + ".json")] = dump(make_scene(room, scene, placed, shapes))
        names += scenes
        rooms.append({"ProgresBarImage": relic, "Chapter": chapter,
                      "ConfigurationPathType": VARIANT_ROOMS.get(room, "PATH_0"), "SceneNames": scenes})
    pattern = [{"Chapter": "JUNGLE"}, {"Chapter": "DESERT"}, {"Chapter": "SNOW"}]
    check_kinds(placed)
    files[os.path.join("templates", "Sequencing.json")] = dump_sequencing(rooms, pattern)
    build_path = os.path.join(CONTENT, "build.json")
    with open(build_path, encoding="utf-8") as f:
        build = json.load(f)
    kept = [s for s in build["scenes"] if s not in names and not s.startswith("Room")]
    files["build.json"] = json.dumps({"scenes": kept + names}, indent=2) + "\n"
    return files


def stale_rooms(files):
    """Room scenes on disk that the room list no longer holds."""
    folder = os.path.join(CONTENT, "scenes", "rooms")
    return [os.path.join("scenes", "rooms", f) for f in sorted(os.listdir(folder))
            if f.endswith(".json") and os.path.join("scenes", "rooms", f) not in files]


KIND_NAMES = {"popup": "pop-up burrower", "spike": "spike bed", "rock": "rock stalker", "arrow": "arrow trap", "ball": "ball trap",
              "hunter": "hunter", "sting": "sting trap", "fire": "fire trap"}


def room_table(placed):
    """The rooms as a Markdown table (docs/heroine-and-traps.md): chapter, relic, level, the
    traps each scene holds and the kinds over the room."""
    lines = ["| Room | Chapter | Relic | Level | Traps a scene | Kinds (how many over the room) |", "|---:|---|---|---:|---|---|"]
    for room, (chapter, relic, level, _) in enumerate(ROOMS):
        scenes = [placed.get((room, s), []) for s in range(SCENES_PER_ROOM)]
        count = {}
        for kinds in scenes:
            for kind in kinds:
                count[kind] = count.get(kind, 0) + 1
        kinds = ", ".join("%s %d" % (KIND_NAMES.get(k, k), n) for k, n in sorted(count.items(), key=lambda kv: (-kv[1], kv[0])))
        lines.append("| %d | %s | %s | %d | %s | %s |" % (room, chapter.lower(), relic, level, " + ".join(str(len(k)) for k in scenes), kinds))
    return "\n".join(lines) + "\n"


def main():
    check = "--check" in sys.argv[1:]
    placed = {}
    files = outputs(placed)
    if "--table" in sys.argv[1:]:
        print(room_table(placed), end="")
        return 0
    stale = stale_rooms(files)
    if check and stale:
        print("no longer in the room list: " + ", ".join(stale))
        return 1
    for rel in stale:
        os.remove(os.path.join(CONTENT, rel))
    return write_outputs(CONTENT, files, check)


if __name__ == "__main__":
    sys.exit(main())
