// The colour dialog: the dialog's colour preselected, OK stores the choice,
// Cancel keeps the colour, and the next frame uses what was chosen.
#include <ostream>

#include "tests/seam/SeamTest.h"

namespace {

struct TColourChoice {
  const char* Name;
  TButton* TForm1::*Button;
  TColorDialog* TForm1::*Dialog;
  TColor Before;
  std::optional<TColor> Answer;
  TColor After;
  TColorDialog* TForm1::*Other;  // keeps its colour
  TColor OtherColour;
};

void PrintTo(const TColourChoice& c, std::ostream* os) { *os << c.Name; }

const TColourChoice kChoices[] = {
    {"BackgroundOk", &TForm1::Button4, &TForm1::ColorDialog1, clNavy, MakeColor(0, 128, 0), MakeColor(0, 128, 0),
     &TForm1::ColorDialog2, clYellow},
    {"BackgroundCancel", &TForm1::Button4, &TForm1::ColorDialog1, clNavy, std::nullopt, clNavy, &TForm1::ColorDialog2,
     clYellow},
    {"CubeOk", &TForm1::Button5, &TForm1::ColorDialog2, clYellow, MakeColor(12, 34, 56), MakeColor(12, 34, 56),
     &TForm1::ColorDialog1, clNavy},
    {"CubeCancel", &TForm1::Button5, &TForm1::ColorDialog2, clYellow, std::nullopt, clYellow, &TForm1::ColorDialog1,
     clNavy},
};

class ColourDialog : public SeamTest, public testing::WithParamInterface<TColourChoice> {};

// One click, one dialog: the answer arranged is for it alone.
TEST_P(ColourDialog, OffersTheColourAndKeepsTheAnswerOnlyOnOk) {
  const TColourChoice& c = GetParam();
  TColor preselected = 0x123456;
  Driver().AnswerNextColorDialog(c.Answer, &preselected, {});
  Driver().Click(*(Form1->*c.Button));
  EXPECT_EQ(preselected, c.Before);
  EXPECT_EQ((Form1->*c.Dialog)->Color(), c.After);
  EXPECT_EQ((Form1->*c.Other)->Color(), c.OtherColour);
}

using ColourDialogs = SeamTest;

// At the seam: the user picks a colour and adds it to the custom colours,
// then cancels; the dialog gives back neither.
TEST_F(ColourDialogs, CancelGivesBackNothingTheUserChangedInTheDialog) {
  TColor color = clNavy;
  TCustomColors custom;
  custom.fill(clWhite);
  custom[3] = MakeColor(1, 2, 3);
  const TCustomColors before = custom;
  Driver().ChangeThenCancelNextColorDialog(MakeColor(200, 100, 50));
  EXPECT_FALSE(Application->Native().PickColor(&Form1->NativeWindow(), color, custom));
  EXPECT_EQ(color, clNavy);
  EXPECT_TRUE(custom == before) << "the custom colours changed on Cancel";
}

// A dialog whose colour is a system colour offers what it looks like now,
// and keeps the system colour itself when cancelled.
TEST_F(ColourDialogs, CancelKeepsASystemColourAsItWas) {
  Form1->ColorDialog1->SetColor(clBtnFace);
  TColor preselected = 0x123456;
  Driver().AnswerNextColorDialog(std::nullopt, &preselected, {});
  Driver().Click(*Form1->Button4);
  EXPECT_EQ(preselected, ColorToRGB(clBtnFace));
  EXPECT_EQ(Form1->ColorDialog1->Color(), clBtnFace);
}

INSTANTIATE_TEST_SUITE_P(Choices, ColourDialog, testing::ValuesIn(kChoices),
                         [](const testing::TestParamInfo<TColourChoice>& info) { return info.param.Name; });

}  // namespace
