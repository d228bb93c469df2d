#!/usr/bin/env python3
"""Writes the heroine's figure, her skins and her animation controllers:

  content/templates/heroine/HeroineFigure.json     her body in the rooms (a child of "Vezer")
  content/templates/heroine/HeroineFigureUI.json   the same body on the interface layer (5), for
                                                   the result screens' and the menu's character
                                                   ("UIHeroine")
  content/templates/skins/HeroineSkin_<KIND>.json  the dressed character of each skin for the
                                                   menus (the figure on the interface layer, in
                                                   the skin's materials)
  content/assets/skins/HeroineSkins.json           the skins' materials: "Skin_<KIND>_Body" and
                                                   "Skin_<KIND>_Outline" (FigureMaterial)
  content/assets/animation/HeroineAnimator.json    "HeroineAnimator" (idle, the walk cycle, the
                                                   exit's spin, the collapse of a defeat),
                                                   "HeroineHitAnimator" (the recoil of a hit) and
                                                   "UIHeroineAnimator" (the result screens' idle,
                                                   victory, defeat and dance)

Deterministic; only the standard library is used:

    python3 tools/make_heroine.py            # writes the files
    python3 tools/make_heroine.py --check    # exits 1 when the files on disk differ

The figure is built of the renderer's simple shapes: a head with a face (eyes with a shine,
brows, nose, cheeks, a mouth) and hair with a ponytail, a tunic with a scarf and a belt, arms
of two parts with hands, legs of two parts with boots. She faces +z, her feet at the origin.
Every joint is an object of its own whose rotation the controllers animate through their
states' parts ("Figure/Hips/LegL", …), so one controller swings all her limbs.

Skins: every shape whose colour a skin changes names its material slot ("Hair", "Tunic",
"Scarf", …; "Skin" for her skin, which only the outline material recolours). The figure's
root carries the dressed character (`SkinnedFigure`, in the first skin's materials) and a
`SkinAdapter` that dresses her in the chosen skin whenever she is shown (`SKINS` below: the
skin catalogue's order, which tools/make_pets.py writes into the reward manager too).

The walk cycle lasts 0.8 s at speed 1 (the run state's root motion carries her 2.5 units a
second). The left foot lands at 0.25 and the right at 0.75 of the clip, where the footstep
events stand: a leg is furthest forward as its foot lands, the arms swing against the legs,
the body is lowest at each landing and highest between them.
"""

import json
import math
import os
import sys

from content_files import dump_object, num, part, shape, vec, write_outputs

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")
UI_LAYER = 5

SKIN = "#ffcf9e"
SKIN_SHADE = "#f0b27a"
HAIR = "#ff9f1c"
HAIR_DARK = "#e07b00"
TUNIC = "#ff3d8b"
TUNIC_DARK = "#d92a72"
SCARF = "#00d5f0"
BELT = "#7a4a22"
LEGGINGS = "#3d3470"
BOOTS = "#6b3e26"
EYES = "#2b1d16"
SHINE = "#ffffff"
MOUTH = "#b0124f"
CHEEKS = "#ff8fa3"
BROWS = "#a0521a"
INK = "#4a1c33"
BUCKLE = "#ffd23f"

# The material slot of each colour a skin may change (the colours above are the first
# skin's). Shapes of other colours (eyes, mouth, cheeks …) are the same in every skin.
SLOT_OF = {HAIR: "Hair", BROWS: "Brows", TUNIC: "Tunic", TUNIC_DARK: "TunicDark", SCARF: "Scarf", BELT: "Belt",
           BUCKLE: "Buckle", LEGGINGS: "Leggings", BOOTS: "Boots", SKIN: "Skin"}

# The skins in catalogue order (skin 0 is the starting look): kind, name, body colours by
# slot, outline colour. Each is told apart at a glance by its tunic, scarf and hair.
SKINS = [
    ("SKIN_ONE", "Explorer", {"Hair": HAIR, "Brows": BROWS, "Tunic": TUNIC, "TunicDark": TUNIC_DARK, "Scarf": SCARF,
                              "Belt": BELT, "Buckle": BUCKLE, "Leggings": LEGGINGS, "Boots": BOOTS}, INK),
    ("SKIN_TWO", "Ranger", {"Hair": "#5a3214", "Brows": "#3b200c", "Tunic": "#3fa34d", "TunicDark": "#2c7a38",
                            "Scarf": "#ffd23f", "Belt": "#5b3a1c", "Buckle": "#d9dde3", "Leggings": "#7a5a30",
                            "Boots": "#3b2a1a"}, "#1f3a1f"),
    ("SKIN_THREE", "Nomad", {"Hair": "#1c1c2e", "Brows": "#141420", "Tunic": "#f2d49b", "TunicDark": "#d9b170",
                             "Scarf": "#d9383a", "Belt": "#8a5a2b", "Buckle": "#ffd23f", "Leggings": "#f7f0e0",
                             "Boots": "#a86b3c"}, "#5a3a1a"),
    ("SKIN_FOUR", "Snow Scout", {"Hair": "#fff0b3", "Brows": "#c9ae5e", "Tunic": "#2f6fd6", "TunicDark": "#1f4fa8",
                                 "Scarf": "#ffffff", "Belt": "#1a2a4a", "Buckle": "#9fd8ff", "Leggings": "#27324a",
                                 "Boots": "#eef3ff"}, "#162447"),
]
# How tall the dressed character stands in the display's slot (a pet's slot: pets are
# small birds, she is 1.8 units tall).
SKIN_MODEL_SCALE = 0.62


def material_names(kind):
    return "Skin_%s_Body" % kind, "Skin_%s_Outline" % kind

# The walk cycle: swing of the thighs, bend of the knees, swing of the arms (degrees).
LEG_SWING = 32.0
KNEE_BEND = 48.0
ARM_SWING = 38.0
BOB = 0.05
WALK_KEYS = 16


# ---- the figure

def leg(side):
    x = -0.1 if side == "L" else 0.1
    foot = part("Foot", (0, -0.37, 0), [shape("Box", (0.15, 0.1, 0.26), BOOTS, (0, 0.0, 0.05), INK)])
    shin = part("Shin" + side, (0, -0.4, 0), [shape("Capsule", (0.13, 0.42, 0.13), LEGGINGS, (0, -0.18, 0), INK)], [foot])
    return part("Leg" + side, (x, -0.03, 0), [shape("Capsule", (0.16, 0.44, 0.16), LEGGINGS, (0, -0.2, 0), INK)], [shin])


def arm(side):
    x = -0.25 if side == "L" else 0.25
    hand = part("Hand", (0, -0.27, 0), [shape("Sphere", (0.11, 0.11, 0.11), SKIN, None, INK)])
    forearm = part("Forearm" + side, (0, -0.26, 0), [shape("Capsule", (0.1, 0.27, 0.1), SKIN, (0, -0.12, 0), INK)], [hand])
    return part("Arm" + side, (x, 0.46, 0), [shape("Capsule", (0.12, 0.3, 0.12), TUNIC, (0, -0.12, 0), INK)], [forearm])


def face():
    parts = []
    for side, x in (("L", -0.075), ("R", 0.075)):
        parts.append(part("Eye" + side, (x, 0.24, 0.175), [shape("Sphere", (0.065, 0.085, 0.04), EYES)],
                          [part("Shine", (0.012, 0.018, 0.014), [shape("Sphere", (0.022, 0.022, 0.02), SHINE)])]))
        parts.append(part("Brow" + side, (x, 0.315, 0.17), [shape("Box", (0.07, 0.018, 0.02), BROWS)],
                          rotation=(0, 0, 8 if side == "L" else -8)))
        parts.append(part("Cheek" + side, (x * 1.65, 0.16, 0.15), [shape("Sphere", (0.06, 0.035, 0.02), CHEEKS)]))
    parts.append(part("Nose", (0, 0.19, 0.195), [shape("Sphere", (0.04, 0.035, 0.035), SKIN_SHADE)]))
    parts.append(part("Mouth", (0, 0.125, 0.18), [shape("Box", (0.085, 0.022, 0.02), MOUTH)]))
    return parts


def head():
    hair = [
        part("Hair", (0, 0.33, -0.025), [shape("Sphere", (0.44, 0.3, 0.42), HAIR, None, INK)]),
        part("Fringe", (0, 0.35, 0.14), [shape("Box", (0.34, 0.08, 0.09), HAIR)], rotation=(20, 0, 0)),
        part("Ponytail", (0, 0.33, -0.19),
             [shape("Capsule", (0.13, 0.36, 0.13), HAIR, (0, -0.15, -0.04), INK)],
             [part("Band", (0, -0.01, -0.005), [shape("Cylinder", (0.15, 0.04, 0.15), SCARF)])]),
    ]
    return part("Head", (0, 0.55, 0), [shape("Sphere", (0.4, 0.42, 0.38), SKIN, (0, 0.21, 0), INK)], face() + hair)


def torso():
    scarf = part("Scarf", (0, 0.51, 0), [shape("Cylinder", (0.34, 0.09, 0.27), SCARF, None, INK)],
                 [part("ScarfTail", (0.07, -0.02, -0.13), [shape("Box", (0.08, 0.24, 0.03), SCARF, (0, -0.11, 0))])])
    belt = part("Belt", (0, 0.03, 0), [shape("Cylinder", (0.41, 0.06, 0.29), BELT)],
                [part("Buckle", (0, 0, 0.145), [shape("Box", (0.07, 0.05, 0.02), BUCKLE)])])
    return part("Torso", (0, 0.04, 0), [shape("Capsule", (0.38, 0.56, 0.27), TUNIC, (0, 0.26, 0), INK)],
                [belt, scarf, arm("L"), arm("R"), head()])


def with_slots(o):
    """The object with a MaterialSlot beside each shape whose colour a skin may change."""
    o = dict(o)
    for c in o.get("components", []):
        if c.get("type") == "MeshRenderer" and c.get("color") in SLOT_OF:
            o["components"] = o["components"] + [{"type": "MaterialSlot", "_slot": SLOT_OF[c["color"]]}]
            break
    if "children" in o:
        o["children"] = [with_slots(ch) for ch in o["children"]]
    return o


def skin_entries():
    """The figure's own list of skins: their materials (the menus' copy adds models and icons)."""
    out = []
    for kind, _, _, _ in SKINS:
        body, outline = material_names(kind)
        out.append({"_skinType": kind, "_material": body, "_outlineMaterial": outline})
    return out


def figure(name, hit_recoil):
    hips = part("Hips", (0, 0.82, 0), [shape("Box", (0.32, 0.14, 0.22), TUNIC_DARK, (0, 0, 0))],
                [part("Skirt", (0, -0.03, 0), [shape("Cylinder", (0.46, 0.2, 0.33), TUNIC_DARK, None, INK)]),
                 leg("L"), leg("R"), torso()])
    o = {"name": name, "id": "figure"}
    components = []
    if hit_recoil:
        # The recoil of a hit moves the whole figure; her limbs are the heroine's animator's.
        components.append({"type": "Animator", "controller": "HeroineHitAnimator"})
    # The dressed character in the first skin, dressed in the chosen one whenever she shows.
    components.append({"type": "SkinnedFigure", "_materials": list(material_names(SKINS[0][0]))})
    components.append({"type": "SkinAdapter", "_skinData": skin_entries(), "_skinnedMesh": "figure:SkinnedFigure",
                       "_wearSelectedSkin": True})
    o["components"] = components
    o["children"] = [with_slots(hips)]
    return o


def materials():
    """Each skin's two materials: the body's colours by slot and the outline's."""
    assets = []
    slots_with_outline = ["Hair", "Tunic", "TunicDark", "Scarf", "Leggings", "Boots", "Skin"]
    for kind, _, colours, ink in SKINS:
        body, outline = material_names(kind)
        assets.append({"type": "FigureMaterial", "name": body,
                       "colors": [{"slot": k, "color": v} for k, v in colours.items()]})
        assets.append({"type": "FigureMaterial", "name": outline,
                       "colors": [{"slot": k, "color": ink} for k in slots_with_outline]})
    return '{"assets": [\n' + ",\n".join("  " + json.dumps(a) for a in assets) + "\n]}\n"


def skin_template(kind):
    """The dressed character of one skin for the menus: the interface figure in the skin's
    materials, facing the viewer, with the interface character's idle."""
    body, outline = material_names(kind)
    figure_entry = {"template": "HeroineFigureUI", "name": "Figure", "rotation": [0, 180, 0], "scale": SKIN_MODEL_SCALE,
                    "set": {":SkinnedFigure": {"_materials": [body, outline]}, ":SkinAdapter": {"_wearSelectedSkin": False}}}
    return {"name": "HeroineSkin_" + kind, "layer": UI_LAYER,
            "components": [{"type": "Animator", "controller": "UIHeroineAnimator"}], "children": [figure_entry]}


def on_layer(o, layer):
    o = dict(o)
    o["layer"] = layer
    if "children" in o:
        o["children"] = [on_layer(c, layer) for c in o["children"]]
    return o


# ---- the animation controllers

def keys(values):
    """[(t, value)] as keyframes."""
    return [{"t": num(t), "value": vec(v) if isinstance(v, (list, tuple)) else num(v)} for t, v in values]


def cycle(fn, count=WALK_KEYS):
    """Keys of a looping clip sampled from fn(t), t in [0, 1]."""
    return keys([(i / count, fn(i / count)) for i in range(count + 1)])


def rot(x=0.0, y=0.0, z=0.0):
    return [x, y, z]


def parts(**tracks):
    """{"Figure/Hips/LegL": {"rotation": keys}, …} from keyword paths written with __."""
    out = []
    for path, t in tracks.items():
        out.append({"path": "Figure/" + path.replace("__", "/"), "tracks": t})
    return out


P = {
    "Hips": "Hips", "Torso": "Hips__Torso", "Head": "Hips__Torso__Head", "Ponytail": "Hips__Torso__Head__Ponytail",
    "ScarfTail": "Hips__Torso__Scarf__ScarfTail",
    "ArmL": "Hips__Torso__ArmL", "ArmR": "Hips__Torso__ArmR",
    "ForearmL": "Hips__Torso__ArmL__ForearmL", "ForearmR": "Hips__Torso__ArmR__ForearmR",
    "LegL": "Hips__LegL", "LegR": "Hips__LegR", "ShinL": "Hips__LegL__ShinL", "ShinR": "Hips__LegR__ShinR",
}


def pose(**tracks):
    """A state's parts from short names (Hips, ArmL, …)."""
    return parts(**{P[k]: v for k, v in tracks.items()})


# Every part the controllers move, at rest: a state that leaves a part out would leave it
# where the last state put it.
REST = {name: {"rotation": keys([(0, rot())])} for name in P}
REST["Hips"] = {"rotation": keys([(0, rot())]), "position": keys([(0, (0, 0, 0))])}


def full(tracks):
    """`tracks` with every other part at rest."""
    out = {k: dict(v) for k, v in REST.items()}
    for k, v in tracks.items():
        out[k] = {**out[k], **v}
    return pose(**out)


def s(t):
    return math.sin(2 * math.pi * t)


def c(t):
    return math.cos(2 * math.pi * t)


def walk():
    """The walk cycle: the left thigh furthest forward (a negative turn about x swings a
    hanging limb forward) as the left foot lands at 0.25, the right at 0.75."""
    def knee(t):
        return 6 + KNEE_BEND * (0.5 + 0.5 * c(t)) ** 2
    return full({
        "LegL": {"rotation": cycle(lambda t: rot(-LEG_SWING * s(t)))},
        "LegR": {"rotation": cycle(lambda t: rot(LEG_SWING * s(t)))},
        "ShinL": {"rotation": cycle(lambda t: rot(knee(t)))},
        "ShinR": {"rotation": cycle(lambda t: rot(knee(t - 0.5)))},
        "ArmL": {"rotation": cycle(lambda t: rot(ARM_SWING * s(t), 0, -6))},
        "ArmR": {"rotation": cycle(lambda t: rot(-ARM_SWING * s(t), 0, 6))},
        "ForearmL": {"rotation": cycle(lambda t: rot(-38 - 10 * s(t)))},
        "ForearmR": {"rotation": cycle(lambda t: rot(-38 + 10 * s(t)))},
        "Hips": {"position": cycle(lambda t: (0, BOB * abs(c(t)), 0)), "rotation": cycle(lambda t: rot(6, 6 * s(t), 0))},
        "Torso": {"rotation": cycle(lambda t: rot(4, -10 * s(t), 0))},
        "Head": {"rotation": cycle(lambda t: rot(-4 + 2 * abs(c(t)), 4 * s(t), 0))},
        "Ponytail": {"rotation": cycle(lambda t: rot(25 + 14 * math.sin(4 * math.pi * t)))},
        "ScarfTail": {"rotation": cycle(lambda t: rot(30 + 12 * math.sin(4 * math.pi * t + 1)))},
    })


def idle():
    """Breathing, a glance aside, the ponytail swaying."""
    return full({
        "Torso": {"rotation": cycle(lambda t: rot(-2 * s(t)), 8)},
        "Head": {"rotation": cycle(lambda t: rot(3 * s(t), 14 * math.sin(2 * math.pi * t + 0.6), 0), 8)},
        "ArmL": {"rotation": cycle(lambda t: rot(2 * s(t), 0, -8 - 3 * s(t)), 8)},
        "ArmR": {"rotation": cycle(lambda t: rot(2 * s(t), 0, 8 + 3 * s(t)), 8)},
        "ForearmL": {"rotation": keys([(0, rot(-12))])},
        "ForearmR": {"rotation": keys([(0, rot(-12))])},
        "Ponytail": {"rotation": cycle(lambda t: rot(10, 0, 8 * s(t)), 8)},
        "ScarfTail": {"rotation": cycle(lambda t: rot(10, 0, 6 * s(t)), 8)},
        "Hips": {"position": cycle(lambda t: (0, -0.008 + 0.008 * c(t), 0), 8)},
    })


def cheer():
    """Arms up, waving (the exit's spin and the victory)."""
    return full({
        "ArmL": {"rotation": cycle(lambda t: rot(0, 0, -150 - 14 * s(t)), 8)},
        "ArmR": {"rotation": cycle(lambda t: rot(0, 0, 150 - 14 * s(t)), 8)},
        "ForearmL": {"rotation": cycle(lambda t: rot(0, 0, -20 - 10 * s(t)), 8)},
        "ForearmR": {"rotation": cycle(lambda t: rot(0, 0, 20 - 10 * s(t)), 8)},
        "LegL": {"rotation": cycle(lambda t: rot(-20 * max(s(t), 0)), 8)},
        "LegR": {"rotation": cycle(lambda t: rot(-20 * max(s(t), 0)), 8)},
        "ShinL": {"rotation": cycle(lambda t: rot(50 * max(s(t), 0)), 8)},
        "ShinR": {"rotation": cycle(lambda t: rot(50 * max(s(t), 0)), 8)},
        "Head": {"rotation": cycle(lambda t: rot(-10, 0, 8 * s(t)), 8)},
        "Ponytail": {"rotation": cycle(lambda t: rot(40 + 20 * s(t)), 8)},
    })


def collapse():
    """A defeat in the room: the knees give, she sinks and topples onto her side."""
    return full({
        "Hips": {"position": keys([(0, (0, 0, 0)), (0.3, (0, -0.3, 0)), (0.75, (0, -0.64, 0)), (1, (0, -0.62, 0))]),
                 "rotation": keys([(0, rot()), (0.3, rot(12)), (0.75, rot(6, 0, 84)), (1, rot(4, 0, 80))])},
        "ShinL": {"rotation": keys([(0, rot()), (0.3, rot(70)), (1, rot(40))])},
        "ShinR": {"rotation": keys([(0, rot()), (0.3, rot(70)), (1, rot(25))])},
        "LegL": {"rotation": keys([(0, rot()), (0.3, rot(-40)), (1, rot(-25))])},
        "LegR": {"rotation": keys([(0, rot()), (0.3, rot(-30)), (1, rot(-10))])},
        "ArmL": {"rotation": keys([(0, rot()), (0.3, rot(-30, 0, -40)), (1, rot(-10, 0, -100))])},
        "ArmR": {"rotation": keys([(0, rot()), (0.3, rot(-30, 0, 40)), (1, rot(-40, 0, 30))])},
        "Head": {"rotation": keys([(0, rot()), (0.3, rot(20)), (1, rot(10, 0, -20))])},
        "Torso": {"rotation": keys([(0, rot()), (0.3, rot(25)), (1, rot(10))])},
    })


def slump():
    """A defeat on the result screen: head down, shoulders low, arms hanging."""
    return full({
        "Hips": {"position": keys([(0, (0, 0, 0)), (1, (0, -0.05, 0))])},
        "Torso": {"rotation": keys([(0, rot()), (1, rot(22))])},
        "Head": {"rotation": keys([(0, rot()), (0.6, rot(34, 0, 6)), (1, rot(32, 0, 10))])},
        "ArmL": {"rotation": keys([(0, rot()), (1, rot(-18, 0, 4))])},
        "ArmR": {"rotation": keys([(0, rot()), (1, rot(-18, 0, -4))])},
        "ForearmL": {"rotation": keys([(0, rot()), (1, rot(-10))])},
        "ForearmR": {"rotation": keys([(0, rot()), (1, rot(-10))])},
        "ShinL": {"rotation": keys([(0, rot()), (1, rot(12))])},
        "ShinR": {"rotation": keys([(0, rot()), (1, rot(12))])},
        "Ponytail": {"rotation": keys([(0, rot()), (1, rot(-10))])},
    })


def controllers():
    heroine = {
        "type": "AnimationController", "name": "HeroineAnimator",
        "parameters": [{"name": "MovementSpeed", "kind": "float", "default": 1}, {"name": "Run", "kind": "bool"},
                       {"name": "Open", "kind": "trigger"}, {"name": "Die", "kind": "trigger"}],
        "defaultState": "Idle",
        "states": [
            {"name": "Idle", "length": 2.0, "loop": True, "parts": idle()},
            {"name": "Run", "length": 0.8, "loop": True, "speedParameter": "MovementSpeed", "rootVelocity": [0, 0, 2.5],
             "parts": walk()},
            {"name": "Open", "length": 1.2, "loop": False,
             "tracks": {"rotation": keys([(0, rot()), (0.5, rot(0, 180, 0)), (1, rot(0, 360, 0))]),
                        "position": keys([(0, (0, 0, 0)), (0.5, (0, 0.4, 0)), (1, (0, 0, 0))])},
             "parts": cheer()},
            {"name": "Die", "length": 0.9, "loop": False, "parts": collapse()}],
        "transitions": [
            {"from": "Idle", "to": "Run", "conditions": [{"parameter": "Run", "test": "true"}]},
            {"from": "Run", "to": "Idle", "conditions": [{"parameter": "Run", "test": "false"}]},
            {"from": "any", "to": "Open", "conditions": [{"parameter": "Open"}]},
            {"from": "Open", "to": "Idle", "exitTime": 1},
            {"from": "any", "to": "Die", "conditions": [{"parameter": "Die"}]}],
        "events": [
            {"state": "Run", "time": 0.25, "method": "OnAnimEventPlayerMoveSoundAndEffect"},
            {"state": "Run", "time": 0.75, "method": "OnAnimEventPlayerMoveSoundAndEffect"}],
    }
    hit = {
        "type": "AnimationController", "name": "HeroineHitAnimator",
        "parameters": [{"name": "Hit", "kind": "trigger"}],
        "defaultState": "Still",
        "states": [
            {"name": "Still", "length": 1, "loop": True},
            # Thrown back by the blow, a little off the ground, squashed, then upright again.
            {"name": "Hit", "length": 0.45,
             "tracks": {"rotation": keys([(0, rot()), (0.15, rot(-22, 0, 6)), (0.5, rot(-8, 0, -3)), (1, rot())]),
                        "position": keys([(0, (0, 0, 0)), (0.2, (0, 0.14, -0.12)), (0.6, (0, 0.02, -0.1)), (1, (0, 0, 0))]),
                        "scale": keys([(0, (1, 1, 1)), (0.12, (1.12, 0.86, 1.12)), (0.35, (0.94, 1.07, 0.94)), (1, (1, 1, 1))])}}],
        "transitions": [
            {"from": "any", "to": "Hit", "conditions": [{"parameter": "Hit"}]},
            {"from": "Hit", "to": "Still", "exitTime": 1}],
    }
    ui = {
        "type": "AnimationController", "name": "UIHeroineAnimator",
        "parameters": [{"name": "Victory", "kind": "bool"}, {"name": "Defeath", "kind": "bool"}, {"name": "Dancing", "kind": "trigger"}],
        "defaultState": "Idle",
        "states": [
            {"name": "Idle", "length": 2, "loop": True,
             "tracks": {"rotation": keys([(0, rot(0, -12, 0)), (0.5, rot(0, 12, 0)), (1, rot(0, -12, 0))])}, "parts": idle()},
            # On the interface the model stands 260 canvas units to a unit: the hop is in those.
            {"name": "Victory", "length": 0.6, "loop": True,
             "tracks": {"position": keys([(0, (0, 0, 0)), (0.5, (0, 60, 0)), (1, (0, 0, 0))])}, "parts": cheer()},
            {"name": "Defeath", "length": 0.8,
             "tracks": {"rotation": keys([(0, rot()), (1, rot(0, 0, 8))])}, "parts": slump()},
            {"name": "Dancing", "length": 1.2, "loop": True,
             "tracks": {"rotation": keys([(0, rot()), (1, rot(0, 360, 0))])}, "parts": cheer()}],
        "transitions": [
            {"from": "any", "to": "Victory", "conditions": [{"parameter": "Victory", "test": "true"}]},
            {"from": "any", "to": "Defeath", "conditions": [{"parameter": "Defeath", "test": "true"}]},
            {"from": "any", "to": "Dancing", "conditions": [{"parameter": "Dancing"}]}],
    }
    return [heroine, hit, ui]


# ---- writing

def dump_controllers(items):
    out = []
    for item in items:
        lines = ["  {" + json.dumps({k: v for k, v in item.items() if k in ("type", "name")})[1:-1] + ","]
        rest = [k for k in item if k not in ("type", "name")]
        for i, k in enumerate(rest):
            v = item[k]
            end = "," if i + 1 < len(rest) else ""
            if k == "states":
                states = ",\n".join("    " + json.dumps(st) for st in v)
                lines.append('   "states": [\n' + states + "]" + end)
            else:
                lines.append("   " + json.dumps(k) + ": " + json.dumps(v) + end)
        out.append("\n".join(lines) + "}")
    return '{"assets": [\n' + ",\n".join(out) + "\n]}\n"


def outputs():
    world = figure("HeroineFigure", True)
    ui = on_layer(figure("HeroineFigureUI", False), UI_LAYER)
    files = {
        os.path.join("templates", "heroine", "HeroineFigure.json"): dump_object(world, 0) + "\n",
        os.path.join("templates", "heroine", "HeroineFigureUI.json"): dump_object(ui, 0) + "\n",
        os.path.join("assets", "animation", "HeroineAnimator.json"): dump_controllers(controllers()),
        os.path.join("assets", "skins", "HeroineSkins.json"): materials(),
    }
    for kind, _, _, _ in SKINS:
        files[os.path.join("templates", "skins", "HeroineSkin_%s.json" % kind)] = dump_object(skin_template(kind), 0) + "\n"
    return files


def main():
    return write_outputs(CONTENT, outputs(), "--check" in sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
