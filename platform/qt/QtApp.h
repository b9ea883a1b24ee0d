// The Qt 6 Widgets backend's application: the QApplication, display facts,
// the factories, the colour dialog, the error box and the event loop.
#pragma once

#include <QApplication>
#include <memory>
#include <string>

#include "platform/core/Backend.h"

class TQtAccessibility;
class TQtTermination;
class TQtWindowStates;

class TQtApp : public INativeApp {
 public:
  explicit TQtApp(INativeEventSink& onEndRequest);
  ~TQtApp() override;

  std::string ExecutableTitle() override;
  TColor SystemColor(TSystemColorIndex index) override;
  int PixelsPerInch() override;
  int TextHeight(const TFontSpec& font) override;
  // The available geometry of the screen at the point or nearest to it;
  // none on Wayland, where the compositor places windows.
  bool WorkAreaAt(int x, int y, TScreenArea& area) override;
  bool SystemPlacesWindows() override;
  std::string_view EmbeddedResource(std::string_view name) override;
  std::unique_ptr<INativeWindow> MakeWindow(INativeEventSink& onClose, INativeKeySink& onKey) override;
  std::unique_ptr<INativeControl> MakeControl(TNativeKind kind, INativeWindow& window, INativeControl* parent,
                                              INativeEventSink& events) override;
  std::unique_ptr<INativeTimer> MakeTimer(int intervalMs, INativeEventSink& onTick) override;
  bool PickColor(INativeWindow* owner, TColor& color, TCustomColors& custom) override;
  void ShowError(const std::string& caption, const std::string& text) override;
  void RunLoop() override;
  void Quit() override;

 private:
  // Closes the colour dialog or error box that is open, as cancelled.
  static void CancelOpenDialogs();
  INativeEventSink& FOnEndRequest;
  int FArgc = 1;
  std::string FProgram;
  char* FArgv[2] = {nullptr, nullptr};
  std::unique_ptr<QApplication> FApp;
  std::unique_ptr<TQtWindowStates> FWindowStates;
  std::unique_ptr<TQtAccessibility> FAccessibility;
  std::unique_ptr<TQtTermination> FTermination;
  bool FQuitCalled = false;
  qreal FScaleRest = 1;  // of the scale factors asked for, what Qt does not magnify by
};
