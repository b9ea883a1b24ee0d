#!/usr/bin/env bash
# End-to-end tests on Wayland: the real program as a native Wayland client
# of Weston, the reference compositor, which runs in a window of the
# virtual X display; xdotool on that display reaches Weston's clients. The
# shared steps (tests/e2e/e2e.sh) see the program's client area where
# Weston's output shows it, and the program's requests and events
# (WAYLAND_DEBUG) say what it told the compositor.
#   wayland_test.sh PROGRAM CASE
set -euo pipefail

program=$1
case_name=$2
if ! command -v weston >/dev/null; then
  echo "SKIP: weston, the compositor these tests run the program on, is not installed"
  exit 77
fi
# Room for Weston's output, whole, beside the window manager's frame.
export XSESSION_SCREEN=1920x1600x24
source "$(dirname "$0")/../../../tests/e2e/e2e.sh"

# Weston's desktop in one colour the program never shows, without a panel,
# so the program's window is what is not that colour.
background=FF00FF
# Weston's output, in its own (logical) pixels; SCALE display pixels each.
output_width=1000 output_height=760 scale=1

weston_start() {
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  # No key repeats: Qt repeats a key itself once it has been down for
  # Weston's repeat delay, and on a busy machine the release of a key the
  # test pressed can come later than that.
  cat >"$work/weston.ini" <<INI
[core]
idle-time=0
[shell]
background-color=0xff$background
panel-position=none
locking=false
animation=none
close-animation=none
startup-animation=none
focus-animation=none
[keyboard]
repeat-rate=0
INI
  socket=wirecube-$$
  weston --config="$work/weston.ini" --backend=x11-backend.so --use-pixman --socket="$socket" --idle-time=0 \
    --width=$output_width --height=$output_height --scale=$scale "$@" >"$work/weston.log" 2>&1 &
  weston=$!
  # Its output's window is named only in _NET_WM_NAME, which xdotool's
  # search by name does not read: found by its class.
  output=""
  e2e_until 60 weston_output_found ||
    fail "Weston's output did not appear within 60 s: $(tail -n 3 "$work/weston.log")"
  window=$output
  # Ready once its shell has drawn the desktop, and Weston has the pointer
  # out of the way: nothing else shows.
  e2e_until 60 desktop_drawn || fail "Weston's desktop was not drawn within 60 s: $(tail -n 3 "$work/weston.log")"
}
weston_output_found() {
  kill -0 "$weston" 2>/dev/null || fail "Weston ended: $(tail -n 3 "$work/weston.log")"
  output=$(xdotool search --onlyvisible --class '^Weston Compositor$' 2>/dev/null | head -n 1 || true)
  [[ -n $output ]]
}
desktop_drawn() { park_pointer && [[ -z $(window_bounds) ]]; }

# Weston and its own clients (its shell) end with it.
weston_stop() {
  if [[ -n ${weston:-} ]]; then
    kill "$weston" 2>/dev/null || true
    wait "$weston" 2>/dev/null || true
  fi
  weston=""
}
E2E_CLEANUP=weston_stop

# What the program said, less its Wayland requests and events.
program_said() { grep -av '^\[' "$work/stderr" | head -c 600; }
fail() {
  echo "FAIL: $*" >&2
  if [[ -s ${work:-}/stderr ]]; then echo "The program said: $(program_said)" >&2; fi
  exit 1
}

# The pointer out of the way, in the output's last pixel, which no window
# covers (Weston places a new one wholly inside the output). It enters
# from outside: Weston takes the position where the pointer enters its
# output and follows it by its moves from there, and it may have missed
# the pointer's first entry.
park_pointer() {
  xdotool mousemove 0 0 mousemove --window "$output" $((output_width * scale - 1)) $((output_height * scale - 1))
}

# "W H X Y" of the program's window, title bar and border included, on
# Weston's output: what is not the desktop's colour, the pointer's corner
# aside; nothing where there is no such thing.
window_bounds() {
  local w=$((output_width * scale)) h=$((output_height * scale))
  import -window "$output" png:- | convert png:- -fill white +opaque "#$background" -fill black -opaque "#$background" \
    -fill black -draw "rectangle $((w - 32)),$((h - 32)) $w,$h" -bordercolor black -border 1 -trim \
    -format '%w %h %X %Y' info: 2>/dev/null | awk '$3 !~ /^-/ { sub(/^\+/, "", $3); sub(/^\+/, "", $4); print $1, $2, $3 - 1, $4 - 1 }'
}

# Starts the program on Weston and finds its client area: Qt's own title
# bar lies above it, and a border as wide as the one on the sides below it.
# From here on the shared steps' screenshots and clicks are in that area.
launch() {
  xsession_shot() {
    import -window "$1" png:- | convert png:- -crop "${image_width}x${image_height}+$client_x+$client_y" +repage "$2"
  }
  xsession_click() { click_at $((client_x + $2)) $((client_y + $3)); }
  # Under LeakSanitizer the full unwinder records each allocation's whole
  # stack: Mesa's driver, which Mesa's EGL unloads before the end, keeps
  # memory that only the EGL frames below it can still name (see
  # tests/lsan.supp). Without the sanitizer nothing reads the option.
  env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
    LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}fast_unwind_on_malloc=0" "$program" >"$work/stdout" 2>"$work/stderr" &
  launcher=$! pid=$!
  e2e_until 60 window_shown || fail "the window did not appear within 60 s"
  local border=$(((frame_width - image_width) / 2))
  client_x=$((frame_x + border)) client_y=$((frame_y + frame_height - image_height - border))
}

# The program's window shows on the output, its frame's bounds read.
window_shown() {
  kill -0 "$pid" 2>/dev/null || fail "the program ended before its window appeared"
  read -r frame_width frame_height frame_x frame_y < <(window_bounds) &&
    ((frame_width > image_width && frame_height > image_height))
}

# Qt's title bar: its buttons are 18-pixel squares 8 pixels in from the
# right, 5 apart, in the middle of the bar's 30 pixels: close, maximise,
# minimise from the right.
click_title_button() {
  local from_right=$((8 + 9 + $1 * (18 + 5)))
  click_at $((frame_x + frame_width - from_right * scale)) $((frame_y + 15 * scale))
  park_pointer
}
e2e_close_window() { click_title_button 0; }

# Clicks at X, Y of Weston's output, which is X - frame_x, Y - frame_y of
# the program's window (over the scale, in its surface's coordinates).
# Weston hands the program the pointer's moves and buttons as events in
# turn, and Qt takes a press where it was last told the pointer is: the
# press waits until the program has been told the pointer is there
# (wl_pointer.enter or motion, within a pixel). Then the click is waited
# for until the program has been told of the release: whatever comes next
# (the pointer parked, the program's end awaited) follows a click that
# reached the program.
click_at() {
  local x=$1 y=$2 releases
  xdotool mousemove --window "$output" "$x" "$y"
  wait_until_said "the program was not told of the pointer at $x, $y of Weston's output" \
    pointer_seen_at "$(((x - frame_x) / scale))" "$(((y - frame_y) / scale))"
  releases=$(button_releases)
  xdotool click 1
  e2e_until 30 released_since "$releases" || fail "the program was not told of the click at $x, $y within 30 s"
}
# Whether the program was last told of the pointer within a pixel of X, Y
# of one of its surfaces (not that it left).
pointer_seen_at() {
  grep -a 'wl_pointer@[0-9]*\.\(enter\|motion\|leave\)(' "$work/stderr" | tail -n 1 |
    awk -v x="$1" -v y="$2" '!/\.leave\(/ { gsub(/[(),]/, " "); found = ($(NF - 1) - x) ^ 2 <= 1 && ($NF - y) ^ 2 <= 1 }
      END { exit !found }'
}
# How many releases of the left button (BTN_LEFT, 272) the program was told of.
button_releases() { grep -ac 'wl_pointer@[0-9]*\.button([0-9]*, [0-9]*, 272, 0)' "$work/stderr" || true; }
# The program may end on the click: what it was told stays in its log.
released_since() { (($(button_releases) > $1)); }

# Waits up to 30 s for TEST to hold of what the program and the compositor
# said to each other (its WAYLAND_DEBUG lines); fails, saying WHAT did not
# happen, if it does not, or if the program ends first.
wait_until_said() {
  local what=$1
  shift
  e2e_until 30 while_running "$@" || fail "$what within 30 s"
}
# TEST, once the program is known to be running still.
while_running() {
  kill -0 "$pid" 2>/dev/null || fail "the program ended: $(grep -a 'error' "$work/stderr" | tail -n 2)"
  "$@"
}
said() { grep -aq -- "$1" "$work/stderr"; }
wait_for_request() { wait_until_said "the program did not ask for $1" said "$1"; }

# Whether Weston has given the keyboard focus (wl_keyboard.enter, not yet
# left) to the surface of the program's window titled TITLE: the surface
# its xdg_surface was made for, whose toplevel was given the title.
has_keyboard() {
  awk -v title="set_title(\"$1\")" '
    match($0, /xdg_surface@[0-9]+, wl_surface@[0-9]+\)/) && /get_xdg_surface\(/ {
      split(substr($0, RSTART, RLENGTH - 1), p, ", "); surface_of[p[1]] = p[2]
    }
    match($0, /xdg_surface@[0-9]+\.get_toplevel\(new id xdg_toplevel@[0-9]+/) {
      split(substr($0, RSTART, RLENGTH), p, /\.get_toplevel\(new id /); toplevel_surface[p[2]] = surface_of[p[1]]
    }
    index($0, title) && match($0, /xdg_toplevel@[0-9]+\.set_title\(/) { wanted = toplevel_surface[substr($0, RSTART, RLENGTH - 11)] }
    match($0, /wl_keyboard@[0-9]+\.enter\([0-9]+, wl_surface@[0-9]+/) { focus = substr($0, RSTART, RLENGTH); sub(/.* /, "", focus) }
    /wl_keyboard@[0-9]+\.leave\(/ { focus = "" }
    END { exit !(wanted != "" && focus == wanted) }' "$work/stderr"
}

# Keys reach the program through Weston's output, which must have the X
# focus; Weston then gives them to the surface it has given the keyboard,
# which it does some time after the window shows: a key sent before then
# goes to the window that had the keyboard, or nowhere. So the program's
# window titled TITLE ("=)", the main window, unless told) is waited for.
#   activate WINDOW [TITLE]
activate() {
  xdotool windowactivate --sync "$output" 2>/dev/null || xdotool windowfocus --sync "$output"
  e2e_until "$E2E_WAIT" has_focus "$output" || fail "Weston's output did not take the X keyboard focus within $E2E_WAIT s"
  wait_until_said "the window \"${2:-=)}\" did not take Weston's keyboard focus" has_keyboard "${2:-=)}"
}

# The navy background covers the client area beside and above the panel,
# so its extent is the client area's: at the fixed size, where the window
# shows it. (Seen two pixels around, clear of the title bar's icon.)
check_client_area() {
  local bounds
  bounds=$(import -window "$output" png:- |
    convert png:- -crop "$((image_width + 4))x$((image_height + 4))+$((client_x - 2))+$((client_y - 2))" +repage \
      -fill black +opaque "#000080" -fill white -opaque "#000080" -bordercolor black -border 1 -trim \
      -format '%w %h %X %Y' info: | awk '{ sub(/^\+/, "", $3); sub(/^\+/, "", $4); print $1, $2, $3 - 3, $4 - 3 }')
  [[ $bounds == "$image_width $image_height 0 0" ]] ||
    fail "$1: the navy client area is $bounds (width height left top, from where it belongs)"
}

# Started with the mouse, the cube spins, pixel for pixel as
# wirecube-frames draws it. Qt's title bar offers a maximise
# button: pressed, it asks the compositor to maximise the window, and the
# window stays as it was, at its fixed size and place, and goes on showing
# frames. Then the close box ends the program.
case_spins() {
  weston_start
  launch
  local started=$EPOCHREALTIME
  check_start_spins
  check_frames_picture "$(e2e_shot frame)" "$started"
  check_client_area "after the start"
  local bounds
  bounds=$(window_bounds)
  click_title_button 1
  wait_for_request "set_maximized()"
  e2e_wait_for "$E2E_WAIT" maximise differs_from "$(e2e_shot before)" >/dev/null ||
    fail "no frame was shown after the maximise button"
  kill -0 "$pid" 2>/dev/null || fail "the program ended after the maximise button"
  [[ $(window_bounds) == "$bounds" ]] || fail "the window changed from $bounds to $(window_bounds) (width height left top)"
  check_client_area "after the maximise button"
  close_and_check_exit
}

# The colour dialog's frame, once the dialog shows: "W H X Y" of it on
# Weston's output, and its xdg_surface (for its requests). Its size is the
# window geometry it told the compositor; its place, where the pointer,
# moved onto a part of it that the main window does not cover, enters its
# surface, less the point in the surface the compositor says it entered at.
find_colour_dialog() {
  local main=$1 toplevel surface wl_surface
  toplevel=$(grep -ao 'xdg_toplevel@[0-9]*\.set_title("Select Color")' "$work/stderr" | tail -n 1 | cut -d. -f1)
  read -r surface wl_surface < <(grep -a "get_xdg_surface(new id xdg_surface@[0-9]*, wl_surface@" "$work/stderr" |
    sed 's/.*new id \(xdg_surface@[0-9]*\), \(wl_surface@[0-9]*\).*/\1 \2/' | while read -r s w; do
      grep -aq "$s\.get_toplevel(new id $toplevel)" "$work/stderr" && echo "$s $w"
    done | tail -n 1)
  [[ -n $surface ]] || fail "no xdg_surface of the colour dialog's $toplevel"
  local bounds
  e2e_until 30 while_running dialog_shown || fail "the colour dialog did not show within 30 s"
  local width height
  read -r width height < <(grep -a "$surface\.set_window_geometry(" "$work/stderr" | tail -n 1 |
    sed 's/.*(\([0-9-]*\), \([0-9-]*\), \([0-9]*\), \([0-9]*\)).*/\3 \4/')
  # Wider than the main window, the dialog alone fills the outermost
  # column of both on one side.
  local mx bw bx column
  read -r _ _ mx _ <<<"$main"
  read -r bw _ bx _ <<<"$bounds"
  if ((bx < mx)); then column=$bx; else column=$((bx + bw - 1)); fi
  local top rows
  read -r rows top < <(import -window "$output" png:- | convert png:- -crop "1x$((output_height - 32))+$column+0" +repage \
    -fill white +opaque "#$background" -fill black -opaque "#$background" -bordercolor black -border 1 -trim \
    -format '%h %Y' info: | awk '{ sub(/^\+/, "", $2); print $1, $2 - 1 }')
  local x=$column y=$((top + rows / 2)) entered
  entered=$(grep -ac "wl_pointer@[0-9]*\.enter(" "$work/stderr" || true)
  xdotool mousemove --window "$output" "$x" "$y"
  e2e_until 30 entered_since "$entered" || fail "the pointer did not enter the colour dialog at $x,$y within 30 s"
  local into sx sy
  read -r into sx sy < <(grep -a "wl_pointer@[0-9]*\.enter(" "$work/stderr" | tail -n 1 |
    sed 's/.*enter([0-9]*, \(wl_surface@[0-9]*\), \([0-9-]*\)[0-9.]*, \([0-9-]*\)[0-9.]*).*/\1 \2 \3/')
  [[ $into == "$wl_surface" ]] || fail "the pointer entered $into at $x,$y, not the colour dialog's $wl_surface"
  park_pointer
  echo "$width $height $((x - sx)) $((y - sy)) $surface"
}
# Another window than the main one, MAIN, shows: its BOUNDS.
dialog_shown() { bounds=$(window_bounds) && [[ -n $bounds && $bounds != "$main" ]]; }
# The pointer has entered a surface of the program's more than COUNT times.
entered_since() { (($(grep -ac "wl_pointer@[0-9]*\.enter(" "$work/stderr" || true) > $1)); }

# The background the colour dialog's colour, or no program to wait for.
green_or_ended() { ! kill -0 "$pid" 2>/dev/null || background_is 208040 "$1"; }

# Qt's title bar offers the colour dialog a maximise button as well.
# Pressed, it is refused as the main window's is: the dialog keeps its
# size and goes on answering, to the pointer and the keyboard, and the
# colour typed into it (Alt+H, its HTML field) and Return, its OK, make
# the background that colour.
case_colour_dialog_maximise() {
  weston_start
  launch
  start_spinning
  local main
  main=$(window_bounds)
  xsession_click "$window" "${background_button[@]}"
  park_pointer
  wait_for_request 'set_title("Select Color")'
  local dialog surface
  read -r frame_width frame_height frame_x frame_y surface < <(find_colour_dialog "$main")
  [[ -n $surface ]] || exit 1  # find_colour_dialog has said why
  dialog="$frame_width $frame_height"
  click_title_button 1
  wait_for_request "set_maximized()"
  # A click in the dialog, clear of its controls (in its margin), which a
  # dialog held maximised at its fixed size would answer with a frame.
  click_at $((frame_x + 5)) $((frame_y + frame_height / 2))
  park_pointer
  activate "$output" "Select Color"
  xdotool key alt+h ctrl+a
  xdotool type "#208040"
  xdotool key Return
  read -r frame_width frame_height frame_x frame_y <<<"$main"
  local green
  green=$(e2e_wait_for "$E2E_WAIT" green green_or_ended) || fail "the background is $(pixel_at "$green" 5 5), not 208040"
  kill -0 "$pid" 2>/dev/null ||
    fail "the program ended after the colour dialog's maximise button: $(grep -a 'error' "$work/stderr" | tail -n 2)"
  local sizes
  sizes=$(grep -a "$surface\.set_window_geometry(" "$work/stderr" | sed 's/.*, \([0-9]*\), \([0-9]*\)).*/\1 \2/' | sort -u)
  [[ $sizes == "$dialog" ]] || fail "the colour dialog, $dialog, was sized ${sizes//$'\n'/, }"
  [[ $(window_bounds) == "$main" ]] || fail "the window changed from $main to $(window_bounds) (width height left top)"
  close_and_check_exit
}

# The keyboard alone (see check_keyboard), through Weston.
case_keyboard() {
  weston_start
  launch
  check_keyboard
  close_and_check_exit
}

# "Фона" opens Qt's colour dialog as a window of its own; a colour typed
# into it (Alt+H, its HTML field) and Return make the background that
# colour.
case_background_colour() {
  weston_start
  launch
  start_spinning
  xsession_click "$window" "${background_button[@]}"
  park_pointer
  activate "$output" "Select Color"
  xdotool key alt+h ctrl+a
  xdotool type "#208040"
  xdotool key Return
  local green
  green=$(e2e_wait_for "$E2E_WAIT" green background_is 208040) || fail "the background is $(pixel_at "$green" 5 5), not 208040"
  close_and_check_exit
}

# On an output Weston scales by 2, as a high-density desktop does, the
# program lays the window out for 192 dots per inch: twice the size in the
# display's pixels (the font's height 26 over 13), the same in Weston's.
# The drawing is magnified by 2 (see check_edges).
case_scaled() {
  scale=2 output_width=700
  read -r _ _ image_width image_height < <(layout_bounds Image1 26)
  read -r _ panel_top _ _ < <(layout_bounds Panel1 26)
  weston_start
  launch
  check_edges 26 2
  check_client_area "at scale 2"
  close_and_check_exit
}

# Without Qt's Wayland platform (qt6-wayland), Qt runs the program
# through XWayland, an X11 program of the compositor's: the same window,
# framed by Weston's own window manager, which the X11 steps drive. That
# manager closes no window on request; the session's end does.
case_xwayland() {
  weston_start --xwayland
  DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" | head -n 1)
  [[ -n $DISPLAY ]] || fail "Weston started no XWayland: $(tail -n 3 "$work/weston.log")"
  e2e_launch env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program"
  check_start_spins
  e2e_close_window() { kill -TERM "$pid"; }
  close_and_check_exit
}

# The window tells the compositor the id of its desktop entry, which docks
# match it by.
case_app_id() {
  weston_start
  launch
  wait_for_request 'set_app_id("io.github.wirecube.wirecube")'
  close_and_check_exit
}

e2e_begin
"case_$case_name"
echo "PASS: $case_name"
