#!/usr/bin/env bash
# Instructions per frame: what callgrind counts inside DrawFrame, over one
# whole turn (361 frames at the starting speed) about each axis, divided by
# the frames. Unlike a time, the count does not move with the machine's
# load. Figures only; it never fails a build.
#   bench/instructions.sh [BUILD_DIR] [FRAMES]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
frames=${2:-361}
cmake --build "$build" --target frame_instructions >/dev/null

count() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null --toggle-collect='DrawFrame()' \
    "$build/bench/frame_instructions" "$@" 2>&1 | awk '/Collected :/ { print $4 }'
}

echo "Instructions per frame inside DrawFrame (callgrind, $frames frames an axis):"
printf '%-5s %12s\n' axis DrawFrame
for axis in X Y Z ZYX; do
  ours=$(count "$axis" "$frames")
  printf '%-5s %12d\n' "$axis" $((ours / frames))
done
