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
source "$(dirname "$0")/../../../tests/e2e/e2e.sh"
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

# At 192 dots per inch, on a screen with room for the window at 2 (2560×1600
# with a taskbar): the window is the one at 96 dots per inch, whose line is
# 13, doubled (914×1090, as where text is 26 high), and each pixel of the
# drawing shows as a 2×2 block, pixel for pixel wirecube-frames' picture
# magnified.
case_magnified() {
  prefix=$prefix-192dpi
  export WIRECUBE_WINE_LOGPIXELS=192
  launch
  read -r _ _ image_width image_height < <(layout_bounds Image1 26)
  read -r _ panel_top _ _ < <(layout_bounds Panel1 26)
  [[ $(client_size) == "${image_width}x${image_height}" ]] || fail "client area is $(client_size), not ${image_width}x${image_height}"
  local before started shot
  before=$(e2e_wait_for "$E2E_WAIT" before window_painted) || fail "the window was not painted"
  started=$EPOCHREALTIME
  xsession_click "$window" $(layout_centre Button2 26)
  shot=$(e2e_wait_for "$E2E_WAIT" started differs_from "$before") || fail "nothing was drawn"
  check_frames_picture "$shot" "$started" 2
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
  check_turning_behind "$dialog" 0 0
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

# Where the window is placed, in a Wine virtual desktop of each size with
# no window manager, at each resolution of the display: where it was
# designed, (418, 106), if the whole frame fits there, else moved just
# enough. The frame is the laid-out client area (grown by 16/13 at 120 dots
# per inch) in Wine's dialog frame: 463×570 around 457×545 at 96, 568×701
# around 562×671 at 120. At 144 on 1024×768 the layout at 20/13 would not
# fit: it grows only as far as the desktop's height less the frame's, so
# the frame is the desktop's 768 high, and 621 wide (615 of client area,
# 457 grown by that ratio), moved left just enough.
#   case                desktop   dpi  frame: left top width height
placements=(
  "placed_in_800x600    800x600   96   337  30   463  570" # moved left and up
  "placed_in_1366x768   1366x768  120  418  67   568  701" # moved up
  "placed_in_1920x1080  1920x1080 96   418  106  463  570" # kept
  "placed_in_1024x768   1024x768  144  403  0    621  768" # the largest that fits
)

# Prints "left top width height" of window W relative to window D.
frame_in() {
  xwininfo -id "$1" | awk -v d="$(xwininfo -id "$2" | awk '/Absolute upper-left [XY]/ { printf "%s ", $4 }')" '
    BEGIN { split(d, origin, " ") }
    /Absolute upper-left X/ { x = $4 - origin[1] } /Absolute upper-left Y/ { y = $4 - origin[2] }
    /Width:/ { w = $2 } /Height:/ { h = $2 }
    END { print x, y, w, h }'
}

case_placed() {
  local row name desktop_size dpi expected desktop left top width height
  for row in "${placements[@]}"; do
    read -r name desktop_size dpi left top width height <<<"$row"
    expected="$left $top $width $height"
    [[ $name == "$case_name" ]] && break
  done
  [[ $name == "$case_name" ]] || fail "no placement case $case_name"
  # A prefix of its own for each resolution: the others run at 96.
  if ((dpi != 96)); then prefix=$prefix-${dpi}dpi; fi
  export WIRECUBE_WINE_LOGPIXELS=$dpi WIRECUBE_WINE_DESKTOP=$desktop_size
  launch
  desktop=$(xsession_window "wirecube - Wine desktop" 5)
  [[ -n $desktop ]] || fail "no Wine desktop"
  [[ $(frame_in "$desktop" "$desktop") == "0 0 ${desktop_size/x/ }" ]] ||
    fail "the desktop is $(frame_in "$desktop" "$desktop"), not $desktop_size: the X screen is too small for it"
  read -r left top width height < <(frame_in "$window" "$desktop")
  ((left >= 0 && top >= 0 && left + width <= ${desktop_size%x*} && top + height <= ${desktop_size#*x})) ||
    fail "the frame $width×$height at ($left, $top) leaves the $desktop_size desktop"
  [[ "$left $top $width $height" == "$expected" ]] ||
    fail "the frame is $width×$height at ($left, $top), not $expected"
  # The user reaches the close box, at the right end of the caption.
  e2e_close_window() { xdotool mousemove --window "$window" $((width - 12)) 11 click 1; }
  close_and_check_exit
}

if [[ $case_name == magnified ]]; then
  XSESSION_SCREEN=2560x1600x24 XSESSION_TASKBAR=1
  e2e_begin
  case_magnified
elif [[ $case_name == placed_in_* ]]; then
  # Room on the X screen for the largest desktop and its window manager's
  # frame.
  XSESSION_SCREEN=2560x1600x24
  e2e_begin
  case_placed
else
  e2e_begin
  "case_$case_name"
fi
echo "PASS: $case_name"
