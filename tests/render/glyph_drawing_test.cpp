// Glyph strokes: each kind's segments in order and direction, between the figure's current vertices.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "render/GlyphDrawing.h"
#include "render/ScreenMapping.h"
#include "scene/Glyphs.h"
#include "tests/render/render_fixture.h"

namespace {

using TStrokes = std::vector<std::pair<int, int>>;

// Every kind's strokes, from -> to, in drawing order.
const TStrokes kStrokes[GlyphKindCount] = {
    {{0, 1}, {1, 2}, {3, 4}},                          // А
    {{0, 2}, {2, 3}, {1, 5}, {0, 6}, {5, 6}, {3, 4}},  // В
    {{0, 1}, {0, 2}, {3, 4}, {1, 5}},                  // Е
    {{0, 1}, {0, 3}, {2, 3}},                          // И
    {{0, 1}, {2, 3}, {2, 4}},                          // К
    {{0, 1}, {1, 2}, {2, 3}, {3, 4}},                  // М
    {{0, 1}, {2, 3}, {4, 5}},                          // Н
    {{0, 2}, {1, 3}, {2, 4}, {3, 4}},                  // Р
    {{0, 1}, {1, 2}, {0, 3}},                          // С
    {{0, 1}, {2, 3}, {0, 4}},                          // Ч
    {{0, 4}, {1, 4}, {1, 2}, {2, 5}, {5, 3}},          // Я
    {{0, 1}, {2, 3}, {4, 5}},                          // !
};
constexpr int kSegmentCounts[GlyphKindCount] = {3, 6, 4, 3, 3, 4, 3, 4, 3, 3, 5, 3};

// A figure whose vertex i sits on a pixel of its own, nowhere near the
// glyph's table position: what is drawn can only come from the figure.
TFigure MarkedFigure(int count) {
  TFigure figure{};
  figure.Count = count;
  for (int i = 0; i < 8; ++i) figure.Vertices[i] = {17.0f * i - 60.5f, 90.25f - 23 * i, 5.0f * i, 1};
  return figure;
}

class GlyphStrokes : public RenderTest, public ::testing::WithParamInterface<int> {};

TEST_P(GlyphStrokes, DrawsEachStrokeOnceInOrderAndDirection) {
  const auto kind = static_cast<TGlyphKind>(GetParam());
  const TFigure figure = MarkedFigure(GlyphTable[kind].VertexCount);
  const TFigure before = figure;

  DrawGlyph(figure, kind);

  std::vector<TCanvasCall> expected;
  for (const auto& [from, to] : kStrokes[kind]) {
    const TVertex& p = figure.Vertices[from];
    const TVertex& q = figure.Vertices[to];
    Append(expected, Segment(ScreenX(int(p.x)), ScreenY(int(p.y)), ScreenX(int(q.x)), ScreenY(int(q.y))));
  }
  EXPECT_EQ(Recorder.Calls.size(), 2u * kSegmentCounts[kind]);
  EXPECT_EQ(Recorder.Calls, expected) << "no pen, brush or other call of its own";
  EXPECT_EQ(std::memcmp(&figure, &before, sizeof figure), 0) << "the figure is only read";
}

const char* const kKindNames[GlyphKindCount] = {"A", "Ve", "Ye", "I", "Ka", "Em", "En", "Er", "Es", "Che", "Ya", "Exclam"};

INSTANTIATE_TEST_SUITE_P(Kinds, GlyphStrokes, ::testing::Range(0, GlyphKindCount),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(kKindNames[info.param]); });

}  // namespace
