// Headless timers.
#include "platform/headless/HeadlessTimer.h"

#include <algorithm>

#include "platform/headless/HeadlessApp.h"

THeadlessTimer::THeadlessTimer(THeadlessApp& app, INativeEventSink& onTick) : App(app), OnTick(onTick) {
  App.Timers.push_back(this);
}

THeadlessTimer::~THeadlessTimer() { App.Timers.erase(std::remove(App.Timers.begin(), App.Timers.end(), this), App.Timers.end()); }

void THeadlessTimer::Start(int intervalMs) {
  Interval = intervalMs;
  Elapsed = 0;
  Running = true;
}

void THeadlessTimer::Tick() {
  if (Running && !App.Quitting) OnTick.NativeEvent();
}
