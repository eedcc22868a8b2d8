#!/usr/bin/env bash
# Installs what is missing, builds, starts the local platform service and the app.
# Without a display it performs the smoke run offscreen and writes build/smoke.png.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
./scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != "offscreen" ]; then
  echo "No display found: performing the smoke run offscreen instead."
  QT_QPA_PLATFORM=offscreen build/game-launcher -- --editor-smoke --with-level --shot="$PWD/build/smoke.png"
  echo "$PWD/build/smoke.png"
  exit 0
fi
data="${XDG_DATA_HOME:-$HOME/.local/share}/zodaro-service"
mkdir -p "$(dirname "$data")" && mkdir -p -m 700 "$data"  # the service database is for its owner only
port="${ZODARO_PORT:-8787}"
if [ -x build/zodaro-service ]; then
  build/zodaro-service --port "$port" --db "$data/service.db" --demo &
  svc=$!
  trap 'kill "$svc" 2>/dev/null || true' EXIT
  trap 'exit 130' INT TERM
  # Wait (up to 5 s) until the service takes connections.
  for _ in $(seq 50); do (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break; sleep 0.1; done
fi
ZODARO_SITE="${ZODARO_SITE:-http://127.0.0.1:$port}" build/game-launcher -- "$@"
