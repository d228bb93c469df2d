#!/usr/bin/env python3
"""Plays every shipped room with the autoplay bot over several seeds, each from a fresh data
folder, and prints its hits and deaths by trap kind and by room as Markdown tables (the
ones in docs/autoplay.md):

    python3 tools/autoplay_seeds.py                          # the human skill, seeds 1 to 10
    python3 tools/autoplay_seeds.py --skill perfect --seeds 1-3
    python3 tools/autoplay_seeds.py --vezer build/bin/vezer --script nofill.txt

Exits 1 when a run did not win every room it was asked for.
"""

import argparse
import collections
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def seeds_of(text):
    first, _, last = text.partition("-")
    return list(range(int(first), int(last or first) + 1))


def play(vezer, skill, seed, script):
    with tempfile.TemporaryDirectory() as folder:
        summary = os.path.join(folder, "summary.json")
        command = [vezer, "--headless", "--autoplay", "--quiet", "--autoplay-skill", skill, "--seed", str(seed),
                   "--data-dir", os.path.join(folder, "data"), "--summary-json", summary]
        if script:
            command += ["--script", script]
        code = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode
        with open(summary, encoding="utf-8") as f:
            return code, json.load(f)


def short(kind):
    return kind[4:] if kind.startswith("Trap") else kind


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--vezer", default=os.path.join(ROOT, "build", "bin", "vezer"))
    parser.add_argument("--skill", default="human")
    parser.add_argument("--seeds", default="1-10")
    parser.add_argument("--script", default="")
    args = parser.parse_args()
    seeds = seeds_of(args.seeds)
    runs = {}
    failed = False
    for seed in seeds:
        code, summary = play(args.vezer, args.skill, seed, args.script)
        failed = failed or code != 0
        runs[seed] = summary

    kinds = sorted({k for s in runs.values() for k in list(s["hits_by_trap"]) + list(s["deaths_by_trap"])})
    print("Hits (deaths) by trap kind, skill %s:\n" % args.skill)
    print("| seed | rooms won | " + " | ".join(short(k) for k in kinds) + " | all |")
    print("|---:|---:|" + "---:|" * (len(kinds) + 1))
    totals = collections.Counter()
    total_deaths = collections.Counter()
    for seed, s in runs.items():
        cells = []
        for k in kinds:
            h, d = s["hits_by_trap"].get(k, 0), s["deaths_by_trap"].get(k, 0)
            totals[k] += h
            total_deaths[k] += d
            cells.append("%d (%d)" % (h, d) if h or d else "·")
        hits, deaths = sum(s["hits_by_trap"].values()), sum(s["deaths_by_trap"].values())
        print("| %d | %d | %s | %d (%d) |" % (seed, s["rooms_won"], " | ".join(cells), hits, deaths))
    print("| all | | " + " | ".join("%d (%d)" % (totals[k], total_deaths[k]) for k in kinds) +
          " | %d (%d) |" % (sum(totals.values()), sum(total_deaths.values())))

    rooms = sorted({r["index"] for s in runs.values() for r in s["rooms"] if not r["shuffled"]})
    print("\nHits (deaths) by room:\n")
    print("| seed | " + " | ".join("room %d" % r for r in rooms) + " |")
    print("|---:|" + "---:|" * len(rooms))
    for seed, s in runs.items():
        by_room = {r["index"]: r for r in s["rooms"] if not r["shuffled"]}
        cells = ["%d (%d)" % (by_room[r]["hits"], by_room[r]["deaths"]) if r in by_room else "–" for r in rooms]
        print("| %d | %s |" % (seed, " | ".join(cells)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
