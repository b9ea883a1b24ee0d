// The window in the page and its keyboard. The browser's own keyboard
// handling is held back in the window (library_wirecube.js): Tab, the
// arrows on radio buttons, Space and Return come here and follow the
// window's rules, the same as on every other backend.
#include "platform/web/WebWindow.h"

#include <algorithm>
#include <utility>

#include "platform/web/WebControl.h"

namespace {

// The keys the window handles, by the names the page gives them (the
// browser's KeyboardEvent.key, and Tab with Shift held).
void TellPageTheKeys() {
  for (const auto& [name, key] :
       {std::pair{"Tab", TChainKey::Tab}, std::pair{"Shift+Tab", TChainKey::ShiftTab},
        std::pair{"ArrowUp", TChainKey::Up}, std::pair{"ArrowDown", TChainKey::Down},
        std::pair{"ArrowLeft", TChainKey::Left}, std::pair{"ArrowRight", TChainKey::Right},
        std::pair{" ", TChainKey::Space}, std::pair{"Enter", TChainKey::Return}}) {
    wirecube_key(name, static_cast<int>(key));
  }
}

}  // namespace

TWebWindow::TWebWindow(INativeEventSink& onClose, TWebEvents& queue)
    : OnClose(onClose), Queue(queue), Target(queue.Register(*this)) {
  TellPageTheKeys();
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
  wirecube_window_color(Node, PageRgb(rgb));
}

void TWebWindow::SetFont(const TFontSpec& font) {
  wirecube_window_font(Node, font.Name.c_str(), font.Height, PageRgb(font.Color));
}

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

void TWebWindow::PressKey(TChainKey key) {
  const TKeyOutcome outcome = OutcomeOfKeyIn(TabChain, Focused(), key);
  if (outcome.Focus >= 0) Focus(*TabChain[outcome.Focus]);
  if (outcome.Click >= 0) TabChain[outcome.Click]->Click();
}

void TWebWindow::WebEvent(TWebEventKind kind, int arg) noexcept {
  if (kind == TWebEventKind::Close) OnClose.NativeEvent();
  // The page has its keys' numbers from TellPageTheKeys.
  if (kind == TWebEventKind::Key) PressKey(static_cast<TChainKey>(arg));
}
