// Building the cube figure.
#include "scene/Cube.h"

#include "scene/Figure.h"

const TCubeCorner CubeCorners[8] = {
    {-125, 125, 125},  {125, 125, 125},  {125, 125, -125},  {-125, 125, -125},
    {-125, -125, 125}, {125, -125, 125}, {125, -125, -125}, {-125, -125, -125},
};

void BuildCube(TFigure& F) {
  F.Count = 8;
  for (int i = 0; i < 8; ++i) {
    SetVertex(F.Vertices[i], CubeCorners[i].x, CubeCorners[i].y, CubeCorners[i].z);
  }
}
