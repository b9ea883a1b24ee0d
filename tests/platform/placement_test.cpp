// Where the window's frame goes in the screen's work area.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/core/Placement.h"

namespace {

struct TPlacementCase {
  const char* Name;
  int Left, Top, Width, Height;  // the frame as designed
  // Left, top, width and height, in that order: {-1280, 0, 1280, 1024} ends at x = 0, so a frame
  // 463 wide moves from -100 to -463.
  TScreenArea Area;
  int ExpectedLeft, ExpectedTop;
};

void PrintTo(const TPlacementCase& c, std::ostream* os) { *os << c.Name; }

// The main window's frame is designed at (418, 106); its size grows with the
// display's fonts.
const TPlacementCase kCases[] = {
    {"FitsAndStays", 418, 106, 463, 574, {0, 0, 1920, 1040}, 418, 106},
    {"FitsExactlyAndStays", 418, 106, 463, 574, {0, 0, 881, 680}, 418, 106},
    {"PastTheRightAndBottomMovesJustEnough", 418, 106, 463, 570, {0, 0, 800, 600}, 337, 30},
    {"TallerThanTheAreaStartsAtItsTop", 418, 106, 713, 866, {0, 0, 1024, 768}, 311, 0},
    {"LargerBothWaysStartsAtItsCorner", 418, 106, 463, 574, {0, 0, 400, 300}, 0, 0},
    {"AsLargeAsTheAreaFillsIt", 100, 100, 463, 574, {0, 0, 463, 574}, 0, 0},
    {"BeforeTheAreaMovesIn", -50, -20, 463, 574, {0, 0, 1920, 1040}, 0, 0},
    {"UnderAPanelOnTheTopLeft", 10, 10, 463, 574, {64, 27, 1216, 997}, 64, 27},
    {"AScreenLeftOfThePrimary", -100, 900, 463, 574, {-1280, 0, 1280, 1024}, -463, 450},
    {"WiderOnlyKeepsTheOtherAxis", 418, 106, 1000, 574, {0, 0, 800, 1040}, 0, 106},
};

class Placement : public ::testing::TestWithParam<TPlacementCase> {};

// The axes are independent, and the near edge wins over the far one. In
// WiderOnlyKeepsTheOtherAxis, fitting the right edge would put the left at 800 - 1000 = -200, so
// it goes to 0, while the top stays at 106.
TEST_P(Placement, PutsTheFrameWhereItFitsTheWorkArea) {
  const TPlacementCase& c = GetParam();
  const TFramePosition at = PlaceFrame(c.Left, c.Top, c.Width, c.Height, c.Area);
  EXPECT_EQ(at.Left, c.ExpectedLeft);
  EXPECT_EQ(at.Top, c.ExpectedTop);
}

// The case's name becomes part of the test's name, where GoogleTest allows no spaces or
// punctuation, so a new Name needs letters and digits.
INSTANTIATE_TEST_SUITE_P(Frames, Placement, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
