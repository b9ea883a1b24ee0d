// The C++ end of the page's event queue: whoever may receive an event
// registers under a number, and the loops take events one at a time and
// hand each to its receiver, if it is still there.
#pragma once

#include <unordered_map>

#include "platform/web/WebPage.h"

// What receives the page's events: a window, a control, a timer, the
// application.
class IWebEventTarget {
 public:
  virtual void WebEvent(TWebEventKind kind, int arg) noexcept = 0;

 protected:
  ~IWebEventTarget() = default;
};

class TWebEvents {
 public:
  // Tells the page the numbers of the event kinds.
  TWebEvents();
  // The number the page's events for target carry.
  int Register(IWebEventTarget& target);
  // No event for the number is delivered from here on, queued ones neither.
  void Unregister(int id);

  // Lets the page run until an event that this loop may deliver is queued,
  // then delivers it. Inside a modal dialog (ModalDepth above 0) what the
  // user does to a window waits in the queue, and the rest is delivered.
  void WaitAndDeliverOne();
  // Delivers the first event this loop may deliver, if one is queued.
  bool DeliverOne();

  int ModalDepth = 0;

 private:
  std::unordered_map<int, IWebEventTarget*> Targets;
  int NextId = 1;
};

// A modal dialog's time: the count of open ones goes up for as long as it lives.
class TWebModalScope {
 public:
  explicit TWebModalScope(TWebEvents& events) : Events(events) { ++Events.ModalDepth; }
  ~TWebModalScope() { --Events.ModalDepth; }
  TWebModalScope(const TWebModalScope&) = delete;
  TWebModalScope& operator=(const TWebModalScope&) = delete;

 private:
  TWebEvents& Events;
};
