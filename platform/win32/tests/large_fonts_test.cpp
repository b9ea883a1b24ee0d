// At 120 dots per inch the form's font measures 16 pixels high instead of
// 13: the window and every control grow by 16/13 as native windows, the
// font by 120/96, and the picture stays 1:1 on the screen's pixels. Runs in
// a Wine prefix of its own whose display is set to 120 dots per inch.
#include "platform/core/Canvas.h"
#include "platform/win32/tests/MainWindowTest.h"

namespace {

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

// The window grows by 16/13 (457 × 545 to the nearest pixel), and every
// control stands where the core laid it out at that size.
TEST_F(LargeFonts, TheWindowAndEveryControlGrowByTheRatioOfTextHeights) {
  RECT client;
  GetClientRect(MainWindowHandle(), &client);
  EXPECT_EQ(client.right, 562);
  EXPECT_EQ(client.bottom, 671);
  for (const char* name : {"Image1", "Panel1", "Image2", "Button2", "RadioGroup1", "GroupBox1", "Button1", "Button3",
                           "GroupBox2", "Button4", "Button5"}) {
    EXPECT_TRUE(StandsWhereTheCoreLaidItOut(name));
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
