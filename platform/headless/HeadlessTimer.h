// A timer of the headless backend. It keeps no clock: the test driver lets
// time pass and ticks the timers that fall due.
#pragma once

#include "platform/core/Backend.h"

class THeadlessApp;

class THeadlessTimer : public INativeTimer {
 public:
  THeadlessTimer(THeadlessApp& app, int intervalMs, INativeEventSink& onTick);
  ~THeadlessTimer() override;

  // Reports one tick.
  void Tick() { OnTick.NativeEvent(); }

  const int Interval;
  // Milliseconds since the timer started or last fell due.
  long long Elapsed = 0;

 private:
  THeadlessApp& App;
  INativeEventSink& OnTick;
};
