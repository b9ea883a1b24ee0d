#!/usr/bin/env bash
# The frame in WebAssembly beside the same frame native: frame_clock built
# both ways, the two run in turn (native, WebAssembly, native, ...) so that
# a slow spell of the machine falls on both, and each figure's median over
# the runs given with its ratio to native. The WebAssembly build runs under
# node, whose engine is the one Chromium runs pages with. Figures only: it
# never fails on a slow machine.
#   bench/measure_web.sh [NATIVE_BUILD_DIR] [WEB_BUILD_DIR] [RUNS] [ROUNDS]
# NATIVE_BUILD_DIR is a Linux build (default build); WEB_BUILD_DIR a
# WebAssembly build with -DWIRECUBE_BENCH=ON (default build-web-bench,
# configured here if missing). ROUNDS is frame_clock's own.
set -euo pipefail
cd "$(dirname "$0")/.."
native_build=${1:-build}
web_build=${2:-build-web-bench}
runs=${3:-3}
rounds=${4:-15}
if [[ ! -f $web_build/CMakeCache.txt ]]; then
  bash scripts/build.sh "$web_build" -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/emscripten.cmake -DWIRECUBE_TESTS=OFF \
    -DWIRECUBE_BENCH=ON >/dev/null
fi
cmake --build "$native_build" --target frame_clock >/dev/null
cmake --build "$web_build" --target frame_clock >/dev/null
source bench/measuring.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# frame_clock's figures as lines "NAME MICROSECONDS", appended to
# $work/PROGRAM: floor, then DrawFrame-AXIS and whole-AXIS for each axis.
record() {
  local program=$1
  shift
  "$@" "$rounds" | awk '
    /^Median/ { for (i = 1; i <= NF; i++) if ($i == "us.") print "floor", $(i - 1) }
    $1 ~ /^(X|Y|Z|ZYX)$/ { print "DrawFrame-" $1, $2; print "whole-" $1, $4 }' >>"$work/$program"
}

for ((run = 1; run <= runs; run++)); do
  record native "$native_build/bench/frame_clock"
  record web node "$web_build/bench/frame_clock.js"
done

figure() { awk -v name="$2" '$1 == name { print $2 }' "$work/$1" | median; }
# NATIVE WASM RATIO for one figure.
compared() {
  local native web
  native=$(figure native "$1")
  web=$(figure web "$1")
  printf '%9.2f %9.2f %6.2f' "$native" "$web" "$(awk -v a="$web" -v b="$native" 'BEGIN { print a / b }')"
}

echo "One frame, µs: medians of $runs runs each, in turn, of frame_clock's median of $rounds rounds of 200 frames;"
echo "WebAssembly under node $(node --version). \"whole fill\" gives every frame a new background."
printf '%-5s %26s   %26s\n' "" "DrawFrame ----------------" "whole fill ---------------"
printf '%-5s %9s %9s %6s   %9s %9s %6s\n' axis native wasm ratio native wasm ratio
for axis in X Y Z ZYX; do
  printf '%-5s %s   %s\n' "$axis" "$(compared "DrawFrame-$axis")" "$(compared "whole-$axis")"
done
printf '%-5s %s\n' floor "$(compared floor)"
