// The compound turn, bit for bit: its matrix and runs of many frames at the fastest and at the starting speed.
//
// The expected bit patterns were worked out independently of the geometry code,
// by tests/scene/turn_reference.py from the written rules (cos and sin rounded
// to float, each product-sum rounded after every term, M = Rz × (Rx × Ry)).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "scene/Figure.h"
#include "tests/geometry/exact_float.h"
#include "tests/scene/cube_corners.h"

namespace {

// Takes the bit patterns in x, y, z, w order. The parameter is a reference to an array of exactly
// four, so passing an array of another length does not compile instead of being read past its end.
TVertex FromBits(const std::uint32_t (&bits)[4]) {
  return {FloatFromBits(bits[0]), FloatFromBits(bits[1]), FloatFromBits(bits[2]), FloatFromBits(bits[3])};
}

// The figures a run turns: the cube, and Е as message entry 1 builds it at
// (-75, 90, 125).
enum TRunFigure { kCube, kYe };

TFigure StartOf(TRunFigure which) {
  TFigure figure{};
  if (which == kCube) {
    figure.Count = 8;
    for (int i = 0; i < 8; ++i) figure.Vertices[i] = kExpectedCubeCorners[i];
  } else {
    figure.Count = 6;
    // Typed out rather than built, so a mistake in the glyph table or in BuildGlyph cannot shift
    // the start and show up here as a turning error. Each vertex is the glyph's own x and y moved
    // by the position: (10, 12) at (-75, 90, 125) gives vertex 4, (-65, 102, 125).
    const TVertex ye[6] = {{-75, 90, 125, 1},  {-75, 115, 125, 1}, {-55, 90, 125, 1},
                           {-75, 102, 125, 1}, {-65, 102, 125, 1}, {-55, 115, 125, 1}};
    for (int i = 0; i < 6; ++i) figure.Vertices[i] = ye[i];
  }
  return figure;
}

// One expected vertex at one moment of a run. The frame is the number of turns done by then, so
// frame 1 is the figure after its first turn.
struct TPinnedVertex {
  int frame;
  TRunFigure figure;
  int vertex;
  std::uint32_t bits[4];
};

// One speed with everything expected of it. The tests work the angle out from the divisor and
// compare what RotateFigure gives for it with the matrix and the pins. A new speed needs its own
// worked values, since none can be scaled from another run.
struct TCompoundRun {
  const char* name;
  // One turn is 3.14 / divisor radians, so a smaller divisor turns faster: 20 gives 0.157 a frame,
  // 180 about 0.01744.
  int divisor;
  std::uint32_t angleBits;
  // Row i is where the unit point on axis i goes, so a point (x, y, z) turns into x × row 0 + y ×
  // row 1 + z × row 2. Cube corner 0, (-125, 125, 125), at divisor 20 gets x = 125 × (-0.979375 -
  // 0.130286 + 0.154433), about -119.4, as its pin for frame 1 says.
  std::uint32_t matrix[3][3];  // rows 0 to 2, columns 0 to 2
  // Frames must not decrease down the list: the run test turns the figures forward to a pin's
  // frame and cannot go back. The list must not be empty either, as that test ends by reading its
  // last element.
  std::vector<TPinnedVertex> pins;  // in frame order
};

// googletest finds this by argument-dependent lookup and prints the run's name with a failing
// parameter; without it the message would show the struct's raw bytes.
void PrintTo(const TCompoundRun& run, std::ostream* os) { *os << run.name; }

// At divisor 20, grouping the product as (Rz × Rx) × Ry instead changes two
// elements of the matrix in their last bit; by frame 91 that has moved Е's
// vertex 2 from x = -16.0000038 to -15.99998, into the next pixel column.
const TCompoundRun kRuns[] = {
    {"Divisor20", 20, 0x3e20c49c,  // 0.157000005
     {
        {0x3f7ab858, 0x3e1e239f, 0xbe0569c6},  // 0.979375362, 0.154432759, -0.130286306
        {0xbe0569c5, 0x3f79bdd6, 0x3e353a61},  // -0.130286291, 0.975552917, 0.17698051
        {0x3e1e239f, 0xbe201bbd, 0x3f79bdd6},  // 0.154432759, -0.156355813, 0.975552917
     },
     {
        {1, kCube, 0, {0xc2eecea6, 0x42a630eb, 0x43205a3b, 0x3f800000}},  // -119.40361, 83.0955429, 160.352463, 1
        {1, kCube, 1, {0x42fae165, 0x42f36850, 0x42ff8fd1, 0x3f800000}},  // 125.440224, 121.703735, 127.780891, 1
        {1, kCube, 2, {0x42adaa01, 0x4320caee, 0xc2e836f5, 0x3f800000}},  // 86.8320389, 160.792694, -116.107338, 1
        {1, kCube, 3, {0xc31e0305, 0x42f45e77, 0xc2a7124f, 0x3f800000}},  // -158.011795, 122.184502, -83.535759, 1
        {1, kCube, 4, {0xc2adaa01, 0xc320caee, 0x42e836f5, 0x3f800000}},  // -86.8320389, -160.792694, 116.107338, 1
        {1, kCube, 5, {0x431e0305, 0xc2f45e77, 0x42a7124f, 0x3f800000}},  // 158.011795, -122.184502, 83.535759, 1
        {1, kCube, 6, {0x42eecea6, 0xc2a630eb, 0xc3205a3b, 0x3f800000}},  // 119.40361, -83.0955429, -160.352463, 1
        {1, kCube, 7, {0xc2fae165, 0xc2f36850, 0xc2ff8fd1, 0x3f800000}},  // -125.440224, -121.703735, -127.780891, 1
        {1, kYe, 0, {0xc283bfea, 0x4262b0fb, 0x4313a4d2, 0x3f800000}},  // -65.8748322, 56.6728325, 147.643829, 1
        {1, kYe, 1, {0xc28a4394, 0x42a21f91, 0x4318117f, 0x3f800000}},  // -69.1319885, 81.0616531, 152.068344, 1
        {1, kYe, 2, {0xc2392637, 0x426f0bc3, 0x431109c1, 0x3f800000}},  // -46.2873192, 59.7614861, 145.038101, 1
        {1, kYe, 3, {0xc286e064, 0x4288c249, 0x4315c481, 0x3f800000}},  // -67.4382629, 68.3794632, 149.767593, 1
        {1, kYe, 4, {0xc26693f9, 0x428bd8fb, 0x431476f9, 0x3f800000}},  // -57.6445045, 69.92379, 148.464737, 1
        {1, kYe, 5, {0xc2462d8b, 0x42a84cf5, 0x4315766e, 0x3f800000}},  // -49.5444756, 84.1503067, 149.462616, 1
        {91, kCube, 0, {0xc225a1e1, 0x434da8e1, 0xc2561973, 0x3f800000}},  // -41.4080849, 205.659683, -53.5248528, 1
        {91, kCube, 1, {0x43039382, 0x43035875, 0x42ddea45, 0x3f800000}},  // 131.576202, 131.345535, 110.957558, 1
        {91, kCube, 2, {0x434de3f9, 0xc23bcc1d, 0xc23f02d7, 0x3f800000}},  // 205.890518, -46.9493294, -47.7527733, 1
        {91, kCube, 3, {0x42039ffc, 0x41daeb6e, 0xc3543c35, 0x3f800000}},  // 32.9062347, 27.3649559, -212.235184, 1
        {91, kCube, 4, {0xc34de3f9, 0x423bcc1d, 0x423f02d7, 0x3f800000}},  // -205.890518, 46.9493294, 47.7527733, 1
        {91, kCube, 5, {0xc2039ffc, 0xc1daeb6e, 0x43543c35, 0x3f800000}},  // -32.9062347, -27.3649559, 212.235184, 1
        {91, kCube, 6, {0x4225a1e1, 0xc34da8e1, 0x42561973, 0x3f800000}},  // 41.4080849, -205.659683, 53.5248528, 1
        {91, kCube, 7, {0xc3039382, 0xc3035875, 0xc2ddea45, 0x3f800000}},  // -131.576202, -131.345535, -110.957558, 1
        {91, kYe, 0, {0xc1eeb5b2, 0x432893d2, 0xc0ce6244, 0x3f800000}},  // -29.8387184, 168.577423, -6.44949532, 1
        {91, kYe, 1, {0xc1563f82, 0x433872cf, 0xc1849e3c, 0x3f800000}},  // -13.3905048, 184.448471, -16.5772629, 1
        {91, kYe, 2, {0xc1800002, 0x4322a1dd, 0x40d6b0ce, 0x3f800000}},  // -16.0000038, 162.632278, 6.7090826, 1
        {91, kYe, 3, {0xc1af8c7a, 0x43303206, 0xc134f90d, 0x3f800000}},  // -21.9435921, 176.195404, -11.3108034, 1
        {91, kYe, 4, {0xc170634e, 0x432d3910, 0xc0976874, 0x3f800000}},  // -15.0242443, 173.2229, -4.73150063, 1
        {91, kYe, 5, {0x3ee57e79, 0x433280d9, 0xc05acb6e, 0x3f800000}},  // 0.448230535, 178.503311, -3.41866636, 1
        {100, kCube, 0, {0xc0acf480, 0xc2afaa95, 0x4345d130, 0x3f800000}},  // -5.40484619, -87.833168, 197.817139, 1
        {100, kCube, 1, {0x4306688b, 0x42d88485, 0x4302ba8a, 0x3f800000}},  // 134.408371, 108.258827, 130.728668, 1
        {100, kCube, 2, {0xc276bc07, 0x434f398e, 0x41356458, 0x3f800000}},  // -61.6836205, 207.224823, 11.336998, 1
        {100, kCube, 3, {0xc3497f30, 0x41321fc0, 0x429cd9e5, 0x3f800000}},  // -201.496826, 11.1327515, 78.4255753, 1
        {100, kCube, 4, {0x4276bc07, 0xc34f398e, 0xc1356458, 0x3f800000}},  // 61.6836205, -207.224823, -11.336998, 1
        {100, kCube, 5, {0x43497f30, 0xc1321fc0, 0xc29cd9e5, 0x3f800000}},  // 201.496826, -11.1327515, -78.4255753, 1
        {100, kCube, 6, {0x40acf480, 0x42afaa95, 0xc345d130, 0x3f800000}},  // 5.40484619, 87.833168, -197.817139, 1
        {100, kCube, 7, {0xc306688b, 0xc2d88485, 0xc302ba8a, 0x3f800000}},  // -134.408371, -108.258827, -130.728668, 1
        {100, kYe, 0, {0x41ff99fa, 0xc282a8be, 0x431b1e2e, 0x3f800000}},  // 31.9501839, -65.3295746, 155.117889, 1
        {100, kYe, 1, {0x41c9ee42, 0xc2558fcb, 0x43300885, 0x3f800000}},  // 25.2413368, -53.3904228, 176.033279, 1
        {100, kYe, 2, {0x422c8a7b, 0xc24691a2, 0x4315c034, 0x3f800000}},  // 43.1352348, -49.6422195, 149.750793, 1
        {100, kYe, 3, {0x41e5d6e9, 0xc26e6520, 0x4325283c, 0x3f800000}},  // 28.7299366, -59.5987549, 165.157166, 1
        {100, kYe, 4, {0x42094a39, 0xc24f053b, 0x43227942, 0x3f800000}},  // 34.3224831, -51.7551079, 162.473663, 1
        {100, kYe, 5, {0x4211b4a2, 0xc216cff2, 0x432aaa8b, 0x3f800000}},  // 36.4263992, -37.7030716, 170.666183, 1
     }},
    {"Divisor180", 180, 0x3c8ee7a7,  // 0.0174444448
     {
        {0x3f7fec67, 0x3c8ee03b, 0xbc8c6236},  // 0.999700963, 0.0174409058, -0.0171366744
        {0xbc8c6236, 0x3f7fec0e, 0x3c9158c8},  // -0.0171366744, 0.999695659, 0.0177425295
        {0x3c8ee03b, 0xbc8ee5cc, 0x3f7fec0e},  // 0.0174409058, -0.0174435601, 0.999695659
     },
     {
        {1, kCube, 0, {0xc2f9d964, 0x42f133eb, 0x43015265, 0x3f800000}},  // -124.924591, 120.601402, 129.321854, 1
        {1, kCube, 1, {0x42fa0056, 0x42f9ec5a, 0x42fa134c, 0x3f800000}},  // 125.000656, 124.961624, 125.037689, 1
        {1, kCube, 2, {0x42f147e6, 0x43015290, 0xc2f9c5bf, 0x3f800000}},  // 120.640427, 129.32251, -124.886223, 1
        {1, kCube, 3, {0xc30148ea, 0x42f9ecb1, 0xc2f13441, 0x3f800000}},  // -129.284821, 124.962288, -120.602058, 1
        {1, kCube, 4, {0xc2f147e6, 0xc3015290, 0x42f9c5bf, 0x3f800000}},  // -120.640427, -129.32251, 124.886223, 1
        {1, kCube, 5, {0x430148ea, 0xc2f9ecb1, 0x42f13441, 0x3f800000}},  // 129.284821, -124.962288, 120.602058, 1
        {1, kCube, 6, {0x42f9d964, 0xc2f133eb, 0xc3015265, 0x3f800000}},  // 124.924591, -120.601402, -129.321854, 1
        {1, kCube, 7, {0xc2fa0056, 0xc2f9ec5a, 0xc2fa134c, 0x3f800000}},  // -125.000656, -124.961624, -125.037689, 1
        {1, kYe, 0, {0xc294adf4, 0x42acf7dc, 0x42ffb025, 0x3f800000}},  // -74.3397522, 86.4841003, 127.844032, 1
        {1, kYe, 1, {0xc295894e, 0x42def3f7, 0x430049a0, 0x3f800000}},  // -74.7681732, 111.476494, 128.287598, 1
        {1, kYe, 2, {0xc259620a, 0x42adaa74, 0x42ff00ab, 0x3f800000}},  // -54.3457413, 86.8329163, 127.501305, 1
        {1, kYe, 3, {0xc295173e, 0x42c4f5fd, 0x43000e94, 0x3f800000}},  // -74.5453949, 98.4804459, 128.056946, 1
        {1, kYe, 4, {0xc28118c6, 0x42c54f49, 0x42ffc56b, 0x3f800000}},  // -64.5483856, 98.6548538, 127.885582, 1
        {1, kYe, 5, {0xc25b18bd, 0x42dfa68f, 0x42ffe3c5, 0x3f800000}},  // -54.7741585, 111.82531, 127.944862, 1
        {100, kCube, 0, {0x434df3ac, 0xc278047a, 0xc1c62e44, 0x3f800000}},  // 205.951843, -62.0043716, -24.7725906, 1
        {100, kCube, 1, {0x42ffc590, 0x42f6bc74, 0x42f762c2, 0x3f800000}},  // 127.885864, 123.368073, 123.692886, 1
        {100, kCube, 2, {0xc265f221, 0xc1af163b, 0x434f953c, 0x3f800000}},  // -57.486454, -21.8858547, 207.582947, 1
        {100, kCube, 3, {0x41a4a2d5, 0xc34f4223, 0x426c786c, 0x3f800000}},  // 20.5795078, -207.258347, 59.1175995, 1
        {100, kCube, 4, {0x4265f221, 0x41af163b, 0xc34f953c, 0x3f800000}},  // 57.486454, 21.8858547, -207.582947, 1
        {100, kCube, 5, {0xc1a4a2d5, 0x434f4223, 0xc26c786c, 0x3f800000}},  // -20.5795078, 207.258347, -59.1175995, 1
        {100, kCube, 6, {0xc34df3ac, 0x4278047a, 0x41c62e44, 0x3f800000}},  // -205.951843, 62.0043716, 24.7725906, 1
        {100, kCube, 7, {0xc2ffc590, 0xc2f6bc74, 0xc2f762c2, 0x3f800000}},  // -127.885864, -123.368073, -123.692886, 1
        {100, kYe, 0, {0x43298db9, 0xc152f6b3, 0xc1a56246, 0x3f800000}},  // 169.553604, -13.1852293, -20.6729851, 1
        {100, kYe, 1, {0x4338666c, 0xc1ac9810, 0xc01914fb, 0x3f800000}},  // 184.400085, -21.5742493, -2.39190555, 1
        {100, kYe, 2, {0x43234eee, 0x3fd282b4, 0xc10cbb77, 0x3f800000}},  // 163.308319, 1.64461374, -8.79576778, 1
        {100, kYe, 3, {0x4330ae10, 0xc189b21d, 0xc13e5e99, 0x3f800000}},  // 176.679932, -17.2119694, -11.8980951, 1
        {100, kYe, 4, {0x432d8eaa, 0xc11cc0d9, 0xc0beb35b, 0x3f800000}},  // 173.557281, -9.79708195, -5.95939398, 1
        {100, kYe, 5, {0x43322799, 0xc0d7d285, 0x4117c3e1, 0x3f800000}},  // 178.154678, -6.74444818, 9.485322, 1
     }},
};

// Both tests below run once for each entry of kRuns. The first pins the matrix through a single
// turn, the second what rounding makes of many turns, so when both fail at one divisor the first
// is the place to start.
class CompoundTurnExactly : public ::testing::TestWithParam<TCompoundRun> {};

// A unit point on each axis, turned once, comes out as that row of the matrix:
// every other term of its sums is a zero.
TEST_P(CompoundTurnExactly, OneTurnOfTheUnitPointsGivesTheMatrixRows) {
  const TCompoundRun& run = GetParam();
  // 3.14 is a double, so the quotient is worked out in double and rounded to float once. Dividing
  // two floats would round 3.14 first and could give another last bit.
  const float angle = static_cast<float>(3.14 / run.divisor);
  // With another angle the worked rows below would mean nothing, so the test stops here rather
  // than reporting them as wrong.
  ASSERT_TRUE(SameFloat(angle, FloatFromBits(run.angleBits)));
  TFigure units{};
  units.Count = 3;
  units.Vertices[0] = {1, 0, 0, 1};
  units.Vertices[1] = {0, 1, 0, 1};
  units.Vertices[2] = {0, 0, 1, 1};
  RotateFigure(units, rmZYX, angle);
  for (int i = 0; i < 3; ++i) {
    // 0x3f800000 is 1.0f: a turn has to leave w at 1. For divisor 20, the point (1, 0, 0) must
    // come out as (0.979375362, 0.154432759, -0.130286306, 1).
    const std::uint32_t row[4] = {run.matrix[i][0], run.matrix[i][1], run.matrix[i][2], 0x3f800000};
    // The order of rounding shows in the last bit, so a tolerance would hide a regrouped product.
    // At divisor 20, row 0 column 2 and row 1 column 0 are the same expression on paper, yet their
    // patterns end in c6 and c5.
    EXPECT_TRUE(SameVertex(units.Vertices[i], FromBits(row))) << "row " << i;
  }
}

// Frame after frame, each turn starting from the last one's rounded result.
TEST_P(CompoundTurnExactly, RunOfFramesMatchesTheWorkedValues) {
  const TCompoundRun& run = GetParam();
  const float angle = static_cast<float>(3.14 / run.divisor);
  // The order must follow TRunFigure, since pins index this array with it: kCube is 0 and kYe is
  // 1.
  TFigure figures[2] = {StartOf(kCube), StartOf(kYe)};
  int frame = 0;
  for (const TPinnedVertex& pin : run.pins) {
    // Turns up to the pin's frame and leaves the counter there for the next pin. At divisor 20
    // that is one turn for the first pin, none for the thirteen others of frame 1, then 90 turns
    // to reach frame 91 and 9 more to reach 100.
    for (; frame < pin.frame; ++frame) {
      // Both figures turn in every frame, whichever one the pin concerns, so they stay at the same
      // frame count. The turns cannot be merged into one larger angle: the pins include the
      // rounding of each frame, and compound turns about three axes do not add up that way.
      for (TFigure& figure : figures) RotateFigure(figure, rmZYX, angle);
    }
    EXPECT_TRUE(SameVertex(figures[pin.figure].Vertices[pin.vertex], FromBits(pin.bits)))
        << "frame " << pin.frame << ", " << (pin.figure == kCube ? "cube" : "Е") << " vertex " << pin.vertex;
  }
  // Fails when the last pin has a smaller frame than an earlier one: pins at 1, 100, 91 would
  // leave the counter at 100.
  EXPECT_EQ(frame, run.pins.back().frame);
}

// The run's name becomes the end of the test's name, so it must be unique in kRuns and made of
// letters, digits and underscores, as googletest requires.
INSTANTIATE_TEST_SUITE_P(Runs, CompoundTurnExactly, ::testing::ValuesIn(kRuns),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
