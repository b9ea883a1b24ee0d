// The headless window and the keyboard rules every backend keeps.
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

int THeadlessWindow::PositionOf(const THeadlessControl* control) const {
  const auto it = std::find(TabChain.begin(), TabChain.end(), control);
  return it == TabChain.end() ? -1 : static_cast<int>(it - TabChain.begin());
}

bool THeadlessWindow::IsTabStop(const THeadlessControl& control) { return control.TabStop && control.Enabled; }

THeadlessControl* THeadlessWindow::NextTabStop(int from, int step) const {
  const int count = static_cast<int>(TabChain.size());
  if (from < 0) from = step > 0 ? -1 : count;
  for (int i = 1; i <= count; ++i) {
    const int at = ((from + step * i) % count + count) % count;
    if (IsTabStop(*TabChain[at])) return TabChain[at];
  }
  return nullptr;
}

void THeadlessWindow::ChooseInGroup(int step) {
  std::vector<THeadlessControl*> group;
  for (THeadlessControl* item : TabChain) {
    if (item->Kind == TNativeKind::RadioButton && item->Parent == FFocused->Parent) group.push_back(item);
  }
  const int count = static_cast<int>(group.size());
  const int at = static_cast<int>(std::find(group.begin(), group.end(), FFocused) - group.begin());
  for (int i = 1; i < count; ++i) {
    THeadlessControl* item = group[((at + step * i) % count + count) % count];
    if (!item->Enabled) continue;
    FFocused = item;
    item->Click();
    return;
  }
}

void THeadlessWindow::PressKey(THeadlessKey key) {
  const int position = PositionOf(FFocused);
  switch (key) {
    case THeadlessKey::Tab:
    case THeadlessKey::ShiftTab:
      if (THeadlessControl* next = NextTabStop(position, key == THeadlessKey::Tab ? 1 : -1)) FFocused = next;
      return;
    default: break;
  }
  if (FFocused == nullptr) return;
  const bool radio = FFocused->Kind == TNativeKind::RadioButton;
  switch (key) {
    case THeadlessKey::Up:
    case THeadlessKey::Left:
      if (radio) ChooseInGroup(-1);
      break;
    case THeadlessKey::Down:
    case THeadlessKey::Right:
      if (radio) ChooseInGroup(1);
      break;
    case THeadlessKey::Space: FFocused->Click(); break;
    case THeadlessKey::Return:
      if (!radio) FFocused->Click();
      break;
    default: break;
  }
}

void THeadlessWindow::ControlGone(THeadlessControl& control) {
  if (FFocused == &control) FFocused = nullptr;
  TabChain.erase(std::remove(TabChain.begin(), TabChain.end(), &control), TabChain.end());
}
