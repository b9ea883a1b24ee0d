// The turns about X, Y and Z: their stored elements at angle 0 and at a quarter turn, and what they do to points.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "geometry/Matrix4.h"
#include "geometry/Vertex.h"
#include "tests/geometry/exact_float.h"

namespace {

const float kQuarterTurn = static_cast<float>(std::numbers::pi / 2);
// cos of the float nearest to pi/2, rounded to float: not zero.
constexpr float kQuarterCos = -0x1.777a5cp-25f;

struct Cell {
  int row, column;
};

// Where each turn keeps cos, sin, -sin and cos again.
struct Turn {
  const char* name;
  void (*build)(TMatrix4&, float);
  Cell cos1, sin, minusSin, cos2;
};

void PrintTo(const Turn& t, std::ostream* os) { *os << t.name; }

const Turn kTurns[] = {
    {"X", MatrixRotateX, {1, 1}, {1, 2}, {2, 1}, {2, 2}},
    {"Y", MatrixRotateY, {0, 0}, {2, 0}, {0, 2}, {2, 2}},
    {"Z", MatrixRotateZ, {0, 0}, {0, 1}, {1, 0}, {1, 1}},
};

TMatrix4 IdentityWithTurn(const Turn& turn, float c, float s) {
  TMatrix4 M;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) M.m[i][j] = i == j ? 1.0f : 0.0f;
  }
  M.m[turn.cos1.row][turn.cos1.column] = c;
  M.m[turn.sin.row][turn.sin.column] = s;
  M.m[turn.minusSin.row][turn.minusSin.column] = -s;
  M.m[turn.cos2.row][turn.cos2.column] = c;
  return M;
}

void ExpectSameMatrix(const TMatrix4& actual, const TMatrix4& expected) {
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      EXPECT_TRUE(SameFloat(actual.m[i][j], expected.m[i][j])) << "element [" << i << "][" << j << "]";
    }
  }
}

class TurnMatrix : public ::testing::TestWithParam<Turn> {
 protected:
  TMatrix4 Build(float angle) {
    TMatrix4 M;
    for (auto& row : M.m) {
      for (float& element : row) element = 7.0f;  // every element must be written
    }
    GetParam().build(M, angle);
    return M;
  }
};

// cos 1, sin +0 and the -sin element a negative zero; everything else identity.
TEST_P(TurnMatrix, AngleZeroIsTheIdentityWithANegativeZero) {
  const TMatrix4 M = Build(0.0f);
  ExpectSameMatrix(M, IdentityWithTurn(GetParam(), 1.0f, 0.0f));
  const Cell minusSin = GetParam().minusSin;
  EXPECT_TRUE(std::signbit(M.m[minusSin.row][minusSin.column]));

  const TVertex p{-125.0f, 3.5f, 0.1f, 1.0f};
  TVertex turned;
  VertexTimesMatrix(p, M, turned);
  EXPECT_TRUE(SameVertex(turned, p));
}

TEST_P(TurnMatrix, QuarterTurnStoresTheRoundedCosNotZero) {
  ExpectSameMatrix(Build(kQuarterTurn), IdentityWithTurn(GetParam(), kQuarterCos, 1.0f));
}

INSTANTIATE_TEST_SUITE_P(Axes, TurnMatrix, ::testing::ValuesIn(kTurns),
                         [](const auto& info) { return std::string(info.param.name); });

struct QuarterTurnCase {
  const char* name;
  void (*build)(TMatrix4&, float);
  TVertex from, to;
};

// Right-handed: X takes +y to +z, Y takes +z to +x, Z takes +x to +y.
void PrintTo(const QuarterTurnCase& c, std::ostream* os) { *os << c.name; }

const QuarterTurnCase kQuarterTurnCases[] = {
    {"XTakesYToZ", MatrixRotateX, {0, 1, 0, 1}, {0, 0, 1, 1}},
    {"XTakesZToMinusY", MatrixRotateX, {0, 0, 1, 1}, {0, -1, 0, 1}},
    {"XKeepsX", MatrixRotateX, {1, 0, 0, 1}, {1, 0, 0, 1}},
    {"YTakesZToX", MatrixRotateY, {0, 0, 1, 1}, {1, 0, 0, 1}},
    {"YTakesXToMinusZ", MatrixRotateY, {1, 0, 0, 1}, {0, 0, -1, 1}},
    {"YKeepsY", MatrixRotateY, {0, 1, 0, 1}, {0, 1, 0, 1}},
    {"ZTakesXToY", MatrixRotateZ, {1, 0, 0, 1}, {0, 1, 0, 1}},
    {"ZTakesYToMinusX", MatrixRotateZ, {0, 1, 0, 1}, {-1, 0, 0, 1}},
    {"ZKeepsZ", MatrixRotateZ, {0, 0, 1, 1}, {0, 0, 1, 1}},
};

class MatrixQuarterTurn : public ::testing::TestWithParam<QuarterTurnCase> {};

TEST_P(MatrixQuarterTurn, MovesTheUnitPointWithin1e7) {
  const QuarterTurnCase& t = GetParam();
  TMatrix4 M;
  t.build(M, kQuarterTurn);
  TVertex p = t.from;
  TransformVertex(p, M);
  EXPECT_NEAR(p.x, t.to.x, 1e-7);
  EXPECT_NEAR(p.y, t.to.y, 1e-7);
  EXPECT_NEAR(p.z, t.to.z, 1e-7);
  EXPECT_TRUE(SameFloat(p.w, 1.0f));
}

INSTANTIATE_TEST_SUITE_P(Points, MatrixQuarterTurn, ::testing::ValuesIn(kQuarterTurnCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
