#!/usr/bin/env bash
# Whole-process CPU of an idle program: utime + stime from /proc/<pid>/stat, read SETTLE seconds
# after it starts and again WINDOW seconds later; then the process is killed.
#   bench/idle_cpu.sh [-c CORE] [-s SETTLE] [-w WINDOW] -- COMMAND [ARG ...]
# Prints "<cpu seconds> s over <window> s: <percent> % of a core".
set -euo pipefail
core=13 settle=2 window=10
while [ $# -gt 0 ]; do
  case "$1" in
    -c) core=$2; shift 2 ;;
    -s) settle=$2; shift 2 ;;
    -w) window=$2; shift 2 ;;
    --) shift; break ;;
    *) echo "usage: $0 [-c CORE] [-s SETTLE] [-w WINDOW] -- COMMAND [ARG ...]" >&2; exit 2 ;;
  esac
done
[ $# -gt 0 ] || { echo "no command" >&2; exit 2; }
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} taskset -c "$core" "$@" >/dev/null 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
sleep "$settle"
a=$(ticks)
sleep "$window"
b=$(ticks)
awk -v t=$((b - a)) -v hz="$(getconf CLK_TCK)" -v w="$window" \
  'BEGIN { printf "%.2f s over %s s: %.1f %% of a core\n", t / hz, w, 100 * t / hz / w }'
