#!/usr/bin/env python3
"""Writes the pets and the collection's catalogues:

  content/templates/pets/Pet_<KIND>.json        each pet's model: a bird (and a bat) of the
                                                renderer's simple shapes, its wings flapping
  content/templates/pets/PetHolder.json         the pet holder, one of the objects every room
                                                needs: the bird that follows the heroine,
                                                flutters between its spots and fetches the
                                                coin clusters (tag "Pet", a trigger collider,
                                                a trail)
  content/templates/menu/RewardManager.json     the reward manager with the pet and skin
                                                catalogues (in the loading scene)
  content/assets/animation/PetAnimators.json    "PetFlapAnimator" (the wings) and
                                                "PetHolderAnimator" (a hover, and the "Scale"
                                                pop as the pet takes a cluster)

The pets are `PETS` below, in catalogue order (the order of the `PetType` enumeration); the
skins come from tools/make_heroine.py (`SKINS`). Every `PetAdapter` the game holds lists the
pets in this order. The menu icons of both (content/images/pets/, content/images/skins/) are
drawn by tools/make_menu_art.py from the same tables.

Deterministic; only the standard library is used:

    python3 tools/make_pets.py            # writes the files
    python3 tools/make_pets.py --check    # exits 1 when the files on disk differ
"""

import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from content_files import dump_object, num, vec, write_outputs  # noqa: E402
from make_heroine import SKINS, part  # noqa: E402
from make_heroine import shape as heroine_shape  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")
INK = "#2a1a22"

# kind, name, colours (body, belly, head, wing, beak, tail, feet), beak, tail, extras.
# Beaks: big, hook, long, flat, small, none; tails: short, long, fan, curl, none; extras:
# crest, disc (a facial disc), wattle, ears, neck (a long neck and legs), band (a wing band),
# ring (a white neck ring), eyering.
PETS = [
    ("TOUCAN", "Toucan", dict(body="#1c1c22", belly="#fff3b0", head="#1c1c22", wing="#26262e", beak="#ff8c1a", tail="#1c1c22",
                              feet="#5fa8d6", extra="#2f86d6"), "big", "short", ["eyering"]),
    ("CROW", "Crow", dict(body="#2a2a35", belly="#3a3a48", head="#2a2a35", wing="#1f1f28", beak="#4a4a55", tail="#24242e",
                          feet="#3a3a44"), "small", "short", []),
    ("BAT", "Bat", dict(body="#5a4660", belly="#7a6482", head="#5a4660", wing="#3b2c44", beak="#f29bb0", tail="#5a4660",
                        feet="#3b2c44"), "none", "none", ["ears"]),
    ("KAKAPO", "Kakapo", dict(body="#7fb24a", belly="#c8d66b", head="#8fbf52", wing="#5f9a36", beak="#e8e2cf", tail="#6a9a3a",
                              feet="#b8a88a", extra="#c9b070"), "hook", "short", ["disc"]),
    ("PARROT", "Parrot", dict(body="#2fb34a", belly="#8fe06a", head="#ffd23f", wing="#1f8f3a", beak="#3a3a3a", tail="#1f6fd6",
                              feet="#7a7a7a"), "hook", "long", []),
    ("EMU", "Emu", dict(body="#7a6a55", belly="#8f7f68", head="#6b8fb3", wing="#65584a", beak="#3a3028", tail="#6b5c48",
                        feet="#5a4a3a"), "small", "short", ["neck"]),
    ("OSTRICH", "Ostrich", dict(body="#222228", belly="#2e2e36", head="#e8a6a0", wing="#f5f5f5", beak="#e0b080", tail="#f5f5f5",
                                feet="#e8a6a0"), "small", "short", ["neck"]),
    ("PEACOCK", "Peacock", dict(body="#1d4fd6", belly="#2a66e8", head="#1d4fd6", wing="#8a7a4a", beak="#c9c0a0", tail="#2f9e5a",
                                feet="#9a9a8a", extra="#ffd23f"), "small", "fan", ["crest"]),
    ("TURKEY", "Turkey", dict(body="#7a4a2a", belly="#8a5a36", head="#7aa6d6", wing="#5a3520", beak="#d9c79a", tail="#a8743a",
                              feet="#c9a070", extra="#d9383a"), "small", "fan", ["wattle"]),
    ("EAGLE", "Eagle", dict(body="#5a3a1e", belly="#6b4626", head="#f5f2e8", wing="#4a2f18", beak="#ffc52e", tail="#f5f2e8",
                            feet="#ffc52e"), "hook", "short", []),
    ("KINGFISHER", "Kingfisher", dict(body="#1f8fd6", belly="#ff7a2e", head="#1f8fd6", wing="#1670b0", beak="#22222a",
                                      tail="#1670b0", feet="#ff5a3a"), "long", "short", []),
    ("MACAW", "Macaw", dict(body="#e23a2a", belly="#ef5a3a", head="#e23a2a", wing="#1f5fd6", beak="#f0e8d8", tail="#e23a2a",
                            feet="#6a6a6a", extra="#ffd23f"), "hook", "long", ["band"]),
    ("MALLARD", "Mallard", dict(body="#b8b8b0", belly="#7a4a2a", head="#1f7a3a", wing="#8a8a84", beak="#f2c12e", tail="#3a3a3a",
                                feet="#ff9a2e", extra="#ffffff"), "flat", "curl", ["ring"]),
    ("PIGEON", "Pigeon", dict(body="#9aa0aa", belly="#aab0ba", head="#7e8592", wing="#868c98", beak="#4a4a52", tail="#6a707c",
                              feet="#d96a6a", extra="#5fa88a"), "small", "short", ["ring"]),
]

# The shop's prices (its scene data): about three rooms' coins for a pet, six for a skin.
PET_PRICE = 1500
SKIN_PRICE = 3000


def shape(primitive, size, color, center=None, outline=INK):
    """A shape of the pet's model, outlined in ink unless told otherwise."""
    return heroine_shape(primitive, size, color, center, outline)


def beak(kind, c):
    if kind == "big":
        return [part("Beak", (0, -0.01, 0.09), [shape("Box", (0.09, 0.1, 0.28), c["beak"], (0, 0, 0.13))],
                     [part("Tip", (0, -0.01, 0.27), [shape("Sphere", (0.06, 0.07, 0.05), "#1c1c22", None, None)])])]
    if kind == "hook":
        return [part("Beak", (0, -0.01, 0.09), [shape("Box", (0.07, 0.08, 0.08), c["beak"], (0, 0, 0.03))],
                     [part("Hook", (0, -0.03, 0.07), [shape("Box", (0.05, 0.06, 0.03), c["beak"], None, None)], rotation=(35, 0, 0))])]
    if kind == "long":
        return [part("Beak", (0, -0.01, 0.09), [shape("Box", (0.04, 0.04, 0.22), c["beak"], (0, 0, 0.1))])]
    if kind == "flat":
        return [part("Beak", (0, -0.03, 0.09), [shape("Box", (0.1, 0.035, 0.13), c["beak"], (0, 0, 0.05))])]
    if kind == "small":
        return [part("Beak", (0, -0.01, 0.09), [shape("Box", (0.05, 0.05, 0.08), c["beak"], (0, 0, 0.03))])]
    return [part("Nose", (0, -0.02, 0.09), [shape("Sphere", (0.045, 0.035, 0.035), c["beak"], None, None)])]


def head(kind, c, beak_kind, extras):
    eyes = []
    for side, x in (("L", -0.065), ("R", 0.065)):
        ring = [part("Ring", (0, 0, -0.004), [shape("Sphere", (0.075, 0.075, 0.03), c["extra"], None, None)])] if "eyering" in extras else []
        eyes.append(part("Eye" + side, (x, 0.03, 0.065), [shape("Sphere", (0.05, 0.05, 0.03), "#ffffff", None, None)],
                         [part("Pupil", (0, 0, 0.012), [shape("Sphere", (0.028, 0.032, 0.02), "#14101a", None, None)])] + ring))
    parts = eyes + beak(beak_kind, c)
    if "crest" in extras:
        for i, x in enumerate((-0.04, 0, 0.04)):
            parts.append(part("Crest%d" % i, (x, 0.09, -0.01), [shape("Cylinder", (0.012, 0.1, 0.012), c["head"], (0, 0.05, 0), None)],
                              [part("Bob", (0, 0.1, 0), [shape("Sphere", (0.035, 0.035, 0.035), c["extra"], None, None)])],
                              rotation=(-15, 0, x * 300)))
    if "disc" in extras:
        parts.append(part("Disc", (0, -0.005, 0.05), [shape("Sphere", (0.17, 0.15, 0.05), c["extra"], None, None)]))
    if "wattle" in extras:
        parts.append(part("Wattle", (0, -0.07, 0.09), [shape("Capsule", (0.035, 0.09, 0.035), c["extra"], None, None)]))
    if "ears" in extras:
        for side, x in (("L", -0.06), ("R", 0.06)):
            parts.append(part("Ear" + side, (x, 0.08, 0), [shape("Box", (0.05, 0.1, 0.03), c["head"], (0, 0.04, 0))],
                              rotation=(0, 0, -20 if side == "L" else 20)))
    size = (0.18, 0.17, 0.17) if "neck" not in extras else (0.13, 0.12, 0.14)
    return part("Head", None, [shape("Sphere", size, c["head"])], parts)


def wings(c, extras, bat):
    out = []
    for side, sign in (("L", -1), ("R", 1)):
        size = (0.42, 0.02, 0.26) if bat else (0.3, 0.03, 0.19)
        band = [part("Band", (sign * 0.14, 0.012, 0.02), [shape("Box", (0.12, 0.012, 0.17), c["extra"], None, None)])] if "band" in extras else []
        out.append(part("Wing" + side, (sign * 0.11, 0.05, 0.01), [shape("Box", size, c["wing"], (sign * size[0] / 2, 0, 0))], band,
                        rotation=(0, 0, sign * 10)))
    return out


def tail(kind, c):
    if kind == "short":
        return [part("Tail", (0, 0.03, -0.17), [shape("Box", (0.12, 0.03, 0.16), c["tail"], (0, 0, -0.07))], rotation=(-15, 0, 0))]
    if kind == "long":
        return [part("Tail", (0, 0.02, -0.17), [shape("Box", (0.08, 0.025, 0.36), c["tail"], (0, 0, -0.17))], rotation=(-8, 0, 0))]
    if kind == "fan":
        feathers = []
        for i, a in enumerate((-56, -28, 0, 28, 56)):
            feathers.append(part("Feather%d" % i, None, [shape("Box", (0.08, 0.34, 0.02), c["tail"], (0, 0.17, 0))],
                                 [part("Spot", (0, 0.3, -0.012), [shape("Sphere", (0.06, 0.06, 0.02), c["extra"], None, None)])],
                                 rotation=(0, 0, a)))
        return [part("Tail", (0, 0.06, -0.16), None, feathers, rotation=(-20, 0, 0))]
    if kind == "curl":
        return [part("Tail", (0, 0.04, -0.17), [shape("Box", (0.1, 0.03, 0.1), c["tail"], (0, 0, -0.04))],
                     [part("Curl", (0, 0.04, -0.08), [shape("Sphere", (0.04, 0.06, 0.04), c["tail"], None, None)])], rotation=(-20, 0, 0))]
    return []


def pet_model(kind, c, beak_kind, tail_kind, extras):
    bat = "ears" in extras
    neck = "neck" in extras
    body = part("Body", None, [shape("Sphere", (0.26, 0.24, 0.38), c["body"])],
                [part("Belly", (0, -0.05, 0.05), [shape("Sphere", (0.19, 0.15, 0.27), c["belly"], None, None)])])
    children = [body]
    if "ring" in extras:
        children.append(part("Ring", (0, 0.09, 0.15), [shape("Cylinder", (0.14, 0.03, 0.14), c["extra"], None, None)]))
    if neck:
        children.append(part("Neck", (0, 0.08, 0.12), [shape("Capsule", (0.07, 0.3, 0.07), c["head"], (0, 0.15, 0))],
                             rotation=(12, 0, 0)))
        h = head(kind, c, beak_kind, extras)
        h["position"] = vec((0, 0.38, 0.2))
        children.append(h)
        leg_length = 0.3
    else:
        h = head(kind, c, beak_kind, extras)
        h["position"] = vec((0, 0.12, 0.2))
        children.append(h)
        leg_length = 0.08
    children += wings(c, extras, bat)
    children += tail(tail_kind, c)
    for side, x in (("L", -0.06), ("R", 0.06)):
        children.append(part("Leg" + side, (x, -0.1, 0.02), [shape("Cylinder", (0.025, leg_length, 0.025), c["feet"], (0, -leg_length / 2, 0), None)]))
    return {"name": "Pet_" + kind, "components": [{"type": "Animator", "controller": "PetFlapAnimator"}], "children": children}


def keys(values):
    return [{"t": num(t), "value": vec(v) if isinstance(v, (list, tuple)) else num(v)} for t, v in values]


def controllers():
    flap = {
        "type": "AnimationController", "name": "PetFlapAnimator", "defaultState": "Flap",
        "states": [{"name": "Flap", "length": 0.36, "loop": True, "parts": [
            {"path": "WingL", "tracks": {"rotation": keys([(0, (0, 0, -30)), (0.5, (0, 0, 38)), (1, (0, 0, -30))])}},
            {"path": "WingR", "tracks": {"rotation": keys([(0, (0, 0, 30)), (0.5, (0, 0, -38)), (1, (0, 0, 30))])}}]}],
    }
    holder = {
        "type": "AnimationController", "name": "PetHolderAnimator",
        "parameters": [{"name": "Scale", "kind": "trigger"}], "defaultState": "Hover",
        "states": [
            {"name": "Hover", "length": 1.4, "loop": True, "parts": [
                {"path": "Bird/Model", "tracks": {"position": keys([(0, (0, 0, 0)), (0.5, (0, 0.05, 0)), (1, (0, 0, 0))])}}]},
            {"name": "Scale", "length": 0.4, "parts": [
                {"path": "Bird/Model", "tracks": {"scale": keys([(0, (1, 1, 1)), (0.4, (1.6, 1.6, 1.6)), (1, (1, 1, 1))])}}]}],
        "transitions": [
            {"from": "any", "to": "Scale", "conditions": [{"parameter": "Scale"}]},
            {"from": "Scale", "to": "Hover", "exitTime": 1}],
    }
    return '{"assets": [\n' + ",\n".join("  " + json.dumps(c) for c in (flap, holder)) + "\n]}\n"


def pet_entries():
    return [{"petType": kind, "pet": "Pet_" + kind, "_petIcon": "Pet_" + kind} for kind, *_ in PETS]


def skin_entries():
    from make_heroine import material_names
    out = []
    for kind, *_ in SKINS:
        body, outline = material_names(kind)
        out.append({"_skinType": kind, "skin": "HeroineSkin_" + kind, "_skinIcon": "Skin_" + kind, "_material": body,
                    "_outlineMaterial": outline})
    return out


# Where the bird flutters around the pet object (a unit behind the heroine's pet point).
SPOTS = [(0.45, 0.1, 0.15), (-0.35, 0.25, -0.05), (0.1, 0.45, -0.3), (-0.15, -0.1, 0.35)]


def holder():
    spots = [part("Spot%d" % i, p) for i, p in enumerate(SPOTS)]
    bird = {"name": "Bird", "tag": "Pet", "layer": 11,
            "components": [{"type": "SphereCollider", "isTrigger": True, "radius": 0.3}],
            "children": [{"name": "Model", "scale": [0.6, 0.6, 0.6]},
                         part("Trail", (0, 0, -0.12), [{"type": "TrailRenderer", "time": 0.45, "width": 0.07, "color": "#fff3c0b0",
                                                         "minVertexDistance": 0.04}])]}
    return {
        "name": "PetHolder", "id": "holder",
        "components": [
            {"type": "PetController", "_movePetCharacter": "holder:FlyAroundMove", "_petParameters": "holder:PetParameters",
             "_petParent": "holder/Bird/Model"},
            {"type": "PetParameters", "_movementSpeed": 4, "_rotationSpeed": 7, "_moveToClusterSpeed": 0.12},
            {"type": "PetAdapter", "_petData": pet_entries(), "_petController": "holder:PetController"},
            {"type": "FlyAroundMove", "DistanceToGoToCluster": 2.2, "_childToFly": "holder/Bird", "_flySpeed": 1.3,
             "_speedUpToClusterFactor": 0.35, "petAnimationController": "holder:Animator",
             "_spots": ["holder/Spots/Spot%d" % i for i in range(len(SPOTS))]},
            {"type": "Animator", "controller": "PetHolderAnimator"}],
        "children": [part("Spots", None, None, spots), bird]}


def reward_manager():
    return {"name": "RewardManager", "components": [
        {"type": "RewardManager"},
        {"type": "PetAdapter", "_petData": pet_entries()},
        {"type": "SkinAdapter", "_skinData": skin_entries()}]}


def outputs():
    files = {
        os.path.join("templates", "pets", "PetHolder.json"): dump_object(holder(), 0) + "\n",
        os.path.join("templates", "menu", "RewardManager.json"): dump_object(reward_manager(), 0) + "\n",
        os.path.join("assets", "animation", "PetAnimators.json"): controllers(),
    }
    for kind, _, colours, beak_kind, tail_kind, extras in PETS:
        files[os.path.join("templates", "pets", "Pet_%s.json" % kind)] = dump_object(pet_model(kind, colours, beak_kind, tail_kind, extras), 0) + "\n"
    return files


def main():
    return write_outputs(CONTENT, outputs(), "--check" in sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
