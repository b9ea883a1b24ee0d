// The system asking the program to end, as Unix asks it: a session that
// logs out sends SIGTERM, a terminal's Ctrl+C SIGINT, a closed terminal
// SIGHUP. Each is reported to the core from the event loop, which ends the
// program as it does when its window is closed.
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
