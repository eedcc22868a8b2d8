#!/usr/bin/env bash
# Times opening a large game end to end: the local service on loopback holds a game of about
# MB megabytes (64 x 64 levels), and the app, signed in, opens it from the list as EDIT would
# (GL_OPEN_PAINT: from the press to the editor's first painted frame, and the longest stall).
# Usage: scripts/open_timing.sh [BUILD_DIR] [MB] [RUNS] [CPU]    (e.g. build-rel 10 15 9)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-rel}
mb=${2:-1}
runs=${3:-9}
cpu=${4:-}
source scripts/bench_service_start.sh
login() {
  curl -s "$base/api/editor/auth/login" -H 'Content-Type: application/json' \
    -d "{\"email\":\"demo@example.com\",\"password\":\"$password\"}"
}
# The definition goes straight into the database: a save body is capped at 8 MiB.
python3 - "$dir/s.db" "$game" "$mb" <<'PY'
import json, sqlite3, sys
level = {"id": "l", "name": "L", "w": 64, "h": 64, "ground": ["grass"] * 4096,
         "objects": [{"obj": "house", "rot": i % 4} if i % 8 == 0 else None for i in range(4096)], "entities": []}
size = float(sys.argv[3]) * 1000000
one = len(json.dumps(level, separators=(",", ":"))) + 1
maps = [dict(level, id="l%d" % i) for i in range(max(1, int(size // one)))]
text = json.dumps({"title": "Big", "template": "iso", "maps": maps}, separators=(",", ":"))
db = sqlite3.connect(sys.argv[1])
db.execute("UPDATE games SET def = ? WHERE id = ?", (text, sys.argv[2]))
db.commit()
PY
echo "game answer: $(curl -s "$base/api/editor/$game" -H "Authorization: Bearer $token" | wc -c) bytes"
data="$dir/data/RO Zodaro/Game Launcher"
mkdir -p "$data"
for i in $(seq "$runs"); do
  # Each run signs in afresh: the app's refresh rotates the token it was given.
  refresh=$(login | sed -n 's/.*"refreshToken":"\([^"]*\)".*/\1/p')
  printf '{"email":"demo@example.com","refreshToken":"%s"}' "$refresh" >"$data/zevador-session.json"
  HOME="$dir" XDG_DATA_HOME="$dir/data" DBUS_SESSION_BUS_ADDRESS="unix:path=$dir/no-bus" \
    GL_OPEN_PAINT=1 QT_QPA_PLATFORM=offscreen ${cpu:+taskset -c "$cpu"} \
    "$build/game-launcher" -- --site="$base" --open-game="$game" 2>&1 | grep '^open:' | tee -a "$dir/figures" ||
    echo "run $i: no figure"
done
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
echo "median of $(wc -l <"$dir/figures") runs: $(awk '{ print $2 }' "$dir/figures" | median) ms to the first frame," \
  "longest stall $(awk '{ print $10 }' "$dir/figures" | median) ms (worst $(awk '{ print $10 }' "$dir/figures" | sort -n | tail -n1) ms)"
