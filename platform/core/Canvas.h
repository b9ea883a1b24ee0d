// Drawing on a 32-bit pixel buffer: filled rectangles and one-pixel lines.
//
// Every backend shows the same pixels because the drawing is ours, not the
// toolkit's.
#pragma once

#include <cstdint>

#include "platform/core/Backend.h"
#include "platform/core/Color.h"

// Told of every drawing call, in order; used by tools that trace frames.
class ICanvasObserver {
 public:
  virtual void CanvasFillRect(const TRect& rect, TColor color) = 0;
  virtual void CanvasPenColor(TColor color) = 0;
  virtual void CanvasMoveTo(int x, int y) = 0;
  virtual void CanvasLineTo(int x, int y) = 0;

 protected:
  ~ICanvasObserver() = default;
};

class TCanvas;

// Solid, one pixel wide, copying its colour over the pixels.
class TPen {
 public:
  explicit TPen(TCanvas& canvas) : Canvas(canvas) {}
  TColor Color() const { return FColor; }
  void SetColor(TColor color);

 private:
  TCanvas& Canvas;
  TColor FColor = clBlack;
};

// Solid.
class TBrush {
 public:
  TColor Color() const { return FColor; }
  void SetColor(TColor color) { FColor = color; }

 private:
  TColor FColor = clWhite;
};

class TCanvas {
 public:
  // A buffer of the given size, every pixel white.
  TCanvas(int width, int height);
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TPen Pen{*this};
  TBrush Brush;

  // The whole buffer: left 0, top 0, right = width, bottom = height.
  TRect ClipRect() const { return {0, 0, FPixels.Width, FPixels.Height}; }
  // Fills with the brush colour; right and bottom edges are exclusive.
  void FillRect(const TRect& rect);
  void MoveTo(int x, int y);
  // A line from the current position to (x, y), which becomes the current
  // position. The end pixel itself is left out; what falls outside the
  // buffer is clipped.
  void LineTo(int x, int y);

  const TPixelBuffer& Pixels() const { return FPixels; }
  // The rectangle that holds every pixel changed since the last call (the
  // whole buffer at the first), and starts anew. A fill of the whole buffer
  // with the pixel it was filled with before changes only what was drawn
  // since.
  TRect TakeChanges();
  // 0x00BBGGRR of one pixel; for tests and tools.
  TColor PixelColor(int x, int y) const;

  void SetObserver(ICanvasObserver* observer) { Observer = observer; }
  // Called after every change to the pixels.
  void SetOnChange(void (*onChange)(void* context), void* context);

 private:
  friend class TPen;
  // The line from (x0, y0) to (x1, y1) without its end pixel, clipped.
  void DrawLine(int x0, int y0, int x1, int y1, std::uint32_t pixel);
  // Notes that the pixels of rect, within the buffer, have been drawn on.
  void Touched(const TRect& rect);
  void Changed();

  TPixelBuffer FPixels;
  // Since the last fill of the whole buffer, every pixel outside Drawn has
  // held that fill's pixel, Ground: filling the whole buffer with it again
  // changes only Drawn.
  std::uint32_t Ground = 0;
  TRect Drawn{0, 0, 0, 0};
  // What TakeChanges will return.
  TRect Changes{0, 0, 0, 0};
  int PenX = 0;
  int PenY = 0;
  ICanvasObserver* Observer = nullptr;
  void (*OnChange)(void*) = nullptr;
  void* OnChangeContext = nullptr;
};

// A resolved RGB colour as a buffer pixel, and back.
std::uint32_t PixelFromColor(TColor rgb);
TColor ColorFromPixel(std::uint32_t pixel);
