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
  if (Shown.Width != pixels.Width || Shown.Height != pixels.Height) {
    Shown = {pixels.Width, pixels.Height, {}};
    Shown.Pixels.assign(pixels.Pixels.size(), PixelFromColor(Window.Color));
  }
  const int left = std::max(changed.Left, 0);
  const int right = std::min(changed.Right, pixels.Width);
  for (int y = std::max(changed.Top, 0); y < std::min(changed.Bottom, pixels.Height) && left < right; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * pixels.Width;
    std::copy(pixels.Pixels.begin() + row + left, pixels.Pixels.begin() + row + right, Shown.Pixels.begin() + row + left);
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
