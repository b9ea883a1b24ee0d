// Hidden edges by the farthest corner: no normals, no depth buffer.
#include "render/CubeDrawing.h"

#include "render/ScreenMapping.h"

const TCubeEdge CubeEdges[12] = {
    {0, 1}, {1, 2}, {2, 3}, {3, 0},  // top face
    {4, 5}, {5, 6}, {6, 7}, {7, 4},  // bottom face
    {0, 4}, {1, 5}, {2, 6}, {3, 7},  // uprights
};

std::int32_t FarthestVertex(const TFigure& cube) {
  float smallest = 5000.0f;  // beyond any z of the scene
  std::int32_t farthest = 0;
  for (std::int32_t i = 0; i < 8; ++i) {
    // Strictly less: among equal z the lowest number wins. The message-face
    // test relies on this when the face is seen edge-on.
    if (cube.Vertices[i].z < smallest) {
      smallest = cube.Vertices[i].z;
      farthest = i;
    }
  }
  return farthest;
}

void DrawCube(const TFigure& cube) {
  const std::int32_t farthest = FarthestVertex(cube);
  for (const TCubeEdge& edge : CubeEdges) {
    if (edge.First == farthest || edge.Second == farthest) continue;
    DrawSegment(cube.Vertices[edge.First], cube.Vertices[edge.Second]);
  }
}

bool MessageFaceVisible(const TFigure& cube) {
  switch (FarthestVertex(cube)) {
    case 0: case 1: case 4: case 5: return false;
    default: return true;
  }
}
