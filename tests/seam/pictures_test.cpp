// What the screen shows: nothing of the image before the first frame, every
// frame whole and 1:1 or in whole blocks where magnified, the panel's
// picture and the icon as drawn.
#include <vector>

#include "platform/core/Picture.h"
#include "platform/core/Resources.h"
#include "tests/seam/SeamTest.h"

namespace {

using Pictures = SeamTest;

std::uint32_t WindowColour() { return PixelFromColor(ColorToRGB(clBtnFace)); }

bool UnderThePanel(int x, int y) {
  const TPanel& panel = *Form1->Panel1;
  return x >= panel.Left() && x < panel.Left() + panel.Width() && y >= panel.Top() && y < panel.Top() + panel.Height();
}

// Pixels of the drawing area that differ, leaving out what the panel covers.
int Differences(const TPixelBuffer& shown, const TPixelBuffer& expected) {
  if (shown.Width != expected.Width || shown.Height != expected.Height) return -1;
  int different = 0;
  for (int y = 0; y < shown.Height; ++y) {
    for (int x = 0; x < shown.Width; ++x) {
      const size_t at = static_cast<size_t>(y) * shown.Width + x;
      different += !UnderThePanel(x, y) && shown.Pixels[at] != expected.Pixels[at];
    }
  }
  return different;
}

TPixelBuffer Filled(int width, int height, std::uint32_t pixel) {
  return {width, height, std::vector<std::uint32_t>(static_cast<size_t>(width) * height, pixel)};
}

// Pixels of the image the screen shows otherwise than the canvas holds them,
// once the screen has had a second to catch up: 0 when the frame shows whole.
int DifferencesFromTheCanvas() {
  const TPixelBuffer& canvas = Form1->Image1->Canvas()->Pixels();
  int differing = 0;
  Within(1000, [&] {
    return (differing = Differences(SeamTest::Driver().ShownPixels(*Form1->Image1), canvas)) == 0;
  });
  return differing;
}

TEST_F(Pictures, BeforeTheFirstFrameTheImageShowsTheWindowColour) {
  const TPixelBuffer shown = Driver().ShownPixels(*Form1->Image1);
  EXPECT_EQ(Differences(shown, Filled(457, 545, WindowColour())), 0);
}

TEST_F(Pictures, AFrameIsShownWholeOnceItsTickHasReturnedAndNotBefore) {
  const TPixelBuffer before = Driver().ShownPixels(*Form1->Image1);
  TPixelBuffer duringTick;
  bool drawn = false;
  Form1->Timer1->OnTimer = [&](TObject* sender) {
    if (drawn) return;
    Form1->Timer1Timer(sender);
    duringTick = Driver().ShownPixels(*Form1->Image1);
    drawn = true;
  };
  Driver().Click(*Form1->Button2);
  ASSERT_TRUE(Within(2000, [&] { return drawn; }));
  Form1->Timer1->SetEnabled(false);
  EXPECT_EQ(Differences(duringTick, before), 0) << "nothing of the frame shows while its tick runs";
  EXPECT_EQ(DifferencesFromTheCanvas(), 0) << "the frame shows 1:1, every pixel";
}

// A frame repaints only the part of the screen it changed. Many frames on,
// with the cube's outline moving far each tick and a new background between,
// the screen shows the last one whole, with nothing left of those before.
TEST_F(Pictures, ManyFramesOnTheLastIsShownWholeWithNothingOfThoseBefore) {
  SpeedDivisor = 20;  // 9 degrees a tick
  Form1->Timer1->SetInterval(40);
  TTickCounter ticks;
  Driver().Click(*Form1->Button2);
  ASSERT_TRUE(WaitForTicks(ticks, 12));
  Form1->ColorDialog1->SetColor(MakeColor(0, 128, 128));
  ASSERT_TRUE(WaitForTicks(ticks, 24));
  Form1->Timer1->SetEnabled(false);
  EXPECT_EQ(DifferencesFromTheCanvas(), 0) << "pixels differ from the last frame";
}

// Where the program's memory can move as it grows (a browser's), a backend
// that keeps a view of the last picture must not draw from the old place.
char* volatile KeptAlive = nullptr;

TEST_F(Pictures, AFrameAfterTheProgramsMemoryHasGrownIsShownWhole) {
  TTickCounter ticks;
  Driver().Click(*Form1->Button2);
  ASSERT_TRUE(WaitForTicks(ticks, 2));
  std::vector<char> grown(64 << 20, 1);  // more than the program has used so far
  KeptAlive = grown.data();               // so that the compiler keeps it
  ASSERT_TRUE(WaitForTicks(ticks, 4));
  Form1->Timer1->SetEnabled(false);
  EXPECT_EQ(DifferencesFromTheCanvas(), 0) << "pixels differ from the last frame";
  KeptAlive = nullptr;
}

TEST_F(Pictures, ThePanelLiesAboveTheImage) {
  if (!Driver().DrawsControls()) GTEST_SKIP() << "this screen draws no controls, so nothing shows what lies above";
  TTickCounter ticks;
  Driver().Click(*Form1->Button2);
  ASSERT_TRUE(WaitForTicks(ticks, 2));
  const TPixelBuffer panel = Driver().ShownPixels(*Form1->Panel1);
  const std::uint32_t navy = PixelFromColor(clNavy);
  int drawing = 0;
  for (std::uint32_t pixel : panel.Pixels) drawing += pixel == navy;
  EXPECT_EQ(drawing, 0) << "no pixel of the drawing shows through the panel";
}

TEST_F(Pictures, TheSmallImageShowsItsPictureAtItsTopLeftCorner) {
  const TPixelBuffer& picture = Form1->Image2->Picture();
  ASSERT_EQ(picture.Width, 72);
  ASSERT_EQ(picture.Height, 57);
  const TPixelBuffer shown = Driver().ShownPixels(*Form1->Image2);
  ASSERT_EQ(shown.Width, 73);
  ASSERT_EQ(shown.Height, 59);
  int wrong = 0;
  for (int y = 0; y < shown.Height; ++y) {
    for (int x = 0; x < shown.Width; ++x) {
      const bool inPicture = x < picture.Width && y < picture.Height;
      const std::uint32_t expected = inPicture ? picture.Pixels[static_cast<size_t>(y) * picture.Width + x] : WindowColour();
      wrong += shown.Pixels[static_cast<size_t>(y) * shown.Width + x] != expected;
    }
  }
  EXPECT_EQ(wrong, 0);
}

// Pixels of image shown otherwise than each of picture's as an m×m block
// from the top-left corner, with the window's colour beyond it; what lies
// under the panel left out where the image is the drawing.
int DifferencesFromBlocks(const TImage& image, const TPixelBuffer& picture, int m, bool besidePanel) {
  const TPixelBuffer shown = SeamTest::Driver().ShownPixels(image);
  if (shown.Width != image.Width() || shown.Height != image.Height()) return -1;
  int wrong = 0;
  for (int y = 0; y < shown.Height; ++y) {
    for (int x = 0; x < shown.Width; ++x) {
      if (besidePanel && UnderThePanel(x, y)) continue;
      const bool inPicture = x / m < picture.Width && y / m < picture.Height;
      const std::uint32_t expected =
          inPicture ? picture.Pixels[static_cast<size_t>(y / m) * picture.Width + x / m] : WindowColour();
      wrong += shown.Pixels[static_cast<size_t>(y) * shown.Width + x] != expected;
    }
  }
  return wrong;
}

// Magnified by 2, the drawing's canvas is half the image's size (228×272 of
// 457×545), and the screen shows each of its pixels as 2×2, nearest pixel,
// with the last column and row, which no block reaches, the window's.
TEST_F(Pictures, AMagnifiedFrameShowsEachPixelAsAWholeBlock) {
  Form1->Image1->Magnify(2);
  TTickCounter ticks;
  Driver().Click(*Form1->Button2);
  ASSERT_TRUE(WaitForTicks(ticks, 2));
  Form1->Timer1->SetEnabled(false);
  const TPixelBuffer& canvas = Form1->Image1->Canvas()->Pixels();
  ASSERT_EQ(canvas.Width, 228);
  ASSERT_EQ(canvas.Height, 272);
  int wrong = 0;
  Within(1000, [&] { return (wrong = DifferencesFromBlocks(*Form1->Image1, canvas, 2, true)) == 0; });
  EXPECT_EQ(wrong, 0);
}

// A picture shown before the magnification changes is shown again in
// blocks: the panel's 72×57 picture, magnified by 3, fills its 73×59 image.
TEST_F(Pictures, APictureShownBeforeItsMagnificationIsShownAgainInBlocks) {
  Form1->Image2->Magnify(3);
  int wrong = 0;
  const TPixelBuffer& picture = Form1->Image2->Picture();
  Within(1000, [&] { return (wrong = DifferencesFromBlocks(*Form1->Image2, picture, 3, false)) == 0; });
  EXPECT_EQ(wrong, 0);
}

TEST_F(Pictures, TheWindowShowsTheProgramsIcon) {
  const TPixelBuffer drawn = DecodePicture(ResourceBytes("MAINICON"));
  const TPixelBuffer shown = Driver().WindowIcon();
  EXPECT_EQ(shown.Width, drawn.Width);
  EXPECT_EQ(shown.Height, drawn.Height);
  EXPECT_TRUE(shown.Pixels == drawn.Pixels);
}

}  // namespace
