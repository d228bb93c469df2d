#!/usr/bin/env python3
"""Writes the menu's two relic screens: content/templates/menu/RelicsBook.json (the paged
book, one slot per relic of the room list) and content/templates/menu/RelicsScroll.json (one
group per room, in room order).

Deterministic; run it from anywhere:

    python3 tools/make_relic_screens.py            # writes the files
    python3 tools/make_relic_screens.py --check    # exits 1 when the files on disk differ

The relics follow the room list of tools/make_rooms.py (ROOMS); each relic's pictures are
the sprites "Relic_<KIND>" (found) and "Relic_<KIND>_Locked" (its outline).
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_rooms import ROOMS, dump_object, write_outputs  # noqa: E402
from make_relics import relic_kinds  # noqa: E402
from relic_models import RELICS  # noqa: E402

NAMES = {kind: name for kind, (_, name, _) in RELICS.items()}
SLOTS_PER_PAGE = 6
BROWN = "#4a2708"
# Counter colours by completed passes: 1, 2, 3 and more.
PASS_COLOURS = ["#4a2708", "#2d6a3a", "#2b5fb8", "#8e2bb8"]
# The information bubble moves 2.8 x this many canvas pixels a second towards its point and
# grows by this much a second: the slots lie 190 to 480 px from the point, so the bubble is
# open 0.14 to 0.34 s after a press (the swap of two bubbles takes about half a second).
BUBBLE_SPEED = 500


def rect(size, pos=(0, 0), anchor=None, pivot=None):
    r = {"type": "RectTransform", "sizeDelta": list(size), "anchoredPosition": list(pos)}
    if anchor:
        r["anchorMin"], r["anchorMax"] = list(anchor[0]), list(anchor[1])
    if pivot:
        r["pivot"] = list(pivot)
    return r


def stretch(inset=0):
    """The parent's whole rectangle, `inset` units smaller each way (larger when negative)."""
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-inset, -inset]}


def image(color=None, sprite=None, raycast=False, enabled=True):
    c = {"type": "Image", "raycastTarget": raycast}
    if color:
        c["color"] = color
    if sprite:
        c["sprite"] = sprite
    if not enabled:
        c["enabled"] = False
    return c


def text(value, size, color=BROWN, enabled=True):
    c = {"type": "Text", "text": value, "fontSize": size, "alignment": "MiddleCenter", "color": color, "raycastTarget": False}
    if not enabled:
        c["enabled"] = False
    return c


def button(path, component, method, color="#f2a33a", size=(150, 120), pos=(0, 0), anchor=None, pivot=None, label=""):
    obj = {"components": [rect(size, pos, anchor, pivot), image(color, raycast=True),
                          {"type": "Button", "onClick": [{"object": path, "component": component, "method": method}]}]}
    if label:
        obj["children"] = [{"name": "Label", "components": [stretch(), text(label, 56)]}]
    return obj


def book():
    kinds = relic_kinds()
    pages = [kinds[i:i + SLOTS_PER_PAGE] for i in range(0, len(kinds), SLOTS_PER_PAGE)]
    page_objects, relics, animators = [], [], []
    for p, page in enumerate(pages):
        slots = []
        for s, kind in enumerate(page):
            name = "Slot_" + kind
            path = "book/Pages/Page%d/%s" % (p, name)
            col, row = s % 2, s // 2
            slots.append({"name": name, "components": [
                rect((330, 330), (-190 + col * 380, 360 - row * 400)),
                {"type": "Animator", "controller": "RelicButtonAnimator"},
                image("#00000000", raycast=True),
                {"type": "RelicsButton", "_relicIcon": path + "/Model:Image", "_relicName": NAMES.get(kind, kind),
                 "_infoBubblePosition": "book/BubblePoint"},
                {"type": "Button", "onClick": [{"object": path, "component": "RelicsButton", "method": "OnRelicButtonCick"}]}],
                "children": [
                    {"name": "Glow", "components": [rect((330, 330)), image("#fff08a", "Round", enabled=False)]},
                    {"name": "Empty", "components": [rect((220, 220)), image(sprite="Relic_%s_Locked" % kind)]},
                    {"name": "Fill", "components": [rect((250, 250)), image("#f7e3b0", "Round", enabled=False)]},
                    {"name": "Model", "active": False, "components": [rect((200, 200)), image(sprite="Relic_" + kind)]},
                    {"name": "Counter", "components": [rect((120, 70), (110, -120)), text("1", 52, enabled=False)]},
                    {"name": "Name", "components": [rect((330, 50), (0, -150)), text(NAMES.get(kind, kind), 34)]}]})
            relics.append({"RelicType": kind, "Relics": path + "/Model", "EmptyImage": path + "/Empty:Image",
                           "FillImage": path + "/Fill:Image", "GlowImage": path + "/Glow:Image",
                           "NumberOfCollectedRelic": path + "/Counter:Text"})
            animators.append(path + ":Animator")
        shown = p == 0
        page_objects.append({"name": "Page%d" % p, "components": [
            stretch(), {"type": "CanvasGroup", "alpha": 1 if shown else 0, "blocksRaycasts": shown, "interactable": shown}],
            "children": slots})
    bubble = {"name": "InfoBubble", "components": [
        rect((560, 420)), {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False, "interactable": False},
        {"type": "CustomScreen", "_screenType": "NONE"}],
        "children": [
            {"name": "Panel", "components": [stretch(), image("#fff7e0", raycast=True),
                                             {"type": "Button", "onClick": [{"object": "book", "component": "RelicsScreenBook",
                                                                             "method": "OnCloseRelicInfoButtonClick"}]}]},
            {"name": "Picture", "components": [rect((200, 200), (0, 50)), image(sprite="Relic_JUNGLE_TRAP")]},
            {"name": "Name", "components": [rect((520, 80), (0, -140)), text("", 48)]}]}
    return {
        "name": "RelicsBook", "id": "book",
        "components": [
            stretch(), {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False, "interactable": False},
            {"type": "CustomScreen", "_screenType": "SCREEN"},
            {"type": "RelicsScreenBook", "_colorsForText": PASS_COLOURS, "_relics": relics,
             "_pagesCanvasGroup": ["book/Pages/Page%d:CanvasGroup" % p for p in range(len(pages))],
             "_nextButton": "book/NextButton:Button", "_previousButton": "book/PreviousButton:Button",
             "_relicInfoCustomScreen": "book/InfoBubble:CustomScreen", "_relicInfoText": "book/InfoBubble/Name:Text",
             "_relicInfoImage": "book/InfoBubble/Picture:Image", "_speedBubbleShow": BUBBLE_SPEED,
             "_relicButtonAnimators": animators}],
        "children": [
            {"name": "Backdrop", "components": [stretch(), image("#1d1208e0", raycast=True)]},
            {"name": "Cover", "components": [rect((1000, 1560), (0, -20)), image("#6b3d1a")]},
            {"name": "Paper", "components": [rect((940, 1500), (0, -20)), image("#f3e2bd")]},
            {"name": "Title", "components": [rect((800, 120), (0, 640)), text("RELICS", 84)]},
            dict(name="CloseButton", **button("book", "RelicsScreenBook", "OnCloseButtonClick", "#d9534f", (120, 120), (420, 640), label="X")),
            {"name": "Pages", "components": [stretch()], "children": page_objects},
            dict(name="PreviousButton", **button("book", "RelicsScreenBook", "OnPreviousPageButtonClick", size=(170, 120), pos=(-330, -660), label="<")),
            dict(name="NextButton", **button("book", "RelicsScreenBook", "OnNextPageButtonClick", size=(170, 120), pos=(330, -660), label=">")),
            {"name": "BubblePoint", "components": [rect((10, 10), (0, 0))]},
            bubble]}


def scroll():
    groups = []
    for r, (chapter, kind, _, _) in enumerate(ROOMS):
        path = "scroll/View/Content/Room%d" % r
        groups.append({"name": "Room%d" % r, "components": [
            rect((860, 240)), {"type": "CanvasGroup", "alpha": 0.3, "blocksRaycasts": False, "interactable": False},
            {"type": "RelicGroup", "_infoCanvasGroup": path + "/Info:CanvasGroup", "_OffsetInfoGroupPosition": [0, 0, 0]},
            image("#f3e2bd")],
            "children": [
                {"name": "Icon", "components": [rect((180, 180), (-300, 0)), image(sprite="Relic_" + kind)]},
                {"name": "Label", "components": [rect((480, 80), (40, 30)), text("ROOM %d" % (r + 1), 52)]},
                {"name": "Relic", "components": [rect((480, 60), (40, -45)), text(NAMES.get(kind, kind), 38, "#6b3d1a")]},
                dict(name="InfoButton", **button(path, "RelicGroup", "OnRelicInfoButtonClick", "#3c8dd6", (100, 100), (350, 0), label="i")),
                {"name": "Info", "components": [
                    rect((860, 240)), {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False, "interactable": False},
                    image("#3c8dd6", raycast=True),
                    {"type": "Button", "onClick": [{"object": path, "component": "RelicGroup", "method": "OnCloseRelicInfoButtonClick"}]}],
                    "children": [{"name": "Text", "components": [stretch(), text("%s: the relic of room %d, %s" % (
                        NAMES.get(kind, kind), r + 1, chapter.lower()), 40, "#ffffff")]}]}]})
    return {
        "name": "RelicsScroll", "id": "scroll",
        "components": [
            stretch(), {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False, "interactable": False},
            {"type": "CustomScreen", "_screenType": "SCREEN"},
            {"type": "RelicsScreen", "_relicsCanvasGroup": ["scroll/View/Content/Room%d:CanvasGroup" % r for r in range(len(ROOMS))],
             "_scrollRect": "scroll/View:ScrollRect", "_contentPanel": "scroll/View/Content:RectTransform"}],
        "children": [
            {"name": "Backdrop", "components": [stretch(), image("#1d1208e0", raycast=True)]},
            {"name": "Parchment", "components": [rect((980, 1600), (0, -20)), image("#d9b77a")]},
            {"name": "Title", "components": [rect((800, 120), (0, 680)), text("THE SCROLL", 80)]},
            dict(name="CloseButton", **button("scroll", "RelicsScreen", "OnCloseRelicsScreenButtonClick", "#d9534f", (120, 120), (420, 680), label="X")),
            {"name": "View", "components": [
                rect((900, 1300), (0, -60)), image("#00000022", raycast=True), {"type": "RectMask"},
                {"type": "ScrollRect", "content": "scroll/View/Content:RectTransform", "viewport": "scroll/View:RectTransform",
                 "horizontal": False, "vertical": True, "movementType": "Clamped"}],
             "children": [{"name": "Content", "components": [
                 rect((0, 40 + 260 * len(ROOMS)), anchor=((0, 1), (1, 1)), pivot=(0.5, 1)),
                 {"type": "VerticalLayoutGroup", "spacing": 20, "padding": {"left": 20, "right": 20, "top": 20, "bottom": 20},
                  "childAlignment": "UpperCenter"}],
                 "children": groups}]}]}


def dump(doc):
    """One object a line, its children indented below it."""
    return dump_object(doc, 0) + "\n"


def outputs():
    return {os.path.join("templates", "menu", "RelicsBook.json"): dump(book()),
            os.path.join("templates", "menu", "RelicsScroll.json"): dump(scroll())}


def main():
    return write_outputs(os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "content"), outputs(),
                         "--check" in sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
