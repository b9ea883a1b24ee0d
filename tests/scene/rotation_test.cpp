// RotateFigure: the axis each mode selects, the compound turn Z-X-Y, empty and partly used figures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <numbers>

#include "scene/Figure.h"
#include "tests/geometry/exact_float.h"
#include "tests/scene/cube_corners.h"

namespace {

struct Point {
  double x, y, z;
};

// Exact turns, worked out here in double.
Point TurnX(Point p, double a) {
  return {p.x, p.y * std::cos(a) - p.z * std::sin(a), p.y * std::sin(a) + p.z * std::cos(a)};
}
Point TurnY(Point p, double a) {
  return {p.x * std::cos(a) + p.z * std::sin(a), p.y, -p.x * std::sin(a) + p.z * std::cos(a)};
}
Point TurnZ(Point p, double a) {
  return {p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a), p.z};
}
Point TurnZThenXThenY(Point p, double a) { return TurnY(TurnX(TurnZ(p, a), a), a); }

TFigure BuiltCube() {
  TFigure cube;
  BuildCube(cube);
  return cube;
}

TEST(BuildCube, GivesTheEightCornersWhateverTheFigureHeld) {
  TFigure figure;
  std::memset(&figure, 0xA5, sizeof figure);
  BuildCube(figure);
  EXPECT_EQ(figure.Count, 8);
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(SameVertex(figure.Vertices[i], kExpectedCubeCorners[i])) << i;
}

struct ModeCase {
  const char* name;
  TRotationMode mode;
  Point (*exact)(Point, double);
};

void PrintTo(const ModeCase& m, std::ostream* os) { *os << m.name; }

const ModeCase kModes[] = {
    {"X", rmX, TurnX},
    {"Y", rmY, TurnY},
    {"Z", rmZ, TurnZ},
    {"ZThenXThenY", rmZYX, TurnZThenXThenY},
};

class RotateFigureMode : public ::testing::TestWithParam<ModeCase> {};

// At angles where a wrong axis or a wrong order of the compound turn is off by
// whole units, every corner lands within float rounding of the exact turn.
TEST_P(RotateFigureMode, TurnsEveryCornerAsTheModeSelects) {
  for (float angle : {0.3f, -1.1f, 2.5f}) {
    TFigure cube = BuiltCube();
    RotateFigure(cube, GetParam().mode, angle);
    for (int i = 0; i < 8; ++i) {
      const TVertex& corner = kExpectedCubeCorners[i];
      const Point want = GetParam().exact({corner.x, corner.y, corner.z}, angle);
      const TVertex& got = cube.Vertices[i];
      EXPECT_NEAR(got.x, want.x, 1e-4) << "angle " << angle << ", corner " << i;
      EXPECT_NEAR(got.y, want.y, 1e-4) << "angle " << angle << ", corner " << i;
      EXPECT_NEAR(got.z, want.z, 1e-4) << "angle " << angle << ", corner " << i;
      EXPECT_TRUE(SameFloat(got.w, 1.0f));
    }
  }
}

TEST_P(RotateFigureMode, AngleZeroLeavesEveryVertexAsItWas) {
  TFigure cube = BuiltCube();
  RotateFigure(cube, GetParam().mode, 0.0f);
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(SameVertex(cube.Vertices[i], kExpectedCubeCorners[i])) << i;
}

INSTANTIATE_TEST_SUITE_P(Modes, RotateFigureMode, ::testing::ValuesIn(kModes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RotateFigureCompound, QuarterTurnTakesTheUnitPointsAsZThenXThenY) {
  TFigure figure{};
  figure.Count = 3;
  figure.Vertices[0] = {1, 0, 0, 1};
  figure.Vertices[1] = {0, 1, 0, 1};
  figure.Vertices[2] = {0, 0, 1, 1};
  RotateFigure(figure, rmZYX, static_cast<float>(std::numbers::pi / 2));
  // Turning Z, then Y, then X would take (1, 0, 0) to (0, 0, 1) instead.
  const TVertex expected[3] = {{1, 0, 0, 1}, {0, 0, 1, 1}, {0, -1, 0, 1}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(figure.Vertices[i].x, expected[i].x, 1e-7) << i;
    EXPECT_NEAR(figure.Vertices[i].y, expected[i].y, 1e-7) << i;
    EXPECT_NEAR(figure.Vertices[i].z, expected[i].z, 1e-7) << i;
    EXPECT_TRUE(SameFloat(figure.Vertices[i].w, 1.0f)) << i;
  }
}

TEST(RotateFigureCompound, EveryModeOtherThanTheThreeAxesIsTheCompoundTurn) {
  const float angle = static_cast<float>(3.14 / 180);
  TFigure reference = BuiltCube();
  RotateFigure(reference, rmZYX, angle);
  for (TRotationMode mode : {-1, 4, 100}) {
    TFigure cube = BuiltCube();
    RotateFigure(cube, mode, angle);
    for (int i = 0; i < 8; ++i) {
      EXPECT_TRUE(SameVertex(cube.Vertices[i], reference.Vertices[i])) << "mode " << mode << ", corner " << i;
    }
  }
}

// At the starting speed one compound call is a small turn about an axis close
// to the diagonal through corners 1 and 7, so those two move least.
TEST(RotateFigureCompound, CornersOnTheDiagonalMoveLeast) {
  TFigure cube = BuiltCube();
  RotateFigure(cube, rmZYX, static_cast<float>(3.14 / 180));
  double moved[8];
  for (int i = 0; i < 8; ++i) {
    const TVertex& a = cube.Vertices[i];
    const TVertex& b = kExpectedCubeCorners[i];
    moved[i] = std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
  }
  for (int i : {0, 2, 3, 4, 5, 6}) {
    EXPECT_LT(moved[1], moved[i]) << i;
    EXPECT_LT(moved[7], moved[i]) << i;
  }
}

// Only the first Count vertices are turned; a Count of 0 or less turns none.
class RotateFigureCount : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(RotateFigureCount, TurnsOnlyTheVerticesInUse) {
  const std::int32_t count = GetParam();
  for (TRotationMode mode : {rmX, rmY, rmZ, rmZYX}) {
    TFigure figure = BuiltCube();
    figure.Count = count;
    RotateFigure(figure, mode, 0.4f);
    EXPECT_EQ(figure.Count, count);
    for (int i = 0; i < 8; ++i) {
      const bool same = SameVertex(figure.Vertices[i], kExpectedCubeCorners[i]);
      EXPECT_EQ(same, i >= count) << "mode " << mode << ", vertex " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Counts, RotateFigureCount, ::testing::Values(0, -1, 3, 8));

}  // namespace
