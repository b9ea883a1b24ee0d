// Where the shown window lies on the screen: at its designed corner where
// its whole frame fits the screen's work area, otherwise inside the work
// area, moved no further than it must.
#include "tests/seam/SeamTest.h"

namespace {

class Placement : public SeamTest {};

// The frame as the system shows it, title bar and all, along each axis:
// one whose real size the backend misjudged, or whose corner the system
// put elsewhere than the backend was told, ends past the work area or away
// from where it should be.
TEST_F(Placement, ShownFrameLiesInTheWorkAreaNearestItsDesignedCorner) {
  const std::optional<ISeamDriver::TFrameOnScreen> shown = Driver().FrameOnScreen();
  if (!shown) GTEST_SKIP() << "this screen does not tell where the frame lies";
  const TScreenArea& frame = shown->Frame;
  const TScreenArea& area = shown->WorkArea;
  const struct {
    const char* Axis;
    int At, Size, Designed, Start, Length;
  } axes[] = {
      {"across", frame.Left, frame.Width, Form1->Left(), area.Left, area.Width},
      {"down", frame.Top, frame.Height, Form1->Top(), area.Top, area.Height},
  };
  for (const auto& a : axes) {
    SCOPED_TRACE(testing::Message() << a.Axis << ": frame from " << a.At << " for " << a.Size << ", designed at "
                                    << a.Designed << ", work area from " << a.Start << " for " << a.Length);
    const int end = a.Start + a.Length;
    if (a.Size >= a.Length) {
      // Its caption and close box stay on the screen.
      EXPECT_EQ(a.At, a.Start);
    } else if (a.Designed < a.Start) {
      EXPECT_EQ(a.At, a.Start);
    } else if (a.Designed + a.Size > end) {
      EXPECT_EQ(a.At + a.Size, end);
    } else {
      EXPECT_EQ(a.At, a.Designed);
    }
  }
}

}  // namespace
