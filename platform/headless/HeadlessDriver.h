// The test driver beside the headless backend: the clock, the answers to
// dialogs, the errors the program showed and the user's script while the
// event loop runs. Tools and tests act as the user through it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/headless/HeadlessApp.h"
#include "platform/headless/HeadlessControl.h"
#include "platform/headless/HeadlessWindow.h"

class THeadlessDriver final : private IHeadlessUser {
 public:
  // Sits down at the screen of backend, which must be the headless backend.
  explicit THeadlessDriver(INativeApp& backend);
  ~THeadlessDriver();
  THeadlessDriver(const THeadlessDriver&) = delete;
  THeadlessDriver& operator=(const THeadlessDriver&) = delete;

  THeadlessApp& Backend() { return App; }

  // Lets virtual time pass: ticks queued while the program was busy come
  // first; then running timers tick whenever they fall due, earliest
  // first, and those due together in order of creation.
  void AdvanceTime(long long ms);
  // Lets virtual time pass while the program is busy (inside a handler, say)
  // and handles no event: a timer that falls due queues one tick, as a
  // system's timer does, delivered once time passes again.
  void KeepBusy(long long ms);
  long long Now() const { return Clock; }

  // The system asks the program to end (a signal, the session ending).
  void RequestEnd() { App.RequestEnd(); }

  // Answers the colour dialogs: true for OK, with color and custom as
  // chosen. Without it, dialogs are cancelled.
  std::function<bool(TColor& color, TCustomColors& custom)> ColorAnswer;
  // When set, ColorAnswer and WhileErrorShown answer only the next dialog
  // or error box, and are cleared as it opens.
  bool AnswerOnce = false;
  int ColorDialogsShown = 0;

  struct TShownError {
    std::string Caption;
    std::string Text;
  };
  std::vector<TShownError> ErrorsShown;
  // Runs while an error box is open, before the user presses OK.
  std::function<void(const TShownError&)> WhileErrorShown;

  // What the user does during the next run of the event loop. The loop ends
  // when the script has run, with the window closed if the script did not
  // close it.
  void DuringLoop(std::function<void()> script) { Script = std::move(script); }

  // The user's hands.
  static void Click(INativeControl* control) { static_cast<THeadlessControl*>(control)->Click(); }
  static void PressKey(INativeWindow& window, TNativeKey key) { static_cast<THeadlessWindow&>(window).PressKey(key); }
  static void Close(INativeWindow& window) { static_cast<THeadlessWindow&>(window).Close(); }

 private:
  // Time passes; busy: the due ticks are queued, not delivered.
  void PassTime(long long ms, bool busy);
  bool Act() override;
  bool AnswerColorDialog(TColor& color, TCustomColors& custom) override;
  void ReadError(const std::string& caption, const std::string& text) override;

  THeadlessApp& App;
  long long Clock = 0;
  std::function<void()> Script;
};
