// Rectangle fills and Bresenham lines on the pixel buffer.
#include "platform/core/Canvas.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/Application.h"

std::uint32_t PixelFromColor(TColor rgb) {
  return 0xFF000000u | static_cast<std::uint32_t>(RedOf(rgb)) << 16 |
         static_cast<std::uint32_t>(GreenOf(rgb)) << 8 | BlueOf(rgb);
}

TColor ColorFromPixel(std::uint32_t pixel) {
  return MakeColor(static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
             static_cast<std::uint8_t>(pixel));
}

void TPen::SetColor(TColor color) {
  FColor = color;
  if (Canvas.Observer != nullptr) Canvas.Observer->CanvasPenColor(color);
}

TCanvas::TCanvas(int width, int height) {
  FPixels.Width = std::max(0, width);
  FPixels.Height = std::max(0, height);
  FPixels.Pixels.assign(static_cast<size_t>(FPixels.Width) * FPixels.Height, PixelFromColor(clWhite));
}

void TCanvas::SetOnChange(void (*onChange)(void*), void* context) {
  OnChange = onChange;
  OnChangeContext = context;
}

void TCanvas::Changed() {
  if (OnChange != nullptr) OnChange(OnChangeContext);
}

TColor TCanvas::PixelColor(int x, int y) const {
  return ColorFromPixel(FPixels.Pixels[static_cast<size_t>(y) * FPixels.Width + x]);
}

void TCanvas::Plot(int x, int y, std::uint32_t pixel) {
  if (x < 0 || y < 0 || x >= FPixels.Width || y >= FPixels.Height) return;
  FPixels.Pixels[static_cast<size_t>(y) * FPixels.Width + x] = pixel;
}

void TCanvas::FillRect(const TRect& rect) {
  if (Observer != nullptr) Observer->CanvasFillRect(rect, Brush.Color());
  const int left = std::max(rect.Left, 0);
  const int top = std::max(rect.Top, 0);
  const int right = std::min(rect.Right, FPixels.Width);
  const int bottom = std::min(rect.Bottom, FPixels.Height);
  const std::uint32_t pixel = PixelFromColor(ColorToRGB(Brush.Color()));
  for (int y = top; y < bottom; ++y) {
    std::uint32_t* row = FPixels.Pixels.data() + static_cast<size_t>(y) * FPixels.Width;
    std::fill(row + left, row + std::max(left, right), pixel);
  }
  Changed();
}

void TCanvas::MoveTo(int x, int y) {
  if (Observer != nullptr) Observer->CanvasMoveTo(x, y);
  PenX = x;
  PenY = y;
}

void TCanvas::LineTo(int x, int y) {
  if (Observer != nullptr) Observer->CanvasLineTo(x, y);
  const std::uint32_t pixel = PixelFromColor(ColorToRGB(Pen.Color()));
  // Integer Bresenham along the major axis; the loop stops before the end
  // pixel, so a zero-length line draws nothing.
  const int dx = std::abs(x - PenX);
  const int dy = -std::abs(y - PenY);
  const int sx = PenX < x ? 1 : -1;
  const int sy = PenY < y ? 1 : -1;
  int error = dx + dy;
  int px = PenX;
  int py = PenY;
  while (px != x || py != y) {
    Plot(px, py, pixel);
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      px += sx;
    }
    if (twice <= dx) {
      error += dx;
      py += sy;
    }
  }
  PenX = x;
  PenY = y;
  Changed();
}
