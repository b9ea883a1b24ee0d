// Controls as HTML elements.
#include "platform/web/WebControl.h"

#include <algorithm>

#include "platform/web/WebWindow.h"

void RgbaFromPixels(const std::uint32_t* pixels, std::size_t count, std::uint32_t* rgba) {
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t pixel = pixels[i];
    rgba[i] = 0xFF000000u | (pixel << 16 & 0xFF0000u) | (pixel & 0xFF00u) | (pixel >> 16 & 0xFFu);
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

// Rgba keeps the picture from one Present to the next: only the rows of
// the changed rectangle are converted again, and only it is drawn.
void TWebControl::Present(const TPixelBuffer& pixels, const TRect& changed) {
  const std::size_t count = static_cast<std::size_t>(pixels.Width) * pixels.Height;
  TRect area = changed;
  if (Rgba.size() != count) {
    Rgba.resize(count);
    area = {0, 0, pixels.Width, pixels.Height};
  }
  const int left = std::max(area.Left, 0);
  const int top = std::max(area.Top, 0);
  const int right = std::min(area.Right, pixels.Width);
  const int bottom = std::min(area.Bottom, pixels.Height);
  if (left >= right || top >= bottom) return;
  for (int y = top; y < bottom; ++y) {
    const std::size_t at = static_cast<std::size_t>(y) * pixels.Width + left;
    RgbaFromPixels(pixels.Pixels.data() + at, static_cast<std::size_t>(right - left), Rgba.data() + at);
  }
  wirecube_control_present(Node, Rgba.data(), pixels.Width, pixels.Height, left, top, right - left, bottom - top);
}

void TWebControl::SetMagnification(int magnification) { wirecube_control_magnification(Node, magnification); }

// The user clicked the element: an enabled control reports it.
void TWebControl::WebEvent(TWebEventKind kind, int) noexcept {
  if (kind == TWebEventKind::Click && Enabled) Events.NativeEvent();
}
