// The window where Qt is asked to scale (QT_SCALE_FACTOR or
// QT_SCREEN_SCALE_FACTORS, as desktops set them): the layout grown in the
// display's own pixels as on a denser display, as far as the screen has
// room, and every pixel of a frame an exact m×m block of display pixels
// for the whole part m of the window's scale.
// One process per way of asking, since Qt reads it once, at start-up:
//   scale_tests NAME [GoogleTest options]    NAME: a row of kScales
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <cstdio>
#include <ostream>
#include <string>

#include "platform/qt/QtScale.h"
#include "platform/qt/tests/WidgetTest.h"

// Sizes as GoogleTest shows them.
void PrintTo(const QSize& size, std::ostream* out) { *out << size.width() << "x" << size.height(); }
void PrintTo(const QRect& rect, std::ostream* out) {
  *out << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
}

namespace {

struct TScaleRow {
  const char* Name;
  const char* Variable;
  const char* Value;
  qreal Ratio;        // what Qt magnifies by
  int PixelsPerInch;  // the display's density
  QSize Client;       // the client area in display pixels
  int Magnification;  // each pixel of a frame a block this wide and high
};

// The layout grows by the height of a line of the form's font at that
// density over the 13 pixels it was made for: 16 at 120 dots per inch, 20
// at 144, 26 at 192. On Qt's own offscreen screen, 800×800 with a frame of
// 2 pixels each side, it grows at most by 796/545.
const TScaleRow kScales[] = {
    {"1.25", "QT_SCALE_FACTOR", "1.25", 1, 120, {562, 671}, 1},
    {"1.5", "QT_SCALE_FACTOR", "1.5", 1, 144, {703, 838}, 1},
    {"2", "QT_SCALE_FACTOR", "2", 2, 192, {914, 1090}, 2},
    {"screens-1.5", "QT_SCREEN_SCALE_FACTORS", "1.5;3", 1, 144, {703, 838}, 1},
    {"1.5-small", "QT_SCALE_FACTOR", "1.5", 1, 144, {667, 796}, 1},
};

const TScaleRow* Row = nullptr;

using ScaleTest = WidgetTest;

TEST_F(ScaleTest, TheLayoutGrowsInDisplayPixels) {
  EXPECT_EQ(TQtScale::Ratio(), Row->Ratio);
  EXPECT_EQ(Application->Native().PixelsPerInch(), Row->PixelsPerInch);
  EXPECT_EQ(QSize(Form1->ClientWidth(), Form1->ClientHeight()), Row->Client);
  EXPECT_EQ(WindowWidget()->size() * Row->Ratio, Row->Client);
  EXPECT_EQ(WidgetOf(Form1->Image1)->size() * Row->Ratio, Row->Client);
}

// The window as Qt paints it, in display pixels, shows the frame's pixels
// above the panel each as one block of m×m, where they are in the frame.
TEST_F(ScaleTest, EveryPixelOfAFrameIsABlockOfDisplayPixels) {
  TTickCounter ticks;
  Click(Form1->Button2);
  ASSERT_TRUE(WaitForTicks(ticks, 2));
  const QImage shown = WindowWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), Row->Client);
  const TPixelBuffer& frame = Form1->Image1->Canvas()->Pixels();
  const int m = Row->Magnification;
  ASSERT_EQ(QSize(frame.Width, frame.Height) * m, Row->Client);
  const int panelTop = TQtScale::ToPixels(WidgetOf(Form1->Panel1)->y());
  int differing = 0;
  for (int y = 0; y < panelTop; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(shown.constScanLine(y));
    for (int x = 0; x < Row->Client.width(); ++x) {
      differing += row[x] != frame.Pixels[static_cast<size_t>(y / m) * frame.Width + x / m];
    }
  }
  EXPECT_EQ(differing, 0) << "of " << Row->Client.width() * panelTop << " pixels above the panel";
}

// A frame's changed pixels are repainted as logical units, which must cover
// every one of them even where an edge falls inside a unit.
TEST_F(ScaleTest, AChangedRectangleIsRepaintedInUnitsThatCoverIt) {
  struct TCase {
    QRect Pixels, AtRatio1, AtRatio2;
  };
  const TCase cases[] = {
      {QRect(4, 6, 2, 2), QRect(4, 6, 2, 2), QRect(2, 3, 1, 1)},
      {QRect(3, 5, 4, 2), QRect(3, 5, 4, 2), QRect(1, 2, 3, 2)},  // odd left and top
      {QRect(4, 6, 3, 1), QRect(4, 6, 3, 1), QRect(2, 3, 2, 1)},  // odd right and bottom
      {QRect(7, 9, 1, 1), QRect(7, 9, 1, 1), QRect(3, 4, 1, 1)},  // one pixel
  };
  for (const TCase& c : cases) {
    const QRect want = Row->Ratio == 2 ? c.AtRatio2 : c.AtRatio1;
    EXPECT_EQ(TQtScale::ToLogicalCovering(c.Pixels), want) << "from " << testing::PrintToString(c.Pixels);
  }
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  for (const TScaleRow& row : kScales) {
    if (argc == 2 && argv[1] == std::string(row.Name)) Row = &row;
  }
  if (Row == nullptr) {
    std::fprintf(stderr, "usage: scale_tests NAME, NAME one of:");
    for (const TScaleRow& row : kScales) std::fprintf(stderr, " %s", row.Name);
    std::fprintf(stderr, "\n");
    return 2;
  }
  qputenv(Row->Variable, Row->Value);
  AddQtTestEnvironment();
  return RUN_ALL_TESTS();
}
