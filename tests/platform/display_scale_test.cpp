// The window's scale: the display's, capped where the whole frame would no
// longer fit the work area, never below 1, and its whole part magnifying
// the pictures.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/core/DisplayScale.h"
#include "platform/core/Placement.h"

namespace {

// The main window: client 457×545 designed at (418, 106).
constexpr int kClientWidth = 457, kClientHeight = 545;
constexpr int kDesignedLeft = 418, kDesignedTop = 106;

struct TScaleCase {
  const char* Name;
  double DisplayScale;
  TScreenArea Area;
  TFrameMargins Margins;
  double Scale;  // s
  int Magnification;  // m
  double Rest;  // d
  bool Fits;
  // The largest ratio the layout grows by before it is magnified m times.
  int FitNumerator, FitDenominator;
  // The frame at s (client m times 457·d × 545·d to the pixel, plus the
  // margins), and where it goes.
  int FrameWidth, FrameHeight;
  int Left, Top;
};

void PrintTo(const TScaleCase& c, std::ostream* os) { *os << c.Name; }

// Rooms for the client area: 3840×2120 less a 3, 26, 3, 3 frame is
// 3834×2091, and of the two ratios 3834/457 and 2091/545 the smaller caps
// s; the layout before its magnification by m has a whole m-th of that
// room, 1917×1045 at m = 2, and of 1917/457 and 1045/545 the smaller is the
// fit; and so on.
const TScaleCase kCases[] = {
    // 200 %: the window as at 100 %, every pixel a 2×2 block.
    {"TwoOnA4KScreen", 2.0, {0, 0, 3840, 2120}, {3, 26, 3, 3},
     2.0, 2, 1.0, true, 1045, 545, 920, 1119, 418, 106},
    // 150 % on 1024×768 with a 40-pixel panel: the largest layout that fits
    // is 699/545 ≈ 1.28, and the frame fills the work area's height.
    {"OneAndAHalfOnASmallScreenIsCapped", 1.5, {0, 0, 1024, 728}, {3, 26, 3, 3},
     699.0 / 545, 1, 699.0 / 545, true, 699, 545, 592, 728, 418, 0},
    // Qt's scale factor 2 on 1920×1080 under a 40-pixel panel at the top.
    {"TwoUnderATopPanelIsCapped", 2.0, {0, 40, 1920, 1040}, {3, 26, 3, 3},
     1011.0 / 545, 1, 1011.0 / 545, true, 1011, 545, 854, 1040, 418, 40},
    // A phone: 360×740 CSS pixels at ratio 3, a page's frame of 3-pixel
    // lines and a 78-pixel title bar. The width limits: 1074/457 ≈ 2.35,
    // m = 2 and d ≈ 1.175; the layout before magnification fills 537.
    {"PhoneAtRatioThreeIsCappedByItsWidth", 3.0, {0, 0, 1080, 2220}, {3, 81, 3, 3},
     1074.0 / 457, 2, 537.0 / 457, true, 537, 457, 1080, 1364, 0, 106},
    // 125 %: pixels stay 1:1 in a larger layout.
    {"OneAndAQuarterKeepsPixelsOneToOne", 1.25, {0, 0, 1920, 1040}, {3, 26, 3, 3},
     1.25, 1, 1.25, true, 1011, 545, 577, 710, 418, 106},
    // 250 %: magnified by 2, the layout 1.25 larger than that.
    {"TwoAndAHalfMagnifiesByTwo", 2.5, {0, 0, 2560, 1560}, {3, 26, 3, 3},
     2.5, 2, 1.25, true, 765, 545, 1148, 1391, 418, 106},
    // A page zoomed to 90 %: a layout smaller than designed would cut the
    // cube off.
    {"BelowOneIsOne", 0.9, {0, 0, 1920, 1040}, {3, 26, 3, 3},
     1.0, 1, 1.0, true, 1011, 545, 463, 574, 418, 106},
    // 800×600 with a 40-pixel panel: not even s = 1 fits; the frame keeps
    // its caption and close box on the screen.
    {"NotEvenOneFitsKeepsTheCaptionOnScreen", 1.5, {0, 0, 800, 560}, {3, 26, 3, 3},
     1.0, 1, 1.0, false, 1, 1, 463, 574, 337, 0},
};

class DisplayScale : public ::testing::TestWithParam<TScaleCase> {};

TEST_P(DisplayScale, IsTheDisplaysAsFarAsTheFrameFitsAndNeverBelowOne) {
  const TScaleCase& c = GetParam();
  const TWindowScale scale = ScaleForWorkArea(c.DisplayScale, kClientWidth, kClientHeight, c.Margins, c.Area);
  EXPECT_DOUBLE_EQ(scale.Scale, c.Scale);
  EXPECT_EQ(scale.Magnification, c.Magnification);
  EXPECT_DOUBLE_EQ(scale.Rest, c.Rest);
  EXPECT_EQ(scale.Fits, c.Fits);
  if (c.Fits) {
    EXPECT_EQ(scale.FitNumerator, c.FitNumerator);
    EXPECT_EQ(scale.FitDenominator, c.FitDenominator);
    EXPECT_LE(c.FrameWidth, c.Area.Width);
    EXPECT_LE(c.FrameHeight, c.Area.Height);
  }
  const TFramePosition at = PlaceFrame(kDesignedLeft, kDesignedTop, c.FrameWidth, c.FrameHeight, c.Area);
  EXPECT_EQ(at.Left, c.Left);
  EXPECT_EQ(at.Top, c.Top);
}

INSTANTIATE_TEST_SUITE_P(Displays, DisplayScale, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Where no work area is known the display's scale stands, never below 1.
TEST(DisplayScaleWithoutAWorkArea, IsTheDisplaysNeverBelowOne) {
  const TWindowScale dense = ScaleForDisplay(3.0);
  EXPECT_DOUBLE_EQ(dense.Scale, 3.0);
  EXPECT_EQ(dense.Magnification, 3);
  EXPECT_DOUBLE_EQ(dense.Rest, 1.0);
  EXPECT_FALSE(dense.Fits);
  const TWindowScale sparse = ScaleForDisplay(0.67);
  EXPECT_DOUBLE_EQ(sparse.Scale, 1.0);
  EXPECT_EQ(sparse.Magnification, 1);
}

}  // namespace
