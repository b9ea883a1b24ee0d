// An hour of turning at every speed and axis: the cube keeps its size within a unit, and a new build restores it exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "scene/Figure.h"
#include "tests/geometry/exact_float.h"
#include "tests/scene/cube_corners.h"

namespace {

constexpr int kTicksPerHour = 36000;  // one turn every 100 ms
constexpr int kTicksPerMinute = 600;
// A corner is (±125, ±125, ±125), so its distance from the origin is √(3 × 125²). On paper a turn
// about the origin keeps that distance; what moves it is rounding.
const double kCornerDistance = 125.0 * std::sqrt(3.0);  // 216.5

class CubeHourOfTurning : public ::testing::TestWithParam<std::tuple<TRotationMode, int>> {};

TEST_P(CubeHourOfTurning, CornersStayWithinAUnitOfTheirDistanceAndABuildRestoresThem) {
  const auto [mode, divisor] = GetParam();
  const float angle = static_cast<float>(3.14 / divisor);
  TFigure cube;
  BuildCube(cube);
  for (int tick = 1; tick <= kTicksPerHour; ++tick) {
    RotateFigure(cube, mode, angle);
    // The corners are checked once a simulated minute, 60 times in all, the last at tick 36000.
    if (tick % kTicksPerMinute != 0) continue;
    for (int i = 0; i < 8; ++i) {
      const TVertex& v = cube.Vertices[i];
      // Widening to double before squaring keeps the check from adding float rounding of its own.
      ASSERT_NEAR(std::sqrt(double{v.x} * v.x + double{v.y} * v.y + double{v.z} * v.z), kCornerDistance, 1.0)
          << "tick " << tick << ", corner " << i;
      ASSERT_TRUE(SameFloat(v.w, 1.0f)) << "tick " << tick << ", corner " << i;
    }
  }
  // Built over the drifted cube itself, so a build that reused old coordinates would carry the
  // drift on.
  BuildCube(cube);
  EXPECT_EQ(cube.Count, 8);
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(SameVertex(cube.Vertices[i], kExpectedCubeCorners[i])) << i;
}

INSTANTIATE_TEST_SUITE_P(ModesAndSpeeds, CubeHourOfTurning,
                         ::testing::Combine(::testing::Values(rmX, rmY, rmZ, rmZYX),
                                            ::testing::Values(20, 180, 300)),
                         [](const auto& info) {
                           // The mode appears as its enum number; 4 modes by 3 divisors give 12
                           // distinct names.
                           return "Mode" + std::to_string(std::get<0>(info.param)) + "Divisor" +
                                  std::to_string(std::get<1>(info.param));
                         });

}  // namespace
