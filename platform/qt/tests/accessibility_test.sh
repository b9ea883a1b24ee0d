#!/usr/bin/env bash
# The window as a screen reader reads it: the real program on a virtual X
# display, under a session bus of its own with the accessibility bus
# (at-spi2-core) and a screen reader said to be on. accessibility_tree.py
# reads the window through AT-SPI as screen readers do (the window, every
# control's role and name, the groups) and presses "Поехали!!!" through its
# action; the screenshots then show the cube drawn and turning.
#   accessibility_test.sh PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

# The session bus, and the accessibility bus and registry it starts, end
# with this run. What they and the run say goes to a log, shown when the
# test fails.
if [[ -z ${WIRECUBE_OWN_SESSION_BUS:-} ]]; then
  log=$(mktemp)
  status=0
  WIRECUBE_OWN_SESSION_BUS=1 dbus-run-session -- bash "$0" "$@" >"$log" 2>&1 || status=$?
  if ((status == 0)); then
    echo "PASS: the window reads as it should, and starts through its action"
  else
    cat "$log"
  fi
  rm -f "$log"
  exit "$status"
fi

program=$1
source "$here/../../../scripts/xsession.sh"
work=$(mktemp -d)
pid=""
cleanup() {
  [[ -n $pid ]] && kill "$pid" 2>/dev/null
  xsession_stop
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [[ -s $work/stderr ]] && echo "The program said: $(head -c 600 "$work/stderr")" >&2
  exit 1
}

# How many pixels of the drawing above the panel have the cube's colour.
cube_pixels() {
  convert "$1" -crop 457x448+0+0 -depth 8 txt:- | grep -c '#FFFF00' || true
}

# The pixels alone: screenshot files also hold the time they were taken.
same_pixels() {
  cmp -s <(convert "$1" -depth 8 rgb:-) <(convert "$2" -depth 8 rgb:-)
}

xsession_start
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# A screen reader is on, as a screen reader says when it starts (this also
# starts the accessibility bus): the program reads its window to that bus
# from its start.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
  string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true >/dev/null ||
  fail "the accessibility bus did not start"
"$program" >"$work/stdout" 2>"$work/stderr" &
pid=$!
window=$(xsession_window "=)")
[[ -n $window ]] || fail "the window did not appear"
xsession_shot "$window" "$work/before.png"
(($(cube_pixels "$work/before.png") == 0)) || fail "the cube shows before the start"

# Debian's Python, which has pyatspi, whatever python3 comes first on the
# PATH.
/usr/bin/python3 "$here/accessibility_tree.py" "$pid" || exit 1

# The press started the cube: it shows, and then turns.
deadline=$((SECONDS + 20))
while true; do
  xsession_shot "$window" "$work/started.png" || fail "no screenshot of the window"
  (($(cube_pixels "$work/started.png") >= 500)) && break
  ((SECONDS < deadline)) || fail "the cube did not show after the press"
  sleep 0.1
done
deadline=$((SECONDS + 20))
while true; do
  xsession_shot "$window" "$work/later.png" || fail "no screenshot of the window"
  same_pixels "$work/started.png" "$work/later.png" || break
  ((SECONDS < deadline)) || fail "the cube does not turn"
  sleep 0.1
done
