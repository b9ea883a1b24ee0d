// Clicks on the real widgets reach the handlers.
#include <QRadioButton>
#include <QTest>

#include "tests/widget/WidgetTest.h"

namespace {

QRadioButton* Item(int index) {
  return static_cast<QRadioButton*>(static_cast<TQtControl*>(Form1->RadioGroup1->ItemHandle(index))->Widget());
}

using ControlsTest = WidgetTest;

TEST_F(ControlsTest, SpeedButtonsChangeTheSpeed) {
  struct {
    TButton* TForm1::*Button;
    int Divisor;
  } const presses[] = {{&TForm1::Button1, 160}, {&TForm1::Button1, 140}, {&TForm1::Button3, 160}};
  for (const auto& press : presses) {
    Click(Form1->*press.Button);
    EXPECT_EQ(SpeedDivisor, press.Divisor);
  }
}

TEST_F(ControlsTest, ADisabledButtonIgnoresClicks) {
  Form1->Button1->SetEnabled(false);
  EXPECT_FALSE(WidgetOf(Form1->Button1)->isEnabled());
  Click(Form1->Button1);
  EXPECT_EQ(SpeedDivisor, 180);
  // "-" enables "+" again, and then it works.
  Click(Form1->Button3);
  EXPECT_TRUE(WidgetOf(Form1->Button1)->isEnabled());
  Click(Form1->Button1);
  EXPECT_EQ(SpeedDivisor, 180);
}

TEST_F(ControlsTest, TheStartButtonSetsTheCubeTurning) {
  Click(Form1->Button2);
  EXPECT_TRUE(Form1->Timer1->Enabled());
  TTickCounter ticks;
  EXPECT_TRUE(WaitForTicks(ticks, 2));
}

TEST_F(ControlsTest, ClickingARadioButtonChoosesItsAxis) {
  for (int index : {0, 2, 1, 3}) {
    ClickIndicator(Item(index));
    EXPECT_EQ(Form1->RadioGroup1->ItemIndex(), index);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Item(i)->isChecked(), i == index) << index << " " << i;
  }
}

// The group sets each of its items whenever its choice changes; none of
// that may come back as a choice of the user's (which would undo it), and
// Qt must not refuse to uncheck the chosen item when the choice is cleared.
TEST_F(ControlsTest, ChoosingInCodeIsNotTakenForAClick) {
  for (int index : {1, 2, -1, 0}) {
    Form1->RadioGroup1->SetItemIndex(index);
    EXPECT_EQ(Form1->RadioGroup1->ItemIndex(), index);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Item(i)->isChecked(), i == index) << index << " " << i;
  }
}

}  // namespace
