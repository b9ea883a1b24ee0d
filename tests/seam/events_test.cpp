// Clicks and choices reach the core, and only the user's: a disabled button
// ignores them, and what the core sets itself never comes back as a choice.
#include <ostream>
#include <vector>

#include "tests/seam/SeamTest.h"

namespace {

using Events = SeamTest;

TEST_F(Events, ClicksOnButtonsReachTheirHandlers) {
  Driver().Click(*Form1->Button1);
  EXPECT_EQ(SpeedDivisor, 160);
  Driver().Click(*Form1->Button3);
  Driver().Click(*Form1->Button3);
  EXPECT_EQ(SpeedDivisor, 200);
  Driver().Click(*Form1->Button2);
  EXPECT_TRUE(Form1->Timer1->Enabled());
}

TEST_F(Events, ADisabledButtonIgnoresClicks) {
  Form1->Button1->SetEnabled(false);
  Driver().Click(*Form1->Button1);
  Driver().LetTimePass(50);
  EXPECT_EQ(SpeedDivisor, 180);
  Driver().Click(*Form1->Button3);
  ASSERT_TRUE(Form1->Button1->Enabled()) << "a changed speed enables the other button";
  Driver().Click(*Form1->Button1);
  EXPECT_EQ(SpeedDivisor, 180);
}

struct TClickCount : INativeEventSink {
  void NativeEvent() noexcept override { ++Count; }
  int Count = 0;
};

// The backend itself, with no core behind it: a disabled native control
// reports no click, and the same control enabled reports one.
TEST_F(Events, ADisabledNativeControlReportsNothing) {
  for (const TNativeKind kind : {TNativeKind::Button, TNativeKind::RadioButton}) {
    SCOPED_TRACE(kind == TNativeKind::Button ? "button" : "radio button");
    TClickCount clicks;
    const auto control = Application->Native().MakeControl(kind, Form1->NativeWindow(), nullptr, clicks);
    control->SetBounds(10, 10, 90, 25);
    control->SetText("Probe");
    control->SetEnabled(false);
    Driver().ClickNative(*control);
    Driver().LetTimePass(50);
    EXPECT_EQ(clicks.Count, 0);
    control->SetEnabled(true);
    Driver().ClickNative(*control);
    Driver().LetTimePass(50);
    EXPECT_EQ(clicks.Count, 1) << "enabled, it reports the click";
  }
}

// The axis chosen one way after another: the group's choice and the screen
// show that item checked, and only it.
struct TChoosing {
  const char* Name;
  void (*Choose)(int index);
  std::vector<int> Indices;
};

void PrintTo(const TChoosing& c, std::ostream* os) { *os << c.Name; }

const TChoosing kChoosings[] = {
    {"ByClickingAnItem", [](int index) { SeamTest::Driver().ClickItem(*Form1->RadioGroup1, index); }, {0, 2, 1, 3}},
    // The group sets each of its items whenever its choice changes; none of
    // that may come back as a choice (which would undo it), and clearing
    // the choice must clear every item.
    {"InCodeNotTakenForAClick",
     [](int index) {
       Form1->RadioGroup1->SetItemIndex(index);
       SeamTest::Driver().LetTimePass(20);
     },
     {1, 2, -1, 0}},
};

class Choosing : public SeamTest, public testing::WithParamInterface<TChoosing> {};

TEST_P(Choosing, ShowsTheChosenItemCheckedAndNoOther) {
  for (int index : GetParam().Indices) {
    GetParam().Choose(index);
    EXPECT_EQ(Form1->RadioGroup1->ItemIndex(), index);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Driver().ShowsChecked(*Form1->RadioGroup1, i), i == index) << index << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, Choosing, testing::ValuesIn(kChoosings),
                         [](const testing::TestParamInfo<TChoosing>& info) { return info.param.Name; });

}  // namespace
