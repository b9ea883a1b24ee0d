// Rectangle fills and Bresenham lines on the pixel buffer.
#include "platform/core/Canvas.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include "platform/core/Application.h"

namespace {

// n pixels from p on. Written in blocks of a fixed size, which compilers
// store a vector register at a time even at -O2; a plain loop over single
// pixels (std::fill's) stays a pixel at a time there, four times slower.
void FillPixels(std::uint32_t* p, std::size_t n, std::uint32_t pixel) {
  constexpr std::size_t kBlock = 16;
  std::size_t i = 0;
  for (; i + kBlock <= n; i += kBlock) {
    for (std::size_t k = 0; k < kBlock; ++k) p[i + k] = pixel;
  }
  for (; i < n; ++i) p[i] = pixel;
}

// The first step n of a line at which MinorOffset(n) >= k (see DrawLine),
// or steps if there is none.
std::int64_t FirstStepReaching(std::int64_t k, std::int64_t minor, std::int64_t steps) {
  if (k <= 0) return 0;
  if (k > minor) return steps;
  // MinorOffset(n) >= k  <=>  2 * minor * n >= (2k - 1) * steps; both sides > 0.
  const std::int64_t numerator = (2 * k - 1) * steps;
  const std::int64_t denominator = 2 * minor;
  return (numerator + denominator - 1) / denominator;
}

// Where an axis of the buffer has coordinates [0, size) and a line starts at
// start and moves sign (1 or -1) per unit of its offset: the offsets k that
// keep it inside, [Low, High).
struct TOffsetRange {
  std::int64_t Low, High;
};
TOffsetRange OffsetsInside(int start, int sign, int size) {
  if (sign > 0) return {-std::int64_t{start}, std::int64_t{size} - start};
  return {std::int64_t{start} - size + 1, std::int64_t{start} + 1};
}

bool IsEmpty(const TRect& rect) { return rect.Left >= rect.Right || rect.Top >= rect.Bottom; }

TRect Union(const TRect& a, const TRect& b) {
  if (IsEmpty(a)) return b;
  if (IsEmpty(b)) return a;
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

}  // namespace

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
  Ground = PixelFromColor(clWhite);
  Changes = ClipRect();
}

TRect TCanvas::TakeChanges() {
  const TRect changes = Changes;
  Changes = {0, 0, 0, 0};
  return changes;
}

void TCanvas::Touched(const TRect& rect) {
  Drawn = Union(Drawn, rect);
  Changes = Union(Changes, rect);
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

void TCanvas::FillRect(const TRect& rect) {
  if (Observer != nullptr) Observer->CanvasFillRect(rect, Brush.Color());
  const int left = std::max(rect.Left, 0);
  const int top = std::max(rect.Top, 0);
  const int right = std::min(rect.Right, FPixels.Width);
  const int bottom = std::min(rect.Bottom, FPixels.Height);
  const std::uint32_t pixel = PixelFromColor(ColorToRGB(Brush.Color()));
  if (left < right && top < bottom) {
    std::uint32_t* const row = FPixels.Pixels.data() + static_cast<std::size_t>(top) * FPixels.Width;
    for (int y = top; y < bottom; ++y) FillPixels(row + (y - top) * FPixels.Width + left, right - left, pixel);
    if (left == 0 && top == 0 && right == FPixels.Width && bottom == FPixels.Height) {
      Changes = Ground == pixel ? Union(Changes, Drawn) : ClipRect();
      Ground = pixel;
      Drawn = {0, 0, 0, 0};
    } else {
      Touched({left, top, right, bottom});
    }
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
  DrawLine(PenX, PenY, x, y, PixelFromColor(ColorToRGB(Pen.Color())));
  PenX = x;
  PenY = y;
  Changed();
}

// Bresenham's line, clipped once. The line takes one pixel per step along
// its major axis, the longer one (x on a tie), and steps n = 0 .. steps - 1
// are drawn: the end pixel is left out. Step n lies n pixels along and
//   MinorOffset(n) = floor((2 * minor * n + steps) / (2 * steps))
// pixels across, where minor is the line's extent across: the pixel nearest
// the ideal line, a tie going to the one towards the end. The remainder of
// that division is Bresenham's error term, so a line can start at any step:
// the steps outside the buffer are skipped, not walked. Ends up to INT_MAX
// apart on each axis keep every product here within 64 bits.
void TCanvas::DrawLine(int x0, int y0, int x1, int y1, std::uint32_t pixel) {
  const std::int64_t dx = std::int64_t{x1} - x0;
  const std::int64_t dy = std::int64_t{y1} - y0;
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  const std::int64_t steps = xMajor ? std::abs(dx) : std::abs(dy);
  const std::int64_t minor = xMajor ? std::abs(dy) : std::abs(dx);
  const int signX = dx < 0 ? -1 : 1;
  const int signY = dy < 0 ? -1 : 1;

  // The steps whose pixel lies in the buffer, [first, last): along the
  // major axis the offset is n itself; across, MinorOffset(n) grows with n.
  const TOffsetRange inX = OffsetsInside(x0, signX, FPixels.Width);
  const TOffsetRange inY = OffsetsInside(y0, signY, FPixels.Height);
  const TOffsetRange along = xMajor ? inX : inY;
  const TOffsetRange across = xMajor ? inY : inX;
  const std::int64_t first =
      std::max(std::max(std::int64_t{0}, along.Low), FirstStepReaching(across.Low, minor, steps));
  const std::int64_t last = std::min(std::min(steps, along.High), FirstStepReaching(across.High, minor, steps));
  if (first >= last) return;

  const std::int64_t twiceSteps = 2 * steps;
  const std::int64_t twiceMinor = 2 * minor;
  // The state at step first; at step 0 (most lines) it needs no division.
  std::int64_t error = steps;
  std::int64_t offset = 0;
  if (first > 0) {
    const std::int64_t numerator = twiceMinor * first + steps;
    error = numerator % twiceSteps;
    offset = numerator / twiceSteps;
  }
  int x = static_cast<int>(x0 + signX * (xMajor ? first : offset));
  int y = static_cast<int>(y0 + signY * (xMajor ? offset : first));
  {
    // Both coordinates move one way only, so the first and the last pixel
    // drawn span the line.
    const std::int64_t lastOffset = (twiceMinor * (last - 1) + steps) / twiceSteps;
    const int xEnd = static_cast<int>(x0 + signX * (xMajor ? last - 1 : lastOffset));
    const int yEnd = static_cast<int>(y0 + signY * (xMajor ? lastOffset : last - 1));
    Touched({std::min(x, xEnd), std::min(y, yEnd), std::max(x, xEnd) + 1, std::max(y, yEnd) + 1});
  }
  for (std::int64_t n = first; n < last; ++n) {
    FPixels.Pixels[static_cast<std::size_t>(y) * FPixels.Width + x] = pixel;
    error += twiceMinor;
    const bool across = error >= twiceSteps;
    if (across) error -= twiceSteps;
    if (xMajor || across) x += signX;
    if (!xMajor || across) y += signY;
  }
}
