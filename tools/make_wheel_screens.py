#!/usr/bin/env python3
"""Writes the wheel of fortune and the gifts:

  content/templates/menu/SpinningWheel.json     the wheel of fortune (in MenuScene's canvas):
                                                the wheel with its eight slots (a text and an
                                                icon each), the pointer, the motion blur, the
                                                title, the spin button with its ad mark and the
                                                time to the next free spin, the wallet, the
                                                close button, and the rewards with their chances
  content/assets/animation/WheelAndGiftAnimators.json
                                                the animation controllers of the wheel's screen

Deterministic; run it from anywhere:

    python3 tools/make_wheel_screens.py            # writes the files
    python3 tools/make_wheel_screens.py --check    # exits 1 when the files on disk differ
"""

import json
import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from content_files import dump_object, num, write_outputs  # noqa: E402
from make_relic_screens import image, rect, stretch, text  # noqa: E402
from make_shop_screens import call, hidden_group, keys, sound  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")

# The wheel's rewards, one a slot, in order: (kind, coins, chance in percent points, icon).
# Six coin slots, a pet and a skin; the chances add up to 100.
REWARDS = [
    ("COINS", 100, 25, "Coin"),
    ("PET", 0, 10, "Pet_TOUCAN"),
    ("COINS", 250, 20, "Coin"),
    ("COINS", 500, 12, "Coin"),
    ("SKIN", 0, 5, "Skin_SKIN_TWO"),
    ("COINS", 150, 18, "Coin"),
    ("COINS", 1000, 7, "Coin"),
    ("COINS", 2000, 3, "Coin"),
]
assert sum(r[2] for r in REWARDS) == 100
FULL_CIRCLES = 5
SPIN_DURATION = 4.0
WHEEL_SIZE = 900
SLOT_RADIUS = 290
# The icons are drawn at 0.35 of their own size (the wheel sets it); their holder makes up
# the rest.
ICON_HOLDER_SCALE = 2.6


# ---- the wheel of fortune

def slot(k):
    """Slot k, k × 45° clockwise from the top, its text and icon reading outwards."""
    a = math.radians(45 * k)
    path = "wheel/Wheel/Slot%d" % k
    return {"name": "Slot%d" % k, "rotation": [0, 0, num(-45 * k)], "components": [
        rect((240, 300), (num(SLOT_RADIUS * math.sin(a)), num(SLOT_RADIUS * math.cos(a))))],
        "children": [
            {"name": "IconHolder", "scale": [ICON_HOLDER_SCALE, ICON_HOLDER_SCALE, 1], "components": [rect((10, 10), (0, 40))],
             "children": [{"name": "Icon", "components": [rect((128, 128)), image(sprite="Coin")]}]},
            {"name": "Text", "components": [rect((230, 70), (0, -90)), text("0", 54, "#3e230f")]}]}, path


def wheel_screen():
    slots = [slot(k) for k in range(8)]
    parts = [{"NameOfPart": "Slot%d" % k, "_partTextOfRewards": path + "/Text:Text",
              "_partIconOfRewards": path + "/IconHolder/Icon:Image"} for k, (_, path) in enumerate(slots)]
    rewards = [{"RewardType": kind, "Ammount": coins, "Chance": chance, "Icon": icon} for kind, coins, chance, icon in REWARDS]
    spin = "wheel/SpinButton"
    close = "wheel/CloseButton"
    return {
        "name": "SpinningWheel", "id": "wheel",
        "components": [
            stretch(), hidden_group(), {"type": "CustomScreen", "_screenType": "SCREEN"},
            {"type": "Animator", "controller": "SpinningWheelAnimator"},
            {"type": "SpinningWheel", "_partsOfWheel": parts, "_listOfReward": rewards, "_rotatingWheel": "wheel/Wheel",
             "_fullCirlces": FULL_CIRCLES, "_spinButton": spin + ":Button", "_adIcon": spin + "/AdIcon",
             "_spinDuration": SPIN_DURATION, "_closeButton": close + ":Button", "_coinsGroup": "wheel/Coins:CustomScreen",
             "_coinsText": "wheel/Coins/Amount:Text", "_coinsSprite": "Coin", "_blurImage": "wheel/Blur:Image",
             "_banerText": "wheel/Banner/Text:Text", "_effectPlaceholder": "wheel/EffectPoint"},
            {"type": "ButtonClickSound"}],
        "children": [
            {"name": "Backdrop", "components": [stretch(), image("#12301ef2", raycast=True)]},
            {"name": "Ray", "components": [rect((1300, 1300), (0, 60)), image("#fff2a830", "Ray")]},
            {"name": "Banner", "components": [rect((900, 170), (0, 700)), image("#7a4a22")], "children": [
                {"name": "Text", "components": [stretch(), text("wheel of fortune", 72, "#ffd36b")]}]},
            {"name": "Coins", "components": [
                rect((300, 100), (-330, 860)), {"type": "CanvasGroup"}, {"type": "CustomScreen", "_screenType": "NONE"},
                image("#2b1a0ccc")],
             "children": [
                 {"name": "Icon", "components": [rect((110, 110), (-115, 0)), image(sprite="Coin")]},
                 {"name": "Amount", "components": [rect((210, 90), (45, 0)), text("0", 54, "#ffe08a")]}]},
            {"name": "Shadow", "components": [rect((WHEEL_SIZE + 40, WHEEL_SIZE + 40), (0, 50)), image("#00000055", "Round")]},
            {"name": "Wheel", "components": [rect((WHEEL_SIZE, WHEEL_SIZE), (0, 60)), image(sprite="WheelFace")],
             "children": [s for s, _ in slots]},
            {"name": "Blur", "components": [rect((WHEEL_SIZE, WHEEL_SIZE), (0, 60)), {"type": "Image", "sprite": "WheelBlur",
                                                                                      "color": "#ffffff00", "raycastTarget": False}]},
            {"name": "Pointer", "components": [rect((150, 150), (0, 60 + WHEEL_SIZE / 2 + 10)), image(sprite="WheelPointer")]},
            {"name": "EffectPoint", "components": [rect((10, 10), (0, 60))]},
            {"name": "SpinButton", "components": [
                rect((460, 190), (0, -560)), image("#4caf50", raycast=True), {"type": "ButtonClickSound"},
                # The wheel locks the button itself for the spin.
                {"type": "Button", "onClick": [sound(spin),
                                               call("wheel", "SpinningWheel", "OnSpinButtonClick")],
                 "onPressDown": [call("wheel", "SpinningWheel", "OnSpinButtonClickDown")],
                 "onPressUp": [call("wheel", "SpinningWheel", "OnSpinButtonUp")]}],
             "children": [
                 {"name": "Rim", "components": [rect((0, 14), anchor=((0, 1), (1, 1)), pivot=(0.5, 1)), image("#ffffff40")]},
                 {"name": "Label", "components": [stretch(), text("SPIN", 84, "#ffffff")]},
                 {"name": "AdIcon", "active": False, "components": [rect((96, 96), (165, 0)), image(sprite="IconAd")]}]},
            {"name": "NextFree", "components": [
                rect((600, 70), (0, -700)), text("", 46, "#ffe08a"),
                {"type": "TimerDisplayText", "timerTag": "SpinningWheel", "_displayText": "wheel/NextFree:Text"}]},
            {"name": "CloseButton", "components": [
                rect((130, 130), (430, 860)), image("#d9534f", raycast=True), {"type": "DisableButton"},
                {"type": "Button", "onClick": [call(close, "DisableButton", "OnDisabelButtonClick"), sound("wheel"),
                                               call("wheel", "SpinningWheel", "Hide"), call("wheel", "SpinningWheel", "CoinsGroupShow")]}],
             "children": [{"name": "Label", "components": [stretch(), text("✕", 76, "#ffffff")]}]}]}


# ---- animation controllers

def wheel_controller():
    """The title's intro (the first time the wheel opens by itself), the spin button's pulse
    while a spin is free and its press."""
    button = "SpinButton"
    rest = {"path": button, "tracks": {"scale": keys([(0, (1, 1, 1))])}}
    return {
        "type": "AnimationController", "name": "SpinningWheelAnimator",
        "parameters": [{"name": "ShowSpinningWheel", "kind": "bool"}, {"name": "SpinButtonScaleLoop", "kind": "bool"},
                       {"name": "SpinButtonSmall", "kind": "trigger"}, {"name": "SpinButtonBig", "kind": "trigger"}],
        "defaultState": "Idle",
        "states": [
            {"name": "Idle", "length": 1, "loop": True, "parts": [rest]},
            {"name": "Intro", "length": 2.6, "parts": [
                {"path": "Banner", "tracks": {"scale": keys([(0, (0.2, 0.2, 1)), (0.1, (1.15, 1.15, 1)), (0.16, (1, 1, 1)),
                                                             (0.85, (1, 1, 1)), (0.92, (0.6, 0.6, 1)), (1, (1, 1, 1))])}},
                {"path": "Wheel", "tracks": {"scale": keys([(0, (0.4, 0.4, 1)), (0.18, (1.05, 1.05, 1)), (0.25, (1, 1, 1))])}},
                rest]},
            {"name": "Pulse", "length": 0.9, "loop": True, "parts": [
                {"path": button, "tracks": {"scale": keys([(0, (1, 1, 1)), (0.5, (1.08, 1.08, 1)), (1, (1, 1, 1))])}}]},
            {"name": "Small", "length": 0.08, "parts": [{"path": button, "tracks": {"scale": keys([(0, (1, 1, 1)), (1, (0.92, 0.92, 1))])}}]},
            {"name": "Big", "length": 0.25, "parts": [
                {"path": button, "tracks": {"scale": keys([(0, (0.92, 0.92, 1)), (0.5, (1.06, 1.06, 1)), (1, (1, 1, 1))])}}]}],
        "transitions": [
            {"from": "Idle", "to": "Intro", "conditions": [{"parameter": "ShowSpinningWheel", "test": "true"}]},
            {"from": "Pulse", "to": "Intro", "conditions": [{"parameter": "ShowSpinningWheel", "test": "true"}]},
            {"from": "Intro", "to": "Idle", "exitTime": 1},
            {"from": "any", "to": "Small", "conditions": [{"parameter": "SpinButtonSmall"}]},
            {"from": "any", "to": "Big", "conditions": [{"parameter": "SpinButtonBig"}]},
            {"from": "Big", "to": "Pulse", "exitTime": 1, "conditions": [{"parameter": "SpinButtonScaleLoop", "test": "true"}]},
            {"from": "Big", "to": "Idle", "exitTime": 1},
            {"from": "Idle", "to": "Pulse", "conditions": [{"parameter": "SpinButtonScaleLoop", "test": "true"}]},
            {"from": "Pulse", "to": "Idle", "conditions": [{"parameter": "SpinButtonScaleLoop", "test": "false"}]}],
        "events": [
            {"state": "Intro", "time": 0.9, "method": "OnAnimEventCallChangeBanerText"},
            {"state": "Intro", "time": 1, "method": "OnAnimEventCallSpinButtonScaleLoop"}]}


def animators():
    items = [wheel_controller()]
    return '{"assets": [\n' + ",\n".join("  " + json.dumps(i, ensure_ascii=False) for i in items) + "\n]}\n"


def outputs():
    return {
        os.path.join("templates", "menu", "SpinningWheel.json"): dump_object(wheel_screen(), 0) + "\n",
        os.path.join("assets", "animation", "WheelAndGiftAnimators.json"): animators(),
    }


def main():
    return write_outputs(CONTENT, outputs(), "--check" in sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
