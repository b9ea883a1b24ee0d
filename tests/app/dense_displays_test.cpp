// The main window on dense displays: at 200 % as at 100 %, every pixel of
// its pictures a 2×2 block; at 150 % on a small screen the largest layout
// that fits.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "render/ScreenMapping.h"
#include "tests/app/main_window_fixture.h"
#include "tests/render/canvas_recorder.h"

namespace {

// The display's density, its line of text and work area, put back after.
class DenseDisplay : public MainWindowTest {
 protected:
  void Load(int pixelsPerInch, int textHeight, TScreenArea area) {
    Headless().DisplayPixelsPerInch = pixelsPerInch;
    Headless().DisplayTextHeight = textHeight;
    Headless().WorkArea = area;
    delete Form1;
    Application->CreateForm(Form1);
  }
  void TearDown() override {
    Headless().DisplayPixelsPerInch = 96;
    Headless().DisplayTextHeight = 13;
    Headless().WorkArea = {0, 0, 1920, 1040};
    MainWindowTest::TearDown();
  }
};

// At 192 dots per inch the layout is made as for 96, where the form's line
// is the designed 13, and doubles; the drawing's canvas keeps the designed
// 457×545, each pixel shown as 2×2 display pixels.
TEST_F(DenseDisplay, AtTwoHundredPercentPicturesAreMagnifiedByTwo) {
  Load(192, 13, {0, 0, 3840, 2120});
  EXPECT_EQ(Form1->ClientWidth(), 914);
  EXPECT_EQ(Form1->ClientHeight(), 1090);
  EXPECT_EQ(Form1->Image1->Width(), 914);
  EXPECT_EQ(Form1->Image1->PixelWidth(), 457);
  EXPECT_EQ(Form1->Image1->PixelHeight(), 545);
  EXPECT_EQ(Native(Form1->Image1).Magnification, 2);
  EXPECT_EQ(Native(Form1->Image2).Magnification, 2) << "the panel's picture too";
  EXPECT_EQ(ScreenX(0), 228);
  EXPECT_EQ(ScreenY(0), 272);

  TCanvasRecorder recorder;
  Form1->Image1->Canvas()->SetObserver(&recorder);
  Form1->Show();
  EXPECT_EQ(Window().Font.Height, -22);
  Click(Form1->Button2);
  Wait(100);
  ASSERT_FALSE(recorder.Calls.empty());
  EXPECT_EQ(recorder.Calls[0], FillCall({0, 0, 457, 545}, clNavy)) << "the canvas has the designed size";

  const TPixelBuffer& canvas = Form1->Image1->Canvas()->Pixels();
  const TPixelBuffer& shown = Native(Form1->Image1).Shown;
  ASSERT_EQ(shown.Width, 914);
  ASSERT_EQ(shown.Height, 1090);
  int differing = 0;
  for (int y = 0; y < shown.Height; ++y) {
    for (int x = 0; x < shown.Width; ++x) {
      differing += shown.Pixels[static_cast<std::size_t>(y) * 914 + x] !=
                   canvas.Pixels[static_cast<std::size_t>(y / 2) * 457 + x / 2];
    }
  }
  EXPECT_EQ(differing, 0);
  // The stored 72×57 picture of the panel, each pixel a block too.
  EXPECT_EQ(Native(Form1->Image2).Shown.Width, 144);
  EXPECT_EQ(Native(Form1->Image2).Shown.Height, 114);
}

// 240 dots per inch: magnified by 2, the layout made as for 120, where the
// line is 16: it grows by 16/13 (562×671) and then doubles, so the drawing
// holds its canvas in whole 2×2 blocks.
TEST_F(DenseDisplay, AtTwoAndAHalfTheLayoutAtOneAndAQuarterIsDoubled) {
  Load(240, 16, {0, 0, 3840, 2120});
  EXPECT_EQ(Form1->ClientWidth(), 1124);
  EXPECT_EQ(Form1->ClientHeight(), 1342);
  EXPECT_EQ(Form1->Image1->PixelWidth(), 562);
  EXPECT_EQ(Form1->Image1->PixelHeight(), 671);
  EXPECT_EQ(Native(Form1->Image1).Magnification, 2);
  Form1->Show();
  EXPECT_EQ(Window().Font.Height, -28);
}

// A phone at ratio 3, 1080×2220 device pixels: the width's room, 1074,
// caps s at 1074/457 ≈ 2.35, m = 2. The layout before magnification may
// fill 537 across, less than the line made for 112 dots per inch (16)
// would grow it to: 537×640, doubled to the whole width.
TEST_F(DenseDisplay, OnAPhoneTheMagnifiedLayoutFillsTheWidth) {
  Load(288, 16, {0, 0, 1080, 2220});
  EXPECT_EQ(Form1->ClientWidth(), 1074);
  EXPECT_EQ(Form1->ClientHeight(), 1280);
  EXPECT_EQ(Form1->Image1->PixelWidth(), 537);
  EXPECT_EQ(Form1->Image1->PixelHeight(), 640);
  EXPECT_EQ(Native(Form1->Image1).Magnification, 2);
  Form1->Show();
  EXPECT_EQ(Window().Font.Height, -26);
  EXPECT_EQ(Window().Left, 0);
  EXPECT_EQ(Window().Top, 106);
}

// 144 dots per inch on 1024×768 under a 40-pixel panel: the layout would
// grow by 20/13 to 703×838, but the frame (3, 26, 3, 3) fits the 1018×699
// room only up to 699/545; the fonts are made for floor(96 · 699/545) =
// 123 dots per inch, pictures stay 1:1, and the frame fills the height.
TEST_F(DenseDisplay, OnASmallScreenTheLayoutIsTheLargestThatFits) {
  Load(144, 20, {0, 0, 1024, 728});
  EXPECT_EQ(Form1->ClientWidth(), 586);
  EXPECT_EQ(Form1->ClientHeight(), 699);
  EXPECT_EQ(Form1->Image1->PixelWidth(), 586);
  EXPECT_EQ(Native(Form1->Image1).Magnification, 1);
  Form1->Show();
  EXPECT_EQ(Window().Font.Height, -14);
  EXPECT_EQ(Window().Left, 418);
  EXPECT_EQ(Window().Top, 0);
}

// 120 dots per inch where the window fits: as on any large-font display,
// nothing capped.
TEST_F(DenseDisplay, WhereTheFrameFitsTheDisplaysScaleStands) {
  Load(120, 16, {0, 0, 1920, 1040});
  EXPECT_EQ(Form1->ClientWidth(), 562);
  EXPECT_EQ(Form1->ClientHeight(), 671);
  EXPECT_EQ(Native(Form1->Image1).Magnification, 1);
  Form1->Show();
  EXPECT_EQ(Window().Font.Height, -14);
}

}  // namespace
