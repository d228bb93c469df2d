#!/usr/bin/env python3
"""Writes the wheel of fortune and the gifts:

  content/templates/menu/SpinningWheel.json     the wheel of fortune (in MenuScene's canvas):
                                                the wheel with its eight slots (a text and an
                                                icon each), the pointer, the motion blur, the
                                                title, the spin button with its ad mark and the
                                                time to the next free spin, the wallet, the
                                                close button, and the rewards with their chances
  content/templates/menu/GiftScreen.json        the random gift (in MenuScene's canvas): the
                                                wrapped present, the present it holds, the
                                                get, no-thanks and claim buttons, and the
                                                presents it draws from
  content/templates/menu/GiftBox.json           the gift box (a 3D model drawn by the effect
                                                camera over the interface): a box in red paper
                                                with a golden ribbon, a lid and a bow
  content/assets/animation/WheelAndGiftAnimators.json
                                                the animation controllers of the wheel's
                                                screen, the gift-box screen and the box

The gift-box screen itself (`gift_box_screen()`) is part of the skins-and-pets canvas that
tools/make_shop_screens.py writes.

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
from make_heroine import shape  # noqa: E402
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


# ---- the gift box and its screen

BOX = "#d9383a"
BOX_DARK = "#a8262a"
RIBBON = "#f7c430"
# The box's size on a 1080 × 1920 interface (the effect camera draws in interface units).
BOX_SCALE = 300


def gift_box():
    """The box (1 × 0.8 × 1 at scale 1, its base at 0), a ribbon round it, and a lid with the
    bow, which the opening animation lifts and tips."""
    bow = [{"name": "Bow" + side, "position": [x, 0.18, 0], "rotation": [0, 0, z],
            "components": [shape("Sphere", (0.34, 0.16, 0.2), RIBBON, None, "#b88a14")]} for side, x, z in (("L", -0.16, 25), ("R", 0.16, -25))]
    return {"name": "GiftBox", "id": "box", "scale": [BOX_SCALE, BOX_SCALE, BOX_SCALE], "rotation": [-24, 30, 0],
            "components": [shape("Box", (1, 0.8, 1), BOX, (0, 0.4, 0), "#5a1414"),
                           {"type": "Gift", "_rayRotateSpeed": 40}, {"type": "Animator", "controller": "GiftBoxAnimator"},
                           {"type": "Effect3D"}],
            "children": [
                {"name": "RibbonX", "components": [shape("Box", (1.02, 0.82, 0.2), RIBBON, (0, 0.4, 0))]},
                {"name": "RibbonZ", "components": [shape("Box", (0.2, 0.82, 1.02), RIBBON, (0, 0.4, 0))]},
                {"name": "Lid", "position": [0, 0.8, 0], "components": [shape("Box", (1.12, 0.22, 1.12), BOX_DARK, (0, 0.11, 0), "#5a1414")],
                 "children": [
                     {"name": "LidRibbonX", "components": [shape("Box", (1.14, 0.24, 0.2), RIBBON, (0, 0.11, 0))]},
                     {"name": "LidRibbonZ", "components": [shape("Box", (0.2, 0.24, 1.14), RIBBON, (0, 0.11, 0))]},
                     {"name": "Knot", "position": [0, 0.26, 0], "components": [shape("Sphere", (0.16, 0.14, 0.16), RIBBON)]}]
                 + bow}]}


def gift_box_screen(root, root_path):
    """The gift-box screen of the skins-and-pets canvas (`root` is the canvas's id,
    `root_path` the screen's path from it)."""
    path = root + "/" + root_path
    claim = path + "/ClaimButton"
    return {"name": root_path.split("/")[-1], "components": [
        stretch(), hidden_group(), {"type": "CustomScreen", "_screenType": "SCREEN"},
        {"type": "Animator", "controller": "UIGiftScreenAnimator"},
        {"type": "UI_GiftScreen", "_customScreen": path + ":CustomScreen", "_giftGO": "GiftBox", "_moveSpeed": 1.2,
         "_giftStartPosition": [540, -300, 0], "_giftTargetPosition": [540, 860, 0], "_giftHolder": path + "/BoxHolder",
         "_topBanerText": path + "/Banner/Text:Text", "_topRayImage": path + "/Ray", "_rayRotateSpeed": 25,
         "_effectPlaceholder": path + "/Effects", "_topEffectPlaceholder": path + "/Banner", "_claimButton": claim + ":Button",
         "_giftStartMarker": path + "/BoxStart", "_giftTargetMarker": path + "/BoxEnd", "_canvas": root + ":Canvas"}],
        "children": [
            {"name": "Backdrop", "components": [stretch(), image("#153a1cf0", raycast=True)]},
            {"name": "Ray", "components": [rect((1200, 1200), (0, 40)), image("#fff2a860", "Ray")]},
            {"name": "Banner", "components": [rect((900, 190), (0, 640)), image("#7a4a22")], "children": [
                {"name": "Text", "components": [stretch(), text("A GIFT FOR YOU", 92, "#ffd36b")]}]},
            {"name": "BoxStart", "components": [rect((10, 10), (0, -1300))]},
            {"name": "BoxEnd", "components": [rect((10, 10), (0, -120))]},
            {"name": "BoxHolder"},
            {"name": "Effects"},
            {"name": "ClaimButton", "components": [
                rect((700, 900), (0, -60)), image("#00000000", raycast=True), {"type": "ButtonClickSound"},
                {"type": "Button", "onClick": [sound(claim), call(path, "UI_GiftScreen", "OnClaimGiftButtonClick")],
                 "onPressDown": [call(path, "UI_GiftScreen", "OnClaimButtonSmall")],
                 "onPressUp": [call(path, "UI_GiftScreen", "OnClaimButtonBig")]}],
             "children": [{"name": "Label", "components": [rect((700, 110), (0, -560)), text("TAP TO OPEN", 72, "#ffffff")]}]}]}


# ---- the random gift

# The presents, as (name, kind, icon, coins): coins are "MORE COINS" → "50 COINS"; a present
# without coins is the next pet or skin ("NEW PET" → "UNLOCKED PET!").
GIFTS = [
    ("COINS", "COINS", "Coin", 50),
    ("COINS", "COINS", "Coin", 100),
    ("COINS", "COINS", "Coin", 250),
    ("PET", "PET", "Pet_CROW", 0),
    ("SKIN", "SKIN", "Skin_SKIN_TWO", 0),
]


def gift_screen():
    path = "gift"

    def button(name, label, pos, color, method, size=(420, 170)):
        p = path + "/" + name
        return {"name": name, "components": [
            rect(size, pos), image(color, raycast=True), {"type": "ButtonClickSound"},
            {"type": "Button", "onClick": [sound(p), call(path, "GiftScreen", method)]}],
            "children": [{"name": "Label", "components": [stretch(), text(label, 64, "#ffffff")]}]}
    return {
        "name": "GiftScreen", "id": "gift",
        "components": [
            stretch(), hidden_group(), {"type": "CustomScreen", "_screenType": "SCREEN"},
            {"type": "Animator", "controller": "GiftScreenAnimator"},
            {"type": "GiftScreen", "_giftGroup": [{"RewardName": n, "RewardType": k, "Icon": i, "Amount": a} for n, k, i, a in GIFTS],
             "_topText": path + "/Banner/Text:Text", "_giftIcon": path + "/Wrapped", "_reward": path + "/Present:Image",
             "_getButton": path + "/GetButton:Button", "_claimButton": path + "/ClaimButton:Button",
             "_noThanksButton": path + "/NoThanksButton:Button"}],
        "children": [
            {"name": "Backdrop", "components": [stretch(), image("#12301ef2", raycast=True)]},
            {"name": "Ray", "components": [rect((1200, 1200), (0, 120)), image("#fff2a860", "Ray")]},
            {"name": "Banner", "components": [rect((900, 190), (0, 640)), image("#7a4a22")], "children": [
                {"name": "Text", "components": [stretch(), text("", 84, "#ffd36b")]}]},
            {"name": "Wrapped", "components": [rect((480, 480), (0, 120)), image(sprite="GiftWrapped")]},
            {"name": "Present", "active": False, "components": [rect((420, 420), (0, 120)), image(sprite="Coin")]},
            button("GetButton", "GET", (0, -420), "#4caf50", "OnGetButtonClick"),
            {"name": "NoThanksButton", "components": [
                rect((420, 100), (0, -600)), image("#00000000", raycast=True), {"type": "ButtonClickSound"},
                {"type": "Button", "onClick": [sound(path + "/NoThanksButton"), call(path, "GiftScreen", "OnNoThanksButtonClick")]}],
             "children": [{"name": "Label", "components": [stretch(), text("no thanks", 54, "#f6e3c0")]}]},
            dict(button("ClaimButton", "CLAIM", (0, -420), "#4caf50", "OnClaimButtonClick"), active=False)]}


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


def gift_screen_controller():
    """The gift-box screen: its banner pops in (and calls OnAnimEventShowGiftScreen), the tap
    hint pulses; the claim's press."""
    hint = "ClaimButton/Label"
    return {
        "type": "AnimationController", "name": "UIGiftScreenAnimator",
        "parameters": [{"name": "ShowGiftScreen", "kind": "bool"}, {"name": "ClaimButtonSmall", "kind": "trigger"},
                       {"name": "ClaimButtonBig", "kind": "trigger"}],
        "defaultState": "Hidden",
        "states": [
            {"name": "Hidden", "length": 1, "loop": True},
            {"name": "Open", "length": 0.4, "parts": [
                {"path": "Banner", "tracks": {"scale": keys([(0, (0.3, 0.3, 1)), (0.7, (1.1, 1.1, 1)), (1, (1, 1, 1))])}}]},
            {"name": "Shown", "length": 1.2, "loop": True, "parts": [
                {"path": "Banner", "tracks": {"scale": keys([(0, (1, 1, 1)), (0.5, (1.04, 1.04, 1)), (1, (1, 1, 1))])}},
                {"path": hint, "tracks": {"scale": keys([(0, (1, 1, 1)), (0.5, (1.1, 1.1, 1)), (1, (1, 1, 1))])}}]},
            {"name": "Small", "length": 0.08, "parts": [{"path": hint, "tracks": {"scale": keys([(0, (1, 1, 1)), (1, (0.9, 0.9, 1))])}}]},
            {"name": "Big", "length": 0.2, "parts": [{"path": hint, "tracks": {"scale": keys([(0, (0.9, 0.9, 1)), (1, (1, 1, 1))])}}]}],
        "transitions": [
            {"from": "Hidden", "to": "Open", "conditions": [{"parameter": "ShowGiftScreen", "test": "true"}]},
            {"from": "Open", "to": "Shown", "exitTime": 1},
            {"from": "Shown", "to": "Small", "conditions": [{"parameter": "ClaimButtonSmall"}]},
            {"from": "Small", "to": "Big", "conditions": [{"parameter": "ClaimButtonBig"}]},
            {"from": "Shown", "to": "Big", "conditions": [{"parameter": "ClaimButtonBig"}]},
            {"from": "Big", "to": "Shown", "exitTime": 1, "conditions": [{"parameter": "ShowGiftScreen", "test": "true"}]},
            {"from": "Big", "to": "Hidden", "exitTime": 1},
            {"from": "Shown", "to": "Hidden", "conditions": [{"parameter": "ShowGiftScreen", "test": "false"}]}],
        "events": [{"state": "Open", "time": 1, "method": "OnAnimEventShowGiftScreen"}]}


def gift_box_controller():
    """The box: a gentle bob while it waits (whose start puts it on the interface's layer),
    and the opening — a squeeze, the lid flying up and off, the pet granted at its height."""
    return {
        "type": "AnimationController", "name": "GiftBoxAnimator",
        "parameters": [{"name": "GiftBoxScale", "kind": "trigger"}],
        "defaultState": "Idle",
        "states": [
            {"name": "Idle", "length": 1.4, "loop": True,
             "tracks": {"scale": keys([(0, (1, 1, 1)), (0.5, (1.04, 0.97, 1.04)), (1, (1, 1, 1))])}},
            {"name": "Open", "length": 1.0,
             "tracks": {"scale": keys([(0, (1, 1, 1)), (0.2, (1.15, 0.8, 1.15)), (0.4, (0.9, 1.2, 0.9)), (0.6, (1.05, 1.05, 1.05)),
                                       (1, (1, 1, 1))])},
             "parts": [{"path": "Lid", "tracks": {
                 "position": keys([(0, (0, 0, 0)), (0.35, (0, 0, 0)), (0.7, (0.3, 1.2, 0)), (1, (0.8, 1.6, 0))]),
                 "rotation": keys([(0, (0, 0, 0)), (0.35, (0, 0, 0)), (1, (0, 0, -70))])}}]}],
        "transitions": [{"from": "Idle", "to": "Open", "conditions": [{"parameter": "GiftBoxScale"}]}],
        "events": [{"state": "Idle", "time": 0, "method": "StartEffect"},
                   {"state": "Open", "time": 0.7, "method": "OnEventCallClaimGift"}]}


def random_gift_controller():
    """The random gift's reveal: the present pops out (its text changes halfway)."""
    return {
        "type": "AnimationController", "name": "GiftScreenAnimator",
        "parameters": [{"name": "StartGiftShow", "kind": "trigger"}],
        "defaultState": "Idle",
        "states": [
            {"name": "Idle", "length": 1, "loop": True},
            {"name": "Reveal", "length": 0.6, "parts": [
                {"path": "Present", "tracks": {"scale": keys([(0, (0.2, 0.2, 1)), (0.6, (1.15, 1.15, 1)), (1, (1, 1, 1))])}},
                {"path": "Banner", "tracks": {"scale": keys([(0, (1, 1, 1)), (0.5, (0.6, 0.6, 1)), (0.8, (1.1, 1.1, 1)), (1, (1, 1, 1))])}}]}],
        "transitions": [{"from": "any", "to": "Reveal", "conditions": [{"parameter": "StartGiftShow"}]},
                        {"from": "Reveal", "to": "Idle", "exitTime": 1}],
        "events": [{"state": "Reveal", "time": 0.5, "method": "OnEventAnimUpdateText"}]}


def animators():
    items = [wheel_controller(), gift_screen_controller(), gift_box_controller(), random_gift_controller()]
    return '{"assets": [\n' + ",\n".join("  " + json.dumps(i, ensure_ascii=False) for i in items) + "\n]}\n"


def outputs():
    return {
        os.path.join("templates", "menu", "SpinningWheel.json"): dump_object(wheel_screen(), 0) + "\n",
        os.path.join("templates", "menu", "GiftBox.json"): dump_object(gift_box(), 0) + "\n",
        os.path.join("templates", "menu", "GiftScreen.json"): dump_object(gift_screen(), 0) + "\n",
        os.path.join("assets", "animation", "WheelAndGiftAnimators.json"): animators(),
    }


def main():
    return write_outputs(CONTENT, outputs(), "--check" in sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
