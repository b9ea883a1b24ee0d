// The core's placement rule for the page: library_placement.js keeps its
// windows and dialogs in the visible area by the rule the desktops use.
#include <emscripten/emscripten.h>

#include "platform/core/Placement.h"

// All in whole display pixels, as the core's rule is.
extern "C" EMSCRIPTEN_KEEPALIVE int wirecube_place_along(int designed, int size, int areaStart, int areaSize) {
  return PlaceAlong(designed, size, areaStart, areaSize);
}
