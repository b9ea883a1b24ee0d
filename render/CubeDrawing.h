// Drawing the cube as a solid box, and telling whether the message faces
// the viewer.
#pragma once

#include <cstdint>

#include "scene/Figure.h"

struct TCubeEdge {
  std::int32_t First, Second;
};
// The twelve edges in drawing order; every corner is an end of three.
extern const TCubeEdge CubeEdges[12];

// The corner with the smallest z (the view looks along -z). Always searches
// corners 0 to 7, whatever Count says; ties go to the lowest number.
std::int32_t FarthestVertex(const TFigure& cube);

// Draws the nine edges that do not meet the farthest corner, in table order.
void DrawCube(const TFigure& cube);

// The message face (corners 0, 1, 4, 5) faces the viewer exactly when the
// farthest corner is none of its corners.
bool MessageFaceVisible(const TFigure& cube);
