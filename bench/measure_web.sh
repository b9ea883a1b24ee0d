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
# WEB_ALSO="NAME=WEB_BUILD_DIR ..." takes further WebAssembly builds (other
# compiler options, say) into the same turns, each with its own columns;
# BROWSERS="chromium firefox webkit" the browsers' own engines, each running
# WEB_BUILD_DIR's frame_clock_page (bench/frame_clock_in_browser.py).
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
webs=("wasm=$web_build")
for extra in ${WEB_ALSO:-}; do
  cmake --build "${extra#*=}" --target frame_clock >/dev/null
  webs+=("$extra")
done
read -ra browsers <<<"${BROWSERS:-}"
if ((${#browsers[@]})); then cmake --build "$web_build" --target frame_clock_page >/dev/null; fi
# The columns after native's.
columns=("${webs[@]%%=*}" "${browsers[@]}")
source bench/measuring.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# frame_clock's figures as lines "NAME MICROSECONDS", appended to
# $work/PROGRAM: floor, then DrawFrame-AXIS for each axis.
record() {
  local program=$1
  shift
  "$@" "$rounds" | awk '
    /^Median/ { for (i = 1; i <= NF; i++) if ($i == "us.") print "floor", $(i - 1) }
    $1 ~ /^(X|Y|Z|ZYX)$/ { print "DrawFrame-" $1, $2 }' >>"$work/$program"
}

for ((run = 1; run <= runs; run++)); do
  record native "$native_build/bench/frame_clock"
  for web in "${webs[@]}"; do record "${web%%=*}" node "${web#*=}/bench/frame_clock.js"; done
  for browser in "${browsers[@]}"; do
    record "$browser" /usr/bin/python3 bench/frame_clock_in_browser.py "$browser" "$web_build"
  done
done

figure() { awk -v name="$2" '$1 == name { print $2 }' "$work/$1" | median; }
# NATIVE then, for each column, FIGURE RATIO, for one figure.
compared() {
  local native column figure
  native=$(figure native "$1")
  printf '%9.2f' "$native"
  for column in "${columns[@]}"; do
    figure=$(figure "$column" "$1")
    printf ' %9.2f %6.2f' "$figure" "$(awk -v a="$figure" -v b="$native" 'BEGIN { print a / b }')"
  done
}
header() {
  printf '%9s' native
  for column in "${columns[@]}"; do printf ' %9s %6s' "$column" ratio; done
}

echo "One frame, µs: medians of $runs runs each, in turn, of frame_clock's median of $rounds rounds of 200 frames;"
echo "WebAssembly under node $(node --version)${BROWSERS:+ and in $BROWSERS (1000 frames a round)}."
echo "DrawFrame:"
printf '%-5s %s\n' axis "$(header)"
for axis in X Y Z ZYX; do printf '%-5s %s\n' "$axis" "$(compared "DrawFrame-$axis")"; done
printf '%-5s %s\n' floor "$(compared floor)"
