// Drawing a glyph figure's strokes.
#include "render/GlyphDrawing.h"

#include "render/ScreenMapping.h"

void DrawGlyph(const TFigure& figure, TGlyphKind kind) {
  const TGlyph& glyph = GlyphTable[kind];
  for (std::int32_t i = 0; i < glyph.StrokeCount; ++i) {
    const TGlyphStroke& stroke = glyph.Strokes[i];
    DrawSegment(figure.Vertices[stroke.from], figure.Vertices[stroke.to]);
  }
}
