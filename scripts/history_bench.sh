#!/usr/bin/env bash
# Times the version-history route: a 1 MB game saved 50 times, then GET .../versions for a few
# seconds on one connection (bench/service_load). Usage: scripts/history_bench.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-rel}
secs=${2:-5}
source scripts/bench_service_start.sh
for i in $(seq 50); do
  curl -s -o /dev/null -X PUT "$base/api/projects/$game" -H "Authorization: Bearer $token" \
    -H 'Content-Type: application/json' --data-binary "@$dir/big.json"
done
echo "versions: $(curl -s "$base/api/projects/$game/versions" -H "Authorization: Bearer $token" | grep -o '"revision"' | wc -l)"
for c in 1 8; do
  echo "== GET /api/projects/<id>/versions, $c connections"
  "$build/service_load" --target "127.0.0.1:$port" --conns $c --seconds "$secs" \
    --path "/api/projects/$game/versions" --header "Authorization: Bearer $token"
done
