// Where a window goes on the screen: where it was designed to be, as far as
// the screen's work area lets it.
#pragma once

#include "platform/core/Backend.h"

struct TFramePosition {
  int Left = 0, Top = 0;
};

// The frame's outer top-left corner for a frame of width × height designed
// at (left, top): kept where the whole frame fits in area; otherwise moved
// along each axis just enough to fit, or to the area's start along an axis
// where the frame is larger than the area.
TFramePosition PlaceFrame(int left, int top, int width, int height, const TScreenArea& area);

// The same along one axis: where a frame of size designed at designed
// starts in the area from areaStart of areaSize. The page places its
// windows and dialogs by this too.
int PlaceAlong(int designed, int size, int areaStart, int areaSize);
