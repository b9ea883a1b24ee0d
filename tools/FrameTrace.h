// The frame driver's output: each frame's canvas calls and, if wanted, the
// scene's vertices, written as text records one a line.
#pragma once

#include <cstdio>
#include <string>

#include "platform/core/Canvas.h"
#include "scene/Figure.h"

class TFrameTrace : public ICanvasObserver {
 public:
  // Writes to out through its own buffer: a long run makes hundreds of
  // thousands of lines, and a write per line would dominate its time.
  explicit TFrameTrace(std::FILE* out) : Out(out) {}
  ~TFrameTrace();
  TFrameTrace(const TFrameTrace&) = delete;
  TFrameTrace& operator=(const TFrameTrace&) = delete;

  // "frame n", n counting from 1.
  void BeginFrame();
  int Frames() const { return FrameCount; }
  // "vert f i x y z w" for each vertex of the figure in use.
  void WriteFigure(int number, const TFigure& figure);

  void CanvasFillRect(const TRect& rect, TColor color) override;
  void CanvasPenColor(TColor color) override;
  void CanvasMoveTo(int x, int y) override;
  void CanvasLineTo(int x, int y) override;

  // Hands everything written so far on; false if the stream has failed.
  bool Flush();
  // Whether writing has failed, and why; nothing more reaches the stream
  // then.
  bool Failed() const { return !Failure.empty(); }
  const std::string& FailureReason() const { return Failure; }

 private:
  void Word(const char* word);
  void Number(long long value);
  void Float(float value);
  void Color(TColor color);
  void EndLine();

  std::FILE* Out;
  std::string Buffer;
  std::string Failure;
  int FrameCount = 0;
};
