# What the end-to-end tests of every backend share: the program started on a
# virtual X display, screenshots read as pixels, waiting for what the screen
# shows rather than for a time, and the program's end checked. Sourced by
# platform/<backend>/tests/e2e_test.sh, which define launch (starts the
# program with e2e_launch) and their own cases; the cases every backend
# runs alike are here: case_fixed_size, case_keyboard,
# case_close_while_spinning.
#   e2e_begin                   a work folder, the display, cleanup at exit
#   e2e_launch COMMAND...       starts the program (COMMAND runs it) and
#                               waits for its window: sets launcher
#                               and window, and pid, the process to wait
#                               for (the launcher; a case that starts the
#                               program through a tracer sets its own)
#   e2e_shot NAME               a screenshot of the window; prints its file
#   e2e_wait_for S NAME TEST... screenshots until TEST FILE holds, for at
#                               most S seconds; prints the last file
#   e2e_until S TEST...         until TEST holds, for at most S seconds
#   check_frames_picture FILE STARTED [MAG]  the drawing is
#                               wirecube-frames' picture of as many
#                               ticks, each pixel MAG×MAG (1)
#   check_edges TEXT [MAG]      the drawing with the layout grown for text
#                               TEXT pixels high, each of its pixels
#                               MAG×MAG display pixels (1)
#   activate WINDOW             activates WINDOW and waits until it has
#                               the keyboard focus
#   check_turning_behind DIALOG X Y  the cube turns on behind DIALOG,
#                               moved to (X, Y)
#   close_and_check_exit        closes the window as the user would
#                               (e2e_close_window) and checks that the
#                               program ended with status 0 and wrote
#                               nothing to standard output
# Cases set E2E_CLEANUP to run more at exit, E2E_AFTER_EXIT to a check of
# their own once the program has ended, and E2E_WAIT to how many seconds
# each state of the screen is waited for (30 unless they say otherwise).
# WIRECUBE_FRAMES names the frame driver that lays the window out (see
# controls.sh) and draws the pictures check_frames_picture compares with.

E2E_SCRIPTS=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../scripts" && pwd)
E2E_WAIT=30
source "$E2E_SCRIPTS/xsession.sh"
source "$E2E_SCRIPTS/controls.sh"

# Client coordinates of the controls the cases press.
read -r -a start_button < <(layout_centre Button2)
read -r -a background_button < <(layout_centre Button4)
read -r -a axis_z < <(layout_item RadioGroup1 2)
# The drawing's centre and the panel's top edge, where the image is seen.
read -r panel_left panel_top _ _ < <(layout_bounds Panel1)
read -r _ _ image_width image_height < <(layout_bounds Image1)
[[ -n ${image_height:-} ]] || { echo "FAIL: the window's layout could not be read" >&2; exit 1; }
centre_x=$((image_width / 2))
centre_y=$((image_height / 2))

fail() {
  echo "FAIL: $*" >&2
  if [[ -s ${work:-}/stderr ]]; then echo "The program said: $(head -c 600 "$work/stderr")" >&2; fi
  exit 1
}

# Every step may fail (what it stops may be gone already): none may keep
# the next from running.
e2e_cleanup() {
  if [[ -n "${pid:-}" ]]; then kill "$pid" 2>/dev/null || true; fi
  if [[ -n "${launcher:-}" ]]; then kill "$launcher" 2>/dev/null || true; fi
  if [[ -n "${E2E_CLEANUP:-}" ]]; then eval "$E2E_CLEANUP" || true; fi
  xsession_stop
  rm -rf "$work"
}

e2e_begin() {
  work=$(mktemp -d)
  pid="" launcher=""
  trap e2e_cleanup EXIT
  xsession_start || fail "no virtual display"
}

e2e_launch() {
  "$@" >"$work/stdout" 2>"$work/stderr" &
  launcher=$!
  pid=$launcher
  window=$(xsession_window "=)")
  [[ -n "$window" ]] || fail "the window did not appear within 60 s: $(head -c 300 "$work/stderr")"
}

# A screen reader said to be on, which starts the accessibility bus. The
# session bus starts it with this run's runtime folder and display, where
# its socket goes: another run at once has its own.
screen_reader_on() {
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.UpdateActivationEnvironment \
    dict:string:string:XDG_RUNTIME_DIR,"$XDG_RUNTIME_DIR",DISPLAY,"$DISPLAY" >/dev/null ||
    fail "the session bus did not take the run's environment"
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true >/dev/null ||
    fail "the accessibility bus did not start"
}

# Prints "x y RRGGBB" for every pixel of a screenshot. Raw bytes, not
# ImageMagick's text listing, which takes seconds a shot.
pixels() {
  local width
  width=$(identify -format %w "$1") || return 1
  convert "$1" -depth 8 rgb:- | od -An -v -tx1 -w3 |
    awk -v w="$width" '{ i = NR - 1; print i % w, int(i / w), toupper($1 $2 $3) }'
}

pixel_at() {
  convert "$1" -depth 8 -crop "1x1+$2+$3" txt:- | awk 'NR == 2 { for (i = 2; i <= NF; i++) if ($i ~ /^#/) print substr($i, 2, 6) }'
}

# Counts pixels of a colour in the image area above the panel, and how far
# from the drawing's centre the farthest of them lies.
colour_reach() {
  pixels "$1" | awk -v colour="$2" -v top="$panel_top" -v cx="$centre_x" -v cy="$centre_y" '
    $2 < top && $3 == colour { n++; d = sqrt(($1 - cx) ^ 2 + ($2 - cy) ^ 2); if (d > max) max = d }
    END { printf "%d %d\n", n, max }'
}

same_pixels() { cmp -s <(pixels "$1") <(pixels "$2"); }

client_size() {
  xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'
}

# A new file each time, even from a subshell.
e2e_shot() {
  local file
  file=$(mktemp --suffix=.png "$work/$1-XXXXXX")
  xsession_shot "$window" "$file" || fail "no screenshot of the window"
  echo "$file"
}

e2e_wait_for() {
  local seconds=$1 name=$2
  shift 2
  local deadline=$((SECONDS + seconds)) file
  while :; do
    file=$(e2e_shot "$name") || return 1
    if "$@" "$file"; then
      echo "$file"
      return 0
    fi
    ((SECONDS < deadline)) || { echo "$file"; return 1; }
    sleep 0.2
  done
}

e2e_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

# Turning about x (y), the cube's edges at x (y) = ±125 keep to two
# columns (rows) of the drawing. Prints the columns (rows) above the panel
# that the cube's colour fills most, as runs of neighbours: "103 353", or
# "128-129 441" where a line shows two pixels wide.
edge_lines() {
  pixels "$2" | awk -v top="$panel_top" -v axis="$1" '
    $2 < top && $3 == "FFFF00" { n[axis == "x" ? $1 : $2]++ }
    END { for (i in n) if (n[i] > 150) print i }' | sort -n | awk '
    NR > 1 && $1 != last + 1 { printf "%s ", from == last ? from : from "-" last }
    NR == 1 || $1 != last + 1 { from = $1 }
    { last = $1 }
    END { if (NR) print from == last ? from : from "-" last }'
}

# Tests for e2e_wait_for.
# edges_at AXIS CENTRE MAG FILE: turning about AXIS, the edges lie 125 of
# the frame's pixels either side of the drawing's centre (in them), each
# one pixel of the frame wide: MAG display pixels.
edges_at() { [[ $(edge_lines "$1" "$4") == "$(edges_expected "$2" "$3")" ]]; }
edges_expected() {
  local low=$((($1 - 125) * $2)) high=$((($1 + 125) * $2))
  if (($2 == 1)); then echo "$low $high"; else echo "$low-$((low + $2 - 1)) $high-$((high + $2 - 1))"; fi
}
cube_drawn() {
  local count reach
  read -r count reach < <(colour_reach "$1" FFFF00)
  ((count > 500 && reach <= 218))
}
differs_from() { ! same_pixels "$1" "$2"; }
background_is() { [[ $(pixel_at "$2" 5 5) == "$1" ]]; }
# Turning about z, the picture is the outline of the lettered face: a
# square of side 250 whose corners stay 125·√2 ≈ 177 from the centre.
turning_about_z() {
  local count reach
  read -r count reach < <(colour_reach "$1" FFFF00)
  ((count > 500 && reach >= 172 && reach <= 179))
}
not_turning_about_z() {
  local count reach
  read -r count reach < <(colour_reach "$1" FFFF00)
  ((count > 500 && reach > 181))
}

# The keyboard goes to the window that has the input focus. The window
# manager marks a window active before the program has taken the focus it
# offers, and a key sent in between is lost: the focus itself is awaited.
activate() {
  xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"
  e2e_until "$E2E_WAIT" has_focus "$1" || fail "window $1 did not take the keyboard focus within $E2E_WAIT s"
}
has_focus() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]]; }

# The window manager's close, as its close box or Alt+F4 would.
e2e_close_window() { wmctrl -i -c "$window"; }

# Waits for the program's own process to end, then for whatever started
# it; the status is the launcher's, which passes the program's on.
close_and_check_exit() {
  e2e_close_window
  timeout 60 tail --pid="$pid" -f /dev/null || fail "the program did not exit within 60 s of its window being closed"
  local status=0
  if [[ $launcher != "$pid" ]] && ! timeout 60 tail --pid="$launcher" -f /dev/null; then
    # A tracer waits for whatever the program left running.
    ${E2E_AFTER_EXIT:-}
    fail "what started the program did not end within 60 s of it"
  fi
  wait "$launcher" || status=$?
  pid="" launcher=""
  [[ $status -eq 0 ]] || fail "exit code $status"
  [[ ! -s "$work/stdout" ]] || fail "unexpected output: $(head -c 200 "$work/stdout")"
  ${E2E_AFTER_EXIT:-}
}

# The cube keeps turning while a dialog is open: the dialog is moved to
# (x, y), out of its way, and the picture must change.
check_turning_behind() {
  xdotool windowmove --sync "$1" "$2" "$3" 2>/dev/null || xdotool windowmove "$1" "$2" "$3"
  local open
  open=$(e2e_shot open)
  e2e_wait_for "$E2E_WAIT" open differs_from "$open" >/dev/null || fail "the cube stopped while the dialog was open"
}

# Presses "Поехали!!!" and waits for the cube.
start_spinning() {
  xsession_click "$window" "${start_button[@]}"
  e2e_wait_for "$E2E_WAIT" started cube_drawn >/dev/null || fail "the cube did not appear"
}

# A press of "Поехали!!!" spins the cube before the navy background, the
# panel painted over the image's lower part.
check_start_spins() {
  local after
  xsession_click "$window" "${start_button[@]}"
  after=$(e2e_wait_for "$E2E_WAIT" after cube_drawn) || fail "the cube did not appear: $(colour_reach "$after" FFFF00)"
  [[ $(pixel_at "$after" 5 5) == 000080 ]] || fail "the background is not navy"
  [[ $(pixel_at "$after" $((image_width - 7)) $((panel_top - 8))) == 000080 ]] || fail "the background does not fill the image"
  [[ $(pixel_at "$after" $((panel_left + 3)) $((image_height - 5))) != 000080 ]] || fail "the panel is not painted over the image"
  [[ $(pixel_at "$after" $((panel_left - 5)) $((image_height - 5))) == 000080 ]] || fail "the image does not show beside the panel"
  e2e_wait_for "$E2E_WAIT" later differs_from "$after" >/dev/null || fail "the cube does not turn"
}

# The keyboard alone: Return on the focused start button starts the cube,
# Tab lands on "ZYX" and Up chooses "Z", Shift+Tab goes back to the start
# button and Return puts the cube back as built, now turning about z; then
# Tab lands on "Z" and Down chooses "ZYX" again.
check_keyboard() {
  local shot
  activate "$window"
  xdotool key Return
  e2e_wait_for "$E2E_WAIT" started cube_drawn >/dev/null || fail "Return did not start the cube"
  xdotool key Tab Up shift+Tab Return
  shot=$(e2e_wait_for "$E2E_WAIT" z turning_about_z) || fail "not turning about z as built: $(colour_reach "$shot" FFFF00)"
  shot=$(e2e_wait_for "$E2E_WAIT" z differs_from "$shot") || fail "the square does not turn"
  turning_about_z "$shot" || fail "no longer turning about z: $(colour_reach "$shot" FFFF00)"
  xdotool key Tab Down
  e2e_wait_for "$E2E_WAIT" compound not_turning_about_z >/dev/null || fail "Down did not choose the compound turn"
}

# The drawing is magnified by whole display pixels only, MAG (1 unless
# given): with the layout grown for text TEXT pixels high (and image_width,
# image_height and panel_top set for it), the cube started afresh turning
# about x, then about y, shows its edges at ±125 on that axis 125 of the
# frame's pixels either side of the centre of the frame (the image's size
# over MAG), each MAG display pixels wide. Magnified by 1.25, some would be
# one and some two.
check_edges() {
  local text=$1 mag=${2:-1} axis item centre shot
  for axis in x y; do
    if [[ $axis == x ]]; then item=0 centre=$((image_width / mag / 2)); else item=1 centre=$((image_height / mag / 2)); fi
    xsession_click "$window" $(layout_item RadioGroup1 "$item" "$text")
    xsession_click "$window" $(layout_centre Button2 "$text")
    shot=$(e2e_wait_for "$E2E_WAIT" "about_$axis" edges_at "$axis" "$centre" "$mag") ||
      fail "turning about $axis, the edges lie at $(edge_lines "$axis" "$shot" | grep . || echo none), not at $(edges_expected "$centre" "$mag")"
  done
}

# The drawing above the panel in screenshot FILE is, pixel for pixel, one
# of the pictures wirecube-frames (WIRECUBE_FRAMES) draws after a start
# and as many ticks as can have passed since STARTED ($EPOCHREALTIME
# before the start was pressed): every backend shows the same pixels. A
# drawing magnified by MAG shows each of them as a block of MAG×MAG, which
# ImageMagick's -scale makes by repeating them. A screenshot may catch the
# screen between two parts of one frame's repaint: the window is shot
# again until it shows a whole frame, for E2E_WAIT seconds.
check_frames_picture() {
  local shot=$1 started=$2 mag=${3:-1} ticks
  until shows_a_frame "$shot"; do
    ((${EPOCHREALTIME/./} - ${started/./} < E2E_WAIT * 1000000)) ||
      fail "the drawing is none of wirecube-frames' pictures after 1 to $ticks ticks"
    shot=$(e2e_shot frame)
  done
}
# Whether SHOT's drawing is a picture of the frame driver's, as above; sets
# ticks to how many can have passed.
shows_a_frame() {
  local size=$((image_width * panel_top * 3)) i
  ticks=$(((${EPOCHREALTIME/./} - ${started/./}) / 100000 + 1))
  "$WIRECUBE_FRAMES" --script "start; tick $ticks" --gif "$work/frames.gif" >/dev/null || fail "wirecube-frames failed"
  convert "$work/frames.gif" -coalesce -scale "$((mag * 100))%" -crop "${image_width}x${panel_top}+0+0" +repage \
    -depth 8 "rgb:$work/frames.rgb"
  convert "$1" -crop "${image_width}x${panel_top}+0+0" +repage -depth 8 "rgb:$work/shot.rgb"
  for ((i = 0; i < ticks; i++)); do
    if cmp -s "$work/shot.rgb" <(tail -c +$((i * size + 1)) "$work/frames.rgb" | head -c "$size"); then return 0; fi
  done
  return 1
}

# The client area at the laid-out size, kept whatever the user asks.
check_fixed_size() {
  local size="${image_width}x${image_height}"
  [[ $(client_size) == "$size" ]] || fail "client area is $(client_size)"
  local hints
  hints=$(xprop -id "$window" WM_NORMAL_HINTS)
  [[ $hints == *"minimum size: $image_width by $image_height"* ]] || fail "no minimum size: $hints"
  [[ $hints == *"maximum size: $image_width by $image_height"* ]] || fail "no maximum size: $hints"
  local actions
  actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
  [[ $actions != *MAXIMIZE* && $actions != *RESIZE* && $actions != *MINIMIZE* ]] || fail "the window manager offers: $actions"
  [[ $actions == *CLOSE* ]] || fail "no close action: $actions"
  # Asking for another size changes nothing: nothing to wait for but time.
  xdotool windowsize "$window" 600 700
  sleep 1
  [[ $(client_size) == "$size" ]] || fail "client area became $(client_size)"
}

# The cases every backend runs alike, each starting the program with the
# backend's own launch.
case_fixed_size() {
  launch
  check_fixed_size
  close_and_check_exit
}

case_keyboard() {
  launch
  check_keyboard
  close_and_check_exit
}

case_close_while_spinning() {
  launch
  start_spinning
  close_and_check_exit
}
