// The event loop and the timer: ticks while the loop runs and inside modal
// dialogs, and none once the loop is ending.
#include <stdexcept>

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

TEST_F(Loop, TicksGoOnWhileAColourDialogIsOpen) {
  TTickCounter ticks;
  Driver().Click(*Form1->Button2);
  int during = -1;
  Driver().AnswerNextColorDialog(std::nullopt, nullptr, [&] {
    const int opened = ticks.Count;
    EXPECT_TRUE(WaitForTicks(ticks, opened + 2));
    during = ticks.Count - opened;
  });
  Driver().Click(*Form1->Button4);
  EXPECT_GE(during, 2);
}

TEST_F(Loop, TicksGoOnWhileAnErrorBoxIsOpenAndAfterIt) {
  TTickCounter ticks;
  Driver().Click(*Form1->Button2);
  Form1->Button1->OnClick = [](TObject*) { throw std::runtime_error("the speed is stuck"); };
  std::string caption;
  std::string text;
  int during = -1;
  Driver().AnswerNextErrorBox([&](const std::string& shownCaption, const std::string& shownText) {
    caption = shownCaption;
    text = shownText;
    const int opened = ticks.Count;
    EXPECT_TRUE(WaitForTicks(ticks, opened + 2));
    during = ticks.Count - opened;
  });
  Driver().Click(*Form1->Button1);
  EXPECT_EQ(caption, Application->Title());
  EXPECT_EQ(text, "the speed is stuck.");
  EXPECT_GE(during, 2);
  const int closed = ticks.Count;
  EXPECT_TRUE(WaitForTicks(ticks, closed + 2)) << "the timer keeps ticking";
}

}  // namespace
