// The Qt 6 Widgets backend: every native thing of the platform is a real Qt
// widget, timer or dialog.
//
// Each native object keeps its Qt object behind a QPointer: at exit the
// backend deletes the whole widget tree and the QApplication while Qt's own
// globals still exist (see TQtApp::Shutdown), and the core, which destroys
// its controls later, then finds nothing left to delete.
#pragma once

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Backend.h"

class QApplication;

class TQtControl : public INativeControl {
 public:
  TQtControl(TNativeKind kind, QWidget* parent, INativeEventSink& events);
  ~TQtControl() override;

  void SetBounds(int left, int top, int width, int height) override;
  void SetText(const std::string& text) override;
  void SetEnabled(bool enabled) override;
  void SetChecked(bool checked) override;
  void SetPicture(std::string_view file) override;
  void Present(const TPixelBuffer& pixels) override;

  TNativeKind Kind() const { return FKind; }
  // The control's widget; null once the backend has shut Qt down.
  QWidget* Widget() const { return FWidget; }

 private:
  TNativeKind FKind;
  QPointer<QWidget> FWidget;
};

class TQtWindow : public INativeWindow {
 public:
  explicit TQtWindow(INativeEventSink& onClose);
  ~TQtWindow() override;

  void SetCaption(const std::string& caption) override;
  void SetClientSize(int width, int height) override;
  void SetPosition(int left, int top) override;
  void SetColor(TColor rgb) override;
  void SetFont(const TFontSpec& font) override;
  void SetIcon(std::string_view file) override;
  void SetTabChain(const std::vector<INativeControl*>& chain) override;
  void Show() override;

  // The top-level widget, whose client area holds the controls.
  QWidget* Widget() const { return FWidget; }

 private:
  QPointer<QWidget> FWidget;
  QPointer<QWidget> FFirstFocus;
};

class TQtTimer : public INativeTimer {
 public:
  TQtTimer(QObject* owner, INativeEventSink& onTick);
  ~TQtTimer() override;
  void Start(int intervalMs) override;
  void Stop() override;

 private:
  QPointer<QTimer> FTimer;
};

class TQtApp : public INativeApp {
 public:
  TQtApp();
  ~TQtApp() override;

  // The backend the application object created.
  static TQtApp& Instance();

  std::string ExecutableTitle() override;
  TColor SystemColor(TSystemColorIndex index) override;
  int PixelsPerInch() override;
  int TextHeight(const TFontSpec& font) override;
  std::unique_ptr<INativeWindow> MakeWindow(INativeEventSink& onClose) override;
  std::unique_ptr<INativeControl> MakeControl(TNativeKind kind, INativeWindow& window, INativeControl* parent,
                                                INativeEventSink& events) override;
  std::unique_ptr<INativeTimer> MakeTimer(INativeEventSink& onTick) override;
  bool PickColor(INativeWindow* owner, TColor& color, TCustomColors& custom) override;
  void ShowError(const std::string& caption, const std::string& text) override;
  void RunLoop(INativeWindow& mainWindow) override;
  void Quit() override;

  // True from Quit() until the running loop has returned: ticks that Qt
  // still had queued are dropped, so no frame follows the close.
  bool Quitting() const { return FQuitting; }

  // Deletes every window, widget and timer and then the QApplication. Qt
  // must be gone before its own globals are destroyed at exit, which happens
  // before the core's objects go; the backend arranges this call itself once
  // the event loop has run or an error has been shown, and a program that
  // does neither (a test's main) calls it before returning.
  void Shutdown();

 private:
  int FArgc = 1;
  std::string FProgram;
  char* FArgv[2] = {nullptr, nullptr};
  std::unique_ptr<QApplication> FApp;
  std::unique_ptr<QObject> FTimerOwner;
  bool FInLoop = false;
  bool FQuitting = false;
};

// A QFont for the form's font: the family as stored at its pixel size.
QFont FontFromSpec(const TFontSpec& font);

// Calls into the core from a Qt slot or event handler. The core's dispatch
// already shows whatever the program throws; this is the last net that
// keeps anything else from unwinding through Qt's event loop.
void DeliverEvent(INativeEventSink& sink) noexcept;
