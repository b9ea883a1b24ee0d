// Product-sum rounding: each element is a running sum from +0, rounded to float after every term, in index order.
#include <gtest/gtest.h>

#include "geometry/Matrix4.h"
#include "geometry/Rounding.h"
#include "geometry/Vertex.h"
#include "tests/geometry/exact_float.h"

namespace {

// The four terms v[i]·c[i] of one element: v is a point (or a matrix row),
// c a matrix column.
using Terms = float[4];

// (1 + 2^-12)² = 1 + 2^-11 + 2^-24 exactly: halfway between two floats.
constexpr float kNearOne = 1.0f + 0x1p-12f;

struct SumCase {
  const char* name;
  Terms v;
  Terms c;
  float expected;
};

void PrintTo(const SumCase& c, std::ostream* os) { *os << c.name; }

const SumCase kCases[] = {
    // 1 + 2^-24 is a tie that goes back to 1, twice; one rounding of the
    // whole sum would give 1 + 2^-23.
    {"RoundedAfterEveryTerm", {1, 1, 1, 1}, {1, 0x1p-24f, 0x1p-24f, 0}, 1.0f},
    // The small terms first add up exactly before the 1 arrives; taken in
    // reverse order, each would vanish against it.
    {"TakenInIndexOrder", {1, 1, 1, 1}, {0x1p-24f, 0x1p-24f, 1, 0}, 1.0f + 0x1p-23f},
    // 2^-60 + (1 + 2^-12)²: the double sum lands on the tie and goes to the even
    // neighbour; a float fused multiply-add rounds the exact sum upwards.
    {"NotFusedInFloat", {0x1p-60f, kNearOne, 0, 0}, {1, kNearOne, 0, 0}, 1.0f + 0x1p-11f},
    // 2^-25 + (1 + 2^-12)²: the exact product keeps the sum above the tie;
    // rounding the product on its own would drop to the even side.
    {"ProductNotRoundedOnItsOwn", {0x1p-25f, kNearOne, 0, 0}, {1, kNearOne, 0, 0},
     1.0f + 0x1p-11f + 0x1p-23f},
};

class MatrixSumRounding : public ::testing::TestWithParam<SumCase> {};

TEST_P(MatrixSumRounding, VertexTimesMatrixFollowsTheRuleInEveryComponent) {
  const SumCase& t = GetParam();
  TMatrix4 M;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) M.m[i][j] = t.c[i];
  }
  const TVertex v{t.v[0], t.v[1], t.v[2], t.v[3]};
  TVertex result{9, 9, 9, 9};
  VertexTimesMatrix(v, M, result);
  EXPECT_TRUE(SameVertex(result, {t.expected, t.expected, t.expected, t.expected}));

  TVertex inPlace = v;
  TransformVertex(inPlace, M);
  EXPECT_TRUE(SameVertex(inPlace, result));
}

TEST_P(MatrixSumRounding, MatrixMultiplyFollowsTheRuleInEveryElement) {
  const SumCase& t = GetParam();
  TMatrix4 A;
  TMatrix4 B;
  for (int i = 0; i < 4; ++i) {
    for (int k = 0; k < 4; ++k) {
      A.m[i][k] = t.v[k];
      B.m[k][i] = t.c[k];
    }
  }
  TMatrix4 P;
  MatrixMultiply(A, B, P);
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) EXPECT_TRUE(SameFloat(P.m[i][j], t.expected)) << i << "," << j;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, MatrixSumRounding, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The one step both products are built on: the exact product added to the
// running sum, rounded to the nearest float with ties to even (not down, not
// up, not towards zero).
struct StepCase {
  const char* name;
  float sum, a, b;
  float expected;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

const StepCase kSteps[] = {
    // 1 + 2^-24 lies halfway between 1 and 1 + 2^-23: the even one is 1.
    {"TieGoesDownToEven", 1.0f, 1.0f, 0x1p-24f, 1.0f},
    // 1 + 3·2^-24 lies halfway between 1 + 2^-23 and 1 + 2^-22: the even one is above.
    {"TieGoesUpToEven", 1.0f + 0x1p-23f, 1.0f, 0x1p-24f, 1.0f + 0x1p-22f},
    // The product 1 + 2^-11 + 2^-24 alone would round down to 1 + 2^-11; kept
    // exact, the 2^-25 of the sum lifts it past the tie.
    {"ProductKeptExact", 0x1p-25f, kNearOne, kNearOne, 1.0f + 0x1p-11f + 0x1p-23f},
};

class ProductSumStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(ProductSumStep, AddsTheExactProductAndRoundsToNearestEven) {
  const StepCase& t = GetParam();
  EXPECT_TRUE(SameFloat(AddProductRounded(t.sum, t.a, t.b), t.expected));
}

INSTANTIATE_TEST_SUITE_P(Steps, ProductSumStep, ::testing::ValuesIn(kSteps),
                         [](const auto& info) { return std::string(info.param.name); });

// Negative zero in every term: a sum that starts from +0 stays +0, one that
// started from the first term would keep the minus sign.
TEST(MatrixSumStart, RunningSumStartsAtPositiveZero) {
  TMatrix4 identity;
  MatrixIdentity(identity);
  TVertex result;
  VertexTimesMatrix({-0.0f, -0.0f, -0.0f, -0.0f}, identity, result);
  EXPECT_TRUE(SameVertex(result, {0.0f, 0.0f, 0.0f, 0.0f}));

  TMatrix4 negativeZeros;
  for (auto& row : negativeZeros.m) {
    for (float& element : row) element = -0.0f;
  }
  TMatrix4 P;
  MatrixMultiply(negativeZeros, identity, P);
  for (const auto& row : P.m) {
    for (float element : row) EXPECT_TRUE(SameFloat(element, 0.0f));
  }
}

}  // namespace
