// The keyboard as users of desktop software know it: where the focus starts
// and where it goes when its control is disabled, Tab and Shift+Tab, a
// radio group as one stop whose arrows choose, and Space and Return on the
// focused button; and which controls the toolkit finds marked as stops.
#include <ostream>
#include <string>
#include <vector>

#include "scene/Scene.h"
#include "tests/seam/SeamTest.h"

namespace {

using Keyboard = SeamTest;

INativeControl* Item(int index) { return Form1->RadioGroup1->ItemHandle(index); }

// The caption of the button or radio item that has the focus, "" for none.
std::string FocusedCaption() {
  const INativeControl* focused = SeamTest::Driver().Focused();
  if (focused == nullptr) return "";
  for (const TComponent* component : Form1->Components()) {
    if (const auto* button = dynamic_cast<const TButton*>(component); button != nullptr && button->Handle() == focused) {
      return button->Caption();
    }
    if (const auto* group = dynamic_cast<const TRadioGroup*>(component)) {
      for (int i = 0; i < static_cast<int>(group->Items().size()); ++i) {
        if (group->ItemHandle(i) == focused) return group->Items()[i];
      }
    }
  }
  return "(another control)";
}

// The radio group whose item has the focus, and which item; null if the
// focus is not on one.
const TRadioGroup* FocusedGroup(int& item) {
  const INativeControl* focused = SeamTest::Driver().Focused();
  for (const TComponent* component : Form1->Components()) {
    if (const auto* group = dynamic_cast<const TRadioGroup*>(component)) {
      for (item = 0; item < static_cast<int>(group->Items().size()); ++item) {
        if (group->ItemHandle(item) == focused) return group;
      }
    }
  }
  return nullptr;
}

// A second radio group beside the axes, after the panel in tab order: the
// arrows of each group choose within it alone.
void AddSecondGroup() {
  auto* group = new TRadioGroup(Form1);
  group->SetName("RadioGroup2");
  group->SetParent(Form1);
  group->SetBounds(8, 8, 81, 81);
  group->SetCaption("Second");
  group->SetItems({"A", "B", "C"});
  group->SetItemIndex(0);
  group->SetTabOrder(1);
  // Shown again, so that the window has it in its tab chain.
  SeamTest::Driver().ShowWindow();
}

struct TPress {
  TNativeKey Key;
  const char* Focus;  // the caption of what has the focus after it
};

struct TKeyWalk {
  const char* Name;
  void (*Prepare)();
  std::vector<TPress> Presses;
};

void PrintTo(const TKeyWalk& walk, std::ostream* os) { *os << walk.Name; }

constexpr TNativeKey kTab = TNativeKey::Tab, kShiftTab = TNativeKey::ShiftTab, kUp = TNativeKey::Up,
                     kDown = TNativeKey::Down, kLeft = TNativeKey::Left, kRight = TNativeKey::Right,
                     kSpace = TNativeKey::Space;

// Each from the focus on "Поехали!!!", where it starts. The radio group is
// one stop, entered on its checked item ("ZYX"); the speed group comes
// before the colour group, by tab order.
const TKeyWalk kKeyWalks[] = {
    {"TabVisitsEveryStopOnceInTabOrderAndWraps",
     [] {},
     {{kTab, "ZYX"}, {kTab, "+"}, {kTab, "-"}, {kTab, "Фона"}, {kTab, "Кубика"}, {kTab, "Поехали!!!"},
      {kShiftTab, "Кубика"}, {kShiftTab, "Фона"}, {kShiftTab, "-"}, {kShiftTab, "+"}, {kShiftTab, "ZYX"},
      {kShiftTab, "Поехали!!!"}}},
    {"TabAndShiftTabSkipADisabledButton",
     [] { Form1->Button3->SetEnabled(false); },
     {{kTab, "ZYX"}, {kTab, "+"}, {kTab, "Фона"}, {kShiftTab, "+"}, {kShiftTab, "ZYX"}}},
    {"TabAndShiftTabSkipTheButtonsOfADisabledGroupBox",
     [] { Form1->GroupBox1->SetEnabled(false); },
     {{kTab, "ZYX"}, {kTab, "Фона"}, {kShiftTab, "ZYX"}}},
    {"ADestroyedButtonLeavesTheTabChain",
     [] {
       delete Form1->Button3;
       Form1->Button3 = nullptr;
     },
     {{kTab, "ZYX"}, {kTab, "+"}, {kTab, "Фона"}}},
    {"TheRadioGroupIsEnteredOnItsCheckedItemFromEitherSide",
     [] { Form1->RadioGroup1->SetItemIndex(1); },
     {{kTab, "Y"}, {kTab, "+"}, {kShiftTab, "Y"}}},
    {"WithNoItemCheckedTheGroupIsEnteredOnItsFirstAndSpaceChoosesIt",
     [] { Form1->RadioGroup1->SetItemIndex(-1); },
     {{kTab, "X"}, {kSpace, "X"}}},
    // Down and Right go on, Up and Left go back, wrapping.
    {"ArrowsChooseTheNeighbouringItemAndWrapAtTheEnds",
     [] {},
     {{kTab, "ZYX"}, {kDown, "X"}, {kRight, "Y"}, {kUp, "X"}, {kLeft, "ZYX"}, {kUp, "Z"}, {kRight, "ZYX"}}},
    // From the last item of the axes and from the first of the second
    // group, the arrows wrap within each group.
    {"ArrowsChooseWithinTheirOwnGroup",
     AddSecondGroup,
     {{kTab, "ZYX"}, {kDown, "X"}, {kUp, "ZYX"}, {kShiftTab, "Поехали!!!"}, {kShiftTab, "A"}, {kUp, "C"},
      {kDown, "A"}}},
};

class KeyWalk : public SeamTest, public testing::WithParamInterface<TKeyWalk> {};

// After each press, the focus is where the rules put it; an arrow or Space
// (pressed only on radio items here) chooses the item that then has the
// focus, and the screen shows it checked and no other item of its group.
TEST_P(KeyWalk, MovesTheFocusAndChoosesAsTheRulesSay) {
  const TKeyWalk& walk = GetParam();
  walk.Prepare();
  ASSERT_EQ(FocusedCaption(), "Поехали!!!");
  for (size_t i = 0; i < walk.Presses.size(); ++i) {
    const TPress& press = walk.Presses[i];
    SCOPED_TRACE("press " + std::to_string(i + 1));
    Driver().PressKey(press.Key);
    EXPECT_EQ(FocusedCaption(), press.Focus);
    if (press.Key == kTab || press.Key == kShiftTab) continue;
    int item = -1;
    const TRadioGroup* group = FocusedGroup(item);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->ItemIndex(), item) << "the focused item is chosen";
    for (int other = 0; other < static_cast<int>(group->Items().size()); ++other) {
      EXPECT_EQ(Driver().ShowsChecked(*group, other), other == item) << group->Items()[other];
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Walks, KeyWalk, testing::ValuesIn(kKeyWalks),
                         [](const testing::TestParamInfo<TKeyWalk>& info) { return info.param.Name; });

// Where the focus goes as the window is shown, and when the core disables
// what holds it: the first or next tab stop that can take it, past every
// control inside a disabled group.
struct TFocusMove {
  const char* Name;
  int Tabs;  // pressed first, from "Поехали!!!"
  void (*Act)();
  const char* Focus;
};

void PrintTo(const TFocusMove& move, std::ostream* os) { *os << move.Name; }

const TFocusMove kFocusMoves[] = {
    {"AtShowingToTheFirstStop", 0, [] {}, "Поехали!!!"},
    {"FromADisabledButton", 2, [] { Form1->Button1->SetEnabled(false); }, "-"},
    {"FromAButtonOfADisabledGroupBox", 2, [] { Form1->GroupBox1->SetEnabled(false); }, "Фона"},
    {"FromAnItemOfADisabledRadioGroup", 1, [] { Form1->RadioGroup1->SetEnabled(false); }, "+"},
    {"PastTheButtonsOfADisabledGroupBox", 1,
     [] {
       Form1->GroupBox1->SetEnabled(false);
       Form1->RadioGroup1->SetEnabled(false);
     },
     "Фона"},
    {"AtShowingPastTheButtonsOfADisabledGroupBox", 0,
     [] {
       Form1->Button2->SetEnabled(false);
       Form1->RadioGroup1->SetEnabled(false);
       Form1->GroupBox1->SetEnabled(false);
       SeamTest::Driver().ShowWindow();
     },
     "Фона"},
};

class FocusMove : public SeamTest, public testing::WithParamInterface<TFocusMove> {};

TEST_P(FocusMove, GoesToTheNextControlThatCanTakeIt) {
  const TFocusMove& move = GetParam();
  for (int i = 0; i < move.Tabs; ++i) Driver().PressKey(kTab);
  move.Act();
  EXPECT_EQ(FocusedCaption(), move.Focus);
}

INSTANTIATE_TEST_SUITE_P(Moves, FocusMove, testing::ValuesIn(kFocusMoves),
                         [](const testing::TestParamInfo<TFocusMove>& info) { return info.param.Name; });

// Where the toolkit itself would stop on Tab: every push button, and of the
// axes exactly one item, the checked one (the first when none is), however
// it came to be checked. A toolkit that moves the focus on its own follows
// these marks alone.
struct TTabStopCase {
  const char* Name;
  void (*Act)();
  int Stop;  // the item of the axes marked as the stop
};

void PrintTo(const TTabStopCase& stop, std::ostream* os) { *os << stop.Name; }

const TTabStopCase kTabStops[] = {
    {"AtShowingOnTheCheckedItem", [] {}, 3},
    {"OnAnItemChosenInCode", [] { Form1->RadioGroup1->SetItemIndex(1); }, 1},
    {"OnAnItemClicked", [] { SeamTest::Driver().ClickItem(*Form1->RadioGroup1, 2); }, 2},
    {"OnAnItemChosenWithAnArrow",
     [] {
       SeamTest::Driver().PressKey(kTab);
       SeamTest::Driver().PressKey(kDown);
     },
     0},
    {"OnTheFirstItemWhenNoneIsChecked", [] { Form1->RadioGroup1->SetItemIndex(-1); }, 0},
    {"OnTheFirstItemWhenTheChoiceIsCleared",
     [] {
       Form1->RadioGroup1->SetItemIndex(2);
       Form1->RadioGroup1->SetItemIndex(-1);
     },
     0},
};

class TabStop : public SeamTest, public testing::WithParamInterface<TTabStopCase> {};

TEST_P(TabStop, IsMarkedOnEveryButtonAndOneItemOfTheGroup) {
  GetParam().Act();
  const TRadioGroup& axes = *Form1->RadioGroup1;
  for (int i = 0; i < static_cast<int>(axes.Items().size()); ++i) {
    EXPECT_EQ(Driver().IsTabStop(*Item(i)), i == GetParam().Stop) << axes.Items()[i];
  }
  for (const TComponent* component : Form1->Components()) {
    if (const auto* button = dynamic_cast<const TButton*>(component)) {
      EXPECT_TRUE(Driver().IsTabStop(*button->Handle())) << button->Caption();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Marks, TabStop, testing::ValuesIn(kTabStops),
                         [](const testing::TestParamInfo<TTabStopCase>& info) { return info.param.Name; });

// Return starts the cube; Tab lands on "ZYX" and Up chooses "Z": a turn
// about Z leaves every z as built.
TEST_F(Keyboard, AnAxisChosenWithTheArrowsTurnsTheNextFrame) {
  TTickCounter ticks;
  Driver().PressKey(TNativeKey::Return);
  ASSERT_TRUE(Form1->Timer1->Enabled()) << "Return pressed the focused start button";
  Driver().PressKey(TNativeKey::Tab);
  Driver().PressKey(TNativeKey::Up);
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
  Driver().PressKey(TNativeKey::Tab);
  Driver().PressKey(TNativeKey::Tab);
  ASSERT_EQ(Driver().Focused(), Form1->Button1->Handle());
  Driver().PressKey(TNativeKey::Space);
  EXPECT_EQ(SpeedDivisor, 160);
  Driver().PressKey(TNativeKey::Return);
  EXPECT_EQ(SpeedDivisor, 140);
}

// The focus on "ZYX", "Y" chosen from code: Return there chooses nothing,
// so "Y" stays, and presses no button.
TEST_F(Keyboard, ReturnOnARadioItemDoesNothing) {
  Driver().PressKey(TNativeKey::Tab);
  ASSERT_EQ(Driver().Focused(), Item(3));
  Form1->RadioGroup1->SetItemIndex(1);
  Driver().PressKey(TNativeKey::Return);
  Driver().LetTimePass(50);
  EXPECT_EQ(Form1->RadioGroup1->ItemIndex(), 1);
  EXPECT_FALSE(Form1->Timer1->Enabled()) << "no button was pressed";
}

// Captions are shown as they are: "&" marks no letter that a key would
// press, with Alt or, where the focus is on a button, alone.
TEST_F(Keyboard, AnAmpersandInACaptionMakesNoAccelerator) {
  Form1->Button2->SetCaption("&Go");
  Form1->Button1->SetCaption("&Faster");
  Driver().PressKey(TNativeKey::Tab);
  Driver().PressKey(TNativeKey::Tab);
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
  Driver().PressKey(TNativeKey::Tab);
  Driver().PressKey(TNativeKey::Tab);
  for (int press = 0; press < 8; ++press) Driver().PressKey(TNativeKey::Space);
  ASSERT_EQ(SpeedDivisor, 20);
  ASSERT_EQ(Driver().Focused(), Form1->Button1->Handle());
  Driver().PressKey(TNativeKey::Space);
  EXPECT_FALSE(Form1->Button1->Enabled());
  EXPECT_EQ(Driver().Focused(), Form1->Button3->Handle());
  Driver().PressKey(TNativeKey::Return);
  EXPECT_EQ(SpeedDivisor, 40);
  EXPECT_TRUE(Form1->Button1->Enabled());
  Driver().PressKey(TNativeKey::ShiftTab);
  EXPECT_EQ(Driver().Focused(), Form1->Button1->Handle());
}

}  // namespace
