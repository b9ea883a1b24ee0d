// The event loop and the timer: a tick every period, ticks while the loop
// runs and inside modal dialogs, none once the loop is ending or the timer
// has stopped, and the end the system asks for, a dialog open or not.
#include <algorithm>
#include <chrono>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/seam/SeamTest.h"

namespace {

using Loop = SeamTest;

TEST_F(Loop, ClosingTheWindowEndsTheLoopAndNoTickFollows) {
  TTickCounter ticks;
  int atClose = -1;
  Driver().RunLoop([&] {
    Driver().Click(*Form1->Button2);
    ASSERT_TRUE(WaitForTicks(ticks, 3));
    atClose = ticks.Count;
    Driver().CloseWindow();
    // Ticks fall due while the loop winds down; none may be delivered.
    Driver().LetTimePass(250);
  });
  EXPECT_GE(atClose, 3);
  EXPECT_EQ(ticks.Count, atClose);
}

// Ending the loop from a handler calls nothing back: no close, no tick.
TEST_F(Loop, TerminateEndsTheLoopFromAHandlerWithoutCallingBack) {
  TTickCounter ticks;
  Form1->Button1->OnClick = [](TObject*) { Application->Terminate(); };
  int atTerminate = -1;
  Driver().RunLoop([&] {
    Driver().Click(*Form1->Button2);
    ASSERT_TRUE(WaitForTicks(ticks, 2));
    atTerminate = ticks.Count;
    Driver().Click(*Form1->Button1);
    Driver().LetTimePass(250);
  });
  EXPECT_EQ(ticks.Count, atTerminate);
  EXPECT_EQ(Application->MainForm(), Form1) << "the window is still there";
}

// On a real clock, the median of the intervals between ticks: a loaded
// machine delays some ticks, but not most of them by half a period.
TEST_F(Loop, TheTimerTicksOncePerPeriod) {
  using TClock = std::chrono::steady_clock;
  std::vector<TClock::time_point> ticks;
  Form1->Timer1->OnTimer = [&](TObject*) { ticks.push_back(TClock::now()); };
  Form1->Timer1->SetEnabled(true);
  if (Driver().TimeIsSimulated()) {
    Driver().LetTimePass(2050);
    EXPECT_EQ(ticks.size(), 20u) << "one tick at each 100 ms of 2050";
    return;
  }
  ASSERT_TRUE(Within(30000, [&] { return ticks.size() >= 21; }));
  std::vector<double> intervals;
  for (size_t i = 1; i < ticks.size(); ++i) {
    intervals.push_back(std::chrono::duration<double, std::milli>(ticks[i] - ticks[i - 1]).count());
  }
  std::nth_element(intervals.begin(), intervals.begin() + intervals.size() / 2, intervals.end());
  const double median = intervals[intervals.size() / 2];
  EXPECT_GE(median, 75.0);
  EXPECT_LE(median, 135.0);
}

// A handler that outlasts a period, then stops the timer and starts it
// again with a long period: the tick that fell due meanwhile is still
// waiting in the system's queue, and must not arrive, now or in the new
// period's place.
TEST_F(Loop, ATickDueWhenItsTimerStopsNeverArrives) {
  TTickCounter ticks;
  Driver().Click(*Form1->Button2);
  ASSERT_TRUE(WaitForTicks(ticks, 1));
  Form1->Button1->OnClick = [](TObject*) {
    SeamTest::Driver().KeepBusy(350);
    Form1->Timer1->SetEnabled(false);
    Form1->Timer1->SetInterval(60000);
    Form1->Timer1->SetEnabled(true);
  };
  const int before = ticks.Count;
  Driver().Click(*Form1->Button1);
  Driver().LetTimePass(400);
  EXPECT_EQ(ticks.Count, before);
}

// As when the user logs off: the loop ends, no tick follows, and the window
// and its components are gone at once, before the backend has answered the
// system.
TEST_F(Loop, TheSystemAskingTheProgramToEndTakesItDownInOrder) {
  TTickCounter ticks;
  int atRequest = -1;
  bool goneAtOnce = false;
  Driver().RunLoop([&] {
    Driver().Click(*Form1->Button2);
    ASSERT_TRUE(WaitForTicks(ticks, 2));
    atRequest = ticks.Count;
    Driver().RequestEnd();
    // A signal reaches the program through its loop: let it run.
    goneAtOnce = Within(5000, [] { return Application->MainForm() == nullptr; });
    Driver().LetTimePass(250);
  });
  EXPECT_TRUE(goneAtOnce);
  EXPECT_TRUE(Application->Components().empty()) << "every component is gone";
  EXPECT_EQ(ticks.Count, atRequest);
}

// A modal dialog that a click opens while the cube turns; whileOpen runs
// while it is open, and then the user answers it.
struct TOpenDialog {
  const char* Name;
  void (*OpenWith)(const std::function<void()>& whileOpen);
};

void PrintTo(const TOpenDialog& dialog, std::ostream* os) { *os << dialog.Name; }

const TOpenDialog kOpenDialogs[] = {
    // "Фона", answered with OK and green.
    {"ColourDialog",
     [](const std::function<void()>& whileOpen) {
       SeamTest::Driver().AnswerNextColorDialog(MakeColor(0, 128, 0), nullptr, whileOpen);
       SeamTest::Driver().Click(*Form1->Button4);
     }},
    // "+" failing: the standard error display, answered with OK.
    {"ErrorBox",
     [](const std::function<void()>& whileOpen) {
       Form1->Button1->OnClick = [](TObject*) { throw std::runtime_error("the speed is stuck"); };
       SeamTest::Driver().AnswerNextErrorBox([whileOpen](const std::string& caption, const std::string& text) {
         EXPECT_EQ(caption, Application->Title());
         EXPECT_EQ(text, "the speed is stuck.");
         whileOpen();
       });
       SeamTest::Driver().Click(*Form1->Button1);
     }},
};

class WithADialogOpen : public SeamTest, public testing::WithParamInterface<TOpenDialog> {};

TEST_P(WithADialogOpen, TicksGoOnWhileItIsOpenAndAfterIt) {
  TTickCounter ticks;
  Driver().Click(*Form1->Button2);
  int during = -1;
  GetParam().OpenWith([&] {
    const int opened = ticks.Count;
    EXPECT_TRUE(WaitForTicks(ticks, opened + 2));
    during = ticks.Count - opened;
  });
  EXPECT_GE(during, 2);
  const int closed = ticks.Count;
  EXPECT_TRUE(WaitForTicks(ticks, closed + 2)) << "the timer keeps ticking";
}

// As when the user logs off with a dialog open, while its handler runs: the
// dialog closes as cancelled, so the answer the user then gives is lost and
// nothing is stored; the loop ends and no tick follows.
TEST_P(WithADialogOpen, TheSystemAskingTheProgramToEndClosesItAsCancelled) {
  TTickCounter ticks;
  int atRequest = -1;
  Driver().RunLoop([&] {
    Driver().Click(*Form1->Button2);
    ASSERT_TRUE(WaitForTicks(ticks, 1));
    GetParam().OpenWith([&] {
      Driver().RequestEnd();
      // A signal reaches the program through the dialog's loop: let it run.
      EXPECT_TRUE(Within(5000, [] { return Application->Terminating(); }));
      atRequest = ticks.Count;
    });
    Driver().LetTimePass(250);
  });
  EXPECT_GE(atRequest, 1);
  EXPECT_EQ(ticks.Count, atRequest);
  EXPECT_EQ(Form1->ColorDialog1->Color(), clNavy) << "the colour chosen in the dialog was stored";
}

INSTANTIATE_TEST_SUITE_P(Dialogs, WithADialogOpen, testing::ValuesIn(kOpenDialogs),
                         [](const testing::TestParamInfo<TOpenDialog>& info) { return info.param.Name; });

}  // namespace
