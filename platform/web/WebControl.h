// A native control of the web backend: an HTML element in the window's
// client area (a panel, a fieldset, a button, a labelled radio input or a
// canvas).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Backend.h"
#include "platform/web/WebEvents.h"

class TWebWindow;

class TWebControl : public INativeControl, private IWebEventTarget {
 public:
  TWebControl(TNativeKind kind, TWebWindow& window, TWebControl* parent, INativeEventSink& events,
              TWebEvents& queue);
  ~TWebControl() override;
  TWebControl(const TWebControl&) = delete;
  TWebControl& operator=(const TWebControl&) = delete;

  void SetBounds(int left, int top, int width, int height) override;
  void SetText(const std::string& text) override;
  void SetEnabled(bool enabled) override;
  void SetChecked(bool checked) override;
  void SetTabStop(bool tabStop) override;
  void Present(const TPixelBuffer& pixels, const TRect& changed) override;
  void SetMagnification(int magnification) override;

  const TNativeKind Kind;
  // The element's number in the page.
  int Node = 0;
  int Width = 0, Height = 0;
  bool Enabled = true;

 private:
  void WebEvent(TWebEventKind kind, int arg) noexcept override;

  TWebWindow& Window;
  INativeEventSink& Events;
  TWebEvents& Queue;
  const int Target;
  // The last frame's pixels in the byte order the page's canvas takes,
  // kept to reuse the memory: the page copies them when it draws.
  std::vector<std::uint32_t> Rgba;
};
