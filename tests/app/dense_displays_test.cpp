// The main window on dense displays: at 200 % as at 100 %, every pixel of
// its pictures a 2×2 block; at 150 % on a small screen the largest layout
// that fits.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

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

// A display, its line of text as the layout is made for it, and its work
// area; the client area, the drawing's canvas, its magnification, the
// font shown and where the frame (3, 26, 3, 3) goes.
struct TDenseCase {
  const char* Name;
  int PixelsPerInch, TextHeight;
  TScreenArea Area;
  int ClientWidth, ClientHeight;
  int CanvasWidth, CanvasHeight;
  int Magnification;
  int FontHeight;
  int Left, Top;
};

void PrintTo(const TDenseCase& c, std::ostream* os) { *os << c.Name; }

const TDenseCase kDenseCases[] = {
    // 240 dots per inch: magnified by 2, the layout made as for 120, where
    // the line is 16: it grows by 16/13 (562×671) and then doubles, so the
    // drawing holds its canvas in whole 2×2 blocks.
    {"TwoAndAHalfDoublesTheLayoutAtOneAndAQuarter", 240, 16, {0, 0, 3840, 2120},
     1124, 1342, 562, 671, 2, -28, 418, 106},
    // A phone at ratio 3, 1080×2220 device pixels: the width's room, 1074,
    // caps s at 1074/457 ≈ 2.35, m = 2. The layout before magnification
    // may fill 537 across, less than the line made for 112 dots per inch
    // (16) would grow it to: 537×640, doubled to the whole width.
    {"OnAPhoneTheMagnifiedLayoutFillsTheWidth", 288, 16, {0, 0, 1080, 2220},
     1074, 1280, 537, 640, 2, -26, 0, 106},
    // 144 dots per inch on 1024×768 under a 40-pixel panel: the layout
    // would grow by 20/13 to 703×838, but the frame fits the 1018×699 room
    // only up to 699/545; the fonts are made for floor(96 · 699/545) = 123
    // dots per inch, pictures stay 1:1, and the frame fills the height.
    {"OnASmallScreenTheLayoutIsTheLargestThatFits", 144, 20, {0, 0, 1024, 728},
     586, 699, 586, 699, 1, -14, 418, 0},
    // 120 dots per inch where the window fits: as on any large-font
    // display, nothing capped.
    {"WhereTheFrameFitsTheDisplaysScaleStands", 120, 16, {0, 0, 1920, 1040},
     562, 671, 562, 671, 1, -14, 418, 106},
};

class DenseDisplays : public DenseDisplay, public ::testing::WithParamInterface<TDenseCase> {};

TEST_P(DenseDisplays, GetTheLayoutTheScaleAllowsAndWholeBlocks) {
  const TDenseCase& c = GetParam();
  Load(c.PixelsPerInch, c.TextHeight, c.Area);
  EXPECT_EQ(Form1->ClientWidth(), c.ClientWidth);
  EXPECT_EQ(Form1->ClientHeight(), c.ClientHeight);
  EXPECT_EQ(Form1->Image1->PixelWidth(), c.CanvasWidth);
  EXPECT_EQ(Form1->Image1->PixelHeight(), c.CanvasHeight);
  EXPECT_EQ(Native(Form1->Image1).Magnification, c.Magnification);
  Form1->Show();
  EXPECT_EQ(Window().Font.Height, c.FontHeight);
  EXPECT_EQ(Window().Left, c.Left);
  EXPECT_EQ(Window().Top, c.Top);
}

INSTANTIATE_TEST_SUITE_P(Displays, DenseDisplays, ::testing::ValuesIn(kDenseCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
