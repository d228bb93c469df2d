#!/usr/bin/env bash
# The whole game played by the autoplay bot from a fresh data folder (every shipped room,
# then the shuffled replay, 12 rooms), timed: simulated seconds ÷ wall seconds (goal at
# least 2000×), and its peak memory from /usr/bin/time -v (goal at most 32 MB).
#   bench/autoplay.sh [build/bin/vezer] [ROOMS]
set -euo pipefail
vezer=${1:-build/bin/vezer}
rooms=${2:-12}
data=$(mktemp -d /dev/shm/vezer-autoplay-XXXXXX 2>/dev/null || mktemp -d)
summary="$data.json"
trap 'rm -rf "$data" "$summary" "$data.time"' EXIT
/usr/bin/time -v "$vezer" --headless --autoplay --rooms "$rooms" --quiet --data-dir "$data" \
    --summary-json "$summary" >/dev/null 2>"$data.time"
python3 - "$summary" "$data.time" <<'PY'
import json, re, sys
s = json.load(open(sys.argv[1]))
peak = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", open(sys.argv[2]).read()).group(1))
ratio = s["simulated_seconds"] / s["wall_seconds"]
print(f"autoplay: {s['rooms_won']} rooms won, {s['simulated_seconds']:.1f} s simulated in {s['wall_seconds']:.2f} s wall")
print(f"  speed  {ratio:8.0f}x real time   (goal >= 2000x)")
print(f"  memory {peak / 1024:8.1f} MB peak        (goal <= 32 MB)")
PY
