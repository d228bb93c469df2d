#!/usr/bin/env python3
"""Writes the shop and the collection's celebrations:

  content/templates/menu/ItemScreen.json        the shop (skins and pets): two tabs, a
                                                scrolling grid of item buttons each (one per
                                                skin of tools/make_heroine.py and per pet of
                                                tools/make_pets.py, in catalogue order), the
                                                unlock and watch-ad buttons, the wallet
  content/templates/menu/SkinAndPetCanvas.json  the character and pet display (the places the
                                                models go), the gift-box screen (from
                                                tools/make_wheel_screens.py), the "NEW PET" /
                                                "NEW SKIN" celebration and the coin-reward screen
  content/assets/animation/ShopAnimators.json   their animation controllers

Deterministic; run it from anywhere:

    python3 tools/make_shop_screens.py            # writes the files
    python3 tools/make_shop_screens.py --check    # exits 1 when the files on disk differ
"""

import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from content_files import dump_object, write_outputs  # noqa: E402
from make_heroine import SKINS  # noqa: E402
from make_pets import PETS, PET_PRICE, SKIN_PRICE  # noqa: E402
from make_relic_screens import image, rect, stretch, text  # noqa: E402


def gift_box_screen(root, name):
    from make_wheel_screens import gift_box_screen as screen  # it uses this file's helpers
    return screen(root, name)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")
# Coins for one watched ad on the shop's watch-ad button.
REWARD_FOR_AD = 100
COLUMNS = 3
BUTTON = (270, 300)
STEP = (300, 330)
VIEW = (930, 860)


def hidden_group():
    return {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False, "interactable": False}


def call(path, component, method, arg=None):
    b = {"object": path, "component": component, "method": method}
    if arg is not None:
        b["arg"] = arg
    return b


def sound(path):
    return call(path, "ButtonClickSound", "OnButtonClickSound")


# ---- the shop

def item_button(path, kind, index, name, icon, owned_first):
    component = "SkinCharacter" if kind == "skin" else "PetsButton"
    choose = "OnSkinButtonClicked" if kind == "skin" else "OnPetButtonClicked"
    relay = "ChangeCharacterSkin" if kind == "skin" else "ChangePet"
    col, row = index % COLUMNS, index // COLUMNS
    pos = ((col - (COLUMNS - 1) / 2) * STEP[0], -STEP[1] / 2 - 20 - row * STEP[1])
    return {"name": "%s%d" % ("Skin" if kind == "skin" else "Pet", index), "components": [
        rect(BUTTON, pos, ((0.5, 1), (0.5, 1))),
        image("#7a4a22", raycast=True),
        {"type": "Animator", "controller": "SkinButtonAnimator" if kind == "skin" else "PetButtonAnimator", "updateMode": "Real"},
        {"type": component, "_unlockSkinIcon": path + "/Icon:Image", "_lockSkinIcon": path + "/Lock",
         "_selectedBackgroundImage": path + "/Selected", "_notification": path + "/Notice", "_animator": path + ":Animator"},
        {"type": "ButtonClickSound"},
        {"type": "Button", "interactable": owned_first, "enabled": owned_first,
         "onClick": [sound(path), call(path, component, choose), call("shop", "ItemScreen", relay, index)],
         "onPressDown": [call(path, component, "OnButtonClickDown")], "onPressUp": [call(path, component, "OnButtonClickUp")]}],
        "children": [
            {"name": "Selected", "active": False, "components": [stretch(-18), image("#ffd23f")]},
            {"name": "Face", "components": [stretch(16), image("#f3e2bd")]},
            {"name": "Icon", "active": owned_first, "components": [rect((210, 210), (0, 22)), image(sprite=icon)]},
            {"name": "Lock", "active": not owned_first, "components": [rect((170, 170), (0, 22)), image("#5a5f6c", "Round")],
             "children": [{"name": "Padlock", "components": [rect((110, 110)), image(sprite="IconLock")]}]},
            {"name": "Name", "components": [rect((260, 50), (0, -118)), text(name, 34)]},
            {"name": "Notice", "active": False, "rotation": [0, 0, 45], "components": [rect((46, 46), (112, 128)), image("#e8392e")]}]}


def grid(name, kind, items):
    path = "shop/%s/Grid" % name
    rows = (len(items) + COLUMNS - 1) // COLUMNS
    buttons = [item_button(path + "/Content/%s%d" % ("Skin" if kind == "skin" else "Pet", i), kind, i, n, icon, kind == "skin" and i == 0)
               for i, (n, icon) in enumerate(items)]
    page = {"name": name, "components": [
        stretch(), {"type": "CanvasGroup", "alpha": 1 if kind == "skin" else 0, "blocksRaycasts": kind == "skin",
                    "interactable": kind == "skin"},
        {"type": "CustomScreen", "_screenType": "NONE"}],
        "children": [{"name": "Grid", "components": [
            rect(VIEW, (0, -10)), image("#00000018", raycast=True), {"type": "RectMask"},
            {"type": "ScrollRect", "content": path + "/Content:RectTransform", "viewport": path + ":RectTransform",
             "horizontal": False, "vertical": True, "movementType": "Clamped", "decelerationRate": 0.135}],
            "children": [{"name": "Content", "components": [
                rect((0, 40 + rows * STEP[1]), anchor=((0, 1), (1, 1)), pivot=(0.5, 1))], "children": buttons}]}]}
    return page, ["%s/Content/%s%d:%s" % (path, "Skin" if kind == "skin" else "Pet", i, "SkinCharacter" if kind == "skin" else "PetsButton")
                  for i in range(len(items))]


def tab(name, label, pos, method, trigger_controller):
    path = "shop/Tabs/" + name
    return {"name": name, "components": [
        rect((440, 130), pos), image("#c9863a", raycast=True),
        {"type": "Animator", "controller": trigger_controller, "updateMode": "Real"},
        {"type": "ButtonClickSound"},
        {"type": "Button", "onClick": [sound(path), call("shop", "ItemScreen", method)]}],
        "children": [
            {"name": "Active", "components": [stretch(), image("#f2a33a")]},
            {"name": "Label", "components": [stretch(), text(label, 60)]},
            {"name": "Notice", "active": False, "rotation": [0, 0, 45], "components": [rect((46, 46), (200, 55)), image("#e8392e")]}]}


def action_button(name, pos, color, controller, click, down, up, children):
    path = "shop/" + name
    return {"name": name, "components": [
        rect((420, 200), pos), image(color, raycast=True),
        {"type": "Animator", "controller": controller, "updateMode": "Real"},
        {"type": "ButtonClickSound"},
        {"type": "DisableButton"},
        {"type": "Button", "onClick": [call(path, "DisableButton", "OnDisabelButtonClick"), sound(path), call("shop", "ItemScreen", click)],
         "onPressDown": [call("shop", "ItemScreen", down)], "onPressUp": [call("shop", "ItemScreen", up)]}],
        "children": [{"name": "Rim", "components": [rect((0, 14), anchor=((0, 1), (1, 1)), pivot=(0.5, 1)), image("#ffffff40")]}] + children}


def shop():
    skins = [(name, "Skin_" + kind) for kind, name, *_ in SKINS]
    pets = [(name, "Pet_" + kind) for kind, name, *_ in PETS]
    skin_page, skin_buttons = grid("SkinsPage", "skin", skins)
    pet_page, pet_buttons = grid("PetsPage", "pet", pets)
    unlock = action_button("UnlockButton", (-225, -640), "#4caf50", "UnlockButtonAnimator", "OnUnlockButtonClick",
                           "OnUnlockButtonClickDown", "OnUnlockButtonClickUp", [
                               {"name": "Label", "components": [rect((400, 80), (0, 42)), text("UNLOCK", 60, "#ffffff")]},
                               {"name": "Coin", "components": [rect((70, 70), (-90, -42)), image(sprite="Coin")]},
                               {"name": "Price", "components": [rect((240, 80), (40, -42)), text(str(SKIN_PRICE), 56, "#ffffff")]}])
    watch = action_button("WatchAdButton", (225, -640), "#3c8dd6", "AdButtonAnimator", "OnWatchAdButtonClick",
                          "OnAdButtonClickDown", "OnAdButtonClickUp", [
                              {"name": "Film", "components": [rect((100, 100), (-120, 0)), image(sprite="IconAd")]},
                              {"name": "Plus", "components": [rect((60, 80), (-40, 0)), text("+", 64, "#ffffff")]},
                              {"name": "Reward", "components": [rect((150, 80), (45, 0)), text(str(REWARD_FOR_AD), 56, "#ffffff")]},
                              {"name": "Coin", "components": [rect((64, 64), (150, 0)), image(sprite="Coin")]}])
    wallet = {"name": "Wallet", "components": [rect((300, 100), (-330, 630)), image("#2b1a0ccc")], "children": [
        {"name": "Icon", "components": [rect((110, 110), (-115, 0)), image(sprite="Coin")]},
        {"name": "Amount", "components": [rect((210, 90), (45, 0)), text("0", 54, "#ffe08a")]}]}
    return {
        "name": "ItemScreen", "id": "shop",
        "components": [
            stretch(), hidden_group(), {"type": "CustomScreen", "_screenType": "SCREEN"},
            {"type": "ItemScreen",
             "_charactersGroupCustomScreen": "shop/SkinsPage:CustomScreen", "_petsGroupCustomScreen": "shop/PetsPage:CustomScreen",
             "_activeCharacterTab": "shop/Tabs/SkinsTab/Active", "_activePetsTab": "shop/Tabs/PetsTab/Active",
             "_skinTabNotice": "shop/Tabs/SkinsTab/Notice", "_petTabNotice": "shop/Tabs/PetsTab/Notice",
             "_skinCharacterButtons": skin_buttons, "_petsButtons": pet_buttons,
             "_priceText": "shop/UnlockButton/Price:Text", "_rewardForAdText": "shop/WatchAdButton/Reward:Text",
             "_topBanerText": "shop/Title:Text", "_skinButtonsGroup": "shop/SkinsPage/Grid/Content",
             "_petButtonsGroup": "shop/PetsPage/Grid/Content", "_skinScrollRect": "shop/SkinsPage/Grid:ScrollRect",
             "_petScrollRect": "shop/PetsPage/Grid:ScrollRect", "_skinPrice": SKIN_PRICE, "_petsPrice": PET_PRICE,
             "_rewardForAd": REWARD_FOR_AD, "_adButtonAnimator": "shop/WatchAdButton:Animator",
             "_unlockButtonAnimator": "shop/UnlockButton:Animator", "_skinTabAnimator": "shop/Tabs/SkinsTab:Animator",
             "_petTabAnimator": "shop/Tabs/PetsTab:Animator", "_skinTabButton": "shop/Tabs/SkinsTab:Button",
             "_petTabButton": "shop/Tabs/PetsTab:Button", "_coinsText": "shop/Wallet/Amount:Text"},
            {"type": "ButtonClickSound"}],
        "children": [
            {"name": "Backdrop", "components": [stretch(), image("#1d1208e8", raycast=True)]},
            {"name": "Frame", "components": [rect((1024, 1604), (0, -40)), image("#3e230f")]},
            {"name": "Panel", "components": [rect((1000, 1580), (0, -40)), image("#f3e2bd")]},
            {"name": "Title", "components": [rect((700, 130), (0, 630)), text("Skins", 96)]},
            {"name": "CloseButton", "components": [
                rect((130, 130), (415, 630)), image("#d9534f", raycast=True), {"type": "DisableButton"},
                {"type": "Button", "onClick": [call("shop/CloseButton", "DisableButton", "OnDisabelButtonClick"), sound("shop"),
                                               call("shop", "ItemScreen", "HideItemScreen")]}],
             "children": [{"name": "Label", "components": [stretch(), text("✕", 76, "#ffffff")]}]},
            wallet,
            {"name": "Tabs", "components": [stretch()], "children": [
                tab("SkinsTab", "SKINS", (-235, 470), "OnCharactersTabButtonClick", "SkinTabAnimator"),
                tab("PetsTab", "PETS", (235, 470), "OnPetsTabButtonClick", "PetTabAnimator")]},
            skin_page, pet_page, unlock, watch,
            {"template": "NotificationPopupText"}]}


# ---- the display and the two celebrations

def claim_button(path, component):
    return {"name": "ClaimButton", "components": [
        rect((520, 180), (0, -640)), image("#4caf50", raycast=True), {"type": "DisableButton"}, {"type": "ButtonClickSound"},
        {"type": "Button", "onClick": [call(path + "/ClaimButton", "DisableButton", "OnDisabelButtonClick"), sound(path + "/ClaimButton"),
                                       call(path, component, "OnClaimButtonClick")],
         "onPressDown": [call(path, component, "OnClaimButtonSmall")], "onPressUp": [call(path, component, "OnClaimButtonBig")]}],
        "children": [{"name": "Label", "components": [stretch(), text("CLAIM", 74, "#ffffff")]}]}


def celebration():
    path = "display/SkinAndPetScreen"
    return {"name": "SkinAndPetScreen", "components": [
        stretch(), hidden_group(), {"type": "CustomScreen", "_screenType": "SCREEN"},
        {"type": "Animator", "controller": "SkinAndPetScreenAnimator"},
        {"type": "SkinAndPetScreen", "_topBanerText": path + "/Banner/Text:Text", "_topRayImage": path + "/Ray", "_rayRotateSpeed": 25}],
        "children": [
            {"name": "Backdrop", "components": [stretch(), image("#153a1cf0", raycast=True)]},
            {"name": "Ray", "components": [rect((1100, 1100), (0, 150)), image("#fff2a860", "Ray")]},
            {"name": "Banner", "components": [rect((860, 190), (0, 640)), image("#7a4a22")], "children": [
                {"name": "Text", "components": [stretch(), text("NEW PET", 104, "#ffd36b")]}]},
            {"name": "Effects", "components": [{"type": "UISkinAndPetEffect", "_spawnPosition": "display/PetEndSpot",
                                                "_effectName": "CharacterWinOrDefeatEffect"}]},
            claim_button(path, "SkinAndPetScreen")]}


def reward_screen():
    path = "display/RewardScreen"
    return {"name": "RewardScreen", "components": [
        stretch(), hidden_group(), {"type": "CustomScreen", "_screenType": "SCREEN"},
        {"type": "Animator", "controller": "RewardScreenAnimator"},
        {"type": "RewardScreen", "RewardText": path + "/Amount:Text", "RewardIcon": path + "/Icon:Image",
         "_topRayImage": path + "/Ray", "_rayRotateSpeed": 25}],
        "children": [
            {"name": "Backdrop", "components": [stretch(), image("#153a1cf0", raycast=True)]},
            {"name": "Ray", "components": [rect((1100, 1100), (0, 150)), image("#fff2a860", "Ray")]},
            {"name": "Banner", "components": [rect((860, 190), (0, 640)), image("#7a4a22")], "children": [
                {"name": "Text", "components": [stretch(), text("YOU WON", 104, "#ffd36b")]}]},
            {"name": "Icon", "components": [rect((300, 300), (0, 160)), image(sprite="Coin")]},
            {"name": "Amount", "components": [rect((700, 160), (0, -110)), text("0", 130, "#ffe08a")]},
            claim_button(path, "RewardScreen")]}


def display():
    def spot(name, pos, anchor=((0.5, 0.5), (0.5, 0.5))):
        return {"name": name, "components": [rect((10, 10), pos, anchor)]}
    return {
        "name": "SkinAndPetCanvas", "id": "display",
        "components": [
            {"type": "Canvas", "sortOrder": 20}, {"type": "RectTransform"},
            {"type": "UI_SkinAndPetCanvas", "_canvas": "display:Canvas",
             "_endCharacterMarker": "display/CharacterEndSpot", "_endPetMarker": "display/PetEndSpot",
             "_startPetMarker": "display/PetStartSpot", "_petMarkerForMenuScene": "display/PetMenuSpot",
             "_endCharacterPosition": [540, 620, 0], "_endPetPosition": [540, 1080, 0], "_petPositionForMenuScene": [850, 860, 0]}],
        "children": [
            # Where the models go: the chosen pet beside the menu (above PLAY, right), a new pet
            # or skin in the middle of the celebration (it comes up from below the screen), the
            # heroine under it.
            spot("PetMenuSpot", (200, -100)), spot("PetEndSpot", (0, 150)), spot("PetStartSpot", (0, -1400)),
            spot("CharacterEndSpot", (0, -420)),
            gift_box_screen("display", "GiftBoxScreen"), celebration(), reward_screen()]}


# ---- animation controllers

def keys(values):
    return [{"t": t, "value": list(v) if isinstance(v, (list, tuple)) else v} for t, v in values]


def item_button_controller(name, show, small, big):
    return {
        "type": "AnimationController", "name": name,
        "parameters": [{"name": show, "kind": "bool"}, {"name": small, "kind": "trigger"}, {"name": big, "kind": "trigger"}],
        "defaultState": "Hidden",
        "states": [
            {"name": "Hidden", "length": 1, "loop": True, "tracks": {"scale": keys([(0, (0.01, 0.01, 1))])}},
            {"name": "Appear", "length": 0.22, "tracks": {"scale": keys([(0, (0.2, 0.2, 1)), (0.7, (1.08, 1.08, 1)), (1, (1, 1, 1))])}},
            {"name": "Shown", "length": 1, "loop": True, "tracks": {"scale": keys([(0, (1, 1, 1))])}},
            {"name": "Vanish", "length": 0.1, "tracks": {"scale": keys([(0, (1, 1, 1)), (1, (0.01, 0.01, 1))])}},
            {"name": "Small", "length": 0.08, "tracks": {"scale": keys([(0, (1, 1, 1)), (1, (0.9, 0.9, 1))])}},
            {"name": "BigAndShake", "length": 0.35, "tracks": {
                "scale": keys([(0, (0.9, 0.9, 1)), (0.4, (1.08, 1.08, 1)), (1, (1, 1, 1))]),
                "rotation": keys([(0, (0, 0, 0)), (0.25, (0, 0, 6)), (0.5, (0, 0, -6)), (0.75, (0, 0, 3)), (1, (0, 0, 0))])}}],
        "transitions": [
            {"from": "Hidden", "to": "Appear", "conditions": [{"parameter": show, "test": "true"}]},
            {"from": "Vanish", "to": "Appear", "conditions": [{"parameter": show, "test": "true"}]},
            {"from": "Appear", "to": "Vanish", "conditions": [{"parameter": show, "test": "false"}]},
            {"from": "Appear", "to": "Shown", "exitTime": 1},
            {"from": "Shown", "to": "Vanish", "conditions": [{"parameter": show, "test": "false"}]},
            {"from": "Vanish", "to": "Hidden", "exitTime": 1},
            {"from": "Shown", "to": "Small", "conditions": [{"parameter": small}]},
            {"from": "Small", "to": "BigAndShake", "conditions": [{"parameter": big}]},
            {"from": "Shown", "to": "BigAndShake", "conditions": [{"parameter": big}]},
            {"from": "BigAndShake", "to": "Shown", "exitTime": 1}]}


def pop_controller(name, trigger):
    return {
        "type": "AnimationController", "name": name, "parameters": [{"name": trigger, "kind": "trigger"}], "defaultState": "Idle",
        "states": [{"name": "Idle", "length": 1, "loop": True},
                   {"name": "Pop", "length": 0.25, "tracks": {"scale": keys([(0, (0.92, 0.92, 1)), (0.5, (1.06, 1.06, 1)), (1, (1, 1, 1))])}}],
        "transitions": [{"from": "any", "to": "Pop", "conditions": [{"parameter": trigger}]}, {"from": "Pop", "to": "Idle", "exitTime": 1}]}


def action_controller(name, loop, small, big):
    return {
        "type": "AnimationController", "name": name,
        "parameters": [{"name": loop, "kind": "bool"}, {"name": small, "kind": "trigger"}, {"name": big, "kind": "trigger"}],
        "defaultState": "Idle",
        "states": [
            {"name": "Idle", "length": 1, "loop": True},
            {"name": "Pulse", "length": 0.9, "loop": True, "tracks": {"scale": keys([(0, (1, 1, 1)), (0.5, (1.07, 1.07, 1)), (1, (1, 1, 1))])}},
            {"name": "Small", "length": 0.08, "tracks": {"scale": keys([(0, (1, 1, 1)), (1, (0.92, 0.92, 1))])}},
            {"name": "Big", "length": 0.25, "tracks": {"scale": keys([(0, (0.92, 0.92, 1)), (0.5, (1.06, 1.06, 1)), (1, (1, 1, 1))])}}],
        "transitions": [
            {"from": "any", "to": "Small", "conditions": [{"parameter": small}]},
            {"from": "any", "to": "Big", "conditions": [{"parameter": big}]},
            {"from": "Big", "to": "Pulse", "exitTime": 1, "conditions": [{"parameter": loop, "test": "true"}]},
            {"from": "Big", "to": "Idle", "exitTime": 1},
            {"from": "Idle", "to": "Pulse", "conditions": [{"parameter": loop, "test": "true"}]},
            {"from": "Pulse", "to": "Idle", "conditions": [{"parameter": loop, "test": "false"}]}]}


def screen_controller(name, shown):
    claim = "ClaimButton"
    return {
        "type": "AnimationController", "name": name,
        "parameters": [{"name": shown, "kind": "bool"}, {"name": "ClaimButtonSmall", "kind": "trigger"},
                       {"name": "ClaimButtonBig", "kind": "trigger"}],
        "defaultState": "Hidden",
        "states": [
            {"name": "Hidden", "length": 1, "loop": True},
            {"name": "Open", "length": 0.35, "parts": [
                {"path": "Banner", "tracks": {"scale": keys([(0, (0.3, 0.3, 1)), (0.7, (1.1, 1.1, 1)), (1, (1, 1, 1))])}},
                {"path": claim, "tracks": {"scale": keys([(0, (0.01, 0.01, 1)), (0.6, (0.01, 0.01, 1)), (1, (1, 1, 1))])}}]},
            {"name": "Shown", "length": 2, "loop": True, "parts": [
                {"path": "Banner", "tracks": {"scale": keys([(0, (1, 1, 1)), (0.5, (1.04, 1.04, 1)), (1, (1, 1, 1))])}},
                {"path": claim, "tracks": {"scale": keys([(0, (1, 1, 1))])}}]},
            {"name": "Small", "length": 0.08, "parts": [{"path": claim, "tracks": {"scale": keys([(0, (1, 1, 1)), (1, (0.92, 0.92, 1))])}}]},
            {"name": "Big", "length": 0.2, "parts": [{"path": claim, "tracks": {"scale": keys([(0, (0.92, 0.92, 1)), (1, (1, 1, 1))])}}]}],
        "transitions": [
            {"from": "Hidden", "to": "Open", "conditions": [{"parameter": shown, "test": "true"}]},
            {"from": "Open", "to": "Shown", "exitTime": 1},
            {"from": "Shown", "to": "Small", "conditions": [{"parameter": "ClaimButtonSmall"}]},
            {"from": "Small", "to": "Big", "conditions": [{"parameter": "ClaimButtonBig"}]},
            {"from": "Shown", "to": "Big", "conditions": [{"parameter": "ClaimButtonBig"}]},
            {"from": "Big", "to": "Shown", "exitTime": 1, "conditions": [{"parameter": shown, "test": "true"}]},
            {"from": "Big", "to": "Hidden", "exitTime": 1},
            {"from": "Shown", "to": "Hidden", "conditions": [{"parameter": shown, "test": "false"}]}]}


def animators():
    items = [
        item_button_controller("SkinButtonAnimator", "ShowSkinButtonAnimation", "SkinButtonSmall", "BigAndShakeSkinButton"),
        item_button_controller("PetButtonAnimator", "ShowPetButtonAnim", "PetButtonSmall", "PetButtonBigAndShake"),
        pop_controller("SkinTabAnimator", "SkinTabClick"),
        pop_controller("PetTabAnimator", "PetTabClick"),
        action_controller("UnlockButtonAnimator", "UnlockButtonScaleLoop", "UnlockButtonSmall", "UnlockButtonBig"),
        action_controller("AdButtonAnimator", "AdButtonScaleLoop", "AdButtonSmall", "AdButtonBig"),
        screen_controller("SkinAndPetScreenAnimator", "UklockSkinOrPet"),
        screen_controller("RewardScreenAnimator", "ShowRewardScreen"),
    ]
    return '{"assets": [\n' + ",\n".join("  " + json.dumps(i, ensure_ascii=False) for i in items) + "\n]}\n"


def outputs():
    return {
        os.path.join("templates", "menu", "ItemScreen.json"): dump_object(shop(), 0) + "\n",
        os.path.join("templates", "menu", "SkinAndPetCanvas.json"): dump_object(display(), 0) + "\n",
        os.path.join("assets", "animation", "ShopAnimators.json"): animators(),
    }


def main():
    return write_outputs(CONTENT, outputs(), "--check" in sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
