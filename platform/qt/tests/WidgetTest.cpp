// The widget tests' tick counter.
#include "platform/qt/tests/WidgetTest.h"

#include <QTest>

TTickCounter::TTickCounter() {
  TNotifyEvent draw = Form1->Timer1->OnTimer;
  Form1->Timer1->OnTimer = [this, draw](TObject* sender) {
    ++Count;
    draw(sender);
  };
}

bool WaitForTicks(const TTickCounter& counter, int ticks) {
  return QTest::qWaitFor([&] { return counter.Count >= ticks; }, 2000);
}
