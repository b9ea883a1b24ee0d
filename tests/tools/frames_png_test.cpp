// wirecube-frames --png: the picture after the script, read back with
// stb_image (the file it names: frames_output_file_test.cpp).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "run_frames.h"
#include "test_folder.h"
#include "tests/support/PngFile.h"

namespace {

// A pixel as its hex code, for failures that read like the table below.
std::string PixelAt(const TRgbPicture& picture, int x, int y) {
  char text[7];
  std::snprintf(text, sizeof text, "%06x", static_cast<unsigned>(picture.Pixels[static_cast<size_t>(y) * picture.Width + x]));
  return text;
}

struct PixelCheck {
  int x, y;
  const char* colour;
};

struct PngCase {
  const char* name;
  const char* script;
  std::vector<PixelCheck> pixels;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const PngCase& c, std::ostream* os) { *os << c.name; }

class FramesPng : public ::testing::TestWithParam<PngCase> {};

TEST_P(FramesPng, ShowsTheWindowsPictureAfterTheScript) {
  const std::string file = TempFileName(".png");
  const TFramesRun run = RunFrames({"--script", GetParam().script, "--png", file});
  ASSERT_EQ(run.Status, 0);
  EXPECT_EQ(run.Err, "");
  TPngFile png;
  const ::testing::AssertionResult read = ReadPng(file, png);
  std::remove(file.c_str());
  ASSERT_TRUE(read);
  EXPECT_EQ(png.Picture.Width, 457);
  EXPECT_EQ(png.Picture.Height, 545);
  EXPECT_EQ(png.BitDepth, 8);
  EXPECT_EQ(png.ColourType, 2) << "RGB: no alpha, no palette";
  for (const PixelCheck& check : GetParam().pixels) {
    EXPECT_EQ(PixelAt(png.Picture, check.x, check.y), check.colour) << check.x << ", " << check.y;
  }
}

INSTANTIATE_TEST_SUITE_P(
    FramesPicture, FramesPng,
    ::testing::Values(
        // The first cube edge starts at (101, 150), the corners in navy.
        PngCase{"LastFrame", "axis Z; start; tick", {{0, 0, "000080"}, {101, 150, "ffff00"}, {456, 544, "000080"}}},
        // No frame yet: the image shows nothing and the window's button-face
        // colour (the headless backend's light grey) shows through.
        PngCase{"BeforeAnyFrame", "cube 00ff00; tick 5", {{0, 0, "f0f0f0"}, {228, 272, "f0f0f0"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FramesPngFile, NotWrittenForAFaultyScript) {
  const std::string file = TempFileName(".png");
  const TFramesRun run = RunFrames({"--script", "start; tick; jump", "--png", file});
  EXPECT_EQ(run.Status, 2);
  EXPECT_FALSE(std::ifstream(file).good());
  std::remove(file.c_str());
}

TEST(FramesPngFile, UnwritableFileFailsWithStatusOne) {
  const TFramesRun run = RunFrames({"--script", "start; tick", "--png", "/nonexistent/picture.png"});
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Err.rfind("wirecube-frames: cannot write \"/nonexistent/picture.png\": ", 0), 0u) << run.Err;
}

}  // namespace
