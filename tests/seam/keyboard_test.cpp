// The keyboard as users of desktop software know it: where the focus starts,
// Tab and Shift+Tab, the radio group as one stop whose arrows choose, and
// Space and Return on the focused button.
#include <ostream>
#include <vector>

#include "scene/Scene.h"
#include "tests/seam/SeamTest.h"

namespace {

using Keyboard = SeamTest;

INativeControl* Item(int index) { return Form1->RadioGroup1->ItemHandle(index); }

std::vector<INativeControl*> FocusAfterEachPress(TSeamKey key, int presses) {
  std::vector<INativeControl*> visited;
  for (int i = 0; i < presses; ++i) {
    SeamTest::Driver().PressKey(key);
    visited.push_back(SeamTest::Driver().Focused());
  }
  return visited;
}

TEST_F(Keyboard, FocusStartsOnTheStartButton) { EXPECT_EQ(Driver().Focused(), Form1->Button2->Handle()); }

// The radio group is one stop, entered on its checked item ("ZYX"); the
// speed group comes before the colour group, by tab order.
TEST_F(Keyboard, TabVisitsEveryStopOnceInTabOrderAndWraps) {
  const std::vector<INativeControl*> forward = {Item(3), Form1->Button1->Handle(), Form1->Button3->Handle(),
                                                Form1->Button4->Handle(), Form1->Button5->Handle(),
                                                Form1->Button2->Handle()};
  EXPECT_EQ(FocusAfterEachPress(TSeamKey::Tab, 6), forward);
  const std::vector<INativeControl*> backward = {Form1->Button5->Handle(), Form1->Button4->Handle(),
                                                 Form1->Button3->Handle(), Form1->Button1->Handle(), Item(3),
                                                 Form1->Button2->Handle()};
  EXPECT_EQ(FocusAfterEachPress(TSeamKey::ShiftTab, 6), backward);
}

TEST_F(Keyboard, TheRadioGroupIsEnteredOnItsCheckedItemFromEitherSide) {
  Form1->RadioGroup1->SetItemIndex(1);
  Driver().PressKey(TSeamKey::Tab);
  EXPECT_EQ(Driver().Focused(), Item(1));
  Driver().PressKey(TSeamKey::Tab);
  EXPECT_EQ(Driver().Focused(), Form1->Button1->Handle());
  Driver().PressKey(TSeamKey::ShiftTab);
  EXPECT_EQ(Driver().Focused(), Item(1));
}

TEST_F(Keyboard, WithNoItemCheckedTheGroupIsEnteredOnItsFirstAndSpaceChoosesIt) {
  Form1->RadioGroup1->SetItemIndex(-1);
  Driver().PressKey(TSeamKey::Tab);
  EXPECT_EQ(Driver().Focused(), Item(0));
  Driver().PressKey(TSeamKey::Space);
  EXPECT_EQ(Form1->RadioGroup1->ItemIndex(), 0);
  EXPECT_TRUE(Driver().ShowsChecked(*Form1->RadioGroup1, 0));
}

struct TArrow {
  TSeamKey Key;
  int Chosen;
};

void PrintTo(const TArrow& a, std::ostream* os) { *os << static_cast<int>(a.Key) << "->" << a.Chosen; }

// From "ZYX" (3): Down and Right go on, Up and Left go back, wrapping.
TEST_F(Keyboard, ArrowsChooseTheNeighbouringItemAndWrapAtTheEnds) {
  Driver().PressKey(TSeamKey::Tab);
  const TArrow presses[] = {{TSeamKey::Down, 0},  {TSeamKey::Right, 1}, {TSeamKey::Up, 0},
                            {TSeamKey::Left, 3},  {TSeamKey::Up, 2},    {TSeamKey::Right, 3}};
  for (const TArrow& press : presses) {
    SCOPED_TRACE(testing::PrintToString(press));
    Driver().PressKey(press.Key);
    EXPECT_EQ(Form1->RadioGroup1->ItemIndex(), press.Chosen);
    EXPECT_EQ(Driver().Focused(), Item(press.Chosen));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Driver().ShowsChecked(*Form1->RadioGroup1, i), i == press.Chosen) << i;
  }
}

// Return starts the cube; Tab lands on "ZYX" and Up chooses "Z": a turn
// about Z leaves every z as built.
TEST_F(Keyboard, AnAxisChosenWithTheArrowsTurnsTheNextFrame) {
  TTickCounter ticks;
  Driver().PressKey(TSeamKey::Return);
  ASSERT_TRUE(Form1->Timer1->Enabled()) << "Return pressed the focused start button";
  Driver().PressKey(TSeamKey::Tab);
  Driver().PressKey(TSeamKey::Up);
  ASSERT_EQ(Form1->RadioGroup1->ItemIndex(), 2);
  // Rebuilt now, so every frame from here on turns about Z alone.
  BuildScene();
  const int from = ticks.Count;
  ASSERT_TRUE(WaitForTicks(ticks, from + 2));
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(CubeFigure.Vertices[i].z, i == 2 || i == 3 || i == 6 || i == 7 ? -125.0f : 125.0f) << i;
  }
}

TEST_F(Keyboard, SpaceAndReturnPressTheFocusedButton) {
  Driver().PressKey(TSeamKey::Tab);
  Driver().PressKey(TSeamKey::Tab);
  ASSERT_EQ(Driver().Focused(), Form1->Button1->Handle());
  Driver().PressKey(TSeamKey::Space);
  EXPECT_EQ(SpeedDivisor, 160);
  Driver().PressKey(TSeamKey::Return);
  EXPECT_EQ(SpeedDivisor, 140);
}

// The focus on "ZYX", "Y" chosen from code: Return there chooses nothing,
// so "Y" stays, and presses no button.
TEST_F(Keyboard, ReturnOnARadioItemDoesNothing) {
  Driver().PressKey(TSeamKey::Tab);
  ASSERT_EQ(Driver().Focused(), Item(3));
  Form1->RadioGroup1->SetItemIndex(1);
  Driver().PressKey(TSeamKey::Return);
  Driver().LetTimePass(50);
  EXPECT_EQ(Form1->RadioGroup1->ItemIndex(), 1);
  EXPECT_FALSE(Form1->Timer1->Enabled()) << "no button was pressed";
}

// "-" greyed out: Tab and Shift+Tab pass over it, and the speed group is
// one stop shorter.
TEST_F(Keyboard, TabAndShiftTabSkipADisabledButton) {
  Form1->Button3->SetEnabled(false);
  const std::vector<INativeControl*> forward = {Item(3), Form1->Button1->Handle(), Form1->Button4->Handle()};
  EXPECT_EQ(FocusAfterEachPress(TSeamKey::Tab, 3), forward);
  const std::vector<INativeControl*> backward = {Form1->Button1->Handle(), Item(3)};
  EXPECT_EQ(FocusAfterEachPress(TSeamKey::ShiftTab, 2), backward);
}

// A control that goes takes its place in the chain with it.
TEST_F(Keyboard, ADestroyedButtonLeavesTheTabChain) {
  INativeControl* const plus = Form1->Button1->Handle();
  delete Form1->Button3;
  Form1->Button3 = nullptr;
  const std::vector<INativeControl*> forward = {Item(3), plus, Form1->Button4->Handle()};
  EXPECT_EQ(FocusAfterEachPress(TSeamKey::Tab, 3), forward);
}

// Captions are shown as they are: "&" marks no letter that a key would
// press, with Alt or, where the focus is on a button, alone.
TEST_F(Keyboard, AnAmpersandInACaptionMakesNoAccelerator) {
  Form1->Button2->SetCaption("&Go");
  Form1->Button1->SetCaption("&Faster");
  Driver().PressKey(TSeamKey::Tab);
  Driver().PressKey(TSeamKey::Tab);
  ASSERT_EQ(Driver().Focused(), Form1->Button1->Handle());
  if (!Driver().TypeAccelerator('g')) GTEST_SKIP() << "this screen has no keys that press a control by its caption";
  Driver().TypeAccelerator('f');
  // Some toolkits press a button by its letter a moment later, as a click
  // shown on the screen.
  Driver().LetTimePass(300);
  EXPECT_FALSE(Form1->Timer1->Enabled()) << "a key pressed the start button";
  EXPECT_EQ(SpeedDivisor, 180) << "a key pressed \"+\"";
}

// "+" greys out at its limit; the focus moves on to "-", and keys reach
// "+" again only once "-" has enabled it.
TEST_F(Keyboard, AButtonDisabledByItsOwnPressPassesTheFocusOn) {
  Driver().PressKey(TSeamKey::Tab);
  Driver().PressKey(TSeamKey::Tab);
  for (int press = 0; press < 8; ++press) Driver().PressKey(TSeamKey::Space);
  ASSERT_EQ(SpeedDivisor, 20);
  ASSERT_EQ(Driver().Focused(), Form1->Button1->Handle());
  Driver().PressKey(TSeamKey::Space);
  EXPECT_FALSE(Form1->Button1->Enabled());
  EXPECT_EQ(Driver().Focused(), Form1->Button3->Handle());
  Driver().PressKey(TSeamKey::Return);
  EXPECT_EQ(SpeedDivisor, 40);
  EXPECT_TRUE(Form1->Button1->Enabled());
  Driver().PressKey(TSeamKey::ShiftTab);
  EXPECT_EQ(Driver().Focused(), Form1->Button1->Handle());
}

}  // namespace
