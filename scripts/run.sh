#!/usr/bin/env bash
# Sets everything up, builds the program and opens its window. Without a
# display it shows the program working anyway: it runs it on a virtual X
# display, presses "Поехали!!!", lets the cube spin for a few seconds and
# saves a screenshot.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
werror=OFF
if [[ "${CI:-}" == "true" ]]; then werror=ON; fi
cmake -S . -B build -G Ninja -DWIRECUBE_WERROR=$werror >/dev/null
cmake --build build --target wirecube
program=build/app/wirecube

if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" || -n "${QT_QPA_PLATFORM:-}" ]]; then
  exec "$program"
fi

echo "No display: running wirecube on a virtual X display."
source scripts/xsession.sh
source scripts/layout.sh
runtime=$(mktemp -d)
trap 'xsession_stop; rm -rf "$runtime"' EXIT
xsession_start
# Qt wants a private runtime directory, which a bare session does not have.
export XDG_RUNTIME_DIR=$runtime
"$program" &
pid=$!
window=$(xsession_window "=)")
[[ -n "$window" ]] || { echo "The window did not appear." >&2; exit 1; }
xsession_click "$window" $(layout_centre Button2)
sleep 3
shot="$PWD/build/wirecube-screenshot.png"
xsession_shot "$window" "$shot"
wmctrl -i -c "$window"
status=0
wait "$pid" || status=$?
echo "Screenshot of the spinning cube: $shot"
echo "wirecube exited with code $status."
