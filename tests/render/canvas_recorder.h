// A canvas observer that keeps every drawing call in order, for tests of what is drawn and when.
#pragma once

#include <ostream>
#include <vector>

#include "platform/core/Canvas.h"

struct TCanvasCall {
  enum TKind { Fill, Pen, MoveTo, LineTo };
  TKind Kind;
  // MoveTo and LineTo: X, Y. Fill: the rectangle.
  int X = 0, Y = 0, Right = 0, Bottom = 0;
  // Fill and Pen.
  TColor Color = 0;

  friend bool operator==(const TCanvasCall&, const TCanvasCall&) = default;
};

inline TCanvasCall FillCall(const TRect& r, TColor color) {
  return {TCanvasCall::Fill, r.Left, r.Top, r.Right, r.Bottom, color};
}
inline TCanvasCall PenCall(TColor color) { return {TCanvasCall::Pen, 0, 0, 0, 0, color}; }
inline TCanvasCall MoveCall(int x, int y) { return {TCanvasCall::MoveTo, x, y}; }
inline TCanvasCall LineCall(int x, int y) { return {TCanvasCall::LineTo, x, y}; }

inline void PrintTo(const TCanvasCall& call, std::ostream* os) {
  switch (call.Kind) {
    case TCanvasCall::Fill:
      *os << "Fill(" << call.X << "," << call.Y << "," << call.Right << "," << call.Bottom << " 0x" << std::hex
          << call.Color << std::dec << ")";
      break;
    case TCanvasCall::Pen: *os << "Pen(0x" << std::hex << call.Color << std::dec << ")"; break;
    case TCanvasCall::MoveTo: *os << "MoveTo(" << call.X << "," << call.Y << ")"; break;
    case TCanvasCall::LineTo: *os << "LineTo(" << call.X << "," << call.Y << ")"; break;
  }
}

class TCanvasRecorder final : public ICanvasObserver {
 public:
  void CanvasFillRect(const TRect& rect, TColor color) override { Calls.push_back(FillCall(rect, color)); }
  void CanvasPenColor(TColor color) override { Calls.push_back(PenCall(color)); }
  void CanvasMoveTo(int x, int y) override { Calls.push_back(MoveCall(x, y)); }
  void CanvasLineTo(int x, int y) override { Calls.push_back(LineCall(x, y)); }

  // The calls so far, forgetting them.
  std::vector<TCanvasCall> Take() {
    std::vector<TCanvasCall> taken;
    taken.swap(Calls);
    return taken;
  }

  std::vector<TCanvasCall> Calls;
};

// A segment as DrawSegment draws it: MoveTo to one pixel, LineTo to another.
inline std::vector<TCanvasCall> Segment(int x0, int y0, int x1, int y1) {
  return {MoveCall(x0, y0), LineCall(x1, y1)};
}

inline void Append(std::vector<TCanvasCall>& calls, const std::vector<TCanvasCall>& more) {
  calls.insert(calls.end(), more.begin(), more.end());
}
