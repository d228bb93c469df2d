#!/usr/bin/env python3
"""Writes the creature traps, their effect and their animation controllers:

  content/templates/traps/BatTrap.json            a bat flying to and fro across the way
  content/templates/traps/BeetleTrap.json         a beetle walking its patrol
  content/templates/traps/BurrowerTrap.json       a burrower travelling between holes
  content/templates/traps/BurrowerHole.json       the hole it digs at each of its points
  content/templates/traps/PopUpBurrowerTrap.json  a burrower that pops up out of one hole
  content/templates/traps/RockStalkerTrap.json    a boulder that lies in wait, then rolls
  content/templates/effects/Puff.json             the earth thrown up as a burrower comes up or dives
  content/assets/animation/CreatureAnimators.json "BatAnimator", "BeetleAnimator",
                                                  "PoskokAnimator", "PoskokBodyAnimator",
                                                  "PopUpAnimator", "RockStalkerAnimator"

Deterministic; only the standard library is used:

    python3 tools/make_creatures.py            # writes the files
    python3 tools/make_creatures.py --check    # exits 1 when the files on disk differ

Each template is a holder (the room places and names it) with the creature, the line that
draws its way on the ground ("Way"), its danger marking ("Zone", to be laid by the room over
the stretch of the path the way crosses) and its points. A player reads each at a glance:

- the bat's line on the ground and its shadow under it show where it flies; its red eyes
  and beating wings show it coming;
- the beetle walks between marked spots along a line, its legs running while it walks;
- the burrower's holes show where it goes and comes up; underground only its mound shows;
- the pop-up burrower's hole shows where it bites; its eyes peek over the rim before it rises;
- the rock stalker sits on its rubble with closed eyes; its rolling line is drawn; it opens
  its eyes and drops when released.
"""

import json
import math
import os
import sys

from content_files import dump_object, num, part, shape, vec, write_outputs

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")
TRAP_LAYER = 10

INK = "#2a1f2b"
EYE_WHITE = "#fff8e8"
PUPIL = "#1a1420"
SHINE = "#ffffff"


# ---- shapes and objects

def zone(size=(1.2, 1.2), center=(0, 0)):
    """The danger marking: laid by the room over the stretch of the path the way crosses."""
    return part("Zone", components=[
        {"type": "TrapZone"},
        shape("Plane", (size[0], 0, size[1]), "#3b2e28", (center[0], 0.045, center[1]), "#f2c230")])


def way(color, width):
    """The creature's way on the ground (its points are laid when the room starts)."""
    return part("Way", components=[{"type": "LineRenderer", "width": num(width), "color": color, "worldSpace": True}])


def eye(at, size, white=EYE_WHITE, pupil=PUPIL):
    """An eye with a pupil and a shine, looking along +z: shapes of the object it sits on
    (no objects of its own: fewer to move as the creature goes)."""
    x, y, z = at
    s = size
    return [shape("Sphere", (s, s, s * 0.8), white, (x, y, z), INK),
            shape("Sphere", (s * 0.5, s * 0.55, s * 0.3), pupil, (x, y, z + s * 0.32)),
            shape("Sphere", (s * 0.18, s * 0.18, s * 0.1), SHINE, (x + s * 0.1, y + s * 0.12, z + s * 0.42))]


def holder(name, oid, children):
    return part(name, oid=oid, tag="Trap", layer=TRAP_LAYER, children=children)


def creature(name, oid, position, components, children):
    return part(name, position, components, children, oid=oid, tag="Trap", layer=TRAP_LAYER)


# ---- the bat

BAT_FUR = "#3d2a52"
BAT_WING = "#5e3f86"
BAT_BONE = "#2a1c3a"
BAT_EYE = "#ff3b30"


def wings():
    """Both wings, one part: they beat by folding in towards the body and spreading again,
    which from the camera above reads as a beat (one part to move, not two)."""
    shapes = []
    for sign in (-1, 1):
        x = sign * 0.13
        shapes += [shape("Box", (0.5, 0.025, 0.3), BAT_WING, (x + sign * 0.27, 0, -0.02), INK),
                   shape("Box", (0.3, 0.025, 0.18), BAT_WING, (x + sign * 0.58, 0, -0.06), INK),
                   shape("Box", (0.56, 0.04, 0.04), BAT_BONE, (x + sign * 0.3, 0.015, 0.13)),
                   shape("Box", (0.3, 0.04, 0.035), BAT_BONE, (x + sign * 0.6, 0.015, 0.02))]
    return part("Wings", (0, 0.06, 0), shapes)


def bat():
    body = [
        shape("Sphere", (0.34, 0.3, 0.4), BAT_FUR, (0, 0, 0), INK),
        shape("Sphere", (0.26, 0.24, 0.24), BAT_FUR, (0, 0.08, 0.2), INK),
        shape("Box", (0.06, 0.14, 0.05), BAT_FUR, (-0.08, 0.24, 0.2), INK),
        shape("Box", (0.06, 0.14, 0.05), BAT_FUR, (0.08, 0.24, 0.2), INK),
        shape("Sphere", (0.07, 0.06, 0.04), BAT_EYE, (-0.06, 0.12, 0.31)),
        shape("Sphere", (0.07, 0.06, 0.04), BAT_EYE, (0.06, 0.12, 0.31)),
        shape("Box", (0.025, 0.05, 0.02), "#ffffff", (-0.03, 0.0, 0.31)),
        shape("Box", (0.025, 0.05, 0.02), "#ffffff", (0.03, 0.0, 0.31)),
        # Its shadow on the ground below it: where it is over the floor, seen from the camera.
        shape("Cylinder", (0.62, 0.01, 0.42), "#00000066", (0, -1.04, 0)),
    ]
    trap = {"type": "TrapBat", "_damage": 1, "_collider": "bat:SphereCollider", "_zone": "batTrap/Zone:TrapZone",
            "_wayLine": "batTrap/Way:LineRenderer", "MoveSpeed": 1.6, "RotationSpeed": 360, "_warningTime": 1.2,
            "_distanceToMove": 4, "_startDirection": "RIGHT"}
    # Its body is drawn by the bat itself and only its wings are a part of their own: fewer
    # objects to move as it flies.
    b = creature("Bat", "bat", (-2, 1.05, 0),
                 [trap, {"type": "SphereCollider", "isTrigger": True, "radius": 0.32},
                  {"type": "Animator", "controller": "BatAnimator"}] + body,
                 [wings()])
    return holder("BatTrap", "batTrap", [way("#6a4c9ccc", 0.09), zone(), b])


# ---- the beetle

SHELL = "#1f7a4d"
SHELL_DARK = "#145236"
SHELL_SHINE = "#5fd39a"
BEETLE_HEAD = "#1b1b1f"
MANDIBLE = "#d9a21b"
LEG = "#15151a"


def beetle_leg(side, index):
    """A thigh out to the side and a shin down to the ground, as shapes of its tripod; the
    front legs reach forward, the back ones back."""
    sign = -1 if side == "L" else 1
    z = (0.2, 0.0, -0.2)[index]
    reach = (0.07, 0.0, -0.07)[index]
    return [shape("Box", (0.24, 0.045, 0.05), LEG, (sign * 0.33, 0.2, z)),
            shape("Capsule", (0.045, 0.24, 0.045), LEG, (sign * 0.45, 0.1, z + reach))]


def tripod(name, legs):
    """Three legs that step together: the front and back of one side, the middle of the other."""
    shapes = []
    for side, index in legs:
        shapes += beetle_leg(side, index)
    return part(name, components=shapes)


def beetle():
    # Its body is drawn by the beetle itself; its two tripods of legs are its only parts.
    body = [
        shape("Sphere", (0.56, 0.34, 0.7), SHELL, (0, 0.3, -0.02), INK),
        shape("Box", (0.025, 0.05, 0.66), SHELL_DARK, (0, 0.47, -0.02)),
        shape("Sphere", (0.14, 0.06, 0.22), SHELL_SHINE, (-0.12, 0.44, 0.06)),
        shape("Sphere", (0.3, 0.22, 0.24), BEETLE_HEAD, (0, 0.26, 0.36), INK),
        shape("Capsule", (0.05, 0.05, 0.18), MANDIBLE, (-0.08, 0.2, 0.52), INK),
        shape("Capsule", (0.05, 0.05, 0.18), MANDIBLE, (0.08, 0.2, 0.52), INK),
        shape("Box", (0.02, 0.02, 0.22), "#3a3a44", (-0.07, 0.37, 0.52)),
        shape("Box", (0.02, 0.02, 0.22), "#3a3a44", (0.07, 0.37, 0.52)),
        shape("Sphere", (0.06, 0.06, 0.04), "#ffe14a", (-0.09, 0.3, 0.47)),
        shape("Sphere", (0.06, 0.06, 0.04), "#ffe14a", (0.09, 0.3, 0.47)),
    ]
    legs = [tripod("LegsA", (("L", 0), ("R", 1), ("L", 2))), tripod("LegsB", (("R", 0), ("L", 1), ("R", 2)))]
    spot = [shape("Cylinder", (0.42, 0.02, 0.42), "#5a4630", (0, 0.012, 0)),
            shape("Cylinder", (0.16, 0.03, 0.16), "#3a2c1c", (0, 0.02, 0))]
    points = part("Points", children=[part("A", (-1.8, 0, 0), spot), part("B", (1.8, 0, 0), spot)])
    trap = {"type": "TrapBeety", "_damage": 1, "_collider": "beetle:SphereCollider", "_zone": "beetleTrap/Zone:TrapZone",
            "_wayLine": "beetleTrap/Way:LineRenderer", "MoveSpeed": 1.4, "RotationSpeed": 300, "_warningTime": 1.2,
            "TimeForNextPosition": 1.0, "StartFromBeginning": False,
            "PositionsToCheckForMove": [{"Position": "beetleTrap/Points/A", "PositionEnabled": True},
                                        {"Position": "beetleTrap/Points/B", "PositionEnabled": True}]}
    b = creature("Beetle", "beetle", (-1.8, 0, 0),
                 [trap, {"type": "SphereCollider", "isTrigger": True, "radius": 0.36, "center": [0, 0.3, 0]},
                  {"type": "Animator", "controller": "BeetleAnimator"}] + body, legs)
    return holder("BeetleTrap", "beetleTrap", [way("#c8a04acc", 0.08), zone(), points, b])


# ---- the burrower

FUR = "#8c6a4f"
FUR_DARK = "#6b4e38"
SNOUT = "#e8a0a0"
CLAW = "#f1e6cf"
EARTH = "#8a6440"


def burrower():
    model = [
        shape("Capsule", (0.44, 0.62, 0.44), FUR, (0, 0.31, 0), INK),
        shape("Sphere", (0.3, 0.22, 0.22), FUR_DARK, (0, 0.5, 0.16), INK),
        shape("Sphere", (0.13, 0.1, 0.12), SNOUT, (0, 0.48, 0.3), INK),
        shape("Box", (0.05, 0.07, 0.02), CLAW, (-0.03, 0.38, 0.24)),
        shape("Box", (0.05, 0.07, 0.02), CLAW, (0.03, 0.38, 0.24)),
        shape("Box", (0.09, 0.05, 0.12), CLAW, (-0.2, 0.18, 0.18), INK),
        shape("Box", (0.09, 0.05, 0.12), CLAW, (0.2, 0.18, 0.18), INK),
    ] + eye((-0.09, 0.58, 0.2), 0.08) + eye((0.09, 0.58, 0.2), 0.08)
    body = part("Body", components=[{"type": "PoskokBodySc"}, {"type": "Animator", "controller": "PoskokBodyAnimator"}] + model)
    # Underground only the mound shows, travelling; above ground it is the earth at its feet.
    # Drawn by the burrower itself: its body is its only part.
    mound = [
        shape("Sphere", (0.56, 0.14, 0.56), EARTH, (0, 0.02, 0), INK),
        shape("Sphere", (0.16, 0.08, 0.14), "#a47b52", (0.16, 0.06, -0.12)),
        shape("Sphere", (0.12, 0.06, 0.12), "#6e4e30", (-0.18, 0.05, 0.1))]
    points = part("Points", children=[part("P%d" % i, (x, 0, 0)) for i, x in enumerate((-2.2, -0.7, 0.7, 2.2))])
    trap = {"type": "TrapPoskok", "_damage": 1, "_collider": "burrower:SphereCollider", "_zone": "burrowerTrap/Zone:TrapZone",
            "_wayLine": "burrowerTrap/Way:LineRenderer", "MoveSpeed": 1.3, "RotationSpeed": 360, "_warningTime": 1.2,
            "TimeForNextPosition": 0.8, "StartFromBeginning": False, "_undergroundSpeed": 2.2, "_hole": "BurrowerHole",
            "_poskok": "burrower/Body", "_childAnimator": "burrower/Body:Animator",
            "PositionsToCheckForMove": [{"Position": "burrowerTrap/Points/P%d" % i, "PositionEnabled": True} for i in range(4)]}
    b = creature("Burrower", "burrower", (-2.2, 0, -1.0),
                 [trap, {"type": "SphereCollider", "enabled": False, "isTrigger": True, "radius": 0.34, "center": [0, 0.35, 0]},
                  {"type": "Animator", "controller": "PoskokAnimator"}] + mound, [body])
    return holder("BurrowerTrap", "burrowerTrap", [way("#7a5230aa", 0.07), zone(), points, b])


def hole(name, size):
    return part(name, components=[
        shape("Cylinder", (size + 0.24, 0.04, size + 0.24), "#9a7650", (0, 0.02, 0), INK),
        shape("Cylinder", (size, 0.05, size), "#160f0a", (0, 0.025, 0))])


# ---- the pop-up burrower

SAND_FUR = "#c98f4f"
SAND_DARK = "#9c6a35"
TOOTH = "#fffbe8"


def popup():
    # It faces the way the heroine comes (-z): eyes over the rim first, then the teeth.
    jaw = part("Jaw", (0, 0.64, 0.2), [
        shape("Box", (0.36, 0.08, 0.22), SAND_DARK, (0, -0.04, 0.08), INK),
        shape("Box", (0.05, 0.08, 0.04), TOOTH, (-0.12, 0.03, 0.17)),
        shape("Box", (0.05, 0.08, 0.04), TOOTH, (0, 0.03, 0.17)),
        shape("Box", (0.05, 0.08, 0.04), TOOTH, (0.12, 0.03, 0.17))])
    rings = [shape("Cylinder", (0.54, 0.05, 0.54), SAND_DARK, (0, y, 0)) for y in (0.2, 0.38)]
    body = part("Body", (0, -1.1, 0), [
        shape("Capsule", (0.5, 1.0, 0.5), SAND_FUR, (0, 0.5, 0), INK)] + rings + [
        shape("Box", (0.4, 0.1, 0.26), "#4a1f12", (0, 0.72, 0.16)),
        shape("Box", (0.38, 0.08, 0.24), SAND_DARK, (0, 0.8, 0.2), INK),
        shape("Box", (0.05, 0.08, 0.04), TOOTH, (-0.12, 0.73, 0.31)),
        shape("Box", (0.05, 0.08, 0.04), TOOTH, (0.12, 0.73, 0.31))] + eye((-0.12, 0.93, 0.17), 0.17) + eye((0.12, 0.93, 0.17), 0.17),
        [jaw],
        rotation=(0, 180, 0))
    trap = {"type": "TrapPoskokNew", "_damage": 1, "_collider": "popup:SphereCollider", "_zone": "popup/Zone:TrapZone",
            "_animator": "popup:Animator", "_bodyPosition": "popup/Body", "_showTime": 1.0, "_hideTime": 2.0,
            "_prepareTime": 1.2, "_moveSpeed": 4, "_backSpeed": 2.5, "_delayForGoDown": 0.1, "_delayForColliderOn": 0.15,
            "_delayForColliderOff": 0.25, "_upPosition": [0, 0, 0], "_showPos": [0, -0.72, 0], "DelayInStart": 0}
    return part("PopUpBurrowerTrap", oid="popup", tag="Trap", layer=TRAP_LAYER, components=[
        trap, {"type": "SphereCollider", "enabled": False, "isTrigger": True, "radius": 0.42, "center": [0, 0.55, 0]},
        {"type": "Animator", "controller": "PopUpAnimator"}], children=[zone(), hole("Hole", 0.7), body])


# ---- the rock stalker

STONE = "#808a94"
STONE_DARK = "#5d656e"
STONE_LIGHT = "#a9b2bb"
GLOW = "#ffd23f"
# How far its eyes come out of the stone as it wakes, and its lids sink in.
EYES_OUT = 0.22
LIDS_IN = 0.12


def rock():
    # Lumps of several greys and a cap of snow: the roll shows as the cap goes round.
    stone = part("Stone", components=[
        shape("Sphere", (0.9, 0.86, 0.9), STONE, (0, 0, 0), INK),
        shape("Sphere", (0.46, 0.4, 0.42), STONE_DARK, (-0.26, -0.14, 0.22)),
        shape("Sphere", (0.42, 0.38, 0.4), STONE_LIGHT, (0.28, 0.12, -0.2)),
        shape("Sphere", (0.38, 0.34, 0.36), STONE_DARK, (0.18, -0.2, -0.28)),
        shape("Sphere", (0.6, 0.22, 0.56), "#f4f8ff", (0, 0.36, 0), INK),
        shape("Sphere", (0.18, 0.1, 0.16), "#f4f8ff", (0.24, 0.3, 0.2))])
    # Its face does not roll: closed eyes while it waits, open glowing ones once it is woken.
    eyes = part("Eyes", (0, 0.04, 0.5 - EYES_OUT), [
        shape("Sphere", (0.13, 0.1, 0.05), GLOW, (-0.14, 0, 0), INK),
        shape("Sphere", (0.13, 0.1, 0.05), GLOW, (0.14, 0, 0), INK),
        shape("Sphere", (0.05, 0.06, 0.03), PUPIL, (-0.14, 0, 0.025)),
        shape("Sphere", (0.05, 0.06, 0.03), PUPIL, (0.14, 0, 0.025))])
    lids = part("Lids", (0, 0.04, 0.5), [
        shape("Capsule", (0.15, 0.035, 0.03), "#2b2f35", (-0.14, 0, 0)),
        shape("Capsule", (0.15, 0.035, 0.03), "#2b2f35", (0.14, 0, 0))])
    bounce = part("Bounce", (0, 0.45, 0), children=[stone, eyes, lids])
    rubble = part("Rubble", (-3.2, 0, 0), [
        shape("Sphere", (0.3, 0.16, 0.26), STONE_DARK, (-0.5, 0.06, 0.1), INK),
        shape("Sphere", (0.22, 0.12, 0.2), STONE_LIGHT, (0.45, 0.05, -0.2), INK),
        shape("Sphere", (0.26, 0.12, 0.22), STONE, (0.1, 0.05, -0.5), INK),
        shape("Cylinder", (1.1, 0.03, 1.1), "#5f5a52", (0, 0.015, 0))])
    points = part("Points", children=[part("P0", (0, 0, 0)), part("P1", (0, 0, 4)), part("P2", (2.8, 0, 5.5))])
    trap = {"type": "TrapRockStalker", "_damage": 1, "_zone": "rockTrap/Zone:TrapZone", "_wayLine": "rockTrap/Way:LineRenderer",
            "DistanceFromPlayer": 2.5, "MoveSpeed": 2.0, "RotateSpeed": 260, "ObjectToRotate": "rock/Bounce/Stone",
            "_warningTime": 1.2,
            "Positions": [{"Position": "rockTrap/Points/P%d" % i, "EnabledPosition": True} for i in range(3)]}
    # It waits beside the path, in sight, where she wakes it (its first point); it warns from
    # then on: while she walks `DistanceFromPlayer` on and while it rolls down to the path.
    r = creature("Rock", "rock", (-3.2, 0, 0),
                 [trap, {"type": "SphereCollider", "isTrigger": True, "radius": 0.42, "center": [0, 0.45, 0]},
                  {"type": "Animator", "controller": "RockStalkerAnimator"}], [bounce])
    return holder("RockStalkerTrap", "rockTrap", [way("#9aa3adcc", 0.12), zone((1.2, 4.8), (0, 2)), points, rubble, r])


# ---- the effect

def puff():
    return {"name": "Puff", "components": [
        {"type": "ParticleEffect", "duration": 0.2, "count": 0, "burst": 14, "lifetime": 0.55, "speed": 1.9, "size": 0.13,
         "color": "#8b6b47", "gravity": [0, -5, 0], "drag": 1.5, "endAction": "Destroy"}],
        "children": [{"name": "Dust", "components": [
            {"type": "ParticleEffect", "duration": 0.15, "count": 0, "burst": 10, "lifetime": 0.7, "speed": 0.8,
             "size": 0.2, "color": "#c9ad85aa", "drag": 2}]}]}


# ---- the animation controllers

def keys(values):
    return [{"t": num(t), "value": vec(v) if isinstance(v, (list, tuple)) else num(v)} for t, v in values]


def cycle(fn, count=8):
    return keys([(i / count, fn(i / count)) for i in range(count + 1)])


def s(t):
    return math.sin(2 * math.pi * t)


def switch(parameter, off, on):
    """Transitions between two states by a bool: `on` while it is true."""
    return [{"from": off, "to": on, "conditions": [{"parameter": parameter, "test": "true"}]},
            {"from": on, "to": off, "conditions": [{"parameter": parameter, "test": "false"}]}]


def controllers():
    bat_c = {
        "type": "AnimationController", "name": "BatAnimator", "defaultState": "Fly",
        # Its wings beat, folding in as they rise; the bat itself (and its collider) flies level.
        "states": [{"name": "Fly", "length": 0.3, "loop": True,
                    "parts": [{"path": "Wings", "tracks": {
                        "scale": cycle(lambda t: (0.7 + 0.3 * math.cos(2 * math.pi * t), 1, 1)),
                        "position": cycle(lambda t: (0, 0.12 * (0.5 - 0.5 * math.cos(2 * math.pi * t)), 0))}}]}]}

    beetle_c = {
        "type": "AnimationController", "name": "BeetleAnimator",
        "parameters": [{"name": "Walk", "kind": "bool"}], "defaultState": "Idle",
        # Standing it does nothing (an animator at rest costs nothing); walking, its two
        # tripods of legs step by turns, one lifted and swung forward as the other pushes back.
        "states": [
            {"name": "Idle", "length": 1, "loop": True},
            {"name": "Walk", "length": 0.36, "loop": True,
             "parts": [{"path": "LegsA", "tracks": {"position": cycle(lambda t: (0, 0.03 * max(s(t), 0), 0.06 * math.cos(2 * math.pi * t)))}},
                       {"path": "LegsB", "tracks": {"position": cycle(lambda t: (0, 0.03 * max(-s(t), 0), -0.06 * math.cos(2 * math.pi * t)))}}]}],
        "transitions": switch("Walk", "Idle", "Walk")}

    poskok_c = {
        "type": "AnimationController", "name": "PoskokAnimator",
        "parameters": [{"name": "Walk", "kind": "bool"}], "defaultState": "Idle",
        "states": [
            {"name": "Idle", "length": 1, "loop": True},
            {"name": "Walk", "length": 0.4, "loop": True,
             "parts": [{"path": "Body", "tracks": {"rotation": cycle(lambda t: (0, 0, 9 * s(t)))}}]}],
        "transitions": switch("Walk", "Idle", "Walk")}

    body_c = {
        "type": "AnimationController", "name": "PoskokBodyAnimator",
        "parameters": [{"name": "Shrink", "kind": "bool"}], "defaultState": "Up",
        "states": [
            {"name": "Up", "length": 1, "loop": True},
            {"name": "Shrink", "length": 0.25,
             "tracks": {"scale": keys([(0, (1, 1, 1)), (0.4, (1.15, 0.7, 1.15)), (1, (0.02, 0.02, 0.02))])}},
            {"name": "Grow", "length": 0.25,
             "tracks": {"scale": keys([(0, (0.02, 0.02, 0.02)), (0.7, (1.1, 1.2, 1.1)), (1, (1, 1, 1))])}}],
        "transitions": [
            {"from": "Up", "to": "Shrink", "conditions": [{"parameter": "Shrink", "test": "true"}]},
            {"from": "Grow", "to": "Shrink", "conditions": [{"parameter": "Shrink", "test": "true"}]},
            {"from": "Shrink", "to": "Grow", "conditions": [{"parameter": "Shrink", "test": "false"}]},
            {"from": "Grow", "to": "Up", "exitTime": 1}],
        "events": [{"state": "Shrink", "time": 1, "method": "ParametersOff"},
                   {"state": "Grow", "time": 1, "method": "ParametersOn"}]}

    popup_c = {
        "type": "AnimationController", "name": "PopUpAnimator",
        "parameters": [{"name": "Show", "kind": "bool"}], "defaultState": "Hidden",
        "states": [
            # Hidden it does nothing: its jaw stays as it was, underground and out of sight.
            {"name": "Hidden", "length": 1, "loop": True},
            {"name": "Bite", "length": 0.3, "loop": True,
             "parts": [{"path": "Body/Jaw", "tracks": {"rotation": cycle(lambda t: (32 * abs(s(t / 2)), 0, 0))}},
                       {"path": "Body", "tracks": {"rotation": cycle(lambda t: (0, 0, 4 * s(t)))}}]}],
        "transitions": switch("Show", "Hidden", "Bite")}

    rock_c = {
        "type": "AnimationController", "name": "RockStalkerAnimator",
        "parameters": [{"name": "First", "kind": "trigger"}, {"name": "Jump", "kind": "trigger"}], "defaultState": "Asleep",
        "states": [
            # Asleep it does nothing: its eyes lie inside the stone, its closed lids show.
            {"name": "Asleep", "length": 1, "loop": True},
            # Woken: the eyes come out over the lids and it drops off its rubble with a hop;
            # they stay out (no later state moves them).
            {"name": "Wake", "length": 0.5,
             "parts": [{"path": "Bounce/Eyes", "tracks": {"position": keys([(0, (0, 0, 0)), (0.3, (0, 0, EYES_OUT + 0.03)), (1, (0, 0, EYES_OUT))])}},
                       {"path": "Bounce/Lids", "tracks": {"position": keys([(0, (0, 0, 0)), (0.2, (0, 0, -LIDS_IN))])}},
                       {"path": "Bounce", "tracks": {"position": keys([(0, (0, 0, 0)), (0.4, (0, 0.45, 0)), (1, (0, 0, 0))])}}]},
            {"name": "Rolling", "length": 1, "loop": True},
            {"name": "Jump", "length": 0.35,
             "parts": [{"path": "Bounce", "tracks": {"position": keys([(0, (0, 0, 0)), (0.45, (0, 0.35, 0)), (1, (0, 0, 0))])}}]}],
        "transitions": [
            {"from": "any", "to": "Wake", "conditions": [{"parameter": "First"}]},
            {"from": "Wake", "to": "Rolling", "exitTime": 1},
            {"from": "any", "to": "Jump", "conditions": [{"parameter": "Jump"}]},
            {"from": "Jump", "to": "Rolling", "exitTime": 1}]}
    return [bat_c, beetle_c, poskok_c, body_c, popup_c, rock_c]


# ---- files

def template_text(obj):
    return dump_object(obj, 0) + "\n"


def assets_text(assets):
    return '{"assets": [\n' + ",\n".join(" " + json.dumps(a, ensure_ascii=False) for a in assets) + "\n]}\n"


def outputs():
    return {
        "templates/traps/BatTrap.json": template_text(bat()),
        "templates/traps/BeetleTrap.json": template_text(beetle()),
        "templates/traps/BurrowerTrap.json": template_text(burrower()),
        "templates/traps/BurrowerHole.json": template_text(hole("BurrowerHole", 0.6)),
        "templates/traps/PopUpBurrowerTrap.json": template_text(popup()),
        "templates/traps/RockStalkerTrap.json": template_text(rock()),
        "templates/effects/Puff.json": template_text(puff()),
        "assets/animation/CreatureAnimators.json": assets_text(controllers()),
    }


def main():
    check = "--check" in sys.argv[1:]
    return write_outputs(CONTENT, outputs(), check)


if __name__ == "__main__":
    sys.exit(main())
