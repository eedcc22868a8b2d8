#!/usr/bin/env bash
# Measures the local service with wrk (Debian package `wrk`): a signed-in GET /api/projects and a
# GET of a 1 MB game, at 1, 8 and 64 connections. Usage: scripts/service_bench.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-rel}
secs=${2:-5}
source scripts/bench_service_start.sh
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
