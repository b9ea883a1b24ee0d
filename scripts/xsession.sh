# Shell functions for running the program on a virtual X display; sourced by
# scripts/run.sh and the end-to-end tests.
#   xsession_start          starts Xvfb on a free display and a small window
#                           manager; exports DISPLAY
#   xsession_stop           stops both
#   xsession_window NAME    waits for a window titled NAME, prints its id
#   xsession_click W X Y    clicks at client coordinates X, Y of window W
#   xsession_shot W FILE    saves window W's client area as FILE

xsession_start() {
  XSESSION_DIR=$(mktemp -d)
  # -displayfd picks a free display number and reports it once it is ready.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$XSESSION_DIR/display" 2>"$XSESSION_DIR/xvfb.log" &
  XSESSION_XVFB=$!
  local i
  for ((i = 0; i < 100; i++)); do
    [[ -s "$XSESSION_DIR/display" ]] && break
    sleep 0.1
  done
  [[ -s "$XSESSION_DIR/display" ]] || { echo "Xvfb did not start" >&2; return 1; }
  export DISPLAY=":$(cat "$XSESSION_DIR/display")"
  # A minimal jwm: no tray or menus, Alt+F4 closes a window.
  cat >"$XSESSION_DIR/jwmrc" <<'JWM'
<?xml version="1.0"?>
<JWM>
  <Key mask="A" key="F4">close</Key>
</JWM>
JWM
  jwm -f "$XSESSION_DIR/jwmrc" >/dev/null 2>&1 &
  XSESSION_WM=$!
  # The window manager is ready once it has claimed the root window.
  for ((i = 0; i < 50; i++)); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
}

xsession_stop() {
  [[ -n "${XSESSION_WM:-}" ]] && kill "$XSESSION_WM" 2>/dev/null && wait "$XSESSION_WM" 2>/dev/null
  [[ -n "${XSESSION_XVFB:-}" ]] && kill "$XSESSION_XVFB" 2>/dev/null && wait "$XSESSION_XVFB" 2>/dev/null
  [[ -n "${XSESSION_DIR:-}" ]] && rm -rf "$XSESSION_DIR"
  XSESSION_WM="" XSESSION_XVFB="" XSESSION_DIR=""
  return 0
}

xsession_window() {
  # A search walks the window tree, and fails when a window it walks goes
  # away meanwhile (as Wine's passing windows do at start-up): it is tried
  # again until the window shows or 20 s have passed.
  local found="" deadline=$((SECONDS + 20))
  while [[ -z $found ]] && ((SECONDS < deadline)); do
    found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
    [[ -n $found ]] || sleep 0.05
  done
  if [[ -n $found ]]; then echo "$found"; fi
}

xsession_click() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

xsession_shot() {
  import -window "$1" "$2"
}
