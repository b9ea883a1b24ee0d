// The cube's corners as built.
#pragma once

#include <cstdint>

// Corners 0 to 3 go round the top face (y = +125), 4 to 7 round the bottom
// face in the same order; corner k + 4 lies below corner k. The face at
// z = +125 (corners 0, 1, 5, 4) carries the message. Drawing relies on this
// numbering.
struct TCubeCorner {
  std::int32_t x, y, z;
};
extern const TCubeCorner CubeCorners[8];
