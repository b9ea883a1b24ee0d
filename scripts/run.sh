#!/usr/bin/env bash
# Sets everything up, builds the program and opens its window. Without a
# display it shows the program working anyway: it runs it on a virtual X
# display, presses "Поехали!!!", lets the cube spin for a few seconds and
# saves a screenshot.
#   scripts/run.sh           the desktop program (Qt)
#   scripts/run.sh --web     the page: built for WebAssembly and served on
#                            http://127.0.0.1:PORT/ (WIRECUBE_PORT, or a
#                            free port); without a display, a screenshot
#                            from headless Chromium, then it ends
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ "${1:-}" == "--web" ]]; then
  bash scripts/setup.sh --web
  bash scripts/build.sh build-web-release -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/emscripten.cmake \
    -DCMAKE_BUILD_TYPE=Release -DWIRECUBE_TESTS=OFF -DWIRECUBE_BENCH=OFF --target wirecube_web_site
  site=$(ls -d build-web-release/wirecube-*-web)
  serve=(/usr/bin/python3 scripts/serve_page.py "$site" --port "${WIRECUBE_PORT:-0}")
  if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
    exec "${serve[@]}"
  fi
  echo "No display: the page in headless Chromium."
  exec "${serve[@]}" --screenshot "$PWD/build-web-release/wirecube-web-screenshot.png"
fi

bash scripts/setup.sh
bash scripts/build.sh build --target wirecube
program=build/app/wirecube

if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" || -n "${QT_QPA_PLATFORM:-}" ]]; then
  exec "$program"
fi

echo "No display: running wirecube on a virtual X display."
# Where the start button is, the frame driver says.
bash scripts/build.sh build --target wirecube-frames
export WIRECUBE_FRAMES=build/tools/wirecube-frames
source scripts/xsession.sh
source scripts/controls.sh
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
