#!/usr/bin/env bash
# End-to-end tests: the real program in a real window on a virtual X display,
# driven with xdotool like a user, checked through screenshots.
#   e2e_test.sh PROGRAM CASE
set -euo pipefail

program=$1
case_name=$2
source "$(dirname "$0")/../../../scripts/xsession.sh"

work=$(mktemp -d)
pid=""
cleanup() {
  [[ -n "$pid" ]] && kill "$pid" 2>/dev/null
  xsession_stop
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Client coordinates of the controls: the panel sits at 65, 448.
start_button=(110 524)   # "Поехали!!!"
background_button=(274 484)  # "Фона"
axis_z=(167 508)         # the indicator of radio item "Z"

# launch [COMMAND...]: starts the program, under COMMAND if given.
launch() {
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  "$@" "$program" >"$work/stdout" 2>"$work/stderr" &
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

close_and_check_exit() {
  wmctrl -i -c "$window"
  local status=0
  timeout 10 tail --pid="$pid" -f /dev/null || fail "the program did not exit after its window was closed"
  wait "$pid" || status=$?
  pid=""
  [[ $status -eq 0 ]] || fail "exit code $status"
  [[ ! -s "$work/stdout" ]] || fail "unexpected output: $(head -c 200 "$work/stdout")"
}

case_spins() {
  xsession_start
  launch
  xsession_shot "$window" "$work/before.png"
  [[ $(colour_reach "$work/before.png" FFFF00 | cut -d' ' -f1) -eq 0 ]] || fail "something was drawn before the start"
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

case_axis_z() {
  xsession_start
  launch
  xsession_click "$window" "${axis_z[@]}"
  xsession_click "$window" "${start_button[@]}"
  local shot previous=""
  for shot in 1 2 3; do
    sleep 0.7
    xsession_shot "$window" "$work/z$shot.png"
    read -r count reach < <(colour_reach "$work/z$shot.png" FFFF00)
    # Turning about z, the picture is the outline of the lettered face: a
    # square of side 250 whose corners stay 125·√2 ≈ 177 from the centre.
    ((reach >= 172 && reach <= 179)) || fail "shot $shot: the outline reaches $reach, not a square's corner"
    ((count > 900)) || fail "shot $shot: the outline and the message are missing ($count pixels)"
    if [[ -n "$previous" ]]; then
      cmp -s <(pixels "$previous") <(pixels "$work/z$shot.png") && fail "shot $shot: the square does not turn"
    fi
    previous="$work/z$shot.png"
  done
  close_and_check_exit
}

# The keyboard alone: Return on the focused start button starts the cube,
# Tab lands on "ZYX" and Up chooses "Z", Shift+Tab goes back to the start
# button and Return puts the cube back as built, now turning about z; then
# Tab and Down choose "ZYX" again.
case_keyboard() {
  xsession_start
  launch
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
  xdotool key Return
  sleep 0.5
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
  xdotool key Tab Down
  sleep 1.5
  xsession_shot "$window" "$work/compound.png"
  read -r count reach < <(colour_reach "$work/compound.png" FFFF00)
  ((reach > 181)) || fail "Down did not choose the compound turn (reach $reach)"
  close_and_check_exit
}

# Opens the colour dialog with "Фона"; dialog is its window.
open_colour_dialog() {
  xsession_click "$window" "${background_button[@]}"
  dialog=$(xsession_window "Select Color") || true
  [[ -n "$dialog" ]] || fail "the colour dialog did not open"
}

wait_colour_dialog_closed() {
  timeout 10 bash -c "while xdotool search --onlyvisible --name '^Select Color\$' >/dev/null; do sleep 0.1; done" ||
    fail "the colour dialog did not close"
}

# Opens the colour dialog with "Фона" and cancels it with Escape.
open_and_cancel_colour_dialog() {
  open_colour_dialog
  xdotool windowactivate --sync "$dialog"
  sleep 0.3
  xdotool key Escape
  wait_colour_dialog_closed
}

# The program writes no file: under strace, through a start, a colour dialog
# and the close, no call creates, renames, removes or truncates a file or
# opens one for writing, /dev/null aside.
case_writes_nothing() {
  xsession_start
  # LeakSanitizer cannot run under a tracer; the sanitizer build checks
  # leaks in minute_with_dialogs.
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
  launch strace -f -qq -o "$work/calls" -e trace=open,openat,openat2,creat,rename,renameat,renameat2,link,linkat,symlink,symlinkat,unlink,unlinkat,mkdir,mkdirat,rmdir,truncate,ftruncate
  xsession_click "$window" "${start_button[@]}"
  sleep 0.5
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
  xsession_start
  launch
  xsession_click "$window" "${start_button[@]}"
  sleep 0.5
  open_colour_dialog
  wmctrl -i -c "$window"
  sleep 1
  kill -0 "$pid" 2>/dev/null || fail "the program ended while its dialog was open"
  xdotool search --onlyvisible --name '^Select Color$' >/dev/null || fail "the colour dialog went away"
  xdotool windowactivate --sync "$dialog"
  sleep 0.3
  xdotool key Escape
  sleep 0.5
  close_and_check_exit
}

# A minute of spinning, with the colour dialog opened and cancelled along the
# way, then the close: in the sanitizer build LeakSanitizer reports any leak
# at exit, which fails the run.
case_minute_with_dialogs() {
  xsession_start
  launch
  xsession_click "$window" "${start_button[@]}"
  local round
  for round in 1 2 3 4; do
    sleep 14
    open_and_cancel_colour_dialog
  done
  close_and_check_exit
  [[ ! -s "$work/stderr" ]] || fail "the program reported: $(head -c 600 "$work/stderr")"
}

case_background_colour() {
  xsession_start
  launch
  xsession_click "$window" "${start_button[@]}"
  sleep 0.5
  open_colour_dialog
  # The cube keeps turning while the dialog is open (moved aside to see it).
  xdotool windowmove --sync "$dialog" 0 700 2>/dev/null || xdotool windowmove "$dialog" 0 700
  sleep 0.3
  xsession_shot "$window" "$work/open1.png"
  sleep 0.5
  xsession_shot "$window" "$work/open2.png"
  cmp -s <(pixels "$work/open1.png") <(pixels "$work/open2.png") && fail "the cube stopped while the dialog was open"
  # Type a colour into the dialog's HTML field (Alt+H) and accept it, as a
  # user would at the keyboard.
  xdotool windowactivate --sync "$dialog"
  xdotool key alt+h ctrl+a
  xdotool type "#208040"
  xdotool key Return
  wait_colour_dialog_closed
  sleep 0.5
  xsession_shot "$window" "$work/green.png"
  [[ $(pixel_at "$work/green.png" 5 5) == 208040 ]] || fail "the background is $(pixel_at "$work/green.png" 5 5), not 208040"
  close_and_check_exit
}

case_fixed_size() {
  xsession_start
  launch
  local geometry
  geometry=$(xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
  [[ $geometry == 457x545 ]] || fail "client area is $geometry"
  xprop -id "$window" WM_NORMAL_HINTS | grep -q "minimum size: 457 by 545" || fail "no minimum size"
  xprop -id "$window" WM_NORMAL_HINTS | grep -q "maximum size: 457 by 545" || fail "no maximum size"
  local actions
  actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
  [[ $actions != *MAXIMIZE* && $actions != *RESIZE* && $actions != *MINIMIZE* ]] || fail "the window manager offers: $actions"
  [[ $actions == *CLOSE* ]] || fail "no close action: $actions"
  # Asking for another size changes nothing.
  xdotool windowsize "$window" 600 700
  sleep 0.3
  geometry=$(xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
  [[ $geometry == 457x545 ]] || fail "client area became $geometry"
  close_and_check_exit
}

case_large_fonts() {
  xsession_start
  # A display at 120 dots per inch: the form's font measures 16 pixels high
  # instead of 13, and the whole layout grows by 16/13.
  export QT_FONT_DPI=120
  launch
  local geometry
  geometry=$(xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
  [[ $geometry == 562x671 ]] || fail "client area is $geometry, not 562x671"
  # The start button, scaled: panel 80,551 + button 10,79 + half of 92x31.
  xsession_click "$window" 136 645
  sleep 1
  xsession_shot "$window" "$work/large.png"
  # The cube keeps its size and turns about the new centre (281, 335).
  local reach
  reach=$(pixels "$work/large.png" | awk '$2 < 551 && $3 == "FFFF00" { n++; d = sqrt(($1 - 281) ^ 2 + ($2 - 335) ^ 2); if (d > max) max = d } END { printf "%d %d", n, max }')
  read -r count reach <<<"$reach"
  ((count > 500)) || fail "too few cube-coloured pixels: $count"
  ((reach <= 218)) || fail "cube-coloured pixels $reach pixels from the centre"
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
