// Ending the program cleanly when the system asks it to: a session that
// logs out sends SIGTERM, a terminal's Ctrl+C SIGINT, a closed terminal
// SIGHUP. The loop then ends as if the window had been closed, so the entry
// returns 0 and everything is taken down in order.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

class TQtTermination : public QObject {
 public:
  // onSignal runs from the event loop, never inside a signal handler.
  explicit TQtTermination(std::function<void()> onSignal);
  ~TQtTermination() override;

 private:
  std::function<void()> OnSignal;
  QSocketNotifier* Notifier = nullptr;
};
