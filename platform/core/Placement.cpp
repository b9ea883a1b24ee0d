// Fitting a window's frame into the work area, one axis at a time.
#include "platform/core/Placement.h"

#include <algorithm>

// A frame larger than the area starts where the area does: its caption and
// close box are what the user needs to reach.
int PlaceAlong(int designed, int size, int areaStart, int areaSize) {
  if (size >= areaSize) return areaStart;
  return std::clamp(designed, areaStart, areaStart + areaSize - size);
}

TFramePosition PlaceFrame(int left, int top, int width, int height, const TScreenArea& area) {
  return {PlaceAlong(left, width, area.Left, area.Width), PlaceAlong(top, height, area.Top, area.Height)};
}
