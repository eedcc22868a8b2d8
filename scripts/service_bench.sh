#!/usr/bin/env bash
# Measures the local service with wrk (Debian package `wrk`): a signed-in GET /api/projects and a
# GET of a 1 MB game, at 1, 8 and 64 connections. Usage: scripts/service_bench.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-rel}
secs=${2:-5}
dir=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$dir"' EXIT
. scripts/demo_service.sh
token=$(curl -s "$base/api/editor/auth/login" -H 'Content-Type: application/json' \
  -d "{\"email\":\"demo@example.com\",\"password\":\"$password\"}" | sed -n 's/.*"idToken":"\([^"]*\)".*/\1/p')
game=$(curl -s "$base/api/projects" -H "Authorization: Bearer $token" | sed -n 's/.*"id":"\([0-9a-f]*\)".*/\1/p' | head -n1)
# About 1 MB of definition: 64 x 64 levels until the text passes 1,000,000 bytes.
python3 - "$dir/big.json" <<'PY'
import json, sys
level = {"id": "l", "name": "L", "w": 64, "h": 64, "ground": ["grass"] * 4096,
         "objects": [{"obj": "house", "rot": i % 4} if i % 8 == 0 else None for i in range(4096)], "entities": []}
maps = []
while len(json.dumps({"def": {"title": "Big", "maps": maps}}, separators=(",", ":"))) < 1000000:
    maps.append(dict(level, id="l%d" % len(maps)))
json.dump({"def": {"title": "Big", "template": "iso", "maps": maps}}, open(sys.argv[1], "w"), separators=(",", ":"))
PY
curl -s -o /dev/null -X PUT "$base/api/projects/$game" -H "Authorization: Bearer $token" \
  -H 'Content-Type: application/json' --data-binary "@$dir/big.json"
echo "game answer: $(curl -s "$base/api/editor/$game" -H "Authorization: Bearer $token" | wc -c) bytes"
for path in /api/projects "/api/editor/$game" /api/me /api/shop; do
  for c in 1 8 64; do
    echo "== GET $path, $c connections"
    wrk -t "$(( c < 8 ? c : 8 ))" -c "$c" -d "${secs}s" --latency -H "Authorization: Bearer $token" "$base$path" |
      grep -E 'Requests/sec|^ +(50|99)%'
  done
done
