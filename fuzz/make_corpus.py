#!/usr/bin/env python3
"""Seeds and dictionaries for the fuzz targets, made from the shipped files and the game's formats.

    python3 fuzz/make_corpus.py          rewrites fuzz/corpus/<target>/ and fuzz/dict/
    python3 fuzz/make_corpus.py --check  fails when the committed files are not what it makes

The seeds stay small on purpose: libFuzzer grows the corpus itself (into build-fuzz/corpus/)
and starts from these each run. Python's standard library only.
"""
import argparse
import filecmp
import json
import os
import re
import shutil
import sqlite3
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")
FIXTURES = os.path.join(ROOT, "tests", "fixtures")

ROOM_COUNT = 9   # rooms in the shipped order (the Sequencing template)

# Shipped content files the content target starts from: "kind" line, then the file.
CONTENT_SEEDS = [
    ("scene", "scenes/VersionCheckScene.json"),
    ("scene", "scenes/InternetCheckScene.json"),
    ("scene", "scenes/InitScene.json"),
    ("scene", "scenes/LoadingScene.json"),
    ("scene", "scenes/BenchmarkScene.json"),
    ("scene", "scenes/rooms/Room0_Jungle_2.json"),
    ("template", "templates/room/Checkpoint.json"),
    ("template", "templates/room/Exit.json"),
    ("template", "templates/traps/SpikeTrap.json"),
    ("template", "templates/heroine/Vezer.json"),
    ("template", "templates/TermsCanvas.json"),
    ("template", "templates/effects/Footstep.json"),
    ("assets", "assets/animation/CheckpointAnimator.json"),
    ("assets", "assets/animation/HeroineAnimator.json"),
    ("assets", "assets/animation/TrapAnimators.json"),
    ("assets", "assets/quality.json"),
    ("assets", "assets/PhysicsSettings.json"),
    ("assets", "assets/ads/AdPlacements.json"),
    ("catalog audio", "catalogs/audio.json"),
    ("catalog sprites", "catalogs/sprites.json"),
    ("catalog render_configurations", "catalogs/render_configurations.json"),
]


def read(path):
    with open(path, "rb") as f:
        return f.read()


def chapters():
    # First byte: the room count; then chapters.txt.
    count = bytes([ROOM_COUNT])
    return {
        "shuffled": count + b"3\n5\n6\n1\n8\n2\n7\n4\n",
        "crlf": count + b"3\r\n5\r\n6\r\n",
        "one": count + b"8\n",
        "bad-line": count + b"3\n\n5\n",
    }


def timers():
    return {
        "two": b'[{"TimerTag":"Wheel","EndTime":"2026-01-01T12:30:00.0000000+00:00","RemainingTimeText":null,'
               b'"IsTimerFinished":false},{"TimerTag":"Gift","EndTime":"2026-12-18T05:25:06.1234567+01:00",'
               b'"RemainingTimeText":"05:00","IsTimerFinished":true}]',
        "empty": b"[]",
        "date": b"2026-02-28T23:59:59.9999999-14:59",
        "bad-date": b'[{"TimerTag":"A","EndTime":"tomorrow"},{"TimerTag":"A","EndTime":"2026-01-01T00:00:00Z"}]',
    }


def house():
    # The village as the game writes it (empty, two buildings, one index twice), an uneven
    # file, a torn one and values at their edges.
    two = (b'{"BuildingIndexes":[3,7],"Positions":[{"x":1.5,"y":0.0,"z":-2.0},{"x":-4.0,"y":0.0,"z":5.5}],'
           b'"Rotations":[{"x":0.0,"y":90.0,"z":0.0},{"x":0.0,"y":0.0,"z":0.0}]}')
    return {
        "empty": b'{"BuildingIndexes":[],"Positions":[],"Rotations":[]}',
        "two": two,
        "twice": (b'{"BuildingIndexes":[7,7],"Positions":[{"x":0.1,"y":0.0,"z":1e-07},{"x":-0.0,"y":1234567.0,"z":3.25}],'
                  b'"Rotations":[{"x":0.0,"y":359.9,"z":0.0},{"x":0.0,"y":-45.0,"z":0.0}]}'),
        "uneven": b'{"BuildingIndexes":[3,7,7],"Positions":[{"x":1,"y":0,"z":2}],"Rotations":[{"x":0,"y":90,"z":0},{"x":0,"y":0,"z":0}]}',
        "torn": two[:70],
        "edges": b'{"BuildingIndexes":[-2147483648,2147483647],"Positions":[{"x":3.4028235e38,"y":-1e-45,"z":0}],"Sectors":[1]}',
    }


def settings():
    return {
        "brimlo": read(os.path.join(CONTENT, "resources", "brimlo_settings.json")),
        "appsflyer": read(os.path.join(CONTENT, "resources", "appsflyer_settings.json")),
        "ill-typed": b'{"devKey": 12, "isDebug": "yes", "probeAddress": null, "unknown": []}',
    }


def versions():
    # The whole input is remote_config.json; its first three lines are version texts.
    return {
        "three": b"1.0.0\n1.2\n2.0.0-beta.3\n",
        "remote": b'{"minimum_app_version": "1.2.0", "ads_interval": 90, "wheel_on": true}',
        "remote-number": b'{"minimum_app_version": 2}',
        "odd": b"v10.99999999999.0\n...\n1.2.3.4\n",
    }


def pipe_variants():
    # The shipped layout files, and files the reader must refuse or trim.
    folder = os.path.join(CONTENT, "resources", "PipePuzzleVariantsJson")
    seeds = {os.path.splitext(name)[0]: read(os.path.join(folder, name)) for name in sorted(os.listdir(folder))}
    seeds["empty-array"] = b"[]"
    seeds["odd-members"] = (b'[{"PipeIndex": 3.5, "Type": 1, "Rotation_Z": 1e39}, {"PipeIndex": -4, "Type": 7, "Rotation_Z": 0},'
                            b' {"PipeIndex": 2147483648, "Type": 2, "Rotation_Z": -90.25}, {"PipeIndex": 19, "Type": 0, "Rotation_Z": 1e-45}]')
    seeds["not-an-array"] = b'{"PipeIndex": 0, "Type": 0, "Rotation_Z": 0}'
    seeds["bad-element"] = b'[{"PipeIndex": 0, "Type": 0, "Rotation_Z": 0}, {"PipeIndex": "1", "Type": 0, "Rotation_Z": 0}]'
    return seeds


def script():
    seeds = {}
    for folder in sorted(os.listdir(FIXTURES)):
        for name in ("play.txt", "nofill.txt"):
            path = os.path.join(FIXTURES, folder, name)
            if os.path.isfile(path):
                seeds[folder + "-" + name[:-4]] = read(path)
    seeds["every-command"] = (
        b"0 pref BenchmarkQualitySet int 2\n0 pref Volume float 0.5\n0 pref Name string two words\n"
        b"0.5 pref Old delete\n1 tap 540 960\n1.5 down 540 960 1\n1.6 move 560 900 1\n1.7 up 560 900 1\n"
        b"2 press Canvas/Button\n2.5 key escape\n3 focus lost\n3.1 focus gained\n3.2 pause on\n3.3 pause off\n"
        b"4 net off\n4.5 net on\n5 fill off\n5 clock +3600\n6 call Canvas/Button OnClick 3\nat 7 load Fuzz\n"
        b"9 quit # done\n")
    return seeds


def prefs(work):
    # Stores as the game writes them: one in WAL mode, one with small pages (small inputs
    # mutate best).
    seeds = {}
    for name, page_size, wal in (("wal", 4096, True), ("small-pages", 512, False)):
        path = os.path.join(work, name + ".sqlite3")
        db = sqlite3.connect(path)
        db.execute("PRAGMA page_size=%d" % page_size)
        db.execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)")
        db.executemany("INSERT INTO prefs VALUES (?, ?, ?)",
                       [("Coins", "int", 250), ("SinglePlayerCurrentRoom", "int", 3),
                        ("Volume", "float", 0.75), ("PlayerName", "string", "Vezer")])
        db.commit()
        if wal:
            db.execute("PRAGMA journal_mode=WAL")
            db.execute("PRAGMA wal_checkpoint(TRUNCATE)")
        db.close()
        seeds[name] = read(path)
    seeds["empty"] = b""
    seeds["not-a-database"] = b"SQLite format 3\x00" + b"\x00" * 84
    return seeds


def content():
    seeds = {}
    for kind, relative in CONTENT_SEEDS:
        name = kind.split()[0] + "-" + os.path.splitext(os.path.basename(relative))[0]
        seeds[name] = kind.encode() + b"\n" + read(os.path.join(CONTENT, relative))
    return seeds


# The JSON reader's corner cases, beside shipped files of every kind.
JSON_SEEDS = {
    "comments": b'// a scene\n{"objects": [ /* none */ ]} // end',
    "bom": b'\xef\xbb\xbf{"objects": []}',
    "escapes": b'["\\u00e9\\ud83d\\ude00\\n\\t\\"\\\\\\/", "caf\xc3\xa9"]',
    "numbers": b'[0, -0, -0.0, 1e2, 1E-2, 9223372036854775807, 9223372036854775808, -9223372036854775809, '
               b'18446744073709551616, 1e-400, 4.9e-324, 1.7976931348623157e308]',
    "repeated-keys": b'{"a": 1, "b": 2, "a": 3, "objects": [{"name": "x", "name": "y"}]}',
    "objects-twice": b'{"objects": [{"name": "A"}], "objects": [{"name": "B"}]}',
    "nul-after": b'{"objects": []}\x00 anything',
    "deep": b"[" * 129 + b"]" * 129,
    "deeper": b"[" * 130 + b"]" * 130,
}
JSON_FILES = ["scenes/rooms/Room0_Jungle_2.json", "templates/heroine/Vezer.json", "assets/animation/TrapAnimators.json",
              "catalogs/audio.json", "build.json"]


def json_texts():
    seeds = dict(JSON_SEEDS)
    for relative in JSON_FILES:
        seeds["file-" + os.path.splitext(os.path.basename(relative))[0]] = read(os.path.join(CONTENT, relative))
    return seeds


def walk(value, keys, types):
    if isinstance(value, dict):
        for k, v in value.items():
            keys.add(k)
            if k == "type" and isinstance(v, str):
                types.add(v)
            walk(v, keys, types)
    elif isinstance(value, list):
        for v in value:
            walk(v, keys, types)


def dictionaries():
    """libFuzzer dictionaries: words a target's reader looks for."""
    keys = {"objects", "name", "id", "tag", "layer", "active", "position", "rotation", "scale", "components",
            "children", "template", "set", "type", "assets", "entries"}
    types = set()
    for folder, _, files in sorted(os.walk(CONTENT)):
        for name in sorted(files):
            if name.endswith(".json"):
                with open(os.path.join(folder, name)) as f:
                    walk(json.load(f), keys, types)
    quoted = lambda word: '"\\"%s\\""' % word
    content = ["# Content JSON: punctuation, object keys, and the keys and types the shipped content uses.",
               '"{"', '"}"', '"["', '"]"', '":"', '","', '"true"', '"false"', '"null"', '"-1"', '"1e309"',
               '"\\"#ff00ff\\""']
    content += [quoted(k) for k in sorted(keys) if re.fullmatch(r"[A-Za-z_][A-Za-z0-9_ ]*", k)]
    content += [quoted(t) for t in sorted(types - keys)]
    content += ['"%s\\x0a"' % kind for kind in ("scene", "template", "assets", "catalog audio", "catalog sprites",
                                                "catalog render_configurations")]
    words = ("at tap down move up press key focus pause net fill clock pref call load quit lost gained on off "
             "int float string delete escape space enter left right backspace f1 s inf nan 1e309 +3600 -1 #").split()
    script = ["# The runner's script language: its commands and their words."]
    script += ['"%s"' % w for w in words] + ['"\\x0a"', '"\\x0d\\x0a"', '"\\x09"']
    pipe = ["# Pipe layout files: their members and the numbers that matter to them."]
    pipe += ['"%s"' % w for w in ('{', '}', '[', ']', ':', ',', '\\"PipeIndex\\"', '\\"Type\\"', '\\"Rotation_Z\\"',
                                   '0', '1', '2', '90', '180', '270', '-1', '19', '20', '2147483647', '2147483648',
                                   '1e39', '-0', '0.5', '1e-45')]
    house = ["# house.txt: its members and the numbers that matter to them."]
    house += ['"%s"' % w for w in ('{', '}', '[', ']', ':', ',', '\\"BuildingIndexes\\"', '\\"Positions\\"', '\\"Rotations\\"',
                                    '\\"x\\"', '\\"y\\"', '\\"z\\"', '0.0', '-0.0', '1e-45', '3.4028235e38', '3.5e38',
                                    '2147483647', '2147483648', '-2147483649', '1.5', 'null', 'true')]
    json_words = ["# JSON: punctuation, literals, escapes, comments, numbers at the edges, a byte order mark."]
    json_words += ['"%s"' % w for w in ('{', '}', '[', ']', ':', ',', '\\"', 'true', 'false', 'null', '\\"objects\\"',
                                        '\\\\u', '\\\\ud800', '\\\\udc00', '//', '/*', '*/', '-0', '1e309', '1e-400',
                                        '18446744073709551616', '\\xef\\xbb\\xbf', '\\x00', '\\xed\\xa0\\x80')]
    return {"content.dict": "\n".join(content) + "\n", "script.dict": "\n".join(script) + "\n",
            "pipe_variants.dict": "\n".join(pipe) + "\n", "house.dict": "\n".join(house) + "\n",
            "json.dict": "\n".join(json_words) + "\n"}


def make(out):
    work = tempfile.mkdtemp()
    try:
        targets = {"chapters": chapters(), "timers": timers(), "house": house(), "settings": settings(), "versions": versions(),
                   "script": script(), "prefs": prefs(work), "content": content(),
                   "pipe_variants": pipe_variants(), "json": json_texts()}
    finally:
        shutil.rmtree(work)
    for target, seeds in targets.items():
        folder = os.path.join(out, target)
        os.makedirs(folder, exist_ok=True)
        for name, data in seeds.items():
            with open(os.path.join(folder, name), "wb") as f:
                f.write(data)
    os.makedirs(os.path.join(out, "dict"), exist_ok=True)
    for name, text in dictionaries().items():
        with open(os.path.join(out, "dict", name), "w") as f:
            f.write(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    fuzz = os.path.join(ROOT, "fuzz")
    if not args.check:
        shutil.rmtree(os.path.join(fuzz, "corpus"), ignore_errors=True)
        shutil.rmtree(os.path.join(fuzz, "dict"), ignore_errors=True)
        staged = tempfile.mkdtemp()
        try:
            make(staged)
            for folder in sorted(os.listdir(staged)):
                if folder == "dict":
                    shutil.move(os.path.join(staged, folder), os.path.join(fuzz, "dict"))
                else:
                    os.makedirs(os.path.join(fuzz, "corpus"), exist_ok=True)
                    shutil.move(os.path.join(staged, folder), os.path.join(fuzz, "corpus", folder))
        finally:
            shutil.rmtree(staged)
        return 0
    fresh = tempfile.mkdtemp()
    try:
        make(fresh)
        # The databases hold SQLite's own bytes (its version among them): only their names count.
        differ = []
        for target in sorted(os.listdir(fresh)):
            committed = os.path.join(fuzz, "dict") if target == "dict" else os.path.join(fuzz, "corpus", target)
            names = sorted(os.listdir(os.path.join(fresh, target)))
            have = sorted(os.listdir(committed)) if os.path.isdir(committed) else []
            if names != have:
                differ.append(target)
                continue
            if target == "prefs":
                continue
            _, mismatch, errors = filecmp.cmpfiles(os.path.join(fresh, target), committed, names, shallow=False)
            differ += [target + "/" + n for n in mismatch + errors]
        if differ:
            print("fuzz seeds out of date (run python3 fuzz/make_corpus.py):", ", ".join(differ))
            return 1
        return 0
    finally:
        shutil.rmtree(fresh)


if __name__ == "__main__":
    sys.exit(main())
