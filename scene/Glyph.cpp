// Placing one glyph into a figure.
#include "geometry/Matrix4.h"
#include "scene/Glyphs.h"

void BuildGlyph(TFigure& figure, TGlyphKind kind, float tx, float ty, float tz) {
  const TGlyph& glyph = GlyphTable[kind];
  figure.Count = glyph.VertexCount;
  for (std::int32_t i = 0; i < figure.Count; ++i) {
    SetVertex(figure.Vertices[i], glyph.Vertices[i].x, glyph.Vertices[i].y, 0);
  }
  TMatrix4 M;
  MatrixTranslate(M, tx, ty, tz);
  for (std::int32_t i = 0; i < figure.Count; ++i) {
    TransformVertex(figure.Vertices[i], M);
  }
}
