// At 120 dots per inch the form's font measures 16 pixels high instead of
// 13: the window and every control grow by 16/13 as native windows, the
// font by 120/96, and the picture stays 1:1 on the screen's pixels. Runs in
// a Wine prefix of its own whose display is set to 120 dots per inch.
#include "platform/core/Canvas.h"
#include "platform/win32/tests/MainWindowTest.h"

namespace {

struct TBounds {
  const char* Name;
  int Left, Top, Width, Height;
};

class LargeFonts : public MainWindowTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(Application->Native().PixelsPerInch(), 120) << "the prefix's display is not at 120 dots per inch";
    MainWindowTest::SetUp();
  }
};

TEST_F(LargeFonts, TheFormsFontMeasures16PixelsAt14) {
  EXPECT_EQ(Application->Native().TextHeight({"MS Sans Serif", -14, 0}), 16);
  const auto font = reinterpret_cast<HFONT>(SendMessageW(Named("Button2"), WM_GETFONT, 0, 0));
  LOGFONTW described{};
  GetObjectW(font, sizeof described, &described);
  EXPECT_EQ(described.lfHeight, -14) << "-11 at 96 dots per inch, scaled by 120/96";
}

// Each stored value times 16/13, to the nearest pixel.
TEST_F(LargeFonts, TheWindowAndEveryControlGrowByTheRatioOfTextHeights) {
  RECT client;
  GetClientRect(MainWindowHandle(), &client);
  EXPECT_EQ(client.right, 562);   // 457
  EXPECT_EQ(client.bottom, 671);  // 545
  const TBounds scaled[] = {
      {"Image1", 0, 0, 562, 671},    {"Panel1", 80, 551, 394, 119},  {"Image2", 11, 5, 90, 73},
      {"Button2", 10, 79, 92, 31},   {"RadioGroup1", 108, 10, 100, 100}, {"GroupBox1", 305, 10, 80, 100},
      {"Button1", 22, 20, 31, 31},   {"Button3", 21, 59, 31, 31},    {"GroupBox2", 217, 10, 80, 100},
      {"Button4", 10, 20, 63, 31},   {"Button5", 10, 59, 60, 31},
  };
  for (const TBounds& b : scaled) {
    SCOPED_TRACE(b.Name);
    const RECT bounds = BoundsInParent(Named(b.Name));
    EXPECT_EQ(bounds.left, b.Left);
    EXPECT_EQ(bounds.top, b.Top);
    EXPECT_EQ(bounds.right - bounds.left, b.Width);
    EXPECT_EQ(bounds.bottom - bounds.top, b.Height);
  }
}

// Crisp, not stretched: the shown pixels are the canvas's, one for one.
TEST_F(LargeFonts, TheFrameIsShownOneToOneAtTheGrownSize) {
  SendMessageW(Named("Button2"), BM_CLICK, 0, 0);
  const TPixelBuffer& canvas = Form1->Image1->Canvas()->Pixels();
  ASSERT_TRUE(Within(2000, [&] { return canvas.Pixels[0] == PixelFromColor(clNavy); })) << "no frame was drawn";
  Form1->Timer1->SetEnabled(false);
  PumpFor(100);
  ASSERT_EQ(canvas.Width, 562);
  ASSERT_EQ(canvas.Height, 671);
  const TPixelBuffer shown = ShownPixelsOf(Named("Image1"));
  ASSERT_EQ(shown.Width, 562);
  ASSERT_EQ(shown.Height, 671);
  int different = 0;
  for (int y = 0; y < 551; ++y) {  // above the panel
    for (int x = 0; x < 562; ++x) different += shown.Pixels[y * 562 + x] != canvas.Pixels[y * 562 + x];
  }
  EXPECT_EQ(different, 0);
}

}  // namespace
