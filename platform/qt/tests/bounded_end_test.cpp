// The bound on taking the QApplication down: an end that never comes ends
// the process as the program would have ended, one in time changes nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/qt/QtBoundedEnd.h"

namespace {

using namespace std::chrono_literals;

TEST(BoundedEnd, AnEndThatNeverComesEndsTheProcessWithStatusZero) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const TQtBoundedEnd bound(100ms);
        // A wait nothing ends, as Qt's event thread waits for its read.
        std::mutex lock;
        std::condition_variable never;
        std::unique_lock<std::mutex> held(lock);
        never.wait(held, [] { return false; });
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(BoundedEnd, AnEndInTimeLetsTheProgramGoOn) {
  { const TQtBoundedEnd bound(10min); }
  SUCCEED() << "still running";
}

}  // namespace
