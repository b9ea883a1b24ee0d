// The turn of every speed the buttons reach stores the same cos and sin on every system the program is built for.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "geometry/Matrix4.h"
#include "tests/geometry/exact_float.h"

namespace {

// The step 3.14 / divisor rounded to float, and its cos and sin each taken
// in double and rounded to float, worked out to 300 bits. The C libraries'
// doubles differ from the true values, and from one another, in the last bit
// (WebAssembly's musl and glibc disagree on sin for up to one float angle in
// fifty between these), but every true value below lies at least 7.8 million
// double ulps from where float rounding turns, so any sine and cosine that
// err less store these floats.
struct SpeedTurn {
  int divisor;
  std::uint32_t angle, cos, sin;
};

void PrintTo(const SpeedTurn& t, std::ostream* os) { *os << "divisor " << t.divisor; }

const SpeedTurn kSpeedTurns[] = {
    {20, 0x3e20c49c, 0x3f7cd9f6, 0x3e201bbd},   // 0.157000005: cos 0.98770082, sin 0.156355813
    {40, 0x3da0c49c, 0x3f7f362e, 0x3da09a5a},   // 0.0785000026: cos 0.996920466, sin 0.0784194022
    {60, 0x3d565b7a, 0x3f7fa647, 0x3d56426e},   // 0.0523333326: cos 0.998630941, sin 0.052309446
    {80, 0x3d20c49c, 0x3f7fcd86, 0x3d20ba0b},   // 0.0392500013: cos 0.999229789, sin 0.0392399244
    {100, 0x3d009d49, 0x3f7fdfb2, 0x3d0097e0},  // 0.0313999988: cos 0.99950707, sin 0.0313948393
    {120, 0x3cd65b7a, 0x3f7fe991, 0x3cd65537},  // 0.0261666663: cos 0.999657691, sin 0.0261636805
    {140, 0x3cb7bc20, 0x3f7fef84, 0x3cb7b82e},  // 0.0224285722: cos 0.999748468, sin 0.0224266909
    {160, 0x3ca0c49c, 0x3f7ff361, 0x3ca0c1f8},  // 0.0196250007: cos 0.999807417, sin 0.0196237415
    {180, 0x3c8ee7a7, 0x3f7ff607, 0x3c8ee5cc},  // 0.0174444448: cos 0.999847829, sin 0.0174435601
    {200, 0x3c809d49, 0x3f7ff7ec, 0x3c809bef},  // 0.0156999994: cos 0.999876738, sin 0.0156993549
    {220, 0x3c69d828, 0x3f7ff953, 0x3c69d620},  // 0.0142727271: cos 0.999898136, sin 0.0142722428
    {240, 0x3c565b7a, 0x3f7ffa64, 0x3c5659e9},  // 0.0130833331: cos 0.999914408, sin 0.0130829597
    {260, 0x3c45de49, 0x3f7ffb39, 0x3c45dd0e},  // 0.0120769227: cos 0.999927104, sin 0.0120766293
    {280, 0x3c37bc20, 0x3f7ffbe1, 0x3c37bb24},  // 0.0112142861: cos 0.999937117, sin 0.0112140514
    {300, 0x3c2b7c62, 0x3f7ffc69, 0x3c2b7b95},  // 0.0104666669: cos 0.999945223, sin 0.010466476
};

class SpeedTurnMatrix : public ::testing::TestWithParam<SpeedTurn> {};

TEST_P(SpeedTurnMatrix, StoresTheWorkedCosAndSin) {
  const SpeedTurn& turn = GetParam();
  const float angle = static_cast<float>(3.14 / turn.divisor);
  ASSERT_TRUE(SameFloat(angle, FloatFromBits(turn.angle)));
  TMatrix4 M;
  MatrixRotateZ(M, angle);
  EXPECT_TRUE(SameFloat(M.m[0][0], FloatFromBits(turn.cos))) << "cos";
  EXPECT_TRUE(SameFloat(M.m[0][1], FloatFromBits(turn.sin))) << "sin";
}

INSTANTIATE_TEST_SUITE_P(EveryDivisor, SpeedTurnMatrix, ::testing::ValuesIn(kSpeedTurns),
                         [](const auto& info) { return "Divisor" + std::to_string(info.param.divisor); });

}  // namespace
