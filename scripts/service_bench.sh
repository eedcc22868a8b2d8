#!/usr/bin/env bash
# Measures the local service with wrk (Debian package `wrk`): a signed-in GET /api/projects and a
# GET of a 1 MB game, at 1, 8 and 64 connections. Usage: scripts/service_bench.sh [BUILD_DIR] [SECONDS]
# SERVICE_CPUS and WRK_CPUS (taskset lists, e.g. 8-11 and 12-14) pin the service and the load apart.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-rel}
secs=${2:-5}
command -v wrk >/dev/null || { SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"; $SUDO apt-get install -y -qq wrk >/dev/null; }
pin() { local cpus=$1; shift; if [ -n "$cpus" ]; then taskset -c "$cpus" "$@"; else "$@"; fi; }
source scripts/bench_service_start.sh
curl -s -o /dev/null -X PUT "$base/api/projects/$game" -H "Authorization: Bearer $token" \
  -H 'Content-Type: application/json' --data-binary "@$dir/big.json"
echo "game answer: $(curl -s "$base/api/editor/$game" -H "Authorization: Bearer $token" | wc -c) bytes"
for path in /api/projects "/api/editor/$game" /api/me /api/shop; do
  for c in 1 8 64; do
    echo "== GET $path, $c connections"
    pin "${WRK_CPUS:-}" wrk -t "$(( c < 8 ? c : 8 ))" -c "$c" -d "${secs}s" --latency -H "Authorization: Bearer $token" "$base$path" |
      grep -E 'Requests/sec|^ +(50|99)%'
  done
done
