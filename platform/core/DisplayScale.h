// How much larger than designed a window is laid out on a display, and by
// how many whole pixels its pictures are magnified.
#pragma once

#include "platform/core/Backend.h"

struct TWindowScale {
  // s: the display's scale as far as the whole frame fits, never below 1.
  double Scale = 1;
  // m = floor(s): each picture's pixel shows as an m×m block.
  int Magnification = 1;
  // d = s / m: what the layout grows by beyond the magnification.
  double Rest = 1;
  // Whether the frame fits the work area at the designed size; then the
  // layout before its magnification grows at most by FitNumerator /
  // FitDenominator, the largest ratio at which the whole frame, magnified
  // by m, still fits to the pixel.
  bool Fits = false;
  int FitNumerator = 1;
  int FitDenominator = 1;
};

// For a display of displayScale (dots per inch / 96), a client area
// designed clientWidth × clientHeight, framed by margins, on area.
TWindowScale ScaleForWorkArea(double displayScale, int clientWidth, int clientHeight, const TFrameMargins& margins,
                              const TScreenArea& area);

// Where the work area is unknown: the display's scale, never below 1.
TWindowScale ScaleForDisplay(double displayScale);
