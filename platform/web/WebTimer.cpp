// Timers on the page's clock.
#include "platform/web/WebTimer.h"

TWebTimer::TWebTimer(TWebEvents& queue, int intervalMs, INativeEventSink& onTick)
    : Queue(queue), OnTick(onTick), Target(queue.Register(*this)), Handle(wirecube_timer_new(Target, intervalMs)) {}

TWebTimer::~TWebTimer() {
  // Unregistering drops the ticks already queued.
  wirecube_timer_delete(Handle);
  Queue.Unregister(Target);
}

void TWebTimer::WebEvent(TWebEventKind kind, int) noexcept {
  if (kind == TWebEventKind::Tick) OnTick.NativeEvent();
}
