// A timer of the web backend: the page's setInterval, whose ticks wait in
// the page's queue (one at most) until a loop delivers them.
#pragma once

#include "platform/core/Backend.h"
#include "platform/web/WebEvents.h"

class TWebTimer : public INativeTimer, private IWebEventTarget {
 public:
  TWebTimer(TWebEvents& queue, int intervalMs, INativeEventSink& onTick);
  // Clears the interval and drops a tick still queued.
  ~TWebTimer() override;
  TWebTimer(const TWebTimer&) = delete;
  TWebTimer& operator=(const TWebTimer&) = delete;

 private:
  void WebEvent(TWebEventKind kind, int arg) noexcept override;

  TWebEvents& Queue;
  INativeEventSink& OnTick;
  const int Target;
  const int Handle;
};
