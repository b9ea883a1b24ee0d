# Where the window's controls are, for the scripts that click them: as the
# program itself lays them out, read from wirecube-frames --layout (the
# frame driver WIRECUBE_FRAMES names); sourced.
#   layout_bounds NAME [TEXT [ROOM]]      "LEFT TOP WIDTH HEIGHT" of
#                                         control NAME in the window's
#                                         client pixels
#   layout_centre NAME [TEXT [ROOM]]      the middle of control NAME, "X Y"
#   layout_item NAME INDEX [TEXT [ROOM]]  the radio button of item INDEX of
#                                         radio group NAME, at its
#                                         indicator, "X Y"
# TEXT: laid out for a display whose text is TEXT pixels high (16 at 120
# dots per inch), not 13 as the window was designed. ROOM: WxH, the most
# the work area leaves for the client area once the frame is taken off;
# the layout grows no further than fits it (no bound if empty).

layout_bounds() {
  local name=$1 listing control left top width height
  [[ -n ${WIRECUBE_FRAMES:-} ]] || { echo "WIRECUBE_FRAMES names no frame driver to lay the window out" >&2; return 1; }
  listing=$("$WIRECUBE_FRAMES" --layout ${2:+--text-height "$2"} ${3:+--room "$3"}) || return 1
  while read -r control left top width height; do
    if [[ $control == "$name" ]]; then
      echo "$left $top $width $height"
      return 0
    fi
  done <<<"$listing"
  echo "no control $name in the layout" >&2
  return 1
}

layout_centre() {
  local left top width height
  read -r left top width height < <(layout_bounds "$@")
  [[ -n $height ]] || return 1
  echo "$((left + width / 2)) $((top + height / 2))"
}

# The indicator is the first 13 pixels or so of an item: clicked there, the
# item is chosen on every toolkit, whatever the width of its caption.
layout_item() {
  local left top width height
  read -r left top width height < <(layout_bounds "$1.Items[$2]" "${3:-}" "${4:-}")
  [[ -n $height ]] || return 1
  echo "$((left + 6)) $((top + height / 2))"
}
