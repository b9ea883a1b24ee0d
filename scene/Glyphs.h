// The stroke font: twelve glyphs of straight strokes, and placing one glyph.
#pragma once

#include <cstdint>

#include "scene/Figure.h"

// Eleven Cyrillic capitals in alphabetical order (А В Е И К М Н Р С Ч Я),
// then the exclamation mark. A kind only selects a row of GlyphTable.
enum TGlyphKind : std::int32_t {
  gkA, gkVe, gkYe, gkI, gkKa, gkEm, gkEn, gkEr, gkEs, gkChe, gkYa, gkExclam,
};
constexpr int GlyphKindCount = 12;

struct TGlyphPoint {
  std::int32_t x, y;
};

// A stroke is drawn from its first vertex to its second; the direction is
// part of the glyph.
struct TGlyphStroke {
  std::int32_t from, to;
};

// Letters fill a 20 × 25 cell whose lower-left corner is the glyph's origin;
// the exclamation mark is centred on x = 0 with its dot on the origin.
struct TGlyph {
  std::int32_t VertexCount;
  TGlyphPoint Vertices[8];
  std::int32_t StrokeCount;
  TGlyphStroke Strokes[8];
};

extern const TGlyph GlyphTable[GlyphKindCount];

// The figure becomes the glyph's vertices moved by (tx, ty, tz). Slots beyond
// the glyph's vertex count are left as they were.
void BuildGlyph(TFigure& figure, TGlyphKind kind, float tx, float ty, float tz);
