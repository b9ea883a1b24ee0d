// The frames on screen, and the end of the event loop when the window is
// closed.
#include <QTest>

#include "tests/widget/WidgetTest.h"

namespace {

using FrameTest = WidgetTest;

TEST_F(FrameTest, TheImageShowsTheCanvasPixelForPixel) {
  Click(Form1->Button2);
  TTickCounter ticks;
  ASSERT_TRUE(WaitForTicks(ticks, 2));
  const TPixelBuffer& canvas = Form1->Image1->Canvas()->Pixels();
  const QImage shown = WidgetOf(Form1->Image1)->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), QSize(canvas.Width, canvas.Height));
  int wrong = 0;
  for (int y = 0; y < canvas.Height; ++y) {
    for (int x = 0; x < canvas.Width; ++x) wrong += shown.pixel(x, y) != canvas.Pixels[y * canvas.Width + x];
  }
  EXPECT_EQ(wrong, 0);
}

// Closing the window while the cube turns ends the loop at once: no frame
// after the close, and the timer's queued ticks are dropped.
TEST_F(FrameTest, ClosingTheWindowEndsTheLoop) {
  TTickCounter ticks;
  int ticksAtClose = -1;
  QTimer::singleShot(0, [&] {
    Click(Form1->Button2);
    WaitForTicks(ticks, 3);
    // Let a tick fall due behind the close.
    QTest::qSleep(150);
    ticksAtClose = ticks.Count;
    EXPECT_TRUE(WindowWidget()->close());
  });
  Application->Run();
  EXPECT_GE(ticksAtClose, 3);
  EXPECT_EQ(ticks.Count, ticksAtClose);
  EXPECT_FALSE(WindowWidget()->isVisible());
}

}  // namespace
