// A bound on how long taking the QApplication down may last.
//
// Qt's Wayland plugin (seen with Qt 6.4) can hang for good while it closes
// its connection: its event thread may be left waiting for a read that the
// main thread prepared for it and never cancelled, and the QApplication's
// destructor waits for that thread. On a busy machine it happens about once
// in thirty closes. The program has done all its own work by then, so once
// the bound has passed it ends as it would have: with status 0.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

class TQtBoundedEnd {
 public:
  explicit TQtBoundedEnd(std::chrono::milliseconds limit);
  // The end came in time.
  ~TQtBoundedEnd();

 private:
  std::mutex FLock;
  std::condition_variable FEnded;
  bool FDone = false;
  std::thread FWatch;
};
