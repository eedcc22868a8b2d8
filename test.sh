#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test with ctest inside a private
# D-Bus session with an unlocked throwaway keyring, so the user's own keyring is never touched.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
./scripts/build.sh
export HOME="$(mktemp -d)"
export XDG_RUNTIME_DIR="$(mktemp -d)"
chmod 700 "$XDG_RUNTIME_DIR"
export XDG_DATA_HOME="$HOME/.local/share"
export QT_QPA_PLATFORM=offscreen
jobs="${JOBS:-$(nproc)}"
exec dbus-run-session -- sh -c '
  echo -n test | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1
  cd build && ctest --output-on-failure -j '"$jobs"' "$@"' sh "$@"
