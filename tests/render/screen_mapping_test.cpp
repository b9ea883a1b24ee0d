// Model points to pixels of the main window's image: truncation before the centre is added, and the segment drawn between them.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "render/ScreenMapping.h"
#include "tests/render/render_fixture.h"

namespace {

constexpr TColor kInk = MakeColor(255, 0, 0);

// X and Y are a model point, Column and Row the pixel it must land on; rows grow downward while
// model y grows upward.
struct TMappingCase {
  float X, Y;
  int Column, Row;
};

void PrintTo(const TMappingCase& c, std::ostream* os) { *os << "(" << c.X << ", " << c.Y << ")"; }

// With the stored image of 457 × 545 the centre is column 228, row 272.
const TMappingCase kMappings[] = {
    {0, 0, 228, 272},
    {-0.9f, 0.9f, 228, 272},
    {-125, 125, 103, 147},
    {125, -125, 353, 397},
    {10.99f, -10.99f, 238, 282},
    {-10.99f, 10.99f, 218, 262},
    // The centre column and row cover every model value in (-1, 1).
    {-1.5f, 0, 227, 272},
    {-0.5f, 0, 228, 272},
    {0.5f, 0, 228, 272},
    {1.5f, 0, 229, 272},
    {0, 1.5f, 228, 271},
    {0, 0.5f, 228, 272},
    {0, -0.5f, 228, 272},
    {0, -1.5f, 228, 273},
};

// RenderTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class ScreenMapping : public RenderTest, public ::testing::WithParamInterface<TMappingCase> {};

TEST_P(ScreenMapping, SegmentEndsLandOnTheseColumnsAndRows) {
  const TMappingCase& c = GetParam();
  // The point serves once as the start and once as the end, so both ends must share one mapping.
  // Its partner (7, 7) lands on 228 + 7 = 235 and 272 - 7 = 265.
  DrawSegment(At(c.X, c.Y), At(7, 7));
  DrawSegment(At(7, 7), At(c.X, c.Y));
  const std::vector<TCanvasCall> expected = {MoveCall(c.Column, c.Row), LineCall(235, 265), MoveCall(235, 265),
                                             LineCall(c.Column, c.Row)};
  EXPECT_EQ(Recorder.Calls, expected);
}

INSTANTIATE_TEST_SUITE_P(StoredSize, ScreenMapping, ::testing::ValuesIn(kMappings));

using SegmentDrawing = RenderTest;

TEST_F(SegmentDrawing, ScreenXAndYAddTheHalvedImageSize) {
  EXPECT_EQ(ScreenX(0), 228);
  EXPECT_EQ(ScreenY(0), 272);
  EXPECT_EQ(ScreenX(-125), 103);
  EXPECT_EQ(ScreenY(-125), 397);
}

TEST_F(SegmentDrawing, CentreFollowsTheImagesCurrentSize) {
  // The centre becomes 101 / 2 = 50 and 51 / 2 = 25, so a centre kept from the loaded size would
  // fail here.
  Form1->Image1->SetBounds(0, 0, 101, 51);
  EXPECT_EQ(ScreenX(0), 50);
  EXPECT_EQ(ScreenY(0), 25);
  EXPECT_EQ(ScreenX(-3), 47);
  EXPECT_EQ(ScreenY(-3), 28);
}

TEST_F(SegmentDrawing, SegmentIsDrawnWithTheCurrentPenEndPixelLeftOut) {
  Canvas->Pen.SetColor(kInk);
  // Setting the pen colour is itself recorded, so that call is taken out before the segment is
  // drawn.
  Recorder.Take();
  DrawSegment(At(-125, 125, 40), At(125, 125, -40));
  EXPECT_EQ(Recorder.Calls, Segment(103, 147, 353, 147)) << "no pen or brush of its own";
  // Column 103 is painted and 353 is not; the scan runs a few pixels past both ends to catch an
  // overrun.
  for (int x = 100; x < 357; ++x) {
    EXPECT_EQ(Canvas->PixelColor(x, 147), x >= 103 && x < 353 ? kInk : clWhite) << "column " << x;
  }
  EXPECT_EQ(Canvas->PixelColor(200, 146), clWhite);
  EXPECT_EQ(Canvas->PixelColor(200, 148), clWhite);
}

TEST_F(SegmentDrawing, PointsThatTruncateAlikeGiveALineOfNoLengthWhateverTheirDepth) {
  Canvas->Pen.SetColor(kInk);
  // 3.2 and 3.9 both cut to 3, -4.7 and -4.1 both to -4: column 228 + 3 = 231, row 272 + 4 = 276.
  DrawSegment(At(3.2f, -4.7f, 125), At(3.9f, -4.1f, -125));
  EXPECT_EQ(Recorder.Calls, (std::vector<TCanvasCall>{PenCall(kInk), MoveCall(231, 276), LineCall(231, 276)}));
  EXPECT_EQ(Canvas->PixelColor(231, 276), clWhite) << "nothing is drawn";
}

}  // namespace
