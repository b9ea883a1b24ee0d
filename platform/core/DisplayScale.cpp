// The window's scale: the display's, capped where the frame would no longer
// fit, and split into a whole magnification and the rest.
#include "platform/core/DisplayScale.h"

#include <algorithm>
#include <cmath>

// A layout smaller than designed would cut off the cube, whose size is
// fixed in pixels of its canvas: the scale never goes below 1.
TWindowScale ScaleForDisplay(double displayScale) {
  TWindowScale scale;
  scale.Scale = std::max(1.0, displayScale);
  scale.Magnification = static_cast<int>(std::floor(scale.Scale));
  scale.Rest = scale.Scale / scale.Magnification;
  return scale;
}

TWindowScale ScaleForWorkArea(double displayScale, int clientWidth, int clientHeight, const TFrameMargins& margins,
                              const TScreenArea& area) {
  const int width = area.Width - margins.Left - margins.Right;
  const int height = area.Height - margins.Top - margins.Bottom;
  // The axis with the smaller room for its size limits the ratio; compared
  // as products so that equal ratios compare equal.
  const bool byWidth = static_cast<long long>(width) * clientHeight <= static_cast<long long>(height) * clientWidth;
  const int numerator = byWidth ? width : height;
  const int denominator = byWidth ? clientWidth : clientHeight;
  // Where not even the designed size fits, the scale is 1 and the frame is
  // placed with its caption on the screen.
  if (numerator < denominator || denominator <= 0) return ScaleForDisplay(std::min(displayScale, 1.0));
  TWindowScale scale = ScaleForDisplay(std::min(displayScale, static_cast<double>(numerator) / denominator));
  scale.Fits = true;
  scale.FitNumerator = numerator;
  scale.FitDenominator = denominator;
  return scale;
}
