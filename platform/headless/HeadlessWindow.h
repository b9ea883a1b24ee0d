// The headless backend's window, with the keyboard focus and the keys a
// user can press on it.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Backend.h"
#include "platform/core/KeyboardRules.h"

class THeadlessControl;

using THeadlessKey = TChainKey;

class THeadlessWindow : public INativeWindow {
 public:
  explicit THeadlessWindow(INativeEventSink& onClose) : OnClose(onClose) {}

  void SetCaption(const std::string& caption) override { Caption = caption; }
  void SetClientSize(int width, int height) override;
  void SetPosition(int left, int top) override;
  void SetColor(TColor rgb) override { Color = rgb; }
  void SetFont(const TFontSpec& font) override { Font = font; }
  void SetIcon(const TPixelBuffer& icon) override { Icon = icon; }
  void SetTabChain(const std::vector<INativeControl*>& chain) override;
  void Show() override { Visible = true; }
  void Focus(INativeControl& control) override;
  INativeControl* FocusedControl() override;

  // The user asks to close the window with its close box.
  void Close() { OnClose.NativeEvent(); }
  // The user presses a key; it goes to the focused control.
  void PressKey(THeadlessKey key);
  THeadlessControl* Focused() const { return FFocused; }

  // Called by a control of the window as it goes.
  void ControlGone(THeadlessControl& control);

  std::string Caption;
  int ClientWidth = 0, ClientHeight = 0;
  int Left = 0, Top = 0;
  TColor Color = 0;
  TFontSpec Font;
  TPixelBuffer Icon;
  std::vector<THeadlessControl*> TabChain;
  bool Visible = false;

 private:
  INativeEventSink& OnClose;
  THeadlessControl* FFocused = nullptr;
};
