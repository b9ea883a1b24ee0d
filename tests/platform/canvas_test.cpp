// The canvas pixel by pixel: every pixel of a small buffer is checked, so the pixels just outside each shape guard it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Canvas.h"

namespace {

constexpr TColor kPaper = clWhite;
constexpr TColor kInk = MakeColor(255, 0, 0);
constexpr TColor kOtherInk = MakeColor(0, 0, 255);
constexpr int kWidth = 10;
constexpr int kHeight = 8;

// One character a pixel, a row a line: '.' paper, '#' ink, 'o' the other ink.
std::string PictureOf(const TCanvas& canvas) {
  std::string picture;
  for (int y = 0; y < canvas.Pixels().Height; ++y) {
    for (int x = 0; x < canvas.Pixels().Width; ++x) {
      const TColor c = canvas.PixelColor(x, y);
      picture += c == kPaper ? '.' : c == kInk ? '#' : c == kOtherInk ? 'o' : '?';
    }
    picture += '\n';
  }
  return picture;
}

std::string Rows(const std::vector<std::string>& rows) {
  std::string picture;
  for (const std::string& row : rows) picture += row + '\n';
  return picture;
}

int InkCount(const TCanvas& canvas) {
  int count = 0;
  for (int y = 0; y < canvas.Pixels().Height; ++y) {
    for (int x = 0; x < canvas.Pixels().Width; ++x) count += canvas.PixelColor(x, y) == kInk;
  }
  return count;
}

// A one-pixel line covers one pixel per step along its longer axis, from
// its start up to but not including its end, each the nearest to the ideal
// line (where two are equally near, either: CanvasTiedLine pins which).
// Nothing else is inked; steps that fall outside the buffer are clipped.
void ExpectThinLine(const TCanvas& canvas, int x0, int y0, int x1, int y1) {
  const bool shallow = std::abs(x1 - x0) >= std::abs(y1 - y0);
  const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
  const int size = shallow ? canvas.Pixels().Width : canvas.Pixels().Height;
  const int across = shallow ? canvas.Pixels().Height : canvas.Pixels().Width;
  int inBounds = 0;
  for (int i = 0; i < steps; ++i) {
    const int along = shallow ? x0 + (x1 > x0 ? i : -i) : y0 + (y1 > y0 ? i : -i);
    const double ideal = shallow ? y0 + double(y1 - y0) * i / steps : x0 + double(x1 - x0) * i / steps;
    if (along < 0 || along >= size) continue;
    int inked = 0;
    for (int k = 0; k < across; ++k) {
      const TColor c = shallow ? canvas.PixelColor(along, k) : canvas.PixelColor(k, along);
      if (c != kInk) continue;
      ++inked;
      EXPECT_LE(std::abs(k - ideal), 0.5) << "step " << i << " strays to " << k << ", ideal " << ideal;
    }
    const bool idealInside = std::lround(ideal) >= 0 && std::lround(ideal) < across;
    EXPECT_EQ(inked, idealInside ? 1 : 0) << "step " << i << " at " << along;
    inBounds += inked;
  }
  EXPECT_EQ(InkCount(canvas), inBounds) << "pixels inked off the line:\n" << PictureOf(canvas);
}

TEST(Canvas, StartsWhiteAndStoresPixelsAsFFRRGGBB) {
  TCanvas canvas(kWidth, kHeight);
  EXPECT_EQ(PictureOf(canvas), Rows(std::vector<std::string>(kHeight, "..........")));
  canvas.Pen.SetColor(MakeColor(0x12, 0x34, 0x56));
  canvas.MoveTo(0, 0);
  canvas.LineTo(1, 0);
  // Backends show the buffer as it stands, in this layout.
  EXPECT_EQ(canvas.Pixels().Pixels[0], 0xFF123456u);
  EXPECT_EQ(canvas.PixelColor(0, 0), MakeColor(0x12, 0x34, 0x56));
}

struct TFillCase {
  const char* What;
  TRect Rect;
  std::vector<std::string> Picture;
};

const TFillCase kFills[] = {
    {"inside, right and bottom exclusive", {2, 1, 6, 4},
     {"..........", "..####....", "..####....", "..####....", "..........", "..........", "..........", ".........."}},
    {"one pixel", {9, 7, 10, 8},
     {"..........", "..........", "..........", "..........", "..........", "..........", "..........", ".........#"}},
    {"hanging over the top left", {-3, -2, 3, 2},
     {"###.......", "###.......", "..........", "..........", "..........", "..........", "..........", ".........."}},
    {"hanging over the bottom right", {8, 6, 20, 20},
     {"..........", "..........", "..........", "..........", "..........", "..........", "........##", "........##"}},
    {"no width", {5, 2, 5, 7}, std::vector<std::string>(kHeight, "..........")},
    {"inverted", {6, 5, 4, 2}, std::vector<std::string>(kHeight, "..........")},
    {"wholly outside", {12, 1, 15, 4}, std::vector<std::string>(kHeight, "..........")},
};

void PrintTo(const TFillCase& fill, std::ostream* os) { *os << fill.What; }

class CanvasFill : public ::testing::TestWithParam<TFillCase> {};

TEST_P(CanvasFill, FillsExactlyTheRectangle) {
  TCanvas canvas(kWidth, kHeight);
  canvas.Brush.SetColor(kInk);
  canvas.FillRect(GetParam().Rect);
  EXPECT_EQ(PictureOf(canvas), Rows(GetParam().Picture)) << GetParam().What;
}

INSTANTIATE_TEST_SUITE_P(Rectangles, CanvasFill, ::testing::ValuesIn(kFills));

TEST(Canvas, ClipRectIsTheWholeBufferAndFillsEveryPixel) {
  TCanvas canvas(kWidth, kHeight);
  const TRect clip = canvas.ClipRect();
  EXPECT_EQ(clip.Left, 0);
  EXPECT_EQ(clip.Top, 0);
  EXPECT_EQ(clip.Right, kWidth);
  EXPECT_EQ(clip.Bottom, kHeight);
  canvas.Brush.SetColor(kInk);
  canvas.FillRect(clip);
  EXPECT_EQ(InkCount(canvas), kWidth * kHeight);
}

TEST(Canvas, SystemColoursFillWithTheSchemesColour) {
  TCanvas canvas(2, 1);
  canvas.Brush.SetColor(clBtnFace);
  canvas.FillRect(canvas.ClipRect());
  EXPECT_EQ(canvas.PixelColor(1, 0), Application->Native().SystemColor(scBtnFace));
}

struct TLineCase {
  const char* What;
  int X0, Y0, X1, Y1;
  std::vector<std::string> Picture;
};

const TLineCase kStraightLines[] = {
    {"horizontal", 2, 3, 7, 3,
     {"..........", "..........", "..........", "..#####...", "..........", "..........", "..........", ".........."}},
    {"horizontal, leftwards", 7, 3, 2, 3,
     {"..........", "..........", "..........", "...#####..", "..........", "..........", "..........", ".........."}},
    {"vertical", 4, 1, 4, 6,
     {"..........", "....#.....", "....#.....", "....#.....", "....#.....", "....#.....", "..........", ".........."}},
    {"vertical, upwards", 4, 6, 4, 1,
     {"..........", "..........", "....#.....", "....#.....", "....#.....", "....#.....", "....#.....", ".........."}},
    {"diagonal", 1, 1, 6, 6,
     {"..........", ".#........", "..#.......", "...#......", "....#.....", ".....#....", "..........", ".........."}},
    {"diagonal, reversed", 6, 1, 1, 6,
     {"..........", "......#...", ".....#....", "....#.....", "...#......", "..#.......", "..........", ".........."}},
    {"no length", 3, 3, 3, 3, std::vector<std::string>(kHeight, "..........")},
    {"one step", 3, 3, 4, 3,
     {"..........", "..........", "..........", "...#......", "..........", "..........", "..........", ".........."}},
    {"through the whole row", -5, 2, 15, 2,
     {"..........", "..........", "##########", "..........", "..........", "..........", "..........", ".........."}},
    {"far beyond both ends", -100000, 4, 100000, 4,
     {"..........", "..........", "..........", "..........", "##########", "..........", "..........", ".........."}},
    {"wholly outside", -5, -5, -1, 20, std::vector<std::string>(kHeight, "..........")},
};

void PrintTo(const TLineCase& line, std::ostream* os) { *os << line.What; }

class CanvasStraightLine : public ::testing::TestWithParam<TLineCase> {};

TEST_P(CanvasStraightLine, LeavesItsEndPixelOut) {
  const TLineCase& line = GetParam();
  TCanvas canvas(kWidth, kHeight);
  canvas.Pen.SetColor(kInk);
  canvas.MoveTo(line.X0, line.Y0);
  canvas.LineTo(line.X1, line.Y1);
  EXPECT_EQ(PictureOf(canvas), Rows(line.Picture)) << line.What;
}

INSTANTIATE_TEST_SUITE_P(Lines, CanvasStraightLine, ::testing::ValuesIn(kStraightLines));

struct TSlantCase {
  const char* What;
  int X0, Y0, X1, Y1;
};

const TSlantCase kSlants[] = {
    {"shallow", 1, 1, 8, 4},          {"shallow, reversed", 8, 4, 1, 1},
    {"shallow, rising", 0, 7, 9, 3},  {"steep", 2, 0, 5, 7},
    {"steep, reversed", 5, 7, 2, 0},  {"steep, rising leftwards", 8, 7, 6, 0},
    {"leaving right and bottom", 3, 2, 22, 9},
    {"entering from the top left", -9, -4, 10, 3},
    {"steep, crossing the buffer", -2, -20, 5, 27},
};

void PrintTo(const TSlantCase& line, std::ostream* os) { *os << line.What; }

class CanvasSlantedLine : public ::testing::TestWithParam<TSlantCase> {};

TEST_P(CanvasSlantedLine, OnePixelPerStepNearestTheIdealLine) {
  const TSlantCase& line = GetParam();
  TCanvas canvas(kWidth, kHeight);
  canvas.Pen.SetColor(kInk);
  canvas.MoveTo(line.X0, line.Y0);
  canvas.LineTo(line.X1, line.Y1);
  SCOPED_TRACE(line.What);
  ExpectThinLine(canvas, line.X0, line.Y0, line.X1, line.Y1);
}

INSTANTIATE_TEST_SUITE_P(Lines, CanvasSlantedLine, ::testing::ValuesIn(kSlants));

// Where the ideal line passes exactly halfway between two pixels, our line
// takes the one towards its end: the minor coordinate steps as soon as the
// line reaches the halfway point. A line and its reverse so differ at their
// ties; every backend shows these same pixels.
struct TTieCase {
  const char* What;
  int X0, Y0, X1, Y1;
  std::vector<std::pair<int, int>> Pixels;  // in drawing order, the end left out
};

// Slopes of 1/2 and 2: every other step is a tie.
const TTieCase kTies[] = {
    {"shallow, right and down", 1, 1, 7, 4, {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}}},
    {"shallow, left and up", 7, 4, 1, 1, {{7, 4}, {6, 3}, {5, 3}, {4, 2}, {3, 2}, {2, 1}}},
    {"shallow, right and up", 1, 4, 7, 1, {{1, 4}, {2, 3}, {3, 3}, {4, 2}, {5, 2}, {6, 1}}},
    {"shallow, left and down", 7, 1, 1, 4, {{7, 1}, {6, 2}, {5, 2}, {4, 3}, {3, 3}, {2, 4}}},
    {"steep, down and right", 1, 1, 4, 7, {{1, 1}, {2, 2}, {2, 3}, {3, 4}, {3, 5}, {4, 6}}},
    {"steep, up and left", 4, 7, 1, 1, {{4, 7}, {3, 6}, {3, 5}, {2, 4}, {2, 3}, {1, 2}}},
    {"steep, down and left", 4, 1, 1, 7, {{4, 1}, {3, 2}, {3, 3}, {2, 4}, {2, 5}, {1, 6}}},
    {"steep, up and right", 1, 7, 4, 1, {{1, 7}, {2, 6}, {2, 5}, {3, 4}, {3, 3}, {4, 2}}},
};

void PrintTo(const TTieCase& line, std::ostream* os) { *os << line.What; }

class CanvasTiedLine : public ::testing::TestWithParam<TTieCase> {};

TEST_P(CanvasTiedLine, TieGoesToThePixelTowardsTheEnd) {
  const TTieCase& line = GetParam();
  TCanvas canvas(kWidth, kHeight);
  canvas.Pen.SetColor(kInk);
  canvas.MoveTo(line.X0, line.Y0);
  canvas.LineTo(line.X1, line.Y1);
  std::vector<std::string> expected(kHeight, std::string(kWidth, '.'));
  for (const auto& [x, y] : line.Pixels) expected[y][x] = '#';
  EXPECT_EQ(PictureOf(canvas), Rows(expected)) << line.What;
}

INSTANTIATE_TEST_SUITE_P(Lines, CanvasTiedLine, ::testing::ValuesIn(kTies));

// Clipping leaves out pixels and moves none: every line from and to points
// around a small buffer, at every slope that grid gives (ties among them),
// takes in the small buffer exactly the pixels the same line takes on a
// buffer large enough to hold it whole.
TEST(Canvas, ClippedLineTakesThePixelsOfTheWholeLine) {
  constexpr int kMargin = 15;
  std::vector<std::pair<int, int>> points;
  for (int x = -9; x <= kWidth + 8; x += 3) {
    for (int y = -9; y <= kHeight + 8; y += 3) points.emplace_back(x, y);
  }
  for (const auto& [x0, y0] : points) {
    for (const auto& [x1, y1] : points) {
      TCanvas whole(kWidth + 2 * kMargin, kHeight + 2 * kMargin);
      TCanvas clipped(kWidth, kHeight);
      for (TCanvas* canvas : {&whole, &clipped}) canvas->Pen.SetColor(kInk);
      whole.MoveTo(x0 + kMargin, y0 + kMargin);
      whole.LineTo(x1 + kMargin, y1 + kMargin);
      clipped.MoveTo(x0, y0);
      clipped.LineTo(x1, y1);
      std::string window;
      for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) window += whole.PixelColor(x + kMargin, y + kMargin) == kInk ? '#' : '.';
        window += '\n';
      }
      ASSERT_EQ(PictureOf(clipped), window) << "(" << x0 << ", " << y0 << ") to (" << x1 << ", " << y1 << ")";
    }
  }
}

// A fill of the whole buffer leaves every pixel its colour, whatever was
// drawn since the last one, in the colour already there or a new one.
struct TBetweenFillsCase {
  const char* What;
  void (*Draw)(TCanvas& canvas);
};

const TBetweenFillsCase kBetweenFills[] = {
    {"nothing", [](TCanvas&) {}},
    {"lines of every slope, one leaving the buffer",
     [](TCanvas& c) {
       c.MoveTo(10, 10);
       c.LineTo(20, 14);
       c.LineTo(16, 24);
       c.LineTo(6, 20);
       c.LineTo(-5, 2);
     }},
    {"lines in two colours, one of them the background's",
     [](TCanvas& c) {
       c.MoveTo(1, 20);
       c.LineTo(20, 1);
       c.Pen.SetColor(kInk);
       c.LineTo(39, 20);
     }},
    {"many one-pixel lines",
     [](TCanvas& c) {
       for (int i = 0; i < 300; ++i) {
         c.MoveTo(i % 64, i % 47);
         c.LineTo(i % 64 + 1, i % 47);
       }
     }},
    {"long lines over every fourth row",
     [](TCanvas& c) {
       for (int y = 0; y < 48; y += 4) {
         c.MoveTo(0, y);
         c.LineTo(64, y);
       }
     }},
    {"a part filled, then a line",
     [](TCanvas& c) {
       c.Brush.SetColor(kPaper);
       c.FillRect({5, 5, 15, 12});
       c.MoveTo(0, 30);
       c.LineTo(39, 0);
     }},
    {"a line, then a part filled",
     [](TCanvas& c) {
       c.MoveTo(0, 30);
       c.LineTo(39, 0);
       c.Brush.SetColor(kPaper);
       c.FillRect({-5, 20, 8, 40});
     }},
};

void PrintTo(const TBetweenFillsCase& c, std::ostream* os) { *os << c.What; }

class CanvasWholeFill : public ::testing::TestWithParam<TBetweenFillsCase> {};

TEST_P(CanvasWholeFill, LeavesNoPixelOfWhatCameBefore) {
  for (const TColor second : {kInk, kOtherInk}) {
    TCanvas canvas(64, 48);
    canvas.Brush.SetColor(kInk);
    canvas.FillRect(canvas.ClipRect());
    canvas.Pen.SetColor(kOtherInk);
    GetParam().Draw(canvas);
    canvas.Brush.SetColor(second);
    canvas.FillRect({-1, -1, 65, 49});
    int others = 0;
    for (int y = 0; y < 48; ++y) {
      for (int x = 0; x < 64; ++x) others += canvas.PixelColor(x, y) != second;
    }
    EXPECT_EQ(others, 0) << (second == kInk ? "filled again with the first colour" : "filled with a new colour");
  }
}

INSTANTIATE_TEST_SUITE_P(Drawings, CanvasWholeFill, ::testing::ValuesIn(kBetweenFills));

// The pen position between lines: each line starts where the last ended,
// the position is kept as given even outside the buffer, and a pen change
// colours only the segments after it.
struct TPathCase {
  const char* What;
  void (*Draw)(TCanvas& canvas);
  std::vector<std::string> Picture;
};

void PrintTo(const TPathCase& c, std::ostream* os) { *os << c.What; }

const TPathCase kPaths[] = {
    {"each line starts where the last ended",
     [](TCanvas& c) {
       c.MoveTo(1, 1);
       c.LineTo(5, 1);
       c.LineTo(5, 4);
       c.LineTo(1, 4);
     },
     {"..........", ".#####....", ".....#....", ".....#....", "..####....", "..........", "..........", ".........."}},
    {"a position outside the buffer is kept, not clamped",
     [](TCanvas& c) {
       c.MoveTo(5, 2);
       c.LineTo(15, 2);
       c.LineTo(15, 5);
       c.LineTo(5, 5);
     },
     {"..........", "..........", ".....#####", "..........", "..........", "......####", "..........", ".........."}},
    {"a pen change between segments colours only the later one",
     [](TCanvas& c) {
       c.MoveTo(1, 1);
       c.LineTo(6, 1);
       c.Pen.SetColor(kOtherInk);
       c.LineTo(6, 5);
       c.MoveTo(1, 6);
       c.LineTo(4, 6);
     },
     {"..........", ".#####o...", "......o...", "......o...", "......o...", "..........", ".ooo......", ".........."}},
};

class CanvasPath : public ::testing::TestWithParam<TPathCase> {};

TEST_P(CanvasPath, DrawsFromThePenPositionInThePensColour) {
  TCanvas canvas(kWidth, kHeight);
  canvas.Pen.SetColor(kInk);
  GetParam().Draw(canvas);
  EXPECT_EQ(PictureOf(canvas), Rows(GetParam().Picture));
}

INSTANTIATE_TEST_SUITE_P(Paths, CanvasPath, ::testing::ValuesIn(kPaths));

struct TNoAreaCase {
  const char* What;
  int Width, Height;
  TRect Clip;
};

const TNoAreaCase kNoArea[] = {
    {"0 x 0", 0, 0, {0, 0, 0, 0}},
    {"no width", 0, 5, {0, 0, 0, 5}},
    {"no height", 5, 0, {0, 0, 5, 0}},
    {"negative width, taken as 0", -3, 4, {0, 0, 0, 4}},
};

void PrintTo(const TNoAreaCase& c, std::ostream* os) { *os << c.What; }

class CanvasWithNoArea : public ::testing::TestWithParam<TNoAreaCase> {};

// A buffer with no pixels has nothing to write: fills and lines of every
// kind leave it empty (and, in the sanitizer build, touch no memory).
TEST_P(CanvasWithNoArea, ClipRectIsEmptyAndNothingIsWritten) {
  TCanvas canvas(GetParam().Width, GetParam().Height);
  const TRect clip = canvas.ClipRect();
  const TRect& want = GetParam().Clip;
  EXPECT_EQ(clip.Left, want.Left);
  EXPECT_EQ(clip.Top, want.Top);
  EXPECT_EQ(clip.Right, want.Right);
  EXPECT_EQ(clip.Bottom, want.Bottom);
  canvas.Brush.SetColor(kInk);
  canvas.Pen.SetColor(kInk);
  canvas.FillRect(canvas.ClipRect());
  canvas.FillRect({-5, -5, 5, 5});
  canvas.FillRect({0, 0, 1, 1});
  canvas.MoveTo(-3, -3);
  canvas.LineTo(3, 3);
  canvas.LineTo(0, 4);
  canvas.LineTo(4, 0);
  canvas.LineTo(0, 0);
  EXPECT_EQ(canvas.Pixels().Width, want.Right);
  EXPECT_EQ(canvas.Pixels().Height, want.Bottom);
  EXPECT_TRUE(canvas.Pixels().Pixels.empty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, CanvasWithNoArea, ::testing::ValuesIn(kNoArea));

// What changed since the last Present: the rectangle a screen must repaint.
std::string RectText(const TRect& r) {
  return "{" + std::to_string(r.Left) + ", " + std::to_string(r.Top) + ", " + std::to_string(r.Right) + ", " +
         std::to_string(r.Bottom) + "}";
}

TEST(CanvasChanges, ANewCanvasHasChangedWholeAndATakeStartsAnew) {
  TCanvas canvas(kWidth, kHeight);
  EXPECT_EQ(RectText(canvas.TakeChanges()), RectText({0, 0, 10, 8}));
  EXPECT_EQ(RectText(canvas.TakeChanges()), RectText({0, 0, 0, 0}));
}

struct TChangesCase {
  const char* What;
  void (*Before)(TCanvas&);  // the last frame, already presented
  void (*Draw)(TCanvas&);    // this one
  TRect Changed;
};

void PrintTo(const TChangesCase& c, std::ostream* os) { *os << c.What; }

void Nothing(TCanvas&) {}
void Line(TCanvas& canvas, int x0, int y0, int x1, int y1) {
  canvas.MoveTo(x0, y0);
  canvas.LineTo(x1, y1);
}
// Pixels (2,3) (3,4) (4,4) (5,5): the end pixel (6,5) is left out.
void ShallowLine(TCanvas& canvas) { Line(canvas, 2, 3, 6, 5); }
void Refill(TCanvas& canvas) { canvas.FillRect(canvas.ClipRect()); }

const TChangesCase kChanges[] = {
    {"nothing drawn", Nothing, Nothing, {0, 0, 0, 0}},
    {"a line, its end pixel left out", Nothing, ShallowLine, {2, 3, 6, 6}},
    // Pixels (7,6) (7,5) (7,4) (6,3) (6,2).
    {"a steep reversed line", Nothing, [](TCanvas& c) { Line(c, 7, 6, 6, 1); }, {6, 2, 8, 7}},
    {"a line clipped on both sides", Nothing, [](TCanvas& c) { Line(c, -5, 2, 20, 2); }, {0, 2, 10, 3}},
    {"a line wholly outside", Nothing, [](TCanvas& c) { Line(c, -5, -1, 20, -1); }, {0, 0, 0, 0}},
    {"a filled rectangle, clipped", Nothing,
     [](TCanvas& c) {
       c.Brush.SetColor(kInk);
       c.FillRect({-2, 5, 3, 12});
     },
     {0, 5, 3, 8}},
    {"the same fill again: only under the last frame's lines", ShallowLine, Refill, {2, 3, 6, 6}},
    {"the last frame's lines and this one's", ShallowLine,
     [](TCanvas& c) {
       Refill(c);
       Line(c, 7, 1, 7, 4);
     },
     {2, 1, 8, 6}},
    {"the same fill again after a line along the top edge", [](TCanvas& c) { Line(c, 0, 0, 9, 0); }, Refill,
     {0, 0, 9, 1}},
    {"the same fill again over a filled rectangle",
     [](TCanvas& c) {
       c.Brush.SetColor(kInk);
       c.FillRect({1, 1, 3, 3});
       c.Brush.SetColor(kPaper);
     },
     Refill, {1, 1, 3, 3}},
    {"a fill in another colour", ShallowLine,
     [](TCanvas& c) {
       c.Brush.SetColor(kInk);
       Refill(c);
     },
     {0, 0, 10, 8}},
    {"a fill in another colour, then one in it again", Nothing,
     [](TCanvas& c) {
       c.Brush.SetColor(kInk);
       Refill(c);
       Refill(c);
     },
     {0, 0, 10, 8}},
    {"a fill back in the colour of the one before",
     [](TCanvas& c) {
       c.Brush.SetColor(kInk);
       Refill(c);
       c.Brush.SetColor(kPaper);
     },
     Refill, {0, 0, 10, 8}},
};

class CanvasChangesAfter : public ::testing::TestWithParam<TChangesCase> {};

// A white canvas, presented, then the last frame presented, then this one.
TEST_P(CanvasChangesAfter, TheRectangleHoldsJustWhatChanged) {
  TCanvas canvas(kWidth, kHeight);
  canvas.Brush.SetColor(kPaper);
  canvas.Pen.SetColor(kInk);
  canvas.TakeChanges();
  GetParam().Before(canvas);
  canvas.TakeChanges();
  GetParam().Draw(canvas);
  EXPECT_EQ(RectText(canvas.TakeChanges()), RectText(GetParam().Changed));
}

INSTANTIATE_TEST_SUITE_P(Drawing, CanvasChangesAfter, ::testing::ValuesIn(kChanges));

}  // namespace
