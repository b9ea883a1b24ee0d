// The window in the page and its keyboard. The browser's own keyboard
// handling is held back in the window (library_wirecube.js): Tab, the
// arrows on radio buttons, Space and Return come here and go on to the
// core, which says what they do, as on every other backend.
#include "platform/web/WebWindow.h"

#include <algorithm>
#include <utility>

#include "platform/web/WebControl.h"

namespace {

// The keys the window handles, by the names the page gives them (the
// browser's KeyboardEvent.key, and Tab with Shift held).
void TellPageTheKeys() {
  for (const auto& [name, key] :
       {std::pair{"Tab", TNativeKey::Tab}, std::pair{"Shift+Tab", TNativeKey::ShiftTab},
        std::pair{"ArrowUp", TNativeKey::Up}, std::pair{"ArrowDown", TNativeKey::Down},
        std::pair{"ArrowLeft", TNativeKey::Left}, std::pair{"ArrowRight", TNativeKey::Right},
        std::pair{" ", TNativeKey::Space}, std::pair{"Enter", TNativeKey::Return}}) {
    wirecube_key(name, static_cast<int>(key));
  }
}

}  // namespace

TWebWindow::TWebWindow(INativeEventSink& onClose, INativeKeySink& onKey, TWebEvents& queue)
    : OnClose(onClose), OnKey(onKey), Queue(queue), Target(queue.Register(*this)) {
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

TFrameMargins TWebWindow::FrameMargins() {
  int margins[4] = {};
  wirecube_window_margins(Node, margins);
  return {margins[0], margins[1], margins[2], margins[3]};
}

void TWebWindow::SetColor(TColor rgb) {
  Color = rgb;
  wirecube_window_color(Node, PageRgb(rgb));
}

void TWebWindow::SetFont(const TFontSpec& font) {
  wirecube_window_font(Node, font.Name.c_str(), font.Height, PageRgb(font.Color));
}

void TWebWindow::SetIcon(const TPixelBuffer& icon) {
  const std::size_t count = static_cast<std::size_t>(icon.Width) * icon.Height;
  std::vector<std::uint32_t> rgba(count);
  RgbaFromPixels(icon.Pixels.data(), count, rgba.data());
  wirecube_window_icon(Node, rgba.data(), icon.Width, icon.Height);
}

// Tab goes to the core, which moves the focus along the chain itself.
void TWebWindow::SetTabChain(const std::vector<INativeControl*>&) {}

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
  Controls.erase(std::remove(Controls.begin(), Controls.end(), &control), Controls.end());
}

void TWebWindow::WebEvent(TWebEventKind kind, int arg) noexcept {
  if (kind == TWebEventKind::Close) OnClose.NativeEvent();
  // The page has its keys' numbers from TellPageTheKeys.
  if (kind == TWebEventKind::Key) OnKey.NativeKey(static_cast<TNativeKey>(arg));
}
