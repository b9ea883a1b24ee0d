// The entry's paths and the standard error display: exceptions from handlers, from the loop, and closing the window.
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <vector>

#include "platform/core/ProgramEntry.h"
#include "tests/app/main_window_fixture.h"

namespace {

// The entry creates the window itself.
class EntryTest : public MainWindowTest {
 protected:
  void MakeWindow() override {}
};

TEST_F(EntryTest, NormalPathShowsTheWindowRunsTheLoopAndReturnsZero) {
  bool ran = false;
  Driver().DuringLoop([&ran] {
    ran = true;
    EXPECT_TRUE(Window().Visible) << "the main window is shown before the loop runs";
  });
  EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, 0), 0);
  EXPECT_TRUE(ran);
  EXPECT_NE(Form1, nullptr);
  EXPECT_EQ(Application->MainForm(), Form1);
  EXPECT_TRUE(Driver().ErrorsShown.empty());
}

TEST_F(EntryTest, ClosingTheMainWindowEndsTheLoop) {
  int framesAtClose = 0;
  int framesAfterClose = 0;
  Driver().DuringLoop([&] {
    Click(Form1->Button2);
    Wait(250);
    framesAtClose = Native(Form1->Image1).PresentCount;
    THeadlessDriver::Close(Window());
    // The loop is ending: ticks already due are not delivered.
    Wait(300);
    framesAfterClose = Native(Form1->Image1).PresentCount;
  });
  EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, 0), 0);
  EXPECT_EQ(framesAtClose, 2);
  EXPECT_EQ(framesAfterClose, 2);
  EXPECT_TRUE(Driver().ErrorsShown.empty());
}

struct TEscape {
  const char* What;
  void (*Throw)();
  const char* Shown;
};

void PrintTo(const TEscape& e, std::ostream* os) { *os << e.What; }

const TEscape kEscapes[] = {
    {"the platform's exception", [] { throw Exception("lost the window"); }, "lost the window."},
    {"a standard exception", [] { throw std::runtime_error("not ours"); }, ""},
    {"a number", [] { throw 42; }, ""},
};

class EscapingTheLoop : public EntryTest, public ::testing::WithParamInterface<TEscape> {};

TEST_P(EscapingTheLoop, IsShownOnceAndTheEntryStillReturnsZero) {
  Driver().DuringLoop([] { GetParam().Throw(); });
  EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, 0), 0);
  ASSERT_EQ(Driver().ErrorsShown.size(), 1u);
  EXPECT_EQ(Driver().ErrorsShown[0].Caption, Application->Title());
  EXPECT_EQ(Driver().ErrorsShown[0].Text, GetParam().Shown);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EscapingTheLoop, ::testing::ValuesIn(kEscapes));

// The system asks the program to end while a handler's colour dialog is
// open: the window stays until the handler has returned, then the loop
// ends; the components go with the application.
TEST_F(EntryTest, AnEndAskedForDuringAHandlerWaitsForIt) {
  bool aliveAfterTheDialog = false;
  Driver().ColorAnswer = [](TColor&, TCustomColors&) {
    TestDriver().RequestEnd();
    return false;
  };
  Driver().DuringLoop([&] {
    Click(Form1->Button4);
    aliveAfterTheDialog = Application->MainForm() == Form1;
  });
  EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, 0), 0);
  EXPECT_TRUE(aliveAfterTheDialog);
  EXPECT_EQ(Application->MainForm(), Form1) << "the window goes with the application, not before";
}

using HandlerErrors = MainWindowTest;

TEST_F(HandlerErrors, ExceptionInAClickHandlerIsShownAndTheAnimationGoesOn) {
  Click(Form1->Button2);
  Form1->Button2->OnClick = [](TObject*) { throw Exception("boom"); };
  Click(Form1->Button2);
  ASSERT_EQ(Driver().ErrorsShown.size(), 1u);
  EXPECT_EQ(Driver().ErrorsShown[0].Caption, Application->Title());
  EXPECT_EQ(Driver().ErrorsShown[0].Text, "boom.");

  Wait(300);
  EXPECT_EQ(Native(Form1->Image1).PresentCount, 3);
  EXPECT_EQ(Driver().ErrorsShown.size(), 1u);
}

// Even an error display that fails itself stays inside the dispatch: the
// backend's event comes back, and the program goes on.
TEST_F(HandlerErrors, AnErrorDisplayThatFailsStaysInsideTheDispatch) {
  Form1->Button1->OnClick = [](TObject*) { throw Exception("first"); };
  Driver().WhileErrorShown = [](const THeadlessDriver::TShownError&) { throw std::runtime_error("the box failed"); };
  Click(Form1->Button1);
  ASSERT_EQ(Driver().ErrorsShown.size(), 1u);
  EXPECT_EQ(Driver().ErrorsShown[0].Text, "first.");
  Driver().WhileErrorShown = nullptr;
  Click(Form1->Button3);
  EXPECT_EQ(SpeedDivisor, 200);
}

const TEscape kTickFailures[] = {
    {"the platform's exception", [] { throw Exception("tick failed"); }, "tick failed."},
    {"a standard exception", [] { throw std::runtime_error("out of range"); }, "out of range."},
    {"a number", [] { throw 42; }, ""},
};

class FailingTick : public MainWindowTest, public ::testing::WithParamInterface<TEscape> {};

TEST_P(FailingTick, IsShownEveryTickAndTheTimerKeepsTicking) {
  Click(Form1->Button2);
  Form1->Timer1->OnTimer = [](TObject*) { GetParam().Throw(); };
  Wait(300);
  ASSERT_EQ(Driver().ErrorsShown.size(), 3u);
  for (const auto& shown : Driver().ErrorsShown) EXPECT_EQ(shown.Text, GetParam().Shown);
  EXPECT_TRUE(Form1->Timer1->Enabled());
}

INSTANTIATE_TEST_SUITE_P(Kinds, FailingTick, ::testing::ValuesIn(kTickFailures));

}  // namespace
