#!/usr/bin/env bash
# Measures the program against a bare Qt window with a 100 ms repaint timer
# (platform/qt/bench/bare_window) on a virtual X display: time from launch to the first
# painted window, CPU idle and while spinning, and resident memory. Reports
# figures only; it never fails on a slow machine.
#   bench/measure.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
seconds=${2:-30}
cmake --build "$build" --target wirecube bare_window >/dev/null

source scripts/xsession.sh
trap xsession_stop EXIT
xsession_start
export XDG_RUNTIME_DIR=$(mktemp -d)
ticks=$(getconf CLK_TCK)

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }
now_ms() { date +%s%3N; }

# Milliseconds from launch until the window shows a painted pixel.
first_paint() {
  local title=$1 started=$2 window=""
  # Polled by hand: xdotool's own --sync waits in half-second steps.
  while [[ -z "$window" ]]; do
    window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1) || true
    [[ -n "$window" ]] || sleep 0.01
  done
  while :; do
    pixel=$(convert "x:$window" -depth 8 -crop 1x1+5+5 txt:- 2>/dev/null | awk 'NR == 2 { print $3 }')
    [[ -n "$pixel" && "$pixel" != "#000000" ]] && break
    sleep 0.01
  done
  echo $(($(now_ms) - started))
}

# CPU use in percent of one core over the given seconds.
cpu_percent() {
  local pid=$1 span=$2 before after
  before=$(cpu_ticks "$pid")
  sleep "$span"
  after=$(cpu_ticks "$pid")
  awk -v t=$((after - before)) -v hz="$ticks" -v s="$span" 'BEGIN { printf "%.2f", 100 * t / hz / s }'
}

measure() {
  local name=$1 title=$2 program=$3 start_click=$4
  local started pid paint idle spin rss
  started=$(now_ms)
  "$program" >/dev/null 2>&1 &
  pid=$!
  paint=$(first_paint "$title" "$started")
  sleep 1
  idle=$(cpu_percent "$pid" 5)
  if [[ $start_click == yes ]]; then
    xsession_click "$(xsession_window "$title")" 110 524
  fi
  spin=$(cpu_percent "$pid" "$seconds")
  rss=$(rss_kib "$pid")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  printf '%-12s first paint %5d ms   idle CPU %6s%%   running CPU %6s%%   RSS %6d KiB\n' \
    "$name" "$paint" "$idle" "$spin" "$rss"
}

echo "Over $seconds s of running (the program spinning at 10 frames a second):"
measure "bare window" "bare" "$build/platform/qt/bare_window" no
measure "wirecube" "=)" "$build/app/wirecube" yes
