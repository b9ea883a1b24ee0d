// The Win32 backend's application: display facts, the program's resources,
// the factories, the dialogs, the timers' window and the message loop.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/win32/Win32Support.h"

class TWin32Timer;

class TWin32App : public INativeApp {
 public:
  explicit TWin32App(INativeEventSink& onEndRequest);
  ~TWin32App() override;

  std::string ExecutableTitle() override;
  TColor SystemColor(TSystemColorIndex index) override;
  int PixelsPerInch() override;
  int TextHeight(const TFontSpec& font) override;
  // The work area of the monitor at the point, or of the nearest one.
  bool WorkAreaAt(int x, int y, TScreenArea& area) override;
  bool SystemPlacesWindows() override { return false; }
  std::string_view EmbeddedResource(std::string_view name) override;
  std::unique_ptr<INativeWindow> MakeWindow(INativeEventSink& onClose, INativeKeySink& onKey) override;
  std::unique_ptr<INativeControl> MakeControl(TNativeKind kind, INativeWindow& window, INativeControl* parent,
                                              INativeEventSink& events) override;
  std::unique_ptr<INativeTimer> MakeTimer(int intervalMs, INativeEventSink& onTick) override;
  bool PickColor(INativeWindow* owner, TColor& color, TCustomColors& custom) override;
  void ShowError(const std::string& caption, const std::string& text) override;
  void RunLoop() override;
  void Quit() override;

  // The loop's body: one message, through the dialog manager of the window
  // of ours it belongs to. Tests that let time pass run it too.
  void RouteMessage(MSG& message);

  // The application's own hidden top-level window. Every timer ticks
  // through it, so no tick depends on a form's window, and each has its own
  // identifier, never reused, so a late WM_TIMER finds no other timer. The
  // system's messages to the program (the session ending) come to it too.
  HWND AppWindow() const { return FAppWindow; }
  UINT_PTR AddTimer(TWin32Timer& timer);
  void RemoveTimer(UINT_PTR id);

 private:
  static LRESULT CALLBACK AppWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
  // Closes the colour dialog or error box that is open, as cancelled.
  static void CancelOpenDialogs();

  INativeEventSink& FOnEndRequest;
  HINSTANCE FInstance;
  HWND FAppWindow = nullptr;
  std::map<UINT_PTR, TWin32Timer*> FTimers;
  UINT_PTR FNextTimerId = 1;
  bool FQuitCalled = false;
};
