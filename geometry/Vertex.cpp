// Setting points and multiplying them by matrices.
#include "geometry/Vertex.h"

#include "geometry/Matrix4.h"
#include "geometry/Rounding.h"

void SetVertex(TVertex& v, std::int32_t x, std::int32_t y, std::int32_t z) {
  v.x = static_cast<float>(x);
  v.y = static_cast<float>(y);
  v.z = static_cast<float>(z);
  v.w = 1.0f;
}

void VertexTimesMatrix(const TVertex& v, const TMatrix4& M, TVertex& result) {
  const float in[4] = {v.x, v.y, v.z, v.w};
  float* const out[4] = {&result.x, &result.y, &result.z, &result.w};
  for (int j = 0; j < 4; ++j) {
    // Every sum starts at +0 and takes all four terms in index order, the
    // ones with 0 or 1 in the matrix too, rounding after each.
    *out[j] = 0.0f;
    for (int i = 0; i < 4; ++i) {
      *out[j] = AddProductRounded(*out[j], in[i], M.m[i][j]);
    }
  }
}

void TransformVertex(TVertex& v, const TMatrix4& M) {
  TVertex turned;
  VertexTimesMatrix(v, M, turned);
  v = turned;
}
