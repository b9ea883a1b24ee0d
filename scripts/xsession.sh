# Shell functions for running the program on a virtual X display; sourced by
# scripts/run.sh, the end-to-end tests and the benchmarks. Each waits for a
# state (the display ready, the window manager announced, a window mapped
# or gone), never for a fixed time, with timeouts generous enough for a busy
# machine; each says what it waited for when it gives up.
#   xsession_start              starts Xvfb on a free display and a small
#                               window manager; exports DISPLAY. The
#                               screen is XSESSION_SCREEN (1024x768x24);
#                               with XSESSION_TASKBAR=1 jwm's taskbar
#                               takes its bottom 32 pixels, as on a
#                               desktop, off the work area
#   xsession_stop               stops both
#   xsession_window NAME [S]    waits up to S seconds (60) for a mapped
#                               window titled exactly NAME, prints its id
#   xsession_window_gone NAME [S]  waits up to S seconds (60) until no
#                               mapped window is titled NAME
#   xsession_click W X Y        clicks at client coordinates X, Y of window W
#   xsession_shot W FILE        saves window W's client area as FILE

# Another X server starting at the same moment may take the display's
# socket from under a new Xvfb, which then reports a display that nothing
# can open: the window manager ends at once, and the start is tried again
# on another display.
xsession_start() {
  local attempt status
  for attempt in 1 2 3; do
    xsession_try_start && return 0
    status=$?
    xsession_stop
    ((status == 2)) || return 1
  done
  echo "no display could be opened in 3 attempts" >&2
  return 1
}

# Returns 2 where the window manager could not open the display.
xsession_try_start() {
  XSESSION_DIR=$(mktemp -d)
  # -displayfd picks a free display number and reports it once it is ready.
  Xvfb -displayfd 3 -screen 0 "${XSESSION_SCREEN:-1024x768x24}" -nolisten tcp 3>"$XSESSION_DIR/display" 2>"$XSESSION_DIR/xvfb.log" &
  XSESSION_XVFB=$!
  local deadline=$((SECONDS + 60))
  while [[ ! -s "$XSESSION_DIR/display" ]] && ((SECONDS < deadline)); do sleep 0.1; done
  if [[ ! -s "$XSESSION_DIR/display" ]]; then
    echo "Xvfb did not start within 60 s: $(tail -n 3 "$XSESSION_DIR/xvfb.log")" >&2
    return 1
  fi
  export DISPLAY=":$(cat "$XSESSION_DIR/display")"
  # A minimal jwm: no menus, Alt+F4 closes a window, and a tray only where
  # asked for.
  local tray=""
  if [[ ${XSESSION_TASKBAR:-} == 1 ]]; then tray='<Tray x="0" y="-1" height="32" autohide="off"><TaskList/></Tray>'; fi
  cat >"$XSESSION_DIR/jwmrc" <<JWM
<?xml version="1.0"?>
<JWM>
  $tray
  <Key mask="A" key="F4">close</Key>
</JWM>
JWM
  jwm -f "$XSESSION_DIR/jwmrc" >/dev/null 2>&1 &
  XSESSION_WM=$!
  # The window manager is ready once it has claimed the root window and
  # says what it supports, window activation among it.
  deadline=$((SECONDS + 60))
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
    xprop -root _NET_SUPPORTED 2>/dev/null | grep -q '_NET_ACTIVE_WINDOW'; do
    if ! kill -0 "$XSESSION_WM" 2>/dev/null; then return 2; fi
    if ((SECONDS >= deadline)); then
      echo "the window manager did not start within 60 s" >&2
      return 1
    fi
    sleep 0.1
  done
}

# Each step runs whatever the one before it returned (a process may be gone
# already, and a killed one's status is not 0).
xsession_stop() {
  local process
  for process in "${XSESSION_WM:-}" "${XSESSION_XVFB:-}"; do
    if [[ -n $process ]]; then
      kill "$process" 2>/dev/null || true
      wait "$process" 2>/dev/null || true
    fi
  done
  if [[ -n "${XSESSION_DIR:-}" ]]; then rm -rf "$XSESSION_DIR"; fi
  XSESSION_WM="" XSESSION_XVFB="" XSESSION_DIR=""
  return 0
}

# A title as a regular expression that matches only itself.
xsession_title_pattern() {
  printf '^%s$' "$(printf '%s' "$1" | sed 's/[][\.|$(){}?+*^]/\\&/g')"
}

# The ids of the mapped windows titled NAME, or nothing. A search walks the
# window tree and fails when a window it walks goes away meanwhile (as
# Wine's passing windows do at start-up), so callers ask again.
xsession_find() {
  xdotool search --onlyvisible --name "$(xsession_title_pattern "$1")" 2>/dev/null || true
}

xsession_window() {
  local found="" deadline=$((SECONDS + ${2:-60}))
  while [[ -z $found ]] && ((SECONDS < deadline)); do
    found=$(xsession_find "$1" | head -n 1)
    [[ -n $found ]] || sleep 0.05
  done
  if [[ -n $found ]]; then echo "$found"; fi
}

# Gone only when three searches in a row find nothing: one that failed on
# the way finds nothing too.
xsession_window_gone() {
  local deadline=$((SECONDS + ${2:-60})) empty=0
  while ((empty < 3)); do
    if [[ -n $(xsession_find "$1") ]]; then empty=0; else empty=$((empty + 1)); fi
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

xsession_click() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

xsession_shot() {
  import -window "$1" "$2"
}
