// wirecube-frames --gif: the animation decoded with giflib, frame by frame
// against the PNG of the same moment, and the file it names written as
// safely as a PNG.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "run_frames.h"
#include "tests/support/PngFile.h"

namespace {

namespace fs = std::filesystem;

struct TGifFrame {
  TRgbPicture Picture;
  int Delay = -1;  // hundredths of a second
  int Left = -1;
  int Top = -1;
  bool Interlaced = false;
};

struct TAnimation {
  int Width = 0;
  int Height = 0;
  bool LoopsForever = false;
  std::vector<TGifFrame> Frames;
};

using TGifCloser = int (*)(GifFileType*, int*);

// The NETSCAPE2.0 application block with a loop count of 0: forever.
bool LoopsForever(const SavedImage& first) {
  for (int i = 0; i + 1 < first.ExtensionBlockCount; ++i) {
    const ExtensionBlock& application = first.ExtensionBlocks[i];
    const ExtensionBlock& data = first.ExtensionBlocks[i + 1];
    if (application.Function == APPLICATION_EXT_FUNC_CODE && application.ByteCount == 11 &&
        std::string(reinterpret_cast<const char*>(application.Bytes), 11) == "NETSCAPE2.0" &&
        data.Function == CONTINUE_EXT_FUNC_CODE && data.ByteCount == 3 && data.Bytes[0] == 1 && data.Bytes[1] == 0 &&
        data.Bytes[2] == 0) {
      return true;
    }
  }
  return false;
}

::testing::AssertionResult ReadGif(const std::string& fileName, TAnimation& animation) {
  int error = 0;
  std::unique_ptr<GifFileType, void (*)(GifFileType*)> gif(DGifOpenFileName(fileName.c_str(), &error),
                                                            [](GifFileType* g) { DGifCloseFile(g, nullptr); });
  if (!gif) return ::testing::AssertionFailure() << "cannot open: " << GifErrorString(error);
  if (DGifSlurp(gif.get()) == GIF_ERROR) return ::testing::AssertionFailure() << GifErrorString(gif->Error);
  animation.Width = gif->SWidth;
  animation.Height = gif->SHeight;
  animation.LoopsForever = gif->ImageCount > 0 && LoopsForever(gif->SavedImages[0]);
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& image = gif->SavedImages[i];
    const ColorMapObject* map = image.ImageDesc.ColorMap != nullptr ? image.ImageDesc.ColorMap : gif->SColorMap;
    if (map == nullptr) return ::testing::AssertionFailure() << "frame " << i << " has no colour map";
    TGifFrame frame;
    GraphicsControlBlock control;
    if (DGifSavedExtensionToGCB(gif.get(), i, &control) == GIF_OK) frame.Delay = control.DelayTime;
    frame.Left = image.ImageDesc.Left;
    frame.Top = image.ImageDesc.Top;
    frame.Interlaced = image.ImageDesc.Interlace;
    frame.Picture.Width = image.ImageDesc.Width;
    frame.Picture.Height = image.ImageDesc.Height;
    const size_t count = static_cast<size_t>(frame.Picture.Width) * frame.Picture.Height;
    for (size_t p = 0; p < count; ++p) {
      const int index = image.RasterBits[p];
      if (index >= map->ColorCount) return ::testing::AssertionFailure() << "frame " << i << ": index off the map";
      const GifColorType& c = map->Colors[index];
      frame.Picture.Pixels.push_back(std::uint32_t{c.Red} << 16 | std::uint32_t{c.Green} << 8 | c.Blue);
    }
    animation.Frames.push_back(std::move(frame));
  }
  return ::testing::AssertionSuccess();
}

// The PNG that --png writes after this script.
TRgbPicture PngAfter(const std::string& script) {
  const std::string file = TempFileName(".png");
  TPngFile png;
  EXPECT_EQ(RunFrames({"--script", script, "--png", file}).Status, 0) << script;
  EXPECT_TRUE(ReadPng(file, png)) << script;
  std::remove(file.c_str());
  return png.Picture;
}

TAnimation GifOf(const std::string& script) {
  const std::string file = TempFileName(".gif");
  const TFramesRun run = RunFrames({"--script", script, "--gif", file});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  TAnimation animation;
  EXPECT_TRUE(ReadGif(file, animation));
  std::remove(file.c_str());
  return animation;
}

// Where two pictures first differ, for a readable failure.
::testing::AssertionResult SamePixels(const TRgbPicture& gif, const TRgbPicture& png) {
  if (gif.Width != png.Width || gif.Height != png.Height) {
    return ::testing::AssertionFailure() << "sizes " << gif.Width << "x" << gif.Height << " and " << png.Width << "x"
                                         << png.Height;
  }
  const auto [a, b] = std::mismatch(gif.Pixels.begin(), gif.Pixels.end(), png.Pixels.begin());
  if (a == gif.Pixels.end()) return ::testing::AssertionSuccess();
  const long index = a - gif.Pixels.begin();
  char text[80];
  std::snprintf(text, sizeof text, "at %ld, %ld: %06x in the GIF, %06x in the PNG", index % gif.Width,
                index / gif.Width, *a, *b);
  return ::testing::AssertionFailure() << text;
}

// Colours no palette rounding would keep: the map must hold them exactly.
const std::string kPrelude = "background 0a1b2c; cube f1e2d3; axis ZYX; start; ";

TEST(FramesGif, EveryFrameDrawnAtTheTimersPaceLoopingForever) {
  const TAnimation animation = GifOf(kPrelude + "tick 5");
  EXPECT_EQ(animation.Width, 457);
  EXPECT_EQ(animation.Height, 545);
  EXPECT_TRUE(animation.LoopsForever);
  ASSERT_EQ(animation.Frames.size(), 5u);
  for (const TGifFrame& frame : animation.Frames) {
    EXPECT_EQ(frame.Delay, 10);
    EXPECT_EQ(frame.Left, 0);
    EXPECT_EQ(frame.Top, 0);
    EXPECT_FALSE(frame.Interlaced);
  }
}

// Frame 3 is what the window showed after the third tick, pixel for pixel,
// and the last frame is the picture --png writes after the whole script.
TEST(FramesGif, EachFrameIsThePngOfThatMoment) {
  const TAnimation animation = GifOf(kPrelude + "tick 5");
  ASSERT_EQ(animation.Frames.size(), 5u);
  EXPECT_TRUE(SamePixels(animation.Frames[2].Picture, PngAfter(kPrelude + "tick 3")));
  EXPECT_TRUE(SamePixels(animation.Frames[4].Picture, PngAfter(kPrelude + "tick 5")));
  // Frames that differ, so a repeated picture would not pass.
  EXPECT_FALSE(SamePixels(animation.Frames[3].Picture, animation.Frames[4].Picture));
}

TEST(FramesGif, WithNoFrameDrawnItIsThePngsOnePicture) {
  const TAnimation animation = GifOf("cube 00ff00; tick 2");
  ASSERT_EQ(animation.Frames.size(), 1u);
  EXPECT_EQ(animation.Frames[0].Picture.Pixels.at(0), 0xf0f0f0u);
  EXPECT_TRUE(SamePixels(animation.Frames[0].Picture, PngAfter("cube 00ff00; tick 2")));
}

// The same file handling as --png: nothing beside the target is left, and
// a failure leaves what was there.
TEST(FramesGifFile, ReplacesWholeAndFailsWithoutHarm) {
  const fs::path dir = fs::path(TempFileName(".dir"));
  fs::create_directories(dir);
  auto names = [&dir] {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir)) found.push_back(entry.path().filename().string());
    std::sort(found.begin(), found.end());
    return found;
  };
  std::ofstream(dir / "cube.gif") << "old contents";
  EXPECT_EQ(RunFrames({"--script", "start; tick", "--gif", (dir / "cube.gif").string()}).Status, 0);
  TAnimation animation;
  EXPECT_TRUE(ReadGif((dir / "cube.gif").string(), animation));

  fs::create_directory(dir / "folder.gif");
  const TFramesRun run = RunFrames({"--script", "start; tick", "--gif", (dir / "folder.gif").string()});
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Err.rfind("wirecube-frames: cannot write \"", 0), 0u) << run.Err;
  EXPECT_NE(run.Err.find(": it is a directory\n"), std::string::npos) << run.Err;
  EXPECT_EQ(names(), (std::vector<std::string>{"cube.gif", "folder.gif"}));

  EXPECT_EQ(RunFrames({"--script", "start; tick; jump", "--gif", (dir / "faulty.gif").string()}).Status, 2);
  EXPECT_FALSE(fs::exists(dir / "faulty.gif"));
  fs::remove_all(dir);
}

}  // namespace
