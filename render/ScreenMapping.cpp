// The view: one model unit is one pixel, the origin at the image's centre.
#include "render/ScreenMapping.h"

#include "app/Unit1.h"

// The image's size is read at every call, so the centre always follows the
// control's current size. It is counted in the canvas's pixels, which a
// magnified image shows as blocks.
std::int32_t ScreenX(std::int32_t x) { return x + Form1->Image1->PixelWidth() / 2; }

std::int32_t ScreenY(std::int32_t y) { return Form1->Image1->PixelHeight() / 2 - y; }

void DrawSegment(const TVertex& p, const TVertex& q) {
  // Truncation toward zero of the model coordinate, before the centre is
  // added: every x in (-1, 1) lands in the centre column, which therefore
  // covers a band twice as wide as any other. Do not "fix" this by rounding.
  TCanvas* canvas = Form1->Image1->Canvas();
  const std::int32_t row1 = ScreenY(static_cast<std::int32_t>(p.y));
  const std::int32_t column1 = ScreenX(static_cast<std::int32_t>(p.x));
  canvas->MoveTo(column1, row1);
  const std::int32_t row2 = ScreenY(static_cast<std::int32_t>(q.y));
  const std::int32_t column2 = ScreenX(static_cast<std::int32_t>(q.x));
  canvas->LineTo(column2, row2);
}
