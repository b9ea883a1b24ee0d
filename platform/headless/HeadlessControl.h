// A native control of the headless backend: plain state where a real
// backend would have a widget.
#pragma once

#include <string>

#include "platform/core/Backend.h"

class THeadlessWindow;

class THeadlessControl : public INativeControl {
 public:
  THeadlessControl(TNativeKind kind, THeadlessWindow& window, THeadlessControl* parent, INativeEventSink& events);
  ~THeadlessControl() override;

  void SetBounds(int left, int top, int width, int height) override;
  void SetText(const std::string& text) override { Text = text; }
  void SetEnabled(bool enabled) override { Enabled = enabled; }
  void SetChecked(bool checked) override { Checked = checked; }
  void SetTabStop(bool tabStop) override { TabStop = tabStop; }
  void Present(const TPixelBuffer& pixels, const TRect& changed) override;
  void SetMagnification(int magnification) override { Magnification = magnification; }

  // The user clicks the control, or chooses it for a radio button. A
  // disabled control ignores the click, as on a real screen; an enabled
  // button or radio button takes the focus.
  void Click();

  const TNativeKind Kind;
  THeadlessWindow& Window;
  THeadlessControl* const Parent;
  int Left = 0, Top = 0, Width = 0, Height = 0;
  std::string Text;
  bool Enabled = true;
  bool Checked = false;
  bool TabStop = false;
  // What each presented pixel shows as: a block this many display pixels
  // wide and high.
  int Magnification = 1;
  // The screen: what the presented pixels have put there, each a block of
  // Magnification × Magnification, as a real screen keeps showing it. Each
  // Present copies only the rectangle it says has changed, so a rectangle
  // too small leaves what was there before; where nothing has been
  // presented, the window's colour shows. Empty until the first Present.
  TPixelBuffer Shown;
  int PresentCount = 0;
  // The rectangle the last Present said had changed.
  TRect LastChanged{0, 0, 0, 0};

 private:
  INativeEventSink& Events;
};
