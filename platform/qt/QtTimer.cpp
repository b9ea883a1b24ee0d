// Timers as QTimers.
#include "platform/qt/QtTimer.h"

#include <QWidget>

#include "platform/qt/QtApp.h"
#include "platform/qt/QtSupport.h"

TQtTimer::TQtTimer(TQtApp& app, QWidget* window, INativeEventSink& onTick) : FTimer(new QTimer(window)) {
  // Ten frames a second at an even pace; a coarse timer may stray by 5 %.
  FTimer->setTimerType(Qt::PreciseTimer);
  QObject::connect(FTimer, &QTimer::timeout, [&app, &onTick] {
    if (!app.Quitting()) DeliverEvent(onTick);
  });
}

TQtTimer::~TQtTimer() { delete FTimer; }

void TQtTimer::Start(int intervalMs) { FTimer->start(intervalMs); }

void TQtTimer::Stop() { FTimer->stop(); }
