#!/usr/bin/env python3
"""Plays every shipped room with the autoplay bot over several seeds, each from a fresh data
folder, and prints its hits and deaths by trap kind and by room as Markdown tables (the
ones in docs/autoplay.md):

    python3 tools/autoplay_seeds.py                          # the human skill, seeds 1 to 10
    python3 tools/autoplay_seeds.py --skill perfect --seeds 1-3
    python3 tools/autoplay_seeds.py --vezer build/bin/vezer --script nofill.txt

With --curve it measures the difficulty curve instead (docs/curve.md, `make curve`): the
human skill over the seeds and the perfect skill over the same seeds, room by room; it
writes the runs as JSON (--json), the table and the page (--page), the plot (--plot, made
by tools/plot_curve.py from the JSON), and checks that the curve keeps its rules:

    python3 tools/autoplay_seeds.py --curve --seeds 1-20 --jobs 6 --json docs/curve.json \\
        --page docs/curve.md --plot docs/curve.png

The rules: each chapter begins with fewer hits a room than the chapter before ends with; after
room 3 no room the human skill wins without a hit on most seeds; no room where it dies four
times in one scene on most seeds; the perfect skill never killed nor hit.

Exits 1 when a run did not win every room it was asked for, or (with --curve) when the
curve breaks a rule.
"""

import argparse
import collections
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# The curve's rules: rooms after FREE_ROOMS are hit on most seeds; a scene with this many
# deaths pushes a person to the skip an ad pays for.
FREE_ROOMS = 3
TOO_MANY_DEATHS = 4


def seeds_of(text):
    first, _, last = text.partition("-")
    return list(range(int(first), int(last or first) + 1))


def play(vezer, skill, seed, script, rooms=None):
    with tempfile.TemporaryDirectory() as folder:
        summary = os.path.join(folder, "summary.json")
        command = [vezer, "--headless", "--autoplay", "--quiet", "--autoplay-skill", skill, "--seed", str(seed),
                   "--data-dir", os.path.join(folder, "data"), "--summary-json", summary]
        if rooms:
            command += ["--rooms", str(rooms)]
        if script:
            command += ["--script", script]
        code = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode
        try:
            with open(summary, encoding="utf-8") as f:
                return code, json.load(f)
        except (OSError, ValueError):
            return code or 1, {"rooms_won": 0, "rooms": [], "hits_by_trap": {}, "deaths_by_trap": {}}


def play_all(args, skill, seeds):
    """Every seed's run, in seed order; whether any failed."""
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(args.jobs, 1)) as pool:
        futures = {seed: pool.submit(play, args.vezer, skill, seed, args.script, args.rooms) for seed in seeds}
        results = {seed: f.result() for seed, f in futures.items()}
    return {seed: s for seed, (_, s) in results.items()}, any(code != 0 for code, _ in results.values())


def short(kind):
    return kind[4:] if kind.startswith("Trap") else kind


def designed_rooms(summary):
    return {r["index"]: r for r in summary["rooms"] if not r["shuffled"]}


def print_tables(runs, skill):
    kinds = sorted({k for s in runs.values() for k in list(s["hits_by_trap"]) + list(s["deaths_by_trap"])})
    print("Hits (deaths) by trap kind, skill %s:\n" % skill)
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

    rooms = sorted({i for s in runs.values() for i in designed_rooms(s)})
    print("\nHits (deaths) by room:\n")
    print("| seed | " + " | ".join("room %d" % r for r in rooms) + " |")
    print("|---:|" + "---:|" * len(rooms))
    for seed, s in runs.items():
        by_room = designed_rooms(s)
        cells = ["%d (%d)" % (by_room[r]["hits"], by_room[r]["deaths"]) if r in by_room else "–" for r in rooms]
        print("| %d | %s |" % (seed, " | ".join(cells)))


# ---- the curve

def curve(human, perfect):
    """Room by room over the seeds: the human skill's hits and deaths (mean), the seeds it
    won without a hit, its worst scene, the seeds with a scene of TOO_MANY_DEATHS deaths; the
    perfect skill's deaths and hits."""
    seeds = len(human)
    rooms = sorted({i for s in human.values() for i in designed_rooms(s)})
    table = []
    for i in rooms:
        played = [designed_rooms(s)[i] for s in human.values() if i in designed_rooms(s)]
        best = [designed_rooms(s)[i] for s in perfect.values() if i in designed_rooms(s)]
        worst_scene = [max(r.get("deaths_by_scene") or [0]) for r in played]
        table.append({
            "room": i, "chapter": played[0]["chapter"], "seeds": len(played),
            "won": sum(r["won"] for r in played),
            "hits": sum(r["hits"] for r in played) / seeds, "deaths": sum(r["deaths"] for r in played) / seeds,
            "unhit": sum(r["hits"] == 0 for r in played),
            "worst_scene_deaths": max(worst_scene, default=0),
            "too_many_deaths": sum(w >= TOO_MANY_DEATHS for w in worst_scene),
            "perfect_deaths": sum(r["deaths"] for r in best), "perfect_hits": sum(r["hits"] for r in best),
            "perfect_won": sum(r["won"] for r in best),
        })
    return table


def broken_rules(table, seeds, perfect_seeds):
    broken = []
    for before, row in zip(table, table[1:]):
        if row["chapter"] != before["chapter"] and row["hits"] >= before["hits"]:
            broken.append("room %d: the %s begins with %.2f hits, not fewer than the %s ends with (%.2f in room %d)"
                          % (row["room"], row["chapter"], row["hits"], before["chapter"], before["hits"], before["room"]))
    for row in table:
        if row["room"] > FREE_ROOMS and row["unhit"] * 2 > seeds:
            broken.append("room %d: the human skill wins it without a hit on %d of %d seeds" % (row["room"], row["unhit"], seeds))
        if row["too_many_deaths"] * 2 > seeds:
            broken.append("room %d: the human skill dies %d times in one scene on %d of %d seeds"
                          % (row["room"], TOO_MANY_DEATHS, row["too_many_deaths"], seeds))
        if row["won"] < seeds:
            broken.append("room %d: the human skill won it on %d of %d seeds" % (row["room"], row["won"], seeds))
        if row["perfect_deaths"]:
            broken.append("room %d: the perfect skill was killed %d times" % (row["room"], row["perfect_deaths"]))
        if row["perfect_hits"]:
            broken.append("room %d: the perfect skill was hit %d times" % (row["room"], row["perfect_hits"]))
        if row["perfect_won"] < perfect_seeds:
            broken.append("room %d: the perfect skill won it on %d of %d seeds" % (row["room"], row["perfect_won"], perfect_seeds))
    return broken


def curve_table(table, seeds):
    lines = ["| room | chapter | hits | deaths | won without a hit | worst scene (deaths) | seeds with %d deaths in a scene | perfect: hits (deaths) |"
             % TOO_MANY_DEATHS,
             "|---:|---|---:|---:|---:|---:|---:|---:|"]
    for row in table:
        lines.append("| %d | %s | %.2f | %.2f | %d of %d | %d | %d | %d (%d) |" % (
            row["room"], row["chapter"], row["hits"], row["deaths"], row["unhit"], seeds, row["worst_scene_deaths"],
            row["too_many_deaths"], row["perfect_hits"], row["perfect_deaths"]))
    return "\n".join(lines) + "\n"


def page(table, seeds, broken, plot_name):
    text = ["# The difficulty curve", "",
            "Made by `make curve` (`tools/autoplay_seeds.py --curve`, the plot by `tools/plot_curve.py` from",
            "`curve.json`); change a room in `tools/make_rooms.py` (its level or its layout in `ROOMS`), regenerate and run it",
            "again to see the curve move. The bot plays every room of the list from a fresh profile, as a",
            "person (`--autoplay-skill human`) and as the perfect player, over seeds 1 to %d each. The hits and" % seeds,
            "deaths are the human skill's means over the seeds, room by room; a room's worst scene is the",
            "most deaths it took in one scene on any seed.", ""]
    if plot_name:
        text += ["![Hits and deaths a room, human skill, over %d seeds](%s)" % (seeds, plot_name), ""]
    text += ["The rules the tool checks (it exits with 1 when one breaks): each chapter begins with fewer hits",
             "a room than the chapter before ends with; after room %d no room is won without a hit on most" % FREE_ROOMS,
             "seeds; in none does the human skill die %d times in one scene on most seeds (that would push a" % TOO_MANY_DEATHS,
             "person to the skip an ad pays for); the perfect skill is never killed, nor even hit. The rooms'",
             "levels climb along each chapter (longer paths, more traps, shorter safe moments), and the hits",
             "rise from chapter to chapter; room by room they follow the trend with some rooms a little above",
             "or below it (a room's layout, more than its level, decides how often a person is caught).", ""]
    text += [curve_table(table, seeds)]
    text += ["Every rule holds." if not broken else "Broken:\n\n" + "\n".join("- " + b for b in broken), ""]
    return "\n".join(text)


def write(path, text):
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path + ".part", "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(path + ".part", path)


def run_curve(args, seeds):
    human, failed_human = play_all(args, "human", seeds)
    perfect, failed_perfect = play_all(args, "perfect", seeds)
    table = curve(human, perfect)
    broken = broken_rules(table, len(seeds), len(seeds))
    print(curve_table(table, len(seeds)))
    if args.json:
        runs = {str(seed): [{k: r.get(k) for k in ("index", "hits", "deaths", "deaths_by_scene")} for r in s["rooms"] if not r["shuffled"]]
                for seed, s in human.items()}
        write(args.json, json.dumps({"seeds": seeds, "rooms": table, "human": runs}, indent=1) + "\n")
    if args.plot:
        if not args.json:
            raise SystemExit("--plot needs --json: the plot is made from it")
        code = subprocess.run([sys.executable, os.path.join(ROOT, "tools", "plot_curve.py"), args.json, args.plot]).returncode
        if code != 0:
            raise SystemExit("the plot could not be made")
    if args.page:
        plot_name = os.path.relpath(args.plot, os.path.dirname(os.path.abspath(args.page))) if args.plot else ""
        write(args.page, page(table, len(seeds), broken, plot_name))
    for b in broken:
        print("broken: " + b)
    if failed_human or failed_perfect:
        print("a run did not win every room it was asked for")
    return 1 if broken or failed_human or failed_perfect else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--vezer", default=os.path.join(ROOT, "build", "bin", "vezer"))
    parser.add_argument("--skill", default="human")
    parser.add_argument("--seeds", default="1-10")
    parser.add_argument("--script", default="")
    parser.add_argument("--rooms", type=int, default=0, help="rooms to win (default: every room of the list)")
    parser.add_argument("--jobs", type=int, default=1, help="runs at once")
    parser.add_argument("--curve", action="store_true", help="measure the difficulty curve (both skills) and check its rules")
    parser.add_argument("--json", default="", help="with --curve: write the curve's runs as JSON here")
    parser.add_argument("--page", default="", help="with --curve: write the curve's page (Markdown) here")
    parser.add_argument("--plot", default="", help="with --curve: write the curve's plot (PNG) here")
    args = parser.parse_args()
    seeds = seeds_of(args.seeds)
    if args.curve:
        return run_curve(args, seeds)
    runs, failed = play_all(args, args.skill, seeds)
    print_tables(runs, args.skill)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
