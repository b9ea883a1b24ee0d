// The headless backend's window, with the keyboard focus and the keys a
// user can press on it.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Backend.h"

class THeadlessControl;

class THeadlessWindow : public INativeWindow {
 public:
  THeadlessWindow(INativeEventSink& onClose, INativeKeySink& onKey) : OnClose(onClose), OnKey(onKey) {}

  void SetCaption(const std::string& caption) override { Caption = caption; }
  void SetClientSize(int width, int height) override;
  void SetPosition(int left, int top) override;
  TFrameMargins FrameMargins() override { return Margins; }
  void SetColor(TColor rgb) override { Color = rgb; }
  void SetFont(const TFontSpec& font) override { Font = font; }
  void SetIcon(const TPixelBuffer& icon) override { Icon = icon; }
  void SetTabChain(const std::vector<INativeControl*>& chain) override;
  void Show() override { Visible = true; }
  void Focus(INativeControl& control) override;
  INativeControl* FocusedControl() override;

  // The user asks to close the window with its close box.
  void Close() { OnClose.NativeEvent(); }
  // The user presses a key; it goes to the focused control, and the core
  // says what it does.
  void PressKey(TNativeKey key) { OnKey.NativeKey(key); }
  THeadlessControl* Focused() const { return FFocused; }

  // Called by a control of the window as it goes.
  void ControlGone(THeadlessControl& control);

  std::string Caption;
  int ClientWidth = 0, ClientHeight = 0;
  // The frame's outer corner, as SetPosition put it.
  int Left = 0, Top = 0;
  bool Positioned = false;
  // A frame as thick as a Windows one at 96 dpi, unless a test asks for
  // another.
  static constexpr TFrameMargins kDefaultMargins{3, 26, 3, 3};
  TFrameMargins Margins = kDefaultMargins;
  TColor Color = 0;
  TFontSpec Font;
  TPixelBuffer Icon;
  // As the core gave it; Tab is the core's to decide.
  std::vector<THeadlessControl*> TabChain;
  bool Visible = false;

 private:
  INativeEventSink& OnClose;
  INativeKeySink& OnKey;
  THeadlessControl* FFocused = nullptr;
};
