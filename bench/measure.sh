#!/usr/bin/env bash
# Measures the program next to a bare Qt window with a 100 ms repaint timer
# (platform/qt/bench/bare_window) and next to its natural peer, the same
# window painting the same frames with QPainter every 100 ms
# (platform/qt/bench/painter_window), on a virtual X display, the three
# taken in turn (A B C A B C ...) so that a slow spell of the machine falls
# on all:
#   first paint   launch to the first painted frame handed to the X server
#   idle CPU      before the cube is started
#   spinning CPU  while the cube spins (the bare window repaints all along)
#   RSS           resident memory after spinning
#   pacing        the intervals between frames shown: their mean, and how
#                 far they stray from 100 ms (mean, median, 99th percentile)
# Frames are timed by platform/qt/bench/frame_times.cpp, preloaded into both
# programs; neither program is changed. Figures are medians over the rounds;
# pacing pools every interval of every round. Figures only: it never fails
# on a slow machine.
#   bench/measure.sh [BUILD_DIR] [SECONDS] [ROUNDS]
# MEASURE_ALSO="NAME=PROGRAM ..." measures further builds of the program
# the same way, for instance one with another timer type.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
seconds=${2:-20}
rounds=${3:-3}
cmake --build "$build" --target wirecube bare_window painter_window wirecube-frames wirecube_frame_times >/dev/null
shim=$(realpath "$build/platform/qt/libwirecube_frame_times.so")
export WIRECUBE_FRAMES="$build/tools/wirecube-frames"

source scripts/xsession.sh
source scripts/controls.sh
work=$(mktemp -d)
cleanup() {
  xsession_stop
  rm -rf "$work"
}
trap cleanup EXIT
xsession_start
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
source bench/measuring.sh

# CPU use in percent of one core over the given seconds.
cpu_percent() {
  local pid=$1 span=$2 before after
  before=$(cpu_ticks "$pid")
  sleep "$span"
  after=$(cpu_ticks "$pid")
  awk -v t=$((after - before)) -v hz="$ticks" -v s="$span" 'BEGIN { printf "%.2f", 100 * t / hz / s }'
}

# One run: NAME TITLE PROGRAM START_CLICK. Appends "paint idle spin rss" to
# $work/NAME.runs and the spinning frames' times to $work/NAME.frames.
measure() {
  local name=$1 title=$2 program=$3 click=$4
  local times="$work/$name.times" started pid paint idle spin rss first last
  : >"$times"
  started=$(date +%s%N)
  local command
  read -ra command <<<"$program"  # the program and its arguments
  WIRECUBE_FRAME_TIMES="$times" LD_PRELOAD="$shim" "${command[@]}" >/dev/null 2>&1 &
  pid=$!
  local waited
  for ((waited = 0; waited < 6000; waited++)); do
    [[ -s "$times" ]] && break
    sleep 0.005
  done
  [[ -s "$times" ]] || { echo "$name: no frame within 30 s" >&2; exit 1; }
  paint=$(awk -v s="$started" 'NR == 1 { printf "%.0f", ($2 - s) / 1e6 }' "$times")
  xsession_window "$title" >/dev/null
  sleep 1
  idle=$(cpu_percent "$pid" 3)
  if [[ $click == yes ]]; then xsession_click "$(xsession_window "$title")" $(layout_centre Button2); fi
  sleep 1
  first=$(wc -l <"$times")
  spin=$(cpu_percent "$pid" "$seconds")
  last=$(wc -l <"$times")
  rss=$(rss_kib "$pid")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$paint $idle $spin $rss" >>"$work/$name.runs"
  # Calls within 10 ms of each other are one frame (a frame may be put in
  # several rectangles).
  awk -v a="$first" -v b="$last" 'NR > a && NR <= b { t = $1 / 1e6; if (t - prev > 10) printf "%.4f\n", t; prev = t }' \
    "$times" | awk 'NR > 1 { printf "%.4f\n", $1 - prev } { prev = $1 }' >>"$work/$name.frames"
}


# NAME: one line of the table.
report() {
  local name=$1 runs="$work/$1.runs" frames="$work/$1.frames"
  local paint idle spin rss pacing
  paint=$(cut -d' ' -f1 "$runs" | median)
  idle=$(cut -d' ' -f2 "$runs" | median)
  spin=$(cut -d' ' -f3 "$runs" | median)
  rss=$(cut -d' ' -f4 "$runs" | median)
  pacing=$(awk '{ d = $1 - 100; print $1, (d < 0 ? -d : d) }' "$frames" | sort -k2 -g | awk '
    { interval += $1; off[NR] = $2; total += $2 }
    END {
      if (NR == 0) { print "no frames"; exit }
      p50 = off[int((NR + 1) / 2)]; p99 = off[int(NR * 0.99 + 0.999)]
      printf "%6d %8.2f %8.2f %8.2f %8.2f", NR, interval / NR, total / NR, p50, p99
    }')
  printf '%-22s %6s ms %7s %% %7s %% %7.1f MiB  %s\n' "$name" "$paint" "$idle" "$spin" "$(echo "$rss" | awk '{ print $1 / 1024 }')" "$pacing"
}

# A minute of the program's own frames, for the peer to paint round and
# round, in the program's own layout.
"$WIRECUBE_FRAMES" --script "start; tick 600" >"$work/frames.trace"
"$WIRECUBE_FRAMES" --layout >"$work/layout"
read -r _ _ client_width client_height < <(layout_bounds Form1)
programs=("bare window|bare|$build/platform/qt/bare_window $client_width $client_height|no"
  "QPainter peer|peer|$build/platform/qt/painter_window $work/frames.trace $work/layout|yes"
  "wirecube|=)|$build/app/wirecube|yes")
for extra in ${MEASURE_ALSO:-}; do programs+=("${extra%%=*}|=)|${extra#*=}|yes"); done

measure_in_turn "$rounds"

echo "Medians of $rounds rounds, $seconds s spinning each (the cube at 10 frames a second), programs in turn:"
printf '%-22s %9s %9s %9s %11s  %6s %8s %8s %8s %8s\n' program "1st paint" "idle CPU" "spin CPU" RSS frames "interval" \
  "|d|mean" "|d|p50" "|d|p99"
for entry in "${programs[@]}"; do report "${entry%%|*}"; done
echo "interval: mean time between frames shown, ms; |d|: how far an interval strays from 100 ms, ms."
# Spinning CPU of the program over each floor.
spin_of() { cut -d' ' -f3 "$work/$1.runs" | median; }
ratio() { awk -v a="$(spin_of wirecube)" -v b="$(spin_of "$1")" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }
echo "Spinning CPU, the program over its floors (the goals in brackets):"
printf '  over the bare ticking window  %5s x  (<= 1.1)\n' "$(ratio "bare window")"
printf '  over the QPainter peer        %5s x  (<= 0.7)\n' "$(ratio "QPainter peer")"
