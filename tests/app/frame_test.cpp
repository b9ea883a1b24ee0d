// Frames of the running window: what each tick draws, in which order and colours, and how controls change the next frame.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/app/frame_fixture.h"
#include "tests/scene/expected_tables.h"

namespace {

constexpr TRect kWholeImage = {0, 0, 457, 545};

TEST_F(FrameTest, FirstFrameComesOnePeriodAfterStartAlreadyTurnedOneStep) {
  Click(Form1->Button2);
  Wait(99);
  EXPECT_TRUE(Recorder.Calls.empty()) << "the start button draws nothing itself";

  Wait(1);
  const std::vector<TCanvasCall> frame = Recorder.Take();
  ASSERT_GE(frame.size(), 2u);
  EXPECT_EQ(frame[0], FillCall(kWholeImage, clNavy)) << "the whole image first";
  EXPECT_EQ(frame[1], PenCall(clYellow));
  const TSceneCopy expected = Built.Turned(rmZYX, 180);
  EXPECT_TRUE(TSceneCopy::Current() == expected);
  EXPECT_EQ(frame, FrameOf(expected, clNavy, clYellow));
}

// The first frame about Z, typed from the rules rather than composed from
// the drawing routines: the built cube turned once by the step 3.14 / 180
// (as a float), each product-sum rounded to float term by term, then each
// coordinate truncated and mapped about the centre (228, 272). Vertex 0
// goes to (-127.16, 122.80), vertex 1 to (122.80, 127.16), vertex 4 to
// (-122.80, -127.16) and vertex 5 to (127.16, -122.80); z is unchanged,
// so vertex 2 is the farthest and its three edges are left out, and the
// message face is shown.
TEST_F(FrameTest, FirstFrameAboutZIsTheBuiltCubeTurnedOneStep) {
  ChooseAxis(2);
  Click(Form1->Button2);
  const std::vector<TCanvasCall> frame = NextFrame();

  std::vector<TCanvasCall> expected = {FillCall(kWholeImage, clNavy), PenCall(clYellow)};
  for (const auto& segment : {
           Segment(101, 150, 350, 145),  // 0-1
           Segment(101, 150, 101, 150),  // 3-0, seen end on
           Segment(106, 399, 355, 394),  // 4-5
           Segment(355, 394, 355, 394),  // 5-6, seen end on
           Segment(355, 394, 106, 399),  // 6-7
           Segment(106, 399, 106, 399),  // 7-4, seen end on
           Segment(101, 150, 106, 399),  // 0-4
           Segment(350, 145, 355, 394),  // 1-5
           Segment(101, 150, 106, 399),  // 3-7
           // The first letter, М at (-100, 90): (0, 0) (5, 25) (10, 15)
           // (15, 25) (20, 0) turned to (-101.55, 88.24) (-96.99, 113.33)
           // (-91.82, 103.41) (-86.99, 113.50) (-81.56, 88.59).
           Segment(127, 184, 132, 159),
           Segment(132, 159, 137, 169),
           Segment(137, 169, 142, 159),
           Segment(142, 159, 147, 184),
       }) {
    Append(expected, segment);
  }
  ASSERT_GE(frame.size(), expected.size());
  EXPECT_EQ(std::vector<TCanvasCall>(frame.begin(), frame.begin() + static_cast<long>(expected.size())), expected);

  int messageStrokes = 0;
  for (const ExpectedEntry& entry : kExpectedLayout) messageStrokes += ExpectedGlyphOf(entry.kind)->strokeCount;
  EXPECT_EQ(SegmentCount(frame), 9 + messageStrokes) << "the rest of the message follows";
}

TEST_F(FrameTest, EachFrameTurnsOnFromTheLast) {
  Click(Form1->Button2);
  TSceneCopy expected = Built;
  for (int tick = 1; tick <= 5; ++tick) {
    const std::vector<TCanvasCall> frame = NextFrame();
    expected = expected.Turned(rmZYX, 180);
    ASSERT_TRUE(TSceneCopy::Current() == expected) << "tick " << tick;
    EXPECT_EQ(frame, FrameOf(expected, clNavy, clYellow)) << "tick " << tick;
  }
}

TEST_F(FrameTest, AboutZTheMessageIsInEveryFrame) {
  ChooseAxis(2);
  for (int i = 0; i < 8; ++i) Click(Form1->Button1);  // 9 degrees a tick: a full turn in 40
  Click(Form1->Button2);
  TSceneCopy expected = Built;
  for (int tick = 1; tick <= 40; ++tick) {
    const std::vector<TCanvasCall> frame = NextFrame();
    expected = expected.Turned(rmZ, 20);
    EXPECT_EQ(FarthestVertex(CubeFigure), 2) << "tick " << tick;
    EXPECT_EQ(SegmentCount(frame), 9 + MessageStrokes()) << "tick " << tick;
    EXPECT_EQ(frame, FrameOf(expected, clNavy, clYellow)) << "tick " << tick;
  }
}

// Turning about x the message face goes down and away after a quarter turn
// and comes back after three quarters; all 20 glyphs go and come together.
TEST_F(FrameTest, AboutXTheWholeMessageVanishesAndReturnsAtOnce) {
  ChooseAxis(0);
  for (int i = 0; i < 8; ++i) Click(Form1->Button1);
  Click(Form1->Button2);
  TSceneCopy expected = Built;
  std::vector<bool> shown;
  for (int tick = 1; tick <= 40; ++tick) {
    const std::vector<TCanvasCall> frame = NextFrame();
    expected = expected.Turned(rmX, 20);
    const bool withMessage = SegmentCount(frame) == 9 + MessageStrokes();
    EXPECT_TRUE(withMessage || SegmentCount(frame) == 9) << "tick " << tick << ": part of the message";
    const int farthest = FarthestVertex(CubeFigure);
    EXPECT_EQ(withMessage, farthest == 2 || farthest == 6) << "tick " << tick << ", farthest " << farthest;
    EXPECT_EQ(frame, FrameOf(expected, clNavy, clYellow)) << "tick " << tick;
    shown.push_back(withMessage);
  }
  // 8.995 degrees a tick: past 90 degrees at tick 11, past 270 at tick 31.
  for (int tick = 1; tick <= 40; ++tick) {
    EXPECT_EQ(shown[tick - 1], tick <= 10 || tick >= 31) << "tick " << tick;
  }
}

TEST_F(FrameTest, StartAgainRebuildsWithoutRestartingThePeriod) {
  Click(Form1->Button2);
  Wait(300);
  Click(Form1->Button3);  // slower: kept across the restart
  Wait(50);
  Recorder.Take();

  Click(Form1->Button2);
  Wait(49);
  EXPECT_TRUE(Recorder.Calls.empty());
  Wait(1);
  const std::vector<TCanvasCall> frame = Recorder.Take();
  const TSceneCopy expected = Built.Turned(rmZYX, 200);
  EXPECT_TRUE(TSceneCopy::Current() == expected) << "the rebuilt scene, one step on";
  EXPECT_EQ(frame, FrameOf(expected, clNavy, clYellow));
}

struct TChange {
  const char* What;
  void (*Make)();
  TRotationMode Mode;
  int SpeedDivisor;
  TColor Background, Lines;
};

void PrintTo(const TChange& change, std::ostream* os) { *os << change.What; }

constexpr TColor kGreen = MakeColor(10, 200, 30);

const TChange kChanges[] = {
    {"axis X", [] { MainWindowTest::ChooseAxis(0); }, rmX, 180, clNavy, clYellow},
    {"axis Y", [] { MainWindowTest::ChooseAxis(1); }, rmY, 180, clNavy, clYellow},
    {"axis Z", [] { MainWindowTest::ChooseAxis(2); }, rmZ, 180, clNavy, clYellow},
    {"faster", [] { MainWindowTest::Click(Form1->Button1); }, rmZYX, 160, clNavy, clYellow},
    {"slower", [] { MainWindowTest::Click(Form1->Button3); }, rmZYX, 200, clNavy, clYellow},
    {"background colour",
     [] {
       MainWindowTest::AnswerColour(kGreen);
       MainWindowTest::Click(Form1->Button4);
     },
     rmZYX, 180, kGreen, clYellow},
    {"line colour",
     [] {
       MainWindowTest::AnswerColour(kGreen);
       MainWindowTest::Click(Form1->Button5);
     },
     rmZYX, 180, clNavy, kGreen},
};

class FrameAfterChange : public FrameTest, public ::testing::WithParamInterface<TChange> {};

TEST_P(FrameAfterChange, NextFrameTurnsOnFromWhereItWasWithTheNewSetting) {
  const TChange& change = GetParam();
  Click(Form1->Button2);
  Wait(300);
  const TSceneCopy reached = TSceneCopy::Current();
  change.Make();
  EXPECT_TRUE(TSceneCopy::Current() == reached) << "nothing turns or is rebuilt before the tick";
  Recorder.Take();

  Wait(100);
  const TSceneCopy expected = reached.Turned(change.Mode, change.SpeedDivisor);
  EXPECT_TRUE(TSceneCopy::Current() == expected);
  // The picture shown is wholly in the colours now in force.
  const TPixelBuffer& shown = Native(Form1->Image1).Shown;
  ASSERT_EQ(shown.Pixels.size(), 457u * 545u);
  int background = 0;
  int lines = 0;
  for (std::uint32_t pixel : shown.Pixels) {
    background += pixel == PixelFromColor(change.Background);
    lines += pixel == PixelFromColor(change.Lines);
  }
  EXPECT_GT(lines, 0);
  EXPECT_EQ(background + lines, static_cast<int>(shown.Pixels.size()));
  EXPECT_EQ(Recorder.Take(), FrameOf(expected, change.Background, change.Lines));
}

INSTANTIATE_TEST_SUITE_P(Controls, FrameAfterChange, ::testing::ValuesIn(kChanges));

// What shows, and when, the conformance suite checks on every screen; here,
// that the picture goes to the screen once a frame, however many lines.
TEST_F(FrameTest, EachFrameIsPresentedOnce) {
  const THeadlessControl& screen = Native(Form1->Image1);
  Click(Form1->Button2);
  for (int tick = 1; tick <= 3; ++tick) {
    Wait(100);
    EXPECT_EQ(screen.PresentCount, tick) << "tick " << tick;
  }
}

std::string RectText(const TRect& r) {
  return "{" + std::to_string(r.Left) + ", " + std::to_string(r.Top) + ", " + std::to_string(r.Right) + ", " +
         std::to_string(r.Bottom) + "}";
}

// The cube's corners lie 125 * sqrt(3), under 217 pixels, from the centre
// (228, 272) whichever way it has turned, and the message lies within it: no
// frame changes a pixel outside these columns and rows.
constexpr TRect kAroundTheCube = {11, 55, 446, 490};

bool Within(const TRect& inner, const TRect& outer) {
  return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
         inner.Bottom <= outer.Bottom;
}

// What each frame tells the screen to repaint: all of it the first time and
// after a new background colour, otherwise only around the cube.
TEST_F(FrameTest, AFrameSendsTheWholePictureOnlyWhenTheBackgroundIsNew) {
  const THeadlessControl& screen = Native(Form1->Image1);
  for (int i = 0; i < 8; ++i) Click(Form1->Button1);  // 9 degrees a tick
  Click(Form1->Button2);
  Wait(100);
  EXPECT_EQ(RectText(screen.LastChanged), RectText(kWholeImage)) << "the first frame";
  for (int tick = 2; tick <= 12; ++tick) {
    Wait(100);
    EXPECT_TRUE(Within(screen.LastChanged, kAroundTheCube)) << "tick " << tick << ": " << RectText(screen.LastChanged);
  }
  AnswerColour(MakeColor(10, 200, 30));
  Click(Form1->Button4);
  Wait(100);
  EXPECT_EQ(RectText(screen.LastChanged), RectText(kWholeImage)) << "the frame after a new background";
  Wait(100);
  EXPECT_TRUE(Within(screen.LastChanged, kAroundTheCube)) << RectText(screen.LastChanged);
  AnswerColour(MakeColor(200, 10, 30));
  Click(Form1->Button5);
  Wait(100);
  EXPECT_TRUE(Within(screen.LastChanged, kAroundTheCube)) << "a new line colour: " << RectText(screen.LastChanged);
}

using BeforeStart = MainWindowTest;

TEST_F(BeforeStart, NothingIsDrawn) {
  Click(Form1->Button1);
  Click(Form1->Button3);
  ChooseAxis(0);
  Click(Form1->Button4);
  Wait(1000);
  EXPECT_FALSE(Form1->Image1->HasCanvas());
  EXPECT_EQ(Native(Form1->Image1).PresentCount, 0);
  EXPECT_FALSE(Form1->Timer1->Enabled());
  EXPECT_TRUE(Headless().Timers.empty());
}

}  // namespace
