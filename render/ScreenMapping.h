// From model coordinates to pixels of the main window's image, and drawing
// one segment there.
#pragma once

#include <cstdint>

#include "geometry/Vertex.h"

// Pixel column of a whole model x: x + Image1.Width / 2, the width in the
// image's own pixels.
std::int32_t ScreenX(std::int32_t x);
// Pixel row of a whole model y: Image1.Height / 2 - y (rows grow downwards),
// the height in the image's own pixels.
std::int32_t ScreenY(std::int32_t y);

// Draws the line from p's pixel to q's with the canvas's current pen. Only x
// and y are read; z and w are ignored (an orthographic view along z).
void DrawSegment(const TVertex& p, const TVertex& q);
