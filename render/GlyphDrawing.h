// Drawing a glyph figure's strokes.
#pragma once

#include "scene/Glyphs.h"

// Draws the kind's strokes between the figure's current (possibly turned)
// vertices, in table order and direction, with the current pen. The figure
// must have been built with the same kind.
void DrawGlyph(const TFigure& figure, TGlyphKind kind);
