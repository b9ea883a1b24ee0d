// Product-sum rounding: each element is a running sum from +0, rounded to float after every term, in index order.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/Matrix4.h"
#include "geometry/Vertex.h"
#include "tests/geometry/exact_float.h"

namespace {

// The four terms v[i]·c[i] of one element: v is a point (or a matrix row),
// c a matrix column.
using Terms = float[4];

// Rules the product-sum must not follow, each computed here step by step.
float RoundOnceAtEnd(const Terms& v, const Terms& c) {
  double sum = 0.0;
  for (int i = 0; i < 4; ++i) sum += static_cast<double>(v[i]) * static_cast<double>(c[i]);
  return static_cast<float>(sum);
}

float RoundEachTermInReverse(const Terms& v, const Terms& c) {
  float sum = 0.0f;
  for (int i = 3; i >= 0; --i) {
    sum = static_cast<float>(static_cast<double>(sum) +
                             static_cast<double>(v[i]) * static_cast<double>(c[i]));
  }
  return sum;
}

float FusedInFloat(const Terms& v, const Terms& c) {
  float sum = 0.0f;
  for (int i = 0; i < 4; ++i) sum = std::fmaf(v[i], c[i], sum);
  return sum;
}

float ProductRoundedAlone(const Terms& v, const Terms& c) {
  float sum = 0.0f;
  for (int i = 0; i < 4; ++i) sum = sum + static_cast<float>(static_cast<double>(v[i]) * c[i]);
  return sum;
}

// (1 + 2^-12)² = 1 + 2^-11 + 2^-24 exactly: halfway between two floats.
constexpr float kNearOne = 1.0f + 0x1p-12f;

struct SumCase {
  const char* name;
  Terms v;
  Terms c;
  float expected;
  float (*otherRule)(const Terms&, const Terms&);
};

void PrintTo(const SumCase& c, std::ostream* os) { *os << c.name; }

const SumCase kCases[] = {
    // 1 + 2^-24 is a tie that goes back to 1, twice; one rounding of the
    // whole sum would give 1 + 2^-23.
    {"RoundedAfterEveryTerm", {1, 1, 1, 1}, {1, 0x1p-24f, 0x1p-24f, 0}, 1.0f, RoundOnceAtEnd},
    // The small terms first add up exactly before the 1 arrives.
    {"TakenInIndexOrder", {1, 1, 1, 1}, {0x1p-24f, 0x1p-24f, 1, 0}, 1.0f + 0x1p-23f,
     RoundEachTermInReverse},
    // 2^-60 + (1 + 2^-12)²: the double sum lands on the tie and goes to the even
    // neighbour; a float fused multiply-add rounds the exact sum upwards.
    {"NotFusedInFloat", {0x1p-60f, kNearOne, 0, 0}, {1, kNearOne, 0, 0}, 1.0f + 0x1p-11f,
     FusedInFloat},
    // 2^-25 + (1 + 2^-12)²: the exact product keeps the sum above the tie;
    // rounding the product on its own would drop to the even side.
    {"ProductNotRoundedOnItsOwn", {0x1p-25f, kNearOne, 0, 0}, {1, kNearOne, 0, 0},
     1.0f + 0x1p-11f + 0x1p-23f, ProductRoundedAlone},
};

class MatrixSumRounding : public ::testing::TestWithParam<SumCase> {};

TEST_P(MatrixSumRounding, CaseTellsTheRuleApartFromTheOtherRule) {
  const SumCase& t = GetParam();
  EXPECT_FALSE(SameFloat(t.otherRule(t.v, t.c), t.expected));
}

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
