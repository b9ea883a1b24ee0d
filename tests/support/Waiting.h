// Waiting for a state of the running window, never for a time: time passes
// in short steps, as the backend lets it pass, until the state is reached or
// the test gives up.
#pragma once

#include <functional>

#include "app/Unit1.h"

// Lets about ms milliseconds pass as this test program's backend does, its
// events handled meanwhile. Each test program defines it once, beside its
// driver.
void LetTimePass(int ms);

// Lets time pass until condition holds, for at most ms milliseconds.
inline bool Within(int ms, const std::function<bool()>& condition) {
  for (int waited = 0; !condition(); waited += 10) {
    if (waited >= ms) return false;
    LetTimePass(10);
  }
  return true;
}

// Counts the main window's timer ticks, each of which still draws a frame.
class TTickCounter {
 public:
  TTickCounter() {
    TNotifyEvent draw = Form1->Timer1->OnTimer;
    Form1->Timer1->OnTimer = [this, draw](TObject* sender) {
      ++Count;
      draw(sender);
    };
  }
  int Count = 0;
};

// Waits until the timer has ticked count times in all.
inline bool WaitForTicks(const TTickCounter& ticks, int count) {
  return Within(2000 + 100 * count, [&] { return ticks.Count >= count; });
}
