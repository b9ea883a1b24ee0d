// Ending the process once the QApplication has taken too long to go.
#include "platform/qt/QtBoundedEnd.h"

#include <unistd.h>

TQtBoundedEnd::TQtBoundedEnd(std::chrono::milliseconds limit)
    : FWatch([this, limit] {
        std::unique_lock<std::mutex> lock(FLock);
        // Only the process's end is left to do: no destructor runs, and
        // nothing is flushed that the program has not flushed itself.
        if (!FEnded.wait_for(lock, limit, [this] { return FDone; })) _exit(0);
      }) {}

TQtBoundedEnd::~TQtBoundedEnd() {
  {
    std::lock_guard<std::mutex> lock(FLock);
    FDone = true;
  }
  FEnded.notify_one();
  FWatch.join();
}
