// The colour buttons: each dialog's own custom colours, and frames going on behind an open dialog.
#include <gtest/gtest.h>

#include <vector>

#include "tests/app/frame_fixture.h"

namespace {

constexpr TColor kChosen = MakeColor(200, 30, 60);

using ColourDialogs = MainWindowTest;

TEST_F(ColourDialogs, EachDialogKeepsItsOwnCustomColoursOnlyOnOk) {
  constexpr TColor kCustom = MakeColor(1, 2, 3);
  std::vector<TColor> seen;
  auto answer = [&seen](bool ok) {
    Driver().ColorAnswer = [&seen, ok](TColor&, TCustomColors& custom) {
      seen.push_back(custom[0]);
      custom[0] = kCustom;
      return ok;
    };
  };

  answer(false);
  Click(Form1->Button4);
  EXPECT_EQ(Form1->ColorDialog1->CustomColors()[0], clWhite) << "Cancel keeps none";
  answer(true);
  Click(Form1->Button4);
  EXPECT_EQ(Form1->ColorDialog1->CustomColors()[0], kCustom);
  answer(false);
  Click(Form1->Button4);
  Click(Form1->Button5);
  EXPECT_EQ(Form1->ColorDialog2->CustomColors()[0], clWhite);

  // What each dialog offered: its own custom colours as last kept.
  EXPECT_EQ(seen, (std::vector<TColor>{clWhite, clWhite, kCustom, clWhite}));
}

TEST_F(FrameTest, ColoursChosenBeforeStartAreUsedByTheFirstFrame) {
  AnswerColour(MakeColor(0, 128, 0));
  Click(Form1->Button4);
  AnswerColour(MakeColor(255, 0, 255));
  Click(Form1->Button5);
  Click(Form1->Button2);
  const std::vector<TCanvasCall> frame = NextFrame();
  ASSERT_GE(frame.size(), 2u);
  EXPECT_EQ(frame[0], FillCall({0, 0, 457, 545}, MakeColor(0, 128, 0)));
  EXPECT_EQ(frame[1], PenCall(MakeColor(255, 0, 255)));
}

TEST_F(FrameTest, FramesGoOnBehindAnOpenDialogInTheOldColour) {
  Click(Form1->Button2);
  Wait(100);
  Recorder.Take();
  std::vector<TCanvasCall> drawnWhileOpen;
  Driver().ColorAnswer = [&](TColor& color, TCustomColors&) {
    Wait(200);
    drawnWhileOpen = Recorder.Take();
    color = kChosen;
    return true;
  };
  Click(Form1->Button4);

  int fills = 0;
  for (const TCanvasCall& call : drawnWhileOpen) {
    if (call.Kind != TCanvasCall::Fill) continue;
    ++fills;
    EXPECT_EQ(call.Color, clNavy);
  }
  EXPECT_EQ(fills, 2);
  EXPECT_TRUE(TSceneCopy::Current() == Built.Turned(rmZYX, 180).Turned(rmZYX, 180).Turned(rmZYX, 180));
  const std::vector<TCanvasCall> next = NextFrame();
  ASSERT_FALSE(next.empty());
  EXPECT_EQ(next[0], FillCall({0, 0, 457, 545}, kChosen));
}

}  // namespace
