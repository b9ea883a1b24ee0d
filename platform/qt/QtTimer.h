// The Qt backend's timer: a QTimer parented to its window, if it has one.
#pragma once

#include <QTimer>

#include "platform/core/Backend.h"

class TQtApp;

class TQtTimer : public INativeTimer {
 public:
  TQtTimer(TQtApp& app, QWidget* window, INativeEventSink& onTick);
  ~TQtTimer() override;
  void Start(int intervalMs) override;
  void Stop() override;

 private:
  QTimer* FTimer;
};
