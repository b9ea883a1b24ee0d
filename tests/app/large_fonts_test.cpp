// On a display whose text is 16 pixels high instead of 13 the whole layout grows by 16/13, and the drawing centre with it.
#include <gtest/gtest.h>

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
};

struct TBounds {
  const char* Name;
  int Left, Top, Width, Height;
};

// Each value of the form's layout times 16/13, to the nearest pixel (never
// exactly halfway): the backends' tests at large fonts check their native
// controls against the core's layout, so these are typed here only.
TEST_F(LargeFonts, EveryPositionAndSizeGrowsByTheRatioOfTextHeights) {
  const TBounds scaled[] = {
      {"Image1", 0, 0, 562, 671},     {"Panel1", 80, 551, 394, 119},      {"Image2", 11, 5, 90, 73},
      {"Button2", 10, 79, 92, 31},    {"RadioGroup1", 108, 10, 100, 100}, {"GroupBox1", 305, 10, 80, 100},
      {"Button1", 22, 20, 31, 31},    {"Button3", 21, 59, 31, 31},        {"GroupBox2", 217, 10, 80, 100},
      {"Button4", 10, 20, 63, 31},    {"Button5", 10, 59, 60, 31},
  };
  for (const TBounds& b : scaled) {
    SCOPED_TRACE(b.Name);
    const auto* control = dynamic_cast<TControl*>(Form1->FindComponent(b.Name));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->Left(), b.Left);
    EXPECT_EQ(control->Top(), b.Top);
    EXPECT_EQ(control->Width(), b.Width);
    EXPECT_EQ(control->Height(), b.Height);
    const THeadlessControl& native = Native(control);
    EXPECT_EQ(native.Left, b.Left);
    EXPECT_EQ(native.Top, b.Top);
    EXPECT_EQ(native.Width, b.Width);
    EXPECT_EQ(native.Height, b.Height);
  }
  // The axis items share the group's height less its caption line, now 16
  // pixels, and 5 rows (100 - 16 - 5 = 79): 19 each, 1 of the 3 left over
  // above them. Their inset stays 8.
  const int tops[] = {18, 37, 56, 75};
  for (int i = 0; i < 4; ++i) {
    const auto& item = *static_cast<const THeadlessControl*>(Form1->RadioGroup1->ItemHandle(i));
    EXPECT_EQ((std::vector<int>{item.Left, item.Top, item.Width, item.Height}), (std::vector<int>{8, tops[i], 90, 19}))
        << "item " << i;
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
