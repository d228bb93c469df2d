"""The story of room 0's interface in a transcript (JSON Lines): what the player sees and does,
by the same rules as the headless story test (tests/ingame_ui/Room0InterfaceHeadlessTests.cpp)."""
import json


def story(lines):
    out = []
    for raw in lines:
        try:
            e = json.loads(raw)
        except ValueError:
            continue
        if not isinstance(e, dict):
            continue
        kind = e.get("kind")
        if kind == "scene" and (str(e.get("name", "")).startswith("Room") or e.get("name") == "MenuScene"):
            out.append("scene " + e["name"])
        elif kind == "camera":
            out.append("close-up %s" % e.get("close_up"))
        elif "tutorial_text" in e:
            out.append("text %s/%s" % (e.get("number"), e.get("of")))
        elif e.get("tutorial") == "end":
            out.append("series over")
        elif "reminder" in e:
            out.append("reminder")
        elif "finger" in e:
            out.append("finger %s" % e["finger"])
        elif "stars_on" in e:
            out.append("stars %s" % e["stars_on"])
        elif e.get("name") == "PlayerTakeDamage":
            out.append("hit")
        elif str(e.get("click", "")).startswith("InGameCanvas/HUD"):
            out.append("press " + e["click"][len("InGameCanvas/HUD/TopBar/"):])
        elif e.get("screen") == "InGameCanvas/HUD":
            out.append("hud " + ("shown" if e.get("shown") is True else "hidden"))
    return out
