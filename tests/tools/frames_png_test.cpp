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

#define STBI_ONLY_PNG
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace {

struct TPicture {
  int Width = 0;
  int Height = 0;
  int BitDepth = 0;   // as the file's header gives them
  int ColourType = 0;
  std::vector<std::uint8_t> Rgb;

  std::string Pixel(int x, int y) const {
    const std::uint8_t* p = &Rgb[(static_cast<size_t>(y) * Width + x) * 3];
    char text[7];
    std::snprintf(text, sizeof text, "%02x%02x%02x", p[0], p[1], p[2]);
    return text;
  }
};

::testing::AssertionResult ReadPng(const std::string& fileName, TPicture& picture) {
  const std::string bytes = ReadFile(fileName);
  // The signature, then the header chunk: width, height, bit depth, colour type.
  if (bytes.size() < 33 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || bytes.compare(12, 4, "IHDR") != 0) {
    return ::testing::AssertionFailure() << "not a PNG";
  }
  picture.BitDepth = static_cast<unsigned char>(bytes[24]);
  picture.ColourType = static_cast<unsigned char>(bytes[25]);
  int channels = 0;
  stbi_uc* rgb = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                                       &picture.Width, &picture.Height, &channels, 3);
  if (rgb == nullptr) return ::testing::AssertionFailure() << "cannot read the pixels: " << stbi_failure_reason();
  picture.Rgb.assign(rgb, rgb + static_cast<size_t>(picture.Width) * picture.Height * 3);
  stbi_image_free(rgb);
  return ::testing::AssertionSuccess();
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
  TPicture picture;
  const ::testing::AssertionResult read = ReadPng(file, picture);
  std::remove(file.c_str());
  ASSERT_TRUE(read);
  EXPECT_EQ(picture.Width, 457);
  EXPECT_EQ(picture.Height, 545);
  EXPECT_EQ(picture.BitDepth, 8);
  EXPECT_EQ(picture.ColourType, 2) << "RGB: no alpha, no palette";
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
