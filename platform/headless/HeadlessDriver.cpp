// The headless test driver.
#include "platform/headless/HeadlessDriver.h"

#include <utility>

#include "platform/headless/HeadlessTimer.h"

THeadlessDriver::THeadlessDriver(INativeApp& backend) : App(dynamic_cast<THeadlessApp&>(backend)) { App.SetUser(this); }

THeadlessDriver::~THeadlessDriver() { App.SetUser(nullptr); }

void THeadlessDriver::AdvanceTime(long long ms) {
  const long long until = Clock + ms;
  for (;;) {
    THeadlessTimer* next = nullptr;
    for (THeadlessTimer* timer : App.Timers) {
      if (timer->Running && (next == nullptr || timer->Interval - timer->Elapsed < next->Interval - next->Elapsed)) {
        next = timer;
      }
    }
    if (next == nullptr || Clock + (next->Interval - next->Elapsed) > until) break;
    const long long step = next->Interval - next->Elapsed;
    Clock += step;
    for (THeadlessTimer* timer : App.Timers) {
      if (timer->Running) timer->Elapsed += step;
    }
    next->Elapsed = 0;
    next->Tick();
  }
  for (THeadlessTimer* timer : App.Timers) {
    if (timer->Running) timer->Elapsed += until - Clock;
  }
  Clock = until;
}

bool THeadlessDriver::Act() {
  if (!Script) return false;
  const std::function<void()> script = std::move(Script);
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
