// The Qt backend's timer: a QTimer, running from creation until it goes.
#pragma once

#include <QTimer>
#include <memory>

#include "platform/core/Backend.h"

class TQtTimer : public INativeTimer {
 public:
  TQtTimer(int intervalMs, INativeEventSink& onTick);

 private:
  // Deleting a QTimer also drops its timeouts not yet delivered.
  std::unique_ptr<QTimer> FTimer;
};
