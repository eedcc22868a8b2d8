#!/usr/bin/env bash
# Configures (once) and builds everything into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
# CI builds once and throws the tree away: no debug info there, which saves a third of the build.
default_type=RelWithDebInfo
[ "${CI:-}" = "true" ] && default_type=Release
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-$default_type}" >/dev/null
fi
cmake --build build -j "${JOBS:-$(nproc)}"
