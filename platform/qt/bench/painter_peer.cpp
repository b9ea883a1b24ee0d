// frame_bench's peer on Qt: the same frames drawn the way a Qt program
// would draw them, with QPainter on a QImage: fillRect for the background,
// then aliased one-pixel lines, the end pixel left out as ours leave it.
#include <QImage>
#include <QPainter>
#include <QPen>

#include "bench/FramePeer.h"

namespace {

void DrawWithQPainter(benchmark::State& state, const std::vector<TRecordedFrame>& frames) {
  QImage image(frames.front().Width, frames.front().Height, QImage::Format_RGB32);
  size_t next = 0;
  for (auto _ : state) {
    const TRecordedFrame& frame = frames[next];
    next = (next + 1) % frames.size();
    QPainter painter(&image);
    painter.fillRect(image.rect(), QColor::fromRgb(frame.Background));
    painter.setPen(QPen(QColor::fromRgb(frame.Pen), 1, Qt::SolidLine, Qt::FlatCap));
    for (const TRecordedSegment& s : frame.Segments) painter.drawLine(s.X0, s.Y0, s.X1, s.Y1);
    painter.end();
    benchmark::ClobberMemory();
  }
}

[[maybe_unused]] const bool registered = RegisterFramePeer("QPainter", &DrawWithQPainter);

}  // namespace
