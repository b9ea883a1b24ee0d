#!/usr/bin/env bash
# End-to-end tests: the real program in a real window on a virtual X display,
# in a session bus of its own as a desktop session has, driven with xdotool
# like a user, checked through screenshots.
#   e2e_test.sh PROGRAM CASE [FACTOR]
set -euo pipefail

program=$1
case_name=$2
factor=${3:-}
source "$(dirname "$0")/../../../tests/e2e/e2e.sh"
mark="wirecube-e2e-$$-$RANDOM"

# The program with a mark in its environment that whatever it starts
# inherits, so that anything it leaves running can be found.
launch() {
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  e2e_launch "$@" env WIRECUBE_E2E_MARK="$mark" "$program"
}

# The processes that carry the mark: the program and whatever it started.
marked_processes() {
  local environ
  for environ in /proc/[0-9]*/environ; do
    # A process may end before its environment is read: that says nothing.
    if { tr '\0' '\n' <"$environ"; } 2>/dev/null | grep -qx "WIRECUBE_E2E_MARK=$mark"; then
      basename "$(dirname "$environ")"
    fi
  done
}

# Nothing the program started outlives it (a bus daemon it launched, say).
check_nothing_left() {
  local left="" process
  for process in $(marked_processes); do left+=" $process:$(cat "/proc/$process/comm" 2>/dev/null)"; done
  [[ -z $left ]] || fail "the program left processes running:$left"
}

# Whatever a failed case leaves is not left for the next.
E2E_CLEANUP='kill $(marked_processes) 2>/dev/null'
E2E_AFTER_EXIT=check_nothing_left


case_spins() {
  launch
  local before started
  before=$(e2e_shot before)
  [[ $(colour_reach "$before" FFFF00 | cut -d' ' -f1) -eq 0 ]] || fail "something was drawn before the start"
  started=$EPOCHREALTIME
  check_start_spins
  check_frames_picture "$(e2e_shot frame)" "$started"
  close_and_check_exit
}

case_axis_z() {
  launch
  xsession_click "$window" "${axis_z[@]}"
  xsession_click "$window" "${start_button[@]}"
  local shot previous
  previous=$(e2e_wait_for "$E2E_WAIT" z turning_about_z) || fail "not the outline of a square turning about z"
  for shot in 1 2; do
    previous=$(e2e_wait_for "$E2E_WAIT" z "differs_from" "$previous") || fail "shot $shot: the square does not turn"
    turning_about_z "$previous" || fail "shot $shot: not a square turning about z: $(colour_reach "$previous" FFFF00)"
  done
  close_and_check_exit
}

# Opens the colour dialog with "Фона"; dialog is its window.
open_colour_dialog() {
  xsession_click "$window" "${background_button[@]}"
  dialog=$(xsession_window "Select Color")
  [[ -n "$dialog" ]] || fail "the colour dialog did not open"
}

wait_colour_dialog_closed() {
  xsession_window_gone "Select Color" || fail "the colour dialog did not close"
}

# Opens the colour dialog with "Фона" and cancels it with Escape.
open_and_cancel_colour_dialog() {
  open_colour_dialog
  activate "$dialog"
  xdotool key Escape
  wait_colour_dialog_closed
}

# The program writes no file: under strace, through a start, a colour dialog
# and the close, no call creates, renames, removes or truncates a file or
# opens one for writing, /dev/null aside. The program's own process is the
# tracer's child, and the one waited for.
case_writes_nothing() {
  # LeakSanitizer cannot run under a tracer; the sanitizer build checks
  # leaks in dialog_cycles.
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
  launch strace -f -qq -o "$work/calls" -e trace=open,openat,openat2,creat,rename,renameat,renameat2,link,linkat,symlink,symlinkat,unlink,unlinkat,mkdir,mkdirat,rmdir,truncate,ftruncate
  pid=$(pgrep -P "$launcher" | head -n 1)
  [[ -n $pid ]] || fail "the program is not running under the tracer"
  start_spinning
  open_and_cancel_colour_dialog
  close_and_check_exit
  local writes
  writes=$(grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|creat\(|rename|link\(|linkat|unlink|mkdir|rmdir|truncate' "$work/calls" |
    grep -vE '= -1 |"/dev/null"' || true)
  [[ -z "$writes" ]] || fail "the program wrote: $(head -c 600 <<<"$writes")"
}

# While the modal colour dialog is open the window is blocked, as a dialog's
# owner is on every desktop: a request to close it is refused without harm,
# the dialog stays, and once the dialog is dismissed the close ends the
# program.
case_close_with_dialog_open() {
  launch
  start_spinning
  open_colour_dialog
  wmctrl -i -c "$window"
  # Nothing to wait for but time: what must not happen.
  sleep 1
  kill -0 "$pid" 2>/dev/null || fail "the program ended while its dialog was open"
  [[ -n $(xsession_find "Select Color") ]] || fail "the colour dialog went away"
  activate "$dialog"
  xdotool key Escape
  wait_colour_dialog_closed
  close_and_check_exit
}

# The colour dialog opened and cancelled again and again while the cube
# spins, then the close: in the sanitizer build LeakSanitizer reports any
# leak at exit, which fails the run. A leak needs no time to show, only the
# code that makes it: each round makes and destroys a dialog, and the frames
# go on meanwhile.
case_dialog_cycles() {
  launch
  start_spinning
  local round
  for round in 1 2 3 4 5 6; do
    open_and_cancel_colour_dialog
  done
  close_and_check_exit
  [[ ! -s "$work/stderr" ]] || fail "the program reported: $(head -c 600 "$work/stderr")"
}

case_background_colour() {
  launch
  start_spinning
  open_colour_dialog
  check_turning_behind "$dialog" 0 700
  # Type a colour into the dialog's HTML field (Alt+H) and accept it, as a
  # user would at the keyboard.
  activate "$dialog"
  xdotool key alt+h ctrl+a
  xdotool type "#208040"
  xdotool key Return
  wait_colour_dialog_closed
  local green
  green=$(e2e_wait_for "$E2E_WAIT" green background_is 208040) || fail "the background is $(pixel_at "$green" 5 5), not 208040"
  close_and_check_exit
}

case_large_fonts() {
  # A display at 120 dots per inch: the form's font measures 16 pixels high
  # instead of 13, and the whole layout grows by 16/13.
  export QT_FONT_DPI=120
  launch
  local size
  read -r _ _ width height < <(layout_bounds Image1 16)
  size=$(client_size)
  [[ $size == "${width}x${height}" ]] || fail "client area is $size, not ${width}x${height}"
  # The cube keeps its size and turns about the new centre.
  centre_x=$((width / 2)) centre_y=$((height / 2))
  read -r _ panel_top _ _ < <(layout_bounds Panel1 16)
  xsession_click "$window" $(layout_centre Button2 16)
  e2e_wait_for "$E2E_WAIT" large cube_drawn >/dev/null || fail "no cube of its own size about the new centre"
  close_and_check_exit
}

# Docks and task bars match a window to its desktop entry by the class in
# WM_CLASS, which the entry names as its StartupWMClass.
case_window_class() {
  launch
  local class entry
  class=$(xprop -id "$window" WM_CLASS)
  [[ $class == 'WM_CLASS(STRING) = "wirecube", "wirecube"' ]] || fail "the window's $class"
  entry=$(dirname "$0")/../desktop/io.github.wirecube.wirecube.desktop
  grep -qx "StartupWMClass=wirecube" "$entry" || fail "the desktop entry does not name the window's class: $(grep StartupWMClass "$entry")"
  close_and_check_exit
}

# Asked to scale by FACTOR, as desktops ask Qt (1.5 by the screen's name,
# as KDE Plasma asks; xft-144 by the X resources' Xft.dpi), the program
# lays the window out for a display that much denser: the layout grows by
# the font's height there over 13 pixels. The drawing is magnified by the
# whole part of the scale (see check_edges): at 2, each pixel of it a 2×2
# block; at 1.25 and 1.5, 1:1 in a larger window.
case_scaled() {
  local text mag=1
  case $factor in
    1.25) export QT_SCALE_FACTOR=1.25 text=16 ;;
    1.5) export QT_SCREEN_SCALE_FACTORS="screen=1.5" text=20 ;;
    2) export QT_SCALE_FACTOR=2 text=26 mag=2 ;;
    # No factor: the X resources' density, as X11 desktops set it.
    xft-144)
      xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	144"$'\n'
      text=20
      ;;
    *) fail "no scale factor $factor among the cases" ;;
  esac
  launch
  read -r _ _ image_width image_height < <(layout_bounds Image1 "$text")
  read -r _ panel_top _ _ < <(layout_bounds Panel1 "$text")
  [[ $(client_size) == "${image_width}x${image_height}" ]] || fail "client area is $(client_size), not ${image_width}x${image_height}"
  check_edges "$text" "$mag"
  close_and_check_exit
}

# On a screen with a taskbar where the window at the display's scale would
# not fit, the largest layout that does: FACTOR is how the scale is asked
# for (xft-144, Xft.dpi at 144; scale-2, QT_SCALE_FACTOR=2), the text
# height it lays out for and the room it fits in (see layout_bounds; empty
# where the work area bounds it no further), and the frame's expected
# top-left corner, "HOW,TEXT,ROOM,LEFT,TOP". The whole frame lies on the
# work area, and the mouse reaches the controls: an axis, the start, and
# the background's colour, picked in the colour dialog and taken with OK.
# Where Qt magnifies by 2 it sizes and places windows in units of 2 display
# pixels: a width of 855 shows as 856, and a corner may be one off.
case_fits() {
  local how text room left top unit=1
  IFS=, read -r how text room left top <<<"$factor"
  case $how in
    xft-144) xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	144"$'\n' ;;
    scale-2) export QT_SCALE_FACTOR=2 unit=2 ;;
    *) fail "no way of asking for a scale called $how" ;;
  esac
  # The colour dialog's OK is found as a screen reader finds it.
  screen_reader_on
  launch
  read -r _ _ image_width image_height < <(layout_bounds Image1 "$text" "$room")
  read -r _ panel_top _ _ < <(layout_bounds Panel1 "$text" "$room")
  centre_x=$((image_width / 2)) centre_y=$((image_height / 2))
  local shown_size="$(((image_width + unit - 1) / unit * unit))x$(((image_height + unit - 1) / unit * unit))"
  [[ $(client_size) == "$shown_size" ]] || fail "client area is $(client_size), not $shown_size"
  local x y w h area_width area_height
  read -r x y w h < <(frame_geometry)
  read -r area_width area_height < <(xprop -root _NET_WORKAREA | awk -F' = ' '{ split($2, a, ", "); print a[3], a[4] }')
  local screen_height=${XSESSION_SCREEN#*x}
  ((area_height < ${screen_height%%x*})) || fail "no taskbar takes part of the screen: the work area is ${area_width}x$area_height"
  ((x - left < unit && left - x < unit && y - top < unit && top - y < unit)) ||
    fail "the frame lies at $x $y, not at $left $top"
  ((x >= 0 && x + w <= area_width && y >= 0 && y + h <= area_height)) ||
    fail "the frame at $x $y, ${w}x$h, is not wholly on the work area ${area_width}x$area_height"
  xsession_click "$window" $(layout_item RadioGroup1 2 "$text" "$room")
  xsession_click "$window" $(layout_centre Button2 "$text" "$room")
  e2e_wait_for "$E2E_WAIT" z turning_about_z >/dev/null || fail "not the outline of a square turning about z"
  xsession_click "$window" $(layout_centre Button4 "$text" "$room")
  dialog=$(xsession_window "Select Color")
  [[ -n "$dialog" ]] || fail "the colour dialog did not open"
  # Red among the basic colours, then OK, both by the mouse.
  local shot=$work/dialog.png ok
  e2e_until "$E2E_WAIT" shows_red "$shot" || fail "the colour dialog shows no red to pick"
  xsession_click "$dialog" $(centre_of "$shot" FF0000)
  ok=$(/usr/bin/python3 "$(dirname "$0")/button_centre.py" "$pid" OK "$unit") || fail "the colour dialog has no OK"
  xdotool mousemove $ok click 1
  wait_colour_dialog_closed
  e2e_wait_for "$E2E_WAIT" red background_is FF0000 >/dev/null || fail "the background did not become FF0000"
  close_and_check_exit
}

# Shoots the colour dialog into FILE: whether it shows red among its colours.
shows_red() { xsession_shot "$dialog" "$1" && [[ -n $(centre_of "$1" FF0000) ]]; }

# "X Y", the centre of the pixels of a colour in a screenshot.
centre_of() {
  pixels "$1" | awk -v colour="$2" '$3 == colour { n++; x += $1; y += $2 } END { if (n) print int(x / n), int(y / n) }'
}

# Asked to scale by 2 on a screen with room for the window at 2 (2560×1600
# with a taskbar): the window as at 1, each pixel of the drawing a 2×2
# block, pixel for pixel wirecube-frames' picture magnified.
case_magnified() {
  export QT_SCALE_FACTOR=2
  launch
  read -r _ _ image_width image_height < <(layout_bounds Image1 26)
  read -r _ panel_top _ _ < <(layout_bounds Panel1 26)
  centre_x=$((image_width / 2)) centre_y=$((image_height / 2))
  [[ $(client_size) == "${image_width}x${image_height}" ]] || fail "client area is $(client_size), not ${image_width}x${image_height}"
  local before started shot
  before=$(e2e_shot before)
  started=$EPOCHREALTIME
  xsession_click "$window" $(layout_centre Button2 26)
  shot=$(e2e_wait_for "$E2E_WAIT" started differs_from "$before") || fail "nothing was drawn"
  check_frames_picture "$shot" "$started" 2
  close_and_check_exit
}

# The window manager's frame around the window: the window of its that is
# a child of the root. Prints "LEFT TOP WIDTH HEIGHT".
frame_geometry() {
  local frame=$window parent
  while parent=$(xwininfo -id "$frame" -tree | awk '/Parent window id:/ { print $4 }') &&
    [[ $(xwininfo -id "$parent" -tree) != *"Parent window id: 0x0"* ]]; do
    frame=$parent
  done
  xwininfo -id "$frame" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
    /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}

# Where the frame goes on a screen (XSESSION_SCREEN) at a density: FACTOR
# is the screen's Xft.dpi and the frame's expected top-left corner,
# "DPI,LEFT,TOP", and where the frame at that density would not fit, the
# room the work area leaves its client area, ",WxH", which bounds the
# layout's growth. The frame is jwm's: 5 pixels
# each side and below, a 23-pixel title bar above.
case_placement() {
  local dpi left top room text
  IFS=, read -r dpi left top room <<<"$factor"
  if ((dpi != 96)); then xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$dpi"$'\n'; fi
  case $dpi in
    96) text=13 ;;
    144) text=20 ;;
    *) fail "no text height known at $dpi dpi" ;;
  esac
  launch
  local x y w h area_width area_height
  read -r x y w h < <(frame_geometry)
  # The first desktop's work area, "LEFT, TOP, WIDTH, HEIGHT, ...".
  read -r area_width area_height < <(xprop -root _NET_WORKAREA | awk -F' = ' '{ split($2, a, ", "); print a[3], a[4] }')
  read -r _ _ image_width image_height < <(layout_bounds Image1 "$text" "$room")
  # Sized as laid out at that density, the frame's corner is where the core put it.
  [[ $(client_size) == "${image_width}x${image_height}" ]] || fail "client area is $(client_size), not ${image_width}x${image_height}"
  [[ "$x $y ${w}x$h" == "$left $top $((image_width + 10))x$((image_height + 28))" ]] ||
    fail "the frame lies at $x $y, ${w}x$h, not at $left $top, $((image_width + 10))x$((image_height + 28))"
  # Asked there by the program too, not only put there by the window
  # manager, which keeps frames on the screen of its own accord: the
  # position in the window's hints is its client area's (static gravity),
  # inside the frame it asked the window manager for, or else the frame's.
  local hints asked
  hints=$(xprop -id "$window" WM_NORMAL_HINTS _NET_FRAME_EXTENTS)
  asked=$(awk '/user specified location:/ { gsub(",", ""); x = $4; y = $5 } /window gravity: Static/ { static = 1 }
    /_NET_FRAME_EXTENTS/ { gsub(",", ""); l = $3; t = $5 }
    END { print static ? x - l : x, static ? y - t : y }' <<<"$hints")
  [[ $asked == "$left $top" ]] || fail "the program asked for the frame at $asked, not at $left $top: $hints"
  # Inside the work area, whole.
  ((x >= 0 && x + w <= area_width)) || fail "the frame, across from $x for $w, leaves the work area $area_width wide"
  ((y >= 0 && y + h <= area_height)) || fail "the frame, down from $y for $h, leaves the work area $area_height high"
  close_and_check_exit
}

e2e_begin
"case_$case_name"
echo "PASS: $case_name${factor:+ $factor}"
