// Writing the frame records.
#include "tools/FrameTrace.h"

#include <cerrno>
#include <charconv>

#include "platform/core/Application.h"
#include "tools/System.h"

namespace {
constexpr size_t kFlushAt = 1 << 16;
}  // namespace

TFrameTrace::~TFrameTrace() { Flush(); }

void TFrameTrace::BeginFrame() {
  Word("frame");
  Number(++FrameCount);
  EndLine();
}

void TFrameTrace::WriteFigure(int number, const TFigure& figure) {
  for (int i = 0; i < figure.Count; ++i) {
    const TVertex& v = figure.Vertices[i];
    Word("vert");
    Number(number);
    Number(i);
    Float(v.x);
    Float(v.y);
    Float(v.z);
    Float(v.w);
    EndLine();
  }
}

void TFrameTrace::CanvasFillRect(const TRect& rect, TColor color) {
  Word("fill");
  Number(rect.Left);
  Number(rect.Top);
  Number(rect.Right);
  Number(rect.Bottom);
  Color(color);
  EndLine();
}

void TFrameTrace::CanvasPenColor(TColor color) {
  Word("pen");
  Color(color);
  EndLine();
}

void TFrameTrace::CanvasMoveTo(int x, int y) {
  Word("move");
  Number(x);
  Number(y);
  EndLine();
}

void TFrameTrace::CanvasLineTo(int x, int y) {
  Word("line");
  Number(x);
  Number(y);
  EndLine();
}

bool TFrameTrace::Flush() {
  errno = 0;
  if (!Buffer.empty()) std::fwrite(Buffer.data(), 1, Buffer.size(), Out);
  Buffer.clear();
  const bool written = std::fflush(Out) == 0 && !std::ferror(Out);
  if (!written && Failure.empty()) Failure = WriteFailure();
  return written;
}

void TFrameTrace::Word(const char* word) { Buffer += word; }

void TFrameTrace::Number(long long value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  Buffer += ' ';
  Buffer.append(digits, end);
}

void TFrameTrace::Float(float value) {
  char text[32];
  const int length = std::snprintf(text, sizeof text, " %.9g", static_cast<double>(value));
  Buffer.append(text, static_cast<size_t>(length));
}

// Red first, as colours are usually written; a system colour is shown as
// what it stands for on this display.
void TFrameTrace::Color(TColor color) {
  static constexpr char kHex[] = "0123456789abcdef";
  const TColor rgb = ColorToRGB(color);
  const std::uint8_t channels[3] = {RedOf(rgb), GreenOf(rgb), BlueOf(rgb)};
  Buffer += ' ';
  for (const std::uint8_t channel : channels) {
    Buffer += kHex[channel >> 4];
    Buffer += kHex[channel & 15];
  }
}

void TFrameTrace::EndLine() {
  Buffer += '\n';
  if (Buffer.size() >= kFlushAt) {
    errno = 0;
    if (std::fwrite(Buffer.data(), 1, Buffer.size(), Out) != Buffer.size() && Failure.empty()) {
      Failure = WriteFailure();
    }
    Buffer.clear();
  }
}
