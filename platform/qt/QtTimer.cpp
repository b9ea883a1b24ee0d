// Timers as QTimers.
#include "platform/qt/QtTimer.h"

#include <QWidget>

#include "platform/qt/QtApp.h"
#include "platform/qt/QtSupport.h"

TQtTimer::TQtTimer(TQtApp& app, QWidget* window, INativeEventSink& onTick) : FTimer(new QTimer(window)) {
  // Qt's coarse timer (its default), chosen by measurement: at 100 ms it
  // keeps the frames as evenly paced as a precise one, for no more CPU, and
  // leaves the system free to wake up for several timers at once
  // (bench/measure.sh, README).
  FTimer->setTimerType(Qt::CoarseTimer);
  QObject::connect(FTimer, &QTimer::timeout, [&app, &onTick] {
    if (!app.Quitting()) DeliverEvent(onTick);
  });
}

TQtTimer::~TQtTimer() { delete FTimer; }

void TQtTimer::Start(int intervalMs) { FTimer->start(intervalMs); }

void TQtTimer::Stop() { FTimer->stop(); }
