// The cube's eight corners as the scene tests expect them after a build.
#pragma once

#include "geometry/Vertex.h"

// Corners 0-3 round the top face (y = +125), 4-7 straight below them.
inline constexpr TVertex kExpectedCubeCorners[8] = {
    {-125, 125, 125, 1},  {125, 125, 125, 1},  {125, 125, -125, 1},  {-125, 125, -125, 1},
    {-125, -125, 125, 1}, {125, -125, 125, 1}, {125, -125, -125, 1}, {-125, -125, -125, 1},
};
