// wirecube-frames' trace: frames worked out by hand, colours, speeds and the vertex listing, from the real executable.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "frames_system.h"
#include "run_frames.h"

namespace {

// The angle of one frame: the decimal 3.14 (not pi) over the speed divisor,
// as a 32-bit float.
float Step(int divisor) { return static_cast<float>(3.14 / divisor); }

struct TPoint {
  float x, y;
};

// (x, y) turned about Z as the program's matrices turn it: cos and sin
// stored as floats, and each coordinate a running sum rounded to float after
// each term (x·c then −y·s; x·s then +y·c).
TPoint TurnAboutZ(TPoint p, float angle) {
  const double c = static_cast<float>(std::cos(static_cast<double>(angle)));
  const double s = static_cast<float>(std::sin(static_cast<double>(angle)));
  const float x = static_cast<float>(static_cast<float>(p.x * c) - p.y * s);
  const float y = static_cast<float>(static_cast<float>(p.x * s) + p.y * c);
  return {x, y};
}

// Model to image pixels: truncated toward zero, then the centre of the
// 457 × 545 image (228, 272) added, y growing downwards.
std::string Pixel(const char* record, TPoint p) {
  return std::string(record) + " " + std::to_string(228 + static_cast<int>(p.x)) + " " +
         std::to_string(272 - static_cast<int>(p.y));
}

bool StartsWith(const std::string& line, const char* prefix) { return line.rfind(prefix, 0) == 0; }

// The frames of a trace, each from its "frame" record on.
std::vector<std::vector<std::string>> Frames(const std::string& out) {
  std::vector<std::vector<std::string>> frames;
  for (const std::string& line : Lines(out)) {
    if (StartsWith(line, "frame ")) frames.emplace_back();
    if (!frames.empty()) frames.back().push_back(line);
  }
  return frames;
}

TEST(FramesTrace, FirstFrameAboutZMatchesTheHandWorkedPicture) {
  const TFramesRun run = RunFrames({"--script", "axis Z; start; tick"});
  ASSERT_EQ(run.Status, 0);
  EXPECT_EQ(run.Err, "");

  // The cube's corners seen from the front (x, y), vertices 0 to 7.
  const TPoint corners[8] = {{-125, 125}, {125, 125}, {125, 125}, {-125, 125},
                             {-125, -125}, {125, -125}, {125, -125}, {-125, -125}};
  // About Z every z stays as built, so vertex 2 stays the farthest and its
  // edges 1-2, 2-3 and 2-6 are left out of the edge order.
  const std::pair<int, int> drawnEdges[9] = {{0, 1}, {3, 0}, {4, 5}, {5, 6}, {6, 7},
                                             {7, 4}, {0, 4}, {1, 5}, {3, 7}};
  const float angle = Step(180);
  std::vector<std::string> expected{"frame 1", "fill 0 0 457 545 000080", "pen ffff00"};
  for (const auto& [first, second] : drawnEdges) {
    expected.push_back(Pixel("move", TurnAboutZ(corners[first], angle)));
    expected.push_back(Pixel("line", TurnAboutZ(corners[second], angle)));
  }
  // The message follows, its face being in front; its first stroke is М's
  // left leg, from (-100, 90) up to (-95, 115).
  expected.push_back(Pixel("move", TurnAboutZ({-100, 90}, angle)));
  expected.push_back(Pixel("line", TurnAboutZ({-95, 115}, angle)));

  const std::vector<std::string> lines = Lines(run.Out);
  ASSERT_GE(lines.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(expected.size())),
            expected);

  // Strokes of МЕНЧИР, САМАЯ and КРАСИВАЯ!, one move and one line each.
  const int glyphStrokes[20] = {4, 4, 3, 3, 3, 4, 3, 3, 4, 3, 5, 3, 4, 3, 3, 3, 6, 3, 5, 3};
  int strokes = 0;
  for (const int count : glyphStrokes) strokes += count;
  ASSERT_EQ(lines.size(), 3 + 2 * (9 + static_cast<size_t>(strokes)));
  for (size_t i = 3; i < lines.size(); i += 2) {
    EXPECT_TRUE(StartsWith(lines[i], "move ")) << i;
    EXPECT_TRUE(StartsWith(lines[i + 1], "line ")) << i + 1;
  }
}

TEST(FramesTrace, FramesAreDrawnOnlyWhileTheTimerRuns) {
  // Before the start button the timer is off: time passes, nothing is drawn,
  // and the other controls work without drawing either.
  const TFramesRun before = RunFrames({"--script", "tick 3; plus; axis X; cube 00ff00"});
  EXPECT_EQ(before.Status, 0);
  EXPECT_EQ(before.Out, "");
  EXPECT_EQ(before.Err, "");

  // A second press of the start button keeps the timer going.
  const TFramesRun run = RunFrames({"--script", "tick 2; start; tick 3; start; tick"});
  ASSERT_EQ(run.Status, 0);
  std::vector<std::string> numbers;
  for (const auto& frame : Frames(run.Out)) numbers.push_back(frame.front());
  EXPECT_EQ(numbers, (std::vector<std::string>{"frame 1", "frame 2", "frame 3", "frame 4"}));
}

struct ColourCase {
  const char* name;
  const char* script;
  const char* fill;  // the last frame's background
  const char* pen;   // and its line colour
};

// Failures name the case rather than dump its bytes.
void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.name; }

class FramesColours : public ::testing::TestWithParam<ColourCase> {};

TEST_P(FramesColours, LastFrameIsInTheChosenColours) {
  const TFramesRun run = RunFrames({"--script", GetParam().script});
  ASSERT_EQ(run.Status, 0);
  EXPECT_EQ(run.Err, "");
  const auto frames = Frames(run.Out);
  ASSERT_FALSE(frames.empty());
  const std::vector<std::string>& frame = frames.back();
  ASSERT_GE(frame.size(), 3u);
  EXPECT_EQ(frame[1], std::string("fill 0 0 457 545 ") + GetParam().fill);
  EXPECT_EQ(frame[2], std::string("pen ") + GetParam().pen);
}

INSTANTIATE_TEST_SUITE_P(
    FramesTrace, FramesColours,
    ::testing::Values(
        ColourCase{"CubeChosenBeforeStart", "cube 00ff00; start; tick", "000080", "00ff00"},
        ColourCase{"BackgroundIsWrittenRedFirst", "background 123456; start; tick", "123456", "ffff00"},
        ColourCase{"CancelKeepsTheStartingColours", "background cancel; cube cancel; start; tick", "000080", "ffff00"},
        ColourCase{"CancelKeepsAChosenColour", "background 112233; background cancel; start; tick", "112233",
                   "ffff00"},
        ColourCase{"ChangeBetweenTicksShowsAtTheNext", "start; tick; background ABCDEF; cube 010203; tick", "abcdef",
                   "010203"}),
    [](const auto& info) { return std::string(info.param.name); });

struct SpeedCase {
  const char* name;
  std::string presses;
  int divisor;  // the speed the presses leave
};

void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.name; }

std::string Repeat(const char* action, int times) {
  std::string script;
  for (int i = 0; i < times; ++i) script += std::string(action) + "; ";
  return script;
}

class FramesSpeed : public ::testing::TestWithParam<SpeedCase> {};

// The speed shows in how far the first frame turns vertex 0 of the cube.
TEST_P(FramesSpeed, FirstFrameTurnsByTheStepOfTheSpeedLeft) {
  const TFramesRun run = RunFrames({"--vertices", "--script", "axis Z; " + GetParam().presses + "start; tick"});
  ASSERT_EQ(run.Status, 0);
  EXPECT_EQ(run.Err, "");
  const TPoint turned = TurnAboutZ({-125, 125}, Step(GetParam().divisor));
  char expected[96];
  std::snprintf(expected, sizeof expected, "vert 0 0 %.9g %.9g 125 1", static_cast<double>(turned.x),
                static_cast<double>(turned.y));
  size_t found = 0;
  for (const std::string& line : Lines(run.Out)) {
    if (StartsWith(line, "vert 0 0 ")) {
      EXPECT_EQ(line, expected);
      ++found;
    }
  }
  EXPECT_EQ(found, 1u);
}

INSTANTIATE_TEST_SUITE_P(
    FramesTrace, FramesSpeed,
    ::testing::Values(SpeedCase{"Starting", "", 180},
                      // The ninth press finds 20 and disables "+" instead.
                      SpeedCase{"NinePlusesStopAtTwenty", Repeat("plus", 9), 20},
                      // "-" steps back from the limit that disabled "+".
                      SpeedCase{"MinusAfterTheLimitStepsBack", Repeat("plus", 9) + "minus; ", 40},
                      SpeedCase{"SevenMinusesStopAtThreeHundred", Repeat("minus", 7), 300}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FramesTrace, VerticesFollowEachFrameFigureByFigure) {
  const TFramesRun run = RunFrames({"--vertices", "--script", "start; tick 2"});
  ASSERT_EQ(run.Status, 0);
  // The cube, then the glyphs of the message in layout order.
  const int counts[21] = {8, 5, 6, 6, 5, 4, 5, 4, 5, 5, 5, 6, 5, 5, 5, 4, 4, 7, 5, 6, 6};
  std::vector<std::string> listing;
  for (int figure = 0; figure < 21; ++figure) {
    for (int vertex = 0; vertex < counts[figure]; ++vertex) {
      listing.push_back("vert " + std::to_string(figure) + " " + std::to_string(vertex));
    }
  }
  const auto frames = Frames(run.Out);
  ASSERT_EQ(frames.size(), 2u);
  for (const auto& frame : frames) {
    // The drawing records come first, then the listing, and nothing after it.
    const auto listed =
        std::find_if(frame.begin(), frame.end(), [](const std::string& line) { return StartsWith(line, "vert "); });
    std::vector<std::string> keys;
    for (auto line = listed; line != frame.end(); ++line) {
      keys.push_back(line->substr(0, line->find(' ', line->find(' ', 5) + 1)));
    }
    EXPECT_EQ(keys, listing);
  }
  // Each frame lists the scene as it left it: the second frame turned it on.
  EXPECT_NE(frames[0].back(), frames[1].back());
}

// A reader that stops reading, as `| head` does: the run ends there, said
// in one line.
TEST(FramesTrace, AReaderThatStopsReadingIsABrokenPipe) {
  if (const char* why = WhyNoProcesses()) GTEST_SKIP() << why;
  std::FILE* out = PipeWithoutReader();
  ASSERT_NE(out, nullptr);
  TFramesRun run = RunFramesWritingTo(out, nullptr, {"--script", "start; tick 50"});
  EXPECT_EQ(run.Status, 1);
  EXPECT_TRUE(SaysFailure(run.Err, "cannot write the frames to standard output", "Broken pipe"));
  std::clearerr(out);
  run = RunFramesWritingTo(out, nullptr, {"--help"});
  EXPECT_EQ(run.Status, 1);
  EXPECT_TRUE(SaysFailure(run.Err, "cannot write the help to standard output", "Broken pipe"));
  std::fclose(out);
}

}  // namespace
