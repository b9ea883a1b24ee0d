// Headless controls.
#include "platform/headless/HeadlessControl.h"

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

void THeadlessControl::Present(const TPixelBuffer& pixels) {
  Shown = pixels;
  ++PresentCount;
}

// A button or a radio button takes the focus as the mouse presses it, as
// on the desktops users know.
void THeadlessControl::Click() {
  if (!Enabled) return;
  if (Kind == TNativeKind::Button || Kind == TNativeKind::RadioButton) Window.Focus(*this);
  Events.NativeEvent();
}
