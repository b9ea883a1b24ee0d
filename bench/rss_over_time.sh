#!/usr/bin/env bash
# Resident memory of the real program while it spins, sampled every 30 s
# over 6000 ticks (10 minutes) on a virtual X display: it must stay flat.
# Reports figures only.
#   bench/rss_over_time.sh [BUILD_DIR] [MINUTES]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
minutes=${2:-10}
cmake --build "$build" --target wirecube wirecube-frames >/dev/null
export WIRECUBE_FRAMES="$build/tools/wirecube-frames"
source scripts/xsession.sh
source scripts/controls.sh
runtime=$(mktemp -d)
trap 'xsession_stop; rm -rf "$runtime"' EXIT
xsession_start
export XDG_RUNTIME_DIR=$runtime
"$build/app/wirecube" >/dev/null 2>&1 &
pid=$!
window=$(xsession_window "=)")
xsession_click "$window" $(layout_centre Button2)
printf '%8s %10s\n' "seconds" "RSS KiB"
for ((t = 0; t <= minutes * 60; t += 30)); do
  printf '%8d %10d\n' "$t" "$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")"
  ((t < minutes * 60)) && sleep 30
done
wmctrl -i -c "$window"
wait "$pid"
