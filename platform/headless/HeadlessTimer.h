// A timer of the headless backend. It keeps no clock: the test driver lets
// time pass and ticks the timers that fall due.
#pragma once

#include "platform/core/Backend.h"

class THeadlessApp;

class THeadlessTimer : public INativeTimer {
 public:
  THeadlessTimer(THeadlessApp& app, INativeEventSink& onTick);
  ~THeadlessTimer() override;
  void Start(int intervalMs) override;
  void Stop() override { Running = false; }

  // Reports one tick, unless the timer has been stopped or the loop is
  // quitting.
  void Tick();

  bool Running = false;
  int Interval = 0;
  // Milliseconds since the timer started or last ticked.
  long long Elapsed = 0;

 private:
  THeadlessApp& App;
  INativeEventSink& OnTick;
};
