#!/usr/bin/env bash
# End-to-end tests: the real program under Wine in a real window on a
# virtual X display, driven with xdotool like a user, checked through
# screenshots and the window manager's view of the window.
#   e2e_test.sh RUN_ON_WINE PREFIX PROGRAM CASE
set -euo pipefail

run_on_wine=$1
prefix=$2
program=$3
case_name=$4
source "$(dirname "$0")/../../../scripts/e2e.sh"
# Wine's own processes of this prefix would outlive the display.
E2E_CLEANUP='WINEPREFIX=$prefix /usr/lib/wine/wineserver -k 2>/dev/null'
# Wine starts and draws more slowly than a native program.
E2E_WAIT=60

launch() { e2e_launch "$run_on_wine" "$prefix" "$program"; }

case_spins() {
  launch
  # Wine paints the window a moment after mapping it: then the image area
  # shows nothing but the window's colour.
  e2e_wait_for "$E2E_WAIT" before window_painted >/dev/null || fail "the image area is not all the window's colour before the start"
  check_start_spins
  close_and_check_exit
}

# The whole image area in one colour, the window's, as before any frame.
window_painted() {
  local face
  face=$(pixel_at "$1" 5 5)
  [[ $face != FFFF00 && $(colour_reach "$1" "$face" | cut -d' ' -f1) -eq $((image_width * panel_top)) ]]
}

# "Фона" opens the system's colour dialog; the cube turns on behind it, and
# a colour typed into its fields becomes the background.
case_background_colour() {
  launch
  start_spinning
  xsession_click "$window" "${background_button[@]}"
  local dialog
  dialog=$(xsession_window "Color")
  [[ -n "$dialog" ]] || fail "the colour dialog did not open"
  # Moved aside to see the cube behind it.
  xdotool windowmove --sync "$dialog" 0 0 2>/dev/null || xdotool windowmove "$dialog" 0 0
  local open
  open=$(e2e_shot open)
  e2e_wait_for "$E2E_WAIT" open differs_from "$open" >/dev/null || fail "the cube stopped while the dialog was open"
  # Define Custom Colors (Alt+D) shows the fields, Alt+R goes to Red's and
  # Tab on to Green's and Blue's. The dialog takes its keys in turn, so
  # nothing is waited for between them; its picture may still lag behind.
  activate "$dialog"
  xdotool key alt+d alt+r
  xdotool key ctrl+a
  xdotool type 32
  xdotool key Tab
  xdotool type 128
  xdotool key Tab
  xdotool type 64
  xdotool key Return
  xsession_window_gone "Color" || fail "the colour dialog did not close"
  local green
  green=$(e2e_wait_for "$E2E_WAIT" green background_is 208040) || fail "the background is $(pixel_at "$green" 5 5), not 208040"
  close_and_check_exit
}

e2e_begin
"case_$case_name"
echo "PASS: $case_name"
