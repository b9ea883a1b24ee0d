// The headless test driver.
#include "platform/headless/HeadlessDriver.h"

#include <algorithm>
#include <utility>

#include "platform/headless/HeadlessTimer.h"

// Stands in for the user and the clock of the headless backend. The constructor registers the
// driver with the app, throwing std::bad_cast for another backend, and the destructor withdraws
// it. AdvanceTime and KeepBusy share PassTime, which steps Clock from one due timer to the next.
THeadlessDriver::THeadlessDriver(INativeApp& backend) : App(dynamic_cast<THeadlessApp&>(backend)) { App.SetUser(this); }

THeadlessDriver::~THeadlessDriver() { App.SetUser(nullptr); }

void THeadlessDriver::AdvanceTime(long long ms) {
  // A tick's handler may destroy timers, queued ones too: take one at a time.
  while (!App.QueuedTicks.empty()) {
    THeadlessTimer* queued = App.QueuedTicks.front();
    // Off the queue before it ticks: the handler may destroy this timer or change the queue.
    App.QueuedTicks.erase(App.QueuedTicks.begin());
    queued->Tick();
  }
  PassTime(ms, false);
}

void THeadlessDriver::KeepBusy(long long ms) { PassTime(ms, true); }

void THeadlessDriver::PassTime(long long ms, bool busy) {
  const long long until = Clock + ms;
  for (;;) {
    THeadlessTimer* next = nullptr;
    for (THeadlessTimer* timer : App.Timers) {
      if (next == nullptr || timer->Interval - timer->Elapsed < next->Interval - next->Elapsed) next = timer;
    }
    // A timer due exactly at until still ticks. With Interval 40, Elapsed 30 and ms 100, ticks
    // come after 10, 50 and 90, leaving Elapsed at 10.
    if (next == nullptr || Clock + (next->Interval - next->Elapsed) > until) break;
    const long long step = next->Interval - next->Elapsed;
    Clock += step;
    for (THeadlessTimer* timer : App.Timers) timer->Elapsed += step;
    // Reset before the tick, since the handler may destroy next.
    next->Elapsed = 0;
    if (!busy) {
      next->Tick();
    } else if (std::find(App.QueuedTicks.begin(), App.QueuedTicks.end(), next) == App.QueuedTicks.end()) {
      App.QueuedTicks.push_back(next);
    }
  }
  for (THeadlessTimer* timer : App.Timers) timer->Elapsed += until - Clock;
  Clock = until;
}

bool THeadlessDriver::Act() {
  if (!Script) return false;
  const std::function<void()> script = std::move(Script);
  // Cleared before the run, so the script can arrange the next one.
  Script = nullptr;
  script();
  return false;
}

bool THeadlessDriver::AnswerColorDialog(TColor& color, TCustomColors& custom) {
  ++ColorDialogsShown;
  // A copy: the answer may set the next answer while it runs.
  const auto answer = AnswerOnce ? std::exchange(ColorAnswer, nullptr) : ColorAnswer;
  return answer && answer(color, custom);
}

void THeadlessDriver::ReadError(const std::string& caption, const std::string& text) {
  ErrorsShown.push_back({caption, text});
  const auto whileShown = AnswerOnce ? std::exchange(WhileErrorShown, nullptr) : WhileErrorShown;
  if (whileShown) whileShown(ErrorsShown.back());
}
