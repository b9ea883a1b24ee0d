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
};

void PrintTo(const TColourChoice& c, std::ostream* os) { *os << c.Name; }

const TColourChoice kChoices[] = {
    {"BackgroundOk", &TForm1::Button4, &TForm1::ColorDialog1, clNavy, MakeColor(0, 128, 0), MakeColor(0, 128, 0)},
    {"BackgroundCancel", &TForm1::Button4, &TForm1::ColorDialog1, clNavy, std::nullopt, clNavy},
    {"CubeOk", &TForm1::Button5, &TForm1::ColorDialog2, clYellow, MakeColor(12, 34, 56), MakeColor(12, 34, 56)},
    {"CubeCancel", &TForm1::Button5, &TForm1::ColorDialog2, clYellow, std::nullopt, clYellow},
};

class ColourDialog : public SeamTest, public testing::WithParamInterface<TColourChoice> {};

TEST_P(ColourDialog, OffersTheColourAndKeepsTheAnswerOnlyOnOk) {
  const TColourChoice& c = GetParam();
  TColor preselected = 0x123456;
  Driver().AnswerNextColorDialog(c.Answer, &preselected, {});
  Driver().Click(*(Form1->*c.Button));
  EXPECT_EQ(preselected, c.Before);
  EXPECT_EQ((Form1->*c.Dialog)->Color(), c.After);
}

INSTANTIATE_TEST_SUITE_P(Choices, ColourDialog, testing::ValuesIn(kChoices),
                         [](const testing::TestParamInfo<TColourChoice>& info) { return info.param.Name; });

}  // namespace
