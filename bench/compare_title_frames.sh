#!/usr/bin/env bash
# compare_title_frames.sh OLD_TITLE_FRAMES NEW_TITLE_FRAMES
# Draws runs of frames of every look with two builds' title_frames and compares the digests. A frame
# that differs from the old build's run is compared with the old build's frame drawn alone at that
# time stamp (a picture must follow from its time stamp alone). Exit status 1 when any frame differs.
set -euo pipefail
old=$1 new=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0
for size in 1280x720 1000x600 801x533 640x360 333x777 1920x1080; do
  for run in "0 0.016666666666666666 90" "3.7 0.37 60" "1000.25 1.3 20"; do
    read -r t0 step count <<<"$run"
    "$old" "$size" "$t0" "$step" "$count" >"$tmp/old"
    "$new" "$size" "$t0" "$step" "$count" >"$tmp/new"
    same=0 alone=0 differ=0
    while read -r look t digest; do
      if grep -qxF "$look $t $digest" "$tmp/old"; then
        same=$((same + 1))
      elif [ "$("$old" "$size" "$t" 0 1 --look="$look" | cut -d' ' -f3)" = "$digest" ]; then
        alone=$((alone + 1))
      else
        differ=$((differ + 1))
        echo "differs: $look $size at $t"
      fi
    done <"$tmp/new"
    echo "$size from $t0: $same frames as in the old run, $alone as the old build draws them alone, $differ different"
    [ "$differ" = 0 ] || fail=1
  done
done
exit "$fail"
