// The headless window: its focus and tab chain.
#include "platform/headless/HeadlessWindow.h"

#include <algorithm>

#include "platform/headless/HeadlessControl.h"

// Keeps what it is given in plain fields; the focus and tab chain are bare pointers to controls it
// does not own, so each control must report its end through ControlGone.
void THeadlessWindow::SetClientSize(int width, int height) {
  ClientWidth = width;
  ClientHeight = height;
}

void THeadlessWindow::SetPosition(int left, int top) {
  Left = left;
  Top = top;
  Positioned = true;
}

void THeadlessWindow::SetTabChain(const std::vector<INativeControl*>& chain) {
  TabChain.clear();
  for (INativeControl* control : chain) TabChain.push_back(static_cast<THeadlessControl*>(control));
}

void THeadlessWindow::Focus(INativeControl& control) { FFocused = static_cast<THeadlessControl*>(&control); }

INativeControl* THeadlessWindow::FocusedControl() { return FFocused; }

void THeadlessWindow::ControlGone(THeadlessControl& control) {
  // Focus falls to no control, not to the next in the chain.
  if (FFocused == &control) FFocused = nullptr;
  // The controls that remain keep their tab order.
  TabChain.erase(std::remove(TabChain.begin(), TabChain.end(), &control), TabChain.end());
}
