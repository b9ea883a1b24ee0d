// Timers as QTimers.
#include "platform/qt/QtTimer.h"

TQtTimer::TQtTimer(int intervalMs, INativeEventSink& onTick) : FTimer(std::make_unique<QTimer>()) {
  // Qt's coarse timer (its default), chosen by measurement: at 100 ms it
  // keeps the frames as evenly paced as a precise one, for no more CPU, and
  // leaves the system free to wake up for several timers at once
  // (bench/measure.sh).
  FTimer->setTimerType(Qt::CoarseTimer);
  QObject::connect(FTimer.get(), &QTimer::timeout, [&onTick] { onTick.NativeEvent(); });
  FTimer->start(intervalMs);
}
