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

namespace {

// The ratio a client area grows by to fill the room, width × height, on
// the axis with the smaller room for its size; compared as products so that
// equal ratios compare equal.
void Fill(int width, int height, int clientWidth, int clientHeight, int& numerator, int& denominator) {
  const bool byWidth = static_cast<long long>(width) * clientHeight <= static_cast<long long>(height) * clientWidth;
  numerator = byWidth ? width : height;
  denominator = byWidth ? clientWidth : clientHeight;
}

}  // namespace

TWindowScale ScaleForWorkArea(double displayScale, int clientWidth, int clientHeight, const TFrameMargins& margins,
                              const TScreenArea& area) {
  const int width = area.Width - margins.Left - margins.Right;
  const int height = area.Height - margins.Top - margins.Bottom;
  int numerator = 0, denominator = 0;
  Fill(width, height, clientWidth, clientHeight, numerator, denominator);
  // Where not even the designed size fits, the scale is 1 and the frame is
  // placed with its caption on the screen.
  if (numerator < denominator || denominator <= 0) return ScaleForDisplay(std::min(displayScale, 1.0));
  TWindowScale scale = ScaleForDisplay(std::min(displayScale, static_cast<double>(numerator) / denominator));
  scale.Fits = true;
  // The layout is magnified by m after it grows: it may fill only the room
  // a whole m-th of which is left, so that m times it still fits.
  const int m = scale.Magnification;
  Fill(width / m, height / m, clientWidth, clientHeight, scale.FitNumerator, scale.FitDenominator);
  return scale;
}
