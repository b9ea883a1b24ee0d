// The page's events, taken one at a time.
#include "platform/web/WebEvents.h"

#include <emscripten.h>

#include <utility>

// The page runs (the program's stack set aside by Asyncify) until the queue
// holds an event that the waiting loop may take.
EM_ASYNC_JS(void, wirecube_wait_for_event, (int modal), { await Wirecube.whenEvent(modal, -1); });

TWebEvents::TWebEvents() {
  for (const auto& [name, kind] : {std::pair{"Click", TWebEventKind::Click}, std::pair{"Key", TWebEventKind::Key},
                                   std::pair{"Close", TWebEventKind::Close}, std::pair{"Tick", TWebEventKind::Tick},
                                   std::pair{"EndRequest", TWebEventKind::EndRequest},
                                   std::pair{"Wake", TWebEventKind::Wake}}) {
    wirecube_event_kind(name, static_cast<int>(kind));
  }
}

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
