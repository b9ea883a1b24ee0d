// The work area the Qt backend reports for a point, and where a window it
// places at a point goes, on two screens side by side (two_screens.json:
// 1024 × 768 at the origin, 1280 × 1024 to its right), in the display's
// pixels whatever Qt magnifies by.
// One process per factor, since Qt reads it once, at start-up:
//   screen_tests FACTOR [GoogleTest options]    FACTOR: QT_SCALE_FACTOR
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <ostream>
#include <qpa/qplatformwindow.h>
#include <string>

#include "platform/core/Application.h"
#include "platform/qt/QtScale.h"
#include "platform/qt/tests/QtTestSupport.h"

namespace {

qreal Factor = 1;

struct TPointCase {
  const char* Name;
  int X, Y;
  TScreenArea Expected;
};

void PrintTo(const TPointCase& c, std::ostream* os) { *os << c.Name; }

const TScreenArea kLeft{0, 0, 1024, 768}, kRight{1024, 0, 1280, 1024};

const TPointCase kPoints[] = {
    {"OnTheLeftScreen", 418, 106, kLeft},
    {"OnTheRightScreen", 1100, 500, kRight},
    {"AtTheRightScreensCorner", 1024, 0, kRight},
    {"LeftOfEveryScreen", -300, 100, kLeft},
    {"RightOfEveryScreen", 3000, 900, kRight},
    // Below the left screen, nearer the right one's side than its bottom.
    {"BelowTheLeftNearTheRight", 1000, 900, kRight},
    {"BelowTheLeftFarFromTheRight", 500, 900, kLeft},
};

class WorkArea : public testing::TestWithParam<TPointCase> {};

TEST_P(WorkArea, IsTheAvailableGeometryOfTheScreenAtOrNearestThePoint) {
  ASSERT_EQ(QGuiApplication::screens().size(), 2) << "the screens of " << qgetenv("QT_QPA_PLATFORM").constData();
  ASSERT_EQ(TQtScale::Ratio(), Factor);
  const TPointCase& c = GetParam();
  TScreenArea area{-1, -1, -1, -1};
  ASSERT_TRUE(Application->Native().WorkAreaAt(c.X, c.Y, area));
  EXPECT_EQ(area.Left, c.Expected.Left);
  EXPECT_EQ(area.Top, c.Expected.Top);
  EXPECT_EQ(area.Width, c.Expected.Width);
  EXPECT_EQ(area.Height, c.Expected.Height);
}

INSTANTIATE_TEST_SUITE_P(Points, WorkArea, testing::ValuesIn(kPoints),
                         [](const auto& info) { return std::string(info.param.Name); });

// A window placed at a point of the display lies there in the platform's
// own pixels, on the primary screen and on the one beside it, also past
// twice the primary's width (where half the point lies on that screen too).
TEST(WindowCorner, LiesWhereTheDisplayPointIsOnEitherScreen) {
  for (const QPoint at : {QPoint(418, 106), QPoint(1100, 500), QPoint(2100, 500)}) {
    SCOPED_TRACE(testing::Message() << "at " << at.x() << ", " << at.y());
    QWidget window;
    window.resize(200, 100);
    window.move(TQtScale::ToLogicalOnScreen(at));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QPlatformWindow* native = window.windowHandle()->handle();
    const QPoint corner = native->geometry().topLeft() - QPoint(native->frameMargins().left(), native->frameMargins().top());
    EXPECT_EQ(corner.x(), at.x());
    EXPECT_EQ(corner.y(), at.y());
  }
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (argc != 2 || (argv[1] != std::string("1") && argv[1] != std::string("2"))) {
    std::fprintf(stderr, "usage: screen_tests 1|2\n");
    return 2;
  }
  Factor = std::stod(argv[1]);
  qputenv("QT_SCALE_FACTOR", argv[1]);
  AddQtTestEnvironment();
  return RUN_ALL_TESTS();
}
