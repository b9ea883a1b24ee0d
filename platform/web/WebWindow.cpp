// The window in the page and its keyboard. The browser's own keyboard
// handling is held back in the window (library_wirecube.js): Tab, the
// arrows on radio buttons, Space and Return come here and follow the
// window's rules, the same as on every other backend.
#include "platform/web/WebWindow.h"

#include <algorithm>
#include <utility>

#include "platform/web/WebControl.h"

TWebWindow::TWebWindow(INativeEventSink& onClose, TWebEvents& queue)
    : OnClose(onClose), Queue(queue), Target(queue.Register(*this)) {
  Node = wirecube_window_new(Target);
}

TWebWindow::~TWebWindow() {
  Queue.Unregister(Target);
  wirecube_node_remove(Node);
}

void TWebWindow::SetCaption(const std::string& caption) { wirecube_window_caption(Node, caption.c_str()); }

void TWebWindow::SetClientSize(int width, int height) { wirecube_window_size(Node, width, height); }

void TWebWindow::SetPosition(int left, int top) { wirecube_window_position(Node, left, top); }

void TWebWindow::SetColor(TColor rgb) {
  Color = rgb;
  wirecube_window_color(Node, rgb);
}

void TWebWindow::SetFont(const TFontSpec& font) { wirecube_window_font(Node, font.Name.c_str(), font.Height, font.Color); }

void TWebWindow::SetIcon(const TPixelBuffer& icon) {
  const std::size_t count = static_cast<std::size_t>(icon.Width) * icon.Height;
  std::vector<std::uint8_t> rgba(count * 4);
  RgbaFromPixels(icon.Pixels.data(), count, rgba.data());
  wirecube_window_icon(Node, rgba.data(), icon.Width, icon.Height);
}

void TWebWindow::SetTabChain(const std::vector<INativeControl*>& chain) {
  TabChain.clear();
  for (INativeControl* control : chain) TabChain.push_back(static_cast<TWebControl*>(control));
}

// A hidden element takes no focus: what the window was given before it was
// shown, it takes as it shows.
void TWebWindow::Show() {
  wirecube_window_show(Node);
  Shown = true;
  if (FocusOnShow != nullptr) wirecube_focus(std::exchange(FocusOnShow, nullptr)->Node);
}

void TWebWindow::Focus(INativeControl& control) {
  auto& web = static_cast<TWebControl&>(control);
  if (Shown) {
    wirecube_focus(web.Node);
  } else {
    FocusOnShow = &web;
  }
}

TWebControl* TWebWindow::Focused() const {
  if (!Shown) return FocusOnShow;
  const int node = wirecube_focused(Node);
  for (TWebControl* control : Controls) {
    if (control->Node == node) return control;
  }
  return nullptr;
}

INativeControl* TWebWindow::FocusedControl() { return Focused(); }

void TWebWindow::ControlMade(TWebControl& control) { Controls.push_back(&control); }

void TWebWindow::ControlGone(TWebControl& control) {
  if (FocusOnShow == &control) FocusOnShow = nullptr;
  for (auto* list : {&Controls, &TabChain}) list->erase(std::remove(list->begin(), list->end(), &control), list->end());
}

int TWebWindow::PositionOf(const TWebControl* control) const {
  const auto it = std::find(TabChain.begin(), TabChain.end(), control);
  return it == TabChain.end() ? -1 : static_cast<int>(it - TabChain.begin());
}

TWebControl* TWebWindow::NextTabStop(int from, int step) const {
  const int count = static_cast<int>(TabChain.size());
  if (from < 0) from = step > 0 ? -1 : count;
  for (int i = 1; i <= count; ++i) {
    TWebControl* candidate = TabChain[((from + step * i) % count + count) % count];
    if (candidate->TabStop && candidate->Enabled) return candidate;
  }
  return nullptr;
}

void TWebWindow::ChooseInGroup(TWebControl& focused, int step) {
  std::vector<TWebControl*> group;
  for (TWebControl* item : TabChain) {
    if (item->Kind == TNativeKind::RadioButton && item->Parent == focused.Parent) group.push_back(item);
  }
  const int count = static_cast<int>(group.size());
  const int at = static_cast<int>(std::find(group.begin(), group.end(), &focused) - group.begin());
  for (int i = 1; i < count; ++i) {
    TWebControl* item = group[((at + step * i) % count + count) % count];
    if (!item->Enabled) continue;
    Focus(*item);
    item->Click();
    return;
  }
}

void TWebWindow::PressKey(TWebKey key) {
  TWebControl* focused = Focused();
  if (key == TWebKey::Tab || key == TWebKey::ShiftTab) {
    if (TWebControl* next = NextTabStop(PositionOf(focused), key == TWebKey::Tab ? 1 : -1)) Focus(*next);
    return;
  }
  if (focused == nullptr) return;
  const bool radio = focused->Kind == TNativeKind::RadioButton;
  switch (key) {
    case TWebKey::Up:
    case TWebKey::Left:
      if (radio) ChooseInGroup(*focused, -1);
      break;
    case TWebKey::Down:
    case TWebKey::Right:
      if (radio) ChooseInGroup(*focused, 1);
      break;
    case TWebKey::Space: focused->Click(); break;
    case TWebKey::Return:
      if (!radio) focused->Click();
      break;
    default: break;
  }
}

void TWebWindow::WebEvent(TWebEventKind kind, int arg) noexcept {
  if (kind == TWebEventKind::Close) OnClose.NativeEvent();
  if (kind == TWebEventKind::Key) PressKey(static_cast<TWebKey>(arg));
}
