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
source "$here/../../../tests/e2e/e2e.sh"
e2e_begin
# A screen reader is on, as a screen reader says when it starts: the
# program reads its window to the accessibility bus from its start.
screen_reader_on
e2e_launch "$program"
before=$(e2e_shot before)
[[ $(colour_reach "$before" FFFF00) == "0 "* ]] || fail "the cube shows before the start"

# Debian's Python, which has pyatspi, whatever python3 comes first on the
# PATH.
/usr/bin/python3 "$here/accessibility_tree.py" "$pid" || exit 1

# The press started the cube: it shows, and then turns.
started=$(e2e_wait_for "$E2E_WAIT" started cube_drawn) || fail "the cube did not show after the press"
e2e_wait_for "$E2E_WAIT" later differs_from "$started" >/dev/null || fail "the cube does not turn"
