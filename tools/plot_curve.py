#!/usr/bin/env python3
"""Draws the difficulty curve (docs/curve.png) from the JSON `tools/autoplay_seeds.py --curve`
writes: the human skill's hits and deaths a room (the means over the seeds, the hits' spread
from the fewest to the most on any seed shaded), the chapters' rooms in their colours.

    python3 tools/plot_curve.py docs/curve.json docs/curve.png

Uses Debian's python3-matplotlib (in the Makefile's package list).
"""

import json
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

CHAPTER_COLOURS = {"jungle": "#d9f0d3", "desert": "#f6e7c1", "snow": "#dde9f7"}


def main():
    if len(sys.argv) != 3:
        raise SystemExit("usage: plot_curve.py CURVE.json OUT.png")
    with open(sys.argv[1], encoding="utf-8") as f:
        data = json.load(f)
    rows = data["rooms"]
    rooms = [r["room"] for r in rows]
    per_seed = {}
    for runs in data["human"].values():
        for r in runs:
            per_seed.setdefault(r["index"], []).append(r["hits"])
    low = [min(per_seed.get(i, [0])) for i in rooms]
    high = [max(per_seed.get(i, [0])) for i in rooms]

    fig, ax = plt.subplots(figsize=(10, 4.2), dpi=100)
    start = 0
    for i, row in enumerate(rows + [None]):
        if row is None or row["chapter"] != rows[start]["chapter"]:
            ax.axvspan(rooms[start] - 0.5, rooms[i - 1] + 0.5, color=CHAPTER_COLOURS.get(rows[start]["chapter"], "#eeeeee"), zorder=0)
            ax.text((rooms[start] + rooms[i - 1]) / 2, 0.97, rows[start]["chapter"], transform=ax.get_xaxis_transform(),
                    ha="center", va="top", color="#555555")
            start = i
    ax.fill_between(rooms, low, high, color="#e07a5f", alpha=0.13, label="hits, fewest to most on a seed", zorder=1)
    ax.plot(rooms, [r["hits"] for r in rows], "o-", color="#c0392b", label="hits a room (mean)", zorder=3)
    ax.plot(rooms, [r["deaths"] for r in rows], "s-", color="#2c3e50", label="deaths a room (mean)", zorder=3)
    ax.set_xlabel("room")
    ax.set_ylabel("per room, human skill")
    ax.set_title("The difficulty curve over %d seeds" % len(data["seeds"]))
    ax.set_xticks(rooms[::2] if len(rooms) > 16 else rooms)
    ax.set_xlim(rooms[0] - 0.5, rooms[-1] + 0.5)
    ax.set_ylim(bottom=0)
    ax.grid(axis="y", color="#ffffff", linewidth=0.8)
    ax.legend(loc="upper left", bbox_to_anchor=(0.0, 0.92), frameon=False, fontsize=9)
    fig.tight_layout()
    # The same picture for the same runs: no date or software version in the file.
    fig.savefig(sys.argv[2], metadata={"Software": None})


if __name__ == "__main__":
    main()
