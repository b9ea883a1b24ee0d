// Headless timers.
#include "platform/headless/HeadlessTimer.h"

#include <algorithm>

#include "platform/headless/HeadlessApp.h"

THeadlessTimer::THeadlessTimer(THeadlessApp& app, int intervalMs, INativeEventSink& onTick)
    : Interval(intervalMs), App(app), OnTick(onTick) {
  App.Timers.push_back(this);
}

// A tick still queued goes with its timer, as it does on every system.
THeadlessTimer::~THeadlessTimer() {
  for (auto* list : {&App.Timers, &App.QueuedTicks}) list->erase(std::remove(list->begin(), list->end(), this), list->end());
}
