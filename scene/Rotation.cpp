// Turning a figure in place about the axis a rotation mode selects.
#include "geometry/Matrix4.h"
#include "scene/Figure.h"

void BuildTurn(TMatrix4& M, TRotationMode mode, float angle) {
  switch (mode) {
    case rmX: MatrixRotateX(M, angle); return;
    case rmY: MatrixRotateY(M, angle); return;
    case rmZ: MatrixRotateZ(M, angle); return;
    default: break;
  }
  // Compound: M = Rz × (Rx × Ry), the two products rounded in this order.
  // Points are row vectors, so this turns about Z first, then X, then Y.
  TMatrix4 R1;
  TMatrix4 R2;
  TMatrix4 P;
  MatrixRotateX(R1, angle);
  MatrixRotateY(R2, angle);
  MatrixMultiply(R1, R2, P);
  MatrixRotateZ(R2, angle);
  MatrixMultiply(R2, P, M);
}

void TurnFigure(TFigure& F, const TMatrix4& M) {
  for (std::int32_t i = 0; i < F.Count; ++i) {
    TransformVertex(F.Vertices[i], M);
  }
}

void RotateFigure(TFigure& F, TRotationMode mode, float angle) {
  // The matrix is built afresh on every call, even for an empty figure.
  TMatrix4 M;
  BuildTurn(M, mode, angle);
  TurnFigure(F, M);
}
