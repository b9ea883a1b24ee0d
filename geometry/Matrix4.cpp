// The identity, the three turns, translation and the matrix product.
#include "geometry/Matrix4.h"

#include <cmath>

#include "geometry/Rounding.h"

namespace {

struct TCosSin {
  float cos;
  float sin;
};

// cos and sin in double on the exactly widened angle, each rounded once.
TCosSin CosSin(float angle) {
  const double a = static_cast<double>(angle);
  return {static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a))};
}

// Writes a turn into the four elements of the plane it turns; the element
// that holds -sin is the exact negation of the stored sin, so at angle 0 it
// is a negative zero.
void SetTurn(TMatrix4& M, float angle, int cos1, int sin, int minusSin, int cos2) {
  MatrixIdentity(M);
  const TCosSin cs = CosSin(angle);
  float* const elements = &M.m[0][0];
  elements[cos1] = cs.cos;
  elements[sin] = cs.sin;
  elements[minusSin] = -cs.sin;
  elements[cos2] = cs.cos;
}

constexpr int At(int row, int column) { return row * 4 + column; }

}  // namespace

void MatrixIdentity(TMatrix4& M) {
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      M.m[i][j] = i == j ? 1.0f : 0.0f;
    }
  }
}

void MatrixRotateX(TMatrix4& M, float angle) {
  SetTurn(M, angle, At(1, 1), At(1, 2), At(2, 1), At(2, 2));
}

void MatrixRotateY(TMatrix4& M, float angle) {
  SetTurn(M, angle, At(0, 0), At(2, 0), At(0, 2), At(2, 2));
}

void MatrixRotateZ(TMatrix4& M, float angle) {
  SetTurn(M, angle, At(0, 0), At(0, 1), At(1, 0), At(1, 1));
}

void MatrixTranslate(TMatrix4& M, float tx, float ty, float tz) {
  MatrixIdentity(M);
  M.m[3][0] = tx;
  M.m[3][1] = ty;
  M.m[3][2] = tz;
}

void MatrixMultiply(const TMatrix4& A, const TMatrix4& B, TMatrix4& P) {
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      P.m[i][j] = 0.0f;
      for (int k = 0; k < 4; ++k) {
        P.m[i][j] = AddProductRounded(P.m[i][j], A.m[i][k], B.m[k][j]);
      }
    }
  }
}
