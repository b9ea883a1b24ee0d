// 4×4 matrices of 32-bit floats applied to row vectors (v' = v × M).
#pragma once

// Stored row after row; element m[i][j] is row i, column j. A translation
// lives in row 3. In a product A × B a point undergoes A first, then B.
struct TMatrix4 {
  float m[4][4];
};

void MatrixIdentity(TMatrix4& M);

// Right-handed turns by angle radians: X turns +y towards +z, Y turns +z
// towards +x, Z turns +x towards +y.
void MatrixRotateX(TMatrix4& M, float angle);
void MatrixRotateY(TMatrix4& M, float angle);
void MatrixRotateZ(TMatrix4& M, float angle);

void MatrixTranslate(TMatrix4& M, float tx, float ty, float tz);

// P = A × B. P must be a third matrix: the running sums are kept in P.
void MatrixMultiply(const TMatrix4& A, const TMatrix4& B, TMatrix4& P);
