// The headless backend: the platform's native side with no window system.
//
// It keeps every rule of the seam, like any backend, with plain state where
// a real backend has widgets. Nobody sits at its screen: what a user would
// do comes from an attached IHeadlessUser, which is the test driver (see
// HeadlessDriver.h).
#pragma once

#include <string>
#include <vector>

#include "platform/core/Backend.h"

class THeadlessTimer;
class THeadlessWindow;

// What a person at the headless screen does.
class IHeadlessUser {
 public:
  // Acts while the event loop runs; false once there is nothing more to do.
  virtual bool Act() = 0;
  // Answers a colour dialog: true for OK with color and custom as chosen.
  virtual bool AnswerColorDialog(TColor& color, TCustomColors& custom) = 0;
  // Reads an error box, then presses OK.
  virtual void ReadError(const std::string& caption, const std::string& text) = 0;

 protected:
  ~IHeadlessUser() = default;
};

class THeadlessApp : public INativeApp {
 public:
  explicit THeadlessApp(INativeEventSink& onEndRequest) : OnEndRequest(onEndRequest) {}

  // Null: nobody is at the screen. Dialogs are then cancelled, errors are
  // written to standard error, and the loop closes the windows at once.
  void SetUser(IHeadlessUser* user) { User = user; }

  std::string ExecutableTitle() override;
  TColor SystemColor(TSystemColorIndex index) override;
  int PixelsPerInch() override { return DisplayPixelsPerInch; }
  int TextHeight(const TFontSpec&) override { return DisplayTextHeight; }
  bool WorkAreaAt(int, int, TScreenArea& area) override {
    area = WorkArea;
    return true;
  }
  bool SystemPlacesWindows() override { return PlacedBySystem; }
  std::string_view EmbeddedResource(std::string_view name) override;
  std::unique_ptr<INativeWindow> MakeWindow(INativeEventSink& onClose, INativeKeySink& onKey) override;
  std::unique_ptr<INativeControl> MakeControl(TNativeKind kind, INativeWindow& window, INativeControl* parent,
                                              INativeEventSink& events) override;
  std::unique_ptr<INativeTimer> MakeTimer(int intervalMs, INativeEventSink& onTick) override;
  // A colour dialog that Quit closes while the user answers it is
  // cancelled, whatever the user does after.
  bool PickColor(INativeWindow* owner, TColor& color, TCustomColors& custom) override;
  void ShowError(const std::string& caption, const std::string& text) override;
  void RunLoop() override;
  void Quit() override {
    Quitting = true;
    ++Quits;
  }

  // Display metrics, for testing layout scaling.
  int DisplayPixelsPerInch = 96;
  int DisplayTextHeight = 13;
  // The one screen's work area, or a system that places windows itself.
  TScreenArea WorkArea{0, 0, 1920, 1040};
  bool PlacedBySystem = false;

  // The system asks the program to end.
  void RequestEnd() { OnEndRequest.NativeEvent(); }

  // Timers and windows that exist, in order of creation.
  std::vector<THeadlessTimer*> Timers;
  std::vector<THeadlessWindow*> Windows;
  // Ticks that fell due while the program was busy, waiting to be
  // delivered, as a system's queue keeps them; at most one a timer.
  std::vector<THeadlessTimer*> QueuedTicks;
  // From Quit until the loop returns.
  bool Quitting = false;
  // Calls of Quit so far: one made while a dialog was open closed it.
  int Quits = 0;

 private:
  INativeEventSink& OnEndRequest;
  IHeadlessUser* User = nullptr;
};
