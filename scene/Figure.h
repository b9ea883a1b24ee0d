// The figure record, the cube and turning a figure in place.
#pragma once

#include <cstdint>

#include "geometry/Matrix4.h"
#include "geometry/Vertex.h"

// A short list of vertices, built once and then turned in place. The first
// Count vertices are in use; a figure keeps no orientation of its own.
struct TFigure {
  std::int32_t Count;
  TVertex Vertices[8];
};

// The item index of the axis radio group, passed unchanged. Every value other
// than rmX, rmY and rmZ means the compound turn.
using TRotationMode = std::int32_t;
constexpr TRotationMode rmX = 0;
constexpr TRotationMode rmY = 1;
constexpr TRotationMode rmZ = 2;
constexpr TRotationMode rmZYX = 3;

// F becomes the axis-aligned cube of edge 250 centred at the origin, its
// vertices numbered as CubeCorners gives them.
void BuildCube(TFigure& F);

// Turns every vertex in use by angle radians about the axis the mode selects.
// The compound turn goes about Z, then X, then Y.
void RotateFigure(TFigure& F, TRotationMode mode, float angle);

// The same in two halves, for turning many figures by one angle: the matrix
// of the turn, built once, and the turn of one figure by it. Turning each
// figure with RotateFigure gives the same vertices, bit for bit.
void BuildTurn(TMatrix4& M, TRotationMode mode, float angle);
void TurnFigure(TFigure& F, const TMatrix4& M);
