// Headless controls.
#include "platform/headless/HeadlessControl.h"

#include <algorithm>
#include <cstddef>

#include "platform/core/Canvas.h"
#include "platform/headless/HeadlessWindow.h"

THeadlessControl::THeadlessControl(TNativeKind kind, THeadlessWindow& window, THeadlessControl* parent,
                                   INativeEventSink& events)
    : Kind(kind), Window(window), Parent(parent), Events(events) {}

THeadlessControl::~THeadlessControl() { Window.ControlGone(*this); }

void THeadlessControl::SetBounds(int left, int top, int width, int height) {
  Left = left;
  Top = top;
  Width = width;
  Height = height;
}

void THeadlessControl::Present(const TPixelBuffer& pixels, const TRect& changed) {
  const int m = Magnification;
  if (Shown.Width != pixels.Width * m || Shown.Height != pixels.Height * m) {
    Shown = {pixels.Width * m, pixels.Height * m, {}};
    Shown.Pixels.assign(static_cast<std::size_t>(Shown.Width) * Shown.Height, PixelFromColor(Window.Color));
  }
  const int left = std::max(changed.Left, 0);
  const int right = std::min(changed.Right, pixels.Width);
  for (int y = std::max(changed.Top, 0); y < std::min(changed.Bottom, pixels.Height) && left < right; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * pixels.Width;
    for (int blockRow = 0; blockRow < m; ++blockRow) {
      const std::size_t shownRow = (static_cast<std::size_t>(y) * m + blockRow) * Shown.Width;
      for (int x = left; x < right; ++x) {
        std::fill_n(Shown.Pixels.begin() + static_cast<std::ptrdiff_t>(shownRow + static_cast<std::size_t>(x) * m), m,
                    pixels.Pixels[row + x]);
      }
    }
  }
  LastChanged = changed;
  ++PresentCount;
}

// A button or a radio button takes the focus as the mouse presses it, as
// on the desktops users know.
void THeadlessControl::Click() {
  if (!Enabled) return;
  if (Kind == TNativeKind::Button || Kind == TNativeKind::RadioButton) Window.Focus(*this);
  Events.NativeEvent();
}
