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
source "$(dirname "$0")/../../../scripts/xsession.sh"

work=$(mktemp -d)
pid=""
cleanup() {
  [[ -n "$pid" ]] && kill "$pid" 2>/dev/null
  # Wine's own processes of this prefix would outlive the display.
  WINEPREFIX=$prefix /usr/lib/wine/wineserver -k 2>/dev/null || true
  xsession_stop
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Client coordinates of the controls: the panel sits at 65, 448.
start_button=(110 524)       # "Поехали!!!"
background_button=(274 484)  # "Фона"

launch() {
  "$run_on_wine" "$prefix" "$program" >"$work/stdout" 2>"$work/stderr" &
  pid=$!
  window=$(xsession_window "=)")
  [[ -n "$window" ]] || fail "the window did not appear"
}

# Prints "x y RRGGBB" for every pixel of a screenshot.
pixels() {
  convert "$1" -depth 8 txt:- | awk 'NR > 1 { split($1, xy, /[,:]/); for (i = 2; i <= NF; i++) if ($i ~ /^#/) { print xy[1], xy[2], substr($i, 2, 6); break } }'
}

pixel_at() {
  convert "$1" -depth 8 -crop "1x1+$2+$3" txt:- | awk 'NR == 2 { for (i = 2; i <= NF; i++) if ($i ~ /^#/) print substr($i, 2, 6) }'
}

# Counts pixels of a colour in the image area above the panel, and how far
# from the drawing centre (228, 272) the farthest of them lies.
colour_reach() {
  pixels "$1" | awk -v colour="$2" '
    $2 < 448 && $3 == colour { n++; d = sqrt(($1 - 228) ^ 2 + ($2 - 272) ^ 2); if (d > max) max = d }
    END { printf "%d %d\n", n, max }'
}

client_size() {
  xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'
}

# The keyboard goes to the active window; the first key after activating
# it is sometimes lost if sent at once.
activate() {
  xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"
  sleep 0.3
}

close_and_check_exit() {
  wmctrl -i -c "$window"
  local status=0
  timeout 20 tail --pid="$pid" -f /dev/null || fail "the program did not exit after its window was closed"
  wait "$pid" || status=$?
  pid=""
  [[ $status -eq 0 ]] || fail "exit code $status"
  [[ ! -s "$work/stdout" ]] || fail "unexpected output: $(head -c 200 "$work/stdout")"
}

case_fixed_size() {
  xsession_start
  launch
  [[ $(client_size) == 457x545 ]] || fail "client area is $(client_size)"
  local hints
  hints=$(xprop -id "$window" WM_NORMAL_HINTS)
  [[ $hints == *"minimum size: 457 by 545"* ]] || fail "no minimum size: $hints"
  [[ $hints == *"maximum size: 457 by 545"* ]] || fail "no maximum size: $hints"
  local actions
  actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
  [[ $actions != *MAXIMIZE* && $actions != *RESIZE* && $actions != *MINIMIZE* ]] || fail "the window manager offers: $actions"
  [[ $actions == *CLOSE* ]] || fail "no close action: $actions"
  # Asking for another size changes nothing.
  xdotool windowsize "$window" 600 700
  sleep 0.5
  [[ $(client_size) == 457x545 ]] || fail "client area became $(client_size)"
  close_and_check_exit
}

case_spins() {
  xsession_start
  launch
  sleep 0.5
  xsession_shot "$window" "$work/before.png"
  local face
  face=$(pixel_at "$work/before.png" 5 5)
  [[ $(colour_reach "$work/before.png" FFFF00 | cut -d' ' -f1) -eq 0 ]] || fail "something yellow was drawn before the start"
  [[ $(colour_reach "$work/before.png" "$face" | cut -d' ' -f1) -eq $((457 * 448)) ]] ||
    fail "the image area is not all the window's colour $face before the start"
  xsession_click "$window" "${start_button[@]}"
  sleep 1.5
  xsession_shot "$window" "$work/after.png"
  [[ $(pixel_at "$work/after.png" 5 5) == 000080 ]] || fail "the background is not navy"
  [[ $(pixel_at "$work/after.png" 450 440) == 000080 ]] || fail "the background does not fill the image"
  read -r count reach < <(colour_reach "$work/after.png" FFFF00)
  ((count > 500)) || fail "too few cube-coloured pixels: $count"
  ((reach <= 218)) || fail "cube-coloured pixels $reach pixels from the centre"
  # The panel is painted over the lower part of the image.
  [[ $(pixel_at "$work/after.png" 68 540) != 000080 ]] || fail "the panel is not painted over the image"
  [[ $(pixel_at "$work/after.png" 60 540) == 000080 ]] || fail "the image does not show beside the panel"
  sleep 0.5
  xsession_shot "$window" "$work/later.png"
  cmp -s <(pixels "$work/after.png") <(pixels "$work/later.png") && fail "the cube does not turn"
  close_and_check_exit
}

# The keyboard alone: Return on the focused start button starts the cube,
# Tab lands on "ZYX" and Up chooses "Z", Shift+Tab goes back to the start
# button and Return puts the cube back as built, now turning about z: the
# outline of the lettered face, a square of side 250 whose corners stay
# 125·√2 ≈ 177 from the centre.
case_keyboard() {
  xsession_start
  launch
  activate "$window"
  xdotool key Return
  sleep 0.7
  xsession_shot "$window" "$work/started.png"
  read -r count reach < <(colour_reach "$work/started.png" FFFF00)
  ((count > 500)) || fail "Return did not start the cube ($count pixels)"
  xdotool key Tab Up shift+Tab Return
  local shot previous=""
  for shot in 1 2; do
    sleep 0.7
    xsession_shot "$window" "$work/k$shot.png"
    read -r count reach < <(colour_reach "$work/k$shot.png" FFFF00)
    ((reach >= 172 && reach <= 179)) || fail "shot $shot: not turning about z as built (reach $reach)"
    if [[ -n "$previous" ]]; then
      cmp -s <(pixels "$previous") <(pixels "$work/k$shot.png") && fail "shot $shot: the square does not turn"
    fi
    previous="$work/k$shot.png"
  done
  close_and_check_exit
}

# "Фона" opens the system's colour dialog; the cube turns on behind it, and
# a colour typed into its fields becomes the background.
case_background_colour() {
  xsession_start
  launch
  xsession_click "$window" "${start_button[@]}"
  sleep 0.5
  xsession_click "$window" "${background_button[@]}"
  local dialog
  dialog=$(xsession_window "Color") || true
  [[ -n "$dialog" ]] || fail "the colour dialog did not open"
  # Moved aside to see the cube behind it.
  xdotool windowmove --sync "$dialog" 0 0 2>/dev/null || xdotool windowmove "$dialog" 0 0
  sleep 0.3
  xsession_shot "$window" "$work/open1.png"
  sleep 0.5
  xsession_shot "$window" "$work/open2.png"
  cmp -s <(pixels "$work/open1.png") <(pixels "$work/open2.png") && fail "the cube stopped while the dialog was open"
  # Define Custom Colors (Alt+D) shows the fields; Red is at 493, 211 of
  # the grown dialog, and Tab goes on to Green and Blue.
  activate "$dialog"
  xdotool key alt+d
  sleep 0.5
  xdotool mousemove --window "$dialog" 493 211 click 1
  sleep 0.2
  xdotool key ctrl+a
  xdotool type 32
  xdotool key Tab
  xdotool type 128
  xdotool key Tab
  xdotool type 64
  xdotool key Return
  timeout 10 bash -c "while xdotool search --onlyvisible --name '^Color\$' >/dev/null; do sleep 0.1; done" ||
    fail "the colour dialog did not close"
  sleep 0.5
  xsession_shot "$window" "$work/green.png"
  [[ $(pixel_at "$work/green.png" 5 5) == 208040 ]] || fail "the background is $(pixel_at "$work/green.png" 5 5), not 208040"
  close_and_check_exit
}

case_close_while_spinning() {
  xsession_start
  launch
  xsession_click "$window" "${start_button[@]}"
  sleep 0.5
  close_and_check_exit
}

"case_$case_name"
echo "PASS: $case_name"
