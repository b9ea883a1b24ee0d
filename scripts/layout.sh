# Where the window's controls are, read from the layout the program itself
# loads (app/Unit1.layout), for the scripts that click them; sourced.
#   layout_centre NAME [M D]       the middle of control NAME, "X Y" in the
#                                  window's client pixels
#   layout_item NAME INDEX [M D]   the radio button of item INDEX of radio
#                                  group NAME, at its indicator
# M D: the layout scaled by M/D, as on a display with larger fonts (16 13
# at 120 dots per inch), each value rounded as the program rounds it.

LAYOUT_FILE="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/app/Unit1.layout"

# Prints "LEFT TOP WIDTH HEIGHT" of NAME in client pixels (its parents'
# offsets added), scaled by M/D.
layout_bounds() {
  awk -v name="$1" -v m="${2:-1}" -v d="${3:-1}" '
    function scaled(v,   p) { p = v * m; return p < 0 ? -int((-p + int(d / 2)) / d) : int((p + int(d / 2)) / d) }
    BEGIN { found = -1 }
    # Every block opens a level; only a component names it.
    /\{ *$/ {
      depth++; left[depth] = 0; top[depth] = 0; component[depth] = ""
      if ($0 ~ /^ *[A-Za-z0-9_]+: *T[A-Za-z0-9]+ *\{ *$/) { component[depth] = $1; sub(/:$/, "", component[depth]) }
      if (component[depth] == name) found = depth
      next
    }
    /^ *\} *$/ {
      if (found == depth) {
        x = 0; y = 0
        for (i = 2; i <= depth; i++) { x += scaled(left[i]); y += scaled(top[i]) }
        print x, y, scaled(width), scaled(height); exit
      }
      depth--; next
    }
    $1 == "Left" { left[depth] = $3 }
    $1 == "Top" { top[depth] = $3 }
    found == depth && $1 == "Width" { width = $3 }
    found == depth && $1 == "Height" { height = $3 }
  ' "$LAYOUT_FILE"
}

layout_centre() {
  local left top width height
  read -r left top width height < <(layout_bounds "$@")
  [[ -n $height ]] || { echo "no control $1 in the layout" >&2; return 1; }
  echo "$((left + width / 2)) $((top + height / 2))"
}

# The items share the space below the group's caption line (the text
# height, 13 pixels unscaled) evenly, one column, inset 8 pixels from the
# left; the indicator is the first 13 pixels or so of an item.
layout_item() {
  local name=$1 index=$2 m=${3:-1} d=${4:-1}
  local left top width height count text
  read -r left top width height < <(layout_bounds "$name" "$m" "$d")
  [[ -n $height ]] || { echo "no control $name in the layout" >&2; return 1; }
  count=$(awk -v name="$name" '$1 == name":" { inside = 1 } inside && $1 == "Items" { print gsub(/"[^"]*"/, ""); exit }' "$LAYOUT_FILE")
  text=$(((13 * m + d / 2) / d))
  local area=$((height - text - 5))
  local itemHeight=$((area / count))
  local itemTop=$((text + 1 + (area % count) / 2 + index * itemHeight))
  echo "$((left + 8 + 6)) $((top + itemTop + itemHeight / 2))"
}
