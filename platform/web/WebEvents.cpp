// The page's events, taken one at a time.
#include "platform/web/WebEvents.h"

#include <emscripten.h>

// The page runs (the program's stack set aside by Asyncify) until the queue
// holds an event that the waiting loop may take.
EM_ASYNC_JS(void, wirecube_wait_for_event, (int modal), { await Wirecube.whenEvent(modal, -1); });

int TWebEvents::Register(IWebEventTarget& target) {
  const int id = NextId++;
  Targets[id] = &target;
  return id;
}

void TWebEvents::Unregister(int id) {
  Targets.erase(id);
  wirecube_drop_events(id);
}

bool TWebEvents::DeliverOne() {
  int kind = 0, target = 0, arg = 0;
  if (wirecube_next_event(ModalDepth > 0, &kind, &target, &arg) == 0) return false;
  // A wake-up only makes the waiting loop look again.
  const auto found = Targets.find(target);
  if (found != Targets.end()) found->second->WebEvent(static_cast<TWebEventKind>(kind), arg);
  return true;
}

void TWebEvents::WaitAndDeliverOne() {
  while (!DeliverOne()) wirecube_wait_for_event(ModalDepth > 0);
}
