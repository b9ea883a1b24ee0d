// The Win32 backend's window: a top-level window with a dialog frame, whose
// client area holds the controls and whose loop body runs the dialog
// manager for them.
#pragma once

#include <string_view>
#include <vector>

#include "platform/win32/Win32Support.h"

class TWin32Control;

class TWin32Window : public INativeWindow {
 public:
  TWin32Window(HINSTANCE instance, INativeEventSink& onClose, INativeKeySink& onKey);
  ~TWin32Window() override;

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

  // The window class, registered for as long as the application lives.
  static void RegisterWindowClass(HINSTANCE instance);
  static void UnregisterWindowClass(HINSTANCE instance);

  HWND Handle() const { return FHandle; }
  // The window of ours that this top-level window is, or null.
  static TWin32Window* FromHandle(HWND handle);

  // What the controls paint with: the window's colour and font.
  HBRUSH Brush() const { return FBrush; }
  COLORREF Colour() const { return FColour; }
  COLORREF TextColour() const { return FTextColour; }
  HFONT Font() const { return FFont; }

  // A key for one of the window's controls, before the dialog manager sees
  // it: true when it is one the core decides, which has been reported.
  bool ReportKey(const MSG& message);

  // What every window that holds controls answers alike: its controls'
  // colours and their clicks. True when message was answered.
  bool HandleContainerMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

  // A new control identifier: never IDOK or IDCANCEL, which the dialog
  // manager looks up for Return and Esc.
  UINT NewControlId() { return FNextControlId++; }
  // A control's caption changed: the font may need a stand-in for it.
  void CaptionChanged(std::wstring_view caption);
  void ControlGone(TWin32Control& control);

 private:
  static LRESULT CALLBACK WindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam);
  void RestoreFocus();
  bool CanTakeFocus(HWND control) const;
  void ReplaceFont();
  void SendIcon();

  HWND FHandle = nullptr;
  INativeEventSink& FOnClose;
  INativeKeySink& FOnKey;
  COLORREF FColour;
  HBRUSH FBrush;
  COLORREF FTextColour = 0;
  TFontSpec FFontSpec;
  HFONT FFont = nullptr;
  HICON FIcon = nullptr;
  HWND FLastFocus = nullptr;
  bool FShown = false;
  UINT FNextControlId = 100;
};
