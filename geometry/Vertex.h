// Homogeneous points and the operations that set and transform them.
#pragma once

#include <cstdint>

struct TMatrix4;

// A point in model space: x to the right, y upwards, z towards the viewer.
// w is 1 for every point the program builds; nothing divides by it.
struct TVertex {
  float x;
  float y;
  float z;
  float w;
};

// v = (x, y, z, 1).
void SetVertex(TVertex& v, std::int32_t x, std::int32_t y, std::int32_t z);

// result = v × M. result must be a different point from v: the running sums
// are kept in result itself.
void VertexTimesMatrix(const TVertex& v, const TMatrix4& M, TVertex& result);

// v = v × M, through a temporary.
void TransformVertex(TVertex& v, const TMatrix4& M);
