// The Win32 backend's controls: each one a child window in its parent, kept
// in the order and groups the dialog manager reads for the keyboard.
#pragma once

#include <vector>

#include "platform/win32/Win32Support.h"

class TWin32Window;

class TWin32Control : public INativeControl {
 public:
  TWin32Control(TNativeKind kind, TWin32Window& window, TWin32Control* parent, INativeEventSink& events);
  ~TWin32Control() override;

  void SetBounds(int left, int top, int width, int height) override;
  void SetText(const std::string& text) override;
  void SetEnabled(bool enabled) override;
  void SetChecked(bool checked) override;
  void SetTabStop(bool tabStop) override;
  void Present(const TPixelBuffer& pixels, const TRect& changed) override;
  void SetMagnification(int magnification) override { FMagnification = magnification; }

  // The window classes of the panel and the image, which the system lacks,
  // registered for as long as the application lives.
  static void RegisterControlClasses(HINSTANCE instance);
  static void UnregisterControlClasses(HINSTANCE instance);

  // The control of ours that this child window is, or null.
  static TWin32Control* FromHandle(HWND handle);

  TNativeKind Kind() const { return FKind; }
  HWND Handle() const { return FHandle; }
  TWin32Window& Window() const { return FWindow; }
  // An image's pixels as last presented, or null before the first Present.
  const TPixelBuffer* Pixels() const { return FPixels; }
  int Magnification() const { return FMagnification; }

  // The system says the control was clicked (BN_CLICKED): passed on as the
  // user's click, unless the control is disabled or is a radio item that
  // the click did not check.
  void Clicked();

 private:
  TNativeKind FKind;
  TWin32Window& FWindow;
  INativeEventSink& FEvents;
  HWND FHandle = nullptr;
  const TPixelBuffer* FPixels = nullptr;
  int FMagnification = 1;
};

// Puts the children of every container on the way to each control of chain
// in the chain's order, which is the order the dialog manager tabs in; the
// images stay below them all.
void OrderForTabbing(HWND window, const std::vector<TWin32Control*>& chain);
