// The headless backend: the platform's native side with no window system.
//
// Everything a real backend would show is kept as plain state, and tests and
// tools act as the user through it: clicking controls, answering dialogs,
// closing the window and letting time pass so that timers tick. Every such
// action reaches the core through the same event sinks a real backend uses.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Backend.h"

class THeadlessControl : public INativeControl {
 public:
  THeadlessControl(TNativeKind kind, THeadlessControl* parent, INativeEventSink& events)
      : Kind(kind), Parent(parent), Events(events) {}

  void SetBounds(int left, int top, int width, int height) override;
  void SetText(const std::string& text) override { Text = text; }
  void SetEnabled(bool enabled) override { Enabled = enabled; }
  void SetChecked(bool checked) override { Checked = checked; }
  void SetPicture(std::string_view file) override { Picture = file; }
  void Present(const TPixelBuffer& pixels) override;

  // The user clicks the control (or chooses it, for a radio button). A
  // disabled control ignores the click, as on a real screen.
  void Click();

  TNativeKind Kind;
  THeadlessControl* Parent;
  int Left = 0, Top = 0, Width = 0, Height = 0;
  std::string Text;
  bool Enabled = true;
  bool Checked = false;
  std::string Picture;
  // The pixels on screen: what was last presented, copied as the screen
  // would show it. Empty until the first present.
  TPixelBuffer Shown;
  int PresentCount = 0;

 private:
  INativeEventSink& Events;
};

class THeadlessWindow : public INativeWindow {
 public:
  explicit THeadlessWindow(INativeEventSink& onClose) : OnClose(onClose) {}

  void SetCaption(const std::string& caption) override { Caption = caption; }
  void SetClientSize(int width, int height) override;
  void SetPosition(int left, int top) override;
  void SetColor(TColor rgb) override { Color = rgb; }
  void SetFont(const TFontSpec& font) override { Font = font; }
  void SetIcon(std::string_view file) override { Icon = file; }
  void SetTabChain(const std::vector<INativeControl*>& chain) override { TabChain = chain; }
  void Show() override { Visible = true; }

  // The user closes the window with its close box.
  void Close();

  std::string Caption;
  int ClientWidth = 0, ClientHeight = 0;
  int Left = 0, Top = 0;
  TColor Color = 0;
  TFontSpec Font;
  std::string Icon;
  std::vector<INativeControl*> TabChain;
  bool Visible = false;

 private:
  INativeEventSink& OnClose;
};

class THeadlessTimer : public INativeTimer {
 public:
  explicit THeadlessTimer(INativeEventSink& onTick) : OnTick(onTick) {}
  ~THeadlessTimer() override;
  void Start(int intervalMs) override;
  void Stop() override { Running = false; }

  bool Running = false;
  int Interval = 0;
  long long Due = 0;  // virtual milliseconds
  INativeEventSink& OnTick;
};

class THeadlessApp : public INativeApp {
 public:
  THeadlessApp();
  ~THeadlessApp() override;

  // The backend the application object created.
  static THeadlessApp& Instance();

  std::string ExecutableTitle() override;
  TColor SystemColor(TSystemColorIndex index) override;
  int PixelsPerInch() override { return DisplayPixelsPerInch; }
  int TextHeight(const TFontSpec& font) override;
  std::unique_ptr<INativeWindow> MakeWindow(INativeEventSink& onClose) override;
  std::unique_ptr<INativeControl> MakeControl(TNativeKind kind, INativeWindow& window, INativeControl* parent,
                                                INativeEventSink& events) override;
  std::unique_ptr<INativeTimer> MakeTimer(INativeEventSink& onTick) override;
  bool PickColor(INativeWindow* owner, TColor& color, TCustomColors& custom) override;
  void ShowError(const std::string& caption, const std::string& text) override;
  void RunLoop(INativeWindow& mainWindow) override;
  void Quit() override { QuitRequested = true; }

  // Lets virtual time pass: every running timer ticks at each of its due
  // times up to now + ms, earliest first.
  void AdvanceTime(long long ms);
  long long Now() const { return Clock; }
  std::vector<THeadlessTimer*> Timers;

  // Answers the next colour dialogs: return true for OK (after setting
  // color and, if wanted, custom) or false for Cancel. Without a responder a
  // dialog is cancelled.
  std::function<bool(TColor& color, TCustomColors& custom)> ColorResponder;
  int ColorDialogsShown = 0;

  struct TShownError {
    std::string Caption;
    std::string Text;
  };
  std::vector<TShownError> ShownErrors;

  // What the user does while the event loop runs; without a script the loop
  // returns at once, as if the window were closed immediately.
  std::function<void(THeadlessWindow& mainWindow)> LoopScript;
  bool QuitRequested = false;

  // Display metrics, for testing layout scaling.
  int DisplayPixelsPerInch = 96;
  int DisplayTextHeight = 13;

 private:
  long long Clock = 0;
};
