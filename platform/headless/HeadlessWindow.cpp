// The headless window: its focus, and the keys a user presses there.
#include "platform/headless/HeadlessWindow.h"

#include <algorithm>

#include "platform/headless/HeadlessControl.h"

void THeadlessWindow::SetClientSize(int width, int height) {
  ClientWidth = width;
  ClientHeight = height;
}

void THeadlessWindow::SetPosition(int left, int top) {
  Left = left;
  Top = top;
}

void THeadlessWindow::SetTabChain(const std::vector<INativeControl*>& chain) {
  TabChain.clear();
  for (INativeControl* control : chain) TabChain.push_back(static_cast<THeadlessControl*>(control));
}

void THeadlessWindow::Focus(INativeControl& control) { FFocused = static_cast<THeadlessControl*>(&control); }

INativeControl* THeadlessWindow::FocusedControl() { return FFocused; }

void THeadlessWindow::PressKey(THeadlessKey key) {
  const TKeyOutcome outcome = OutcomeOfKeyIn(TabChain, FFocused, key);
  if (outcome.Focus >= 0) FFocused = TabChain[outcome.Focus];
  if (outcome.Click >= 0) TabChain[outcome.Click]->Click();
}

void THeadlessWindow::ControlGone(THeadlessControl& control) {
  if (FFocused == &control) FFocused = nullptr;
  TabChain.erase(std::remove(TabChain.begin(), TabChain.end(), &control), TabChain.end());
}
