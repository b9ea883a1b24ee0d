// Matrix products, translation and the weight w: order of a product, the identity as a factor, moving a point.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/Matrix4.h"
#include "geometry/Vertex.h"
#include "tests/geometry/exact_float.h"

namespace {

// Checks the matrix functions against each other and against turn formulas worked out in double.
// Points are row vectors multiplied from the left, so the left factor of a product acts first.
// Comparisons are bit-exact where the arithmetic loses nothing, as with identity factors and w,
// and within 1e-4 where rounding differs by route.
constexpr float kAngle = 0.5f;

TEST(MatrixProduct, OrderOfTheFactorsMatters) {
  TMatrix4 X;
  TMatrix4 Y;
  MatrixRotateX(X, kAngle);
  MatrixRotateY(Y, kAngle);
  TMatrix4 XY;
  TMatrix4 YX;
  MatrixMultiply(X, Y, XY);
  MatrixMultiply(Y, X, YX);
  int differing = 0;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) differing += XY.m[i][j] != YX.m[i][j] ? 1 : 0;
  }
  EXPECT_GT(differing, 0);
}

// A point times X × Y is the point turned about X first, then about Y; the
// expected point is worked out here in double from the turn formulas.
TEST(MatrixProduct, PointTimesXYIsTurnedAboutXThenY) {
  TMatrix4 X;
  TMatrix4 Y;
  MatrixRotateX(X, kAngle);
  MatrixRotateY(Y, kAngle);
  TMatrix4 XY;
  MatrixMultiply(X, Y, XY);

  const TVertex p{10.0f, -20.0f, 30.0f, 1.0f};
  const double c = std::cos(static_cast<double>(kAngle));
  const double s = std::sin(static_cast<double>(kAngle));
  // A turn about X leaves x alone and one about Y leaves y alone, so y1 is already the final y.
  // The second turn must start from z1, not p.z.
  const double y1 = p.y * c - p.z * s;
  const double z1 = p.y * s + p.z * c;
  const double x2 = p.x * c + z1 * s;
  const double z2 = -p.x * s + z1 * c;

  TVertex viaProduct;
  VertexTimesMatrix(p, XY, viaProduct);
  EXPECT_NEAR(viaProduct.x, x2, 1e-4);
  EXPECT_NEAR(viaProduct.y, y1, 1e-4);
  EXPECT_NEAR(viaProduct.z, z2, 1e-4);
  EXPECT_TRUE(SameFloat(viaProduct.w, 1.0f));

  // TransformVertex overwrites its point, so the second call turns the result of the first. This
  // route rounds in other places than the product does, hence the tolerance.
  TVertex stepByStep = p;
  TransformVertex(stepByStep, X);
  TransformVertex(stepByStep, Y);
  EXPECT_NEAR(viaProduct.x, stepByStep.x, 1e-4);
  EXPECT_NEAR(viaProduct.y, stepByStep.y, 1e-4);
  EXPECT_NEAR(viaProduct.z, stepByStep.z, 1e-4);
}

TEST(MatrixProduct, IdentityOnEitherSideGivesTheOtherFactor) {
  TMatrix4 A;
  for (int i = 0; i < 4; ++i) {
    // Sixteen different magnitudes with alternating signs, such as 0.1, -37.4 and 74.7 at the
    // start of row 0, so a swapped or transposed element shows. None is zero, because a sum
    // started from +0 would lose the sign of -0.
    for (int j = 0; j < 4; ++j) A.m[i][j] = ((i + j) % 2 == 0 ? 1.0f : -1.0f) * (0.1f + static_cast<float>(4 * i + j) * 37.3f);
  }
  TMatrix4 identity;
  MatrixIdentity(identity);
  TMatrix4 left;
  TMatrix4 right;
  MatrixMultiply(identity, A, left);
  MatrixMultiply(A, identity, right);
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      EXPECT_TRUE(SameFloat(left.m[i][j], A.m[i][j])) << "I × A [" << i << "][" << j << "]";
      EXPECT_TRUE(SameFloat(right.m[i][j], A.m[i][j])) << "A × I [" << i << "][" << j << "]";
    }
  }
}

TEST(MatrixTranslate, MovesTheOriginToThePosition) {
  // The fives show that SetVertex also resets w to 1: a w left at 5 would scale the move and give
  // x = -500.
  TVertex v{5, 5, 5, 5};
  SetVertex(v, 0, 0, 0);
  TMatrix4 M;
  MatrixTranslate(M, -100.0f, 90.0f, 125.0f);
  TransformVertex(v, M);
  EXPECT_TRUE(SameVertex(v, {-100.0f, 90.0f, 125.0f, 1.0f}));
}

// Every matrix keeps column 3 at (0, 0, 0, 1), so w never drifts.
TEST(VertexWeight, StaysExactlyOneThroughManyTurnsAndMoves) {
  TVertex v;
  SetVertex(v, -125, 125, 125);
  TMatrix4 M;
  for (int step = 0; step < 3000; ++step) {
    switch (step % 4) {
      case 0: MatrixRotateX(M, 0.7f); break;
      case 1: MatrixRotateY(M, -1.3f); break;
      case 2: MatrixRotateZ(M, 2.9f); break;
      default: MatrixTranslate(M, 0.3f, -7.25f, 1e-3f); break;
    }
    TransformVertex(v, M);
    // Only w must stay exact; x, y and z may gather rounding errors over the 750 rounds of four
    // steps.
    ASSERT_TRUE(SameFloat(v.w, 1.0f)) << "after step " << step;
  }
}

}  // namespace
