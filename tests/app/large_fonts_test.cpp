// On a display whose text is 16 pixels high instead of 13 the whole layout grows by 16/13, and the drawing centre with it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "render/ScreenMapping.h"
#include "tests/app/main_window_fixture.h"
#include "tests/render/canvas_recorder.h"

namespace {

class LargeFonts : public MainWindowTest {
 protected:
  void SetUp() override {
    Headless().DisplayTextHeight = 16;
    MainWindowTest::SetUp();
  }
  void TearDown() override {
    Headless().DisplayTextHeight = 13;
    MainWindowTest::TearDown();
  }
  // To the nearest pixel; v × 16 / 13 is never exactly halfway.
  static int Scaled(int v) { return static_cast<int>(std::lround(v * 16.0 / 13.0)); }
};

struct TBounds {
  const char* Name;
  int Left, Top, Width, Height;
};

TEST_F(LargeFonts, EveryPositionAndSizeGrowsByTheRatioOfTextHeights) {
  const TBounds stored[] = {
      {"Image1", 0, 0, 457, 545},   {"Panel1", 65, 448, 320, 97},   {"Image2", 9, 4, 73, 59},
      {"Button2", 8, 64, 75, 25},   {"RadioGroup1", 88, 8, 81, 81}, {"GroupBox1", 248, 8, 65, 81},
      {"Button1", 18, 16, 25, 25},  {"Button3", 17, 48, 25, 25},    {"GroupBox2", 176, 8, 65, 81},
      {"Button4", 8, 16, 51, 25},   {"Button5", 8, 48, 49, 25},
  };
  for (const TBounds& b : stored) {
    SCOPED_TRACE(b.Name);
    const auto* control = dynamic_cast<TControl*>(Form1->FindComponent(b.Name));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->Left(), Scaled(b.Left));
    EXPECT_EQ(control->Top(), Scaled(b.Top));
    EXPECT_EQ(control->Width(), Scaled(b.Width));
    EXPECT_EQ(control->Height(), Scaled(b.Height));
    const THeadlessControl& native = Native(control);
    EXPECT_EQ(native.Left, Scaled(b.Left));
    EXPECT_EQ(native.Top, Scaled(b.Top));
    EXPECT_EQ(native.Width, Scaled(b.Width));
    EXPECT_EQ(native.Height, Scaled(b.Height));
  }
  // 457 × 16 / 13 = 562.46 and 545 × 16 / 13 = 670.77.
  EXPECT_EQ(Form1->Image1->Width(), 562);
  EXPECT_EQ(Form1->Image1->Height(), 671);
  EXPECT_EQ(Form1->ClientWidth(), 562);
  EXPECT_EQ(Form1->ClientHeight(), 671);
  Form1->Show();
  EXPECT_EQ(Window().ClientWidth, 562);
  EXPECT_EQ(Window().ClientHeight, 671);
  EXPECT_EQ(Window().Font.Height, -11) << "the resolution is unchanged";
}

TEST_F(LargeFonts, DrawingCentreFollowsTheGrownImage) {
  EXPECT_EQ(ScreenX(0), Form1->Image1->Width() / 2);
  EXPECT_EQ(ScreenY(0), Form1->Image1->Height() / 2);
  EXPECT_EQ(ScreenX(0), 281);
  EXPECT_EQ(ScreenY(0), 335);

  TCanvasRecorder recorder;
  Form1->Image1->Canvas()->SetObserver(&recorder);
  Click(Form1->Button2);
  Wait(100);
  ASSERT_FALSE(recorder.Calls.empty());
  EXPECT_EQ(recorder.Calls[0], FillCall({0, 0, 562, 671}, clNavy)) << "the bitmap has the grown size";
}

}  // namespace
