// wirecube-frames --png: the picture after the script, read back with libpng.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "run_frames.h"

namespace {

struct TPicture {
  png_uint_32 Width = 0;
  png_uint_32 Height = 0;
  png_uint_32 Format = 0;  // as stored in the file
  std::vector<std::uint8_t> Rgb;

  std::string Pixel(png_uint_32 x, png_uint_32 y) const {
    const std::uint8_t* p = &Rgb[(static_cast<size_t>(y) * Width + x) * 3];
    char text[7];
    std::snprintf(text, sizeof text, "%02x%02x%02x", p[0], p[1], p[2]);
    return text;
  }
};

::testing::AssertionResult ReadPng(const std::string& fileName, TPicture& picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, fileName.c_str()) == 0) {
    return ::testing::AssertionFailure() << "not a PNG: " << image.message;
  }
  picture.Width = image.width;
  picture.Height = image.height;
  picture.Format = image.format;
  image.format = PNG_FORMAT_RGB;
  picture.Rgb.resize(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, picture.Rgb.data(), 0, nullptr) == 0) {
    return ::testing::AssertionFailure() << "cannot read the pixels: " << image.message;
  }
  return ::testing::AssertionSuccess();
}

struct PixelCheck {
  png_uint_32 x, y;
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
  TPicture picture;
  const ::testing::AssertionResult read = ReadPng(file, picture);
  std::remove(file.c_str());
  ASSERT_TRUE(read);
  EXPECT_EQ(picture.Width, 457u);
  EXPECT_EQ(picture.Height, 545u);
  EXPECT_EQ(picture.Format, static_cast<png_uint_32>(PNG_FORMAT_RGB)) << "8-bit RGB, no alpha, no palette";
  for (const PixelCheck& check : GetParam().pixels) {
    EXPECT_EQ(picture.Pixel(check.x, check.y), check.colour) << check.x << ", " << check.y;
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
