// The speed buttons: their limits, which press disables which button, and presses made before the start.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/app/frame_fixture.h"

namespace {

struct TPresses {
  const char* Keys;  // '+' and '-' in the order pressed
  int SpeedDivisor;
  bool PlusEnabled, MinusEnabled;
};

void PrintTo(const TPresses& p, std::ostream* os) { *os << '"' << p.Keys << '"'; }

const TPresses kPresses[] = {
    {"", 180, true, true},
    {"+", 160, true, true},
    {"++++++++", 20, true, true},     // the step that reaches the limit leaves "+" enabled
    {"+++++++++", 20, false, true},   // the press at the limit disables it
    {"++++++++++", 20, false, true},  // a disabled button ignores the press
    {"------", 300, true, true},
    {"-------", 300, true, false},
    {"+++++++++-", 40, true, true},  // a change re-enables the other button
    {"-------+", 280, true, true},
    {"+++++++++------------------", 300, true, false},
};

class SpeedButtons : public MainWindowTest, public ::testing::WithParamInterface<TPresses> {};

TEST_P(SpeedButtons, PressesGiveThisSpeedAndTheseEnabledStates) {
  const TPresses& p = GetParam();
  for (const char key : std::string(p.Keys)) Click(key == '+' ? Form1->Button1 : Form1->Button3);
  EXPECT_EQ(SpeedDivisor, p.SpeedDivisor);
  EXPECT_EQ(Form1->Button1->Enabled(), p.PlusEnabled);
  EXPECT_EQ(Form1->Button3->Enabled(), p.MinusEnabled);
  EXPECT_EQ(Native(Form1->Button1).Enabled, p.PlusEnabled) << "the native button follows";
  EXPECT_EQ(Native(Form1->Button3).Enabled, p.MinusEnabled) << "the native button follows";
}

INSTANTIATE_TEST_SUITE_P(Sequences, SpeedButtons, ::testing::ValuesIn(kPresses));

using Buttons = MainWindowTest;

TEST_F(Buttons, DisabledButtonIgnoresClicksEvenIfItsNativeControlSendsOne) {
  int clicks = 0;
  Form1->Button1->OnClick = [&clicks](TObject*) { ++clicks; };
  Form1->Button1->SetEnabled(false);
  Click(Form1->Button1);
  // As if the native control had not caught up with being disabled.
  Native(Form1->Button1).Enabled = true;
  Click(Form1->Button1);
  EXPECT_EQ(clicks, 0);

  Form1->Button1->SetEnabled(true);
  Click(Form1->Button1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(FrameTest, SpeedPressedBeforeStartSetsTheFirstFramesStep) {
  Click(Form1->Button1);
  Click(Form1->Button1);
  Click(Form1->Button1);
  Click(Form1->Button2);
  Wait(100);
  EXPECT_TRUE(TSceneCopy::Current() == Built.Turned(rmZYX, 120));
}

}  // namespace
