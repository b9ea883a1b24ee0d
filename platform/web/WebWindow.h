// The web backend's window: a frame in the page with a title bar and a
// close box, and the keyboard focus.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Backend.h"
#include "platform/web/WebEvents.h"

class TWebControl;

class TWebWindow : public INativeWindow, private IWebEventTarget {
 public:
  TWebWindow(INativeEventSink& onClose, INativeKeySink& onKey, TWebEvents& queue);
  ~TWebWindow() override;
  TWebWindow(const TWebWindow&) = delete;
  TWebWindow& operator=(const TWebWindow&) = delete;

  void SetCaption(const std::string& caption) override;
  void SetClientSize(int width, int height) override;
  void SetPosition(int left, int top) override;
  TFrameMargins FrameMargins() override;
  void SetColor(TColor rgb) override;
  void SetFont(const TFontSpec& font) override;
  void SetIcon(const TPixelBuffer& icon) override;
  void SetTabChain(const std::vector<INativeControl*>& chain) override;
  void Show() override;
  void Focus(INativeControl& control) override;
  INativeControl* FocusedControl() override;

  // Called by the window's controls as they come and go.
  void ControlMade(TWebControl& control);
  void ControlGone(TWebControl& control);

  // The frame's number in the page.
  int Node = 0;
  TColor Color = 0;

 private:
  void WebEvent(TWebEventKind kind, int arg) noexcept override;
  TWebControl* Focused() const;

  INativeEventSink& OnClose;
  INativeKeySink& OnKey;
  TWebEvents& Queue;
  const int Target;
  std::vector<TWebControl*> Controls;
  bool Shown = false;
  TWebControl* FocusOnShow = nullptr;
};
