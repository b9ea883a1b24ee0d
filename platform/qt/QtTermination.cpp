// The signals that end a session, turned into an event for the loop: the
// handler only writes a byte to a pipe, the one thing safe to do there, and
// the loop reads it.
#include "platform/qt/QtTermination.h"

#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int Pipe[2] = {-1, -1};

void OnTerminate(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(Pipe[1], &byte, 1);
}

}  // namespace

TQtTermination::TQtTermination(std::function<void()> onSignal) : OnSignal(std::move(onSignal)) {
  if (pipe2(Pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  Notifier = new QSocketNotifier(Pipe[0], QSocketNotifier::Read, this);
  QObject::connect(Notifier, &QSocketNotifier::activated, [this] {
    char bytes[16];
    while (read(Pipe[0], bytes, sizeof bytes) > 0) {
    }
    OnSignal();
  });
  struct sigaction action {};
  action.sa_handler = &OnTerminate;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

TQtTermination::~TQtTermination() {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, SIG_DFL);
  delete Notifier;
  for (int& end : Pipe) {
    if (end >= 0) close(end);
    end = -1;
  }
}
