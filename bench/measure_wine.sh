#!/usr/bin/env bash
# The Windows build's figures under Wine, on a virtual X display:
#   frame         frame_clock.exe: the frame beside its fill floor
#   window shown  launch to the window on the screen (Wine's own start-up
#                 included; one run beforehand warms the prefix up)
#   idle CPU      before the cube is started, once start-up has settled:
#                 the program's process, and
#                 the Wine server's work for it in brackets
#   spinning CPU  while the cube spins (the bare window repaints all along)
#   RSS           resident memory of the program's process after spinning
# next to bare Win32 windows with a 100 ms repaint timer
# (platform/win32/bench/bare_window.cpp) that fill with a brush, upload a
# whole DIB of the program's size, or upload a rectangle of the cube's
# size, all taken in turn. Figures
# are medians over the rounds; they never fail on a slow machine. Frame
# pacing is left to bench/measure.sh: Wine offers no hook to time the
# frames it hands to the X server without changing it.
#   bench/measure_wine.sh [BUILD_DIR] [SECONDS] [ROUNDS]
# BUILD_DIR is a Windows build configured with -DWIRECUBE_BENCH=ON
# (default build-win-x86_64-bench, configured here if missing).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-win-x86_64-bench}
seconds=${2:-20}
rounds=${3:-3}
if [[ ! -f $build/CMakeCache.txt ]]; then
  bash scripts/build.sh "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-x86_64.cmake -DWIRECUBE_TESTS=OFF \
    -DWIRECUBE_BENCH=ON >/dev/null
fi
cmake --build "$build" --target wirecube bare_window frame_clock >/dev/null
build=$(realpath "$build")
prefix="$build/wine-prefix"
wine() { cmake/run-on-wine.sh "$prefix" "$@"; }
# A Wine server outlives its programs (cmake/run-on-wine.sh keeps it up a
# minute), and with it the desktop process bound to the display it first
# met: programs started later on another display then show no window. So
# the prefix's server is ended before the display starts, and again before
# the display goes.
end_wine() { WINEPREFIX=$prefix /usr/lib/wine/wineserver -k >/dev/null 2>&1 || true; }

# Where the start button is, the Linux build's frame driver says.
bash scripts/build.sh build --target wirecube-frames >/dev/null
export WIRECUBE_FRAMES=$PWD/build/tools/wirecube-frames
source scripts/xsession.sh
source scripts/controls.sh
work=$(mktemp -d)
cleanup() {
  end_wine
  xsession_stop
  rm -rf "$work"
}
trap cleanup EXIT
end_wine
xsession_start
xdotool mousemove 0 0

# On the virtual display too: even a program that opens no window starts
# the desktop process, on whatever display it finds.
echo "frame_clock.exe under Wine:"
wine "$build/bench/frame_clock.exe"
echo
source bench/measuring.sh
# The newest process named NAME (a pattern) that runs in this prefix: other
# Wine programs may be running on the machine, in prefixes of their own.
prefix_pid() {
  local pid
  for pid in $(pgrep -x "$1" | sort -rn); do
    tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qx "WINEPREFIX=$prefix" && { echo "$pid"; return; }
  done
}
# The Wine server that serves this prefix.
server_pid() { prefix_pid 'wineserver(64)?'; }

# CPU use of the program and of the server, in percent of one core, over
# the given seconds: "PROGRAM SERVER".
cpu_percent() {
  local pid=$1 server=$2 span=$3 before server_before after server_after
  before=$(cpu_ticks "$pid")
  server_before=$(cpu_ticks "$server")
  sleep "$span"
  after=$(cpu_ticks "$pid")
  server_after=$(cpu_ticks "$server")
  awk -v p=$((after - before)) -v s=$((server_after - server_before)) -v hz="$ticks" -v t="$span" \
    'BEGIN { printf "%.2f %.2f", 100 * p / hz / t, 100 * s / hz / t }'
}

# One run: NAME TITLE PROGRAM START_CLICK [uncounted]. Appends "shown idle
# idle_server spin spin_server rss" to $work/NAME.runs.
measure() {
  local name=$1 title=$2 program=$3 click=$4 started window shown pid server idle spin rss command
  read -ra command <<<"$program"  # the program and its arguments
  program=${command[0]}
  started=$(date +%s%N)
  wine "${command[@]}" >/dev/null 2>&1 &
  local runner=$!
  window=$(xsession_window "$title")
  [[ -n $window ]] || { echo "$name: no window within 60 s" >&2; exit 1; }
  shown=$((($(date +%s%N) - started) / 1000000))
  pid=$(prefix_pid "$(basename "$program" | cut -c1-15)")
  [[ -n $pid ]] || { echo "$name: its window shows, but no process of it runs in $prefix" >&2; exit 1; }
  server=$(server_pid)
  [[ -n $server ]] || { echo "no Wine server serves $prefix" >&2; exit 1; }
  # Wine goes on loading for a moment after the window shows.
  sleep 3
  idle=$(cpu_percent "$pid" "$server" 3)
  [[ $click == yes ]] && xsession_click "$window" $(layout_centre Button2)
  # Off every window, as it is when the others start: Wine polls a themed
  # button under the pointer for hover some two hundred times a second,
  # whatever the window draws, which would be measured instead.
  xdotool mousemove 0 0
  sleep 1
  spin=$(cpu_percent "$pid" "$server" "$seconds")
  rss=$(rss_kib "$pid")
  kill "$pid"
  wait "$runner" 2>/dev/null || true
  [[ ${5:-} == uncounted ]] || echo "$shown $idle $spin $rss" >>"$work/$name.runs"
}

column() { cut -d' ' -f"$2" "$work/$1.runs" | median; }

bare="$build/platform/win32/bare_window.exe"
read -r _ _ width height < <(layout_bounds Form1)
programs=("bare window|bare|$bare brush $width $height|no" "full DIB|bare|$bare full $width $height|no"
  "cube DIB|bare|$bare cube $width $height|no"
  "wirecube|=)|$build/app/wirecube.exe|yes")
measure warm-up "=)" "$build/app/wirecube.exe" no uncounted
measure_in_turn "$rounds"

echo "Under Wine: medians of $rounds rounds, $seconds s spinning each, programs in turn (CPU: the program's"
echo "process, then the Wine server's work in brackets):"
printf '%-12s %12s %16s %16s %10s\n' program "window shown" "idle CPU" "spin CPU" RSS
for entry in "${programs[@]}"; do
  name=${entry%%|*}
  printf '%-12s %9s ms %6s %% (%5s) %6s %% (%5s) %6.1f MiB\n' "$name" "$(column "$name" 1)" "$(column "$name" 2)" \
    "$(column "$name" 3)" "$(column "$name" 4)" "$(column "$name" 5)" "$(column "$name" 6 | awk '{ print $1 / 1024 }')"
done
# Spinning CPU (the program's process) of the program over each floor.
ratio() { awk -v a="$(column wirecube 4)" -v b="$(column "$1" 4)" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }
echo "Spinning CPU, the program over its floors (the goal in brackets):"
printf '  over the window uploading a whole DIB  %5s x  (<= 1.5)\n' "$(ratio "full DIB")"
printf '  over the window uploading the cube     %5s x\n' "$(ratio "cube DIB")"
printf '  over the window filling with a brush   %5s x\n' "$(ratio "bare window")"
