// Controls as HTML elements.
#include "platform/web/WebControl.h"

#include "platform/web/WebWindow.h"

void RgbaFromPixels(const std::uint32_t* pixels, std::size_t count, std::uint8_t* rgba) {
  for (std::size_t i = 0; i < count; ++i, rgba += 4) {
    const std::uint32_t pixel = pixels[i];
    rgba[0] = static_cast<std::uint8_t>(pixel >> 16);
    rgba[1] = static_cast<std::uint8_t>(pixel >> 8);
    rgba[2] = static_cast<std::uint8_t>(pixel);
    rgba[3] = 0xFF;
  }
}

namespace {

// What the page makes for a kind of control.
const char* PageKind(TNativeKind kind) {
  switch (kind) {
    case TNativeKind::Panel: return "panel";
    case TNativeKind::GroupBox: return "group";
    case TNativeKind::Button: return "button";
    case TNativeKind::RadioButton: return "radio";
    case TNativeKind::Image: return "image";
  }
  return "";
}

}  // namespace

TWebControl::TWebControl(TNativeKind kind, TWebWindow& window, TWebControl* parent, INativeEventSink& events,
                         TWebEvents& queue)
    : Kind(kind), Window(window), Events(events), Queue(queue), Target(queue.Register(*this)) {
  Node = wirecube_control_new(PageKind(kind), window.Node, parent != nullptr ? parent->Node : 0, Target);
  Window.ControlMade(*this);
}

TWebControl::~TWebControl() {
  Window.ControlGone(*this);
  Queue.Unregister(Target);
  wirecube_node_remove(Node);
}

void TWebControl::SetBounds(int left, int top, int width, int height) {
  Width = width;
  Height = height;
  wirecube_control_bounds(Node, left, top, width, height);
}

void TWebControl::SetText(const std::string& text) { wirecube_control_text(Node, text.c_str()); }

void TWebControl::SetEnabled(bool enabled) {
  Enabled = enabled;
  wirecube_control_enabled(Node, enabled);
}

void TWebControl::SetChecked(bool checked) { wirecube_control_checked(Node, checked); }

void TWebControl::SetTabStop(bool tabStop) { wirecube_control_tab_stop(Node, tabStop); }

void TWebControl::Present(const TPixelBuffer& pixels) {
  const std::size_t count = static_cast<std::size_t>(pixels.Width) * pixels.Height;
  Rgba.resize(count * 4);
  RgbaFromPixels(pixels.Pixels.data(), count, Rgba.data());
  wirecube_control_present(Node, Rgba.data(), pixels.Width, pixels.Height);
}

// The user clicked the element: an enabled control reports it.
void TWebControl::WebEvent(TWebEventKind kind, int) noexcept {
  if (kind == TWebEventKind::Click && Enabled) Events.NativeEvent();
}
